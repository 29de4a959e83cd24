/*
 * Checks administrator accounts against a real database: password logins, automatic login tokens,
 * password changes, renewal by mail and API tokens, with one test of a failing network call. The
 * schema is built once, and init() then restores the same few accounts before each test and each
 * data row, so the tests do not depend on each other's changes. They call AdminAuth and look at
 * the tables through scalar(), which reads the stored state directly. A test that renames a table
 * or adds a trigger has to undo it, since init() resets rows only.
 */
#include "adminauth.h"
#include "pelkoapi.h"
#include "schemasetup.h"
#include "testdatabase.h"

#include <QBuffer>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Gives the first column of the first row. A failed query and an empty result both give an invalid
// QVariant, which toInt() reads as 0; the warning in the log tells them apart from a real 0.
QVariant scalar(const QString &sql)
{
    QSqlQuery q;
    if (!q.exec(sql) || !q.next()) {
        qWarning() << q.lastError().text() << sql;
        return QVariant();
    }
    return q.value(0);
}

// Reports a failed statement but does not end the test, so a setup that the test relies on is
// wrapped in QVERIFY.
bool exec(const QString &sql)
{
    QSqlQuery q;
    if (!q.exec(sql)) {
        qWarning() << q.lastError().text() << sql;
        return false;
    }
    return true;
}

// The picture maker handed to renewPassword(). It ignores the password and draws a white 100 x 32
// image, a size that renewal() finds again in the queued mail.
QByteArray png(const QString &)
{
    QImage img(100, 32, QImage::Format_RGB32);
    img.fill(Qt::white);
    QByteArray out;
    QBuffer b(&out);
    b.open(QIODevice::WriteOnly);
    img.save(&b, "PNG");
    return out;
}

} // namespace

class TestAdminAuth : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void login_data();
    void login();
    void builtInAccountNeedsOwnPassword();
    void autoLoginTokenAndRevocation();
    void legacyEntriesAreRemoved();
    void changePassword_data();
    void changePassword();
    void setPasswordFailsWhole();
    void renewal();
    void renewalSkipsAndRollsBack();
    void apiTokens();
    void unreachableAccountServiceIsAFailure();

private:
    // Holds the INI files that play the settings of separate workstations; the directory is
    // deleted with the test object.
    QTemporaryDir m_dir;
};

// A failure here makes Qt Test skip the remaining test functions, as none can run without the
// schema.
void TestAdminAuth::initTestCase()
{
    TARVO_TEST_DATABASE(db, "people_auth");
    QString err;
    QVERIFY2(SchemaSetup::createCurrent(db, &err), qPrintable(err));
}

// Qt Test calls this before each data row too, so a password changed by one row is back for the
// next. Account 1 is reset in place and the accounts above it are made anew; account 0 is left as
// it is.
void TestAdminAuth::init()
{
    exec(QStringLiteral("DELETE FROM emails"));
    exec(QStringLiteral("DELETE FROM vars WHERE name LIKE 'alt.%'"));
    exec(QStringLiteral("DELETE FROM admins WHERE aid > 1"));
    QVERIFY(exec(QStringLiteral("UPDATE admins SET pass = NULL, status = 2, del = 0, perms = 0, mail = NULL WHERE aid = 1")));
    // One account for each case: 2 can log in and has an address, 3 has status 0, 4 is deleted, 5
    // has no address for a renewal mail. They share one password, so a different outcome comes
    // from the account's state.
    QVERIFY(exec(QStringLiteral(
        "INSERT INTO admins (aid, login, mail, pass, status, perms, del) VALUES "
        "(2, 'jana', 'jana@example.com', PASSWORD('tajne1'), 2, 8, 0), "
        "(3, 'blok', 'blok@example.com', PASSWORD('tajne1'), 0, 8, 0), "
        "(4, 'zmaz', 'zmaz@example.com', PASSWORD('tajne1'), 0, 8, 1), "
        "(5, 'bezmailu', NULL, PASSWORD('tajne1'), 1, 8, 0)")));
}

