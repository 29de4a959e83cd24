// The attendance card PDF of the monthly overview in the running service: rendered in the HTTP
// workers (two at a time), served only to the session that made it, in the page's language.
#include "attencard.h"
#include "keptprints.h"
#include "records.h"
#include "rptengine.h"
#include "testdatabase.h"
#include "webclient.h"
#include "webfixture.h"

#include <QDate>
#include <QDeadlineTimer>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <QXmlStreamReader>
#include <QtTest>

class TestWebCard : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void cardOfTheShownMonth_data();
    void cardOfTheShownMonth();
    void longNameKeptWhole();
    void wordsOfTheDesktopCard_data();
    void wordsOfTheDesktopCard();
    void accountRowsOfEachCard();
    void onlyForItsSession();
    void redirectKeepsTheGatewaysAddress();
    void redirectKeepsTheAddressTheBrowserOpened();
    void cardsAskedTogetherAllArrive();
    void oneCardFilePerSession();
    void loginsOfOneUserKeepBoundedFiles();

private:
    // The files in the service's private folder of generated files.
    int serviceFiles() const;
    QString cardPath(WebClient &c);
    WebResponse login(WebClient &c, const QString &id, const QString &pass);
    // The card's path (from the redirect) and its text through pdftotext.
    QString fetchCard(WebClient &c, QByteArray *path, const QByteArray &extraHeaders = QByteArray());
    WebFixture fixture;
    QSqlDatabase db;
    quint16 port = 0;
    QTemporaryDir tmp;
    QTemporaryDir serviceTmp; // the service's temporary folder
};

void TestWebCard::initTestCase()
{
    QString error;
    qputenv("TMPDIR", serviceTmp.path().toLocal8Bit());
    // The test's client on 127.0.0.1 stands for the gateway: the server passes its forwarding
    // headers on only as a trusted proxy's.
    if (!fixture.start(QStringLiteral("web_card"), &error, "trustedProxies=127.0.0.1\n")) {
        if (!TestDb::mustHaveDatabase() && error.startsWith(QLatin1String("no test database")))
            QSKIP(qPrintable(error));
        QFAIL(qPrintable(error));
    }
    db = fixture.db;
    port = fixture.port;
    // Three calculated days and the month record of person 101, one interruption type.
    const QDate first(QDate::currentDate().year(), QDate::currentDate().month(), 1);
    const uint month = uint(first.year() * 100 + first.month());
    for (int d = 0; d < 3; ++d) {
        const QDate day = first.addDays(d);
        QVERIFY(TestDb::exec(db, "INSERT INTO atten (uid, `date`, month, dom, dow, fond, shift, ok, entry, `leave`, work, total) "
                                 "VALUES (101, ?, ?, ?, ?, 28800, 1, 1, 25200, 55800, 28800, 30600)",
                             {day.startOfDay().toSecsSinceEpoch(), month, day.day(), day.dayOfWeek()}));
    }
    QVERIFY(TestDb::exec(db, "INSERT INTO atten_month (uid, month, gid, fond, work, saldo, workDays, ref_workDays) "
                             "VALUES (101, ?, 1, 504000, 86400, -3600, 21, 21)", {month}));
    // The texts the shared models give in Slovak: the first day before the employment with an
    // unaccepted half hour, standby on the second, the third planned free, and a fund of vacation days.
    const qint64 dayOne = first.startOfDay().toSecsSinceEpoch();
    QVERIFY(TestDb::exec(db, "UPDATE atten SET inters = '[! 00:30] ' WHERE uid = 101 AND `date` = ?", {dayOne}));
    QVERIFY(TestDb::exec(db, "INSERT INTO atten_data (uid, iid, `from`, duration) VALUES (101, 1000, ?, 1800)",
                         {dayOne + 8 * 3600}));
    QVERIFY(TestDb::exec(db, "UPDATE atten SET readBegin = 61200, readEnd = 68400 WHERE uid = 101 AND `date` = ?",
                         {first.addDays(1).startOfDay().toSecsSinceEpoch()}));
    QVERIFY(TestDb::exec(db, "UPDATE atten SET flags = 1, fond = 0 WHERE uid = 101 AND `date` = ?",
                         {first.addDays(2).startOfDay().toSecsSinceEpoch()}));
    QVERIFY(TestDb::exec(db, "UPDATE people SET `begin` = ? WHERE uid = 101", {first.addDays(1).startOfDay().toSecsSinceEpoch()}));
    QVERIFY(TestDb::exec(db, "INSERT INTO funds (fid, unit, iid) VALUES (1, 2, 3)"));
    QVERIFY(TestDb::exec(db, "INSERT INTO funds_status (month, value, fid, uid) VALUES (?, 1850, 1, 101)", {month}));
    QVERIFY(TestDb::exec(db, "UPDATE people SET pid = 42 WHERE uid = 104"));
}

