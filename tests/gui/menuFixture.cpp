/*
 * Gives each test a program folder in a temporary directory, screen globals fixed at 1920 x 1080
 * pixels and 15 twips per pixel, and the menu hooks. Tear-down unloads the menu, help and timer
 * forms and detaches the preferences window, then clears the folder. The helpers create files
 * below that folder and read back keys of the program's section.
 */
#include "menuFixture.h"

#include "menu/menuForm.h"
#include "menu/menuHooks.h"
#include "placement/frmTimer.h"
#include "prefs/window/prefsWindow.h"
#include "settings/globals.h"
#include "settings/iniFile.h"
#include "util/fileHelpers.h"
#include "widgets/helpForm.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

void MenuFixture::SetUp() {
    WidgetFixture::SetUp();
    ASSERT_TRUE(programDir.isValid());
    setProgramFolderForTests(programDir.path());
    gblScreenWidthPx = 1920;
    gblScreenHeightPx = 1080;
    gblTwipsPerPixelX = gblTwipsPerPixelY = 15;
    // Twips are pixels times 15: 1920 * 15 = 28800 wide, 1080 * 15 = 16200 high.
    gblScreenWidthTwips = 1920 * 15;
    gblScreenHeightTwips = 1080 * 15;
    installMenuHooks();
}

void MenuFixture::TearDown() {
    unloadMenuForm();
    unloadHelpForm();
    unloadFrmTimer();
    installPrefsWindow(nullptr);
    // Objects scheduled for deletion by the unloads are destroyed here, before the folder is reset
    // and the base tear-down runs.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    setProgramFolderForTests(QString());
    WidgetFixture::TearDown();
}

void MenuFixture::addProgramFile(const QString& relative, const QByteArray& contents) {
    const QString path = programFile(relative);
    // mkpath makes any missing parents, such as "resources/sounds" for
    // "resources/sounds/lock.wav"; a failed ASSERT returns from this helper only.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(contents);
}

void MenuFixture::enableAllSounds() {
    for (const char* name : {"lock.wav", "ting.wav", "till.wav"}) {
        addProgramFile(QStringLiteral("resources/sounds/") + QLatin1String(name));
    }
    gblEnableSounds = QStringLiteral("1");
}

QString MenuFixture::programFile(const QString& relative) const {
    return programDir.filePath(relative);
}

QString MenuFixture::storedSetting(const char* key) const {
    // Reads whichever file gblSettingsFile names at the time of the call.
    return fGetINISetting(PLANET_SECTION, QLatin1String(key), gblSettingsFile);
}
