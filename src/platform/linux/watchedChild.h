#pragma once
// A program started as a child of this process and reaped when it ends,
// without waiting for it: its parent is this program for as long as both run
// (an elevation prompt asks about its parent), and it outlives the program
// when the program ends first.
#include "platform/linux/shellRequests.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace platform {

// Starts the executable at path with args in workingFolder; ended gets how it
// ended, from the event loop, once it has been reaped. False, and ended never
// runs, when it could not be started or there is no event loop to watch it from.
bool fStartWatchedChild(const QString& path, const QStringList& args, const QString& workingFolder,
                        std::function<void(ProcessEnd)> ended);

} // namespace platform
