#pragma once
// Pictures by key. What is drawn is a copy scaled to the exact device size and
// blended with the alpha, kept until either changes, so a repaint at an
// unchanged zoom is one plain blit. The full-size picture is decoded only to
// make such a copy, and let go as soon as the copy exists: a picture's size
// comes from its file's header, and a form makes the copies its widgets will
// draw before it paints (cForm), so no paint decodes.
//
// While a picture is being resized step by step (Ctrl + wheel), the full-size
// picture and the last few sizes are kept and the next size in the same
// direction is scaled ahead, once the message loop is idle, so the next step
// is a blit as well. When the resizing has rested a while, only the size on
// screen is kept. The first step after such a rest does not wait for the file
// to be read again: it shows a stand-in scaled from the copy on screen while
// a thread decodes the picture, and pictureReady asks for the paint that
// replaces it.
#include <QHash>
#include <QImage>
#include <QObject>
#include <QRegion>
#include <QString>
#include <QTimer>
#include <functional>
#include <future>
#include <optional>
#include <vector>

namespace fw {

class cImageList {
public:
    static constexpr int SETTLE_MS = 1500;

    cImageList();
    ~cImageList();
    cImageList(const cImageList&) = delete;
    cImageList& operator=(const cImageList&) = delete;

    // Adds (or replaces) the picture under key. A missing or unreadable file
    // leaves the key empty: drawing it draws nothing. Adding the same file again
    // keeps the copies made of it.
    void AddImage(const QString& key, const QString& filePath);
    // Called once a picture decoded on a thread is ready while stand-ins of it
    // are drawn: their paint is due again.
    std::function<void()> pictureReady;

    // Starts decoding the picture of key on a thread of its own, for a
    // picture the first frame shows: its first scaled copy then waits for
    // little or nothing. Nothing for an empty key or one already decoded.
    void decodeAhead(const QString& key);
    bool Exists(const QString& key);
    void Clear();

    // The picture's own size in pixels, read from its file's header; empty when
    // the key is empty or its file cannot be read.
    QSize size(const QString& key);

    // The picture scaled to deviceSize (rounded to whole pixels) with every
    // pixel's alpha multiplied by alpha, tagged with the device pixel ratio; a
    // null image when the key is empty or nothing would show. The unrounded size
    // lets the next step of a resize be foreseen exactly.
    const QImage& scaled(const QString& key, QSizeF deviceSize, double alpha, qreal dpr = 1.0);
    // The opaque part of the last scaled copy of key, in its device pixels.
    const QRegion& scaledShape(const QString& key);

    // For benchmarks and tests: copies made, files decoded, and whether the
    // full-size picture of key is held now.
    int scalingsDone() const { return m_scalings; }
    int decodesDone() const { return m_decodes; }
    bool holdsFullSize(const QString& key) const;
    // A resize is under way and its extra sizes are still kept.
    bool settling() const { return m_settle.isActive(); }
    // The settle timer's tick: drops every size but the one drawn last, and
    // the full-size pictures.
    void settleSizes();

private:
    struct Copy {
        QImage plain; // scaled, before the blend; shares its pixels with image at alpha 1
        QImage image; // size and device pixel ratio are the image's own
        double alpha = -1;
        QRegion shape;
        bool shapeKnown = false;
        bool standIn = false; // scaled from another copy until the full size is read
    };
    struct Entry {
        QString path;
        std::optional<QSize> header;         // read once; empty when unreadable
        std::optional<QImage> decoded;       // the full-size picture, while it is needed
        std::shared_future<QImage> decoding; // decodeAhead's, until it is taken
        bool unreadable = false;             // read, and nothing came of it
        // The copy drawn last first; all share one device pixel ratio.
        std::vector<Copy> copies;
        QSizeF asked; // the unrounded size of the copy drawn last
    };
    struct Ahead {
        QString key;
        QSize size;
        double alpha = 0;
        qreal dpr = 1.0;
    };

    static bool fReadable(Entry& entry);
    const QImage& fullSize(Entry& entry);
    QImage fPlain(Entry& entry, QSize deviceSize, qreal dpr);
    void blend(Copy& copy, double alpha, qreal dpr);
    Copy makeCopy(Entry& entry, QSize deviceSize, double alpha, qreal dpr);
    Copy fStandIn(Entry& entry, const QString& key, QSize deviceSize, double alpha, qreal dpr);
    void standInsDone(const QString& key);
    void planAhead(const Ahead& next);
    void scaleAhead();

    QHash<QString, Entry> m_entries;
    int m_scalings = 0;
    int m_decodes = 0;
    Ahead m_ahead;
    bool m_aheadPosted = false;
    QObject m_lifetime; // cancels a planned scaling when the list goes
    QTimer m_settle;
};

} // namespace fw
