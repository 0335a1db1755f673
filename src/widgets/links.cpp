/*
 * Reads link addresses from the links section of resources/config/links.ini. It opens one only
 * after the user answers Yes.
 */
#include "widgets/links.h"

#include "platform/services.h"
#include "settings/iniFile.h"
#include "util/errorReport.h"
#include "util/fileHelpers.h"

QString fLinkAddress(const char* key) {
    return fGetINISetting(QStringLiteral("links"), QLatin1String(key),
                          fProgramPath(QStringLiteral("\\resources\\config\\links.ini")));
}

void openLinkOnConfirmation(const QString& prompt, const char* key) {
    const platform::MsgAnswer answer =
        fMsgBox(prompt, platform::MsgButtons::YesNo, platform::MsgIcon::Exclamation);
    // No, or any answer other than Yes, opens nothing.
    if (answer != platform::MsgAnswer::Yes) {
        return;
    }
    const QString address = fLinkAddress(key);
    // An empty address skips the shell call, so a missing key gives no error.
    if (!address.isEmpty()) {
        platform::services().shell->open(address, fProgramFolder());
    }
}
