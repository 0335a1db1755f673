#pragma once
// What a key pressed on the planet does.

// F5 reloads.
void getkeypress(int KeyCode, int Shift);
