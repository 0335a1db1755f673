#pragma once
// The forms as start-up builds them, the screen measured on the fake 1920 x 1080
// screen at 96 dpi, and the end of the process replaced by a counter, so a
// tear-down with its end flag leaves the test running. The timer form goes
// with the other forms afterwards.
#include "widgetFixture.h"

#include <QPoint>

class PlacementFixture : public WidgetFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    void turnScreen(QSize sizePx) { doubles.screenMetrics->size = sizePx; }
    QPoint formPosition() const;
    void placeForm(QPoint position);
    QString storedSetting(const char* key) const;
    void storeSetting(const char* key, const QString& value);
    // The texts of the message boxes shown so far.
    QStringList boxTexts() const;
    // The whole start-up sequence on the settings file as it now is, from a
    // torn-down program, leaving its message loop as soon as it is entered;
    // then until the preferences window, loaded after the planet's first frame,
    // is there.
    void startUp();

    int programEnds = 0;
};
