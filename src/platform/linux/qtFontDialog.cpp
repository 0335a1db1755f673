#include "platform/linux/qtFontDialog.h"

#include "platform/quietly.h"

#include <QFontDialog>
#include <QGroupBox>
#include <QLineEdit>

namespace platform {

namespace {

QFont fInitialFont(const FontSelection& initial) {
    QFont font(initial.face);
    if (initial.points > 0) {
        font.setPointSizeF(initial.points);
    }
    if (initial.weight > 0) {
        font.setWeight(QFont::Weight(qBound(1, initial.weight, 1000)));
    }
    font.setItalic(initial.italic);
    font.setUnderline(initial.underline);
    return font;
}

// Colour, underline and strike-out are not the chooser's business here. The
// sample shares a row with them and takes no height of its own, so it keeps
// the row's height or it would shrink to nothing.
void hideEffects(QFontDialog& dialog) {
    auto* sample = dialog.findChild<QLineEdit*>(QStringLiteral("qt_fontDialog_sampleEdit"));
    for (QGroupBox* box : dialog.findChildren<QGroupBox*>()) {
        if (box->title() == QFontDialog::tr("Effects")) {
            if (sample && sample->parentWidget()) {
                sample->parentWidget()->setMinimumHeight(box->sizeHint().height());
            }
            box->hide();
        }
    }
}

std::optional<FontSelection> fAskForFont(const FontSelection& initial) {
    QFontDialog dialog(fInitialFont(initial));
    dialog.setOption(QFontDialog::DontUseNativeDialog);
    hideEffects(dialog);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    const QFont chosen = dialog.selectedFont();
    return FontSelection{chosen.family(), chosen.pointSizeF(), chosen.weight(), chosen.italic(),
                         chosen.underline()};
}

} // namespace

std::optional<FontSelection> QtFontDialog::chooseFont(const FontSelection& initial) {
    return quietly(std::optional<FontSelection>(), [&] { return fAskForFont(initial); });
}

} // namespace platform
