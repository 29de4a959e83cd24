// The locks written by the closure are what the calculation honours: the plug-in, loaded as the
// program loads it, recalculates changed passages without touching a locked month.

#include "closurestates.h"
#include "currentadmin.h"
#include "engine/kalvet.h"
#include "funds/fundsrepository.h"
#include "plugin/ikalvetplugin.h"
#include "programstate.h"
#include "repository/kalvetrepository.h"
#include "schemasetup.h"
#include "testdatabase.h"
#include "uiservices.h"

#include <QDir>
#include <QPluginLoader>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtTest>

using TestDb::exec;
using TestDb::scalar;

namespace {

qint64 midnight(const QDate &d)
{
    return d.startOfDay().toSecsSinceEpoch();
}

const QDate Feb(2024, 2, 1), Mar(2024, 3, 1), Apr(2024, 4, 1);

// Every column of the person's March rows in the three tables, as one text.
QString marchRows(QSqlDatabase &db)
{
    QStringList out;
    const qint64 b = midnight(Mar), e = midnight(Apr);
    for (const auto &[sql, name] : std::initializer_list<std::pair<const char *, const char *>>{
             {"SELECT * FROM atten WHERE uid = 1 AND `date` >= ? AND `date` < ? ORDER BY id", "atten"},
             {"SELECT * FROM atten_data WHERE uid = 1 AND `from` >= ? AND `from` < ? ORDER BY id", "atten_data"},
             {"SELECT * FROM funds_move WHERE uid = 1 AND day >= ? AND day < ? ORDER BY fmid", "funds_move"}}) {
        QSqlQuery q(db);
        q.prepare(QString::fromLatin1(sql));
        q.addBindValue(b);
        q.addBindValue(e);
        if (!q.exec())
            return QString();
        out << QString::fromLatin1(name);
        while (q.next()) {
            QStringList cols;
            for (int i = 0; i < q.record().count(); ++i)
                cols << q.value(i).toString();
            out << cols.join(QLatin1Char(','));
        }
    }
    return out.join(QLatin1Char('\n'));
}

} // namespace

class TestClosureLocks : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void recalculationKeepsLockedMonth();

private:
    void recalculate();
    void changeMarch(int shift);

    QSqlDatabase m_db;
    QPluginLoader m_loader;
    IKalvetPlugin *m_plugin = nullptr;
};

void TestClosureLocks::initTestCase()
{
    TARVO_TEST_DATABASE(db, QStringLiteral("closurelocks"));
    QString err;
    QVERIFY2(SchemaSetup::createCurrent(db, &err), qPrintable(err));
    m_db = db;
    const QDir dir(qEnvironmentVariable("TARVO_PLUGIN_DIR") + QStringLiteral("/Kalvet"));
    const QStringList files = dir.entryList({QStringLiteral("*Kalvet*.so")}, QDir::Files);
    QVERIFY2(!files.isEmpty(), "calculation plug-in not built");
    m_loader.setFileName(dir.filePath(files.first()));
    m_plugin = qobject_cast<IKalvetPlugin *>(m_loader.instance());
    QVERIFY2(m_plugin, qPrintable(m_loader.errorString()));

    curAdmin = AdminRecord();
    curAdmin.aid = 2;
    curAdmin.status = 2;
    ProgramState::setState(ProgramState::Normal);

    exec(m_db, "REPLACE INTO vars (name, value) VALUES ('ver_db', '22.03.21')");
    exec(m_db, "INSERT INTO `groups` (gid, name, flexi, checkUnrecog) VALUES (1, 'Denná', 0, 1800)");
    exec(m_db, "INSERT INTO shifts (gid, shift, dow, fond, flexi_entry, flexi_leave, fixed_entry, fixed_leave, "
               "break_auto, break_len) VALUES (1, 1, 0, 28800, 0, 0, 28800, 59400, 21600, 1800)");
    exec(m_db, "INSERT INTO funds (unit, iid, type) VALUES (0, 8, 0)");
    exec(m_db, "INSERT INTO people (uid, pid, gid, begin, status, name, surname) VALUES (1, 1, 1, ?, 1, 'Eva', 'Malá')",
         {midnight(QDate(2020, 1, 1))});
    // Work days of February and March from 07:58 to 16:31, a doctor's visit on every Wednesday.
    QVariantList binds;
    QStringList rows;
    for (QDate d = Feb; d < Apr; d = d.addDays(1)) {
        if (d.dayOfWeek() > 5)
            continue;
        const qint64 m = midnight(d);
        rows << "(1, 1, 1, ?, 0)" << "(1, 1, 0, ?, 0)";
        binds << m + 8 * 3600 - 120 << m + 16 * 3600 + 1860;
        if (d.dayOfWeek() == 3) {
            rows << "(1, 8, 0, ?, 0)" << "(1, 8, 1, ?, 0)";
            binds << m + 11 * 3600 << m + 12 * 3600;
        }
    }
    QVERIFY(exec(m_db, "INSERT INTO inters_data (uid, iid, type, `date`, created) VALUES " + rows.join(','), binds));
    recalculate();
    QVERIFY(scalar(m_db, "SELECT COUNT(*) FROM atten WHERE uid = 1 AND month = 202403 AND ok > 0") >= 31);
    QVERIFY(scalar(m_db, "SELECT COUNT(*) FROM funds_move WHERE uid = 1 AND day >= ?", {midnight(Mar)}) > 0);
    QVERIFY(scalar(m_db, "SELECT COUNT(*) FROM atten_data WHERE uid = 1 AND `from` >= ?", {midnight(Mar)}) > 0);
}

