// Event sounds never hold the caller up, whatever the sound setup of the machine.
#include "platform/linux/canberraSound.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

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
