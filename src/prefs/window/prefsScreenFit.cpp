#include "prefs/window/prefsScreenFit.h"

#include "placement/screenRules.h"
#include "platform/services.h"
#include "prefs/look/prefsResize.h"
#include "prefs/model/prefsTwips.h"
#include "prefs/pages/prefsTabs.h"
#include "settings/globals.h"
#include "util/errorReport.h"

#include <QMargins>
#include <QScopedValueRollback>
#include <QWidget>
#include <algorithm>

namespace {
constexpr const char* WHERE = "Form planetPrefs";
// Until the window manager has framed the window its frame is unknown; a
// title bar and thin borders are assumed rather than none.
const QMargins ASSUMED_FRAME_PX(4, 32, 4, 4);

QSize fOuterSizePx(const QWidget& window) {
    const QRect outer = window.frameGeometry();
    if (outer.size() != window.size()) {
        return outer.size();
    }
    return window.size().grownBy(ASSUMED_FRAME_PX);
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
void layOutForCornerResizing(PrefsResizable& form) {
    form.resizeState().prefsResizingEnabled = true;
    form.setframeHeights();
    form.resizeState().prefsResizingEnabled = false;
    form.picButtonMouseUpEvent(fShownTab());
    switchOnCornerResizing(form);
}

// Puts the whole window, frame included and outer in size, inside the area.
void placeInside(QWidget& window, const QRect& area, QSize outer) {
    const QPoint at(std::clamp(window.frameGeometry().x(), area.left(),
                               std::max(area.left(), area.right() + 1 - outer.width())),
                    std::clamp(window.frameGeometry().y(), area.top(),
                               std::max(area.top(), area.bottom() + 1 - outer.height())));
    // A top-level window is moved by its frame's corner, framed yet or not.
    if (at != window.frameGeometry().topLeft()) {
        window.move(at);
    }
}

// Shrinks the window as a drag of its corner would, to the largest size of its
// shape that the area holds, and puts it inside the area. It is moved to its
// place before it shrinks: a window manager answering the two requests the
// other way round has been seen to keep the old place.
void shrinkInto(PrefsResizable& form, const QRect& area) {
    QWidget& window = form.widget();
    const QSize outer = fOuterSizePx(window);
    const double scale = std::min(
        {1.0, double(area.height()) / outer.height(), double(area.width()) / outer.width()});
    if (scale < 1.0) {
        placeInside(window, area, outer * scale);
        // The inner height that gives the wanted outer one with the frame counted
        // above, handed over with the frame the window has now.
        const int inner = int(outer.height() * scale) - (outer.height() - window.height());
        form.setHeight(fPixelsToTwipsY(inner + window.frameGeometry().height() - window.height()));
    }
    placeInside(window, area, fOuterSizePx(window));
}
} // namespace

void fitPrefsToScreen(PrefsResizable& form) {
    guardProc("fitPrefsToScreen", WHERE, [&] {
        PrefsResizeState& state = form.resizeState();
        const QRect area = platform::services().screenMetrics->availableAreaPx();
        if (state.prefsInScreenFit || area.isEmpty()) {
            return;
        }
        const QScopedValueRollback inFit(state.prefsInScreenFit, true);
        QWidget& window = form.widget();
        if (!fFits(fOuterSizePx(window), area.size())) {
            if (!state.prefsResizingEnabled) {
                layOutForCornerResizing(form);
            }
            shrinkInto(form, area);
        } else if (area.contains(window.frameGeometry().topLeft()) &&
                   !fShownWhole(QRect(window.frameGeometry().topLeft(), fOuterSizePx(window)),
                                platform::services().screenMetrics->monitorsPx())) {
            // Grown past the edge of the monitors: moved back as far as it
            // grew. Across a seam of two monitors that show it all it stays.
            placeInside(window, area, fOuterSizePx(window));
        }
    });
}
