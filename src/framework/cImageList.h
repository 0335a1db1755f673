#pragma once
// Pictures by key. Each file is decoded once; what is drawn is a copy scaled to
// the exact device size and blended with the alpha, kept until either changes,
// so a repaint at an unchanged zoom is one plain blit.
#include <QHash>
#include <QImage>
#include <QRegion>
#include <QString>

namespace fw {

class cImageList {
public:
    // Adds (or replaces) the picture under key. A missing or unreadable file
    // leaves the key empty: drawing it draws nothing. Adding the same file again
    // keeps the decoded picture.
    void AddImage(const QString& key, const QString& filePath);
    bool Exists(const QString& key) const;
    QSize ImageSize(const QString& key) const; // 0 x 0 for an empty key
    void Clear();

    // The picture scaled to deviceSize with every pixel's alpha multiplied by
    // alpha, tagged with the device pixel ratio; a null image when the key is
    // empty or nothing would show.
    const QImage& scaled(const QString& key, QSize deviceSize, double alpha, qreal dpr = 1.0);
    const QImage& source(const QString& key) const;
    // The opaque part of the last scaled copy of key, in its device pixels.
    const QRegion& scaledShape(const QString& key);

    int scalingsDone() const { return m_scalings; } // for benchmarks and tests

private:
    struct Entry {
        QString path;
        QImage source;
        QImage cached;
        QSize cachedSize;
        double cachedAlpha = -1;
        QRegion cachedShape;
        bool shapeKnown = false;
    };
    QHash<QString, Entry> m_entries;
    int m_scalings = 0;
};

} // namespace fw
