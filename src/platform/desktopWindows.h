#pragma once
#include <QRegion>

class QWidget;

namespace platform {

// What the desktop's window manager and display server do for one top-level window.
class IDesktopWindows {
public:
    virtual ~IDesktopWindows() = default;
    // 0 below all windows, 1 normal, 2 above all; any other value changes nothing.
    virtual void setWindowLevel(QWidget* window, int level) = 0;
    virtual void setShowInTaskbar(QWidget* window, bool show) = 0;
    // The part of the window (in its own logical coordinates) that takes mouse
    // input. Without a compositor the window is also cut to this shape, so no
    // unpainted (black) area shows.
    virtual void setInputShape(QWidget* window, const QRegion& shape) = 0;
};

} // namespace platform
