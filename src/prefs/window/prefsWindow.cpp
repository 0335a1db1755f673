/*
 * Holds the process-wide preferences window behind IPrefsWindow. It starts with a placeholder that
 * is never visible, reports zero size and only remembers the left and top it is given.
 */
#include "prefs/window/prefsWindow.h"

namespace {
class AbsentPrefsWindow : public IPrefsWindow {
public:
    bool IsVisible() const override { return false; }
    fw::FormWindowState WindowState() const override { return fw::WINDOW_NORMAL; }
    void setWindowState(fw::FormWindowState) override {}
    qint32 Left() const override { return m_left; }
    void setLeft(qint32 twips) override { m_left = twips; }
    qint32 Top() const override { return m_top; }
    void setTop(qint32 twips) override { m_top = twips; }
    qint32 Width() const override { return 0; }
    qint32 Height() const override { return 0; }
    void readPrefsPosition() override {}
    void showAndFocus() override {}

private:
    qint32 m_left = 0;
    qint32 m_top = 0;
};

// A function-local static, so the placeholder exists on first use whatever the order of static
// initialisation.
std::unique_ptr<IPrefsWindow>& current() {
    static std::unique_ptr<IPrefsWindow> window = std::make_unique<AbsentPrefsWindow>();
    return window;
}
} // namespace

IPrefsWindow& planetPrefs() {
    return *current();
}

void installPrefsWindow(std::unique_ptr<IPrefsWindow> window) {
    // Assigning destroys the previous window, so references from planetPrefs taken before this
    // call no longer refer to a live object.
    current() = window ? std::move(window) : std::make_unique<AbsentPrefsWindow>();
}
