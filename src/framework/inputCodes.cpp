/*
 * Translates Qt mouse buttons, modifiers and keys into integer codes. Button codes and button
 * masks share the bits 1, 2 and 4. Wheel key states use a separate layout in which Ctrl is 8, not
 * 2. For key codes, letters and digits pass through unchanged, F1 to F24 are computed, and the
 * other keys come from a small table. Any input without a mapping gives 0.
 */
#include "framework/inputCodes.h"

#include <array>

namespace fw {

int fButtonCode(Qt::MouseButton button) {
    switch (button) {
    case Qt::LeftButton:
        return 1;
    case Qt::RightButton:
        return 2;
    case Qt::MiddleButton:
        return 4;
    default:
        // Other buttons, such as back and forward, give 0 and add nothing to a mask.
        return 0;
    }
}

int fButtonMask(Qt::MouseButtons buttons) {
    int mask = 0;
    // Only these three are tested; left with middle gives 1 | 4 = 5.
    for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        if (buttons & b) {
            mask |= fButtonCode(b);
        }
    }
    return mask;
}

int fShiftMask(Qt::KeyboardModifiers modifiers) {
    // Meta is not mapped; Ctrl with Shift gives 2 | 1 = 3.
    return ((modifiers & Qt::ShiftModifier) ? 1 : 0) | ((modifiers & Qt::ControlModifier) ? 2 : 0) |
           ((modifiers & Qt::AltModifier) ? 4 : 0);
}

int fWheelKeys(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers) {
    // Buttons and modifiers share one mask here: the left button with Ctrl held gives 0x01 | 0x08
    // = 9.
    return ((buttons & Qt::LeftButton) ? 0x01 : 0) | ((buttons & Qt::RightButton) ? 0x02 : 0) |
           ((modifiers & Qt::ShiftModifier) ? 0x04 : 0) |
           ((modifiers & Qt::ControlModifier) ? 0x08 : 0) |
           ((buttons & Qt::MiddleButton) ? 0x10 : 0);
}

int fVirtualKey(int qtKey) {
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)) {
        return qtKey; // the same ASCII codes
    }
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) {
        // Relies on Qt's F-key values being consecutive: F1 gives 112, F5 gives 116 and F24 gives
        // 135.
        return 112 + (qtKey - Qt::Key_F1);
    }
    struct Pair {
        int qt;
        int vk;
    };
    // Return and Enter both map to 13, so the two cannot be told apart by code; the lookup is a
    // linear scan.
    static constexpr std::array<Pair, 22> table{{
        {Qt::Key_Backspace, 8}, {Qt::Key_Tab, 9},      {Qt::Key_Return, 13}, {Qt::Key_Enter, 13},
        {Qt::Key_Shift, 16},    {Qt::Key_Control, 17}, {Qt::Key_Alt, 18},    {Qt::Key_Pause, 19},
        {Qt::Key_CapsLock, 20}, {Qt::Key_Escape, 27},  {Qt::Key_Space, 32},  {Qt::Key_PageUp, 33},
        {Qt::Key_PageDown, 34}, {Qt::Key_End, 35},     {Qt::Key_Home, 36},   {Qt::Key_Left, 37},
        {Qt::Key_Up, 38},       {Qt::Key_Right, 39},   {Qt::Key_Down, 40},   {Qt::Key_Insert, 45},
        {Qt::Key_Delete, 46},   {Qt::Key_Menu, 93},
    }};
    for (const Pair& p : table) {
        if (p.qt == qtKey) {
            return p.vk;
        }
    }
    // Any key not matched above, including punctuation, yields 0.
    return 0;
}

} // namespace fw
