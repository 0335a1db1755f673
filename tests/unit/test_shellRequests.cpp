// How open and run-as requests become a program and its arguments: user text is
// always exactly one argument, never split, never read as an option.
#include "fuzz/fileUrlReading.h"
#include "platform/controlCharacters.h"
#include "platform/linux/shellRequests.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using platform::fOpenRequestArgs;
using platform::fRunAsRequestArgs;
using platform::ProcessRequest;

namespace {
// One row of the open table: the text asked for, the folder a relative target is resolved in
// (empty for none), and the one argument xdg-open must get.
struct OpenCase {
    const char* target;
    const char* workingFolder;
    const char* expectedUrl;
};

const OpenCase kOpenCases[] = {
    {"http://example.org/a b?q=1", "/opt/planet", "http://example.org/a b?q=1"},
    {"https://example.org/", "", "https://example.org/"},
    {"mailto:someone@example.org", "/opt/planet", "mailto:someone@example.org"},
    {"file:///tmp/a%20b", "/opt/planet", "file:///tmp/a%20b"},
    {"/home/me/My Files/notes.txt", "/opt/planet", "file:///home/me/My%20Files/notes.txt"},
    {"help/Help.chm", "/opt/planet", "file:///opt/planet/help/Help.chm"},
    {"-rf", "/opt/planet", "file:///opt/planet/-rf"},
    {"$(rm -rf ~)", "/w", "file:///w/%24%28rm%20-rf%20~%29"},
    {"a;b&c|d", "/w", "file:///w/a%3Bb%26c%7Cd"},
    {"it's \"quoted\"", "/w", "file:///w/it%27s%20%22quoted%22"},
    {"C:\\Windows\\notepad.exe", "/w", "file:///w/C%3A%5CWindows%5Cnotepad.exe"},
    {"dir/with:colon", "/w", "file:///w/dir/with%3Acolon"},
    {"/tmp/\xc3\xa9t\xc3\xa9 \xe2\x98\x83", "", "file:///tmp/%C3%A9t%C3%A9%20%E2%98%83"},
    {"#fragment?query", "/w", "file:///w/%23fragment%3Fquery"},
    {"50%.txt", "/w", "file:///w/50%25.txt"},
};
} // namespace

// A one-element list is the point: shell signs, quotes and blanks in any row must never split the
// target into several arguments.
TEST(ShellRequests, OpenSendsLinksAsTheyAreAndEverythingElseAsOneFileUrl) {
    for (const OpenCase& c : kOpenCases) {
        SCOPED_TRACE(c.target);
        const std::optional<ProcessRequest> request =
            fOpenRequestArgs(QString::fromUtf8(c.target), QString::fromUtf8(c.workingFolder));
        ASSERT_TRUE(request.has_value());
        EXPECT_EQ(request->program, QStringLiteral("xdg-open"));
        EXPECT_EQ(request->args, QStringList{QString::fromUtf8(c.expectedUrl)});
    }
}

// With no working folder, the relative "x y" is resolved in the process's current folder.
// fFileUrlPathBytes decodes the URL back to bytes for comparison with QFile::encodeName, so the
// check is on the file system's bytes, not on how the URL spells them.
TEST(ShellRequests, RelativePathWithoutWorkingFolderIsTakenFromTheCurrentFolder) {
    const std::optional<ProcessRequest> request = fOpenRequestArgs(QStringLiteral("x y"), {});
    ASSERT_TRUE(request.has_value());
    ASSERT_EQ(request->args.size(), 1);
    EXPECT_EQ(fFileUrlPathBytes(request->args[0]),
              QFile::encodeName(QDir::current().absoluteFilePath(QStringLiteral("x y"))));
}

