/*
 * Drives the one BalloonTip through two single-shot timers and an event filter on the bound
 * control. showFor binds a control and starts the rest timer. initialDelayElapsed places and shows
 * the balloon and starts the auto-pop timer. A leave, a hide, a click or the auto-pop puts it away
 * and sets m_hadItsTurn, which only pointerLeft and destroy clear.
 */
#include "balloonHelp.h"

#include "prefs/help/tooltipText.h"

#include <QCursor>
#include <QEvent>

BalloonHelp::BalloonHelp(QObject* parent) : QObject(parent) {
    for (QTimer* timer : {&m_initialTimer, &m_autoPopTimer}) {
        timer->setSingleShot(true);
        timer->setTimerType(Qt::PreciseTimer);
    }
    m_initialTimer.setInterval(kInitialDelayMs);
    m_autoPopTimer.setInterval(kAutoPopMs);
    connect(&m_initialTimer, &QTimer::timeout, this, &BalloonHelp::initialDelayElapsed);
    connect(&m_autoPopTimer, &QTimer::timeout, this, &BalloonHelp::autoPopElapsed);
}

BalloonHelp::~BalloonHelp() {
    destroy();
}

void BalloonHelp::showFor(QWidget* control, const QString& title, const QString& text) {
    if (control == nullptr) {
        return;
    }
    // Same balloon: only the rest timer is touched, and m_hadItsTurn stays. A balloon already
    // shown or put away is not rebuilt on every move.
    if (m_balloon && control == m_control && text == m_text && title == m_title) {
        pointerMoved();
        return;
    }
    destroy();
    m_control = control;
    m_title = title;
    m_text = text;
    const QString wrapped = FormatTooltipText(text, kTooltipWrapWidth);
    // The wrapped text is split at CRLF into the lines the balloon draws, one per row.
    m_balloon = std::make_unique<BalloonTip>(title, wrapped.split(QStringLiteral("\r\n")));
    control->installEventFilter(this);
    pointerMoved();
}

void BalloonHelp::hide() {
    m_initialTimer.stop();
    m_autoPopTimer.stop();
    if (m_balloon) {
        m_balloon->hide();
    }
    m_hadItsTurn = true;
}

void BalloonHelp::destroy() {
    hide();
    release();
    m_balloon.reset();
    // Cleared after hide set it, so the balloon built by the next showFor gets its turn.
    m_hadItsTurn = false;
}

void BalloonHelp::release() {
    if (m_control) {
        m_control->removeEventFilter(this);
    }
}

void BalloonHelp::pointerMoved() {
    if (m_hadItsTurn || (m_balloon && m_balloon->isVisible())) {
        return;
    }
    m_initialTimer.start(); // the pointer must rest for the whole delay
}

void BalloonHelp::pointerLeft() {
    hide();
    m_hadItsTurn = false;
}

void BalloonHelp::initialDelayElapsed() {
    m_initialTimer.stop();
    // By the time the delay runs out, the control may be destroyed (the QPointer is null) or
    // hidden. Then nothing shows and the auto-pop timer stays stopped.
    if (!m_balloon || !m_control || !m_control->isVisible()) {
        return;
    }
    m_balloon->pointAt(anchor());
    m_balloon->show();
    m_balloon->raise();
    m_autoPopTimer.start();
}

void BalloonHelp::autoPopElapsed() {
    hide();
}

// The tail points at the pointer while it is on the control, otherwise at
// the middle of the control's lower edge.
bool BalloonHelp::pointerOnControl() const {
    return m_control && m_control->rect().contains(m_control->mapFromGlobal(QCursor::pos()));
}

QPoint BalloonHelp::anchor() const {
    if (pointerOnControl()) {
        return QCursor::pos();
    }
    return m_control->mapToGlobal(QPoint(m_control->width() / 2, m_control->height()));
}

bool BalloonHelp::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_control) {
        switch (event->type()) {
        case QEvent::Leave:
            // The balloon appearing over the control can make the desktop
            // report a leave while the pointer has not moved.
            if (!pointerOnControl()) {
                pointerLeft();
            }
            break;
        case QEvent::Hide:
            pointerLeft();
            break;
        case QEvent::MouseButtonPress:
            // A click puts the balloon away just as the auto-pop does, with m_hadItsTurn set. It
            // does not return until the pointer leaves and comes back.
            autoPopElapsed();
            break;
        default:
            break;
        }
    }
    // Returns false so the control still gets every event.
    return false;
}
