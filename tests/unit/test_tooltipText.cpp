// Wrapping of the balloon help's paragraphs.
#include "prefs/help/tooltipText.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

// Exact-length runs of one character, so each case controls where every break may fall.
QString repeated(char c, int count) {
    return QString(count, QLatin1Char(c));
}

// name is streamed into the failure message, so a failing row is identified.
struct WrapCase {
    const char* name;
    QString text;
    int width;
    QString expected;
};

TEST(FormatTooltipText, WrapsEachLineAtTheLastSpaceWithinTheWidth) {
    const QString fifty = repeated('a', 50);
    // Sixty characters with the only space at index 50, just past the width. The break goes there
    // and the space is dropped.
    const QString sixty = repeated('b', 50) + QLatin1Char(' ') + repeated('c', 9);
    const QString words = QStringLiteral("The General Panel contains the most important "
                                         "user-configurable items required for the program "
                                         "to operate correctly.");
    // The rows pin these rules: breaks are "\r\n"; a width of 0 never wraps; widths below 40 act
    // as 40; a bare "\n" counts as an ordinary character. In that last row, 30 g, the "\n" and 19
    // h make up the first 50-character line.
    const WrapCase cases[] = {
        {"exactly the width stays", fifty, 50, fifty},
        {"space just after the width", sixty, 50, repeated('b', 50) + "\r\n" + repeated('c', 9)},
        {"long word cut hard, no hyphen", repeated('x', 120), 50,
         repeated('x', 50) + "\r\n" + repeated('x', 50) + "\r\n" + repeated('x', 20)},
        {"width 0 never wraps", repeated('x', 120), 0, repeated('x', 120)},
        {"width below 40 wraps at 40", repeated('x', 45), 10,
         repeated('x', 40) + "\r\n" + repeated('x', 5)},
        {"a paragraph at spaces", words, 50,
         "The General Panel contains the most important\r\n"
         "user-configurable items required for the program\r\n"
         "to operate correctly."},
        {"own breaks stay, each line wrapped by itself", "short line\r\n" + sixty + "\r\n\r\nend",
         50, "short line\r\n" + repeated('b', 50) + "\r\n" + repeated('c', 9) + "\r\n\r\nend"},
        {"only a space that fits splits; a later one does not",
         repeated('d', 30) + " " + repeated('e', 30) + " f", 50,
         repeated('d', 30) + "\r\n" + repeated('e', 30) + " f"},
        {"a lone line feed is not a break", repeated('g', 30) + "\n" + repeated('h', 30), 50,
         repeated('g', 30) + "\n" + repeated('h', 19) + "\r\n" + repeated('h', 11)},
        {"short text with breaks stays", QStringLiteral("one\r\ntwo"), 50,
         QStringLiteral("one\r\ntwo")},
    };
    for (const WrapCase& c : cases) {
        EXPECT_EQ(FormatTooltipText(c.text, c.width), c.expected) << c.name;
    }
}

// Joining the lines with single spaces must give back the text, so every break replaced exactly
// one space and no word was cut hard.
TEST(FormatTooltipText, NeverLeavesALineLongerThanTheWidth) {
    const QString text = QStringLiteral(
        "This is a read-only text box. It displays the current font as set when dynamic form "
        "resizing is enabled. Drag the right hand corner of the window downward and the form "
        "will auto-resize. This text box will display the resized font currently in operation "
        "for informational purposes only.");
    const QStringList lines = FormatTooltipText(text, kTooltipWrapWidth).split("\r\n");
    EXPECT_GT(lines.size(), 4);
    for (const QString& line : lines) {
        EXPECT_LE(line.size(), kTooltipWrapWidth) << line.toStdString();
    }
    EXPECT_EQ(lines.join(QLatin1Char(' ')), text) << "only the spaces at the breaks are gone";
}

} // namespace
