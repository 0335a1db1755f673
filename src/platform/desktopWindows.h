#pragma once
#include <QPoint>
#include <QPointF>
#include <QRegion>
#include <optional>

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
    // Marks the window as a dialog, which tiling window managers float at the
    // size the window asks for instead of tiling it.
    virtual void setDialogType(QWidget* window) = 0;
    // Where the display server has the shown window's top-left corner now,
    // which may differ from where the program asked for it; nullopt when it
    // cannot tell or the window is hidden.
    virtual std::optional<QPoint> realPosition(QWidget* window) = 0;
    // Hands a drag in progress (a button is held) to the window manager, which
    // then moves the window with the pointer; false when it cannot take it.
    virtual bool startSystemMove(QWidget* window) = 0;
    // How many times the window manager has answered a move or resize of the
    // window, carried out or refused (each answer is a ConfigureNotify); -1
    // where the window system does not tell. A manager that has not answered
    // yet is slow, not one that ignores the program's moves.
    virtual int moveAnswers(QWidget* window) {
        (void)window;
        return -1;
    }
    // Whether the window manager keeps windows above or below all others
    // (true when there is no way to ask).
    virtual bool supportsWindowLevels() = 0;
    // Puts the window's top-left corner at a place of the desktop, and tells
    // where the program put it last; by default the window system's own move.
    virtual void moveWindow(QWidget* window, QPoint to);
    virtual QPoint placedPosition(const QWidget* window);
    // Where the pointer is against the window's place now, from a position
    // the display server reported while a button is held on it (some report
    // it against where the window was when the button went down).
    virtual QPointF pointerInWindow(QWidget* window, QPointF reported) {
        (void)window;
        return reported;
    }
    // Where a drag still has to go when the button comes up, for window
    // systems whose last move of a drag may never reach the window; by
    // default nothing (on X11 the release is reported against where the
    // window really is, which the drag's requests may have passed already).
    virtual std::optional<QPointF> pointerAtRelease(QWidget* window, QPointF reported) {
        (void)window;
        (void)reported;
        return std::nullopt;
    }
};

} // namespace platform
