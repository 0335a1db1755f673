#pragma once
// The one type family of the generated pictures, sized in pixels so the result
// does not depend on the screen the generator happens to run with.
#include <QFont>
#include <QPainter>
#include <QRect>
#include <QString>

namespace art {

QFont typeface(int pixelSize, bool bold = false, double letterSpacing = 0);

// Draws wrapped text into the given width from rect.top(); returns the height used.
int drawWrapped(QPainter& painter, const QRect& rect, const QString& text, int alignment);

} // namespace art
