#pragma once
// Start at login through an XDG autostart entry,
// $XDG_CONFIG_HOME/autostart/<name>.desktop (~/.config when unset).
#include "platform/startAtLogin.h"

namespace platform {

class XdgStartAtLogin : public IStartAtLogin {
public:
    // command is the program to start, one path; it is quoted for the Exec key.
    // An empty command removes the entry. A name that is no plain file name
    // changes nothing.
    void setEntry(const QString& name, const QString& command) override;
    // Writes the entry with Hidden=true; an empty command or bad name changes nothing.
    void setEntryDisabled(const QString& name, const QString& command) override;

private:
    void writeEntryFor(const QString& name, const QString& command, bool hidden);
};

} // namespace platform
