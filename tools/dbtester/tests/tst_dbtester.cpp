// The structure tester head-less on the private MariaDB: a database compared with itself, a
// difference script that rebuilds a structure exactly, and check and update against a TLS stub
// of the account service.
#include "dbtesterfixture.h"
#include "pelkotarvodb.h"
#include "schemasetup.h"
#include "testdatabase.h"
#include "testhttpserver.h"

#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>

using TestDb::exec;
using TestDb::scalar;
using namespace DbTesterFixture;

Q_DECLARE_METATYPE(DbKey)

namespace {
QStringList g_messages;
QtMessageHandler g_previous = nullptr;

void capture(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    g_messages << text;
    if (g_previous)
        g_previous(type, context, text);
}

DbKey key(const char *name, const char *column, quint32 ordinal, quint32 position = 0, const char *refColumn = "",
          const char *deleteRule = "")
{
    DbKey k;
    k.constraint_name = QString::fromLatin1(name);
    k.table_name = QStringLiteral("child");
    k.column_name = QString::fromLatin1(column);
    k.ordinal = ordinal;
    k.position = position;
    if (position) {
        k.ref_table = QStringLiteral("parent");
        k.ref_column = QString::fromLatin1(refColumn);
    }
    k.delete_rule = QString::fromLatin1(deleteRule);
    return k;
}

// One ALTER TABLE statement of the table child.
QString alterChild(const QStringList &clauses)
{
    return clauses.isEmpty() ? QString() : QStringLiteral("\nALTER TABLE `child`\n%1;\n").arg(clauses.join(QLatin1String(",\n")));
}

} // namespace

class TestDbTester : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void columnDefinitions_data();
    void columnDefinitions();
    void versionTexts();
    void keyDecisions_data();
    void keyDecisions();
    void selfCompareEqual();
    void scriptRebuildsStructure();
    void scriptConverges();
    void fetchSignalsReply();
    void updateThroughService();
    void updateAskedFirst();
    void failingScriptKeepsVersion();
    void hostileNamesRefused_data();
    void hostileNamesRefused();
    void untrustedServiceFails();
    void silentServiceTimesOut();

private:
    bool makeDatabase(const QString &name, bool withFixture, QSqlDatabase *out);
    quint32 update(QSqlDatabase &db, const QString &version);
    DbSchema reference();
    void serve(const QByteArray &body, int status = 200);

    TestDb::Server server;
    TestCertificates certs;
    QTemporaryDir dir;
    QScopedPointer<TestHttpServer> http;
    QScopedPointer<PelkoTarvoDB> client;
    QStringList confirmed;
    int databases = 0;
};

void TestDbTester::initTestCase()
{
    QSqlDatabase probe = TestDb::create(QStringLiteral("dbtester_probe"), QStringLiteral("probe"));
    if (!probe.isOpen()) {
        if (TestDb::mustHaveDatabase())
            QFAIL(qPrintable(TestDb::lastError()));
        QSKIP(qPrintable(TestDb::lastError()));
    }
    QVERIFY(TestDb::server(&server));
    QVERIFY(certs.make(dir.path()));
    g_previous = qInstallMessageHandler(capture);
}

void TestDbTester::init()
{
    g_messages.clear();
    confirmed.clear();
    http.reset(new TestHttpServer);
    QVERIFY(http->enableTls(certs.serverCert, certs.serverKey));
    client.reset(new PelkoTarvoDB);
    client->apiUrl = QStringLiteral("https://127.0.0.1:%1/v1").arg(http->port());
    client->caFile = certs.caCert;
    client->setApiMail(QStringLiteral("admin@example.com"));
    client->token = QStringLiteral("s3cr3t-t0ken");
    client->debugLevel = 3;
    client->backupFolder = dir.filePath(QStringLiteral("backups-%1").arg(QLatin1String(QTest::currentTestFunction())));
    client->confirmUpdate = [this](const QString &script) {
        confirmed << script;
        return true;
    };
}

void TestDbTester::cleanup()
{
    client.reset();
    http.reset();
}

