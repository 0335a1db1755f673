#pragma once
// The primary screen as Qt reports it, in the logical pixels windows are placed in.
#include "platform/screenMetrics.h"

namespace platform {

class LinuxScreenMetrics : public IScreenMetrics {
public:
    QSize sizePx() const override;
    int logicalDpiX() const override;
    int logicalDpiY() const override;
    QList<QRect> monitorsPx() const override;
    QRect availableAreaPx() const override;
};

} // namespace platform
