// The files the build lays out beside the program: the pictures at the sizes the
// windows draw them, sounds the sound service can play, the about text and the
// compiled help.
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QtEndian>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace {

QString programFile(const char* relative) {
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(relative);
}

QByteArray readAll(const char* relative) {
    QFile file(programFile(relative));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Test names from the file name, "planet-help.jpg" -> "planethelp", so the
// listed cases read as the files they check.
std::string nameOf(const char* path) {
    std::string name;
    for (const char* c = std::strrchr(path, '/') + 1; *c != '\0' && *c != '.'; ++c) {
        if (std::isalnum(static_cast<unsigned char>(*c)) != 0) {
            name += *c;
        }
    }
    return name;
}

struct PictureCase {
    const char* path;
    const char* format;
    int width;
    int height;
};

// Shown in test listings: the path, not the bytes of the struct.
void PrintTo(const PictureCase& c, std::ostream* out) {
    *out << c.path;
}

class Pictures : public ::testing::TestWithParam<PictureCase> {};

TEST_P(Pictures, HaveTheSizeAndFormatTheProgramDrawsThemAt) {
    const PictureCase& c = GetParam();
    QImageReader reader(programFile(c.path));
    EXPECT_EQ(reader.format(), QByteArray(c.format));
    const QImage image = reader.read();
    ASSERT_FALSE(image.isNull()) << c.path << ": " << reader.errorString().toStdString();
    EXPECT_EQ(image.size(), QSize(c.width, c.height)) << c.path;
}

INSTANTIATE_TEST_SUITE_P(
    RuntimeFiles, Pictures,
    ::testing::Values(PictureCase{"resources/images/ovra.png", "png", 1140, 1140},
                      PictureCase{"resources/images/planet.png", "png", 256, 256},
                      PictureCase{"resources/images/about.png", "png", 350, 675},
                      PictureCase{"resources/images/planet-help.jpg", "jpeg", 681, 520}),
    [](const auto& generated) { return nameOf(generated.param.path); });

// The planet floats on the desktop: transparent around it, solid inside, and
// large enough to fill the box it is drawn into.
class PlanetPictures : public ::testing::TestWithParam<const char*> {};

TEST_P(PlanetPictures, AreARoundOpaqueDiscOnATransparentSquare) {
    const QImage image = QImage(programFile(GetParam())).convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(image.isNull());
    const int last = image.width() - 1;
    for (const QPoint corner :
         {QPoint(0, 0), QPoint(last, 0), QPoint(0, last), QPoint(last, last)}) {
        EXPECT_EQ(qAlpha(image.pixel(corner)), 0) << "corner " << corner.x() << "," << corner.y();
    }
    const int middle = image.width() / 2;
    EXPECT_EQ(qAlpha(image.pixel(middle, middle)), 255);
    int opaqueAcross = 0;
    for (int x = 0; x <= last; ++x) {
        opaqueAcross += qAlpha(image.pixel(x, middle)) == 255 ? 1 : 0;
    }
    EXPECT_GT(opaqueAcross, image.width() * 85 / 100);
    EXPECT_LT(opaqueAcross, image.width()) << "the atmosphere should fade out before the edge";
}

INSTANTIATE_TEST_SUITE_P(RuntimeFiles, PlanetPictures,
                         ::testing::Values("resources/images/ovra.png",
                                           "resources/images/planet.png"),
                         [](const auto& generated) { return nameOf(generated.param); });

TEST(AboutPicture, LeavesALightEmptyBandForTheVersionLine) {
    // The program writes the version in black across y 300..330 at run time;
    // a dark pixel there would be unreadable text or a version already drawn.
    const QImage image(programFile("resources/images/about.png"));
    ASSERT_FALSE(image.isNull());
    int darkest = 255;
    for (int y = 300; y <= 330; ++y) {
        for (int x = 20; x < image.width() - 20; ++x) {
            darkest = std::min(darkest, qGray(image.pixel(x, y)));
        }
    }
    EXPECT_GT(darkest, 170);
}

struct WavInfo {
    quint16 format = 0, channels = 0, bits = 0;
    quint32 rate = 0;
    QByteArray data;
};

// Walks the RIFF chunks; a file that is not a WAV gives an empty result.
WavInfo parseWav(const QByteArray& bytes) {
    WavInfo info;
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE") {
        return info;
    }
    const auto u16 = [&bytes](qsizetype at) {
        return qFromLittleEndian<quint16>(bytes.constData() + at);
    };
    const auto u32 = [&bytes](qsizetype at) {
        return qFromLittleEndian<quint32>(bytes.constData() + at);
    };
    for (qsizetype at = 12; at + 8 <= bytes.size();) {
        const QByteArray id = bytes.mid(at, 4);
        const qsizetype size = u32(at + 4);
        if (id == "fmt " && size >= 16 && at + 24 <= bytes.size()) {
            info.format = u16(at + 8);
            info.channels = u16(at + 10);
            info.rate = u32(at + 12);
            info.bits = u16(at + 22);
        } else if (id == "data") {
            info.data = bytes.mid(at + 8, size);
        }
        at += 8 + size + (size & 1);
    }
    return info;
}

double peakLevel(const QByteArray& pcm16) {
    int peak = 0;
    for (qsizetype at = 0; at + 1 < pcm16.size(); at += 2) {
        peak = std::max(peak, std::abs(int(qFromLittleEndian<qint16>(pcm16.constData() + at))));
    }
    return peak / 32768.0;
}

TEST(EventSounds, AreShortAudibleDistinctSixteenBitMonoPcm) {
    QList<QByteArray> seen;
    for (const char* name :
         {"resources/sounds/lock.wav", "resources/sounds/ting.wav", "resources/sounds/till.wav"}) {
        SCOPED_TRACE(name);
        const WavInfo wav = parseWav(readAll(name));
        EXPECT_EQ(wav.format, 1) << "PCM";
        EXPECT_EQ(wav.channels, 1);
        EXPECT_EQ(wav.rate, 44100U);
        EXPECT_EQ(wav.bits, 16);
        const double seconds = wav.data.size() / 2.0 / 44100.0;
        EXPECT_GE(seconds, 0.1);
        EXPECT_LE(seconds, 0.6);
        EXPECT_GT(peakLevel(wav.data), 0.2) << "should be clearly audible";
        EXPECT_FALSE(seen.contains(wav.data)) << "each event has its own sound";
        seen.append(wav.data);
    }
}

TEST(CompiledHelp, IsACompiledHelpFile) {
    const QByteArray help = readAll("help/Help.chm");
    EXPECT_TRUE(help.startsWith("ITSF")) << "size " << help.size();
    EXPECT_GT(help.size(), 4096);
}

TEST(AboutText, NamesTheProgramAndItsLicence) {
    const QString text = QString::fromUtf8(readAll("resources/txt/about.txt"));
    EXPECT_TRUE(text.startsWith(QStringLiteral("planet")));
    EXPECT_TRUE(text.contains(QStringLiteral("MIT licence")));
}

} // namespace
