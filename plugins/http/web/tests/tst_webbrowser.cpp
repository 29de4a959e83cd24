// Browser tests: the service with the WEB plug-in on the private MariaDB, Debian's chromium
// driven through python3-selenium (browser/web_browser.py); screenshots in build/tests/web-shots.
#include "testdatabase.h"
#include "webfixture.h"

#include <QProcess>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QtTest>

class TestWebBrowser : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void browser();

private:
    WebFixture fixture;
    QDate holiday;
};

void TestWebBrowser::initTestCase()
{
    if (QStandardPaths::findExecutable(QStringLiteral("chromedriver")).isEmpty())
        QSKIP("chromium-driver is not installed (scripts/install-deps.sh)");
    QString error;
    if (!fixture.start(QStringLiteral("web_browser"), &error)) {
        if (!TestDb::mustHaveDatabase() && error.startsWith(QLatin1String("no test database")))
            QSKIP(qPrintable(error));
        QFAIL(qPrintable(error));
    }
    QVERIFY2(fixture.seedCompany(&error), qPrintable(error));
    // The days the plan scenario plans free (the month's 10th and 11th), so that it finds them
    // whether or not the service's calculation after the clock-in has stored the month yet.
    const QDate first(QDate::currentDate().year(), QDate::currentDate().month(), 1);
    for (const QDate &d : {first.addDays(9), first.addDays(10)})
        QVERIFY(TestDb::exec(fixture.db, "INSERT IGNORE INTO atten (uid, `date`, month, dom, dow, fond, shift, ok) "
                                         "VALUES (101, ?, ?, ?, ?, 28800, 1, 0)",
                             {d.startOfDay().toSecsSinceEpoch(), first.year() * 100 + first.month(), d.day(), d.dayOfWeek()}));
    // A public holiday on a working day ahead, for the request form's refusal.
    holiday = QDate::currentDate().addDays(61);
    while (holiday.dayOfWeek() < 2 || holiday.dayOfWeek() > 4)
        holiday = holiday.addDays(1);
    QVERIFY(TestDb::exec(fixture.db, "INSERT INTO holidays (`date`, name, localName, freeDay, country, rid) "
                                     "VALUES (?, 'Test', 'Test', 1, 'SK', 1) ON DUPLICATE KEY UPDATE freeDay = 1",
                         {holiday.startOfDay().toSecsSinceEpoch()}));
}

void TestWebBrowser::cleanupTestCase()
{
    if (QTest::currentTestFailed())
        qInfo().noquote() << fixture.service.log().right(4000);
    fixture.stop();
}

