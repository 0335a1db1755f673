/*
 * Plays one sound file from the program's sounds folder, without waiting for it to end.
 */
#include "widgets/playSound.h"

#include "platform/services.h"
#include "settings/globals.h"
#include "settings/settingFlags.h"
#include "util/errorReport.h"
#include "util/fileHelpers.h"

void playSound(const QString& name) {
    guardProc("playSound", "Module Module1", [&] {
        const QString path = fProgramPath(QStringLiteral("\\resources\\sounds\\") + name);
        // The file must exist and sounds must be enabled; otherwise nothing is played and nothing
        // is reported.
        if (fFExists(path) && fSettingOn(gblEnableSounds)) {
            platform::services().sound->playAsync(path);
        }
    });
}
