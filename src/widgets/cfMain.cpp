#include "widgets/cfMain.h"

#include "framework/cForm.h"
#include "framework/framework.h"
#include "platform/services.h"
#include "settings/globals.h"
#include "settings/programSettings.h"
#include "settings/settingFlags.h"
#include "settings/settingNumbers.h"
#include "settings/settingsKeyNames.h"
#include "util/errorReport.h"
#include "util/fileHelpers.h"
#include "util/numberText.h"
#include "util/objectRef.h"
#include "util/programHooks.h"
#include "util/singleInstance.h"
#include "widgets/cwAbout.h"
#include "widgets/cwPlanet.h"
#include "widgets/dblClickActions.h"
#include "widgets/planetKeyboard.h"
#include "widgets/planetKeys.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

std::unique_ptr<cfMain>& fMain = SingleInstance<cfMain>::slot();

namespace {
constexpr const char* WHERE_CLASS = "Class Module cfMain";

QString environmentValue(const char* name) {
    return qEnvironmentVariable(name);
}
} // namespace

QString fExpandCommandTokens(const QString& command) {
    QString cmd = command;
    if (cmd.contains(QLatin1String("%userprofile%"), Qt::CaseSensitive)) {
        // On Linux USERPROFILE is normally unset; what a user typing the token
        // means is the home folder.
        QString profile = environmentValue("USERPROFILE");
        if (profile.isEmpty()) {
            profile = environmentValue("HOME");
        }
        cmd.replace(QLatin1String("%userprofile%"), profile, Qt::CaseSensitive);
    }
    if (cmd.contains(QLatin1String("%systemroot%"), Qt::CaseSensitive)) {
        cmd.replace(QLatin1String("%systemroot%"), environmentValue("SYSTEMROOT"),
                    Qt::CaseSensitive);
    }
    return cmd;
}

int fPixelPosition(double value) {
    constexpr double LIMIT = 1'000'000;
    if (std::isnan(value)) {
        return 0;
    }
    return static_cast<int>(std::lround(std::clamp(value, -LIMIT, LIMIT)));
}

QPoint fPlanetPosition() {
    fw::cForm& form = fPlanetForm();
    const std::optional<QPoint> real =
        platform::services().desktopWindows->realPosition(form.window());
    return real.value_or(QPoint(form.Left(), form.Top()));
}

namespace {
void storePlanetPosition(const char* procedure, QPoint (*where)()) {
    guardStep(procedure, WHERE_CLASS, [&] { gblMaximiseFormX = fStrSingle(where().x()); });
    guardStep(procedure, WHERE_CLASS, [&] { gblMaximiseFormY = fStrSingle(where().y()); });
    guardStep(procedure, WHERE_CLASS, [] {
        programChangedSetting(KEY_MAXIMISE_FORM_X);
        programChangedSetting(KEY_MAXIMISE_FORM_Y);
    });
}

QPoint fPlacedPosition() {
    const fw::cForm& form = fPlanetForm();
    return {form.Left(), form.Top()};
}

// Where the user dropped the window is where the window system has it.
void saveDroppedPosition(const char* procedure) {
    storePlanetPosition(procedure, fPlanetPosition);
}
} // namespace

void savePlanetPosition(const char* procedure) {
    storePlanetPosition(procedure, fPlacedPosition);
}

fw::cForm& fPlanetForm() {
    return fObject(fObject(fMain.get()).planetForm());
}

void cfMain::InitAndShowAsFreeForm(qint32 x, qint32 y, qint32, qint32, const QString& caption) {
    guardProc("InitAndShowAsFreeForm", WHERE_CLASS, [&] {
        fw::cGraphicsRoot& cairo = fw::Cairo();
        m_planetForm = cairo.Forms().CreateForm(caption, 1200, 1200);
        connectPlanetFormEvents();
        planetWidget = m_planetForm->Widgets().Add(
            std::make_unique<cwPlanet>(), QStringLiteral("planet widget"), 0, 0, 1000, 1000, true);
        m_planetForm->Move(x, y);
        namePlanetWindow(*m_planetForm->window());
        m_aboutForm = cairo.Forms().CreateForm(caption, 350, 675);
        aboutWidget = m_aboutForm->Widgets().Add(std::make_unique<cwAbout>(),
                                                 QStringLiteral("about"), 0, 0, 470, 670, true);
    });
}

void cfMain::unloadForms() {
    aboutWidget = nullptr;
    planetWidget = nullptr;
    if (m_aboutForm) {
        m_aboutForm->Unload();
    }
    if (m_planetForm) {
        m_planetForm->Unload();
    }
    m_aboutForm.reset();
    m_planetForm.reset();
}

void cfMain::connectPlanetFormEvents() {
    fw::cForm& form = *m_planetForm;
    form.DblClick = [this](int Shift) { planetForm_DblClick(Shift); };
    form.MouseMove = [this](int b, int s, float x, float y) { planetForm_MouseMove(b, s, x, y); };
    form.MouseUp = [this](int b, int s, float x, float y) { planetForm_MouseUp(b, s, x, y); };
    form.KeyDown = [this](int key, int s) { planetForm_KeyDown(key, s); };
    form.Moved = [this] { planetForm_Moved(); };
    // Closed through the window manager, the widget ends as Close Widget ends it.
    form.QueryUnload = [] { callHook(programHooks().formUnload); };
    tmrSettle.Timer = [this] { tmrSettle_Timer(); };
}

namespace {
bool fBlank(const QString& text) {
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c == QLatin1Char(' '); });
}
} // namespace

