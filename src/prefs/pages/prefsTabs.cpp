/*
 * Holds the static table of the eight preferences tabs and answers lookups over it. Each tab names
 * its button, its two pictures, its page and height, its icon placement, its row table and its
 * help balloon. fFindPrefsTab scans the tabs by exact key. fAllPrefsRows gathers, once on first
 * call, pointers to every page row in tab order followed by the button row's rows, and
 * fFindPrefsRow searches that list. fAboutTab depends on About being the last entry.
 * showLastTabOrder gives a key order that differs from the button order.
 */
#include "prefs/pages/prefsTabs.h"

#include "prefs/pages/prefsPages.h"

#include <array>
#include <cstring>
#include <vector>

namespace {

// The usual offset of a tab's icon inside its button. General and Config use a left of 165, and
// Fonts uses 180 by 195.
constexpr qint32 ICON_LEFT = 160;
constexpr qint32 ICON_TOP = 225;

using S = HelpSwitch;
// Help texts; each is the body of one tab's balloon in the table below.
constexpr const char* ABOUT_HELP =
    "The About tab tells you all about this program and how it was made.";
constexpr const char* CONFIG_HELP =
    "The configuration panel is the location for optional configuration items. These items "
    "change how planet operates, configure them to suit your needs and your mode of operation.";
constexpr const char* DEVELOPMENT_HELP =
    "This tab contains elements that will assist in debugging and developing this program "
    "further. ";
constexpr const char* FONTS_HELP =
    "The font chosen here applies to the preferences window only, as the widget itself shows no "
    "text. We suggest Centurion Light SF at 8 points, if it is installed on this computer. "
    "Choose a small font of about 8 points.";
constexpr const char* GENERAL_HELP =
    "The General Panel contains the most important user-configurable items required for the "
    "program to operate correctly.";
constexpr const char* POSITION_HELP =
    "This tab allows you to determine the X and Y positioning of your widget in landscape and "
    "portrait screen modes. Best left well alone unless you use Linux on a tablet.";
constexpr const char* SOUNDS_HELP =
    "This panel configures the sounds that occur within the widget. Some of its animations have "
    "sounds, and they are controlled here.";
constexpr const char* WINDOW_HELP =
    "Opacity and window level are unusual settings for a Linux program. They are here because "
    "this widget reproduces an older widget of the same name, as an experiment in implementing "
    "such a feature.";

// Buttons run left to right. Example: General spans 240 to 1170 and Config starts at 1215. About
// ends the row at 7695 + 975 = 8670. Each rows field is a function, so a page's table is fetched
// only when called. A tab's balloon switch and its inner balloon switch can differ: Position uses
// Tooltips for the first and BalloonTooltips for the second. About has no inner frame, so its rows
// go straight into its group box.
constexpr std::array tabs = std::to_array<PrefsTab>({
    {.key = "general",
     .button = "fraGeneralButton",
     .buttonLeft = 240,
     .buttonWidth = 930,
     .image = "imgGeneral",
     .imageClicked = "imgGeneralClicked",
     .label = "General",
     .page = "fraGeneral",
     .pageCaption = "General",
     .pageHeight = 3422,
     .iconWord = "general",
     .iconLeft = 165,
     .iconTop = ICON_TOP,
     .rows = generalPageRows,
     .innerFrame = true,
     .iconTooltip = "Opens the general tab",
     .balloon = {.controlledBy = S::BalloonTooltips,
                 .title = "Help on Essential Configuration",
                 .text = GENERAL_HELP},
     .innerBalloonSwitch = S::BalloonTooltips},
    {.key = "config",
     .button = "fraConfigButton",
     .buttonLeft = 1215,
     .buttonWidth = 930,
     .image = "imgConfig",
     .imageClicked = "imgConfigClicked",
     .label = "Config.",
     .page = "fraConfig",
     .pageCaption = "Configuration",
     .pageHeight = 4852,
     .iconWord = "config",
     .iconLeft = 165,
     .iconTop = ICON_TOP,
     .rows = configPageRows,
     .innerFrame = true,
     .iconTooltip = "Opens the configuration tab",
     .balloon = {.controlledBy = S::Tooltips,
                 .title = "Help on Configuration",
                 .text = CONFIG_HELP},
     .innerBalloonSwitch = S::Tooltips},
    {.key = "fonts",
     .button = "fraFontsButton",
     .buttonLeft = 2280,
     .buttonWidth = 930,
     .image = "imgFonts",
     .imageClicked = "imgFontsClicked",
     .label = "Fonts",
     .page = "fraFonts",
     .pageCaption = "Fonts",
     .pageHeight = 3615,
     .iconWord = "font",
     .iconLeft = 180,
     .iconTop = 195,
     .rows = fontsPageRows,
     .innerFrame = true,
     .iconTooltip = "Opens the Fonts tab",
     .balloon = {.controlledBy = S::BalloonTooltips,
                 .title = "Help on Setting the Fonts",
                 .text = FONTS_HELP},
     .innerBalloonSwitch = S::BalloonTooltips},
    {.key = "sounds",
     .button = "fraSoundsButton",
     .buttonLeft = 3315,
     .buttonWidth = 930,
     .image = "imgSounds",
     .imageClicked = "imgSoundsClicked",
     .label = "Sounds",
     .page = "fraSounds",
     .pageCaption = "Sounds",
     .pageHeight = 1965,
     .iconWord = "sounds",
     .iconLeft = ICON_LEFT,
     .iconTop = ICON_TOP,
     .rows = soundsPageRows,
     .innerFrame = true,
     .iconTooltip = "Opens the Sounds tab",
     .balloon = {.controlledBy = S::Tooltips,
                 .title = "Help on Configuring Sounds",
                 .text = SOUNDS_HELP},
     .innerBalloonSwitch = S::Tooltips},
    {.key = "position",
     .button = "fraPositionButton",
     .buttonLeft = 4410,
     .buttonWidth = 930,
     .image = "imgPosition",
     .imageClicked = "imgPositionClicked",
     .label = "Position",
     .page = "fraPosition",
     .pageCaption = "Position",
     .pageHeight = 7440,
     .iconWord = "position",
     .iconLeft = ICON_LEFT,
     .iconTop = ICON_TOP,
     .rows = positionPageRows,
     .innerFrame = true,
     .iconTooltip = "Opens the Position tab",
     .balloon = {.controlledBy = S::Tooltips,
                 .title = "Help on Tablet Positioning",
                 .text = POSITION_HELP},
     .innerBalloonSwitch = S::BalloonTooltips},
    {.key = "development",
     .button = "fraDevelopmentButton",
     .buttonLeft = 5490,
     .buttonWidth = 1065,
     .image = "imgDevelopment",
     .imageClicked = "imgDevelopmentClicked",
     .label = "Development",
     .page = "fraDevelopment",
     .pageCaption = "Development",
     .pageHeight = 6663,
     .iconWord = "development",
     .iconLeft = ICON_LEFT,
     .iconTop = ICON_TOP,
     .rows = developmentPageRows,
     .innerFrame = true,
     .iconTooltip = "Opens the Development tab",
     .balloon = {.controlledBy = S::BalloonTooltips,
                 .title = "Help on the Development Tab",
                 .text = DEVELOPMENT_HELP},
     .innerBalloonSwitch = S::BalloonTooltips},
    {.key = "window",
     .button = "fraWindowButton",
     .buttonLeft = 6615,
     .buttonWidth = 975,
     .image = "imgWindow",
     .imageClicked = "imgWindowClicked",
     .label = "Window",
     .page = "fraWindow",
     .pageCaption = "Window",
     .pageHeight = 6300,
     .iconWord = "windows",
     .iconLeft = ICON_LEFT,
     .iconTop = ICON_TOP,
     .rows = windowPageRows,
     .innerFrame = true,
     .iconTooltip = "Opens the Window tab",
     .balloon = {.controlledBy = S::Tooltips,
                 .title = "Help on the Quirk Mode Options",
                 .text = WINDOW_HELP},
     .innerBalloonSwitch = S::Tooltips,
     .pressedIconTooltip = true,
     .labelTooltipKept = true},
    {.key = "about",
     .button = "fraAboutButton",
     .buttonLeft = 7695,
     .buttonWidth = 975,
     .image = "imgAbout",
     .imageClicked = "imgAboutClicked",
     .label = "About",
     .page = "fraAbout",
     .pageCaption = "About",
     .pageHeight = 8580,
     .iconWord = "about",
     .iconLeft = ICON_LEFT,
     .iconTop = ICON_TOP,
     .rows = aboutPageRows,
     .innerFrame = false,
     .iconTooltip = "Opens the About tab",
     .balloon = {.controlledBy = S::Tooltips, .title = "Help on the About Tab", .text = ABOUT_HELP},
     .innerBalloonSwitch = S::Tooltips,
     .pressedIconTooltip = false},
});

// Puts position and development before fonts and sounds, unlike the button order. The array is
// fixed at eight entries, one per tab.
constexpr std::array<const char*, 8> lastTabOrder = {"general", "config", "position", "development",
                                                     "fonts",   "sounds", "window",   "about"};

} // namespace

