// The windows' font and their centring on the screen.
#include "ui/form_style.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace ui {

QFont FormFont(int pixelSize)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    return font;
}

void PlaceLabel(QLabel& label, QRect geometry)
{
    // The label needs its text and font set before this call, because sizeHint is computed from
    // both.
    geometry.setWidth(std::max(geometry.width(), label.sizeHint().width()));
    label.setGeometry(geometry);
}

void CenterOnScreen(QWidget& window, QSize outerSize)
{
    QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return;
    const QRect area = screen->availableGeometry();
    // The area's own corner is added because it need not be 0, 0: in an area of 1920 x 1040 at 0,
    // 40, an 800 x 600 frame goes to 560, 260.
    window.move(area.x() + (area.width() - outerSize.width()) / 2,
                area.y() + (area.height() - outerSize.height()) / 2);
}

} // namespace ui
