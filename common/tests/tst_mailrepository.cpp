#include "mailrepository.h"
#include "testdatabase.h"

#include <QSqlQuery>
#include <QtTest>

// The e-mail queue on a database with the queue table and its keys.
class TestMailRepository : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void addMail_data();
    void addMail();
    void loadMissing();
    void resetMail();
    void databaseError();

private:
    QSqlDatabase m_db;
};

void TestMailRepository::initTestCase()
{
    m_db = TestDb::create(QStringLiteral("mailqueue"));
    if (!m_db.isOpen()) {
        if (TestDb::mustHaveDatabase())
            QFAIL(qPrintable(TestDb::lastError()));
        QSKIP(qPrintable(TestDb::lastError()));
    }
    QString error;
    QVERIFY2(TestDb::execScript(m_db, QStringLiteral(
        "CREATE TABLE admins (aid TINYINT(3) UNSIGNED NOT NULL PRIMARY KEY) ENGINE=InnoDB;\n"
        "CREATE TABLE people (uid INT(10) UNSIGNED NOT NULL PRIMARY KEY) ENGINE=InnoDB;\n"
        "CREATE TABLE emails (mid INT(10) UNSIGNED NOT NULL AUTO_INCREMENT PRIMARY KEY, type CHAR(1) NULL DEFAULT NULL,"
        " status CHAR(1) NOT NULL DEFAULT 'N', `from` VARCHAR(127) NULL, `to` VARCHAR(127) NULL,"
        " subject VARCHAR(127) NULL, body LONGBLOB NULL, created INT(11) NULL,"
        " sent TINYINT(3) UNSIGNED NOT NULL DEFAULT 0, done INT(11) NULL, aid TINYINT(3) UNSIGNED NULL,"
        " uid INT(10) UNSIGNED NULL, data LONGBLOB NULL, apiID VARCHAR(64) NULL, UNIQUE KEY apiID_UNIQUE (apiID),"
        " CONSTRAINT fk_emails_admins1 FOREIGN KEY (aid) REFERENCES admins (aid) ON DELETE NO ACTION ON UPDATE SET NULL,"
        " CONSTRAINT fk_emails_people1 FOREIGN KEY (uid) REFERENCES people (uid) ON DELETE NO ACTION ON UPDATE SET NULL)"
        " ENGINE=InnoDB DEFAULT CHARSET=utf8;\n"
        "INSERT INTO admins VALUES (0), (5);\n"
        "INSERT INTO people VALUES (7);\n"), &error), qPrintable(error));
}

void TestMailRepository::addMail_data()
{
    QTest::addColumn<QChar>("type");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("subject");
    QTest::addColumn<quint32>("aid");
    QTest::addColumn<quint32>("uid");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("result"); // 1: a new id; 0 refused; -1 database error

    const QByteArray att = R"({"attachments": [{"name": "x.txt", "type": "text/plain"}]})";
    QTest::newRow("request mail") << QChar('R') << "a@b.sk" << "c@d.sk" << "Žiadanka" << 5u << 7u << att << 1;
    QTest::newRow("no type, no person, system admin") << QChar() << "a@b.sk" << "c@d.sk" << "Test" << 0u << 0u
                                                        << QByteArray() << 1;
    QTest::newRow("empty subject") << QChar('T') << "a@b.sk" << "c@d.sk" << "" << 5u << 0u << QByteArray() << 0;
    QTest::newRow("empty sender") << QChar('T') << "" << "c@d.sk" << "S" << 5u << 0u << QByteArray() << 0;
    QTest::newRow("empty recipient") << QChar('T') << "a@b.sk" << "" << "S" << 5u << 0u << QByteArray() << 0;
    QTest::newRow("unknown person") << QChar('R') << "a@b.sk" << "c@d.sk" << "S" << 5u << 99u << QByteArray() << -1;
    QTest::newRow("unknown administrator") << QChar('R') << "a@b.sk" << "c@d.sk" << "S" << 9u << 0u << QByteArray() << -1;
}

