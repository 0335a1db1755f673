#pragma once
// What a key pressed on the planet does.

// Shift (alone or held) arms the next double-click to open gblOpenFile; F5 reloads.
void getkeypress(int KeyCode, int Shift);
