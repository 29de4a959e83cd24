// Kestrum: the access-panel service tool.
#include "mainwidget.h"
#include "toolkittranslation.h"

#include <QApplication>
#include <QFile>
#include <QLocale>
#include <QTranslator>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QTranslator translator;
    // The system's language, else English (the C locale too).
    if (translator.load(QLocale(), QStringLiteral("kestrum"), QStringLiteral("_"), QStringLiteral(":/translations"))
        || translator.load(QStringLiteral("kestrum_en"), QStringLiteral(":/translations")))
        app.installTranslator(&translator);
    // Qt's own buttons and dialogs in the same language.
    QTranslator toolkit;
    installToolkitTranslation(toolkit, translator.language().section(QLatin1Char('_'), 0, 0));
    // The desktop program's skin.
    QFile skin(QStringLiteral(":/skin/tarvo_win.qss"));
    if (skin.open(QIODevice::ReadOnly))
        app.setStyleSheet(QString::fromUtf8(skin.readAll()));
    MainWidget window;
    window.show();
    return app.exec();
}
