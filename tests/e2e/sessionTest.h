#pragma once
// The base of the end-to-end fixtures: a private X session and a folder of the
// test's own, both ready before the test body runs.
#include "xSession.h"

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace e2e {

class SessionTest : public ::testing::Test {
protected:
    void SetUp() override;
    // A file in the test's folder (screenshots, logs).
    QString testFile(const char* name) const { return dir.filePath(QLatin1String(name)); }

    QTemporaryDir dir;
    XSession session; // ended before the folder goes: its programs may still write there
};

// A session test whose programs find stand-ins for desktop commands first on
// their PATH, in the folder's bin/.
class StandInTest : public SessionTest {
protected:
    void SetUp() override;
    // Writes an executable shell script bin/name with body after its "#!/bin/sh" line.
    bool writeStandIn(const QString& name, const QByteArray& body) const;
    // The environment a planet run needs to find the stand-ins first.
    QProcessEnvironment standInPath() const;
};

} // namespace e2e
