#pragma once
// The screen: its size, twips per pixel and orientation, and keeping the widget on it.
#include <QSize>

void determineScreenDimensions();
void mainScreen();
float fTwipsPerPixelX();
float fTwipsPerPixelY();

// The primary screen's size in pixels as the screen-metrics service reports it now.
QSize fScreenSizePx();
