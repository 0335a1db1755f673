#pragma once
// A program or file the desktop is asked to start never holds a control
// character: the system ends a name at a NUL, and the others hide from the
// user part of what the name says. One rule for commands and paths alike.
#include <QString>
#include <optional>

namespace platform {

// The first control character (NUL and the other C0 controls, DEL, the C1
// controls) in text; nothing when it holds none.
std::optional<QChar> fControlCharacterIn(const QString& text);

// How a message names a character: "U+0000".
QString fCodePointName(QChar c);

} // namespace platform
