// Corner resizing of the preferences window: the shape it keeps while on, the
// designed width and fitted height while off, scaling always from the one
// baseline, and the rebuild when it is switched off.
#include "prefsFixture.h"

#include "prefs/look/prefsIconFiles.h"
#include "prefs/look/prefsResize.h"
#include "prefs/model/prefsTwips.h"
#include "prefs/pages/prefsTabs.h"
#include "prefs/window/loadedPrefsWindow.h"
#include "prefs/window/makeProgramPreferencesAvailable.h"
#include "settings/globals.h"

#include <QApplication>
#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QRegularExpression>
#include <QTest>

namespace {
// Controls of every kind the window scales, and one list.
constexpr const char* scaledSamples[] = {"lblVersion",   "btnUpdate",       "txtAboutText",
                                         "fraAbout",     "fraGeneralInner", "chkGaugeFunctions",
                                         "sliGaugeSize", "txtPrefsFont",    "lblFontsTabPreferred"};
} // namespace

// Each test loads a fresh window through the fixture. The helpers below all reach that window
// through prefsForm(), so they are only valid after load().
class PrefsResize : public PrefsFixture {
protected:
    // The window open on the About tab, shown as a user sees it.
    PlanetPrefs& shownOnAbout(const QByteArray& moreSettings = {}) {
        // The tab is chosen through the settings text before loading. Extra settings are appended
        // after it as further CRLF-ended entries.
        useSettings("lastSelectedTab=about\r\n" + moreSettings);
        PlanetPrefs& prefs = load();
        prefs.show();
        return prefs;
    }
    // The same checkbox turns resizing on and off, so one call switches it on. The rebuild test
    // clicks it a second time to switch it off.
    void tick() { control<QCheckBox>("chkEnableResizing").click(); }
    QWidget& widget(const char* name) {
        return *fNamedControl(prefsForm().controls(), QLatin1String(name));
    }
    // The captured baselines are stored in the same order as controls().all(). The widget's index
    // in that list therefore selects its entry. This depends on there being one baseline per
    // control, which the capture test checks.
    const ControlPosition& baselineOf(const char* name) {
        const QList<QWidget*>& all = prefsForm().controls().all();
        return prefsForm().resizing.prefsControlPositions.at(
            std::size_t(all.indexOf(&widget(name))));
    }
    // Drags the corner: the inner area becomes this many pixels.
    void dragTo(int width, int height) { prefsForm().resize(width, height); }
};

TEST_F(PrefsResize, WhileOffTheWidthSnapsBackAndTheHeightReturnsToTheFittedTabHeight) {
    useSettings("lastSelectedTab=sounds\r\n");
    PlanetPrefs& prefs = load();
    prefs.show();
    // The label's place in twips is recorded before any drag. It must be unchanged after each one,
    // because nothing is scaled while resizing is off.
    const QRect label = twipsOf("chkEnableSoundsNote");
    ASSERT_GT(prefs.resizing.prefsFittedHeight, 0);
    // There are three drags: larger in both directions, smaller in both, and the designed width
    // with a taller height. Each must end at width 9090 twips and the fitted height.
    for (const QSize drag : {QSize(900, 700), QSize(300, 200), QSize(606, 900)}) {
        SCOPED_TRACE(drag.width());
        dragTo(drag.width(), drag.height());
        EXPECT_EQ(prefs.Width(), 9090);
        // The height is compared with a tolerance of 15 twips, which leaves room for rounding
        // between pixels and twips.
        EXPECT_NEAR(prefs.Height(), prefs.resizing.prefsFittedHeight, 15);
        EXPECT_EQ(twipsOf("chkEnableSoundsNote"), label); // nothing scales
    }
    // The designed width holds from the first layout on, before the window shows.
    unloadPrefsForm();
    EXPECT_EQ(load().Width(), 9090);
}

