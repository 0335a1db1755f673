// The planet widget: zoom rules, the wheel, hiding, the menu click and what it paints.
#include "widgetFixture.h"

#include "framework/cForm.h"
#include "settings/globals.h"
#include "util/programHooks.h"
#include "widgets/cfMain.h"
#include "widgets/cwPlanet.h"

namespace {
// W_MouseWheel takes these as bits of its keys argument; the cases join them with bitwise or, so
// each must be a separate bit.
constexpr int CTRL = 8;
constexpr int SHIFT = 4;
constexpr int LEFT_BUTTON = 1;

// The bounding box of the pixels that are not fully transparent.
QRect paintedRect(const QImage& image) {
    // A default QRect is null, and joining a null rectangle with another gives the other, so an
    // image with no visible pixel returns a null box.
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        // Each row is read as 32-bit pixels, which holds only for 32-bit image formats such as
        // ARGB32.
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) != 0) {
                // The union grows one pixel at a time; for example, visible pixels at (2,3) and
                // (58,59) give left 2, top 3 and width 57.
                box |= QRect(x, y, 1, 1);
            }
        }
    }
    return box;
}
} // namespace

class PlanetWidget : public WidgetFixture {};

TEST_F(PlanetWidget, AFreshWidgetPaintsNothingUntilGivenAnOpacityThenATenthOfThePicture) {
    useSolidPicture(QStringLiteral("planet"), Qt::red);
    // Before setOpacity the render has no pixel with alpha above zero, so the box stays null.
    EXPECT_TRUE(paintedRect(renderPlanetForm()).isNull());
    EXPECT_FALSE(planetWidget->Hidden());
    EXPECT_FALSE(planetWidget->Locked());
    EXPECT_TRUE(planetWidget->ZoomDirection().isEmpty());
    planetWidget->setOpacity(1.0);
    const QRect box = paintedRect(renderPlanetForm());
    EXPECT_NEAR(box.width(), 57, 1); // the 570-pixel picture at a tenth
    EXPECT_NEAR(box.height(), 57, 1);
    EXPECT_NEAR(box.left(), 2, 1);
    EXPECT_NEAR(box.top(), 3, 1);
}

TEST_F(PlanetWidget, ZoomIsClampedToItsInclusiveBounds) {
    const struct {
        double asked;
        double stored;
    } cases[] = {{1.2, 1.2}, {1.25, 1.2}, {0.05, 0.05}, {0.04, 0.05},
                 {0, 0.05},  {-3, 0.05},  {0.5, 0.5}};
    for (const auto& c : cases) {
        // Going back to 0.3 before each case makes every set a real change from the same start;
        // the cases show that 0.05 and 1.2 are both kept, and that zero and negative values go to
        // 0.05.
        planetWidget->setZoom(0.3);
        planetWidget->setZoom(c.asked);
        EXPECT_DOUBLE_EQ(planetWidget->Zoom(), c.stored) << "asked " << c.asked;
    }
}

TEST_F(PlanetWidget, RepaintsOnlyWhenTheAskedZoomDiffers) {
    planetWidget->setZoom(1.2);
    // refreshCount counts the repaints the planet widget has asked its underlying widget for.
    const int before = planetWidget->Widget().refreshCount();
    planetWidget->setZoom(1.2);
    EXPECT_EQ(planetWidget->Widget().refreshCount(), before);
    // Compared before clamping: 2.0 is not the stored 1.2, both times.
    planetWidget->setZoom(2.0);
    planetWidget->setZoom(2.0);
    EXPECT_EQ(planetWidget->Widget().refreshCount(), before + 2);
    // The asked 2.0 repaints each time but is stored as the upper bound.
    EXPECT_DOUBLE_EQ(planetWidget->Zoom(), 1.2);
}

TEST_F(PlanetWidget, OpacityNeverRepaintsAndDirectionRepaintsOnChange) {
    const int before = planetWidget->Widget().refreshCount();
    planetWidget->setOpacity(0.4);
    EXPECT_EQ(planetWidget->Widget().refreshCount(), before);
    planetWidget->setZoomDirection(QStringLiteral("up"));
    planetWidget->setZoomDirection(QStringLiteral("up"));
    // Only the first "up" is a change, and setOpacity added no repaint before it.
    EXPECT_EQ(planetWidget->Widget().refreshCount(), before + 1);
}

