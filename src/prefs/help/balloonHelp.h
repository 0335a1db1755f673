#pragma once
// Balloon help for the preferences window: at most one balloon window exists,
// bound to the control that asked for help last. The window calls showFor on
// every mouse move over a control with balloon help; the balloon shows once
// the pointer has rested on the control for kInitialDelayMs and hides after
// kAutoPopMs, when the pointer leaves the control, or on a click.
#include "prefs/help/balloonTip.h"

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <memory>

class BalloonHelp : public QObject {
public:
    static constexpr int kInitialDelayMs = 600;
    static constexpr int kAutoPopMs = 7500;

    explicit BalloonHelp(QObject* parent = nullptr);
    ~BalloonHelp() override;

    // The pointer moved over control. The same control, title and text again
    // keep the balloon window as it is; anything else replaces it with a new
    // one for control. The text is wrapped at the balloon width.
    void showFor(QWidget* control, const QString& title, const QString& text);
    // Puts the balloon away; it shows again when the pointer comes back.
    void hide();
    // Destroys the balloon window; the next showFor builds a new one.
    void destroy();

    // The one balloon window, null while there is none.
    BalloonTip* balloon() const { return m_balloon.get(); }

    // What the two timers do when they run out; tests call them directly.
    void initialDelayElapsed();
    void autoPopElapsed();
    const QTimer& initialTimer() const { return m_initialTimer; }
    const QTimer& autoPopTimer() const { return m_autoPopTimer; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void pointerMoved();
    void pointerLeft();
    void release();
    bool pointerOnControl() const;
    QPoint anchor() const;

    QPointer<QWidget> m_control;
    QString m_title;
    QString m_text;
    std::unique_ptr<BalloonTip> m_balloon;
    QTimer m_initialTimer;
    QTimer m_autoPopTimer;
    // The balloon has had its turn on this visit of the pointer; it waits for
    // the pointer to leave the control and come back.
    bool m_hadItsTurn = false;
};
