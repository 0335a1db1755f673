// Inputs the fuzz targets found wrong results with, kept so they stay fixed.
#include "fuzz/fileUrlReading.h"
#include "platform/linux/shellRequests.h"
#include "settings/iniText.h"
#include "util/textDecoding.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

const QString section = QStringLiteral("Software\\planet");

// Each file ends in a carriage return with no line feed after it, and in the first one text
// follows the section header on the same line.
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
        // fIniWrite works on bytes in memory and returns the whole new file.
        const QByteArray written =
            fIniWrite(c.file, section, QStringLiteral("gaugeSize"), QStringLiteral("50"));
        EXPECT_EQ(fIniRead(written, section, QStringLiteral("gaugeSize")), QStringLiteral("50"))
            << c.name;
        // The original bytes stay as the prefix: the new key is added after them and nothing
        // before it is rewritten.
        EXPECT_TRUE(written.startsWith(c.file)) << c.name;
        // A key in another section reads the same before and after the write.
        EXPECT_EQ(fIniRead(written, QStringLiteral("Other"), QStringLiteral("k")),
                  fIniRead(c.file, QStringLiteral("Other"), QStringLiteral("k")))
            << c.name;
    }
}

TEST(fuzzFindings, AValueOrKeyStartingWithAByteOrderMarkKeepsIt) {
    const QString bom = QStringLiteral("\uFEFF");
    // The value starts with a byte-order mark and then looks like a section header; it must read
    // back exactly.
    const QByteArray written = fIniWrite("[Software\\planet]\n", section, QStringLiteral("opacity"),
                                         bom + QStringLiteral("[x]"));
    EXPECT_EQ(fIniRead(written, section, QStringLiteral("opacity")), bom + QStringLiteral("[x]"));
    // Inside a file those bytes are part of the name, not a byte-order mark.
    const QByteArray file = "[Software\\planet]\n\xEF\xBB\xBFopacity=5\n";
    // Looked up by the plain name, the key is not found, because its name begins with those three
    // bytes.
    EXPECT_EQ(fIniRead(file, section, QStringLiteral("opacity")), QString());
    EXPECT_EQ(fIniRead(file, section, bom + QStringLiteral("opacity")), QStringLiteral("5"));
}

// Each target is decoded, resolved against /home/user by fOpenUrl, and the file URL's local path
// is compared as bytes. Leading slashes collapse to one, relative names go under the home folder,
// and %, #, ?, tabs and control bytes stay literal in the path.
TEST(fuzzFindings, OddLocalPathsOpenTheFileTheyName) {
    const struct {
        QByteArray target; // as the settings file holds it
        QByteArray localFile;
    } cases[] = {
        {"///notes-rrf", "/notes-rrf"},
        {"//server/share.txt", "/server/share.txt"},
        {":notes:\xEF\xBF\xBD", "/home/user/:notes:\xEF\xBF\xBD"},
        // U+3FFFF, a noncharacter, then a colon: once a URL of half a surrogate pair.
        {"\xF0\xBF\xBF\xBF\x3A", "/home/user/\xF0\xBF\xBF\xBF:"},
        {"\xEF\xB7\x90 \xEF\xBF\xBE%41#b?c", "/home/user/\xEF\xB7\x90 \xEF\xBF\xBE%41#b?c"},
        {"a\tb\x01\x7F", "/home/user/a\tb\x01\x7F"},
    };
    for (const auto& c : cases) {
        // Traced in hex, since the targets hold control and non-ASCII bytes.
        SCOPED_TRACE(c.target.toHex(' ').toStdString());
        const std::optional<QString> url =
            platform::fOpenUrl(fDecodeTextPart(c.target), QStringLiteral("/home/user"));
        // ASSERT rather than EXPECT, because the next line dereferences the result.
        ASSERT_TRUE(url.has_value());
        EXPECT_EQ(fFileUrlPathBytes(*url), c.localFile) << url->toStdString();
    }
}

} // namespace