bool TestDbTester::makeDatabase(const QString &name, bool withFixture, QSqlDatabase *out)
{
    const QString connection = QStringLiteral("c%1").arg(++databases);
    *out = TestDb::create(name, connection);
    if (!out->isOpen())
        return false;
    if (withFixture)
        for (const char *sql : kFixture)
            if (!exec(*out, QString::fromUtf8(sql)))
                return false;
    // The tester's own connection: over TCP like the tools, with the test's account.
    out->close();
    out->setHostName(QStringLiteral("127.0.0.1"));
    out->setPort(server.port);
    out->setUserName(server.user);
    out->setPassword(server.password);
    out->setConnectOptions(QString());
    return out->open();
}

DbSchema TestDbTester::reference()
{
    QSqlDatabase db;
    if (!makeDatabase(QStringLiteral("dbtester_ref"), true, &db))
        return DbSchema();
    PelkoTarvoDB reader;
    reader.collectDbSchema(db);
    return reader.localSchema;
}

void TestDbTester::serve(const QByteArray &body, int status)
{
    http->setReply(QStringLiteral("/v1/tarvodb/all/22032100"), status, body);
}

quint32 TestDbTester::update(QSqlDatabase &db, const QString &version)
{
    return client->updateTarvoDbStructure(db, version, true);
}

void TestDbTester::columnDefinitions_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<bool>("nullable");
    QTest::addColumn<QString>("def");
    QTest::addColumn<QString>("extra");
    QTest::addColumn<QString>("comment");
    QTest::addColumn<QString>("expected");
    QTest::newRow("auto increment") << "int(11)" << false << "" << "auto_increment" << "" << "`id` int(11) NOT NULL AUTO_INCREMENT";
    QTest::newRow("nullable default null") << "varchar(50)" << true << "NULL" << "" << "" << "`id` varchar(50) NULL DEFAULT NULL ";
    QTest::newRow("not null never default null") << "int(11)" << false << "NULL" << "" << "" << "`id` int(11) NOT NULL ";
    QTest::newRow("number quoted") << "int(11)" << false << "0" << "" << "" << "`id` int(11) NOT NULL DEFAULT '0' ";
    QTest::newRow("decimal quoted") << "decimal(5,2)" << true << "-1.50" << "" << "" << "`id` decimal(5,2) NULL DEFAULT '-1.50' ";
    QTest::newRow("quoted literal once") << "varchar(5)" << false << "'a''b'" << "" << "" << "`id` varchar(5) NOT NULL DEFAULT 'a''b' ";
    QTest::newRow("bare literal quoted") << "varchar(5)" << false << "it's" << "" << "" << "`id` varchar(5) NOT NULL DEFAULT 'it''s' ";
    QTest::newRow("expression bare") << "timestamp" << false << "current_timestamp()" << "" << ""
                                     << "`id` timestamp NOT NULL DEFAULT current_timestamp() ";
    QTest::newRow("comment escaped") << "int(11)" << true << "" << "" << "x'; DROP TABLE t; --"
                                     << "`id` int(11) NULL  COMMENT 'x''; DROP TABLE t; --'";
}

void TestDbTester::columnDefinitions()
{
    QFETCH(QString, type);
    QFETCH(bool, nullable);
    QFETCH(QString, def);
    QFETCH(QString, extra);
    QFETCH(QString, comment);
    QFETCH(QString, expected);
    DbColumn c;
    c.column_name = QStringLiteral("id");
    c.column_type = type;
    c.is_nullable = nullable;
    c.column_default = def;
    c.extra = extra;
    c.column_comment = comment;
    QCOMPARE(c.definitionSql(), expected);
}

void TestDbTester::versionTexts()
{
    QCOMPARE(PelkoTarvoDB::compactVersion(QStringLiteral("22.3.21")), QStringLiteral("22032100"));
    QCOMPARE(PelkoTarvoDB::compactVersion(QStringLiteral("22032100")), QStringLiteral("22032100"));
    QCOMPARE(PelkoTarvoDB::versionNumber(QStringLiteral("22.03.21.5")), 22032105u);
    QCOMPARE(PelkoTarvoDB::versionNumber(QStringLiteral("220321")), 0u); // does not fit
    QCOMPARE(PelkoTarvoDB::versionNumber(QStringLiteral("abc")), 0u);
    QCOMPARE(PelkoTarvoDB::checkedVersion(QStringLiteral("22.3.21")), QStringLiteral("22.03.21"));
    QCOMPARE(PelkoTarvoDB::checkedVersion(QStringLiteral("22032105")), QStringLiteral("22.03.21.05"));
    for (const char *bad : {"", "22.03.21:23.01.15", "22.03.21'", "x", "22", "1.2.3.4.5"})
        QVERIFY2(PelkoTarvoDB::checkedVersion(QString::fromLatin1(bad)).isEmpty(), bad);
}