void TestClosureLocks::cleanupTestCase()
{
    m_plugin = nullptr; // the loader keeps the library; nothing is unloaded
}

// One pass of the plug-in's engine from February on, with its fund moves.
void TestClosureLocks::recalculate()
{
    exec(m_db, "UPDATE people SET lastCalc = ?, calc = 1 WHERE uid = 1", {midnight(Feb.addDays(-1))});
    QSqlDatabase host = TestDb::open(m_db.databaseName(), QStringLiteral("host"));
    Kalvet *engine = m_plugin->newCalculator();
    auto *repo = static_cast<KalvetRepository *>(engine->ownRepository());
    repo->setDatabase(host, true);
    QObject owner;
    FundsRepository *funds = m_plugin->newFundsRepository(false, &owner);
    // The fund moves go into the person's unit of writes, on the repository's connection.
    funds->setDatabase(repo->database(), false);
    funds->init();
    funds->attachToCalculation(engine, repo);
    engine->settings.todayMidnight = quint32(midnight(QDate(2024, 3, 31)));
    engine->calculateAll();
    delete engine;
}

// Moves every March entry by `shift` seconds and the doctor's visits with it.
void TestClosureLocks::changeMarch(int shift)
{
    exec(m_db, "UPDATE inters_data SET `date` = `date` + ? WHERE uid = 1 AND `date` >= ? AND `date` < ? AND "
               "(type = 1 OR iid = 8)",
         {shift, midnight(Mar), midnight(Apr)});
}

void TestClosureLocks::recalculationKeepsLockedMonth()
{
    const auto setState = [this](int target) {
        RecordingUiServices ui;
        ui.buttonAnswers << QMessageBox::Yes;
        QSqlQuery q(m_db);
        q.exec("SELECT locks, days, oks, checks, fond, ref_fond, saldo FROM atten_month WHERE uid = 1 AND month = 202403");
        if (!q.next())
            return ClosureStateChanger::Failed;
        ClosureRow row;
        row.uid = 1;
        row.locks = q.value(0).toUInt();
        row.days = q.value(1).toUInt();
        row.oks = q.value(2).toUInt() + q.value(3).toUInt(); // checks confirmed for the test
        row.fond = q.value(4).toUInt();
        row.refFond = q.value(5).toUInt();
        row.saldo = q.value(6).toInt();
        ClosureStateChanger::Request r;
        r.rows = {row};
        r.target = target;
        r.level = 3;
        r.settings.continuousClosing = false;
        r.monthBegin = midnight(Mar);
        r.monthEnd = midnight(Apr);
        r.adminId = 2;
        r.comboText = QStringLiteral("x");
        return ClosureStateChanger(m_db).run(nullptr, r);
    };

    QCOMPARE(setState(3), ClosureStateChanger::Changed);
    const QString locked = marchRows(m_db);
    QVERIFY(!locked.isEmpty());
    changeMarch(45 * 60);
    recalculate();
    QCOMPARE(marchRows(m_db), locked);

    // Reopened, the same recalculation changes the month.
    QCOMPARE(setState(0), ClosureStateChanger::Changed);
    const QString open = marchRows(m_db);
    recalculate();
    const QString after = marchRows(m_db);
    QVERIFY(after != open);
    QVERIFY(scalar(m_db, "SELECT COUNT(*) FROM atten WHERE uid = 1 AND month = 202403 AND `lock` <> 0") == 0);
}

QTEST_MAIN(TestClosureLocks)
#include "tst_closurelocks.moc"
