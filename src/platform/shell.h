#pragma once
#include <QString>
#include <functional>

namespace platform {

// Why an elevated run did not run the program.
enum class RunAsFailure {
    NoProgram, // the text names no program (empty, or holding a control character)
    NoPrompt,  // the elevation prompt is not installed, or could not be started
    Dismissed, // the prompt ended with 126: the user dismissed it, or the program could not run
    Refused,   // the prompt ended with 127: not authorised, or the program was not found
};

// Requests to the desktop. User text never passes through a shell: the target
// or program is always exactly one argument of the process that is started.
class IShell {
public:
    virtual ~IShell() = default;
    // Hands a file, folder or link to the desktop's opener. Links with a
    // scheme go as they are; anything else is a local path, sent as a file:// URL.
    // A link of a scheme that does not open unasked (fOpensUnasked) goes only
    // once the user has said Yes to a box that shows it.
    // Returns false when the request was not started (declined included).
    virtual bool open(const QString& target, const QString& workingFolder) = 0;
    // Starts the whole text as one program path through the desktop's
    // elevation prompt, as a child of this process, so the prompt asks about
    // this program. The call returns at once; failed runs later, from the event
    // loop, when the prompt says it did not run the program (at once when the
    // prompt cannot be started). The program's own exit status is its business.
    virtual void runAs(const QString& program, const QString& workingFolder,
                       std::function<void(RunAsFailure)> failed) = 0;
    // As open, and once the opener has answered, refused runs when it could not
    // open the target (or could not be started). Never runs on success, nor
    // when the user declined to open the link.
    virtual void openWatched(const QString& target, const QString& workingFolder,
                             std::function<void()> refused) = 0;
    // Asks whether the desktop names a program that opens files of this MIME
    // type; answer gets the reply later, from the event loop, which goes on
    // meanwhile (or at once when the question cannot even be asked).
    virtual void askViewerFor(const QString& mimeType, std::function<void(bool)> answer) = 0;
};

} // namespace platform