// Shift + double-click opens the file whether or not a command is set, and
// never runs the command; a plain double-click runs the command. Only the
// double-click's own Shift counts: a Shift pressed earlier, or while another
// window had the keyboard, says nothing about this one.
void cfMain::planetForm_DblClick(int Shift) {
    constexpr const char* PROC = "planetForm_DblClick";
    constexpr int SHIFT_MASK = 1;
    if ((Shift & SHIFT_MASK) != 0) {
        guardStep(PROC, WHERE_CLASS, [&] {
            if (!fBlank(gblOpenFile)) {
                openDblClickFile(gblOpenFile);
            }
        });
        return;
    }
    bool stop = false;
    guardStep(PROC, WHERE_CLASS, [&] { stop = fBlank(gblDblClickCommand); });
    if (stop) {
        return;
    }
    QString cmd;
    guardStep(PROC, WHERE_CLASS, [&] { cmd = fExpandCommandTokens(gblDblClickCommand); });
    guardStep(PROC, WHERE_CLASS, [&] { runDblClickCommand(cmd); });
}

void cfMain::planetForm_MouseMove(int Button, int, float x, float y) {
    constexpr const char* PROC = "planetForm_MouseMove";
    bool skip = false;
    guardStep(PROC, WHERE_CLASS, [&] {
        skip = (planetWidget && planetWidget->Locked()) || fSettingOn(gblIgnoreMouse);
    });
    if (skip) {
        return;
    }
    if (Button == 0) {
        m_dragOriginX = x;
        m_dragOriginY = y;
        m_dragging = false;
        return;
    }
    if (m_systemMove) {
        return;
    }
    guardStep(PROC, WHERE_CLASS, [&] {
        const auto left = static_cast<float>(m_planetForm->Left());
        const auto top = static_cast<float>(m_planetForm->Top());
        dragTo(QPoint(fPixelPosition(left + x - m_dragOriginX),
                      fPixelPosition(top + y - m_dragOriginY)));
    });
}

// Some window managers (tiling ones, and compositors that place their X
// windows themselves) leave a window where they put it whatever the program
// asks; they still move it on their own move request, so the drag goes on
// through that.
void cfMain::dragTo(QPoint target) {
    if (target == QPoint(m_planetForm->Left(), m_planetForm->Top())) {
        return;
    }
    if (!m_dragging) {
        m_dragging = true;
        m_dragStart = fPlanetPosition();
        m_dragRequests = 0;
        m_dragFollows = false;
        m_dragAnswers = platform::services().desktopWindows->moveAnswers(m_planetForm->window());
        m_dragClock.start();
    } else if (fMovesIgnored() &&
               platform::services().desktopWindows->startSystemMove(m_planetForm->window())) {
        m_systemMove = true;
        waitForTheWindowToSettle();
        return;
    }
    m_planetForm->Move(target.x(), target.y());
    m_dragRequest = target;
    ++m_dragRequests;
}

// A busy window manager carries out moves late; one that has not answered
// any of the drag's moves yet has not ignored them.
bool cfMain::fMovesAnswered() {
    return m_dragAnswers < 0 ||
           platform::services().desktopWindows->moveAnswers(m_planetForm->window()) > m_dragAnswers;
}

bool cfMain::fMovesIgnored() {
    // A manager that follows needs a moment for each move; several asked for
    // over that long with the window still where it was is no lag.
    constexpr int REQUESTS = 3;
    constexpr qint64 PATIENCE_MS = 100;
    if (m_dragFollows || m_dragRequests < REQUESTS || m_dragClock.elapsed() < PATIENCE_MS ||
        m_dragRequest == m_dragStart || !fMovesAnswered()) {
        return false;
    }
    m_dragFollows = fPlanetPosition() != m_dragStart;
    return !m_dragFollows;
}

// Only a position the window really has is stored: a click stores nothing new,
// and a drop the window has not reached yet waits for it.
void cfMain::planetForm_MouseUp(int, int, float, float) {
    constexpr const char* PROC = "planetForm_MouseUp";
    bool skip = false;
    guardStep(PROC, WHERE_CLASS, [&] {
        skip = (planetWidget && planetWidget->Locked()) || askHook(programHooks().prefsIsVisible);
    });
    const bool dragged = std::exchange(m_dragging, false);
    if (skip || m_systemMove) {
        return;
    }
    QPoint at;
    guardStep(PROC, WHERE_CLASS, [&] { at = fPlanetPosition(); });
    if (!dragged) {
        const QPoint stored(fPixelPosition(fSettingNumber(gblMaximiseFormX)),
                            fPixelPosition(fSettingNumber(gblMaximiseFormY)));
        if (at == stored) {
            saveDroppedPosition(PROC);
        }
        return;
    }
    if (at == m_dragRequest) {
        saveDroppedPosition(PROC);
        return;
    }
    waitForTheWindowToSettle();
}

void cfMain::waitForTheWindowToSettle() {
    m_dropPending = true;
    tmrSettle.setEnabled(false);
    tmrSettle.setEnabled(true);
}

void cfMain::planetForm_Moved() {
    if (m_dropPending) {
        waitForTheWindowToSettle();
    }
}

void cfMain::tmrSettle_Timer() {
    constexpr const char* PROC = "tmrSettle_Timer";
    tmrSettle.setEnabled(false);
    m_systemMove = false;
    if (!std::exchange(m_dropPending, false) || !m_planetForm) {
        return;
    }
    bool skip = false;
    guardStep(PROC, WHERE_CLASS, [&] { skip = askHook(programHooks().prefsIsVisible); });
    if (!skip) {
        saveDroppedPosition(PROC);
    }
}

void cfMain::planetForm_KeyDown(int KeyCode, int Shift) {
    guardProc("planetForm_KeyDown", WHERE_CLASS, [&] {
        getkeypress(KeyCode, Shift);
        openMenuByKey(KeyCode, Shift);
    });
}
