// The preferences window's own font: chosen through the font chooser, applied
// to every control that shows text, stored in the four font keys, and applied
// again when the window loads.
#include "prefsFixture.h"

#include "settings/globals.h"
#include "settings/settingsKeyNames.h"
#include "util/numberText.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>

namespace {
// One control of each kind that shows text.
constexpr const char* textControls[] = {"lblVersion",        "txtAboutText", "fraAbout",
                                        "chkGaugeFunctions", "cmbDebug",     "txtPrefsFontSize",
                                        "btnUpdate",         "lblGeneral"};

// Builds a chooser answer. The fields go in the order face, points, weight, italic and a final
// false, with weight 400 unless given.
platform::FontSelection fChosen(const char* face, double points, bool italic, int weight = 400) {
    return {QString::fromUtf8(face), points, weight, italic, false};
}
} // namespace

class PrefsFonts : public PrefsFixture {
protected:
    // The name must be that of a built control: the looked-up pointer is dereferenced as it is.
    QWidget& widget(const char* name) {
        return *fNamedControl(prefsForm().controls(), QLatin1String(name));
    }
    void clickFont() { control<QPushButton>("btnPrefsFont").click(); }
    // The WindowText colour, which labels and check boxes draw their text in.
    QColor ink(const char* name) { return widget(name).palette().color(QPalette::WindowText); }
};

// The stored font is Arial, size 9, italic. The answer is DejaVu Sans at 8.5 and weight 700. Face,
// rounded size and upright style are applied to every text control, but never the weight. The four
// keys are written: face, 8, False and the colour unchanged.
TEST_F(PrefsFonts, OkAppliesFaceSizeAndItalicNeverTheWeightAndStoresTheFourKeys) {
    useSettings("prefsFont=Arial\r\nprefsFontSize=9\r\nprefsFontItalics=true\r\n"
                "prefsFontColour=255\r\n");
    load();
    // Taken before the change, to show that the font colour never reaches buttons.
    const QColor buttonInk = ink("btnUpdate");
    doubles.fontDialog->answers.push_back(fChosen("DejaVu Sans", 8.5, false, 700));

    clickFont();

    ASSERT_EQ(doubles.fontDialog->requests.size(), 1);
    const platform::FontSelection& asked = doubles.fontDialog->requests.front();
    // The chooser opens on this fixed face with weight 0, not on the stored Arial. Its size and
    // italic do come from the stored settings.
    EXPECT_EQ(asked.face, QStringLiteral("Centurion Light SF"));
    EXPECT_EQ(asked.points, 9);
    EXPECT_TRUE(asked.italic);
    EXPECT_EQ(asked.weight, 0);
    for (const char* name : textControls) {
        SCOPED_TRACE(name);
        const QFont font = widget(name).font();
        EXPECT_EQ(font.family(), QStringLiteral("DejaVu Sans"));
        EXPECT_EQ(font.pointSize(), 8); // 8.5 rounds to the even 8
        EXPECT_FALSE(font.italic());
        EXPECT_FALSE(font.bold());
    }
    // Labels and check boxes take the stored font colour.
    EXPECT_EQ(ink("lblVersion"), QColor(Qt::red));
    EXPECT_EQ(ink("chkGaugeFunctions"), QColor(Qt::red));
    EXPECT_EQ(ink("btnUpdate"), buttonInk); // buttons keep their text colour
    EXPECT_EQ(storedSetting(KEY_PREFS_FONT), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(storedSetting(KEY_PREFS_FONT_SIZE), QStringLiteral("8"));
    EXPECT_EQ(storedSetting(KEY_PREFS_FONT_ITALICS), QStringLiteral("False"));
    // The colour key is written back as stored, since the chooser's answer holds no colour.
    EXPECT_EQ(storedSetting(KEY_PREFS_FONT_COLOUR), QStringLiteral("255"));
    EXPECT_EQ(control<QLineEdit>("txtPrefsFont").text(), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(control<QLineEdit>("txtPrefsFontSize").text(), QStringLiteral("8"));
    EXPECT_TRUE(saveEnabled());
}

// The sizes round half to even: 9.5 to 10, 10.5 to 10, 11.4 to 11, 12 to 12. Each answer is
// italic, so the italics key is written as True each time.
TEST_F(PrefsFonts, ChosenSizesRoundHalvesToEvenAndItalicIsApplied) {
    const struct {
        double points;
        int applied;
    } cases[] = {{9.5, 10}, {10.5, 10}, {11.4, 11}, {12, 12}};
    load();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.points);
        doubles.fontDialog->answers.push_back(fChosen("DejaVu Serif", c.points, true));
        // Read before the click, because the click rewrites gblPrefsFontSize. Each request then
        // opens on the size the previous pass stored.
        const double stored = Val(gblPrefsFontSize);
        clickFont();
        // The chooser opened on what was stored.
        EXPECT_EQ(doubles.fontDialog->requests.last().points, stored);
        EXPECT_EQ(widget("lblVersion").font().pointSize(), c.applied);
        EXPECT_TRUE(widget("lblVersion").font().italic());
        EXPECT_EQ(storedSetting(KEY_PREFS_FONT_SIZE), QString::number(c.applied));
        EXPECT_EQ(storedSetting(KEY_PREFS_FONT_ITALICS), QStringLiteral("True"));
    }
}

