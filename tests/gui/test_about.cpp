// The about panel: the About command, the two fades tick by tick, the click
// that ends it, and the version line over the picture.
#include "menuFixture.h"

#include "framework/cForm.h"
#include "settings/globals.h"
#include "widgets/aboutClickEvent.h"
#include "widgets/cfMain.h"
#include "widgets/cwAbout.h"

#include <QPainter>
#include <QRegularExpression>
#include <QTest>
#include <functional>

namespace {
// Steps per fade; the fade cases move opacity by 0.05 a tick, so twenty ticks cover 0 to 1.
constexpr int FADE_TICKS = 20;

// The about form's content as it would be painted now.
QImage renderAboutForm() {
    // Renders the top-level window holding the about form, children included, onto a transparent
    // image, so unpainted areas keep alpha 0.
    QWidget* window = fMain->aboutForm()->window();
    QImage image(window->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    window->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// Rows holding at least one dark pixel.
QList<int> darkRows(const QImage& image) {
    QList<int> rows;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // A pixel counts only if it is both dark (grey below 100) and nearly opaque (alpha
            // above 200), so faint antialiasing or a faded panel adds no rows.
            if (qGray(image.pixel(x, y)) < 100 && qAlpha(image.pixel(x, y)) > 200) {
                rows << y;
                break;
            }
        }
    }
    return rows;
}
} // namespace

class About : public MenuFixture {
protected:
    fw::cForm& form() { return *fMain->aboutForm(); }
    // Refresh count of the about widget; the fade cases compare it before and after each tick.
    int repaints() { return aboutWidget->Widget().refreshCount(); }
    // Shown and faded fully in, timers stopped.
    void showFully() {
        // Ticks the fade-in by hand rather than waiting on its timer, so the panel is fully shown
        // at once and the same way on every run.
        aboutClickEvent();
        for (int i = 0; i < FADE_TICKS; ++i) {
            aboutWidget->tmrFadeIn_Timer();
        }
        ASSERT_DOUBLE_EQ(aboutWidget->opacity(), 1.0);
        ASSERT_FALSE(aboutWidget->fadeInTimer().Enabled());
    }
};

TEST_F(About, LeftToItsTimersTheFadeInEndsFullyShownAndTheFadeOutEndsHidden) {
    // Before the command the panel is at opacity 0, not flagged to show, and its form is hidden.
    EXPECT_DOUBLE_EQ(aboutWidget->opacity(), 0.0);
    EXPECT_FALSE(aboutWidget->show());
    EXPECT_FALSE(form().Visible());
    aboutClickEvent();
    // Here the real timers drive the fade; each wait is bounded at five seconds.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return aboutWidget->opacity() == 1.0 && !aboutWidget->fadeInTimer().Enabled(); },
        5000));
    EXPECT_TRUE(form().Visible());
    // Button 1 at (10, 10) starts the fade-out; left to its timer, it ends with the form hidden,
    // opacity 0 and the timer off.
    aboutWidget->W_MouseDown(1, 0, 10, 10);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !form().Visible(); }, 5000));
    EXPECT_EQ(aboutWidget->opacity(), 0.0);
    EXPECT_FALSE(aboutWidget->fadeOutTimer().Enabled());
}

