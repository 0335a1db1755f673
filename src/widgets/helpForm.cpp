#include "widgets/helpForm.h"

#include "settings/globals.h"
#include "util/errorReport.h"
#include "util/fileHelpers.h"
#include "util/singleInstance.h"
#include "widgets/planetMonitor.h"
#include "widgets/playSound.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>
#include <memory>

namespace {
constexpr const char* WHERE = "Form about";
// The screen globals are measured at start-up; before that a 96 dpi screen is
// the sensible guess.
constexpr double DEFAULT_TWIPS_PER_PIXEL = 15;

double fTwipsPerPixelOrDefault(qint32 measured) {
    return measured > 0 ? measured : DEFAULT_TWIPS_PER_PIXEL;
}

// The pixel at which a window of size pixels starts when centred on a screen
// of screenTwips, computed in twips as the screen is measured.
int fCentredPixel(qint32 screenTwips, int size, double twipsPerPixel) {
    const double startTwips = screenTwips / 2.0 - size * twipsPerPixel / 2.0;
    return static_cast<int>(std::lround(startTwips / twipsPerPixel));
}

} // namespace

// A fixed picture: the window can be moved, put away or closed, never resized.
HelpForm::HelpForm()
    : QWidget(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("helpForm"));
    setWindowTitle(QStringLiteral("planet One-Page Help"));
    setFixedSize(WIDTH_PX, HEIGHT_PX);
    setCursor(Qt::PointingHandCursor);
    guardProc("Form_Load", WHERE, [this] {
        m_picture.load(fProgramPath(QStringLiteral("\\resources\\images\\planet-help.jpg")));
    });
}

void HelpForm::showCentred() {
    const double tppX = fTwipsPerPixelOrDefault(gblTwipsPerPixelX);
    const double tppY = fTwipsPerPixelOrDefault(gblTwipsPerPixelY);
    move(fCentredOnPlanetMonitor(size()).value_or(
        QPoint(fCentredPixel(gblScreenWidthTwips, width(), tppX),
               fCentredPixel(gblScreenHeightTwips, height(), tppY))));
    show();
    if (isMinimized()) {
        setWindowState(windowState() & ~Qt::WindowMinimized);
    }
    raise();
    activateWindow();
}

void HelpForm::picHelp_Click() {
    guardProc("picHelp_Click", WHERE, [this] {
        hide();
        playSound(QStringLiteral("ting.wav"));
    });
}

void HelpForm::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (m_picture.isNull()) {
        painter.fillRect(rect(), palette().window());
        return;
    }
    painter.drawPixmap(rect(), m_picture);
}

void HelpForm::mouseReleaseEvent(QMouseEvent* event) {
    if (rect().contains(event->position().toPoint())) {
        picHelp_Click();
    }
}

HelpForm& helpForm() {
    return SingleInstance<HelpForm>::get();
}

void unloadHelpForm() {
    SingleInstance<HelpForm>::unload();
}
