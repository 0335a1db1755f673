#pragma once
// The planet on the desktop: paints the "planet" picture scaled by its zoom and
// blended with its opacity, resizes on Ctrl + wheel and opens the menu on a
// right click.
#include "framework/cWidgetBase.h"

#include <QPointF>
#include <QRectF>
#include <QString>
#include <memory>

namespace fw {
class cDrawingContext;
}

class cwPlanet : public fw::IWidget {
public:
    static constexpr double MIN_ZOOM = 0.05;
    static constexpr double MAX_ZOOM = 1.2;

    cwPlanet();

    fw::cWidgetBase& Widget() override { return *W; }
    fw::cWidgets& Widgets() { return W->Widgets(); }

    double Zoom() const { return m_zoom; }
    void setZoom(double value);
    QString ZoomDirection() const { return m_zoomDirection; }
    void setZoomDirection(const QString& direction);
    double opacity() const { return m_opacity; }
    void setOpacity(double value);
    bool Locked() const { return m_locked; }
    void setLocked(bool value);
    bool Hidden() const { return m_hidden; }
    void setHidden(bool value);
    // Invisible while the screen has the orientation the user hides it in;
    // apart from Hidden, so turning the screen back shows it again.
    bool HiddenInOrientation() const { return m_hiddenInOrientation; }
    void setHiddenInOrientation(bool value);

    // The middle of the painted picture, in the widget's own pixels.
    QPointF PictureCentre() const;
    // The painted picture, in the widget's own pixels: what the user sees of
    // the planet in its mostly clear window.
    QRectF PictureRect() const;

    void Draw(fw::cDrawingContext& CC, double dx, double dy, double alpha);

    // Event handlers of the widget base.
    void W_MouseWheel(int MouseKeys, int Rotation, int LineOffset, double xAbs, double yAbs);
    void W_MouseDown(int Button, int Shift, double x, double y);
    void W_Paint(fw::cDrawingContext& CC, double xAbs, double yAbs, double dx_Aligned,
                 double dy_Aligned);

private:
    void Class_Initialize();
    void initialiseVars();

    qint16 m_planetLeft = 0;
    qint16 m_planetTop = 0;
    double m_zoom = 0;
    QString m_zoomDirection;
    bool m_locked = false;
    bool m_hidden = false;
    bool m_hiddenInOrientation = false;
    double m_opacity = 0.0;
    std::unique_ptr<fw::cWidgetBase> W;
};

// The planet widget on the planet form; null while no form exists.
extern cwPlanet* planetWidget;