void TestDbTester::keyDecisions_data()
{
    // child: a primary key, a foreign key beside its index of the same name, a two-column index.
    const DbKey fk = key("fk_child_parent", "pid", 1, 1, "id", "CASCADE");
    const DbKey fkIndex = key("fk_child_parent", "pid", 1);
    const QList<DbKey> base{key("PRIMARY", "id", 1), fk, fkIndex, key("ix_ab", "a", 1), key("ix_ab", "b", 2)};
    const QString addFk = QStringLiteral(
        "ADD CONSTRAINT `fk_child_parent` FOREIGN KEY (`pid`) REFERENCES `parent` (`%1`) ON DELETE %2 ON UPDATE NO ACTION");
    auto with = [&base](std::initializer_list<QPair<int, DbKey>> changes) {
        QList<DbKey> keys = base;
        for (const auto &c : changes)
            keys[c.first] = c.second;
        return keys;
    };
    auto without = [&base](int index) {
        QList<DbKey> keys = base;
        keys.removeAt(index);
        return keys;
    };
    DbKey noAction = fk;
    noAction.update_rule = QStringLiteral("NO ACTION");
    DbKey otherPosition = fk;
    otherPosition.position = 2;
    DbKey otherPlace = key("fk_child_parent", "pid", 2, 1, "code", "CASCADE");

    QTest::addColumn<QList<DbKey>>("local");
    QTest::addColumn<QList<DbKey>>("target");
    QTest::addColumn<QString>("expected");
    QTest::newRow("equal") << base << base << QString();
    QTest::newRow("empty rule is no action") << base << with({{1, noAction}}) << QString();
    QTest::newRow("rule changed: drop and add the foreign key")
        << base << with({{1, key("fk_child_parent", "pid", 1, 1, "id", "RESTRICT")}})
        << alterChild({"DROP FOREIGN KEY `fk_child_parent`"}) + alterChild({addFk.arg("id", "RESTRICT")});
    QTest::newRow("same reference, same place: nothing") << base << with({{1, otherPosition}}) << QString();
    QTest::newRow("other reference and place: drop, re-key, add")
        << base << with({{1, otherPlace}})
        << alterChild({"DROP FOREIGN KEY `fk_child_parent`", "DROP KEY `fk_child_parent`"})
               + alterChild({"ADD KEY `fk_child_parent` (`pid`)", addFk.arg("code", "CASCADE")});
    QTest::newRow("index reordered: one re-key")
        << base << with({{3, key("ix_ab", "b", 1)}, {4, key("ix_ab", "a", 2)}})
        << alterChild({"DROP KEY `ix_ab`"}) + alterChild({"ADD KEY `ix_ab` (`b`, `a`)"});
    QTest::newRow("foreign key over its index") << without(1) << base << alterChild({addFk.arg("id", "CASCADE")});
    QTest::newRow("foreign key the target lacks keeps its index")
        << base << without(1) << alterChild({"DROP FOREIGN KEY `fk_child_parent`"});
    QTest::newRow("foreign key and index missing")
        << QList<DbKey>{base.at(0), base.at(3), base.at(4)} << base
        << alterChild({"ADD KEY `fk_child_parent` (`pid`)", addFk.arg("id", "CASCADE")});
    QTest::newRow("local key the target lacks") << base + QList<DbKey>{key("ix_extra", "a", 1)} << base
                                                << alterChild({"DROP KEY `ix_extra`"});
}

