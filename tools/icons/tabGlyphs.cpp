/*
 * Draws the white tab glyphs in a coordinate space centred on (50, 50), with strokes sharing one
 * weight. Each paint function fills or strokes white shapes. Where a shape lies over an earlier
 * one, cutFree clears a margin around it before it is filled. punch clears holes through what is
 * already drawn. Both clear to transparency, so they need a painter whose target keeps alpha.
 * placed lets a part be built around the origin along the x axis, then turned and moved into
 * position.
 */
#include "tabGlyphs.h"

#include "art/typography.h"

#include <QPainterPath>
#include <array>

namespace icons {
namespace {

// One stroke weight for every line of the set.
constexpr double kStroke = 5.0;
const QPointF kCentre(50, 50);

QPen whitePen(double width = kStroke) {
    return {Qt::white, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin};
}

void fillWhite(QPainter& painter, const QPainterPath& path) {
    painter.fillPath(path, Qt::white);
}

// Clears the layer under path and a margin of gap units around it.
void cutFree(QPainter& painter, const QPainterPath& path, double gap) {
    painter.save();
    painter.setCompositionMode(QPainter::CompositionMode_Clear);
    // A pen of width 2 × gap reaches gap units past the outline on each side. The cleared area is
    // therefore the shape grown by gap.
    painter.setPen(QPen(Qt::black, 2 * gap, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::black);
    painter.drawPath(path);
    painter.restore();
}

// Punches path out of what is drawn.
void punch(QPainter& painter, const QPainterPath& path) {
    painter.save();
    painter.setCompositionMode(QPainter::CompositionMode_Clear);
    painter.fillPath(path, Qt::black);
    painter.restore();
}

QPainterPath circle(QPointF centre, double radius) {
    QPainterPath path;
    path.addEllipse(centre, radius, radius);
    return path;
}

QPainterPath roundedRect(const QRectF& rect, double radius) {
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

// A path drawn along the x axis, turned by degrees and moved to centre.
QPainterPath placed(const QPainterPath& path, double degrees, QPointF centre = kCentre) {
    QTransform turn;
    turn.translate(centre.x(), centre.y());
    turn.rotate(degrees);
    // With translate called before rotate, each point is turned about the origin first and then
    // moved to centre.
    return turn.map(path);
}

} // namespace

void paintGear(QPainter& painter) {
    QPainterPath gear = circle(kCentre, 19.5);
    for (int tooth = 0; tooth < 8; ++tooth) {
        QPainterPath cog;
        // Each tooth spans y -27.5..-13.5 and overlaps the body's 19.5 radius, so the union joins
        // them. Steps of 45° starting at 22.5° keep every tooth off the axes.
        cog.addRoundedRect(QRectF(-5.5, -27.5, 11, 14), 2.2, 2.2);
        gear = gear.united(placed(cog, tooth * 45.0 + 22.5));
    }
    // An 8.5-unit hole is cut through the middle of the joined gear.
    fillWhite(painter, gear.subtracted(circle(kCentre, 8.5)));
}

void paintSliders(QPainter& painter) {
    struct Slider {
        double x, knob;
    };
    constexpr std::array<Slider, 3> sliders{{{33, 60}, {50, 37}, {67, 53}}};
    painter.setPen(whitePen(4.2));
    for (const Slider& s : sliders) {
        painter.drawLine(QPointF(s.x, 26), QPointF(s.x, 74));
    }
    // All tracks are drawn before any knob. Each knob's cutFree then opens a 2.6-unit gap in its
    // own track around it.
    for (const Slider& s : sliders) {
        const QPainterPath knob = roundedRect(QRectF(s.x - 7.5, s.knob - 5.5, 15, 11), 3.5);
        cutFree(painter, knob, 2.6);
        fillWhite(painter, knob);
    }
}

void paintCrosshair(QPainter& painter) {
    painter.setPen(whitePen());
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(kCentre, 16.5, 16.5);
    for (int arm = 0; arm < 4; ++arm) {
        QPainterPath line;
        line.moveTo(9.5, 0);
        line.lineTo(27.5, 0);
        painter.drawPath(placed(line, arm * 90.0));
    }
    fillWhite(painter, circle(kCentre, 4.2));
}

void paintLetters(QPainter& painter) {
    QFont serif(QStringLiteral("DejaVu Serif"));
    serif.setPixelSize(54);
    serif.setBold(true);
    serif.setHintingPreference(QFont::PreferNoHinting);
    QPainterPath letters;
    letters.addText(0, 0, serif, QStringLiteral("A"));
    // The right edge of the capital sets where the lower-case letter starts, 1.5 units further
    // right.
    const double capWidth = letters.boundingRect().right();
    letters.addText(capWidth + 1.5, 0, art::typeface(40, true), QStringLiteral("a"));
    const QRectF box = letters.boundingRect();
    // The bounding box of both letters is centred on kCentre, then nudged half a unit down.
    letters.translate(kCentre - box.center() + QPointF(0, 0.5));
    fillWhite(painter, letters);
}

void paintTools(QPainter& painter) {
    // The screwdriver lies under the wrench, from upper left to lower right.
    QPainterPath driver = roundedRect(QRectF(-29, -6, 19, 12), 4.5);
    driver.addRect(QRectF(-9, -2.6, 26, 5.2));
    QPainterPath tip;
    tip.moveTo(16, -2.6);
    tip.lineTo(27, -1.4);
    tip.lineTo(27, 1.4);
    tip.lineTo(16, 2.6);
    tip.closeSubpath();
    driver = driver.united(tip);
    // The screwdriver is filled first, turned 45°. The wrench that follows is turned -45°, so the
    // tools cross.
    fillWhite(painter, placed(driver, 45));

    // The wrench: a handle with an open jaw at the upper right.
    QPainterPath wrench = roundedRect(QRectF(-29, -4.8, 44, 9.6), 4.8);
    wrench = wrench.united(circle(QPointF(16, 0), 13.5));
    // A rectangle taken out of the circle's far side, from x 18 to 34, forms the jaw's opening.
    wrench = wrench.subtracted(roundedRect(QRectF(18, -5.2, 16, 10.4), 1.5));
    const QPainterPath placedWrench = placed(wrench, -45, kCentre + QPointF(-1, 1));
    // The wrench is placed one unit left and one down, and a gap is cleared around it so the two
    // tools read apart where they cross.
    cutFree(painter, placedWrench, 2.6);
    fillWhite(painter, placedWrench);
}

void paintSpeaker(QPainter& painter) {
    QPainterPath cone;
    cone.moveTo(26, 42);
    cone.lineTo(35, 42);
    cone.lineTo(48, 30.5);
    cone.lineTo(48, 69.5);
    cone.lineTo(35, 58);
    cone.lineTo(26, 58);
    cone.closeSubpath();
    painter.setPen(whitePen(3));
    painter.setBrush(Qt::white);
    painter.drawPath(cone);
    painter.setPen(whitePen());
    painter.setBrush(Qt::NoBrush);
    for (const double radius : {9.5, 19.0}) {
        const QRectF box(48 - radius, 50 - radius, 2 * radius, 2 * radius);
        QPainterPath wave;
        // Each wave is an 84° arc from -42° to +42°, facing right. The two radii are 9.5 and 19.
        wave.arcMoveTo(box, -42);
        wave.arcTo(box, -42, 84);
        // The waves move 3.5 units right of the cone's mouth at x 48, leaving a gap.
        painter.drawPath(wave.translated(3.5, 0));
    }
}

void paintWindow(QPainter& painter) {
    fillWhite(painter, roundedRect(QRectF(24, 27, 52, 46), 6));
    // The punched pane leaves a frame and a solid title bar above it.
    punch(painter, roundedRect(QRectF(28.8, 43.5, 42.4, 24.7), 2.5));
    for (const double x : {32.5, 40.0, 47.5}) {
        // Three dots are cleared from the title bar.
        punch(painter, circle(QPointF(x, 35.3), 2.9));
    }
}

void paintInformation(QPainter& painter) {
    fillWhite(painter, circle(kCentre, 25));
    // The dot and then the stem of the "i" are cleared out of the white disc.
    punch(painter, circle(QPointF(50, 37.5), 4.4));
    punch(painter, roundedRect(QRectF(45.6, 45.5, 8.8, 21), 2.2));
}

} // namespace icons
