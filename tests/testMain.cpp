// Test entry point: a QApplication on whatever platform the environment names
// (offscreen for unit and GUI tests), the test doubles installed for every test.
#include "doubles/testServices.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    // CTest lists the tests by running this program with no display at all.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("planet"));
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new testdoubles::Environment);
    return RUN_ALL_TESTS();
}
