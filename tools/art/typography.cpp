/*
 * Builds the fonts the generated pictures share and draws wrapped text that reports its height.
 */
#include "typography.h"

namespace art {

QFont typeface(int pixelSize, bool bold, double letterSpacing) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    // Without hinting, glyph outlines are not snapped to the pixel grid.
    font.setHintingPreference(QFont::PreferNoHinting);
    if (letterSpacing != 0) {
        font.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
    }
    return font;
}

int drawWrapped(QPainter& painter, const QRect& rect, const QString& text, int alignment) {
    QRect used;
    // used receives the rectangle the text actually filled, so its height lets callers stack
    // blocks one below another.
    painter.drawText(rect, alignment | Qt::TextWordWrap, text, &used);
    return used.height();
}

} // namespace art