// The 350 x 675 panel centred on the monitor the planet is on, shown or not.
TEST_F(About, TheCommandCentresThePanelOnThePlanetsMonitor) {
    // The fixture's single 1920 x 1080 monitor, kept so the cases can return to it.
    const QList<QRect> oneScreen = doubles.screenMetrics->monitors;
    const QList<QRect> twoMonitors = {QRect(0, 0, 960, 1080), QRect(960, 0, 960, 1080)};
    // The expected top-left is the monitor's centre less half the panel: on the right half
    // monitor, 960 + 480 - 175 = 1265 across and 540 - 337 = 203 down, with half of 675 taken as
    // 337.
    const struct {
        QList<QRect> monitors;
        QPoint planet;
        bool shownFully;
        QPoint centred;
    } cases[] = {
        {oneScreen, {100, 100}, false, {960 - 175, 540 - 337}},
        {oneScreen, {100, 100}, true, {785, 203}},
        {twoMonitors, {1200, 100}, false, {960 + 480 - 175, 540 - 337}},
        {twoMonitors, {100, 100}, false, {480 - 175, 540 - 337}},
        {twoMonitors, {3000, 100}, false, {480 - 175, 540 - 337}}, // on none: the primary
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.planet.x());
        doubles.screenMetrics->monitors = c.monitors;
        fMain->planetForm()->Move(c.planet.x(), c.planet.y());
        // Checks that the command recentres even when the panel is already fully shown.
        if (c.shownFully) {
            showFully();
        }
        // The cases share one fixture, so the form is moved away first to prove the command places
        // it again.
        form().Move(5, 5);
        aboutClickEvent();
        EXPECT_EQ(QPoint(form().Left(), form().Top()), c.centred);
    }
}

TEST_F(About, TheCommandShowsTheFormAndStartsTheFadeIn) {
    aboutClickEvent();
    EXPECT_TRUE(form().Visible());
    // The panel's size in pixels; the centring cases halve it.
    EXPECT_EQ(form().Width(), 350);
    EXPECT_EQ(form().Height(), 675);
    EXPECT_TRUE(aboutWidget->show());
    EXPECT_TRUE(aboutWidget->fadeInTimer().Enabled());
    EXPECT_FALSE(aboutWidget->fadeOutTimer().Enabled());
}

// Each fade takes twenty ticks, the panel shown throughout: every step but
// the last repaints, the last ends the fade, and a fade-out's last hides it.
TEST_F(About, EachFadeTakesTwentyTicksRepaintingAllButTheLast) {
    // Each starter shows the panel fully and then presses the given button, so every button in the
    // table is shown to start a fade-out.
    const auto fadeOutBy = [this](int button) {
        return [this, button] {
            showFully();
            aboutWidget->W_MouseDown(button, 0, 10, 10);
        };
    };
    // Each fade is described by its starter, its tick and timer as member pointers, its start
    // opacity and its step per tick, so one loop checks both directions.
    const struct {
        const char* name;
        std::function<void()> start;
        void (cwAbout::*tick)();
        fw::cTimer& (cwAbout::*timer)();
        double from;
        double step;
    } fades[] = {
        {"in", [] { aboutClickEvent(); }, &cwAbout::tmrFadeIn_Timer, &cwAbout::fadeInTimer, 0.0,
         0.05},
        {"out by button 1", fadeOutBy(1), &cwAbout::tmrFadeOut_Timer, &cwAbout::fadeOutTimer, 1.0,
         -0.05},
        {"out by button 2", fadeOutBy(2), &cwAbout::tmrFadeOut_Timer, &cwAbout::fadeOutTimer, 1.0,
         -0.05},
        {"out by button 4", fadeOutBy(4), &cwAbout::tmrFadeOut_Timer, &cwAbout::fadeOutTimer, 1.0,
         -0.05},
    };
    for (const auto& fade : fades) {
        SCOPED_TRACE(fade.name);
        fade.start();
        cwAbout& about = *aboutWidget;
        ASSERT_TRUE((about.*fade.timer)().Enabled());
        // For ticks 1 to 19, opacity is from + tick * step; tick 10 of the fade-in, for example,
        // gives 0.5. Each of these ticks repaints once and leaves the timer running.
        for (int tick = 1; tick < FADE_TICKS; ++tick) {
            const int before = repaints();
            (about.*fade.tick)();
            // The tolerance allows for rounding in the stepped values.
            EXPECT_NEAR(about.opacity(), fade.from + tick * fade.step, 1e-9) << tick;
            EXPECT_EQ(repaints(), before + 1) << tick;
            EXPECT_TRUE((about.*fade.timer)().Enabled()) << tick;
            EXPECT_TRUE(form().Visible()) << tick;
        }
        // The twentieth tick lands exactly on 1 or 0, does not repaint and stops its timer; only a
        // fade-out's last tick hides the form.
        const int before = repaints();
        (about.*fade.tick)();
        EXPECT_EQ(about.opacity(), fade.step > 0 ? 1.0 : 0.0);
        EXPECT_EQ(repaints(), before);
        EXPECT_FALSE((about.*fade.timer)().Enabled());
        EXPECT_EQ(form().Visible(), fade.step > 0);
    }
}