void TestWebCard::cleanupTestCase()
{
    QVERIFY2(!fixture.service.log().contains(QLatin1String("QPixmap")), qPrintable(fixture.service.log().right(2000)));
    fixture.stop();
}

WebResponse TestWebCard::login(WebClient &c, const QString &id, const QString &pass)
{
    return c.post("/tarvo/login", {{"loginID", id}, {"loginPwd", pass}, {"wasLogin", "ok"}});
}

QString TestWebCard::fetchCard(WebClient &c, QByteArray *path, const QByteArray &extraHeaders)
{
    const WebResponse r = c.get("/tarvo/attendance/pdf", extraHeaders);
    if (r.statusLine != "HTTP/1.1 302 Found") {
        qWarning("no redirect: %s", r.raw.left(3000).constData());
        return QString();
    }
    const QByteArray location = r.header("Location");
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("^(\\w+://[^/]+)(/tarvo/tmpf/attencard-\\w{6}\\.pdf)$"))
                                          .match(QString::fromLatin1(location));
    if (!m.hasMatch()) {
        qWarning("unexpected Location %s", location.constData());
        return QString();
    }
    *path = m.captured(2).toLatin1();
    const WebResponse pdf = c.get(*path);
    if (pdf.statusLine != "HTTP/1.1 200 OK" || pdf.header("Content-Type") != "application/pdf" || !pdf.body.startsWith("%PDF")) {
        qWarning("no PDF: %s", pdf.raw.left(300).constData());
        return QString();
    }
    const QString file = tmp.filePath(QString::fromLatin1(path->mid(12)));
    QFile f(file);
    if (!f.open(QIODevice::WriteOnly) || f.write(pdf.body) != pdf.body.size())
        return QString();
    f.close();
    TestPrints::keep(file);
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

void TestWebCard::cardOfTheShownMonth_data()
{
    QTest::addColumn<QString>("login");
    QTest::addColumn<QString>("pass");
    QTest::addColumn<QString>("person");   // uid chosen by an administrator
    QTest::addColumn<QByteArray>("language");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QString>("unaccepted"); // the interruption row of the unaccepted half hour
    QTest::addColumn<QString>("planFree");   // the third day's shift ("P V", narrow: pdftotext drops the blank)
    const QString month = QDate::currentDate().toString(QStringLiteral("MM / yyyy"));
    const QDate first(QDate::currentDate().year(), QDate::currentDate().month(), 1);
    // Days 11, 21 and 31 fall on other weekdays: "1. ut" is the first day's line alone.
    const QString dayOne = QStringLiteral("1. ") + QLocale(QLocale::Slovak).toString(first, QStringLiteral("ddd"));
    // The print date in the card's language, as its short date.
    const auto printed = [](const QLocale &locale) {
        QString date = locale.toString(QDate::currentDate(), QLocale::ShortFormat);
        date[0] = date.at(0).toUpper();
        return date;
    };
    QTest::newRow("employee, Slovak") << "1001" << "emp-pass1" << QString() << QByteArray("sk")
                                      << QStringList{"Mesačný prehľad dochádzky - dochádzková karta", "1001", "Ján",
                                                     "<script>alert(1)</script>", "Výroba", month, dayOne, "24:00 / 140:00",
                                                     "Pracovné dni", "Zamestnanec",
                                                     "Vytlačené: " + printed(QLocale(QLocale::Slovak, QLocale::Slovakia)),
                                                     "[! 00:30] mimo pracovný pomer", "[POH = 02:00]", "Fondy",
                                                     "Zostatok", "18,5 dni", "! = neuznané, ~ = zaokrúhlenie",
                                                     "-> = posun, POH = Pohotovosť"}
                                      << "neuznané" << "PV";
    // As the desktop's card in these languages: the legend's standby under the day rows' code.
    QTest::newRow("employee, English") << "1001" << "emp-pass1" << QString() << QByteArray("en")
                                       << QStringList{"Monthly attendance overview - attendance card", "1001", "Working days",
                                                      "Employee", "Depart.", "Diff.",
                                                      printed(QLocale(QLocale::English, QLocale::UnitedKingdom)),
                                                      "[! 00:30] outside employment", "[Stby = 02:00]", "Funds",
                                                      "Balance", "18.5 days", "! = not accepted, ~ = rounding",
                                                      "Stby = Standby"}
                                       << "not accepted" << "PF";
    QTest::newRow("employee, German") << "1001" << "emp-pass1" << QString() << QByteArray("de")
                                      << QStringList{"Monatliche Anwesenheitsübersicht - Anwesenheitskarte", "Arbeitstage",
                                                     printed(QLocale(QLocale::German, QLocale::Germany)),
                                                     "[! 00:30] außerhalb des", "[Ber. = 02:00]", "Zeitkonten",
                                                     "Stand", "18,5 Tage", "! = nicht anerkannt, ~ = Rundung",
                                                     "Ber. = Bereitschaft"}
                                      << "nicht anerkannt" << "PF";
    QTest::newRow("administrator, his person with pid 42") << "boss" << "Secret-1" << "104" << QByteArray("sk")
                                                            << QStringList{"0042", "Mária", "Changer"} << QString() << QString();
}

