#pragma once
// The screen: its size, twips per pixel and orientation, and keeping the widget on it.
#include <QList>
#include <QRect>
#include <QSize>

void determineScreenDimensions();
void mainScreen();
float fTwipsPerPixelX();
float fTwipsPerPixelY();

// The primary screen's size in pixels as the screen-metrics service reports it now.
QSize fScreenSizePx();
// Every monitor in pixels, the primary first, as the service reports them now.
QList<QRect> fMonitorsPx();
