// A day calculated as today is calculated again once it is over: the periodic run just before
// midnight and the one just after it give what a calculation from scratch after midnight gives,
// in a month, at a month's end and over the days of 23 and 25 hours, also with months ahead, and
// months after the begin of an employment inside a month (Cyril's, the 23rd); also when the run
// before midnight writes its results after it.
#include "engine/kalvet.h"
#include "globalsettings.h"
#include "kalvetloader.h"
#include "recalckit.h"
#include "repository/kalvetrepository.h"
#include "schemasetup.h"
#include "shellconfig.h"
#include "testdatabase.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

namespace {

// Moves a session's clock when the engine starts on its people.
class ClockMover : public QObject
{
    Q_OBJECT
public:
    ClockMover(QSqlDatabase db, qint64 at, QObject *engine) : QObject(engine), m_db(db), m_at(at)
    {
        connect(engine, SIGNAL(startCalculation(int)), this, SLOT(move()));
    }
private slots:
    void move() { Recalc::setSessionClock(m_db, m_at); }

private:
    QSqlDatabase m_db;
    qint64 m_at;
};

// A run of the calculation at `now`: the engine's today and the database session's clock. With
// `writes`, the session's clock moves there once the run has chosen its people (a run that
// passes midnight).
Recalc::Prepare clock(qint64 now, qint64 writes = 0)
{
    return [now, writes](Kalvet &engine, KalvetRepository &repo, FundsRepository &funds) {
        Recalc::runAt(now)(engine, repo, funds);
        if (writes != 0)
            new ClockMover(repo.database(), writes, &engine);
    };
}

// Anna's day shift on the weekdays of the month of `last` up to `last`.
bool addShifts(QSqlDatabase &db, const QDate &last, QString *why)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("INSERT IGNORE INTO inters_data (uid, iid, type, aid, `date`, created, del, face) "
                             "VALUES (?, 1, ?, 1, ?, UNIX_TIMESTAMP(), 0, 0)"));
    for (QDate d(last.year(), last.month(), 1); d <= last; d = d.addDays(1)) {
        if (d.dayOfWeek() > 5)
            continue;
        for (const auto &[type, time] : {std::pair<int, QTime>{1, QTime(5, 55)}, {0, QTime(14, 35)}}) {
            q.addBindValue(quint32(Recalc::Anna));
            q.addBindValue(type);
            q.addBindValue(QDateTime(d, time).toSecsSinceEpoch());
            if (!q.exec()) {
                *why = q.lastError().text();
                return false;
            }
        }
    }
    return true;
}

// The months whose balance as of `today` is not that of their last counted day before it (a
// working day, or a free day with time or a moved balance).
QString curSaldoFaults(QSqlDatabase &db, qint64 today)
{
    QSqlQuery q(db);
    const QString counted = QStringLiteral(
        "a.uid = m.uid AND a.month = m.month AND a.ok < 3 AND a.`date` < %1 AND (NOT (a.freeDay OR (a.flags & 1 AND a.fond = 0)) "
        "OR COALESCE(a.total, 0) <> 0 OR COALESCE(a.saldo_p, 0) <> 0 OR COALESCE(a.saldo_c, 0) <> 0)").arg(today);
    if (!q.exec(QStringLiteral("SELECT m.uid, m.month, m.curSaldo, COALESCE((SELECT a.saldo FROM atten a WHERE %1 "
                               "ORDER BY a.`date` DESC LIMIT 1), 0) FROM atten_month m ORDER BY m.uid, m.month").arg(counted)))
        return q.lastError().text();
    QStringList faults;
    while (q.next())
        if (q.value(2).toLongLong() != q.value(3).toLongLong())
            faults << QStringLiteral("uid %1 month %2: curSaldo %3, the days give %4")
                          .arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString());
    return faults.join(QLatin1Char('\n'));
}

} // namespace

class TestRecalcMidnight : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void dayOverIsCalculatedAgain_data();
    void dayOverIsCalculatedAgain();

