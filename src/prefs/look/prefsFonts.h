#pragma once
// The preferences window's own font: chosen with the Font button, applied to
// every control that shows text, kept in the four font keys.
#include <QString>
#include <QtGlobal>

class PrefsControls;

// What the font chooser is handed and hands back.
struct FontChoice {
    QString name;
    int weight = 0;
    int height = 0; // points
    bool underline = false;
    bool italic = false;
    qint32 colour = 0; // red in the low byte
};

void btnPrefsFont_Click(PrefsControls& controls);
// Asks for a font starting from font; when one is chosen (and apply is set) it
// is applied to the window. True when the user chose one.
bool changeFont(PrefsControls& controls, bool apply, FontChoice& font);
// The chooser; font is changed only when the user chose one.
bool displayFontSelector(FontChoice& font);
bool fDialogFont(FontChoice& choice);
// Face (unless empty), size (unless 0 or less) and italic style for every
// control that shows text, and the colour for all of them but buttons. The
// weight is never applied.
void changeFormFont(PrefsControls& controls, const QString& name, int size, bool italic,
                    qint32 colour);
