/*
 * Finds the first control character in a string and names a character by its code point for
 * messages.
 */
#include "platform/controlCharacters.h"

#include <algorithm>

namespace platform {

std::optional<QChar> fControlCharacterIn(const QString& text) {
    const auto found = std::find_if(text.cbegin(), text.cend(),
                                    [](QChar c) { return c.category() == QChar::Other_Control; });
    return found == text.cend() ? std::nullopt : std::optional<QChar>(*found);
}

QString fCodePointName(QChar c) {
    constexpr int HEX_DIGITS = 4;
    constexpr int HEX = 16;
    // Four hex digits, zero padded, then upper-cased: code 0x7f gives "U+007f" and then "U+007F".
    return QStringLiteral("U+%1").arg(c.unicode(), HEX_DIGITS, HEX, QLatin1Char('0')).toUpper();
}

} // namespace platform
