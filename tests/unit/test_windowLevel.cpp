// The one reading of the stored window level: what chooses the window system
// at start and what levels the running window must agree on every text.
#include "settings/windowLevel.h"

#include <gtest/gtest.h>

TEST(WindowLevel, OnlyExactlyZeroOneOrTwoNameALevelAndEverythingElseIsNormal) {
    const struct {
        const char* stored;
        std::optional<int> named;
    } cases[] = {
        {"0", 0},
        {"1", 1},
        {"2", 2},
        {" 2 ", 2},
        {"2.0", 2},
        {"", std::nullopt},
        {"abc", std::nullopt},
        {"2abc", std::nullopt},
        {"nan", std::nullopt},
        {"inf", std::nullopt},
        {"0.5", std::nullopt},
        {"2.5", std::nullopt},
        {"-0.5", std::nullopt},
        {"-1", std::nullopt},
        {"3", std::nullopt},
        {"1e10", std::nullopt},
        {"1e400", std::nullopt},
    };
    for (const auto& c : cases) {
        const QString stored = QString::fromUtf8(c.stored);
        EXPECT_EQ(fStoredWindowLevel(stored), c.named) << '"' << c.stored << '"';
        EXPECT_EQ(fWindowLevel(stored), c.named.value_or(WINDOW_LEVEL_NORMAL))
            << '"' << c.stored << '"';
    }
}
