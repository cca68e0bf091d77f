// TImage: a picture control that carries a Tag, as the type previews do, and tells of a click.
#pragma once

#include <QLabel>
#include <QMouseEvent>

class TImage : public QLabel {
    Q_OBJECT

public:
    TImage(int tag, const QPixmap& picture, QWidget* parent) : QLabel(parent), Tag(tag)
    {
        setPixmap(picture);
        setAlignment(Qt::AlignCenter);
    }

    int Tag;

signals:
    // The left button was pressed and let go over the picture.
    void Clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton)
            event->accept();
        else
            QLabel::mousePressEvent(event);
    }

    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            emit Clicked();
        QLabel::mouseReleaseEvent(event);
    }
};
