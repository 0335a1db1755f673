#pragma once
// The planet of the program's pictures: a lit, cloud-covered world with a blue
// atmosphere, drawn on a transparent square. The main picture, the icon and the
// about artwork all take it from here.
#include <QImage>

namespace art {

// A square image of sizePx pixels; the atmosphere's outer glow touches the
// edges, the corners stay fully transparent.
QImage paintPlanet(int sizePx);

} // namespace art
