// PelkoTarvoDBTester: compares and updates the structure of the central database.
#include "widget.h"

#include <QApplication>
#include <QLocale>
#include <QTranslator>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QTranslator translator;
    // The system's language, else English (the C locale too).
    if (translator.load(QLocale(), QStringLiteral("dbtester"), QStringLiteral("_"), QStringLiteral(":/translations"))
        || translator.load(QStringLiteral("dbtester_en"), QStringLiteral(":/translations")))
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
