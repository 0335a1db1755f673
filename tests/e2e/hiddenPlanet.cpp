/*
 * Helpers for hiding a running planet and checking the result: the screen checks wrap
 * waitForScreen around showsMoreThanTheDesktop or its negation, hideThroughTheMenu drives the
 * context menu and then waits first on the settings file and then on the screen, and
 * writeSettingByHand edits the settings file as plain text, outside the program.
 */
#include "hiddenPlanet.h"

#include <QFile>
#include <QRegularExpression>
#include <iostream>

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

bool hideThroughTheMenu(const XSession& session, const PlanetRun& planet, QPoint at,
                        const QString& shotPath) {
    // From the bottom of the menu: Close Widget, then Hide Widget.
    if (!session.chooseFromMenu(
            planet.process()->processId(), at,
            {QStringLiteral("Up"), QStringLiteral("Up"), QStringLiteral("Return")})) {
        return false;
    }
    // The file is read again and again until it holds 1; the screen is looked at only after that,
    // so a failure says which of the two never happened.
    if (!waitUntil([&] {
            return planet.storedValue(QStringLiteral("widgetHidden")) == QStringLiteral("1");
        })) {
        std::cerr << "hide: widgetHidden never became 1\n";
        return false;
    }
    if (!planetGone(session, shotPath)) {
        std::cerr << "hide: the planet stayed on the screen\n";
        return false;
    }
    return true;
}

bool writeSettingByHand(const QString& settingsPath, const QString& key, const QString& value) {
    QFile file(settingsPath);
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    QString text = QString::fromUtf8(file.readAll());
    file.close();
    const QString wanted = key + QLatin1Char('=') + value;
    // Anchored at a line's start and case-insensitive, so key gaugeSize also matches a line
    // "GaugeSize=50"; the replace below rewrites every line that matches.
    const QRegularExpression line(QStringLiteral("^%1=.*$").arg(QRegularExpression::escape(key)),
                                  QRegularExpression::CaseInsensitiveOption |
                                      QRegularExpression::MultilineOption);
    if (text.contains(line)) {
        text.replace(line, wanted);
    } else {
        // A file without a final newline gets one first, so the new line does not run on from the
        // last one; an empty file thus starts with a blank line.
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
