// The built-in payroll exports, second part: the item functions of the targets whose writers
// come later, checked on days of a test person; the holiday compensation; the HOUR attendance
// workbook and the PARVI data file with its voucher workbook on the shared fixture month, against
// golden files written by hand and read back by python3 (csv with cp1250, openpyxl, xlrd).
#include "deprecatedpamexportsexec.h"
#include "globalsettings.h"
#include "itemvalues.h"
#include "keptprints.h"
#include "pamfixture.h"
#include "pamprogress.h"
#include "schemasetup.h"
#include "testdatabase.h"
#include "uiservices.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

using TestDb::exec;

namespace {

// The test person of the item tables: uid 60, personal number 160, group 60.
const int Uid = 60;

// Replaces the progress display so that runs go through without a window. It shows nothing and can
// act as a user who cancels: once a reported value reaches cancelAt, wasCanceled() answers true.
class NoProgress : public PamProgress
{
public:
    // Static because the run gets its progress object from the factory installed in
    // initTestCase(), where a test cannot reach it. -1 means no cancelling, and init() puts it
    // back before each test.
    static inline int cancelAt = -1;
    void begin(const QString &, const QString &, int) override {}
    // The state is worked out again on each call. With cancelAt 0 the first setValue(0) cancels;
    // with -1 no value does. Before the first setValue() the run counts as not cancelled.
    void setValue(int value) override { m_cancelled = cancelAt >= 0 && value >= cancelAt; }
    bool wasCanceled() const override { return m_cancelled; }

private:
    bool m_cancelled = false;
};

// Folder of the golden files and the reader script. It depends on TARVO_SOURCE_DIR; if that is
// unset the path starts at /tarvo and the golden files are not found.
QString sourceDir()
{
    return qEnvironmentVariable("TARVO_SOURCE_DIR") + QStringLiteral("/tarvo/payroll/builtin/tests");
}

// A file that cannot be opened gives a marker with its path instead of empty bytes. The comparison
// then fails with the path in its output, and a missing golden file cannot match an empty result.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing ") + path.toUtf8() + ">";
}

// Runs the interpreter named by PAM_PYTHON, or python3, and returns its trimmed output. Failures
// come back as text too, so that the caller's QCOMPARE shows the script's error output next to the
// expected value.
QString python(const QStringList &args)
{
    QProcess p;
    p.start(qEnvironmentVariable("PAM_PYTHON", QStringLiteral("python3")), args);
    // waitForFinished() is false after 60 seconds and also when the program could not be started;
    // a non-zero exit code covers a script that failed, such as one stopped by an assert.
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return QStringLiteral("reader failed: ") + QString::fromUtf8(p.readAllStandardError());
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

// The workbook as python reads it; the export time of the HOUR workbook's third row is masked.
QString bookCells(const QString &path)
{
    QString cells = python({sourceDir() + QStringLiteral("/readers/readbook.py"), path});
    // The quotes belong to the pattern, so a cell '05.03.2024 14:07:09' becomes '<time>' while a
    // cell holding just a date stays as it is. The golden file has to hold '<time>' at that place.
    cells.replace(QRegularExpression(QStringLiteral("'\\d\\d\\.\\d\\d\\.\\d{4} \\d\\d:\\d\\d:\\d\\d'")),
                  QStringLiteral("'<time>'"));
    return cells;
}

// A failed QVERIFY returns from this helper alone: the test is marked as failed, but the calling
// function goes on with its next line.
void set(const QString &key, const QVariant &value)
{
    QVERIFY(GlobalSettings::variableSet(key, value));
}

// Writes a target's settings as the run reads them. The people are given by personal number, as in
// "101,102". Keys left from another target or an earlier call are not removed here; init() and
// cleanup() do that.
void storeTarget(const QString &kw, const QString &people, const QString &folder, const QMap<int, QString> &inters,
                 const QStringList &items)
{
    set(QStringLiteral("exportPam.%1.active").arg(kw), true);
    set(QStringLiteral("exportPam.%1.selPeople").arg(kw), people);
    set(QStringLiteral("exportPam.%1.exportPath").arg(kw), folder);
    // These codes are keyed by the attendance type, the iid of atten_data: {3, "D"} for HOUR
    // becomes exportPam.HOUR.QtwI.3 = D.
    for (auto it = inters.cbegin(); it != inters.cend(); ++it)
        set(QStringLiteral("exportPam.%1.QtwI.%2").arg(kw).arg(it.key()), it.value());
    // Item codes are keyed by their position in the list, so the order of the list matters: with
    // nine codes the first goes to QtwIpse.0 and the last to QtwIpse.8. An empty list writes no
    // item keys.
    for (int i = 0; i < items.size(); ++i)
        set(QStringLiteral("exportPam.%1.QtwIpse.%2").arg(kw).arg(i), items.at(i));
}

// Seconds since the epoch of a local time in March 2024, the form in which atten.date and
// atten_data.from are stored here. Since the time is local, the zone of the test run decides the
// value, and 31 March can be shorter than 24 hours.
qint64 march(int day, const QTime &at = QTime(0, 0))
{
    return QDateTime(QDate(2024, 3, day), at).toSecsSinceEpoch();
}

// Days of the test person in March 2024: "dom:column=value,..." (valid unless "ok" is given).
bool insertDays(QSqlDatabase &db, const QStringList &days)
{
    // For "4:diff=3600,ok=0" the part before the colon gives the day 4, and each pair after it
    // gives one more column. A text such as "15:" is allowed and inserts a day with the base
    // columns and ok=1.
    for (const QString &day : days) {
        const int dom = day.section(QLatin1Char(':'), 0, 0).toInt();
        const QDate date(2024, 3, dom);
        // These columns are filled from the day number, so the pairs must not name them again.
        // dayOfWeek() counts from Monday = 1 to Sunday = 7, which makes the 9th a 6.
        QStringList columns{"uid", "date", "month", "dom", "dow"};
        QVariantList values{Uid, march(dom), 202403, dom, date.dayOfWeek()};
        // Remembers whether the pairs already hold "ok". Adding the default as well would name the
        // column twice, which SQL refuses in an INSERT.
        bool ok = false;
        for (const QString &pair : day.section(QLatin1Char(':'), 1).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            const QString column = pair.section(QLatin1Char('='), 0, 0);
            const QString value = pair.section(QLatin1Char('='), 1);
            // The backticks are needed because a name like lock, used by the standby rows, is a
            // reserved word in MySQL.
            columns << QLatin1Char('`') + column + QLatin1Char('`');
            // The word NULL binds a null value, which the fund rows need to tell "no fund" from a
            // fund of 0. Other values are read as whole numbers, and text that is no number would
            // become 0.
            values << (value == QLatin1String("NULL") ? QVariant() : QVariant(value.toLongLong()));
            ok = ok || column == QLatin1String("ok");
        }
        if (!ok) {
            columns << QStringLiteral("ok");
            values << 1;
        }
        QStringList marks;
        for (int i = 0; i < columns.size(); ++i)
            marks << QStringLiteral("?");
        // Stops at the first day that cannot be stored. Days inserted before it stay in the table
        // until cleanup() deletes them by uid.
        if (!exec(db, QStringLiteral("INSERT INTO atten (%1) VALUES (%2)").arg(columns.join(','), marks.join(',')), values))
            return false;
    }
    return true;
}

} // namespace

// Checks the exports at two depths. The item tests put days of the test person into the month,
// fill a DeprecatedPamExportsExec by hand and call one function; the file tests store a target's
// settings and go through runMonth(), then read the written files and the recorded messages. The
// database and fixture month are shared by all tests, so a test adds rows for Uid alone, and
// init() and cleanup() bring the settings and the test groups back to their start.
class TstPamBuiltinItems : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void itemOutcomes_data();
    void itemOutcomes();
    void standbyWorkedPart();
    void holidayCompensation_data();
    void holidayCompensation();
    void hourWorkbook_data();
    void hourWorkbook();
    void hourWorkbookDays_data();
    void hourWorkbookDays();
    void hourOutputs_data();
    void hourOutputs();
    void parviGolden_data();
    void parviGolden();
    void parviLines_data();
    void parviLines();
    void personReads_data();
    void personReads();

private:
    void runMonth(DeprecatedPamExportsExec &x);

    QSqlDatabase m_db;
    PamFixture::Month m_month;
};

void TstPamBuiltinItems::initTestCase()
{
    TARVO_TEST_DATABASE(db, QStringLiteral("pambuiltinitems"));
    QString err;
    QVERIFY2(SchemaSetup::createCurrent(db, &err), qPrintable(err));
    m_db = db;
    QVERIFY2(PamFixture::load(db, &m_month, &err), qPrintable(err));
    // Group 60 is the test person's own group. Group 61 has no member of its own and takes effect
    // through an atten_month record, in the rows that test a planned group.
    QVERIFY(exec(db, QStringLiteral("INSERT INTO `groups` (gid, name, flexi) VALUES (60, 'Test', 0), (61, 'Plán', 0)")));
    QVERIFY(exec(db, QStringLiteral("INSERT INTO people (uid, pid, surname, name, gid) VALUES (?, 160, 'Osoba', 'Test', 60)"),
                 {Uid}));
    // A factory and not one object, so a run gets a progress object whose cancelled state starts
    // at false.
    PamProgress::install([] { return std::make_unique<NoProgress>(); });
}

