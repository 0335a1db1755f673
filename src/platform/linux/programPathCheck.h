#pragma once
// Whether a program may be named in an entry the desktop runs as the user at
// every login.
#include <QString>

namespace platform {

// Why program cannot go into a start-at-login entry, as a sentence for the
// user; empty when it can. Refused: a path holding a character a launcher
// cannot take from an entry (a "%" or a control character), a path that names
// no program, and a program that a user other than the owner and root could
// change or replace: the file itself, or any folder on the way to it (through
// links as well as along the path as written), owned by another user or
// writable by its group or by all (a folder like /tmp included, where another
// user can put a program after a reboot).
QString fProgramRefusal(const QString& program);

} // namespace platform
