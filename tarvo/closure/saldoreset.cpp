/*
 * Moves one day balance of each listed person into the cancelled balance and then has the month
 * records rebuilt. The loop changes the day rows and gathers the touched months per person in a
 * map; the calculator is called once, after the loop, with the whole map. A person whose query or
 * update fails, or who has no balance, is passed over and adds no month to it.
 */
#include "saldoreset.h"

#include "closurestates.h"
#include "funds/attenmonthcalculator.h"
#include "processglobals.h"
#include "timehelpers.h"

#include <QMap>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>

namespace {

// Whether the person's month record of `month` is in a state up to `closureLevel` (no record:
// nothing closed it).
bool earlierMonthOpen(uint uid, int month, int closureLevel, const QSqlDatabase &db)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT locks, days FROM atten_month WHERE uid = ? AND month = ?"));
    q.addBindValue(uid);
    q.addBindValue(month);
    // A failed query answers no, so a month whose state is unknown is not rebuilt.
    if (!q.exec()) {
        qWarning("FormDochUzavierka::makeBulkResetSaldo() - failed SELECT FROM [atten_month] - SQL Error: %s",
                 qPrintable(q.lastError().text()));
        return false;
    }
    if (!q.next())
        return true;
    return ClosureStates::currentState(q.value(0).toUInt(), q.value(1).toUInt()) <= closureLevel;
}

} // namespace

bool SaldoReset::run(const QStringList &ids, uint monthEnd, int monthKey, AttenMonthCalculator *calculator,
                     uint adminId, int closureLevel, const QSqlDatabase &db)
{
    if (Tarvo::debugLevel() >= 1)
        qDebug("FormDochUzavierka::makeBulkResetSaldo(%s)", qPrintable(ids.join(QLatin1Char(','))));
    QMap<uint, QSet<uint>> months;
    for (const QString &idText : ids) {
        bool numeric = false;
        const uint uid = idText.toUInt(&numeric);
        // Text that is not a number and the uid 0 are passed over without a message.
        if (!numeric || uid == 0)
            continue;
        if (Tarvo::debugLevel() >= 2)
            qInfo("FormDochUzavierka::makeBulkResetSaldo() - reseting saldo for uid: %u)", uid);
        QSqlQuery q(db);
        // The month's end itself is excluded. Only the latest day with a balance is taken, and it
        // may lie well before the chosen month.
        q.prepare(QStringLiteral("SELECT id, saldo, saldo_p, saldo_c, wta, `date` FROM atten a WHERE uid = ? AND date < ? "
                                 "AND saldo != 0 ORDER BY date DESC LIMIT 1;"));
        q.addBindValue(uid);
        q.addBindValue(monthEnd);
        if (!q.exec()) {
            qWarning("FormDochUzavierka::makeBulkResetSaldo() - failed SELECT FROM [atten] - SQL Error: %s \nSQL: %s",
                     qPrintable(q.lastError().text()), qPrintable(q.lastQuery()));
            continue;
        }
        if (!q.next()) {
            qInfo("FormDochUzavierka::makeBulkResetSaldo() - row in [atten] not found (uid: %u)", uid);
            continue;
        }
        const uint id = q.value(0).toUInt();
        const int saldo = q.value(1).toInt();
        const qint64 day = q.value(5).toLongLong();
        if (!id || !saldo) {
            qInfo("FormDochUzavierka::makeBulkResetSaldo() - id && saldo == FALSE (id: %u, saldo: %i)", id, saldo);
            continue;
        }
        // saldo_c may be NULL: NULL + saldo would lose the balance moved.
        QSqlQuery u(db);
        // MySQL assigns from left to right, so saldo_c has to take the balance before saldo is set
        // to 0. A saldo of 3600 with a saldo_c of 1800 gives 0 and 5400. The OR sets the bits 1
        // and 4 of manOvertime and keeps the others.
        u.prepare(QStringLiteral("UPDATE atten SET saldo_c = IFNULL(saldo_c, 0) + saldo, saldo = 0, manOvertime = manOvertime | 5 "
                                 "WHERE id = ?"));
        u.addBindValue(id);
        if (!u.exec()) {
            qWarning("FormDochUzavierka::makeBulkResetSaldo() - failed update [atten] - SQL Error: %s",
                     qPrintable(u.lastError().text()));
            continue;
        }
        // The chosen month, and the month of the changed day when it lies earlier and its
        // closure still lets this administrator change it (a closed month keeps its record):
        // rebuilding the chosen month alone left the earlier month's record with the saldo its
        // day no longer had.
        months[uid].insert(uint(monthKey));
        // With monthKey 202405 and a changed day in March 2024 this is 202403, and both months are
        // noted when March is still open.
        const int dayMonth = tsToMonthNumber(day);
        if (dayMonth != monthKey && earlierMonthOpen(uid, dayMonth, closureLevel, db))
            months[uid].insert(uint(dayMonth));
    }
    if (months.isEmpty() || !calculator)
        return false;
    calculator->setDB(db);
    // Limited to 255 before the cast, as 256 would wrap round to 0 in a quint8.
    calculator->setDebugLevel(quint8(qMin<quint16>(Tarvo::debugLevel(), 255)));
    calculator->setUseAdminId(true, adminId);
    const int written = calculator->createAttenMonthRecords(months, true);
    // One record is expected per person and month: two people, one of them with an earlier month
    // as well, make 3. Another number is only logged, and the result stays true as long as
    // something was written.
    int expected = 0;
    for (const QSet<uint> &set : qAsConst(months))
        expected += set.size();
    if (written < 0)
        qCritical("FormDochUzavierka::makeBulkResetSaldo() - createAttenMonthRecords FAILED!");
    else if (written != expected)
        qWarning("FormDochUzavierka::makeBulkResetSaldo() - createAttenMonthRecords return %i, but count is %i!", written,
                 expected);
    return written > 0;
}
