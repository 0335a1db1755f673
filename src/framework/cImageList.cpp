#include "framework/cImageList.h"

#include "framework/alphaShape.h"

#include <QImageReader>
#include <QPainter>

namespace fw {

namespace {
const QImage& nullImage() {
    static const QImage empty;
    return empty;
}

QImage decode(const QString& filePath) {
    QImageReader reader(filePath);
    QImage image = reader.read();
    if (image.isNull()) {
        return {};
    }
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}
} // namespace

void cImageList::AddImage(const QString& key, const QString& filePath) {
    auto it = m_entries.find(key);
    if (it != m_entries.end() && it->path == filePath && !it->source.isNull()) {
        return;
    }
    Entry entry;
    entry.path = filePath;
    entry.source = decode(filePath);
    m_entries.insert(key, std::move(entry));
}

bool cImageList::Exists(const QString& key) const {
    auto it = m_entries.constFind(key);
    return it != m_entries.constEnd() && !it->source.isNull();
}

QSize cImageList::ImageSize(const QString& key) const { return source(key).size(); }

void cImageList::Clear() { m_entries.clear(); }

const QImage& cImageList::source(const QString& key) const {
    auto it = m_entries.constFind(key);
    return it == m_entries.constEnd() ? nullImage() : it->source;
}

const QImage& cImageList::scaled(const QString& key, QSize deviceSize, double alpha, qreal dpr) {
    auto it = m_entries.find(key);
    if (it == m_entries.end() || it->source.isNull() || deviceSize.isEmpty() || !(alpha > 0)) {
        return nullImage();
    }
    Entry& e = *it;
    if (e.cachedSize == deviceSize && e.cachedAlpha == alpha && !e.cached.isNull() &&
        e.cached.devicePixelRatio() == dpr) {
        return e.cached;
    }
    ++m_scalings;
    e.cached = e.source.size() == deviceSize
                   ? e.source.copy()
                   : e.source.scaled(deviceSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (alpha < 1.0) {
        // Premultiplied pixels: scaling every channel by alpha is the blend.
        QPainter p(&e.cached);
        p.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        p.fillRect(e.cached.rect(), QColor(0, 0, 0, qBound(0, qRound(alpha * 255), 255)));
    }
    e.cached.setDevicePixelRatio(dpr);
    e.shapeKnown = false;
    e.cachedSize = deviceSize;
    e.cachedAlpha = alpha;
    return e.cached;
}

const QRegion& cImageList::scaledShape(const QString& key) {
    static const QRegion none;
    auto it = m_entries.find(key);
    if (it == m_entries.end() || it->cached.isNull()) {
        return none;
    }
    if (!it->shapeKnown) {
        it->cachedShape = fAlphaRegion(it->cached);
        it->shapeKnown = true;
    }
    return it->cachedShape;
}

} // namespace fw
