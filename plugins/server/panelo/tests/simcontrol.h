/*
 * Drives the panel simulator as a child process: start() writes the fixture to a temporary file,
 * launches the program, learns its ports from the first output line and opens a TCP control
 * connection. cmd() and dump() share that one connection in strict turn, a request and then its
 * whole answer, so start() must have returned true before them.
 */
#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QStringList>
#include <QTcpSocket>
#include <QTemporaryDir>

// Runs panelsim with a fixture and sends it control commands.
class SimControl
{
public:
    ~SimControl() { stop(); }

    // Beside the tests; programs in bin/ find it in the tests folder next to it.
    static QString programPath()
    {
        const QString here = QCoreApplication::applicationDirPath() + QStringLiteral("/panelsim");
        return QFile::exists(here) ? here : QCoreApplication::applicationDirPath() + QStringLiteral("/../tests/panelsim");
    }

    bool start(const QByteArray &fixture)
    {
        QFile f(dir.filePath(QStringLiteral("fixture.json")));
        if (!f.open(QIODevice::WriteOnly))
            return false;
        f.write(fixture);
        f.close();
        proc.start(programPath(), {f.fileName()});
        if (!proc.waitForStarted(5000))
            return false;
        QDeadlineTimer deadline(10000);
        while (!proc.canReadLine() && !deadline.hasExpired())
            proc.waitForReadyRead(100);
        // Fields are taken by position and the text before "=" is ignored: "READY a=4000
        // b=4001,4002 c=4003" gives control port 4000, ports 4001 and 4002, search port 4003. With
        // no line after ten seconds the first field is not READY and start() fails.
        const QStringList parts = QString::fromLatin1(proc.readLine()).trimmed().split(QLatin1Char(' '));
        if (parts.value(0) != QLatin1String("READY"))
            return false;
        const quint16 control = quint16(parts.value(1).section(QLatin1Char('='), 1).toUInt());
        for (const QString &p : parts.value(2).section(QLatin1Char('='), 1).split(QLatin1Char(',')))
            ports << quint16(p.toUInt());
        for (const QString &p : parts.value(3).section(QLatin1Char('='), 1).split(QLatin1Char(',')))
            searchPorts << quint16(p.toUInt());
        socket.connectToHost(QHostAddress::LocalHost, control);
        return socket.waitForConnected(5000);
    }

    void stop()
    {
        if (proc.state() == QProcess::NotRunning)
            return;
        proc.kill();
        proc.waitForFinished(5000);
    }

    // One command to panel `panel`; the answer lines.
    QStringList cmd(int panel, const QString &command)
    {
        socket.write(QStringLiteral("%1 %2\n").arg(panel).arg(command).toUtf8());
        QStringList out;
        QDeadlineTimer deadline(10000);
        while (!deadline.hasExpired()) {
            // Drains what is already buffered before waiting again. A lone "." ends the answer, so
            // a command without output gives an empty list.
            while (socket.canReadLine()) {
                const QString line = QString::fromUtf8(socket.readLine()).trimmed();
                if (line == QLatin1String("."))
                    return out;
                out << line;
            }
            socket.waitForReadyRead(100);
        }
        out << QStringLiteral("ERR timeout");
        return out;
    }

    // The rows of a table of panel `panel`, column name to value.
    using Rows = QList<QMap<QString, quint64>>;
    Rows dump(int panel, const QString &table)
    {
        const QStringList lines = cmd(panel, QStringLiteral("dump ") + table);
        Rows rows;
        // The first line names the columns. "CardNo,Pin" followed by "54484,4" gives one row with
        // CardNo 54484 and Pin 4; a missing or non-numeric value becomes 0, and a timeout gives no
        // rows.
        const QStringList head = lines.value(0).split(QLatin1Char(','));
        for (int i = 1; i < lines.size(); ++i) {
            QMap<QString, quint64> r;
            const QStringList v = lines.at(i).split(QLatin1Char(','));
            for (int c = 0; c < head.size(); ++c)
                r.insert(head.at(c), v.value(c).toULongLong());
            rows << r;
        }
        return rows;
    }

    QList<quint16> ports;
    QList<quint16> searchPorts;

private:
    QTemporaryDir dir;
    QProcess proc;
    QTcpSocket socket;
};
