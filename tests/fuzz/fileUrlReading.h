#pragma once
// A file URL read back the strict way an opener reads it, so a check sees the
// very bytes the opener would ask the system for.
#include <QByteArray>
#include <QRegularExpression>
#include <QString>
#include <optional>

// "file://", then an absolute path in which every %XX is one byte and nothing
// but unreserved characters and "/" stands as itself: a "#", "?" or raw
// non-ASCII character would be read as something other than the file's name.
inline std::optional<QByteArray> fFileUrlPathBytes(const QString& url) {
    static const QRegularExpression fileUrl(
        QStringLiteral("^file://(/(?:[A-Za-z0-9._~/-]|%[0-9A-F]{2})*)$"));
    const QRegularExpressionMatch match = fileUrl.match(url);
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    return QByteArray::fromPercentEncoding(match.captured(1).toLatin1());
}
