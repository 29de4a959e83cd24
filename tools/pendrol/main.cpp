// Pendrol: the monthly records tool; its connection comes from tarvo.ini beside the program.
#include "pendrolwidget.h"
#include "toolkittranslation.h"

#include <QApplication>
#include <QDateTime>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

namespace {
QPointer<PendrolWidget> g_window;

void messageHandler(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    const char *prefix = "";
    switch (type) {
    case QtDebugMsg: prefix = "D: "; break;
    case QtInfoMsg: prefix = "I: "; break;
    case QtWarningMsg: prefix = "W: "; break;
    case QtCriticalMsg: prefix = "C: "; break;
    case QtFatalMsg: prefix = "F: "; break;
    }
    if (g_window)
        g_window->appendLog(QStringLiteral("%1 %2 %3")
                                .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyMMdd-hhmmss ")),
                                     QLatin1String(prefix), text));
}
} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QTranslator translator;
    // The system's language, else English (the C locale too).
    if (translator.load(QLocale(), QStringLiteral("pendrol"), QStringLiteral("_"), QStringLiteral(":/translations"))
        || translator.load(QStringLiteral("pendrol_en"), QStringLiteral(":/translations")))
        app.installTranslator(&translator);
    // Qt's own buttons and dialogs in the same language.
    QTranslator toolkit;
    installToolkitTranslation(toolkit, translator.language().section(QLatin1Char('_'), 0, 0));
    PendrolWidget window;
    g_window = &window;
    qInstallMessageHandler(messageHandler);
    window.show();
    const int rc = app.exec();
    qInstallMessageHandler(nullptr);
    return rc;
}
