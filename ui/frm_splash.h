// TFrmSplash: the picture shown for one tick of its timer while the program starts.
#pragma once

#include <QWidget>

class QTimer;
class TImage;

class TFrmSplash : public QWidget {
    Q_OBJECT

public:
    static constexpr int kClientWidth = 320;
    static constexpr int kClientHeight = 200;

    explicit TFrmSplash(QWidget* parent = nullptr);

    // Shows the window in front and paints it, then processes events until Timer1Timer has
    // run, and hides it again.
    void ShowForOneTick();

    TImage* Image1;
    QTimer* Timer1;

private:
    void Timer1Timer();
};
