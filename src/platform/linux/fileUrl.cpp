#include "platform/linux/fileUrl.h"

#include <QByteArray>
#include <QFile>

namespace platform {

std::optional<QString> fFileUrl(const QString& absolutePath) {
    const QByteArray bytes = QFile::encodeName(absolutePath);
    if (bytes.contains('\0') || QFile::decodeName(bytes) != absolutePath) {
        return std::nullopt;
    }
    // The URL class decides for itself which code points to keep, and gets some
    // wrong (a noncharacter became half a surrogate pair): encode every byte here.
    return QStringLiteral("file://") + QString::fromLatin1(bytes.toPercentEncoding("/"));
}

} // namespace platform
