/*
 * Lists the screens, makes timers, and provides the two process-wide framework roots. Each
 * accessor checks for a running application on every call, before its object is first built.
 */
#include "framework/framework.h"

#include "util/errorReport.h"

#include <QGuiApplication>
#include <QScreen>

namespace fw {

namespace {
void requireApplication() {
    if (!QGuiApplication::instance()) {
        raiseError(429, QStringLiteral("ActiveX component can't create object"));
    }
}
} // namespace

int cDisplays::Count() const {
    return static_cast<int>(QGuiApplication::screens().size());
}

cDisplay cDisplays::Item(int index) const {
    const auto screens = QGuiApplication::screens();
    // Index 1 is the primary screen, and index n from 2 up is screens.at(n - 1). With three
    // screens, Item(3) is screens.at(2), while Item(0) or Item(4) returns an all-zero cDisplay.
    QScreen* screen = index == 1                              ? QGuiApplication::primaryScreen()
                      : index >= 1 && index <= screens.size() ? screens.at(index - 1)
                                                              : nullptr;
    if (!screen) {
        return {};
    }
    const QRect r = screen->availableGeometry();
    return {r.left(), r.top(), r.width(), r.height()};
}

std::unique_ptr<cTimer> cFactory::Timer(int intervalMs, bool enabled) const {
    return std::make_unique<cTimer>(intervalMs, enabled);
}

// The forms are given the image list, which is declared before them and so is already constructed.
cGraphicsRoot::cGraphicsRoot() : m_forms(m_images) {
    m_images.pictureReady = [this] { m_forms.requestRepaintAll(); };
}

cFactory& New_c() {
    requireApplication();
    static cFactory factory;
    return factory;
}

cGraphicsRoot& Cairo() {
    requireApplication();
    // Never deleted, so no destructor of the root, its image list or its forms runs at exit,
    // unlike the static factory in New_c.
    static cGraphicsRoot* root = new cGraphicsRoot; // lives as long as the process
    return *root;
}

} // namespace fw
