#pragma once
// The About page's version numbers from the build and its text from the
// program's about file.
class PrefsControls;

void loadPrefsAboutText(PrefsControls& controls);
