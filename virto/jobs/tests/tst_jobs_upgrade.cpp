// The service started alone after an upgrade that was killed (as its unit starts it): the
// database still has the old seed's 17 November 2025 and the migration that removes it pending,
// with the update flag of the interrupted run. Nothing is calculated (the day would be booked
// as a holiday), the log and the information page say why, and once the upgrade is finished the
// same job calculates the day as the working day it is.
#include "company.h"
#include "daysofrest.h"
#include "schemasetup.h"
#include "testwait.h"
#include "virtoprocess.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlError>
#include <QtTest>

using namespace JobsCompany;

class TestJobsUpgrade : public QObject
{
    Q_OBJECT

private slots:
    void halfDoneUpgradeCalculatesNothing();

private:
    QJsonObject job(quint16 port, uint id);
    QJsonObject finished(quint16 port, uint id);
    QByteArray credential = "Authorization: ZELAC " + QByteArray("upgrade@example.com").toBase64() + ":k3y\r\n";
};

QJsonObject TestJobsUpgrade::job(quint16 port, uint id)
{
    const QByteArray answer = VirtoProcess::get(port, "/attcal/get/" + QByteArray::number(id), credential);
    return QJsonDocument::fromJson(answer.mid(answer.indexOf("\r\n\r\n") + 4)).object().value(QStringLiteral("res")).toObject();
}

QJsonObject TestJobsUpgrade::finished(quint16 port, uint id)
{
    QJsonObject j;
    const auto done = [&] {
        j = job(port, id);
        return j.value(QStringLiteral("finished")).toInteger() != 0;
    };
    [&] { QTRY_VERIFY_WITH_TIMEOUT(done(), TestWait::functionTimeoutMs() / 3); }();
    return j;
}

void TestJobsUpgrade::halfDoneUpgradeCalculatesNothing()
{
    TARVO_TEST_DATABASE(db, "jobs_upgrade");
    QString error;
    QVERIFY2(SchemaSetup::createCurrent(db, &error), qPrintable(error));
    QVERIFY(setUp(db));
    // 17 November 2025, a Monday, worked from 08:00 to 16:30; the old seed made it a holiday.
    DaysOfRest::SeedDay freedom;
    for (const DaysOfRest::SeedDay &d : DaysOfRest::withdrawnSeedDays())
        if (DaysOfRest::dayOf(d.date) == QDate(2025, 11, 17))
            freedom = d;
    QVERIFY(freedom.date > 0);
    QVERIFY(exec(db, "INSERT INTO holidays (`date`, name) VALUES (?, ?)", {freedom.date, freedom.name}));
    QVERIFY(exec(db, "INSERT INTO people (uid, pid, gid, begin, lastCalc, status) VALUES (1, 1, 1, ?, ?, 1)",
                 {midnight(QDate(2024, 1, 1)), freedom.date - 86400}));
    const qint64 day = midnight(QDate(2025, 11, 17));
    QVERIFY(exec(db, "INSERT INTO inters_data (uid, iid, type, `date`, created) VALUES (1, 1, 1, ?, 0), (1, 1, 0, ?, 0)",
                 {day + 8 * 3600, day + 16 * 3600 + 1800}));
    // The upgrade killed before its migration of the days of rest: its flag with a session gone.
    QVERIFY(exec(db, "DELETE FROM tarvodb_migrations WHERE version = ?", {QLatin1String(DaysOfRest::migrationName)}));
    QVERIFY(exec(db, "REPLACE INTO vars (name, value) VALUES ('updateDbInProgress', '1'), (?, '999999999')",
                 {QLatin1String(SchemaSetup::updateSessionKey)}));

    TestDb::Server server;
    QVERIFY(TestDb::server(&server));
    QTemporaryDir plugins;
    QVERIFY(linkKalvet(plugins.path()));
    VirtoProcess service;
    const quint16 port = VirtoProcess::freePort();
    service.writeFile(QStringLiteral("tarvo.ini"), tarvoIni(server, db));
    service.writeFile(QStringLiteral("virto.ini"),
                      "[global]\ndebugLevel=1\n[Virto]\ninterval=600\nmaintenanceEnabled=false\n"
                      "[HTTP]\nsslProxy=false\n[Account]\nemail=upgrade@example.com\ntoken=k3y\n");
    QVERIFY2(service.start({QString::number(port), QStringLiteral("--no-service")}, plugins.path(), port),
             qPrintable(service.log()));
    const QString why = QStringLiteral("1 migration(s) pending (%1); an interrupted update left updateDbInProgress set")
                            .arg(QLatin1String(DaysOfRest::migrationName));
    const auto add = [&] {
        const QByteArray answer = VirtoProcess::addJob(port, "/attcal/add/1/3", credential);
        return uint(QJsonDocument::fromJson(answer.mid(answer.indexOf("\r\n\r\n") + 4)).object().value(QStringLiteral("res")).toInt());
    };
    const QJsonObject refused = finished(port, add());
    const auto booked = [&db, day] {
        QSqlQuery q(db);
        q.prepare("SELECT IFNULL(hid, 0), fond FROM atten WHERE uid = 1 AND `date` = ?");
        q.addBindValue(day);
        return q.exec() && q.next() ? QStringLiteral("hid %1, fund %2").arg(q.value(0).toString(), q.value(1).toString())
                                    : QStringLiteral("not calculated");
    };
    QCOMPARE(booked(), QStringLiteral("not calculated"));
    QVERIFY2(refused.value(QStringLiteral("error")).toString().contains(QStringLiteral("nothing is calculated: ") + why),
             qPrintable(QJsonDocument(refused).toJson()));
    QCOMPARE(scalar(db, "SELECT COUNT(*) FROM atten WHERE uid = 1"), qint64(0));
    // The log is written a second at a time.
    QTRY_VERIFY2_WITH_TIMEOUT(service.log().contains(QStringLiteral("nothing is calculated on %1: %2").arg(db.databaseName(), why)),
                              qPrintable(service.log().right(3000)), 10000);

    const QByteArray info = VirtoProcess::get(port, "/info");
    QVERIFY2(info.contains(QStringLiteral("Calculation waits (%1): <b>%2</b>").arg(db.databaseName(), why).toUtf8()),
             info.constData());

    // The upgrade finished (as tarvo-dbinit or the desktop program finishes it): the same job
    // calculates, and the day is a working day with its fund.
    SchemaSetup::Report report;
    QVERIFY2(SchemaSetup::createCurrent(db, &report, &error), qPrintable(error));
    QCOMPARE(report.migrationsApplied, QStringList{QLatin1String(DaysOfRest::migrationName)});
    const QJsonObject done = finished(port, add());
    QVERIFY2(done.value(QStringLiteral("error")).toString().isEmpty(), qPrintable(QJsonDocument(done).toJson()));
    QCOMPARE(booked(), QStringLiteral("hid 0, fund 28800"));
    QTRY_VERIFY2_WITH_TIMEOUT(service.log().contains(QStringLiteral("the schema of %1 is whole again").arg(db.databaseName())),
                              qPrintable(service.log().right(3000)), 10000);
    QVERIFY(!VirtoProcess::get(port, "/info").contains("Calculation waits"));
    QVERIFY(service.stop());
}

QTEST_GUILESS_MAIN(TestJobsUpgrade)
#include "tst_jobs_upgrade.moc"
