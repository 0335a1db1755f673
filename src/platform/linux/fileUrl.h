#pragma once
// The file:// URL of a local path, made from the bytes the system names the
// file by, so whatever the name holds the URL reads back as that same file.
#include <QString>
#include <optional>

namespace platform {

// "file://" and the absolute path's bytes (QFile::encodeName), each byte
// outside the unreserved set and "/" written as %XX. Nothing for a path no file
// can have: one holding a NUL, or a code point the system's encoding cannot
// write (a lone surrogate), which would come out as the name of another file.
std::optional<QString> fFileUrl(const QString& absolutePath);

} // namespace platform