TEST_F(PlanetWidget, CtrlWheelResizesInTheNamedDirectionAndRecordsTheSize) {
    const struct {
        const char* direction;
        int keys;
        QString ignoreMouse;
        int lines;
        double startZoom;
        double zoom;
        QString gaugeSize;
    } cases[] = {
        {"down", CTRL, "0", 3, 0.25, 0.31, "31"}, // toward the user grows
        {"down", CTRL, "0", -3, 0.25, 0.19, "19"},
        {"up", CTRL, "0", -3, 0.25, 0.31, "31"}, // away from the user grows
        {"", CTRL, "0", 1, 0.25, 0.27, "27"},    // never set: behaves as down
        {"down", CTRL, "0", 3, 1.2, 1.2, "120"}, // at the top, still recorded
        {"down", CTRL, "0", -9, 0.05, 0.05, "5"},
        {"down", CTRL | SHIFT, "0", 3, 0.25, 0.25, "unchanged"},
        {"down", CTRL | LEFT_BUTTON, "0", 3, 0.25, 0.25, "unchanged"},
        {"down", 0, "0", 3, 0.25, 0.25, "unchanged"},
        {"down", CTRL, "1", 3, 0.25, 0.25, "unchanged"},
    };
    // Each case resets gblIgnoreMouse, the zoom and the direction; gblGaugeSize is set to
    // "unchanged" so a case that must leave it alone shows that text, and per the table each wheel
    // line moves zoom by 0.02, e.g. 0.25 + 3 x 0.02 = 0.31, stored as "31".
    for (const auto& c : cases) {
        gblIgnoreMouse = c.ignoreMouse;
        gblGaugeSize = QStringLiteral("unchanged");
        planetWidget->setZoomDirection(QString::fromLatin1(c.direction));
        planetWidget->setZoom(c.startZoom);
        planetWidget->W_MouseWheel(c.keys, 0, c.lines, 0, 0);
        // The tolerance is needed because sums such as 0.25 + 0.06 are not exact in binary
        // floating point.
        EXPECT_NEAR(planetWidget->Zoom(), c.zoom, 1e-12) << c.direction << " " << c.lines;
        EXPECT_EQ(gblGaugeSize, c.gaugeSize) << c.direction << " " << c.lines;
    }
}

TEST_F(PlanetWidget, HidingMakesItTransparentAndShowingRestoresTheSetOpacity) {
    // The percent text is set to match 0.75 before hiding, because showing again is expected to
    // bring back 0.75.
    gblOpacity = QStringLiteral("75");
    planetWidget->setOpacity(0.75);
    planetWidget->setHidden(true);
    EXPECT_DOUBLE_EQ(planetWidget->opacity(), 0.0);
    planetWidget->setHidden(false);
    EXPECT_DOUBLE_EQ(planetWidget->opacity(), 0.75);
    const int before = planetWidget->Widget().refreshCount();
    // Showing a widget that is already shown changes nothing and asks for no repaint.
    planetWidget->setHidden(false);
    EXPECT_EQ(planetWidget->Widget().refreshCount(), before);
}

TEST_F(PlanetWidget, OnlyTheRightButtonOpensTheMenuEvenWhenLockedOrIgnoringTheMouse) {
    int menus = 0;
    // The hook stands in place of the menu popup, so each popup adds one to the counter.
    programHooks().popupMainMenu = [&] { ++menus; };
    planetWidget->setLocked(true);
    gblIgnoreMouse = QStringLiteral("1");
    planetWidget->W_MouseDown(2, 0, 10, 10);
    planetWidget->W_MouseDown(1, 0, 10, 10);
    planetWidget->W_MouseDown(4, 0, 10, 10);
    // Only the button value 2 opens the menu, even though the widget is locked and gblIgnoreMouse
    // is "1".
    EXPECT_EQ(menus, 1);
}

TEST_F(PlanetWidget, PaintsThePictureScaledByZoomWithItsOpacity) {
    useSolidPicture(QStringLiteral("planet"), Qt::red);
    const struct {
        double zoom;
        QRect box;
    } cases[] = {
        {1.0, QRect(QPoint(15, 27), QPoint(584, 596))},
        {0.5, QRect(QPoint(8, 14), QPoint(292, 298))},
        {1.2, QRect(QPoint(18, 32), QPoint(701, 715))},
    };
    // At opacity 0.5 the box centre has alpha near 128, since 255 x 0.5 = 127.5.
    planetWidget->setOpacity(0.5);
    // Edges scale with zoom: at 1.0 the box is 570 pixels square from (15,27), and at 1.2 it runs
    // from 15 x 1.2 = 18 and 27 x 1.2 = 32.4 to 584 x 1.2 = 700.8.
    for (const auto& c : cases) {
        planetWidget->setZoom(c.zoom);
        const QImage image = renderPlanetForm();
        const QRect box = paintedRect(image);
        // A one-pixel tolerance absorbs the rounding of scaled edges.
        EXPECT_NEAR(box.left(), c.box.left(), 1) << c.zoom;
        EXPECT_NEAR(box.top(), c.box.top(), 1) << c.zoom;
        EXPECT_NEAR(box.right(), c.box.right(), 1) << c.zoom;
        EXPECT_NEAR(box.bottom(), c.box.bottom(), 1) << c.zoom;
        EXPECT_NEAR(qAlpha(image.pixel(box.center())), 128, 2) << c.zoom;
    }
}

TEST_F(PlanetWidget, InputShapeFollowsThePaintedPlanetAndVanishesWhenHidden) {
    useSolidPicture(QStringLiteral("planet"), Qt::red);
    planetWidget->setOpacity(1.0);
    planetWidget->setZoom(0.5);
    // Rendering is what updates the input shape, so the form is rendered before the shape is read.
    renderPlanetForm();
    EXPECT_EQ(doubles.desktopWindows->lastShapedWindow, fMain->planetForm()->window());
    // At zoom 0.5 the planet spans about (8,14) to (292,298), so (100,100) lies inside it and
    // (400,400) outside.
    EXPECT_TRUE(doubles.desktopWindows->lastShape.contains(QPoint(100, 100)));
    EXPECT_FALSE(doubles.desktopWindows->lastShape.contains(QPoint(400, 400)));
    gblOpacity = QStringLiteral("100");
    planetWidget->setHidden(true);
    renderPlanetForm();
    // Once hidden, the next render leaves an empty shape.
    EXPECT_TRUE(doubles.desktopWindows->lastShape.isEmpty());
}
