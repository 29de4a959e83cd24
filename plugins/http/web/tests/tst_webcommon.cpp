#include "logthrottle.h"
#include "webcommon.h"
#include "websessions.h"
#include "webworker.h"

#include <QFileInfo>
#include <QJSEngine>
#include <QTimeZone>
#include <QSemaphore>
#include <QThread>
#include <QtTest>

namespace {

// The worker's language switch, reached from outside.
class LanguageProbe : public WebWorker
{
public:
    using WebWorker::changeLanguageTo;
    using WebWorker::t;
    using WebWorker::translationsFolder;
};

// The worker's limiter check on a clock the test sets.
class LimiterProbe : public WebWorker
{
public:
    qint64 now = 0;
    qint64 nowSecs() const override { return now; }
    using WebWorker::overInvalidLoginsLimit;
};

} // namespace

class TestWebCommon : public QObject
{
    Q_OBJECT
private slots:
    void escaping_data();
    void escaping();
    void decodeFormValue_data();
    void decodeFormValue();
    void passwordsKeepEveryCharacter();
    void rawFieldsFollowTheFormsRules();
    void formContentType_data();
    void formContentType();
    void mailOrLogin_data();
    void mailOrLogin();
    void localPath_data();
    void localPath();
    void staticPath_data();
    void staticPath();
    void languages_data();
    void languages();
    void tokens();
    void limiter();
    void limiterTakesCountAndCheckAsOneStep_data();
    void limiterTakesCountAndCheckAsOneStep();
    void limiterForgetsUnknownNamesFirst();
    void sessions();
    void sessionsAreBounded();
    void oneFilePerSession();
    void clockStart_data();
    void clockStart();
    void clockShowsTheServersTime_data();
    void clockShowsTheServersTime();
    void logThrottle();
    void writeBudget();
    void failedLanguageLoadIsForgotten();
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
    QTest::addColumn<bool>("cut");
    QTest::newRow("plus, tags kept") << QByteArray("a+b%3Cb%3Ex%3C%2Fb%3E") << "a b<b>x</b>" << false;
    QTest::newRow("text between brackets kept") << QByteArray("tlak+%3C90+a+%3E60") << "tlak <90 a >60" << false;
    QTest::newRow("an unclosed bracket stays") << QByteArray("1+%3C+2") << "1 < 2" << false;
    QTest::newRow("utf-8") << QByteArray("%C5%A1") << "š" << false;
    QTest::newRow("nul cuts and says so") << QByteArray("ab%00cd") << "ab" << true;
}

void TestWebCommon::decodeFormValue()
{
    QFETCH(QByteArray, raw);
    QFETCH(QString, text);
    QFETCH(bool, cut);
    bool wasCut = !cut;
    QCOMPARE(Web::decodeFormValue(raw, &wasCut), text);
    QCOMPARE(wasCut, cut);
}

// Every field is taken as typed; a NUL byte names its field, the photo's raw bytes aside.
void TestWebCommon::passwordsKeepEveryCharacter()
{
    QStringList cut;
    const QMap<QString, QString> form
        = Web::parseForm("loginPwd=a%3Cb%3Ec&newPass=%3Cx%3E1&reason=a%3Cb%3Ec&pass=p%00q&img_data=%FF%00%D8", &cut);
    QCOMPARE(form.value("loginPwd"), QStringLiteral("a<b>c"));
    QCOMPARE(form.value("newPass"), QStringLiteral("<x>1"));
    QCOMPARE(form.value("reason"), QStringLiteral("a<b>c"));
    QCOMPARE(cut, QStringList{"pass"});
}

