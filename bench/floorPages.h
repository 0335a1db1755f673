#pragma once
// The content of the plain dialog the preferences window is read against: for
// each page its tab's title and picture word, its caption and its rows, each
// row one stock Qt widget with its texts. Plain data and nothing of the
// program: floorPagesWriter fills it from the window's page tables at build
// time, so the two show the same texts, while the dialog's executable holds
// no code of the window it is the floor for.
#include <span>

namespace bench {

// The stock widget a row is.
enum class FloorWidget {
    CheckBox,
    ComboBox,
    LineEdit,
    ReadOnlyLineEdit,
    PlainTextEdit, // read-only, several lines
    Slider,        // horizontal
    PushButton,
    Label,        // one line
    WrappedLabel, // several lines
    Frame,        // holds the rows that name it
};

struct FloorRow {
    FloorWidget widget;
    const char* text;  // the caption, button text or label text; nullptr: none
    const char* label; // a label beside it; nullptr: none
    const char* note;  // a wrapped label below it; nullptr: none
    int frame;         // the index of the Frame row of the page holding it; -1: the page
    bool visible;
    int minimum; // a slider's range and value
    int maximum;
    int value;
    std::span<const char* const> items; // a combo box's items
};

struct FloorPage {
    const char* title;    // of its tab
    const char* caption;  // of the group box the page is
    const char* iconWord; // the tab picture: <iconWord>-icon-dark-600.jpg
    std::span<const FloorRow> rows;
};

} // namespace bench
