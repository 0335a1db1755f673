/*
 * Tests for the file helpers. fFExists and fDirExists must tell regular files, folders, links,
 * pipes and the empty path apart. fSpecialFolder gives the user's config folder from
 * XDG_CONFIG_HOME and HOME. LoadFileToTB replaces or extends text with a file's contents.
 * fProgramPath maps Windows-style relative paths under the program folder. A started child program
 * must find its real folder through links. The fixture writes file.txt and makes folder in a fresh
 * temporary directory before each test.
 */
#include "doubles/testServices.h"
#include "settingsFixture.h"
#include "util/fileHelpers.h"

#include <QFileInfo>
#include <QProcess>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

using settingstest::ScopedEnv;
using settingstest::writeBytes;

class FileHelpers : public testdoubles::DoublesTest {
protected:
    void SetUp() override {
        DoublesTest::SetUp();
        // Everything below writes into the temporary directory, so the test stops here if it could
        // not be made.
        ASSERT_TRUE(temp.isValid());
        root = temp.path();
        writeBytes(root + QStringLiteral("/file.txt"), "text");
        QDir(root).mkdir(QStringLiteral("folder"));
    }
    QTemporaryDir temp;
    QString root;
};

struct ExistsCase {
    const char* name; // inside the fixture's folder; "" is the empty path
    bool isFile;
    bool isDir;
};

TEST_F(FileHelpers, FileAndFolderTestsTellTheKindsApart) {
    // link.txt points at a real file and counts as a file; dangling.txt points at nothing and
    // counts as neither.
    QFile::link(root + QStringLiteral("/file.txt"), root + QStringLiteral("/link.txt"));
    QFile::link(root + QStringLiteral("/gone.txt"), root + QStringLiteral("/dangling.txt"));
    // A pipe that nobody writes: opening it for a test must not hang.
    ASSERT_EQ(mkfifo(QFile::encodeName(root + QStringLiteral("/pipe")).constData(), 0600), 0);
    // The pipe exists but is neither a regular file nor a folder, and the empty path is neither as
    // well.
    const ExistsCase cases[] = {
        {"file.txt", true, false}, {"folder", false, true},        {"missing.txt", false, false},
        {"link.txt", true, false}, {"dangling.txt", false, false}, {"pipe", false, false},
        {"", false, false},
    };
    for (const ExistsCase& c : cases) {
        // An empty name gives a null path rather than root plus "/", which would name the
        // temporary folder itself and pass as a folder.
        const QString path = *c.name ? root + QLatin1Char('/') + QLatin1String(c.name) : QString();
        EXPECT_EQ(fFExists(path), c.isFile) << c.name;
        EXPECT_EQ(fDirExists(path), c.isDir) << c.name;
    }
    // None of these checks may report an error box, even for the pipe or the empty path.
    EXPECT_TRUE(doubles.messageBox->calls.isEmpty());
}

struct FolderCase {
    // nullopt leaves XDG_CONFIG_HOME unset, shown as "(unset)" in the failure message.
    std::optional<QByteArray> xdgConfigHome;
    int csidl;
    const char* expected; // "~" stands for $HOME
};

TEST_F(FileHelpers, SpecialFolderIsTheUsersConfigFolder) {
    const ScopedEnv home("HOME", QByteArray("/home/someone"));
    // Only csidl 26 gives a folder; 5 and -1 give empty text. An absolute XDG_CONFIG_HOME is used
    // without its trailing slash, while a relative or empty one, or none at all, falls back to
    // HOME plus "/.config"; for example "relative/config" gives "/home/someone/.config".
    const FolderCase cases[] = {
        {QByteArray("/xdg/config"), 26, "/xdg/config"},
        {QByteArray("/xdg/config/"), 26, "/xdg/config"},
        {QByteArray("relative/config"), 26, "~/.config"},
        {QByteArray(""), 26, "~/.config"},
        {std::nullopt, 26, "~/.config"},
        {QByteArray("/xdg/config"), 5, ""},
        {QByteArray("/xdg/config"), -1, ""},
    };
    for (const FolderCase& c : cases) {
        const ScopedEnv xdg("XDG_CONFIG_HOME", c.xdgConfigHome);
        const QString expected = QString::fromLatin1(c.expected)
                                     .replace(QLatin1Char('~'), QStringLiteral("/home/someone"));
        EXPECT_EQ(fSpecialFolder(c.csidl), expected)
            << c.xdgConfigHome.value_or("(unset)").constData() << " " << c.csidl;
    }
}

