/*
 * Tests for the error-reporting helpers. fErrorText builds the one-line message. guardProc and
 * guardStep run a callable, turn anything it throws into a single message box through the
 * recording message-box double, and return whether the body finished. fMsgBox shows a box under
 * the application title unless it is given another. planetError carries a code and a description.
 * Every test reads what the double recorded, so each check depends on the doubles being fresh when
 * the test starts.
 */
#include "doubles/testServices.h"
#include "util/errorReport.h"

#include <functional>
#include <gtest/gtest.h>
#include <new>
#include <stdexcept>
#include <system_error>

namespace {

class ErrorReport : public testdoubles::DoublesTest {
protected:
    // AFailingReportDoesNotEscapeTheGuard puts its own throwing message box into the services;
    // installing fresh doubles here brings back the recording one for the tests after it.
    void TearDown() override { testdoubles::installFreshDoubles(); }
};

TEST_F(ErrorReport, ErrorTextHasTheStandardShape) {
    EXPECT_EQ(fErrorText(53, QStringLiteral("File not found"), QStringLiteral("readSettingsFile"),
                         QStringLiteral("Module common2")),
              QStringLiteral("Error 53 (File not found) in procedure readSettingsFile of "
                             "Module common2"));
}

// One row of the failure table: a label for the failure message, a body that throws one kind of
// failure, and the exact text the report box must show.
struct ThrowCase {
    const char* name;
    std::function<void()> body;
    const char* expectedText;
};

TEST_F(ErrorReport, GuardProcReportsEachKindOfFailureOnceAndReturnsFalse) {
    // Each kind of failure gets its own number and description, while "proc" and "Module m" come
    // from guardProc's arguments; even a thrown int that is no exception is reported, as error 51.
    const ThrowCase cases[] = {
        {"program error", [] { raiseError(53, QStringLiteral("File not found")); },
         "Error 53 (File not found) in procedure proc of Module m"},
        {"bad_alloc", [] { throw std::bad_alloc(); },
         "Error 7 (Out of memory) in procedure proc of Module m"},
        {"overflow", [] { throw std::overflow_error("x"); },
         "Error 6 (Overflow) in procedure proc of Module m"},
        {"out of range", [] { throw std::out_of_range("x"); },
         "Error 9 (Subscript out of range) in procedure proc of Module m"},
        {"length", [] { throw std::length_error("x"); },
         "Error 14 (Out of string space) in procedure proc of Module m"},
        {"system", [] { throw std::system_error(std::make_error_code(std::errc::io_error)); },
         "Error 75 (Path/File access error) in procedure proc of Module m"},
        {"other std", [] { throw std::runtime_error("x"); },
         "Error 5 (Invalid procedure call or argument) in procedure proc of Module m"},
        {"not an exception", [] { throw 42; },
         "Error 51 (Internal error) in procedure proc of Module m"},
    };
    for (const ThrowCase& c : cases) {
        // Fresh doubles for each row, so calls.size() counts only this row's box; without them the
        // second row would already see two calls.
        doubles = testdoubles::installFreshDoubles();
        EXPECT_FALSE(guardProc("proc", "Module m", c.body)) << c.name;
        ASSERT_EQ(doubles.messageBox->calls.size(), 1) << c.name;
        const testdoubles::MessageBoxCall& box = doubles.messageBox->calls.front();
        EXPECT_EQ(box.text, QLatin1String(c.expectedText)) << c.name;
        // The report box offers only OK, has no icon and carries the application title "planet",
        // the same default that fMsgBox uses.
        EXPECT_EQ(box.buttons, platform::MsgButtons::Ok);
        EXPECT_EQ(box.icon, platform::MsgIcon::None);
        EXPECT_EQ(box.title, QStringLiteral("planet"));
    }
}

TEST_F(ErrorReport, GuardProcRunsTheBodyAndStaysQuietWhenItSucceeds) {
    int runs = 0;
    // A body that returns normally runs exactly once, makes guardProc return true and shows no
    // box.
    EXPECT_TRUE(guardProc("proc", "Module m", [&] { ++runs; }));
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(doubles.messageBox->calls.isEmpty());
}

TEST_F(ErrorReport, GuardStepLetsTheProcedureCarryOnAfterAFailedStep) {
    QStringList done;
    // The throw ends this body before "first" is appended, so guardStep returns false, shows one
    // box, and the next step still runs.
    const bool first = guardStep("proc", "Form f", [&] {
        raiseError(5, QStringLiteral("Invalid procedure call or argument"));
        done << QStringLiteral("first"); // never reached
    });
    const bool second = guardStep("proc", "Form f", [&] { done << QStringLiteral("second"); });
    EXPECT_FALSE(first);
    EXPECT_TRUE(second);
    EXPECT_EQ(done, QStringList{QStringLiteral("second")});
    EXPECT_EQ(doubles.messageBox->calls.size(), 1);
}

// Message box whose show always throws, as with no display; shown counts how often the guard tried
// to report.
struct ThrowingMessageBox : platform::IMessageBox {
    platform::MsgAnswer show(const QString&, platform::MsgButtons, platform::MsgIcon,
                             const QString&) override {
        ++shown;
        throw std::runtime_error("no display");
    }
    int shown = 0;
};

TEST_F(ErrorReport, AFailingReportDoesNotEscapeTheGuard) {
    // installDouble puts the throwing box into the services and returns a pointer to it; the
    // fixture's TearDown undoes this.
    const auto* seen =
        testdoubles::installDouble<ThrowingMessageBox>(platform::services().messageBox);

    // The body fails and the report then throws too; guardProc still returns false and lets the
    // runtime_error go no further, after one attempt to show.
    EXPECT_FALSE(guardProc("proc", "Module m", [] { throw std::bad_alloc(); }));
    EXPECT_EQ(seen->shown, 1);
}

TEST_F(ErrorReport, MsgBoxUsesTheApplicationTitleUnlessGivenOne) {
    // The double answers from script in order: the first box gets Yes, the second No.
    doubles.messageBox->script = {platform::MsgAnswer::Yes, platform::MsgAnswer::No};
    EXPECT_EQ(fMsgBox(QStringLiteral("Sure?"), platform::MsgButtons::YesNo,
                      platform::MsgIcon::Exclamation),
              platform::MsgAnswer::Yes);
    EXPECT_EQ(fMsgBox(QStringLiteral("Again?"), platform::MsgButtons::YesNo,
                      platform::MsgIcon::None, QStringLiteral("Own title")),
              platform::MsgAnswer::No);
    ASSERT_EQ(doubles.messageBox->calls.size(), 2);
    EXPECT_EQ(doubles.messageBox->calls[0].title, QStringLiteral("planet"));
    EXPECT_EQ(doubles.messageBox->calls[0].icon, platform::MsgIcon::Exclamation);
    // A title passed to fMsgBox replaces the application title for that box only.
    EXPECT_EQ(doubles.messageBox->calls[1].title, QStringLiteral("Own title"));
}

TEST(planetError, WhatGivesTheDescription) {
    const planetError error(75, QStringLiteral("Path/File access error \u00e9"));
    // what() gives the description as UTF-8, so the é in the QString comes back as the two bytes
    // 0xC3 0xA9.
    EXPECT_STREQ(error.what(), "Path/File access error \xc3\xa9");
}

} // namespace