void TestWebCard::cardOfTheShownMonth()
{
    QFETCH(QString, login);
    QFETCH(QString, pass);
    QFETCH(QString, person);
    QFETCH(QByteArray, language);
    QFETCH(QStringList, expected);
    QFETCH(QString, unaccepted);
    QFETCH(QString, planFree);
    WebClient c(port);
    c.acceptLanguage = language + "-" + language.toUpper() + "," + language + ";q=0.9";
    QCOMPARE(this->login(c, login, pass).statusLine, QByteArray("HTTP/1.1 302 Found"));
    if (!person.isEmpty())
        c.cookies.insert("personUid", person.toLatin1());
    QByteArray path;
    const QString text = fetchCard(c, &path);
    QVERIFY(!text.isEmpty());
    // The legend may wrap anywhere.
    const QString flat = text.simplified();
    for (const QString &e : expected)
        QVERIFY2(flat.contains(e), qPrintable(e + QStringLiteral(" missing in:\n") + text));
    // The saldo carried from the last day that has one (the month's later days are not yet worked out).
    if (language == "sk" && person.isEmpty())
        QVERIFY2(text.contains(QRegularExpression(QStringLiteral("Prenášané saldo:\\s+-?\\d+:\\d\\d"))), qPrintable(text));
    if (!unaccepted.isEmpty())
        QVERIFY2(text.contains(QRegularExpression(QStringLiteral("(^|\\n)%1 +00:30\\b").arg(unaccepted))), qPrintable(text));
    if (!planFree.isEmpty())
        QVERIFY2(text.contains(QRegularExpression(QStringLiteral("\\n3\\. .* 08:00 +%1\\n").arg(planFree))), qPrintable(text));
    if (language != "sk")
        for (const char *slovak : {"Pracovné dni", "Zamestnanec", "Nadriadený", "Prerušenie", "POH", "Pohotovosť", "neuznané",
                                   "zaokrúhlenie", "penalizácia", "posun", "mimo pracovný pomer", "PV", "Fondy", "Zostatok",
                                   " dni"})
            QVERIFY2(!text.contains(QString::fromUtf8(slovak)), qPrintable(QString::fromUtf8(slovak) + QStringLiteral(" in:\n") + text));
}

