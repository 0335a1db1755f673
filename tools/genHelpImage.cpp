// Writes the one-page help picture: genHelpImage <output.jpg>.
#include "art/pictureTool.h"
#include "art/planetPainter.h"
#include "art/spaceBackdrop.h"
#include "art/typography.h"

#include <QPainterPath>
#include <QTextDocument>
#include <array>

namespace {

constexpr int kWidth = 681;
constexpr int kHeight = 520;
constexpr int kHeaderHeight = 66;
constexpr int kFooterHeight = 26;
constexpr int kMargin = 16;
constexpr int kColumnGap = 18;
// (681 - 32 - 18) / 2 = 315 in integer division. The left column spans x 16..330 and the right
// column starts at 16 + 315 + 18 = 349.
constexpr int kColumnWidth = (kWidth - 2 * kMargin - kColumnGap) / 2;

const QColor kInk(28, 36, 58);
const QColor kAccent(38, 86, 176);
const QColor kPaper(246, 248, 252);

struct Gesture {
    const char* keys;
    const char* meaning;
};

constexpr std::array<Gesture, 7> kGestures{{
    {"Left-drag", "Hold the left mouse button on the planet and drag it anywhere."},
    {"Ctrl + wheel", "Make the planet larger or smaller."},
    {"Right-click", "Open the menu: every command is in it (see right)."},
    {"Double-click", "Run the command set in Widget Preferences."},
    {"Shift + double-click", "Open the file set in Widget Preferences."},
    {"F5", "Reload the widget and read its settings again."},
    {"planet unhide", "Typed in a terminal: brings a hidden planet back."},
}};

// Menu entries in the order the menu shows them; the names are its captions.
constexpr std::array<const char*, 9> kMenuEntries{{
    "<b>About</b> shows the about panel; click the panel to close it.",
    "<b>Widget Preferences</b> edits every setting: size, opacity, window level, position, "
    "commands, sounds, fonts and more.",
    "<b>Donate, other widgets, latest version, support, chat</b> open web pages, each only "
    "after you say yes.",
    "<b>One-Page Help</b> shows this picture; <b>Open Help CHM</b> opens the full help.",
    "<b>Reveal Widget</b> opens the program's folder. <b>Reload Widget (F5)</b> starts "
    "the widget afresh.",
    "<b>Switch off my functions</b> / <b>Turn all functions ON</b> record your choice.",
    "<b>Lock Widget</b> stops dragging, so the planet stays put. Choose it again to unlock.",
    "<b>Hide Widget</b> hides the planet for the minutes chosen in Preferences; then it "
    "comes back by itself.",
    "<b>Close Widget</b> remembers where the planet is and quits.",
}};

// The header always uses seed 77, so its stars stay the same. The 56-pixel planet at y 5 leaves 5
// pixels below it inside the 66-pixel header.
void paintHeader(QPainter& painter) {
    const QRect header(0, 0, kWidth, kHeaderHeight);
    art::paintSpaceBackdrop(painter, header, 77);
    painter.drawImage(QPoint(10, 5), art::paintPlanet(56));
    painter.setPen(QColor(236, 242, 255));
    painter.setFont(art::typeface(28, false, 2));
    painter.drawText(QRect(76, 6, 200, 36), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("planet"));
    painter.setPen(QColor(160, 180, 225));
    painter.setFont(art::typeface(13, false, 1));
    painter.drawText(QRect(78, 40, 300, 20), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("one-page help"));
    painter.setFont(art::typeface(12, true));
    painter.setPen(QColor(255, 214, 120));
    // The box ends kMargin short of the right edge, so the right-aligned hint lines up with the
    // right column.
    painter.drawText(QRect(kWidth - 300, 0, 300 - kMargin, kHeaderHeight),
                     Qt::AlignRight | Qt::AlignVCenter,
                     QStringLiteral("Click this picture to close it"));
}

int paintHeading(QPainter& painter, int left, int top, const QString& text) {
    painter.setPen(kAccent);
    painter.setFont(art::typeface(14, true));
    painter.drawText(QRect(left, top, kColumnWidth, 20), Qt::AlignLeft | Qt::AlignVCenter, text);
    painter.fillRect(QRect(left, top + 22, kColumnWidth, 2), QColor(38, 86, 176, 60));
    // The next item starts 32 pixels down: a 20-pixel title, a 2-pixel rule at +22, then a gap.
    return top + 32;
}

int paintGesture(QPainter& painter, int left, int top, const Gesture& gesture) {
    const QFont keyFont = art::typeface(11, true);
    const int keyWidth = QFontMetrics(keyFont).horizontalAdvance(QString::fromUtf8(gesture.keys));
    // The badge is 7 pixels wider than the key text on each side.
    const QRectF badge(left, top, keyWidth + 14, 20);
    painter.setPen(QPen(QColor(150, 172, 214), 1));
    painter.setBrush(QColor(226, 234, 250));
    painter.drawRoundedRect(badge, 5, 5);
    painter.setFont(keyFont);
    painter.setPen(kInk);
    painter.drawText(badge, Qt::AlignCenter, QString::fromUtf8(gesture.keys));
    painter.setFont(art::typeface(12));
    // The box is at most 60 pixels high. The height returned is what the text actually used, and
    // it sets the next top.
    const int used = art::drawWrapped(painter, QRect(left + 6, top + 23, kColumnWidth - 6, 60),
                                      QString::fromUtf8(gesture.meaning), Qt::AlignLeft);
    // The next gesture starts below its 20-pixel badge, a 3-pixel gap, the text, and 13 more
    // pixels.
    return top + 23 + used + 13;
}

int paintMenuEntry(QPainter& painter, int left, int top, const char* html) {
    QTextDocument entry;
    entry.setDefaultFont(art::typeface(12));
    entry.setDocumentMargin(0);
    entry.setDefaultStyleSheet(QStringLiteral("body { color: #1c243a; } b { color: #1c2e5c; }"));
    // Wrapping the entry in a body element lets the default style sheet colour plain text and bold
    // captions differently.
    entry.setHtml(QStringLiteral("<body>%1</body>").arg(QString::fromUtf8(html)));
    // 14 pixels are kept free for the bullet, leaving 301 for the text.
    entry.setTextWidth(kColumnWidth - 14);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kAccent);
    painter.drawEllipse(QPointF(left + 4, top + 8), 2.5, 2.5);
    painter.save();
    // The document always draws from the painter's origin, so the painter is moved to the entry's
    // place. restore undoes the move for the next entry.
    painter.translate(left + 14, top);
    entry.drawContents(&painter);
    painter.restore();
    // The document's laid-out height plus a 7-pixel gap gives the top of the next entry.
    return top + static_cast<int>(entry.size().height()) + 7;
}

