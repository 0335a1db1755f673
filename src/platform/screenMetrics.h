#pragma once
#include <QSize>

namespace platform {

// The primary screen as the program measures it.
class IScreenMetrics {
public:
    virtual ~IScreenMetrics() = default;
    virtual QSize sizePx() const = 0;    // 0 x 0 when there is no screen
    virtual int logicalDpiX() const = 0; // 0 when unknown
    virtual int logicalDpiY() const = 0;
};

} // namespace platform
