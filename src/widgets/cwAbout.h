#pragma once
// The about panel: the about picture with the program's version on it, faded
// in when shown and faded out again by a click.
#include "framework/cTimer.h"
#include "framework/cWidgetBase.h"

#include <QString>
#include <memory>

namespace fw {
class cDrawingContext;
}

class cwAbout : public fw::IWidget {
public:
    static constexpr int FADE_INTERVAL_MS = 20;
    static constexpr double FADE_STEP = 0.05;

    cwAbout();

    fw::cWidgetBase& Widget() override { return *W; }
    fw::cWidgets& Widgets() { return W->Widgets(); }

    double opacity() const { return m_opacity; }
    void setOpacity(double value);
    bool show() const { return m_show; }
    // True starts the fade-in.
    void setShow(bool value);

    // The timers and their ticks, public so the fades can be stepped by hand.
    fw::cTimer& fadeInTimer() { return *tmrFadeIn; }
    fw::cTimer& fadeOutTimer() { return *tmrFadeOut; }
    void tmrFadeIn_Timer();
    void tmrFadeOut_Timer();
    void W_MouseDown(int Button, int Shift, double x, double y);

    // "version " and the program's major.minor.revision.
    static QString fVersionLine();

private:
    void Class_Initialize();
    void W_Paint(fw::cDrawingContext& CC, double xAbs, double yAbs, double dx_Aligned,
                 double dy_Aligned);
    void Draw(fw::cDrawingContext& CC, double dx, double dy, double alpha);

    double m_opacity = 0.0;
    bool m_show = false;
    qint16 m_pictureLeft = 0;
    qint16 m_pictureTop = 0;
    std::unique_ptr<fw::cWidgetBase> W;
    std::unique_ptr<fw::cTimer> tmrFadeIn;
    std::unique_ptr<fw::cTimer> tmrFadeOut;
};

extern cwAbout* aboutWidget;
