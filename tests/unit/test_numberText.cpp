/*
 * Tests the number text helpers. Val reads the number at the start of a string, and fStrSingle
 * writes single-precision text. fRoundLong rounds to a 32-bit integer with halves going to the
 * even neighbour, and fNumberText15 writes up to fifteen significant digits. A conversion out of
 * its type's range must throw planetError with number 6 and description "Overflow".
 */
#include "util/errorReport.h"
#include "util/numberText.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <limits>

namespace {

constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

struct ValCase {
    const char* text;
    double expected;
};

// Val skips leading blanks and tabs but not a newline, then takes a sign, digits, a point and an
// exponent. It stops at the first character that cannot continue the number, so "1e+" gives 1 and
// "1,5" gives 1. Text starting with anything else gives 0, including a doubled sign, "nan", "inf"
// or an Arabic-Indic digit. Overflow gives an infinity and underflow gives 0.
TEST(Val, ReadsTheNumberAtTheStartOfTheText) {
    const ValCase cases[] = {
        {"412", 412},     {"  412", 412},   {"\t -8", -8},
        {" 412abc", 412}, {"+3", 3},        {"007", 7},
        {"3.5.6", 3.5},   {".5", 0.5},      {"-.5", -0.5},
        {"5.", 5},        {"1,5", 1},       {"1e3", 1000},
        {"1E+3", 1000},   {"2.5e-1", 0.25}, {"1e", 1},
        {"1e+", 1},       {"1ex", 1},       {"1.5E2x", 150},
        {"", 0},          {"abc", 0},       {".", 0},
        {"-", 0},         {"+-1", 0},       {"e5", 0},
        {"nan", 0},       {"inf", 0},       {"x12", 0},
        {"\n5", 0},       {"1e400", inf},   {"-1e400", -inf},
        {"1e-400", 0},    {"\u0663", 0},    {" 1234567.8", 1234567.8},
    };
    for (const ValCase& c : cases) {
        EXPECT_EQ(Val(QString::fromUtf8(c.text)), c.expected) << c.text;
    }
}

// A 401-digit run overflows to infinity rather than failing. A hundred thousand threes still read
// as one third to within double rounding.
TEST(Val, CopesWithVeryLongDigitRuns) {
    EXPECT_EQ(Val(QStringLiteral("1") + QString(400, QLatin1Char('0'))), inf);
    EXPECT_DOUBLE_EQ(Val(QStringLiteral("0.") + QString(100000, QLatin1Char('3'))), 1.0 / 3.0);
}

struct StrCase {
    double value;
    const char* expected;
};

// The value is rounded to seven significant digits with no zero before the point. 9999999.6 rounds
// to 10000000, which needs eight digits and so is written " 1E+07". 0.0001 stays plain while
// 0.00001 takes an exponent. Negative zero writes as " 0".
TEST(fStrSingle, WritesSinglePrecisionTextWithALeadingBlankUnlessNegative) {
    const StrCase cases[] = {
        {412, " 412"},
        {-8, "-8"},
        {0, " 0"},
        {-0.0, " 0"},
        {0.5, " .5"},
        {-0.5, "-.5"},
        {1.5, " 1.5"},
        {0.1, " .1"},
        {3.14159265, " 3.141593"},
        {412.0000001, " 412"},
        {1234567.8, " 1234568"},
        {9999999.6, " 1E+07"},
        {123456789, " 1.234568E+08"},
        {-123456789, "-1.234568E+08"},
        {1e30, " 1E+30"},
        {0.0001, " .0001"},
        {0.00001, " 1E-05"},
        {-1.5e-7, "-1.5E-07"},
    };
    for (const StrCase& c : cases) {
        EXPECT_EQ(fStrSingle(c.value), QLatin1String(c.expected)) << c.value;
    }
}

// Whole window coordinates must survive the trip to text and back exactly.
TEST(fStrSingle, ReadsBackWithValForWindowPositions) {
    for (const double position : {-32000.0, -8.0, 0.0, 1.0, 412.0, 1919.0, 7679.0}) {
        EXPECT_EQ(Val(fStrSingle(position)), position);
    }
}

// Error 6 for the values no Single or Long can hold.
void expectOverflow(const std::function<void()>& call, double value) {
    // The call must throw planetError, and a normal return is recorded as a failure. Any other
    // exception type escapes this helper.
    try {
        call();
        ADD_FAILURE() << "no overflow for " << value;
    } catch (const planetError& e) {
        EXPECT_EQ(e.number, 6) << value;
        EXPECT_EQ(e.description, QStringLiteral("Overflow"));
    }
}

TEST(fStrSingle, RaisesOverflowOutsideTheSingleRange) {
    // 1e39 is beyond the largest single-precision value, and the infinities and NaN cannot be
    // written either.
    for (const double value : {1e39, -1e39, inf, nan}) {
        expectOverflow([value] { fStrSingle(value); }, value);
    }
}

struct RoundCase {
    double value;
    qint32 expected;
};

// 2147483647.4 rounds down to the largest Long. -2147483648.5 goes to its even neighbour
// -2147483648, which still fits.
TEST(fRoundLong, RoundsHalvesToTheEvenNeighbour) {
    const RoundCase cases[] = {
        {2.5, 2},
        {3.5, 4},
        {-2.5, -2},
        {-3.5, -4},
        {0.5, 0},
        {1.5, 2},
        {-0.5, 0},
        {2.4999, 2},
        {2.5001, 3},
        {-0.4, 0},
        {-7.6, -8},
        {2147483647.0, 2147483647},
        {2147483647.4, 2147483647},
        {-2147483648.0, -2147483647 - 1},
        {-2147483648.5, -2147483647 - 1},
    };
    for (const RoundCase& c : cases) {
        EXPECT_EQ(fRoundLong(c.value), c.expected) << c.value;
    }
}

TEST(fRoundLong, RaisesOverflowOutsideTheLongRange) {
    // 2147483647.5 goes to its even neighbour 2147483648, one past the largest Long, so it
    // overflows.
    for (const double value : {2147483647.5, 2147483648.0, -2147483649.0, 1e20, inf, -inf, nan}) {
        expectOverflow([value] { fRoundLong(value); }, value);
    }
}

struct Text15Case {
    double value;
    const char* expected;
};

// Trailing zeros are dropped and no exponent is ever used, so 1e20 writes all 21 digits and
// 123456789012345678 keeps fifteen digits before zeros. 0.1 + 0.2 shows as 0.3 and negative zero
// as "0". Infinities and NaN are written in lowercase.
TEST(fNumberText15, WritesAtMostFifteenSignificantDigitsWithoutExponent) {
    const Text15Case cases[] = {
        {27.000000000000004, "27"},
        {5, "5"},
        {120, "120"},
        {0.5, "0.5"},
        {-3, "-3"},
        {0, "0"},
        {-0.0, "0"},
        {0.1 + 0.2, "0.3"},
        {-0.25, "-0.25"},
        {1.0 / 3.0, "0.333333333333333"},
        {2.0 / 3.0, "0.666666666666667"},
        {1e-7, "0.0000001"},
        {1e20, "100000000000000000000"},
        {123456789012345678.0, "123456789012346000"},
        {inf, "inf"},
        {-inf, "-inf"},
        {nan, "nan"},
    };
    for (const Text15Case& c : cases) {
        EXPECT_EQ(fNumberText15(c.value), QLatin1String(c.expected)) << c.value;
    }
}

} // namespace
