#pragma once
#include <QString>
#include <functional>

namespace platform {

// Requests to the desktop. User text never passes through a shell: the target
// or program is always exactly one argument of the process that is started.
class IShell {
public:
    virtual ~IShell() = default;
    // Hands a file, folder or link to the desktop's opener. Links with a
    // scheme go as they are; anything else is a local path, sent as a file:// URL.
    // Returns false when the request could not even be started.
    virtual bool open(const QString& target, const QString& workingFolder) = 0;
    // Starts the whole text as one program path through the desktop's
    // elevation prompt. Returns false when the request could not be started.
    virtual bool runAs(const QString& program, const QString& workingFolder) = 0;
    // As open, and once the opener has answered, refused runs when it could not
    // open the target (or could not be started). Never runs on success.
    virtual void openWatched(const QString& target, const QString& workingFolder,
                             std::function<void()> refused) = 0;
    // Asks whether the desktop names a program that opens files of this MIME
    // type; answer gets the reply later, from the event loop, which goes on
    // meanwhile (or at once when the question cannot even be asked).
    virtual void askViewerFor(const QString& mimeType, std::function<void(bool)> answer) = 0;
};

} // namespace platform
