// The real font chooser: its effects section left out, and the sample of the
// face still shown in the room that section leaves.
#include "platform/linux/qtFontDialog.h"

#include <QApplication>
#include <QFontDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {
QFontDialog* fOpenDialog() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* dialog = qobject_cast<QFontDialog*>(w); dialog && dialog->isVisible()) {
            return dialog;
        }
    }
    return nullptr;
}
} // namespace

TEST(QtFontDialog, ShowsTheSampleTextWithoutTheEffects) {
    bool seen = false;
    QString sampleText;
    int sampleHeight = 0;
    int lineHeight = 0;
    bool effectsShown = true;
    // Looked at once the dialog is up, then cancelled; a deadline ends the wait.
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QFontDialog* dialog = fOpenDialog();
        if (!dialog) {
            return;
        }
        poll.stop();
        seen = QTest::qWaitForWindowExposed(dialog);
        const auto* sample =
            dialog->findChild<QLineEdit*>(QStringLiteral("qt_fontDialog_sampleEdit"));
        if (sample) {
            sampleText = sample->text();
            sampleHeight = sample->height();
            lineHeight = sample->fontMetrics().height();
        }
        effectsShown = false;
        for (const QGroupBox* box : dialog->findChildren<QGroupBox*>()) {
            effectsShown |= box->title() == QFontDialog::tr("Effects") && box->isVisible();
        }
        dialog->reject();
    });
    poll.start();
    QTimer::singleShot(10000, [] {
        if (QFontDialog* dialog = fOpenDialog()) {
            dialog->reject();
        }
    });
    platform::QtFontDialog chooser;
    EXPECT_FALSE(chooser.chooseFont({QStringLiteral("Centurion Light SF"), 8, 0, false, false}));
    ASSERT_TRUE(seen);
    EXPECT_FALSE(sampleText.isEmpty());
    EXPECT_GE(sampleHeight, lineHeight);
    EXPECT_FALSE(effectsShown);
}
