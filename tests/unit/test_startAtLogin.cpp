// The autostart entry: its Exec quoting, and where the entry is written and removed.
#include "platform/linux/desktopEntry.h"
#include "platform/linux/programPathCheck.h"
#include "platform/linux/xdgStartAtLogin.h"
#include "settingsFixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using platform::fExecArgument;

// Tracing "/a\b": the quoting step turns the backslash into two, and the value step doubles each
// again, giving four. Each % is also doubled, so "%f" is not read as a field code. A newline or
// tab becomes the two characters \n or \t, keeping the entry on one line, while ; | & and the
// other shell signs stay as they are inside the quotes.
TEST(DesktopEntry, ExecArgumentIsQuotedAndEscapedForBothReadingSteps) {
    const struct {
        const char* program;
        const char* exec;
    } cases[] = {
        {"/opt/planet/planet", R"x("/opt/planet/planet")x"},
        {"/opt/my apps/planet", R"x("/opt/my apps/planet")x"},
        // the quoting rule escapes " ` $ \ with a backslash; the value rule then
        // doubles every backslash
        {R"x(/a"b)x", R"x("/a\\"b")x"},
        {"/a`id`", R"x("/a\\`id\\`")x"},
        {"/a$(id)", R"x("/a\\$(id)")x"},
        {R"x(/a\b)x", R"x("/a\\\\b")x"},
        {"/100%/run %f", R"x("/100%%/run %%f")x"},
        {"/a;b|c&d<e>f~g*h?i#j'k(l)", R"x("/a;b|c&d<e>f~g*h?i#j'k(l)")x"},
        {"/line\nbreak\ttab", R"x("/line\nbreak\ttab")x"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.program);
        EXPECT_EQ(fExecArgument(QString::fromUtf8(c.program)), QString::fromUtf8(c.exec));
    }
}

// The name becomes one file in the autostart folder. Empty names, . and .., and anything with a
// slash are refused, while blanks and a name that merely starts with dots are allowed.
TEST(DesktopEntry, OnlyPlainFileNamesAreAccepted) {
    for (const char* bad : {"", ".", "..", "../planet", "a/b", "/planet"}) {
        EXPECT_FALSE(platform::fIsEntryFileName(QString::fromUtf8(bad))) << bad;
    }
    for (const char* good : {"planetWidget", "planet widget", "..planet"}) {
        EXPECT_TRUE(platform::fIsEntryFileName(QString::fromUtf8(good))) << good;
    }
}

// A program in a folder only the user and root can change: a link in a folder
// of its own (one per test process) beside the test program, which must be
// safe itself, to /bin/true. A name with a blank checks the quoting.
class SafeProgram {
public:
    // The pid in the folder name keeps parallel test processes apart. The folder gets mode 0705,
    // with no access for the group. Any leftover planet is removed first because QFile::link fails
    // when the name already exists.
    SafeProgram()
        : folder(QCoreApplication::applicationDirPath() +
                 QStringLiteral("/login apps %1").arg(getpid())),
          path(folder + QStringLiteral("/planet")) {
        QDir().mkpath(folder);
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                          QFile::ReadOther | QFile::ExeOther);
        QFile::remove(path);
        QFile::link(QStringLiteral("/bin/true"), path);
    }
    // Removes the folder along with whatever tests added to it, such as the shared folder and
    // toTmp link of the refusal test.
    ~SafeProgram() { QDir(folder).removeRecursively(); }
    // Copying is deleted because each copy's destructor would remove the same folder.
    SafeProgram(const SafeProgram&) = delete;
    SafeProgram& operator=(const SafeProgram&) = delete;
    const QString folder;
    const QString path;
};