// A long name (a surname of 25 and a first name of 28 letters) was cut off below the header's
// one line, though the line had room beside the company's name: it prints whole.
void TestWebCard::longNameKeptWhole()
{
    const QString surname = QStringLiteral("Dlhopriezviskovámarkovská"); // 25
    const QString name = QStringLiteral("Alžbetaklotildaemíliaveronka");  // 28
    QVERIFY(TestDb::exec(db, "UPDATE people SET name = ?, surname = ? WHERE uid = 104", {name, surname}));
    WebClient c(port);
    QCOMPARE(login(c, "boss", "Secret-1").statusLine, QByteArray("HTTP/1.1 302 Found"));
    c.cookies.insert("personUid", "104");
    QByteArray path;
    const QString text = fetchCard(c, &path).simplified();
    QVERIFY(TestDb::exec(db, "UPDATE people SET name = 'Mária', surname = 'Changer' WHERE uid = 104"));
    QVERIFY2(text.contains(surname) && text.contains(name), qPrintable(text.left(600)));
}

namespace {

// The text of a PDF file through pdftotext, empty on failure.
QString pdfText(const QString &file)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The translations of a .ts file by context and source ("context|source|comment").
QHash<QString, QString> translations(const QString &file)
{
    QHash<QString, QString> out;
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return out;
    QXmlStreamReader xml(f.readAll());
    QString context, source, comment;
    const auto text = [&xml] { return xml.readElementText(QXmlStreamReader::IncludeChildElements); };
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name"))
            context = text();
        else if (xml.name() == QLatin1String("message")) {
            source.clear();
            comment.clear();
        }
        else if (xml.name() == QLatin1String("source"))
            source = text();
        else if (xml.name() == QLatin1String("comment"))
            comment = text();
        else if (xml.name() == QLatin1String("translation"))
            out.insert(context + QLatin1Char('|') + source + QLatin1Char('|') + comment, text());
    }
    if (xml.hasError()) {
        qWarning("%s: %s at line %lld", qPrintable(file), qPrintable(xml.errorString()), xml.lineNumber());
        return {};
    }
    return out;
}

} // namespace

void TestWebCard::wordsOfTheDesktopCard_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("en") << "en";
    QTest::newRow("de") << "de";
}

// One card, one content: the web's translations of the card's texts, its legend and its day rows
// are the desktop program's.
void TestWebCard::wordsOfTheDesktopCard()
{
    QFETCH(QString, language);
    const QString folder = qEnvironmentVariable("TARVO_SOURCE_DIR") + QStringLiteral("/resources/translations/");
    const QHash<QString, QString> web = translations(folder + QStringLiteral("web_%1.ts").arg(language));
    const QHash<QString, QString> desktop = translations(folder + QStringLiteral("tarvo_%1.ts").arg(language));
    QVERIFY(!web.isEmpty() && !desktop.isEmpty());
    int cardTexts = 0;
    for (auto it = desktop.cbegin(); it != desktop.cend(); ++it)
        if (it.key().startsWith(QLatin1String("AttenCard|"))) {
            QCOMPARE(web.value(it.key(), QStringLiteral("(missing)")), it.value());
            ++cardTexts;
        }
    QVERIFY(cardTexts > 40);
    // The web's own words for what the desktop's card takes from the shared code.
    for (const auto &[context, source] : std::initializer_list<std::pair<const char *, const char *>>{
             {"QObject", "neuznané"}, {"QObject", "zaokrúhlenie"}, {"QObject", "penalizácia"}, {"QObject", "posun"},
             {"DBHelper", "Pohotovosť"}, {"AttendanceSqlModel", "POH"}, {"AttendanceSqlModel", "mimo pracovný pomer"},
             {"TextHelpers", "P V"}}) {
        const QString text = QString::fromUtf8(source);
        const QString theirs = desktop.value(QLatin1String(context) + QLatin1Char('|') + text + QLatin1Char('|'));
        QVERIFY2(!theirs.isEmpty(), source);
        QCOMPARE(web.value(QStringLiteral("WebWorker|") + text + QLatin1Char('|')), theirs);
        // The card's own models read theirs through the card's translator, in their own context.
        if (qstrcmp(context, "QObject") == 0 || qstrcmp(context, "AttendanceSqlModel") == 0)
            QCOMPARE(web.value(QLatin1String(context) + QLatin1Char('|') + text + QLatin1Char('|')), theirs);
    }
}

