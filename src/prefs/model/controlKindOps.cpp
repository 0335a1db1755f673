/*
 * Fills the per-kind table behind fKindOps: for each ControlKind, how it is made, loaded, stored
 * and watched, plus three flags. The load and store functions cast the widget to the class its
 * make function created, so they rely on the kind tag matching how the widget was built. Settings
 * cross the file as text. Check boxes and lists are stored as small whole numbers, text boxes as
 * their text and sliders as their value.
 */
#include "prefs/model/controlKindOps.h"

#include "framework/checkBoxChange.h"
#include "prefs/model/prefsRows.h"
#include "settings/iniText.h"
#include "settings/settingNumbers.h"
#include "util/objectRef.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <array>

namespace {

constexpr int SLIDER_TICK_INTERVAL = 6;

// A row without a caption gets an empty text.
QString fCaption(const PrefsRow& row) {
    return row.caption ? QString::fromUtf8(row.caption) : QString();
}

[[noreturn]] void invalidPropertyValue() {
    raiseError(380, QStringLiteral("Invalid property value"));
}

// --- make ---

template <class T> QWidget* makeCaptioned(const PrefsRow& row, QWidget& parent) {
    return new T(fCaption(row), &parent);
}

template <class T> QWidget* makeBare(const PrefsRow&, QWidget& parent) {
    return new T(&parent);
}

// A box takes no more than the settings file keeps of a value: what a longer
// one showed would run (or open) only until the next start, then as its head.
QWidget* makeTextBox(const PrefsRow& row, QWidget& parent) {
    auto* box = new QLineEdit(fCaption(row), &parent);
    box->setMaxLength(int(INI_MAX_VALUE_LENGTH));
    return box;
}

QWidget* makeReadOnlyText(const PrefsRow& row, QWidget& parent) {
    auto* box = new QLineEdit(fCaption(row), &parent);
    box->setReadOnly(true);
    return box;
}

QWidget* makeAboutText(const PrefsRow& row, QWidget& parent) {
    auto* text = new QPlainTextEdit(fCaption(row), &parent);
    text->setReadOnly(true);
    text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text->setContextMenuPolicy(Qt::NoContextMenu);
    return text;
}

QWidget* makeSlider(const PrefsRow& row, QWidget& parent) {
    auto* slider = new QSlider(Qt::Horizontal, &parent);
    // The range is set before the value, because setValue clamps into the current range. A
    // designed value outside minimum and maximum therefore shows as the nearest end.
    slider->setRange(row.slider.minimum, row.slider.maximum);
    slider->setValue(row.slider.designed);
    slider->setTickInterval(SLIDER_TICK_INTERVAL);
    slider->setTickPosition(QSlider::TicksBelow);
    return slider;
}

QWidget* makeLabel(const PrefsRow& row, QWidget& parent) {
    // A row taller than one line gets a wrapping label.
    return makePrefsLabel(fCaption(row), parent, row.at.height > LINE_HEIGHT);
}

QWidget* makeLinkLabel(const PrefsRow& row, QWidget& parent) {
    QLabel* label = makePrefsLabel(fCaption(row), parent, true);
    QPalette palette = label->palette();
    // The highlight colour becomes the text colour, and link labels always wrap.
    palette.setColor(QPalette::WindowText, palette.color(QPalette::Highlight));
    label->setPalette(palette);
    label->setCursor(Qt::PointingHandCursor);
    return label;
}

// --- load ---

// 0 unchecked, 1 checked, 2 checked but greyed.
void loadCheckBox(QWidget& control, const QString& setting) {
    constexpr Qt::CheckState states[] = {Qt::Unchecked, Qt::Checked, Qt::PartiallyChecked};
    const qint32 value = fSettingWhole(setting);
    // The range is checked before indexing, so "3" or "-1" raises error 380 rather than reading
    // past the table.
    if (value < 0 || value > 2) {
        invalidPropertyValue();
    }
    auto& box = static_cast<QCheckBox&>(control);
    // Only a stored 2 makes the box tristate, and it is made tristate before its state is set.
    if (states[value] == Qt::PartiallyChecked) {
        box.setTristate(true);
    }
    box.setCheckState(states[value]);
}

void loadList(QWidget& control, const QString& setting) {
    auto& list = static_cast<QComboBox&>(control);
    const qint32 index = fSettingWhole(setting);
    // -1 is accepted and clears the selection. A list of three items accepts -1 through 2.
    if (index < -1 || index >= list.count()) {
        invalidPropertyValue();
    }
    list.setCurrentIndex(index);
}

void loadText(QWidget& control, const QString& setting) {
    static_cast<QLineEdit&>(control).setText(setting);
}

// The slider takes any whole number and keeps it within its range.
void loadSlider(QWidget& control, const QString& setting) {
    static_cast<QSlider&>(control).setValue(fSettingWhole(setting));
}

void loadNothing(QWidget&, const QString&) {
    invalidPropertyValue();
}

// --- store ---

QString storeCheckBox(const QWidget& control) {
    // The inverse of the load table. Qt's Checked is 2, so it is stored as 1, and reading "1" back
    // gives Checked again.
    constexpr int stored[] = {0, 2, 1}; // Qt's unchecked, partially, checked
    return QString::number(stored[static_cast<const QCheckBox&>(control).checkState()]);
}

QString storeList(const QWidget& control) {
    return QString::number(static_cast<const QComboBox&>(control).currentIndex());
}

QString storeText(const QWidget& control) {
    return static_cast<const QLineEdit&>(control).text();
}

QString storeSlider(const QWidget& control) {
    return QString::number(static_cast<const QSlider&>(control).value());
}

QString storeNothing(const QWidget&) {
    // fObject raises error 91 on nullptr, so this never yields a value.
    return fObject(static_cast<const QString*>(nullptr));
}

// --- change signal ---

template <class T, auto signal>
void onChange(QWidget& control, std::function<void()> action, Qt::ConnectionType type) {
    // The control itself is the context object, so the connection ends when the control is
    // destroyed.
    QObject::connect(&static_cast<T&>(control), signal, &control, std::move(action), type);
}

constexpr auto checkBoxChange = onChange<QCheckBox, fw::checkBoxChanged>;
constexpr auto listChange = onChange<QComboBox, &QComboBox::currentIndexChanged>;
constexpr auto textChange = onChange<QLineEdit, &QLineEdit::textChanged>;
constexpr auto sliderChange = onChange<QSlider, &QSlider::valueChanged>;

// One line per kind, in the order of ControlKind. Text boxes, lists, sliders
// and the tab pictures keep their own colours under a scheme.
const auto kindOps = std::to_array<ControlKindOps>({
    {makeCaptioned<QCheckBox>, loadCheckBox, storeCheckBox, checkBoxChange, true, false, true},
    {makeBare<QComboBox>, loadList, storeList, listChange, true, true, false},
    {makeTextBox, loadText, storeText, textChange, true, false, false},
    {makeReadOnlyText, loadText, storeText, textChange, true, false, false},
    {makeAboutText, loadNothing, storeNothing, nullptr, true, false, false},
    {makeSlider, loadSlider, storeSlider, sliderChange, false, true, false},
    {makeCaptioned<QPushButton>, loadNothing, storeNothing, nullptr, true, true, true},
    {makeLabel, loadNothing, storeNothing, nullptr, true, false, true},
    {makeLinkLabel, loadNothing, storeNothing, nullptr, true, false, true},
    {makeBare<QFrame>, loadNothing, storeNothing, nullptr, true, false, true},
    {makeBare<QLabel>, loadNothing, storeNothing, nullptr, false, false, false},
    {makeBare<QWidget>, loadNothing, storeNothing, nullptr, false, false, false},
});
static_assert(std::tuple_size_v<decltype(kindOps)> == std::size_t(ControlKind::Other) + 1,
              "one line per kind");

} // namespace

QLabel* makePrefsLabel(const QString& text, QWidget& parent, bool wrapped) {
    auto* label = new QLabel(text, &parent);
    label->setWordWrap(wrapped);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

const ControlKindOps& fKindOps(ControlKind kind) {
    // at() throws std::out_of_range for a kind past the table, such as a stray integer read back
    // from a tag.
    return kindOps.at(std::size_t(kind));
}
