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

void LayerShellDesktopWindows::setWindowLevel(QWidget* window, int level) {
    if (!window || (level != 0 && level != 2)) {
        return;
    }
    const auto layer =
        level == 0 ? LayerShellQt::Window::LayerBottom : LayerShellQt::Window::LayerTop;
    if (!m_places.contains(window)) {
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
        // click, as on X11) and takes it away when another window is clicked.
        // "Exclusive" would take the keyboard from every other window.
        surface->setKeyboardInteractivity(LayerShellQt::Window::KeyboardInteractivityOnDemand);
        m_places.insert(window, Place{});
        window->installEventFilter(this);
        connect(window, &QObject::destroyed, this, [this, window] { m_places.remove(window); });
        placeAt(window, m_places[window]);
    }
    LayerShellQt::Window::get(window->windowHandle())->setLayer(layer);
}

void LayerShellDesktopWindows::setInputShape(QWidget* window, const QRegion& shape) {
    if (window && window->windowHandle()) {
        // On Wayland a window's mask is its input region, and nothing is cut.
        window->windowHandle()->setMask(shape);
    }
}

std::optional<QPoint> LayerShellDesktopWindows::realPosition(QWidget* window) {
    const auto found = m_places.constFind(window);
    if (found == m_places.constEnd() || !window->isVisible()) {
        return std::nullopt;
    }
    return fOrigin(window) + QPoint(found->margins.left(), found->margins.top());
}

QPointF LayerShellDesktopWindows::pointerInWindow(QWidget* window, QPointF reported) {
    const auto found = m_places.constFind(window);
    if (found == m_places.constEnd()) {
        return reported;
    }
    const QPoint now(found->margins.left(), found->margins.top());
    const QPoint reference =
        m_pressFrame == PressFrame::WhereItWas ? found->pressed : found->committed;
    return reported + QPointF(reference - now);
}

bool LayerShellDesktopWindows::eventFilter(QObject* watched, QEvent* event) {
    auto* window = qobject_cast<QWidget*>(watched);
    const auto found = window ? m_places.find(window) : m_places.end();
    if (found == m_places.end()) {
        return false;
    }
    switch (event->type()) {
    case QEvent::Move:
        placeAt(window, *found);
        break;
    case QEvent::MouseButtonPress:
        found->pressed = QPoint(found->margins.left(), found->margins.top());
        break;
    case QEvent::UpdateRequest:
        found->committed = QPoint(found->margins.left(), found->margins.top());
        break;
    default:
        break;
    }
    return false;
}

// The program's own coordinates are the desktop's; a layer surface knows only
// margins from the corner of its output. Before the first show the output is
// the one that holds the place; once shown the surface stays on its output.
void LayerShellDesktopWindows::placeAt(QWidget* window, Place& place) {
    QWindow* handle = window->windowHandle();
    if (!handle) {
        return;
    }
    if (!window->isVisible()) {
        if (QScreen* screen = QGuiApplication::screenAt(window->pos())) {
            handle->setScreen(screen);
        }
    }
    const QPoint margin = window->pos() - fOrigin(window);
    const QMargins margins(margin.x(), margin.y(), 0, 0);
    if (margins == place.margins && window->isVisible()) {
        return;
    }
    place.margins = margins;
    LayerShellQt::Window::get(handle)->setMargins(margins);
    // New margins reach the compositor with the next frame.
    window->update();
}

} // namespace platform
