// The wheel filter: a notch over a control without the focus passes it by.
#include "ui/wheel_focus.h"

#include <QEvent>
#include <QWidget>

namespace ui {
namespace {

class TWheelNeedsFocus : public QObject {
public:
    explicit TWheelNeedsFocus(QWidget& control) : QObject(&control), control_(control)
    {
        control.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != &control_ || event->type() != QEvent::Wheel || control_.hasFocus())
            return false;
        // Ignored, the event travels on to the parents as if the control were not there.
        event->ignore();
        return true;
    }

private:
    QWidget& control_;
};

} // namespace

void TurnWheelOnlyWhenFocused(QWidget& control)
{
    // Without the wheel in its policy, a notch over the control does not hand it the focus.
    if (control.focusPolicy() == Qt::WheelFocus)
        control.setFocusPolicy(Qt::StrongFocus);
    new TWheelNeedsFocus(control);
}

} // namespace ui
