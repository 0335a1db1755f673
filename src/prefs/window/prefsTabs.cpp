/*
 * Holds the fixed table of preference tabs in declaration order, and the lookups over it. Lookups
 * go by tab key, by row name across every tab and the button row, and to the last entry as the
 * About tab. A second key order is kept in lastTabOrder. Every lookup is a linear scan. The
 * combined row list is built once on first use and stores addresses of rows, not copies.
 */
#include "prefs/window/prefsTabs.h"

#include <array>
#include <cstring>
#include <vector>

namespace {

// Five of the eight tabs use this pair. General and config use 165 in place of ICON_LEFT with
// ICON_TOP, and fonts uses 180 and 195.
constexpr qint32 ICON_LEFT = 160;
constexpr qint32 ICON_TOP = 225;

using S = HelpSwitch;
// Each help text is used once, in the help entry of the tab it is named after.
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

// std::to_array deduces the size, so adding an entry needs no count change. Entries are
// aggregate-initialised in PrefsTab's member order, and trailing members an entry leaves out take
// their defaults; only window and about spell out the final flags.
constexpr std::array tabs = std::to_array<PrefsTab>({
    {"general",
     "fraGeneralButton",
     240,
     930,
     "imgGeneral",
     "imgGeneralClicked",
     "General",
     "fraGeneral",
     "General",
     3422,
     "general",
     165,
     ICON_TOP,
     generalPageRows,
     true,
     "Opens the general tab",
     {S::BalloonTooltips, "Help on Essential Configuration", GENERAL_HELP},
     S::BalloonTooltips},
    {"config",
     "fraConfigButton",
     1215,
     930,
     "imgConfig",
     "imgConfigClicked",
     "Config.",
     "fraConfig",
     "Configuration",
     4852,
     "config",
     165,
     ICON_TOP,
     configPageRows,
     true,
     "Opens the configuration tab",
     {S::Tooltips, "Help on Configuration", CONFIG_HELP},
     S::Tooltips},
    {"fonts",
     "fraFontsButton",
     2280,
     930,
     "imgFonts",
     "imgFontsClicked",
     "Fonts",
     "fraFonts",
     "Fonts",
     3615,
     "font",
     180,
     195,
     fontsPageRows,
     true,
     "Opens the Fonts tab",
     {S::BalloonTooltips, "Help on Setting the Fonts", FONTS_HELP},
     S::BalloonTooltips},
    {"sounds",
     "fraSoundsButton",
     3315,
     930,
     "imgSounds",
     "imgSoundsClicked",
     "Sounds",
     "fraSounds",
     "Sounds",
     1965,
     "sounds",
     ICON_LEFT,
     ICON_TOP,
     soundsPageRows,
     true,
     "Opens the Sounds tab",
     {S::Tooltips, "Help on Configuring Sounds", SOUNDS_HELP},
     S::Tooltips},
    {"position",
     "fraPositionButton",
     4410,
     930,
     "imgPosition",
     "imgPositionClicked",
     "Position",
     "fraPosition",
     "Position",
     7440,
     "position",
     ICON_LEFT,
     ICON_TOP,
     positionPageRows,
     true,
     "Opens the Position tab",
     {S::Tooltips, "Help on Tablet Positioning", POSITION_HELP},
     S::BalloonTooltips},
    {"development",
     "fraDevelopmentButton",
     5490,
     1065,
     "imgDevelopment",
     "imgDevelopmentClicked",
     "Development",
     "fraDevelopment",
     "Development",
     6663,
     "development",
     ICON_LEFT,
     ICON_TOP,
     developmentPageRows,
     true,
     "Opens the Development tab",
     {S::BalloonTooltips, "Help on the Development Tab", DEVELOPMENT_HELP},
     S::BalloonTooltips},
    {"window",
     "fraWindowButton",
     6615,
     975,
     "imgWindow",
     "imgWindowClicked",
     "Window",
     "fraWindow",
     "Window",
     6300,
     "windows",
     ICON_LEFT,
     ICON_TOP,
     windowPageRows,
     true,
     "Opens the Window tab",
     {S::Tooltips, "Help on the Quirk Mode Options", WINDOW_HELP},
     S::Tooltips,
     true,
     true},
    {"about",
     "fraAboutButton",
     7695,
     975,
     "imgAbout",
     "imgAboutClicked",
     "About",
     "fraAbout",
     "About",
     8580,
     "about",
     ICON_LEFT,
     ICON_TOP,
     aboutPageRows,
     false,
     "Opens the About tab",
     {S::Tooltips, "Help on the About Tab", ABOUT_HELP},
     S::Tooltips,
     false},
});

// Holds the same eight keys as the table in another order, with position and development before
// fonts and sounds. Its size is fixed at 8, so it must be edited by hand when a tab is added or
// removed.
constexpr std::array<const char*, 8> lastTabOrder = {"general", "config", "position", "development",
                                                     "fonts",   "sounds", "window",   "about"};

} // namespace

std::span<const PrefsTab> prefsTabs() {
    return tabs;
}

QString fTabLabelName(const PrefsTab& tab) {
    // Drops the first three characters of the page name: page "fraGeneral" gives "lblGeneral". A
    // page name shorter than three characters yields just "lbl".
    return QStringLiteral("lbl") + QString::fromUtf8(tab.page).mid(3);
}

// strcmp needs a non-null key. An unknown key gives nullptr.
const PrefsTab* fFindPrefsTab(const char* key) {
    for (const PrefsTab& tab : tabs) {
        if (std::strcmp(tab.key, key) == 0) {
            return &tab;
        }
    }
    return nullptr;
}

std::span<const PrefsRow* const> fAllPrefsRows() {
    // Tab rows come first, in table order, then the button row's rows. The vector keeps their
    // addresses for the rest of the process, so those rows must outlive it.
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

const PrefsRow* fFindPrefsRow(const char* name) {
    for (const PrefsRow* row : fAllPrefsRows()) {
        // The first match wins. A name used in two tabs resolves to the earlier tab's row, and tab
        // rows win over button-row rows.
        if (std::strcmp(row->name, name) == 0) {
            return row;
        }
    }
    return nullptr;
}

const PrefsTab& fAboutTab() {
    // Depends on About being the table's last entry; reordering the table changes what this
    // returns.
    return tabs.back();
}

std::span<const char* const> showLastTabOrder() {
    return lastTabOrder;
}
