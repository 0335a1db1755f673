#pragma once
// The pictograms of the preferences tabs. Each is drawn in white on a
// transparent layer, in a 100 x 100 unit box centred on (50, 50); where two
// parts overlap, the upper one is cut free of the lower one by a clear gap, so
// the glyph stays one colour and still reads at 40 pixels.
#include <QPainter>

namespace icons {

void paintGear(QPainter& painter);        // configuration
void paintSliders(QPainter& painter);     // general settings
void paintCrosshair(QPainter& painter);   // position
void paintLetters(QPainter& painter);     // fonts
void paintTools(QPainter& painter);       // development
void paintSpeaker(QPainter& painter);     // sounds
void paintWindow(QPainter& painter);      // window
void paintInformation(QPainter& painter); // about

} // namespace icons
