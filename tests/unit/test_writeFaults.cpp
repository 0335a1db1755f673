// Writing settings when the disk says no, and when the writer dies mid-write.
// Whatever happens, the settings file is never torn, emptied or half changed:
// each key holds its old value or its new one, and a failed write is kept,
// without a box, until the disk takes it.
#include "doubles/testServices.h"
#include "settings/globals.h"
#include "settings/iniFile.h"
#include "settings/iniText.h"
#include "settingsFixture.h"
#include "tmpfsMount.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

namespace {

using settingstest::folderEntries;
using settingstest::readBytes;
using settingstest::TmpfsMount;
using settingstest::writeBytes;

// A settings file of a few kilobytes: keys, a comment block and another section
// after the program's, so a torn or shifted write cannot go unseen.
QByteArray fSettingsFile() {
    QByteArray bytes = "; kept as it is\r\n[Software\\planet]\r\ngaugeSize=25\r\nopacity=80\r\n";
    for (int i = 0; i < 60; ++i) {
        bytes += "; padding line " + QByteArray::number(i) + " that must survive every write\r\n";
    }
    return bytes + "[Other]\r\nlast=line\r\n";
}

struct Write {
    const char* key;
    std::optional<QString> value;
};

// A value that grows the file, a removal that shrinks it, and a new key.
const Write writes[] = {
    {"gaugeSize", QString(400, QLatin1Char('9'))},
    {"opacity", std::nullopt},
    {"unhide", QStringLiteral("true")},
};

QByteArray fAfterWrites(QByteArray bytes) {
    for (const Write& w : writes) {
        bytes = fIniWrite(bytes, PLANET_SECTION, QLatin1String(w.key), w.value);
    }
    return bytes;
}

class WriteFaults : public testdoubles::DoublesTest {
protected:
    void writeAll(const QString& file) {
        for (const Write& w : writes) {
            sPutINISetting(PLANET_SECTION, QLatin1String(w.key), w.value, file);
        }
    }
};

TEST_F(WriteFaults, AFullOrReadOnlyDiskLeavesTheFileWholeAndTheWritesLandOnceItIsMended) {
    for (const auto fault : {TmpfsMount::Fault::Full, TmpfsMount::Fault::ReadOnly}) {
        const char* name = TmpfsMount::fName(fault);
        TmpfsMount disk(64);
        if (!disk.error().isEmpty()) {
            GTEST_SKIP() << disk.error().toStdString();
        }
        const QString file = disk.path() + QStringLiteral("/settings.ini");
        const QByteArray before = fSettingsFile();
        writeBytes(file, before);
        sPutINISetting(PLANET_SECTION, QStringLiteral("startup"), QStringLiteral("1"), file);
        const QByteArray settled = readBytes(file);
        const QStringList entries = folderEntries(disk.path());
        ASSERT_TRUE(disk.breakWith(fault)) << name;

        writeAll(file);
        EXPECT_EQ(readBytes(file), settled) << name;
        // Kept, and read as written meanwhile.
        EXPECT_EQ(fGetINISetting(PLANET_SECTION, QStringLiteral("opacity"), file), QString())
            << name;
        EXPECT_TRUE(doubles.messageBox->calls.isEmpty()) << name;

        // Once the disk takes writes again, they all land on the file as it was.
        ASSERT_TRUE(disk.repair(fault)) << name;
        EXPECT_EQ(folderEntries(disk.path()), entries) << name << ": a temporary was left behind";
        retryKeptIniWrites();
        EXPECT_EQ(readBytes(file), fAfterWrites(settled)) << name;
    }
}

TEST_F(WriteFaults, ASettingsFolderThatCannotBeMadeGetsNoFileAndNoReport) {
    TmpfsMount disk(64);
    if (!disk.error().isEmpty()) {
        GTEST_SKIP() << disk.error().toStdString();
    }
    ASSERT_TRUE(disk.setReadOnly(true));
    const QString file = disk.path() + QStringLiteral("/planet/settings.ini");
    writeAll(file);
    EXPECT_TRUE(folderEntries(disk.path()).isEmpty());
    EXPECT_EQ(fGetINISetting(PLANET_SECTION, QStringLiteral("unhide"), file), QString());
    EXPECT_TRUE(doubles.messageBox->calls.isEmpty());
}

// Polls check for up to five seconds.
bool fWaitUntil(const std::function<bool()>& check) {
    QDeadlineTimer deadline(5000);
    while (!check()) {
        if (deadline.hasExpired()) {
            return false;
        }
        QThread::msleep(1);
    }
    return true;
}

// Runs the writer helper on one key with ever-growing numbers until it is killed.
class KilledWriter {
public:
    KilledWriter(const QString& file, const QString& key) {
        process.setProcessChannelMode(QProcess::ForwardedChannels);
        process.start(QStringLiteral(PLANET_SETTINGS_WRITER),
                      {file, key, QStringLiteral("100000000")});
    }
    ~KilledWriter() {
        process.kill();
        process.waitForFinished(5000);
    }
    KilledWriter(const KilledWriter&) = delete;
    KilledWriter& operator=(const KilledWriter&) = delete;
    bool running() { return process.waitForStarted(5000) && process.state() == QProcess::Running; }
    void kill() {
        process.kill();
        process.waitForFinished(5000);
    }

private:
    QProcess process;
};

TEST_F(WriteFaults, AWriterKilledAtAnyMomentLeavesEachKeyOldOrNew) {
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    const QString file = temp.path() + QStringLiteral("/settings.ini");
    writeBytes(file, fSettingsFile());
    const quint32 seed = QRandomGenerator::global()->generate();
    SCOPED_TRACE(testing::Message() << "random seed " << seed);
    QRandomGenerator random(seed);
    const QStringList keys = {QStringLiteral("gaugeSize"), QStringLiteral("maximiseFormX"),
                              QStringLiteral("opacity")};

    int killsMidStream = 0;
    for (int kill = 0; kill < 30; ++kill) {
        const QString& key = keys[kill % keys.size()];
        const QByteArray before = readBytes(file);
        const QString old = fIniRead(before, PLANET_SECTION, key);
        {
            KilledWriter writer(file, key);
            ASSERT_TRUE(writer.running());
            // Let it get going, then strike at some point of some write.
            const bool writing =
                fWaitUntil([&] { return fGetINISetting(PLANET_SECTION, key, file) != old; });
            QThread::usleep(random.bounded(15000));
            writer.kill();
            killsMidStream += writing ? 1 : 0;
        }
        const QByteArray after = readBytes(file);
        const QString now = fIniRead(after, PLANET_SECTION, key);
        bool isNumber = false;
        EXPECT_TRUE(now == old || (now.toInt(&isNumber) > 0 && isNumber)) << now.toStdString();
        // Putting the old value back must give the old file byte for byte: nothing
        // but the one key's line was touched, and nothing is torn or lost.
        const std::optional<QString> restore = old.isEmpty() ? std::nullopt : std::optional(old);
        ASSERT_EQ(fIniWrite(after, PLANET_SECTION, key, restore), before) << "kill " << kill;
    }
    EXPECT_GE(killsMidStream, 20) << "the writer was seldom caught writing";
}

} // namespace
