#pragma once
// The window level the settings file stores: "0" below every other window,
// "1" among them (normal), "2" above them. Read here alone, wherever it is
// read: the window system chosen before start, and the level applied to the
// running window, must never read one stored text two ways.
#include <QString>
#include <optional>

inline constexpr int WINDOW_LEVEL_NORMAL = 1;

// The level a stored text names: a number that is exactly 0, 1 or 2 ("2",
// " 2.0 "). Nothing for any other text: empty, not a number ("abc", "nan",
// "2abc") or another number ("0.5", "-1", "1e10").
std::optional<int> fStoredWindowLevel(const QString& stored);

// The level the program runs at: the stored one, else normal.
int fWindowLevel(const QString& stored);
