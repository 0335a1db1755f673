// The rules that pick the preferences window's colour scheme.
#include "prefs/look/prefsThemeRules.h"

#include <gtest/gtest.h>

namespace {

// The match is exact and case-sensitive, so "Dark" and "dark " count as light. Dark gives red 212
// and blue 199, while light gives 240 for both.
TEST(SkinTheme, OnlyTheExactWordDarkIsDark) {
    const struct {
        const char* stored;
        bool dark;
    } cases[] = {{"dark", true},   {"Dark", false}, {"DARK", false}, {"light", false},
                 {"dark ", false}, {"", false},     {"blue", false}};
    for (const auto& c : cases) {
        EXPECT_EQ(fSkinThemeIsDark(QString::fromUtf8(c.stored)), c.dark) << c.stored;
        const ThemeShade shade = fSkinThemeShade(QString::fromUtf8(c.stored));
        EXPECT_EQ(shade.red, c.dark ? 212 : 240) << c.stored;
        EXPECT_EQ(shade.blue, c.dark ? 199 : 240) << c.stored;
    }
}

// Only red 212 counts as dark; its neighbours 211 and 213 are light. Each named shade's red value
// maps back to its own word.
TEST(ThemeShades, OnlyRed212CountsAsDark) {
    const struct {
        int red;
        const char* word;
    } cases[] = {{212, "dark"}, {240, "light"}, {211, "light"}, {213, "light"}, {0, "light"}};
    for (const auto& c : cases) {
        EXPECT_EQ(fShadeIsDark(c.red), QLatin1String(c.word) == QLatin1String("dark")) << c.red;
        EXPECT_EQ(fShadeWord(c.red), QLatin1String(c.word)) << c.red;
    }
    EXPECT_EQ(fShadeWord(kDarkShade.red), "dark");
    EXPECT_EQ(fShadeWord(kLightShade.red), "light");
}

// fColourRef packs red into the low byte, so (212, 208, 200) becomes 0xC8D0D4. Only that exact
// value counts as classic: the dark shade, whose blue is 199, does not, and neither does the same
// colour with red and blue swapped.
TEST(AutomaticTheme, TheClassicGreyButtonFaceAloneGivesDark) {
    EXPECT_EQ(fColourRef(212, 208, 200), 0xC8D0D4U) << "red in the low byte";
    EXPECT_TRUE(fButtonFaceIsClassic(fColourRef(212, 208, 200)));
    EXPECT_FALSE(fButtonFaceIsClassic(fColourRef(212, 208, 199))) << "the dark shade itself";
    EXPECT_FALSE(fButtonFaceIsClassic(fColourRef(200, 208, 212))) << "bytes the other way";
    EXPECT_FALSE(fButtonFaceIsClassic(fColourRef(239, 239, 239)));
}

} // namespace
