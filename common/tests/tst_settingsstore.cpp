/*
 * The same checks run against two interfaces to the `vars` table, the static GlobalSettings and
 * the TarvoDbSettings object. A global data row picks one of them, and a small adapter forwards
 * each call to it, so both must behave alike apart from the messages they log. Before each test a
 * database is prepared with an empty table, and the connection is handed to GlobalSettings. Later
 * tests provoke failures: a dropped table, an unreachable server, a closed connection and a locked
 * row.
 */
#include "globalsettings.h"
#include "tarvodbsettings.h"
#include "testdatabase.h"

#include <QRegularExpression>
#include <QSqlQuery>
#include <QtTest>

// Both front ends of the `vars` store on a real database.
class TestSettingsStore : public QObject
{
    Q_OBJECT
private:
    // One front end, chosen by the data row.
    struct Store
    {
        bool global;
        TarvoDbSettings tds;
        QVariant get(const QString &k, const QVariant &d = QVariant())
        {
            return global ? GlobalSettings::variableGet(k, d) : tds.variableGet(k, d);
        }
        bool set(const QString &k, const QVariant &v)
        {
            return global ? GlobalSettings::variableSet(k, v) : tds.variableSet(k, v);
        }
        bool del(const QString &k, bool prefix)
        {
            return global ? GlobalSettings::variableDel(k, prefix) : tds.variableDel(k, prefix);
        }
        bool setMany(const QMap<QString, QVariant> &m)
        {
            return global ? GlobalSettings::variableSetMultiple(m) : tds.variableSetMultiple(m);
        }
        QMap<QString, QVariant> getMany(const QStringList &keys)
        {
            return global ? GlobalSettings::variableGetMultiple(keys) : tds.variableGetMultiple(keys);
        }
        QMap<QString, QVariant> getPrefix(const QString &prefix)
        {
            return global ? GlobalSettings::variableGetMultiple(prefix)
                          : tds.variableGetMultiple(prefix);
        }
    };

    QSqlDatabase m_db;
    // Must be called inside a test function, after init() has set m_db. The TarvoDbSettings member
    // is built in either case, but it is used only when global is false.
    Store store()
    {
        QFETCH_GLOBAL(bool, global);
        return Store{global, TarvoDbSettings(m_db)};
    }
    int rowCount()
    {
        QSqlQuery q(m_db);
        q.exec(QStringLiteral("SELECT COUNT(*) FROM vars"));
        q.next();
        return q.value(0).toInt();
    }

private Q_SLOTS:
    void initTestCase_data();
    void init();
    void setGetReplace();
    void nullAndDefaults();
    void deleteExactAndPrefix();
    void prefixKeepsPatternMeaning();
    void setMultiple();
    void getMultiple();
    void failuresGiveDefaults();
    void openDatabase();
    void lockWaitRunsAgainOutsideTransactionsOnly();
};

// Data added here is global: Qt Test repeats every test function for each row, once per front end.
void TestSettingsStore::initTestCase_data()
{
    QTest::addColumn<bool>("global");
    QTest::newRow("GlobalSettings") << true;
    QTest::newRow("TarvoDbSettings") << false;
}

void TestSettingsStore::init()
{
    m_db = TestDb::create(QStringLiteral("settings"));
    if (!m_db.isOpen()) {
        // Without a database the tests are normally skipped; where one is required, the same
        // condition counts as a failure.
        if (TestDb::mustHaveDatabase())
            QFAIL(qPrintable(TestDb::lastError()));
        QSKIP(qPrintable(TestDb::lastError()));
    }
    // GlobalSettings keeps its connection statically, so it has to be pointed at the new database
    // each time.
    GlobalSettings::setDatabase(m_db);
    QVERIFY(TestDb::execScript(m_db, QStringLiteral(
        "CREATE TABLE vars (name VARCHAR(64) NOT NULL, value BLOB NULL DEFAULT NULL, "
        "PRIMARY KEY (name)) ENGINE=InnoDB DEFAULT CHARSET=utf8 COLLATE=utf8_general_ci;")));
}

void TestSettingsStore::setGetReplace()
{
    Store s = store();
    QVERIFY(s.set(QStringLiteral("AutoCalcInterval"), 120));
    // Values are stored as text, so the number 120 comes back as the three bytes "120".
    QCOMPARE(s.get(QStringLiteral("AutoCalcInterval")).toByteArray(), QByteArray("120"));
    QVERIFY(s.set(QStringLiteral("AutoCalcInterval"), QStringLiteral("Žilina")));
    QCOMPARE(rowCount(), 1);
    const QVariant v = s.get(QStringLiteral("AutoCalcInterval"));
    QCOMPARE(v.toByteArray(), QStringLiteral("Žilina").toUtf8());
    QCOMPARE(v.toString(), QStringLiteral("Žilina"));

    // The explicit length is needed because the data starts with a zero byte, which would
    // otherwise end the string at once. 0xff is not valid UTF-8, so the value survives only if it
    // is treated as binary.
    const QByteArray bytes("\x00\x01\xff'\"", 5);
    QVERIFY(s.set(QStringLiteral("it's \"quoted\""), bytes));
    QCOMPARE(s.get(QStringLiteral("it's \"quoted\"")).toByteArray(), bytes);
}

