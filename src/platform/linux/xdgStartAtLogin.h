#pragma once
// Start at login through an XDG autostart entry,
// $XDG_CONFIG_HOME/autostart/<name>.desktop (~/.config when unset): the folder
// rwx------ when made, the entry rw-r--r--, whatever the umask, written to a
// new file and renamed into place. A link at the entry's place is replaced,
// never written through: the entry's text is the program's own, so a link
// there has nothing to keep, and what it named stays as it was.
#include "platform/startAtLogin.h"

namespace platform {

class XdgStartAtLogin : public IStartAtLogin {
public:
    // command is the program to start, one path; it is quoted for the Exec key.
    // An empty command removes the entry. A name that is no plain file name
    // changes nothing. A program the launcher cannot run or others could
    // change (fProgramRefusal) is refused and nothing is written.
    QString setEntry(const QString& name, const QString& command) override;
    // Writes the entry with Hidden=true; an empty command or bad name changes nothing.
    QString setEntryDisabled(const QString& name, const QString& command) override;

private:
    QString writeEntryFor(const QString& name, const QString& command, bool hidden);
};

} // namespace platform