// The working-time account on the web's card: filled, drawn, the month's state and the account as
// it stands now ("Celkom"). The desktop's card of the same month keeps its five rows of the month
// (carried in to the state at the month's end) and nothing of the account now.
void TestWebCard::accountRowsOfEachCard()
{
    const QDate first(QDate::currentDate().year(), QDate::currentDate().month(), 1);
    const int month = first.year() * 100 + first.month();
    QVERIFY(TestDb::exec(db, "REPLACE INTO vars (name, value) VALUES ('wta', '1'), ('acardViewWta', '1')"));
    QVERIFY(TestDb::exec(db, "UPDATE atten_month SET wta = 1800, wtaPlus = 3600, wtaMinus = 1800, wtaTotal = 5400 "
                             "WHERE uid = 101 AND month = ?", {month}));
    QVERIFY(TestDb::exec(db, "UPDATE people SET wta = 7200 WHERE uid = 101"));
    WebClient c(port);
    QCOMPARE(login(c, "1001", "emp-pass1").statusLine, QByteArray("HTTP/1.1 302 Found"));
    QByteArray path;
    const QString web = fetchCard(c, &path);
    QVERIFY(!web.isEmpty());

    // The desktop's card of the month, drawn here as its monthly overview draws it.
    QObject owner;
    AttenCard card(&owner);
    card.setDatabase(db);
    AttenCard::Person p;
    p.uid = 101;
    p.pid = 1001;
    p.fullName = QStringLiteral("Ján");
    p.begin = uint(first.addDays(1).startOfDay().toSecsSinceEpoch());
    const GroupRecord group;
    const int days = card.load(p, month, uint(first.startOfDay().toSecsSinceEpoch()),
                               uint(first.addMonths(1).addDays(-1).startOfDay().toSecsSinceEpoch()), nullptr, &group);
    QVERIFY(days >= 0);
    card.month = first.toString(QStringLiteral("MM / yyyy"));
    card.showWta = true;
    QDomDocument doc(QStringLiteral("report"));
    QDomElement root = doc.createElement(QStringLiteral("Reports"));
    root.setAttribute(QStringLiteral("lib"), QStringLiteral("RptEngine"));
    doc.appendChild(root);
    const QDomElement page = card.adaptedPage(1, doc);
    QVERIFY(!page.isNull());
    root.appendChild(page);
    RptEngine engine;
    connect(&engine, &RptEngine::setValue, &owner,
            [&card](int recNo, const QString &name, QVariant &value, int) { card.value(recNo, name, value, 0); },
            Qt::DirectConnection);
    card.setEngine(engine);
    connect(&engine, &RptEngine::setDSInfo, &owner, [days](DataSetInfo &info) { info.recordCount = days; },
            Qt::DirectConnection);
    QVERIFY(engine.loadReport(doc));
    const QString file = tmp.filePath(QStringLiteral("desktop-card.pdf"));
    QVERIFY(engine.printToPdf(file, false));
    TestPrints::keep(file);
    const QString desktop = pdfText(file);

    // The account's rows of a card's text, label and value.
    const auto account = [](const QString &text) {
        static const QRegularExpression row(
            QStringLiteral("(Prenos|Plnenie|Čerpanie|Rozdiel|Stav(?: +\\d\\d / \\d{4})?|Celkom) +(-?\\d+:\\d\\d)"));
        QStringList rows;
        for (auto it = row.globalMatch(text); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            rows << m.captured(1).simplified() + QLatin1Char(' ') + m.captured(2);
        }
        return rows;
    };
    QCOMPARE(account(web), (QStringList{"Plnenie 01:00", "Čerpanie 00:30", "Stav 00:30", "Celkom 02:00"}));
    QCOMPARE(account(desktop), (QStringList{"Prenos 01:00", "Plnenie 01:00", "Čerpanie 00:30", "Rozdiel 00:30",
                                            "Stav " + card.month + " 01:30"}));
    QVERIFY(TestDb::exec(db, "DELETE FROM vars WHERE name IN ('wta', 'acardViewWta')"));
    QVERIFY(TestDb::exec(db, "UPDATE people SET wta = 0 WHERE uid = 101"));
}

