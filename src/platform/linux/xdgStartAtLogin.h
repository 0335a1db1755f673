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
};

} // namespace platform
