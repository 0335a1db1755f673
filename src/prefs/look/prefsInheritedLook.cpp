/*
 * Decides whether a control already shows a colour or font that is set explicitly on it or on one
 * of its parents. The widget chain is walked with fSetAtOrAbove.
 */
#include "prefs/look/prefsInheritedLook.h"

#include <QFont>
#include <QWidget>

namespace {

template <class IsSet> bool fSetAtOrAbove(const QWidget& control, IsSet isSet) {
    // The walk starts at the control itself and climbs parentWidget() until the top-level widget's
    // null parent.
    for (const QWidget* widget = &control; widget; widget = widget->parentWidget()) {
        if (isSet(*widget)) {
            return true;
        }
    }
    return false;
}

} // namespace

bool fShowsSetColour(const QWidget& control, std::initializer_list<QPalette::ColorGroup> groups,
                     QPalette::ColorRole role, const QColor& colour) {
    for (const QPalette::ColorGroup group : groups) {
        const bool set = fSetAtOrAbove(control, [&](const QWidget& widget) {
            return widget.palette().isBrushSet(group, role);
        });
        // Each group needs both things: the role is set somewhere in the chain, and the control's
        // resolved colour equals the one asked for. One group failing makes the whole answer
        // false.
        if (!set || control.palette().color(group, role) != colour) {
            return false;
        }
    }
    return true;
}

bool fShowsSetFont(const QWidget& control, const QFont& font) {
    // The cheap comparison comes first; only an equal font is worth walking the parents for.
    if (control.font() != font) {
        return false;
    }
    // The family counts as set when either the single-family bit or the family-list bit is in a
    // resolve mask.
    constexpr uint family = QFont::FamilyResolved | QFont::FamiliesResolved;
    for (const uint attribute : {family, uint{QFont::SizeResolved}, uint{QFont::StyleResolved}}) {
        if (!fSetAtOrAbove(control, [&](const QWidget& widget) {
                return (widget.font().resolveMask() & attribute) != 0;
            })) {
            return false;
        }
    }
    return true;
}
