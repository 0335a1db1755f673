// Opening the help file from the planet's menu and from the preferences
// window's Help button: one opener behind both, each with its own message when
// the file is missing and its own name when the desktop refuses the file.
#include "menuFixture.h"

#include "menu/menuForm.h"
#include "prefs/values/buttonRowCommands.h"
#include "util/fileHelpers.h"

#include <QAction>
#include <QFile>
#include <functional>

using HelpOpening = MenuFixture;

TEST_F(HelpOpening, TheMenuAndTheHelpButtonHandTheHelpFileOverOrSayItIsMissing) {
    const struct {
        const char* procedure;
        std::function<void()> open;
        // This is the exact box text the command shows when the help file is absent; the wording
        // differs between the two commands.
        QString missing;
    } commands[] = {
        {"mnuHelpHTM_Click of Form menuForm", [] { menuForm().entries().mnuHelpHTM->trigger(); },
         QStringLiteral("The help file - planet.html.html- is missing from the help folder.")},
        {"btnHelp_Click of Form planetPrefs", [] { btnHelp_Click(); },
         QStringLiteral("%Err-I-ErrorNumber 11 - The help file - planet Help.html - is "
                        "missing from the help folder.")},
    };
    const QString chm = programFile(QStringLiteral("help/Help.chm"));
    const QString page = programFile(QStringLiteral("help/html/index.html"));
    // In the four desktops, a compiled-help viewer opens the .chm. If the .chm is refused, the
    // command falls back to the HTML index. With no viewer it opens the index directly. If .html
    // is refused, it reports Error 31 naming the index page.
    const struct {
        bool chmViewer; // the desktop names a program for compiled help
        QStringList refused;
        QStringList opened;
        bool reported;
    } desktops[] = {
        {false, {}, {page}, false},
        {true, {}, {chm}, false},
        {true, {QStringLiteral(".chm")}, {chm, page}, false},
        {false, {QStringLiteral(".html")}, {page}, true},
    };
    for (const auto& command : commands) {
        SCOPED_TRACE(command.procedure);
        // With the .chm removed, the command must make no shell call and show exactly one Ok box
        // titled "planet".
        QFile::remove(chm);
        doubles.shell->calls.clear();
        doubles.messageBox->calls.clear();
        command.open();
        EXPECT_TRUE(doubles.shell->calls.isEmpty());
        ASSERT_EQ(doubles.messageBox->calls.size(), 1);
        EXPECT_EQ(doubles.messageBox->calls[0].text, command.missing);
        EXPECT_EQ(doubles.messageBox->calls[0].buttons, platform::MsgButtons::Ok);
        EXPECT_EQ(doubles.messageBox->calls[0].title, QStringLiteral("planet"));

        // The file is put back once, before the desktops, so every desktop row sees it present.
        addProgramFile(QStringLiteral("help/Help.chm"));
        for (const auto& d : desktops) {
            SCOPED_TRACE(d.opened.join(QLatin1Char(' ')).toStdString());
            doubles.shell->calls.clear();
            doubles.messageBox->calls.clear();
            // The compiled-help MIME type is offered only when the row says the desktop has a
            // viewer for it.
            doubles.shell->viewers =
                d.chmViewer ? QStringList{QStringLiteral("application/vnd.ms-htmlhelp")}
                            : QStringList{};
            doubles.shell->refusedSuffixes = d.refused;
            command.open();
            QStringList opened;
            for (const auto& call : doubles.shell->calls) {
                // Every open, including the fallback, uses the "open" verb with the program folder
                // as the working folder.
                EXPECT_EQ(call.verb, QStringLiteral("open"));
                EXPECT_EQ(call.workingFolder, fProgramFolder());
                opened << call.target;
            }
            EXPECT_EQ(opened, d.opened);
            ASSERT_EQ(doubles.messageBox->calls.size(), d.reported ? 1 : 0);
            if (d.reported) {
                // The box names the HTML page, not the .chm, together with the command's own
                // procedure, which is what tells the two commands apart.
                EXPECT_EQ(doubles.messageBox->calls[0].text,
                          QStringLiteral("Error 31 (No application is associated with ") + page +
                              QStringLiteral(") in procedure ") + QLatin1String(command.procedure));
            }
        }
    }
}
