#pragma once
// The font chooser as Qt's own dialog, the same on every desktop.
#include "platform/fontDialog.h"

namespace platform {

class QtFontDialog : public IFontDialog {
public:
    std::optional<FontSelection> chooseFont(const FontSelection& initial) override;
};

} // namespace platform
