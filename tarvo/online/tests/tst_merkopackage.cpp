// The data-check package of one employee's month against the private database: with group
// planning on, the month's planned group stands for the stored one in "people", "groups" and
// "shifts".
#include "merkoclient.h"
#include "merkomanager.h"
#include "schemasetup.h"
#include "testdatabase.h"
#include "testhttpserver.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QtTest>

namespace {

// The values of one column of a package table.
QVariantList column(const QJsonObject &table, const QString &name)
{
    // Rows are plain arrays, so the place of a name in "fields" is the place of its value in each
    // row. An unknown name gives -1, for which at() returns an undefined value; the caller then
    // compares invalid variants and fails.
    const int index = int(table.value(QStringLiteral("fields")).toArray().toVariantList().indexOf(name));
    QVariantList out;
    for (const QJsonValue &row : table.value(QStringLiteral("data")).toArray())
        out << row.toArray().at(index).toVariant();
    return out;
}

} // namespace

// The database is filled once in initTestCase(), and both data rows send the same month of the
// same person. They differ in the groupsPlanEnabled variable alone, so a different group in the
// package can come from nothing else.
class TestMerkoPackage : public QObject
{
    Q_OBJECT
    QSqlDatabase m_db;

    // The "db" object of the package that the service stub received.
    QJsonObject sendMonth(TestHttpServer &server)
    {
        MerkoManager manager;
        manager.uid = 7;
        // Both bounds are local midnights. The second one is the midnight that ends 31 March, not
        // the start of the last day.
        manager.firstMidnight = uint(QDateTime(QDate(2030, 3, 1), QTime(0, 0)).toSecsSinceEpoch());
        manager.lastMidnight = uint(QDateTime(QDate(2030, 4, 1), QTime(0, 0)).toSecsSinceEpoch());
        manager.client()->scheme = QStringLiteral("http");
        manager.client()->host = QStringLiteral("127.0.0.1");
        manager.client()->port = server.port();
        // The spies have to exist before sendMerko(), or a signal emitted early would be missed.
        QSignalSpy done(&manager, &MerkoManager::transferFinished);
        QSignalSpy built(&manager, &MerkoManager::buildFinished);
        server.requests.clear();
        manager.sendMerko(QString(), QStringLiteral("popis"), {{QStringLiteral("type"), QStringLiteral("attenmonth")}});
        // An empty object stands for every failure: no end within 20 seconds, a failed build, or a
        // number of requests other than one. The caller tests for it with isEmpty().
        if (!done.wait(20000) || built.first().first().toBool() != true || server.requests.size() != 1)
            return QJsonObject();
        const QByteArray data = formPart(server.requests.first().body, "data");
        return QJsonDocument::fromJson(data).object().value(QStringLiteral("db")).toObject();
    }

private Q_SLOTS:
    void initTestCase()
    {
        TARVO_TEST_DATABASE(db, "merko_package");
        // A QSqlDatabase is a handle, so the member refers to the same connection as the local
        // one.
        m_db = db;
        QString err;
        QVERIFY2(SchemaSetup::createCurrent(m_db, &err), qPrintable(err));
        QVERIFY(TestDb::exec(m_db, "INSERT INTO `groups` (gid, name, flexi) VALUES (1, 'Stored', 0), (7, 'Planned', 0)"));
        // The groups differ in their number of shifts, one for group 1 and two for group 7, so a
        // count is enough to tell which group was packed.
        QVERIFY(TestDb::exec(m_db, "INSERT INTO shifts (gid, shift, fond, flexi_entry, flexi_leave, fixed_entry, fixed_leave) "
                                   "VALUES (1, 1, 28800, 0, 0, 0, 0), (7, 1, 27000, 0, 0, 0, 0), (7, 2, 27000, 0, 0, 0, 0)"));
        QVERIFY(TestDb::exec(m_db, "INSERT INTO people (uid, pid, name, surname, gid, status, begin) "
                                   "VALUES (7, 7, 'Ada', 'Nová', 1, 1, 0)"));
        // From February 2030 the person is planned into group 7.
        QVERIFY(TestDb::exec(m_db, "INSERT INTO groups_plan (gid, uid, since) VALUES (7, 7, 203002)"));
    }

    void plannedGroup_data()
    {
        QTest::addColumn<QString>("planning");
        QTest::addColumn<uint>("gid");
        QTest::addColumn<QString>("groupName");
        QTest::addColumn<int>("shifts");
        // The plan starts in 203002 and the month sent is March 2030, so the plan already holds
        // and group 7 replaces the stored group 1.
        QTest::newRow("planning on") << "1" << 7u << "Planned" << 2;
        QTest::newRow("planning off") << "0" << 1u << "Stored" << 1;
    }

    void plannedGroup()
    {
        QFETCH(QString, planning);
        QFETCH(uint, gid);
        QFETCH(QString, groupName);
        QFETCH(int, shifts);
        // Both rows use one database, so the second finds the variable already stored; the update
        // clause turns its "1" into "0".
        QVERIFY(TestDb::exec(m_db, QStringLiteral("INSERT INTO vars (name, value) VALUES ('groupsPlanEnabled', ?) "
                                                  "ON DUPLICATE KEY UPDATE value = VALUES(value)"),
                             {planning}));
        TestHttpServer server;
        server.setReply(QStringLiteral("/v1/merko/attenmonth"), 200, R"({"err":0,"gid":1})");
        const QJsonObject db = sendMonth(server);
        QVERIFY(!db.isEmpty());
        const QJsonObject people = db.value(QStringLiteral("people")).toObject();
        QCOMPARE(column(people, QStringLiteral("gid")), QVariantList{gid});
        QCOMPARE(column(people, QStringLiteral("uid")), QVariantList{7});
        QCOMPARE(column(db.value(QStringLiteral("groups")).toObject(), QStringLiteral("name")), QVariantList{groupName});
        // Shifts of the other group must stay out: a package with both groups would give three
        // entries instead of two or one.
        const QVariantList shiftGroups = column(db.value(QStringLiteral("shifts")).toObject(), QStringLiteral("gid"));
        QCOMPARE(shiftGroups.size(), shifts);
        for (const QVariant &g : shiftGroups)
            QCOMPARE(g.toUInt(), gid);
    }
};

QTEST_MAIN(TestMerkoPackage)
#include "tst_merkopackage.moc"
