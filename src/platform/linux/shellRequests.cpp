#include "platform/linux/shellRequests.h"

#include "platform/controlCharacters.h"
#include "platform/linux/fileUrl.h"

#include <QDir>
#include <QUrl>
#include <algorithm>
#include <array>

namespace platform {

namespace {
// One-letter "schemes" are drive letters ("C:\file"), not links.
bool fHasLinkScheme(const QString& target) {
    const QUrl url(target);
    return url.isValid() && url.scheme().size() >= 2;
}
constexpr int PROMPT_DISMISSED = 126;
constexpr int PROMPT_REFUSED = 127;
} // namespace

bool fOpensUnasked(const QString& url) {
    static const std::array webAndMail = {QStringLiteral("http"), QStringLiteral("https"),
                                          QStringLiteral("mailto")};
    const QUrl link(url);
    const QString scheme = link.scheme().toLower();
    if (scheme == QLatin1String("file")) {
        return link.host().isEmpty() || link.host() == QLatin1String("localhost");
    }
    return std::find(webAndMail.cbegin(), webAndMail.cend(), scheme) != webAndMail.cend();
}

std::optional<QString> fOpenUrl(const QString& target, const QString& workingFolder) {
    if (fHasLinkScheme(target)) {
        return target;
    }
    // Only a leading "/" makes a path absolute here: Qt's own test also takes a
    // leading ":" as absolute (its resource paths), which a file name may start with.
    QString path = target.startsWith(QLatin1Char('/'))
                       ? target
                       : QDir(workingFolder).absolutePath() + QLatin1Char('/') + target;
    // "//name/file" is the local file /name/file here, but a URL would read "name"
    // as a host (and "///file" as no file at all): keep one leading slash.
    while (path.startsWith(QLatin1String("//"))) {
        path.remove(0, 1);
    }
    return fFileUrl(path);
}

std::optional<ProcessRequest> fOpenRequestArgs(const QString& target,
                                               const QString& workingFolder) {
    if (target.isEmpty() || fControlCharacterIn(target)) {
        return std::nullopt;
    }
    const std::optional<QString> url = fOpenUrl(target, workingFolder);
    if (!url) {
        return std::nullopt;
    }
    return ProcessRequest{QStringLiteral("xdg-open"), {*url}};
}

ProcessRequest fViewerQueryArgs(const QString& mimeType) {
    return {QStringLiteral("xdg-mime"),
            {QStringLiteral("query"), QStringLiteral("default"), mimeType}};
}

std::optional<ProcessRequest> fRunAsRequestArgs(const QString& program) {
    if (program.isEmpty() || fControlCharacterIn(program)) {
        return std::nullopt;
    }
    // pkexec reads every leading argument that starts with '-' as one of its own
    // options, and it has no "--" to end them. "./-name" names the same file in
    // the working folder the request is started in, and cannot be an option.
    const QString arg =
        program.startsWith(QLatin1Char('-')) ? QStringLiteral("./") + program : program;
    return ProcessRequest{QStringLiteral("pkexec"), {arg}};
}

std::optional<RunAsFailure> fRunAsFailure(const ProcessEnd& end) {
    if (!end.exited) {
        return std::nullopt;
    }
    switch (end.code) {
    case PROMPT_DISMISSED:
        return RunAsFailure::Dismissed;
    case PROMPT_REFUSED:
        return RunAsFailure::Refused;
    default:
        return std::nullopt;
    }
}

} // namespace platform
