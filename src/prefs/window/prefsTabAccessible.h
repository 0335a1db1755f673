#pragma once
// What a screen reader is told of a tab button: a page tab named by its
// caption, described by its page's caption, selected when its page shows,
// pressed to select it. The icons and caption inside it are not read apart.

// Makes Qt's accessibility ask here for the tab buttons; once per process.
void installPrefsTabAccessibility();
