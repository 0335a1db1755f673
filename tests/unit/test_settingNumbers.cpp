/*
 * Checks three readers of one stored setting text against each other. fSettingNumber takes the
 * leading number, and fSettingFraction gives that number over a hundred. fSettingWhole rounds the
 * number half to even, or throws planetError 6 when the result falls outside qint32.
 */
#include "settings/settingNumbers.h"
#include "util/errorReport.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

// What each reader makes of one stored text; no whole number means error 6.
struct NumberCase {
    const char* text;
    double number;
    double fraction;
    // Left empty when fSettingWhole must throw error 6 for this text.
    std::optional<qint32> whole;
};

TEST(SettingNumbers, ReadTheStoredTextAsTheNumberItStandsFor) {
    // " 42px" shows that a leading space and trailing text are skipped, and "abc" reads as zero.
    // "-2147483649" is one below the qint32 minimum: its number and fraction are still read, but
    // the whole number overflows.
    const NumberCase cases[] = {
        {"75", 75, 0.75, 75},
        {"", 0, 0, 0},
        {"abc", 0, 0, 0},
        {" 42px", 42, 0.42, 42},
        {"-3", -3, -0.03, -3},
        {"12.5", 12.5, 0.125, 12}, // halves go to the even neighbour
        {"13.5", 13.5, 0.135, 14},
        {"-0.6", -0.6, -0.006, -1},
        {"2147483647", 2147483647, 21474836.47, 2147483647},
        {"1e29", 1e29, 1e27, std::nullopt},
        {"-2147483649", -2147483649.0, -21474836.49, std::nullopt},
    };
    for (const NumberCase& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(fSettingNumber(text), c.number) << c.text;
        EXPECT_DOUBLE_EQ(fSettingFraction(text), c.fraction) << c.text;
        if (c.whole) {
            EXPECT_EQ(fSettingWhole(text), *c.whole) << c.text;
            continue;
        }
        // Only cases without an expected whole number reach this point, because the cases with one
        // continue above.
        try {
            fSettingWhole(text);
            ADD_FAILURE() << "no overflow for " << c.text;
        } catch (const planetError& e) {
            EXPECT_EQ(e.number, 6) << c.text;
        }
    }
}

} // namespace
