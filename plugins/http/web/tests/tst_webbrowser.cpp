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
    // Calculated up to a few days ago, so that the service's recalculation of a clock-in is short.
    QVERIFY(TestDb::exec(fixture.db, "UPDATE people SET lastCalc = ?, `begin` = ? WHERE uid = 101",
                         {QDate::currentDate().addDays(-3).startOfDay().toSecsSinceEpoch(),
                          QDate::currentDate().addMonths(-1).startOfDay().toSecsSinceEpoch()}));
    // Three calculated days of the current month for employee 101, one with a passage.
    const QDate first(QDate::currentDate().year(), QDate::currentDate().month(), 1);
    const uint month = uint(first.year() * 100 + first.month());
    for (int d = 0; d < 3; ++d) {
        const QDate day = first.addDays(d);
        QVERIFY(TestDb::exec(fixture.db, "INSERT INTO atten (uid, `date`, month, dom, dow, fond, shift, ok, entry, `leave`, work) "
                                         "VALUES (101, ?, ?, ?, ?, 28800, 1, 1, 25200, 55800, 28800)",
                             {day.startOfDay().toSecsSinceEpoch(), month, day.day(), day.dayOfWeek()}));
    }
    QVERIFY(TestDb::exec(fixture.db, "INSERT INTO inters_data (uid, iid, type, tid, `date`, created, description, del) "
                                     "VALUES (101, 1, 1, 0, ?, ?, 'door 1', 0)",
                         {first.startOfDay().toSecsSinceEpoch() + 25200, first.startOfDay().toSecsSinceEpoch()}));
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
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    // Debian's interpreter, where python3-selenium is installed.
    const QString python = QFile::exists(QStringLiteral("/usr/bin/python3")) ? QStringLiteral("/usr/bin/python3")
                                                                             : QStringLiteral("python3");
    p.start(python, {script, QStringLiteral("--port"), QString::number(fixture.port),
                                        QStringLiteral("--out"), out});
    QVERIFY(p.waitForStarted());
    QVERIFY2(p.waitForFinished(240000), "browser test timed out");
    const QString output = QString::fromUtf8(p.readAll());
    qInfo().noquote() << output;
    QVERIFY2(p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0, qPrintable(output.right(4000)));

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
}

QTEST_GUILESS_MAIN(TestWebBrowser)
#include "tst_webbrowser.moc"