TEST_F(PrefsResize, TickingCapturesEveryControlOnceAndShowsTheCurrentFontSize) {
    PlanetPrefs& prefs = shownOnAbout();
    // The current-size box stays hidden until resizing is switched on.
    EXPECT_TRUE(control<QLineEdit>("txtPrefsFontCurrentSize").isHidden());
    tick();
    EXPECT_TRUE(prefs.resizing.prefsResizingEnabled);
    EXPECT_EQ(control<QCheckBox>("chkEnableResizing").text(),
              QStringLiteral("Disable Corner Resizing"));
    EXPECT_FALSE(control<QLineEdit>("txtPrefsFontCurrentSize").isHidden());
    EXPECT_FALSE(widget("lblCurrentFontsTab").isHidden());
    // There must be one captured position per control, because baselineOf() indexes the baselines
    // by the control's place in controls().all().
    EXPECT_EQ(prefs.resizing.prefsControlPositions.size(),
              std::size_t(prefs.controls().all().size()));
    // Every page took the About page's size before the capture.
    EXPECT_EQ(twipsOf("fraSounds").size(), twipsOf("fraAbout").size());
    const ControlPosition& version = baselineOf("lblVersion");
    // The baseline is held as floats. Truncated to int, it must equal the control's twips
    // rectangle exactly, which shows the capture is taken in twips.
    EXPECT_EQ(QRect(int(version.left), int(version.top), int(version.width), int(version.height)),
              twipsOf("lblVersion"));
    EXPECT_FLOAT_EQ(version.fontSize, float(widget("lblVersion").font().pointSizeF()));
}

TEST_F(PrefsResize, DraggingKeepsTheShapeAndScalesPlacesFontsListsAndIcons) {
    PlanetPrefs& prefs = shownOnAbout();
    tick();
    // The base scale sizes are read right after the tick. Every later scale factor is the current
    // scale size divided by them.
    const float baseWidth = prefs.resizing.prefsBaseScaleWidth;
    const float baseHeight = prefs.resizing.prefsBaseScaleHeight;
    // The combo box's pixel height is recorded so the test can check later that it is not scaled.
    const int comboHeight = widget("cmbDebug").height();
    // The width grows by 50 pixels and the height by half. The window then keeps its shape, so the
    // resulting size follows the 9090:11055 ratio and not the requested one.
    dragTo(prefs.width() + 50, prefs.height() * 3 / 2);

    EXPECT_NEAR(prefs.Width(), prefs.Height() * 9090 / 11055, 15);
    // x and y are the horizontal and vertical scale factors. Each sample's baseline multiplied by
    // them gives the expected twips place, within 15 twips.
    const float x = float(prefs.ScaleWidth()) / baseWidth;
    const float y = float(prefs.ScaleHeight()) / baseHeight;
    // This requires at least 20% growth, so scaled and unscaled places are clearly apart.
    ASSERT_GT(x, 1.2F);
    for (const char* name : scaledSamples) {
        SCOPED_TRACE(name);
        const ControlPosition& at = baselineOf(name);
        const QRect now = twipsOf(name);
        EXPECT_NEAR(now.left(), x * at.left, 15);
        EXPECT_NEAR(now.top(), y * at.top, 15);
        EXPECT_NEAR(now.width(), x * at.width, 15);
        EXPECT_NEAR(now.height(), y * at.height, 15);
        // Fonts follow the vertical factor only. For example, a 9-point baseline at y = 1.5 must
        // become 13.5 points, within 0.01.
        EXPECT_NEAR(widget(name).font().pointSizeF(), y * at.fontSize, 0.01);
    }
    // The combo box keeps its pixel height. Its pixel width need only exceed its twips baseline
    // width divided by 15.
    EXPECT_EQ(widget("cmbDebug").height(), comboHeight);
    EXPECT_GT(widget("cmbDebug").width(), baselineOf("cmbDebug").width / 15);
    // Tab icons stay square, take their width from the horizontal factor and stretch their pixmap
    // through scaled contents.
    for (const char* image : {"imgGeneral", "imgAboutClicked"}) {
        SCOPED_TRACE(image);
        const QRect now = twipsOf(image);
        EXPECT_EQ(now.width(), now.height());
        EXPECT_NEAR(now.width(), x * baselineOf(image).width, 15);
        EXPECT_TRUE(qobject_cast<QLabel*>(&widget(image))->hasScaledContents());
    }
    // The icon size comes from the outer width in twips through fPrefsIconSize(). After growing,
    // it is larger than 600.
    EXPECT_EQ(prefs.prefsIconSize, fPrefsIconSize(prefs.Width()));
    EXPECT_GT(prefs.prefsIconSize, 600);
    // The size as a person writes it, never the tail of a long fraction.
    const QString shown = control<QLineEdit>("txtPrefsFontCurrentSize").text();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9]+(\\.[0-9])?$")).match(shown).hasMatch())
        << shown.toStdString();
    EXPECT_NEAR(shown.toDouble(), widget("txtPrefsFontCurrentSize").font().pointSizeF(), 0.05);
}

