#pragma once
// What the window does with a control, by its kind, in one table: how it is
// made from its row, how it shows a stored setting and gives back what Save
// stores, the signal it sends when what it holds changes, and whether the
// window font, the style's pictures and a scheme's shade reach it. A new kind is one line of the
// table; nothing else switches on kinds for these.
#include "prefs/model/prefsControlKinds.h"

#include <QString>
#include <Qt>
#include <functional>

struct PrefsRow;
class QLabel;
class QWidget;

struct ControlKindOps {
    QWidget* (*make)(const PrefsRow& row, QWidget& parent);
    // Error 380 for a stored text the control cannot show, or a kind that
    // holds no setting.
    void (*load)(QWidget& control, const QString& setting);
    // Numbers as decimal text without a blank; error 91 for a kind that holds
    // no setting.
    QString (*store)(const QWidget& control);
    // Runs the action on each change of what the control holds, by the user or
    // by the program; nullptr: the kind holds nothing that changes.
    void (*onChange)(QWidget& control, std::function<void()> action, Qt::ConnectionType type);
    bool showsText;       // the window font reaches it
    bool picturedByStyle; // the style draws it from pictures it keeps
    bool takesShade;      // a colour scheme's shade reaches it
};

const ControlKindOps& fKindOps(ControlKind kind);

// A label as every kind of label in the window starts: text at the top left,
// wrapped when it may take more than one line.
QLabel* makePrefsLabel(const QString& text, QWidget& parent, bool wrapped);
