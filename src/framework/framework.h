#pragma once
// The two accessors of the widget framework: the factory object (New_c) and the
// graphics root (Cairo). Both are created on first use and live for the process,
// surviving reloads. Without a running QApplication they raise an error.
#include "framework/cFormCollection.h"
#include "framework/cImageList.h"
#include "framework/cTimer.h"
#include "framework/cWidgetBase.h"

#include <QRect>
#include <memory>

namespace fw {

struct cDisplay {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
};

class cDisplays {
public:
    int Count() const;
    cDisplay Item(int index) const; // 1-based; the first is the primary screen
};

class cFactory {
public:
    std::unique_ptr<cTimer> Timer(int intervalMs, bool enabled) const;
    const cDisplays& Displays() const { return m_displays; }

private:
    cDisplays m_displays;
};

class cGraphicsRoot {
public:
    cGraphicsRoot();
    cFormCollection& Forms() { return m_forms; }
    cImageList& ImageList() { return m_images; }
    // Tooltips of all widgets take their font from this widget base.
    cWidgetBase& ToolTipWidget() { return m_toolTip; }
    std::unique_ptr<cWidgetBase> WidgetBase() const { return std::make_unique<cWidgetBase>(); }

private:
    cImageList m_images;
    cFormCollection m_forms;
    cWidgetBase m_toolTip;
};

cFactory& New_c();
cGraphicsRoot& Cairo();

} // namespace fw
