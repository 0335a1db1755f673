#pragma once
// Start-up: the entry point and the sequence that builds the running widget.
#include <QString>

// The entry point; returns the process's exit status when the loop ends.
int Main();
void main_routine();

void initialiseGlobalVars();
void addImagesToImageList();
void adjustMainControls();
void checkFirstTime();
void handleUnhideMode(const QString& commandLine);

// The arguments after the program name, as one string.
QString fCommandLine();
