#pragma once
// One preferences-tab icon: a white pictogram on a coloured, rounded tile, set
// on the window's background shade so the square picture melts into the window.
#include <QColor>
#include <QImage>
#include <QPainter>

namespace icons {

// How the tiles sit on one background shade of the window.
struct Shade {
    QColor background;
    // Tile colours are darkened by this factor (Qt's darker(), 100 = as given),
    // so a tile keeps its contrast on a deeper background.
    int tileDepth;
    QColor dropShadow;
    QColor outline;
    // The lit lip under a pressed tile, where the background catches the light.
    QColor lip;
};

using Glyph = void (*)(QPainter&);

// A sizePx square icon; pressed sinks the tile into the window.
QImage paintTabIcon(Glyph glyph, QColor hue, const Shade& shade, int sizePx, bool pressed);

} // namespace icons
