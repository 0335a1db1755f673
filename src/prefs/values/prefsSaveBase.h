#pragma once
// What Save would have written when the window loaded, and what the settings
// file held then. Against it Save tells a setting the user changed in the
// window from one another program changed in the file meanwhile, and writes
// only the first kind: a key the user left alone keeps what the file holds now.
#include <QList>
#include <QString>
#include <utility>

using SettingValues = QList<std::pair<QString, QString>>;

// Remembers, for each key of values, that Save would write that value now and
// what filePath holds for it now.
void rememberSaveBase(const SettingValues& values, const QString& filePath);

// values without each key the user left alone while another program changed
// it in filePath; those keys come back with the file's value in fromFile.
// When the file did not change, that is values as they are.
SettingValues fSettingsToSave(const SettingValues& values, const QString& filePath,
                              SettingValues& fromFile);