void TestMailRepository::addMail()
{
    QFETCH(QChar, type);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, subject);
    QFETCH(quint32, aid);
    QFETCH(quint32, uid);
    QFETCH(QByteArray, data);
    QFETCH(int, result);

    const qint64 before = TestDb::scalar(m_db, QStringLiteral("SELECT COUNT(*) FROM emails"));
    MailRecord mail;
    mail.type = type;
    mail.from = from;
    mail.to = to;
    mail.subject = subject;
    mail.body = QStringLiteral("Dobrý deň,\nriadok");
    mail.aid = aid;
    mail.uid = uid;
    mail.data = data;
    MailRepository repo;
    if (result < 0)
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^MailRepository::addMail\\(\\) SQL ERROR:"));
    const int mid = repo.addMail(mail);
    if (result <= 0) {
        QCOMPARE(mid, result);
        QCOMPARE(TestDb::scalar(m_db, QStringLiteral("SELECT COUNT(*) FROM emails")), before);
        return;
    }
    QVERIFY(mid > 0);
    const MailRecord back = repo.loadMail(quint32(mid));
    QCOMPARE(back.mid, quint32(mid));
    QCOMPARE(back.type, type);
    QCOMPARE(back.status, QStringLiteral("N"));
    QCOMPARE(back.sent, quint16(0));
    QCOMPARE(back.done, 0u);
    QVERIFY(back.created > 0);
    QCOMPARE(back.from, from);
    QCOMPARE(back.subject, subject);
    QCOMPARE(back.body, mail.body);
    QCOMPARE(back.aid, aid);
    QCOMPARE(back.uid, uid);
    QCOMPARE(back.data, data);
    QCOMPARE(TestDb::scalar(m_db, QStringLiteral("SELECT (type IS NULL) + 2 * (uid IS NULL) + 4 * (aid IS NULL) "
                                                 "FROM emails WHERE mid = ?"), {mid}),
             qint64((type.isNull() ? 1 : 0) + (uid == 0 ? 2 : 0)));
}

void TestMailRepository::loadMissing()
{
    MailRepository repo;
    QCOMPARE(repo.loadMail(0).mid, 0u);
    QCOMPARE(repo.loadMail(123456).mid, 0u);
    QVERIFY(!repo.resetMail(0));
    QVERIFY(!repo.resetMail(123456));
}

void TestMailRepository::resetMail()
{
    MailRepository repo;
    MailRecord mail;
    mail.type = QLatin1Char('T');
    mail.from = QStringLiteral("a@b.sk");
    mail.to = QStringLiteral("c@d.sk");
    mail.subject = QStringLiteral("S");
    const int mid = repo.addMail(mail);
    QVERIFY(mid > 0);
    // A sender delivered it once.
    QVERIFY(TestDb::exec(m_db, QStringLiteral("UPDATE emails SET status='S', sent=1, done=UNIX_TIMESTAMP(), apiID='x1' "
                                              "WHERE mid=?"), {mid}));
    QVERIFY(repo.resetMail(quint32(mid)));
    const MailRecord back = repo.loadMail(quint32(mid));
    QCOMPARE(back.status, QStringLiteral("Q"));
    QCOMPARE(back.done, 0u);
    QCOMPARE(back.sent, quint16(1));
    QCOMPARE(TestDb::scalar(m_db, QStringLiteral("SELECT apiID IS NULL FROM emails WHERE mid=?"), {mid}), qint64(1));
    // Already waiting: no row changes.
    QVERIFY(!repo.resetMail(quint32(mid)));
}

void TestMailRepository::databaseError()
{
    QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), QStringLiteral("closed"));
    MailRepository repo;
    repo.setDatabase(other);
    MailRecord mail;
    mail.from = mail.to = mail.subject = QStringLiteral("x@y.sk");
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^MailRepository::addMail\\(\\) "));
    QCOMPARE(repo.addMail(mail), -1);
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^MailRepository::resetMail\\(\\) SQL ERROR:"));
    QVERIFY(!repo.resetMail(1));
}

QTEST_GUILESS_MAIN(TestMailRepository)
#include "tst_mailrepository.moc"