TEST_F(About, AClickDuringTheFadeInTurnsItIntoAFadeOut) {
    aboutClickEvent();
    for (int tick = 0; tick < 5; ++tick) {
        aboutWidget->tmrFadeIn_Timer();
    }
    // The click at (175, 500) falls inside the 350 x 675 panel, part way through the fade-in after
    // five ticks.
    QTest::mouseClick(form().window(), Qt::LeftButton, {}, QPoint(175, 500));
    // Both running would cancel out step for step and leave the panel half shown.
    EXPECT_TRUE(aboutWidget->fadeOutTimer().Enabled());
    EXPECT_FALSE(aboutWidget->fadeInTimer().Enabled());
    for (int tick = 0; tick < 5; ++tick) {
        aboutWidget->tmrFadeOut_Timer();
    }
    EXPECT_TRUE(form().Visible());
    aboutWidget->tmrFadeOut_Timer();
    EXPECT_FALSE(form().Visible());
    EXPECT_FALSE(aboutWidget->fadeOutTimer().Enabled());
}

TEST_F(About, AboutDuringTheFadeOutFadesInAgain) {
    showFully();
    // A right-button click also starts the fade-out.
    QTest::mouseClick(form().window(), Qt::RightButton, {}, QPoint(175, 500));
    aboutWidget->tmrFadeOut_Timer();
    // About during a fade-out stops it and fades in from the current opacity, not from 0: two
    // ticks are enough to reach 1.0 here.
    aboutClickEvent();
    EXPECT_FALSE(aboutWidget->fadeOutTimer().Enabled());
    EXPECT_TRUE(aboutWidget->fadeInTimer().Enabled());
    for (int tick = 0; tick < 2; ++tick) {
        aboutWidget->tmrFadeIn_Timer();
    }
    EXPECT_EQ(aboutWidget->opacity(), 1.0);
    EXPECT_FALSE(aboutWidget->fadeInTimer().Enabled());
    EXPECT_TRUE(form().Visible());
}

TEST_F(About, AboutWhileFullyShownChangesNothingVisible) {
    showFully();
    aboutClickEvent();
    // The command restarts the fade-in even when the panel is fully shown; that tick must change
    // neither the opacity nor the repaint count.
    ASSERT_TRUE(aboutWidget->fadeInTimer().Enabled());
    const int before = repaints();
    aboutWidget->tmrFadeIn_Timer();
    EXPECT_EQ(aboutWidget->opacity(), 1.0);
    EXPECT_EQ(repaints(), before);
    EXPECT_FALSE(aboutWidget->fadeInTimer().Enabled());
    EXPECT_TRUE(form().Visible());
}

TEST_F(About, DrawsTheVersionLineInBlackInTheBandOverThePicture) {
    // A solid white about picture means any dark pixel comes from the version text; fixing the
    // font keeps the glyph rows predictable.
    useSolidPicture(QStringLiteral("about"), Qt::white, 700);
    gblPrefsFont = QStringLiteral("DejaVu Sans");
    showFully();
    const QList<int> rows = darkRows(renderAboutForm());
    ASSERT_FALSE(rows.isEmpty());
    // All dark rows lie between 296 and 334, the band the version line is drawn in.
    EXPECT_GE(rows.first(), 296);
    EXPECT_LE(rows.last(), 334);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^version \\d+\\.\\d+\\.\\d+$"))
                    .match(cwAbout::fVersionLine())
                    .hasMatch())
        << cwAbout::fVersionLine().toStdString();

    // At opacity 0 the same render has no dark pixels, so the text fades with the panel.
    aboutWidget->setOpacity(0.0);
    EXPECT_TRUE(darkRows(renderAboutForm()).isEmpty());
}