void TestDbTester::keyDecisions()
{
    QFETCH(QList<DbKey>, local);
    QFETCH(QList<DbKey>, target);
    QFETCH(QString, expected);
    PelkoTarvoDB tester;
    for (DbSchema *s : {&tester.localSchema, &tester.targetSchema}) {
        for (const char *name : {"parent", "child"}) {
            DbTable t;
            t.name = QString::fromLatin1(name);
            s->tables << t;
        }
        for (const auto &c : {qMakePair("id", "PRI"), qMakePair("pid", "MUL"), qMakePair("a", "MUL"), qMakePair("b", "")}) {
            DbColumn column;
            column.table_name = QStringLiteral("child");
            column.column_name = QString::fromLatin1(c.first);
            column.column_type = QStringLiteral("int(11)");
            column.column_key = QString::fromLatin1(c.second);
            s->columns << column;
        }
    }
    tester.localSchema.keys = local;
    tester.targetSchema.keys = target;
    QString script;
    QCOMPARE(tester.compareSchemas(&script), expected.isEmpty() ? 0u : quint32(PelkoTarvoDB::CSKeys));
    QCOMPARE(script, expected);
}

void TestDbTester::selfCompareEqual()
{
    // The full schema of the suite and the small fixture with a foreign key beside its index.
    QSqlDatabase db;
    QVERIFY(makeDatabase(QStringLiteral("dbtester_self"), false, &db));
    QString error;
    QVERIFY2(SchemaSetup::createCurrent(db, &error), qPrintable(error));
    for (int i = 2; i < int(std::size(kFixture)); ++i)
        if (QString::fromLatin1(kFixture[i]).contains(QLatin1String("TABLE"))) {
            QString sql = QString::fromLatin1(kFixture[i]);
            QVERIFY(exec(db, sql.replace(QLatin1String("TABLE parent"), QLatin1String("TABLE t_parent"))
                                 .replace(QLatin1String("TABLE child"), QLatin1String("TABLE t_child"))
                                 .replace(QLatin1String("REFERENCES parent"), QLatin1String("REFERENCES t_parent"))));
        }
    // A table name that needs quoting: its indexes are read all the same.
    QVERIFY(exec(db, "CREATE TABLE `t-odd name` (id INT NOT NULL, v INT NULL, PRIMARY KEY (id), KEY `ix v` (v))"));
    QVERIFY(client->collectDbSchema(db));
    const DbSchema &s = client->localSchema;
    QVERIFY(!s.routines.isEmpty());
    QVERIFY(std::any_of(s.keys.cbegin(), s.keys.cend(), [](const DbKey &k) { return k.constraint_name == QLatin1String("ix v"); }));
    // The foreign key and its index are two records of their own kinds.
    int fk = 0, index = 0;
    for (const DbKey &k : s.keys)
        if (k.constraint_name == QLatin1String("fk_child_parent"))
            (k.isForeign() ? fk : index)++;
    QCOMPARE(fk, 1);
    QCOMPARE(index, 1);

    client->targetSchema = client->localSchema;
    QString script = QStringLiteral("x");
    QCOMPARE(client->compareSchemas(&script), 0u);
    QCOMPARE(script, QString());
}

void TestDbTester::scriptRebuildsStructure()
{
    // A database with only vars gets the whole fixture from the script; read again, it equals
    // the reference.
    const DbSchema ref = reference();
    QVERIFY(!ref.isEmpty());
    QSqlDatabase db;
    QVERIFY(makeDatabase(QStringLiteral("dbtester_rebuild"), false, &db));
    QVERIFY(exec(db, QString::fromLatin1(kFixture[0])));
    QVERIFY(exec(db, QString::fromLatin1(kFixture[1])));
    QVERIFY(client->collectDbSchema(db));
    client->targetSchema = ref;
    QString script;
    const quint32 result = client->compareSchemas(&script);
    QCOMPARE(result, quint32(PelkoTarvoDB::CSTables | PelkoTarvoDB::CSRoutines | PelkoTarvoDB::CSTriggers));
    QVERIFY(client->executeSql(db, script, true));
    QVERIFY(!db.isOpen());
    QVERIFY(client->checkDatabase(db));
    QVERIFY(client->collectDbSchema(db));
    QString again;
    QCOMPARE(client->compareSchemas(&again), 0u);
    QCOMPARE(again, QString());
}

