// The style every window is drawn in: Fusion, with a visible mark on the focused button.
#pragma once

namespace ui {

// Makes the program's style the application's. Fusion on its own draws a focused button like
// the default button, and only after the keyboard has moved the focus; this style adds a
// dotted frame inside any push button that holds the focus, however it came there.
void UseProgramStyle();

} // namespace ui
