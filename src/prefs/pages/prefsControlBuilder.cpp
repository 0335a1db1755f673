#include "prefs/pages/prefsControlBuilder.h"

#include "prefs/help/prefsAccessibility.h"
#include "prefs/look/prefsStyle.h"
#include "prefs/model/controlKindOps.h"
#include "prefs/model/prefsControls.h"
#include "util/objectRef.h"

#include <QLabel>

namespace {

constexpr qint32 LABEL_NUDGE = 30; // labels sit level with the text of their control
// Where a page's borderless inner frame sits inside its captioned frame.
constexpr qint32 INNER_LEFT = 60;
constexpr qint32 INNER_TOP = 270;

QString fText(const char* text) {
    return text ? QString::fromUtf8(text) : QString();
}

QLabel* makeLabel(const QString& text, QWidget& parent, bool wrapped) {
    QLabel* label = makePrefsLabel(text, parent, wrapped);
    tagControlKind(*label, ControlKind::Label);
    return label;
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
        const ControlKindOps& ops = fKindOps(row.kind);
        QWidget* control = ops.make(row, parent);
        tagControlKind(*control, row.kind);
        control->setObjectName(fText(row.name));
        setTwipsGeometry(*control, row.at);
        control->setVisible(row.visible);
        if (ops.picturedByStyle) {
            control->setStyle(&prefsControlStyle());
        }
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
