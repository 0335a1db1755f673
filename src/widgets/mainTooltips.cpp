/*
 * Sets the planet's tooltip from the tooltip setting and gives the framework's shared tooltip
 * widget the preferences font.
 */
#include "widgets/mainTooltips.h"

#include "framework/framework.h"
#include "settings/globals.h"
#include "settings/settingFlags.h"
#include "settings/settingNumbers.h"
#include "util/errorReport.h"
#include "widgets/cwPlanet.h"

namespace {
constexpr const char* WHERE = "Module Module1";
}

void setMainTooltips() {
    guardProc("setMainTooltips", WHERE, [] {
        // planetWidget is null before the planet form exists. In that case only the shared tooltip
        // is updated.
        if (planetWidget) {
            // An empty string removes the tooltip while tooltips are disabled.
            planetWidget->Widget().setToolTip(fSettingOn(gblEnableTooltips) ? PLANET_RESIZE_HINT
                                                                            : QString());
        }
        ChangeToolTipWidgetDefaultSettings(fw::Cairo().ToolTipWidget());
    });
}

void ChangeToolTipWidgetDefaultSettings(fw::cWidgetBase& widgetBase) {
    guardProc("ChangeToolTipWidgetDefaultSettings", WHERE, [&] {
        widgetBase.setFontName(gblPrefsFont);
        // The font-size setting is read as a number and narrowed to float for the widget base.
        widgetBase.setFontSize(static_cast<float>(fSettingNumber(gblPrefsFontSize)));
    });
}
