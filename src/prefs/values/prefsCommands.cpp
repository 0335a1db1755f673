/*
 * Connects the preferences window's buttons to their commands through a fixed table of button
 * names, and the source link's label to its double-click command through an event filter. Each
 * command is called with the form's controls as they are when the button is clicked.
 */
#include "prefs/values/prefsCommands.h"

#include "prefs/look/prefsFonts.h"
#include "prefs/values/prefsSave.h"
#include "prefs/window/planetPrefs.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <array>
#include <functional>

namespace {

using Command = void (*)(PrefsControls&);

struct CommandRow {
    const char* button;
    Command command;
};

const std::array<CommandRow, 10> commands = {{
    {"btnSave", btnSave_Click},
    {"btnHelp", [](PrefsControls&) { btnHelp_Click(); }},
    {"btnCancel", [](PrefsControls&) { prefsForm().btnCancel_Click(); }},
    {"btnOpenFile", btnOpenFile_Click},
    {"btnDefaultEditor", btnDefaultEditor_Click},
    {"btnPrefsFont", btnPrefsFont_Click},
    {"btnUpdate", [](PrefsControls&) { btnUpdate_Click(); }},
    {"btnFacebook", [](PrefsControls&) { btnFacebook_Click(); }},
    {"btnAboutDebugInfo", [](PrefsControls&) { btnAboutDebugInfo_Click(); }},
    {"btnDonate", [](PrefsControls&) { btnDonate_Click(); }},
}};

// A label has no double-click signal: this watches for it.
class DoubleClickWatch : public QObject {
public:
    DoubleClickWatch(QObject* parent, std::function<void()> action)
        : QObject(parent), m_action(std::move(action)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonDblClick) {
            m_action();
            // Returning true consumes the double-click so the label never sees it; every other
            // event goes on as usual.
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_action;
};

} // namespace

void connectPrefsCommands(PlanetPrefs& form) {
    for (const CommandRow& row : commands) {
        auto& button = form.controls().get<QPushButton>(QString::fromUtf8(row.button));
        // The form is the connection's context, so the connection ends when the form is destroyed;
        // the command pointer is copied into the lambda, not the table row.
        QObject::connect(&button, &QPushButton::clicked, &form,
                         [&form, command = row.command] { command(form.controls()); });
    }
    auto& link = form.controls().get<QLabel>(QStringLiteral("lblGitHub"));
    // The watch is the label's child, so it is deleted with the label.
    link.installEventFilter(new DoubleClickWatch(&link, lblGitHub_DblClick));
}
