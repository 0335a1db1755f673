#pragma once
// What kind of control a widget of the preferences window is, as the window's
// own procedures tell them apart: corner resizing scales some kinds and not
// others, and the window font reaches only the kinds that show text.
class QWidget;

enum class PrefsControlKind {
    Button,
    TextBox,
    Label,
    ComboBox,
    CheckBox,
    Frame,
    Slider,
    Image, // a tab icon: a picture without text
    Other,
};

PrefsControlKind fPrefsControlKind(const QWidget& control);

// The kinds the window font is applied to.
bool fShowsText(PrefsControlKind kind);

// The source-code link: its colour says it is a link, so the window font's
// colour leaves it alone.
void markLinkLabel(QWidget& label);
bool fIsLinkLabel(const QWidget& control);
