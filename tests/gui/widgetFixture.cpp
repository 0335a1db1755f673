/*
 * Gives each GUI test a private settings folder through XDG_CONFIG_HOME, fresh program hooks and
 * globals, a settings file that has been read and validated, and the main form with its planet
 * form built; teardown unloads those forms and empties the shared image list. The helpers register
 * solid pictures in that image list, render the planet form's window to an image and read back the
 * settings file the test produced.
 */
#include "widgetFixture.h"

#include "core/modMain.h"
#include "core/startupSteps.h"
#include "framework/cForm.h"
#include "framework/framework.h"
#include "settings/globals.h"
#include "settings/settingsFile.h"
#include "util/programHooks.h"
#include "widgets/cfMain.h"

#include <QFile>
#include <QPainter>

void WidgetFixture::SetUp() {
    ASSERT_TRUE(configDir.isValid());
    // Set before the base set-up and the settings calls, so that all of them see the temporary
    // folder.
    qputenv("XDG_CONFIG_HOME", configDir.path().toLocal8Bit());
    DoublesTest::SetUp();
    programHooks() = ProgramHooks{};
    initialiseGlobalVars();
    getToolSettingsFile();
    readSettingsFile(PLANET_SECTION, gblSettingsFile);
    validateInputs();
    createFormOnCurrentDisplay();
    // Every helper below dereferences fMain and its planet form, so a failed build stops the test
    // here.
    ASSERT_TRUE(fMain && fMain->planetForm());
}

void WidgetFixture::TearDown() {
    if (fMain) {
        fMain->unloadForms();
    }
    fMain.reset();
    // The image list is reached through fw::Cairo() rather than through the fixture, so it is
    // emptied here; otherwise one test's pictures would be seen by the next.
    fw::Cairo().ImageList().Clear();
    programHooks() = ProgramHooks{};
}

void WidgetFixture::useSolidPicture(const QString& key, QColor colour, int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(colour);
    const QString path = configDir.filePath(key + QStringLiteral(".png"));
    ASSERT_TRUE(image.save(path));
    fw::Cairo().ImageList().AddImage(key, path);
}

QImage WidgetFixture::renderPlanetForm() {
    QWidget* window = fMain->planetForm()->window();
    QImage image(window->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // Only DrawChildren is passed, so the window background is not painted and any area nothing
    // draws stays transparent.
    window->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

QString WidgetFixture::settingsText() const {
    QFile file(gblSettingsFile);
    // A missing or unreadable file gives an empty string rather than a failure.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}
