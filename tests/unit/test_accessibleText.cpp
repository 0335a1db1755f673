// The names screen readers hear for the preferences window's controls, made
// from their captions.
#include "prefs/help/prefsAccessibility.h"

#include <gtest/gtest.h>

namespace {

TEST(AccessibleText, TheCaptionWithoutMnemonicMarksOrTrailingPunctuation) {
    const struct {
        const char* caption;
        const char* heard;
    } cases[] = {
        {"&Save", "Save"},
        {"Fish && Chips", "Fish & Chips"}, // "&&" is one ampersand shown
        {"Tail&", "Tail"},
        {"Font size :", "Font size"},
        {"Widget Position *", "Widget Position"},
        {"Gauge &Size:  ", "Gauge Size"},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fAccessibleText(c.caption), QString::fromUtf8(c.heard)) << c.caption;
    }
    EXPECT_EQ(fAccessibleText(nullptr), QString());
}

} // namespace
