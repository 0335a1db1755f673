/*
 * Turns a page's table of rows into widgets, in table order. For each row, buildPrefsRows picks
 * the container (the page, or a Frame row built earlier), adds the optional label, makes the
 * control through its kind's operations, places it in twips, then adds the optional note. Each
 * widget is registered with PrefsControls as it is made. The row's label, control and note are
 * then recorded together with addRow. setPageTwips works on its own: it places a tab's page and
 * insets that page's inner frame.
 */
#include "prefs/pages/prefsControlBuilder.h"

#include "prefs/help/prefsAccessibility.h"
#include "prefs/look/prefsStyle.h"
#include "prefs/model/controlKindOps.h"
#include "prefs/model/prefsControls.h"
#include "util/objectRef.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <algorithm>
#include <cstring>

namespace {

// Pushes a label 30 twips down so that its text lines up with the text inside the control beside
// it.
constexpr qint32 LABEL_NUDGE = 30; // labels sit level with the text of their control
// Where a page's borderless inner frame sits inside its captioned frame.
constexpr qint32 INNER_LEFT = 60;
// Margins of the inner frame. For a page 8430 by 3422 twips, the inner frame sits at (60, 270) and
// is 8430 - 120 = 8310 wide and 3422 - 270 - 60 = 3092 high.
constexpr qint32 INNER_TOP = 270;

// Turns a row's optional C string into a QString; a null pointer gives an empty QString.
QString fText(const char* text) {
    return text ? QString::fromUtf8(text) : QString();
}

// Labels and notes get the same Label kind tag that a Label row's own control gets.
QLabel* makeLabel(const QString& text, QWidget& parent, bool wrapped) {
    QLabel* label = makePrefsLabel(text, parent, wrapped);
    tagControlKind(*label, ControlKind::Label);
    return label;
}

// A row's parent is a Frame row of the same table, built before it.
QWidget& fContainer(std::span<const PrefsRow> rows, const PrefsRow& row, QWidget& page,
                    const PrefsControls& controls) {
    if (!row.parent) {
        return page;
    }
    // Searches the same table for the parent's name by exact compare. If that frame row is absent,
    // or not yet built because it comes later in the table, the row falls back to the page.
    const auto frame = std::find_if(rows.begin(), rows.end(), [&row](const PrefsRow& each) {
        return std::strcmp(each.name, row.parent) == 0;
    });
    QWidget* built = frame != rows.end() ? controls.ofRow(*frame).control : nullptr;
    return built ? *built : page;
}

QLabel* addLabel(const PrefsRow& row, QWidget& container, PrefsControls& controls) {
    QLabel* label = makeLabel(fText(row.label), container, false);
    label->setObjectName(fText(row.name) + QStringLiteral("Label"));
    label->setAlignment(Qt::AlignRight | Qt::AlignTop);
    // The label spans from the label column to LABEL_GAP short of the control. Example: a control
    // at left 2700 and top 120 gives a label at x 0, y 150, 2700 - 120 - 0 = 2580 wide and 255
    // high. Its right-aligned text ends 120 twips before the control.
    setTwipsGeometry(*label, {LABEL_COLUMN_LEFT, row.at.top + LABEL_NUDGE,
                              row.at.left - LABEL_GAP - LABEL_COLUMN_LEFT, LINE_HEIGHT});
    controls.add(label);
    return label;
}

QLabel* addNote(const PrefsRow& row, QWidget& container, PrefsControls& controls) {
    QLabel* note = makeLabel(fText(row.note), container, true);
    note->setObjectName(fText(row.name) + QStringLiteral("Note"));
    setTwipsGeometry(*note, row.noteAt);
    controls.add(note);
    return note;
}

} // namespace

void buildPrefsRows(std::span<const PrefsRow> rows, QWidget& container, PrefsControls& controls) {
    // Each row adds its label, its control, then its note to the enumeration in that order. The
    // enumeration order follows the table order.
    for (const PrefsRow& row : rows) {
        QWidget& parent = fContainer(rows, row, container, controls);
        RowControls built;
        if (row.label) {
            built.label = addLabel(row, parent, controls);
        }
        const ControlKindOps& ops = fKindOps(row.kind);
        // ops.make only creates the widget for the kind. The tag, name, geometry and visibility
        // are applied here the same way for every kind.
        QWidget* control = ops.make(row, parent);
        tagControlKind(*control, row.kind);
        control->setObjectName(fText(row.name));
        setTwipsGeometry(*control, row.at);
        control->setVisible(row.visible);
        // Only kinds whose operations say so are drawn by the shared preferences style.
        if (ops.picturedByStyle) {
            control->setStyle(&prefsControlStyle());
        }
        controls.add(control);
        built.control = control;
        if (row.note) {
            built.note = addNote(row, parent, controls);
        }
        // Recorded once the label, control and note all exist, so the row's record is complete.
        controls.addRow(row, built);
    }
    // Runs after every row of the table has been built and recorded, so it sees all of them.
    nameRowControls(rows, controls);
}

void setPageTwips(const TabControls& tab, const TwipsRect& twips) {
    setTwipsGeometry(fObject(tab.page), twips);
    if (QFrame* inner = tab.inner) {
        // The inner frame is inset 60 twips on the left, right and bottom, and 270 twips at the
        // top.
        setTwipsGeometry(*inner, {INNER_LEFT, INNER_TOP, twips.width - 2 * INNER_LEFT,
                                  twips.height - INNER_TOP - INNER_LEFT});
    }
}
