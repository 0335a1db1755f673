/*
 * Places and shows the about form, then starts the panel's fade-in; fObject turns a missing host,
 * form or widget into error 91 inside guardProc.
 */
#include "widgets/aboutClickEvent.h"

#include "framework/cForm.h"
#include "settings/globals.h"
#include "util/errorReport.h"
#include "util/objectRef.h"
#include "widgets/cfMain.h"
#include "widgets/cwAbout.h"
#include "widgets/planetMonitor.h"

void aboutClickEvent() {
    guardProc("aboutClickEvent", "Module Module1", [] {
        fw::cForm& form = fObject(fObject(fMain.get()).aboutForm());
        cwAbout& about = fObject(aboutWidget);
        // The fallback centres on the screen: a 350 by 675 form on a 1920 by 1080 screen goes to
        // (785, 203).
        const QPoint centred = fCentredOnPlanetMonitor(QSize(form.Width(), form.Height()))
                                   .value_or(QPoint(gblScreenWidthPx / 2 - form.Width() / 2,
                                                    gblScreenHeightPx / 2 - form.Height() / 2));
        form.Move(centred.x(), centred.y());
        form.Show();
        about.setShow(true);
        about.Widget().Refresh();
        if (form.WindowState() == fw::WINDOW_MINIMISED) {
            form.setWindowState(fw::WINDOW_NORMAL);
        }
    });
}
