#include "reporttestkit.h"
#include "txtsummary.h"

#include <QFile>
#include <QProcess>
#include <QtTest>

using namespace ReportTestKit;

class TestTxtSummary : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void summary();
    void cancelAndNobody();
    void failedWriteKeepsTheFile();

private:
    QString run(const QList<ReportKit::Person> &people, QStringList *open = nullptr, const std::function<bool(int)> &progress = {});

    QSqlDatabase m_db;
    QTemporaryDir m_dir;
};

void TestTxtSummary::initTestCase()
{
    TARVO_TEST_DATABASE(db, QStringLiteral("txtsummary"));
    QString err;
    QVERIFY2(SchemaSetup::createCurrent(db, &err), qPrintable(err));
    m_db = db;
    QVERIFY(seedPeople(db));
    // A "|" in a name and Slovak letters in the group.
    QVERIFY(TestDb::exec(db, "UPDATE people SET name = 'Ad|am', title = 'Ing.' WHERE uid = 1"));
    QVERIFY(TestDb::exec(db, "UPDATE `groups` SET name = 'Údržba čšž' WHERE gid = 1"));
    qint64 hid = TestDb::scalar(db, "SELECT hid FROM holidays WHERE date = ?", {day(2024, 3, 29)});
    if (hid < 0) {
        QVERIFY(TestDb::exec(db, "INSERT INTO holidays (date, name, freeDay, country) VALUES (?, 'Veľký piatok', 1, 'SK')", {day(2024, 3, 29)}));
        hid = TestDb::scalar(db, "SELECT hid FROM holidays WHERE date = ?", {day(2024, 3, 29)});
    }
    // Person 1: two closed days of 8 h 30 min with half an hour of lunch, a closed free holiday
    // (Friday) and a closed Saturday; holidays (D) from the first moment of the month, and one on
    // the first moment of April that belongs to April.
    QVERIFY(addDay(db, 1, QDate(2024, 3, 4), {{"work", 30600}, {"lunch", 1800}, {"night", 3600}}));
    QVERIFY(addDay(db, 1, QDate(2024, 3, 5), {{"work", 30600}, {"lunch", 1800}}));
    QVERIFY(addDay(db, 1, QDate(2024, 3, 29), {{"hid", hid}, {"expFund", 28800}, {"freeDay", 1}}));
    QVERIFY(addDay(db, 1, QDate(2024, 3, 30), {{"work", 7200}}));
    QVERIFY(addData(db, 1, 3, at(2024, 3, 1), 28800));
    QVERIFY(addData(db, 1, 3, at(2024, 4, 1), 28800));
    // Person 2: a day neither closed nor changed by hand.
    QVERIFY(addDay(db, 2, QDate(2024, 3, 5), {{"work", 3600}, {"ok", 0}}));
    QVERIFY(m_dir.isValid());
}

QString TestTxtSummary::run(const QList<ReportKit::Person> &people, QStringList *open, const std::function<bool(int)> &progress)
{
    TxtSummary summary(QStringLiteral("txt-test"));
    summary.begin(QDate(2024, 3, 1), people);
    QStringList list{summary.header()};
    const QStringList removed = summary.removeOpenPeople(QDate(2024, 4, 10));
    if (open)
        *open = removed;
    summary.stage();
    list += summary.lines(progress);
    const QString file = m_dir.filePath("sumar_032024.txt");
    TxtSummary::writeFile(file, list);
    return file;
}

void TestTxtSummary::summary()
{
    QStringList open;
    const QString file = run({person(2), person(1)}, &open);
    QCOMPARE(open, QStringList{"0022"});
    QFile f(file);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray raw = f.readAll();
    QVERIFY(raw.endsWith("|\r\n"));
    QVERIFY(!raw.startsWith("\xEF\xBB\xBF"));
    // Read back through iconv, as a payroll system sees it.
    QProcess iconv;
    iconv.start(QStringLiteral("iconv"), {QStringLiteral("-f"), QStringLiteral("CP1250"), QStringLiteral("-t"), QStringLiteral("UTF-8"), file});
    QVERIFY(iconv.waitForFinished());
    QCOMPARE(iconv.exitCode(), 0);
    const QStringList lines = QString::fromUtf8(iconv.readAllStandardOutput()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines.at(0), QStringLiteral("Os.č.|Zamestnanec|Sviatky|Sviatky odp.|P|O|D|SLC|SL|SU|§|L|NV|SV|VZ|F|LD|OCR|PN|SO|NE|NOC|Skupina|"));
    QCOMPARE(lines.at(0).count('|'), lines.at(1).count('|'));
    QCOMPARE(lines.at(1),
             QStringLiteral("11|Ing. Ad am Alfa|8.00|0.00|19.00|1.00|8.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|"
                            "2.00|0.00|1.00|Údržba čšž|"));

    // The lines follow the people of the chosen personal numbers as the database returns them,
    // not the order of choosing.
    QFile again(run({person(3), person(1)}));
    QVERIFY(again.open(QIODevice::ReadOnly));
    const QList<QByteArray> rows = again.readAll().split('\n');
    QCOMPARE(rows.size(), 4);
    QVERIFY2(rows.at(1).startsWith("11|") && rows.at(2).startsWith("33|"), rows.at(1) + rows.at(2));
}

void TestTxtSummary::cancelAndNobody()
{
    QVERIFY(TestDb::exec(m_db, "UPDATE atten SET ok = 1 WHERE uid = 2"));
    // Cancelled after the first person: the header and one line.
    const QString file = run({person(1), person(2)}, nullptr, [](int i) { return i < 1; });
    QFile f(file);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray before = f.readAll();
    f.close();
    QCOMPARE(before.count("\r\n"), 2);
    // Cancelled before the first person, or nobody left: the earlier file stays as it was.
    run({person(1)}, nullptr, [](int) { return false; });
    QVERIFY(TestDb::exec(m_db, "UPDATE atten SET ok = 0 WHERE uid = 2"));
    QStringList open;
    run({person(2)}, &open);
    QCOMPARE(open, QStringList{"0022"});
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), before);
    QCOMPARE(TxtSummary::writeFile(file, {QStringLiteral("header|")}), TxtSummary::NoPeople);
}

void TestTxtSummary::failedWriteKeepsTheFile()
{
    QCOMPARE(TxtSummary::writeFile(m_dir.filePath("missing/folder/sumar.txt"), {"h|", "l|"}), TxtSummary::WriteFailed);
    QVERIFY(!QFile::exists(m_dir.filePath("missing/folder/sumar.txt")));
}

QTEST_GUILESS_MAIN(TestTxtSummary)
#include "tst_txtsummary.moc"
