#pragma once
// One row of a page's table: a control with its caption, the label left of it,
// the note beside or below it and the setting it edits, at its designed place
// in twips. Each page file holds one table of these.
#include "prefs/window/prefsTwips.h"

#include <span>

enum class ControlKind {
    CheckBox,
    List, // drop-down list of fixed items
    TextBox,
    ReadOnlyText, // a text box the user cannot type into
    AboutText,    // multi-line, read-only, with a vertical scroll bar
    Slider,
    Button,
    Label,
    LinkLabel, // a label in the highlight colour that acts on a double-click
    Frame,     // a borderless container for the rows that name it as parent
};

struct SliderRange {
    int minimum = 0;
    int maximum = 0;
    int designed = 0;
};

struct PrefsRow {
    const char* name; // the control's name; labels and notes are name + "Label" / "Note"
    ControlKind kind;
    const char* caption;          // the text of a check box, button or label; nullptr: none
    const char* label;            // the caption left of the control; nullptr: none
    const char* note;             // the descriptive label; nullptr: none
    const char* setting;          // the key it edits; nullptr: none
    TwipsRect at;                 // in its container
    TwipsRect noteAt = {};        // in the same container
    const char* parent = nullptr; // a Frame row of the same page; nullptr: the page
    SliderRange slider = {};
    bool visible = true; // false: built hidden, shown later by the window
};

// Labels stand right-aligned in the column left of the controls.
inline constexpr qint32 LABEL_COLUMN_LEFT = 0;
inline constexpr qint32 LABEL_GAP = 120;
inline constexpr qint32 LINE_HEIGHT = 255;
inline constexpr qint32 CONTROL_LEFT = 2700; // where the controls of a page start
inline constexpr qint32 INNER_WIDTH = 8190;  // of a page's inner frame

std::span<const PrefsRow> generalPageRows();
std::span<const PrefsRow> configPageRows();
std::span<const PrefsRow> fontsPageRows();
std::span<const PrefsRow> soundsPageRows();
std::span<const PrefsRow> positionPageRows();
std::span<const PrefsRow> developmentPageRows();
std::span<const PrefsRow> windowPageRows();
std::span<const PrefsRow> aboutPageRows();
// The controls of the window itself, outside the pages.
std::span<const PrefsRow> buttonRowRows();
