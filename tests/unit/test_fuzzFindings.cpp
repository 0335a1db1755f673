// Inputs the fuzz targets found wrong results with, kept so they stay fixed.
#include "platform/linux/shellRequests.h"
#include "settings/iniText.h"

#include <QUrl>
#include <gtest/gtest.h>

namespace {

const QString section = QStringLiteral("Software\\planet");

TEST(fuzzFindings, AKeyWrittenAfterALastLineEndingInALoneCarriageReturnReadsBack) {
    const struct {
        const char* name;
        QByteArray file;
    } cases[] = {
        {"section header last", "; from Windows\r\n[Software\\planet]Siz\r"},
        {"key last", "[Software\\planet]\r\nopacity=80\r"},
        {"other section last", "[Other]\r\nk=1\r"},
    };
    for (const auto& c : cases) {
        const QByteArray written =
            fIniWrite(c.file, section, QStringLiteral("gaugeSize"), QStringLiteral("50"));
        EXPECT_EQ(fIniRead(written, section, QStringLiteral("gaugeSize")), QStringLiteral("50"))
            << c.name;
        EXPECT_TRUE(written.startsWith(c.file)) << c.name;
        EXPECT_EQ(fIniRead(written, QStringLiteral("Other"), QStringLiteral("k")),
                  fIniRead(c.file, QStringLiteral("Other"), QStringLiteral("k")))
            << c.name;
    }
}

TEST(fuzzFindings, AValueOrKeyStartingWithAByteOrderMarkKeepsIt) {
    const QString bom = QStringLiteral("\uFEFF");
    const QByteArray written = fIniWrite("[Software\\planet]\n", section, QStringLiteral("opacity"),
                                         bom + QStringLiteral("[x]"));
    EXPECT_EQ(fIniRead(written, section, QStringLiteral("opacity")), bom + QStringLiteral("[x]"));
    // Inside a file those bytes are part of the name, not a byte-order mark.
    const QByteArray file = "[Software\\planet]\n\xEF\xBB\xBFopacity=5\n";
    EXPECT_EQ(fIniRead(file, section, QStringLiteral("opacity")), QString());
    EXPECT_EQ(fIniRead(file, section, bom + QStringLiteral("opacity")), QStringLiteral("5"));
}

TEST(fuzzFindings, OddLocalPathsOpenTheFileTheyName) {
    const struct {
        QString target;
        QString localFile;
    } cases[] = {
        {QStringLiteral("///notes-rrf"), QStringLiteral("/notes-rrf")},
        {QStringLiteral("//server/share.txt"), QStringLiteral("/server/share.txt")},
        {QStringLiteral(":notes:\uFFFD"), QStringLiteral("/home/user/:notes:\uFFFD")},
    };
    for (const auto& c : cases) {
        const QUrl url(platform::fOpenUrl(c.target, QStringLiteral("/home/user")));
        EXPECT_TRUE(url.host().isEmpty()) << c.target.toStdString();
        EXPECT_EQ(url.toLocalFile(), c.localFile) << c.target.toStdString();
    }
}

} // namespace
