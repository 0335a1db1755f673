// The About page: version, people, target, the four buttons and the about text.
#include "prefs/pages/prefsRows.h"
#include "prefs/values/aboutCommands.h"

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
    {.name = "btnUpdate",
     .kind = K::Button,
     .caption = "&Update",
     .label = nullptr,
     .note = nullptr,
     .setting = nullptr,
     .at = {BUTTON_LEFT, 360, 1470, 360},
     .handler = plainHandler<btnUpdate_Click>,
     .tooltip = "Here you can visit the update location where you can download new versions of "
                "the programs."},
    {.name = "btnFacebook",
     .kind = K::Button,
     .caption = "&Facebook",
     .label = nullptr,
     .note = nullptr,
     .setting = nullptr,
     .at = {BUTTON_LEFT, 735, 1470, 360},
     .handler = plainHandler<btnFacebook_Click>,
     .tooltip = "Visit the users' group of all this maker's programs."},
    {.name = "btnAboutDebugInfo",
     .kind = K::Button,
     .caption = "Debug &Info.",
     .label = nullptr,
     .note = nullptr,
     .setting = nullptr,
     .at = {BUTTON_LEFT, 1110, 1470, 360},
     .handler = plainHandler<btnAboutDebugInfo_Click>,
     .tooltip = "This gives access to the debugging tool"},
    {.name = "btnDonate",
     .kind = K::Button,
     .caption = "&Donate",
     .label = nullptr,
     .note = nullptr,
     .setting = nullptr,
     .at = {BUTTON_LEFT, 1485, 1470, 360},
     .handler = plainHandler<btnDonate_Click>,
     .tooltip =
         "Buy me a Kofi! This button opens a browser window and connects to Kofi donation page"},
    {"txtAboutText", K::AboutText, "planet", nullptr, nullptr, nullptr, {300, 2205, 8010, 6135}},
    // Over the text's scroll bar; the window moves it to its place when it lays out.
    {"fraScrollbarCover", K::Frame, nullptr, nullptr, nullptr, nullptr, {7980, 2205, 420, 6435}},
});
} // namespace

std::span<const PrefsRow> aboutPageRows() {
    return rows;
}