void TestDbTester::scriptConverges()
{
    // A local database that differs in every kind: after its script it equals the reference.
    const DbSchema ref = reference();
    QSqlDatabase db;
    QVERIFY(makeDatabase(QStringLiteral("dbtester_converge"), true, &db));
    for (const char *sql : {"ALTER TABLE parent COMMENT='old', ALTER code SET DEFAULT 'x', ADD KEY ix_extra (amount)",
                            "ALTER TABLE parent DROP KEY ix_note_day, ADD KEY ix_note_day (day, note)",
                            "ALTER TABLE child DROP FOREIGN KEY fk_child_parent",
                            "ALTER TABLE child ADD CONSTRAINT fk_child_parent FOREIGN KEY (pid) REFERENCES parent (id) "
                            "ON DELETE RESTRICT",
                            "ALTER TABLE child DROP COLUMN label",
                            "DROP FUNCTION twice",
                            "CREATE FUNCTION twice(x INT) RETURNS int(11) DETERMINISTIC RETURN x * 3",
                            "DROP PROCEDURE touch_parent",
                            "CREATE PROCEDURE touch_parent(IN pid INT, OUT n INT) SQL SECURITY INVOKER BEGIN "
                            "UPDATE parent SET note = 'x' WHERE id = pid; SET n = ROW_COUNT(); END",
                            "CREATE PROCEDURE local_only() SELECT 1",
                            "CREATE TRIGGER parent_bi BEFORE INSERT ON parent FOR EACH ROW SET NEW.note = 'n'"})
        QVERIFY(exec(db, QString::fromLatin1(sql)));
    QVERIFY(client->collectDbSchema(db));
    client->targetSchema = ref;
    QString script;
    const quint32 result = client->compareSchemas(&script);
    QCOMPARE(result, quint32(PelkoTarvoDB::CSTables | PelkoTarvoDB::CSColumns | PelkoTarvoDB::CSKeys
                             | PelkoTarvoDB::CSRoutines | PelkoTarvoDB::CSTriggers));
    // The procedure differs only in its layout: not re-created.
    QVERIFY(!script.contains(QLatin1String("DROP PROCEDURE IF EXISTS `touch_parent`")));
    QVERIFY(script.contains(QLatin1String("DROP PROCEDURE IF EXISTS `local_only`;")));
    QVERIFY(script.indexOf(QLatin1String("DROP FOREIGN KEY `fk_child_parent`"))
            < script.indexOf(QLatin1String("ADD CONSTRAINT `fk_child_parent`")));
    QVERIFY2(client->executeSql(db, script, true), qPrintable(script));
    QVERIFY(client->checkDatabase(db));
    QVERIFY(client->collectDbSchema(db));
    QString again;
    QCOMPARE(client->compareSchemas(&again), 0u);
    QCOMPARE(again, QString());
}

void TestDbTester::fetchSignalsReply()
{
    // Outside a check a fetch only signals: an error envelope like any other.
    http->setReply(QStringLiteral("/v1/tarvodb/tables/22030000:23011500"), 401,
                   R"({"err":1,"err_msg":"bad token","data":[1,2]})");
    QSignalSpy replies(client.data(), &PelkoTarvoDB::tarvodbResponse);
    client->getPelkoData(QStringLiteral("22.3:23.1.15"), QStringLiteral("tables"));
    QTRY_COMPARE(replies.size(), 1);
    const QVariantHash info = replies.first().at(0).toHash();
    QCOMPARE(info.value("status").toInt(), 401);
    QCOMPARE(info.value("err").toInt(), 1);
    QCOMPARE(info.value("err_msg").toString(), QStringLiteral("bad token"));
    QCOMPARE(info.value("version").toString(), QStringLiteral("22030000:23011500"));
    QVERIFY(replies.first().at(1).toHash().isEmpty());
    QVERIFY(!client->isRequestPending());

    // Without a token nothing is sent.
    client->token.clear();
    client->getPelkoData(QStringLiteral("22.03.21"));
    QVERIFY(!client->isRequestPending());
    QCOMPARE(http->requests.size(), 1);
}

