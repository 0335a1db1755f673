/*
 * Picks which recorded place of a dragged surface a reported pointer position is measured against.
 * fPointerWithin predicts the pointer from its last position plus its relative motion, confined to
 * the outputs. fReportPlace turns each candidate place plus the report into a desktop position and
 * takes the one closest to that prediction. The helpers test and clamp against rectangles with
 * inclusive edges.
 */
#include "platform/dragReportPlace.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
QPointF fNearestIn(QPointF p, const QRectF& r) {
    // Clamps each axis on its own, so a point past a corner lands on that corner.
    return {std::clamp(p.x(), r.left(), r.right()), std::clamp(p.y(), r.top(), r.bottom())};
}

bool fHolds(const QRectF& r, QPointF p) {
    return p.x() >= r.left() && p.x() <= r.right() && p.y() >= r.top() && p.y() <= r.bottom();
}

double fDistance(QPointF a, QPointF b) {
    return std::hypot(a.x() - b.x(), a.y() - b.y());
}
} // namespace

QPointF fPointerWithin(QPointF from, QPointF moved, const QList<QRectF>& outputs) {
    const QPointF to = from + moved;
    if (outputs.isEmpty() || std::any_of(outputs.begin(), outputs.end(),
                                         [&](const QRectF& r) { return fHolds(r, to); })) {
        return to;
    }
    const auto home = std::find_if(outputs.begin(), outputs.end(),
                                   [&](const QRectF& r) { return fHolds(r, from); });
    // A pointer that started on no output is held by none, so the unclamped target stands;
    // example: from (100,100) on (0,0,1920x1080) moved by (-150,0) gives (-50,100), clamped to
    // (0,100).
    return home == outputs.end() ? to : fNearestIn(to, *home);
}

int fReportPlace(const std::vector<QPointF>& places, int from, QPointF lastPointer,
                 const DragReport& report, const QList<QRectF>& outputs) {
    const int newest = static_cast<int>(places.size()) - 1;
    if (newest < 0) {
        return 0;
    }
    // A from past the newest place is pulled back to it, a negative one to 0.
    const int first = std::clamp(from, 0, newest);
    if (!report.moved) {
        return newest;
    }
    const QPointF expected = fPointerWithin(lastPointer, *report.moved, outputs);
    int best = first;
    // Example: places (0,0) and (10,0), report (5,5), expected (15,5) give misses 10 and 0, so
    // index 1 is taken.
    double bestMiss = fDistance(places[first] + report.reported, expected);
    for (int i = first + 1; i <= newest; ++i) {
        const double miss = fDistance(places[i] + report.reported, expected);
        // On a tie the older place: a compositor moves on only once it has.
        if (miss < bestMiss) {
            best = i;
            bestMiss = miss;
        }
    }
    return best;
}

} // namespace platform
