#include "platform/linux/shellRequests.h"

#include "platform/linux/fileUrl.h"

#include <QDir>
#include <QUrl>

namespace platform {

namespace {
// One-letter "schemes" are drive letters ("C:\file"), not links.
bool fHasLinkScheme(const QString& target) {
    const QUrl url(target);
    return url.isValid() && url.scheme().size() >= 2;
}
} // namespace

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
    if (target.isEmpty()) {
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
    if (program.isEmpty()) {
        return std::nullopt;
    }
    // pkexec reads every leading argument that starts with '-' as one of its own
    // options, and it has no "--" to end them. "./-name" names the same file in
    // the working folder the request is started in, and cannot be an option.
    const QString arg =
        program.startsWith(QLatin1Char('-')) ? QStringLiteral("./") + program : program;
    return ProcessRequest{QStringLiteral("pkexec"), {arg}};
}

} // namespace platform
