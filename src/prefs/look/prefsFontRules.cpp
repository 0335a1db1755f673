/*
 * Converts font values between the stored text and numbers. Sizes are rounded into 16 bits or
 * clamped to a readable range. Italic flags are parsed from words or numbers.
 */
#include "prefsFontRules.h"

#include "util/errorReport.h"
#include "util/numberText.h"

#include <algorithm>
#include <cmath>
#include <limits>

qint16 fPrefsFontPointSize(double points) {
    // fRoundLong gives the nearest whole number; only then is the 16-bit range checked.
    const qint32 rounded = fRoundLong(points);
    if (rounded < std::numeric_limits<qint16>::min() ||
        rounded > std::numeric_limits<qint16>::max()) {
        raiseError(6, QStringLiteral("Overflow"));
    }
    return qint16(rounded);
}

int fWindowFontSize(int points) {
    // For example, 30 becomes 24, 3 becomes 6, and 0 or -2 pass through as they are.
    return points > 0 ? std::clamp(points, SMALLEST_WINDOW_FONT, LARGEST_WINDOW_FONT) : points;
}

QString fFontSizeText(double points) {
    // For example, 12.25 becomes 122.5 tenths, rounds to 123 and shows as "12.3"; 12.0 shows as
    // "12.0" and loses its ".0" to become "12".
    QString text = QString::number(std::round(points * 10) / 10, 'f', 1);
    if (text.endsWith(QLatin1String(".0"))) {
        text.chop(2);
    }
    return text;
}

bool fFontItalicFlag(const QString& text) {
    const QString word = text.trimmed();
    if (word.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0) {
        return true;
    }
    if (word.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) {
        return false;
    }
    bool isNumber = false;
    // Text such as "1" reads as true, and "0" or "0.0" reads as false.
    const double number = word.toDouble(&isNumber);
    if (!isNumber) {
        raiseError(13, QStringLiteral("Type mismatch"));
    }
    return number != 0;
}

QString fFontItalicText(bool italic) {
    return italic ? QStringLiteral("True") : QStringLiteral("False");
}