// Qt calls this before each test function and before each data row, so a row never sees the target
// settings or the cancel value of the row before it.
void TstPamBuiltinItems::init()
{
    GlobalSettings::variableDel(QStringLiteral("exportPam."), true);
    NoProgress::cancelAt = -1;
}

// Runs after each data row, also after one that failed. Rows are deleted by uid, so the fixture's
// people keep the days on which the golden files depend.
void TstPamBuiltinItems::cleanup()
{
    GlobalSettings::variableDel(QStringLiteral("exportPam."), true);
    GlobalSettings::variableDel(QStringLiteral("advancedOvertime"));
    GlobalSettings::variableDel(QStringLiteral("groupsPlanEnabled"));
    QVERIFY(exec(m_db, QStringLiteral("DELETE FROM atten WHERE uid = ?"), {Uid}));
    QVERIFY(exec(m_db, QStringLiteral("DELETE FROM atten_data WHERE uid = ?"), {Uid}));
    QVERIFY(exec(m_db, QStringLiteral("DELETE FROM atten_month WHERE uid = ?"), {Uid}));
    // holidayCompensation() changes the flags of groups 60 and 61, and gid >= 60 covers both. A
    // flag left at 1 would change which holidays the next row counts.
    QVERIFY(exec(m_db, QStringLiteral("UPDATE `groups` SET holiday = 0, hwFund = 0, irregularTime = 0, refFund = 0, "
                                      "refFundValue = 0 WHERE gid >= 60")));
}

// Runs the targets that are active in the settings over the whole fixture month, so storeTarget()
// has to come first. The caller sets options such as exportUseXLSX on x before the call.
void TstPamBuiltinItems::runMonth(DeprecatedPamExportsExec &x)
{
    x.runAllActiveExports(int(m_month.beginDay), int(m_month.endDay));
}