void TestDbTester::updateThroughService()
{
    const DbSchema ref = reference();
    serve(envelope(toJson(ref)));
    QSqlDatabase db;
    QVERIFY(makeDatabase(QStringLiteral("dbtester_update"), true, &db));
    QVERIFY(exec(db, "DROP TABLE child"));
    QVERIFY(exec(db, "UPDATE vars SET value = '22.03.20' WHERE name = 'ver_db'"));

    QSignalSpy scripts(client.data(), &PelkoTarvoDB::sqlScript);
    const quint32 result = update(db, QStringLiteral("22.3.21"));
    // The table goes with its trigger.
    QCOMPARE(result, quint32(PelkoTarvoDB::CSTables | PelkoTarvoDB::CSTriggers | PelkoTarvoDB::CSVersionsDifferent
                             | PelkoTarvoDB::CSUpdateOK));
    QCOMPARE(scripts.size(), 1);
    QCOMPARE(confirmed.size(), 1);
    QCOMPARE(confirmed.first(), scripts.first().at(1).toString());
    QVERIFY(confirmed.first().contains(QLatin1String("CREATE TABLE  `child`")));

    QCOMPARE(http->requests.size(), 1);
    const TestHttpServer::Request &request = http->requests.first();
    QCOMPARE(request.method, QByteArray("GET"));
    QCOMPARE(request.url.path(), QStringLiteral("/v1/tarvodb/all/22032100"));
    QCOMPARE(request.headers.value("authorization"), "Zelpelko " + QByteArray("admin@example.com").toBase64() + ":s3cr3t-t0ken");

    QVERIFY(client->checkDatabase(db));
    QCOMPARE(scalar(db, "SELECT COUNT(*) FROM information_schema.TABLES WHERE table_schema = DATABASE() AND table_name = 'child'"), 1);
    QCOMPARE(client->getDBVersion(db), QStringLiteral("22.03.21"));
    // Dumped before the change, owner-only.
    const QFileInfoList dumps = QDir(client->backupFolder).entryInfoList({QStringLiteral("*.sql")}, QDir::Files);
    QVERIFY(!dumps.isEmpty());
    QCOMPARE(dumps.first().permissions() & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());

    // Asked again (forced) through the service: now equal.
    QCOMPARE(client->checkTarvoDbStructure(db, QStringLiteral("22.3.21"), true), 0u);
    QCOMPARE(http->requests.size(), 2);
    QCOMPARE(scripts.last().at(1).toString(), QString());
    const QString log = g_messages.join(QLatin1Char('\n'));
    QVERIFY(!log.contains(QLatin1String("s3cr3t-t0ken")));
    QVERIFY(!log.contains(QLatin1String("Zelpelko")));
}

void TestDbTester::updateAskedFirst()
{
    serve(envelope(toJson(reference())));
    QSqlDatabase db;
    QVERIFY(makeDatabase(QStringLiteral("dbtester_asked"), true, &db));
    QVERIFY(exec(db, "DROP TABLE child"));
    client->confirmUpdate = [this](const QString &script) {
        confirmed << script;
        return false;
    };
    const quint32 result = update(db, QStringLiteral("22.03.21"));
    QCOMPARE(result, quint32(PelkoTarvoDB::CSTables | PelkoTarvoDB::CSTriggers));
    QCOMPARE(confirmed.size(), 1);
    QVERIFY(client->checkDatabase(db));
    QCOMPARE(scalar(db, "SELECT COUNT(*) FROM information_schema.TABLES WHERE table_schema = DATABASE() AND table_name = 'child'"), 0);
    QVERIFY(!QDir(client->backupFolder).exists() || QDir(client->backupFolder).entryList(QDir::Files).isEmpty());
}

void TestDbTester::failingScriptKeepsVersion()
{
    // Two missing tables; the second one cannot be made. The first statement succeeds, the
    // script fails all the same and the version stays.
    DbSchema target = reference();
    DbTable bad = target.tables.first();
    bad.name = QStringLiteral("zz_bad");
    target.tables << bad;
    DbColumn col;
    col.table_name = bad.name;
    col.column_name = QStringLiteral("x");
    col.column_type = QStringLiteral("no_such_type");
    target.columns << col;
    serve(envelope(toJson(target)));
    QSqlDatabase db;
    QVERIFY(makeDatabase(QStringLiteral("dbtester_fail"), true, &db));
    QVERIFY(exec(db, "DROP TABLE child"));
    QVERIFY(exec(db, "UPDATE vars SET value = '22.03.20' WHERE name = 'ver_db'"));
    const quint32 result = update(db, QStringLiteral("22.03.21"));
    QCOMPARE(result, quint32(PelkoTarvoDB::CSTables | PelkoTarvoDB::CSTriggers | PelkoTarvoDB::CSVersionsDifferent
                             | PelkoTarvoDB::CSUpdateError));
    const QString log = g_messages.join(QLatin1Char('\n'));
    QVERIFY(log.contains(QLatin1String("PelkoTarvoDB::executeSql() - Error:")));
    QVERIFY(log.contains(QLatin1String("the database as it was before is in '") + client->backupFolder));
    QVERIFY(client->checkDatabase(db));
    QCOMPARE(client->getDBVersion(db), QStringLiteral("22.03.20"));
}

