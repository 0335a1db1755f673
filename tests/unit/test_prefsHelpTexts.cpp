// What the preferences window tells the user about fonts must hold on this
// system: the program brings no font with it, so no help text may send the
// user to its folder for one.
#include "prefs/pages/prefsTabs.h"

#include <QString>
#include <gtest/gtest.h>

namespace {

void expectTrueOnLinux(const char* text, const char* where) {
    if (!text) {
        return;
    }
    const QString said = QString::fromUtf8(text);
    EXPECT_FALSE(said.contains(QLatin1String("program's folder"))) << where << ": " << text;
    EXPECT_FALSE(said.contains(QLatin1String(".EXE"), Qt::CaseInsensitive))
        << where << ": " << text;
}

TEST(PrefsHelpTexts, NoHelpTextPromisesAFontInTheProgramsFolder) {
    for (const PrefsTab& tab : prefsTabs()) {
        expectTrueOnLinux(tab.balloon.text, tab.key);
        expectTrueOnLinux(tab.iconTooltip, tab.key);
    }
    for (const PrefsRow* row : fAllPrefsRows()) {
        for (const char* text :
             {row->caption, row->label, row->note, row->tooltip, row->labelTooltip,
              row->noteTooltip, row->designTooltip, row->labelDesignTooltip}) {
            expectTrueOnLinux(text, row->name);
        }
        if (row->balloon) {
            expectTrueOnLinux(row->balloon->text, row->name);
        }
    }
}

} // namespace
