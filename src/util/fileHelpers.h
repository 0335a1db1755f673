#pragma once
// Queries on files and folders, and where the program's own files live.
#include <QString>

// A regular file that can be opened for reading; a folder, an empty path or an
// unreadable file gives false.
bool fFExists(const QString& path);

// The path exists and is a folder.
bool fDirExists(const QString& path);

// The folder for a shell folder number, without a trailing "/"; only 26 (the
// user's application data: $XDG_CONFIG_HOME when absolute, else ~/.config) is
// known, any other number gives "".
QString fSpecialFolder(int csidl);

// Fills text with the file's text, or appends it when append is true. A missing
// file, or one that cannot be read, leaves text as it was.
void LoadFileToTB(QString& text, const QString& path, bool append);

// The folder of the running executable, symlinks resolved, without a trailing "/".
QString fProgramFolder();

// Makes fProgramFolder() return folder; an empty folder removes the override.
void setProgramFolderForTests(const QString& folder);

// A file beside the executable, from a path relative to the program folder that
// may use "\" and any case of its first folder ("\Resources\images\ovra.png").
QString fProgramPath(const QString& relative);
