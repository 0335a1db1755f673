/*
 * Adapts the preferences window to the IPrefsWindow interface and installs it for the window's
 * callers.
 */
#include "prefs/window/loadedPrefsWindow.h"

#include "prefs/window/planetPrefs.h"
#include "prefs/window/prefsWindow.h"

namespace {
// Each member goes through prefsForm(), which creates and loads the window when none is loaded, so
// even asking IsVisible of an unloaded window loads it.
class LoadedPrefsWindow : public IPrefsWindow {
public:
    bool IsVisible() const override { return prefsForm().IsVisible(); }
    fw::FormWindowState WindowState() const override { return prefsForm().WindowState(); }
    void setWindowState(fw::FormWindowState state) override { prefsForm().setWindowState(state); }
    qint32 Left() const override { return prefsForm().Left(); }
    void setLeft(qint32 twips) override { prefsForm().setLeft(twips); }
    qint32 Top() const override { return prefsForm().Top(); }
    void setTop(qint32 twips) override { prefsForm().setTop(twips); }
    qint32 Width() const override { return prefsForm().Width(); }
    qint32 Height() const override { return prefsForm().Height(); }
    void readPrefsPosition() override { prefsForm().readPrefsPosition(); }
    void showAndFocus() override { prefsForm().showAndFocus(); }
};
} // namespace

void installLoadedPrefsWindow() {
    // installPrefsWindow receives ownership of the adapter.
    installPrefsWindow(std::make_unique<LoadedPrefsWindow>());
}
