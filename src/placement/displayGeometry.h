#pragma once
// The screen: its size, twips per pixel and orientation, and keeping the widget on it.

void determineScreenDimensions();
void mainScreen();
float fTwipsPerPixelX();
float fTwipsPerPixelY();
