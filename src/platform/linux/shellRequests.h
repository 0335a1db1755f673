#pragma once
// How a shell request becomes a process: which program, which arguments.
// Pure functions, so the quoting rules can be checked without starting anything.
#include <QString>
#include <QStringList>
#include <optional>

namespace platform {

struct ProcessRequest {
    QString program; // a name looked up on PATH
    QStringList args;

    bool operator==(const ProcessRequest&) const = default;
};

// The text handed to the opener: a link with a scheme of two or more letters
// as it stands, anything else as the file:// URL of the path (relative paths
// taken from workingFolder). Nothing for a path no URL can name (fFileUrl).
std::optional<QString> fOpenUrl(const QString& target, const QString& workingFolder);

// xdg-open with the URL as its only argument; nothing for an empty target or
// one without a URL.
std::optional<ProcessRequest> fOpenRequestArgs(const QString& target, const QString& workingFolder);

// xdg-mime asked for the desktop entry that opens a MIME type.
ProcessRequest fViewerQueryArgs(const QString& mimeType);

// pkexec with the whole program text as its only argument; nothing for an empty one.
std::optional<ProcessRequest> fRunAsRequestArgs(const QString& program);

} // namespace platform