// One call of a target's item function for the test person; the lines it appends (Ulvet: the
// day entries "dN=text").
void TstPamBuiltinItems::itemOutcomes_data()
{
    // keyCode has a different meaning for each target: 4 is the weekday overtime for Varnel but
    // the worked holidays for Vema. The target name therefore decides both the function called and
    // the sense of the number.
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("keyCode");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("options"); // "adv" advancedOvertime, "days05", "advSetting" the vars key at 1, "lock2" lock level 2
    QTest::addColumn<QStringList>("days");
    QTest::addColumn<QStringList>("lines");

    // Times are seconds after midnight: 79200 is 22:00 and 21600 is 06:00. An end before the begin
    // means that the standby runs into the next day, here for 8 hours.
    const QString standbyNight = QStringLiteral("readBegin=79200,readEnd=21600");
    // 4 March 2024 is a Monday and the 9th a Saturday. This row and the next use the same two
    // days, so together they show that each day goes to one of the two items: 3600 seconds as 1.00
    // here, 1800 as 0.50 there.
    QTest::newRow("Varnel weekday overtime") << "Varnel" << 4 << "N25" << "" << QStringList{"4:diff=3600", "9:diff=1800"}
                                             << QStringList{"2024|3|160|N25|1.00|04032024|04032024|"};
    QTest::newRow("Varnel weekend overtime") << "Varnel" << 5 << "N50" << "" << QStringList{"4:diff=3600", "9:diff=1800"}
                                             << QStringList{"2024|3|160|N50|0.50|09032024|09032024|"};
    // Both ends are 36000, which is 10:00. The length is 0 and not a full 24 hours, and the line
    // is expected even so.
    QTest::newRow("Varnel standby of equal ends still written")
        << "Varnel" << 8 << "POH" << "" << QStringList{"5:readBegin=36000,readEnd=36000"}
        << QStringList{"2024|3|160|POH|0.00|05032024|05032024|"};
    QTest::newRow("Varnel invalid day") << "Varnel" << 4 << "N25" << "" << QStringList{"4:diff=3600,ok=0"} << QStringList{};
    // The day is chosen by its place in the month, not by the size of the balance: the 15th has
    // the larger shortfall and still gives no line. The 31st gives 1800 / 3600 = 0.50 without the
    // sign.
    QTest::newRow("Reroz negative balance only on the last day")
        << "Reroz" << 0 << "ABS" << "" << QStringList{"15:saldo=-3600", "31:saldo=-1800"}
        << QStringList{"160,ABS,0.50,31.03.2024"};
    // Half an hour short on the 4th and the 5th, on the running balance of a month that began
    // below zero: each short day sends its own half hour, a day without shortfall nothing.
    const QStringList shortDays{"4:diff=-1800,saldo=-1800", "5:diff=-1800,saldo=-3600", "6:diff=0,saldo=-3600"};
    QTest::newRow("Taloma shortfall per day") << "Taloma" << 0 << "ABS" << "" << shortDays
                                              << QStringList{"160,ABS,04.03.2024,0.50", "160,ABS,05.03.2024,0.50"};
    // The same half hour is written as 0.5 here and as 0.50 for the other decimal targets, so the
    // number formats are not interchangeable.
    QTest::newRow("Tessal shortfall per day") << "Tessal" << 0 << "ABS" << "" << shortDays
                                              << QStringList{"2024|3|160|ABS|0.5|04032024|04032024",
                                                             "2024|3|160|ABS|0.5|05032024|05032024"};
    QTest::newRow("Kodas shortfall per day") << "Kodas" << 0 << "ABS" << "" << shortDays
                                             << QStringList{"160;ABS;0.50;04;04", "160;ABS;0.50;05;05"};
    // This target writes hours and minutes: 1800 seconds are 0:30, not 0.50.
    QTest::newRow("Vessla shortfall per day") << "Vessla" << 0 << "ABS" << "" << shortDays
                                              << QStringList{"160;04.03.2024;ABS;0:30", "160;05.03.2024;ABS;0:30"};
    QTest::newRow("HOUR shortfall per day") << "HOUR" << 0 << "ABS" << "" << shortDays
                                            << QStringList{"160;04032024;ABS;0.50", "160;05032024;ABS;0.50"};
    // The Txt summary's sum (written "sum=hours") of the same days.
    QTest::newRow("Txt shortfall per day") << "Txt" << 0 << "" << "" << shortDays << QStringList{"sum=1.00"};
    // Two nights' standby 22:30-06:30 in whole hours: each night's days add up to its 8 hours
    // (1 + 7), the middle day holding the one's morning and the other's evening.
    const QStringList standbyHalfPast{"14:readBegin=81000,readEnd=23400", "15:readBegin=81000,readEnd=23400"};
    // The night has 1.5 hours before midnight and 6.5 after it. Cutting each part to whole hours
    // by itself would give 1 + 6 = 7 and lose an hour; the expected 1 + 7 keeps the total of 8.
    QTest::newRow("HOUR standby's days add up to its whole hours")
        << "HOUR" << 8 << "POH" << "" << standbyHalfPast
        << QStringList{"160;14032024;POH;1.00", "160;15032024;POH;8.00", "160;16032024;POH;7.00"};
    // The sum agrees with the day lines of the row above: 1 + 8 + 7 = 16.
    QTest::newRow("Txt standby's days add up to its whole hours") << "Txt" << 7 << "" << "" << standbyHalfPast
                                                                 << QStringList{"sum=16.00"};
    QTest::newRow("Money standby's days add up to its whole hours")
        << "Money" << 8 << "POH" << "" << standbyHalfPast << QStringList{"160;14032024;1.00", "160;15032024;8.00", "160;16032024;7.00"};
    QTest::newRow("Prolmy absence per day") << "Prolmy" << 0 << "A" << "" << QStringList{"5:diff=-3600", "6:diff=-1800"}
                                            << QStringList{"160;5;5;A;1.00;1", "160;6;6;A;0.50;1"};
    // The days are added up with their signs before anything is written: 7200 - 3600 + 0 = 3600
    // seconds, one line of 1.00 for the span 1 to 31.
    QTest::newRow("Prolmy overtime net of every day")
        << "Prolmy" << 3 << "N" << "" << QStringList{"4:diff=7200", "5:diff=-3600", "6:diff=0"}
        << QStringList{"160;1;31;N;1.00;3"};
    // 3600 - 7200 is below zero. The overtime of the 4th is then not sent by itself either; there
    // is no line at all.
    QTest::newRow("Prolmy negative net overtime") << "Prolmy" << 3 << "N" << "" << QStringList{"4:diff=3600", "5:diff=-7200"}
                                                  << QStringList{};
    // A night's standby on its calendar days: 2 hours on the 15th, 6 on the 16th.
    QTest::newRow("Datac standby whole hours") << "Datac" << 7 << "POH" << ""
                                               << QStringList{"14:readBegin=28800,readEnd=59400", "15:" + standbyNight}
                                               << QStringList{"160;Test Osoba;POH;8.00;;202403;14.03.2024;14.03.2024",
                                                              "160;Test Osoba;POH;2.00;;202403;15.03.2024;15.03.2024",
                                                              "160;Test Osoba;POH;6.00;;202403;16.03.2024;16.03.2024"};
    // On the 14th the standby from 20:00 to 23:00 lasts 3 hours, less 1 hour worked, which gives
    // 2.00. On the 15th the standby has no length but half an hour was worked, and the line holds
    // 0.50 without a sign.
    QTest::newRow("Sap standby outside work")
        << "Sap" << 6 << "PM" << "" << QStringList{"14:readBegin=72000,readEnd=82800,wore=3600", "15:readBegin=3600,readEnd=3600,wore=1800"}
        << QStringList{"160,Test Osoba,PM,14.03.2024,14.03.2024,2.00", "160,Test Osoba,PM,15.03.2024,15.03.2024,0.50"};
    // A shortfall smaller than the day's fund is written with its hours: 9000 seconds are "A 2.5".
    // One that equals the fund, 28800 of 28800, is the code alone, and so is the 18th, for which
    // no fund is known.
    QTest::newRow("Ulvet absence against the day's fund")
        << "Ulvet" << 0 << "A" << "" << QStringList{"14:diff=-9000,fond=28800", "15:diff=-28800,fond=28800", "18:diff=-3600"}
        << QStringList{"d14=A 2.5", "d15=A", "d18=A"};
    // Work divided by the fund gives the days: 28800 / 28800 = 1.0. The column before it is 1 for
    // this full day and 0 in the rows where work and fund differ.
    QTest::newRow("Klemtaw whole day") << "Klemtaw" << 1 << "SO" << "" << QStringList{"9:work=28800,fond=28800"}
                                       << QStringList{"ZTXTD,   160,SO   ,09,09,  1,  1.0,   8.00,TAIL"};
    // 21600 / 28800 is 0.75, shown as 0.8 with one decimal. The hours beside it are not derived
    // from that rounded value and stay at 6.00.
    QTest::newRow("Klemtaw part of a day") << "Klemtaw" << 1 << "SO" << "" << QStringList{"16:work=21600,fond=28800"}
                                           << QStringList{"ZTXTD,   160,SO   ,16,16,  0,  0.8,   6.00,TAIL"};
    // With the option for halves, a part of a day counts as one half whatever its size: 0.75 day
    // becomes 0.5, and 32400 / 28800 = 1.125 becomes 1.5. The hours are not rounded this way.
    QTest::newRow("Klemtaw part of a day in halves")
        << "Klemtaw" << 1 << "SO" << "days05" << QStringList{"16:work=21600,fond=28800", "23:work=32400,fond=28800"}
        << QStringList{"ZTXTD,   160,SO   ,16,16,  0,  0.5,   6.00,TAIL", "ZTXTD,   160,SO   ,23,23,  0,  1.5,   9.00,TAIL"};
    // With a fund of 0 the export fund takes its place: 14400 / 28800 = 0.5 day.
    QTest::newRow("Klemtaw export fund") << "Klemtaw" << 1 << "SO" << "" << QStringList{"9:work=14400,fond=0,expFund=28800"}
                                         << QStringList{"ZTXTD,   160,SO   ,09,09,  0,  0.5,   4.00,TAIL"};
    // Neither fund can divide the work here. The days are then 0.0, but the line is still written
    // with its 4.00 hours.
    QTest::newRow("Klemtaw day without fund") << "Klemtaw" << 1 << "SO" << "" << QStringList{"9:work=14400,fond=0,expFund=NULL"}
                                              << QStringList{"ZTXTD,   160,SO   ,09,09,  0,  0.0,   4.00,TAIL"};
    QTest::newRow("Ifs absence") << "Ifs" << 0 << "ABS" << "" << QStringList{"5:diff=-7200"}
                                 << QStringList{"2024-03-05;ABS;2.00"};
    // All three days have an hour of overtime, and the other columns decide: the 5th has no fund
    // and the 29th is a holiday, so the 4th alone gives a line.
    QTest::newRow("Ifs overtime on working days with a fund")
        << "Ifs" << 4 << "N25" << ""
        << QStringList{"4:diff=3600,saldo=3600,fond=28800", "5:diff=3600,saldo=3600,fond=0", "29:diff=3600,saldo=3600,fond=28800,hid=1"}
        << QStringList{"2024-03-04;N25;1.00"};
    // The field widths are fixed, so the padding is part of the expected text. 5400 seconds appear
    // as 1.50 in the second of the three number fields.
    QTest::newRow("Parvi absence without sign") << "Parvi" << 0 << "A30" << "" << QStringList{"14:diff=-5400"}
                                                << QStringList{"160                 A30 14.03.202414.03.2024      0.00      1.50      0.00"};
    // "adv" sets advancedOvertime on the export object. The paid part saldo_p then counts and not
    // diff, and as it is 0 the hour of overtime gives no line.
    QTest::newRow("Parvi paid overtime only") << "Parvi" << 4 << "140" << "adv" << QStringList{"14:diff=3600,saldo_p=0"}
                                              << QStringList{};
    // 08:00 to 08:59 is 3540 seconds, cut to 0 whole hours. The line stays in the file with 0.00.
    QTest::newRow("Parvi standby under an hour still written")
        << "Parvi" << 8 << "142" << "" << QStringList{"14:readBegin=28800,readEnd=32340"}
        << QStringList{"160                 142 14.03.202414.03.2024      0.00      0.00      0.00"};
    // The 9th and 16th are Saturdays, and 14400 + 12600 = 27000 seconds give 7.50. The 14th is a
    // Thursday and is left out. The sum is dated with the first day of the month.
    QTest::newRow("Vema Saturdays summed") << "Vema" << 0 << "1,25," << ""
                                           << QStringList{"9:work=14400", "16:work=12600", "14:work=28800"}
                                           << QStringList{"160,2,1,1,0,25,,,,010324,,,7.50,,,;"};
    // Unlike the Saturday sum above, each holiday has its own line with its own date. Both hid
    // values, 1 and 2, count as a holiday.
    QTest::newRow("Vema worked holidays per day")
        << "Vema" << 4 << "1,40,5" << "" << QStringList{"14:work=28800,hid=2", "29:work=14400,hid=1"}
        << QStringList{"160,2,1,1,0,,40,5,,140324,,,8.00,,,;", "160,2,1,1,0,,40,5,,290324,,,4.00,,,;"};
    // Here the stored setting switches the paid overtime on, while the field of the export object
    // stays false. The result is the sum of saldo_p, 1800 + 0 = 0.50 hour, and not the 2 hours of
    // diff.
    QTest::newRow("Vema paid overtime by the setting")
        << "Vema" << 3 << "1,30," << "advSetting" << QStringList{"4:diff=3600,saldo_p=1800", "5:diff=3600,saldo_p=0"}
        << QStringList{"160,2,1,1,0,30,,,,010324,,,0.50,,,;"};
    // Standby through the night counts 8 hours on working days, not 16; by calendar day the night
    // from a working day into a day off gives the day off its part.
    QTest::newRow("Vema standby past midnight on a working day")
        << "Vema" << 5 << "1,60," << ""
        << QStringList{"14:freeDay=0," + standbyNight, "15:freeDay=0", "16:freeDay=1," + standbyNight, "17:freeDay=1"}
        << QStringList{"160,2,1,1,0,60,,,,010324,,,8.00,,,;"};
    // The 15th is a working day and the 16th a day off. This item takes the part after midnight, 6
    // hours; the 2 hours before it belong to the working day.
    QTest::newRow("Vema standby into a day off")
        << "Vema" << 6 << "1,61," << "" << QStringList{"15:freeDay=0," + standbyNight, "16:freeDay=1"}
        << QStringList{"160,2,1,1,0,61,,,,010324,,,6.00,,,;"};
    // 31 March has 23 hours in the tests' zone: of 22:00 to 06:00 (7 hours) 1 hour lies on the
    // 31st; the rest is April's.
    QTest::newRow("Vema standby over the spring clock change")
        << "Vema" << 5 << "1,60," << "" << QStringList{"31:freeDay=0," + standbyNight}
        << QStringList{"160,2,1,1,0,60,,,,010324,,,1.00,,,;"};
    // The night of the 14th lies between two working days and gives nothing. The night of the 16th
    // lies fully in days off: 2 + 6 hours, less the hour in wore, gives 7.00.
    QTest::newRow("Vema standby on a day off less its active time")
        << "Vema" << 6 << "1,61," << ""
        << QStringList{"14:freeDay=0," + standbyNight, "15:freeDay=0", "16:freeDay=1,wore=3600," + standbyNight, "17:freeDay=1"}
        << QStringList{"160,2,1,1,0,61,,,,010324,,,7.00,,,;"};
    // Standby on the days at the lock level only, by calendar day: 2 hours of the locked 14th's
    // night (its 6 hours on the open 15th left out), nothing of the open 20th; a standby from 00:00
    // counts.
    const QStringList lockedDays{"14:lock=2," + standbyNight, "15:lock=0", "20:lock=0,readBegin=28800,readEnd=36000",
                                 "22:lock=2,readBegin=0,readEnd=5400"};
    // The 22nd, from 00:00 to 01:30, is cut to 1.00 whole hour on its own line. A begin of 0 is
    // midnight here and does not mean that the day has no standby.
    QTest::newRow("Lumera standby at the lock level") << "Lumera" << 8 << "POH" << "lock2" << lockedDays
                                                      << QStringList{"160,POH,2.00", "160,POH,1.00"};
    // The same days give one summed line here, and the half hour is kept: 2 + 1.5 = 3.50.
    QTest::newRow("Sotrak standby hours at the lock level") << "Sotrak" << 8 << "POH" << "lock2" << lockedDays
                                                            << QStringList{"1;32024;160;0;POH;3.50;0;0"};
}

