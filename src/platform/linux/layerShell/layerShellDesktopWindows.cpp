#include "platform/linux/layerShell/layerShellDesktopWindows.h"

#include "platform/dragReportPlace.h"
#include "platform/windowRoute.h"

#include <LayerShellQt/Window>
#include <QEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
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

// Without the pointer's own motion a drag cannot tell which place of the
// surface the compositor reports a position against, and takes the newest it
// has committed: right where the compositor reports against the place it has
// applied, and a planet that runs ahead of the pointer where it keeps the
// place of the press until the button goes up.
void tellOfNoRelativePointer(bool offered) {
    static bool told = false;
    if (!offered && !std::exchange(told, true)) {
        std::fprintf(stderr, "planet: this desktop does not report the pointer's own motion "
                             "(relative pointer): a drag takes the pointer against the planet's "
                             "newest place, and the planet may run ahead of the pointer where "
                             "the desktop keeps the place the drag began on\n");
    }
}

QList<QRectF> fOutputAreas() {
    QList<QRectF> areas;
    for (const QScreen* screen : QGuiApplication::screens()) {
        if (!screen->geometry().isEmpty()) {
            areas << QRectF(screen->geometry());
        }
    }
    return areas;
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
        connect(window, &QObject::destroyed, this, [this, window] { m_drags.remove(window); });
        m_places.adopt(window);
        m_relativePointer.start();
        tellOfNoRelativePointer(m_relativePointerOffered);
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
    const auto drag = m_drags.find(window);
    if (drag != m_drags.end() && drag->held) {
        const QPointF committed(m_places.placeOf(window));
        if (committed != drag->places.back()) {
            drag->places.push_back(committed);
        }
    }
}

QPoint LayerShellDesktopWindows::placedPosition(const QWidget* window) {
    return m_places.placeOf(window);
}

QPointF LayerShellDesktopWindows::pointerInWindow(QWidget* window, QPointF reported) {
    const auto drag = m_drags.constFind(window);
    if (!m_places.isLayered(window) || drag == m_drags.constEnd() || drag->reported != reported) {
        return reported;
    }
    return drag->pointer - QPointF(m_places.placeOf(window));
}

// Once a dragged surface has caught up with the pointer, a compositor that
// reports against the applied place reports the next move at the spot on the
// surface it reported before, and Qt drops a move to a spot it has seen; the
// release still comes, with that spot.
std::optional<QPointF> LayerShellDesktopWindows::pointerAtRelease(QWidget* window,
                                                                  QPointF reported) {
    if (!m_places.isLayered(window)) {
        return std::nullopt;
    }
    return pointerInWindow(window, reported);
}

void LayerShellDesktopWindows::startDrag(QWidget* window, const QMouseEvent* press) {
    const QPointF place(m_places.placeOf(window));
    Drag drag;
    drag.places = {place};
    drag.pointer = place + press->position();
    drag.reported = press->position();
    m_drags.insert(window, drag);
    m_relativePointer.pressed();
}

// Takes a position reported while the button is held (or as it comes up):
// the pointer's own motion since the last report tells which place it is
// against. A release has no motion of its own: what came since the last move
// Qt passed on, or none.
void LayerShellDesktopWindows::takeReport(QWidget* window, const QMouseEvent* event) {
    const auto drag = m_drags.find(window);
    if (drag == m_drags.end() || !drag->held) {
        return;
    }
    std::optional<QPointF> moved = m_relativePointer.takeUntil(event->timestamp());
    drag->motionSeen = drag->motionSeen || moved.has_value();
    if (!moved && drag->motionSeen && event->type() == QEvent::MouseButtonRelease) {
        moved = QPointF();
    }
    const DragReport report{event->position(), moved};
    drag->reportPlace =
        fReportPlace(drag->places, drag->reportPlace, drag->pointer, report, fOutputAreas());
    drag->pointer = drag->places[static_cast<size_t>(drag->reportPlace)] + report.reported;
    drag->reported = report.reported;
}

// Runs before the window has the event, so pointerInWindow finds the report
// taken.
bool LayerShellDesktopWindows::eventFilter(QObject* watched, QEvent* event) {
    auto* window = qobject_cast<QWidget*>(watched);
    if (!window || !m_places.isLayered(window)) {
        return false;
    }
    const auto* mouse = static_cast<const QMouseEvent*>(event);
    if (event->type() == QEvent::MouseButtonPress) {
        if (!m_drags.contains(window) || !m_drags[window].held) {
            startDrag(window, mouse);
        }
        m_places.pressed(window);
    } else if (event->type() == QEvent::MouseMove && mouse->buttons() != Qt::NoButton) {
        takeReport(window, mouse);
    } else if (event->type() == QEvent::MouseButtonRelease) {
        takeReport(window, mouse);
        if (mouse->buttons() == Qt::NoButton) {
            m_drags[window].held = false;
            m_relativePointer.released();
        }
        m_places.released(window);
    }
    return false;
}

} // namespace platform
