/*
 * Drops the page name's first three characters: fraGeneral gives lblGeneral.
 */
#include "prefs/model/prefsTab.h"

QString fTabLabelName(const PrefsTab& tab) {
    return QStringLiteral("lbl") + QString::fromUtf8(tab.page).mid(3);
}
