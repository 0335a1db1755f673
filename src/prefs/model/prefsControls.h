#pragma once
// Every control of the preferences window, in the one order the window
// enumerates them (the order they were built): the pages, tab buttons and
// the controls on them. Whatever walks the controls walks this.
#include "prefs/model/prefsTables.h"
#include "util/objectRef.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QWidget>
#include <functional>

// A control's name from the tables' text.
inline QString fControlName(const char* name) {
    return QString::fromUtf8(name);
}

class PrefsControls {
public:
    // What a handler reaches besides the controls: the tables they were built
    // from, and the window's Close.
    PrefsTables tables;
    std::function<void()> closeWindow;

    void add(QWidget* control);
    const QList<QWidget*>& all() const { return m_controls; }

    // The control of that name; nullptr when there is none.
    QWidget* find(const QString& name) const;

    // The control of that name and kind; error 91 when there is none, so a
    // missing control is reported like any other failure, never a crash.
    template <class T> T& get(const QString& name) const {
        return fObject(qobject_cast<T*>(find(name)));
    }

private:
    QList<QWidget*> m_controls;
    // The first control of each name when it was added: a tab switch alone
    // looks up dozens of controls among hundreds.
    QHash<QString, QWidget*> m_byName;
};
