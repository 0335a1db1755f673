// The preferences window's arithmetic and orders, without a window.
#include "prefs/look/prefsIconFiles.h"
#include "prefs/model/prefsRows.h"
#include "prefs/model/prefsTwips.h"
#include "prefs/pages/prefsTabs.h"
#include "prefs/values/adjustPrefsControls.h"
#include "prefs/values/prefsFileChooser.h"
#include "prefs/values/saveOrders.h"
#include "settings/globals.h"
#include "settings/settingsKeys.h"

#include <QSet>
#include <algorithm>
#include <gtest/gtest.h>

namespace {
// Sets both screen twips-per-pixel globals for one scope and sets both back to zero on
// destruction, so the next test starts unmeasured again.
struct TwipsPerPixel {
    TwipsPerPixel(qint32 x, qint32 y) {
        gblTwipsPerPixelX = x;
        gblTwipsPerPixelY = y;
    }
    ~TwipsPerPixel() { gblTwipsPerPixelX = gblTwipsPerPixelY = 0; }
};
} // namespace

TEST(PrefsTwips, ConvertAtTheScreensTwipsPerPixelAndTouchingEdgesStayTouching) {
    {
        // With both globals at zero, 8985 twips become 599 pixels and 599 pixels become 8985
        // twips, so the conversion works as 15 twips per pixel.
        const TwipsPerPixel at(0, 0); // not measured yet: 96 dpi
        EXPECT_EQ(fTwipsToPixelsX(8985), 599);
        EXPECT_EQ(fPixelsToTwipsY(599), 8985);
    }
    // At 8 twips per pixel across, 8985 / 8 = 1123.125 gives 1123 pixels. Converting back gives
    // 1123 * 8 = 8984 twips, so a round trip can lose less than one pixel's worth. Down, -15 / 12
    // = -1.25 gives -1.
    const TwipsPerPixel at(8, 12); // 180 and 120 dpi
    EXPECT_EQ(fTwipsToPixelsX(8985), 1123);
    EXPECT_EQ(fTwipsToPixelsY(-15), -1);
    EXPECT_EQ(fPixelsToTwipsX(1123), 8984);
    // The left rectangle starts at 240 / 8 = 30, and 930 / 8 = 116.25 gives a width of 116, so its
    // right edge is at 146. The right rectangle starts at 1170 / 8 = 146.25, which gives 146, so
    // the two still meet. Vertically, 1150 / 12 gives 96 and 1140 / 12 gives 95.
    const QRect left = fTwipsToPixels({240, 1150, 930, 1140});
    const QRect right = fTwipsToPixels({240 + 930, 1150, 1065, 1140});
    EXPECT_EQ(left.x() + left.width(), right.x());
    EXPECT_EQ(left, QRect(30, 96, 116, 95));
}

TEST(PrefsTwips, PlacementAndFrame) {
    // (28800 - 8985) / 2 = 9907.5 rounds up to 9908. With a zero width the edge sits at half the
    // span, 8100.
    EXPECT_EQ(fCentredEdge(28800, 8985), 9908); // 9907.5 rounds away
    EXPECT_EQ(fCentredEdge(16200, 0), 8100);
    // The border is (9090 - 8985) / 2 = 52.5, which rounds to 53. The caption is the height
    // difference less one border: 6000 - 5500 - 53 = 447.
    const FrameTwips frame = fFrameTwips(9090, 8985, 6000, 5500);
    EXPECT_EQ(frame.border, 53); // 52.5
    EXPECT_EQ(frame.caption, 447);
}

TEST(PrefsTwips, TheButtonRowStandsBelowTheTallestPageAndTheWindowFitsAroundIt) {
    qint32 tallest = 0;
    for (const PrefsTab& tab : prefsTabs()) {
        tallest = std::max(tallest, tab.pageHeight);
    }
    // The row top is derived from the tallest page alone, and the loop then checks that every page
    // ends above it.
    const qint32 rowTop = fButtonRowTop(PAGE_TOP, tallest);
    for (const PrefsTab& tab : prefsTabs()) {
        EXPECT_GT(rowTop, PAGE_TOP + tab.pageHeight) << tab.key;
    }
    constexpr qint32 ROW_HEIGHT = 360;
    // The fitted height is tried with a default FrameTwips and with the measured 53/447 frame.
    for (const FrameTwips& frame : {FrameTwips{}, fFrameTwips(9090, 8985, 6000, 5500)}) {
        const qint32 outer = fFittedHeight(rowTop, ROW_HEIGHT, frame);
        // The inner area, below the caption and above the lower border, holds the row.
        EXPECT_GT(outer - frame.caption - frame.border, rowTop + ROW_HEIGHT) << frame.caption;
    }
}

TEST(PrefsTabs, ButtonsRunLeftToRightInsideTheInnerWidthAndEndAtTheAboutButton) {
    constexpr qint32 DESIGNED_INNER_WIDTH = 8985;
    // right holds the previous button's right edge. Each button must start at or after it, so
    // buttons never overlap and run left to right in table order.
    qint32 right = 0;
    for (const PrefsTab& tab : prefsTabs()) {
        EXPECT_GE(tab.buttonLeft, right) << tab.key;
        right = tab.buttonLeft + tab.buttonWidth;
    }
    // The last button's right edge must be the About tab's right edge.
    EXPECT_EQ(right, fAboutTab().buttonLeft + fAboutTab().buttonWidth);
    EXPECT_LE(PAGE_LEFT + right, DESIGNED_INNER_WIDTH);
    // Every key in the show-last-tab order must find a tab. The capitalised "General" finds none.
    for (const char* key : showLastTabOrder()) {
        EXPECT_NE(fFindPrefsTab(key), nullptr) << key;
    }
    EXPECT_EQ(fFindPrefsTab("General"), nullptr);
}