void TestSettingsStore::nullAndDefaults()
{
    Store s = store();
    QCOMPARE(s.get(QStringLiteral("missing"), 42), QVariant(42));
    QVERIFY(s.get(QStringLiteral("missing")).isNull());
    QVERIFY(!s.get(QStringLiteral("missing")).isValid());

    QSqlQuery q(m_db);
    QVERIFY(q.exec(QStringLiteral("INSERT INTO vars (name, value) VALUES ('empty', NULL)")));
    // The default stands in for a missing row only. A row that holds NULL gives a null value, even
    // though a default was passed.
    const QVariant v = s.get(QStringLiteral("empty"), 42);
    QVERIFY(v.isNull());
    QVERIFY(v != QVariant(42));
}

// The result tells whether a row was removed, so repeating the same deletion gives false. The
// prefix "server." is anchored at the start and includes the dot, which spares both "my.server.x"
// and "serverx".
void TestSettingsStore::deleteExactAndPrefix()
{
    Store s = store();
    for (const char *k : {"server.host", "server.port", "my.server.x", "serverx", "other"})
        QVERIFY(s.set(QString::fromLatin1(k), 1));
    QVERIFY(!s.del(QStringLiteral("missing"), false));
    QVERIFY(!s.del(QStringLiteral("server"), false));
    QVERIFY(s.del(QStringLiteral("other"), false));
    QVERIFY(s.del(QStringLiteral("server."), true));
    QVERIFY(!s.del(QStringLiteral("server."), true));
    // An empty prefix matches every name, which makes it a listing of the whole table.
    QCOMPARE(s.getPrefix(QString()).keys(), (QStringList{"my.server.x", "serverx"}));
}

// The prefix is a LIKE pattern: "_" stands for any one character and "%" for any text.
void TestSettingsStore::prefixKeepsPatternMeaning()
{
    Store s = store();
    for (const char *k : {"a_b", "axb", "ab", "100%", "1000", "x"})
        QVERIFY(s.set(QString::fromLatin1(k), 1));
    // "ab" matches as well, because "_" takes its "b" and nothing need follow. Deleting with "a_b"
    // then removes "a_b" and "axb" but not "ab", which has no third character.
    QCOMPARE(s.getPrefix(QStringLiteral("a_")).keys(), (QStringList{"a_b", "ab", "axb"}));
    QVERIFY(s.del(QStringLiteral("a_b"), true));
    QCOMPARE(s.getPrefix(QStringLiteral("a")).keys(), QStringList{"ab"});
    // Removes "1000" along with "100%", as the percent sign matches the last zero.
    QVERIFY(s.del(QStringLiteral("100%"), true));
    QCOMPARE(s.getPrefix(QString()).keys(), (QStringList{"ab", "x"}));
}

void TestSettingsStore::setMultiple()
{
    Store s = store();
    QVERIFY(s.setMany({}));
    QVERIFY(s.setMany({{"a", 1}, {"b", QStringLiteral("two")}}));
    QCOMPARE(s.get(QStringLiteral("b")).toString(), QStringLiteral("two"));

    // A key longer than the column fails; the other entries are still written.
    QMap<QString, QVariant> m{{"a", 10}, {QString(65, u'k'), 1}, {"z", 26}};
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^variableSet ERROR:"));
    QVERIFY(!s.setMany(m));
    QCOMPARE(s.get(QStringLiteral("a")).toInt(), 10);
    QCOMPARE(s.get(QStringLiteral("z")).toInt(), 26);
    // "a" was replaced, "b" remains from the first call and "z" is new.
    QCOMPARE(rowCount(), 3);
}

void TestSettingsStore::getMultiple()
{
    Store s = store();
    QVERIFY(s.setMany({{"server.host", "h"}, {"server.port", 88}, {"serverx", 1}, {"x.server.y", 2}}));
    // An empty list of keys gives nothing, unlike an empty prefix, which gives everything. A key
    // without a row is left out of the result instead of appearing with a null value.
    QVERIFY(s.getMany({}).isEmpty());
    const auto some = s.getMany({"server.port", "nothing", "serverx"});
    QCOMPARE(some.keys(), (QStringList{"server.port", "serverx"}));
    QCOMPARE(some.value("server.port").toInt(), 88);
    QCOMPARE(s.getPrefix(QStringLiteral("server.")).keys(), (QStringList{"server.host", "server.port"}));
    QCOMPARE(s.getPrefix(QString()).size(), 4);
}

