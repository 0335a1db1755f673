// The autostart entry: its Exec quoting, and where the entry is written and removed.
#include "platform/linux/desktopEntry.h"
#include "platform/linux/xdgStartAtLogin.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

using platform::fExecArgument;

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

TEST(DesktopEntry, OnlyPlainFileNamesAreAccepted) {
    for (const char* bad : {"", ".", "..", "../planet", "a/b", "/planet"}) {
        EXPECT_FALSE(platform::fIsEntryFileName(QString::fromUtf8(bad))) << bad;
    }
    for (const char* good : {"planetWidget", "planet widget", "..planet"}) {
        EXPECT_TRUE(platform::fIsEntryFileName(QString::fromUtf8(good))) << good;
    }
}

class XdgStartAtLogin : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(config.isValid());
        saved = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    }
    void TearDown() override { qputenv("XDG_CONFIG_HOME", saved); }

    QString entryPath(const QString& name) const {
        return config.filePath(QStringLiteral("autostart/") + name + QStringLiteral(".desktop"));
    }

    QTemporaryDir config;
    QByteArray saved;
    platform::XdgStartAtLogin login;
};

TEST_F(XdgStartAtLogin, WritesTheEntryAndAnEmptyCommandRemovesIt) {
    login.setEntry(QStringLiteral("planetWidget"), QStringLiteral("/opt/my apps/planet"));
    QFile entry(entryPath(QStringLiteral("planetWidget")));
    ASSERT_TRUE(entry.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(entry.readAll()), QStringLiteral("[Desktop Entry]\n"
                                                                 "Type=Application\n"
                                                                 "Name=planetWidget\n"
                                                                 "Exec=\"/opt/my apps/planet\"\n"
                                                                 "Terminal=false\n"));
    entry.close();

    login.setEntry(QStringLiteral("planetWidget"), QString());
    EXPECT_FALSE(QFile::exists(entryPath(QStringLiteral("planetWidget"))));
    login.setEntry(QStringLiteral("planetWidget"), QString()); // nothing left to remove
    EXPECT_FALSE(QFile::exists(entryPath(QStringLiteral("planetWidget"))));
}

TEST_F(XdgStartAtLogin, ANameThatLeavesTheFolderWritesNothing) {
    login.setEntry(QStringLiteral("../escaped"), QStringLiteral("/bin/true"));
    EXPECT_FALSE(QFile::exists(config.filePath(QStringLiteral("escaped.desktop"))));
    EXPECT_TRUE(QDir(config.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}

// Switching start at login off keeps the entry but hidden; both forms must be
// entries a desktop accepts.
TEST_F(XdgStartAtLogin, ADisabledEntryStaysHiddenAndBothFormsValidate) {
    const QString name = QStringLiteral("planetWidget");
    const QString path = entryPath(name);
    const auto validate = [&] {
        QProcess check;
        check.start(QStringLiteral("desktop-file-validate"), {path});
        if (!check.waitForFinished(10000)) {
            return QStringLiteral("desktop-file-validate did not finish");
        }
        return QString::fromUtf8(check.readAllStandardOutput() + check.readAllStandardError()) +
               (check.exitCode() == 0 ? QString() : QStringLiteral(" (failed)"));
    };
    login.setEntry(name, QStringLiteral("/opt/my apps/planet"));
    EXPECT_EQ(validate(), QString());
    login.setEntryDisabled(name, QStringLiteral("/opt/my apps/planet"));
    QFile entry(path);
    ASSERT_TRUE(entry.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(entry.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("Exec=\"/opt/my apps/planet\"\n")));
    EXPECT_TRUE(text.endsWith(QStringLiteral("Hidden=true\n")));
    EXPECT_EQ(validate(), QString());
}

TEST_F(XdgStartAtLogin, AnUnchangedEntryIsLeftAsItIs) {
    const QString name = QStringLiteral("planetWidget");
    const auto inode = [&] {
        struct stat info {};
        return ::stat(QFile::encodeName(entryPath(name)).constData(), &info) == 0 ? info.st_ino
                                                                                  : ino_t{0};
    };
    login.setEntry(name, QStringLiteral("/opt/planet/planet"));
    const ino_t first = inode();
    ASSERT_NE(first, ino_t{0});
    login.setEntry(name, QStringLiteral("/opt/planet/planet"));
    EXPECT_EQ(inode(), first); // a rewrite would have renamed a new file over it
    login.setEntryDisabled(name, QStringLiteral("/opt/planet/planet"));
    EXPECT_NE(inode(), first);
}
