#include "prefsFontRules.h"

#include "util/errorReport.h"
#include "util/numberText.h"

#include <limits>

qint16 fPrefsFontPointSize(double points) {
    const qint32 rounded = fRoundLong(points);
    if (rounded < std::numeric_limits<qint16>::min() ||
        rounded > std::numeric_limits<qint16>::max()) {
        raiseError(6, QStringLiteral("Overflow"));
    }
    return qint16(rounded);
}
