#include "platform/linux/layerShell/layerSurfacePlaces.h"

#include "platform/monitorRules.h"

#include <LayerShellQt/Window>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace platform {

namespace {
// The outputs there are now. While none is, Qt keeps windows on a
// placeholder screen of no size, on which no surface may be made.
QList<QScreen*> fOutputs() {
    QList<QScreen*> outputs = QGuiApplication::screens();
    outputs.removeIf([](const QScreen* screen) { return screen->geometry().isEmpty(); });
    return outputs;
}

QList<QRect> fGeometries(const QList<QScreen*>& outputs) {
    QList<QRect> geometries;
    for (const QScreen* output : outputs) {
        geometries << output->geometry();
    }
    return geometries;
}

// The output that holds a place of the desktop, else the nearest one.
QScreen* fOutputFor(QPoint at, const QList<QScreen*>& outputs) {
    const std::optional<QRect> monitor = fMonitorFor(at, fGeometries(outputs));
    const auto found = std::find_if(outputs.begin(), outputs.end(), [&](const QScreen* output) {
        return monitor && output->geometry() == *monitor;
    });
    return found == outputs.end() ? nullptr : *found;
}
} // namespace

LayerSurfacePlaces::LayerSurfacePlaces() {
    m_screensChanged.setSingleShot(true);
    m_screensChanged.setInterval(0);
    connect(&m_screensChanged, &QTimer::timeout, this, [this] { followEveryWindow(); });
}

LayerSurfacePlaces::Place& LayerSurfacePlaces::placeFor(QWidget* window) {
    if (!m_places.contains(window)) {
        Place place;
        place.at = window->pos();
        m_places.insert(window, place);
        connect(window, &QObject::destroyed, this, [this, window] { m_places.remove(window); });
    }
    return m_places[window];
}

void LayerSurfacePlaces::adopt(QWidget* window) {
    Place& place = placeFor(window);
    if (place.layered) {
        return;
    }
    place.layered = true;
    // A surface dismissed by the compositor (its output disabled or gone)
    // would otherwise close the window, and closing the planet's window ends
    // the program; the output change that comes with it re-homes the surface.
    LayerShellQt::Window::get(window->windowHandle())->setCloseOnDismissed(false);
    watchScreens();
    follow(window, place, false);
}

void LayerSurfacePlaces::watchScreens() {
    if (m_watchingScreens) {
        return;
    }
    m_watchingScreens = true;
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    connect(app, &QGuiApplication::screenAdded, this, [this](QScreen* screen) {
        watchScreen(screen);
        m_screensChanged.start();
    });
    connect(app, &QGuiApplication::screenRemoved, this, [this] { m_screensChanged.start(); });
    for (QScreen* screen : QGuiApplication::screens()) {
        watchScreen(screen);
    }
}

void LayerSurfacePlaces::watchScreen(QScreen* screen) {
    // A neighbour's new size or scale moves the outputs beside it too.
    connect(screen, &QScreen::geometryChanged, this, [this] { m_screensChanged.start(); });
}

bool LayerSurfacePlaces::isLayered(const QWidget* window) const {
    const auto found = m_places.constFind(const_cast<QWidget*>(window));
    return found != m_places.constEnd() && found->layered;
}

void LayerSurfacePlaces::moveTo(QWidget* window, QPoint to) {
    Place& place = placeFor(window);
    if (!place.layered) {
        place.at = to;
        window->move(to);
        return;
    }
    if (place.at == to && place.output && !place.waiting) {
        return;
    }
    place.at = to;
    if (place.dragging && place.output) {
        applyMargins(window, place);
        return;
    }
    follow(window, place, false);
}

QPoint LayerSurfacePlaces::placeOf(const QWidget* window) const {
    const auto found = m_places.constFind(const_cast<QWidget*>(window));
    return found == m_places.constEnd() ? window->pos() : found->at;
}

void LayerSurfacePlaces::remake(QWidget* window) {
    Place& place = placeFor(window);
    if (place.layered && place.output && window->isVisible()) {
        rehome(window, place, place.output);
    }
}

void LayerSurfacePlaces::pressed(QWidget* window) {
    placeFor(window).dragging = true;
}

// The drop is made once the release has been handled: then the surface
// follows its place onto the output it was dropped on.
void LayerSurfacePlaces::released(QWidget* window) {
    placeFor(window).dragging = false;
    QTimer::singleShot(0, this, [this, alive = QPointer<QWidget>(window)] {
        if (alive && m_places.contains(alive.data())) {
            follow(alive.data(), m_places[alive.data()], false);
        }
    });
}

void LayerSurfacePlaces::followEveryWindow() {
    for (auto it = m_places.begin(); it != m_places.end(); ++it) {
        follow(it.key(), it.value(), true);
    }
}

void LayerSurfacePlaces::follow(QWidget* window, Place& place, bool screensChanged) {
    if (!place.layered || !window->windowHandle()) {
        return;
    }
    const QList<QScreen*> outputs = fOutputs();
    if (screensChanged) {
        // The compositor keeps the surface at its margins from its output's
        // corner, wherever that corner has gone.
        if (place.output && outputs.contains(place.output.data()) && !place.waiting) {
            place.at = place.output->geometry().topLeft() + place.margin;
        }
        place.at = fKeptOnScreen(place.at, QSize(), fGeometries(outputs));
    }
    QScreen* output = fOutputFor(place.at, outputs);
    if (!output) {
        if (window->isVisible()) {
            place.waiting = true;
            window->hide();
        }
        place.output = nullptr;
        return;
    }
    if (output != place.output || place.waiting) {
        rehome(window, place, output);
    } else {
        applyMargins(window, place);
    }
}

// A layer surface cannot change outputs: it is made again on the new one.
void LayerSurfacePlaces::rehome(QWidget* window, Place& place, QScreen* output) {
    const bool show = window->isVisible() || place.waiting;
    if (window->isVisible()) {
        window->hide();
    }
    window->windowHandle()->setScreen(output);
    place.output = output;
    place.waiting = false;
    applyMargins(window, place);
    if (show) {
        window->show();
    }
}

void LayerSurfacePlaces::applyMargins(QWidget* window, Place& place) {
    place.margin = place.at - place.output->geometry().topLeft();
    LayerShellQt::Window::get(window->windowHandle())
        ->setMargins(QMargins(place.margin.x(), place.margin.y(), 0, 0));
    // New margins reach the compositor with the next frame.
    window->update();
}

} // namespace platform
