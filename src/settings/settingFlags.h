#pragma once
// What the yes/no settings mean. The settings file keeps them as text: switches
// as "1" and "0", the first-run and unhide markers as "true" and "false".
#include <QString>

inline const QString SETTING_ON = QStringLiteral("1");
inline const QString SETTING_OFF = QStringLiteral("0");
inline const QString SETTING_TRUE = QStringLiteral("true");
inline const QString SETTING_FALSE = QStringLiteral("false");

// A switch that is on only when it says "1".
inline bool fSettingOn(const QString& value) {
    return value == SETTING_ON;
}
// A switch that is on unless it says "0": an empty or odd value keeps it on.
inline bool fSettingNotOff(const QString& value) {
    return value != SETTING_OFF;
}
// A marker that has been set to "true".
inline bool fSettingTrue(const QString& value) {
    return value == SETTING_TRUE;
}
