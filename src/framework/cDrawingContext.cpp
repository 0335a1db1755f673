#include "framework/cDrawingContext.h"

#include "framework/cImageList.h"

#include <QPaintDevice>
#include <QPainter>
#include <cmath>

namespace fw {

cDrawingContext::cDrawingContext(QPainter& painter, cImageList& images)
    : m_painter(painter), m_images(images) {}

void cDrawingContext::Save() {
    m_painter.save();
}
void cDrawingContext::Restore() {
    m_painter.restore();
}
void cDrawingContext::ScaleDrawings(double sx, double sy) {
    m_painter.scale(sx, sy);
}

void cDrawingContext::RenderSurfaceContent(const QString& key, double x, double y, double w,
                                           double h, double alpha) {
    if (!(alpha > 0)) {
        return; // nothing shows: not even the file's header is read
    }
    const QSize own = m_images.size(key);
    if (own.isEmpty()) {
        return;
    }
    if (w <= 0 || h <= 0) {
        w = own.width();
        h = own.height();
    }
    const QTransform t = m_painter.worldTransform();
    const qreal dpr = m_painter.device() ? m_painter.device()->devicePixelRatioF() : 1.0;
    if (t.type() > QTransform::TxScale) {
        // Rotation or shear: a copy at the size the transform makes of the
        // picture, turned as it is drawn.
        const QSizeF turned(w * std::hypot(t.m11(), t.m12()), h * std::hypot(t.m21(), t.m22()));
        const QImage& image = m_images.scaled(key, turned * dpr, alpha, dpr);
        if (image.isNull() || m_preparing) {
            return;
        }
        m_painter.save();
        m_painter.setRenderHint(QPainter::SmoothPixmapTransform);
        m_painter.drawImage(QRectF(x, y, w, h), image);
        m_painter.restore();
        if (m_shape) {
            *m_shape |= t.mapRect(QRectF(x, y, w, h)).toAlignedRect();
        }
        return;
    }
    // Scale and translation only: draw a copy made for the exact device size,
    // placed on whole device pixels, so the paint is a blit.
    const QRectF target = t.mapRect(QRectF(x, y, w, h));
    const QPoint devicePos(qRound(target.left() * dpr), qRound(target.top() * dpr));
    const QImage& image = m_images.scaled(key, target.size() * dpr, alpha, dpr);
    if (image.isNull() || m_preparing) {
        return;
    }
    m_painter.save();
    m_painter.resetTransform();
    // Pixel for pixel, smoothing has nothing to do, and with the hint on Qt
    // leaves its plain blit for a slower general path.
    m_painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    m_painter.drawImage(QPointF(devicePos.x() / dpr, devicePos.y() / dpr), image);
    m_painter.restore();
    if (m_shape) {
        QRegion covered = m_images.scaledShape(key).translated(devicePos);
        if (dpr != 1.0) {
            covered = QTransform::fromScale(1.0 / dpr, 1.0 / dpr).map(covered);
        }
        *m_shape |= covered;
    }
}

void cDrawingContext::SelectFont(const QString& family, double pointSize, bool bold, bool italic,
                                 QColor colour) {
    QFont font(family);
    if (pointSize > 0) {
        font.setPointSizeF(pointSize);
    }
    font.setBold(bold);
    font.setItalic(italic);
    m_painter.setFont(font);
    m_textColour = colour;
}

void cDrawingContext::DrawText(double x, double y, double w, double h, const QString& text,
                               int flags, double alpha) {
    if (!(alpha > 0) || m_preparing) {
        return;
    }
    m_painter.save();
    m_painter.setOpacity(m_painter.opacity() * qMin(alpha, 1.0));
    m_painter.setPen(m_textColour);
    QRectF drawn;
    m_painter.drawText(QRectF(x, y, w, h), flags, text, &drawn);
    m_painter.restore();
    if (m_shape) {
        *m_shape |= m_painter.worldTransform().mapRect(drawn).toAlignedRect();
    }
}

} // namespace fw