struct LoadCase {
    const char* name;
    bool append;
    const char* expected;
};

TEST_F(FileHelpers, LoadFileToTBReplacesOrAppendsAndKeepsTheTextWithoutAFile) {
    writeBytes(root + QStringLiteral("/utf8.txt"), "caf\xc3\xa9\r\nline");
    // ansi.txt is not valid UTF-8; the expected text shows it read with a single-byte fallback
    // rather than with replacement characters.
    writeBytes(root + QStringLiteral("/ansi.txt"), "caf\xe9 \x80");
    // Without append the file's text replaces "old ", and with append it follows it; CRLF endings
    // come through unchanged. A missing file or a folder leaves the text as it was.
    const LoadCase cases[] = {
        {"utf8.txt", false, "caf\u00e9\r\nline"},
        {"utf8.txt", true, "old caf\u00e9\r\nline"},
        {"ansi.txt", false, "caf\u00e9 \u20ac"},
        {"missing.txt", false, "old "},
        {"missing.txt", true, "old "},
        {"folder", false, "old "},
    };
    for (const LoadCase& c : cases) {
        QString text = QStringLiteral("old ");
        LoadFileToTB(text, root + QLatin1Char('/') + QLatin1String(c.name), c.append);
        EXPECT_EQ(text, QString::fromUtf8(c.expected)) << c.name << " append " << c.append;
    }
    EXPECT_TRUE(doubles.messageBox->calls.isEmpty());
}

struct PathCase {
    const char* relative;
    const char* expected;
};

TEST_F(FileHelpers, ProgramPathMapsEverySpellingToTheRealFolders) {
    // The folder is set with a trailing slash, yet the expected paths have a single slash after
    // it, so the join must not double it.
    setProgramFolderForTests(QStringLiteral("/opt/planet/"));
    // Backslashes become slashes, and a leading resources or help folder in any spelling maps to
    // the lowercase folder; deeper parts keep their case, as Help.chm and other/Resources show.
    const PathCase cases[] = {
        {"\\Resources\\images\\ovra.png", "/opt/planet/resources/images/ovra.png"},
        {"\\resources\\sounds\\lock.wav", "/opt/planet/resources/sounds/lock.wav"},
        {"RESOURCES/txt/about.txt", "/opt/planet/resources/txt/about.txt"},
        {"\\help\\Help.chm", "/opt/planet/help/Help.chm"},
        {"\\Help\\Help.chm", "/opt/planet/help/Help.chm"},
        {"/other/Resources/x.png", "/opt/planet/other/Resources/x.png"},
    };
    for (const PathCase& c : cases) {
        EXPECT_EQ(fProgramPath(QLatin1String(c.relative)), QLatin1String(c.expected)) << c.relative;
    }
    // Clearing the folder set for tests lets later tests see the real program folder again.
    setProgramFolderForTests({});
}

// Started through a link to its executable and through a link to its folder,
// a program still finds its resources beside the real executable.
TEST_F(FileHelpers, ProgramFolderIsTheRealFolderOfTheExecutableWhateverLinkStartedIt) {
    // PLANET_PROGRAM_FOLDER is started below as a program that prints the folder it finds;
    // absolutePath is the folder the executable really lives in.
    const QString program = QStringLiteral(PLANET_PROGRAM_FOLDER);
    const QString realFolder = QFileInfo(program).absolutePath();
    const QString linkedExe = root + QStringLiteral("/linked");
    const QString linkedFolder = root + QStringLiteral("/folderLink");
    ASSERT_TRUE(QFile::link(program, linkedExe));
    ASSERT_TRUE(QFile::link(realFolder, linkedFolder));
    // Two ways in: a link to the executable, and the executable's own name under a link to its
    // folder.
    for (const QString& started :
         {linkedExe, linkedFolder + QLatin1Char('/') + QFileInfo(program).fileName()}) {
        QProcess child;
        child.start(started, {});
        ASSERT_TRUE(child.waitForFinished(30000)) << started.toStdString();
        const QString seen = QString::fromLocal8Bit(child.readAllStandardOutput()).trimmed();
        // Compared with the canonical path so that links within the real folder's own path are
        // resolved too; the answer must not lie under the links' folder and must have no trailing
        // slash.
        EXPECT_EQ(seen, QDir(realFolder).canonicalPath()) << started.toStdString();
        EXPECT_FALSE(seen.startsWith(root)) << started.toStdString();
        EXPECT_FALSE(seen.endsWith(QLatin1Char('/'))) << started.toStdString();
    }
}

} // namespace
