#include "util/programHooks.h"

#include <gtest/gtest.h>

namespace {

// A layer calls up without knowing whether anything above it is there: an empty
// hook is a quiet no-op and a false answer; a set one gets its arguments.
TEST(ProgramHooks, AnEmptyHookDoesNothingAndASetOneGetsItsArguments) {
    ProgramHooks hooks;
    std::function<void(const QString&)> ask; // a hook that takes its argument by reference
    callHook(hooks.reloadWidget);
    callHook(hooks.popupMainMenuAt, QPoint(3, 4));
    callHook(ask, QStringLiteral("Proceed?"));
    EXPECT_FALSE(askHook(hooks.prefsIsVisible));

    int reloads = 0;
    QPoint at;
    QString prompt;
    hooks.reloadWidget = [&] { ++reloads; };
    hooks.popupMainMenuAt = [&](QPoint point) { at = point; };
    ask = [&](const QString& text) { prompt = text; };
    hooks.prefsIsVisible = [] { return true; };
    callHook(hooks.reloadWidget);
    callHook(hooks.popupMainMenuAt, QPoint(3, 4));
    callHook(ask, QStringLiteral("Proceed?"));
    EXPECT_EQ(reloads, 1);
    EXPECT_EQ(at, QPoint(3, 4));
    EXPECT_EQ(prompt, QStringLiteral("Proceed?"));
    EXPECT_TRUE(askHook(hooks.prefsIsVisible));
}

} // namespace
