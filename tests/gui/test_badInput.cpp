// Start-up on what a user's machine may really hold: a settings file that is
// junk, huge, cut short or full of absurd values, and pictures or sounds that
// are missing or truncated. The program must start, follow its rules, show its
// window and leave the settings file as it found it.
#include "placementFixture.h"
#include "unit/tmpfsMount.h"

#include "core/Module1.h"
#include "core/modMain.h"
#include "framework/cForm.h"
#include "framework/framework.h"
#include "prefs/window/planetPrefs.h"
#include "settings/globals.h"
#include "settings/iniText.h"
#include "settings/settingsKeyNames.h"
#include "util/fileHelpers.h"
#include "widgets/cfMain.h"
#include "widgets/cwPlanet.h"
#include "widgets/playSound.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTest>
#include <QTimer>
#include <optional>

namespace {

// Returns an empty array when the file cannot be opened, so a missing file compares as empty.
QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes) {
    // Creates the parent folders first; an ASSERT failure returns only from this helper, and the
    // calling test goes on.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QByteArray planetSection(const QByteArray& lines) {
    // A section header with CRLF line ends; the lines passed in must bring their own CRLF.
    return "[Software\\planet]\r\n" + lines;
}

// Random bytes, the same on every run; count is a multiple of four.
QByteArray randomBytes(int count) {
    QByteArray bytes(count, Qt::Uninitialized);
    // The fixed seed gives the same junk on every run; fillRange fills count / 4 words of 32 bits
    // each.
    QRandomGenerator(61).fillRange(reinterpret_cast<quint32*>(bytes.data()), count / 4);
    return bytes;
}

// Ten megabytes of other keys inside the program's section, its real settings last.
QByteArray tenMegabytes() {
    // Reserving up front spares the ten megabytes of appends repeated reallocation.
    QByteArray bytes = planetSection({});
    bytes.reserve(10 * 1024 * 1024 + 100);
    // The loop stops at the first size at or past 10 MiB, so the file runs slightly over; the
    // numbered keys stay distinct.
    for (int i = 0; bytes.size() < 10 * 1024 * 1024; ++i) {
        bytes += "unknownKey" + QByteArray::number(i) + "=some value\r\n";
    }
    // The real keys come last, so reading must get through all the junk to reach them; the case
    // expects zoom 0.3.
    return bytes + "gaugeSize=30\r\nfirstTimeRun=false\r\n";
}

// True at the first pixel with any alpha; reading scan lines as QRgb assumes 32 bits per pixel.
bool paintsAnything(const QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) != 0) {
                return true;
            }
        }
    }
    return false;
}

} // namespace

class BadInput : public PlacementFixture {
protected:
    void SetUp() override {
        PlacementFixture::SetUp();
        installProgramHooks();
    }
    void TearDown() override {
        // Clears any program folder a test set, so the next test uses the real one.
        setProgramFolderForTests({});
        PlacementFixture::TearDown();
    }

    // Started and showing, somewhere on the 1920 x 1080 screen, with no error box.
    void expectShownOnScreen(const std::string& name) {
        ASSERT_TRUE(fMain && fMain->planetForm() && planetWidget) << name;
        EXPECT_TRUE(fMain->planetForm()->Visible()) << name;
        // Only the form's top-left corner is checked to lie on the 1920 x 1080 screen.
        const QPoint at = formPosition();
        EXPECT_TRUE(at.x() >= 0 && at.x() < 1920 && at.y() >= 0 && at.y() < 1080)
            << name << " at " << at.x() << "," << at.y();
        // Any message box text fails the check and is printed with the case name.
        EXPECT_TRUE(boxTexts().isEmpty()) << name << ": " << boxTexts().join(' ').toStdString();
    }
};

