/*
 * Stateless rules choosing between the two shades, plus packing a colour the way the desktop
 * reports it.
 */
#include "prefsThemeRules.h"

bool fSkinThemeIsDark(const QString& skinTheme) {
    return skinTheme == QLatin1String("dark");
}

ThemeShade fSkinThemeShade(const QString& skinTheme) {
    return fSkinThemeIsDark(skinTheme) ? kDarkShade : kLightShade;
}

bool fShadeIsDark(int red) {
    return red == kDarkShade.red;
}

QString fShadeWord(int red) {
    return fShadeIsDark(red) ? QStringLiteral("dark") : QStringLiteral("light");
}

// For example, 212, 208, 200 gives 0xD4 | 0xD000 | 0xC80000 = 0xC8D0D4, which is
// kClassicButtonFace.
quint32 fColourRef(int red, int green, int blue) {
    return quint32(red & 0xFF) | quint32(green & 0xFF) << 8 | quint32(blue & 0xFF) << 16;
}

bool fButtonFaceIsClassic(quint32 buttonFace) {
    return buttonFace == kClassicButtonFace;
}
