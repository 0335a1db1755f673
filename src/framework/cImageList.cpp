#include "framework/cImageList.h"

#include "framework/alphaShape.h"

#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QTimer>
#include <algorithm>

namespace fw {

namespace {
// The size drawn now, the one before (a step back is common) and the one ahead.
constexpr std::size_t KEPT_COPIES = 3;

QSize fPixels(QSizeF size) {
    return {qRound(size.width()), qRound(size.height())};
}

const QImage& nullImage() {
    static const QImage empty;
    return empty;
}

// Read by the reader of the format the file is named for: a reader left to
// detect the format loads every image plugin installed, and the libraries
// behind them, to ask each in turn, which is a megabyte and more of memory for
// pictures that are PNG or JPEG.
void namedFormat(QImageReader& reader, const QString& filePath) {
    reader.setFileName(filePath);
    reader.setFormat(QFileInfo(filePath).suffix().toLower().toLatin1());
    reader.setAutoDetectImageFormat(false);
}

QImage decode(const QString& filePath) {
    QImageReader reader;
    namedFormat(reader, filePath);
    // Converted in place: a converted copy beside the decoded picture would
    // hold both at once, some 5 MiB more at the peak for the planet.
    return reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// The size the file's header gives; empty when the file is missing or not a
// picture of its format.
QSize fHeaderSize(const QString& filePath) {
    QImageReader reader;
    namedFormat(reader, filePath);
    const QSize size = reader.size();
    return size.isValid() ? size : QSize();
}
} // namespace

cImageList::cImageList() {
    m_settle.setSingleShot(true);
    m_settle.setInterval(SETTLE_MS);
    QObject::connect(&m_settle, &QTimer::timeout, &m_lifetime, [this] { settleSizes(); });
}

cImageList::~cImageList() {
    // Before m_lifetime goes: a decode still running posts to it when done.
    m_entries.clear();
}

void cImageList::AddImage(const QString& key, const QString& filePath) {
    auto it = m_entries.find(key);
    if (it != m_entries.end() && it->path == filePath && !it->unreadable) {
        return;
    }
    Entry entry;
    entry.path = filePath;
    m_entries.emplace(key, std::move(entry));
}

// The header is read when the picture is first drawn or measured: one that
// stays hidden (the about panel's) costs nothing until it shows.
bool cImageList::fReadable(Entry& entry) {
    if (!entry.header) {
        entry.header = fHeaderSize(entry.path);
        entry.unreadable = entry.header->isEmpty();
    }
    return !entry.unreadable;
}

bool cImageList::Exists(const QString& key) {
    auto it = m_entries.find(key);
    return it != m_entries.end() && fReadable(*it);
}

QSize cImageList::size(const QString& key) {
    auto it = m_entries.find(key);
    return it != m_entries.end() && fReadable(*it) ? *it->header : QSize();
}

void cImageList::Clear() {
    m_entries.clear();
}

bool cImageList::holdsFullSize(const QString& key) const {
    auto it = m_entries.constFind(key);
    return it != m_entries.constEnd() && it->decoded && !it->decoded->isNull();
}

void cImageList::decodeAhead(const QString& key) {
    auto it = m_entries.find(key);
    if (it == m_entries.end() || it->decoded || it->decoding.valid() || it->unreadable) {
        return;
    }
    ++m_decodes;
    it->decoding = std::async(std::launch::async, decode, it->path).share();
}

// A file that turns out unreadable is read once: the entry remembers it.
const QImage& cImageList::fullSize(Entry& entry) {
    if (!entry.decoded) {
        if (entry.decoding.valid()) {
            entry.decoded = entry.decoding.get();
            entry.decoding = {};
        } else {
            ++m_decodes;
            entry.decoded = decode(entry.path);
        }
        entry.unreadable = entry.decoded->isNull();
    }
    return *entry.decoded;
}

// Blends the plain copy with alpha into the copy drawn, and tags both with the
// device pixel ratio. At alpha 1 the two share their pixels.
void cImageList::blend(Copy& copy, double alpha, qreal dpr) {
    ++m_scalings;
    copy.alpha = alpha;
    copy.shapeKnown = false;
    copy.plain.setDevicePixelRatio(dpr);
    if (!(alpha < 1.0)) {
        copy.image = copy.plain;
        return;
    }
    QImage blended = copy.plain.copy();
    // Untagged while painted: a painter on a tagged image paints in logical pixels.
    blended.setDevicePixelRatio(1.0);
    {
        // Premultiplied pixels: scaling every channel by alpha is the blend.
        QPainter p(&blended);
        p.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        p.fillRect(blended.rect(), QColor(0, 0, 0, qBound(0, qRound(alpha * 255), 255)));
    }
    blended.setDevicePixelRatio(dpr);
    copy.image = std::move(blended);
}

cImageList::Copy cImageList::makeCopy(Entry& entry, QSize deviceSize, double alpha, qreal dpr) {
    const QImage& full = fullSize(entry);
    Copy copy;
    if (full.isNull()) {
        return copy;
    }
    copy.plain = full.size() == deviceSize
                     ? full.copy()
                     : full.scaled(deviceSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    blend(copy, alpha, dpr);
    return copy;
}

const QImage& cImageList::scaled(const QString& key, QSizeF deviceSize, double alpha, qreal dpr) {
    auto it = m_entries.find(key);
    const QSize pixels = fPixels(deviceSize);
    if (it == m_entries.end() || !fReadable(*it) || pixels.isEmpty() || !(alpha > 0)) {
        return nullImage();
    }
    std::vector<Copy>& copies = it->copies;
    const bool resized = !copies.empty() && copies.front().image.size() != pixels;
    auto hit = std::find_if(copies.begin(), copies.end(),
                            [&](const Copy& c) { return c.image.size() == pixels; });
    if (hit == copies.end()) {
        Copy made = !it->decoded && !copies.empty() ? fStandIn(*it, key, pixels, alpha, dpr)
                                                    : makeCopy(*it, pixels, alpha, dpr);
        if (made.image.isNull()) {
            return nullImage();
        }
        copies.insert(copies.begin(), std::move(made));
    } else {
        if (hit->alpha != alpha || hit->image.devicePixelRatio() != dpr) {
            blend(*hit, alpha, dpr); // another blend or screen: the same scaled pixels
        }
        std::rotate(copies.begin(), hit, hit + 1);
    }
    if (copies.size() > KEPT_COPIES) {
        copies.resize(KEPT_COPIES);
    }
    if (resized) {
        m_settle.start();
        // A resize in progress: the next step most likely goes the same way
        // and as far. A jump (a size typed in) foresees nothing beyond the source.
        const QSize next = fPixels(deviceSize * 2 - it->asked);
        if (!next.isEmpty() && next.boundedTo(it->header->expandedTo(pixels)) == next) {
            planAhead({key, next, alpha, dpr});
        }
    }
    it->asked = deviceSize;
    if (!m_settle.isActive()) {
        it->decoded.reset(); // the copy is made; further sizes come while resizing
    }
    return copies.front().image;
}

// A size the kept copies lack while the full-size picture is not held: the
// copy on screen scaled to it, drawn until the picture read on a thread gives
// the real one.
cImageList::Copy cImageList::fStandIn(Entry& entry, const QString& key, QSize deviceSize,
                                      double alpha, qreal dpr) {
    if (!entry.decoding.valid()) {
        ++m_decodes;
        // The list outlives the task: its destructor waits for every decode.
        entry.decoding =
            std::async(std::launch::async, [this, key, path = entry.path] {
                QImage picture = decode(path);
                QMetaObject::invokeMethod(
                    &m_lifetime, [this, key] { standInsDone(key); }, Qt::QueuedConnection);
                return picture;
            }).share();
    }
    Copy copy;
    copy.standIn = true;
    copy.plain = entry.copies.front().plain.scaled(deviceSize, Qt::IgnoreAspectRatio,
                                                   Qt::SmoothTransformation);
    blend(copy, alpha, dpr);
    return copy;
}

// The picture read on a thread is ready: each stand-in is replaced by the
// size scaled from it, and the forms paint again.
void cImageList::standInsDone(const QString& key) {
    auto it = m_entries.find(key);
    if (it == m_entries.end() || !it->decoding.valid()) {
        return;
    }
    fullSize(*it);
    bool replaced = false;
    for (Copy& copy : it->copies) {
        if (copy.standIn) {
            copy = makeCopy(*it, copy.plain.size(), copy.alpha, copy.image.devicePixelRatio());
            replaced = true;
        }
    }
    if (m_settle.isActive()) {
        scaleAhead(); // a step planned while the file was read
    } else {
        it->decoded.reset();
    }
    if (replaced && pictureReady) {
        pictureReady();
    }
}

void cImageList::planAhead(const Ahead& next) {
    m_ahead = next;
    if (m_aheadPosted) {
        return;
    }
    m_aheadPosted = true;
    // After the paint that asked for it has reached the screen.
    QTimer::singleShot(0, &m_lifetime, [this] {
        m_aheadPosted = false;
        scaleAhead();
    });
}

// Scaled from the full-size picture a resize keeps, never decoded for a guess.
void cImageList::scaleAhead() {
    auto it = m_entries.find(m_ahead.key);
    if (it == m_entries.end() || !holdsFullSize(m_ahead.key) || m_ahead.size.isEmpty() ||
        it->copies.empty()) {
        return;
    }
    std::vector<Copy>& copies = it->copies;
    const Copy& drawn = copies.front();
    const bool stillWanted =
        drawn.alpha == m_ahead.alpha && drawn.image.devicePixelRatio() == m_ahead.dpr &&
        std::none_of(copies.begin(), copies.end(),
                     [&](const Copy& c) { return c.image.size() == m_ahead.size; });
    if (!stillWanted) {
        return;
    }
    Copy ahead = makeCopy(*it, m_ahead.size, m_ahead.alpha, m_ahead.dpr);
    ahead.shape = fAlphaRegion(ahead.image);
    ahead.shapeKnown = true;
    // Behind the copy on screen, ahead of older sizes.
    copies.insert(copies.begin() + 1, std::move(ahead));
    if (copies.size() > KEPT_COPIES) {
        copies.resize(KEPT_COPIES);
    }
}

void cImageList::settleSizes() {
    m_settle.stop();
    for (Entry& e : m_entries) {
        if (e.copies.size() > 1) {
            e.copies.resize(1);
        }
        e.decoded.reset();
    }
}

const QRegion& cImageList::scaledShape(const QString& key) {
    static const QRegion none;
    auto it = m_entries.find(key);
    if (it == m_entries.end() || it->copies.empty()) {
        return none;
    }
    Copy& drawn = it->copies.front();
    if (!drawn.shapeKnown) {
        drawn.shape = fAlphaRegion(drawn.image);
        drawn.shapeKnown = true;
    }
    return drawn.shape;
}

} // namespace fw