TEST(PrefsTabs, EveryTabNamesItsIconsWithOneOfTheFileWords) {
    QSet<QString> words;
    // The icon words the tabs use must equal kTabIconWords exactly: no listed word goes unused,
    // and no tab uses an unlisted word.
    for (const char* word : kTabIconWords) {
        words.insert(QString::fromUtf8(word));
    }
    QSet<QString> used;
    for (const PrefsTab& tab : prefsTabs()) {
        used.insert(QString::fromUtf8(tab.iconWord));
    }
    EXPECT_EQ(used, words);
    // A tab's key and its icon word can differ, as "fonts" shows with "font" and "window" with
    // "windows".
    EXPECT_EQ(fFindPrefsTab("fonts")->iconWord, QLatin1String("font"));
    EXPECT_EQ(fFindPrefsTab("window")->iconWord, QLatin1String("windows"));
}

// The orders name controls; each name is a row that says the setting.
TEST(PrefsOrders, EveryNameIsARowThatEditsAKnownSetting) {
    // A name passes only when its row exists, the row names a setting, and the key table knows
    // that setting.
    const auto editsKnownSetting = [](const char* name) {
        const PrefsRow* row = fFindPrefsRow(name);
        return row && row->setting && fFindSettingKey(QString::fromUtf8(row->setting));
    };
    for (const char* name : prefsLoadOrder()) {
        // The window-font and locked-position steps load by their own code, so they need no row
        // with a setting.
        const bool ownStep = QLatin1String(name) == QLatin1String(LOAD_WINDOW_FONT) ||
                             QLatin1String(name) == QLatin1String(LOAD_LOCKED_POSITION);
        EXPECT_TRUE(ownStep || editsKnownSetting(name)) << name;
    }
    QSet<QString> gathered;
    for (const char* name : saveGatherOrder()) {
        EXPECT_TRUE(editsKnownSetting(name)) << name;
        gathered.insert(QString::fromUtf8(name));
    }
    // A row is in the gather order exactly when it has a setting, so a row without one must not be
    // gathered.
    for (const PrefsRow* row : fAllPrefsRows()) { // a row that edits a setting is saved
        EXPECT_EQ(gathered.contains(QString::fromUtf8(row->name)), row->setting != nullptr)
            << row->name;
    }
    EXPECT_EQ(fFindPrefsRow("sliOpacity")->setting, QLatin1String("opacity"));
    EXPECT_EQ(fFindPrefsRow("noSuchControl"), nullptr);
}

TEST(PrefsSave, GathersIntoSavedSettingsAndWritesEachKeyOnce) {
    QSet<const QString*> gathered;
    for (const char* name : saveGatherOrder()) {
        const PrefsRow* row = fFindPrefsRow(name);
        ASSERT_NE(row, nullptr) << name;
        // Duplicates are found by the address of the global, so two row names whose settings
        // resolve to one global count as the same setting.
        const QString* setting = fFindSettingKey(QString::fromUtf8(row->setting))->global;
        EXPECT_FALSE(gathered.contains(setting)) << name;
        gathered.insert(setting);
    }
    QSet<QString> written;
    // Each written key must be in the key table and appear only once. Removing its global from
    // gathered leaves only settings that were gathered but never written.
    for (const char* key : saveWriteOrder()) {
        const SettingKey* row = fFindSettingKey(QString::fromUtf8(key));
        ASSERT_NE(row, nullptr) << key;
        EXPECT_FALSE(written.contains(QString::fromUtf8(key))) << key;
        written.insert(QString::fromUtf8(key));
        gathered.remove(row->global);
    }
    EXPECT_TRUE(gathered.isEmpty()); // every gathered setting is written
    // Save writes every key of the table but these, each kept by its own writer.
    const QSet<QString> notWritten = {"skinTheme", "firstTimeRun", "formXPos", "formYPos",
                                      "unhide"};
    // The write order must contain exactly the table keys that are not in notWritten.
    for (const SettingKey& key : settingsKeys()) {
        const QString name = QString::fromUtf8(key.name);
        EXPECT_NE(written.contains(name), notWritten.contains(name)) << key.name;
    }
    EXPECT_STREQ(saveWriteOrder().front(), "enableTooltips");
    EXPECT_STREQ(saveWriteOrder().back(), "maximiseFormY");
}

TEST(PrefsFileChooser, TheFolderOfAPathIsWhatComesBeforeItsLastSeparator) {
    const struct {
        const char* path;
        const char* folder;
    } cases[] = {{"/home/me/notes.txt", "/home/me"}, {"/notes.txt", ""}, {"notes.txt", ""},
                 {"C:\\data\\x.txt", "C:\\data"},    {"/a/b/", "/a/b"},  {"", ""}};
    for (const auto& c : cases) {
        // The folder is the text before the last slash or backslash. A file at the root, or a name
        // with no separator, gives an empty folder, and a trailing slash drops only that slash.
        EXPECT_EQ(fGetDirectory(QString::fromUtf8(c.path)), QString::fromUtf8(c.folder)) << c.path;
    }
}
