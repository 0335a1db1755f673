#pragma once
#include <QList>
#include <QRect>
#include <QSize>

namespace platform {

// The primary screen as the program measures it, and the monitors beside it.
class IScreenMetrics {
public:
    virtual ~IScreenMetrics() = default;
    virtual QSize sizePx() const = 0;    // 0 x 0 when there is no screen
    virtual int logicalDpiX() const = 0; // 0 when unknown
    virtual int logicalDpiY() const = 0;
    // Every monitor of the desktop, the primary one first, in the pixels
    // windows are placed in; empty when there is no screen.
    virtual QList<QRect> monitorsPx() const = 0;
    // The part of the primary screen that windows may take, panels and docks
    // left out; empty when there is no screen.
    virtual QRect availableAreaPx() const = 0;
};

} // namespace platform
