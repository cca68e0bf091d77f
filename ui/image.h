// TImage: a picture control that carries a Tag, as the type previews do.
#pragma once

#include <QLabel>

class TImage : public QLabel {
    Q_OBJECT

public:
    TImage(int tag, const QPixmap& picture, QWidget* parent) : QLabel(parent), Tag(tag)
    {
        setPixmap(picture);
        setAlignment(Qt::AlignCenter);
    }

    int Tag;
};
