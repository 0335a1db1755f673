#pragma once
// The pointer's own motion, as the compositor's relative-pointer protocol
// reports it: how far the pointer went between two of its positions, which a
// surface-local position alone cannot tell while the surface itself moves.
// Bound on Qt's own Wayland connection; its events are dispatched with Qt's
// pointer events, on the main thread, and each motion is kept with its time
// until the Qt pointer event of the same time takes it.
#include <QPointF>
#include <cstdint>
#include <deque>
#include <optional>

struct wl_registry;
struct zwp_relative_pointer_manager_v1;
struct zwp_relative_pointer_v1;

namespace platform {

class RelativePointer {
public:
    RelativePointer() = default;
    RelativePointer(const RelativePointer&) = delete;
    RelativePointer& operator=(const RelativePointer&) = delete;
    ~RelativePointer();

    // Looks for the protocol among the compositor's globals (it comes with
    // Qt's next dispatch); nothing off Wayland or when called again.
    void start();
    // A button went down: the motion is followed from here (what moved
    // before belongs to no drag) until it comes up. Qt may give its pointer
    // object up whenever the seat loses its pointer, and a compositor must
    // never be left sending motion for one that is gone, so the motion is
    // asked for only while a button is held, on the pointer that sent it.
    void pressed();
    void released();
    // The pointer's motion up to the Qt pointer event of time `timestamp`
    // (milliseconds, the compositor's clock): every motion older than it and
    // one of its own time. Nothing when no motion came.
    std::optional<QPointF> takeUntil(unsigned long timestamp);

    // For the protocol's listeners.
    void offered(wl_registry* registry, uint32_t name, const char* interface);
    void moved(uint64_t microseconds, QPointF by);

private:
    struct Motion {
        uint32_t milliseconds;
        QPointF by;
    };
    void stopFollowing();

    wl_registry* m_registry = nullptr;
    zwp_relative_pointer_manager_v1* m_manager = nullptr;
    zwp_relative_pointer_v1* m_relative = nullptr;
    std::deque<Motion> m_motions;
};

} // namespace platform
