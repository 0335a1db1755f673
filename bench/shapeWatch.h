#pragma once
// Watches one window's bounding shape on its own X connection and thread, and
// notes the moment the shape last turned from empty to non-empty: for a planet
// without a compositor, the moment its picture reached the screen.
#include <QString>
#include <atomic>
#include <chrono>
#include <optional>
#include <thread>

namespace bench {

class ShapeWatch {
public:
    using Clock = std::chrono::steady_clock;

    ShapeWatch(const QString& display, const QString& windowId);
    ~ShapeWatch();
    ShapeWatch(const ShapeWatch&) = delete;
    ShapeWatch& operator=(const ShapeWatch&) = delete;

    bool isWatching() const { return m_connection != nullptr; }
    // Whether the shape holds nothing right now (as last reported).
    bool isEmpty() const { return m_empty; }
    // Forgets the last moment shown; the next turn to non-empty sets it again.
    void reset() { m_shownAtNs = 0; }
    // When the shape last turned non-empty since reset, if it did.
    std::optional<Clock::time_point> shownAt() const;

private:
    void run();

    void* m_connection = nullptr; // xcb_connection_t, kept out of this header
    unsigned m_window = 0;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_empty{false};
    std::atomic<long long> m_shownAtNs{0};
    std::thread m_thread;
};

} // namespace bench
