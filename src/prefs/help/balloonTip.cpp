/*
 * Draws a balloon: a rounded body with a triangular tail, an information icon, a bold title and
 * the given lines. sizeHint sizes it from the font metrics. pointAt chooses whether the tail is on
 * the top or bottom edge and where along it, then moves the window so the tip lands on the anchor
 * and masks the window to the outline. paintEvent and the mask both go through outline() and
 * bodyRect(), which read m_tailOnTop and m_tailTip as pointAt last set them.
 */
#include "balloonTip.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QStyle>
#include <QToolTip>
#include <algorithm>

namespace {

constexpr int kPadding = 10;
constexpr int kIconSize = 20;
constexpr int kIconGap = 8;
constexpr int kTitleGap = 6;
constexpr int kRadius = 8;
constexpr int kTailHeight = 14;
constexpr int kTailHalfWidth = 9;
// The tail sits this far from the body's nearer side when the screen allows.
constexpr int kTailInset = 26;

} // namespace

BalloonTip::BalloonTip(const QString& title, const QStringList& lines)
    // Transparent for input: the balloon appears under the pointer, and taking
    // the pointer from the control would make the control put it away again.
    : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowTransparentForInput),
      m_title(title), m_lines(lines) {
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    // Named after its title, so assistive tools and window lists can tell it
    // from a plain tooltip.
    setWindowTitle(title);
    setFont(QToolTip::font());
    setPalette(QToolTip::palette());
    resize(sizeHint());
    m_tailTip = QPoint(kTailInset, 0);
}

QFont BalloonTip::titleFont() const {
    QFont bold = font();
    bold.setBold(true);
    return bold;
}

QSize BalloonTip::sizeHint() const {
    const QFontMetrics title(titleFont());
    const QFontMetrics body(font());
    const int headWidth = kIconSize + kIconGap + title.horizontalAdvance(m_title);
    const int headHeight = std::max(kIconSize, title.height());
    int textWidth = 0;
    for (const QString& line : m_lines) {
        textWidth = std::max(textWidth, body.horizontalAdvance(line));
    }
    // Example: 3 lines with a spacing of 16 and a title font 17 high give a head of 20 and text of
    // 48. The height is then 20 + 6 + 48 + 20 + 14 = 108.
    const int textHeight = static_cast<int>(m_lines.size()) * body.lineSpacing();
    const int width = std::max(headWidth, textWidth) + 2 * kPadding;
    const int height = headHeight + kTitleGap + textHeight + 2 * kPadding + kTailHeight;
    // The width floor, 2 * 26 + 9 = 61, leaves room for the tail at its inset.
    return {std::max(width, 2 * kTailInset + kTailHalfWidth), height};
}

QRect BalloonTip::bodyRect() const {
    return m_tailOnTop ? QRect(0, kTailHeight, width(), height() - kTailHeight)
                       : QRect(0, 0, width(), height() - kTailHeight);
}

QPainterPath BalloonTip::outline() const {
    // The half-pixel inset puts the 1-pixel pen on pixel centres, inside the widget.
    const QRectF body = QRectF(bodyRect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath path;
    path.addRoundedRect(body, kRadius, kRadius);
    // The tail's base reaches a pixel into the body, so the union leaves no seam between them.
    const double baseY = m_tailOnTop ? body.top() + 1 : body.bottom() - 1;
    QPainterPath tail;
    tail.moveTo(m_tailTip.x() - kTailHalfWidth, baseY);
    tail.lineTo(QPointF(m_tailTip) + QPointF(0.5, m_tailOnTop ? 0.5 : -0.5));
    tail.lineTo(m_tailTip.x() + kTailHalfWidth, baseY);
    tail.closeSubpath();
    return path.united(tail).simplified();
}

void BalloonTip::pointAt(const QPoint& anchor) {
    const QSize size = sizeHint();
    QScreen* screen = QGuiApplication::screenAt(anchor);
    const QRect area = screen ? screen->availableGeometry() : QRect(anchor, size);
    // area.bottom() + 1 is the first row past the area, so the tail goes on top, with the balloon
    // below the anchor, when the whole height fits. Without a screen, the area is the balloon's
    // own rectangle at the anchor, which always fits.
    m_tailOnTop = anchor.y() + size.height() <= area.bottom() + 1;
    int left = anchor.x() - kTailInset;
    // Example: area 0..1919, width 300, anchor x 1800. A left of 1774 would end at 2074, so left
    // becomes 1800 + 26 - 300 = 1526.
    if (left + size.width() > area.right() + 1) {
        left = anchor.x() + kTailInset - size.width(); // the tail near the right side
    }
    // std::max keeps the upper bound no lower than the lower one, so a balloon wider than the area
    // starts at its left edge.
    left = std::clamp(left, area.left(), std::max(area.left(), area.right() + 1 - size.width()));
    const int top = m_tailOnTop ? anchor.y() : anchor.y() + 1 - size.height();
    const int reach = kRadius + kTailHalfWidth;
    // The tip follows the anchor but stays at least kRadius + kTailHalfWidth = 17 from each side,
    // so the tail's base clears the rounded corners. After the clamps it may miss the anchor.
    m_tailTip = QPoint(std::clamp(anchor.x() - left, reach, std::max(reach, size.width() - reach)),
                       m_tailOnTop ? 0 : size.height() - 1);
    setGeometry(QRect(QPoint(left, top), size));
    // Without a compositor the corners would show black: the window is cut to
    // the outline, with a pixel to spare so the soft edge stays whole.
    QPainterPathStroker edge;
    edge.setWidth(2);
    setMask(QRegion(outline().united(edge.createStroke(outline())).toFillPolygon().toPolygon()));
    update();
}

void BalloonTip::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor base = palette().color(QPalette::ToolTipBase);
    const QColor ink = palette().color(QPalette::ToolTipText);
    QColor border = ink;
    border.setAlpha(120);
    painter.setPen(QPen(border, 1));
    painter.setBrush(base);
    painter.drawPath(outline());

    const QRect content = bodyRect().adjusted(kPadding, kPadding, -kPadding, -kPadding);
    const QFontMetrics title(titleFont());
    const int headHeight = std::max(kIconSize, title.height());
    const QIcon information = style()->standardIcon(QStyle::SP_MessageBoxInformation);
    // The icon is centred in the head row, whose height matches the one sizeHint uses.
    information.paint(&painter, QRect(content.left(), content.top() + (headHeight - kIconSize) / 2,
                                      kIconSize, kIconSize));
    painter.setPen(ink);
    painter.setFont(titleFont());
    painter.drawText(QRect(content.left() + kIconSize + kIconGap, content.top(),
                           content.width() - kIconSize - kIconGap, headHeight),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, m_title);
    painter.setFont(font());
    const QFontMetrics body(font());
    int y = content.top() + headHeight + kTitleGap;
    for (const QString& line : m_lines) {
        painter.drawText(QRect(content.left(), y, content.width(), body.lineSpacing()),
                         Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, line);
        y += body.lineSpacing();
    }
}