// Each row gives the typed texts, the expected result and the expected account. The aid of 0 in
// the Wrong rows only fills the column and is not compared.
void TestAdminAuth::login_data()
{
    QTest::addColumn<QString>("login");
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("aid");

    const int ok = int(AdminAuth::LoginResult::Ok), wrong = int(AdminAuth::LoginResult::Wrong),
              blocked = int(AdminAuth::LoginResult::Blocked);
    QTest::newRow("right") << "jana" << "tajne1" << ok << 2;
    // Blanks and tabs around both texts are ignored, so this must match the same account as the
    // row before.
    QTest::newRow("outer blanks") << "  jana " << "  tajne1\t" << ok << 2;
    QTest::newRow("wrong") << "jana" << "tajne2" << wrong << 0;
    QTest::newRow("empty for account with password") << "jana" << "" << wrong << 0;
    QTest::newRow("unknown login") << "nikto" << "tajne1" << wrong << 0;
    // The quotes must count as plain text. Pasted into the SQL they would make the condition true;
    // as a value they are just an unknown login.
    QTest::newRow("injection") << "jana' OR '1'='1" << "x' OR '1'='1" << wrong << 0;
    // A blocked or deleted account is still named in the outcome, so its aid is compared here and
    // in the next row.
    QTest::newRow("blocked") << "blok" << "tajne1" << blocked << 3;
    QTest::newRow("deleted") << "zmaz" << "tajne1" << blocked << 4;
    // Account 1 has a NULL password after init(), and only the empty text matches it; the next row
    // shows that a typed password is refused.
    QTest::newRow("main admin without password") << "admin" << "" << ok << 1;
    QTest::newRow("main admin with a password typed") << "admin" << "nieco" << wrong << 0;
}

void TestAdminAuth::login()
{
    QFETCH(QString, login);
    QFETCH(QString, password);
    QFETCH(int, result);
    QFETCH(int, aid);
    const AdminAuth::LoginOutcome out = AdminAuth::checkPassword(login, password);
    QCOMPARE(int(out.result), result);
    if (result != int(AdminAuth::LoginResult::Wrong))
        QCOMPARE(int(out.admin.aid), aid);
    // init() stored perms 0 for this account, so the 65535 expected here comes from AdminAuth and
    // not from the row. Account 2 below must keep the 8 it was stored with.
    if (aid == 1) {
        QCOMPARE(out.admin.perms, 65535u);
        QVERIFY(out.mustSetPassword);
    } else if (aid == 2) {
        QCOMPARE(out.admin.perms, 8u);
        QVERIFY(!out.mustSetPassword);
    }
}

// Unlike account 1, account 0 may not log in with an empty password while its stored one is NULL.
void TestAdminAuth::builtInAccountNeedsOwnPassword()
{
    // A new database gives the built-in account no usable password.
    QVERIFY(exec(QStringLiteral("UPDATE admins SET pass = NULL WHERE aid = 0")));
    QCOMPARE(AdminAuth::checkPassword(QStringLiteral("SYSTEM"), QString()).result, AdminAuth::LoginResult::Wrong);
    // Stored without the outer blanks, which is why the login below succeeds with the bare word.
    QVERIFY(AdminAuth::setPassword(0, QStringLiteral(" vlastne ")));
    const AdminAuth::LoginOutcome out = AdminAuth::checkPassword(QStringLiteral("SYSTEM"), QStringLiteral("vlastne"));
    QCOMPARE(out.result, AdminAuth::LoginResult::Ok);
    QCOMPARE(int(out.admin.aid), 0);
    QCOMPARE(out.admin.perms, 65535u);
}

