/*
 * Chains the steps through zero-delay single-shot timers, so each step runs as an event of its own
 * inside the framework's loop. When the chain runs out, the loop exits with code 0. A two-minute
 * watchdog exits it with code 1 and marks the run as timed out.
 */
#include "stepsAsEvents.h"

#include "framework/cFormCollection.h"
#include "framework/framework.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

bool runAsEvents(const std::vector<std::function<void()>>& steps) {
    std::size_t next = 0;
    bool finished = false;
    bool timedOut = false;
    // Each callback posts the next only after its step returns, so a step that never returns
    // stalls the chain until the watchdog fires.
    std::function<void()> postNext = [&] {
        QTimer::singleShot(0, [&] {
            if (finished) {
                return;
            }
            if (next == steps.size()) {
                finished = true;
                QCoreApplication::exit(0);
                return;
            }
            steps[next++]();
            postNext();
        });
    };
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [&] {
        // Setting finished stops any callback still queued from running further steps.
        finished = timedOut = true;
        QCoreApplication::exit(1);
    });
    watchdog.start(120'000);
    postNext();
    fw::Cairo().Forms().Run();
    // Delivers the deleteLater() requests the steps left behind before the caller inspects what
    // remains.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return !timedOut;
}
