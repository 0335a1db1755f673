/*
 * SetUp swaps the program's end for a counter and measures the screen; TearDown unloads the timer
 * form and restores the real end. startUp runs the whole main routine, with a zero-delay exit
 * queued so that its message loop returns at once. It then waits for the preferences window.
 */
#include "placementFixture.h"

#include "core/Module1.h"
#include "core/modMain.h"
#include "framework/cForm.h"
#include "placement/displayGeometry.h"
#include "placement/frmTimer.h"
#include "prefs/window/planetPrefs.h"
#include "settings/globals.h"
#include "settings/iniFile.h"
#include "widgets/cfMain.h"

#include <QCoreApplication>
#include <QTest>
#include <QTimer>

void PlacementFixture::SetUp() {
    WidgetFixture::SetUp();
    // The lambda captures this, so TearDown must put endProgramNow back before the fixture is
    // destroyed.
    programEnd() = [this] { ++programEnds; };
    determineScreenDimensions();
}

void PlacementFixture::TearDown() {
    unloadFrmTimer();
    programEnd() = endProgramNow;
    WidgetFixture::TearDown();
}

QPoint PlacementFixture::formPosition() const {
    return {fMain->planetForm()->Left(), fMain->planetForm()->Top()};
}

void PlacementFixture::placeForm(QPoint position) {
    fMain->planetForm()->Move(position.x(), position.y());
}

QString PlacementFixture::storedSetting(const char* key) const {
    return fGetINISetting(PLANET_SECTION, QLatin1String(key), gblSettingsFile);
}

void PlacementFixture::storeSetting(const char* key, const QString& value) {
    sPutINISetting(PLANET_SECTION, QLatin1String(key), value, gblSettingsFile);
}

void PlacementFixture::startUp() {
    unloadAllForms(false);
    // Queued before main_routine, so it is the first event its loop handles and ends that loop
    // with 0.
    QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    main_routine();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Waits for up to ten seconds; on timeout the expectation fails but the test goes on.
    EXPECT_TRUE(QTest::qWaitFor([] { return prefsFormLoaded(); }, 10000));
}

QStringList PlacementFixture::boxTexts() const {
    QStringList texts;
    for (const auto& call : doubles.messageBox->calls) {
        texts << call.text;
    }
    return texts;
}
