// The floor that planet's start-up, memory and idle figures are read against:
// the least a Qt program does to put the same picture on the desktop. One
// frameless, per-pixel translucent window the size of the planet window, the
// planet picture decoded once, scaled to the size a fresh planet draws it and
// painted. With PLANET_BENCH_EXIT_AFTER_FIRST_FRAME=1 it ends after its first
// frame, as planet does; without it, it stays up doing nothing (the idle floor).
// Whatever it loads after its first frame (floorAfterFirstFrame.h) is loaded
// before it ends.
// Usage: planet_floor [picture file]   (default: the planet picture beside it)
#include "firstFrameStamp.h"
#include "floorAfterFirstFrame.h"
#include "floorScene.h"

#include <QApplication>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

namespace {

class FloorWindow : public QWidget {
public:
    explicit FloorWindow(QImage picture)
        : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint),
          m_picture(std::move(picture)),
          m_endAfterFirstFrame(qgetenv(bench::EXIT_AFTER_FIRST_FRAME) == "1") {
        setAttribute(Qt::WA_TranslucentBackground);
        setAttribute(Qt::WA_NoSystemBackground);
        setFixedSize(bench::WINDOW_SIDE, bench::WINDOW_SIDE);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.drawImage(bench::fPictureOrigin(bench::DEFAULT_ZOOM), m_picture);
        p.end();
        if (m_firstFrame) {
            m_firstFrame = false;
            // As planet does: once the flushed frame reached the server.
            QTimer::singleShot(0, qApp, [endNow = m_endAfterFirstFrame] {
                QGuiApplication::sync();
                bench::writeFirstFrameStamp();
                bench::afterFloorFirstFrame();
                if (endNow) {
                    std::fflush(nullptr);
                    std::_Exit(0);
                }
            });
        }
    }

private:
    QImage m_picture;
    bool m_endAfterFirstFrame;
    bool m_firstFrame = true;
};

// Read by the reader of the format the file is named for, as planet reads it:
// guessing would load every image plugin and the libraries behind them.
QImage fScaledPicture(const QString& path) {
    QImageReader reader(path, QFileInfo(path).suffix().toLower().toLatin1());
    reader.setAutoDetectImageFormat(false);
    const QImage source = reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int side = bench::fPictureSide(bench::DEFAULT_ZOOM);
    return source.isNull()
               ? source
               : source.scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    const QString path =
        args.size() > 1 ? args.at(1) : bench::planetPicturePath(QApplication::applicationDirPath());
    QImage picture = fScaledPicture(path);
    if (picture.isNull()) {
        std::fprintf(stderr, "planet_floor: cannot read %s\n", qPrintable(path));
        return 1;
    }
    FloorWindow window(std::move(picture));
    window.move(0, 0);
    window.show();
    return QApplication::exec();
}
