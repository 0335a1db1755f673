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
QImage decode(const QString& filePath) {
    QImageReader reader(filePath, QFileInfo(filePath).suffix().toLower().toLatin1());
    reader.setAutoDetectImageFormat(false);
    // Converted in place: a converted copy beside the decoded picture would
    // hold both at once, some 5 MiB more at the peak for the planet.
    return reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}
} // namespace

cImageList::cImageList() {
    m_settle.setSingleShot(true);
    m_settle.setInterval(SETTLE_MS);
    QObject::connect(&m_settle, &QTimer::timeout, &m_lifetime, [this] { settleSizes(); });
}

void cImageList::AddImage(const QString& key, const QString& filePath) {
    auto it = m_entries.find(key);
    if (it != m_entries.end() && it->path == filePath && !it->unreadable()) {
        return;
    }
    Entry entry;
    entry.path = filePath;
    m_entries.emplace(key, std::move(entry));
}

// A picture is decoded when first drawn or measured: one that stays hidden (the
// about panel's) costs no memory until it shows.
const QImage& cImageList::Entry::source() const {
    if (!decoded) {
        decoded = decode(path);
    }
    return *decoded;
}

bool cImageList::Entry::unreadable() const {
    return decoded && decoded->isNull();
}

bool cImageList::Exists(const QString& key) const {
    auto it = m_entries.constFind(key);
    return it != m_entries.constEnd() && !it->source().isNull();
}

void cImageList::Clear() {
    m_entries.clear();
}

const QImage& cImageList::source(const QString& key) const {
    auto it = m_entries.constFind(key);
    return it == m_entries.constEnd() ? nullImage() : it->source();
}

cImageList::Copy cImageList::makeCopy(const Entry& e, QSize deviceSize, double alpha, qreal dpr) {
    ++m_scalings;
    Copy copy;
    copy.alpha = alpha;
    copy.image =
        e.source().size() == deviceSize
            ? e.source().copy()
            : e.source().scaled(deviceSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (alpha < 1.0) {
        // Premultiplied pixels: scaling every channel by alpha is the blend.
        QPainter p(&copy.image);
        p.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        p.fillRect(copy.image.rect(), QColor(0, 0, 0, qBound(0, qRound(alpha * 255), 255)));
    }
    copy.image.setDevicePixelRatio(dpr);
    return copy;
}

const QImage& cImageList::scaled(const QString& key, QSizeF deviceSize, double alpha, qreal dpr) {
    auto it = m_entries.find(key);
    const QSize pixels = fPixels(deviceSize);
    if (it == m_entries.end() || it->source().isNull() || pixels.isEmpty() || !(alpha > 0)) {
        return nullImage();
    }
    std::vector<Copy>& copies = it->copies;
    if (!copies.empty() &&
        (copies.front().alpha != alpha || copies.front().image.devicePixelRatio() != dpr)) {
        copies.clear(); // another blend or screen: no kept size is of use
    }
    const bool resized = !copies.empty() && copies.front().image.size() != pixels;
    auto hit = std::find_if(copies.begin(), copies.end(),
                            [&](const Copy& c) { return c.image.size() == pixels; });
    if (hit == copies.end()) {
        copies.insert(copies.begin(), makeCopy(*it, pixels, alpha, dpr));
    } else {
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
        if (!next.isEmpty() && next.boundedTo(it->source().size().expandedTo(pixels)) == next) {
            planAhead({key, next, alpha, dpr});
        }
    }
    it->asked = deviceSize;
    return copies.front().image;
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

void cImageList::scaleAhead() {
    auto it = m_entries.find(m_ahead.key);
    if (it == m_entries.end() || it->source().isNull() || m_ahead.size.isEmpty() ||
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