TEST_F(BadInput, BadSettingsFilesStartWithTheRulesAppliedAndAreLeftAsTheyWere) {
    // The literal holds NULs inside lines; the `sizeof - 1` below drops only the terminating NUL.
    static const char withNuls[] = "gaugeSize=40\0\0junk\r\nopacity=80\0\r\n";
    const QByteArray longLine =
        planetSection("dblClickCommand=" + QByteArray(100000, 'x') + "\r\ngaugeSize=70\r\n");
    // The member defaults are what binary junk yields, as the first case shows. Cases fill members
    // in declaration order and list only as far as they differ: left = 0 for the nan position, and
    // hidingMinutes = 0 for `hidingTime=x`.
    const struct {
        const char* name;
        QByteArray file;
        double zoom = 0.25;
        double opacity = 1.0;
        std::optional<int> windowLevel = 1; // nullopt: the level is never set
        int hidingMinutes = 1;
        std::optional<int> left = {};
        // The preferences window loads every setting into its controls at start
        // and reports one a control cannot take.
        const char* box = nullptr;
    } cases[] = {
        {"binary junk", randomBytes(4096)},
        {"ten megabytes", tenMegabytes(), 0.3},
        {"a line of 100,000 characters", longLine, 0.7},
        {"NUL bytes", planetSection(QByteArray(withNuls, sizeof withNuls - 1)), 0.4, 0.8},
        {"UTF-8 byte-order mark", "\xEF\xBB\xBF" + planetSection("gaugeSize=60\r\n"), 0.6},
        {"section header repeated",
         planetSection("gaugeSize=40\r\n[software\\PLANET]\r\ngaugeSize=90\r\nopacity=50\r\n"),
         0.4},
        {"gaugeSize 1e308",
         planetSection("gaugeSize=1e308\r\n"),
         1.2,
         1.0,
         1,
         1,
         {},
         "Error 6 (Overflow) in procedure adjustPrefsControls of Form planetPrefs on line 0"},
        {"gaugeSize -5", planetSection("gaugeSize=-5\r\n"), 0.05},
        {"gaugeSize abc", planetSection("gaugeSize=abc\r\n"), 0.05},
        {"maximiseFormX nan", planetSection("maximiseFormX=nan\r\nmaximiseFormY=nan\r\n"), 0.25,
         1.0, 1, 1, 0},
        {"maximiseFormX 1e40", planetSection("maximiseFormX=1e40\r\nmaximiseFormY=-1e40\r\n")},
        // The opacity slider keeps its value within 20 ... 100 and sets the widget's.
        {"opacity -1", planetSection("opacity=-1\r\n"), 0.25, 0.2},
        {"windowLevel 99",
         planetSection("windowLevel=99\r\n"),
         0.25,
         1.0,
         std::nullopt,
         1,
         {},
         "Error 380 (Invalid property value) in procedure adjustPrefsControls of Form planetPrefs "
         "on line 0"},
        {"hidingTime x", planetSection("hidingTime=x\r\n"), 0.25, 1.0, 1, 0},
    };
    for (const auto& c : cases) {
        unloadAllForms(false); // the preferences window stores its place as it goes
        writeFile(gblSettingsFile, c.file);
        // The doubles are cleared for each case, so window levels and boxes from the previous
        // start-up do not count.
        doubles.desktopWindows->levels.clear();
        doubles.messageBox->calls.clear();
        startUp();
        // A case that expects an error box checks its exact text and then clears it, so
        // expectShownOnScreen finds none.
        if (c.box) {
            EXPECT_EQ(boxTexts(), QStringList{QString::fromUtf8(c.box)}) << c.name;
            doubles.messageBox->calls.clear();
        }
        expectShownOnScreen(c.name);
        EXPECT_DOUBLE_EQ(planetWidget->Zoom(), c.zoom) << c.name;
        EXPECT_DOUBLE_EQ(planetWidget->opacity(), c.opacity) << c.name;
        if (c.windowLevel) {
            const QList<int>& levels = doubles.desktopWindows->levels;
            // The last level set is the one in force; -1 stands for none, so a missing level shows
            // up as a mismatch.
            EXPECT_EQ(levels.isEmpty() ? -1 : levels.last(), *c.windowLevel) << c.name;
        } else {
            EXPECT_TRUE(doubles.desktopWindows->levels.isEmpty()) << c.name;
        }
        EXPECT_EQ(gblHidingMinutes, c.hidingMinutes) << c.name;
        if (c.left) {
            EXPECT_EQ(formPosition().x(), *c.left) << c.name;
        }
        // Every case expects some opacity above 0, so each case must paint something.
        EXPECT_EQ(paintsAnything(renderPlanetForm()), c.opacity > 0) << c.name;
        // Start-up writes of its own accord the colour scheme and the tab the
        // preferences window shows and, on a first run, firstTimeRun.
        const bool firstRun = !c.file.contains("firstTimeRun=false");
        // The expected bytes are the input with exactly these writes applied through the same
        // fIniWrite, so any other change, even inside the junk, fails the case.
        const QByteArray withScheme =
            fIniWrite(c.file, PLANET_SECTION, QLatin1String(KEY_SKIN_THEME), gblSkinTheme);
        const QByteArray withTab =
            fIniWrite(withScheme, PLANET_SECTION, QLatin1String(KEY_LAST_SELECTED_TAB),
                      QStringLiteral("general"));
        const QByteArray expected =
            firstRun ? fIniWrite(withTab, PLANET_SECTION, QLatin1String(KEY_FIRST_TIME_RUN),
                                 QStringLiteral("false"))
                     : withTab;
        // Comparing with == inside EXPECT_TRUE keeps gtest from printing both arrays, which can
        // run to ten megabytes.
        EXPECT_TRUE(fileBytes(gblSettingsFile) == expected) << c.name << ": file changed";
        doubles.messageBox->calls.clear();
    }
}

