/*
 * Paints the about picture and the version line at the panel's opacity, and fades the panel in and
 * out with two timers. setShow(true) starts the fade-in and a mouse-down starts the fade-out. Each
 * tick steps the opacity by FADE_STEP and repaints; the last tick clamps the opacity, stops its
 * timer and, after a fade-out, hides the about form, which is looked up through fMain each time.
 */
#include "widgets/cwAbout.h"

#include "framework/cDrawingContext.h"
#include "framework/cForm.h"
#include "framework/framework.h"
#include "planetVersion.h"
#include "settings/globals.h"
#include "util/errorReport.h"
#include "widgets/cfMain.h"

cwAbout* aboutWidget = nullptr;

namespace {
constexpr const char* WHERE = "Class Module cwAbout";
// The light band the about picture keeps free for the version line.
constexpr double VERSION_BAND_TOP = 296;
constexpr double VERSION_BAND_HEIGHT = 38;
constexpr double VERSION_BAND_WIDTH = 350;

// Null once the host or its about form is gone; the fade ticks then only change the opacity.
fw::cForm* fAboutForm() {
    return fMain ? fMain->aboutForm() : nullptr;
}
} // namespace

cwAbout::cwAbout() {
    guardProc("Class_Initialize", WHERE, [this] { Class_Initialize(); });
    // The panel must stay usable even if the framework refused something above.
    if (!W) {
        W = std::make_unique<fw::cWidgetBase>();
    }
    // With these fallbacks, W and both timers are set once construction ends.
    for (auto* timer : {&tmrFadeIn, &tmrFadeOut}) {
        if (!*timer) {
            *timer = std::make_unique<fw::cTimer>(FADE_INTERVAL_MS, false);
        }
    }
}

void cwAbout::Class_Initialize() {
    m_pictureLeft = 0;
    m_pictureTop = 0;
    m_opacity = 0.0;
    m_show = false;
    W = fw::Cairo().WidgetBase();
    W->W_Paint = [this](fw::cDrawingContext& CC, double x, double y, double w, double h) {
        W_Paint(CC, x, y, w, h);
    };
    W->W_MouseDown = [this](int Button, int Shift, double x, double y) {
        W_MouseDown(Button, Shift, x, y);
    };
    tmrFadeIn = fw::New_c().Timer(FADE_INTERVAL_MS, false);
    tmrFadeIn->Timer = [this] { tmrFadeIn_Timer(); };
    tmrFadeOut = fw::New_c().Timer(FADE_INTERVAL_MS, false);
    tmrFadeOut->Timer = [this] { tmrFadeOut_Timer(); };
}

void cwAbout::setOpacity(double value) {
    guardProc("opacity", WHERE, [&] {
        if (m_opacity != value) {
            m_opacity = value;
        }
    });
}

void cwAbout::setShow(bool value) {
    guardProc("show", WHERE, [&] {
        m_show = value;
        if (m_show) {
            // Two fades running at once cancel out step for step and leave the
            // panel half shown for good: the one asked for last wins.
            tmrFadeOut->setEnabled(false);
            tmrFadeIn->setEnabled(true);
        }
    });
}

void cwAbout::W_MouseDown(int, int, double, double) {
    guardProc("W_MouseDown", WHERE, [this] {
        tmrFadeIn->setEnabled(false); // see setShow: the later fade wins
        tmrFadeOut->setEnabled(true);
    });
}

void cwAbout::tmrFadeIn_Timer() {
    guardProc("tmrFadeIn_Timer", WHERE, [this] {
        if (fw::cForm* form = fAboutForm()) {
            form->Show();
        }
        setOpacity(m_opacity + FADE_STEP);
        // The tick that reaches or passes 1 clamps the opacity to exactly 1 and stops without a
        // further refresh.
        if (m_opacity >= 1.0) {
            setOpacity(1.0);
            tmrFadeIn->setEnabled(false);
        } else {
            W->Refresh();
        }
    });
}

void cwAbout::tmrFadeOut_Timer() {
    guardProc("tmrFadeOut_Timer", WHERE, [this] {
        setOpacity(m_opacity - FADE_STEP);
        // The fade-out stops only once the opacity drops below 0, so a tick that lands on exactly
        // 0 still repaints.
        if (m_opacity >= 0.0) {
            W->Refresh();
            return;
        }
        setOpacity(0.0);
        tmrFadeOut->setEnabled(false);
        if (fw::cForm* form = fAboutForm()) {
            form->Hide();
        }
    });
}

QString cwAbout::fVersionLine() {
    // The numbers come from planetVersion.h: 1, 2 and 3 give "version 1.2.3".
    return QStringLiteral("version %1.%2.%3")
        .arg(PLANET_VERSION_MAJOR)
        .arg(PLANET_VERSION_MINOR)
        .arg(PLANET_VERSION_REVISION);
}

void cwAbout::W_Paint(fw::cDrawingContext& CC, double, double, double dx_Aligned,
                      double dy_Aligned) {
    // The area passed in plays no part in drawing; the picture and text go to fixed places.
    guardProc("W_Paint", WHERE, [&] { Draw(CC, dx_Aligned, dy_Aligned, m_opacity); });
}

void cwAbout::Draw(fw::cDrawingContext& CC, double, double, double alpha) {
    guardProc("Draw", WHERE, [&] {
        CC.RenderSurfaceContent(QStringLiteral("about"), m_pictureLeft, m_pictureTop, 0, 0, alpha);
        // The font follows gblPrefsFont on each paint, so a changed preferences font shows at the
        // next repaint.
        W->setFontName(gblPrefsFont);
        CC.SelectFont(W->FontName(), W->FontSize(), W->FontBold(), false, Qt::black);
        // The line is centred in the band, with the same alpha as the picture so both fade
        // together.
        CC.DrawText(0, VERSION_BAND_TOP, VERSION_BAND_WIDTH, VERSION_BAND_HEIGHT, fVersionLine(),
                    Qt::AlignCenter, alpha);
    });
}
