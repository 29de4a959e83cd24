/*
 * These tests send mail records through MailRepository into an `emails` table and check both
 * sides: the raw columns by SQL and the record that loadMail returns. Each test creates the table
 * in its own test database. One follows a mail from queueing through sending to queueing again,
 * the other separates a refused mail from a failed statement.
 */
#include "mailrepository.h"
#include "testdatabase.h"

#include <QSqlQuery>
#include <QtTest>

class TstMailRepository : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void queueReadAndRequeue();
    void refusedAndFailed();
};

namespace {

// `from` and `to` are reserved words in SQL and need the backticks. The unique key on apiID still
// admits many mails without one, since NULL values do not collide.
const char *const emailsTable =
    "CREATE TABLE emails (mid INT(10) UNSIGNED NOT NULL AUTO_INCREMENT PRIMARY KEY, type CHAR(1) NULL DEFAULT NULL, "
    "status CHAR(1) NOT NULL DEFAULT 'N', `from` VARCHAR(127) NULL, `to` VARCHAR(127) NULL, subject VARCHAR(127) NULL, "
    "body LONGBLOB NULL, created INT(11) NULL, sent TINYINT(3) UNSIGNED NOT NULL DEFAULT 0, done INT(11) NULL, "
    "aid TINYINT(3) UNSIGNED NULL, uid INT(10) UNSIGNED NULL, data LONGBLOB NULL, apiID VARCHAR(64) NULL, "
    "UNIQUE KEY apiID_UNIQUE (apiID)) DEFAULT CHARSET=utf8";

} // namespace

void TstMailRepository::queueReadAndRequeue()
{
    TARVO_TEST_DATABASE(db, "mailrepo");
    QSqlQuery q(db);
    QVERIFY(q.exec(QLatin1String(emailsTable)));
    MailRepository repo;
    repo.setDatabase(db);
    MailRecord m;
    m.type = QLatin1Char('T');
    m.from = QStringLiteral("tarvo@firma.sk");
    m.to = QStringLiteral("admin@firma.sk");
    // The quote and the SQL after it must come back as plain text, which shows that values do not
    // become part of the statement.
    m.subject = QStringLiteral("Test'); DROP TABLE emails; --");
    m.body = QStringLiteral("Žltý kôň\nriadok 2");
    m.aid = 1;
    const int mid = repo.addMail(m);
    QVERIFY(mid > 0);
    // An unset uid is stored as NULL rather than 0, and loadMail turns it back into 0 below. The
    // conditions are evaluated by the server, so each column arrives as a simple true or false.
    QVERIFY(q.exec(QStringLiteral("SELECT type, status, uid IS NULL, created > 0, done IS NULL FROM emails WHERE mid = %1").arg(mid)));
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toString(), QStringLiteral("T"));
    QCOMPARE(q.value(1).toString(), QStringLiteral("N"));
    QVERIFY(q.value(2).toBool());
    QVERIFY(q.value(3).toBool());
    QVERIFY(q.value(4).toBool());

    MailRecord back = repo.loadMail(quint32(mid));
    QCOMPARE(back.mid, quint32(mid));
    QCOMPARE(back.type, QLatin1Char('T'));
    QCOMPARE(back.subject, m.subject);
    QCOMPARE(back.body, m.body);
    QCOMPARE(back.aid, 1u);
    QCOMPARE(back.uid, 0u);
    QVERIFY(back.data.isEmpty());

    // Sent once, queued again: status Q, waiting, the count kept.
    QVERIFY(q.exec(QStringLiteral("UPDATE emails SET status = 'S', sent = 1, done = 5, apiID = 'x' WHERE mid = %1").arg(mid)));
    QVERIFY(repo.resetMail(quint32(mid)));
    back = repo.loadMail(quint32(mid));
    QCOMPARE(back.status, QStringLiteral("Q"));
    QCOMPARE(back.done, 0u);
    QCOMPARE(back.sent, quint16(1));
    // Both an id of 0 and one without a row are refused. Loading such a mail gives a record whose
    // mid is 0, which is how a caller recognises that nothing was found.
    QVERIFY(!repo.resetMail(0));
    QVERIFY(!repo.resetMail(quint32(mid) + 100));
    QCOMPARE(repo.loadMail(0).mid, 0u);
}

void TstMailRepository::refusedAndFailed()
{
    TARVO_TEST_DATABASE(db, "mailrepo_err");
    QSqlQuery q(db);
    QVERIFY(q.exec(QLatin1String(emailsTable)));
    MailRepository repo;
    repo.setDatabase(db);
    MailRecord m;
    m.from = QStringLiteral("a@b.sk");
    m.to = QStringLiteral("c@d.sk");
    // The result has three cases: a positive id for a stored mail, 0 for one refused without
    // touching the table, and -1 when the statement fails, as after the DROP TABLE below.
    QCOMPARE(repo.addMail(m), 0);   // no subject
    QVERIFY(q.exec(QStringLiteral("SELECT COUNT(*) FROM emails")) && q.next());
    QCOMPARE(q.value(0).toInt(), 0);
    m.subject = QStringLiteral("s");
    m.uid = 7;
    m.data = QByteArray("{\"attachments\": []}");
    const int mid = repo.addMail(m);
    QVERIFY(mid > 0);
    // The type was never set on this record, and it must be stored as NULL.
    QVERIFY(q.exec(QStringLiteral("SELECT type IS NULL, uid FROM emails WHERE mid = %1").arg(mid)) && q.next());
    QVERIFY(q.value(0).toBool());
    QCOMPARE(q.value(1).toUInt(), 7u);
    QVERIFY(q.exec(QStringLiteral("DROP TABLE emails")));
    QCOMPARE(repo.addMail(m), -1);
}

QTEST_GUILESS_MAIN(TstMailRepository)
#include "tst_mailrepository.moc"
