#include "prefs/values/loadPrefsAboutText.h"

#include "planetVersion.h"
#include "prefs/model/prefsControls.h"
#include "util/fileHelpers.h"

#include <QLabel>
#include <QPlainTextEdit>

void loadPrefsAboutText(PrefsControls& controls) {
    guardProc("loadPrefsAboutText", "Form planetPrefs", [&] {
        controls.get<QLabel>(QStringLiteral("lblMajorVersion"))
            .setText(QString::number(PLANET_VERSION_MAJOR));
        controls.get<QLabel>(QStringLiteral("lblMinorVersion"))
            .setText(QString::number(PLANET_VERSION_MINOR));
        controls.get<QLabel>(QStringLiteral("lblRevisionNum"))
            .setText(QString::number(PLANET_VERSION_REVISION));
        auto& about = controls.get<QPlainTextEdit>(QStringLiteral("txtAboutText"));
        QString text = about.toPlainText();
        LoadFileToTB(text, fProgramPath(QStringLiteral("\\resources\\txt\\about.txt")), false);
        about.setPlainText(text);
    });
}
