/*
 * Starts two helper processes that each write their own key many times into one large settings
 * file, while this process reads the file as often as it can. Each read goes through
 * SnapshotChecker: the file must end with the sentinel section, and each writer's key must be
 * absent or a positive value no lower than the last one seen. Once both writers have exited, each
 * key must hold the final count and opacity must be unchanged. The file must also have grown by
 * exactly the two new lines.
 */
#include "settings/globals.h"
#include "settings/iniFile.h"
#include "settings/iniText.h"
#include "settingsFixture.h"

#include <QProcess>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

using settingstest::readBytes;
using settingstest::writeBytes;

// Both the count each writer is told to make and the value each key must finally hold.
constexpr int writesPerProcess = 200;

// What a reader must see at every moment: the whole file, and each writer's
// key either not yet there or at a value no smaller than last seen.
class SnapshotChecker {
public:
    // lastSeen starts at zero for each key, the same value an absent key reads as.
    SnapshotChecker(QStringList writerKeys, QByteArray sentinel)
        : keys(std::move(writerKeys)), lastSeen(keys.size(), 0), tail(std::move(sentinel)) {}

    void check(const QByteArray& content) {
        ++snapshots;
        // A snapshot without the last section was read while a write was only partly done.
        ASSERT_TRUE(content.endsWith(tail)) << "torn file of " << content.size() << " bytes";
        for (qsizetype i = 0; i < keys.size(); ++i) {
            const QString text = fIniRead(content, PLANET_SECTION, keys[i]);
            // A present value must be positive, so text that toInt cannot read, which gives 0,
            // fails here.
            const int value = text.isEmpty() ? 0 : text.toInt();
            ASSERT_TRUE(text.isEmpty() || value > 0)
                << keys[i].toStdString() << "=" << text.toStdString();
            // A value may only grow between snapshots, so going back to an older file content
            // fails.
            ASSERT_GE(value, lastSeen[i]) << keys[i].toStdString();
            lastSeen[i] = value;
        }
    }
    int snapshots = 0;

private:
    QStringList keys;
    std::vector<int> lastSeen;
    QByteArray tail;
};

TEST(SettingsConcurrency, TwoProcessesWritingTheirOwnKeysLoseNothing) {
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    const QString file = temp.path() + QStringLiteral("/settings.ini");
    // A large file, so a write that is not atomic would be seen half done.
    QByteArray seed = "[Software\\planet]\r\nopacity=80\r\n";
    for (int i = 0; i < 4000; ++i) {
        seed += "; padding line " + QByteArray::number(i) +
                " of a file a reader must never see cut\r\n";
    }
    // Appended after the padding, so a reader that sees the sentinel at the end has seen the whole
    // file.
    const QByteArray sentinel = "[Other]\r\nlast=line\r\n";
    seed += sentinel;
    writeBytes(file, seed);

    const QStringList keys = {QStringLiteral("maximiseFormX"), QStringLiteral("maximiseFormY")};
    std::vector<std::unique_ptr<QProcess>> writers;
    for (const QString& key : keys) {
        writers.push_back(std::make_unique<QProcess>());
        writers.back()->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // Each writer receives the file path, its own key and the number of writes to make.
        writers.back()->start(QStringLiteral(PLANET_SETTINGS_WRITER),
                              {file, key, QString::number(writesPerProcess)});
    }
    for (const auto& writer : writers) {
        ASSERT_TRUE(writer->waitForStarted());
    }

    SnapshotChecker checker(keys, sentinel);
    const auto running = [&writers] {
        for (const auto& writer : writers) {
            if (writer->state() != QProcess::NotRunning) {
                return true;
            }
        }
        return false;
    };
    // waitForFinished(0) never blocks; it only lets QProcess notice that a writer has exited, so
    // the loop can end.
    while (running()) {
        checker.check(readBytes(file));
        // An ASSERT inside check only returns from check, so the loop must look for a fatal
        // failure itself to stop reading.
        if (::testing::Test::HasFatalFailure()) {
            break;
        }
        for (const auto& writer : writers) {
            writer->waitForFinished(0);
        }
    }
    for (const auto& writer : writers) {
        ASSERT_TRUE(writer->state() == QProcess::NotRunning || writer->waitForFinished(60000));
        EXPECT_EQ(writer->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(writer->exitCode(), 0);
    }

    const QByteArray final = readBytes(file);
    for (const QString& key : keys) {
        EXPECT_EQ(fIniRead(final, PLANET_SECTION, key), QString::number(writesPerProcess));
    }
    EXPECT_EQ(fIniRead(final, PLANET_SECTION, QStringLiteral("opacity")), QStringLiteral("80"));
    // Each key adds one line, "maximiseFormX=200\r\n", of 19 bytes. Both key names have 13
    // characters, so one literal gives the length of both lines: 2 * 19 = 38 bytes.
    EXPECT_EQ(final.size(), seed.size() + qsizetype(sizeof "maximiseFormX=200\r\n" - 1) * 2);
    // The reader must have checked more than ten snapshots for the test to show anything.
    EXPECT_GT(checker.snapshots, 10) << "the reader hardly ran while the writers did";
}

} // namespace
