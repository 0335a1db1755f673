#pragma once
// What kind of control a widget of the preferences window is. A row names its
// kind; whatever the window builds is tagged with its kind as it is made, so
// load, Save, the change signal, the window font and corner resizing read the
// tag and never guess from a widget's class or name.
class QWidget;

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
    Frame,     // a container: a page, its borderless inner frame, a tab button
    Image,     // a tab icon: a picture without text
    Other,     // a widget nobody tagged
};

void tagControlKind(QWidget& control, ControlKind kind);
ControlKind fControlKind(const QWidget& control);
