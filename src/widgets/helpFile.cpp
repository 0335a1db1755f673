/*
 * Opens the help. The shell is first asked whether a viewer exists for the compiled-help MIME
 * type. Without one, the HTML index page opens at once. With one, the compiled file opens, and if
 * the opener refuses it the HTML page is tried. A refused HTML page is reported as error 31 under
 * the caller's procedure and place.
 */
#include "widgets/helpFile.h"

#include "platform/services.h"
#include "util/errorReport.h"
#include "util/fileHelpers.h"

#include <functional>
#include <string>

namespace {
const QString HELP_MIME_TYPE = QStringLiteral("application/vnd.ms-htmlhelp");
// The shell's own number for a file no program is associated with.
constexpr int NO_ASSOCIATION = 31;

std::function<void()> fReportRefusal(const QString& target, const char* procedure,
                                     const char* where) {
    // The procedure and place are copied into std::string, so the callback holds its own text even
    // if it runs after the caller's char pointers are gone.
    return [target, procedure = std::string(procedure), where = std::string(where)] {
        reportError(NO_ASSOCIATION, QStringLiteral("No application is associated with ") + target,
                    QString::fromStdString(procedure), QString::fromStdString(where));
    };
}

void openHelpPage(const char* procedure, const char* where) {
    const QString page = fHelpPagePath();
    platform::services().shell->openWatched(page, fProgramFolder(),
                                            fReportRefusal(page, procedure, where));
}
} // namespace

QString fHelpFilePath() {
    return fProgramPath(QStringLiteral("\\help\\Help.chm"));
}

QString fHelpPagePath() {
    return fProgramPath(QStringLiteral("\\help\\html\\index.html"));
}

// The viewer answer and any refusal arrive through callbacks, so each lambda captures its own
// copies of procedure and where.
void openHelpFile(const char* procedure, const char* where) {
    platform::services().shell->askViewerFor(
        HELP_MIME_TYPE,
        [procedure = std::string(procedure), where = std::string(where)](bool hasViewer) {
            if (!hasViewer) {
                openHelpPage(procedure.c_str(), where.c_str());
                return;
            }
            platform::services().shell->openWatched(
                fHelpFilePath(), fProgramFolder(),
                [procedure, where] { openHelpPage(procedure.c_str(), where.c_str()); });
        });
}
