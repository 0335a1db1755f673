#pragma once
// The program's global state. Everything here is touched on the UI thread only.
#include <QString>
#include <QtGlobal>

// One string per settings key: gbl + the key with its first letter upper-cased.
// settingsKeys.cpp lists them with their keys and defaults.
extern QString gblStartup;
extern QString gblGaugeFunctions;
extern QString gblPlanetSelection;
extern QString gblEnableTooltips;
extern QString gblEnableBalloonTooltips;
extern QString gblShowTaskbar;
extern QString gblGaugeSize;
extern QString gblScrollWheelDirection;
extern QString gblAspectHidden;
extern QString gblWidgetPosition;
extern QString gblWidgetLandscape;
extern QString gblWidgetPortrait;
extern QString gblLandscapeHoffset;
extern QString gblLandscapeYoffset;
extern QString gblPortraitHoffset;
extern QString gblPortraitYoffset;
extern QString gblPrefsFont;
extern QString gblPrefsFontSize;
extern QString gblPrefsFontItalics;
extern QString gblPrefsFontColour;
extern QString gblEnableSounds;
extern QString gblDebug;
extern QString gblDblClickCommand;
extern QString gblOpenFile;
extern QString gblDefaultEditor;
extern QString gblMaximiseFormX;
extern QString gblMaximiseFormY;
extern QString gblLastSelectedTab;
extern QString gblSkinTheme;
extern QString gblWindowLevel;
extern QString gblPreventDragging;
extern QString gblOpacity;
extern QString gblWidgetHidden;
extern QString gblHidingTime;
extern QString gblIgnoreMouse;
extern QString gblFirstTimeRun;
extern QString gblFormXPos;
extern QString gblFormYPos;
extern QString gblUnhide;

// Where the settings live.
extern QString gblSettingsDir;
extern QString gblSettingsFile;

// The screen, in pixels and twips.
extern qint32 gblScreenWidthPx;
extern qint32 gblScreenHeightPx;
extern qint32 gblScreenWidthTwips;
extern qint32 gblScreenHeightTwips;
extern qint32 gblOldScreenWidthPx;
extern qint32 gblOldScreenHeightPx;
extern qint32 gblTwipsPerPixelX;
extern qint32 gblTwipsPerPixelY;
extern QString gblAspectRatio; // "landscape" or "portrait"

// Hiding.
extern qint16 gblHidingMinutes;
extern qint16 gblRevealTicks;

// The one section every key lives in.
inline const QString PLANET_SECTION = QStringLiteral("Software\\planet");
