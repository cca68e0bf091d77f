// Controls that the mouse wheel turns only while they hold the keyboard focus.
#pragma once

class QWidget;

namespace ui {

// From now on the wheel changes the control only while it has the focus, and a wheel passing
// over it neither takes the focus nor changes it; the event goes on to the control's parents.
void TurnWheelOnlyWhenFocused(QWidget& control);

} // namespace ui
