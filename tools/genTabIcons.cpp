// Writes the preferences-tab icons into one folder: genTabIcons <folder>.
// For every tab and both window shades: the icon at each size word and the
// pressed icon at size word 600. A size word is the icon's size in twips; the
// pictures carry twice the pixels of that size at 96 dpi, so they stay crisp
// on a 2x screen.
#include "art/jpegFile.h"
#include "icons/tabGlyphs.h"
#include "icons/tabIcon.h"

#include <QGuiApplication>
#include <array>
#include <cmath>
#include <cstdio>

namespace {

struct Tab {
    const char* fileWord;
    icons::Glyph glyph;
    QColor hue;
};

// One hue per tab, all of the same strength, so the row reads as one set.
const std::array<Tab, 8> kTabs{{
    {"config", icons::paintGear, QColor(84, 104, 134)},
    {"general", icons::paintSliders, QColor(38, 122, 214)},
    {"position", icons::paintCrosshair, QColor(218, 72, 58)},
    {"font", icons::paintLetters, QColor(138, 80, 206)},
    {"development", icons::paintTools, QColor(226, 128, 28)},
    {"sounds", icons::paintSpeaker, QColor(40, 160, 88)},
    {"windows", icons::paintWindow, QColor(22, 150, 168)},
    {"about", icons::paintInformation, QColor(60, 92, 210)},
}};

struct ShadeFiles {
    const char* word;
    icons::Shade shade;
};

// The dark shade is the window's high-contrast scheme: deeper tiles, a firm
// outline and a heavier, warm shadow on its warm grey.
const std::array<ShadeFiles, 2> kShades{{
    {"dark",
     {QColor(212, 208, 199), 112, QColor(52, 40, 20, 150), QColor(28, 26, 22, 150),
      QColor(255, 252, 244, 200)}},
    {"light",
     {QColor(240, 240, 240), 100, QColor(0, 0, 0, 95), QColor(0, 0, 0, 60),
      QColor(255, 255, 255, 255)}},
}};

constexpr std::array<int, 5> kSizeWords{600, 730, 834, 940, 1010};
constexpr int kPressedSizeWord = 600;
constexpr int kDevicePixelRatio = 2; // drawn for a 2x screen
constexpr int kTwipsPerPixel = 15;   // at 96 dpi
constexpr int kJpegQuality = 95;

int pixelsFor(int sizeWord) {
    return static_cast<int>(
        std::lround(sizeWord * kDevicePixelRatio / static_cast<double>(kTwipsPerPixel)));
}

bool writeIcon(const QString& path, const QImage& icon) {
    if (art::writeFullColourJpeg(icon, path, kJpegQuality)) {
        return true;
    }
    std::fprintf(stderr, "genTabIcons: cannot write %s\n", qPrintable(path));
    return false;
}

bool writeTab(const QString& folder, const Tab& tab, const ShadeFiles& shade) {
    const QString stem =
        folder +
        QStringLiteral("/%1-icon-%2-").arg(QLatin1String(tab.fileWord), QLatin1String(shade.word));
    for (const int sizeWord : kSizeWords) {
        const QImage icon =
            icons::paintTabIcon(tab.glyph, tab.hue, shade.shade, pixelsFor(sizeWord), false);
        if (!writeIcon(stem + QString::number(sizeWord) + QStringLiteral(".jpg"), icon)) {
            return false;
        }
    }
    const QImage pressed =
        icons::paintTabIcon(tab.glyph, tab.hue, shade.shade, pixelsFor(kPressedSizeWord), true);
    return writeIcon(stem + QString::number(kPressedSizeWord) + QStringLiteral("-clicked.jpg"),
                     pressed);
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QStringList args = QGuiApplication::arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: genTabIcons <folder>\n");
        return 2;
    }
    for (const ShadeFiles& shade : kShades) {
        for (const Tab& tab : kTabs) {
            if (!writeTab(args.at(1), tab, shade)) {
                return 1;
            }
        }
    }
    return 0;
}
