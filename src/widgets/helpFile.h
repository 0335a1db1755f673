#pragma once
// The help file, as the Help button and the menu's help entry open it: the
// compiled help where the desktop has a program for it, otherwise its HTML
// copy in the browser.
#include <QString>

// Where the compiled help lies, whose absence each caller explains in its own words.
QString fHelpFilePath();
// The first page of the HTML copy built beside the compiled help.
QString fHelpPagePath();

// Opens the help. An opener that refuses the compiled help is given the HTML
// copy; one that refuses that too is reported as an error of procedure in where.
void openHelpFile(const char* procedure, const char* where);
