#pragma once
// Which place of a dragged surface the compositor reported a pointer position
// against. While a surface is dragged by moving it, its place changes between
// the pointer's events; some compositors report against the place of the
// press until the button goes up, others against whatever place they have
// applied, some events after it was committed. The pointer's own motion
// (relative to its last position) tells them apart. Pure arithmetic.
#include <QList>
#include <QPointF>
#include <QRectF>
#include <optional>
#include <vector>

namespace platform {

// A motion event of a drag, as the choosing rule sees it.
struct DragReport {
    QPointF reported;             // the position, against some place of the surface
    std::optional<QPointF> moved; // the pointer's motion since the last report, when known
};

// The index of the place among places (committed since the press, oldest
// first) that the report is against. Compositors never go back to an older
// place, so none below `from` is taken. With the motion known, the place that
// puts the pointer where its last position plus the motion lands (held within
// the outputs, as the compositor holds the pointer) is taken; without it, the
// newest place.
int fReportPlace(const std::vector<QPointF>& places, int from, QPointF lastPointer,
                 const DragReport& report, const QList<QRectF>& outputs);

// Where the motion takes the pointer: the outputs hold it, so past an edge it
// stays on the output it was on, at the nearest point of that output.
QPointF fPointerWithin(QPointF from, QPointF moved, const QList<QRectF>& outputs);

} // namespace platform
