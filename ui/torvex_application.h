// TTorvexApplication: the application object, whose message loop shows every failure that
// reaches it and goes on.
#pragma once

#include <QApplication>

class TTorvexApplication : public QApplication {
public:
    // Sets the program's names, icon and style before any window is made.
    TTorvexApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};
