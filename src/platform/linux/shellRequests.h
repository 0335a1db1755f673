#pragma once
// How a shell request becomes a process: which program, which arguments.
// Pure functions, so the quoting rules can be checked without starting anything.
#include "platform/shell.h"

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

// Whether the opener is given url without asking the user first: the web
// (http, https), mail (mailto) and local files (file, without a remote host).
// Any other scheme may do more than show a page (run a script, reach a remote
// share, start a program's own handler).
bool fOpensUnasked(const QString& url);

// xdg-open with the URL as its only argument; nothing for an empty target, one
// holding a control character, or one without a URL.
std::optional<ProcessRequest> fOpenRequestArgs(const QString& target, const QString& workingFolder);

// xdg-mime asked for the desktop entry that opens a MIME type.
ProcessRequest fViewerQueryArgs(const QString& mimeType);

// pkexec with the whole program text as its only argument; nothing for an
// empty one or one holding a control character.
std::optional<ProcessRequest> fRunAsRequestArgs(const QString& program);

// How a process ended: its exit status, or the signal that ended it.
struct ProcessEnd {
    bool exited = true;
    int code = 0; // the exit status when exited, else the signal
};

// What pkexec's end says about the program it was to run: 126 and 127 are its
// own answers (dismissed, not authorised, program not found or not executable);
// any other end is the program's. Nothing when the program ran.
std::optional<RunAsFailure> fRunAsFailure(const ProcessEnd& end);

} // namespace platform