// Members are built in declaration order, so XDG_CONFIG_HOME already names the temporary folder
// when login is built. They are destroyed in reverse, so the variable is restored before the
// folder is deleted.
class XdgStartAtLogin : public ::testing::Test {
protected:
    // If fProgramRefusal finds fault with the program beside the tests, setEntry would refuse it
    // too and write nothing, so each test is skipped rather than failed.
    void SetUp() override {
        ASSERT_TRUE(config.isValid());
        const QString why = platform::fProgramRefusal(program.path);
        if (!why.isEmpty()) {
            GTEST_SKIP() << "the tests' own folder is no safe place for a program: "
                         << why.toStdString();
        }
    }

    QString entryPath(const QString& name) const {
        return config.filePath(QStringLiteral("autostart/") + name + QStringLiteral(".desktop"));
    }

    QTemporaryDir config;
    const settingstest::ScopedEnv xdg{"XDG_CONFIG_HOME", QFile::encodeName(config.path())};
    const SafeProgram program;
    platform::XdgStartAtLogin login;
};

// The path holds a blank from the folder name, and the expected Exec line shows it inside quotes.
TEST_F(XdgStartAtLogin, WritesTheEntryAndAnEmptyCommandRemovesIt) {
    EXPECT_EQ(login.setEntry(QStringLiteral("planetWidget"), program.path), QString());
    QFile entry(entryPath(QStringLiteral("planetWidget")));
    ASSERT_TRUE(entry.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(entry.readAll()), QStringLiteral("[Desktop Entry]\n"
                                                                 "Type=Application\n"
                                                                 "Name=planetWidget\n"
                                                                 "Exec=\"") +
                                                      program.path +
                                                      QStringLiteral("\"\n"
                                                                     "Terminal=false\n"));
    entry.close();

    login.setEntry(QStringLiteral("planetWidget"), QString());
    EXPECT_FALSE(QFile::exists(entryPath(QStringLiteral("planetWidget"))));
    login.setEntry(QStringLiteral("planetWidget"), QString()); // nothing left to remove
    EXPECT_FALSE(QFile::exists(entryPath(QStringLiteral("planetWidget"))));
}

