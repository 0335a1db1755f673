// The planet's picture is made ready before the window paints: showing the
// window decodes and scales it, its paints only blit, and once the scaled copy
// exists the full-size picture is let go.
#include "widgetFixture.h"

#include "framework/cForm.h"
#include "framework/framework.h"
#include "widgets/cfMain.h"
#include "widgets/cwPlanet.h"

#include <QTest>

class ImageListPaints : public WidgetFixture {
protected:
    static bool waitForPaintsBeyond(const fw::cForm& form, int paints) {
        return QTest::qWaitFor([&] { return form.paintCount() > paints; }, 10000);
    }
};

TEST_F(ImageListPaints, TheFirstPaintDecodesNothingAndRepaintsNeither) {
    useSolidPicture(QStringLiteral("planet"), Qt::darkCyan, 1140);
    fw::cImageList& images = fw::Cairo().ImageList();
    planetWidget->setOpacity(1.0);
    planetWidget->setZoom(0.25);
    fw::cForm& form = *fMain->planetForm();
    const int decodesBefore = images.decodesDone();

    form.Show();
    ASSERT_EQ(form.paintCount(), 0) << "the window painted before it was shown";
    EXPECT_EQ(images.decodesDone(), decodesBefore + 1) << "showing did not make the picture";
    EXPECT_FALSE(images.holdsFullSize(QStringLiteral("planet")));

    ASSERT_TRUE(waitForPaintsBeyond(form, 0));
    for (int i = 0; i < 3; ++i) {
        const int paints = form.paintCount();
        planetWidget->Widget().Refresh();
        ASSERT_TRUE(waitForPaintsBeyond(form, paints));
    }
    EXPECT_EQ(images.decodesDone(), decodesBefore + 1);
    EXPECT_FALSE(images.holdsFullSize(QStringLiteral("planet")));
}