TEST_F(BadInput, MissingOrTruncatedPicturesAndSoundsAreSimplyAbsent) {
    // The real program folder supplies genuine files to cut short; only the planet picture and the
    // sound are checked to be big enough.
    const QString real = fProgramFolder();
    const QByteArray planet = fileBytes(real + QStringLiteral("/resources/images/ovra.png"));
    const QByteArray about = fileBytes(real + QStringLiteral("/resources/images/about.png"));
    const QByteArray ting = fileBytes(real + QStringLiteral("/resources/sounds/ting.wav"));
    ASSERT_GT(planet.size(), 1000) << "the program's own pictures are needed to cut them short";
    ASSERT_GT(ting.size(), 1000);
    // Each case gives the three resources nothing at all, halves, bare leading bytes (44 is a
    // canonical WAV header's length), or bytes that merely begin like a GIF or RIFF file or are
    // plain text.
    const struct {
        const char* name;
        QByteArray planet; // empty: no file at all
        QByteArray about;
        QByteArray sound;
    } cases[] = {
        {"all missing", {}, {}, {}},
        {"cut in half", planet.first(planet.size() / 2), about.first(about.size() / 2),
         ting.first(ting.size() / 2)},
        {"headers only", planet.first(40), about.first(40), ting.first(44)},
        {"not pictures at all", "not a picture", "GIF89a", "RIFF"},
    };
    // With `firstTimeRun=false` this is not a first run, so no preferences window opens; sounds
    // are enabled so that playSound reaches the sound double.
    writeFile(gblSettingsFile, planetSection("firstTimeRun=false\r\nenableSounds=1\r\n"));
    for (const auto& c : cases) {
        // A fresh folder for each case, removed when the iteration ends, so no case sees another's
        // files.
        QTemporaryDir programFolder;
        ASSERT_TRUE(programFolder.isValid());
        const QString resources = programFolder.path() + QStringLiteral("/resources/");
        const std::pair<QString, QByteArray> files[] = {
            {QStringLiteral("images/ovra.png"), c.planet},
            {QStringLiteral("images/about.png"), c.about},
            {QStringLiteral("sounds/ting.wav"), c.sound}};
        for (const auto& [path, bytes] : files) {
            // Empty bytes mean the file is not written at all; an empty file is never tried.
            if (!bytes.isEmpty()) {
                writeFile(resources + path, bytes);
            }
        }
        setProgramFolderForTests(programFolder.path());
        // Clears the image list so pictures from the previous case's folder are not reused.
        fw::Cairo().ImageList().Clear();
        doubles.sound->played.clear();

        startUp();
        expectShownOnScreen(c.name);
        // Even half a picture must paint nothing.
        EXPECT_FALSE(paintsAnything(renderPlanetForm())) << c.name << ": no planet to paint";
        playSound(QStringLiteral("ting.wav"));
        // lock.wav is never written in any case, so it must never reach the sound double.
        playSound(QStringLiteral("lock.wav"));
        // A sound file that is there is handed to the sound service, which plays
        // what it can; one that is missing is never asked for.
        const QStringList expectedPlayed =
            c.sound.isEmpty() ? QStringList{}
                              : QStringList{resources + QStringLiteral("sounds/ting.wav")};
        EXPECT_EQ(doubles.sound->played, expectedPlayed) << c.name;
        EXPECT_TRUE(boxTexts().isEmpty()) << c.name;
        setProgramFolderForTests({});
        unloadAllForms(false);
    }
}

