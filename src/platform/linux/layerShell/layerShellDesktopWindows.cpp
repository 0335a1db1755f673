#include "platform/linux/layerShell/layerShellDesktopWindows.h"

#include <LayerShellQt/Window>
#include <QEvent>
#include <QWidget>
#include <QWindow>
#include <cstdio>
#include <utility>

namespace platform {

namespace {
// "On demand" keyboard focus came with the protocol's fourth version; asked
// of an older one, the compositor ends the connection.
constexpr int ON_DEMAND_KEYBOARD_SINCE = 4;

// Modifiers reach a Wayland client only with the keyboard focus: with "on
// demand" the compositor gives the planet the keyboard when it is clicked (so
// Ctrl + wheel, the Menu key and Shift + F10 work after a click) and takes it
// away when another window is clicked. "Exclusive" would take the keyboard
// from every other window, so an older protocol leaves the planet none.
LayerShellQt::Window::KeyboardInteractivity fKeyboardFor(int layerShellVersion) {
    if (layerShellVersion >= ON_DEMAND_KEYBOARD_SINCE) {
        return LayerShellQt::Window::KeyboardInteractivityOnDemand;
    }
    static bool told = false;
    if (!std::exchange(told, true)) {
        std::fprintf(stderr,
                     "planet: this desktop's layer shell (version %d) cannot give the planet the "
                     "keyboard when it is clicked: Ctrl + mouse wheel, the Menu key and Shift + "
                     "F10 do not reach it; the right-click menu still works\n",
                     layerShellVersion);
    }
    return LayerShellQt::Window::KeyboardInteractivityNone;
}

// Compositors tell layer surfaces apart by their scope. KWin takes "desktop"
// for a part of the desktop, which Show Desktop leaves shown, as it does the
// wallpaper; any other scope it treats as an ordinary window's.
QString fScopeFor(int level) {
    return level == 0 ? QStringLiteral("desktop") : QStringLiteral("planet");
}
} // namespace

void LayerShellDesktopWindows::setWindowLevel(QWidget* window, int wanted) {
    const int level = fLayerLevelFor(chosenRoute().facts, wanted);
    if (!window || (level != 0 && level != 2)) {
        return;
    }
    if (m_places.isLayered(window)) {
        LayerShellQt::Window* surface = LayerShellQt::Window::get(window->windowHandle());
        if (surface->scope() != fScopeFor(level)) {
            // A surface's scope is given once, when it is made.
            surface->setScope(fScopeFor(level));
            m_places.remake(window);
        }
    } else {
        window->winId(); // the layer surface is set up on the native window before it shows
        LayerShellQt::Window* surface = LayerShellQt::Window::get(window->windowHandle());
        surface->setScope(fScopeFor(level));
        surface->setAnchors(LayerShellQt::Window::Anchors(LayerShellQt::Window::AnchorTop |
                                                          LayerShellQt::Window::AnchorLeft));
        // Places count from the output's own corner, whatever panels reserve.
        surface->setExclusiveZone(-1);
        surface->setKeyboardInteractivity(fKeyboardFor(m_layerShellVersion));
        window->installEventFilter(this);
        m_places.adopt(window);
    }
    LayerShellQt::Window::get(window->windowHandle())
        ->setLayer(level == 0 ? LayerShellQt::Window::LayerBottom : LayerShellQt::Window::LayerTop);
}

void LayerShellDesktopWindows::setInputShape(QWidget* window, const QRegion& shape) {
    if (window && window->windowHandle()) {
        // On Wayland a window's mask is its input region, and nothing is cut.
        // An empty mask means no mask, the whole surface taking every click;
        // a pixel outside the surface leaves it none (a hidden planet).
        window->windowHandle()->setMask(shape.isEmpty() ? QRegion(-1, -1, 1, 1) : shape);
    }
}

std::optional<QPoint> LayerShellDesktopWindows::realPosition(QWidget* window) {
    if (!m_places.isLayered(window) || !window->isVisible()) {
        return std::nullopt;
    }
    return m_places.placeOf(window);
}

void LayerShellDesktopWindows::moveWindow(QWidget* window, QPoint to) {
    m_places.moveTo(window, to);
}

QPoint LayerShellDesktopWindows::placedPosition(const QWidget* window) {
    return m_places.placeOf(window);
}

QPointF LayerShellDesktopWindows::pointerInWindow(QWidget* window, QPointF reported) {
    const auto pressed = m_pressedAt.constFind(window);
    if (!m_places.isLayered(window) || pressed == m_pressedAt.constEnd()) {
        return reported;
    }
    // KWin takes new margins as they are sent (LayerShellQt commits them at
    // once) and reports against them from its next event on; sway keeps the
    // place of the press for the whole drag.
    if (m_pressFrame == PressFrame::WhereItIs) {
        return reported;
    }
    return reported + QPointF(*pressed - m_places.placeOf(window));
}

// Once a dragged surface has caught up with the pointer, KWin reports the next
// move at the spot on the surface it reported before, and Qt drops a move to a
// spot it has seen; the release still comes, with that spot.
std::optional<QPointF> LayerShellDesktopWindows::pointerAtRelease(QWidget* window,
                                                                  QPointF reported) {
    if (!m_places.isLayered(window)) {
        return std::nullopt;
    }
    return pointerInWindow(window, reported);
}

bool LayerShellDesktopWindows::eventFilter(QObject* watched, QEvent* event) {
    auto* window = qobject_cast<QWidget*>(watched);
    if (!window || !m_places.isLayered(window)) {
        return false;
    }
    if (event->type() == QEvent::MouseButtonPress) {
        m_pressedAt.insert(window, m_places.placeOf(window));
        m_places.pressed(window);
    } else if (event->type() == QEvent::MouseButtonRelease) {
        m_places.released(window);
    }
    return false;
}

} // namespace platform
