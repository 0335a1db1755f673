/*
 * Reads the desktop look through Qt. The button face is the application palette's active Button
 * colour, packed by fColourRef. Any style but one named "windows" counts as visual styles, and so
 * does having no style at all.
 */
#include "prefs/look/desktopTheme.h"

#include "prefs/look/prefsThemeRules.h"

#include <QApplication>
#include <QPalette>
#include <QStyle>

quint32 fDesktopButtonFace() {
    const QColor face = QApplication::palette().color(QPalette::Active, QPalette::Button);
    return fColourRef(face.red(), face.green(), face.blue());
}

bool fVisualStylesActive() {
    const QStyle* style = QApplication::style();
    return !style || style->name().compare(QLatin1String("windows"), Qt::CaseInsensitive) != 0;
}
