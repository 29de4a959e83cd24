/*
 * Fills and reads the test schema through short helpers that bind values by position. A test
 * program opens its connection once with KD_SETUP_DB, which goes through setUp(), then calls
 * reset() and the add helpers, which insert their rows through exec(). Results come back through
 * scalar() and row(). The inserting helpers drop the result of exec(), so a refused insert shows
 * up as a logged warning and not as a failed test step. LogCapture takes over the process-wide
 * message handler, so while one lives those warnings go into its list.
 */
#pragma once

// Database fixture of the calculation data tests: one schema per test program, emptied
// before each test, and short helpers for the rows the tests need.

#include <QDate>
#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>
#include <QtTest>

#include "schemasetup.h"
#include "testdatabase.h"

namespace KdTest {

// Local midnight in Unix seconds; where a clock change skips midnight, startOfDay() gives the
// first moment that exists.
inline uint day(int y, int m, int d)
{
    return uint(QDate(y, m, d).startOfDay().toSecsSinceEpoch());
}

inline bool exec(QSqlDatabase &db, const QString &sql, const QVariantList &binds = {})
{
    QSqlQuery q(db);
    if (binds.isEmpty()) {
        if (!q.exec(sql)) {
            qWarning().noquote() << "exec failed:" << q.lastError().text() << sql;
            return false;
        }
        return true;
    }
    if (!q.prepare(sql)) {
        qWarning().noquote() << "prepare failed:" << q.lastError().text() << sql;
        return false;
    }
    for (const QVariant &v : binds)
        q.addBindValue(v);
    if (!q.exec()) {
        qWarning().noquote() << "exec failed:" << q.lastError().text() << sql;
        return false;
    }
    return true;
}

// A failed query, an empty result and a SQL NULL all read as 0 through toInt(); the warning in the
// log is what marks the failure.
inline QVariant scalar(QSqlDatabase &db, const QString &sql, const QVariantList &binds = {})
{
    QSqlQuery q(db);
    q.prepare(sql);
    for (const QVariant &v : binds)
        q.addBindValue(v);
    if (!q.exec()) {
        qWarning().noquote() << "query failed:" << q.lastError().text() << sql;
        return QVariant();
    }
    return q.next() ? q.value(0) : QVariant();
}

// Maps column names to the values of the first row. An empty map stands for a failed query as well
// as for no row, and neither is logged.
inline QVariantMap row(QSqlDatabase &db, const QString &sql, const QVariantList &binds = {})
{
    QSqlQuery q(db);
    q.prepare(sql);
    for (const QVariant &v : binds)
        q.addBindValue(v);
    QVariantMap out;
    if (!q.exec() || !q.next())
        return out;
    const QSqlRecord r = q.record();
    for (int i = 0; i < r.count(); ++i)
        out.insert(r.fieldName(i), q.value(i));
    return out;
}

// Creates the current schema once; false when there is no server (the caller skips or fails).
inline bool setUp(QSqlDatabase &db, const QString &name)
{
    db = TestDb::create(name);
    if (!db.isOpen())
        return false;
    QString error;
    if (!SchemaSetup::createCurrent(db, &error)) {
        qWarning().noquote() << "schema:" << error;
        return false;
    }
    return true;
}

// Empties the tables the calculation writes and the ones the tests fill.
inline void reset(QSqlDatabase &db)
{
    // With the checks off the tables can be emptied in any order. The switch belongs to the
    // session, so it must go through the same connection as the deletes and be set back at the
    // end.
    exec(db, "SET FOREIGN_KEY_CHECKS=0");
    // Tables outside this list, such as holidays, keep their seeded rows, so a test that changes
    // them has to clean up itself. DELETE does not restart auto-increment counters: read generated
    // ids back instead of assuming them.
    for (const char *t : {"atten", "atten_data", "atten_month", "groups_month", "groups_plan", "funds_move",
                          "funds_status", "funds", "plan", "inters_data", "shifts", "people", "groups", "vars",
                          "rpp"})
        exec(db, QStringLiteral("DELETE FROM `%1`").arg(QLatin1String(t)));
    exec(db, "SET FOREIGN_KEY_CHECKS=1");
}

// `extraCols` is pasted into the statement and needs one entry of `extraVals` per column, in the
// same order: "wta, shifts" with {1, 0} gives the values "?, ?, 0, ?, ?". Without extra columns
// the extra values are ignored.
inline uint addGroup(QSqlDatabase &db, uint gid, const QString &extraCols = QString(),
                     const QVariantList &extraVals = {})
{
    QString cols = "gid, name, flexi";
    QString vals = "?, ?, 0";
    QVariantList binds{gid, QStringLiteral("G%1").arg(gid)};
    if (!extraCols.isEmpty()) {
        cols += ", " + extraCols;
        for (int i = 0; i < extraVals.size(); ++i)
            vals += ", ?";
        binds += extraVals;
    }
    exec(db, QStringLiteral("INSERT INTO groups (%1) VALUES(%2)").arg(cols, vals), binds);
    return gid;
}

// The uid serves as pid too, and an `end` of 0 is stored as NULL.
inline uint addPerson(QSqlDatabase &db, uint uid, uint gid, uint begin, uint end = 0, qint64 lastCalc = 1420070400)
{
    exec(db, "INSERT INTO people (uid, pid, gid, begin, end, lastCalc, status) VALUES(?, ?, ?, ?, ?, ?, 1)",
         {uid, uid, gid, begin, end ? QVariant(end) : QVariant(), lastCalc});
    return uid;
}

// A day row with month, dom and dow filled from the date and the given columns.
inline void addDay(QSqlDatabase &db, uint uid, uint date, const QVariantMap &cols = {})
{
    const QDate d = QDateTime::fromSecsSinceEpoch(date).date();
    QStringList names{"uid", "`date`", "month", "dom", "dow"};
    // 2 November 2026 gives month 202611, dom 2 and dow 1, Monday being 1.
    QVariantList binds{uid, date, d.year() * 100 + d.month(), d.day(), d.dayOfWeek()};
    // Name and value are appended together, so they stay aligned. A key that repeats one of the
    // five names above makes the INSERT fail on a doubled column.
    for (auto it = cols.cbegin(); it != cols.cend(); ++it) {
        names << QStringLiteral("`%1`").arg(it.key());
        binds << it.value();
    }
    QStringList holders;
    for (int i = 0; i < binds.size(); ++i)
        holders << "?";
    exec(db, QStringLiteral("INSERT INTO atten (%1) VALUES(%2)").arg(names.join(','), holders.join(',')), binds);
}

// The value is stored as text, so 1 becomes "1".
inline void setVar(QSqlDatabase &db, const QString &name, const QVariant &value)
{
    exec(db, "REPLACE INTO vars (name, value) VALUES(?, ?)", {name, value.toString()});
}

// Collects the log lines written while it lives.
class LogCapture
{
public:
    LogCapture()
    {
        // The list is shared by all captures: a new one drops the lines of an earlier one, so use
        // one at a time.
        lines().clear();
        m_previous = qInstallMessageHandler(&LogCapture::handler);
    }
    ~LogCapture() { qInstallMessageHandler(m_previous); }
    LogCapture(const LogCapture &) = delete;
    LogCapture &operator=(const LogCapture &) = delete;

