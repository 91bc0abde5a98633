#pragma once

// Reserves a strip of height pixels at the top of the screen for the window
// (_NET_WM_STRUT and _NET_WM_STRUT_PARTIAL), as a desktop panel does. Set
// before the window is mapped.
void setTopStrut(unsigned long window, int height, int width);
