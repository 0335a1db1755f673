// The About page: version, people, target, the four buttons and the about text.
#include "prefs/pages/prefsPages.h"
#include "prefs/values/aboutCommands.h"

#include <QtGlobal>
#include <array>

namespace {
using K = ControlKind;
// Left edge of the value column. Captions start at 300 and are 1600 wide, so they end at 1900, 50
// twips short of it; the major version digit starts here too.
constexpr qint32 NAME_LEFT = 1950;
constexpr qint32 CAPTION_WIDTH = 1600;
// The buttons stand in a column at the right. Each is 1470 wide, so it ends at 8250, and they
// share the tops of the caption rows, 375 twips apart from 360.
constexpr qint32 BUTTON_LEFT = 6780;
#if Q_PROCESSOR_WORDSIZE == 8
// Q_PROCESSOR_WORDSIZE is the pointer size in bytes, so the target bits caption names the build's
// word size.
constexpr const char* WORD_SIZE = "(64-bit)";
#else
constexpr const char* WORD_SIZE = "(32-bit)";
#endif
// Designated initializers must follow PrefsRow's declaration order, and to_array sizes the table
// from the count of rows. The dots label spans 2190 to 2790, across the minor digit at 2340, and
// the revision starts at 2790 where it ends. The scrollbar cover, 7980 to 8400, overlaps the
// text's right edge at 8310 and is 300 twips taller.
const std::array rows = std::to_array<PrefsRow>({
    {.name = "lblVersion",
     .kind = K::Label,
     .caption = "Version",
     .at = {300, 360, CAPTION_WIDTH, 255}},
    {.name = "lblMajorVersion", .kind = K::Label, .caption = "0", .at = {NAME_LEFT, 360, 240, 255}},
    {.name = "lblDotDot", .kind = K::Label, .caption = ".        .", .at = {2190, 360, 600, 255}},
    {.name = "lblMinorVersion", .kind = K::Label, .caption = "0", .at = {2340, 360, 240, 255}},
    {.name = "lblRevisionNum", .kind = K::Label, .caption = "0", .at = {2790, 360, 400, 255}},
    {.name = "lblOriginator",
     .kind = K::Label,
     .caption = "Originator",
     .at = {300, 735, CAPTION_WIDTH, 255}},
    {.name = "lblOriginatorName",
     .kind = K::Label,
     .caption = "The planet developers",
     .at = {NAME_LEFT, 735, 4800, 255}},
    {.name = "lblDeveloper",
     .kind = K::Label,
     .caption = "Current Developer",
     .at = {300, 1110, CAPTION_WIDTH, 255}},
    {.name = "lblDeveloperName",
     .kind = K::Label,
     .caption = "The planet developers",
     .at = {NAME_LEFT, 1110, 4800, 255}},
    {.name = "lblTarget",
     .kind = K::Label,
     .caption = "Target",
     .at = {300, 1485, CAPTION_WIDTH, 255}},
    {.name = "lblTargetName",
     .kind = K::Label,
     .caption = "Linux desktops: X11 and XWayland",
     .at = {NAME_LEFT, 1485, 4800, 255}},
    {.name = "lblTargetBits",
     .kind = K::Label,
     .caption = WORD_SIZE,
     .at = {NAME_LEFT, 1740, 2000, 255}},
    {.name = "btnUpdate",
     .kind = K::Button,
     .caption = "&Update",
     .at = {BUTTON_LEFT, 360, 1470, 360},
     .handler = plainHandler<btnUpdate_Click>,
     .tooltip = "Here you can visit the update location where you can download new versions of "
                "the programs."},
    {.name = "btnFacebook",
     .kind = K::Button,
     .caption = "&Facebook",
     .at = {BUTTON_LEFT, 735, 1470, 360},
     .handler = plainHandler<btnFacebook_Click>,
     .tooltip = "Visit the users' group of all this maker's programs."},
    {.name = "btnAboutDebugInfo",
     .kind = K::Button,
     .caption = "Debug &Info.",
     .at = {BUTTON_LEFT, 1110, 1470, 360},
     .handler = plainHandler<btnAboutDebugInfo_Click>,
     .tooltip = "This gives access to the debugging tool"},
    {.name = "btnDonate",
     .kind = K::Button,
     .caption = "&Donate",
     .at = {BUTTON_LEFT, 1485, 1470, 360},
     .handler = plainHandler<btnDonate_Click>,
     .tooltip =
         "Buy me a Kofi! This button opens a browser window and connects to Kofi donation page"},
    {.name = "txtAboutText",
     .kind = K::AboutText,
     .caption = "planet",
     .at = {300, 2205, 8010, 6135}},
    // Over the text's scroll bar; the window moves it to its place when it lays out.
    {.name = "fraScrollbarCover", .kind = K::Frame, .at = {7980, 2205, 420, 6435}},
});
} // namespace

// The span views the namespace-scope array, so it stays valid for the whole run.
std::span<const PrefsRow> aboutPageRows() {
    return rows;
}
