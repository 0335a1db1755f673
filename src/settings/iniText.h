#pragma once
// The profile-file rules on the bytes of a settings file, without any I/O.
//
// Sections and keys are matched without regard to case; the first matching
// section and the first matching key in it win. Blanks around keys and values
// are trimmed and one pair of matching quotes around a value is dropped. LF,
// CR LF and a lone CR each end a line; a new key line ends as the line before
// it does, other new lines as the file's first line does (CR LF in a file
// without line breaks). A line
// whose first non-blank character is ";" is a comment. Each line is read as
// UTF-8 when it is valid UTF-8, else as Windows-1252; a UTF-8 byte-order mark
// is skipped and kept.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

// Longest value fIniRead returns, in characters.
inline constexpr qsizetype INI_MAX_VALUE_LENGTH = 499;

// The value of key in section, or "" when either is missing.
QString fIniRead(const QByteArray& content, const QString& section, const QString& key);

// The value of each of keys in section, in their order, from one pass over
// content: each as fIniRead gives it.
QStringList fIniReadEach(const QByteArray& content, const QString& section,
                         const QStringList& keys);

// content with key in section set to value (written as UTF-8), or with the
// key's line removed when value is nullopt. Every other line keeps its bytes.
// An existing key is rewritten in place with its stored spelling; a new key
// goes after the last key of its section; a new section goes at the end. A
// section or key name that could not be read back (empty, holding a line
// break, "=" in a key, "]" in a section) leaves content unchanged; line breaks
// in a value become blanks.
QByteArray fIniWrite(const QByteArray& content, const QString& section, const QString& key,
                     const std::optional<QString>& value);
