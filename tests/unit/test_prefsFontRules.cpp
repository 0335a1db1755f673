// Font sizes of the preferences window: whole points, halves to even.
#include "prefs/look/prefsFontRules.h"
#include "util/errorReport.h"

#include <gtest/gtest.h>

namespace {

// An exact half goes to the even whole number: 8.5 gives 8, 9.5 gives 10, and -2.5 gives -2. Any
// other fraction rounds to the nearest whole number, and both 32767.4 and -32768 stay inside
// sixteen bits.
TEST(PrefsFontPointSize, RoundsHalvesToTheEvenNumber) {
    const struct {
        double points;
        int expected;
    } cases[] = {{8.5, 8}, {9.5, 10}, {10.5, 10}, {8.4, 8},         {8.6, 9},        {8, 8},
                 {0.5, 0}, {1.5, 2},  {-2.5, -2}, {32767.4, 32767}, {-32768, -32768}};
    for (const auto& c : cases) {
        EXPECT_EQ(fPrefsFontPointSize(c.points), c.expected) << c.points;
    }
}

// 32767.5 rounds to 32768, which is already out of range. Each value here must throw planetError
// number 6, and a call that returns at all fails the test.
TEST(PrefsFontPointSize, RaisesOverflowOutsideSixteenBits) {
    for (const double points : {32767.5, 40000.0, -32768.6, 1e12}) {
        try {
            fPrefsFontPointSize(points);
            ADD_FAILURE() << points << " should overflow";
        } catch (const planetError& error) {
            EXPECT_EQ(error.number, 6) << points;
        }
    }
}

// Stored sizes 1 to 5 draw at 6, and sizes above 24 draw at 24. Zero and negative sizes pass
// through unchanged.
TEST(PrefsFontSizes, TheWindowIsDrawnWithinReadableSizes) {
    const struct {
        int stored;
        int drawn;
    } cases[] = {{1, 6}, {6, 6}, {8, 8}, {24, 24}, {25, 24}, {32767, 24}, {0, 0}, {-3, -3}};
    for (const auto& c : cases) {
        EXPECT_EQ(fWindowFontSize(c.stored), c.drawn) << c.stored;
    }
}

// A size keeps one decimal and drops a trailing ".0": 8.96 gives "9", and 10.05001 gives "10.1".
TEST(PrefsFontSizes, ASizeIsWrittenWithOneDecimalAtMost) {
    const struct {
        double points;
        const char* text;
    } cases[] = {{14.22414, "14.2"}, {14.0, "14"}, {8.96, "9"}, {10.05001, "10.1"}, {7.5, "7.5"}};
    for (const auto& c : cases) {
        EXPECT_EQ(fFontSizeText(c.points), QString::fromUtf8(c.text)) << c.points;
    }
}

} // namespace