void TestWebCard::onlyForItsSession()
{
    WebClient owner(port);
    QCOMPARE(login(owner, "1001", "emp-pass1").statusLine, QByteArray("HTTP/1.1 302 Found"));
    QByteArray path;
    QVERIFY(!fetchCard(owner, &path).isEmpty());
    // Any HTTP worker serves it to its session.
    for (int i = 0; i < 6; ++i)
        QCOMPARE(owner.get(path).statusLine, QByteArray("HTTP/1.1 200 OK"));

    // Another session, even of the same person, no session and a token not of a session get nothing.
    WebClient other(port);
    QCOMPARE(login(other, "1001", "emp-pass1").statusLine, QByteArray("HTTP/1.1 302 Found"));
    QCOMPARE(other.get(path).statusLine, QByteArray("HTTP/1.1 404 File not found"));
    WebClient none(port);
    QCOMPARE(none.get(path).statusLine, QByteArray("HTTP/1.1 404 File not found"));
    none.cookies.insert("token", owner.cookies.value("token").left(63) + "x");
    QCOMPARE(none.get(path).statusLine, QByteArray("HTTP/1.1 404 File not found"));

    // The logout removes the session's files.
    const QRegularExpression t(QStringLiteral("logout\\?t=([0-9a-f]{64})"));
    const QString csrf = t.match(owner.get("/tarvo").text()).captured(1);
    QCOMPARE(owner.get("/tarvo/logout?t=" + csrf.toLatin1()).statusLine, QByteArray("HTTP/1.1 302 Found"));
    QCOMPARE(login(owner, "1001", "emp-pass1").statusLine, QByteArray("HTTP/1.1 302 Found"));
    QCOMPARE(owner.get(path).statusLine, QByteArray("HTTP/1.1 404 File not found"));
}

void TestWebCard::redirectKeepsTheGatewaysAddress()
{
    // The gateway (a trusted proxy here) connects on the loopback address and names the outside address.
    WebClient c(port);
    QCOMPARE(login(c, "1001", "emp-pass1").statusLine, QByteArray("HTTP/1.1 302 Found"));
    const WebResponse r = c.get("/tarvo/attendance/pdf",
                                "X-Forwarded-Proto: https\r\nX-Forwarded-Host: tarvo.example.sk\r\nX-Forwarded-Port: 8443\r\n");
    QCOMPARE(r.statusLine, QByteArray("HTTP/1.1 302 Found"));
    QVERIFY2(QRegularExpression(QStringLiteral("^https://tarvo\\.example\\.sk:8443/tarvo/tmpf/attencard-\\w{6}\\.pdf$"))
                 .match(QString::fromLatin1(r.header("Location"))).hasMatch(),
             r.header("Location").constData());
}

void TestWebCard::redirectKeepsTheAddressTheBrowserOpened()
{
    // Opened at 127.0.0.1: the session cookie belongs to that host, so the card must stay on it.
    WebClient c(port);
    c.host = "127.0.0.1:" + QByteArray::number(port);
    QCOMPARE(login(c, "1001", "emp-pass1").statusLine, QByteArray("HTTP/1.1 302 Found"));
    const WebResponse r = c.get("/tarvo/attendance/pdf");
    QCOMPARE(r.statusLine, QByteArray("HTTP/1.1 302 Found"));
    const QString location = QString::fromLatin1(r.header("Location"));
    QVERIFY2(QRegularExpression(QStringLiteral("^http://127\\.0\\.0\\.1:%1/tarvo/tmpf/attencard-\\w{6}\\.pdf$").arg(port))
                 .match(location).hasMatch(),
             qPrintable(location));
    QCOMPARE(c.get(QUrl(location).path().toLatin1()).statusLine, QByteArray("HTTP/1.1 200 OK"));
}

