/*
 * Runs the planet widget: it builds the framework widget base, routes the base's paint, mouse-down
 * and wheel events to the handlers here, and keeps zoom, opacity and the two hide flags as state.
 * Painting draws the "planet" surface content scaled by m_zoom, with alpha 0 while hidden in
 * orientation. Ctrl + wheel changes the zoom and writes it back as the gauge-size setting. A right
 * click calls the popup-menu hook. The setters that change what is seen call Refresh; opacity and
 * lock only store.
 */
#include "widgets/cwPlanet.h"

#include "framework/cDrawingContext.h"
#include "framework/framework.h"
#include "settings/globals.h"
#include "settings/programSettings.h"
#include "settings/settingFlags.h"
#include "settings/settingNumbers.h"
#include "settings/settingsKeyNames.h"
#include "util/errorReport.h"
#include "util/numberText.h"
#include "util/programHooks.h"

#include <cmath>

cwPlanet* planetWidget = nullptr;

namespace {
constexpr const char* WHERE = "Class Module cwplanet";
constexpr double PICTURE_SIZE = 570;
constexpr double ZOOM_PER_LINE = 0.02;
constexpr int WHEEL_CTRL_ONLY = 8; // the Ctrl flag alone: no Shift, no button held
constexpr int RIGHT_BUTTON = 2;
} // namespace

cwPlanet::cwPlanet() {
    Class_Initialize();
}

void cwPlanet::Class_Initialize() {
    // The picture offset is set to (15, 27) after initialiseVars zeroes it. The zoom goes from 0
    // to 0.1 only once the handlers and back colour are in place.
    guardProc("Class_Initialize", WHERE, [&] {
        initialiseVars();
        m_zoom = 0;
        m_planetLeft = 15;
        m_planetTop = 27;
        W = fw::Cairo().WidgetBase();
        W->W_Paint = [this](fw::cDrawingContext& CC, double xAbs, double yAbs, double dx,
                            double dy) { W_Paint(CC, xAbs, yAbs, dx, dy); };
        W->W_MouseDown = [this](int Button, int Shift, double x, double y) {
            W_MouseDown(Button, Shift, x, y);
        };
        W->W_MouseWheel = [this](int keys, int rotation, int lines, double x, double y) {
            W_MouseWheel(keys, rotation, lines, x, y);
        };
        W->setBackColor(0x444444);
        m_zoom = 0.1;
    });
    // If the guarded block ended before the base was created, a plain widget base takes its place,
    // so Widget() and the setters' Refresh calls always have an object.
    if (!W) {
        W = std::make_unique<fw::cWidgetBase>();
    }
}

void cwPlanet::initialiseVars() {
    guardProc("initialiseVars", WHERE, [&] {
        m_planetLeft = 0;
        m_planetTop = 0;
    });
}

// NaN never equals the stored zoom, so it is stored and then clamped to MIN_ZOOM. For example,
// 0.01 becomes 0.05 and 3 becomes 1.2.
void cwPlanet::setZoom(double value) {
    guardProc("Zoom", WHERE, [&] {
        // Compared before clamping, so asking for 2.0 at 1.2 still repaints.
        if (value == m_zoom) {
            return;
        }
        m_zoom = value;
        if (m_zoom > MAX_ZOOM) {
            m_zoom = MAX_ZOOM;
        } else if (m_zoom < MIN_ZOOM || std::isnan(m_zoom)) {
            m_zoom = MIN_ZOOM;
        }
        W->Refresh();
    });
}

void cwPlanet::setZoomDirection(const QString& direction) {
    guardProc("ZoomDirection", WHERE, [&] {
        if (direction != m_zoomDirection) {
            m_zoomDirection = direction;
            W->Refresh();
        }
    });
}

// Only stores the value; whoever changes it calls Refresh, as setHidden does.
void cwPlanet::setOpacity(double value) {
    guardProc("opacity", WHERE, [&] {
        if (value != m_opacity) {
            m_opacity = value;
        }
    });
}

