#pragma once

// The server's statement counters, read before and after a measured phase.

#include <QSqlDatabase>
#include <QSqlQuery>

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

} // namespace BenchStatus
