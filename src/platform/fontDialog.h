#pragma once
#include <QString>
#include <optional>

namespace platform {

// A font as a chooser takes and gives it. A weight of 0 is the face's normal
// weight; otherwise 1 to 1000, 400 normal and 700 bold.
struct FontSelection {
    QString face;
    double points = 0;
    int weight = 0;
    bool italic = false;
    bool underline = false;
};

// A modal font chooser without an owner window.
class IFontDialog {
public:
    virtual ~IFontDialog() = default;
    // Opens on initial; the font the user confirmed, or nullopt when cancelled.
    virtual std::optional<FontSelection> chooseFont(const FontSelection& initial) = 0;
};

} // namespace platform