private:
    IKalvetPlugin *plugin = nullptr;
};

void TestRecalcMidnight::initTestCase()
{
    Shell::setPluginRoot(qEnvironmentVariable("TARVO_PLUGIN_DIR"));
    plugin = KalvetLoader::loadPlugin();
    QVERIFY(plugin);
}

void TestRecalcMidnight::dayOverIsCalculatedAgain_data()
{
    QTest::addColumn<QString>("monthsAhead");
    QTest::addColumn<QDate>("day");  // taken as today; the company's passages may go on after it
    QTest::addColumn<bool>("writesLate");  // the run before midnight writes after it
    const QList<std::pair<const char *, QDate>> days = {
        {"a Wednesday in a month", QDate(2026, 12, 16)},
        {"the year's last day", QDate(2026, 12, 31)},
        {"the day of 23 hours", QDate(2027, 3, 28)},
        {"the day of 25 hours, the month's last", QDate(2027, 10, 31)},
    };
    for (const bool late : {false, true})
        for (const char *months : {"0", "1", "2"})
            for (const auto &[name, day] : days)
                QTest::addRow("%s months ahead, %s%s", months, name, late ? ", written after midnight" : "")
                    << QString::fromLatin1(months) << day << late;
}

void TestRecalcMidnight::dayOverIsCalculatedAgain()
{
    QFETCH(QString, monthsAhead);
    QFETCH(QDate, day);
    QFETCH(bool, writesLate);
    const QString name = QStringLiteral("recalc_midnight_%1_%2%3")
                             .arg(monthsAhead, day.toString(QStringLiteral("yyyyMMdd")), writesLate ? QStringLiteral("_late") : QString());
    TARVO_TEST_DATABASE(db, name);
    QSqlDatabase full = TestDb::create(name + QStringLiteral("_full"), QStringLiteral("full"));
    QVERIFY2(full.isOpen(), qPrintable(TestDb::lastError()));
    GlobalSettings::setDatabase(db);
    QString why;
    QVERIFY2(Recalc::createCompany(db, &why), qPrintable(why));
    QVERIFY2(SchemaSetup::createCurrent(full, &why), qPrintable(why));
    QVERIFY(TestDb::exec(db, QStringLiteral("REPLACE INTO vars (name, value) VALUES ('attenPlusMonths', '%1')").arg(monthsAhead)));
    if (day.year() > 2026) {
        QVERIFY2(addShifts(db, day, &why), qPrintable(why));
    }

    // The periodic run a minute before midnight (its writes half a minute after it when late)
    // and a minute after it.
    const qint64 before = QDateTime(day, QTime(23, 59)).toSecsSinceEpoch();
    const qint64 after = QDateTime(day.addDays(1), QTime(0, 1)).toSecsSinceEpoch();
    const qint64 writes = writesLate ? QDateTime(day.addDays(1), QTime(0, 0, 30)).toSecsSinceEpoch() : 0;
    QVERIFY2(Recalc::calculate(db, plugin, &why, clock(before, writes)), qPrintable(why));
    QVERIFY2(Recalc::calculate(db, plugin, &why, clock(after)), qPrintable(why));
    QVERIFY2(Recalc::calculateFromScratch(db, full, plugin, &why, clock(after)), qPrintable(why));
    const QString diff = Recalc::differences(Recalc::results(db), Recalc::results(full));
    QVERIFY2(diff.isEmpty(),
             qPrintable(QStringLiteral("after midnight the periodic run differs from a calculation from scratch:\n") + diff));
    // The month records take the run's today, not the machine's.
    const qint64 today = day.addDays(1).startOfDay().toSecsSinceEpoch();
    for (QSqlDatabase *d : {&db, &full}) {
        const QString faults = curSaldoFaults(*d, today);
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("the balance as of today:\n") + faults));
    }
}

QTEST_MAIN(TestRecalcMidnight)
#include "tst_recalc_midnight.moc"
