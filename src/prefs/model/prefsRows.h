#pragma once
// One row of a page's table: everything the window knows of a control. Its
// kind, caption, label and note at its designed place in twips; the setting it
// loads from and Save writes; what a change of it does; the items of a list;
// its tooltips and balloon. Each page file holds one table of these; the load
// and Save orders name rows.
#include "prefs/model/prefsControlKinds.h"
#include "prefs/model/prefsTwips.h"

#include <span>

struct SliderRange {
    int minimum = 0;
    int maximum = 0;
    int designed = 0;
};

class PrefsControls;
struct PrefsRow;

// What a control does when its value changes (check box, list, text box,
// slider), when it is clicked (button) or double-clicked (link label). It gets
// the window's controls and the control's own row.
using PrefsHandler = void (*)(PrefsControls& controls, const PrefsRow& row);

// The setting that switches a balloon on.
enum class HelpSwitch { Tooltips, BalloonTooltips };

struct BalloonText {
    HelpSwitch controlledBy;
    const char* title;
    const char* text;
};

struct PrefsRow {
    const char* name; // the control's name; labels and notes are name + "Label" / "Note"
    ControlKind kind;
    const char* caption = nullptr; // the text of a check box, button or label; nullptr: none
    const char* label = nullptr;   // the caption left of the control; nullptr: none
    const char* note = nullptr;    // the descriptive label; nullptr: none
    const char* setting = nullptr; // the key it edits, loads from and Save writes; nullptr: none
    TwipsRect at;                  // in its container
    TwipsRect noteAt = {};         // in the same container
    const char* parent = nullptr;  // a Frame row of the same page; nullptr: the page
    SliderRange slider = {};
    bool visible = true; // false: built hidden, shown later by the window
    // What a change, click or double-click does; nullptr: nothing. A change of
    // a control that edits a setting switches Save on first, unless
    // leavesSaveAlone: a box that only follows another control's change.
    PrefsHandler handler = nullptr;
    bool leavesSaveAlone = false;
    // What pressing a slider's handle does; nullptr: nothing.
    PrefsHandler onPress = nullptr;
    // The plain tooltips of the control, its label and its note while
    // enableTooltips is on; nullptr: none.
    const char* tooltip = nullptr;
    const char* labelTooltip = nullptr;
    const char* noteTooltip = nullptr;
    // Tooltips of the design, shown whatever the settings say.
    const char* designTooltip = nullptr;
    const char* labelDesignTooltip = nullptr;
    // The balloon shown while the pointer rests on the control; nullptr: none.
    const BalloonText* balloon = nullptr;
    // The fixed items of a list, the stored value being the item's index;
    // eachAtHead inserts each item at the head, so the list shows them reversed.
    std::span<const char* const> items = {};
    bool eachAtHead = false;
};

// A handler made of a procedure that needs only the controls, or nothing.
template <void (*procedure)(PrefsControls&)>
void controlsHandler(PrefsControls& c, const PrefsRow&) {
    procedure(c);
}
template <void (*procedure)()> void plainHandler(PrefsControls&, const PrefsRow&) {
    procedure();
}

// Labels stand right-aligned in the column left of the controls.
inline constexpr qint32 LABEL_COLUMN_LEFT = 0;
inline constexpr qint32 LABEL_GAP = 120;
inline constexpr qint32 LINE_HEIGHT = 255;
inline constexpr qint32 CONTROL_LEFT = 2700; // where the controls of a page start
inline constexpr qint32 INNER_WIDTH = 8190;  // of a page's inner frame

// The row of a control among rows, matched exactly; nullptr when none.
const PrefsRow* fFindRow(std::span<const PrefsRow* const> rows, const char* name);