// The name is refused before any folder is made: not even autostart is created under the config
// folder.
TEST_F(XdgStartAtLogin, ANameThatLeavesTheFolderWritesNothing) {
    login.setEntry(QStringLiteral("../escaped"), program.path);
    EXPECT_FALSE(QFile::exists(config.filePath(QStringLiteral("escaped.desktop"))));
    EXPECT_TRUE(QDir(config.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}

// Switching start at login off keeps the entry but hidden; both forms must be
// entries a desktop accepts.
TEST_F(XdgStartAtLogin, ADisabledEntryStaysHiddenAndBothFormsValidate) {
    const QString name = QStringLiteral("planetWidget");
    const QString path = entryPath(name);
    // Returns empty only when desktop-file-validate exits 0 and prints nothing; otherwise it
    // returns the tool's output plus " (failed)". If the tool is missing or runs past 10 seconds,
    // waitForFinished returns false, and the returned message makes the check fail rather than
    // pass.
    const auto validate = [&] {
        QProcess check;
        check.start(QStringLiteral("desktop-file-validate"), {path});
        if (!check.waitForFinished(10000)) {
            return QStringLiteral("desktop-file-validate did not finish");
        }
        return QString::fromUtf8(check.readAllStandardOutput() + check.readAllStandardError()) +
               (check.exitCode() == 0 ? QString() : QStringLiteral(" (failed)"));
    };
    login.setEntry(name, program.path);
    EXPECT_EQ(validate(), QString());
    // The disabled form keeps the same Exec line and adds Hidden=true as its last line.
    login.setEntryDisabled(name, program.path);
    QFile entry(path);
    ASSERT_TRUE(entry.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(entry.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("Exec=\"") + program.path + QStringLiteral("\"\n")));
    EXPECT_TRUE(text.endsWith(QStringLiteral("Hidden=true\n")));
    EXPECT_EQ(validate(), QString());
}

TEST_F(XdgStartAtLogin, AnUnchangedEntryIsLeftAsItIs) {
    const QString name = QStringLiteral("planetWidget");
    // Zero stands for a failed stat, that is, no entry file.
    const auto inode = [&] {
        struct stat info {};
        return ::stat(QFile::encodeName(entryPath(name)).constData(), &info) == 0 ? info.st_ino
                                                                                  : ino_t{0};
    };
    login.setEntry(name, program.path);
    const ino_t first = inode();
    ASSERT_NE(first, ino_t{0});
    // Writing the same content again must keep the file. The disabled form differs, so it arrives
    // as a new file with a new inode.
    login.setEntry(name, program.path);
    EXPECT_EQ(inode(), first); // a rewrite would have renamed a new file over it
    login.setEntryDisabled(name, program.path);
    EXPECT_NE(inode(), first);
}

TEST_F(XdgStartAtLogin, WhateverTheUmaskTheFolderIsTheUsersAndTheEntryNobodyElsesToChange) {
    // Each umask gets a fresh home named by the mask in octal (022 gives umask22/config). setEntry
    // must therefore create the whole chain of folders under that mask.
    for (const mode_t mask : {mode_t(000), mode_t(002), mode_t(022)}) {
        SCOPED_TRACE(mask);
        const QString home = config.filePath(QStringLiteral("umask%1/config").arg(mask, 0, 8));
        // Overrides the fixture's value for this pass only; it is restored when the pass ends.
        const settingstest::ScopedEnv xdgNow("XDG_CONFIG_HOME", QFile::encodeName(home));
        const settingstest::ScopedUmask masked(mask);
        EXPECT_EQ(login.setEntry(QStringLiteral("planetWidget"), program.path), QString());
        const QString folder = home + QStringLiteral("/autostart");
        // Missing folders are made 0700 and the entry 0644 whatever the mask. A plain mkdir under
        // umask 000 would leave a folder every user could write.
        EXPECT_EQ(settingstest::fModeOf(home), 0700u);
        EXPECT_EQ(settingstest::fModeOf(folder), 0700u);
        EXPECT_EQ(settingstest::fModeOf(folder + QStringLiteral("/planetWidget.desktop")), 0644u);
        EXPECT_EQ(settingstest::folderEntries(folder),
                  QStringList{QStringLiteral("planetWidget.desktop")}); // no temporary left
        // The disabled form, written over it, alike.
        EXPECT_EQ(login.setEntryDisabled(QStringLiteral("planetWidget"), program.path), QString());
        EXPECT_EQ(settingstest::fModeOf(folder + QStringLiteral("/planetWidget.desktop")), 0644u);
    }
}

// Another user could change an autostart folder made under umask 000: it loses
// their write access, once, said on stderr.
TEST_F(XdgStartAtLogin, AnAutostartFolderOthersCouldWriteIsClosedToThem) {
    // Mode 0777 goes to 0755: only the group and other write bits are taken away.
    const QString folder = config.filePath(QStringLiteral("autostart"));
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_EQ(chmod(QFile::encodeName(folder).constData(), 0777), 0);
    settingstest::CapturedStderr err;
    EXPECT_EQ(login.setEntry(QStringLiteral("planetWidget"), program.path), QString());
    // The second call finds the folder already closed, so the single stderr line checked below
    // comes from the first call.
    EXPECT_EQ(login.setEntry(QStringLiteral("planetWidget"), program.path), QString());
    const QString said = err.text();
    EXPECT_EQ(settingstest::fModeOf(folder), 0755u);
    EXPECT_EQ(said.count(QLatin1Char('\n')), 1) << said.toStdString();
    EXPECT_TRUE(said.contains(folder + QStringLiteral(" could be changed by other users")))
        << said.toStdString();
}

// A link planted at the entry's place (here to a stand-in for ~/.profile) is
// replaced by the entry: what it named is never written.
TEST_F(XdgStartAtLogin, ALinkAtTheEntrysPlaceIsReplacedAndWhatItNamedIsUntouched) {
    // The profile's bytes are compared afterwards to show nothing was written through the link.
    const QString profile = config.filePath(QStringLiteral("profile"));
    const QByteArray profileText(807, 'p');
    settingstest::writeBytes(profile, profileText);
    ASSERT_TRUE(QDir().mkpath(config.filePath(QStringLiteral("autostart"))));
    const QString entry = entryPath(QStringLiteral("planetWidget"));
    for (const bool hidden : {false, true}) {
        SCOPED_TRACE(hidden);
        // Each pass plants a fresh link, because the previous pass left a regular entry there and
        // QFile::link fails on an existing name.
        QFile::remove(entry);
        ASSERT_TRUE(QFile::link(profile, entry));
        settingstest::CapturedStderr err;
        EXPECT_EQ(hidden ? login.setEntryDisabled(QStringLiteral("planetWidget"), program.path)
                         : login.setEntry(QStringLiteral("planetWidget"), program.path),
                  QString());
        EXPECT_EQ(settingstest::readBytes(profile), profileText);
        // The link itself is replaced by a regular 0644 file, and stderr names both the link and
        // its target.
        EXPECT_FALSE(QFileInfo(entry).isSymLink());
        EXPECT_TRUE(settingstest::readBytes(entry).startsWith("[Desktop Entry]\n"));
        EXPECT_EQ(settingstest::fModeOf(entry), 0644u);
        EXPECT_TRUE(
            err.text().contains(entry + QStringLiteral(" was a symbolic link to ") + profile));
    }
}

// What the launcher cannot run, or what another user could change or put in
// place after a reboot, is refused with the reason, and nothing is written.
TEST_F(XdgStartAtLogin, AProgramOthersCouldChangeOrTheLauncherCannotRunIsRefused) {
    // The first case is a file in /tmp. The second is a link to /bin/true in a group-writable
    // folder, refused even though its target is fine, because that folder's entries can be
    // swapped. The third is a link from the program's own folder into /tmp, refused because of its
    // target's folder, which shows that links are followed. The last cases are paths holding % or
    // a newline, which report that character even though nothing exists there.
    QTemporaryDir underTmp; // in /tmp, which every user can write to
    ASSERT_TRUE(underTmp.isValid());
    const QString inTmp = underTmp.filePath(QStringLiteral("planet"));
    ASSERT_TRUE(QFile::copy(QStringLiteral("/bin/true"), inTmp));
    const QString groupWritable = program.folder + QStringLiteral("/shared");
    ASSERT_TRUE(QDir().mkpath(groupWritable));
    ASSERT_EQ(chmod(QFile::encodeName(groupWritable).constData(), 0775), 0);
    ASSERT_TRUE(
        QFile::link(QStringLiteral("/bin/true"), groupWritable + QStringLiteral("/planet")));
    const QString linkToTmp = program.folder + QStringLiteral("/toTmp");
    ASSERT_TRUE(QFile::link(inTmp, linkToTmp));
    const struct {
        QString program;
        QString said;
    } cases[] = {
        {inTmp, QStringLiteral("can be changed by other users (mode 1777)")},
        {groupWritable + QStringLiteral("/planet"),
         groupWritable + QStringLiteral(" can be changed by other users (mode 775)")},
        {linkToTmp, QStringLiteral("can be changed by other users (mode 1777)")},
        {program.folder + QStringLiteral("/100%/planet"), QStringLiteral("holds \"%\"")},
        {program.folder + QStringLiteral("/line\nbreak/planet"),
         QStringLiteral("holds a control character (U+000a)")},
        {program.folder + QStringLiteral("/missing"), QStringLiteral("is no program")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.program.toStdString());
        // A refusal comes back as the returned text, starting with the same phrase and naming the
        // reason; the entry file is never created.
        const QString said = login.setEntry(QStringLiteral("planetWidget"), c.program);
        EXPECT_TRUE(said.startsWith(QStringLiteral("planet is not started at login")))
            << said.toStdString();
        EXPECT_TRUE(said.contains(c.said)) << said.toStdString();
        EXPECT_FALSE(QFileInfo::exists(entryPath(QStringLiteral("planetWidget"))));
    }
}
