// The Development page: debugging, the double-click command, the files it opens.
#include "prefs/pages/prefsPages.h"
#include "prefs/values/aboutCommands.h"
#include "prefs/values/prefsFileChooser.h"
#include "prefs/values/prefsHandlers.h"
#include "settings/settingsKeyNames.h"

#include <array>

namespace {
using K = ControlKind;
// Width of the path boxes that share their line with a chooser button.
constexpr qint32 PATH_WIDTH = 4650;
// 2700 + 4650 + 120 = 7470. The 480-wide button then ends at 7950, where full-width 5250 controls
// end too, inside the 8190 inner width.
constexpr qint32 CHOOSER_LEFT = CONTROL_LEFT + PATH_WIDTH + 120;
// Stored as the item's index: 0 is Debug OFF and 1 is Debug ON.
constexpr const char* DEBUG_MODES[] = {"Debug OFF", "Debug ON"};
// Chooser buttons sit 15 twips higher than their boxes and are 30 taller, so their centres match:
// 2145 + 172.5 and 2160 + 157.5 both give 2317.5. Rows inside fraDefaultEditor take their places
// from the frame's top left, which is at 0, 3160 on the page; its note ends at 415 + 750 = 1165,
// inside the frame's 1260. lblGitHub has only a design tooltip, shown whatever the settings say,
// and its handler runs on a double-click. txtDblClickCommand and txtOpenFile have no handler.
const std::array rows = std::to_array<PrefsRow>({
    {.name = "cmbDebug",
     .kind = K::List,
     .label = "Debug :",
     .note = "Turning on the debugging will provide extra information in the debug window.  *",
     .setting = KEY_DEBUG,
     .at = {CONTROL_LEFT, 120, 1800, 315},
     .noteAt = {CONTROL_LEFT, 520, 5250, 500},
     .handler = controlsHandler<cmbDebug_Click>,
     .tooltip = "Choose to set debug mode.",
     .items = DEBUG_MODES},
    {.name = "txtDblClickCommand",
     .kind = K::TextBox,
     .label = "DblClick Command :",
     .note = "Default command to run when the stamp receives a double-click eg "
             "/usr/bin/nm-connection-editor",
     .setting = KEY_DBL_CLICK_COMMAND,
     .at = {CONTROL_LEFT, 1140, 5250, 315},
     .noteAt = {CONTROL_LEFT, 1540, 5250, 500},
     .tooltip = "Enter a Linux command for the gauge to operate when double-clicked."},
    {.name = "txtOpenFile",
     .kind = K::TextBox,
     .label = "Open File :",
     .note = "Shift+double-clicking on the widget image will open this file. ",
     .setting = KEY_OPEN_FILE,
     .at = {CONTROL_LEFT, 2160, PATH_WIDTH, 315},
     .noteAt = {CONTROL_LEFT, 2560, 5250, 500},
     .tooltip = "Enter a particular file for the gauge to run or open when double-clicked."},
    {.name = "btnOpenFile",
     .kind = K::Button,
     .caption = "...",
     .at = {CHOOSER_LEFT, 2145, 480, 345},
     .handler = controlsHandler<btnOpenFile_Click>,
     .tooltip = "Click to select a particular file for the gauge to run or open when "
                "double-clicked."},
    {.name = "fraDefaultEditor", .kind = K::Frame, .at = {0, 3160, INNER_WIDTH, 1260}},
    {.name = "txtDefaultEditor",
     .kind = K::TextBox,
     .caption = "eg. /home/yourname/src/planet/CMakeLists.txt",
     .label = "Default Editor :",
     .note = "For development only: the path of this widget's project file goes here. It works "
             "only with the source code unpacked locally and debugging switched on.",
     .setting = KEY_DEFAULT_EDITOR,
     .at = {CONTROL_LEFT, 15, PATH_WIDTH, 315},
     .noteAt = {CONTROL_LEFT, 415, 5250, 750},
     .parent = "fraDefaultEditor",
     .handler = controlsHandler<txtDefaultEditor_Change>,
     .designTooltip = "The path of this program's project file goes here; it works only with the "
                      "source unpacked locally and debugging on."},
    {.name = "btnDefaultEditor",
     .kind = K::Button,
     .caption = "...",
     .at = {CHOOSER_LEFT, 0, 480, 345},
     .parent = "fraDefaultEditor",
     .handler = controlsHandler<btnDefaultEditor_Click>,
     .tooltip = "Click to choose this program's project file for editing; you need its source "
                "code for that."},
    {.name = "lblGitHub",
     .kind = K::LinkLabel,
     .caption = "The source code of this widget is published online: double-click here to visit "
                "its page.",
     .at = {CONTROL_LEFT, 4560, 5250, 500},
     .handler = plainHandler<lblGitHub_DblClick>,
     .designTooltip = "Double Click to visit github"},
});
} // namespace

// Span over the static table; it stays valid for the whole run.
std::span<const PrefsRow> developmentPageRows() {
    return rows;
}
