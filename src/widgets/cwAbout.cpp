#include "widgets/cwAbout.h"

#include "framework/cDrawingContext.h"
#include "framework/framework.h"
#include "util/errorReport.h"

cwAbout* aboutWidget = nullptr;

namespace {
constexpr const char* WHERE = "Class Module cwAbout";
}

cwAbout::cwAbout() {
    guardProc("Class_Initialize", WHERE, [&] {
        W = fw::Cairo().WidgetBase();
        W->W_Paint = [this](fw::cDrawingContext& CC, double x, double y, double w, double h) {
            W_Paint(CC, x, y, w, h);
        };
    });
    if (!W) {
        W = std::make_unique<fw::cWidgetBase>();
    }
}

void cwAbout::setOpacity(double value) {
    guardProc("opacity", WHERE, [&] { m_opacity = value; });
}

void cwAbout::W_Paint(fw::cDrawingContext& CC, double, double, double, double) {
    guardProc("W_Paint", WHERE,
              [&] { CC.RenderSurfaceContent(QStringLiteral("about"), 0, 0, 0, 0, m_opacity); });
}
