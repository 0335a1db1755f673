#pragma once
// A form that comes into being the first time code touches it and is destroyed
// when it is unloaded. A window must also be gone before the application object
// is, so whatever is still loaded then is destroyed at the application's end
// (with the deletions it left pending).
#include <QCoreApplication>
#include <QEvent>
#include <memory>

template <class T> class SingleInstance {
public:
    static T& get() {
        std::unique_ptr<T>& form = slot();
        if (!form) {
            form = std::make_unique<T>();
        }
        return *form;
    }
    static bool loaded() { return slot() != nullptr; }
    static void unload() { slot().reset(); }

    // The holder itself, for a form that is made and dropped by hand (the host
    // of the planet and about forms) but should go at the application's end too.
    static std::unique_ptr<T>& slot() {
        static std::unique_ptr<T> form;
        static const bool cleanUpRegistered = [] {
            qAddPostRoutine([] {
                unload();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            });
            return true;
        }();
        Q_UNUSED(cleanUpRegistered);
        return form;
    }
};
