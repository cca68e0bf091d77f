// TRadioGroup: a captioned group of radio buttons with one chosen index.
#pragma once

#include <QGroupBox>
#include <QRadioButton>
#include <QStringList>
#include <vector>

class QButtonGroup;

class TRadioGroup : public QGroupBox {
    Q_OBJECT

public:
    TRadioGroup(const QString& caption, const QStringList& items, QWidget* parent);

    int ItemIndex() const { return itemIndex_; }
    // Chooses an item as a click on it does: Click follows whenever the index changes.
    void SetItemIndex(int index);

    int ItemCount() const { return static_cast<int>(buttons_.size()); }
    QString ItemText(int index) const;
    void SetItemText(int index, const QString& text);
    QRadioButton* Button(int index) const { return buttons_.at(static_cast<std::size_t>(index)); }

signals:
    // The chosen index has changed, by the user or by the program.
    void Click();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void ButtonToggled(int index, bool checked);
    // Spreads the items evenly over the space below the caption, one row each.
    void ArrangeButtons();

    std::vector<QRadioButton*> buttons_;
    QButtonGroup* exclusive_;
    int itemIndex_ = -1;
};
