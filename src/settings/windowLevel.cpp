#include "settings/windowLevel.h"

std::optional<int> fStoredWindowLevel(const QString& stored) {
    bool isNumber = false;
    const double level = stored.trimmed().toDouble(&isNumber);
    // Compared as a double before any conversion: a cast of 1e10 or nan to int
    // is undefined.
    for (const int named : {0, 1, 2}) {
        if (isNumber && level == named) {
            return named;
        }
    }
    return std::nullopt;
}

int fWindowLevel(const QString& stored) {
    return fStoredWindowLevel(stored).value_or(WINDOW_LEVEL_NORMAL);
}
