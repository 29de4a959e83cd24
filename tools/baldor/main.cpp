// Baldor: moves a central database between the local server and the hosting server.
#include "baldorwidget.h"
#include "toolkittranslation.h"

#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QLocale>
#include <QTranslator>

#include <cstdio>
#include <cstdlib>

namespace {
// A relative name, so the log lands in the folder the program is started from. An empty name sends
// the lines to the console instead.
QString g_logFileName = QStringLiteral("baldor.log");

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
    const QByteArray line = (QDateTime::currentDateTime().toString(QStringLiteral("yyMMdd-hhmmss ")) + QLatin1String(prefix)
                             + text + QLatin1Char('\n')).toUtf8();
    QFile file(g_logFileName);
    // Opened and closed for each message, so a crash loses no earlier line. A file that cannot be
    // opened falls back to stdout or stderr.
    if (!g_logFileName.isEmpty() && file.open(QIODevice::Append | QIODevice::Text)) {
        file.write(line);
        file.close();
    } else {
        FILE *out = type == QtDebugMsg || type == QtInfoMsg ? stdout : stderr;
        fwrite(line.constData(), 1, size_t(line.size()), out);
        fflush(out);
    }
    // Comes last, so the fatal text is already written out when the process ends.
    if (type == QtFatalMsg)
        abort();
}
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication::setOrganizationName(QStringLiteral("ZELVANO"));
    QCoreApplication::setApplicationName(QStringLiteral("Baldor"));
    QApplication app(argc, argv);
    // Cleared before the handler is installed, so no line of this run reaches the file.
    if (app.arguments().contains(QStringLiteral("--no-log")))
        g_logFileName.clear();
    qInstallMessageHandler(messageHandler);
    // Installing does not pass ownership: both translators must outlive the event loop, as they do
    // here on the stack of main.
    QTranslator translator;
    // The system's language, else English (the C locale too).
    if (translator.load(QLocale(), QStringLiteral("baldor"), QStringLiteral("_"), QStringLiteral(":/translations"))
        || translator.load(QStringLiteral("baldor_en"), QStringLiteral(":/translations")))
        app.installTranslator(&translator);
    // Qt's own buttons and dialogs in the same language.
    QTranslator toolkit;
    // Only the part before the first underscore is passed on, "de_AT" as "de".
    installToolkitTranslation(toolkit, translator.language().section(QLatin1Char('_'), 0, 0));
    qInfo("%s", "");
    qInfo("Baldor %s", qPrintable(BaldorWidget::version()));
    BaldorWidget window;
    window.show();
    return app.exec();
}
