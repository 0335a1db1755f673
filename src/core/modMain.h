#pragma once
// Start-up: the entry point and the sequence that builds the running widget.
#include <QString>

// The entry point; returns the process's exit status when the loop ends.
int Main();
void main_routine();

void initialiseGlobalVars();
void addImagesToImageList();
// Starts decoding the planet's picture, unless the run only asks to unhide.
void decodePlanetAhead(const QString& commandLine);
void adjustMainControls();
void checkFirstTime();
void handleUnhideMode(const QString& commandLine);

// The arguments after the program name, as one string.
QString fCommandLine();
