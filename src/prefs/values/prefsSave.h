#pragma once
// The orders Save works in: which control fills which setting, and which keys
// it writes to the settings file.
#include <QString>
#include <span>

struct GatherRow {
    const char* control;
    QString* setting;
};

std::span<const GatherRow> saveGatherOrder();
std::span<const char* const> saveWriteOrder();

// The name start at login is registered under, and the program it starts.
inline constexpr auto START_AT_LOGIN_NAME = "planetWidget";
QString fStartAtLoginProgram();