// No answer is queued, so the chooser cancels and no font changes. The keys are still written
// again, with the stored flag spelled out: "false" becomes False, and "TRUE" and "1" become True.
// Face and size keep their stored text.
TEST_F(PrefsFonts, CancelChangesNoFontButRewritesTheKeysWithTheFlagSpelledOut) {
    const struct {
        const char* stored;
        const char* written;
    } cases[] = {{"false", "False"}, {"TRUE", "True"}, {"1", "True"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        useSettings(QByteArray("prefsFont=DejaVu Serif\r\nprefsFontSize=10\r\nprefsFontItalics=") +
                    c.stored + "\r\n");
        load();
        const QFont before = widget("lblVersion").font();
        clickFont(); // the scripted chooser cancels
        EXPECT_EQ(widget("lblVersion").font(), before);
        EXPECT_EQ(storedSetting(KEY_PREFS_FONT_ITALICS), QLatin1String(c.written));
        EXPECT_EQ(storedSetting(KEY_PREFS_FONT), QStringLiteral("DejaVu Serif"));
        EXPECT_EQ(storedSetting(KEY_PREFS_FONT_SIZE), QStringLiteral("10"));
        unloadPrefsForm();
    }
    // No spelling of the italics flag raises an error box.
    EXPECT_TRUE(doubles.messageBox->calls.isEmpty());
}

// Loading alone applies the stored face, size and italic to every text control, and the colour to
// labels, without opening the chooser.
TEST_F(PrefsFonts, AStoredFontIsAppliedWhenTheWindowLoads) {
    useSettings("prefsFont=DejaVu Serif\r\nprefsFontSize=11\r\nprefsFontItalics=True\r\n"
                "prefsFontColour=65280\r\n");
    load();
    for (const char* name : textControls) {
        SCOPED_TRACE(name);
        EXPECT_EQ(widget(name).font().family(), QStringLiteral("DejaVu Serif"));
        EXPECT_EQ(widget(name).font().pointSize(), 11);
        EXPECT_TRUE(widget(name).font().italic());
    }
    EXPECT_EQ(ink("lblOriginatorName"), QColor(Qt::green));
    // The about box draws in the Text role rather than WindowText, and it too takes the stored
    // colour.
    EXPECT_EQ(widget("txtAboutText").palette().color(QPalette::Text), QColor(Qt::green));
    EXPECT_EQ(control<QLineEdit>("txtPrefsFont").text(), QStringLiteral("DejaVu Serif"));
    EXPECT_TRUE(doubles.fontDialog->requests.isEmpty());
}

// The stored colour fills the Active roles of these disabled controls. Their Disabled roles must
// stay apart from it, so disabled text still looks disabled.
TEST_F(PrefsFonts, TheFontColourLeavesDisabledControlsGreyAndTheLinkItsColour) {
    useSettings("prefsFontColour=0\r\ndebug=0\r\nwidgetPosition=1\r\n");
    load();
    // Debug off disables the editor row; position by percent disables the four boxes.
    for (const char* name : {"txtDefaultEditorLabel", "txtDefaultEditorNote", "txtDefaultEditor",
                             "txtLandscapeHoffset"}) {
        SCOPED_TRACE(name);
        ASSERT_FALSE(widget(name).isEnabled());
        const QPalette palette = widget(name).palette();
        for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text}) {
            EXPECT_EQ(palette.color(QPalette::Active, role), QColor(Qt::black));
            EXPECT_NE(palette.color(QPalette::Disabled, role), QColor(Qt::black));
        }
    }
    // The link label keeps the application's highlight colour rather than the stored font colour.
    EXPECT_EQ(ink("lblGitHub"), QApplication::palette().color(QPalette::Highlight));
}

// The drawn size is held between 6 and 24: 30000 draws at 24, 2 at 6 and 12.4 at 12. 100000 is
// past the 16-bit range, so it gives one Overflow box, and its drawn size is only bounded above.
TEST_F(PrefsFonts, AStoredSizeIsDrawnWithinReadableSizesAndOverflowsAbove16Bits) {
    const struct {
        const char* stored;
        int drawnAtMost; // and at least, when no error is shown
        const char* error;
    } cases[] = {
        {"30000", 24, nullptr},
        {"2", 6, nullptr},
        {"12.4", 12, nullptr},
        {"100000", 24,
         "Error 6 (Overflow) in procedure adjustPrefsControls of Form planetPrefs "
         "on line 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        // Cleared for each case, so each case's count of boxes is its own.
        doubles.messageBox->calls.clear();
        useSettings(QByteArray("prefsFont=DejaVu Serif\r\nprefsFontSize=") + c.stored + "\r\n");
        load();
        for (const char* name : textControls) {
            const int drawn = widget(name).font().pointSize();
            EXPECT_LE(drawn, c.drawnAtMost) << name;
            // With no error the drawn size must equal the bound exactly. With an error only the
            // upper bound is checked.
            EXPECT_TRUE(c.error || drawn == c.drawnAtMost) << name << " " << drawn;
        }
        if (c.error) {
            ASSERT_EQ(doubles.messageBox->calls.size(), 1);
            EXPECT_EQ(doubles.messageBox->calls[0].text, QString::fromUtf8(c.error));
        } else {
            EXPECT_TRUE(doubles.messageBox->calls.isEmpty());
        }
        // The box shows the stored size as it was: Save writes it back untouched.
        EXPECT_EQ(control<QLineEdit>("txtPrefsFontSize").text(), QString::fromUtf8(c.stored));
        unloadPrefsForm();
    }
}
