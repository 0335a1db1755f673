// The controls of the preferences window outside its pages: the button row,
// the asterisk note and the corner-resize box. Their tops follow the tab shown.
#include "prefs/pages/prefsRows.h"

#include <array>

namespace {
using K = ControlKind;
constexpr qint32 ROW_TOP = 4722;  // below the General page, the page shown first
constexpr qint32 TWO_LINES = 480; // the asterisk note wraps in the designed font
const std::array rows = std::to_array<PrefsRow>({
    {"btnHelp", K::Button, "Help", nullptr, nullptr, nullptr, {240, ROW_TOP, 1320, 360}},
    {"lblAsterix",
     K::Label,
     "All controls marked with a * take effect immediately.",
     nullptr,
     nullptr,
     nullptr,
     {1920, ROW_TOP, 3870, TWO_LINES}},
    {"chkEnableResizing",
     K::CheckBox,
     "Enable Corner Resize",
     nullptr,
     nullptr,
     nullptr,
     {3225, ROW_TOP, 2250, 360},
     {},
     nullptr,
     {},
     false},
    {"btnSave", K::Button, "&Save", nullptr, nullptr, nullptr, {5980, ROW_TOP, 1320, 360}},
    {"btnCancel", K::Button, "&Close", nullptr, nullptr, nullptr, {7350, ROW_TOP, 1320, 360}},
});
} // namespace

std::span<const PrefsRow> buttonRowRows() {
    return rows;
}