// A field read as bytes is the field parseForm finds (the last of a name, malformed items
// skipped), with its bytes as sent.
void TestWebCommon::rawFieldsFollowTheFormsRules()
{
    const QByteArray body = "img_data=first&x=1=2&img%5Fdata=a+b%2Bc&bad&other=y&img_data=data%3Aimage%2Fjpeg%3Bbase64%2CAB%2B%2F";
    QCOMPARE(Web::rawFormValue(body, "img_data"), Web::parseForm(body).value("img_data").toUtf8());
    QCOMPARE(Web::rawFormValue(body, "other"), QByteArray("y"));
    QVERIFY(Web::rawFormValue(body, "x").isEmpty());
    QVERIFY(Web::rawFormValue(body, "missing").isEmpty());
    QCOMPARE(Web::rawFormValue("p=%00%3Cb%3E%FF%FE", "p"), QByteArray("\0<b>\xff\xfe", 6));
    QCOMPARE(Web::rawFormValue("img%5Fdata=a+b%2Bc", "img_data"), QByteArray("a b+c"));
}

// An administrator's login is looked up by mail when it reads as one.
void TestWebCommon::mailOrLogin_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("mail");
    QTest::newRow("mail") << "boss@firma.sk" << true;
    QTest::newRow("login") << "boss" << false;
    QTest::newRow("four characters") << "a@bc" << false;
    QTest::newRow("at sign too early") << "a@b.cd" << false;
    QTest::newRow("first dot counts") << "ab@x.cd.e" << true;
    QTest::newRow("one character after the dot") << "ab@x.c" << false;
    QTest::newRow("no dot after the at sign") << "ab.c@xyz" << false;
}

void TestWebCommon::mailOrLogin()
{
    QFETCH(QString, text);
    QFETCH(bool, mail);
    QCOMPARE(Web::looksLikeEmail(text), mail);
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
    QTest::newRow("pdf icon") << "/tarvo/pdf.png" << ":/web/images/pdf.png";
    QTest::newRow("excel icon") << "/excel.png" << ":/web/images/excel.png";
    QTest::newRow("html icon") << "/tarvo/html.png" << ":/web/images/html.png";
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
    // Browsers name the plain language after a regional one; that second part counts.
    QTest::newRow("sk regional") << "sk-SK,sk;q=0.9,en;q=0.8" << "SK";
    QTest::newRow("de regional") << "de-AT,de;q=0.9" << "DE";
    QTest::newRow("blank after the comma") << "de-DE, de;q=0.9" << "DE";
    QTest::newRow("unknown language") << "fr-FR,fr;q=0.9,en;q=0.5" << "FR";
    // Whatever stands second, as it is: no translation is found for it later.
    QTest::newRow("regional second") << "de,en-US;q=0.7,en;q=0.3" << "EN-US";
    QTest::newRow("parameter second") << "sk;q=0.9,en;q=0.8" << "Q=0.9";
    QTest::newRow("markup") << "a,<x>,b" << "<X>";
    QTest::newRow("path") << "a,../../x,b" << "../../X";
    // Nothing to take.
    QTest::newRow("one part") << "sk" << "";
    QTest::newRow("two parts") << "en-US,en" << "";
    QTest::newRow("empty") << "" << "";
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
    QCOMPARE(l.failureTimes(QString(), QStringLiteral("admin"), t0 + 720), (QList<qint64>{t0, t0 + 300, t0 + 600}));
    QVERIFY(l.blockedUntil(QString(), QStringLiteral("admin"), t0 + 900) > 0);
    QCOMPARE(l.blockedUntil(QString(), QStringLiteral("admin"), t0 + 901), qint64(0));
    QCOMPARE(l.failureTimes(QString(), QStringLiteral("admin"), t0 + 901), (QList<qint64>{t0 + 300, t0 + 600}));
    // Another tenant counts apart.
    QCOMPARE(l.blockedUntil(QStringLiteral("tenant"), QStringLiteral("admin"), t0 + 720), qint64(0));
    // Two failures, the third 20 minutes later: not blocked.
    l.addFailure(QString(), QStringLiteral("u"), t0);
    l.addFailure(QString(), QStringLiteral("u"), t0 + 1);
    l.addFailure(QString(), QStringLiteral("u"), t0 + 1200);
    QCOMPARE(l.blockedUntil(QString(), QStringLiteral("u"), t0 + 1201), qint64(0));

    // The worker's check answers the earliest failure within the window while it blocks.
    LimiterProbe w;
    const QString login = QStringLiteral("#aid:7");
    for (const qint64 at : {t0, t0 + 300, t0 + 600, t0 + 700})
        l.addFailure(QString(), login, at);
    const QList<QPair<qint64, qint64>> answers{{t0 + 720, t0}, {t0 + 900, t0}, {t0 + 901, t0 + 300},
                                                {t0 + 1200, t0 + 300}, {t0 + 1201, 0}};
    for (const auto &[at, since] : answers) {
        w.now = at;
        QCOMPARE(w.overInvalidLoginsLimit(login), since);
        QCOMPARE(l.blockedUntil(QString(), login, at) != 0, since != 0);
    }
}

