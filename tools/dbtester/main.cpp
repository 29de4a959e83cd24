// PelkoTarvoDBTester: compares and updates the structure of the central database.
#include "widget.h"

#include <QApplication>
#include <QLocale>
#include <QTranslator>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QTranslator translator;
    if (translator.load(QLocale(), QStringLiteral("dbtester"), QStringLiteral("_"), QStringLiteral(":/translations")))
        app.installTranslator(&translator);
    auto *window = new Widget;
    Widget::setLogWindow(window);
    qInstallMessageHandler(Widget::messageHandler);
    window->show();
    const int code = app.exec();
    Widget::setLogWindow(nullptr);
    delete window;
    return code;
}
