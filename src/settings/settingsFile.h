#pragma once
// Locating, reading and validating the settings file at start-up.
#include <QString>

// Where the settings file is: planet/settings.ini in the user's config folder.
QString fSettingsFilePath();

// Sets gblSettingsDir and gblSettingsFile, creating the folder and an empty
// file when they are missing.
void getToolSettingsFile();

// Reads every start-up key of the table from the file into its global, in table
// order; does nothing when the file does not exist.
void readSettingsFile(const QString& section, const QString& filePath);

// The value of key in the program's section, read before start-up reads the
// file: in the same pass as every key start-up reads, so that start-up finds
// them read and reads the file once.
QString fStoredBeforeStartUp(const QString& key, const QString& filePath);

// Gives every empty setting that has a default its default; writes nothing.
void validateInputs();