void TestWebCard::cardsAskedTogetherAllArrive()
{
    // Six sessions ask for their card at once: two are drawn at a time, the others are told to
    // come back (503, Retry-After and a page asking again) until theirs is drawn.
    constexpr int Clients = 6;
    QList<WebClient> clients;
    for (int i = 0; i < Clients; ++i) {
        clients << WebClient(port);
        QCOMPARE(login(clients[i], "1001", "emp-pass1").statusLine, QByteArray("HTTP/1.1 302 Found"));
    }
    QList<QByteArray> outcome(Clients);
    QList<QThread *> threads;
    for (int i = 0; i < Clients; ++i) {
        threads << QThread::create([&clients, &outcome, i] {
            // Each answer is a round trip through the server: asking again at once paces itself.
            const QDeadlineTimer deadline(100000);
            while (!deadline.hasExpired()) {
                const WebResponse r = clients[i].get("/tarvo/attendance/pdf");
                if (r.statusLine == "HTTP/1.1 302 Found") {
                    const QByteArray location = r.header("Location");
                    const WebResponse pdf = clients[i].get(location.mid(location.indexOf("/tarvo/tmpf/")));
                    outcome[i] = pdf.body.startsWith("%PDF") ? QByteArray("card") : pdf.statusLine;
                    return;
                }
                if (r.statusLine != "HTTP/1.1 503 Service Unavailable" || r.header("Retry-After") != "1"
                    || !r.body.contains("http-equiv=\"refresh\" content=\"1\"")) {
                    outcome[i] = r.raw.left(300);
                    return;
                }
            }
            outcome[i] = "never drawn";
        });
        threads.last()->start();
    }
    for (QThread *t : qAsConst(threads)) {
        QVERIFY(t->wait(120000));
        delete t;
    }
    for (const QByteArray &o : qAsConst(outcome))
        QCOMPARE(o, QByteArray("card"));
}

int TestWebCard::serviceFiles() const
{
    int count = 0;
    for (const QFileInfo &folder : QDir(serviceTmp.path()).entryInfoList({QStringLiteral("tarvo-web-*")}, QDir::Dirs))
        count += int(QDir(folder.filePath()).entryList(QDir::Files).size());
    return count;
}

QString TestWebCard::cardPath(WebClient &c)
{
    const WebResponse r = c.get("/tarvo/attendance/pdf");
    const QByteArray location = r.header("Location");
    return r.statusLine == "HTTP/1.1 302 Found" ? QString::fromLatin1(location.mid(location.indexOf("/tarvo/tmpf/")))
                                                 : QString();
}

// A session asking card after card keeps one file: the newest, the others are gone.
void TestWebCard::oneCardFilePerSession()
{
    WebClient c(port);
    QCOMPARE(login(c, "1001", "emp-pass1").statusLine, QByteArray("HTTP/1.1 302 Found"));
    const int before = serviceFiles();
    const QString first = cardPath(c);
    QVERIFY(!first.isEmpty());
    QString last;
    for (int i = 0; i < 8; ++i) {
        last = cardPath(c);
        QVERIFY(!last.isEmpty());
    }
    QCOMPARE(serviceFiles(), before + 1);
    QCOMPARE(c.get(first.toLatin1()).statusLine, QByteArray("HTTP/1.1 404 File not found"));
    const WebResponse pdf = c.get(last.toLatin1());
    QCOMPARE(pdf.statusLine, QByteArray("HTTP/1.1 200 OK"));
    QVERIFY(pdf.body.startsWith("%PDF"));
}

// Logging in again and again does not multiply the files either: the user's oldest sessions
// end, and their files with them.
void TestWebCard::loginsOfOneUserKeepBoundedFiles()
{
    constexpr int Logins = 25;
    constexpr int PerUser = 20; // the sessions one user keeps
    const int before = serviceFiles();
    QList<WebClient> clients;
    QStringList cards;
    for (int i = 0; i < Logins; ++i) {
        clients << WebClient(port);
        QCOMPARE(login(clients.last(), "42", "old-pass4").statusLine, QByteArray("HTTP/1.1 302 Found"));
        cards << cardPath(clients.last());
        QVERIFY(!cards.last().isEmpty());
    }
    QVERIFY2(serviceFiles() <= before + PerUser, qPrintable(QString::number(serviceFiles() - before)));
    QVERIFY(clients.first().get("/tarvo").text().contains("name=\"loginID\""));
    QCOMPARE(clients.first().get(cards.first().toLatin1()).statusLine, QByteArray("HTTP/1.1 404 File not found"));
    QCOMPARE(clients.last().get(cards.last().toLatin1()).statusLine, QByteArray("HTTP/1.1 200 OK"));
}

QTEST_MAIN(TestWebCard)
#include "tst_webcard.moc"