    // The first line of `type` that starts with `start` (null when none).
    QString find(QtMsgType type, const QString &start) const
    {
        for (const auto &l : qAsConst(lines()))
            if (l.first == type && l.second.startsWith(start))
                return l.second;
        return QString();
    }

private:
    // Static because a Qt message handler is a plain function without an object to keep the lines
    // in.
    static QList<QPair<QtMsgType, QString>> &lines()
    {
        static QList<QPair<QtMsgType, QString>> all;
        return all;
    }
    // Nothing is passed on to the previous handler, so captured messages reach neither the test
    // output nor QTest's check of expected messages.
    static void handler(QtMsgType type, const QMessageLogContext &, const QString &text)
    {
        lines().append({type, text});
    }
    QtMessageHandler m_previous = nullptr;
};

} // namespace KdTest

// Opens the schema in initTestCase or fails / skips the whole program.
#define KD_SETUP_DB(db, name)                                                                   \
    do {                                                                                        \
        if (!KdTest::setUp(db, name)) {                                                         \
            if (TestDb::mustHaveDatabase())                                                     \
                QFAIL(qPrintable(QStringLiteral("no test database: ") + TestDb::lastError()));  \
            QSKIP(qPrintable(QStringLiteral("no test database: ") + TestDb::lastError()));      \
        }                                                                                       \
    } while (0)