void TestWebBrowser::browser()
{
    const QString script = qEnvironmentVariable("TARVO_SOURCE_DIR") + QStringLiteral("/plugins/http/web/tests/browser/web_browser.py");
    const QString out = QCoreApplication::applicationDirPath() + QStringLiteral("/web-shots");
    // The month of the seeded days and the seeded menu's day: a run that passes midnight shows
    // the next month first and counts the catering page's days from the new day.
    const qint64 month = TestDb::scalar(fixture.db, "SELECT MAX(month) FROM atten WHERE uid = 104");
    QVERIFY(month > 0);
    QSqlQuery menu(fixture.db);
    QVERIFY(menu.exec(QStringLiteral("SELECT `date` FROM cat_orderables WHERE orderableID = 21")) && menu.next());
    const QString menuDay = menu.value(0).toDate().toString(Qt::ISODate);
    QStringList args{script, QStringLiteral("--port"), QString::number(fixture.port), QStringLiteral("--out"), out,
                     QStringLiteral("--holiday"), holiday.toString(Qt::ISODate), QStringLiteral("--month"), QString::number(month),
                     QStringLiteral("--menu-day"), menuDay};
    // TARVO_WEBBROWSER_ONLY=gallery,requests runs some scenarios (the checks after them need all).
    const QStringList only = qEnvironmentVariable("TARVO_WEBBROWSER_ONLY").split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString &name : only)
        args << QStringLiteral("--scenario") << name;
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    // Debian's interpreter, where python3-selenium is installed.
    const QString python = QFile::exists(QStringLiteral("/usr/bin/python3")) ? QStringLiteral("/usr/bin/python3")
                                                                             : QStringLiteral("python3");
    p.start(python, args);
    QVERIFY(p.waitForStarted());
    QVERIFY2(p.waitForFinished(560000), "browser test timed out");
    const QString output = QString::fromUtf8(p.readAll());
    qInfo().noquote() << output;
    QVERIFY2(p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0, qPrintable(output.right(4000)));
    if (!only.isEmpty())
        QSKIP("only some scenarios ran");

    // The clock-in: a JPEG of at most 65,535 bytes and the position stored, the day recalculated
    // by the service.
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("ENTRANCE (\\d+)")).match(output);
    QVERIFY(m.hasMatch());
    const uint id = m.captured(1).toUInt();
    QSqlQuery q(fixture.db);
    QVERIFY(q.exec(QStringLiteral("SELECT LENGTH(photo), photo, ROUND(latitude, 6), ROUND(longitude, 6), uid, `date` "
                                  "FROM inters_data WHERE id = %1").arg(id)));
    QVERIFY(q.next());
    QVERIFY(q.value(0).toInt() > 0 && q.value(0).toInt() <= 65535);
    QVERIFY(q.value(1).toByteArray().startsWith("\xff\xd8"));
    QCOMPARE(q.value(2).toDouble(), 48.148598);
    QCOMPARE(q.value(3).toDouble(), 17.107748);
    QCOMPARE(q.value(4).toUInt(), 101u);
    // The service calculated the person after the passage (lct: the time of his last calculation).
    const qint64 passage = q.value(5).toLongLong();
    const bool calculated = QTest::qWaitFor([&] {
        return TestDb::scalar(fixture.db, "SELECT lct >= ? FROM people WHERE uid = 101", {passage}) == 1;
    }, 30000);
    if (!calculated)
        qInfo().noquote() << fixture.service.log().right(6000);
    QVERIFY(calculated);

    // The approved request: one queued mail per address, the invitation read by python3-icalendar.
    const QRegularExpressionMatch rm = QRegularExpression(QStringLiteral("REQUEST (\\d+)")).match(output);
    QVERIFY(rm.hasMatch());
    const uint rid = rm.captured(1).toUInt();
    QCOMPARE(TestDb::scalar(fixture.db, "SELECT status = 'A' AND aid = 5 FROM requests WHERE rid = ?", {rid}), 1);
    QVERIFY(q.exec(QStringLiteral("SELECT `to`, data FROM emails WHERE uid = 101 AND subject LIKE '%potvrden%' ORDER BY mid")));
    QStringList to;
    QByteArray data;
    while (q.next()) {
        to << q.value(0).toString();
        data = q.value(1).toByteArray();
    }
    QCOMPARE(to, QStringList({QStringLiteral("jan@firma.sk"), QStringLiteral("hr@firma.sk")}));
    QProcess ical;
    ical.setProcessChannelMode(QProcess::MergedChannels);
    ical.start(python, {QStringLiteral("-c"), QStringLiteral(
        "import base64, json, sys, icalendar\n"
        "doc = json.load(sys.stdin)\n"
        "att = doc['attachments'][0]\n"
        "cal = icalendar.Calendar.from_ical(base64.b64decode(att['content']))\n"
        "ev = [c for c in cal.walk('VEVENT')][0]\n"
        "print(att['name'], att['type'], cal['METHOD'], ev.decoded('DTSTART').strftime('%H:%M:%S'),\n"
        "      ev.decoded('DTEND').strftime('%H:%M:%S'), len(ev.get('ATTENDEE')), str(ev['SUMMARY']))\n")});
    QVERIFY(ical.waitForStarted());
    ical.write(data);
    ical.closeWriteChannel();
    QVERIFY(ical.waitForFinished(30000));
    const QString parsed = QString::fromUtf8(ical.readAll()).trimmed();
    QCOMPARE(parsed, QStringLiteral("invite.ics text/calendar REQUEST 00:00:00 23:59:59 3 Dovolenka -  Ján <script>alert(1)</script>"));

    // The plan edit: the two chosen days of the person are planned free and locked.
    const QStringList plan = QRegularExpression(QStringLiteral("PLAN (\\d+) (\\d+)")).match(output).capturedTexts().mid(1);
    QCOMPARE(plan.size(), 2);
    for (const QString &day : plan)
        QCOMPARE(TestDb::scalar(fixture.db, "SELECT fond = 0 AND shift = 0 AND locked = 1 FROM plan WHERE uid = 101 AND day = ?",
                                {day.toLongLong()}), 1);
    // The interruption added from 10:00 to 11:30 and then given another type.
    const QRegularExpressionMatch im = QRegularExpression(QStringLiteral("INTER (\\d+)")).match(output);
    QVERIFY(im.hasMatch());
    QVERIFY(q.exec(QStringLiteral("SELECT iid, duration, man, del, `from` - midnightFromTs(`from`) FROM atten_data WHERE id = %1")
                       .arg(im.captured(1).toUInt())));
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toUInt(), 4u);
    QCOMPARE(q.value(1).toUInt(), 5400u);
    QVERIFY(q.value(2).toBool());
    QCOMPARE(q.value(3).toUInt(), 0u);
    QCOMPARE(q.value(4).toUInt(), 36000u);
    // The catering order: one of the soups and the main dish.
    QVERIFY(q.exec(QStringLiteral("SELECT GROUP_CONCAT(CONCAT(orderableID, ':', quantity) ORDER BY orderableID) FROM cat_orders WHERE uid = 101")));
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toString(), QStringLiteral("21:1,23:1"));
}

QTEST_GUILESS_MAIN(TestWebBrowser)
#include "tst_webbrowser.moc"
