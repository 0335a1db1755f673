#include "widgets/playSound.h"

#include "platform/services.h"
#include "settings/globals.h"
#include "util/errorReport.h"
#include "util/fileHelpers.h"

void playSound(const QString& name) {
    guardProc("playSound", "Module Module1", [&] {
        const QString path = fProgramPath(QStringLiteral("\\resources\\sounds\\") + name);
        if (fFExists(path) && gblEnableSounds == QLatin1String("1")) {
            platform::services().sound->playAsync(path);
        }
    });
}
