#include "prefs/pages/prefsControlBuilder.h"

#include "prefs/help/prefsAccessibility.h"
#include "prefs/look/prefsStyle.h"
#include "prefs/model/prefsControlKinds.h"
#include "prefs/model/prefsControls.h"
#include "util/objectRef.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>

namespace {

constexpr qint32 LABEL_NUDGE = 30; // labels sit level with the text of their control
constexpr int SLIDER_TICK_INTERVAL = 6;
// Where a page's borderless inner frame sits inside its captioned frame.
constexpr qint32 INNER_LEFT = 60;
constexpr qint32 INNER_TOP = 270;

QString fText(const char* text) {
    return text ? QString::fromUtf8(text) : QString();
}

QLabel* makeLabel(const QString& text, QWidget& parent, bool wrapped) {
    auto* label = new QLabel(text, &parent);
    label->setWordWrap(wrapped);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

QSlider* makeSlider(const SliderRange& range, QWidget& parent) {
    auto* slider = new QSlider(Qt::Horizontal, &parent);
    slider->setRange(range.minimum, range.maximum);
    slider->setValue(range.designed);
    slider->setTickInterval(SLIDER_TICK_INTERVAL);
    slider->setTickPosition(QSlider::TicksBelow);
    return slider;
}

QLabel* makeLinkLabel(const QString& text, QWidget& parent) {
    QLabel* label = makeLabel(text, parent, true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, palette.color(QPalette::Highlight));
    label->setPalette(palette);
    label->setCursor(Qt::PointingHandCursor);
    markLinkLabel(*label);
    return label;
}

QWidget* makeControl(const PrefsRow& row, QWidget& parent) {
    const QString caption = fText(row.caption);
    switch (row.kind) {
    case ControlKind::CheckBox:
        return new QCheckBox(caption, &parent);
    case ControlKind::List:
        return new QComboBox(&parent);
    case ControlKind::TextBox:
        return new QLineEdit(caption, &parent);
    case ControlKind::ReadOnlyText: {
        auto* box = new QLineEdit(caption, &parent);
        box->setReadOnly(true);
        return box;
    }
    case ControlKind::AboutText: {
        auto* text = new QPlainTextEdit(caption, &parent);
        text->setReadOnly(true);
        text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        text->setContextMenuPolicy(Qt::NoContextMenu);
        return text;
    }
    case ControlKind::Slider:
        return makeSlider(row.slider, parent);
    case ControlKind::Button:
        return new QPushButton(caption, &parent);
    case ControlKind::Label:
        return makeLabel(caption, parent, row.at.height > LINE_HEIGHT);
    case ControlKind::LinkLabel:
        return makeLinkLabel(caption, parent);
    case ControlKind::Frame:
        return new QFrame(&parent);
    }
    return new QWidget(&parent);
}

// The kinds the style draws from pictures it keeps.
void useSharedPaletteStyle(QWidget& control) {
    const PrefsControlKind kind = fPrefsControlKind(control);
    if (kind == PrefsControlKind::Button || kind == PrefsControlKind::ComboBox ||
        kind == PrefsControlKind::Slider) {
        control.setStyle(&prefsControlStyle());
    }
}

QWidget& fContainer(const PrefsRow& row, QWidget& page, const PrefsControls& controls) {
    if (!row.parent) {
        return page;
    }
    QWidget* frame = controls.find(QString::fromUtf8(row.parent));
    return frame ? *frame : page;
}

void addLabel(const PrefsRow& row, QWidget& container, PrefsControls& controls) {
    QLabel* label = makeLabel(fText(row.label), container, false);
    label->setObjectName(fText(row.name) + QStringLiteral("Label"));
    label->setAlignment(Qt::AlignRight | Qt::AlignTop);
    setTwipsGeometry(*label, {LABEL_COLUMN_LEFT, row.at.top + LABEL_NUDGE,
                              row.at.left - LABEL_GAP - LABEL_COLUMN_LEFT, LINE_HEIGHT});
    controls.add(label);
}

void addNote(const PrefsRow& row, QWidget& container, PrefsControls& controls) {
    QLabel* note = makeLabel(fText(row.note), container, true);
    note->setObjectName(fText(row.name) + QStringLiteral("Note"));
    setTwipsGeometry(*note, row.noteAt);
    controls.add(note);
}

} // namespace

void buildPrefsRows(std::span<const PrefsRow> rows, QWidget& container, PrefsControls& controls) {
    for (const PrefsRow& row : rows) {
        QWidget& parent = fContainer(row, container, controls);
        if (row.label) {
            addLabel(row, parent, controls);
        }
        QWidget* control = makeControl(row, parent);
        control->setObjectName(fText(row.name));
        setTwipsGeometry(*control, row.at);
        control->setVisible(row.visible);
        useSharedPaletteStyle(*control);
        controls.add(control);
        if (row.note) {
            addNote(row, parent, controls);
        }
    }
    nameRowControls(rows, controls);
}

void setPageTwips(PrefsControls& controls, const QString& page, const TwipsRect& twips) {
    setTwipsGeometry(fObject(controls.find(page)), twips);
    if (QWidget* inner = controls.find(page + QStringLiteral("Inner"))) {
        setTwipsGeometry(*inner, {INNER_LEFT, INNER_TOP, twips.width - 2 * INNER_LEFT,
                                  twips.height - INNER_TOP - INNER_LEFT});
    }
}