TEST_F(PrefsResize, RepeatedDragsScaleFromTheBaselineSoTheStartingSizeGivesTheStartingLayout) {
    PlanetPrefs& prefs = shownOnAbout();
    tick();
    // The first resize is made before the snapshot, so the snapshot holds the shaped size and its
    // layout.
    dragTo(prefs.width() + 1, prefs.height()); // the first event gives it its shape
    const QSize start = prefs.size();
    QList<QRect> places;
    QList<double> points;
    for (QWidget* control : prefs.controls().all()) {
        places << control->geometry();
        points << control->font().pointSizeF();
    }
    // There are twelve growing steps of 7 by 23 pixels, reaching +84 by +276, then a shrink, then
    // a return to the start. If each step scaled from the previous layout, rounding would build up
    // beyond 1 pixel.
    for (int step = 1; step <= 12; ++step) {
        dragTo(start.width() + 7 * step, start.height() + 23 * step);
    }
    dragTo(start.width() - 40, start.height() - 90);
    dragTo(start.width(), start.height());
    // This is an ASSERT because, if the shape rule moved the size away from the start, the layouts
    // could not be compared.
    ASSERT_EQ(prefs.size(), start);
    for (qsizetype i = 0; i < places.size(); ++i) {
        QWidget* control = prefs.controls().all().at(i);
        SCOPED_TRACE(control->objectName().toStdString());
        // The position may differ by at most one pixel in x and y together.
        EXPECT_LE((control->geometry().topLeft() - places.at(i).topLeft()).manhattanLength(), 1);
        EXPECT_NEAR(control->width(), places.at(i).width(), 1);
        EXPECT_NEAR(control->font().pointSizeF(), points.at(i), 0.01);
    }
}

TEST_F(PrefsResize, TheIconsOfTheWidthBandAreLoaded) {
    // Icons of two sizes that tell apart by their pixels.
    for (const char* word :
         {"config", "general", "position", "font", "development", "sounds", "windows", "about"}) {
        for (const int size : {600, 834}) {
            // Both sizes are filled with the same colour. They are told apart by pixel width: 600
            // / 15 = 40 and 834 / 15 = 55, using integer division.
            QImage icon(size / 15, size / 15, QImage::Format_RGB32);
            icon.fill(Qt::darkGreen);
            const QString name = fTabIconFile(QStringLiteral("resources/images"),
                                              QLatin1String(word), QStringLiteral("light"), size);
            addProgramFile(name);
            // Each file is written as a JPG in the program folder under the name fTabIconFile()
            // gives for the word, theme and size.
            ASSERT_TRUE(icon.save(programFile(name), "JPG"));
        }
    }
    PlanetPrefs& prefs = shownOnAbout("skinTheme=light\r\n");
    // At the opening size, the 600 icons are the ones loaded, so the pixmap is 40 pixels wide.
    EXPECT_EQ(qobject_cast<QLabel*>(&widget("imgGeneral"))->pixmap().width(), 40);
    tick();
    // An outer width from 12000 to below 13500 twips.
    dragTo(prefs.width(), fTwipsToPixelsY(15500));
    ASSERT_GE(prefs.Width(), 12000);
    ASSERT_LT(prefs.Width(), 13500);
    EXPECT_EQ(prefs.prefsIconSize, 834);
    for (const char* image : {"imgGeneral", "imgConfig", "imgAbout"}) {
        EXPECT_EQ(qobject_cast<QLabel*>(&widget(image))->pixmap().width(), 55) << image;
    }
}