// Guesses at one login that arrive together: as many checks as the limit has left, and the
// others wait for their outcome and are refused.
void TestWebCommon::limiterTakesCountAndCheckAsOneStep_data()
{
    QTest::addColumn<int>("earlier");
    QTest::addColumn<int>("checks");
    QTest::newRow("fresh") << 0 << 3;
    QTest::newRow("two failures before") << 2 << 1;
}

void TestWebCommon::limiterTakesCountAndCheckAsOneStep()
{
    QFETCH(int, earlier);
    QFETCH(int, checks);
    LoginLimiter &l = LoginLimiter::instance();
    l.clear();
    const QString login = QStringLiteral("#aid:9");
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    for (int i = 0; i < earlier; ++i)
        l.addFailure(QString(), login, now);
    constexpr int Guesses = 16;
    QAtomicInt checking = 0;
    QAtomicInt blocked = 0;
    QSemaphore checked;
    struct Threads {
        QList<QThread *> list;
        QSemaphore *checked;
        ~Threads()
        {
            checked->release(Guesses);
            for (QThread *t : qAsConst(list)) {
                t->wait();
                delete t;
            }
        }
    } threads{{}, &checked};
    for (int i = 0; i < Guesses; ++i) {
        threads.list << QThread::create([&] {
            LoginLimiter::Attempt attempt(QString(), login, now);
            if (attempt.blockedUntil()) {
                blocked.fetchAndAddOrdered(1);
                return;
            }
            checking.fetchAndAddOrdered(1);
            checked.acquire(); // the password check, held open
            attempt.failed();
        });
        threads.list.last()->start();
    }
    // The checks the limit allows are running; nobody else gets one while they do.
    QTRY_COMPARE(checking.loadAcquire(), checks);
    QCOMPARE(blocked.loadAcquire(), 0);
    checked.release(checks);
    QTRY_COMPARE(blocked.loadAcquire(), Guesses - checks);
    QCOMPARE(checking.loadAcquire(), checks);
    QVERIFY(l.blockedUntil(QString(), login, now) > 0);

    // A check that succeeds lets the waiting ones be checked in turn.
    l.clear();
    l.addFailure(QString(), login, now);
    l.addFailure(QString(), login, now);
    LoginLimiter::Attempt first(QString(), login, now);
    QCOMPARE(first.blockedUntil(), qint64(0));
    QAtomicInt second = -1;
    QThread *waiting = QThread::create([&] {
        LoginLimiter::Attempt a(QString(), login, now);
        second.storeRelease(int(a.blockedUntil()));
        a.succeeded();
    });
    waiting->start();
    first.succeeded();
    QVERIFY(waiting->wait(10000));
    delete waiting;
    QCOMPARE(second.loadAcquire(), 0);
    QCOMPARE(l.blockedUntil(QString(), login, now), qint64(0));
}

