#pragma once
// The host of the program's two framework forms: the planet window, which the
// user drags, double-clicks and presses keys on, and the hidden about window.
#include "framework/cTimer.h"

#include <QElapsedTimer>
#include <QPoint>
#include <QString>
#include <memory>

namespace fw {
class cForm;
}

class cfMain {
public:
    fw::cForm* planetForm() const { return m_planetForm.get(); }
    fw::cForm* aboutForm() const { return m_aboutForm.get(); }
    // Unloads the about form, then the planet form, and drops both.
    void unloadForms();

    void InitAndShowAsFreeForm(qint32 x, qint32 y, qint32 unusedWidth, qint32 unusedHeight,
                               const QString& caption);

    void planetForm_DblClick(int Shift);
    void planetForm_MouseMove(int Button, int Shift, float x, float y);
    void planetForm_MouseUp(int Button, int Shift, float x, float y);
    void planetForm_KeyDown(int KeyCode, int Shift);
    // A drop the window had not reached yet is stored once the window has
    // stopped moving for a moment; the tick of that moment.
    void tmrSettle_Timer();
    fw::cTimer& settleTimer() { return tmrSettle; }

private:
    void connectPlanetFormEvents();
    void planetForm_Moved();
    // The window stays where it was although moves were asked for: the
    // window manager ignores the program's own moves.
    bool fMovesIgnored();
    bool fMovesAnswered();
    void dragTo(QPoint target);
    void waitForTheWindowToSettle();

    std::unique_ptr<fw::cForm> m_planetForm;
    std::unique_ptr<fw::cForm> m_aboutForm;
    float m_dragOriginX = 0;
    float m_dragOriginY = 0;
    // Of the drag in progress: whether a move was asked for, where the window
    // really was before it, the last place asked for and since when.
    bool m_dragging = false;
    QPoint m_dragStart;
    QPoint m_dragRequest;
    int m_dragRequests = 0;
    int m_dragAnswers = -1;     // the window manager's answers before the drag
    bool m_dragFollows = false; // the window was seen following
    QElapsedTimer m_dragClock;
    // The window manager moves the window (the drag was handed over to it).
    bool m_systemMove = false;
    // A drop waits for the window to arrive before it is stored.
    bool m_dropPending = false;
    fw::cTimer tmrSettle{250, false};
};

// The single host, made by start-up and, like the other single-instance forms,
// gone before the application is.
extern std::unique_ptr<cfMain>& fMain;

// The planet form; error 91 when there is none (between tear-down and rebuild).
fw::cForm& fPlanetForm();

// Records the planet form's position, where the program put it, in
// gblMaximiseFormX/Y and the settings file; a failure is reported as one of
// procedure's. (A drop records where the display server has it.)
void savePlanetPosition(const char* procedure);
// Where the planet form really is: read back from the display server, or where
// the program put it when the server cannot tell.
QPoint fPlanetPosition();
// A position read from the settings file, with absurd values (1e40, nan) kept
// from turning into undefined integer conversions.
int fPixelPosition(double value);
// The double-click command with the two environment tokens replaced.
QString fExpandCommandTokens(const QString& command);
