// Kestrum: the access-panel service tool.
#include "mainwidget.h"

#include <QApplication>
#include <QLocale>
#include <QTranslator>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QTranslator translator;
    if (translator.load(QLocale(), QStringLiteral("kestrum"), QStringLiteral("_"), QStringLiteral(":/translations")))
        app.installTranslator(&translator);
    MainWidget window;
    window.show();
    return app.exec();
}
