// The sound rule: which file is asked for, and when nothing is.
#include "menuFixture.h"

#include "menu/menuCommands.h"
#include "platform/linux/canberraSound.h"
#include "platform/services.h"
#include "settings/globals.h"
#include "settings/settingsKeyNames.h"
#include "widgets/cwPlanet.h"
#include "widgets/playSound.h"

class Sounds : public MenuFixture {};

// Only the exact text "1" switches sounds on: an empty value or "true" plays nothing, and neither
// does a switched-on sound whose file is missing.
TEST_F(Sounds, PlayOnlyWhenSwitchedOnAndTheFileIsThere) {
    const struct {
        const char* enableSounds;
        bool filePresent;
        bool played;
    } cases[] = {{"1", true, true},
                 {"0", true, false},
                 {"1", false, false},
                 {"", true, false},
                 {"true", true, false}};
    for (const auto& c : cases) {
        // The file is removed at the start of each case, so one added by an earlier case cannot
        // count as present.
        QFile::remove(programFile(QStringLiteral("resources/sounds/ting.wav")));
        if (c.filePresent) {
            addProgramFile(QStringLiteral("resources/sounds/ting.wav"));
        }
        gblEnableSounds = QLatin1String(c.enableSounds);
        // The list is cleared for each case, so each check sees only this call's requests.
        doubles.sound->played.clear();
        playSound(QStringLiteral("ting.wav"));
        // The request carries the file's full path under resources/sounds, not the bare name
        // passed in.
        const QStringList expected =
            c.played ? QStringList{programFile(QStringLiteral("resources/sounds/ting.wav"))}
                     : QStringList{};
        EXPECT_EQ(doubles.sound->played, expected) << c.enableSounds << " " << c.filePresent;
    }
    // A skipped sound raises no message box.
    EXPECT_TRUE(doubles.messageBox->calls.isEmpty());
}

TEST_F(Sounds, EachSoundIsOneRequestThatFollowsTheLast) {
    enableAllSounds();
    // The list keeps one entry per call, in call order.
    playSound(QStringLiteral("lock.wav"));
    playSound(QStringLiteral("till.wav"));
    EXPECT_EQ(doubles.sound->played,
              QStringList({programFile(QStringLiteral("resources/sounds/lock.wav")),
                           programFile(QStringLiteral("resources/sounds/till.wav"))}));
}

TEST_F(Sounds, LockWidgetLocksSilentlyWithoutSoundsOrWithoutItsFile) {
    const struct {
        const char* enableSounds;
        bool filePresent;
    } cases[] = {{"0", true}, {"1", false}};
    for (const auto& c : cases) {
        if (c.filePresent) {
            addProgramFile(QStringLiteral("resources/sounds/lock.wav"));
        } else {
            QFile::remove(programFile(QStringLiteral("resources/sounds/lock.wav")));
        }
        gblEnableSounds = QLatin1String(c.enableSounds);
        // Each case starts with dragging allowed, so the click itself must do the locking.
        gblPreventDragging = QStringLiteral("0");
        mnuLockWidget_Click();
        EXPECT_TRUE(planetWidget->Locked()) << c.enableSounds;
        // The lock is stored in the settings even when its sound is skipped.
        EXPECT_EQ(storedSetting(KEY_PREVENT_DRAGGING), QStringLiteral("1"));
        EXPECT_TRUE(doubles.sound->played.isEmpty()) << c.enableSounds;
    }
    EXPECT_TRUE(doubles.messageBox->calls.isEmpty());
}

TEST_F(Sounds, CommandsPlayTheirOwnSound) {
    enableAllSounds();
    const struct {
        void (*command)();
        const char* sound;
    } cases[] = {{mnuLockWidget_Click, "lock.wav"},
                 {mnuTurnFunctionsOn_Click, "ting.wav"},
                 {mnuHelpSplash_Click, "till.wav"}};
    for (const auto& c : cases) {
        doubles.sound->played.clear();
        // Each command makes exactly one request, for its own file.
        c.command();
        EXPECT_EQ(
            doubles.sound->played,
            QStringList{programFile(QStringLiteral("resources/sounds/") + QLatin1String(c.sound))});
    }
}

// The real sound service whose library will not load (missing, or without the
// entry points asked for): the commands that play a sound still do their work.
TEST_F(Sounds, ASoundLibraryThatWillNotLoadLeavesTheWidgetSilentAndRunning) {
    enableAllSounds();
    for (const char* library : {"libplanet-no-such-sound.so.0", "libm.so.6"}) {
        // Each library gets a fresh real sound service, which replaces the test double in the
        // shared services.
        platform::services().sound = std::make_unique<platform::CanberraSound>(library);
        gblPreventDragging = QStringLiteral("0");
        // Three clicks ask the service to play more than once after its library has failed to
        // load.
        mnuLockWidget_Click();
        mnuLockWidget_Click();
        mnuLockWidget_Click();
        EXPECT_TRUE(planetWidget->Locked()) << library;
        EXPECT_EQ(storedSetting(KEY_PREVENT_DRAGGING), QStringLiteral("1")) << library;
    }
    // A library that fails to load shows no message box.
    EXPECT_TRUE(doubles.messageBox->calls.isEmpty());
}