// Follows a token through its life: issued, accepted, refused for a wrong login or text, revoked
// by a password change, revoked by switching off, and overruled by a blocked account.
void TestAdminAuth::autoLoginTokenAndRevocation()
{
    QSettings s(m_dir.filePath(QStringLiteral("a.ini")), QSettings::IniFormat);
    AdminRecord jana;
    QVERIFY(AdminAuth::loadAdmin(2, &jana));
    QVERIFY(AdminAuth::enableAutoLogin(s, jana));
    AdminAuth::AutoLoginEntries e = AdminAuth::readAutoLogin(s);
    QCOMPARE(e.login, QStringLiteral("jana"));
    QVERIFY(e.token.size() >= 40);
    // Neither the password nor its hash is kept on the workstation; the database has only a hash.
    QVERIFY(!s.contains(QStringLiteral("ap")));
    // The token's row is found by the "alt." prefix of its name, and its value is the aid of the
    // owner.
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM vars WHERE value = '2' AND name LIKE 'alt.%'")).toInt(), 1);
    // The first 20 characters of the token go between two wildcards; no row name may contain them,
    // or the table would reveal the token itself.
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM vars WHERE name LIKE '%%1%'").arg(e.token.left(20))).toInt(), 0);

    QCOMPARE(AdminAuth::checkAutoLoginToken(e.login, e.token).result, AdminAuth::LoginResult::Ok);
    // A token counts only together with the login it was issued for, and only as a whole: one
    // character more makes it wrong.
    QCOMPARE(AdminAuth::checkAutoLoginToken(QStringLiteral("blok"), e.token).result, AdminAuth::LoginResult::Wrong);
    QCOMPARE(AdminAuth::checkAutoLoginToken(e.login, e.token + QLatin1Char('x')).result, AdminAuth::LoginResult::Wrong);

    // A second workstation; a password change revokes both.
    QSettings s2(m_dir.filePath(QStringLiteral("b.ini")), QSettings::IniFormat);
    QVERIFY(AdminAuth::enableAutoLogin(s2, jana));
    const QString token2 = AdminAuth::readAutoLogin(s2).token;
    QCOMPARE(AdminAuth::changePassword(2, QStringLiteral("tajne1"), QStringLiteral("nove12")), 1);
    QCOMPARE(AdminAuth::checkAutoLoginToken(e.login, e.token).result, AdminAuth::LoginResult::Wrong);
    QCOMPARE(AdminAuth::checkAutoLoginToken(e.login, token2).result, AdminAuth::LoginResult::Wrong);

    // Switching it off revokes this workstation's token only.
    QVERIFY(AdminAuth::enableAutoLogin(s, jana));
    // Both workstations need new tokens here, as the password change above revoked the earlier
    // ones.
    QVERIFY(AdminAuth::enableAutoLogin(s2, jana));
    // Both are read before the switch-off, because disableAutoLogin() also empties the entries in
    // the settings.
    const QString t1 = AdminAuth::readAutoLogin(s).token, t2 = AdminAuth::readAutoLogin(s2).token;
    AdminAuth::disableAutoLogin(s);
    QVERIFY(AdminAuth::readAutoLogin(s).login.isEmpty());
    QCOMPARE(AdminAuth::checkAutoLoginToken(QStringLiteral("jana"), t1).result, AdminAuth::LoginResult::Wrong);
    QCOMPARE(AdminAuth::checkAutoLoginToken(QStringLiteral("jana"), t2).result, AdminAuth::LoginResult::Ok);

    // A blocked account stays blocked with a valid token.
    exec(QStringLiteral("UPDATE admins SET status = 0 WHERE aid = 2"));
    // The token itself is still valid, so the answer is Blocked and not Wrong.
    QCOMPARE(AdminAuth::checkAutoLoginToken(QStringLiteral("jana"), t2).result, AdminAuth::LoginResult::Blocked);
}

// Reading also cleans up: readAutoLogin() still obtains the login from the old entries and reports
// them through hadLegacy, but removes "ap" and "ar" from the settings and returns no token.
void TestAdminAuth::legacyEntriesAreRemoved()
{
    QSettings s(m_dir.filePath(QStringLiteral("legacy.ini")), QSettings::IniFormat);
    s.setValue(QStringLiteral("al"), QByteArray("amFuYQ@@"));
    s.setValue(QStringLiteral("ap"), QStringLiteral("*ABCDEF"));
    s.setValue(QStringLiteral("ar"), QByteArray("dGFqbmUx"));
    const AdminAuth::AutoLoginEntries e = AdminAuth::readAutoLogin(s);
    QCOMPARE(e.login, QStringLiteral("jana"));
    QVERIFY(e.hadLegacy);
    QVERIFY(e.token.isEmpty());
    QVERIFY(!s.contains(QStringLiteral("ap")));
    QVERIFY(!s.contains(QStringLiteral("ar")));
}

