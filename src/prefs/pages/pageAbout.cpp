// The About page: version, people, target, the four buttons and the about text.
#include "prefs/pages/prefsRows.h"

#include <QtGlobal>
#include <array>

namespace {
using K = ControlKind;
constexpr qint32 NAME_LEFT = 1950;
constexpr qint32 CAPTION_WIDTH = 1600;
constexpr qint32 BUTTON_LEFT = 6780;
#if Q_PROCESSOR_WORDSIZE == 8
constexpr const char* WORD_SIZE = "(64-bit)";
#else
constexpr const char* WORD_SIZE = "(32-bit)";
#endif
const std::array rows = std::to_array<PrefsRow>({
    {"lblVersion", K::Label, "Version", nullptr, nullptr, nullptr, {300, 360, CAPTION_WIDTH, 255}},
    {"lblMajorVersion", K::Label, "0", nullptr, nullptr, nullptr, {NAME_LEFT, 360, 240, 255}},
    {"lblDotDot", K::Label, ".        .", nullptr, nullptr, nullptr, {2190, 360, 600, 255}},
    {"lblMinorVersion", K::Label, "0", nullptr, nullptr, nullptr, {2340, 360, 240, 255}},
    {"lblRevisionNum", K::Label, "0", nullptr, nullptr, nullptr, {2790, 360, 400, 255}},
    {"lblOriginator",
     K::Label,
     "Originator",
     nullptr,
     nullptr,
     nullptr,
     {300, 735, CAPTION_WIDTH, 255}},
    {"lblOriginatorName",
     K::Label,
     "The planet developers",
     nullptr,
     nullptr,
     nullptr,
     {NAME_LEFT, 735, 4800, 255}},
    {"lblDeveloper",
     K::Label,
     "Current Developer",
     nullptr,
     nullptr,
     nullptr,
     {300, 1110, CAPTION_WIDTH, 255}},
    {"lblDeveloperName",
     K::Label,
     "The planet developers",
     nullptr,
     nullptr,
     nullptr,
     {NAME_LEFT, 1110, 4800, 255}},
    {"lblTarget", K::Label, "Target", nullptr, nullptr, nullptr, {300, 1485, CAPTION_WIDTH, 255}},
    {"lblTargetName",
     K::Label,
     "Linux desktops: X11 and XWayland",
     nullptr,
     nullptr,
     nullptr,
     {NAME_LEFT, 1485, 4800, 255}},
    {"lblTargetBits", K::Label, WORD_SIZE, nullptr, nullptr, nullptr, {NAME_LEFT, 1740, 2000, 255}},
    {"btnUpdate", K::Button, "&Update", nullptr, nullptr, nullptr, {BUTTON_LEFT, 360, 1470, 360}},
    {"btnFacebook",
     K::Button,
     "&Facebook",
     nullptr,
     nullptr,
     nullptr,
     {BUTTON_LEFT, 735, 1470, 360}},
    {"btnAboutDebugInfo",
     K::Button,
     "Debug &Info.",
     nullptr,
     nullptr,
     nullptr,
     {BUTTON_LEFT, 1110, 1470, 360}},
    {"btnDonate", K::Button, "&Donate", nullptr, nullptr, nullptr, {BUTTON_LEFT, 1485, 1470, 360}},
    {"txtAboutText", K::AboutText, "planet", nullptr, nullptr, nullptr, {300, 2205, 8010, 6135}},
    // Over the text's scroll bar; the window moves it to its place when it lays out.
    {"fraScrollbarCover", K::Frame, nullptr, nullptr, nullptr, nullptr, {7980, 2205, 420, 6435}},
});
} // namespace

std::span<const PrefsRow> aboutPageRows() {
    return rows;
}
