#pragma once
// The two colour schemes of the preferences window and the rules that pick one.
#include <QString>
#include <QtGlobal>

struct ThemeShade {
    int red;
    int green;
    int blue;
};

inline constexpr ThemeShade kDarkShade{212, 208, 199};
inline constexpr ThemeShade kLightShade{240, 240, 240};

// The classic grey button face as the desktop reports colours, red in the low
// byte: red 212, green 208, blue 200.
inline constexpr quint32 kClassicButtonFace = 0xC8D0D4;

// Only the exact word "dark" stored in skinTheme is the dark scheme.
bool fSkinThemeIsDark(const QString& skinTheme);

// The shade the window opens in for a stored skinTheme.
ThemeShade fSkinThemeShade(const QString& skinTheme);

// Whether a shade counts as the dark scheme: only its red decides, and only 212 is dark.
bool fShadeIsDark(int red);

// "dark" or "light": the word of the icon files for a shade with this red.
QString fShadeWord(int red);

// A colour as the desktop reports it: red | green << 8 | blue << 16.
quint32 fColourRef(int red, int green, int blue);

// Whether automatic mode picks the dark shade for the desktop's button face.
bool fButtonFaceIsClassic(quint32 buttonFace);