TEST_F(PrefsResize, UntickingRebuildsTheWindowWhereItWasWithItsDesignedSizes) {
    PlanetPrefs& prefs = shownOnAbout();
    const QRect designed = twipsOf("btnUpdate");
    const double designedPoints = widget("btnUpdate").font().pointSizeF();
    // The window is moved to 3000 by 1500 twips before resizing is switched on. The rebuilt window
    // must reopen there.
    prefs.setLeft(3000);
    prefs.setTop(1500);
    tick();
    dragTo(prefs.width() + 100, prefs.height() + 150); // still within the screen
    // If the drag left the button unchanged, the later comparison with its designed place would
    // prove nothing.
    ASSERT_NE(twipsOf("btnUpdate"), designed);
    // A QPointer becomes null once the old window is destroyed, which the last check relies on.
    QPointer<PlanetPrefs> before(&prefs);

    control<QCheckBox>("chkEnableResizing").click();

    // After the rebuild, prefsForm() returns a new window object rather than the one held before.
    PlanetPrefs& fresh = prefsForm();
    EXPECT_NE(&fresh, before.data());
    EXPECT_TRUE(fresh.isVisible());
    EXPECT_FALSE(fresh.resizing.prefsResizingEnabled);
    EXPECT_EQ(control<QCheckBox>("chkEnableResizing").text(),
              QStringLiteral("Enable Corner Resizing"));
    EXPECT_FALSE(control<QCheckBox>("chkEnableResizing").isChecked());
    EXPECT_TRUE(control<QLineEdit>("txtPrefsFontCurrentSize").isHidden());
    EXPECT_NEAR(fresh.Left(), 3000, 15);
    EXPECT_NEAR(fresh.Top(), 1500, 15);
    EXPECT_EQ(fresh.Width(), 9090);
    EXPECT_NEAR(fresh.Height(), fresh.resizing.prefsFittedHeight, 15);
    EXPECT_EQ(twipsOf("btnUpdate"), designed);
    EXPECT_EQ(widget("btnUpdate").font().pointSizeF(), designedPoints);
    // The old window is removed only when deferred-delete events are processed. Without this call,
    // the pointer would not be null yet.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(before.isNull()); // the old window is gone
}

TEST_F(PrefsResize, AWindowTooBigForTheScreenOpensAsACornerDragToFitWouldShowIt) {
    installLoadedPrefsWindow();
    // A 1920 x 1080 screen at twice the scale, less a panel, in logical pixels.
    const QRect smallArea(0, 0, 960, 510);
    // shrunk says whether opening must switch resizing on, with its checkbox ticked, to fit the
    // area.
    const struct {
        const char* tab;
        QRect area;
        bool shrunk;
    } cases[] = {
        {"about", smallArea, true},
        {"position", smallArea, true},
        {"general", smallArea, false}, // fits as it is
        {"about", QRect(0, 0, 1920, 1080), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tab);
        doubles.screenMetrics->available = c.area;
        useSettings(QByteArray("firstTimeRun=false\r\nformXPos=3000\r\nformYPos=3000\r\n"
                               "lastSelectedTab=") +
                    c.tab + "\r\n");
        // The point size is read before makeProgramPreferencesAvailable() fits the window, so it
        // holds the designed size.
        const double designedPoints = widget("lblVersion").font().pointSizeF();
        makeProgramPreferencesAvailable();
        PlanetPrefs& prefs = prefsForm();
        EXPECT_EQ(prefs.resizing.prefsResizingEnabled, c.shrunk);
        EXPECT_EQ(control<QCheckBox>("chkEnableResizing").isChecked(), c.shrunk);
        if (!c.shrunk) {
            EXPECT_EQ(prefs.Width(), PREFS_DESIGNED_WIDTH);
            EXPECT_EQ(widget("lblVersion").font().pointSizeF(), designedPoints);
            // The form is unloaded so the next case loads from its own settings and screen area.
            unloadPrefsForm();
            continue;
        }
        // Offscreen no frame is ever added; room is kept for the one assumed.
        const QRect outer = prefs.frameGeometry();
        EXPECT_TRUE(c.area.contains(outer)) << outer.y() << " " << outer.height();
        // For the 510-pixel area, the outer height must be more than 450 pixels while still inside
        // the area.
        EXPECT_GT(outer.height(), c.area.height() - 60) << "as big as the area allows";
        // 11055 / 9090 ≈ 1.216; the shrunk window must keep that ratio within 0.03.
        EXPECT_NEAR(double(prefs.Height()) / prefs.Width(), 11055.0 / 9090.0, 0.03);
        for (const char* button : {"btnHelp", "btnSave", "btnCancel"}) {
            QWidget& b = widget(button);
            // Each button's rectangle is mapped into window coordinates and must lie wholly inside
            // the window.
            EXPECT_TRUE(prefs.rect().contains(QRect(b.mapTo(&prefs, QPoint()), b.size())))
                << button;
        }
        // The label's font must end up below 85% of its designed size.
        EXPECT_LT(widget("lblVersion").font().pointSizeF(), designedPoints * 0.85);
        unloadPrefsForm();
    }
}