void TestDbTester::hostileNamesRefused_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    QTest::newRow("table name") << "table" << "child`; DROP TABLE vars; -- ";
    QTest::newRow("column name") << "column" << "a b";
    QTest::newRow("engine") << "engine" << "InnoDB; DROP TABLE vars";
    QTest::newRow("delete rule") << "rule" << "CASCADE; DROP TABLE vars";
    QTest::newRow("trigger timing") << "timing" << "BEFORE INSERT ON vars FOR EACH ROW SET @x=1; --";
}

void TestDbTester::hostileNamesRefused()
{
    QFETCH(QString, field);
    QFETCH(QString, value);
    DbSchema target = reference();
    for (DbTable &t : target.tables)
        if (t.name == QLatin1String("child")) {
            if (field == QLatin1String("table"))
                t.name = value;
            if (field == QLatin1String("engine"))
                t.engine = value;
        }
    for (DbColumn &c : target.columns)
        if (field == QLatin1String("column") && c.table_name == QLatin1String("child") && c.column_name == QLatin1String("label"))
            c.column_name = value;
    for (DbKey &k : target.keys)
        if (field == QLatin1String("rule") && k.isForeign())
            k.delete_rule = value;
    for (DbTrigger &t : target.triggers)
        if (field == QLatin1String("timing"))
            t.timing = value;
    serve(envelope(toJson(target)));
    QSqlDatabase db;
    QVERIFY(makeDatabase(QStringLiteral("dbtester_hostile"), true, &db));
    QVERIFY(exec(db, "DROP TABLE child"));
    QCOMPARE(update(db, QStringLiteral("22.03.21")), quint32(PelkoTarvoDB::CSOstrelError));
    QVERIFY(confirmed.isEmpty());
    QVERIFY(g_messages.join(QLatin1Char('\n')).contains(QLatin1String("refused")));
    QVERIFY(client->checkDatabase(db));
    QCOMPARE(client->getDBVersion(db), QStringLiteral("22.03.21"));
}

void TestDbTester::untrustedServiceFails()
{
    // A certificate nobody signed: the reply fails, nothing is read, and the check says so.
    http.reset(new TestHttpServer);
    QVERIFY(http->enableTls(certs.otherCert, certs.otherKey));
    client->apiUrl = QStringLiteral("https://127.0.0.1:%1/v1").arg(http->port());
    serve(envelope(toJson(reference())));
    QSqlDatabase db;
    QVERIFY(makeDatabase(QStringLiteral("dbtester_tls"), true, &db));
    QCOMPARE(client->checkTarvoDbStructure(db, QStringLiteral("22.03.21"), false), quint32(PelkoTarvoDB::CSOstrelError));
    QVERIFY(!client->isRequestPending());
    QVERIFY(g_messages.join(QLatin1Char('\n')).contains(QLatin1String("PelkoTarvoDB - SSL error(s)")));
}

void TestDbTester::silentServiceTimesOut()
{
    QTcpServer silent; // takes the connection and never answers
    QVERIFY(silent.listen(QHostAddress::LocalHost, 0));
    client->apiUrl = QStringLiteral("https://127.0.0.1:%1/v1").arg(silent.serverPort());
    client->replyTimeoutMs = 500;
    QSqlDatabase db;
    QVERIFY(makeDatabase(QStringLiteral("dbtester_silent"), true, &db));
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(client->checkTarvoDbStructure(db, QStringLiteral("22.03.21"), false), quint32(PelkoTarvoDB::CSOstrelError));
    QVERIFY(clock.elapsed() < 20000);
    QVERIFY(!client->isRequestPending());
    QVERIFY(!client->isWorking());
}

QTEST_GUILESS_MAIN(TestDbTester)
#include "tst_dbtester.moc"
