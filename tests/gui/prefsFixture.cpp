/*
 * Adds the preferences window to the menu fixture: a landscape aspect, the main-controls hook and
 * the preferences hooks. useSettings replaces the settings file and loads it. twipsOf and
 * shownValue look up a control of the loaded form by name. Tear-down unloads that form and runs
 * pending deletions before the menu fixture's own tear-down.
 */
#include "prefsFixture.h"

#include "core/modMain.h"
#include "prefs/model/prefsTwips.h"
#include "prefs/window/prefsHooks.h"
#include "settings/globals.h"
#include "settings/settingsFile.h"
#include "util/programHooks.h"

#include <QCoreApplication>
#include <QFile>

void PrefsFixture::SetUp() {
    MenuFixture::SetUp();
    gblAspectRatio = QStringLiteral("landscape");
    programHooks().adjustMainControls = adjustMainControls;
    installPrefsHooks();
}

void PrefsFixture::TearDown() {
    unloadPrefsForm();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    MenuFixture::TearDown();
}

void PrefsFixture::useSettings(const QByteArray& lines) {
    QFile file(gblSettingsFile);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Only the section header and its CR LF are supplied; the given lines must carry their own
    // line breaks.
    file.write("[Software\\planet]\r\n" + lines);
    file.close();
    readSettingsFile(PLANET_SECTION, gblSettingsFile);
    // Validation runs after the read, so it works on the values just loaded.
    validateInputs();
}

PlanetPrefs& PrefsFixture::load() {
    return prefsForm();
}

QRect PrefsFixture::twipsOf(const char* name) {
    const QRect px = fNamedControl(prefsForm().controls(), QString::fromUtf8(name))->geometry();
    // Each of position and size is converted on its own, so width and height are not derived from
    // the converted corners.
    return {fPixelsToTwipsX(px.x()), fPixelsToTwipsY(px.y()), fPixelsToTwipsX(px.width()),
            fPixelsToTwipsY(px.height())};
}

QString PrefsFixture::shownValue(const char* name) {
    QWidget* w = fNamedControl(prefsForm().controls(), QString::fromUtf8(name));
    if (auto* box = qobject_cast<QCheckBox*>(w)) {
        return QString::fromUtf8(box->checkState() == Qt::Checked            ? "checked"
                                 : box->checkState() == Qt::PartiallyChecked ? "partly"
                                                                             : "unchecked");
    }
    if (auto* list = qobject_cast<QComboBox*>(w)) {
        return list->currentText();
    }
    if (auto* slider = qobject_cast<QSlider*>(w)) {
        return QString::number(slider->value());
    }
    // Any control that is not a check box, list or slider must be a line edit, since qobject_cast
    // gives null for any other type.
    return qobject_cast<QLineEdit*>(w)->text();
}
