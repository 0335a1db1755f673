#pragma once
// A private settings folder, fresh platform doubles, the globals reset and the
// two framework forms built as start-up builds them; torn down after each test.
#include "doubles/testServices.h"

#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

class WidgetFixture : public testdoubles::DoublesTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // A solid square picture under the image-list key, so painting is predictable.
    void useSolidPicture(const QString& key, QColor colour, int size = 570);
    // The planet form's content as it would be painted now.
    QImage renderPlanetForm();
    QString settingsText() const;

    QTemporaryDir configDir;
};
