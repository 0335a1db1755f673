/*
 * Picks the tab icon picture for the window's width and builds its file paths. The normal pictures
 * are named by folder, word, shade and size word; the pressed ones always use the smallest size
 * and a "-clicked" suffix.
 */
#include "prefsIconFiles.h"

namespace {

struct IconBand {
    qint32 fromWidth;
    int sizeWord;
};

// Widest band first; each lower bound belongs to its band.
constexpr std::array<IconBand, 4> kIconBands{{
    {15000, 1010},
    {13500, 940},
    {12000, 834},
    {10500, 730},
}};

QString iconStem(const QString& imagesFolder, const QString& word, const QString& shade) {
    return imagesFolder + QLatin1Char('/') + word + QStringLiteral("-icon-") + shade +
           QLatin1Char('-');
}

} // namespace

int fPrefsIconSize(qint32 outerWidthTwips) {
    // The bands are checked widest first and the first one reached wins. For example, 12500 is
    // below 15000 and 13500 but reaches 12000, so it gets 834.
    for (const IconBand& band : kIconBands) {
        if (outerWidthTwips >= band.fromWidth) {
            return band.sizeWord;
        }
    }
    // Any width below 10500 falls through to the smallest size word, 600.
    return kTabIconSizeWords.front();
}

QString fTabIconFile(const QString& imagesFolder, const QString& word, const QString& shade,
                     int sizeWord) {
    return iconStem(imagesFolder, word, shade) + QString::number(sizeWord) + QStringLiteral(".jpg");
}

QString fTabIconPressedFile(const QString& imagesFolder, const QString& word,
                            const QString& shade) {
    return iconStem(imagesFolder, word, shade) + QString::number(kPressedTabIconSizeWord) +
           QStringLiteral("-clicked.jpg");
}
