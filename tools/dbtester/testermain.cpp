#include "testermain.h"

#include "widget.h"

#include <QApplication>

// No translation is installed: the window and its lines read as written.
int runTester(QApplication &app)
{
    auto *window = new Widget;
    Widget::setLogWindow(window);
    qInstallMessageHandler(Widget::messageHandler);
    window->show();
    const int code = app.exec();
    Widget::setLogWindow(nullptr);
    delete window;
    return code;
}
