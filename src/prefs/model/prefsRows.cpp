/*
 * Returns the first row whose name strcmp-matches exactly, or nullptr when none does.
 */
#include "prefs/model/prefsRows.h"

#include <cstring>

const PrefsRow* fFindRow(std::span<const PrefsRow* const> rows, const char* name) {
    for (const PrefsRow* row : rows) {
        if (std::strcmp(row->name, name) == 0) {
            return row;
        }
    }
    return nullptr;
}
