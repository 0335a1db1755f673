/*
 * Holds the preferences window's help text as three constant tables, each handed out as a
 * read-only span over static storage. plain pairs each control's object name with its tooltip,
 * with a few entries marked keptWhenOff; design holds a second, smaller set of control tooltips.
 * balloons gives each tab frame, most inner frames and two further controls a title, a paragraph
 * and the HelpSwitch setting that governs it. Texts used by several entries are named constants,
 * so a change to one reaches every entry that shares it.
 */
#include "prefs/help/prefsHelpTexts.h"

#include <array>

namespace {

// Shared by cmbAspectHiddenLabel in both plain and design, so that label carries the same
// paragraph in either table.
constexpr const char* POSITION_HIDDEN =
    "Tablets only. Don't fiddle with this unless you really know what you are doing. Here you "
    "can choose whether this planet widget is hidden by default in either landscape or portrait "
    "mode or not at all. This option allows you to have certain widgets that do not obscure the "
    "screen in either landscape or portrait. If you accidentally set it so you can't find your "
    "widget on screen then change the setting here to NONE.";
// Used by three entries of plain: the font label, the font note and the Fonts tab's preferred-font
// label.
constexpr const char* SUGGESTED_FONT =
    "We suggest Centurion Light SF at 8 points, a font shipped in the program's folder.";
// Given to the font size box and to its label, so hovering either shows the same words.
constexpr const char* FONT_SIZE = "Choose a font size that fits the text boxes";
// Used for the read-only current-size box and for the Fonts tab label beside it.
constexpr const char* CURRENT_SIZE =
    "Disabled for manual input. Shows the current font size when form resizing is enabled.";
// The paragraph of both position balloons, fraPosition and fraPositionInner; no plain tooltip uses
// it.
constexpr const char* POSITION_HELP =
    "This tab allows you to determine the X and Y positioning of your widget in landscape and "
    "portrait screen modes. Best left well alone unless you use Linux on a tablet.";

// std::to_array deduces the length from the list, so adding or removing an entry needs no count to
// change, and the span keeps this order. Each tab icon appears twice, as the normal and the
// Clicked image, with the same text, and lblWindow repeats the Window icon's text. Only lblWindow
// and cmbAspectHiddenLabel set keptWhenOff; every other entry takes the default false.
constexpr auto plain = std::to_array<PlainTooltip>({
    {"imgConfig", "Opens the configuration tab"},
    {"imgConfigClicked", "Opens the configuration tab"},
    {"imgDevelopment", "Opens the Development tab"},
    {"imgDevelopmentClicked", "Opens the Development tab"},
    {"imgPosition", "Opens the Position tab"},
    {"imgPositionClicked", "Opens the Position tab"},
    {"imgSounds", "Opens the Sounds tab"},
    {"imgSoundsClicked", "Opens the Sounds tab"},
    {"imgWindow", "Opens the Window tab"},
    {"imgWindowClicked", "Opens the Window tab"},
    {"lblWindow", "Opens the Window tab", true},
    {"imgFonts", "Opens the Fonts tab"},
    {"imgFontsClicked", "Opens the Fonts tab"},
    {"imgGeneral", "Opens the general tab"},
    {"imgGeneralClicked", "Opens the general tab"},
    {"imgAbout", "Opens the About tab"},
    {"btnSave", "Save the changes you have made to the preferences"},
    {"btnHelp", "Open the help utility"},
    {"btnCancel", "Close the utility"},
    {"cmbAspectHiddenLabel", POSITION_HIDDEN, true},
    {"chkGenStartup",
     "Check this box to enable the automatic start of the program when Linux is started."},
    {"chkGaugeFunctions",
     "When checked this box enables any functionality. Any adjustment takes place instantly. "},
    {"txtPortraitYoffset",
     "Field to hold the vertical offset for the widget position in portrait mode."},
    {"txtPortraitHoffset",
     "Field to hold the horizontal offset for the widget position in portrait mode."},
    {"txtLandscapeHoffset",
     "Field to hold the horizontal offset for the widget position in landscape mode."},
    {"txtLandscapeVoffset",
     "Field to hold the vertical offset for the widget position in landscape mode."},
    {"cmbWidgetLandscape",
     "The widget can be locked into landscape mode, it ensures that the widget always appears "
     "where you want it to. Using the fields below, you can assign a default x/y position for "
     "Landscape mode. "},
    {"cmbWidgetPortrait",
     "The widget can be locked into portrait mode, it ensures that the widget always appears "
     "where you want it to. Using the fields below, you can assign a default x/y position for "
     "portrait mode. "},
    {"cmbWidgetPosition",
     "Tablets only. The widget can be positioned proportionally when switching between "
     "portrait/landscape. If you want to enable this, disable the options below."},
    {"cmbAspectHidden",
     " Here you can choose whether the widget is hidden by default in either landscape or "
     "portrait mode or not at all. This allows you to have certain widgets that do not obscure "
     "the screen in one mode or another. If you accidentally set it so you can't find it on "
     "screen then change the setting here to none."},
    {"chkEnableSounds",
     "Check this box to enable or disable all of the sounds used during any animation on the "
     "main screen."},
    {"btnDefaultEditor",
     "Click to choose this program's project file for editing; you need its source code for "
     "that."},
    {"txtDblClickCommand", "Enter a Linux command for the gauge to operate when double-clicked."},
    {"btnOpenFile",
     "Click to select a particular file for the gauge to run or open when double-clicked."},
    {"txtOpenFile", "Enter a particular file for the gauge to run or open when double-clicked."},
    {"cmbDebug", "Choose to set debug mode."},
    {"txtPrefsFontSize", FONT_SIZE},
    {"txtPrefsFontSizeLabel", FONT_SIZE},
    {"btnPrefsFont", "The Font Selector."},
    {"txtPrefsFont",
     "Disabled for manual input. Choose a font via the font selector to be used only for this "
     "preferences window"},
    {"txtPrefsFontLabel", SUGGESTED_FONT},
    {"txtPrefsFontNote", SUGGESTED_FONT},
    {"lblFontsTabPreferred", SUGGESTED_FONT},
    {"txtPrefsFontCurrentSize", CURRENT_SIZE},
    {"lblCurrentFontsTab", CURRENT_SIZE},
    {"cmbWindowLevel",
     "You can determine the window position here. Set to bottom to keep the widget below other "
     "windows."},
    {"cmbHidingTime", "."},
    {"chkEnableResizing", "Provides an alternative method of supporting high DPI screens."},
    {"chkPreventDragging",
     "Checking this box turns off the ability to drag the program with the mouse. The locking in "
     "position effect takes place instantly."},
    {"chkIgnoreMouse", "Checking this box causes the program to ignore all mouse events."},
    {"sliOpacity",
     "Set the transparency of the program. Any change in opacity takes place instantly."},
    {"cmbScrollWheelDirection",
     "To change the direction of the mouse scroll wheel when resiziing the planet gauge."},
    {"chkEnableBalloonTooltips",
     "Check the box to enable larger balloon tooltips for all controls on the main program"},
    {"chkShowTaskbar", "Check the box to show the widget in the taskbar"},
    {"chkEnableTooltips", "Check the box to enable tooltips for all controls on the main program"},
    {"sliGaugeSize",
     "Adjust to a percentage of the original size. Any adjustment in size takes place instantly "
     "(you can also use Ctrl+Mousewheel hovering over the planet itself)."},
    {"btnFacebook", "Visit the users' group of all this maker's programs."},
    {"btnAboutDebugInfo", "This gives access to the debugging tool"},
    {"btnDonate",
     "Buy me a Kofi! This button opens a browser window and connects to Kofi donation page"},
    {"btnUpdate",
     "Here you can visit the update location where you can download new versions of the "
     "programs."},
});

// Repeats cmbAspectHiddenLabel from plain with the same text but without keptWhenOff. Its other
// four entries have no counterpart in plain; plain has btnDefaultEditor, while this table has
// txtDefaultEditor.
constexpr auto design = std::to_array<PlainTooltip>({
    {"lblGitHub", "Double Click to visit github"},
    {"sliGaugeSizeLabel",
     "Adjust to a percentage of the original size. You can also use Ctrl+Mousewheel."},
    {"cmbScrollWheelDirectionLabel",
     "To change the direction of the mouse scroll wheel when resiziing the globe gauge."},
    {"txtDefaultEditor",
     "The path of this program's project file goes here; it works only with the source "
     "unpacked locally and debugging on."},
    {"cmbAspectHiddenLabel", POSITION_HIDDEN},
});

using S = HelpSwitch;
// Each title and text pair below is shared by a tab's frame and its inner frame, so editing the
// constant changes both balloons together.
constexpr const char* CONFIG_TITLE = "Help on Configuration";
constexpr const char* CONFIG_HELP =
    "The configuration panel is the location for optional configuration items. These items "
    "change how planet operates, configure them to suit your needs and your mode of operation.";
constexpr const char* DEVELOPMENT_TITLE = "Help on the Development Tab";
constexpr const char* DEVELOPMENT_HELP =
    "This tab contains elements that will assist in debugging and developing this program "
    "further. ";
constexpr const char* FONTS_TITLE = "Help on Setting the Fonts";
constexpr const char* FONTS_HELP =
    "The font chosen here applies to the preferences window only, as the widget itself shows no "
    "text. We suggest Centurion Light SF at 8 points, which ships in the program's folder. "
    "Choose a small font of about 8 points.";
constexpr const char* GENERAL_TITLE = "Help on Essential Configuration";
constexpr const char* GENERAL_HELP =
    "The General Panel contains the most important user-configurable items required for the "
    "program to operate correctly.";
constexpr const char* POSITION_TITLE = "Help on Tablet Positioning";
constexpr const char* SOUNDS_TITLE = "Help on Configuring Sounds";
constexpr const char* SOUNDS_HELP =
    "This panel configures the sounds that occur within the widget. Some of its animations have "
    "sounds, and they are controlled here.";
constexpr const char* WINDOW_TITLE = "Help on the Quirk Mode Options";
constexpr const char* WINDOW_HELP =
    "Opacity and window level are unusual settings for a Linux program. They are here because "
    "this widget reproduces an older widget of the same name, as an experiment in implementing "
    "such a feature.";

// Each frame except fraAbout has an outer and an Inner entry with the same title and text. Their
// switches agree for every tab but Position, where fraPosition follows Tooltips and
// fraPositionInner follows BalloonTooltips. chkEnableResizing and txtPrefsFontCurrentSize also
// have entries in plain, so those two controls carry both a plain tooltip and a balloon, with
// different wording.
constexpr auto balloons = std::to_array<BalloonHelpRow>({
    {"fraAbout", S::Tooltips, "Help on the About Tab",
     "The About tab tells you all about this program and how it was made."},
    {"fraConfig", S::Tooltips, CONFIG_TITLE, CONFIG_HELP},
    {"fraConfigInner", S::Tooltips, CONFIG_TITLE, CONFIG_HELP},
    {"fraDevelopment", S::BalloonTooltips, DEVELOPMENT_TITLE, DEVELOPMENT_HELP},
    {"fraDevelopmentInner", S::BalloonTooltips, DEVELOPMENT_TITLE, DEVELOPMENT_HELP},
    {"fraFonts", S::BalloonTooltips, FONTS_TITLE, FONTS_HELP},
    {"fraFontsInner", S::BalloonTooltips, FONTS_TITLE, FONTS_HELP},
    {"fraGeneral", S::BalloonTooltips, GENERAL_TITLE, GENERAL_HELP},
    {"fraGeneralInner", S::BalloonTooltips, GENERAL_TITLE, GENERAL_HELP},
    {"fraPosition", S::Tooltips, POSITION_TITLE, POSITION_HELP},
    {"fraPositionInner", S::BalloonTooltips, POSITION_TITLE, POSITION_HELP},
    {"fraSounds", S::Tooltips, SOUNDS_TITLE, SOUNDS_HELP},
    {"fraSoundsInner", S::Tooltips, SOUNDS_TITLE, SOUNDS_HELP},
    {"fraWindow", S::Tooltips, WINDOW_TITLE, WINDOW_HELP},
    {"fraWindowInner", S::Tooltips, WINDOW_TITLE, WINDOW_HELP},
    {"chkEnableResizing", S::Tooltips, "Help on Resizing",
     "This allows you to resize the whole prefs window by dragging the bottom right corner of the "
     "window. It provides an alternative method of supporting high DPI screens."},
    {"txtPrefsFontCurrentSize", S::BalloonTooltips, "Help on Setting the Font size Dynamically",
     "This is a read-only text box. It displays the current font as set when dynamic form "
     "resizing is enabled. Drag the right hand corner of the window downward and the form will "
     "auto-resize. This text box will display the resized font currently in operation for "
     "informational purposes only."},
});

} // namespace

// The array lives in static storage for the whole run, so the span never outlives it; its size is
// the entry count deduced above.
std::span<const PlainTooltip> plainTooltips() {
    return plain;
}

// Same static lifetime as plain; the five design entries come back in the order listed.
std::span<const PlainTooltip> designTooltips() {
    return design;
}

// The seventeen balloon rows, in table order, each with the setting that switches it.
std::span<const BalloonHelpRow> balloonHelpRows() {
    return balloons;
}
