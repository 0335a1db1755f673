#include "core/prefsAfterFirstFrame.h"

#include "framework/cForm.h"
#include "prefs/window/planetPrefs.h"
#include "util/errorReport.h"
#include "util/programHooks.h"
#include "widgets/cfMain.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <utility>

namespace {

// Whatever waited for the first frame before the window did, and whether the
// window still waits.
std::function<void()> waitingBefore;
bool waiting = false;

void loadPrefsHidden() {
    guardProc("main_routine", "Module modMain", [] { prefsForm(); });
}

void frameShown() {
    waiting = false;
    if (std::function<void()> before = std::exchange(waitingBefore, nullptr)) {
        before();
    }
    loadPrefsHidden();
}

// After the first paint: a paint that showed something has taken the frame
// hook, which loads the window; one that showed nothing left it in place.
void firstPaintDone() {
    if (!waiting || !programHooks().firstFrame) {
        return;
    }
    waiting = false;
    programHooks().firstFrame = std::exchange(waitingBefore, nullptr);
    loadPrefsHidden();
}

class FirstPaintWatch : public QObject {
public:
    explicit FirstPaintWatch(QWidget& window) : QObject(&window) {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, qApp, firstPaintDone); // once the paint is done
            deleteLater();
        }
        return false;
    }
};

} // namespace

void loadPrefsAfterFirstFrame() {
    QWidget* planet = fMain && fMain->planetForm() && fMain->planetForm()->Visible()
                          ? fMain->planetForm()->window()
                          : nullptr;
    if (!planet || prefsFormLoaded()) {
        loadPrefsHidden();
        return;
    }
    if (!waiting) {
        waiting = true;
        waitingBefore = std::exchange(programHooks().firstFrame, frameShown);
    }
    new FirstPaintWatch(*planet);
}
