// Which place of a dragged surface a compositor's pointer report is against,
// told by the pointer's own motion. A drag is played through a model of a
// compositor: the program takes the pointer from the report and the chosen
// place, moves the surface under it, and the compositor reports the next
// position against the press place (as sway and labwc do) or against the
// place it has applied, some events behind the commits (as KWin does).
#include "platform/dragReportPlace.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

using platform::DragReport;
using platform::fReportPlace;

namespace {
constexpr int AGAINST_THE_PRESS = -1; // the compositor keeps the place of the press

const QList<QRectF> ONE_OUTPUT{QRectF(0, 0, 1920, 1080)};

// Where the compositor holds the pointer after each raw motion: anywhere on
// an output, and past the edges of all of them at the nearest point of the
// output it was on.
std::vector<QPointF> fPointerPath(QPointF start, const std::vector<QPointF>& motions,
                                  const QList<QRectF>& outputs) {
    std::vector<QPointF> path{start};
    for (const QPointF& m : motions) {
        const QPointF to = path.back() + m;
        QRectF home;
        bool onAnOutput = false;
        for (const QRectF& r : outputs) {
            onAnOutput = onAnOutput || r.contains(to);
            if (r.contains(path.back())) {
                home = r;
            }
        }
        path.push_back(onAnOutput ? to
                                  : QPointF(std::clamp(to.x(), home.left(), home.right()),
                                            std::clamp(to.y(), home.top(), home.bottom())));
    }
    return path;
}

// Plays a drag and returns, for each motion event, how far the program's idea
// of the pointer was from where it truly was. lag: how many events after a
// commit the compositor reports against the new place, or AGAINST_THE_PRESS.
std::vector<double> fPlayedDrag(QPointF pressedAt, QPointF grabbed,
                                const std::vector<QPointF>& motions, int lag,
                                const QList<QRectF>& outputs, bool motionKnown = true) {
    const std::vector<QPointF> truth = fPointerPath(pressedAt, motions, outputs);
    std::vector<QPointF> places{pressedAt - grabbed};
    std::vector<int> newestAfter{0}; // the newest place's index after each event
    int picked = 0;
    QPointF pointer = pressedAt;
    std::vector<double> misses;
    for (size_t n = 1; n < truth.size(); ++n) {
        const int applied =
            lag == AGAINST_THE_PRESS
                ? 0
                : newestAfter[static_cast<size_t>(std::max(0, static_cast<int>(n) - 1 - lag))];
        const DragReport report{truth[n] - places[static_cast<size_t>(applied)],
                                motionKnown ? std::optional(motions[n - 1]) : std::nullopt};
        picked = fReportPlace(places, picked, pointer, report, outputs);
        pointer = places[static_cast<size_t>(picked)] + report.reported;
        misses.push_back(std::hypot(pointer.x() - truth[n].x(), pointer.y() - truth[n].y()));
        const QPointF to = pointer - grabbed;
        if (to != places.back()) {
            places.push_back(to);
        }
        newestAfter.push_back(static_cast<int>(places.size()) - 1);
    }
    return misses;
}

std::vector<QPointF> fSteady(QPointF step, int count) {
    return std::vector<QPointF>(static_cast<size_t>(count), step);
}

// A slow hand: one pixel this way or that, now and then none.
std::vector<QPointF> fJitter(int count, unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> pixel(-1, 1);
    std::vector<QPointF> motions;
    for (int i = 0; i < count; ++i) {
        motions.emplace_back(pixel(random), pixel(random));
    }
    return motions;
}

std::vector<QPointF> fJoined(std::vector<QPointF> a, const std::vector<QPointF>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
} // namespace

TEST(DragReportPlace, EveryReportOfADragIsTakenAgainstThePlaceItWasMadeOn) {
    const QPointF press(400, 300);
    const QPointF grab(60, 50);
    const struct {
        const char* name;
        std::vector<QPointF> motions;
        int lag;
    } cases[] = {
        {"against the press, steady", fSteady({7, 3}, 40), AGAINST_THE_PRESS},
        {"against the press, back and forth", fJoined(fSteady({12, 0}, 15), fSteady({-9, -4}, 20)),
         AGAINST_THE_PRESS},
        {"against the press, jittery slow drag", fJitter(200, 1), AGAINST_THE_PRESS},
        {"applied at once, steady", fSteady({7, 3}, 40), 0},
        {"applied at once, jittery slow drag", fJitter(200, 2), 0},
        {"one event behind, steady", fSteady({7, 3}, 40), 1},
        {"one event behind, turning", fJoined(fSteady({0, 10}, 10), fSteady({-10, 0}, 10)), 1},
        {"one event behind, jittery slow drag", fJitter(200, 3), 1},
        {"two events behind, steady", fSteady({-5, 8}, 40), 2},
        {"two events behind, speeding up",
         fJoined(fJoined(fSteady({1, 1}, 5), fSteady({4, 2}, 5)), fSteady({20, 10}, 10)), 2},
        {"two events behind, jittery slow drag", fJitter(200, 4), 2},
        {"two events behind, with pauses",
         fJoined(fJoined(fSteady({6, 0}, 8), fSteady({0, 0}, 4)), fSteady({6, 0}, 8)), 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<double> misses = fPlayedDrag(press, grab, c.motions, c.lag, ONE_OUTPUT);
        for (size_t n = 0; n < misses.size(); ++n) {
            ASSERT_LT(misses[n], 0.01) << "at event " << n;
        }
    }
}

// Pushed against an output's edge the pointer stays while its motion goes on:
// the planet stays under it, and follows again when the pointer turns back.
TEST(DragReportPlace, APointerHeldAtAnOutputsEdgeKeepsThePlanetUnderIt) {
    const QPointF press(1880, 500);
    const QPointF grab(60, 50);
    const std::vector<QPointF> towardsTheEdge =
        fJoined(fJoined(fSteady({8, 2}, 5), fSteady({8, 0}, 10)), fSteady({-8, 3}, 10));
    for (const int lag : {AGAINST_THE_PRESS, 0, 1, 2}) {
        SCOPED_TRACE("lag " + std::to_string(lag));
        const std::vector<double> misses =
            fPlayedDrag(press, grab, towardsTheEdge, lag, ONE_OUTPUT);
        for (size_t n = 0; n < misses.size(); ++n) {
            ASSERT_LT(misses[n], 0.01) << "at event " << n;
        }
    }
}

// Across two outputs side by side the pointer passes from one to the other;
// held at the outer edge of the second, it stays there.
TEST(DragReportPlace, APointerCrossingOntoAnotherOutputIsFollowed) {
    const QList<QRectF> twoOutputs{QRectF(0, 0, 1920, 1080), QRectF(1920, 0, 1280, 1024)};
    for (const int lag : {AGAINST_THE_PRESS, 0, 2}) {
        SCOPED_TRACE("lag " + std::to_string(lag));
        const std::vector<double> misses =
            fPlayedDrag({1700, 400}, {60, 50}, fSteady({40, 5}, 50), lag, twoOutputs);
        for (size_t n = 0; n < misses.size(); ++n) {
            ASSERT_LT(misses[n], 0.01) << "at event " << n;
        }
    }
}

// The rule itself, one report at a time: the motion decides, a place older
// than the one taken last is never taken again, and without the motion the
// newest place is taken.
TEST(DragReportPlace, ThePlaceThatMatchesTheMotionNeverAnOlderOne) {
    const std::vector<QPointF> places{{100, 100}, {110, 100}, {120, 100}};
    const QPointF last(180, 150); // the pointer, 60 × 50 into the surface at the newest place
    const struct {
        const char* name;
        int from;
        QPointF reported;
        std::optional<QPointF> moved;
        int expected;
    } cases[] = {
        // (70, 50) puts the pointer at 170, 180 or 190 across the places.
        {"moved back, against the press", 0, {70, 50}, QPointF(-10, 0), 0},
        {"held still, against the middle place", 0, {70, 50}, QPointF(0, 0), 1},
        {"moved along, against the newest", 0, {70, 50}, QPointF(10, 0), 2},
        {"an older place than taken last", 1, {70, 50}, QPointF(-10, 0), 1},
        {"motion unknown", 0, {70, 50}, std::nullopt, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(fReportPlace(places, c.from, last, {c.reported, c.moved}, ONE_OUTPUT),
                  c.expected);
    }
}

// The case that made a rule on positions alone fail: without the motion the
// newest place is taken, and a compositor reporting against the press runs
// away from the pointer; with it, it never does.
TEST(DragReportPlace, WithoutTheMotionAPressPlaceReportRunsAwayWithItNever) {
    const std::vector<double> blind = fPlayedDrag({400, 300}, {60, 50}, fSteady({5, 0}, 10),
                                                  AGAINST_THE_PRESS, ONE_OUTPUT, false);
    EXPECT_GT(*std::max_element(blind.begin(), blind.end()), 20.0);
    const std::vector<double> told =
        fPlayedDrag({400, 300}, {60, 50}, fSteady({5, 0}, 10), AGAINST_THE_PRESS, ONE_OUTPUT);
    EXPECT_LT(*std::max_element(told.begin(), told.end()), 0.01);
}
