#include "hiddenPlanet.h"

#include <QFile>
#include <QRegularExpression>

namespace e2e {

QStringList cornerPlanetSettings() {
    return {QStringLiteral("firstTimeRun=false"), QStringLiteral("maximiseFormX=0"),
            QStringLiteral("maximiseFormY=0"), QStringLiteral("gaugeSize=50"),
            QStringLiteral("hidingTime=5")};
}

bool planetShows(const XSession& session, const QString& shotPath, int timeoutMs) {
    return waitForScreen(session, shotPath, showsMoreThanTheDesktop, timeoutMs);
}

bool planetGone(const XSession& session, const QString& shotPath, int timeoutMs) {
    return waitForScreen(
        session, shotPath, [](const QImage& shot) { return !showsMoreThanTheDesktop(shot); },
        timeoutMs);
}

QStringList windowsOf(const XSession& session, qint64 pid, bool onlyVisible) {
    QStringList args{QStringLiteral("search")};
    if (onlyVisible) {
        args << QStringLiteral("--onlyvisible");
    }
    args << QStringLiteral("--pid") << QString::number(pid);
    return session.xdotool(args).out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

bool hideThroughTheMenu(const XSession& session, const PlanetRun& planet, QPoint at,
                        const QString& shotPath) {
    const qint64 pid = planet.process()->processId();
    const qsizetype shown = windowsOf(session, pid, true).size();
    if (!session.click(at, 3) ||
        !waitUntil([&] { return windowsOf(session, pid, true).size() > shown; })) {
        return false;
    }
    // From the bottom of the menu: Close Widget, then Hide Widget.
    for (const char* key : {"Up", "Up", "Return"}) {
        session.xdotool({QStringLiteral("key"), QLatin1String(key)});
    }
    return waitUntil([&] {
               return planet.storedValue(QStringLiteral("widgetHidden")) == QStringLiteral("1");
           }) &&
           planetGone(session, shotPath);
}

bool writeSettingByHand(const QString& settingsPath, const QString& key, const QString& value) {
    QFile file(settingsPath);
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    QString text = QString::fromUtf8(file.readAll());
    file.close();
    const QString wanted = key + QLatin1Char('=') + value;
    const QRegularExpression line(QStringLiteral("^%1=.*$").arg(QRegularExpression::escape(key)),
                                  QRegularExpression::CaseInsensitiveOption |
                                      QRegularExpression::MultilineOption);
    if (text.contains(line)) {
        text.replace(line, wanted);
    } else {
        if (!text.endsWith(QLatin1Char('\n'))) {
            text += QLatin1Char('\n');
        }
        text += wanted + QLatin1Char('\n');
    }
    const QByteArray bytes = text.toUtf8();
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

} // namespace e2e
