#pragma once
// The setting a row of the preferences window edits, found through the key
// table: the row names the key, the key table its global.
#include <QString>

struct PrefsRow;

// The global of the row's key; error 91 when the row edits no known key.
QString& fRowSetting(const PrefsRow& row);
