// panelsim: access panels for the tests and the benchmark.
//   panelsim FIXTURE.json
// The fixture holds "panels": one object per panel (port, mac, serial, deviceId, lockCount,
// password, params, and the rows of "user", "userauthorize", "timezone", "transaction").
// Each panel also answers the search and the address change on a loopback UDP port (fixture
// "searchPort", 0 or absent: any free one; "ip", "netMask", "gateway" are what it reports).
// Prints "READY control=<port> panels=<port>,<port>... search=<port>,<port>..." once listening. The control port takes
// one command per line, "<panel index> <command> [args]", and answers lines ending with ".":
//   swipe CARD DOOR INOUT [ISO-TIME] | backlog COUNT CARD DOOR FIRST-EPOCH STEP [CARDS]
//   stored CARD DOOR PANEL-TIME (one stored event, its time as the panel counts it)
//   dump TABLE [FILTER] | count TABLE | clear TABLE | journal [clear] | param NAME | off | on
//   stats (successful writes; times in ms of the last connection, of its first table read and of
//   the last write)
//   fault fail OP[:TABLE] CODE [COUNT] | fault drop OP[:TABLE] | fault badframe OP[:TABLE] [crc|magic|length|seq|cut]
//   fault badrow TABLE (one short row in the next read) | fault row TABLE TEXT (a row as text in
//   every read) | fault slow MS | fault password TEXT | fault clear
#include "panelsim.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTcpServer>
#include <QTcpSocket>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        fprintf(stderr, "usage: panelsim FIXTURE.json\n");
        return 1;
    }
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::ReadOnly)) {
        fprintf(stderr, "panelsim: cannot read %s\n", argv[1]);
        return 1;
    }
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError) {
        fprintf(stderr, "panelsim: %s\n", qPrintable(error.errorString()));
        return 1;
    }
    QList<SimPanel *> panels;
    QStringList ports, searchPorts;
    for (const QJsonValue &v : doc.object().value(QStringLiteral("panels")).toArray()) {
        auto *p = new SimPanel(v.toObject(), &app);
        if (!p->listen(quint16(v.toObject().value(QStringLiteral("port")).toInt()))) {
            fprintf(stderr, "panelsim: cannot listen\n");
            return 1;
        }
        if (!p->listenSearch(quint16(v.toObject().value(QStringLiteral("searchPort")).toInt()))) {
            fprintf(stderr, "panelsim: cannot listen for searches\n");
            return 1;
        }
        panels << p;
        ports << QString::number(p->port());
        searchPorts << QString::number(p->searchPort());
    }
    QTcpServer control;
    control.listen(QHostAddress::LocalHost, 0);
    QObject::connect(&control, &QTcpServer::newConnection, [&] {
        QTcpSocket *s = control.nextPendingConnection();
        QObject::connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
        QObject::connect(s, &QTcpSocket::readyRead, s, [s, &panels, &app] {
            while (s->canReadLine()) {
                const QStringList args = QString::fromUtf8(s->readLine()).trimmed().split(QLatin1Char(' '),
                                                                                           Qt::SkipEmptyParts);
                QStringList out;
                if (args.value(0) == QLatin1String("quit")) {
                    s->write(".\n");
                    s->flush();
                    app.quit();
                    return;
                }
                bool ok = false;
                const int index = args.value(0).toInt(&ok);
                if (!ok || index < 0 || index >= panels.size())
                    out << QStringLiteral("ERR panel");
                else
                    out = panels.at(index)->command(args.mid(1));
                for (const QString &line : qAsConst(out))
                    s->write(line.toUtf8() + '\n');
                s->write(".\n");
            }
        });
    });
    printf("READY control=%u panels=%s search=%s\n", control.serverPort(), qPrintable(ports.join(QLatin1Char(','))),
           qPrintable(searchPorts.join(QLatin1Char(','))));
    fflush(stdout);
    return app.exec();
}
