#pragma once
// The forms as start-up builds them, plus a program folder of the test's own
// (sounds, links, help file made on demand), a 1920 x 1080 screen at 15 twips
// per pixel and the menu's hooks in place. Unloads the menu and help windows
// afterwards.
#include "widgetFixture.h"

#include <QTemporaryDir>

class MenuFixture : public WidgetFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Creates a file below the program folder ("resources/sounds/lock.wav").
    void addProgramFile(const QString& relative, const QByteArray& contents = "x");
    // The three event sounds, present and switched on.
    void enableAllSounds();
    QString programFile(const QString& relative) const;
    QString storedSetting(const char* key) const;

    QTemporaryDir programDir;
};
