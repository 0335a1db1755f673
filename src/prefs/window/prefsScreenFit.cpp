#include "prefs/window/prefsScreenFit.h"

#include "platform/services.h"
#include "prefs/look/prefsResize.h"
#include "prefs/window/planetPrefs.h"
#include "prefs/window/prefsTabs.h"
#include "prefs/window/prefsTwips.h"
#include "settings/globals.h"
#include "util/errorReport.h"

#include <QMargins>
#include <algorithm>

namespace {
constexpr const char* WHERE = "Form planetPrefs";
// Until the window manager has framed the window its frame is unknown; a
// title bar and thin borders are assumed rather than none.
const QMargins ASSUMED_FRAME_PX(4, 32, 4, 4);

QSize fOuterSizePx(const PlanetPrefs& form) {
    const QRect outer = form.frameGeometry();
    if (outer.size() != form.size()) {
        return outer.size();
    }
    return form.size().grownBy(ASSUMED_FRAME_PX);
}

bool fFits(QSize outer, QSize area) {
    return outer.height() <= area.height() && outer.width() <= area.width();
}

const PrefsTab& fShownTab() {
    const PrefsTab* tab = fFindPrefsTab(gblLastSelectedTab.toUtf8().constData());
    return tab ? *tab : prefsTabs().front();
}

// The layout corner resizing scales from: every page the About page's size,
// the button row below it and the window fitted to it.
void layOutForCornerResizing(PlanetPrefs& form) {
    form.resizing.prefsResizingEnabled = true;
    form.setframeHeights();
    form.resizing.prefsResizingEnabled = false;
    form.picButtonMouseUpEvent(fShownTab());
    switchOnCornerResizing(form);
}

// Puts the whole window, frame included, inside the area.
void placeInside(PlanetPrefs& form, const QRect& area) {
    const QSize outer = fOuterSizePx(form);
    const QPoint at(std::clamp(form.frameGeometry().x(), area.left(),
                               std::max(area.left(), area.right() + 1 - outer.width())),
                    std::clamp(form.frameGeometry().y(), area.top(),
                               std::max(area.top(), area.bottom() + 1 - outer.height())));
    // A top-level window is moved by its frame's corner, framed yet or not.
    if (at != form.frameGeometry().topLeft()) {
        form.move(at);
    }
}

// Shrinks the window as a drag of its corner would, to the largest size of its
// shape that the area holds, and puts it inside the area.
void shrinkInto(PlanetPrefs& form, const QRect& area) {
    const QSize outer = fOuterSizePx(form);
    const double scale = std::min(
        {1.0, double(area.height()) / outer.height(), double(area.width()) / outer.width()});
    if (scale < 1.0) {
        // The inner height that gives the wanted outer one with the frame counted
        // above, handed over with the frame the window has now.
        const int inner = int(outer.height() * scale) - (outer.height() - form.height());
        form.setHeight(fPixelsToTwipsY(inner + form.frameGeometry().height() - form.height()));
    }
    placeInside(form, area);
}
} // namespace

void fitPrefsToScreen(PlanetPrefs& form) {
    guardProc("fitPrefsToScreen", WHERE, [&] {
        if (form.resizing.prefsResizingEnabled) {
            return;
        }
        const QRect area = platform::services().screenMetrics->availableAreaPx();
        if (area.isEmpty() || fFits(fOuterSizePx(form), area.size())) {
            return;
        }
        layOutForCornerResizing(form);
        shrinkInto(form, area);
    });
}

void refitFramedPrefs(PlanetPrefs& form) {
    guardProc("refitFramedPrefs", WHERE, [&] {
        if (!form.resizing.prefsResizingEnabled) {
            return;
        }
        const QRect area = platform::services().screenMetrics->availableAreaPx();
        if (!area.isEmpty()) {
            shrinkInto(form, area);
        }
    });
}
