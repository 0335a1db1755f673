// Font sizes of the preferences window: whole points, halves to even.
#include "prefs/prefsFontRules.h"
#include "util/errorReport.h"

#include <gtest/gtest.h>

namespace {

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

} // namespace