std::span<const PrefsTab> prefsTabs() {
    return tabs;
}

// A linear scan with strcmp, so key must not be null; an unknown key gives nullptr.
const PrefsTab* fFindPrefsTab(const char* key) {
    for (const PrefsTab& tab : tabs) {
        if (std::strcmp(tab.key, key) == 0) {
            return &tab;
        }
    }
    return nullptr;
}

std::span<const PrefsRow* const> fAllPrefsRows() {
    // The function-local static is built once on first call. The pointers it holds point into the
    // page tables, which the Sounds and Window pages keep in namespace-scope storage.
    static const std::vector<const PrefsRow*> all = [] {
        std::vector<const PrefsRow*> rows;
        for (const PrefsTab& tab : tabs) {
            for (const PrefsRow& row : tab.rows()) {
                rows.push_back(&row);
            }
        }
        for (const PrefsRow& row : buttonRowRows()) {
            rows.push_back(&row);
        }
        return rows;
    }();
    return all;
}

// Searches every row of the window, including the button row's rows.
const PrefsRow* fFindPrefsRow(const char* name) {
    return fFindRow(fAllPrefsRows(), name);
}

// Correct only while About stays the last entry of tabs.
const PrefsTab& fAboutTab() {
    return tabs.back();
}

// Keys in the order showLastTab compares them, not the order of the buttons.
std::span<const char* const> showLastTabOrder() {
    return lastTabOrder;
}