// A result of 1 means changed and 0 refused. After a refusal the old password must still log in,
// so loginWith is then the old one.
void TestAdminAuth::changePassword_data()
{
    QTest::addColumn<int>("aid");
    QTest::addColumn<QString>("oldPass");
    QTest::addColumn<QString>("newPass");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("loginWith"); // password that logs in afterwards

    QTest::newRow("change") << 2 << "tajne1" << "nove12" << 1 << "nove12";
    QTest::newRow("blanks trimmed") << 2 << " tajne1 " << " nove12 " << 1 << "nove12";
    QTest::newRow("wrong old") << 2 << "zle" << "nove12" << 0 << "tajne1";
    QTest::newRow("empty old for account with password") << 2 << "" << "nove12" << 0 << "tajne1";
    // With the password removed, the empty text logs in, which login_data() shows to be refused
    // while a password is set.
    QTest::newRow("remove") << 2 << "tajne1" << "" << 1 << "";
    // Account 1 has no password yet, so the empty old password is the right one.
    QTest::newRow("first password") << 1 << "" << "prve12" << 1 << "prve12";
}

void TestAdminAuth::changePassword()
{
    QFETCH(int, aid);
    QFETCH(QString, oldPass);
    QFETCH(QString, newPass);
    QFETCH(int, result);
    QFETCH(QString, loginWith);
    QCOMPARE(AdminAuth::changePassword(quint8(aid), oldPass, newPass), result);
    const QString login = aid == 1 ? QStringLiteral("admin") : QStringLiteral("jana");
    QCOMPARE(AdminAuth::checkPassword(login, loginWith).result, AdminAuth::LoginResult::Ok);
}

// A password whose automatic logins cannot be revoked is not written, and the caller learns why.
void TestAdminAuth::setPasswordFailsWhole()
{
    const QString before = scalar(QStringLiteral("SELECT pass FROM admins WHERE aid = 2")).toString();
    QVERIFY(exec(QStringLiteral("RENAME TABLE vars TO vars_away")));
    // The guard renames the table back even when a QVERIFY below leaves the function early; init()
    // and the later tests need the table.
    auto back = qScopeGuard([] { exec(QStringLiteral("RENAME TABLE vars_away TO vars")); });
    QString error;
    // Has to be set before the call. It also makes the test fail if the message never comes.
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("revokeAllAutoLoginTokens"));
    QVERIFY(!AdminAuth::setPassword(2, QStringLiteral("nove heslo"), &error));
    QVERIFY2(error.contains(QLatin1String("vars")), qPrintable(error));
    QCOMPARE(scalar(QStringLiteral("SELECT pass FROM admins WHERE aid = 2")).toString(), before);
}

// Follows one renewal from the new hash to the picture in the queued mail, then a second one whose
// password the test catches in order to log in with it.
void TestAdminAuth::renewal()
{
    const QString before = scalar(QStringLiteral("SELECT pass FROM admins WHERE aid = 2")).toString();
    QVERIFY(AdminAuth::renewPassword(QStringLiteral(" jana "), png));
    QVERIFY(scalar(QStringLiteral("SELECT pass FROM admins WHERE aid = 2")).toString() != before);
    QSqlQuery q;
    QVERIFY(q.exec(QStringLiteral("SELECT type, `to`, subject, aid, uid, data, status FROM emails")));
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toString(), QStringLiteral("I"));
    QCOMPARE(q.value(1).toString(), QStringLiteral("jana@example.com"));
    QCOMPARE(q.value(2).toString(), QStringLiteral("Tarvo - obnova hesla"));
    QCOMPARE(q.value(3).toInt(), 2);
    // The mail belongs to an administrator, so aid is set and the person's uid stays NULL.
    QVERIFY(q.value(4).isNull());
    const QJsonArray atts = QJsonDocument::fromJson(q.value(5).toByteArray()).object().value(QStringLiteral("attachments")).toArray();
    QCOMPARE(atts.size(), 1);
    QCOMPARE(atts.at(0).toObject().value(QStringLiteral("name")).toString(), QStringLiteral("pass.png"));
    QCOMPARE(atts.at(0).toObject().value(QStringLiteral("type")).toString(), QStringLiteral("image/png"));
    // Undoes the steps of the attachment: JSON text, base64, PNG. The size proves that the picture
    // is the one made by png().
    const QImage img = QImage::fromData(QByteArray::fromBase64(atts.at(0).toObject().value(QStringLiteral("content")).toString().toLatin1()));
    QCOMPARE(img.size(), QSize(100, 32));
    QVERIFY(!q.next());

    // Two renewals give independent passwords.
    QString seen;
    // The clear password is handed only to the picture maker, so the lambda keeps a copy there for
    // the checks below.
    QVERIFY(AdminAuth::renewPassword(QStringLiteral("jana"), [&seen](const QString &p) {
        seen = p;
        return png(p);
    }));
    QCOMPARE(seen.size(), 8);
    for (QChar c : seen)
        QVERIFY(AdminAuth::renewalAlphabet().contains(c));
    QCOMPARE(AdminAuth::checkPassword(QStringLiteral("jana"), seen).result, AdminAuth::LoginResult::Ok);

    // Once sent, the attachment leaves the queue; a mail sent before and queued again to be sent
    // once more keeps it.
    exec(QStringLiteral("UPDATE emails SET status = 'Q', sent = 1, done = NULL, apiID = NULL WHERE mid = (SELECT MAX(mid) FROM emails e)"));
    exec(QStringLiteral("UPDATE emails SET status = 'S', sent = 1, done = UNIX_TIMESTAMP() WHERE mid = (SELECT MIN(mid) FROM emails e)"));
    // Two mails are queued. The first has status S and a time in done, so it loses its data; the
    // second was sent before but waits again with status Q and keeps it.
    QCOMPARE(AdminAuth::purgeSentRenewalMails(), 1);
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM emails WHERE data IS NULL")).toInt(), 1);
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM emails WHERE data IS NOT NULL")).toInt(), 1);
}

