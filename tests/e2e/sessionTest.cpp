#include "sessionTest.h"

#include <QDir>
#include <QFile>

namespace e2e {

void SessionTest::SetUp() {
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(session.isReady()) << session.error().toStdString();
}

void StandInTest::SetUp() {
    SessionTest::SetUp();
    ASSERT_TRUE(QDir().mkpath(testFile("bin")));
}

bool StandInTest::writeStandIn(const QString& name, const QByteArray& body) const {
    QFile file(dir.filePath(QStringLiteral("bin/") + name));
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    file.write("#!/bin/sh\n" + body);
    file.close();
    // Only owner execute is added, and only this last step's result is returned. A failed write
    // still returns true when the permission change succeeds.
    return file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
}

QProcessEnvironment StandInTest::standInPath() const {
    QProcessEnvironment env;
    env.insert(QStringLiteral("PATH"),
               testFile("bin") + QLatin1Char(':') + qEnvironmentVariable("PATH"));
    return env;
}

} // namespace e2e
