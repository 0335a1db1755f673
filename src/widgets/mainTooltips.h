#pragma once
// The planet's tooltip and the look of every widget tooltip.
namespace fw {
class cWidgetBase;
}

// The resize hint on the planet when tooltips are enabled, none otherwise; the
// shared tooltip takes the preferences font.
void setMainTooltips();
// Gives widget base the preferences font name and size.
void ChangeToolTipWidgetDefaultSettings(fw::cWidgetBase& widgetBase);
