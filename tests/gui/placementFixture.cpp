#include "placementFixture.h"

#include "core/Module1.h"
#include "framework/cForm.h"
#include "placement/displayGeometry.h"
#include "placement/frmTimer.h"
#include "settings/globals.h"
#include "settings/iniFile.h"
#include "widgets/cfMain.h"

void PlacementFixture::SetUp() {
    WidgetFixture::SetUp();
    programEnd() = [this] { ++programEnds; };
    determineScreenDimensions();
}

void PlacementFixture::TearDown() {
    unloadFrmTimer();
    programEnd() = endProgramNow;
    WidgetFixture::TearDown();
}

QPoint PlacementFixture::formPosition() const {
    return {fMain->planetForm()->Left(), fMain->planetForm()->Top()};
}

void PlacementFixture::placeForm(QPoint position) {
    fMain->planetForm()->Move(position.x(), position.y());
}

QString PlacementFixture::storedSetting(const char* key) const {
    return fGetINISetting(PLANET_SECTION, QLatin1String(key), gblSettingsFile);
}

void PlacementFixture::storeSetting(const char* key, const QString& value) {
    sPutINISetting(PLANET_SECTION, QLatin1String(key), value, gblSettingsFile);
}

QStringList PlacementFixture::boxTexts() const {
    QStringList texts;
    for (const auto& call : doubles.messageBox->calls) {
        texts << call.text;
    }
    return texts;
}
