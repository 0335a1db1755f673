#pragma once
#include <QString>

namespace platform {

// The per-user entry that starts a program when the user logs in.
class IStartAtLogin {
public:
    virtual ~IStartAtLogin() = default;
    // Each returns "" when done, else a sentence for the user that says why
    // nothing was written.
    virtual QString setEntry(const QString& name, const QString& command) = 0; // empty removes
    // Keeps the entry for command but switched off, so nothing starts at login.
    virtual QString setEntryDisabled(const QString& name, const QString& command) = 0;
};

} // namespace platform