// Calls one item function without the full run, so the fields the function may read are filled in
// here first: the period, the personal number and the item code. Each data row has its own export
// object, which keeps lines of different rows apart.
void TstPamBuiltinItems::itemOutcomes()
{
    QFETCH(QString, target);
    QFETCH(int, keyCode);
    QFETCH(QString, code);
    QFETCH(QString, options);
    QFETCH(QStringList, days);
    QFETCH(QStringList, lines);

    QVERIFY(insertDays(m_db, days));
    if (options == QLatin1String("advSetting"))
        set(QStringLiteral("advancedOvertime"), 1);
    DeprecatedPamExportsExec x;
    x.beginD = int(m_month.beginDay);
    x.endD = int(m_month.endDay);
    x.periodDate = m_month.first;
    x.periodMonth = 3;
    x.periodYear = QStringLiteral("2024");
    x.advancedOvertime = options == QLatin1String("adv");
    x.uid2pidMap.insert(Uid, QStringLiteral("160"));
    // The item codes are looked up under the full settings key, which spells this target in
    // capitals, while the data rows call it "Parvi".
    const QString kw = target == QLatin1String("Parvi") ? QStringLiteral("PARVI") : target;
    x.itemCodes.insert(QStringLiteral("exportPam.%1.QtwIpse.%2").arg(kw).arg(keyCode), code);
    const QString pid = QStringLiteral("160");
    QVariantMap ulvet;
    if (target == QLatin1String("Varnel"))
        x.getVarnelIpseCode(keyCode, Uid);
    else if (target == QLatin1String("Taloma"))
        x.getTalomaIpseCode(keyCode, Uid);
    else if (target == QLatin1String("Tessal"))
        x.getTessalIpseCode(keyCode, Uid);
    else if (target == QLatin1String("Kodas"))
        x.getKodasIpseCode(keyCode, Uid);
    else if (target == QLatin1String("Vessla"))
        x.getVesslaIpseCode(keyCode, Uid);
    else if (target == QLatin1String("HOUR"))
        x.getHourIpseCode(keyCode, Uid);
    else if (target == QLatin1String("Money")) {
        // This function returns its rows as maps and does not append to exportList. They are
        // turned into "pid;date;hours" text so that the common comparison at the end covers them
        // too.
        for (const QVariant &v : x.getMoneyIpseCode(keyCode, Uid)) {
            const QVariantMap r = v.toMap();
            x.exportList << QStringLiteral("%1;%2;%3").arg(r.value("pid").toString(),
                                                         ItemValues::day(r.value("date").toLongLong(), QStringLiteral("ddMMyyyy")),
                                                         ItemValues::fixed2(r.value("durat").toDouble()));
        }
    } else if (target == QLatin1String("Txt"))
        x.exportList << QStringLiteral("sum=") + ItemValues::fixed2(x.getTxtIpseCode(keyCode, Uid));
    else if (target == QLatin1String("Reroz"))
        x.getRerozIpseCode(keyCode, Uid);
    else if (target == QLatin1String("Prolmy"))
        x.getProlmyIpseCode(keyCode, Uid, pid);
    else if (target == QLatin1String("Datac"))
        x.getDatacIpseCode(keyCode, Uid, pid, QStringLiteral("Test Osoba"));
    else if (target == QLatin1String("Sap"))
        x.getSapIpseCode(keyCode, Uid, pid, QStringLiteral("Test Osoba"));
    else if (target == QLatin1String("Klemtaw"))
        x.getKlemtawIpseCode(keyCode, Uid, QStringLiteral("TAIL"), options == QLatin1String("days05"));
    else if (target == QLatin1String("Ifs"))
        x.getIfsIpseCode(keyCode, Uid);
    else if (target == QLatin1String("Parvi"))
        x.getParviIpseCode(keyCode, Uid);
    else if (target == QLatin1String("Vema"))
        x.getVemaIpseCode(keyCode, Uid, 2, pid);
    else if (target == QLatin1String("Lumera"))
        x.getLumeraIpseCode(keyCode, Uid, pid, m_month.first, options == QLatin1String("lock2") ? 2 : 0);
    else if (target == QLatin1String("Sotrak"))
        x.getSotrakIpseCode(keyCode, Uid, pid, options == QLatin1String("lock2") ? 2 : 0);
    else if (target == QLatin1String("Ulvet")) {
        // The writer's day funds: the days' own funds in hours.
        for (const QString &d : days) {
            // The fund is taken from the day text and changed from seconds to hours: fond=28800
            // gives 8.0. A day without it gets no entry, which is the case of the 18th.
            const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("fond=(\\d+)")).match(d);
            if (m.hasMatch())
                x.dayFunds.insert(d.section(QLatin1Char(':'), 0, 0).toInt(), m.captured(1).toDouble() / 3600.0);
        }
        // Fills the map passed to it, with one entry for each day under keys such as d14. The
        // entries are then written as "d14=A 2.5" to fit the list of lines.
        x.getUlvetIpseCode(keyCode, Uid, ulvet);
        for (auto it = ulvet.cbegin(); it != ulvet.cend(); ++it)
            x.exportList << it.key() + QLatin1Char('=') + it.value().toString();
    } else {
        QFAIL("unknown target");
    }
    // The statements ask for no order.
    x.exportList.sort();
    lines.sort();
    QCOMPARE(x.exportList, lines);
}

// The worked part of a night's standby by calendar day, as the day list shows it: a second
// shift's standby 22:00 to 06:00 on the 14th with work 23:00 to 02:00 gives 1 hour worked of 2 on
// the 14th and 2 of 6 on the 15th; the first shift's standby on the 20th is no second shift's.
void TstPamBuiltinItems::standbyWorkedPart()
{
    // wore gives the length of the work but not its time. The 10800 seconds of the 14th can be
    // split at midnight only with the atten_data rows inserted next.
    QVERIFY(insertDays(m_db, {"14:shift=2,readBegin=79200,readEnd=21600,wore=10800", "15:shift=1",
                              "20:shift=1,readBegin=28800,readEnd=36000,wore=3600"}));
    QVERIFY(exec(m_db, QStringLiteral("INSERT INTO atten_data (uid, iid, `from`, duration, del) VALUES (?, 1, ?, 10800, 0), "
                                      "(?, 1, ?, 3600, 0)"),
                 {Uid, march(14, QTime(23, 0)), Uid, march(20, QTime(8, 0))}));
    DeprecatedPamExportsExec x;
    x.beginD = int(m_month.beginDay);
    x.endD = int(m_month.endDay);
    x.uid2pidMap.insert(Uid, QStringLiteral("160"));
    // Funds in hours, not in the seconds that the day rows use.
    x.dayFunds = {{14, 8.0}, {15, 8.0}, {20, 8.0}};
    for (const auto &[key, code] : {std::pair{"Sap.QtwIpse.5", "POH"}, {"Sap.QtwIpse.6", "NPOH"}, {"Ulvet.QtwIpse.3", "Z2"},
                                    {"Ulvet.QtwIpse.4", "POH"}})
        x.itemCodes.insert(QStringLiteral("exportPam.") + QLatin1String(key), QLatin1String(code));
    // Nothing is sorted in this test: the expected list follows the order of these calls, the
    // worked part (5) before the rest (6). Both calls append to the same exportList.
    x.getSapIpseCode(5, Uid, QStringLiteral("160"), QStringLiteral("Test Osoba"));
    x.getSapIpseCode(6, Uid, QStringLiteral("160"), QStringLiteral("Test Osoba"));
    QVariantMap ulvet;
    x.getUlvetIpseCode(3, Uid, ulvet);
    // Uses the map of the call before it. The second code joins the first on the same day, which
    // gives "Z2 1, POH 1" for the 14th.
    x.getUlvetIpseCode(4, Uid, ulvet);
    for (auto it = ulvet.cbegin(); it != ulvet.cend(); ++it)
        x.exportList << it.key() + QLatin1Char('=') + it.value().toString();
    // Worked part and rest add up to the standby of each day: 1 + 1 = 2 hours on the 14th and 2 +
    // 4 = 6 on the 15th. The 20th has no worked line, but its worked hour is still taken off: 2 -
    // 1 = 1.
    QCOMPARE(x.exportList, (QStringList{"160,Test Osoba,POH,14.03.2024,14.03.2024,1.00", "160,Test Osoba,POH,15.03.2024,15.03.2024,2.00",
                                        "160,Test Osoba,NPOH,14.03.2024,14.03.2024,1.00", "160,Test Osoba,NPOH,15.03.2024,15.03.2024,4.00",
                                        "160,Test Osoba,NPOH,20.03.2024,20.03.2024,1.00", "d14=Z2 1, POH 1", "d15=Z2 2, POH 4",
                                        "d20=POH 1"}));
}