// Texts that name no account cannot fill the limiter: beyond its bound they are forgotten,
// the accounts' failures stay.
void TestWebCommon::limiterForgetsUnknownNamesFirst()
{
    LoginLimiter &l = LoginLimiter::instance();
    l.clear();
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    for (int i = 0; i < LoginLimiter::maxInvalidLogins; ++i)
        l.addFailure(QString(), QStringLiteral("#aid:5"), now);
    for (int i = 0; i < LoginLimiter::maxNames + 500; ++i)
        l.addFailure(QString(), QStringLiteral("?guess-%1").arg(i), now);
    QVERIFY2(l.names() <= LoginLimiter::maxNames, qPrintable(QString::number(l.names())));
    QVERIFY(l.blockedUntil(QString(), QStringLiteral("#aid:5"), now) > 0);
    // The newest unknown names are still counted.
    const QString last = QStringLiteral("?guess-%1").arg(LoginLimiter::maxNames + 499);
    l.addFailure(QString(), last, now);
    l.addFailure(QString(), last, now);
    QVERIFY(l.blockedUntil(QString(), last, now) > 0);
    l.clear();
}

// A session under a new token, as a login adds one.
static QString addSession(const SessionRecord &record)
{
    const QString token = Web::randomHex(32);
    return SessionStore::instance().add(token, record) ? token : QString();
}

