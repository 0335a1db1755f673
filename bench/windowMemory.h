#pragma once
// The resident memory a window adds to the program that loads it, each window
// measured in a process of its own (the benchmark started again with
// MEMORY_ARGUMENT and the window's name), so that neither inherits the other's
// caches and fonts.
#include <QString>
#include <functional>

class QWidget;

namespace bench {

inline constexpr const char* MEMORY_ARGUMENT = "--window-memory";

// In the child: prints the KiB the window adds once loaded hidden, and once
// shown and painted.
void printMemoryAdded(const std::function<QWidget&()>& loadHidden);

// In the parent: runs a child for measured and for baseline in turn, runs
// times each, and prints both figures with their ratios against goal.
void reportMemoryAdded(const QString& program, const char* measured, const char* baseline, int runs,
                       double goal);

} // namespace bench
