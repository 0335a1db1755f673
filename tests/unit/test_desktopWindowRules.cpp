// Window-level flags and the conversion of input shapes to X rectangles.
#include "platform/linux/desktopWindowRules.h"
#include "platform/linux/x11WindowState.h"

#include <gtest/gtest.h>

using platform::fShapeRects;
using platform::fWindowLevelFlags;

// Level 0 asks for stays-on-bottom, 1 for neither hint and 2 for stays-on-top; the opposite hint
// is always removed and every other flag is kept. Any level outside 0 to 2 gives nullopt.
TEST(WindowLevelFlags, EachLevelSetsOneHintAndKeepsTheOtherFlags) {
    const Qt::WindowFlags frameless = Qt::Window | Qt::FramelessWindowHint;
    const struct {
        int level;
        Qt::WindowFlags current;
        std::optional<Qt::WindowFlags> expected;
    } cases[] = {
        {0, frameless, frameless | Qt::WindowStaysOnBottomHint},
        {0, frameless | Qt::WindowStaysOnTopHint, frameless | Qt::WindowStaysOnBottomHint},
        {1, frameless | Qt::WindowStaysOnTopHint, frameless},
        {1, frameless | Qt::WindowStaysOnBottomHint, frameless},
        {2, frameless | Qt::WindowStaysOnBottomHint, frameless | Qt::WindowStaysOnTopHint},
        {2, frameless, frameless | Qt::WindowStaysOnTopHint},
        {3, frameless, std::nullopt},
        {-1, frameless | Qt::WindowStaysOnTopHint, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(fWindowLevelFlags(c.current, c.level), c.expected);
    }
}

namespace {
// A plain copy of xcb_rectangle_t, which has no operator==, so that expected lists can be written
// as braces and compared.
struct Rect {
    int x, y, w, h;
    bool operator==(const Rect&) const = default;
};

std::vector<Rect> fPlain(const std::vector<xcb_rectangle_t>& rects) {
    std::vector<Rect> out;
    for (const xcb_rectangle_t& r : rects) {
        out.push_back({r.x, r.y, r.width, r.height});
    }
    return out;
}
} // namespace

// With density 1.5, QRegion(1, 1, 3, 3) spans 1.5 to 6, which widens to 1 to 6, a width of 5. A
// height of 70000 is capped at 65535, and a rectangle lying wholly below the 16-bit coordinate
// range yields nothing.
TEST(ShapeRects, ScaleOutwardsToWholeDevicePixelsAndClampToXCoordinates) {
    const struct {
        const char* name;
        QRegion region;
        qreal dpr;
        std::vector<Rect> expected;
    } cases[] = {
        {"empty region takes no input", QRegion(), 1.0, {}},
        {"one to one", QRegion(10, 20, 30, 40), 1.0, {{10, 20, 30, 40}}},
        {"double density", QRegion(10, 20, 30, 40), 2.0, {{20, 40, 60, 80}}},
        {"fractional density grows outwards", QRegion(1, 1, 3, 3), 1.5, {{1, 1, 5, 5}}},
        {"negative origin", QRegion(-5, -5, 10, 10), 1.0, {{-5, -5, 10, 10}}},
        {"beyond 16 bits", QRegion(30000, 0, 10000, 70000), 1.0, {{30000, 0, 10000, 65535}}},
        {"wholly beyond the 16-bit range is dropped", QRegion(-40000, 0, 100, 1), 1.0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(fPlain(fShapeRects(c.region, c.dpr)), c.expected);
    }
}

// The ring is a square with a hole, so it splits into several bands; their union must equal the
// ring exactly, with no band lost.
TEST(ShapeRects, EveryRectangleOfAnIrregularRegionIsKept) {
    const QRegion ring = QRegion(0, 0, 100, 100).subtracted(QRegion(25, 25, 50, 50));
    const std::vector<xcb_rectangle_t> rects = fShapeRects(ring, 1.0);
    QRegion rebuilt;
    for (const xcb_rectangle_t& r : rects) {
        rebuilt += QRect(r.x, r.y, r.width, r.height);
    }
    EXPECT_EQ(rebuilt, ring);
}

TEST(NetWmStates, EditingAddsOnceRemovesAllAndKeepsForeignStates) {
    using platform::x11::fEditedStates;
    const xcb_atom_t fullscreen = 7, skipTaskbar = 11, skipPager = 12;
    // Adding appends each wanted atom once, after the foreign ones.
    EXPECT_EQ(fEditedStates({fullscreen}, {skipTaskbar, skipPager}, true),
              (QList<xcb_atom_t>{fullscreen, skipTaskbar, skipPager}));
    // An atom that is already present moves to the end and is not doubled.
    EXPECT_EQ(fEditedStates({skipTaskbar, fullscreen}, {skipTaskbar, skipPager}, true),
              (QList<xcb_atom_t>{fullscreen, skipTaskbar, skipPager}));
    // Removing drops every copy, duplicates included, and leaves foreign atoms alone.
    EXPECT_EQ(fEditedStates({skipTaskbar, fullscreen, skipTaskbar, skipPager},
                            {skipTaskbar, skipPager}, false),
              (QList<xcb_atom_t>{fullscreen}));
    // Removing from an empty list gives an empty list.
    EXPECT_EQ(fEditedStates({}, {skipTaskbar}, false), (QList<xcb_atom_t>{}));
}
