// Reload (F5) and Close Widget while the preferences window is open with edits
// not saved: the edits go, the window with them, and everything the settings
// file held stays as it was.
#include "prefsFixture.h"
#include "stepsAsEvents.h"

#include "core/Module1.h"
#include "framework/cForm.h"
#include "placement/frmTimer.h"
#include "settings/globals.h"
#include "settings/settingsKeyNames.h"
#include "widgets/cfMain.h"
#include "widgets/cwPlanet.h"

#include <QFile>
#include <QTest>

class UnsavedEdits : public PrefsFixture {
protected:
    void SetUp() override {
        PrefsFixture::SetUp();
        programEnd() = [this] { ++programEnds; };
        installProgramHooks();
        useSettings("firstTimeRun=false\r\nopacity=60\r\nshowTaskbar=0\r\ngaugeSize=40\r\n");
    }
    void TearDown() override {
        unloadFrmTimer();
        programEnd() = endProgramNow;
        PrefsFixture::TearDown();
    }
    // Opens the window and changes two settings without saving them; the
    // stored lines as they were before the changes.
    QStringList editWithoutSaving() {
        load().show();
        const QStringList stored = storedLines();
        control<QSlider>("sliOpacity").setValue(90);
        control<QCheckBox>("chkShowTaskbar").setChecked(true);
        EXPECT_TRUE(saveEnabled());
        EXPECT_EQ(gblOpacity, QStringLiteral("90"));
        return stored;
    }
    // The settings file's lines, but for the places of the two windows, which
    // closing and reloading store.
    static QStringList storedLines() {
        QFile file(gblSettingsFile);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        QStringList lines;
        for (const QString& line :
             QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"))) {
            const bool place = line.startsWith(QLatin1String(KEY_MAXIMISE_FORM_X)) ||
                               line.startsWith(QLatin1String(KEY_MAXIMISE_FORM_Y)) ||
                               line.startsWith(QLatin1String(KEY_FORM_X_POS)) ||
                               line.startsWith(QLatin1String(KEY_FORM_Y_POS));
            if (!place) {
                lines << line;
            }
        }
        return lines;
    }

    int programEnds = 0;
};

TEST_F(UnsavedEdits, F5DropsTheEditsAndTheOpenWindowAndKeepsEveryStoredSetting) {
    QStringList before;
    ASSERT_TRUE(runAsEvents({[&] {
                                 before = editWithoutSaving();
                                 QTest::keyClick(fMain->planetForm()->window(), Qt::Key_F5);
                             },
                             [] {}}));
    EXPECT_EQ(storedLines(), before);
    EXPECT_TRUE(before.contains(QStringLiteral("opacity=60")));
    EXPECT_EQ(gblOpacity, QStringLiteral("60")) << "the edit is gone";
    EXPECT_DOUBLE_EQ(planetWidget->opacity(), 0.6);
    EXPECT_EQ(gblShowTaskbar, QStringLiteral("0"));
    EXPECT_FALSE(prefsFormLoaded() && prefsForm().isVisible()) << "the window comes back hidden";
    EXPECT_EQ(programEnds, 0);
}

TEST_F(UnsavedEdits, CloseWidgetEndsWithoutSavingTheEditsAndKeepsEveryStoredSetting) {
    const QStringList before = editWithoutSaving();
    Form_Unload();
    EXPECT_EQ(programEnds, 1);
    EXPECT_EQ(storedLines(), before);
    EXPECT_TRUE(before.contains(QStringLiteral("opacity=60")));
    EXPECT_TRUE(before.contains(QStringLiteral("showTaskbar=0")));
}
