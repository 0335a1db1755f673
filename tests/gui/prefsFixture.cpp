#include "prefsFixture.h"

#include "core/modMain.h"
#include "prefs/model/prefsTwips.h"
#include "settings/globals.h"
#include "settings/settingsFile.h"
#include "util/programHooks.h"

#include <QCoreApplication>
#include <QFile>

void PrefsFixture::SetUp() {
    MenuFixture::SetUp();
    gblAspectRatio = QStringLiteral("landscape");
    programHooks().adjustMainControls = adjustMainControls;
}

void PrefsFixture::TearDown() {
    unloadPrefsForm();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    MenuFixture::TearDown();
}

void PrefsFixture::useSettings(const QByteArray& lines) {
    QFile file(gblSettingsFile);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("[Software\\planet]\r\n" + lines);
    file.close();
    readSettingsFile(PLANET_SECTION, gblSettingsFile);
    validateInputs();
}

PlanetPrefs& PrefsFixture::load() {
    return prefsForm();
}

QRect PrefsFixture::twipsOf(const char* name) {
    const QRect px = prefsForm().controls().find(QString::fromUtf8(name))->geometry();
    return {fPixelsToTwipsX(px.x()), fPixelsToTwipsY(px.y()), fPixelsToTwipsX(px.width()),
            fPixelsToTwipsY(px.height())};
}
