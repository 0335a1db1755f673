#pragma once
// The planet's tooltip and the look of every widget tooltip.
namespace fw {
class cWidgetBase;
}

#include <QString>

// What the planet's tooltip says.
inline const QString PLANET_RESIZE_HINT =
    QStringLiteral("Use CTRL+mouse scrollwheel up/down to resize.");

// The resize hint on the planet when tooltips are enabled, none otherwise; the
// shared tooltip takes the preferences font.
void setMainTooltips();
// Gives widget base the preferences font name and size.
void ChangeToolTipWidgetDefaultSettings(fw::cWidgetBase& widgetBase);
