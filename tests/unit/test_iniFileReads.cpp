// Reading the settings file: one read and one pass for many keys, no read at
// all while the file has not changed, and a changed file read again at once.
#include "doubles/testServices.h"
#include "settings/globals.h"
#include "settings/iniFile.h"
#include "settings/iniText.h"
#include "settings/settingsFile.h"
#include "settingsFixture.h"

#include <QFile>
#include <QRegularExpression>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

using settingstest::writeBytes;

// Bytes this process has read from files so far (the kernel's count of every
// read call).
qint64 fBytesReadSoFar() {
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly)) {
        return -1;
    }
    const auto match =
        QRegularExpression(QStringLiteral("^rchar: (\\d+)$"), QRegularExpression::MultilineOption)
            .match(QString::fromLatin1(io.readAll()));
    return match.hasMatch() ? match.captured(1).toLongLong() : -1;
}

// A settings file of about two megabytes: the keys, then filler key lines in
// the same section, so every key not in the file is looked for to the end.
QByteArray fLargeSettings(const QByteArray& keys) {
    QByteArray text = "[Software\\planet]\n" + keys;
    for (int line = 0; text.size() < qsizetype(2) * 1024 * 1024; ++line) {
        text += "filler" + QByteArray::number(line) + "=the quick brown fox jumps over it\n";
    }
    return text;
}

class IniFileReads : public testdoubles::DoublesTest {
protected:
    void SetUp() override {
        DoublesTest::SetUp();
        ASSERT_TRUE(temp.isValid());
        ASSERT_GE(fBytesReadSoFar(), 0) << "no /proc/self/io";
    }
    // How many times the bytes of the file were read while body ran.
    template <class Body> double fReadsOfFileDuring(qint64 fileSize, Body body) {
        const qint64 before = fBytesReadSoFar();
        body();
        return double(fBytesReadSoFar() - before) / double(fileSize);
    }
    QTemporaryDir temp;
    const QString file = temp.filePath(QStringLiteral("settings.ini"));
};

// Start-up reads the window level first, then every key, then places the
// window from two of them and loads the preferences window (its Save base):
// one read of an unchanged file serves them all. The poll for "unhide", a key start-up does not
// read, reads it once.
TEST_F(IniFileReads, AnUnchangedFileIsReadOnceForEveryKeyAndEveryPoll) {
    const QByteArray text = fLargeSettings("gaugeSize=50\nmaximiseFormX= 412\n");
    writeBytes(file, text);
    const double startUpReads = fReadsOfFileDuring(text.size(), [&] {
        EXPECT_EQ(fStoredBeforeStartUp(QStringLiteral("windowLevel"), file), QString());
        readSettingsFile(PLANET_SECTION, file);
        fGetINISettings(PLANET_SECTION,
                        {QStringLiteral("maximiseFormX"), QStringLiteral("maximiseFormY")}, file);
        fGetINISettings(PLANET_SECTION, {QStringLiteral("gaugeSize"), QStringLiteral("opacity")},
                        file);
    });
    const double pollReads = fReadsOfFileDuring(text.size(), [&] {
        for (int poll = 0; poll < 10; ++poll) {
            EXPECT_EQ(fGetINISetting(PLANET_SECTION, QStringLiteral("unhide"), file), QString());
        }
    });
    EXPECT_LT(startUpReads, 1.5) << "start-up read the file " << startUpReads << " times";
    EXPECT_LT(pollReads, 1.5) << "ten polls read the file " << pollReads << " times";
    EXPECT_EQ(gblGaugeSize, QStringLiteral("50"));
    EXPECT_EQ(gblMaximiseFormX, QStringLiteral("412"));
}

TEST_F(IniFileReads, AChangedFileIsReadAgainWhoeverChangedIt) {
    const QByteArray text = fLargeSettings("opacity=800\n");
    writeBytes(file, text);
    const QString unhide = QStringLiteral("unhide");
    EXPECT_EQ(fGetINISetting(PLANET_SECTION, unhide, file), QString());
    // Another program, in place: the same size and inode, a new value and time.
    QByteArray changed = text;
    changed.replace("opacity=800\n", "unhide=true\n");
    writeBytes(file, changed);
    const timespec later[2] = {{0, UTIME_OMIT}, {time(nullptr) + 1, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, QFile::encodeName(file).constData(), later, 0), 0);
    EXPECT_EQ(fGetINISetting(PLANET_SECTION, unhide, file), QStringLiteral("true"));
    // The program itself, at once after its read.
    sPutINISetting(PLANET_SECTION, unhide, std::nullopt, file);
    EXPECT_EQ(fGetINISetting(PLANET_SECTION, unhide, file), QString());
    sPutINISetting(PLANET_SECTION, unhide, QStringLiteral("true"), file);
    EXPECT_EQ(fGetINISetting(PLANET_SECTION, unhide, file), QStringLiteral("true"));
}

// Names matched as the profile rules match them, ASCII or not: the Kelvin sign
// folds to "k", and a Windows-1252 name reads as its characters.
TEST(IniReadEach, ManyKeysInOnePassGiveWhatEachReadAloneGives) {
    const QByteArray content = "[other]\nA=other\n"
                               "[software\\PLANET]\nfiller=1\nA= first \nb=\"quoted\"\na=second\n"
                               "\xE2\x84\xAA"
                               "elvin=sign\ncaf\xE9"
                               "=latin\n"
                               "[Software\\planet]\nc=later section\n";
    const QStringList keys{QStringLiteral("a"),       QStringLiteral("B"),
                           QStringLiteral("c"),       QStringLiteral(" A "),
                           QStringLiteral("missing"), QString(),
                           QStringLiteral("KELVIN"),  QStringLiteral("CAF\u00C9")};
    const QStringList each = fIniReadEach(content, PLANET_SECTION, keys);
    EXPECT_EQ(each, (QStringList{QStringLiteral("first"), QStringLiteral("quoted"), QString(),
                                 QStringLiteral("first"), QString(), QString(),
                                 QStringLiteral("sign"), QStringLiteral("latin")}));
    for (qsizetype i = 0; i < keys.size(); ++i) {
        EXPECT_EQ(fIniRead(content, PLANET_SECTION, keys[i]), each[i]) << i;
    }
}

} // namespace
