#pragma once
// The about panel: the about picture with the program's version on it.
#include "framework/cWidgetBase.h"

#include <memory>

namespace fw {
class cDrawingContext;
}

class cwAbout : public fw::IWidget {
public:
    cwAbout();

    fw::cWidgetBase& Widget() override { return *W; }
    fw::cWidgets& Widgets() { return W->Widgets(); }

    double opacity() const { return m_opacity; }
    void setOpacity(double value);

private:
    void W_Paint(fw::cDrawingContext& CC, double xAbs, double yAbs, double dx_Aligned,
                 double dy_Aligned);

    double m_opacity = 0.0;
    std::unique_ptr<fw::cWidgetBase> W;
};

extern cwAbout* aboutWidget;
