#pragma once
// What the menu and start-up need of the preferences window: whether it shows,
// its state and place (in twips), and a way to bring it up. Until the real
// window is installed a stand-in answers that is never visible and shows nothing.
#include "framework/cForm.h"

#include <QtGlobal>
#include <memory>

class IPrefsWindow {
public:
    virtual ~IPrefsWindow() = default;
    virtual bool IsVisible() const = 0;
    virtual fw::FormWindowState WindowState() const = 0;
    virtual void setWindowState(fw::FormWindowState state) = 0;
    virtual qint32 Left() const = 0;
    virtual void setLeft(qint32 twips) = 0;
    virtual qint32 Top() const = 0;
    virtual void setTop(qint32 twips) = 0;
    virtual qint32 Width() const = 0;
    virtual qint32 Height() const = 0;
    // Moves the window to the position stored in the settings.
    virtual void readPrefsPosition() = 0;
    // Shows it modeless and gives it the focus.
    virtual void showAndFocus() = 0;
};

// The preferences window in use.
IPrefsWindow& planetPrefs();
// Puts window in place of the one in use; null brings back the stand-in.
void installPrefsWindow(std::unique_ptr<IPrefsWindow> window);
