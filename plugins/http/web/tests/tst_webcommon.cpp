#include "webcommon.h"
#include "websessions.h"

#include <QtTest>

class TestWebCommon : public QObject
{
    Q_OBJECT
private slots:
    void escaping_data();
    void escaping();
    void decodeFormValue_data();
    void decodeFormValue();
    void formContentType_data();
    void formContentType();
    void localPath_data();
    void localPath();
    void staticPath_data();
    void staticPath();
    void languages_data();
    void languages();
    void tokens();
    void limiter();
    void sessions();
};

void TestWebCommon::escaping_data()
{
    QTest::addColumn<QString>("in");
    QTest::addColumn<QString>("out");
    QTest::newRow("script") << "<script>alert(1)</script>" << "&lt;script&gt;alert(1)&lt;/script&gt;";
    QTest::newRow("attribute") << "\" onmouseover='x'" << "&quot; onmouseover=&#39;x&#39;";
    QTest::newRow("ampersand") << "A&B" << "A&amp;B";
    QTest::newRow("plain") << "Ján Novák" << "Ján Novák";
}

void TestWebCommon::escaping()
{
    QFETCH(QString, in);
    QFETCH(QString, out);
    QCOMPARE(Web::esc(in), out);
}

void TestWebCommon::decodeFormValue_data()
{
    QTest::addColumn<QByteArray>("raw");
    QTest::addColumn<QString>("text");
    QTest::newRow("plus and tag kept as text") << QByteArray("a+b%3Cb%3Ex%3C%2Fb%3E") << "a b<b>x</b>";
    QTest::newRow("utf-8") << QByteArray("%C5%A1") << "š";
    QTest::newRow("nul cuts") << QByteArray("ab%00cd") << "ab";
}

void TestWebCommon::decodeFormValue()
{
    QFETCH(QByteArray, raw);
    QFETCH(QString, text);
    QCOMPARE(Web::decodeFormValue(raw), text);
}

void TestWebCommon::formContentType_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<bool>("form");
    QTest::newRow("plain") << "application/x-www-form-urlencoded" << true;
    QTest::newRow("charset") << "application/x-www-form-urlencoded; charset=UTF-8" << true;
    QTest::newRow("case") << "Application/X-WWW-Form-Urlencoded" << true;
    QTest::newRow("multipart") << "multipart/form-data; boundary=x" << false;
    QTest::newRow("json") << "application/json" << false;
}

void TestWebCommon::formContentType()
{
    QFETCH(QString, type);
    QFETCH(bool, form);
    QCOMPARE(Web::isFormContentType(type), form);
}

void TestWebCommon::localPath_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("result");
    QTest::newRow("page") << "/tarvo/attendance/read" << "/tarvo/attendance/read";
    QTest::newRow("query") << "/tarvo/requests?x=1" << "/tarvo/requests?x=1";
    QTest::newRow("protocol-relative") << "//evil.example/x" << "/tarvo";
    QTest::newRow("backslash") << "/\\evil.example" << "/tarvo";
    QTest::newRow("backslash later") << "/tarvo\\..\\x" << "/tarvo";
    QTest::newRow("absolute") << "https://evil.example/" << "/tarvo";
    QTest::newRow("scheme") << "javascript:alert(1)" << "/tarvo";
    QTest::newRow("relative") << "tarvo" << "/tarvo";
    QTest::newRow("newline") << "/tarvo\r\nSet-Cookie: x=1" << "/tarvo";
    QTest::newRow("tab") << "/\t/evil.example" << "/tarvo";
    QTest::newRow("empty") << "" << "/tarvo";
}

void TestWebCommon::localPath()
{
    QFETCH(QString, target);
    QFETCH(QString, result);
    QCOMPARE(Web::localPath(target), result);
}

void TestWebCommon::staticPath_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("resource");
    QTest::newRow("file") << "/tarvo/files/style.css" << ":/web/files/style.css";
    QTest::newRow("file upper") << "/TARVO/files/style.css" << ":/web/files/style.css";
    QTest::newRow("file bare") << "/files/style.css" << ":/web/files/style.css";
    QTest::newRow("theme") << "/tarvo/tpl/sadaka/assets/js/jquery.min.js" << ":/web/tpl/sadaka/assets/js/jquery.min.js";
    QTest::newRow("favicon") << "/favicon.ico" << ":/web/favicon.ico";
    QTest::newRow("report") << "/tarvo/reports/attencard.xml" << "";
    QTest::newRow("translation") << "/tarvo/translations/web_en.qm" << "";
    QTest::newRow("schema") << "/sql/TARVODB.sql" << "";
    QTest::newRow("dot-dot") << "/tarvo/files/../reports/attencard.xml" << "";
    QTest::newRow("hidden") << "/tarvo/files/.x" << "";
    QTest::newRow("double slash") << "/tarvo//files/style.css" << "";
    QTest::newRow("backslash") << "/tarvo/files\\style.css" << "";
    QTest::newRow("other theme") << "/tarvo/tpl/other/page.html" << "";
}

