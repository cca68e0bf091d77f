// The program's style: Fusion with a dotted focus frame on push buttons.
#include "ui/program_style.h"

#include <QApplication>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionButton>

namespace ui {
namespace {

class TProgramStyle : public QProxyStyle {
public:
    TProgramStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        QProxyStyle::drawControl(element, option, painter, widget);
        if (element == CE_PushButton && (option->state & State_HasFocus))
            DrawFocusFrame(*option, *painter, widget);
    }

private:
    // A dotted line round the caption in the text colour, as focus has long been shown.
    void DrawFocusFrame(const QStyleOption& option, QPainter& painter, const QWidget* widget) const
    {
        const QRect frame = subElementRect(SE_PushButtonFocusRect, &option, widget)
                                .adjusted(1, 1, -1, -1)
                                .intersected(option.rect.adjusted(3, 3, -3, -3));
        painter.save();
        QPen pen(option.palette.color(QPalette::ButtonText), 1, Qt::DotLine);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(frame.adjusted(0, 0, -1, -1));
        painter.restore();
    }
};

} // namespace

void UseProgramStyle()
{
    QApplication::setStyle(new TProgramStyle);
}

} // namespace ui
