// nimbrasim: networked access readers for the tests.
//   nimbrasim FIXTURE.json
// The fixture holds "readers": one object per reader (port, serial, version, users as card
// texts or {index, card}, records as {ts, card, code}, clock as an ISO time). Prints
// "READY control=<port> readers=<port>,<port>..." once listening on loopback UDP. The control
// port takes one command per line, "<reader index> <command> [args]", answered by lines ending
// with ".":
//   swipe CARD CODE [EPOCH] | backlog COUNT CARD CODE FIRST-EPOCH STEP | users | count | clock
//   swipeat CARD CODE YEAR MONTH DAY HOUR MINUTE SECOND (written as given, valid or not)
//   clear (the records are gone, as after a memory reset)
//   state (JSON) | off | on
//   fault fail OP CODE [COUNT] | fault badframe OP [crc|magic|length|seq|cmd] [COUNT]
//   fault drop OP [COUNT] | fault clear          (COUNT < 0: every time)
//   OP: address serial version usercount readuser adduser deluser recindex record settime
#include "readersim.h"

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
        fprintf(stderr, "usage: nimbrasim FIXTURE.json\n");
        return 1;
    }
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::ReadOnly)) {
        fprintf(stderr, "nimbrasim: cannot read %s\n", argv[1]);
        return 1;
    }
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError) {
        fprintf(stderr, "nimbrasim: %s\n", qPrintable(error.errorString()));
        return 1;
    }
    QList<ReaderSim *> readers;
    QStringList ports;
    for (const QJsonValue &v : doc.object().value(QStringLiteral("readers")).toArray()) {
        auto *r = new ReaderSim(v.toObject(), &app);
        if (!r->listen(quint16(v.toObject().value(QStringLiteral("port")).toInt()))) {
            fprintf(stderr, "nimbrasim: cannot listen\n");
            return 1;
        }
        readers << r;
        ports << QString::number(r->port());
    }
    QTcpServer control;
    control.listen(QHostAddress::LocalHost, 0);
    QObject::connect(&control, &QTcpServer::newConnection, [&] {
        QTcpSocket *s = control.nextPendingConnection();
        QObject::connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
        QObject::connect(s, &QTcpSocket::readyRead, s, [s, &readers, &app] {
            while (s->canReadLine()) {
                const QStringList args = QString::fromUtf8(s->readLine()).trimmed().split(QLatin1Char(' '), Qt::SkipEmptyParts);
                if (args.value(0) == QLatin1String("quit")) {
                    s->write(".\n");
                    s->flush();
                    app.quit();
                    return;
                }
                bool ok = false;
                const int index = args.value(0).toInt(&ok);
                const QStringList out = (!ok || index < 0 || index >= readers.size())
                                            ? QStringList{QStringLiteral("ERR reader")}
                                            : readers.at(index)->command(args.mid(1));
                for (const QString &line : out)
                    s->write(line.toUtf8() + '\n');
                s->write(".\n");
            }
        });
    });
    printf("READY control=%u readers=%s\n", control.serverPort(), qPrintable(ports.join(QLatin1Char(','))));
    fflush(stdout);
    return app.exec();
}