// Lumera item 11 and Qi item 7 of the test person: holidays on Friday 29 and Saturday 30 March
// with an export fund of 8 hours.
void TstPamBuiltinItems::holidayCompensation_data()
{
    // group and planned hold the SET part of an UPDATE as plain SQL text; an empty text leaves the
    // flags of that group at 0.
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("group");   // columns of group 60
    QTest::addColumn<QString>("planned"); // columns of group 61, the group of the month's record
    QTest::addColumn<QStringList>("days");
    QTest::addColumn<QStringList>("lines");

    // Two unworked holidays with the same fund, one on a weekday and one at the weekend, so the
    // number of expected lines shows which of them a flag lets through.
    const QStringList holidays{"29:hid=1,expFund=28800,work=0,total=0", "30:hid=2,expFund=28800,work=0,total=0"};
    QTest::newRow("every holiday") << "Lumera" << "" << "" << holidays << QStringList{"160,NS,8.00", "160,NS,8.00"};
    // With holiday=1 the Saturday falls out and the Friday's 8.00 stays.
    QTest::newRow("holidays on weekdays") << "Lumera" << "holiday=1" << "" << holidays << QStringList{"160,NS,8.00"};
    // The two flags do not add up to "every holiday"; set together they leave no day.
    QTest::newRow("weekday and weekend flags exclude all") << "Lumera" << "holiday=1,hwFund=1" << "" << holidays
                                                           << QStringList{};
    // An hour of work on the Friday takes away the whole compensation of that day, not just one
    // hour. The line left is the Saturday's.
    QTest::newRow("worked holiday") << "Lumera" << ""
                                    << "" << QStringList{"29:hid=1,expFund=28800,work=3600,total=3600", holidays.at(1)}
                                    << QStringList{"160,NS,8.00"};
    // The export fund is NULL, so the group's reference value is used: 27000 seconds = 7.50 hours.
    QTest::newRow("reference fund without export fund")
        << "Lumera" << "refFund=1,refFundValue=27000" << "" << QStringList{"29:hid=1,expFund=NULL,work=0,total=0"}
        << QStringList{"160,NS,7.50"};
    // 25200 seconds of the day's own fund give 7.00. The 30th has a larger fund, but its flags
    // value is 0 and it gives no line.
    QTest::newRow("irregular time takes flagged days and their fund")
        << "Lumera" << "irregularTime=1" << ""
        << QStringList{"29:hid=1,fond=25200,flags=1,work=0,total=0", "30:hid=2,fond=28800,flags=0,work=0,total=0"}
        << QStringList{"160,NS,7.00"};
    // The person's own group has no flag and would give two lines. One line shows that the flag of
    // group 61 was used.
    QTest::newRow("planned group decides") << "Lumera" << "" << "holiday=1" << holidays << QStringList{"160,NS,8.00"};
    // The line covers the whole day, from 00:00:00 to 23:59:59, with 1.00 for the day and 8.00 for
    // its hours. The fields are separated by tabs, and empty ones must keep theirs.
    QTest::newRow("Qi holiday line") << "Qi" << "holiday=1" << "" << holidays
                                     << QStringList{"160\tMarch 2024\tNS\t\t\t\t2024-03-29 00:00:00.000\t2024-03-29 23:59:59.000\t1.00\t8.00\t\t\t\t6"};
}

void TstPamBuiltinItems::holidayCompensation()
{
    QFETCH(QString, target);
    QFETCH(QString, group);
    QFETCH(QString, planned);
    QFETCH(QStringList, days);
    QFETCH(QStringList, lines);

    QVERIFY(insertDays(m_db, days));
    if (!group.isEmpty())
        QVERIFY(exec(m_db, QStringLiteral("UPDATE `groups` SET %1 WHERE gid = 60").arg(group)));
    // A planned group takes both steps: the setting that switches the planning on, and a record of
    // the month that names group 61. cleanup() removes both.
    if (!planned.isEmpty()) {
        set(QStringLiteral("groupsPlanEnabled"), 1);
        QVERIFY(exec(m_db, QStringLiteral("UPDATE `groups` SET %1 WHERE gid = 61").arg(planned)));
        QVERIFY(exec(m_db, QStringLiteral("INSERT INTO atten_month (uid, month, gid) VALUES (?, 202403, 61)"), {Uid}));
    }
    DeprecatedPamExportsExec x;
    x.beginD = int(m_month.beginDay);
    x.endD = int(m_month.endDay);
    // The two targets keep the holiday compensation under different item numbers, and the code
    // must be stored under the number that is called.
    const int keyCode = target == QLatin1String("Qi") ? 7 : 11;
    x.itemCodes.insert(QStringLiteral("exportPam.%1.QtwIpse.%2").arg(target).arg(keyCode), QStringLiteral("NS"));
    if (target == QLatin1String("Qi"))
        x.getQiIpseCode(keyCode, Uid, QStringLiteral("160"), m_month.first, {}, {});
    else
        x.getLumeraIpseCode(keyCode, Uid, QStringLiteral("160"), m_month.first, 0);
    QCOMPARE(x.exportList, lines);
}

// Both formats are compared with one golden file, so the XLSX and the XLS writer must give the
// same cells.
void TstPamBuiltinItems::hourWorkbook_data()
{
    QTest::addColumn<bool>("xlsx");
    QTest::newRow("XLSX") << true;
    QTest::newRow("XLS") << false;
}

// The attendance workbook alone (the CSV file off) for the fixture's people; Novák has an
// unclosed day and is left out.
void TstPamBuiltinItems::hourWorkbook()
{
    QFETCH(bool, xlsx);
    QTemporaryDir out;
    // The people are personal numbers and not uids. The nine item codes take the keys 0 to 8 by
    // their order.
    storeTarget(QStringLiteral("HOUR"), QStringLiteral("101,102,103,104"), out.path(), {{3, "D"}, {8, "L"}, {15, "PN"}},
                {"ABS", "SO", "NE", "NOC", "N25", "N100", "SV", "Z2", "POH"});
    set(QStringLiteral("exportPam.HOUR.XlsActive"), true);
    set(QStringLiteral("exportPam.HOUR.CsvActive"), false);
    RecordingUiServices ui;
    DeprecatedPamExportsExec x;
    x.exportUseXLSX = xlsx;
    x.companyName = QStringLiteral("Žilinská výroba s.r.o.");
    runMonth(x);
    const QString name = xlsx ? QStringLiteral("dochadzka_human.xlsx") : QStringLiteral("dochadzka_human.xls");
    // The exact list of files also proves that no CSV file was written while CsvActive is off.
    QCOMPARE(QDir(out.path()).entryList(QDir::Files), QStringList{name});
    // The last message is checked because the warning about the person left out comes before it.
    QCOMPARE(ui.messages.last().title, QStringLiteral("Tarvo - Export dochádzky"));
    QCOMPARE(ui.messages.last().text, QStringLiteral("Export dochádzky do XLS prebehol úspešne. \n "));
    QCOMPARE(ui.messages.last().icon, QMessageBox::Information);

    TestPrints::keep(out.filePath(name));
    const QString cells = bookCells(out.filePath(name));
    const QString golden = QString::fromUtf8(readAll(sourceDir() + QStringLiteral("/golden/HOUR-dochadzka_human.cells"))).trimmed();
    // When TARVO_GOLDEN_DUMP names a folder, the cells that differ are written there for
    // comparison. The golden file is not touched and the test still fails below. The full file
    // name is part of the dump's name, so the two formats do not overwrite each other.
    if (cells != golden && qEnvironmentVariableIsSet("TARVO_GOLDEN_DUMP")) {
        QFile dump(qEnvironmentVariable("TARVO_GOLDEN_DUMP") + QStringLiteral("/HOUR-") + name + QStringLiteral(".cells"));
        if (dump.open(QIODevice::WriteOnly))
            dump.write(cells.toUtf8());
    }
    QCOMPARE(cells, golden);
}

