/*
 * Works out what a screen reader calls each keyboard-reachable control of the preferences rows.
 * nameRowControls first installs the named-list accessibility factory, then walks the rows in
 * order. For each built control of a kind that takes the keyboard, it makes the row's label the
 * control's buddy and asks fRowAccessibleName for a name, using the title of the nearest enclosing
 * group box when that name is empty. Names come from label or caption text cleaned by
 * fAccessibleText; the row's note, trimmed, becomes the description.
 */
#include "prefs/help/prefsAccessibility.h"

#include "prefs/help/prefsListAccessible.h"
#include "prefs/model/prefsControls.h"

#include <QGroupBox>
#include <QLabel>
#include <algorithm>
#include <cstring>

namespace {

// Kinds outside this list, such as plain labels, are skipped by nameRowControls: they get no
// buddy, no name and no description.
bool fTakesKeyboard(ControlKind kind) {
    switch (kind) {
    case ControlKind::CheckBox:
    case ControlKind::List:
    case ControlKind::TextBox:
    case ControlKind::ReadOnlyText:
    case ControlKind::AboutText:
    case ControlKind::Slider:
    case ControlKind::Button:
        return true;
    default:
        return false;
    }
}

// Check boxes and buttons show their caption as their own label; "..." says nothing.
bool fCaptionNames(const PrefsRow& row) {
    const bool labelled = row.kind == ControlKind::CheckBox || row.kind == ControlKind::Button;
    // The letter test rejects captions made only of symbols. "..." has none, so a button captioned
    // that way falls through to the search for a label above.
    return labelled && !fAccessibleText(row.caption).isEmpty() &&
           std::any_of(row.caption, row.caption + std::strlen(row.caption),
                       [](char c) { return QChar::isLetter(static_cast<uchar>(c)); });
}

// Parent names are compared by their text, not by pointer. Two rows with no parent match each
// other, but never a row that has one.
bool fSameContainer(const PrefsRow& a, const PrefsRow& b) {
    if (!a.parent || !b.parent) {
        return a.parent == b.parent;
    }
    return std::strcmp(a.parent, b.parent) == 0;
}

// Each '&' that marks a mnemonic goes; of "&&", which stands for one '&', the
// last stays. A loop, not a regular expression: this runs for every control
// as the window loads, and the expression engine alone added some 400 KiB to
// the loaded program.
QString fWithoutMnemonics(const QString& text) {
    QString plain;
    plain.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // An '&' is kept only when another follows it. In "A&&B" the '&' at index 1 is kept and
        // the one at index 2 is dropped, giving "A&B"; a lone '&' at the very end is dropped.
        if (text[i] != u'&' || (i + 1 < text.size() && text[i + 1] == u'&')) {
            plain += text[i];
        }
    }
    return plain;
}

QString fPageCaption(const QWidget& control) {
    for (const QWidget* up = control.parentWidget(); up; up = up->parentWidget()) {
        if (const auto* page = qobject_cast<const QGroupBox*>(up)) {
            return page->title();
        }
    }
    return {};
}

} // namespace

QString fAccessibleText(const char* text) {
    QString name = fWithoutMnemonics(text ? QString::fromUtf8(text) : QString());
    // Trailing marks are chopped one at a time, in any mix: "Gauge Size :" loses ':' and then ' '.
    // trimmed() then also drops leading blanks.
    while (!name.isEmpty() && (name.back().isSpace() || name.back() == QLatin1Char(':') ||
                               name.back() == QLatin1Char('*'))) {
        name.chop(1);
    }
    return name.trimmed();
}

QString fRowAccessibleName(std::span<const PrefsRow> rows, std::size_t index) {
    const PrefsRow& row = rows[index];
    if (row.label) {
        QString name = fAccessibleText(row.label);
        if (row.kind == ControlKind::CheckBox && fCaptionNames(row)) {
            name += QStringLiteral(": ") + fAccessibleText(row.caption);
        }
        return name;
    }
    if (fCaptionNames(row)) {
        return fAccessibleText(row.caption);
    }
    // Counts down from index-1 to 0, so at index 0 the body never runs and the result is empty.
    for (std::size_t above = index; above-- > 0;) {
        if (rows[above].label && fSameContainer(rows[above], row)) {
            return fAccessibleText(rows[above].label);
        }
    }
    return {};
}

void nameRowControls(std::span<const PrefsRow> rows, const PrefsControls& controls) {
    installPrefsListAccessibility();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const PrefsRow& row = rows[i];
        const RowControls& built = controls.ofRow(row);
        QWidget* control = built.control;
        if (!control || !fTakesKeyboard(row.kind)) {
            continue;
        }
        if (built.label) {
            built.label->setBuddy(control);
        }
        QString name = fRowAccessibleName(rows, i);
        control->setAccessibleName(name.isEmpty() ? fPageCaption(*control) : name);
        if (row.note) {
            control->setAccessibleDescription(QString::fromUtf8(row.note).trimmed());
        }
    }
}
