#pragma once
// What a fresh planet puts on the desktop, in the numbers the benchmarks share:
// the planet window's size and the picture drawn in it at the default zoom.
// The floor program draws the same, so start-up, memory and idle figures
// compare like with like.
#include <QPoint>
#include <QString>
#include <cmath>

namespace bench {

constexpr int WINDOW_SIDE = 1200;    // the planet window
constexpr double PICTURE_SIDE = 570; // the planet picture at zoom 1
constexpr double PICTURE_LEFT = 15;  // its place at zoom 1
constexpr double PICTURE_TOP = 27;
constexpr double DEFAULT_ZOOM = 0.25; // a fresh settings file's size
constexpr double MAX_ZOOM = 1.2;      // the largest Ctrl + wheel allows

inline int fPictureSide(double zoom) {
    return static_cast<int>(std::lround(PICTURE_SIDE * zoom));
}

inline QPoint fPictureOrigin(double zoom) {
    return {static_cast<int>(std::lround(PICTURE_LEFT * zoom)),
            static_cast<int>(std::lround(PICTURE_TOP * zoom))};
}

// The planet picture, relative to the folder the programs run from.
inline QString planetPicturePath(const QString& programFolder) {
    return programFolder + QStringLiteral("/resources/images/ovra.png");
}

// The variable that makes planet and the floor end after their first frame.
inline constexpr const char* EXIT_AFTER_FIRST_FRAME = "PLANET_BENCH_EXIT_AFTER_FIRST_FRAME";
// With it too, planet ends only once what it loads after its first frame (the
// preferences window) is loaded; planet_floor_dialog always ends so.
inline constexpr const char* END_AFTER_WINDOW_LOADED = "PLANET_BENCH_END_AFTER_WINDOW_LOADED";

} // namespace bench
