/*
 * Tests for the settings file. fGetINISetting reads keys and sPutINISetting or sPutINISettings
 * write them, taking a lock file beside the settings file and replacing the whole file. When the
 * lock is busy or the replacement fails, writes are kept in memory in order, and reads already see
 * them. retryKeptIniWrites or the next write then makes them, and fKeptIniTargets lists the files
 * still waiting. Failing cases (missing or wrong folders, read-only files or folders, a full disk
 * made with RLIMIT_FSIZE) must leave the file byte for byte as it was and leave nothing beside it
 * but the lock.
 */
#include "doubles/testServices.h"
#include "settings/iniFile.h"
#include "settings/keptIniWrites.h"
#include "settingsFixture.h"
#include "util/atomicFile.h"
#include "util/fileLock.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <csignal>
#include <functional>
#include <grp.h>
#include <gtest/gtest.h>
#include <memory>
#include <sys/resource.h>
#include <unistd.h>

namespace {

using settingstest::folderEntries;
using settingstest::readBytes;
using settingstest::writeBytes;

const QString planet = QStringLiteral("Software\\planet");

// Each test gets a path to settings.ini in its own fresh temporary folder; the file itself does
// not exist until a test writes it.
class IniFile : public testdoubles::DoublesTest {
protected:
    void SetUp() override {
        DoublesTest::SetUp();
        ASSERT_TRUE(temp.isValid());
        folder = temp.path();
        file = folder + QStringLiteral("/settings.ini");
    }
    // Every test ends with what it wrote on disk: nothing waits to be retried
    // into the next test's files.
    void TearDown() override {
        // The failure message lists the targets still kept, joined by spaces, before
        // flushKeptIniWrites runs.
        EXPECT_TRUE(fKeptIniTargets().isEmpty()) << fKeptIniTargets().join(' ').toStdString();
        flushKeptIniWrites(0);
        DoublesTest::TearDown();
    }
    QTemporaryDir temp;
    QString folder;
    QString file;
};

TEST_F(IniFile, WritingCreatesTheFileAndLeavesNothingElseButTheLock) {
    sPutINISetting(planet, QStringLiteral("gaugeSize"), QStringLiteral("30"), file);
    // A new file gets the section header and CRLF endings, and keys match without regard to case,
    // so GAUGESIZE finds gaugeSize.
    EXPECT_EQ(readBytes(file), QByteArray("[Software\\planet]\r\ngaugeSize=30\r\n"));
    EXPECT_EQ(fGetINISetting(planet, QStringLiteral("GAUGESIZE"), file), QStringLiteral("30"));
    // Only the file and its lock remain; the replacement leaves no temporary file behind.
    EXPECT_EQ(folderEntries(folder),
              (QStringList{QStringLiteral("settings.ini"), QStringLiteral("settings.ini.lock")}));
    EXPECT_TRUE(doubles.messageBox->calls.isEmpty());
}

TEST_F(IniFile, ReadingWhatIsNotASettingsFileGivesEmptyText) {
    // A missing file, a folder and the empty path all read as empty text and show no box.
    EXPECT_EQ(fGetINISetting(planet, QStringLiteral("startup"), file), QString());
    EXPECT_EQ(fGetINISetting(planet, QStringLiteral("startup"), folder), QString());
    EXPECT_EQ(fGetINISetting(planet, QStringLiteral("startup"), QString()), QString());
    EXPECT_TRUE(doubles.messageBox->calls.isEmpty());
}

TEST_F(IniFile, NullRemovesTheKeyAndReadingItGivesEmptyText) {
    writeBytes(file, "[Software\\planet]\r\nunhide=true\r\nopacity=80\r\n");
    // nullopt removes the whole line, and the other key and its CRLF stay as they were.
    sPutINISetting(planet, QStringLiteral("unhide"), std::nullopt, file);
    EXPECT_EQ(readBytes(file), QByteArray("[Software\\planet]\r\nopacity=80\r\n"));
    EXPECT_EQ(fGetINISetting(planet, QStringLiteral("unhide"), file), QString());
}

TEST_F(IniFile, ReplacingKeepsPermissionsAndEveryLinkOfAChain) {
    QDir(folder).mkdir(QStringLiteral("real"));
    const QString real = folder + QStringLiteral("/real/real.ini");
    const QString mid = folder + QStringLiteral("/mid.ini");
    // links are the paths of the chain in order, and targets are what each link holds, absolute or
    // relative to the link's folder.
    const struct Case {
        const char* name;
        QStringList links; // each a link to the next, the last to real
        QStringList targets;
    } cases[] = {
        {"one link", {file}, {real}},
        {"two links", {file, mid}, {QStringLiteral("mid.ini"), real}},
        {"relative links",
         {file, mid},
         {QStringLiteral("mid.ini"), QStringLiteral("real/real.ini")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const QString& link : c.links) {
            // Links from the previous case are removed first, since symlink fails when the path
            // already exists.
            QFile::remove(link);
        }
        writeBytes(real, "[Software\\planet]\nopacity=80\n");
        ASSERT_TRUE(
            QFile::setPermissions(real, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
        for (qsizetype i = 0; i < c.links.size(); ++i) {
            ASSERT_EQ(symlink(QFile::encodeName(c.targets[i]).constData(),
                              QFile::encodeName(c.links[i]).constData()),
                      0);
        }

        // The write goes through the first link, but the new text must reach real.ini at the end
        // of the chain.
        sPutINISetting(planet, QStringLiteral("opacity"), QStringLiteral("60"), file);

        for (const QString& link : c.links) {
            EXPECT_TRUE(QFileInfo(link).isSymLink()) << link.toStdString();
        }
        EXPECT_EQ(readBytes(real), QByteArray("[Software\\planet]\nopacity=60\n"));
        // The original owner and group bits are kept; ReadUser and WriteUser also appear because
        // this process owns the file.
        EXPECT_EQ(QFile::permissions(real), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser |
                                                QFile::WriteUser | QFile::ReadGroup);
    }
}

TEST_F(IniFile, AWriteMeetingABusyLockIsKeptAndMadeInOrderOnceTheLockIsFree) {
    const QByteArray before = "[Software\\planet]\nopacity=80\n";
    writeBytes(file, before);
    // A second holder of the lock file, so every write below finds it busy.
    auto lock = std::make_unique<FileLock>(file + QStringLiteral(".lock"), 0);
    ASSERT_TRUE(lock->isHeld());

    QElapsedTimer waited;
    waited.start();
    sPutINISetting(planet, QStringLiteral("opacity"), QStringLiteral("50"), file);
    sPutINISettings(planet, {{QStringLiteral("gaugeSize"), QStringLiteral("30")}}, file);
    sPutINISetting(planet, QStringLiteral("OPACITY"), QStringLiteral("40"), file);
    // Each of the three writes may wait at most INI_LOCK_WAIT_MS for the lock, plus 50 ms of
    // slack.
    EXPECT_LT(waited.elapsed(), 3 * INI_LOCK_WAIT_MS + 50);

    // Never written without the lock, yet read back as written.
    EXPECT_EQ(readBytes(file), before);
    // Reads see the last kept write, 40; OPACITY and opacity are the same key.
    EXPECT_EQ(fGetINISetting(planet, QStringLiteral("opacity"), file), QStringLiteral("40"));
    // Retrying while the lock is still held changes nothing on disk.
    retryKeptIniWrites();
    EXPECT_EQ(readBytes(file), before);

    lock.reset();
    retryKeptIniWrites();
    // Made in order once the lock is free: opacity becomes 50 and then 40 in place, and gaugeSize
    // is added after it, giving a single opacity line.
    EXPECT_EQ(readBytes(file), QByteArray("[Software\\planet]\nopacity=40\ngaugeSize=30\n"));
    EXPECT_EQ(folderEntries(folder),
              (QStringList{QStringLiteral("settings.ini"), QStringLiteral("settings.ini.lock")}));
}

TEST_F(IniFile, TheNextWriteAfterTheLockIsFreedMakesTheKeptOnesFirst) {
    writeBytes(file, "[Software\\planet]\nopacity=80\n");
    auto lock = std::make_unique<FileLock>(file + QStringLiteral(".lock"), 0);
    sPutINISetting(planet, QStringLiteral("maximiseFormX"), QStringLiteral("10"), file);
    sPutINISetting(planet, QStringLiteral("opacity"), std::nullopt, file);
    lock.reset();
    // The kept writes go first: maximiseFormX is added and opacity is removed, then this write
    // adds opacity=70 at the end, which is why maximiseFormX comes before it.
    sPutINISetting(planet, QStringLiteral("opacity"), QStringLiteral("70"), file);
    EXPECT_EQ(readBytes(file), QByteArray("[Software\\planet]\nmaximiseFormX=10\nopacity=70\n"));
    retryKeptIniWrites();
    // Nothing was left kept, so the retry changes nothing.
    EXPECT_EQ(readBytes(file), QByteArray("[Software\\planet]\nmaximiseFormX=10\nopacity=70\n"));
}

// Kept for a busy lock, then the place is briefly unusable (a folder where the
// file was, as a sync tool may leave it): the retry keeps the write.
TEST_F(IniFile, AKeptWriteThatMeetsAnUnusablePlaceStaysKeptUntilItCanBeMade) {
    writeBytes(file, "[Software\\planet]\nopacity=80\n");
    {
        // The lock is held only inside this block, so the write is kept and the lock is free
        // afterwards.
        const FileLock lock(file + QStringLiteral(".lock"), 0);
        sPutINISetting(planet, QStringLiteral("opacity"), QStringLiteral("50"), file);
    }
    const QString away = file + QStringLiteral(".away");
    ASSERT_TRUE(QFile::rename(file, away));
    // A folder now stands where the file was, so the retry cannot make the write.
    ASSERT_TRUE(QDir(folder).mkdir(QStringLiteral("settings.ini")));
    retryKeptIniWrites();
    // The write stays kept rather than dropped, although its place is unusable.
    EXPECT_EQ(fKeptIniTargets(), QStringList{file});

    ASSERT_TRUE(QDir(folder).rmdir(QStringLiteral("settings.ini")));
    // With the file back, the next retry makes the kept write.
    ASSERT_TRUE(QFile::rename(away, file));
    retryKeptIniWrites();
    EXPECT_EQ(readBytes(file), QByteArray("[Software\\planet]\nopacity=50\n"));
}

TEST_F(IniFile, WritesThatCannotHappenChangeNothing) {
    writeBytes(file, "[Software\\planet]\nopacity=80\n");
    QDir(folder).mkdir(QStringLiteral("dir.ini"));
    struct Case {
        const char* name;
        QString path;
    } const cases[] = {
        {"missing folder", folder + QStringLiteral("/missing/settings.ini")},
        {"folder where the file should be", folder + QStringLiteral("/dir.ini")},
        {"file where a folder should be", file + QStringLiteral("/settings.ini")},
    };
    // Unlike writes that meet a busy lock, these are not kept: the fixture's TearDown requires the
    // kept list to be empty.
    for (const Case& c : cases) {
        sPutINISetting(planet, QStringLiteral("opacity"), QStringLiteral("1"), c.path);
        EXPECT_EQ(fGetINISetting(planet, QStringLiteral("opacity"), c.path), QString()) << c.name;
    }
    // No lock file is made in any of these cases, and nothing is created inside dir.ini.
    EXPECT_EQ(folderEntries(folder),
              (QStringList{QStringLiteral("dir.ini"), QStringLiteral("settings.ini")}));
    EXPECT_TRUE(folderEntries(folder + QStringLiteral("/dir.ini")).isEmpty());
    EXPECT_EQ(readBytes(file), QByteArray("[Software\\planet]\nopacity=80\n"));
    EXPECT_TRUE(doubles.messageBox->calls.isEmpty());
}

TEST_F(IniFile, AReadOnlyFileIsNeverReplacedAndTheWriteFailsQuietly) {
    const QByteArray before = "[Software\\planet]\r\nopacity=80\r\n";
    writeBytes(file, before);
    const auto readOnly = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
    ASSERT_TRUE(QFile::setPermissions(file, readOnly));

    // Root may write anywhere, so this holds for the missing write bits alone.
    EXPECT_FALSE(fReplaceFileAtomically(file, "[Software\\planet]\r\nopacity=1\r\n"));
    sPutINISetting(planet, QStringLiteral("opacity"), QStringLiteral("1"), file);
    sPutINISettings(planet, {{QStringLiteral("opacity"), QStringLiteral("1")}}, file);

    EXPECT_EQ(readBytes(file), before);
    EXPECT_FALSE(QFile::permissions(file) &
                 (QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther));
    // The lock file is still created beside the read-only file.
    EXPECT_EQ(folderEntries(folder),
              (QStringList{QStringLiteral("settings.ini"), QStringLiteral("settings.ini.lock")}));
    EXPECT_TRUE(doubles.messageBox->calls.isEmpty());

    // Writable again, the same write goes through.
    ASSERT_TRUE(QFile::setPermissions(file, readOnly | QFile::WriteOwner));
    // With the owner's write bit back, the same write goes through.
    sPutINISetting(planet, QStringLiteral("opacity"), QStringLiteral("1"), file);
    EXPECT_EQ(fGetINISetting(planet, QStringLiteral("opacity"), file), QStringLiteral("1"));
}

// Lowers the largest file this process may write, as a full disk would.
class FileSizeLimit {
public:
    // Saves the current limits and ignores SIGXFSZ, so going past the limit makes the write fail
    // instead of ending the process; only the soft limit is lowered.
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved);
        previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = saved;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    // Puts back the saved limits and the previous SIGXFSZ handler.
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previousHandler);
    }
    // A copy would restore the limits and the handler a second time.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved{};
    void (*previousHandler)(int) = nullptr;
};

// A full disk or a file made read-only: the file stays whole, the writes wait
// in memory, in order, reads see them, and they land once a retry can write.
TEST_F(IniFile, AReplaceThatFailsKeepsTheWritesAndMakesThemOnceItWorksAgain) {
    const QByteArray before = "[Software\\planet]\r\ndblClickCommand=old\r\n";
    // 200 characters make the new file larger than before.size() + 8 bytes, so the full-disk case
    // cannot write it.
    const QString longCommand(200, QLatin1Char('x'));
    using Mend = std::function<void()>;
    const struct {
        const char* name;
        // breakIt breaks the place and returns a Mend that repairs it.
        std::function<Mend()> breakIt;
    } cases[] = {
        {"full disk",
         [&] {
             // The Mend owns the limit through the shared pointer; resetting it runs the
             // destructor, which lifts the limit.
             auto limit = std::make_shared<FileSizeLimit>(rlim_t(before.size()) + 8);
             return Mend([limit]() mutable { limit.reset(); });
         }},
        {"read-only file",
         [&] {
             const auto readable = QFile::ReadOwner | QFile::ReadGroup;
             EXPECT_TRUE(QFile::setPermissions(file, readable));
             return Mend(
                 [this, readable] { QFile::setPermissions(file, readable | QFile::WriteOwner); });
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeBytes(file, before);
        const Mend mend = c.breakIt();
        sPutINISetting(planet, QStringLiteral("dblClickCommand"), longCommand, file);
        sPutINISettings(planet, {{QStringLiteral("gaugeSize"), QStringLiteral("30")}}, file);
        // A retry while the place is still broken leaves the file whole and keeps both writes.
        retryKeptIniWrites();
        EXPECT_EQ(readBytes(file), before);
        EXPECT_EQ(fGetINISetting(planet, QStringLiteral("dblClickCommand"), file), longCommand);

        mend();
        retryKeptIniWrites();
        // After mending, one retry makes both writes in order, with the file's own CRLF endings.
        EXPECT_EQ(readBytes(file), "[Software\\planet]\r\ndblClickCommand=" +
                                       longCommand.toLatin1() + "\r\ngaugeSize=30\r\n");
        EXPECT_EQ(folderEntries(folder), (QStringList{QStringLiteral("settings.ini"),
                                                      QStringLiteral("settings.ini.lock")}));
        EXPECT_TRUE(fKeptIniTargets().isEmpty());
        EXPECT_TRUE(doubles.messageBox->calls.isEmpty());
    }
}

// The program's end (here the writer helper's, which ends the same way) with
// a file that cannot be written: each key that is lost is named on stderr.
TEST_F(IniFile, WritesStillKeptAtTheEndAreNamedOnStderr) {
    writeBytes(file, "[Software\\planet]\nopacity=80\n");
    ASSERT_TRUE(QFile::setPermissions(file, QFile::ReadOwner));
    QProcess writer;
    // The writer helper takes a path, a key and a value.
    writer.start(QStringLiteral(PLANET_SETTINGS_WRITER),
                 {file, QStringLiteral("gaugeSize"), QStringLiteral("3")});
    ASSERT_TRUE(writer.waitForFinished(30000));
    // The helper exits with 0 even though its write was lost.
    EXPECT_EQ(writer.exitCode(), 0);
    const QString said = QString::fromUtf8(writer.readAllStandardError());
    EXPECT_TRUE(said.contains(QStringLiteral("these settings were not written to ") + file))
        << said.toStdString();
    // The message ends with the lost key after a colon.
    EXPECT_TRUE(said.trimmed().endsWith(QStringLiteral(": gaugeSize"))) << said.toStdString();
    EXPECT_EQ(readBytes(file), QByteArray("[Software\\planet]\nopacity=80\n"));
}

// Runs the writer helper once; as an ordinary user when this test runs as root,
// since root may write into any folder.
int runWriterWithoutPrivileges(const QString& path) {
    QProcess writer;
    if (geteuid() == 0) {
        // Runs in the child before it starts the helper. Supplementary groups are dropped, then
        // the group, then the user, because once the user is changed the groups can no longer be
        // changed.
        writer.setChildProcessModifier([] {
            constexpr uid_t nobody = 65534;
            if (setgroups(0, nullptr) != 0 || setgid(nobody) != 0 || setuid(nobody) != 0) {
                // Exit code 99 marks a child that could not drop its privileges.
                _exit(99);
            }
        });
    }
    writer.start(QStringLiteral(PLANET_SETTINGS_WRITER),
                 {path, QStringLiteral("opacity"), QStringLiteral("1")});
    if (!writer.waitForFinished(30000) || writer.exitStatus() != QProcess::NormalExit) {
        // -1 stands for a helper that did not finish in time or did not exit normally.
        return -1;
    }
    return writer.exitCode();
}

TEST_F(IniFile, AReadOnlyFolderLeavesTheFileAsItWas) {
    const QString locked = folder + QStringLiteral("/locked");
    QDir(folder).mkdir(QStringLiteral("locked"));
    const QString path = locked + QStringLiteral("/settings.ini");
    const QByteArray before = "[Software\\planet]\nopacity=80\n";
    writeBytes(path, before);
    const auto readable = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
    const auto traversable = QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
    ASSERT_TRUE(QFile::setPermissions(folder, readable | traversable | QFile::WriteOwner));
    ASSERT_TRUE(QFile::setPermissions(path, readable | QFile::WriteOwner));
    // The file is writable but its folder is not, so nothing can be created beside the file, not
    // even the lock.
    ASSERT_TRUE(QFile::setPermissions(locked, readable | traversable));

    // The helper still exits with 0.
    EXPECT_EQ(runWriterWithoutPrivileges(path), 0);

    EXPECT_EQ(readBytes(path), before);
    EXPECT_EQ(folderEntries(locked), QStringList{QStringLiteral("settings.ini")});
    // Write permission is given back to locked so that the temporary folder can be removed
    // afterwards.
    QFile::setPermissions(locked, readable | traversable | QFile::WriteOwner);
}

} // namespace

TEST_F(IniFile, ManyKeysInOneReplacementGiveTheBytesOfOneWritePerKey) {
    // The file mixes a section name in odd case, a spaced key, a junk line, a quoted value and a
    // section after it. The values repeat newKey and include an empty QString, which is a value,
    // not a removal.
    const QByteArray before = "; mine\n[Other]\nx=1\n[software\\PLANET]\nOpacity = 70\n"
                              "junk line\ngaugeSize=\"25\"\n[Last]\ny=2\n";
    const QList<std::pair<QString, QString>> values = {
        {QStringLiteral("gaugeSize"), QStringLiteral("40")},
        {QStringLiteral("newKey"), QStringLiteral("a b")},
        {QStringLiteral("opacity"), QStringLiteral("70")},
        {QStringLiteral("another"), QString()},
        {QStringLiteral("newKey"), QStringLiteral("second")},
    };
    const QString single = folder + QStringLiteral("/single.ini");
    writeBytes(single, before);
    for (const auto& [key, value] : values) {
        sPutINISetting(planet, key, value, single);
    }
    writeBytes(file, before);
    sPutINISettings(planet, values, file);
    // One call with many keys must give the same bytes as writing the keys one at a time.
    EXPECT_EQ(readBytes(file), readBytes(single));
    // Guards against both files being left unchanged, which would make the comparison above pass
    // with nothing written.
    EXPECT_NE(readBytes(file), before);
}

TEST_F(IniFile, ManyKeysOnAFullDiskLeaveTheOldFileWhole) {
    const QByteArray before = "[Software\\planet]\r\ndblClickCommand=old\r\n";
    writeBytes(file, before);
    {
        // The limit holds only inside this block, so the two-key write fails and is kept.
        const FileSizeLimit limit(rlim_t(before.size()) + 8);
        sPutINISettings(planet,
                        {{QStringLiteral("a"), QStringLiteral("1")},
                         {QStringLiteral("dblClickCommand"), QString(200, QLatin1Char('x'))}},
                        file);
    }
    EXPECT_EQ(readBytes(file), before);
    // A failed replacement leaves no temporary file beside the settings file.
    EXPECT_EQ(folderEntries(folder),
              (QStringList{QStringLiteral("settings.ini"), QStringLiteral("settings.ini.lock")}));
    // Room again: both land in one go.
    retryKeptIniWrites();
    // dblClickCommand is replaced in place, and a is added after it, with CRLF endings.
    EXPECT_EQ(readBytes(file),
              "[Software\\planet]\r\ndblClickCommand=" + QByteArray(200, 'x') + "\r\na=1\r\n");
}
