#pragma once

// The strip the desktop keeps for itself at the top of the primary screen
// (its panel).
namespace DesktopPanel {
// The panel's height, the lowest y windows should use; 0 without a panel or
// without a graphical application.
int topHeight();
} // namespace DesktopPanel
