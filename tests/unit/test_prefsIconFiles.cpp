// Which tab icon the preferences window loads for its width, and its file names.
#include "prefs/look/prefsIconFiles.h"

#include <gtest/gtest.h>

namespace {

// The steps are at 10500, 12000, 13500 and 15000 twips of outer width. Below the first step,
// including zero and negative widths, the word is 600; from 15000 upward it is 1010.
TEST(PrefsIconSize, ChoosesTheSizeWordByTheWindowsOuterWidth) {
    const struct {
        qint32 width;
        int sizeWord;
    } cases[] = {
        {0, 600},     {9090, 600},  {10499, 600}, {10500, 730},  {11999, 730},  {12000, 834},
        {13499, 834}, {13500, 940}, {14999, 940}, {15000, 1010}, {40000, 1010}, {-5, 600},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fPrefsIconSize(c.width), c.sizeWord) << c.width;
    }
}

// A name is built as word-icon-shade-size.jpg inside the folder. The pressed file takes no size
// argument, and its name uses 600 with a "-clicked" suffix.
TEST(TabIconFiles, AreNamedByWordShadeAndSize) {
    const QString folder = QStringLiteral("/opt/planet/resources/images");
    EXPECT_EQ(fTabIconFile(folder, "config", "dark", 600),
              "/opt/planet/resources/images/config-icon-dark-600.jpg");
    EXPECT_EQ(fTabIconFile(folder, "windows", "light", 1010),
              "/opt/planet/resources/images/windows-icon-light-1010.jpg");
    EXPECT_EQ(fTabIconPressedFile(folder, "font", "light"),
              "/opt/planet/resources/images/font-icon-light-600-clicked.jpg");
}

} // namespace
