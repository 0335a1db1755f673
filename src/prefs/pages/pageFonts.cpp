// The Fonts page: the preferences window's own font.
#include "prefs/pages/prefsRows.h"
#include "settings/settingsKeyNames.h"

#include <array>

namespace {
using K = ControlKind;
const std::array rows = std::to_array<PrefsRow>({
    {"txtPrefsFont",
     K::ReadOnlyText,
     "Times New Roman",
     "Config Window Font:",
     "Choose a font to be used for the text in this preferences window alone. *",
     KEY_PREFS_FONT,
     {CONTROL_LEFT, 120, 3000, 315},
     {CONTROL_LEFT, 500, 5250, 500}},
    {"btnPrefsFont", K::Button, "Font", nullptr, nullptr, nullptr, {5820, 105, 900, 345}},
    {"txtPrefsFontSize",
     K::ReadOnlyText,
     "8",
     "Font Size :",
     "The chosen font size *",
     KEY_PREFS_FONT_SIZE,
     {CONTROL_LEFT, 1080, 900, 315},
     {3720, 1110, 1980, 255}},
    {"txtPrefsFontCurrentSize",
     K::ReadOnlyText,
     nullptr,
     nullptr,
     nullptr,
     nullptr,
     {5820, 1080, 700, 315},
     {},
     nullptr,
     {},
     false},
    {"lblCurrentFontsTab",
     K::Label,
     "Current font",
     nullptr,
     nullptr,
     nullptr,
     {6620, 1110, 1330, 255},
     {},
     nullptr,
     {},
     false},
    {"lblFontsTabChanges",
     K::Label,
     "At the moment the font changes will only affect the preferences screen (that you are now "
     "using) as the main program has no visual text elements that can be adapted to a specific "
     "font.",
     nullptr,
     nullptr,
     nullptr,
     {CONTROL_LEFT, 1560, 5250, 1000}},
    {"lblFontsTabPreferred",
     K::Label,
     "My preferred font for this utility is Centurion Light SF at 8pt size.",
     nullptr,
     nullptr,
     nullptr,
     {CONTROL_LEFT, 2640, 5250, 500}},
});
} // namespace

std::span<const PrefsRow> fontsPageRows() {
    return rows;
}
