/*
 * Tests the administrator record's permission masks and names, the screen access rules and the
 * loading of an administrator's people. The access and people tests work through the globals
 * curAdminId and curAdmin, so they set what they need before each call. Only peopleIds needs a
 * database, and it builds its own small tables.
 */
#include "currentadmin.h"
#include "testdatabase.h"

#include <QSqlQuery>
#include <QtTest>

class TestCurrentAdmin : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void permissionTests();
    void names();
    void screenAccess_data();
    void screenAccess();
    void peopleIds();
};

void TestCurrentAdmin::permissionTests()
{
    AdminRecord a;
    // A mask of 0 passes on a new record but fails once perms is 12.
    QVERIFY(a.hasAdminPerm(0));
    a.perms = 12;
    QVERIFY(!a.hasAdminPerm(0));
    QVERIFY(a.hasAdminPerm(8));
    // One shared bit is enough: 0x34 and 12 have only bit 4 in common.
    QVERIFY(a.hasAdminPerm(0x30 | 4));
    a.perms = 4;
    QVERIFY(!a.hasAdminPerm(8));

    // The level is held in bits 8 and 9: 0x300 gives 3, while 0x4FF has both clear and gives 0 in
    // spite of its other bits.
    const QList<QPair<quint32, int>> closure{{0x300, 3}, {0x100, 1}, {0x4FF, 0}, {0xFFFFFFFF, 3}};
    for (const auto &c : closure) {
        a.perms = c.first;
        QCOMPARE(int(a.closureRightLevel()), c.second);
    }
}

void TestCurrentAdmin::names()
{
    AdminRecord a;
    a.login = QStringLiteral("jnovak");
    QCOMPARE(a.adminDisplayName(), QStringLiteral("jnovak"));
    a.name = QStringLiteral("Ján Novák");
    QCOMPARE(a.adminDisplayName(), QStringLiteral("Ján Novák (jnovak)"));

    // The two tests are independent: isSystemAdmin goes by aid 0 or 1, isSystemLogin by the whole
    // login, so "systems" does not match.
    a.aid = 1;
    QVERIFY(a.isSystemAdmin());
    QVERIFY(!a.isSystemLogin());
    a.aid = 7;
    QVERIFY(!a.isSystemAdmin());
    a.login = QStringLiteral("System");
    QVERIFY(!a.isSystemAdmin());
    QVERIFY(a.isSystemLogin());
    a.aid = 0;
    QVERIFY(a.isSystemAdmin());
    a.aid = 7;
    a.login = QStringLiteral("systems");
    QVERIFY(!a.isSystemLogin());
}

void TestCurrentAdmin::screenAccess_data()
{
    QTest::addColumn<int>("aid");
    QTest::addColumn<quint32>("perms");
    QTest::addColumn<uint>("screen");
    QTest::addColumn<bool>("allowed");
    // Built-in administrators see everything, whatever their bits.
    QTest::newRow("aid 1, no bits, screen 5") << 1 << 0u << 5u << true;
    QTest::newRow("aid 0, no bits, screen 99") << 0 << 0u << 99u << true;
    QTest::newRow("all bits, screen 5 never") << 2 << 0xFFFFFFFFu << 5u << false;
    QTest::newRow("all bits, screen 0 never") << 2 << 0xFFFFFFFFu << 0u << false;
    QTest::newRow("all bits, screen 10 never") << 2 << 0xFFFFFFFFu << 10u << false;
    QTest::newRow("no bits, screen 15 always") << 2 << 0u << 15u << true;
    QTest::newRow("above 22") << 2 << 0xFFFFFFFFu << 23u << false;
    // Each bit opens exactly its screens.
    const QList<QPair<int, QList<uint>>> bitScreens{
        {0, {2}}, {1, {8, 9, 11, 21}}, {2, {18}}, {3, {3, 4, 6, 7, 12, 16, 17, 22}},
        {4, {13}}, {5, {14}}, {6, {19, 20}}, {7, {1}}};
    // Crosses 8 single bits with 22 screens, 176 rows, so a bit that opens one screen too many
    // fails as well. Screen 15 is left out because it is open without any bit. The rows use aid 3,
    // which gets no built-in access.
    for (const auto &bs : bitScreens) {
        for (uint screen = 0; screen <= 22; ++screen) {
            if (screen == 15)
                continue;
            QTest::addRow("bit %d screen %u", bs.first, screen)
                << 3 << (1u << bs.first) << screen << bs.second.contains(screen);
        }
    }
}

