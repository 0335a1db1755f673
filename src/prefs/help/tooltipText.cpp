/*
 * Wraps tooltip paragraphs to a width. FormatTooltipText splits the text at CR LF and hands each
 * line to wrapLine, which peels off chunks of at most width characters until the rest fits. It
 * then joins the lines again with CR LF.
 */
#include "tooltipText.h"

#include <QStringList>
#include <algorithm>

namespace {

constexpr int kNarrowestWrap = 40;
const QString kLineBreak = QStringLiteral("\r\n");

QString wrapLine(QString rest, int width) {
    QString wrapped;
    while (rest.size() > width) {
        // Searching backwards from index width finds a space among the first width + 1 characters,
        // so the text before it is at most width long.
        const qsizetype space = rest.lastIndexOf(QLatin1Char(' '), width);
        if (space >= 0) {
            wrapped += rest.left(space) + kLineBreak;
            rest.remove(0, space + 1);
        } else {
            wrapped += rest.left(width) + kLineBreak;
            rest.remove(0, width);
        }
    }
    return wrapped + rest;
}

} // namespace

QString FormatTooltipText(const QString& text, int width) {
    if (width == 0) {
        return text;
    }
    width = std::max(width, kNarrowestWrap);
    if (text.size() <= width) {
        return text;
    }
    QStringList lines = text.split(kLineBreak);
    for (QString& line : lines) {
        line = wrapLine(line, width);
    }
    return lines.join(kLineBreak);
}
