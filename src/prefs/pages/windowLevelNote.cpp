#include "prefs/pages/windowLevelNote.h"

#include "platform/services.h"
#include "prefs/model/prefsControls.h"
#include "prefs/model/prefsTwips.h"

#include <QLabel>

namespace {
// The note grows by a line into the room above the next control.
constexpr qint32 NOTE_HEIGHT = 620;
} // namespace

void noteWindowLevelSupport(PrefsControls& controls) {
    if (platform::services().desktopWindows->supportsWindowLevels()) {
        return;
    }
    QLabel& note = *controls.ui.cmbWindowLevelNote;
    note.setText(note.text() + QLatin1String(WINDOW_LEVELS_UNSUPPORTED));
    note.resize(note.width(), fTwipsToPixelsY(NOTE_HEIGHT));
}