// Day cells of the test person's row (row 6) in the workbook.
void TstPamBuiltinItems::hourWorkbookDays_data()
{
    // In the expected row the number before "=" is the column, counted from 0. The days start
    // after two columns for the person, so day 4 is column 5.
    QTest::addColumn<QStringList>("days");
    QTest::addColumn<QStringList>("inters"); // "dom hh:mm iid seconds"
    QTest::addColumn<QString>("row");

    // Four hours are the limit: 14400 seconds give "x" although the day is short of its fund. With
    // one second less, the 5th shows its shortfall, 9000 seconds = 2.5.
    QTest::newRow("worked from four hours")
        << QStringList{"4:work=14400,fond=28800,saldo=-14400,diff=-14400", "5:work=14399,fond=28800,saldo=-9000,diff=-9000"}
        << QStringList{} << "6: 0='160' 1='Test Osoba' 5='x' 6='ABS 2.5'[R]";
    // With a fund of 8 hours, exactly 6 hours of vacation still count as a half, "D.5". One second
    // more makes it a whole day, "D".
    QTest::newRow("vacation halves") << QStringList{"4:fond=28800", "5:fond=28800"}
                                     << QStringList{"4 08:00 3 21600", "5 08:00 3 21601"}
                                     << "6: 0='160' 1='Test Osoba' 5='D.5'[R] 6='D'[R]";
    // 9000 seconds are part of the fund and show their hours. Two entries on the 6th are joined in
    // order of time, also on a fully worked day. On the 7th the entry fills the fund, so no hours
    // follow the code, and type 2 on the 8th gives no cell.
    QTest::newRow("part of the fund and two on one day")
        << QStringList{"4:fond=28800", "6:work=28800,fond=28800", "7:fond=28800"}
        << QStringList{"4 08:00 8 9000", "6 08:00 8 7200", "6 11:00 5 3600", "7 08:00 8 28800", "8 08:00 2 3600"}
        << "6: 0='160' 1='Test Osoba' 5='L 2.5'[R] 7='L 2.0/SL 1.0'[R] 8='L '[R]";
    // A day short of its fund is marked while the running balance is below zero, with the day's
    // difference without its sign: a short day on a balance above zero shows nothing.
    QTest::newRow("short days on a balance above zero")
        << QStringList{"4:work=3600,fond=28800,saldo=3600,diff=-25200", "5:work=10800,fond=28800,saldo=3600,diff=0"}
        << QStringList{"5 08:00 4 18000"} << "6: 0='160' 1='Test Osoba'";
    // The balance decides whether the cell is marked, and the day's diff gives the number. So the
    // 4th shows 0.0 for a diff of 0, and the 5th shows 0.5 for 1800 seconds.
    QTest::newRow("short days on a balance below zero")
        << QStringList{"4:work=0,fond=28800,saldo=-36000,diff=0", "5:work=10800,fond=28800,saldo=-34200,diff=1800"}
        << QStringList{"4 08:00 4 28800", "5 11:00 4 19800"} << "6: 0='160' 1='Test Osoba' 5='ABS 0.0'[R] 6='ABS 0.5'[R]";
}

void TstPamBuiltinItems::hourWorkbookDays()
{
    QFETCH(QStringList, days);
    QFETCH(QStringList, inters);
    QFETCH(QString, row);

    QVERIFY(insertDays(m_db, days));
    for (const QString &i : inters) {
        // "4 08:00 3 21600" gives the day, the start, the type and the seconds, in that order. The
        // statement below takes them in its own order, with the type first.
        const QStringList p = i.split(QLatin1Char(' '));
        QVERIFY(exec(m_db, QStringLiteral("INSERT INTO atten_data (uid, iid, `from`, duration, del) VALUES (?, ?, ?, ?, 0)"),
                     {Uid, p[2].toInt(), march(p[0].toInt(), QTime::fromString(p[1], QStringLiteral("hh:mm"))), p[3].toInt()}));
    }
    set(QStringLiteral("exportPam.HOUR.QtwI.3"), QStringLiteral("D"));
    set(QStringLiteral("exportPam.HOUR.QtwI.8"), QStringLiteral("L"));
    set(QStringLiteral("exportPam.HOUR.QtwI.5"), QStringLiteral("SL"));
    set(QStringLiteral("exportPam.HOUR.QtwI.2"), QStringLiteral("X")); // type 2 is never shown
    set(QStringLiteral("exportPam.HOUR.QtwIpse.0"), QStringLiteral("ABS"));
    QTemporaryDir out;
    RecordingUiServices ui;
    DeprecatedPamExportsExec x;
    // The workbook writer is called directly here, so the map to the personal number has to be
    // filled by hand. The list of people passed to it holds uids, unlike the stored setting.
    x.uid2pidMap.insert(Uid, QStringLiteral("160"));
    x.exportUseXLSX = true;
    x.xlsExportHour(out.filePath(QStringLiteral("h.xlsx")), int(m_month.beginDay), int(m_month.endDay), {Uid});
    const QStringList cells = bookCells(out.filePath(QStringLiteral("h.xlsx"))).split(QLatin1Char('\n'));
    // Stays empty when the workbook has no row 6, and the comparison then fails with an empty
    // text.
    QString found;
    for (const QString &c : cells)
        if (c.startsWith(QLatin1String("6: ")))
            found = c;
    QCOMPARE(found, row);
}

void TstPamBuiltinItems::hourOutputs_data()
{
    // A QVariant and not a bool, because three states are tested: on, off and not stored at all.
    QTest::addColumn<QVariant>("xls");
    QTest::addColumn<QVariant>("csv");
    QTest::addColumn<QString>("people");
    QTest::addColumn<QString>("folder"); // "@" the test's folder
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("messages");

    const QString done = QStringLiteral("Export prebehol úspešne. \nPočet zapísaných záznamov: 6");
    const QString unclosed = QStringLiteral("Nebudú sa exportovať ľudia, ktorí nemajú uzavreté všetky dni! \nPočet ľudí "
                                            "vynechaných z exportu = 1 \n(ID:  0104)");
    const QString book = QStringLiteral("Export dochádzky do XLS prebehol úspešne. \n ");
    const QString empty = QStringLiteral("Export neprebehol, pretože zoznam ľudí je prázdny!  \nVšetci požadovaní ľudia boli "
                                         "možno vyradení z dôvodu neuzavretých dní.   \nPrekontrolujte prosím nastavenia a "
                                         "spustite export znovu.");
    // An invalid QVariant, for which hourOutputs() leaves the setting out.
    const QVariant none;
    QTest::newRow("neither set: the CSV file") << none << none << "101" << "@" << QStringList{"dochadzka_human.xlsx", "old.xlsx", "tarvo032024.csv"}
                                               << QStringList{done};
    // Switching both outputs off does not stop the export: the CSV file is written as if neither
    // setting existed.
    QTest::newRow("both off: still the CSV file") << QVariant(false) << QVariant(false) << "101" << "@"
                                                  << QStringList{"dochadzka_human.xlsx", "old.xlsx", "tarvo032024.csv"} << QStringList{done};
    QTest::newRow("workbook only") << QVariant(true) << QVariant(false) << "101" << "@"
                                   << QStringList{"dochadzka_human.xlsx", "old.xlsx"} << QStringList{book};
    // The messages are compared in order, so this row fixes that the workbook is finished and
    // reported before the CSV file.
    QTest::newRow("both: the workbook first") << QVariant(true) << QVariant(true) << "101" << "@"
                                              << QStringList{"dochadzka_human.xlsx", "old.xlsx", "tarvo032024.csv"}
                                              << QStringList{book, done};
    // Nobody left: the workbook is written with its header and legend alone, the CSV file empty.
    QTest::newRow("workbook, all people skipped") << QVariant(true) << QVariant(false) << "104" << "@"
                                                  << QStringList{"dochadzka_human.xlsx", "old.xlsx"} << QStringList{unclosed, book};
    QTest::newRow("both, all people skipped") << QVariant(true) << QVariant(true) << "104" << "@"
                                              << QStringList{"dochadzka_human.xlsx", "old.xlsx", "tarvo032024.csv"}
                                              << QStringList{unclosed, book, empty};
    // The folder has no "@" and stays relative. The run reports that the file cannot be written,
    // and the workbook already in the test's folder keeps its old content.
    QTest::newRow("workbook, relative folder")
        << QVariant(true) << QVariant(false) << "101" << "exports" << QStringList{"dochadzka_human.xlsx", "old.xlsx"}
        << QStringList{QStringLiteral("Zápis do súboru \"exports/dochadzka_human.xlsx\" zlyhal! \nSkontrolujte, či súbor nie "
                                      "je používaný inou aplikáciou.")};
}

