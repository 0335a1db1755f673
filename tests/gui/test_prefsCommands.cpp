// The preferences window's commands beyond its controls: the file choosers
// with their offer to create a file, the About page and its buttons.
#include "prefsFixture.h"

#include "prefs/values/prefsFileChooser.h"
#include "util/fileHelpers.h"

#include "planetVersion.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Reads the whole file to compare its contents. A file that is missing or cannot be opened gives
// an empty array, so it compares unequal to any non-empty expected contents.
QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A message box that lets someone else create the file while the question is
// open, and then answers Yes.
class FileAppearsWhileAsking : public testdoubles::RecordingMessageBox {
public:
    // The file this double writes before it answers. The test sets it before the click that asks
    // the question.
    QString path;
    // Writes the file first, so the file already holds other content when the code under test acts
    // on the answer. It then records the call through the base class, so calls count as usual, and
    // answers Yes whatever was scripted.
    platform::MsgAnswer show(const QString& text, platform::MsgButtons buttons,
                             platform::MsgIcon icon, const QString& title) override {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly)) {
            file.write("someone else's");
        }
        RecordingMessageBox::show(text, buttons, icon, title);
        return platform::MsgAnswer::Yes;
    }
};

// The exact text the create question must show. It is compared whole, so any change of wording or
// spacing fails both tests that use it.
const QString CREATE_QUESTION =
    QStringLiteral("The file doesn't currently exist, do you want me to create the chosen file, "
                   "   -  are you sure?");

} // namespace

using PrefsCommands = PrefsFixture;

// No chooser answer is queued, so every click cancels and the box keeps its text. The folder the
// chooser starts in depends on the box. An existing file starts in its folder, and a folder starts
// in itself. A path under a missing folder starts in the program folder, and an empty box gives an
// empty start folder.
TEST_F(PrefsCommands, TheChooserStartsWhereTheBoxPointsAndOffersBothFilters) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString existing = folder.filePath(QStringLiteral("notes.txt"));
    // Creates the file empty, so the first case names a file that exists. The temporary QFile
    // closes as it is destroyed.
    QFile(existing).open(QIODevice::WriteOnly);
    const struct {
        QString boxText;
        QString startFolder;
    } cases[] = {
        {existing, folder.path()},
        {folder.path(), folder.path()},
        {folder.filePath(QStringLiteral("missing/none.txt")), fProgramFolder()},
        {QString(), QString()},
    };
    // One window serves every case, so the requests pile up and last() is the request made by this
    // case's click.
    load();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.boxText.toStdString());
        control<QLineEdit>("txtOpenFile").setText(c.boxText);
        control<QPushButton>("btnOpenFile").click(); // cancelled: the box stays
        // An assertion rather than an expectation, because last() on an empty list must not be
        // reached.
        ASSERT_FALSE(doubles.fileDialog->requests.isEmpty());
        const platform::FileDialogRequest& request = doubles.fileDialog->requests.last();
        EXPECT_EQ(request.initialFolder, c.startFolder);
        EXPECT_EQ(request.title, QStringLiteral("Select a File Target"));
        EXPECT_EQ(request.filters, (QStringList{QStringLiteral("Text Files (*.txt)"),
                                                QStringLiteral("All Files (*)")}));
        EXPECT_EQ(request.selectedFilter, 1);
        EXPECT_EQ(control<QLineEdit>("txtOpenFile").text(), c.boxText);
    }
    // Cancelling the chooser never asks a question, whatever the box held.
    EXPECT_TRUE(doubles.messageBox->calls.isEmpty());
}

// No comes first, then Yes. Recorded calls pile up across both passes, so there is one after No
// and two after Yes. The box takes the chosen name either way, and only Yes creates the file.
TEST_F(PrefsCommands, ANewNameIsCreatedEmptyOnlyOnYes) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    load();
    for (const auto answer : {platform::MsgAnswer::No, platform::MsgAnswer::Yes}) {
        const bool yes = answer == platform::MsgAnswer::Yes;
        SCOPED_TRACE(yes ? "yes" : "no");
        const QString chosen =
            folder.filePath(yes ? QStringLiteral("yes.txt") : QStringLiteral("no.txt"));
        doubles.fileDialog->answers.push_back(chosen);
        doubles.messageBox->script.push_back(answer);
        btnDefaultEditor_Click(
            prefsForm().controls()); // the button itself is greyed while debug is off
        EXPECT_EQ(control<QLineEdit>("txtDefaultEditor").text(), chosen);
        // Asserted so that calls.last() below has a call to read.
        ASSERT_EQ(doubles.messageBox->calls.size(), yes ? 2 : 1);
        EXPECT_EQ(doubles.messageBox->calls.last().text, CREATE_QUESTION);
        EXPECT_EQ(doubles.messageBox->calls.last().buttons, platform::MsgButtons::YesNo);
        EXPECT_EQ(QFile::exists(chosen), yes);
        // A missing file also reports size 0, so this holds after No too. After Yes it shows that
        // the created file is empty.
        EXPECT_EQ(QFileInfo(chosen).size(), 0);
    }
    // An existing file is taken as it is, without a question.
    doubles.fileDialog->answers.push_back(folder.filePath(QStringLiteral("yes.txt")));
    // yes.txt now exists from the Yes pass, so choosing it asks nothing and the count stays at
    // two. The changed box text is what turns Save on.
    control<QPushButton>("btnOpenFile").click();
    EXPECT_EQ(doubles.messageBox->calls.size(), 2);
    EXPECT_TRUE(saveEnabled());
}

