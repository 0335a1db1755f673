// planet_click_probe: a plain window that reports what reaches it, for the
// end-to-end tests. Each mouse press it receives becomes one line
// "x y button" in the log file (screen coordinates, X button numbers: 1 left,
// 2 middle, 3 right), so a test can tell which window a click went to.
//
//   --geometry WxH+X+Y    where the window's client area goes (default 300x200+100+100)
//   --log FILE            the press log (appended, one flushed line per press)
//   --title TEXT          window title (default "planet click probe")
//   --color NAME          fill colour (default white)
//   --level N             window level through the desktop-window service
//   --skip-taskbar        hidden from the taskbar through the same service
//   --input-shape-empty   no part of the window takes mouse input
//   --dialog              typed a dialog for the window manager through the same service
//
// After start it answers on standard output, one line each:
//   "metrics W H DPIX DPIY" from the screen-metrics service, then "ready" once
//   shown. Lines on standard input are commands, each answered with "done <command>":
//   "level N", "taskbar 0|1", "shape empty|full", "hide", "show", "quit";
//   "levels" first answers "levels 1|0" (does the window manager keep levels),
//   "where" first answers "where X Y" (the window's position as the server has it).
#include "platform/services.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFile>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QSocketNotifier>
#include <QTextStream>
#include <QWidget>
#include <cstdio>
#include <unistd.h>

namespace {

int fXButton(Qt::MouseButton button) {
    switch (button) {
    case Qt::LeftButton:
        return 1;
    case Qt::MiddleButton:
        return 2;
    case Qt::RightButton:
        return 3;
    default:
        return 0;
    }
}

void say(const QString& line) {
    std::fputs(qPrintable(line + QLatin1Char('\n')), stdout);
    std::fflush(stdout);
}

class ProbeWindow : public QWidget {
public:
    ProbeWindow(const QString& logPath, const QColor& color) : m_log(logPath), m_color(color) {
        if (!logPath.isEmpty()) {
            m_log.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text);
        }
    }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), m_color); }

    void mousePressEvent(QMouseEvent* e) override {
        if (!m_log.isOpen()) {
            return;
        }
        const QPoint p = e->globalPosition().toPoint();
        m_log.write(
            QStringLiteral("%1 %2 %3\n").arg(p.x()).arg(p.y()).arg(fXButton(e->button())).toUtf8());
        m_log.flush();
    }

private:
    QFile m_log;
    QColor m_color;
};

QRect fGeometry(const QString& text) {
    static const QRegularExpression re(QStringLiteral(R"(^(\d+)x(\d+)\+(-?\d+)\+(-?\d+)$)"));
    const QRegularExpressionMatch m = re.match(text);
    if (!m.hasMatch()) {
        return QRect(100, 100, 300, 200);
    }
    return QRect(m.captured(3).toInt(), m.captured(4).toInt(), m.captured(1).toInt(),
                 m.captured(2).toInt());
}

// One command from standard input; false for "quit".
bool runCommand(const QString& line, QWidget& window, platform::IDesktopWindows& desktop) {
    const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const QString verb = words.value(0);
    const QString arg = words.value(1);
    if (verb == QLatin1String("level")) {
        desktop.setWindowLevel(&window, arg.toInt());
    } else if (verb == QLatin1String("taskbar")) {
        desktop.setShowInTaskbar(&window, arg == QLatin1String("1"));
    } else if (verb == QLatin1String("shape")) {
        desktop.setInputShape(&window,
                              arg == QLatin1String("empty") ? QRegion() : QRegion(window.rect()));
    } else if (verb == QLatin1String("levels")) {
        say(QStringLiteral("levels %1").arg(desktop.supportsWindowLevels() ? 1 : 0));
    } else if (verb == QLatin1String("where")) {
        const QPoint at = desktop.realPosition(&window).value_or(QPoint(-99999, -99999));
        say(QStringLiteral("where %1 %2").arg(at.x()).arg(at.y()));
    } else if (verb == QLatin1String("hide")) {
        window.hide();
    } else if (verb == QLatin1String("show")) {
        window.show();
    } else if (verb == QLatin1String("quit")) {
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    // Taken before QApplication sees them: on X11 it removes --geometry and
    // --title from argv for its own use.
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    QApplication app(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption geometry(QStringLiteral("geometry"), {}, QStringLiteral("WxH+X+Y"));
    const QCommandLineOption log(QStringLiteral("log"), {}, QStringLiteral("file"));
    const QCommandLineOption title(QStringLiteral("title"), {}, QStringLiteral("text"),
                                   QStringLiteral("planet click probe"));
    const QCommandLineOption color(QStringLiteral("color"), {}, QStringLiteral("name"),
                                   QStringLiteral("white"));
    const QCommandLineOption level(QStringLiteral("level"), {}, QStringLiteral("N"));
    const QCommandLineOption skipTaskbar(QStringLiteral("skip-taskbar"), {});
    const QCommandLineOption shapeEmpty(QStringLiteral("input-shape-empty"), {});
    const QCommandLineOption dialog(QStringLiteral("dialog"), {});
    parser.addOptions({geometry, log, title, color, level, skipTaskbar, shapeEmpty, dialog});
    parser.process(arguments);

    platform::Services services = platform::linuxServices();
    platform::IDesktopWindows& desktop = *services.desktopWindows;
    const QSize screen = services.screenMetrics->sizePx();
    say(QStringLiteral("metrics %1 %2 %3 %4")
            .arg(screen.width())
            .arg(screen.height())
            .arg(services.screenMetrics->logicalDpiX())
            .arg(services.screenMetrics->logicalDpiY()));

    ProbeWindow window(parser.value(log), QColor(parser.value(color)));
    window.setWindowTitle(parser.value(title));
    window.setGeometry(fGeometry(parser.value(geometry)));
    if (parser.isSet(level)) {
        desktop.setWindowLevel(&window, parser.value(level).toInt());
    }
    if (parser.isSet(skipTaskbar)) {
        desktop.setShowInTaskbar(&window, false);
    }
    if (parser.isSet(shapeEmpty)) {
        desktop.setInputShape(&window, QRegion());
    }
    if (parser.isSet(dialog)) {
        desktop.setDialogType(&window);
    }
    window.show();
    say(QStringLiteral("ready"));

    QFile input;
    input.open(stdin, QIODevice::ReadOnly);
    QSocketNotifier commands(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&commands, &QSocketNotifier::activated, [&] {
        const QByteArray line = input.readLine();
        if (line.isEmpty()) { // standard input closed: keep running until killed
            commands.setEnabled(false);
            return;
        }
        const QString command = QString::fromUtf8(line).trimmed();
        const bool goOn = runCommand(command, window, desktop);
        say(QStringLiteral("done ") + command);
        if (!goOn) {
            QApplication::quit();
        }
    });
    return QApplication::exec();
}
