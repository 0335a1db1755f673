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