void paintFooter(QPainter& painter) {
    const QRect footer(0, kHeight - kFooterHeight, kWidth, kFooterHeight);
    painter.fillRect(footer, QColor(16, 24, 48));
    painter.setPen(QColor(200, 212, 240));
    painter.setFont(art::typeface(11));
    painter.drawText(footer, Qt::AlignCenter,
                     QStringLiteral("Settings file: ~/.config/planet/settings.ini     \u2022     "
                                    "Full help: right-click \u203a Open Help CHM"));
}

QImage paintHelp() {
    // The format has no alpha, and the whole page is filled with paper first.
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(kPaper);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    paintHeader(painter);
    const int left = kMargin, right = kMargin + kColumnWidth + kColumnGap;
    int y = paintHeading(painter, left, kHeaderHeight + 12, QStringLiteral("Using the widget"));
    for (const Gesture& gesture : kGestures) {
        y = paintGesture(painter, left, y, gesture);
    }
    // The divider sits at x 340, the middle of the column gap. It is drawn before y is reused, so
    // its length follows the left column: it runs from 12 below the header to 8 above where that
    // column ended.
    painter.fillRect(QRect(right - kColumnGap / 2, kHeaderHeight + 12, 1, y - kHeaderHeight - 20),
                     QColor(200, 210, 230));
    // The right column restarts at the same top as the left one.
    y = paintHeading(painter, right, kHeaderHeight + 12, QStringLiteral("The right-click menu"));
    for (const char* entry : kMenuEntries) {
        y = paintMenuEntry(painter, right, y, entry);
    }
    // The footer is painted last, so it covers anything that runs into the bottom 26 rows.
    paintFooter(painter);
    painter.end();
    return image;
}

} // namespace

int main(int argc, char** argv) {
    return art::runPictureTool(argc, argv, 0, "genHelpImage <output.jpg>",
                               [](const QStringList&) { return paintHelp(); });
}
