/*
 * Converts font settings between stored text and values. Point sizes are rounded and checked
 * against the 16-bit range. Italic flags are read from words or numbers and written back as "True"
 * or "False".
 */
#include "prefsFontRules.h"

#include "util/errorReport.h"
#include "util/numberText.h"

#include <limits>

qint16 fPrefsFontPointSize(double points) {
    // The rounded value is 32-bit. For example, 40000.2 rounds to 40000, which is above 32767, so
    // error 6 is raised.
    const qint32 rounded = fRoundLong(points);
    if (rounded < std::numeric_limits<qint16>::min() ||
        rounded > std::numeric_limits<qint16>::max()) {
        raiseError(6, QStringLiteral("Overflow"));
    }
    return qint16(rounded);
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
    const double number = word.toDouble(&isNumber);
    if (!isNumber) {
        raiseError(13, QStringLiteral("Type mismatch"));
    }
    // Any non-zero number counts as true, such as "-1" or "0.5"; "0" and "0.0" give false.
    return number != 0;
}

QString fFontItalicText(bool italic) {
    return italic ? QStringLiteral("True") : QStringLiteral("False");
}
