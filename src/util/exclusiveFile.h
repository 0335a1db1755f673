#pragma once
#include <QString>

// Creates an empty file at path only if nothing is there yet: a file that
// appeared meanwhile is never truncated or replaced. True when this call made it.
bool fCreateEmptyFileExclusively(const QString& path);
