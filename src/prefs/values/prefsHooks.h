#pragma once
// What the preferences window calls but does not own: commands of the layers
// above it (the menu's link commands, the about panel, applying the settings to
// the running widget). Each is an empty hook until its owner fills it in;
// callHook then does nothing.
#include <QString>
#include <functional>

struct PrefsHooks {
    std::function<void()> adjustMainControls;
    std::function<void()> aboutClickEvent;
    std::function<void()> mnuLatest_Click;
    std::function<void()> mnuFacebook_Click;
    std::function<void()> mnuCoffee_ClickEvent;
    std::function<void()> mnuSupport_ClickEvent;
    // Asks with prompt and on Yes opens the source-code page.
    std::function<void(const QString& prompt)> openSourceLinkOnConfirmation;
};

PrefsHooks& prefsHooks();
