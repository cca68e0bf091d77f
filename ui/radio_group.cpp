// TRadioGroup's items, their chosen index and their arrangement.
#include "ui/radio_group.h"

#include <QButtonGroup>
#include <QEvent>
#include <QRadioButton>

TRadioGroup::TRadioGroup(const QString& caption, const QStringList& items, QWidget* parent)
    : QGroupBox(caption, parent), exclusive_(new QButtonGroup(this))
{
    for (const QString& text : items) {
        const int index = ItemCount();
        auto* button = new QRadioButton(text, this);
        button->setObjectName(QStringLiteral("Item%1").arg(index));
        exclusive_->addButton(button, index);
        connect(button, &QRadioButton::toggled, this,
                [this, index](bool checked) { ButtonToggled(index, checked); });
        buttons_.push_back(button);
    }
    ArrangeButtons();
}

void TRadioGroup::SetItemIndex(int index)
{
    Q_ASSERT(index >= 0 && index < ItemCount());
    // Checking the button runs ButtonToggled, the same road a click takes.
    Button(index)->setChecked(true);
}

QString TRadioGroup::ItemText(int index) const
{
    return Button(index)->text();
}

void TRadioGroup::SetItemText(int index, const QString& text)
{
    Button(index)->setText(text);
}

void TRadioGroup::ButtonToggled(int index, bool checked)
{
    if (!checked || index == itemIndex_)
        return;
    itemIndex_ = index;
    // Tab stops at the chosen item only; the arrow keys move between the items.
    for (int i = 0; i < ItemCount(); ++i)
        Button(i)->setFocusPolicy(i == index ? Qt::StrongFocus : Qt::ClickFocus);
    emit Click();
}

void TRadioGroup::resizeEvent(QResizeEvent* event)
{
    QGroupBox::resizeEvent(event);
    ArrangeButtons();
}

void TRadioGroup::changeEvent(QEvent* event)
{
    QGroupBox::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        ArrangeButtons();
}

void TRadioGroup::ArrangeButtons()
{
    if (buttons_.empty())
        return;
    const QRect area = contentsRect().adjusted(4, 0, -2, -2);
    const int rowHeight = area.height() / ItemCount();
    for (int i = 0; i < ItemCount(); ++i)
        Button(i)->setGeometry(area.x(), area.y() + i * rowHeight, area.width(), rowHeight);
}
