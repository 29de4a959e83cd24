// A begin of employment moved later inside its month, and a re-hire in the month of an earlier
// end: the days of that month before the new begin end up as a calculation from scratch writes
// them, after the run that follows the edit and after the periodic runs of the days after it; the
// clean-up before the begin, run over the days a calculation wrote, changes none of them.
#include "engine/kalvet.h"
#include "globalsettings.h"
#include "kalvetloader.h"
#include "plugin/ikalvetplugin.h"
#include "recalcemploy.h"
#include "recalckit.h"
#include "repository/kalvetrepository.h"
#include "schemasetup.h"
#include "shellconfig.h"
#include "testdatabase.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

#include <memory>

namespace {

struct Step {
    qint64 begin;
    qint64 end;
    qint64 markDay = 0;  // written by another program, recalculated from this day on
};

} // namespace

Q_DECLARE_METATYPE(QList<Step>)

class TestRecalcBegin : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void daysBeforeTheBegin_data();
    void daysBeforeTheBegin();

private:
    IKalvetPlugin *plugin = nullptr;
};

void TestRecalcBegin::initTestCase()
{
    Shell::setPluginRoot(qEnvironmentVariable("TARVO_PLUGIN_DIR"));
    plugin = KalvetLoader::loadPlugin();
    QVERIFY(plugin);
}

void TestRecalcBegin::daysBeforeTheBegin_data()
{
    using Recalc::day;
    QTest::addColumn<QString>("key");  // of the row's databases
    QTest::addColumn<quint32>("uid");
    QTest::addColumn<QList<Step>>("steps");  // saved one after the other, each calculated
    QTest::addColumn<bool>("refFund");        // the groups give a day outside the contract a fund
    // Anna and Dana are employed from 1 November, Boris too, in the flexible group; Cyril from
    // the 23rd, with his night shifts.
    QTest::newRow("begin moved later by some days") << QStringLiteral("later") << quint32(Recalc::Anna) << QList<Step>{{day(2026, 11, 11), 0}} << false;
    QTest::newRow("begin moved past a holiday, flexible time")
        << QStringLiteral("flexi") << quint32(Recalc::Boris) << QList<Step>{{day(2026, 11, 18), 0}} << false;
    QTest::newRow("begin moved later twice") << QStringLiteral("twice") << quint32(Recalc::Dana)
                                             << QList<Step>{{day(2026, 11, 4), 0}, {day(2026, 11, 16), 0}} << false;
    QTest::newRow("begin moved later over night shifts") << QStringLiteral("nights") << quint32(Recalc::Cyril) << QList<Step>{{day(2026, 11, 25), 0}} << false;
    QTest::newRow("begin moved later, recalculated from the next month")
        << QStringLiteral("nextmonth") << quint32(Recalc::Anna) << QList<Step>{{day(2026, 11, 11), 0, day(2026, 12, 1)}} << false;
    QTest::newRow("re-hire in the month of an earlier end")
        << QStringLiteral("rehire") << quint32(Recalc::Anna) << QList<Step>{{day(2026, 11, 1), day(2026, 11, 13)}, {day(2026, 11, 23), 0}} << false;
    QTest::newRow("re-hire in the month of an earlier end, recalculated from the next month")
        << QStringLiteral("rehirenext") << quint32(Recalc::Dana)
        << QList<Step>{{day(2026, 11, 1), day(2026, 11, 13)}, {day(2026, 11, 23), 0, day(2026, 12, 1)}} << false;
    QTest::newRow("re-hire in the month of an earlier end, flexible time")
        << QStringLiteral("rehireflexi") << quint32(Recalc::Boris) << QList<Step>{{day(2026, 11, 1), day(2026, 11, 6)}, {day(2026, 11, 16), 0}} << false;
    QTest::newRow("begin moved later, groups with a reference fund")
        << QStringLiteral("reffund") << quint32(Recalc::Anna) << QList<Step>{{day(2026, 11, 11), 0}} << true;
}

void TestRecalcBegin::daysBeforeTheBegin()
{
    QFETCH(QString, key);
    QFETCH(quint32, uid);
    QFETCH(QList<Step>, steps);
    QFETCH(bool, refFund);
    const QString name = QStringLiteral("recalc_begin_") + key;
    TARVO_TEST_DATABASE(db, name);
    QSqlDatabase full = TestDb::create(name + QStringLiteral("_full"), QStringLiteral("full"));
    QVERIFY2(full.isOpen(), qPrintable(TestDb::lastError()));
    GlobalSettings::setDatabase(db);
    QString why;
    QVERIFY2(Recalc::createCompany(db, &why), qPrintable(why));
    if (refFund)
        QVERIFY(QSqlQuery(db).exec(QStringLiteral("UPDATE `groups` SET refFund = 1, refFundAllDay = 1, refFundValue = 28800")));
    QVERIFY2(SchemaSetup::createCurrent(full, &why), qPrintable(why));

    // The company's days are calculated in December; after each save the window's request, then
    // the periodic runs of the next days.
    const qint64 edited = Recalc::at(2026, 12, 18, 12, 0);
    QVERIFY2(Recalc::calculate(db, plugin, &why, Recalc::runAt(edited)), qPrintable(why));
    for (const Step &s : qAsConst(steps)) {
        QList<Recalc::Mark> marks;
        QVERIFY2(Recalc::employ(uid, s.begin, s.end, marks, &why, s.markDay), qPrintable(why));
        QVERIFY(Recalc::writeWindowMarks(db, marks));
        QVERIFY2(Recalc::calculate(db, plugin, &why, Recalc::runAt(edited)), qPrintable(why));
    }
    for (const qint64 now : {edited, Recalc::at(2026, 12, 21, 12, 0)}) {
        QVERIFY2(Recalc::calculate(db, plugin, &why, Recalc::runAt(now)), qPrintable(why));
        QVERIFY2(Recalc::calculateFromScratch(db, full, plugin, &why, Recalc::runAt(now)), qPrintable(why));
        const QString diff = Recalc::differences(Recalc::results(db), Recalc::results(full));
        QVERIFY2(diff.isEmpty(),
                 qPrintable(QStringLiteral("the run of %1 differs from a calculation from scratch:\n%2")
                                .arg(QDateTime::fromSecsSinceEpoch(now).toString(Qt::ISODate), diff)));
    }
    // The clean-up before the begin leaves the days the calculation wrote before it as they are.
    const Recalc::Results calculated = Recalc::results(full);
    std::unique_ptr<Kalvet> engine(plugin->newCalculator());
    auto *repo = engine ? static_cast<KalvetRepository *>(engine->ownRepository()) : nullptr;
    QVERIFY(repo);
    repo->setDatabase(full, true);
    QVERIFY(!repo->deleteDataUnderTime(uid, quint32(steps.constLast().begin), false));
    const QString cleaned = Recalc::differences(Recalc::results(full), calculated);
    QVERIFY2(cleaned.isEmpty(), qPrintable(QStringLiteral("the clean-up changed the calculated days:\n") + cleaned));
}

QTEST_MAIN(TestRecalcBegin)
#include "tst_recalc_begin.moc"
