#include "platform/linux/layerShell/layerShellDesktopWindows.h"

#include <LayerShellQt/Window>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace platform {

namespace {
QScreen* fScreenOf(const QWidget* window) {
    const QWindow* handle = window->windowHandle();
    return handle && handle->screen() ? handle->screen() : QGuiApplication::primaryScreen();
}

QPoint fOrigin(const QWidget* window) {
    const QScreen* screen = fScreenOf(window);
    return screen ? screen->geometry().topLeft() : QPoint();
}
} // namespace

LayerShellDesktopWindows::Place& LayerShellDesktopWindows::placeOf(QWidget* window) {
    if (!m_places.contains(window)) {
        m_places.insert(window, Place{window->pos(), false, {}});
        connect(window, &QObject::destroyed, this, [this, window] { m_places.remove(window); });
    }
    return m_places[window];
}

void LayerShellDesktopWindows::setWindowLevel(QWidget* window, int wanted) {
    const int level = fLayerLevelFor(chosenRoute().facts, wanted);
    if (!window || (level != 0 && level != 2)) {
        return;
    }
    Place& place = placeOf(window);
    if (!place.layered) {
        window->winId(); // the layer surface is set up on the native window before it shows
        LayerShellQt::Window* surface = LayerShellQt::Window::get(window->windowHandle());
        surface->setScope(QStringLiteral("planet"));
        surface->setAnchors(LayerShellQt::Window::Anchors(LayerShellQt::Window::AnchorTop |
                                                          LayerShellQt::Window::AnchorLeft));
        // Places count from the output's own corner, whatever panels reserve.
        surface->setExclusiveZone(-1);
        // Modifiers reach a Wayland client only with the keyboard focus: with
        // "on demand" the compositor gives the planet the keyboard when it is
        // clicked (so Ctrl + wheel, the Menu key and Shift + F10 work after a
        // click) and takes it away when another window is clicked. "Exclusive"
        // would take the keyboard from every other window; "none" would leave
        // the planet without Ctrl.
        surface->setKeyboardInteractivity(LayerShellQt::Window::KeyboardInteractivityOnDemand);
        place.layered = true;
        window->installEventFilter(this);
        applyMargins(window, place);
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
    const auto found = m_places.constFind(window);
    if (found == m_places.constEnd() || !found->layered || !window->isVisible()) {
        return std::nullopt;
    }
    return found->at;
}

void LayerShellDesktopWindows::moveWindow(QWidget* window, QPoint to) {
    Place& place = placeOf(window);
    if (!place.layered) {
        place.at = to;
        window->move(to);
        return;
    }
    if (place.at == to) {
        return;
    }
    place.at = to;
    applyMargins(window, place);
}

QPoint LayerShellDesktopWindows::placedPosition(const QWidget* window) {
    const auto found = m_places.constFind(window);
    return found == m_places.constEnd() ? window->pos() : found->at;
}

QPointF LayerShellDesktopWindows::pointerInWindow(QWidget* window, QPointF reported) {
    const auto found = m_places.constFind(window);
    if (found == m_places.constEnd() || !found->layered) {
        return reported;
    }
    // KWin takes new margins as they are sent (LayerShellQt commits them at
    // once) and reports against them from its next event on; sway keeps the
    // place of the press for the whole drag.
    if (m_pressFrame == PressFrame::WhereItIs) {
        return reported;
    }
    return reported + QPointF(found->pressed - found->at);
}

// Once a dragged surface has caught up with the pointer, KWin reports the next
// move at the spot on the surface it reported before, and Qt drops a move to a
// spot it has seen; the release still comes, with that spot.
std::optional<QPointF> LayerShellDesktopWindows::pointerAtRelease(QWidget* window,
                                                                  QPointF reported) {
    const auto found = m_places.constFind(window);
    if (found == m_places.constEnd() || !found->layered) {
        return std::nullopt;
    }
    return pointerInWindow(window, reported);
}

bool LayerShellDesktopWindows::eventFilter(QObject* watched, QEvent* event) {
    auto* window = qobject_cast<QWidget*>(watched);
    const auto found = window ? m_places.find(window) : m_places.end();
    if (found == m_places.end()) {
        return false;
    }
    if (event->type() == QEvent::MouseButtonPress) {
        found->pressed = found->at;
    }
    return false;
}

// The program's places are the desktop's; a layer surface knows only margins
// from the corner of its output. Before the first show the output is the one
// that holds the place; once shown the surface stays on its output.
void LayerShellDesktopWindows::applyMargins(QWidget* window, const Place& place) {
    QWindow* handle = window->windowHandle();
    if (!handle) {
        return;
    }
    if (!window->isVisible()) {
        if (QScreen* screen = QGuiApplication::screenAt(place.at)) {
            handle->setScreen(screen);
        }
    }
    const QPoint margin = place.at - fOrigin(window);
    LayerShellQt::Window::get(handle)->setMargins(QMargins(margin.x(), margin.y(), 0, 0));
    // New margins reach the compositor with the next frame.
    window->update();
}

} // namespace platform
