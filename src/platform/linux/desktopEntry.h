#pragma once
// The text of an XDG autostart desktop entry, with the quoting its Exec key needs.
#include <QString>

namespace platform {

// program as one Exec argument: always double-quoted, with the characters
// " ` $ and backslash escaped by a backslash, % doubled so it is no field
// code, and then the value escapes (\\, \n, \t, \r) applied on top, as
// desktop entries are read.
QString fExecArgument(const QString& program);

// A string value of a desktop entry: backslash and line breaks escaped.
QString fEntryValue(const QString& text);

// The whole [Desktop Entry] group for an application started at login; a
// hidden entry stays in place but starts nothing.
QString fAutostartEntryText(const QString& name, const QString& program, bool hidden = false);

// Whether name can be used as the entry's file name (no folder separators,
// not empty, not "." or "..").
bool fIsEntryFileName(const QString& name);

} // namespace platform
