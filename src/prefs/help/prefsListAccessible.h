#pragma once
// What a screen reader is told of a drop-down list that has been given a name:
// the name says what the list sets, the item it shows is its value, and its
// items stay reachable as its child. Without this Qt names a list on Linux by
// the item it shows, so "Window Level" would be read as "Normal".

// Makes Qt's accessibility ask here for named lists; once per process.
void installPrefsListAccessibility();
