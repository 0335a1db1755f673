#pragma once
// Connects the widgets' right-click and the start-up's preferences calls to the
// menu and the preferences window.
void installMenuHooks();
