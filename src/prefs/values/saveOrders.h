#pragma once
// The orders Save works in: the controls it gathers into their settings (by
// the name of their rows, which say the setting), and the keys it writes to
// the settings file.
#include <span>

std::span<const char* const> saveGatherOrder();
std::span<const char* const> saveWriteOrder();
