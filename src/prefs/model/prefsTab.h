#pragma once
// A tab of the preferences window: key, button, icons, page and the rows of
// its page.
#include "prefs/model/prefsRows.h"
#include "prefs/model/prefsTwips.h"

#include <QString>
#include <span>

struct PrefsTab {
    const char* key;          // the value stored in lastSelectedTab
    const char* button;       // the borderless frame holding the icons and label
    qint32 buttonLeft;        // twips
    qint32 buttonWidth;       // twips
    const char* image;        // normal icon
    const char* imageClicked; // pressed icon
    const char* label;        // under the icon
    const char* page;         // the captioned page frame
    const char* pageCaption;
    qint32 pageHeight;    // fixed, twips
    const char* iconWord; // the word the icon files are named with
    qint32 iconLeft;      // the icon's place in its button, twips
    qint32 iconTop;
    std::span<const PrefsRow> (*rows)(); // the page's controls
    bool innerFrame;                     // the rows sit in a borderless frame inside the page
    const char* iconTooltip;             // of the normal icon, while enableTooltips is on
    BalloonText balloon;                 // over the page
    HelpSwitch innerBalloonSwitch;       // the same balloon over the inner frame, switched so
    bool pressedIconTooltip = true;      // the pressed icon has the normal one's tooltip
    bool labelTooltipKept = false;       // the label has it too, kept when tooltips go off
};

inline constexpr qint32 TAB_BUTTON_TOP = -15;
inline constexpr qint32 TAB_BUTTON_HEIGHT = 1140;
inline constexpr qint32 TAB_ICON_SIZE = 600;
inline constexpr qint32 PAGE_TOP = 1150;
inline constexpr qint32 PAGE_LEFT = 240;

// The caption under a tab's icon: "lbl" and the page's name after "fra".
QString fTabLabelName(const PrefsTab& tab);
