#include "platform/linux/layerShell/relativePointer.h"

#include "relative-pointer-unstable-v1-client-protocol.h"

#include <QGuiApplication>
#include <QThread>
#include <cstdio>
#include <cstring>
#include <utility>
#include <wayland-client.h>

namespace platform {

namespace {
// How many motions are kept while no Qt pointer event takes them.
constexpr size_t KEPT_MOTIONS = 64;

QNativeInterface::QWaylandApplication* fWayland() {
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    return app ? app->nativeInterface<QNativeInterface::QWaylandApplication>() : nullptr;
}

// The arithmetic takes a motion in order with Qt's pointer events, which Qt
// hands over on the main thread; a listener run on any other would race them.
bool fOnTheMainThread() {
    if (QThread::currentThread() == QCoreApplication::instance()->thread()) {
        return true;
    }
    static bool told = false;
    if (!std::exchange(told, true)) {
        std::fprintf(stderr, "planet: the pointer's motion came on another thread than Qt's "
                             "pointer events and is not used\n");
    }
    return false;
}

void addGlobal(void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t) {
    static_cast<RelativePointer*>(data)->offered(registry, name, interface);
}

void removeGlobal(void*, wl_registry*, uint32_t) {}

const wl_registry_listener registryListener{addGlobal, removeGlobal};

void relativeMotion(void* data, zwp_relative_pointer_v1*, uint32_t highMicroseconds,
                    uint32_t lowMicroseconds, wl_fixed_t dx, wl_fixed_t dy, wl_fixed_t,
                    wl_fixed_t) {
    const uint64_t microseconds = (uint64_t{highMicroseconds} << 32) | lowMicroseconds;
    // The accelerated motion is the one the pointer on the screen made.
    static_cast<RelativePointer*>(data)->moved(
        microseconds, QPointF(wl_fixed_to_double(dx), wl_fixed_to_double(dy)));
}

const zwp_relative_pointer_v1_listener relativeListener{relativeMotion};

// Whether time a is not after time b, on a clock that wraps.
bool fNotAfter(uint32_t a, uint32_t b) {
    return static_cast<int32_t>(a - b) <= 0;
}
} // namespace

RelativePointer::~RelativePointer() {
    // Gone with Qt's connection, if that has closed already.
    if (!fWayland()) {
        return;
    }
    if (m_relative) {
        zwp_relative_pointer_v1_destroy(m_relative);
    }
    if (m_manager) {
        zwp_relative_pointer_manager_v1_destroy(m_manager);
    }
    if (m_registry) {
        wl_registry_destroy(m_registry);
    }
}

void RelativePointer::start() {
    QNativeInterface::QWaylandApplication* wayland = fWayland();
    if (m_registry || !wayland || !wayland->display()) {
        return;
    }
    // A registry of our own on Qt's connection and its default queue, which
    // Qt dispatches on the main thread with its own pointer's events.
    m_registry = wl_display_get_registry(wayland->display());
    wl_registry_add_listener(m_registry, &registryListener, this);
}

void RelativePointer::offered(wl_registry* registry, uint32_t name, const char* interface) {
    if (!m_manager && std::strcmp(interface, zwp_relative_pointer_manager_v1_interface.name) == 0) {
        m_manager = static_cast<zwp_relative_pointer_manager_v1*>(
            wl_registry_bind(registry, name, &zwp_relative_pointer_manager_v1_interface, 1));
    }
}

void RelativePointer::pressed() {
    stopFollowing();
    QNativeInterface::QWaylandApplication* wayland = fWayland();
    wl_pointer* pointer = wayland ? wayland->pointer() : nullptr;
    if (m_manager && pointer) {
        m_relative = zwp_relative_pointer_manager_v1_get_relative_pointer(m_manager, pointer);
        zwp_relative_pointer_v1_add_listener(m_relative, &relativeListener, this);
    }
}

void RelativePointer::released() {
    stopFollowing();
}

void RelativePointer::stopFollowing() {
    if (m_relative) {
        zwp_relative_pointer_v1_destroy(m_relative);
        m_relative = nullptr;
    }
    m_motions.clear();
}

void RelativePointer::moved(uint64_t microseconds, QPointF by) {
    if (!fOnTheMainThread()) {
        return;
    }
    // Qt's pointer events carry the compositor's time in milliseconds, as
    // wl_pointer does, which wraps.
    m_motions.push_back({static_cast<uint32_t>(microseconds / 1000), by});
    if (m_motions.size() > KEPT_MOTIONS) {
        m_motions.pop_front();
    }
}

std::optional<QPointF> RelativePointer::takeUntil(unsigned long timestamp) {
    const auto time = static_cast<uint32_t>(timestamp);
    std::optional<QPointF> moved;
    bool ownTaken = false;
    // Two motions of the same millisecond are two events: each takes one.
    while (!m_motions.empty() && fNotAfter(m_motions.front().milliseconds, time) &&
           !(ownTaken && m_motions.front().milliseconds == time)) {
        ownTaken = m_motions.front().milliseconds == time;
        moved = moved.value_or(QPointF()) + m_motions.front().by;
        m_motions.pop_front();
    }
    return moved;
}

} // namespace platform