void TestSettingsStore::failuresGiveDefaults()
{
    QFETCH_GLOBAL(bool, global);
    Store s = store();
    QSqlQuery q(m_db);
    QVERIFY(q.exec(QStringLiteral("DROP TABLE vars")));

    // Only TarvoDbSettings reports failed reads and deletes; both report failed writes.
    if (!global) {
        // An expected message has to be announced before the call that logs it, and the test fails
        // if it does not appear. TarvoDbSettings logs two: a heading, then the error text, which
        // names the table.
        QTest::ignoreMessage(QtCriticalMsg, "TarvoDbSettings::variableGet - SQL ERROR:");
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("vars"));
    }
    QCOMPARE(s.get(QStringLiteral("k"), 7), QVariant(7));
    if (!global) {
        QTest::ignoreMessage(QtCriticalMsg, "TarvoDbSettings::variableDel - SQL ERROR:");
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("vars"));
    }
    QVERIFY(!s.del(QStringLiteral("k"), true));
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^variableSet ERROR:"));
    QVERIFY(!s.set(QStringLiteral("k"), 1));
    if (!global) {
        QTest::ignoreMessage(QtCriticalMsg, "TarvoDbSettings::variableGetMultiple - SQL ERROR:");
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("vars"));
    }
    QVERIFY(s.getMany({"k"}).isEmpty());
}

void TestSettingsStore::openDatabase()
{
    QFETCH_GLOBAL(bool, global);
    QSqlDatabase bad = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), QStringLiteral("bad"));
    bad.setHostName(QStringLiteral("127.0.0.1"));
    bad.setPort(1);
    bad.setUserName(QStringLiteral("nobody"));
    bad.setPassword(QStringLiteral("secret-not-logged"));
    if (global) {
        GlobalSettings::setDatabase(bad);
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^GlobalSettings Database Error:"));
        QVERIFY(!GlobalSettings::openDatabase());
        // The static handle must let go of the bad connection, both for later use and so that it
        // can be removed below.
        GlobalSettings::setDatabase(m_db);
    } else {
        TarvoDbSettings s(bad);
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^TarvoDbSettings Database Error:"));
        QVERIFY(!s.openDatabase());
    }
    // Qt warns when a connection is removed while a handle still refers to it, so the last one is
    // cleared first. The TarvoDbSettings above has already gone with its block.
    bad = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("bad"));

    // Closed handle: every statement fails the same way.
    TarvoDbSettings closed(m_db);
    m_db.close();
    // A write does not reopen the connection by itself; it succeeds only after openDatabase().
    QVERIFY(!closed.variableSet(QStringLiteral("k"), 1));
    QVERIFY(closed.openDatabase());
    QVERIFY(closed.variableSet(QStringLiteral("k"), 1));
}

// A value whose write the server ends (here a lock wait) is written again when it commits alone.
// In the caller's transaction it is not: after a deadlock the caller's earlier writes are gone,
// and the value alone must not be committed as if they were there.
void TestSettingsStore::lockWaitRunsAgainOutsideTransactionsOnly()
{
    Store s = store();
    QVERIFY(s.set(QStringLiteral("VIRTO.alive"), 1));
    // A second connection is needed, since a row lock held by a transaction blocks only other
    // transactions. It stays uncommitted for the whole test.
    QSqlDatabase holder = TestDb::open(m_db.databaseName(), QStringLiteral("settings_holder"));
    QVERIFY(holder.transaction());
    QVERIFY(TestDb::exec(holder, QStringLiteral("UPDATE vars SET value = 'held' WHERE name = 'VIRTO.alive'")));
    // The guard also runs when a failed check leaves the function early, so the lock never
    // outlasts the test.
    auto release = qScopeGuard([&holder] {
        holder.rollback();
        holder.close();
    });
    // Makes each blocked write give up after about a second instead of the server's much longer
    // default.
    QVERIFY(TestDb::exec(m_db, QStringLiteral("SET SESSION innodb_lock_wait_timeout = 1")));

    const QRegularExpression again(QStringLiteral("^variableSet - tried again after error 1205"));
    // Two announcements stand for two repeats, so the value is tried three times before the call
    // reports failure.
    for (int i = 1; i < 3; ++i)
        QTest::ignoreMessage(QtWarningMsg, again);
    QVERIFY(!s.set(QStringLiteral("VIRTO.alive"), 2));

    QVERIFY(m_db.transaction());
    // From here on a retry warning fails the test, which turns "not tried again" into something
    // that can be checked.
    QTest::failOnWarning(again);
    QVERIFY(!s.set(QStringLiteral("VIRTO.alive"), 3));
    // The lock wait ended only the one statement, so the caller's transaction is still there to be
    // rolled back.
    QVERIFY(m_db.rollback());
}

QTEST_GUILESS_MAIN(TestSettingsStore)
#include "tst_settingsstore.moc"
