// Velmar: one server plug-in of the service run as a service of its own; the plug-in's name is
// the program's file name without "Velmar" (PaneloVelmar runs Panelo).
#include "velmar.h"

#include <QDir>
#include <QFileInfo>

int main(int argc, char *argv[])
{
    QStringList args;
    for (int i = 0; i < argc; ++i)
        args << QString::fromLatin1(argv[i]);
    if (!args.contains(QStringLiteral("--disable-message-handler")))
        qInstallMessageHandler(Velmar::messageHandler);
    QString name;
    if (!args.isEmpty()) {
        name = Velmar::pluginNameFromExecutable(args.first());
        const QString dir = QFileInfo(args.first()).absolutePath();
        if (!QDir::setCurrent(dir))
            qWarning().noquote() << "Cannot change current directory to:" << dir;
        if (!args.contains(QStringLiteral("--no-log")))
            Velmar::logFileName = QFileInfo(args.first()).baseName() + QStringLiteral(".log");
    }
    Velmar service(argc, argv, name);
    return service.exec();
}
