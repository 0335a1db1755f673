/*
 * Runs the start-up settings code against a fresh temporary config folder, chosen through
 * XDG_CONFIG_HOME. In that start-up, getToolSettingsFile finds or makes the folder and the file,
 * and readSettingsFile copies a section's keys into the global strings. validateInputs then gives
 * a default to each setting still empty. The fixture clears every global before each test, so each
 * test begins as a start-up does. Other tests cover the message box and the single stderr line for
 * an unusable place, owner-only modes on what is made or found, a long command cut on reading, and
 * the key table's uniqueness and case-insensitive lookup.
 */
#include "doubles/testServices.h"
#include "settings/globals.h"
#include "settings/iniFile.h"
#include "settings/settingsFile.h"
#include "settings/settingsKeyNames.h"
#include "settings/settingsKeys.h"
#include "settingsFixture.h"

#include <QDir>
#include <QSet>
#include <gtest/gtest.h>

namespace {

using settingstest::readBytes;
using settingstest::ScopedEnv;
using settingstest::writeBytes;

// Every test starts as the program does: all settings empty, the config folder
// a fresh temporary one.
class SettingsFile : public testdoubles::DoublesTest {
protected:
    // DoublesTest::SetUp runs first so the test doubles exist. Clearing every global through the
    // key table, plus the two path globals, hides anything an earlier test left behind.
    void SetUp() override {
        DoublesTest::SetUp();
        ASSERT_TRUE(temp.isValid());
        for (const SettingKey& key : settingsKeys()) {
            key.global->clear();
        }
        gblSettingsDir.clear();
        gblSettingsFile.clear();
    }
    // XDG_CONFIG_HOME points at temp/config, so the settings file lies at
    // temp/config/planet/settings.ini.
    QString configFolder() const { return temp.path() + QStringLiteral("/config"); }
    QString settingsPath() const { return configFolder() + QStringLiteral("/planet/settings.ini"); }
    // Start-up order: find or make the file, read the planet section, then fill the defaults.
    void startUp() {
        getToolSettingsFile();
        readSettingsFile(PLANET_SECTION, gblSettingsFile);
        validateInputs();
    }
    // What every setting holds after a start-up that found nothing in the file,
    // written out rather than taken from the key table.
    static void expectEveryDefault() {
        // global is held by reference, so each entry reads the value as it stands after start-up.
        const struct {
            const char* key;
            const QString& global;
            const char* value;
        } defaults[] = {
            {"startup", gblStartup, "1"},
            {"gaugeFunctions", gblGaugeFunctions, "1"},
            {"planetSelection", gblPlanetSelection, "0"},
            {"enableTooltips", gblEnableTooltips, "1"},
            {"enableBalloonTooltips", gblEnableBalloonTooltips, "1"},
            {"showTaskbar", gblShowTaskbar, "0"},
            {"gaugeSize", gblGaugeSize, "25"},
            {"scrollWheelDirection", gblScrollWheelDirection, "1"},
            {"aspectHidden", gblAspectHidden, "0"},
            {"widgetPosition", gblWidgetPosition, "0"},
            {"widgetLandscape", gblWidgetLandscape, "0"},
            {"widgetPortrait", gblWidgetPortrait, "0"},
            {"landscapeHoffset", gblLandscapeHoffset, ""},
            {"landscapeYoffset", gblLandscapeYoffset, ""},
            {"portraitHoffset", gblPortraitHoffset, ""},
            {"portraitYoffset", gblPortraitYoffset, ""},
            {"prefsFont", gblPrefsFont, "times new roman"},
            {"prefsFontSize", gblPrefsFontSize, "8"},
            {"prefsFontItalics", gblPrefsFontItalics, "false"},
            {"prefsFontColour", gblPrefsFontColour, "0"},
            {"enableSounds", gblEnableSounds, "1"},
            {"debug", gblDebug, "0"},
            {"dblClickCommand", gblDblClickCommand, ""},
            {"openFile", gblOpenFile, ""},
            {"defaultEditor", gblDefaultEditor, ""},
            {"maximiseFormX", gblMaximiseFormX, ""},
            {"maximiseFormY", gblMaximiseFormY, ""},
            {"lastSelectedTab", gblLastSelectedTab, "general"},
            {"skinTheme", gblSkinTheme, "dark"},
            {"windowLevel", gblWindowLevel, "1"},
            {"preventDragging", gblPreventDragging, "0"},
            {"opacity", gblOpacity, "100"},
            {"widgetHidden", gblWidgetHidden, "0"},
            {"hidingTime", gblHidingTime, "0"},
            {"ignoreMouse", gblIgnoreMouse, "0"},
            {"firstTimeRun", gblFirstTimeRun, "true"},
            {"formXPos", gblFormXPos, ""},
            {"formYPos", gblFormYPos, ""},
            {"unhide", gblUnhide, ""},
        };
        // The check runs both ways: each listed default must match its global, and each table key
        // must be listed.
        QSet<QString> listed;
        for (const auto& d : defaults) {
            EXPECT_EQ(d.global, QLatin1String(d.value)) << d.key;
            listed.insert(QLatin1String(d.key));
        }
        // A key added to the table needs its default written out here too.
        for (const SettingKey& key : settingsKeys()) {
            EXPECT_TRUE(listed.contains(QLatin1String(key.name))) << key.name;
        }
    }
    QTemporaryDir temp;
    // Members are built in order of declaration, so temp exists before its path is used here. The
    // variable stays set for as long as the fixture lives.
    const ScopedEnv xdg{"XDG_CONFIG_HOME", QFile::encodeName(temp.path() + "/config")};
};

TEST_F(SettingsFile, FirstStartCreatesFolderAndEmptyFileAndTakesEveryDefault) {
    // No folder exists yet. Start-up must make temp/config/planet and an empty settings.ini, and
    // show no box.
    startUp();
    EXPECT_EQ(gblSettingsDir, configFolder() + QStringLiteral("/planet"));
    EXPECT_EQ(gblSettingsFile, settingsPath());
    ASSERT_TRUE(QFileInfo(settingsPath()).isFile());
    EXPECT_EQ(QFileInfo(settingsPath()).size(), 0);
    expectEveryDefault();
    EXPECT_TRUE(doubles.messageBox->calls.isEmpty());
}

TEST_F(SettingsFile, AFileWithOnlyTheSectionHeaderGivesEveryDefault) {
    QDir().mkpath(configFolder() + QStringLiteral("/planet"));
    // widgetHidden=1 in the file still ends as "0" after start-up, and the file must stay byte for
    // byte as written.
    writeBytes(settingsPath(), "[Software\\planet]\r\nwidgetHidden=1\r\n");
    startUp();
    expectEveryDefault();
    EXPECT_EQ(gblWidgetHidden, QStringLiteral("0"));
    // Finding the file is no reason to empty it.
    EXPECT_EQ(readBytes(settingsPath()), QByteArray("[Software\\planet]\r\nwidgetHidden=1\r\n"));
}

TEST_F(SettingsFile, EveryStartUpKeyIsReadIntoItsGlobal) {
    // Each key is given "v_" plus its own name, so a value read into the wrong global shows at
    // once.
    QByteArray content = "[Software\\planet]\r\n";
    for (const SettingKey& key : settingsKeys()) {
        content += QByteArray(key.name) + "=v_" + key.name + "\r\n";
    }
    QDir().mkpath(configFolder() + QStringLiteral("/planet"));
    writeBytes(settingsPath(), content);
    // "before" marks each global that the read leaves alone.
    for (const SettingKey& key : settingsKeys()) {
        *key.global = QStringLiteral("before");
    }
    getToolSettingsFile();
    readSettingsFile(PLANET_SECTION, gblSettingsFile);
    // Every key is read but these: the hidden state starts at "0", and the
    // window's place and the unhide time are read by their own users.
    const QSet<QString> setToZero = {"widgetHidden"};
    const QSet<QString> notRead = {"formXPos", "formYPos", "unhide"};
    for (const SettingKey& key : settingsKeys()) {
        const QString name = QString::fromUtf8(key.name);
        // For example, opacity must read "v_opacity", widgetHidden must be "0", and formXPos must
        // still be "before".
        const QString expected = setToZero.contains(name) ? QStringLiteral("0")
                                 : notRead.contains(name) ? QStringLiteral("before")
                                                          : QStringLiteral("v_") + name;
        EXPECT_EQ(*key.global, expected) << key.name;
    }
}

TEST_F(SettingsFile, WindowPositionComesFromThePlanetSectionWhateverSectionIsRead) {
    QDir().mkpath(configFolder() + QStringLiteral("/planet"));
    // gaugeSize comes from the section that is read. The maximise values come from the planet
    // section instead: "1" in Other loses, and " 412" arrives without its space.
    writeBytes(settingsPath(), "[Other]\r\ngaugeSize=60\r\nmaximiseFormX=1\r\n"
                               "[Software\\planet]\r\nmaximiseFormX= 412\r\nmaximiseFormY=-8\r\n");
    getToolSettingsFile();
    readSettingsFile(QStringLiteral("Other"), gblSettingsFile);
    EXPECT_EQ(gblGaugeSize, QStringLiteral("60"));
    EXPECT_EQ(gblMaximiseFormX, QStringLiteral("412"));
    EXPECT_EQ(gblMaximiseFormY, QStringLiteral("-8"));
}

// An empty opacity becomes "100" in the global only; the file keeps its empty value.
TEST_F(SettingsFile, AnEmptyValueTakesItsDefaultInMemoryOnly) {
    QDir().mkpath(configFolder() + QStringLiteral("/planet"));
    const QByteArray content = "[Software\\planet]\r\nopacity=\r\ngaugeSize=40\r\n";
    writeBytes(settingsPath(), content);
    startUp();
    EXPECT_EQ(gblOpacity, QStringLiteral("100"));
    EXPECT_EQ(gblGaugeSize, QStringLiteral("40"));
    EXPECT_EQ(readBytes(settingsPath()), content);
}

// With a path that does not exist, nothing is read and nothing is set: gaugeSize keeps 33, and
// widgetHidden is not set to "0".
TEST_F(SettingsFile, AMissingFileLeavesTheSettingsAsTheyWere) {
    gblGaugeSize = QStringLiteral("33");
    readSettingsFile(PLANET_SECTION, temp.path() + QStringLiteral("/none.ini"));
    EXPECT_EQ(gblGaugeSize, QStringLiteral("33"));
    EXPECT_EQ(gblWidgetHidden, QString());
    EXPECT_TRUE(doubles.messageBox->calls.isEmpty());
}

TEST_F(SettingsFile, NoUsableSettingsPlaceShowsTheBoxAndSaysOnStderrWhereAndWhy) {
    // A regular file where the config folder should be, so no planet folder can be made under it.
    const QString aFile = temp.path() + QStringLiteral("/a-file");
    writeBytes(aFile, "a file where the config folder should be");
    const QString dangling = temp.path() + QStringLiteral("/dangling");
    // A symbolic link to a target that does not exist.
    ASSERT_TRUE(QFile::link(temp.path() + QStringLiteral("/gone"), dangling));
    // A FIFO without a reader, and a socket, where the file should be: found
    // out at once (a blocking open would wait for a reader for ever).
    const QString withFifo = temp.path() + QStringLiteral("/fifo");
    const QString withSocket = temp.path() + QStringLiteral("/socket");
    // Makes the planet folder under a config root and returns the path where the settings file
    // would go.
    const auto settingsIn = [](const QString& config) {
        QDir().mkpath(config + QStringLiteral("/planet"));
        return config + QStringLiteral("/planet/settings.ini");
    };
    // A FIFO with mode 0600 takes the place of the settings file.
    ASSERT_EQ(mkfifo(QFile::encodeName(settingsIn(withFifo)).constData(), 0600), 0);
    const settingstest::BoundSocket socket(settingsIn(withSocket));
    ASSERT_TRUE(socket.isBound());
    const struct Case {
        const char* name;
        std::optional<QByteArray> xdg;
        QString path;
        QString reason;
    } cases[] = {
        {"XDG_CONFIG_HOME a file", QFile::encodeName(aFile), aFile + QStringLiteral("/planet"),
         QStringLiteral("Not a directory")},
        {"XDG_CONFIG_HOME a dangling link", QFile::encodeName(dangling),
         dangling + QStringLiteral("/planet"), QStringLiteral("which does not exist")},
        {"a FIFO at the settings file", QFile::encodeName(withFifo), settingsIn(withFifo),
         QStringLiteral("it is no regular file but a FIFO")},
        {"a socket at the settings file", QFile::encodeName(withSocket), settingsIn(withSocket),
         QStringLiteral("it is no regular file but a socket")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case sets its own XDG_CONFIG_HOME, clears the recorded boxes and captures stderr
        // before the call.
        const ScopedEnv xdgNow("XDG_CONFIG_HOME", c.xdg);
        doubles.messageBox->calls.clear();
        settingstest::CapturedStderr err;
        getToolSettingsFile();
        const QString said = err.text();
        // Every case must give exactly one box with the same error 75 text, plus one stderr line
        // that names the path and the reason.
        ASSERT_EQ(doubles.messageBox->calls.size(), 1);
        EXPECT_EQ(doubles.messageBox->calls.front().text,
                  QStringLiteral("Error 75 (Path/File access error) in procedure "
                                 "getToolSettingsFile of Form modMain"));
        EXPECT_EQ(said.count(QLatin1Char('\n')), 1) << said.toStdString();
        EXPECT_TRUE(said.contains(c.path)) << said.toStdString();
        EXPECT_TRUE(said.contains(c.reason)) << said.toStdString();
    }
}

// Folders rwx------ and files rw-------: the file holds the command, the editor
// and the paths the user chose, and a lock file others could open at all is a
// lock they could hold.
TEST_F(SettingsFile, WhateverTheUmaskEverythingItMakesIsTheUsersAlone) {
    // Each mask gets its own folder named by the mask in octal, so 022 gives "umask22" and 000
    // gives "umask0".
    for (const mode_t mask : {mode_t(000), mode_t(002), mode_t(022)}) {
        SCOPED_TRACE(mask);
        const QString config = temp.path() + QStringLiteral("/umask%1/config").arg(mask, 0, 8);
        const ScopedEnv xdgNow("XDG_CONFIG_HOME", QFile::encodeName(config));
        const settingstest::ScopedUmask masked(mask);
        settingstest::CapturedStderr err;
        getToolSettingsFile();
        const QString another = gblSettingsDir + QStringLiteral("/another.ini");
        // Writes to the settings file that was found and to a new file in the same folder, so both
        // a replaced file and a freshly made one are checked.
        for (const QString& file : {gblSettingsFile, another}) {
            sPutINISetting(PLANET_SECTION, QStringLiteral("opacity"), QStringLiteral("80"), file);
        }
        const struct {
            QString path;
            mode_t mode;
        } made[] = {
            {temp.path() + QStringLiteral("/umask%1").arg(mask, 0, 8), 0700},
            {config, 0700},
            {gblSettingsDir, 0700},
            {gblSettingsFile, 0600},                           // made empty, then replaced
            {gblSettingsFile + QStringLiteral(".lock"), 0600}, // the lock
            {another, 0600},                                   // made by the replacing write
            {another + QStringLiteral(".lock"), 0600},
        };
        // Whatever the mask, folders must end at 0700 and files and locks at 0600.
        for (const auto& m : made) {
            EXPECT_EQ(settingstest::fModeOf(m.path), m.mode)
                << m.path.toStdString() << " " << std::oct << settingstest::fModeOf(m.path);
        }
        EXPECT_EQ(readBytes(gblSettingsFile), QByteArray("[Software\\planet]\r\nopacity=80\r\n"));
        // Nothing made here starts open to others, so nothing is tightened and nothing is
        // reported.
        EXPECT_TRUE(err.text().isEmpty());
    }
    EXPECT_TRUE(doubles.messageBox->calls.isEmpty());
}

// Made before they were private: each is tightened once, with one line each,
// and a bit the user took away (the file's write bit) stays away.
TEST_F(SettingsFile, AnOpenFolderFileAndLockAreTightenedOnceAndSaidOnStderr) {
    // These are made before getToolSettingsFile runs, then opened to others with chmod below.
    const QString folder = configFolder() + QStringLiteral("/planet");
    const QString lock = settingsPath() + QStringLiteral(".lock");
    QDir().mkpath(folder);
    writeBytes(settingsPath(), "[Software\\planet]\nopacity=80\n");
    writeBytes(lock, "");
    const struct {
        QString path;
        mode_t before;
        mode_t after;
    } cases[] = {{folder, 0755, 0700}, {settingsPath(), 0444, 0400}, {lock, 0644, 0600}};
    for (const auto& c : cases) {
        ASSERT_EQ(chmod(QFile::encodeName(c.path).constData(), c.before), 0);
    }
    settingstest::CapturedStderr first;
    getToolSettingsFile();
    const QString said = first.text();
    for (const auto& c : cases) {
        EXPECT_EQ(settingstest::fModeOf(c.path), c.after) << c.path.toStdString();
        EXPECT_TRUE(said.contains(
            c.path + QStringLiteral(" was open to other users (mode %1)").arg(c.before, 0, 8)))
            << said.toStdString();
    }
    // Exactly three lines, one for each path that was tightened.
    EXPECT_EQ(said.count(QLatin1Char('\n')), 3) << said.toStdString();
    settingstest::CapturedStderr second;
    // On the second call all three are already private, so nothing is said and the content, with
    // its "\n" line endings, stays unchanged.
    getToolSettingsFile();
    EXPECT_EQ(second.text(), QString());
    EXPECT_EQ(readBytes(settingsPath()), QByteArray("[Software\\planet]\nopacity=80\n"));
    EXPECT_TRUE(doubles.messageBox->calls.isEmpty());
}

// 600 characters are written, and reading them back gives the first 499.
TEST_F(SettingsFile, LongCommandsReadBackCutTo499Characters) {
    getToolSettingsFile();
    sPutINISetting(PLANET_SECTION, KEY_DBL_CLICK_COMMAND, QString(600, QLatin1Char('c')),
                   gblSettingsFile);
    readSettingsFile(PLANET_SECTION, gblSettingsFile);
    EXPECT_EQ(gblDblClickCommand, QString(499, QLatin1Char('c')));
}

// Names are compared in lower case, so two keys that differ only in case count as duplicates. The
// upper-cased name must find the very same table entry.
TEST(settingsKeys, EachKeyAndGlobalAppearsOnceAndIsFoundInAnyCase) {
    QSet<QString> names;
    QSet<const QString*> globals;
    for (const SettingKey& key : settingsKeys()) {
        EXPECT_FALSE(names.contains(QString::fromLatin1(key.name).toLower())) << key.name;
        EXPECT_FALSE(globals.contains(key.global)) << key.name;
        names.insert(QString::fromLatin1(key.name).toLower());
        globals.insert(key.global);
        EXPECT_EQ(fFindSettingKey(QString::fromLatin1(key.name).toUpper()), &key) << key.name;
    }
    // A mixed-case lookup reaches gblPrefsFontColour, and an unknown name gives null. The table
    // starts with the startup key and ends with the unhide key.
    EXPECT_EQ(fFindSettingKey(QStringLiteral("PrefsFontColour"))->global, &gblPrefsFontColour);
    EXPECT_EQ(fFindSettingKey(QStringLiteral("noSuchKey")), nullptr);
    EXPECT_STREQ(settingsKeys().front().name, KEY_STARTUP);
    EXPECT_STREQ(settingsKeys().back().name, KEY_UNHIDE);
}

} // namespace
