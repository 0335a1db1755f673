// The program's own wiring of the calls up a layer: after start-up's install
// every hook is set, so none of them is a silent no-op in the running program.
#include "widgetFixture.h"

#include "core/Module1.h"
#include "util/programHooks.h"

#include <functional>
#include <variant>

namespace {

using Hook =
    std::variant<std::function<void()> ProgramHooks::*, std::function<bool()> ProgramHooks::*,
                 std::function<void(QPoint)> ProgramHooks::*,
                 std::function<void(const QString&)> ProgramHooks::*>;

struct NamedHook {
    const char* name;
    Hook hook;
};

// Every hook but firstFrame, which start-up sets only while it waits for the
// planet's first frame.
const NamedHook installedHooks[] = {
    {"reloadWidget", &ProgramHooks::reloadWidget},
    {"formUnload", &ProgramHooks::formUnload},
    {"prefsIsVisible", &ProgramHooks::prefsIsVisible},
    {"showPrefs", &ProgramHooks::showPrefs},
    {"popupMainMenu", &ProgramHooks::popupMainMenu},
    {"popupMainMenuAt", &ProgramHooks::popupMainMenuAt},
    {"settingChangedByProgram", &ProgramHooks::settingChangedByProgram},
    {"screenChanged", &ProgramHooks::screenChanged},
    {"adjustMainControls", &ProgramHooks::adjustMainControls},
};

// A hook added to the registry without a line above fails to compile here.
static_assert(sizeof(ProgramHooks) ==
              (std::size(installedHooks) + 1) * sizeof(std::function<void()>));

class HookWiring : public WidgetFixture {};

TEST_F(HookWiring, StartUpsInstallLeavesNoHookUnset) {
    for (const NamedHook& named : installedHooks) {
        std::visit([&](auto member) { EXPECT_FALSE(programHooks().*member) << named.name; },
                   named.hook);
    }
    installProgramHooks();
    for (const NamedHook& named : installedHooks) {
        std::visit([&](auto member) { EXPECT_TRUE(programHooks().*member) << named.name; },
                   named.hook);
    }
}

} // namespace
