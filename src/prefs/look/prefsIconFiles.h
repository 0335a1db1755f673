#pragma once
// The tab icons beside the program: which size of picture the preferences
// window shows at its current width, and the files the pictures come from.
#include <QString>
#include <QtGlobal>
#include <array>

// The word each tab's icon files carry, in the order the tabs load their icons.
inline constexpr std::array<const char*, 8> kTabIconWords{
    "config", "general", "position", "font", "development", "sounds", "windows", "about"};

// The size words of the normal icons, smallest first: the icon's size in twips.
inline constexpr std::array<int, 5> kTabIconSizeWords{600, 730, 834, 940, 1010};

// The size word the pressed icons always use, whatever the window's size.
inline constexpr int kPressedTabIconSizeWord = 600;

// The size word for a window outerWidthTwips wide while corner resizing is on:
// 600 below 10500, 730 from 10500, 834 from 12000, 940 from 13500, 1010 from 15000.
int fPrefsIconSize(qint32 outerWidthTwips);

// imagesFolder/<word>-icon-<shade>-<sizeWord>.jpg
QString fTabIconFile(const QString& imagesFolder, const QString& word, const QString& shade,
                     int sizeWord);

// imagesFolder/<word>-icon-<shade>-600-clicked.jpg
QString fTabIconPressedFile(const QString& imagesFolder, const QString& word, const QString& shade);
