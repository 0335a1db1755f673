#pragma once
// The host of the program's two framework forms: the planet window, which the
// user drags, double-clicks and presses keys on, and the hidden about window.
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

    void planetForm_DblClick();
    void planetForm_MouseMove(int Button, int Shift, float x, float y);
    void planetForm_MouseUp(int Button, int Shift, float x, float y);
    void planetForm_KeyDown(int KeyCode, int Shift);

private:
    void connectPlanetFormEvents();

    std::unique_ptr<fw::cForm> m_planetForm;
    std::unique_ptr<fw::cForm> m_aboutForm;
    float m_dragOriginX = 0;
    float m_dragOriginY = 0;
};

// The single host, made by start-up and, like the other single-instance forms,
// gone before the application is.
extern std::unique_ptr<cfMain>& fMain;

// The planet form; error 91 when there is none (between tear-down and rebuild).
fw::cForm& fPlanetForm();

// Records the planet form's position in gblMaximiseFormX/Y and the settings
// file; a failure is reported as one of procedure's.
void savePlanetPosition(const char* procedure);
// A position read from the settings file, with absurd values (1e40, nan) kept
// from turning into undefined integer conversions.
int fPixelPosition(double value);
// The double-click command with the two environment tokens replaced.
QString fExpandCommandTokens(const QString& command);