void TstPamBuiltinItems::hourOutputs()
{
    QFETCH(QVariant, xls);
    QFETCH(QVariant, csv);
    QFETCH(QString, people);
    QFETCH(QString, folder);
    QFETCH(QStringList, files);
    QFETCH(QStringList, messages);

    QTemporaryDir out;
    // Stands for an earlier run's workbook, kept unless the run writes a new one.
    for (const QString &name : {QStringLiteral("old.xlsx"), QStringLiteral("dochadzka_human.xlsx")}) {
        QFile f(out.filePath(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The content is no workbook on purpose: three known bytes are enough to see later whether
        // the file was replaced.
        f.write("old");
    }
    // replace() changes the fetched text in place: "@" becomes the temporary folder, and "exports"
    // is left as it is.
    storeTarget(QStringLiteral("HOUR"), people, folder.replace(QLatin1String("@"), out.path()), {{3, "D"}, {8, "L"}}, {});
    // An invalid value is skipped and not stored as false, which keeps "not set" and "off" apart.
    if (xls.isValid())
        set(QStringLiteral("exportPam.HOUR.XlsActive"), xls);
    if (csv.isValid())
        set(QStringLiteral("exportPam.HOUR.CsvActive"), csv);
    RecordingUiServices ui;
    DeprecatedPamExportsExec x;
    x.exportUseXLSX = true;
    runMonth(x);
    QCOMPARE(ui.texts(), messages);
    files.sort();
    QCOMPARE(QDir(out.path()).entryList(QDir::Files, QDir::Name), files);
    // The success message and the file must agree. If the message was shown, the content must
    // differ from "old"; in the other rows it must still be "old". The list of files alone could
    // not show this, because the name exists beforehand.
    const bool newBook = messages.contains(QStringLiteral("Export dochádzky do XLS prebehol úspešne. \n "));
    QCOMPARE(readAll(out.filePath(QStringLiteral("dochadzka_human.xlsx"))) == "old", !newBook);
}

// The option changes the voucher workbook alone; the data file is compared with the same golden
// bytes in both rows.
void TstPamBuiltinItems::parviGolden_data()
{
    QTest::addColumn<bool>("xlsx");
    QTest::newRow("vouchers as XLSX") << true;
    QTest::newRow("vouchers as XLS") << false;
}

void TstPamBuiltinItems::parviGolden()
{
    QFETCH(bool, xlsx);
    QTemporaryDir out;
    storeTarget(QStringLiteral("PARVI"), QStringLiteral("101,102,103,104"), out.path(),
                {{1, "01"}, {3, "D"}, {8, "L"}, {15, "PN"}}, {"A30", "165", "168", "180", "140", "145", "160", "170", "142"});
    set(QStringLiteral("exportPam.PARVI.vouch"), true);
    RecordingUiServices ui;
    DeprecatedPamExportsExec x;
    x.exportUseXLSX = xlsx;
    runMonth(x);
    const QString data = out.filePath(QStringLiteral("03_2024.dat"));
    // Compared as bytes and not as text, since the code page and the line ends are part of the
    // format.
    const QByteArray golden = readAll(sourceDir() + QStringLiteral("/golden/PARVI-03_2024.dat"));
    const QByteArray written = readAll(data);
    if (written != golden && qEnvironmentVariableIsSet("TARVO_GOLDEN_DUMP")) {
        QFile dump(qEnvironmentVariable("TARVO_GOLDEN_DUMP") + QStringLiteral("/PARVI-03_2024.dat"));
        if (dump.open(QIODevice::WriteOnly))
            dump.write(written);
    }
    QCOMPARE(written, golden);
    // Novák has an unclosed day: the driver's warning, then the data file and the workbook.
    QCOMPARE(ui.texts().mid(1), (QStringList{QStringLiteral("Export prebehol úspešne. \nPočet zapísaných záznamov: 95"),
                                             QStringLiteral("Export stravných lístkov do XLS prebehol úspešne. \n ")}));
    // Index 0 is the warning about the person left out, so the two results stand at 1 and 2. Each
    // has its own title.
    QCOMPARE(ui.messages.at(1).title, QStringLiteral("Tarvo PaM Export PARVI"));
    QCOMPARE(ui.messages.at(2).title, QStringLiteral("Tarvo - Export stravných lístkov"));

    // Read back: Windows-1250, CR LF after every line, 74 characters each.
    QCOMPARE(python({QStringLiteral("-c"),
                     QStringLiteral("import sys\n"
                                    "d = open(sys.argv[1], 'rb').read()\n"
                                    "assert d.endswith(b'\\r\\n') and d.count(b'\\n') == d.count(b'\\r\\n')\n"
                                    "lines = d.decode('cp1250').split('\\r\\n')[:-1]\n"
                                    "print(len(lines), sorted(set(len(l) for l in lines)))\n"),
                     data}),
             QStringLiteral("95 [74]"));

    // The voucher workbook lies in the same folder as the data file, and exportUseXLSX chooses its
    // extension.
    const QString book = out.filePath(xlsx ? QStringLiteral("stravne.xlsx") : QStringLiteral("stravne.xls"));
    TestPrints::keep(book);
    const QString cells = bookCells(book);
    const QString goldenCells = QString::fromUtf8(readAll(sourceDir() + QStringLiteral("/golden/PARVI-stravne.cells"))).trimmed();
    if (cells != goldenCells && qEnvironmentVariableIsSet("TARVO_GOLDEN_DUMP")) {
        // The suffix goes into the dump's name, so the XLSX and the XLS row each leave their own
        // file.
        QFile dump(qEnvironmentVariable("TARVO_GOLDEN_DUMP") + QStringLiteral("/PARVI-stravne-") +
                   QFileInfo(book).suffix() + QStringLiteral(".cells"));
        if (dump.open(QIODevice::WriteOnly))
            dump.write(cells.toUtf8());
    }
    QCOMPARE(cells, goldenCells);
}

// The test person's sick-leave and work rows through the PARVI writer: the lines of the data
// file (payroll id 160, codes 01 work, PN sick leave, OCR family care, D vacation).
void TstPamBuiltinItems::parviLines_data()
{
    // The order of the expected lines counts here, because parviLines() compares them without
    // sorting.
    QTest::addColumn<QStringList>("days");
    QTest::addColumn<QStringList>("inters"); // "dom iid seconds [del [hh:mm]]" at 08:00; dom 0 = 29 February
    QTest::addColumn<int>("cancelAt");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("message");

    // Builds a line of fixed width: 20 characters for the personal number, 4 for the code, 10 for
    // each of two dates and 10 for each of three numbers, together 74. An empty date becomes ten
    // spaces, so the fields after it keep their place.
    auto line = [](const QString &code, const QString &from, const QString &to, double a, double b) {
        return QStringLiteral("160                 ") + code.leftJustified(4, QLatin1Char(' ')) + from.rightJustified(10, QLatin1Char(' ')) +
               to + QString::number(a, 'f', 2).rightJustified(10, QLatin1Char(' ')) +
               QString::number(b, 'f', 2).rightJustified(10, QLatin1Char(' ')) + QStringLiteral("      0.00");
    };
    // A line for a single day: both dates are equal, the first number is 0 and the second holds
    // the hours.
    auto day = [&](const QString &code, int d, double h) {
        const QString date = QDate(2024, 3, d).toString(QStringLiteral("dd.MM.yyyy"));
        return line(code, date, date, 0, h);
    };
    // A line for a span of days with the number of days and the hours. A from of 0 leaves the
    // first date empty, the form expected for a leave that began before the month.
    auto span = [&](const QString &code, int from, int to, double n, double h) {
        return line(code, from ? QDate(2024, 3, from).toString(QStringLiteral("dd.MM.yyyy")) : QString(),
                    QDate(2024, 3, to).toString(QStringLiteral("dd.MM.yyyy")), n, h);
    };
    QStringList sick;
    for (int d = 10; d <= 14; ++d)
        sick << QStringLiteral("%1 15 28800").arg(d);
    // Five days of 8 hours become one line with 5 days and 40 hours. The work line of the 15th
    // stands before it, although the leave began earlier.
    QTest::newRow("sick leave closed by a work row")
        << QStringList{"15:work=28800,total=28800"} << (sick + QStringList{"15 1 28800"}) << -1
        << QStringList{day("01", 15, 8), span("PN", 10, 14, 5, 40)} << "2";
    // No row follows the 31st, so the end of the month closes the span.
    QTest::newRow("sick leave to the month's end")
        << QStringList{} << QStringList{"30 15 28800", "31 15 28800"} << -1 << QStringList{span("PN", 30, 31, 2, 16)} << "1";
    // The row of 29 February leaves the start date empty but is not counted: the 1st and 2nd of
    // March give 2 days and 16 hours, not 3 and 24.
    QTest::newRow("continued from February")
        << QStringList{} << QStringList{"0 15 28800", "1 15 28800", "2 15 28800"} << -1 << QStringList{span("PN", 0, 2, 2, 16)} << "1";
    // The February row is marked as deleted, so the leave starts on 1 March and the line has its
    // first date.
    QTest::newRow("a deleted February row does not continue")
        << QStringList{} << QStringList{"0 15 28800 1", "1 15 28800"} << -1 << QStringList{span("PN", 1, 1, 1, 8)} << "1";
    // A gap closes the first span with its own code.
    QTest::newRow("two spans with a gap")
        << QStringList{} << QStringList{"3 15 28800", "4 15 28800", "8 14 28800"} << -1
        << QStringList{span("PN", 3, 4, 2, 16), span("OCR", 8, 8, 1, 8)} << "2";
    // Days without any rows follow the 20th, and the span still ends at its last day and not at
    // the end of the month.
    QTest::newRow("sick leave without a later row") << QStringList{} << QStringList{"19 15 28800", "20 15 28800"} << -1
                                                    << QStringList{span("PN", 19, 20, 2, 16)} << "1";
    // On the 5th two rows of 4 hours make one line of 8. The 4th has no rows and the 7th has none
    // of type 1, so their work goes out under code 10, after the lines made from rows. The
    // vacation on the 6th gets no such line, because nothing was worked.
    QTest::newRow("default code for work without rows")
        << QStringList{"4:work=28800,total=28800", "5:work=28800,total=28800", "6:work=0,total=1", "7:work=28800,total=28800"}
        << QStringList{"5 1 14400", "5 1 14400 0 13:00", "7 1001 3600", "6 3 28800"} << -1
        << QStringList{day("01", 5, 8), day("D", 6, 8), day("X", 7, 1), day("10", 4, 8), day("10", 7, 8)} << "5";
    // 32400 seconds of work less 3600 of overtime leave 28800, which is 8.00 hours.
    QTest::newRow("overtime left out of the day")
        << QStringList{"4:work=32400,diff=3600,saldo=3600,total=32400"} << QStringList{} << -1 << QStringList{day("10", 4, 8)} << "1";
    // cancelAt 0 cancels at the first value reported, before a person is finished, so the message
    // speaks of 0 people.
    QTest::newRow("cancel writes nothing") << QStringList{"4:work=28800,total=28800"} << QStringList{} << 0 << QStringList{}
                                           << "cancel";
}

void TstPamBuiltinItems::parviLines()
{
    QFETCH(QStringList, days);
    QFETCH(QStringList, inters);
    QFETCH(int, cancelAt);
    QFETCH(QStringList, lines);
    QFETCH(QString, message);

    QVERIFY(insertDays(m_db, days));
    for (const QString &i : inters) {
        const QStringList p = i.split(QLatin1Char(' '));
        // The last two fields are optional: without them the row starts at 08:00 and is not
        // deleted. A time can be given only after the deleted mark, as in "5 1 14400 0 13:00".
        const QTime at = QTime::fromString(p.value(4, QStringLiteral("08:00")), QStringLiteral("hh:mm"));
        // Day 0 stands for 29 February, the day before the exported month, and lets a row test a
        // leave that continues from it.
        const qint64 from = p[0].toInt() ? march(p[0].toInt(), at) : QDateTime(QDate(2024, 2, 29), at).toSecsSinceEpoch();
        QVERIFY(exec(m_db, QStringLiteral("INSERT INTO atten_data (uid, iid, `from`, duration, del) VALUES (?, ?, ?, ?, ?)"),
                     {Uid, p[1].toInt(), from, p[2].toInt(), p.value(3, QStringLiteral("0")).toInt()}));
    }
    QTemporaryDir out;
    // No item codes are stored, so the data file holds just the lines made from the days and their
    // rows.
    storeTarget(QStringLiteral("PARVI"), QStringLiteral("160"), out.path(),
                {{1, "01"}, {3, "D"}, {14, "OCR"}, {15, "PN"}, {1001, "X"}}, {});
    set(QStringLiteral("exportPam.PARVI.vouch"), true);
    // Set before the run, because the progress object compares with it while the run goes on.
    NoProgress::cancelAt = cancelAt;
    RecordingUiServices ui;
    DeprecatedPamExportsExec x;
    runMonth(x);
    // A cancelled run leaves the folder empty, so the test ends here and does not go on to read a
    // data file.
    if (message == QLatin1String("cancel")) {
        QCOMPARE(ui.texts(), QStringList{QStringLiteral("Export bol prerušený po 0 ľuďoch. \nSúbor nebol zapísaný.")});
        QVERIFY(QDir(out.path()).isEmpty());
        return;
    }
    QCOMPARE(ui.texts().value(0), QStringLiteral("Export prebehol úspešne. \nPočet zapísaných záznamov: %1").arg(message));
    // The test person's lines are plain ASCII, so Latin-1 reads them the same way as the file's
    // own code page. Empty parts are skipped because the last line also ends with CR LF.
    const QString text = QString::fromLatin1(readAll(out.filePath(QStringLiteral("03_2024.dat"))));
    QCOMPARE(text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts), lines);
    // No vouchers in the test person's days: no workbook and no message of it.
    QCOMPARE(ui.messages.size(), 1);
}

// The slots are declared in the class, so main can stand before the definitions of the last two.
QTEST_MAIN(TstPamBuiltinItems)
// A read run once for every selected person gives each person exactly the rows, values, types
// and NULLs of the person's own statement: a person with days, one without, one unknown.
void TstPamBuiltinItems::personReads_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("uidColumn");
    QTest::addColumn<QString>("kind"); // "totals", "item" (the order is the item's), or the order
    QTest::addColumn<int>("columns");

    // Half-open: the begin belongs to the period and the end does not. arg() fills %1 and %2 and
    // leaves %UID alone, because no digit follows its percent sign.
    const QString period = QStringLiteral("at.date >= %1 AND at.date < %2");
    // An aggregate without GROUP BY returns a row even when nothing matches, with NULL sums and a
    // count of 0. The shared read has to give the same row to a person without days.
    QTest::newRow("month sums and count")
        << "SELECT uid, MIN(at.date), SUM(at.work), COUNT(*), MAX(dom) FROM atten at WHERE " + period + " AND (%UID)"
        << "at.uid" << "totals" << 5;
    QTest::newRow("sum with a person's columns")
        << "SELECT SUM(at.vouchers), p.pid, CONCAT(p.surname, ' ', p.name) FROM atten at JOIN people p ON p.uid = at.uid "
           "WHERE " + period + " AND %UID"
        << "at.uid" << "totals" << 3;
    // The order within a person must survive the shared read, and hid is NULL on one of the days,
    // which must not turn into 0.
    QTest::newRow("days, latest first") << "SELECT dom, work, hid FROM atten at WHERE " + period + " AND %UID"
                                        << "at.uid" << "at.date DESC" << 3;
    // Here the person is found through people and not through the attendance days, so the uid
    // column is p.uid.
    QTest::newRow("person and group") << "SELECT p.gid, g.name, g.refFund FROM people p LEFT JOIN `groups` g ON g.gid = p.gid "
                                         "WHERE %UID"
                                      << "p.uid" << "" << 3;
    // The statement is left empty because selectItem() gets an item and an order instead. LIMIT 1
    // has to hold for each person, not for the whole shared read.
    QTest::newRow("latest worked day") << "" << "" << "item" << 3;
}

