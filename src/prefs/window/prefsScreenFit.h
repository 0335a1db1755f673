#pragma once
// Keeping the preferences window within the screen's free area: a window too
// big for it (tall tabs on a screen with few logical pixels) is shown as a
// corner resize to fit would show it, so every button stays in reach.
class PrefsResizable;

// Runs at every size the shown window takes (a taller tab, the window manager's
// late answer to an earlier size, the real frame in place of the guessed one),
// not only when it opens; the sizes it sets on its way are not fitted again.
void fitPrefsToScreen(PrefsResizable& form);
