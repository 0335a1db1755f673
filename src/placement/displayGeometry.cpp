#include "placement/displayGeometry.h"

// Measured and applied once the placement rules are in.
void determineScreenDimensions() {}
void mainScreen() {}
float fTwipsPerPixelX() { return 15; }
float fTwipsPerPixelY() { return 15; }
