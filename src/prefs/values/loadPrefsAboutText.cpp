/*
 * Fills the About page: the three version labels come from the build's version constants, then the
 * about box is filled from the program's about.txt.
 */
#include "prefs/values/loadPrefsAboutText.h"

#include "planetVersion.h"
#include "prefs/model/prefsControls.h"
#include "util/fileHelpers.h"

#include <QLabel>
#include <QPlainTextEdit>

void loadPrefsAboutText(PrefsControls& controls) {
    guardProc("loadPrefsAboutText", "Form planetPrefs", [&] {
        const PrefsUi& ui = controls.ui;
        ui.lblMajorVersion->setText(QString::number(PLANET_VERSION_MAJOR));
        ui.lblMinorVersion->setText(QString::number(PLANET_VERSION_MINOR));
        ui.lblRevisionNum->setText(QString::number(PLANET_VERSION_REVISION));
        QPlainTextEdit& about = *ui.txtAboutText;
        // The box's current text goes in, and whatever LoadFileToTB leaves in text is what the box
        // shows.
        QString text = about.toPlainText();
        LoadFileToTB(text, fProgramPath(QStringLiteral("\\resources\\txt\\about.txt")), false);
        about.setPlainText(text);
    });
}
