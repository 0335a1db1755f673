#pragma once
// The tables of the pages, one file each, and of the button row below them.
#include "prefs/model/prefsRows.h"

std::span<const PrefsRow> generalPageRows();
std::span<const PrefsRow> configPageRows();
std::span<const PrefsRow> fontsPageRows();
std::span<const PrefsRow> soundsPageRows();
std::span<const PrefsRow> positionPageRows();
std::span<const PrefsRow> developmentPageRows();
std::span<const PrefsRow> windowPageRows();
std::span<const PrefsRow> aboutPageRows();
// The controls of the window itself, outside the pages.
std::span<const PrefsRow> buttonRowRows();
