/*
 * Starts the program in one of three ways, chosen from the raw arguments: print the help, run an
 * option that prints or writes files and ends, or open the main window. Help is looked for first
 * and needs no Qt application object. The other two each create their own application object, load
 * the required versions and settle the data directory before doing anything else. The window path
 * then sets up the log, registers the screens and enters the event loop.
 */
#include "componentversions.h"
#include "processglobals.h"
#include "programlog.h"
#include "schemasetup.h"
#include "screens.h"
#include "shellconfig.h"
#include "tarvowindow.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTextStream>

#include <cstdio>

namespace {

// Prints a text file to standard output line by line, in the local encoding and without
// surrounding blanks. A file that can't be opened is logged and prints nothing; the caller gets no
// result to test.
void putFileContents(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qCritical("putFileContents() - cannot open '%s' for read!", qPrintable(path));
        return;
    }
    QTextStream in(&file);
    while (!in.atEnd()) {
        QString line = in.readLine().trimmed();
        // Cuts the line at an embedded NUL, so "ab", NUL, "cd" prints as "ab".
        const int nul = int(line.indexOf(QChar(0)));
        if (nul >= 0)
            line.truncate(nul);
        std::printf("%s\n", line.toLocal8Bit().constData());
    }
    std::fflush(stdout);
}

// After the first line (version and build stamp).
const char kHelp[] =
    "Usage: Tarvo [options]\n"
    "  --ini FILE              settings file instead of <data directory>/tarvo.ini\n"
    "  --logs-path DIR         folder of the log file\n"
    "  --no-log                write no log file\n"
    "  --disable-message-handler  log to the terminal only\n"
    "  --put-vers              print the minimum versions of the components this program\n"
    "                          works with, its own version (Tarvo) and build stamp (BUILD)\n"
    "  --put-update-list       print the files of an update\n"
    "  --put-sql [DIR]         write the database scripts (exit code: files not written)\n"
    "  --force-server          act as the server installation\n"
    "  --force-migrate-postprocess  run the tasks after schema migrations again\n"
    "  -h, --help              show this text\n"
    "The data directory is TARVO_DATA_DIR, else the one recorded for this program, else the\n"
    "user's application data folder. The language is the ini key global/language (SK, EN,\n"
    "DE), else the system's language (English for the C locale), else Slovak.\n";

// The options that print or write files and end: answered without a window system.
int runPrintingOption(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    initRequiredVersions();
    DataDirHelper::getDataDir(true);

    // Index 0 is the program's own path, so a real option is found at 1 or later. When several of
    // these options are given, the order of the checks decides: versions, then the update list,
    // then the scripts.
    if (args.indexOf(QStringLiteral("--put-vers")) > 0) {
        putComponentVersions(QLatin1String(Shell::programVersion), QLatin1String(Shell::buildStamp));
        return 0;
    }
    if (args.indexOf(QStringLiteral("--put-update-list")) > 0) {
        putFileContents(QStringLiteral(":/libs-files.txt"));
        putFileContents(QStringLiteral(":/update-list.txt"));
        return 0;
    }

    // Set up after the two listing options have returned, so the log is started for the script
    // export alone.
    ProgramLog::setup(args, &app);
    const int putSql = int(args.indexOf(QStringLiteral("--put-sql")));
    // The folder is the argument after the option. With "Tarvo --put-sql out" the option is at 1
    // and 2 < 3, so "out" is taken; with nothing after it, 2 < 2 fails and the current directory
    // is used.
    QString dir = putSql + 1 < args.size() ? args.at(putSql + 1) : QDir::currentPath();
    dir = QFileInfo(dir).absoluteFilePath();
    // putSql logs the folder, each file it could not write and the count.
    return SchemaSetup::putSql(dir);
}

} // namespace

int main(int argc, char *argv[])
{
    // Verbose start-up lines until tarvo.ini gives its own level in the main window.
    Tarvo::setDebugLevel(1);
    // Qt builds per-user data and settings locations from these two names, so they are set before
    // any application object or data directory lookup. The second one comes out as "Tarvo_2.0".
    QCoreApplication::setOrganizationName(QLatin1String(Shell::organisationName));
    QCoreApplication::setApplicationName(QStringLiteral("Tarvo_%1.%2").arg(2).arg(0));
    // Answered before any window system is needed.
    for (int i = 1; i < argc; ++i) {
        const QByteArray a(argv[i]);
        if (a == "--help" || a == "-help" || a == "-h" || a == "-?") {
            std::printf("Tarvo %s (BUILD: %s) - time and attendance\n",
                        qPrintable(normalizeVersion(QLatin1String(Shell::programVersion))), Shell::buildStamp);
            std::fputs(kHelp, stdout);
            return 0;
        }
    }
    // A separate pass after the help check, so "--put-sql --help" shows the help and writes no
    // files.
    for (int i = 1; i < argc; ++i) {
        const QByteArray a(argv[i]);
        if (a == "--put-vers" || a == "--put-update-list" || a == "--put-sql")
            return runPrintingOption(argc, argv);
    }
    QApplication app(argc, argv);
    // Read back from Qt and not from argv, because QApplication removes the options it handles
    // itself, such as -style.
    const QStringList args = QCoreApplication::arguments();
    initRequiredVersions();
    DataDirHelper::getDataDir(true);

    ProgramLog::setup(args, &app);

    qDebug(" ");
    qDebug("*****  START  *****");
    // The time this source file was compiled, not the time of the start.
    qDebug("%s %s", __DATE__, __TIME__);
    qInfo("DATA dir: %s", qPrintable(Tarvo::dataDirectory()));

    // Needs the application object, because the calendar marks and the date filter are installed
    // on its instance.
    registerScreens();
    auto *window = new TarvoWindow(TarvoWindow::languageOf(QLocale::system()));
    window->show();
    const int code = app.exec();
    // Widgets must be destroyed while the QApplication still exists, so the window goes before
    // main() returns and the exit code is kept aside.
    delete window;
    return code;
}
