#pragma once

// Removes the window's _NET_WM_PID, as a window of a program that does not
// name its process has none. Call before the window is shown.
void removeProcessId(unsigned long window);
