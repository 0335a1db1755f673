#include "settings/keptIniWrites.h"

#include "settings/iniFile.h"
#include "settings/iniText.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMap>
#include <QPointer>
#include <QTextStream>
#include <QTimer>
#include <algorithm>

namespace {

// Often enough that a freed lock is used at once, rarely enough to cost nothing.
constexpr int retryIntervalMs = 200;
// A full disk or a read-only folder is mended by hand: a try now and then is
// soon enough, and each try writes the whole file.
constexpr int failedRetryIntervalMs = 2000;
// A sync tool or a second writer holds the lock for milliseconds; this long is
// someone that does not let go, worth one line for whoever wonders.
constexpr qint64 busyNoticeMs = 5000;

struct KeptWrites {
    QMap<QString, IniChanges> byTarget;
    QPointer<QTimer> retryTimer;
    QElapsedTimer busySince;
    bool noticeGiven = false;
    bool writeFailed = false;
    bool failureNoticeGiven = false;
};

KeptWrites& kept() {
    static KeptWrites writes;
    return writes;
}

bool fSameKey(const IniChange& a, const IniChange& b) {
    return a.section.compare(b.section, Qt::CaseInsensitive) == 0 &&
           a.key.compare(b.key, Qt::CaseInsensitive) == 0;
}

void sayOnceThatTheLockStaysBusy() {
    KeptWrites& writes = kept();
    if (writes.noticeGiven || writes.writeFailed || writes.busySince.elapsed() < busyNoticeMs) {
        return;
    }
    writes.noticeGiven = true;
    QTextStream(stderr) << "planet: the settings lock " << writes.byTarget.firstKey()
                        << ".lock has been held by another program for "
                        << writes.busySince.elapsed() / 1000
                        << " s; the changes are kept and written as soon as it is free\n";
}

void sayOnceThatTheWriteFailed(const QString& target) {
    KeptWrites& writes = kept();
    if (writes.failureNoticeGiven) {
        return;
    }
    writes.failureNoticeGiven = true;
    QTextStream(stderr) << "planet: the settings file " << target
                        << " could not be written (a full disk, or a read-only file or folder?);"
                           " the changes are kept and tried again\n";
}

void retryTick() {
    retryKeptIniWrites();
    KeptWrites& writes = kept();
    if (writes.byTarget.isEmpty()) {
        if (writes.retryTimer) {
            writes.retryTimer->stop();
        }
        return;
    }
    sayOnceThatTheLockStaysBusy();
}

void startRetries() {
    KeptWrites& writes = kept();
    if (!QCoreApplication::instance()) {
        return; // no event loop: the next write or the program's end retries
    }
    if (!writes.retryTimer) {
        writes.retryTimer = new QTimer(QCoreApplication::instance());
        QObject::connect(writes.retryTimer, &QTimer::timeout, retryTick);
    }
    const int interval = writes.writeFailed ? failedRetryIntervalMs : retryIntervalMs;
    if (writes.retryTimer->interval() != interval) {
        writes.retryTimer->setInterval(interval);
    }
    if (!writes.retryTimer->isActive()) {
        writes.retryTimer->start();
    }
}

// Everything kept is written: the next trouble is told afresh.
void forgetTrouble() {
    KeptWrites& writes = kept();
    if (writes.byTarget.isEmpty()) {
        writes.writeFailed = false;
        writes.failureNoticeGiven = false;
    }
}

} // namespace

QByteArray fWithIniChanges(QByteArray content, const IniChanges& changes) {
    for (const IniChange& change : changes) {
        content = fIniWrite(content, change.section, change.key, change.value);
    }
    return content;
}

void keepIniChanges(const QString& target, const IniChanges& changes, KeptBecause why) {
    KeptWrites& writes = kept();
    if (writes.byTarget.isEmpty() && !changes.isEmpty()) {
        writes.busySince.start();
        writes.noticeGiven = false;
    }
    if (why == KeptBecause::WriteFailed) {
        writes.writeFailed = true;
        sayOnceThatTheWriteFailed(target);
    }
    if (changes.isEmpty()) {
        startRetries(); // a failed retry slows the next ones
        return;
    }
    IniChanges& list = writes.byTarget[target];
    for (const IniChange& change : changes) {
        auto same = std::find_if(list.begin(), list.end(),
                                 [&change](const IniChange& k) { return fSameKey(k, change); });
        if (same != list.end()) {
            same->value = change.value;
        } else {
            list.append(change);
        }
    }
    startRetries();
}

IniChanges fKeptIniChanges(const QString& target) {
    return kept().byTarget.value(target);
}

IniChanges fTakeKeptIniChanges(const QString& target) {
    IniChanges taken = kept().byTarget.take(target);
    forgetTrouble();
    return taken;
}

QStringList fKeptIniTargets() {
    return kept().byTarget.keys();
}
