/*
 * Tries UTF-8 first and, on any decoding error, decodes all the bytes again as Windows-1252. In
 * that fallback, bytes 0x80 to 0x9F go through the table and every other byte maps to the same
 * code point. The two public entries differ only in the UTF-8 flags they pass.
 */
#include "util/textDecoding.h"

#include <QStringDecoder>
#include <array>

namespace {

// Windows-1252 differs from Latin-1 only in 0x80-0x9F; its five unassigned
// bytes keep their own code points, as the system conversion does.
constexpr std::array<char16_t, 32> cp1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

QString fDecodeWindows1252(QByteArrayView bytes) {
    // Each byte gives one character, so the string is sized once and filled in place.
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char byte : bytes) {
        const auto b = static_cast<unsigned char>(byte);
        *out++ = (b >= 0x80 && b < 0xA0) ? QChar(cp1252High[b - 0x80]) : QChar(b);
    }
    return text;
}

QString fDecode(QByteArrayView bytes, QStringDecoder::Flags flags) {
    QStringDecoder utf8(QStringDecoder::Utf8, flags);
    QString text = utf8.decode(bytes);
    // One bad sequence anywhere sends the whole input to the fallback.
    if (!utf8.hasError()) {
        return text;
    }
    return fDecodeWindows1252(bytes);
}

} // namespace

QString fDecodeText(QByteArrayView bytes) {
    return fDecode(bytes, QStringDecoder::Flag::Stateless);
}

QString fDecodeTextPart(QByteArrayView bytes) {
    return fDecode(bytes,
                   QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
}