// An empty run-as text, an empty open target, an embedded NUL, and a surrogate without its partner
// (high or low) each yield no request rather than a guessed file name.
TEST(ShellRequests, TargetsNoFileCanHaveStartNothing) {
    EXPECT_FALSE(fRunAsRequestArgs({}).has_value());
    const QString cases[] = {
        QString(),
        QStringLiteral("a") + QChar(u'\0') + QStringLiteral("b"),
        QStringLiteral("/tmp/") + QChar(u'\xD83D'), // a lone surrogate has no bytes
        QStringLiteral("x") + QChar(u'\xDE00') + QStringLiteral("y"),
    };
    for (const QString& target : cases) {
        EXPECT_FALSE(fOpenRequestArgs(target, QStringLiteral("/w")).has_value())
            << target.toStdString();
    }
    // The same characters as a pair are one code point, and a file name.
    EXPECT_EQ(fOpenRequestArgs(QStringLiteral("/") + QChar(u'\xD83D') + QChar(u'\xDE00'), {})
                  .value_or(ProcessRequest{})
                  .args,
              QStringList{QStringLiteral("file:///%F0%9F%98%80")});
}

// The system would end a name at a NUL, and the other controls hide part of
// what the box shows: a command or path holding one starts nothing at all.
TEST(ShellRequests, TextHoldingAControlCharacterStartsNothing) {
    // Both ends of the C0 range, DEL, and two code points from the C1 range U+0080 to U+009F.
    const char16_t controls[] = {u'\0',   u'\x01', u'\t',   u'\n',   u'\r',
                                 u'\x1b', u'\x1f', u'\x7f', u'\x85', u'\x9b'};
    for (const char16_t control : controls) {
        SCOPED_TRACE(int(control));
        const QString inside =
            QStringLiteral("/usr/bin/xterm") + QChar(control) + QStringLiteral(" -e x");
        const QString atEnd = QStringLiteral("/usr/bin/xterm") + QChar(control);
        // Each control is tried inside a run-as command, at its end, and at the end of a link.
        // Text with a scheme, which open otherwise passes untouched, is therefore checked as well.
        for (const QString& text :
             {inside, atEnd, QStringLiteral("https://example.org/") + QChar(control)}) {
            EXPECT_EQ(platform::fControlCharacterIn(text), QChar(control));
            EXPECT_FALSE(fRunAsRequestArgs(text).has_value());
            EXPECT_FALSE(fOpenRequestArgs(text, QStringLiteral("/w")).has_value());
        }
    }
    EXPECT_EQ(platform::fCodePointName(QChar(u'\x7f')), QStringLiteral("U+007F"));
    // Printable text beyond ASCII is no control: no-break space, accents, a snowman.
    const QString printable = QStringLiteral("/opt/caf\u00e9\u00a0\u2603 x");
    // The C1 range ends at U+009F, so the no-break space U+00A0 just after it counts as printable.
    EXPECT_EQ(platform::fControlCharacterIn(printable), std::nullopt);
    EXPECT_TRUE(fRunAsRequestArgs(printable).has_value());
}

TEST(ShellRequests, RunAsPassesTheWholeTextAsOneProgramAndNeverAsAnOption) {
    const struct {
        const char* program;
        const char* expectedArg;
    } cases[] = {
        {"/usr/bin/gedit", "/usr/bin/gedit"},
        {"C:\\Program Files\\app.exe --flag", "C:\\Program Files\\app.exe --flag"},
        {"gedit; rm -rf ~", "gedit; rm -rf ~"},
        {"$(touch /tmp/owned)", "$(touch /tmp/owned)"},
        {"'quoted' \"twice\"", "'quoted' \"twice\""},
        {"--user=root", "./--user=root"},
        {"-u", "./-u"},
        {"\xe2\x98\x83 snow", "\xe2\x98\x83 snow"},
    };
    // pkexec always gets exactly one argument, the text byte for byte, so ;, $( ) and quotes reach
    // it as plain characters. Only a text starting with a dash is changed: "-u" becomes "./-u", so
    // it names a program in the current folder instead of being read as an option.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.program);
        const std::optional<ProcessRequest> request =
            fRunAsRequestArgs(QString::fromUtf8(c.program));
        ASSERT_TRUE(request.has_value());
        EXPECT_EQ(request->program, QStringLiteral("pkexec"));
        EXPECT_EQ(request->args, QStringList{QString::fromUtf8(c.expectedArg)});
    }
}
