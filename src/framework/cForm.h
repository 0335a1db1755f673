#pragma once
// A framework form: a frameless top-level window with per-pixel alpha whose
// visible content is exactly what its widgets paint. Mouse input follows the
// painted pixels: fully transparent parts let clicks reach the window below.
#include "framework/cWidgetBase.h"

#include <QRegion>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

class QPainter;

namespace fw {

class cFormWindow;
class cImageList;

// The values of a form's WindowState.
enum FormWindowState : int { WINDOW_NORMAL = 0, WINDOW_MINIMISED = 1, WINDOW_MAXIMISED = 2 };

class cForm {
public:
    cForm(const QString& caption, int width, int height, cImageList& images);
    cForm(const cForm&) = delete;
    cForm& operator=(const cForm&) = delete;
    ~cForm();

    // Events of the form itself (widgets get theirs through their widget base).
    // Shift is the modifier mask the double-click itself carries.
    std::function<void(int Shift)> DblClick;
    std::function<void(int Button, int Shift, float x, float y)> MouseMove;
    std::function<void(int Button, int Shift, float x, float y)> MouseUp;
    std::function<void(int KeyCode, int Shift)> KeyDown;
    // The window has moved, whoever moved it (the program or the window manager).
    std::function<void()> Moved;
    // The window manager asked to close the window; with a handler set it
    // stays unless the handler unloads it, without one it is hidden.
    std::function<void()> QueryUnload;

    int Left() const;
    void setLeft(int left);
    int Top() const;
    void setTop(int top);
    int Width() const;
    int Height() const;
    void Move(int left, int top);
    FormWindowState WindowState() const;
    void setWindowState(FormWindowState state);
    bool ShowInTaskbar() const { return m_showInTaskbar; }
    void setShowInTaskbar(bool show);
    bool Visible() const;
    cWidgets& Widgets() { return m_widgets; }

    void Show();
    void Hide();
    // Closes the window for good; the object stays valid but has no window.
    void Unload();
    bool Unloaded() const { return m_window == nullptr; }

    QWidget* window() const;
    void requestRepaint();
    // Makes the pictures the widgets draw ready at the sizes they draw them
    // (done before each paint, so the paint itself only blits).
    void prepareImages();
    int paintCount() const { return m_paints; }

private:
    friend class cFormWindow;
    void paintWidgets(QPainter& painter, cWidgets& widgets, QRegion* shape, bool preparing = false);
    // Paints every widget; with shape, also collects the area they cover.
    void paintAll(QPainter& painter, QRegion* shape);

    cImageList& m_images;
    cWidgets m_widgets;
    std::unique_ptr<cFormWindow> m_window;
    bool m_showInTaskbar = true;
    int m_paints = 0;
};

} // namespace fw
