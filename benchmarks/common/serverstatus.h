#pragma once

// The server's statement counters, read before and after a measured phase.

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <sys/resource.h>
#include <unistd.h>

namespace BenchStatus {

struct Counts {
    qint64 questions = 0;  // statements the clients sent (text statements and prepared executes)
    qint64 queries = 0;    // the same with the statements run inside routines and triggers
    qint64 executes = 0;   // prepared executes
    qint64 prepares = 0;
    qint64 resets = 0;     // the driver's reset before a prepared execute
    // Commands that wait for an answer (a prepared statement's close does not).
    qint64 roundTrips() const { return questions + prepares + resets; }
    Counts operator-(const Counts &o) const
    {
        return {questions - o.questions, queries - o.queries, executes - o.executes, prepares - o.prepares,
                resets - o.resets};
    }
};

// Counters of all clients: nothing else may use the server during a measurement. The reading
// itself counts as one question.
inline Counts read(QSqlDatabase &db)
{
    Counts c;
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SHOW GLOBAL STATUS WHERE Variable_name IN('Questions', 'Queries', "
                               "'Com_stmt_execute', 'Com_stmt_prepare', 'Com_stmt_reset')")))
        return c;
    while (q.next()) {
        const QString name = q.value(0).toString();
        const qint64 value = q.value(1).toLongLong();
        if (name == QLatin1String("Questions"))
            c.questions = value;
        else if (name == QLatin1String("Queries"))
            c.queries = value;
        else if (name == QLatin1String("Com_stmt_execute"))
            c.executes = value;
        else if (name == QLatin1String("Com_stmt_prepare"))
            c.prepares = value;
        else if (name == QLatin1String("Com_stmt_reset"))
            c.resets = value;
    }
    return c;
}

// CPU seconds used so far by this process and by the server named in TARVO_TEST_DB_ENV
// (its TARVO_DB_PID; -1 when the server's process cannot be read).
struct Cpu {
    double client = 0;
    double server = -1;
    Cpu operator-(const Cpu &o) const { return {client - o.client, server < 0 || o.server < 0 ? -1 : server - o.server}; }
};

inline Cpu cpu()
{
    Cpu c;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    c.client = double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
        + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    QFile env(qEnvironmentVariable("TARVO_TEST_DB_ENV"));
    QByteArray pid;
    if (env.open(QIODevice::ReadOnly))
        for (const QByteArray &line : env.readAll().split('\n'))
            if (line.startsWith("TARVO_DB_PID="))
                pid = line.mid(13).trimmed();
    QFile stat(QStringLiteral("/proc/%1/stat").arg(QString::fromLatin1(pid)));
    if (pid.isEmpty() || !stat.open(QIODevice::ReadOnly))
        return c;
    // utime and stime are the 14th and 15th fields, counted after the command's closing parenthesis.
    const QByteArray text = stat.readAll();
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    if (fields.size() > 13)
        c.server = double(fields.at(11).toLongLong() + fields.at(12).toLongLong()) / double(sysconf(_SC_CLK_TCK));
    return c;
}

} // namespace BenchStatus
