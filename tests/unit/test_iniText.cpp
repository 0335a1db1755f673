/*
 * Checks fIniRead and fIniWrite on settings-file bytes held in memory. Table cases cover matching
 * names without regard to case, trimming and quote rules for values, the three line-break styles,
 * byte-order marks and Windows-1252 text, the 499-character cut, and writes that touch only one
 * line. A seeded random round trip checks that any file reads back what was written, that writing
 * the same value twice gives identical bytes, and that removing the key makes the file shorter. A
 * timed run over ten megabytes checks that both calls stay linear.
 */
#include "settings/iniText.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <gtest/gtest.h>
#include <optional>

namespace {

const QString planet = QStringLiteral("Software\\planet");

// A settings file as the Windows profile functions and a user's editor leave it.
const QByteArray windowsFile = "; planet settings\r\n"
                               "[Software\\planet]\r\n"
                               "startup=1\r\n"
                               "  GaugeSize = 40 \r\n"
                               "prefsFont=\"Segoe UI\"\r\n"
                               "dblClickCommand='notepad.exe'\r\n"
                               "unknownKey=kept\r\n"
                               "PrefsFontColour=255\r\n"
                               "\r\n"
                               "; trailing comment\r\n"
                               "[Other]\r\n"
                               "startup=0\r\n";

// One lookup in windowsFile: section and key given as Latin-1 literals, and the expected value,
// empty when nothing is found.
struct ReadCase {
    const char* section;
    const char* key;
    const char* expected;
};

// Names match without regard to case. Blanks around the key and the value are trimmed, so "
// GaugeSize = 40 " gives "40". One pair of surrounding quotes is dropped. A key is found only in
// its own section: "startup" gives "1" under the planet section and "0" under Other. A comment
// line, an empty key or an empty section finds nothing.
TEST(iniRead, ReadsAWindowsFileWithoutRegardToCase) {
    const ReadCase cases[] = {
        {"Software\\planet", "startup", "1"},
        {"software\\PLANET", "STARTUP", "1"},
        {"Software\\planet", "gaugeSize", "40"},
        {"Software\\planet", "prefsFont", "Segoe UI"},
        {"Software\\planet", "dblClickCommand", "notepad.exe"},
        {"Software\\planet", "prefsFontColour", "255"},
        {"Software\\planet", "PrefsFontColour", "255"},
        {"Software\\planet", "unknownKey", "kept"},
        {"Other", "startup", "0"},
        {"Software\\planet", "opacity", ""},
        {"Missing", "startup", ""},
        {"Software\\planet", "; planet settings", ""},
        {"Software\\planet", "", ""},
        {"", "startup", ""},
    };
    // The section and key streamed after the check name the failing case.
    for (const ReadCase& c : cases) {
        EXPECT_EQ(fIniRead(windowsFile, QLatin1String(c.section), QLatin1String(c.key)),
                  QLatin1String(c.expected))
            << c.section << " / " << c.key;
    }
}

// content is the whole file. expected is UTF-8 bytes decoded with fromUtf8, so Windows-1252 input
// is compared with the characters it must become.
struct ValueCase {
    const char* name;
    QByteArray content;
    const char* expected; // UTF-8
};

// Every case reads key k of section S. Quotes go only as one outer matching pair after trimming,
// so "\"x'" stays as written. The first section and the first key with a name win: in
// "[S]\nj=0\n[T]\nk=9\n[s]\nk=2\n" the later [s] is never searched, which gives empty. A lone CR
// ends a line as LF and CR LF do. Each line is decoded as UTF-8 when valid and otherwise as
// Windows-1252, line by line.
TEST(iniRead, ValueRules) {
    const ValueCase cases[] = {
        {"double quotes", "[S]\nk=\"x y\"\n", "x y"},
        {"single quotes", "[S]\nk='x'\n", "x"},
        {"quotes inside blanks", "[S]\nk = \" x \" \n", " x "},
        {"only one pair", "[S]\nk=\"\"x\"\"\n", "\"x\""},
        {"unmatched quotes", "[S]\nk=\"x'\n", "\"x'"},
        {"lone quote", "[S]\nk=\"\n", "\""},
        {"empty quotes", "[S]\nk=\"\"\n", ""},
        {"tabs trimmed", "[S]\n\tk\t=\tv\t\n", "v"},
        {"equals in value", "[S]\nk=a=b\n", "a=b"},
        {"empty value", "[S]\nk=\n", ""},
        {"first key wins", "[S]\nk=1\nK=2\n", "1"},
        {"first section wins", "[S]\nj=0\n[T]\nk=9\n[s]\nk=2\n", ""},
        {"comment is no key", "[S]\n;k=1\n  ; k=2\nk=3\n", "3"},
        {"line without equals", "[S]\nk\nk=4\n", "4"},
        {"key before any section", "k=1\n[S]\n", ""},
        {"blanks inside brackets", "[ S ]\nk=5\n", "5"},
        {"no break at the end", "[S]\nk=6", "6"},
        {"CRLF", "[S]\r\nk=7\r\n", "7"},
        {"lone CR", "[S]\rj=1\rk=7\r", "7"},
        {"lone CR, CR LF and LF in one file", "[T]\r\n[S]\rj=1\nk=7", "7"},
        {"CR before CR LF", "[S]\r\r\nk=7\r\r\n", "7"},
        {"key after a lone CR is its own line", "[S]\rj=1\rk=7\rk=8\n", "7"},
        {"byte-order mark", "\xEF\xBB\xBF[S]\r\nk=8\r\n", "8"},
        {"UTF-8", "[S]\nk=caf\xc3\xa9\n", "caf\xc3\xa9"},
        {"Windows-1252", "[S]\nk=caf\xe9 \x80\n", "caf\xc3\xa9 \xe2\x82\xac"},
        {"mixed lines", "[S]\nj=\xe9\nk=\xc3\xa9\n", "\xc3\xa9"},
        {"section name not UTF-8", "[\xe9]\n[S]\nk=9\n", "9"},
    };
    // The case name streamed after the check says which rule failed.
    for (const ValueCase& c : cases) {
        EXPECT_EQ(fIniRead(c.content, QStringLiteral("S"), QStringLiteral("k")),
                  QString::fromUtf8(c.expected))
            << c.name;
    }
}

// A 600-byte value comes back as its first 499 characters.
TEST(iniRead, LongValuesAreCutTo499Characters) {
    const QByteArray value(600, 'x');
    const QString read =
        fIniRead("[S]\nk=" + value + "\n", QStringLiteral("S"), QStringLiteral("k"));
    EXPECT_EQ(read, QString(499, QLatin1Char('x')));
    // A character outside the basic plane is never cut in half.
    const QByteArray astral = QByteArray(498, 'x') + "\xF0\x9F\x8C\x8D" + "yyy";
    // 498 x's plus a four-byte character that needs two UTF-16 units would make 500 units. The cut
    // therefore stops at 498, before the pair, and the trailing y's go with it.
    const QString cut =
        fIniRead("[S]\nk=" + astral + "\n", QStringLiteral("S"), QStringLiteral("k"));
    EXPECT_EQ(cut, QString(498, QLatin1Char('x')));
}

// value std::nullopt asks for the key's line to be removed, while an empty QString writes "k=".
// after is the exact byte string expected back.
struct WriteCase {
    const char* name;
    QByteArray before;
    const char* section;
    const char* key;
    std::optional<QString> value;
    QByteArray after;
};

// Each expected file is windowsFile with one line replaced, added or removed. The comments, the
// blank line and every CR LF elsewhere must come back byte for byte.
TEST(iniWrite, ChangesOnlyTheLineItMustAndPlacesNewLinesWhereTheyBelong) {
    QByteArray gaugeChanged = windowsFile;
    gaugeChanged.replace("  GaugeSize = 40 \r\n", "GaugeSize=55\r\n");
    QByteArray colourChanged = windowsFile;
    colourChanged.replace("PrefsFontColour=255", "PrefsFontColour=16711680");
    QByteArray opacityAdded = windowsFile;
    opacityAdded.replace("PrefsFontColour=255\r\n", "PrefsFontColour=255\r\nopacity=80\r\n");
    QByteArray unknownRemoved = windowsFile;
    unknownRemoved.replace("unknownKey=kept\r\n", "");
    // A replaced line is rewritten as key=value without its old blanks, keeping the stored
    // spelling of the key ("GaugeSize"). A new key goes after the last key line of the first
    // matching section, or straight after the header when there is none, and ahead of trailing
    // blank and comment lines. A new line takes the break of the line before it, or CR LF when no
    // line has ended yet. Breaks inside a value become blanks. Keys or sections that cannot be
    // written back as one line leave the file unchanged.
    const WriteCase cases[] = {
        {"replace keeps stored spelling", windowsFile, "Software\\planet", "gaugeSize",
         QStringLiteral("55"), gaugeChanged},
        {"one key whatever its case", windowsFile, "software\\planet", "prefsFontColour",
         QStringLiteral("16711680"), colourChanged},
        {"new key after the last key", windowsFile, "Software\\planet", "opacity",
         QStringLiteral("80"), opacityAdded},
        {"null removes the line", windowsFile, "Software\\planet", "unknownKey", std::nullopt,
         unknownRemoved},
        {"null of a missing key", windowsFile, "Software\\planet", "unhide", std::nullopt,
         windowsFile},
        {"null of a missing section", windowsFile, "Nowhere", "startup", std::nullopt, windowsFile},
        {"empty value", "[S]\nk=1\n", "S", "k", QString(), "[S]\nk=\n"},
        {"new section in an empty file", "", "Software\\planet", "k", QStringLiteral("v"),
         "[Software\\planet]\r\nk=v\r\n"},
        {"new section after LF lines", "[A]\nx=1\n", "S", "k", QStringLiteral("v"),
         "[A]\nx=1\n[S]\nk=v\n"},
        {"new section after an open last line", "[A]\nx=1", "S", "k", QStringLiteral("v"),
         "[A]\nx=1\n[S]\nk=v\n"},
        {"new section when no line ends yet", "x=1", "S", "k", QStringLiteral("v"),
         "x=1\r\n[S]\r\nk=v\r\n"},
        {"key in a section without keys", "[S]\r\n; c\r\n[T]\r\n", "S", "k", QStringLiteral("v"),
         "[S]\r\nk=v\r\n; c\r\n[T]\r\n"},
        {"header at the end without a break", "[S]", "S", "k", QStringLiteral("v"),
         "[S]\r\nk=v\r\n"},
        {"last key without a break", "[S]\nj=1", "S", "k", QStringLiteral("2"), "[S]\nj=1\nk=2\n"},
        {"first of repeated sections", "[S]\nk=1\n[T]\n[s]\nk=2\n", "S", "k", QStringLiteral("3"),
         "[S]\nk=3\n[T]\n[s]\nk=2\n"},
        {"new key in the first repeated section", "[S]\na=1\n[s]\nb=2\n", "S", "k",
         QStringLiteral("3"), "[S]\na=1\nk=3\n[s]\nb=2\n"},
        {"byte-order mark kept", "\xEF\xBB\xBF[S]\r\nk=1\r\n", "S", "k", QStringLiteral("2"),
         "\xEF\xBB\xBF[S]\r\nk=2\r\n"},
        {"byte-order mark only", "\xEF\xBB\xBF", "S", "k", QStringLiteral("v"),
         "\xEF\xBB\xBF[S]\r\nk=v\r\n"},
        {"value written as UTF-8", "[S]\nk=1\n", "S", "k", QStringLiteral("caf\u00e9"),
         "[S]\nk=caf\xc3\xa9\n"},
        {"Windows-1252 key spelling kept", "[S]\n\xe9=1\n", "S", "\u00e9", QStringLiteral("2"),
         "[S]\n\xe9=2\n"},
        {"line breaks in a value", "[S]\nk=1\n", "S", "k", QStringLiteral("a\r\nb"),
         "[S]\nk=a  b\n"},
        {"lone CR: replaced in place", "[S]\rj=1\rk=1\r", "S", "k", QStringLiteral("2"),
         "[S]\rj=1\rk=2\r"},
        {"lone CR: new key in its section", "[S]\rj=1\r[T]\r", "S", "k", QStringLiteral("2"),
         "[S]\rj=1\rk=2\r[T]\r"},
        {"lone CR: new section", "[A]\rx=1\r", "S", "k", QStringLiteral("v"),
         "[A]\rx=1\r[S]\rk=v\r"},
        {"lone CR: new section after an open last line", "[A]\rx=1", "S", "k", QStringLiteral("v"),
         "[A]\rx=1\r[S]\rk=v\r"},
        {"lone CR: removed with its break", "[S]\rj=1\rk=1\rl=2\r", "S", "k", std::nullopt,
         "[S]\rj=1\rl=2\r"},
        {"new key ends as the line before it", "[S]\rj=1\n\n", "S", "k", QStringLiteral("2"),
         "[S]\rj=1\nk=2\n\n"},
        {"key holding =", "[S]\n", "S", "a=b", QStringLiteral("v"), "[S]\n"},
        {"key starting with ;", "[S]\n", "S", ";k", QStringLiteral("v"), "[S]\n"},
        {"section holding ]", "[S]\n", "x]y", "k", QStringLiteral("v"), "[S]\n"},
        {"empty key", "[S]\n", "S", "", QStringLiteral("v"), "[S]\n"},
        {"empty section", "[S]\n", "", "k", QStringLiteral("v"), "[S]\n"},
        {"line break in a key", "[S]\n", "S", "k\nj", QStringLiteral("v"), "[S]\n"},
    };
    // The name streamed on failure identifies the case.
    for (const WriteCase& c : cases) {
        EXPECT_EQ(
            fIniWrite(c.before, QString::fromUtf8(c.section), QString::fromUtf8(c.key), c.value),
            c.after)
            << c.name;
    }
}

// Random files built from the characters that mean something in a profile file.
QByteArray fRandomIniBytes(QRandomGenerator& random, int length) {
    // The pool holds brackets, equals, semicolon, both breaks, blank, tab, both quotes, S and K in
    // both cases, the byte-order mark bytes and two Windows-1252 bytes.
    static const char alphabet[] = "[]=;\r\n \t\"'SsKk\xEF\xBB\xBF\xe9\x80";
    QByteArray bytes;
    for (int i = 0; i < length; ++i) {
        const int pick = random.bounded(int(sizeof alphabet)); // includes the NUL
        // sizeof counts the terminating NUL, so pick runs from 0 to the number of pool bytes. 0
        // yields a NUL and any other pick indexes pick - 1, giving the NUL the same chance as each
        // pool byte.
        bytes.append(pick == 0 ? '\0' : alphabet[pick - 1]);
    }
    return bytes;
}

// The fixed seed makes every run walk the same 3000 files.
TEST(iniWrite, AnyFileReadsBackWhatWasWrittenAndWritingTwiceChangesNothingMore) {
    QRandomGenerator random(20240601);
    const QString values[] = {QStringLiteral("1"), QStringLiteral("a b"), QString(),
                              QStringLiteral("caf\u00e9")};
    for (int round = 0; round < 3000; ++round) {
        const QByteArray content = fRandomIniBytes(random, random.bounded(80));
        // The values rotate through a plain digit, one with a blank, an empty one and a non-ASCII
        // one.
        const QString& value = values[round % 4];
        const QByteArray once = fIniWrite(content, QStringLiteral("S"), QStringLiteral("k"), value);
        // On failure the percent-encoded input is printed so the exact file can be rebuilt.
        ASSERT_EQ(fIniRead(once, QStringLiteral("S"), QStringLiteral("k")), value)
            << content.toPercentEncoding().constData();
        // A second write of the same value must return the bytes of the first write unchanged.
        ASSERT_EQ(fIniWrite(once, QStringLiteral("S"), QStringLiteral("k"), value), once);
        const QByteArray removed =
            fIniWrite(once, QStringLiteral("S"), QStringLiteral("k"), std::nullopt);
        // Removal must shrink the file, which shows the write left a line that a later removal
        // finds.
        ASSERT_LT(removed.size(), once.size()) << content.toPercentEncoding().constData();
    }
}

// Ten megabytes of keys in another section come first. Then section S holds a 100000-character
// value and a line of 100000 NUL bytes. Both calls must scan past all of it.
TEST(iniText, HugeAndBinaryFilesTakeLinearTime) {
    QByteArray huge;
    huge.reserve(11 * 1024 * 1024);
    huge += "[Other]\n";
    for (int i = 0; huge.size() < 10 * 1024 * 1024; ++i) {
        huge += "key" + QByteArray::number(i) + "=value\r\n";
    }
    huge += "[S]\nk=" + QByteArray(100000, 'x') + "\n" + QByteArray(100000, '\0') + "\n";
    QElapsedTimer timer;
    timer.start();
    // The long value comes back cut to the 499-character limit.
    EXPECT_EQ(fIniRead(huge, QStringLiteral("S"), QStringLiteral("k")).size(), 499);
    const QByteArray written =
        fIniWrite(huge, QStringLiteral("S"), QStringLiteral("j"), QStringLiteral("v"));
    EXPECT_EQ(fIniRead(written, QStringLiteral("S"), QStringLiteral("j")), QStringLiteral("v"));
    // The four added bytes are "j=v" plus the LF copied from the line before it.
    EXPECT_EQ(written.size(), huge.size() + 4);
    // A quadratic walk over ten megabytes would take minutes.
    EXPECT_LT(timer.elapsed(), 30000);
}

} // namespace