void TestWebCommon::staticPath()
{
    QFETCH(QString, path);
    QFETCH(QString, resource);
    QCOMPARE(Web::staticResourcePath(path), resource);
}

void TestWebCommon::languages_data()
{
    QTest::addColumn<QString>("header");
    QTest::addColumn<QString>("lng");
    QTest::newRow("sk regional") << "sk-SK,sk;q=0.9,en;q=0.8" << "SK";
    QTest::newRow("de first") << "de-AT,de;q=0.9" << "DE";
    QTest::newRow("unknown then en") << "fr-FR,fr;q=0.9,en;q=0.5" << "EN";
    QTest::newRow("none") << "fr" << "";
    QTest::newRow("injection") << "<x>" << "";
}

void TestWebCommon::languages()
{
    QFETCH(QString, header);
    QFETCH(QString, lng);
    QCOMPARE(Web::browserLanguage(header), lng);
    QCOMPARE(Web::normaliseLanguage(QStringLiteral(" de ")), QStringLiteral("DE"));
    QCOMPARE(Web::normaliseLanguage(QStringLiteral("FR")), QString());
}

void TestWebCommon::tokens()
{
    const QString a = Web::randomHex(32);
    const QString b = Web::randomHex(32);
    QCOMPARE(a.size(), 64);
    QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f]{64}$")).match(a).hasMatch());
    QVERIFY(a != b);
    QVERIFY(Web::equalSecret(a, a));
    QVERIFY(!Web::equalSecret(a, b));
    QVERIFY(!Web::equalSecret(a, QString()));
}

void TestWebCommon::limiter()
{
    LoginLimiter &l = LoginLimiter::instance();
    l.clear();
    const qint64 t0 = 1000000;
    // Three failures at minutes 0, 5 and 10: blocked at 12 and at exactly 15, free a second later.
    l.addFailure(QString(), QStringLiteral("Admin"), t0);
    l.addFailure(QString(), QStringLiteral("admin "), t0 + 300);
    QCOMPARE(l.blockedUntil(QString(), QStringLiteral("admin"), t0 + 301), qint64(0));
    l.addFailure(QString(), QStringLiteral("ADMIN"), t0 + 600);
    QVERIFY(l.blockedUntil(QString(), QStringLiteral("admin"), t0 + 720) > 0);
    QVERIFY(l.blockedUntil(QString(), QStringLiteral("admin"), t0 + 900) > 0);
    QCOMPARE(l.blockedUntil(QString(), QStringLiteral("admin"), t0 + 901), qint64(0));
    // Another tenant counts apart.
    QCOMPARE(l.blockedUntil(QStringLiteral("tenant"), QStringLiteral("admin"), t0 + 720), qint64(0));
    // Two failures, the third 20 minutes later: not blocked.
    l.addFailure(QString(), QStringLiteral("u"), t0);
    l.addFailure(QString(), QStringLiteral("u"), t0 + 1);
    l.addFailure(QString(), QStringLiteral("u"), t0 + 1200);
    QCOMPARE(l.blockedUntil(QString(), QStringLiteral("u"), t0 + 1201), qint64(0));
}

void TestWebCommon::sessions()
{
    SessionStore &s = SessionStore::instance();
    s.clear();
    SessionRecord r;
    r.id = 7;
    const QString token = s.add(r);
    QCOMPARE(token.size(), 64);
    SessionRecord found;
    QVERIFY(s.find(token, 60, &found));
    QCOMPARE(found.id, 7u);
    QCOMPARE(found.csrf.size(), 64);
    QVERIFY(found.csrf != token);
    QVERIFY(!s.find(token.left(63), 60, &found));
    const QString other = s.add(r);
    QCOMPARE(s.removeUser(QString(), false, 7, other), 1);
    QVERIFY(!s.find(token, 60, &found));
    QVERIFY(s.find(other, 60, &found));
    QVERIFY(s.remove(other));
    QCOMPARE(s.count(), 0);
    // A system administrator with aid 0 is valid, an employee with id 0 is not.
    SessionRecord sys;
    sys.isAdmin = true;
    sys.login = QStringLiteral("SYSTEM");
    QVERIFY(sys.isValid());
    QVERIFY(!SessionRecord().isValid());
}

QTEST_GUILESS_MAIN(TestWebCommon)
#include "tst_webcommon.moc"