void TstPamBuiltinItems::personReads()
{
    QFETCH(QString, sql);
    QFETCH(QString, uidColumn);
    QFETCH(QString, kind);
    QFETCH(int, columns);

    // The 6th has no work, so the latest worked day is the 5th with 30600 seconds.
    QVERIFY(insertDays(m_db, {"4:work=28800,vouchers=1", "5:work=30600,vouchers=1,hid=NULL", "6:work=0"}));
    DeprecatedPamExportsExec x;
    x.beginD = int(m_month.beginDay);
    x.endD = int(m_month.endDay);
    // arg() prints a warning when the text has no place marker, so statements without a period are
    // passed on unchanged.
    const QString statement = sql.contains(QLatin1String("%1")) ? sql.arg(x.beginD).arg(x.endD) : sql;
    QList<int> people{Uid, 9999}; // 9999: no such person
    QSqlQuery q(m_db);
    QVERIFY(q.exec(QStringLiteral("SELECT uid FROM people WHERE uid <> %1").arg(Uid)));
    while (q.next())
        people << q.value(0).toInt();

    static const ItemValues::Item latestWork{"work > 0", "work"};
    // Reads all people in turn and returns the results as text. The selection passed in is what
    // differs between the two calls: an empty one leaves each person to an own statement, a full
    // one allows the rows to be read once for everybody.
    auto read = [&](const QList<int> &selected) {
        x.selectedUids = selected;
        QStringList out;
        for (int uid : qAsConst(people)) {
            const bool ok = kind == QLatin1String("totals") ? ItemValues::selectTotalsForPerson(x, statement, uidColumn, uid)
                            : kind == QLatin1String("item")
                                ? ItemValues::selectItem(x, latestWork, uid, QStringLiteral("at.date DESC LIMIT 1"))
                                : ItemValues::selectForPerson(x, statement, uidColumn, uid, kind);
            // The return value is recorded too, and the line separates people, so a row handed to
            // the wrong person shows up as a difference.
            out << QStringLiteral("person %1: %2").arg(uid).arg(ok);
            while (x.query.next()) {
                QStringList row;
                // The type name is written next to the value, so 28800 as a whole number and as a
                // double differ. NULL is written as a word and cannot be mistaken for 0 or an
                // empty text.
                for (int c = 0; c < columns; ++c)
                    row << (x.query.isNull(c) ? QStringLiteral("NULL")
                                              : x.query.value(c).toString() + QLatin1Char(':') + x.query.value(c).metaType().name());
                out << row.join(QLatin1Char('|'));
            }
        }
        return out;
    };
    // Must run before the shared read on the same object, as the check below needs itemRows to be
    // still empty.
    const QStringList alone = read({});
    QVERIFY(x.itemRows.isEmpty());
    const QStringList together = read(people);
    QVERIFY(!x.itemRows.isEmpty()); // served from the rows read once
    QCOMPARE(together, alone);
    // Each person adds one line even without rows. More lines than people means that real rows
    // were compared and not two empty results.
    QVERIFY(alone.size() > people.size()); // some person had rows
}

#include "tst_pambuiltinitems.moc"
