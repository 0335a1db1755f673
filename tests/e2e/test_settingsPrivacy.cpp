// Another local user who may enter the home folder, as a throw-away user: the
// settings folder made by an earlier version (open to all) is closed at the
// next start, and then that user can neither read the settings nor open, let
// alone hold, their lock, so "planet unhide" still writes its request.
#include "sessionTest.h"
#include "throwAwayUser.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace e2e;

namespace {

mode_t fModeOf(const QString& path) {
    struct stat status {};
    return stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 07777 : 0;
}

} // namespace

using SettingsPrivacyE2e = SessionTest;

TEST_F(SettingsPrivacyE2e, AnotherUserCanNeitherReadTheSettingsNorOpenOrHoldTheirLock) {
    ThrowAwayUser other(QStringLiteral("planetother"));
    if (other.unavailable()) {
        GTEST_SKIP() << other.error().toStdString();
    }
    ASSERT_TRUE(other.isReady() && other.error().isEmpty()) << other.error().toStdString();

    // A config folder others may enter, with what an earlier version made:
    // the planet folder rwxr-xr-x, the file and its lock rw-r--r--.
    const QString config = testFile("config");
    const QString folder = config + QStringLiteral("/planet");
    const QString settings = folder + QStringLiteral("/settings.ini");
    const QString lock = settings + QStringLiteral(".lock");
    ASSERT_TRUE(QDir().mkpath(folder));
    for (const QString& file : {settings, lock}) {
        QFile made(file);
        ASSERT_TRUE(made.open(QIODevice::WriteOnly));
        made.write(file == settings ? "[Software\\planet]\nfirstTimeRun=false\n" : "");
    }
    const struct {
        QString path;
        mode_t before;
        mode_t after;
    } modes[] = {{dir.path(), 0755, 0755},
                 {config, 0755, 0755},
                 {folder, 0755, 0700},
                 {settings, 0644, 0600},
                 {lock, 0644, 0600}};
    for (const auto& m : modes) {
        ASSERT_EQ(chmod(QFile::encodeName(m.path).constData(), m.before), 0);
    }
    // Before: the other user takes the lock, as anyone could.
    ASSERT_EQ(other
                  .run({QStringLiteral("flock"), QStringLiteral("-n"), QStringLiteral("-x"), lock,
                        QStringLiteral("true")})
                  .exitCode,
              0);

    QProcessEnvironment env = session.environment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
    const CommandResult unhide =
        runProgram(QStringLiteral(PLANET_EXE), {QStringLiteral("unhide")}, env, 30000);
    ASSERT_TRUE(unhide.finished);
    EXPECT_EQ(unhide.exitCode, 0);
    for (const auto& m : modes) {
        EXPECT_EQ(fModeOf(m.path), m.after) << m.path.toStdString();
    }
    EXPECT_TRUE(unhide.err.contains(folder + QStringLiteral(" was open to other users")))
        << unhide.err.toStdString();

    // After: neither the lock nor the file opens for the other user, and a
    // holder that tries for the lock gets nothing to hold.
    const CommandResult lockTry =
        other.run({QStringLiteral("flock"), QStringLiteral("-w"), QStringLiteral("2"),
                   QStringLiteral("-x"), lock, QStringLiteral("true")});
    EXPECT_TRUE(lockTry.finished);
    EXPECT_NE(lockTry.exitCode, 0) << "the other user holds the lock";
    EXPECT_TRUE(lockTry.err.contains(QStringLiteral("Permission denied")))
        << lockTry.err.toStdString();
    const CommandResult read = other.run({QStringLiteral("cat"), settings});
    EXPECT_NE(read.exitCode, 0);
    EXPECT_EQ(read.out, QString());
    QFile file(settings);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("unhide=true"));
}