TEST_F(BadInput, OnADiskThatRefusesWritesTheProgramRunsOnItsSettingsInMemory) {
    using settingstest::TmpfsMount;
    // A full disk and a read-only one are each tried on a fresh mount.
    for (const auto fault : {TmpfsMount::Fault::Full, TmpfsMount::Fault::ReadOnly}) {
        const char* name = TmpfsMount::fName(fault);
        TmpfsMount disk(64);
        // Skips the test, with the reason, where the mount cannot be made.
        if (!disk.error().isEmpty()) {
            GTEST_SKIP() << disk.error().toStdString();
        }
        // Points the config home at the mount, so the settings file is looked for at
        // planet/settings.ini inside it.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(disk.path()));
        const QString file = disk.path() + QStringLiteral("/planet/settings.ini");
        const QByteArray before = planetSection("gaugeSize=60\r\n");
        // Written before the disk is broken, so start-up reads gaugeSize 60 (zoom 0.6) but cannot
        // write back.
        writeFile(file, before);
        ASSERT_TRUE(disk.breakWith(fault)) << name;

        startUp(); // a first run: it wants to write firstTimeRun
        expectShownOnScreen(name);
        EXPECT_DOUBLE_EQ(planetWidget->Zoom(), 0.6) << name;
        // The value in memory turns to false even though the file keeps no record of it.
        EXPECT_EQ(gblFirstTimeRun, QStringLiteral("false")) << name;

        // The first run opened the preferences window; while it shows, a drop
        // stores nothing.
        unloadPrefsForm();
        // Dragging with button 1 from (10, 10) to (60, 30) moves the form by (50, 20), from (100,
        // 100) to (150, 120).
        placeForm({100, 100});
        fMain->planetForm_MouseMove(0, 0, 10, 10);
        fMain->planetForm_MouseMove(1, 0, 60, 30);
        fMain->planetForm_MouseUp(1, 0, 60, 30);
        EXPECT_EQ(formPosition(), QPoint(150, 120)) << name;
        // The position strings in memory carry a leading space before the number.
        EXPECT_EQ(gblMaximiseFormX, QStringLiteral(" 150")) << name;
        EXPECT_EQ(gblMaximiseFormY, QStringLiteral(" 120")) << name;
        // The file is byte for byte what was written before the fault.
        EXPECT_TRUE(fileBytes(file) == before) << name << ": file changed";
        EXPECT_TRUE(boxTexts().isEmpty()) << name;
        unloadAllForms(false);
        // Repaired at the end of each iteration, before the mount is released and the next fault
        // is tried.
        ASSERT_TRUE(disk.repair(fault)) << name;
    }
}