void TestCurrentAdmin::screenAccess()
{
    QFETCH(int, aid);
    QFETCH(quint32, perms);
    QFETCH(uint, screen);
    QFETCH(bool, allowed);
    // Id and record are set together so that both describe the same administrator.
    curAdminId = quint8(aid);
    curAdmin.aid = quint8(aid);
    curAdmin.perms = perms;
    QCOMPARE(adminHasAccess(screen), allowed);
}

void TestCurrentAdmin::peopleIds()
{
    TARVO_TEST_DATABASE(db, "currentadmin");
    // Person 2 is inactive yet assigned to administrator 2, which tells the two selection rules
    // apart. Administrator 3 has nobody assigned.
    QVERIFY(TestDb::execScript(db, QStringLiteral(
        "CREATE TABLE people (uid INT UNSIGNED NOT NULL AUTO_INCREMENT PRIMARY KEY, "
        "  status TINYINT UNSIGNED NOT NULL DEFAULT 1);\n"
        "CREATE TABLE admins (aid TINYINT UNSIGNED NOT NULL AUTO_INCREMENT PRIMARY KEY, "
        "  login VARCHAR(30) NULL, perms INT(10) UNSIGNED NOT NULL DEFAULT 0);\n"
        "CREATE TABLE admins_people (aid TINYINT(3) UNSIGNED NOT NULL, uid INT(10) UNSIGNED NOT NULL, "
        "  request TINYINT(1) NOT NULL DEFAULT 0, PRIMARY KEY (aid, uid), "
        "  FOREIGN KEY (aid) REFERENCES admins (aid), FOREIGN KEY (uid) REFERENCES people (uid));\n"
        "INSERT INTO people (uid, status) VALUES (1, 1), (2, 0), (3, 1), (4, 1);\n"
        "INSERT INTO admins (aid, login) VALUES (2, 'a2'), (3, 'a3');\n"
        "INSERT INTO admins_people (aid, uid) VALUES (2, 2), (2, 4);\n")));

    // Sorting makes the comparison independent of the order in which the ids were loaded.
    auto sortedUids = [] {
        QStringList l = curAdmin.peopleUids.split(u',', Qt::SkipEmptyParts);
        std::sort(l.begin(), l.end());
        return l.join(u',');
    };
    for (quint8 builtIn : {quint8(0), quint8(1)}) {
        curAdminId = builtIn;
        // Cleared so that the second pass cannot succeed on the list left by the first.
        curAdmin.peopleUids.clear();
        QVERIFY(loadAdminPeopleIds());
        QCOMPARE(sortedUids(), QStringLiteral("1,3,4")); // active people only
    }
    curAdminId = 2;
    QVERIFY(loadAdminPeopleIds());
    QCOMPARE(sortedUids(), QStringLiteral("2,4")); // assigned, whatever their status
    curAdminId = 3;
    // Nobody assigned is a success with an empty list, and it replaces the list of administrator
    // 2.
    QVERIFY(loadAdminPeopleIds());
    QVERIFY(curAdmin.peopleUids.isEmpty());

    // A failed query must return false and leave the earlier list untouched; the marker "9" shows
    // that. The expected log line is required too, as QtTest fails a test whose ignored message
    // never arrives.
    curAdmin.peopleUids = QStringLiteral("9");
    QSqlQuery q(db);
    QVERIFY(q.exec("DROP TABLE admins_people"));
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^Cannot load from admin_people, ERROR:"));
    QVERIFY(!loadAdminPeopleIds());
    QCOMPARE(curAdmin.peopleUids, QStringLiteral("9"));
}

QTEST_GUILESS_MAIN(TestCurrentAdmin)
#include "tst_currentadmin.moc"
