/*
 * Builds the plain Qt dialog that serves as the floor: a tab widget with one group-box page for
 * each entry of kFloorPages, filled from that page's rows, and a row of buttons beneath. fWidget
 * turns one row description into a stock widget, addRows lays a page's rows into grids and nests
 * rows inside Frame rows, and the constructor puts the pages, their icons and the buttons
 * together. fDesignedPrefsFont gives the font the dialog is built with.
 */
#include "prefsFloorDialog.h"

#include "floorPagesData.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QVBoxLayout>
#include <vector>

namespace bench {
namespace {

constexpr int DESIGNED_FONT_POINTS = 8;

// A null pointer gives a null QString, so a row without text still gets its widget, just with no
// caption.
QString fText(const char* text) {
    return text ? QString::fromUtf8(text) : QString();
}

QLabel* fWrappedLabel(const char* text) {
    auto* label = new QLabel(fText(text));
    label->setWordWrap(true);
    return label;
}

// A Frame row, like any kind not listed, ends at the bare QFrame below, which addRows then gives a
// grid of its own.
QWidget* fWidget(const FloorRow& row) {
    switch (row.widget) {
    case FloorWidget::CheckBox:
        return new QCheckBox(fText(row.text));
    case FloorWidget::ComboBox: {
        auto* box = new QComboBox;
        for (const char* item : row.items) {
            box->addItem(fText(item));
        }
        return box;
    }
    case FloorWidget::LineEdit:
        return new QLineEdit(fText(row.text));
    case FloorWidget::ReadOnlyLineEdit: {
        auto* edit = new QLineEdit(fText(row.text));
        edit->setReadOnly(true);
        return edit;
    }
    case FloorWidget::PlainTextEdit: {
        auto* edit = new QPlainTextEdit(fText(row.text));
        edit->setReadOnly(true);
        return edit;
    }
    case FloorWidget::Slider: {
        auto* slider = new QSlider(Qt::Horizontal);
        slider->setRange(row.minimum, row.maximum);
        slider->setValue(row.value);
        slider->setTickPosition(QSlider::TicksBelow);
        return slider;
    }
    case FloorWidget::PushButton:
        return new QPushButton(fText(row.text));
    case FloorWidget::Label:
        return new QLabel(fText(row.text));
    case FloorWidget::WrappedLabel:
        return fWrappedLabel(row.text);
    case FloorWidget::Frame:
        break;
    }
    return new QFrame;
}

// Each row on a line of its own of the grid of its page or frame: its label
// right-aligned on the left, the widget on the right, a frame across both,
// and its note on the line below.
void addRows(std::span<const FloorRow> rows, QWidget& page) {
    struct Grid {
        QGridLayout* layout = nullptr;
        int nextLine = 0;
    };
    // One slot per row, indexed by row position: a row whose frame is 2 goes into the grid made
    // for row 2. Only Frame rows get a layout, so frame must name an earlier Frame row.
    std::vector<Grid> frames(rows.size());
    Grid pageGrid{new QGridLayout(&page)};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const FloorRow& row = rows[i];
        // A negative frame means the row sits directly on the page.
        Grid& grid = row.frame < 0 ? pageGrid : frames[static_cast<std::size_t>(row.frame)];
        if (row.label) {
            grid.layout->addWidget(new QLabel(fText(row.label)), grid.nextLine, 0,
                                   Qt::AlignRight | Qt::AlignTop);
        }
        QWidget* widget = fWidget(row);
        if (row.widget == FloorWidget::Frame) {
            // A frame spans both columns, label and widget, on its line.
            grid.layout->addWidget(widget, grid.nextLine, 0, 1, 2);
            frames[i].layout = new QGridLayout(widget);
        } else {
            grid.layout->addWidget(widget, grid.nextLine, 1);
        }
        if (!row.visible) {
            widget->hide();
        }
        // Lines are counted per grid, so the note lands on the next line of the same grid, under
        // the widget in column 1.
        ++grid.nextLine;
        if (row.note) {
            grid.layout->addWidget(fWrappedLabel(row.note), grid.nextLine++, 1);
        }
    }
    // The rows keep to the top of a page taller than they need.
    pageGrid.layout->setRowStretch(pageGrid.nextLine, 1);
}

} // namespace

PrefsFloorDialog::PrefsFloorDialog(const QFont& font) : m_tabs(new QTabWidget(this)) {
    setWindowTitle(QStringLiteral("Ovra Preferences"));
    setFont(font);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    // Each tab icon is this folder, the page's iconWord and the suffix "-icon-dark-600.jpg".
    const QString pictures =
        QCoreApplication::applicationDirPath() + QStringLiteral("/resources/images/");
    for (const FloorPage& page : kFloorPages) {
        auto* box = new QGroupBox(fText(page.caption));
        addRows(page.rows, *box);
        m_tabs->addTab(
            box, QIcon(pictures + fText(page.iconWord) + QStringLiteral("-icon-dark-600.jpg")),
            fText(page.title));
    }
    auto* buttons = new QHBoxLayout;
    // Hidden buttons are still created, so the dialog holds the same widgets whether or not they
    // show.
    for (const FloorRow& row : kFloorButtonRow) {
        QWidget* widget = fWidget(row);
        buttons->addWidget(widget);
        if (!row.visible) {
            widget->hide();
        }
    }
    layout->addLayout(buttons);
}

QFont fDesignedPrefsFont() {
    QFont font;
    // Without a family the default one is kept; only the point size is always set.
    if (kFloorFontFamily) {
        font.setFamily(QString::fromUtf8(kFloorFontFamily));
    }
    font.setPointSize(DESIGNED_FONT_POINTS);
    return font;
}

} // namespace bench