void TestWebCommon::sessions()
{
    SessionStore &s = SessionStore::instance();
    s.clear();
    SessionRecord r;
    r.id = 7;
    const QString token = addSession(r);
    QCOMPARE(token.size(), 64);
    // A token is taken once, and only in its full length.
    QVERIFY(!s.add(token, r));
    QVERIFY(!s.add(token.left(63), r));
    SessionRecord found;
    QVERIFY(s.find(token, 60, &found));
    QCOMPARE(found.id, 7u);
    QCOMPARE(found.csrf.size(), 64);
    QVERIFY(found.csrf != token);
    QVERIFY(!s.find(token.left(63), 60, &found));
    const QString other = addSession(r);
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

void TestWebCommon::sessionsAreBounded()
{
    SessionStore &s = SessionStore::instance();
    s.clear();
    SessionRecord r;
    r.id = 7;
    QStringList tokens;
    for (int i = 0; i < SessionStore::maxPerUser + 5; ++i)
        tokens << addSession(r);
    // Another user and another tenant count apart.
    SessionRecord other = r;
    other.id = 8;
    const QString otherToken = addSession(other);
    other.id = 7;
    other.tenantToken = QStringLiteral("tenant");
    const QString tenantToken = addSession(other);
    QCOMPARE(s.count(), SessionStore::maxPerUser + 2);
    SessionRecord found;
    QVERIFY(s.find(tokens.last(), 60, &found));
    QVERIFY(s.find(otherToken, 60, &found));
    QVERIFY(s.find(tenantToken, 60, &found));
    // The least recently seen made room.
    for (int i = 0; i < tokens.size(); ++i)
        QCOMPARE(s.find(tokens.at(i), 60, &found), i >= tokens.size() - SessionStore::maxPerUser);

    // Idle sessions end without a request of theirs, each by the limit of its last request.
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    QVERIFY(s.find(otherToken, 3600, &found));
    QCOMPARE(s.prune(now + 61), SessionStore::maxPerUser + 1);
    QCOMPARE(s.count(), 1);
    QCOMPARE(s.prune(now + 3601), 1);
    QCOMPARE(s.count(), 0);
}

void TestWebCommon::oneFilePerSession()
{
    SessionStore &sessions = SessionStore::instance();
    sessions.clear();
    TempFileStore &files = TempFileStore::instance();
    files.clear();
    const QString token = addSession(SessionRecord());
    const QString first = files.create(QStringLiteral("card"), QStringLiteral(".pdf"));
    const QString firstName = files.add(first, token);
    const QString second = files.create(QStringLiteral("card"), QStringLiteral(".pdf"));
    const QString secondName = files.add(second, token);
    // The newer file replaces the older one, on disk too.
    QCOMPARE(files.count(), 1);
    QVERIFY(!QFile::exists(first));
    QVERIFY(files.find(firstName, token).isEmpty());
    QCOMPARE(files.find(secondName, token), second);
    // Another session keeps its own.
    const QString third = files.create(QStringLiteral("card"), QStringLiteral(".pdf"));
    files.add(third, QStringLiteral("another"));
    QCOMPARE(files.count(), 2);
    // A session that ends takes its file with it.
    QVERIFY(sessions.remove(token));
    QCOMPARE(files.count(), 1);
    QVERIFY(!QFile::exists(second));
    QVERIFY(QFile::exists(third));
    // A removal names the files it removed (for the log).
    QStringList removed;
    QCOMPARE(files.prune(QStringLiteral("another"), &removed), 1);
    QCOMPARE(removed, QStringList{QFileInfo(third).fileName()});
    QVERIFY(!QFile::exists(third));
    files.clear();
}

void TestWebCommon::clockStart_data()
{
    QTest::addColumn<QDateTime>("time");
    QTest::addColumn<QString>("arguments");
    // Milliseconds as the number itself: 50 ms is 50 (not "05"), never with a leading zero.
    QTest::newRow("50 ms") << QDateTime(QDate(2026, 12, 30), QTime(8, 5, 3, 50)) << "2026,11,30,8,5,3,50";
    QTest::newRow("500 ms") << QDateTime(QDate(2026, 12, 30), QTime(14, 59, 59, 500)) << "2026,11,30,14,59,59,500";
    QTest::newRow("5 ms") << QDateTime(QDate(2026, 6, 1), QTime(23, 0, 10, 5)) << "2026,5,1,23,0,10,5";
    QTest::newRow("January, midnight") << QDateTime(QDate(2027, 1, 1), QTime(0, 0)) << "2027,0,1,0,0,0,0";
}

void TestWebCommon::clockStart()
{
    QFETCH(QDateTime, time);
    QFETCH(QString, arguments);
    QCOMPARE(Web::jsDateArguments(time), arguments);
}

void TestWebCommon::clockShowsTheServersTime_data()
{
    QTest::addColumn<QDateTime>("server");
    QTest::addColumn<QString>("shown");
    // Zones other than the test's own (Bratislava or UTC), which stands for the device's.
    QTest::newRow("Tokyo") << QDateTime(QDate(2026, 7, 15), QTime(8, 30, 0), QTimeZone("Asia/Tokyo")) << "08:30:01";
    QTest::newRow("New York, summer") << QDateTime(QDate(2026, 7, 15), QTime(23, 59, 59), QTimeZone("America/New_York"))
                                      << "00:00:00";
    // The hour repeated in autumn: its second pass, an hour after the first.
    QTest::newRow("repeated hour") << QDateTime(QDate(2026, 10, 25), QTime(1, 30), Qt::UTC).toTimeZone(QTimeZone("Europe/London"))
                                   << "01:30:01";
    QTest::newRow("Kathmandu, quarter hour") << QDateTime(QDate(2027, 1, 1), QTime(0, 0), QTimeZone("Asia/Kathmandu")) << "00:00:01";
}

// The served script and its readable form, run as a browser runs them, show the server's wall
// clock a tick later, whatever the zone they run in.
void TestWebCommon::clockShowsTheServersTime()
{
    QFETCH(QDateTime, server);
    QFETCH(QString, shown);
    QVERIFY(server.isValid());
    for (const char *file : {":/web/files/clock.min.js", ":/web/files/clock.js"}) {
        QFile f(QString::fromLatin1(file));
        QVERIFY2(f.open(QIODevice::ReadOnly), file);
        const QString script = Web::clockScript(QString::fromUtf8(f.readAll()), server);
        QVERIFY(!script.contains("[#"));
        QJSEngine js;
        const QJSValue setUp = js.evaluate(QStringLiteral(
            "var shown = []; var tick = null;"
            "function setInterval(f, ms) { tick = f; return 7; }"
            "function jQuery(ready) { ready(function (sel) { return { text: function (t) { shown.push(sel + ' ' + t); } }; }); }"));
        QVERIFY(!setUp.isError());
        const QJSValue run = js.evaluate(script);
        QVERIFY2(!run.isError(), qPrintable(run.toString()));
        QCOMPARE(js.evaluate(QStringLiteral("clockIntervalID")).toInt(), 7);
        QVERIFY(!js.evaluate(QStringLiteral("tick()")).isError());
        QCOMPARE(js.evaluate(QStringLiteral("shown.join('|')")).toString(), ".clock " + shown);
    }
}

void TestWebCommon::logThrottle()
{
    LogThrottle throttle(3);
    int leftOut = -1;
    const qint64 t0 = 1000000;
    for (int i = 0; i < 3; ++i) {
        QVERIFY(throttle.allow(t0 + i, &leftOut));
        QCOMPARE(leftOut, 0);
    }
    QVERIFY(!throttle.allow(t0 + 10, &leftOut));
    QVERIFY(!throttle.allow(t0 + 59, &leftOut));
    // The next minute names the lines left out.
    QVERIFY(throttle.allow(t0 + 60, &leftOut));
    QCOMPARE(leftOut, 2);
    QVERIFY(throttle.allow(t0 + 61, &leftOut));
    QCOMPARE(leftOut, 0);
}

void TestWebCommon::writeBudget()
{
    WriteBudget &b = WriteBudget::instance();
    b.clear();
    const qint64 t0 = 1000000;
    for (int i = 0; i < WriteBudget::perDay; ++i)
        QVERIFY(b.take(QString(), 7, WriteBudget::Passage, t0 + i));
    QVERIFY(!b.take(QString(), 7, WriteBudget::Passage, t0 + 100));
    // Another kind, person or tenant has a budget of its own.
    QVERIFY(b.take(QString(), 7, WriteBudget::Request, t0 + 100));
    QVERIFY(b.take(QString(), 8, WriteBudget::Passage, t0 + 100));
    QVERIFY(b.take(QStringLiteral("tenant"), 7, WriteBudget::Passage, t0 + 100));
    // A refusal takes nothing: a day after the first write, one is free again.
    QVERIFY(!b.take(QString(), 7, WriteBudget::Passage, t0 + WriteBudget::daySecs - 1));
    QVERIFY(b.take(QString(), 7, WriteBudget::Passage, t0 + WriteBudget::daySecs));
    QVERIFY(!b.take(QString(), 7, WriteBudget::Passage, t0 + WriteBudget::daySecs));
    b.clear();
}

// A translation that cannot be loaded leaves the translator empty: a later switch back to a
// language loaded before loads it again instead of showing Slovak, also straight after the
// failure, while the worker's language is still the one before it.
void TestWebCommon::failedLanguageLoadIsForgotten()
{
    QTemporaryDir dir;
    QVERIFY(QFile::copy(QStringLiteral(":/web/translations/web_en.qm"), dir.filePath(QStringLiteral("web_en.qm"))));
    LanguageProbe w;
    w.translationsFolder = dir.path();
    QVERIFY(w.changeLanguageTo(QStringLiteral("EN")));
    QCOMPARE(w.t("Verzia"), QStringLiteral("Version"));
    QVERIFY(!w.changeLanguageTo(QStringLiteral("DE")));
    QVERIFY(w.changeLanguageTo(QStringLiteral("EN")));
    QCOMPARE(w.t("Verzia"), QStringLiteral("Version"));
    QVERIFY(!w.changeLanguageTo(QStringLiteral("DE")));
    QVERIFY(w.changeLanguageTo(QStringLiteral("SK")));
    QCOMPARE(w.t("Verzia"), QStringLiteral("Verzia"));
    QVERIFY(w.changeLanguageTo(QStringLiteral("EN")));
    QCOMPARE(w.t("Verzia"), QStringLiteral("Version"));
}

QTEST_GUILESS_MAIN(TestWebCommon)
#include "tst_webcommon.moc"