void cwPlanet::setLocked(bool value) {
    guardProc("Locked", WHERE, [&] {
        if (value != m_locked) {
            m_locked = value;
        }
    });
}

void cwPlanet::setHidden(bool value) {
    guardProc("Hidden", WHERE, [&] {
        if (value == m_hidden) {
            return;
        }
        m_hidden = value;
        // Hiding sets the opacity to 0. Showing takes the opacity back from the gblOpacity
        // setting, so a value set by hand while hidden is not kept.
        setOpacity(m_hidden ? 0.0 : fSettingFraction(gblOpacity));
        W->Refresh();
    });
}

void cwPlanet::setHiddenInOrientation(bool value) {
    guardProc("HiddenInOrientation", WHERE, [&] {
        if (value == m_hiddenInOrientation) {
            return;
        }
        m_hiddenInOrientation = value;
        W->Refresh();
    });
}

// With the start values (15, 27) and zoom 0.1: ((15 + 285) * 0.1, (27 + 285) * 0.1) = (30, 31.2).
QPointF cwPlanet::PictureCentre() const {
    return {(m_planetLeft + PICTURE_SIZE / 2) * m_zoom, (m_planetTop + PICTURE_SIZE / 2) * m_zoom};
}

QRectF cwPlanet::PictureRect() const {
    return {m_planetLeft * m_zoom, m_planetTop * m_zoom, PICTURE_SIZE * m_zoom,
            PICTURE_SIZE * m_zoom};
}

void cwPlanet::Draw(fw::cDrawingContext& CC, double, double, double alpha) {
    guardProc("Draw", WHERE, [&] {
        // The picture is drawn at its unscaled offset and size and then scaled by the zoom. The
        // painted area therefore matches PictureRect.
        CC.ScaleDrawings(m_zoom, m_zoom);
        CC.Save();
        CC.RenderSurfaceContent(QStringLiteral("planet"), m_planetLeft, m_planetTop, PICTURE_SIZE,
                                PICTURE_SIZE, alpha);
        CC.Restore();
    });
}

void cwPlanet::W_MouseWheel(int MouseKeys, int, int LineOffset, double, double) {
    guardProc("W_MouseWheel", WHERE, [&] {
        // MouseKeys must equal the Ctrl flag exactly, so Ctrl with Shift or with a held button
        // does nothing.
        if (fSettingOn(gblIgnoreMouse) || MouseKeys != WHEEL_CTRL_ONLY) {
            return;
        }
        // With LineOffset 3, step = 0.06. At zoom 0.5 this gives 0.56, or 0.44 when the direction
        // is "up". setZoom then clamps the result.
        const double step = LineOffset * ZOOM_PER_LINE;
        setZoom(m_zoomDirection == QLatin1String("up") ? m_zoom - step : m_zoom + step);
        // Zoom() is read after clamping, so the stored gauge size is the clamped percentage, such
        // as 56 for 0.56.
        gblGaugeSize = fNumberText15(Zoom() * 100);
        programChangedSetting(KEY_GAUGE_SIZE, StoredBy::Save);
    });
}

void cwPlanet::W_MouseDown(int Button, int, double, double) {
    guardProc("W_MouseDown", WHERE, [&] {
        if (Button == RIGHT_BUTTON) {
            callHook(programHooks().popupMainMenu);
        }
    });
}

void cwPlanet::W_Paint(fw::cDrawingContext& CC, double, double, double dx_Aligned,
                       double dy_Aligned) {
    // Hiding for the orientation only sets alpha to 0 for this paint and leaves m_opacity alone,
    // so the old opacity returns when the flag clears.
    guardProc("W_Paint", WHERE,
              [&] { Draw(CC, dx_Aligned, dy_Aligned, m_hiddenInOrientation ? 0.0 : m_opacity); });
}
