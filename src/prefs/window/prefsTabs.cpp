#include "prefs/window/prefsTabs.h"

#include <array>
#include <cstring>

namespace {

constexpr qint32 ICON_LEFT = 160;
constexpr qint32 ICON_TOP = 225;

constexpr std::array tabs = std::to_array<PrefsTab>({
    {"general", "fraGeneralButton", 240, 930, "imgGeneral", "imgGeneralClicked", "General",
     "fraGeneral", "General", 3422, "general", 165, ICON_TOP, generalPageRows, true},
    {"config", "fraConfigButton", 1215, 930, "imgConfig", "imgConfigClicked", "Config.",
     "fraConfig", "Configuration", 4852, "config", 165, ICON_TOP, configPageRows, true},
    {"fonts", "fraFontsButton", 2280, 930, "imgFonts", "imgFontsClicked", "Fonts", "fraFonts",
     "Fonts", 3615, "font", 180, 195, fontsPageRows, true},
    {"sounds", "fraSoundsButton", 3315, 930, "imgSounds", "imgSoundsClicked", "Sounds", "fraSounds",
     "Sounds", 1965, "sounds", ICON_LEFT, ICON_TOP, soundsPageRows, true},
    {"position", "fraPositionButton", 4410, 930, "imgPosition", "imgPositionClicked", "Position",
     "fraPosition", "Position", 7440, "position", ICON_LEFT, ICON_TOP, positionPageRows, true},
    {"development", "fraDevelopmentButton", 5490, 1065, "imgDevelopment", "imgDevelopmentClicked",
     "Development", "fraDevelopment", "Development", 6663, "development", ICON_LEFT, ICON_TOP,
     developmentPageRows, true},
    {"window", "fraWindowButton", 6615, 975, "imgWindow", "imgWindowClicked", "Window", "fraWindow",
     "Window", 6300, "windows", ICON_LEFT, ICON_TOP, windowPageRows, true},
    {"about", "fraAboutButton", 7695, 975, "imgAbout", "imgAboutClicked", "About", "fraAbout",
     "About", 8580, "about", ICON_LEFT, ICON_TOP, aboutPageRows, false},
});

constexpr std::array<const char*, 8> lastTabOrder = {"general", "config", "position", "development",
                                                     "fonts",   "sounds", "window",   "about"};

} // namespace

std::span<const PrefsTab> prefsTabs() {
    return tabs;
}

const PrefsTab* fFindPrefsTab(const char* key) {
    for (const PrefsTab& tab : tabs) {
        if (std::strcmp(tab.key, key) == 0) {
            return &tab;
        }
    }
    return nullptr;
}

const PrefsTab& fAboutTab() {
    return tabs.back();
}

std::span<const char* const> showLastTabOrder() {
    return lastTabOrder;
}
