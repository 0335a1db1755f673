// Event sounds never hold the caller up, whatever the sound setup of the machine.
#include "platform/linux/canberraSound.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <dlfcn.h>
#include <gtest/gtest.h>

// The library is opened by the first sound, not by the program's start: until
// then nothing of it is in the process. (First in this file: the test below
// opens it too, and ctest runs each test in a process of its own.)
TEST(CanberraSound, TheLibraryIsOpenedByTheFirstSound) {
    const auto loaded = [] {
        void* handle = dlopen(platform::CanberraSound::LIBRARY, RTLD_NOW | RTLD_NOLOAD);
        if (handle != nullptr) {
            dlclose(handle);
        }
        return handle != nullptr;
    };
    ASSERT_FALSE(loaded()) << "loaded with the program";
    platform::CanberraSound sound;
    EXPECT_FALSE(loaded());
    sound.playAsync(QStringLiteral("/nonexistent/ting.wav"));
    EXPECT_TRUE(loaded());
}

TEST(CanberraSound, PlayingReturnsPromptlyWithOrWithoutASoundServer) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    platform::CanberraSound sound;
    QElapsedTimer clock;
    clock.start();
    // A missing file, a file that is not audio, and a new sound over one that
    // may still be playing: none of them may block or fail loudly.
    sound.playAsync(dir.filePath(QStringLiteral("missing.wav")));
    sound.playAsync(QStringLiteral("/etc/hostname"));
    sound.playAsync(dir.filePath(QStringLiteral("missing.wav")));
    EXPECT_LT(clock.elapsed(), 2000);
}