// The box takes no more than the settings file keeps: a longer chosen path is
// refused whole rather than cut to the name of another file.
TEST_F(PrefsCommands, AChosenPathLongerThanTheFileKeepsIsRefused) {
    // The box starts with a short path. The chooser then returns "/tmp/" plus 600 characters, 605
    // in all.
    load();
    auto& box = control<QLineEdit>("txtOpenFile");
    box.setText(QStringLiteral("/home/ann/notes.txt"));
    const QString tooLong = QStringLiteral("/tmp/") + QString(600, QLatin1Char('n'));
    doubles.fileDialog->answers.push_back(tooLong);
    control<QPushButton>("btnOpenFile").click();
    // The box keeps its old text rather than the chosen path cut to the limit.
    EXPECT_EQ(box.text(), QStringLiteral("/home/ann/notes.txt"));
    ASSERT_EQ(doubles.messageBox->calls.size(), 1);
    // The refusal must name the 499 limit. The streamed text shows the actual message when the
    // check fails.
    EXPECT_TRUE(doubles.messageBox->calls[0].text.contains(QStringLiteral("499")))
        << doubles.messageBox->calls[0].text.toStdString();
}

// The file appears while the question is open, and the answer is still Yes. Creating it must not
// overwrite it, so its bytes stay those the double wrote.
TEST_F(PrefsCommands, CreatingNeverReplacesAFileThatAppearedMeanwhile) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    load();
    // From here on the questions are counted on asked, not on doubles.messageBox.
    auto* asked =
        testdoubles::installDouble<FileAppearsWhileAsking>(platform::services().messageBox);
    asked->path = folder.filePath(QStringLiteral("raced.txt"));
    doubles.fileDialog->answers.push_back(asked->path);
    btnOpenFile_Click(prefsForm().controls());
    // Only the create question is asked. The file that appeared meanwhile brings no second
    // question.
    EXPECT_EQ(asked->calls.size(), 1);
    EXPECT_EQ(fileBytes(asked->path), QByteArray("someone else's"));
}

// The three labels show the build's version numbers. The about text comes from the designed form
// unless resources/txt/about.txt exists, and then that file's text is shown exactly, trailing
// newline included.
TEST_F(PrefsCommands, TheAboutPageShowsTheVersionAndItsText) {
    load();
    EXPECT_EQ(control<QLabel>("lblMajorVersion").text(), QString::number(PLANET_VERSION_MAJOR));
    EXPECT_EQ(control<QLabel>("lblMinorVersion").text(), QString::number(PLANET_VERSION_MINOR));
    EXPECT_EQ(control<QLabel>("lblRevisionNum").text(), QString::number(PLANET_VERSION_REVISION));
    const QString designed = control<QPlainTextEdit>("txtAboutText").toPlainText();
    EXPECT_FALSE(designed.isEmpty()); // no about.txt in this program folder
    unloadPrefsForm();
    // The file is added between an unload and a fresh load, so it is the second load that reads
    // it.
    addProgramFile(QStringLiteral("resources/txt/about.txt"), "About this\nwidget.\n");
    load();
    EXPECT_EQ(control<QPlainTextEdit>("txtAboutText").toPlainText(),
              QStringLiteral("About this\nwidget.\n"));
}

TEST_F(PrefsCommands, TheAboutButtonsAndTheSourceLinkAskBeforeOpening) {
    // links.ini supplies the address that each button and the link label open.
    addProgramFile(QStringLiteral("resources/config/links.ini"),
                   "[links]\ndownload=https://d.example\nchat=https://c.example\n"
                   "donate=https://k.example\nsource=https://s.example\n");
    load();
    const struct {
        const char* button; // nullptr: the link label
        QString opened;
    } cases[] = {{"btnUpdate", QStringLiteral("https://d.example")},
                 {"btnFacebook", QStringLiteral("https://c.example")},
                 {"btnDonate", QStringLiteral("https://k.example")},
                 {nullptr, QStringLiteral("https://s.example")}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button ? c.button : "lblGitHub");
        // Shell calls are cleared for each case, so each press must open exactly one target. The
        // Yes queued for each case answers its question.
        doubles.shell->calls.clear();
        doubles.messageBox->script.push_back(platform::MsgAnswer::Yes);
        if (c.button) {
            control<QPushButton>(c.button).click();
        } else {
            // The source link opens on a double click of its label, not on a single click.
            QTest::mouseDClick(&control<QLabel>("lblGitHub"), Qt::LeftButton);
        }
        ASSERT_EQ(doubles.shell->calls.size(), 1);
        EXPECT_EQ(doubles.shell->calls[0].target, c.opened);
    }
    // Only the last question is checked, the one the link label asked.
    EXPECT_EQ(doubles.messageBox->calls.last().text,
              QStringLiteral("This option opens a browser window and take you straight to "
                             "Github. Proceed?"));
    doubles.messageBox->calls.clear();
    // The earlier questions are cleared, so the debug info button must give exactly one message
    // and open nothing.
    control<QPushButton>("btnAboutDebugInfo").click();
    ASSERT_EQ(doubles.messageBox->calls.size(), 1);
    EXPECT_EQ(doubles.messageBox->calls[0].text,
              QStringLiteral("The debug mode is not yet enabled."));
}
