#pragma once
// The planet's window as a Wayland layer-shell surface: anchored at the top
// left corner of its output, placed by margins, in the bottom layer (below)
// or the top layer (above). Where it is, and on which output, is
// LayerSurfacePlaces' business; the input region is the painted shape. Built
// only where LayerShellQt is.
#include "platform/desktopWindows.h"
#include "platform/linux/layerShell/layerSurfacePlaces.h"
#include "platform/linux/layerShell/relativePointer.h"

#include <QHash>
#include <QObject>
#include <QPointF>
#include <vector>

class QMouseEvent;

namespace platform {

class LayerShellDesktopWindows : public QObject, public IDesktopWindows {
public:
    // layerShellVersion: the version of the protocol the compositor offers;
    // relativePointerOffered: whether it reports the pointer's own motion.
    LayerShellDesktopWindows(int layerShellVersion, bool relativePointerOffered)
        : m_layerShellVersion(layerShellVersion), m_relativePointerOffered(relativePointerOffered) {
    }

    // Makes the window a layer surface (before it is first shown) or moves it
    // to the other layer; a normal level is not a layer and changes nothing,
    // unless every level is a layer surface here (fLayerLevelFor).
    void setWindowLevel(QWidget* window, int level) override;
    // A layer surface is never in a taskbar.
    void setShowInTaskbar(QWidget*, bool) override {}
    void setInputShape(QWidget* window, const QRegion& shape) override;
    // Dialogs are ordinary Wayland windows; the compositor decides.
    void setDialogType(QWidget*) override {}
    std::optional<QPoint> realPosition(QWidget* window) override;
    bool startSystemMove(QWidget*) override { return false; }
    bool supportsWindowLevels() override { return true; }
    // A layer surface's place is its margins: Qt keeps a Wayland window's
    // own position at its output's corner, whatever the program asks.
    void moveWindow(QWidget* window, QPoint to) override;
    QPoint placedPosition(const QWidget* window) override;
    QPointF pointerInWindow(QWidget* window, QPointF reported) override;
    std::optional<QPointF> pointerAtRelease(QWidget* window, QPointF reported) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A drag of a layer surface: the places committed since the press (the
    // compositor reports each position against one of them) and where the
    // pointer is on the desktop by the last report.
    struct Drag {
        std::vector<QPointF> places;
        int reportPlace = 0; // the place the last report was against
        QPointF pointer;
        QPointF reported; // the last report, as Qt has it
        bool motionSeen = false;
        bool held = true; // false once the button is up
    };
    void startDrag(QWidget* window, const QMouseEvent* press);
    void takeReport(QWidget* window, const QMouseEvent* event);

    int m_layerShellVersion;
    bool m_relativePointerOffered;
    LayerSurfacePlaces m_places;
    RelativePointer m_relativePointer;
    QHash<const QWidget*, Drag> m_drags;
};

} // namespace platform