// Opened on a short tab the window fits the screen as designed; every taller
// tab chosen by key afterwards must keep the button row on the screen, on a
// screen too small for the tall tabs (the window shrinks) and on one where the
// window only grows past the bottom edge (it moves up).
TEST_F(PrefsResize, EveryTabChosenByKeyAfterOpeningKeepsTheButtonRowOnTheScreen) {
    installLoadedPrefsWindow();
    const struct {
        QRect area;
        const char* top; // formYPos
        bool shrunk;
    } cases[] = {
        {QRect(0, 0, 640, 480), "300", true},
        {QRect(0, 0, 1024, 768), "6000", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.area.height());
        // Both the screen size and its available area are set, so the window is placed against
        // this screen.
        doubles.screenMetrics->size = c.area.size();
        doubles.screenMetrics->available = c.area;
        useSettings(QByteArray("firstTimeRun=false\r\nformXPos=300\r\nlastSelectedTab=general\r\n"
                               "formYPos=") +
                    c.top + "\r\n");
        makeProgramPreferencesAvailable();
        PlanetPrefs& prefs = prefsForm();
        // The window must be active so that focusWidget() returns a widget to receive the key
        // clicks.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&prefs));
        ASSERT_FALSE(prefs.resizing.prefsResizingEnabled) << "General fits as designed";
        QStringList shown;
        // Each Ctrl+Tab moves to the next tab and records it in gblLastSelectedTab. The loop stops
        // once as many tabs as prefsTabs() has have been shown.
        while (shown.size() < qsizetype(prefsTabs().size())) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
            shown << gblLastSelectedTab;
            SCOPED_TRACE(gblLastSelectedTab.toStdString());
            EXPECT_TRUE(c.area.contains(prefs.frameGeometry()))
                << prefs.frameGeometry().y() << " " << prefs.frameGeometry().height();
            for (const char* button : {"btnHelp", "btnSave", "btnCancel"}) {
                const QWidget& b = widget(button);
                // The buttons are checked in global coordinates, because the window itself may
                // have moved up.
                EXPECT_TRUE(c.area.contains(QRect(b.mapToGlobal(QPoint()), b.size()))) << button;
            }
        }
        // Starting on General, the order runs through every tab and wraps back to General last.
        EXPECT_EQ(shown.join(QLatin1Char(' ')),
                  QStringLiteral("config fonts sounds position development window about general"));
        // Resizing must end up switched on only on the 640 by 480 screen.
        EXPECT_EQ(prefs.resizing.prefsResizingEnabled, c.shrunk);
        unloadPrefsForm();
    }
}
