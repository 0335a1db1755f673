#include "tabIcon.h"

#include "art/softShadow.h"

#include <QLinearGradient>
#include <QPainterPath>

namespace icons {
namespace {

// The drawing is laid out in 100 units whatever the pixel size.
constexpr double kUnits = 100;
const QRectF kTile(8, 7, 84, 84);
constexpr double kTileRadius = 20;

QPainterPath tilePath(const QRectF& rect = kTile) {
    QPainterPath path;
    path.addRoundedRect(rect, kTileRadius, kTileRadius);
    return path;
}

QImage transparentLayer(int sizePx) {
    QImage layer(sizePx, sizePx, QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    return layer;
}

void scaleToUnits(QPainter& painter, int sizePx) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(sizePx / kUnits, sizePx / kUnits);
}

QImage shapeLayer(const QPainterPath& path, int sizePx) {
    QImage layer = transparentLayer(sizePx);
    QPainter painter(&layer);
    scaleToUnits(painter, sizePx);
    painter.fillPath(path, Qt::black);
    return layer;
}

// A raised tile casts a soft shadow below; a pressed one shows a lit lip
// under its lower edge instead, as if set into the surface.
void paintGround(QPainter& painter, const Shade& shade, int sizePx, bool pressed) {
    const double unit = sizePx / kUnits;
    painter.save();
    painter.resetTransform();
    if (pressed) {
        painter.drawImage(QPointF(0, 1.2 * unit),
                          art::softShadow(shapeLayer(tilePath(), sizePx), 0.6 * unit, shade.lip));
    } else {
        painter.drawImage(QPointF(0, 2.4 * unit), art::softShadow(shapeLayer(tilePath(), sizePx),
                                                                  2.8 * unit, shade.dropShadow));
    }
    painter.restore();
}

void paintTile(QPainter& painter, QColor hue, const Shade& shade, bool pressed) {
    const QColor base = hue.darker(shade.tileDepth);
    QLinearGradient body(kTile.topLeft(), kTile.bottomLeft());
    if (pressed) {
        body.setColorAt(0, base.darker(150));
        body.setColorAt(1, base.darker(112));
    } else {
        body.setColorAt(0, base.lighter(122));
        body.setColorAt(1, base.darker(112));
    }
    const QPainterPath tile = tilePath();
    painter.fillPath(tile, body);

    painter.save();
    painter.setClipPath(tile);
    QLinearGradient edge(kTile.topLeft(), kTile.topLeft() + QPointF(0, 16));
    if (pressed) {
        // The shadow of the rim falls inside a sunken tile.
        edge.setColorAt(0, QColor(0, 0, 0, 120));
        edge.setColorAt(1, QColor(0, 0, 0, 0));
        painter.setPen(QPen(QBrush(edge), 7));
    } else {
        // Light catches the upper rim of a raised tile.
        edge.setColorAt(0, QColor(255, 255, 255, 150));
        edge.setColorAt(1, QColor(255, 255, 255, 0));
        painter.setPen(QPen(QBrush(edge), 3));
    }
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(tile);
    painter.restore();

    painter.setPen(QPen(shade.outline, 1.2));
    painter.drawPath(tilePath(kTile.adjusted(0.3, 0.3, -0.3, -0.3)));
}

// The pictogram with its own small shadow; a pressed one sits a little lower
// and a little smaller, pushed in with the tile.
void paintGlyph(QPainter& painter, Glyph glyph, QColor hue, int sizePx, bool pressed) {
    QImage layer = transparentLayer(sizePx);
    {
        QPainter glyphPainter(&layer);
        scaleToUnits(glyphPainter, sizePx);
        const QPointF centre = kTile.center();
        glyphPainter.translate(centre);
        glyphPainter.scale(pressed ? 0.94 : 1.0, pressed ? 0.94 : 1.0);
        glyphPainter.translate(-QPointF(50, 50) + QPointF(0, pressed ? 1.6 : 0));
        glyph(glyphPainter);
    }
    const double unit = sizePx / kUnits;
    QColor shadow = hue.darker(300);
    shadow.setAlpha(pressed ? 90 : 120);
    painter.save();
    painter.resetTransform();
    painter.drawImage(QPointF(0, 1.4 * unit), art::softShadow(layer, 1.2 * unit, shadow));
    painter.setOpacity(pressed ? 0.9 : 1.0);
    painter.drawImage(QPointF(0, 0), layer);
    painter.restore();
}

} // namespace

QImage paintTabIcon(Glyph glyph, QColor hue, const Shade& shade, int sizePx, bool pressed) {
    QImage icon(sizePx, sizePx, QImage::Format_RGB32);
    icon.fill(shade.background);
    QPainter painter(&icon);
    scaleToUnits(painter, sizePx);
    paintGround(painter, shade, sizePx, pressed);
    paintTile(painter, hue, shade, pressed);
    paintGlyph(painter, glyph, hue, sizePx, pressed);
    return icon;
}

} // namespace icons
