// The settings file's lock held by another program (flock) while the user
// drags the planet: the widget answers at once, nothing is written without the
// lock, no thread or descriptor piles up, one line on stderr says why, and the
// last drop reaches the file once the lock is free.
#include "planetRun.h"
#include "sessionTest.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <gtest/gtest.h>
#include <sys/file.h>

using namespace e2e;

namespace {

// Drops alternate between the two places, so every drop stores a new position.
constexpr QPoint GRAB_A(150, 150);
constexpr QPoint GRAB_B(450, 350);
constexpr int DROPS = 6;
// A menu within this long after a drop: a frozen widget takes seconds.
constexpr int ANSWER_WITHIN_MS = 1500;

int entriesOf(const QString& folder) {
    return int(
        QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System).size());
}

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// True while some other open file holds the lock.
bool lockIsBusy(const QString& lockPath) {
    const int fd = open(QFile::encodeName(lockPath).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    const bool busy = flock(fd, LOCK_EX | LOCK_NB) != 0;
    close(fd);
    return busy;
}

int noticeLines(const QString& errorFile) {
    return int(QString::fromUtf8(fileBytes(errorFile)).count(QStringLiteral("held by another")));
}

} // namespace

using SettingsLockE2e = SessionTest;

TEST_F(SettingsLockE2e, DropsWhileAnotherProgramHoldsTheLockNeitherFreezeNorLeakAndLandAfter) {
    const QString errors = testFile("planet.err");
    PlanetRun planet(session,
                     {QStringLiteral("firstTimeRun=false"), QStringLiteral("maximiseFormX=0"),
                      QStringLiteral("maximiseFormY=0"), QStringLiteral("gaugeSize=50")},
                     {}, {}, errors);
    ASSERT_TRUE(planet.started());
    const qint64 pid = planet.process()->processId();
    const QString lockPath = planet.settingsPath() + QStringLiteral(".lock");

    // One process that takes the lock, says so in a file, and then becomes the
    // sleep, so ending its pid lets go. Busy alone is not enough: the program
    // itself may hold the lock for a write of its own at that moment.
    const QString held = testFile("held");
    QProcess holder;
    holder.start(QStringLiteral("sh"),
                 {QStringLiteral("-c"),
                  QStringLiteral("exec 9>>\"$0\" && flock 9 && : >\"$1\" && exec sleep 600"),
                  lockPath, held});
    ASSERT_TRUE(holder.waitForStarted());
    ASSERT_TRUE(waitUntil([&] { return QFile::exists(held); }));
    ASSERT_TRUE(lockIsBusy(lockPath));
    const QByteArray whileHeld = fileBytes(planet.settingsPath());

    const QString tasks = QStringLiteral("/proc/%1/task").arg(pid);
    const QString fds = QStringLiteral("/proc/%1/fd").arg(pid);
    int threadsAfterFirst = 0;
    int fdsAfterFirst = 0;
    QPoint droppedAt;
    for (int drop = 0; drop < DROPS; ++drop) {
        SCOPED_TRACE(drop);
        const bool there = drop % 2 == 0;
        // A press before the window takes input there reaches the desktop below.
        ASSERT_TRUE(session.waitForInputAt(planet.window(), there ? GRAB_A : GRAB_B));
        ASSERT_TRUE(session.drag(there ? GRAB_A : GRAB_B, there ? GRAB_B : GRAB_A));
        droppedAt = there ? QPoint(300, 200) : QPoint(0, 0);
        ASSERT_TRUE(waitUntil([&] { return planet.windowPosition() == droppedAt; }))
            << "the window is at " << planet.windowPosition().x() << ','
            << planet.windowPosition().y();

        const int windowsBefore = int(session.windowsOf(pid).size());
        QElapsedTimer answered;
        answered.start();
        ASSERT_TRUE(session.chooseFromMenu(pid, droppedAt + QPoint(150, 150),
                                           {QStringLiteral("Escape")}, ANSWER_WITHIN_MS))
            << "no menu within " << ANSWER_WITHIN_MS << " ms of the drop";
        ASSERT_TRUE(waitUntil([&] { return session.windowsOf(pid).size() == windowsBefore; }));

        EXPECT_EQ(QString::fromUtf8(fileBytes(planet.settingsPath())), QString::fromUtf8(whileHeld))
            << "written without the lock";
        if (drop == 0) {
            threadsAfterFirst = entriesOf(tasks);
            fdsAfterFirst = entriesOf(fds);
        }
    }
    // A retry opens the lock file for a moment: the counts must come back, not
    // stay still at every sample.
    EXPECT_TRUE(waitUntil([&] { return entriesOf(tasks) <= threadsAfterFirst; }, 2000))
        << entriesOf(tasks) << " threads, " << threadsAfterFirst << " after the first drop";
    EXPECT_TRUE(waitUntil([&] { return entriesOf(fds) <= fdsAfterFirst; }, 2000))
        << entriesOf(fds) << " descriptors, " << fdsAfterFirst << " after the first drop";

    // Held long enough to be worth saying, said once; then let go.
    EXPECT_TRUE(waitUntil([&] { return noticeLines(errors) > 0; }, 10000));
    holder.kill();
    ASSERT_TRUE(holder.waitForFinished());
    const QString x = QStringLiteral(" %1").arg(droppedAt.x());
    const QString y = QStringLiteral(" %1").arg(droppedAt.y());
    EXPECT_TRUE(waitUntil([&] {
        return planet.storedValue(QStringLiteral("maximiseFormX")) == x &&
               planet.storedValue(QStringLiteral("maximiseFormY")) == y;
    }));
    EXPECT_EQ(noticeLines(errors), 1);
}
