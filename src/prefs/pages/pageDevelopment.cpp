// The Development page: debugging, the double-click command, the files it opens.
#include "prefs/pages/prefsRows.h"
#include "settings/settingsKeyNames.h"

#include <array>

namespace {
using K = ControlKind;
constexpr qint32 PATH_WIDTH = 4650;
constexpr qint32 CHOOSER_LEFT = CONTROL_LEFT + PATH_WIDTH + 120;
const std::array rows = std::to_array<PrefsRow>({
    {"cmbDebug",
     K::List,
     nullptr,
     "Debug :",
     "Turning on the debugging will provide extra information in the debug window.  *",
     KEY_DEBUG,
     {CONTROL_LEFT, 120, 1800, 315},
     {CONTROL_LEFT, 520, 5250, 500}},
    {"txtDblClickCommand",
     K::TextBox,
     nullptr,
     "DblClick Command :",
     "Default command to run when the stamp receives a double-click eg "
     "/usr/bin/nm-connection-editor",
     KEY_DBL_CLICK_COMMAND,
     {CONTROL_LEFT, 1140, 5250, 315},
     {CONTROL_LEFT, 1540, 5250, 500}},
    {"txtOpenFile",
     K::TextBox,
     nullptr,
     "Open File :",
     "Shift+double-clicking on the widget image will open this file. ",
     KEY_OPEN_FILE,
     {CONTROL_LEFT, 2160, PATH_WIDTH, 315},
     {CONTROL_LEFT, 2560, 5250, 500}},
    {"btnOpenFile", K::Button, "...", nullptr, nullptr, nullptr, {CHOOSER_LEFT, 2145, 480, 345}},
    {"fraDefaultEditor",
     K::Frame,
     nullptr,
     nullptr,
     nullptr,
     nullptr,
     {0, 3160, INNER_WIDTH, 1260}},
    {"txtDefaultEditor",
     K::TextBox,
     "eg. /home/yourname/src/planet/CMakeLists.txt",
     "Default Editor :",
     "For development only: the path of this widget's project file goes here. It works only "
     "with the source code unpacked locally and debugging switched on.",
     KEY_DEFAULT_EDITOR,
     {CONTROL_LEFT, 15, PATH_WIDTH, 315},
     {CONTROL_LEFT, 415, 5250, 750},
     "fraDefaultEditor"},
    {"btnDefaultEditor",
     K::Button,
     "...",
     nullptr,
     nullptr,
     nullptr,
     {CHOOSER_LEFT, 0, 480, 345},
     {},
     "fraDefaultEditor"},
    {"lblGitHub",
     K::LinkLabel,
     "The source code of this widget is published online: double-click here to visit its page.",
     nullptr,
     nullptr,
     nullptr,
     {CONTROL_LEFT, 4560, 5250, 500}},
});
} // namespace

std::span<const PrefsRow> developmentPageRows() {
    return rows;
}
