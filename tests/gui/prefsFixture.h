#pragma once
// The forms as start-up builds them (menu fixture: program folder, 1920 x 1080
// screen at 15 twips per pixel, hooks) in landscape, with a settings file of the
// test's own; load() then loads the preferences window as start-up does.
#include "menuFixture.h"
#include "prefsNamedControl.h"

#include "prefs/window/planetPrefs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>

class PrefsFixture : public MenuFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes lines under the program's section and reads them in as start-up does.
    void useSettings(const QByteArray& lines);
    PlanetPrefs& load();

    template <class T> T& control(const char* name) {
        return namedControl<T>(prefsForm().controls(), QString::fromUtf8(name));
    }
    bool saveEnabled() { return control<QPushButton>("btnSave").isEnabled(); }
    // A control's place in twips of its parent.
    QRect twipsOf(const char* name);
    // What a control shows, by its kind: "checked", "partly" or "unchecked" for
    // a check box, a list's text, a slider's value, a text box's text.
    QString shownValue(const char* name);
};
