#include "prefsFloorDialog.h"

#include "prefs/prefsRows.h"
#include "prefs/prefsTabs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QVBoxLayout>

namespace bench {
namespace {

constexpr int DESIGNED_FONT_POINTS = 8;

QString fText(const char* text) {
    return text ? QString::fromUtf8(text) : QString();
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
        return text;
    }
    case ControlKind::Slider: {
        auto* slider = new QSlider(Qt::Horizontal, &parent);
        slider->setRange(row.slider.minimum, row.slider.maximum);
        slider->setValue(row.slider.designed);
        return slider;
    }
    case ControlKind::Button:
        return new QPushButton(caption, &parent);
    case ControlKind::Label:
    case ControlKind::LinkLabel: {
        auto* label = new QLabel(caption, &parent);
        label->setWordWrap(true);
        return label;
    }
    case ControlKind::Frame:
        return new QFrame(&parent);
    }
    return new QWidget(&parent);
}

// The rows of one table on a container, each in the frame its row names.
void addRows(std::span<const PrefsRow> rows, QWidget& container) {
    QHash<QString, QWidget*> frames;
    for (const PrefsRow& row : rows) {
        QWidget* parent = row.parent ? frames.value(fText(row.parent), &container) : &container;
        if (row.label) {
            auto* label = new QLabel(fText(row.label), parent);
            label->setAlignment(Qt::AlignRight | Qt::AlignTop);
            label->setGeometry(fTwipsToPixels(
                {LABEL_COLUMN_LEFT, row.at.top, row.at.left - LABEL_GAP, LINE_HEIGHT}));
        }
        QWidget* control = makeControl(row, *parent);
        control->setGeometry(fTwipsToPixels(row.at));
        control->setVisible(row.visible);
        if (row.kind == ControlKind::Frame) {
            frames.insert(fText(row.name), control);
        }
        if (row.note) {
            auto* note = new QLabel(fText(row.note), parent);
            note->setWordWrap(true);
            note->setGeometry(fTwipsToPixels(row.noteAt));
        }
    }
}

// The window-level rows keep their places relative to the topmost of them.
void addWindowRows(QWidget& strip) {
    const std::span<const PrefsRow> rows = windowLevelRows();
    qint32 top = rows.empty() ? 0 : rows.front().at.top;
    qint32 bottom = top;
    for (const PrefsRow& row : rows) {
        top = std::min(top, row.at.top);
        bottom = std::max(bottom, row.at.top + row.at.height);
    }
    QWidget* shifted = new QWidget(&strip);
    shifted->setGeometry(0, -fTwipsToPixelsY(top), fTwipsToPixelsX(INNER_WIDTH),
                         fTwipsToPixelsY(bottom));
    addRows(rows, *shifted);
    strip.setFixedHeight(fTwipsToPixelsY(bottom - top));
}

} // namespace

PrefsFloorDialog::PrefsFloorDialog(const QFont& font) : m_tabs(new QTabWidget(this)) {
    setWindowTitle(QStringLiteral("Ovra Preferences"));
    setFont(font);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    for (const PrefsTab& tab : prefsTabs()) {
        auto* page = new QGroupBox(fText(tab.pageCaption));
        addRows(tab.rows(), *page);
        m_tabs->addTab(page, fText(tab.label));
    }
    auto* strip = new QWidget(this);
    addWindowRows(*strip);
    layout->addWidget(strip);
}

QFont fDesignedPrefsFont() {
    QFont font;
    font.setPointSize(DESIGNED_FONT_POINTS);
    return font;
}

} // namespace bench