void TestAdminAuth::renewalSkipsAndRollsBack()
{
    // Joins aid and hash of the accounts into one text, so a single comparison shows whether a
    // password changed. Accounts with a NULL password drop out, since CONCAT with NULL gives NULL.
    const QString hashes = QStringLiteral("SELECT GROUP_CONCAT(CONCAT(aid, pass) ORDER BY aid) FROM admins");
    const QString before = scalar(hashes).toString();
    // In turn: blocked, deleted, without an address, unknown, built-in and empty. The login is the
    // failure message, so a failing case names itself.
    for (const char *login : {"blok", "zmaz", "bezmailu", "nikto", "SYSTEM", ""})
        QVERIFY2(!AdminAuth::renewPassword(QLatin1String(login), png), login);
    QCOMPARE(scalar(hashes).toString(), before);
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM emails")).toInt(), 0);

    // The mail cannot be queued: the password stays as it was.
    QVERIFY(exec(QStringLiteral("CREATE TRIGGER t_block_emails BEFORE INSERT ON emails FOR EACH ROW "
                                "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'queue full'")));
    // The trigger refuses the INSERT into emails, so a new password would reach nobody; the old
    // hash must still be there afterwards.
    QVERIFY(!AdminAuth::renewPassword(QStringLiteral("jana"), png));
    exec(QStringLiteral("DROP TRIGGER t_block_emails"));
    QCOMPARE(scalar(hashes).toString(), before);
}

// The hash must be repeatable, so that a presented token can be matched against a stored hash, and
// it must not contain the token.
void TestAdminAuth::apiTokens()
{
    const QString t = AdminAuth::generateApiToken();
    QCOMPARE(t.size(), 27);
    QVERIFY(!t.contains(QLatin1Char('=')));
    QVERIFY(t != AdminAuth::generateApiToken());
    const QString h = AdminAuth::hashApiToken(t);
    QCOMPARE(h.size(), 64);
    QVERIFY(!h.contains(t));
    QCOMPARE(AdminAuth::hashApiToken(t), h);
}

void TestAdminAuth::unreachableAccountServiceIsAFailure()
{
    // Listening without a port number lets the system pick a free one. Once the server is closed,
    // nothing answers there and the connection is refused, with no outside host involved.
    QTcpServer closed;
    QVERIFY(closed.listen(QHostAddress::LocalHost));
    const quint16 port = closed.serverPort();
    closed.close();
    PelkoAPI api;
    api.setBaseUrl(QStringLiteral("http://127.0.0.1:%1/v1").arg(port));
    // The spy has to exist before the request starts, or it could miss the signal.
    QSignalSpy spy(&api, &PelkoAPI::accSetResponse);
    api.accSet({{QStringLiteral("aid"), 2}});
    QVERIFY(spy.wait(5000));
    // The first argument of the signal is the error code; a refused connection must not look like
    // the 0 of a success.
    QVERIFY(spy.first().at(0).toInt() != 0);
}

// QImage needs no GUI application, so a core application is enough here; its event loop delivers
// the network reply.
QTEST_GUILESS_MAIN(TestAdminAuth)
#include "tst_adminauth.moc"
