// The later built-in payroll writers on the shared fixture month: each target's output against
// a golden file written by hand (text byte for byte, XML element by element, workbooks cell by
// cell in both kinds) and read back by an independent reader, and the rules that need a second
// small fixture: long sick leave across the month border, runs after a gap, days without fund,
// the reports of one person each.
#include "deprecatedpamexportsexec.h"
#include "globalsettings.h"
#include "pamfixture.h"
#include "pamprogress.h"
#include "schemasetup.h"
#include "spin/spinexport.h"
#include "testdatabase.h"
#include "uiservices.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QtTest>

using TestDb::exec;

namespace {

class ScriptedProgress : public PamProgress
{
public:
    static inline int cancelAt = -1;
    void begin(const QString &, const QString &, int) override {}
    void setValue(int value) override
    {
        if (cancelAt >= 0 && value >= cancelAt)
            m_cancelled = true;
    }
    bool wasCanceled() const override { return m_cancelled; }

private:
    bool m_cancelled = false;
};

QString source(const QString &path)
{
    return qEnvironmentVariable("TARVO_SOURCE_DIR") + QStringLiteral("/tarvo/payroll/builtin/tests/") + path;
}

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing ") + path.toUtf8() + ">";
}

QString python()
{
    // Debian's interpreter carries python3-openpyxl and python3-xlrd.
    return QFile::exists(QStringLiteral("/usr/bin/python3")) ? QStringLiteral("/usr/bin/python3") : QStringLiteral("python3");
}

QString run(const QStringList &args)
{
    QProcess p;
    p.start(python(), args);
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return QStringLiteral("reader failed: ") + QString::fromUtf8(p.readAllStandardError());
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The rows python's csv module reads (Windows-1250, CR LF on every line), fields joined by tabs.
QString pythonRows(const QString &path, const QString &delimiter)
{
    return run({source(QStringLiteral("readers/readtext.py")), path, delimiter});
}

// The cells of a workbook as openpyxl (XLSX) or xlrd (XLS) reads them, one line per cell:
// "row,col type value", with the fill colour where a cell has one.
QString workbookCells(const QString &path)
{
    const QJsonObject book = QJsonDocument::fromJson(
                                 run({qEnvironmentVariable("TARVO_SOURCE_DIR") + QStringLiteral("/libs/sheets/tests/dump_workbook.py"), path})
                                     .toUtf8())
                                 .object();
    QString out;
    for (const QJsonValue &s : book.value(QStringLiteral("sheets")).toArray()) {
        const QJsonObject sheet = s.toObject();
        out += QStringLiteral("sheet %1\n").arg(sheet.value(QStringLiteral("name")).toString());
        const QJsonObject cells = sheet.value(QStringLiteral("cells")).toObject();
        QList<QPair<QPair<int, int>, QString>> lines;
        for (auto it = cells.begin(); it != cells.end(); ++it) {
            const QJsonObject c = it.value().toObject();
            const QString type = c.value(QStringLiteral("type")).toString();
            const QJsonValue v = c.value(QStringLiteral("value"));
            QString text = type == QLatin1String("number") ? QString::number(v.toDouble()) : v.toString();
            QString line = QStringLiteral("%1 %2 %3").arg(it.key(), type, text);
            const QString fill = c.value(QStringLiteral("fmt")).toObject().value(QStringLiteral("fill")).toString();
            if (!fill.isEmpty())
                line += QStringLiteral(" fill=") + fill;
            lines << qMakePair(qMakePair(it.key().section(QLatin1Char(','), 0, 0).toInt(),
                                         it.key().section(QLatin1Char(','), 1).toInt()),
                               line.trimmed());
        }
        std::sort(lines.begin(), lines.end());
        for (const auto &l : lines)
            out += l.second + QLatin1Char('\n');
    }
    return out;
}

// Python's XML parser's view of a document: every element with its path, attributes and text.
QString pythonXml(const QString &path, bool crlf)
{
    return run({source(QStringLiteral("readers/readxml.py")), path, crlf ? QStringLiteral("crlf") : QStringLiteral("lf")});
}

void set(const QString &key, const QVariant &value)
{
    QVERIFY(GlobalSettings::variableSet(key, value));
}

void storeTarget(const QString &kw, const QString &people, const QString &folder, const QStringList &inters,
                 const QStringList &items, const QStringList &extra = {})
{
    set(QStringLiteral("exportPam.%1.active").arg(kw), true);
    set(QStringLiteral("exportPam.%1.selPeople").arg(kw), people);
    set(QStringLiteral("exportPam.%1.exportPath").arg(kw), folder);
    for (const QString &c : inters)
        set(QStringLiteral("exportPam.%1.QtwI.%2").arg(kw, c.section(QLatin1Char('='), 0, 0)), c.section(QLatin1Char('='), 1));
    for (int i = 0; i < items.size(); ++i)
        if (!items.at(i).isEmpty())
            set(QStringLiteral("exportPam.%1.QtwIpse.%2").arg(kw).arg(i), items.at(i));
    for (const QString &e : extra)
        set(QStringLiteral("exportPam.%1.%2").arg(kw, e.section(QLatin1Char('='), 0, 0)), e.section(QLatin1Char('='), 1));
}

QString done(int n)
{
    return QStringLiteral("Export prebehol úspešne. \nPočet zapísaných záznamov: %1").arg(n);
}

} // namespace

class TstPamBuiltinBooks : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void goldenFiles_data();
    void goldenFiles();
    void longSickLeave_data();
    void longSickLeave();
    void elallFieldTooWide();
    void workbookFields();
    void ifsReports();
    void spinRuns_data();
    void spinRuns();
    void absenceWithoutCode_data();
    void absenceWithoutCode();
    void datacWholeDays();

private:
    void runMonth(DeprecatedPamExportsExec &x);
    // Uid 6 (payroll id 106), no calculated days: sick leave from 12 February to 14 March, then
    // a doctor's visit on the 18th and the 20th, family care on the 21st and 22nd, a vacation
    // on Saturday the 23rd and sick leave again on the 25th and 26th; a deleted record on the 1st.
    void loadSecondFixture();
    void dropSecondFixture();

    QSqlDatabase m_db;
    PamFixture::Month m_month;
};

void TstPamBuiltinBooks::initTestCase()
{
    TARVO_TEST_DATABASE(db, QStringLiteral("pambuiltinbooks"));
    QString err;
    QVERIFY2(SchemaSetup::createCurrent(db, &err), qPrintable(err));
    m_db = db;
    QVERIFY2(PamFixture::load(db, &m_month, &err), qPrintable(err));
    PamProgress::install([] { return std::make_unique<ScriptedProgress>(); });
}

void TstPamBuiltinBooks::init()
{
    GlobalSettings::variableDel(QStringLiteral("exportPam."), true);
    GlobalSettings::variableDel(QStringLiteral("exportUseXLSX"));
    ScriptedProgress::cancelAt = -1;
}

void TstPamBuiltinBooks::cleanup()
{
    GlobalSettings::variableDel(QStringLiteral("exportPam."), true);
    GlobalSettings::variableDel(QStringLiteral("exportUseXLSX"));
}

void TstPamBuiltinBooks::runMonth(DeprecatedPamExportsExec &x)
{
    x.runAllActiveExports(int(m_month.beginDay), int(m_month.endDay));
}

void TstPamBuiltinBooks::loadSecondFixture()
{
    QVERIFY(exec(m_db, QStringLiteral("INSERT INTO people (uid, pid, pamId, surname, name, gid, status) VALUES "
                                      "(6, 106, '', 'Dlhá', 'Ema', 1, 1)")));
    auto add = [&](uint iid, const QDateTime &from, int duration, int del = 0) {
        QVERIFY(exec(m_db, QStringLiteral("INSERT INTO atten_data (uid, iid, `from`, duration, del) VALUES (6, ?, ?, ?, ?)"),
                     {iid, from.toSecsSinceEpoch(), duration, del}));
    };
    for (QDate d(2024, 2, 12); d <= QDate(2024, 3, 14); d = d.addDays(1))
        add(15, QDateTime(d, QTime(8, 0)), 28800);
    add(15, QDateTime(QDate(2024, 3, 1), QTime(10, 0)), 3600, 1);
    add(8, QDateTime(QDate(2024, 3, 18), QTime(9, 0)), 7200);
    add(8, QDateTime(QDate(2024, 3, 20), QTime(9, 0)), 3600);
    add(14, QDateTime(QDate(2024, 3, 21), QTime(8, 0)), 28800);
    add(14, QDateTime(QDate(2024, 3, 22), QTime(8, 0)), 28800);
    add(3, QDateTime(QDate(2024, 3, 23), QTime(8, 0)), 14400);
    add(15, QDateTime(QDate(2024, 3, 25), QTime(8, 0)), 28800);
    add(15, QDateTime(QDate(2024, 3, 26), QTime(8, 0)), 28800);
}

void TstPamBuiltinBooks::dropSecondFixture()
{
    QVERIFY(exec(m_db, QStringLiteral("DELETE FROM atten_data WHERE uid = 6")));
    QVERIFY(exec(m_db, QStringLiteral("DELETE FROM people WHERE uid = 6")));
}

void TstPamBuiltinBooks::goldenFiles_data()
{
    QTest::addColumn<QString>("keyWord");
    QTest::addColumn<QStringList>("inters");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QStringList>("extra"); // further keys of the target, "name=value"
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("kind"); // delimiter of a text file, "fixed", "xml", "xmlcrlf" or "book"
    QTest::addColumn<QString>("message");

    const QStringList std{"3=D", "8=L", "15=PN", "14=OCR"};
    const QStringList nine{"ABS", "SO", "NE", "NOC", "N25", "N10", "SV", "Z2", "POH"};
    QTest::newRow("Elall") << "Elall" << std << nine << QStringList{} << QStringList{"Dochadzka_202403.txt"} << "fixed" << done(46);
    QTest::newRow("Datac") << "Datac" << (std + QStringList{"1=PR"}) << nine.mid(0, 8)
                           << QStringList{"QtwAlter.0=DOV", "QtwAlter.1=LEK", "QtwAlter.3=NPV"} << QStringList{"2024_03.csv"}
                           << ";" << done(42) + QStringLiteral("\nZnaky, ktoré kódová stránka Windows-1250 nepozná, boli nahradené znakom \"?\" (Ødegård Søren).");
    QTest::newRow("Nugget") << "Nugget" << (std + QStringList{"1=PR"}) << nine.mid(0, 8) << QStringList{}
                            << QStringList{"LS010PC.CSV"} << ";" << done(60);
    QTest::newRow("Klemtaw") << "Klemtaw" << std << nine << QStringList{"isDay05=false"} << QStringList{"MZDZMIMP.TXT"} << ","
                             << done(27);
    QTest::newRow("Sotrak") << "Sotrak" << std << (nine.mid(0, 7) + QStringList{"X7", "POH", "ODP", "SL"}) << QStringList{}
                            << QStringList{"03_2024_Sotrak_PAM.txt"} << "|" << done(13);
    QTest::newRow("Qi") << "Qi" << std << QStringList{"", "SO", "NE", "NOC", "N25", "SV", "SL", "NAH"}
                        << QStringList{"QtwAlter.0=100", "QtwAlter.1=150", "QtwAlter.2=140"} << QStringList{"mzdsl.txt"} << "\t"
                        << done(30);
    QTest::newRow("Spin") << "Spin" << (std + QStringList{"1=PR"}) << nine << QStringList{} << QStringList{"doch032024.xml"}
                          << "xmlcrlf" << done(76);
    QTest::newRow("Ifs") << "Ifs" << std << (nine + QStringList{"POH"}) << QStringList{}
                         << QStringList{"MesacnyVykaz2024-03_A17.xml", "MesacnyVykaz2024-03_102.xml", "MesacnyVykaz2024-03_N-3.xml"}
                         << "xml" << QStringLiteral("Export prebehol úspešne. \nPočet zapísaných xml súborov: 3");
    QTest::newRow("Sap") << "Sap" << std << QStringList{"PN10", "OCR10", "SO", "NE", "ABS", "POH", "NPOH"} << QStringList{}
                         << QStringList{"03_2024_SAP.xlsx", "03_2024_SAP.xls"} << "book" << done(9);
    QTest::newRow("Lumera") << "Lumera" << std << (nine + QStringList{"PRC", "STR", "SVK"}) << QStringList{}
                            << QStringList{"03_2024_Lumera_PAM.xlsx", "03_2024_Lumera_PAM.xls"} << "book" << done(19);
    QTest::newRow("Ulvet") << "Ulvet" << std << QStringList{"ABS", "SO", "NE", "Z2", "POH"} << QStringList{}
                           << QStringList{"032024_ULVET.xlsx", "032024_ULVET.xls"} << "book" << done(3);
}

void TstPamBuiltinBooks::goldenFiles()
{
    QFETCH(QString, keyWord);
    QFETCH(QStringList, inters);
    QFETCH(QStringList, items);
    QFETCH(QStringList, extra);
    QFETCH(QStringList, files);
    QFETCH(QString, kind);
    QFETCH(QString, message);

    const QString dump = qEnvironmentVariable("TARVO_GOLDEN_DUMP");
    for (const QString &file : files) {
        QTemporaryDir out;
        GlobalSettings::variableDel(QStringLiteral("exportPam."), true);
        storeTarget(keyWord, QStringLiteral("101,102,103,104"), out.path(), inters, items, extra);
        if (kind == QLatin1String("book"))
            set(QStringLiteral("exportUseXLSX"), file.endsWith(QLatin1String(".xlsx")));
        RecordingUiServices ui;
        DeprecatedPamExportsExec x;
        runMonth(x);
        QVERIFY(!ui.messages.isEmpty());
        QVERIFY(ui.messages.last().title.startsWith(QStringLiteral("Tarvo PaM Export ")));
        const QString written = out.filePath(file);
        // Both kinds of a workbook hold the same cells.
        const QString golden = source(QStringLiteral("golden/") + keyWord + QLatin1Char('-') +
                                      (kind == QLatin1String("book") ? QFileInfo(file).completeBaseName() + QStringLiteral(".cells")
                                                                     : file));
        if (kind == QLatin1String("book")) {
            const QString cells = workbookCells(written);
            if (!dump.isEmpty()) {
                QFile f(dump + QLatin1Char('/') + QFileInfo(golden).fileName());
                if (f.open(QIODevice::WriteOnly))
                    f.write(cells.toUtf8());
            }
            QCOMPARE(cells, QString::fromUtf8(readAll(golden)));
        } else {
            const QByteArray bytes = readAll(written);
            if (!dump.isEmpty()) {
                QFile f(dump + QLatin1Char('/') + QFileInfo(golden).fileName());
                if (f.open(QIODevice::WriteOnly))
                    f.write(bytes);
            }
            QCOMPARE(bytes, readAll(golden));
            if (kind.startsWith(QLatin1String("xml"))) {
                const QString tree = pythonXml(written, kind == QLatin1String("xmlcrlf"));
                QVERIFY2(!tree.startsWith(QLatin1String("reader failed")), qPrintable(tree));
                QCOMPARE(tree, pythonXml(golden, kind == QLatin1String("xmlcrlf")));
            } else if (kind != QLatin1String("fixed")) {
                QString expected;
                for (const QByteArray &line : bytes.split('\n'))
                    if (!line.isEmpty())
                        expected += QTextCodec::codecForName("Windows-1250")->toUnicode(line.chopped(1)).split(kind).join(QLatin1Char('\t')) +
                                    QLatin1Char('\n');
                QCOMPARE(pythonRows(written, kind), expected);
            }
        }
        QCOMPARE(ui.messages.last().text, message);
        QCOMPARE(ui.messages.last().icon, QMessageBox::Information);
    }
}

void TstPamBuiltinBooks::longSickLeave_data()
{
    QTest::addColumn<QString>("keyWord");
    QTest::addColumn<QString>("people");
    QTest::addColumn<QStringList>("extra");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("lines");

    // Ďurčová (102): 4 days of February, 8 of March; Dlhá (106): 18 days of February before
    // the 14 of March, so all of March's run lies beyond the tenth day.
    QTest::newRow("Sotrak lines") << "Sotrak" << "102,106" << QStringList{"sumarize=false"} << "03_2024_Sotrak_PAM.txt"
                                  << QStringList{"102|1|PN|||48.00|H|", "102|1|PN|||16.00|H|", "102|1|NOC|||9.00|H|",
                                                 "106|1|PN|||112.00|H|", "106|1|OCR|||16.00|H|", "106|1|PN|||16.00|H|"};
    // Summed, the computed item keeps its person and code.
    QTest::newRow("Sotrak summed") << "Sotrak" << "102,106" << QStringList{"sumarize=true"} << "03_2024_Sotrak_PAM.txt"
                                   << QStringList{"102|1|NOC|||9.00|H|", "102|1|PN|||64.00|H|", "106|1|OCR|||16.00|H|",
                                                  "106|1|PN|||128.00|H|"};
    // Sap: all of March's sick leave lies beyond the tenth day, one row under the code for the
    // rest; each row of the workbook as cells.
    auto sap = [](int row, const QString &code, const QString &from, const QString &to, const QString &hours) {
        return QStringLiteral("%1,0 text %2\n%1,1 text 106\n%1,2 text Ema Dlhá\n%1,3 text %3\n%1,4 text %4.03.2024\n"
                              "%1,5 text %5.03.2024\n%1,6 text %6")
            .arg(row)
            .arg(row - 1)
            .arg(code, from, to, hours);
    };
    QTest::newRow("Sap") << "Sap" << "106" << QStringList{"QtwIpse.0=PN10", "QtwIpse.1=OCR10"} << "03_2024_SAP.xlsx"
                         << QStringList{sap(1, "PN10", "01", "14", "112.00"), sap(2, "L", "18", "18", "2.00"),
                                        sap(3, "L", "20", "20", "1.00"), sap(4, "OCR", "21", "22", "16.00"),
                                        sap(5, "D", "23", "23", "4.00"), sap(6, "PN", "25", "26", "16.00")};
    // The deleted record at 10:00 on the 1st does not move the run's begin; the doctor's visit
    // on the 20th after the one on the 18th is a run of its own; the vacation on a day without
    // fund counts 0 days.
    auto qi = [](const QString &code, const QString &begin, const QString &end, const QString &days, const QString &hours) {
        return QStringLiteral("106\tMarch 2024\t%1\t\t\t\t2024-03-%2.000\t2024-03-%3.000\t%4\t%5\t\t\t\t6")
            .arg(code, begin, end, days, hours);
    };
    QTest::newRow("Qi") << "Qi" << "106" << QStringList{"QtwAlter.0=100", "QtwAlter.1=150", "QtwAlter.2=140"} << "mzdsl.txt"
                        << QStringList{qi("150", "01 08:00:00", "14 16:00:00", "14.00", "112.00"),
                                       qi("L", "18 09:00:00", "18 11:00:00", "0.00", "2.00"),
                                       qi("L", "20 09:00:00", "20 10:00:00", "0.00", "1.00"),
                                       qi("140", "21 08:00:00", "22 16:00:00", "2.00", "16.00"),
                                       qi("D", "23 08:00:00", "23 12:00:00", "0.00", "4.00"),
                                       qi("150", "25 08:00:00", "26 16:00:00", "2.00", "16.00")};
}

void TstPamBuiltinBooks::longSickLeave()
{
    QFETCH(QString, keyWord);
    QFETCH(QString, people);
    QFETCH(QStringList, extra);
    QFETCH(QString, file);
    QFETCH(QStringList, lines);

    loadSecondFixture();
    QTemporaryDir out;
    QStringList items(4);
    items[3] = QStringLiteral("NOC");
    storeTarget(keyWord, people, out.path(), {"3=D", "8=L", "14=OCR", "15=PN"},
                keyWord == QLatin1String("Sotrak") ? items : QStringList{}, extra);
    if (keyWord == QLatin1String("Qi")) {
        // Three records on days without fund: 0 days each, and a warning.
        for (int i = 0; i < 3; ++i)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("runExportQi.*fund")));
    }
    RecordingUiServices ui;
    DeprecatedPamExportsExec x;
    runMonth(x);
    dropSecondFixture();
    if (file.endsWith(QLatin1String(".xlsx"))) {
        QCOMPARE(workbookCells(out.filePath(file)).section(QLatin1Char('\n'), 8), lines.join(QLatin1Char('\n')) + QLatin1Char('\n'));
        QCOMPARE(ui.messages.last().text, done(int(lines.size())));
        return;
    }
    QString expected;
    for (const QString &l : lines)
        expected += l + QStringLiteral("\r\n");
    QCOMPARE(QTextCodec::codecForName("Windows-1250")->toUnicode(readAll(out.filePath(file))), expected);
    QCOMPARE(ui.messages.last().text, done(int(lines.size())));
}

// A value longer than its fixed-width field stops the writer: nothing is written, and the
// message names the person and the value.
void TstPamBuiltinBooks::elallFieldTooWide()
{
    struct Case
    {
        const char *pamId; // of Šťastný
        const char *vacation;
        QString value;
        int width;
    };
    const Case cases[] = {{"A17", "DOVO", QStringLiteral("DOVO"), 3}, {"A170001", "D", QStringLiteral("A170001"), 6}};
    for (const Case &c : cases) {
        QTemporaryDir out;
        QFile old(out.filePath(QStringLiteral("Dochadzka_202403.txt")));
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old\r\n");
        old.close();
        QVERIFY(exec(m_db, QStringLiteral("UPDATE people SET pamId = ? WHERE uid = 1"), {QString::fromLatin1(c.pamId)}));
        storeTarget(QStringLiteral("Elall"), QStringLiteral("101,102"), out.path(),
                    {QStringLiteral("3=") + QString::fromLatin1(c.vacation), "15=PN"}, {});
        RecordingUiServices ui;
        DeprecatedPamExportsExec x;
        runMonth(x);
        QVERIFY(exec(m_db, QStringLiteral("UPDATE people SET pamId = 'A17' WHERE uid = 1")));
        QCOMPARE(ui.messages.last().icon, QMessageBox::Critical);
        QCOMPARE(ui.messages.last().text,
                 QStringLiteral("Hodnotu \"%1\" (Šťastný Ľubomír) nie je možné zapísať do súboru, pretože je dlhšia ako "
                                "jej pole (%2 znakov). \nExport bol zastavený, súbor nebol zapísaný.")
                     .arg(c.value)
                     .arg(c.width));
        QCOMPARE(readAll(old.fileName()), QByteArray("old\r\n"));
    }
}

// Lumera: a payroll id "person.relation" gives two numbers, a deleted person is left out;
// Sap: a "," inside a value would move the cells after it, so it stops the writer.
void TstPamBuiltinBooks::workbookFields()
{
    QVERIFY(exec(m_db, QStringLiteral("UPDATE people SET pamId = '1234.2' WHERE uid = 1")));
    QVERIFY(exec(m_db, QStringLiteral("UPDATE people SET status = 0 WHERE uid = 3")));
    auto restore = qScopeGuard([&] {
        exec(m_db, QStringLiteral("UPDATE people SET pamId = 'A17' WHERE uid = 1"));
        exec(m_db, QStringLiteral("UPDATE people SET status = 1 WHERE uid = 3"));
    });
    QTemporaryDir out;
    storeTarget(QStringLiteral("Lumera"), QStringLiteral("101,103"), out.path(), {"3=D", "8=L"}, QStringList(10) + QStringList{"STR"});
    {
        RecordingUiServices ui;
        DeprecatedPamExportsExec x;
        runMonth(x);
        QCOMPARE(ui.messages.last().text, done(3));
    }
    QCOMPARE(workbookCells(out.filePath(QStringLiteral("03_2024_Lumera_PAM.xlsx"))).section(QLatin1Char('\n'), 8),
             QStringLiteral("1,0 number 1234\n1,1 number 2\n1,2 text D\n1,5 number 40\n1,6 text H\n"
                            "2,0 number 1234\n2,1 number 2\n2,2 text L\n2,5 number 4\n2,6 text H\n"
                            "3,0 number 1234\n3,1 number 2\n3,2 text STR\n3,5 number 14\n3,6 text K\n"));

    // Nothing of March reached lock level 4: the target's own empty-list text, no workbook.
    QTemporaryDir locked;
    storeTarget(QStringLiteral("Lumera"), QStringLiteral("101,103"), locked.path(), {"3=D", "8=L"},
                QStringList(10) + QStringList{"STR"}, {"closType=4"});
    {
        RecordingUiServices ui;
        DeprecatedPamExportsExec x;
        runMonth(x);
        QCOMPARE(ui.messages.last().text,
                 QStringLiteral("Export neprebehol, pretože zoznam ľudí je prázdny!  \nVšetci požadovaní ľudia boli možno "
                                "vyradení z dôvodu neuzavretých dní.   \nAlebo neexistujú záznamy o dochádzke pre nikoho z "
                                "vybraných."));
        QCOMPARE(QDir(locked.path()).entryList(QDir::Files), QStringList());
    }

    GlobalSettings::variableDel(QStringLiteral("exportPam."), true);
    storeTarget(QStringLiteral("Sap"), QStringLiteral("101"), out.path(), {"3=D,1"}, {});
    RecordingUiServices ui;
    DeprecatedPamExportsExec x;
    runMonth(x);
    QCOMPARE(ui.messages.last().text,
             QStringLiteral("Hodnotu \"D,1\" (Šťastný Ľubomír) nie je možné zapísať do súboru, pretože obsahuje oddeľovač. "
                            "\nExport bol zastavený, súbor nebol zapísaný."));
    QVERIFY(!QFile::exists(out.filePath(QStringLiteral("03_2024_SAP.xlsx"))));
}

// One report per person with items: written only when the loop has run to its end, named
// by the payroll id reduced to a safe file name, and counted as files.
void TstPamBuiltinBooks::ifsReports()
{
    const qint64 nextFirst = m_month.endDay;
    QVERIFY(exec(m_db, QStringLiteral("UPDATE people SET pamId = '../A 17/x' WHERE uid = 1")));
    QVERIFY(exec(m_db, QStringLiteral("INSERT INTO inters_data (uid, iid, type, date, created) VALUES (1, 1, 1, ?, ?)"), {nextFirst, nextFirst}));
    QVERIFY(exec(m_db, QStringLiteral("INSERT INTO atten_data (uid, iid, `from`, duration, del) VALUES (1, 3, ?, 28800, 0)"),
                 {nextFirst}));
    auto restore = qScopeGuard([&] {
        exec(m_db, QStringLiteral("UPDATE people SET pamId = 'A17' WHERE uid = 1"));
        exec(m_db, QStringLiteral("DELETE FROM inters_data WHERE date = ?"), {nextFirst});
        exec(m_db, QStringLiteral("DELETE FROM atten_data WHERE `from` = ?"), {nextFirst});
    });

    QTemporaryDir parent;
    QVERIFY(QDir(parent.path()).mkdir(QStringLiteral("out")));
    const QString folder = parent.filePath(QStringLiteral("out"));
    // Ødegård (103) and Kováčová (105) have no coded record in March: no report of theirs.
    storeTarget(QStringLiteral("Ifs"), QStringLiteral("101,102,103,105"), folder, {"3=D", "8=L", "15=PN"}, {});

    // A cancel after two people writes nothing.
    ScriptedProgress::cancelAt = 2;
    {
        RecordingUiServices ui;
        DeprecatedPamExportsExec x;
        runMonth(x);
        QCOMPARE(ui.messages.last().text, QStringLiteral("Export bol prerušený po 2 ľuďoch. \nSúbor nebol zapísaný."));
        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList());
    }

    ScriptedProgress::cancelAt = -1;
    RecordingUiServices ui;
    DeprecatedPamExportsExec x;
    runMonth(x);
    QCOMPARE(ui.messages.last().text, QStringLiteral("Export prebehol úspešne. \nPočet zapísaných xml súborov: 2"));
    QCOMPARE(QDir(folder).entryList(QDir::Files, QDir::Name),
             (QStringList{"MesacnyVykaz2024-03_..A17x.xml", "MesacnyVykaz2024-03_102.xml"}));
    QCOMPARE(QDir(parent.path()).entryList(QDir::Files), QStringList());
    // The passage and the vacation at 00:00 on 1 April belong to April.
    const QByteArray report = readAll(QDir(folder).filePath(QStringLiteral("MesacnyVykaz2024-03_..A17x.xml")));
    QVERIFY(report.contains("<EMP_NO>../A 17/x</EMP_NO>"));
    QVERIFY(!report.contains("2024-04-01"));

    // Two people with one payroll id: the first keeps the file, the second is named.
    QVERIFY(exec(m_db, QStringLiteral("UPDATE people SET pamId = '102' WHERE uid = 3")));
    auto restore3 = qScopeGuard([&] { exec(m_db, QStringLiteral("UPDATE people SET pamId = 'N-3' WHERE uid = 3")); });
    QTemporaryDir twice;
    storeTarget(QStringLiteral("Ifs"), QStringLiteral("102,103"), twice.path(), {"15=PN"},
                {"", "", "", "", "", "", "", "SV"});
    RecordingUiServices ui2;
    DeprecatedPamExportsExec x2;
    runMonth(x2);
    QCOMPARE(ui2.messages.last().text, QStringLiteral("Export prebehol úspešne. \nPočet zapísaných xml súborov: 1\nSúbor sa "
                                                      "nepodarilo zapísať pre: Ødegård Søren"));
    QVERIFY(readAll(QDir(twice.path()).filePath(QStringLiteral("MesacnyVykaz2024-03_102.xml"))).contains("<CODE>PN</CODE>"));
}

// Spin's runs of absence, found in the person's rows of the month: consecutive days of one
// interruption from the row on (a day's rows one record), every calendar day for sick leave and
// family care, up to the first row of another interruption and not past the month.
void TstPamBuiltinBooks::spinRuns_data()
{
    QTest::addColumn<QStringList>("rows"); // "day HH:mm iid" in March 2024, in time order
    QTest::addColumn<int>("start");        // the row opening the run
    QTest::addColumn<bool>("everyDay");
    QTest::addColumn<QString>("days");     // the run's days

    QTest::newRow("consecutive") << QStringList{"11 08:00 3", "12 08:00 3", "13 08:00 3"} << 0 << false << "11 12 13";
    QTest::newRow("a day without a row ends the run")
        << QStringList{"11 08:00 3", "12 08:00 3", "14 08:00 3"} << 0 << false << "11 12";
    QTest::newRow("after the gap a run of its own") << QStringList{"11 08:00 3", "12 08:00 3", "14 08:00 3"} << 2 << false << "14";
    QTest::newRow("another interruption ends the run")
        << QStringList{"11 08:00 3", "12 08:00 8", "13 08:00 3"} << 0 << false << "11";
    QTest::newRow("sick leave over a gap") << QStringList{"1 08:00 15", "2 08:00 15", "5 08:00 15"} << 0 << true << "1 2 5";
    QTest::newRow("work before it on the day")
        << QStringList{"11 06:00 1", "11 12:00 3", "12 08:00 3", "13 08:00 1"} << 1 << false << "11 12";
    QTest::newRow("from a day's second row after another interruption")
        << QStringList{"11 08:00 3", "11 12:00 8", "11 13:00 3", "12 08:00 3"} << 2 << false << "11 12";
    QTest::newRow("two rows of a day make one record")
        << QStringList{"11 08:00 3", "11 16:00 3", "12 08:00 3", "13 08:00 8"} << 0 << false << "11 12";
    QTest::newRow("not into the next month")
        << QStringList{"30 08:00 15", "31 08:00 15", "32 00:00 15"} << 0 << true << "30 31";
}

void TstPamBuiltinBooks::spinRuns()
{
    QFETCH(QStringList, rows);
    QFETCH(int, start);
    QFETCH(bool, everyDay);
    QFETCH(QString, days);

    QList<InterRow> list;
    for (const QString &r : rows) {
        const QStringList p = r.split(QLatin1Char(' '));
        const QDateTime at(QDate(2024, 3, 1).addDays(p.at(0).toInt() - 1), QTime::fromString(p.at(1), QStringLiteral("HH:mm")));
        list << InterRow{p.at(2).toUInt(), at.toSecsSinceEpoch(), 28800};
    }
    QStringList found;
    for (const SpinExport::Writer::RunDay &d : SpinExport::Writer::runOf(list, start, list.at(start).iid, everyDay))
        found << QString::number(d.day);
    QCOMPARE(found.join(QLatin1Char(' ')), days);
}

// An absence whose whole days or long run go to an alternative code that is not set stops the
// export with the person and the missing code named: nothing is booked to an empty code or to 0.
void TstPamBuiltinBooks::absenceWithoutCode_data()
{
    QTest::addColumn<QString>("keyWord");
    QTest::addColumn<QStringList>("alter"); // the alternative codes that are set
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("person");
    QTest::addColumn<QString>("setting");
    QTest::newRow("Datac whole vacation days") << "Datac" << QStringList{"QtwAlter.1=LEK", "QtwAlter.3=NPV"} << "2024_03.csv"
                                               << "DATACENTRUM" << "Šťastný Ľubomír" << "Dovolenka dni od-do";
    QTest::newRow("Qi vacation run") << "Qi" << QStringList{"QtwAlter.1=150", "QtwAlter.2=140"} << "mzdsl.txt" << "QI"
                                     << "Šťastný Ľubomír" << "Dovolenka dni od-do";
    QTest::newRow("Qi sick leave past its tenth day") << "Qi" << QStringList{"QtwAlter.0=100", "QtwAlter.2=140"} << "mzdsl.txt"
                                                      << "QI" << "Ďurčová Zuzana" << "PN 50%";
}

void TstPamBuiltinBooks::absenceWithoutCode()
{
    QFETCH(QString, keyWord);
    QFETCH(QStringList, alter);
    QFETCH(QString, file);
    QFETCH(QString, title);
    QFETCH(QString, person);
    QFETCH(QString, setting);
    QTemporaryDir out;
    storeTarget(keyWord, QStringLiteral("101,102,103"), out.path(), {"3=D", "8=L", "15=PN", "14=OCR"}, {}, alter);
    RecordingUiServices ui;
    DeprecatedPamExportsExec x;
    runMonth(x);
    QCOMPARE(ui.messages.size(), 1);
    QCOMPARE(ui.messages.first().icon, QMessageBox::Warning);
    QCOMPARE(ui.messages.first().title, QStringLiteral("Tarvo PaM Export ") + title);
    QCOMPARE(ui.messages.first().text,
             QStringLiteral("Pre %1 nie je v nastaveniach exportu nastavený kód \"%2\", neprítomnosť by sa zapísala bez kódu. "
                            "\nExport bol zastavený, súbor nebol zapísaný.")
                 .arg(person, setting));
    QVERIFY(!QFile::exists(out.filePath(file)));
}

// Datac against the month: weekend days without a fund join the sick-leave run whatever their
// hours; a doctor's visit on a day without a fund, below its export fund, is written with its
// hours; a visit of 0 hours is a whole day only where the day has neither fund.
void TstPamBuiltinBooks::datacWholeDays()
{
    QVERIFY(exec(m_db, QStringLiteral("INSERT INTO people (uid, pid, pamId, surname, name, gid, status) VALUES "
                                      "(7, 107, '', 'Beh', 'Ivo', 1, 1)")));
    // Friday 1 March 2024 to Tuesday 12 March: fund 8 h on working days, an export fund of 8 h
    // on the weekends.
    // Wednesday 13 March has neither fund nor export fund.
    for (int d = 1; d <= 13; ++d) {
        const QDate day(2024, 3, d);
        const bool weekend = day.dayOfWeek() >= 6;
        QVERIFY(exec(m_db, QStringLiteral("INSERT INTO atten (uid, `date`, month, dom, dow, fond, expFund, ok) VALUES (7, ?, 202403, ?, ?, ?, ?, 1)"),
                     {day.startOfDay().toSecsSinceEpoch(), d, day.dayOfWeek(), weekend || d == 13 ? 0 : 28800,
                      weekend ? 28800 : 0}));
    }
    auto add = [&](uint iid, int d, int hour, int duration) {
        QVERIFY(exec(m_db, QStringLiteral("INSERT INTO atten_data (uid, iid, `from`, duration, del) VALUES (7, ?, ?, ?, 0)"),
                     {iid, QDateTime(QDate(2024, 3, d), QTime(hour, 0)).toSecsSinceEpoch(), duration}));
    };
    add(15, 1, 8, 28800);
    add(15, 2, 8, 14400);
    add(15, 3, 8, 14400);
    add(15, 4, 8, 28800);
    add(8, 9, 9, 7200);
    add(8, 12, 9, 7200);
    add(8, 11, 9, 0);
    add(8, 13, 9, 0);
    QTemporaryDir out;
    storeTarget(QStringLiteral("Datac"), QStringLiteral("107"), out.path(), {"8=L", "15=PN"}, {}, {"QtwAlter.1=LEK"});
    RecordingUiServices ui;
    DeprecatedPamExportsExec x;
    runMonth(x);
    const QString written = QTextCodec::codecForName("Windows-1250")->toUnicode(readAll(out.filePath(QStringLiteral("2024_03.csv"))));
    QVERIFY(exec(m_db, QStringLiteral("DELETE FROM atten_data WHERE uid = 7")));
    QVERIFY(exec(m_db, QStringLiteral("DELETE FROM atten WHERE uid = 7")));
    QVERIFY(exec(m_db, QStringLiteral("DELETE FROM people WHERE uid = 7")));
    QStringList lines = written.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    QVERIFY2(!lines.isEmpty() && lines.first().startsWith(QStringLiteral("Osobné číslo;")),
             qPrintable(written + (ui.messages.isEmpty() ? QString() : ui.messages.last().text)));
    lines.removeFirst();
    // The weekend inside the sick leave joins its run whatever its hours; a doctor's visit on a
    // day without a fund stays a part day. A visit of 0 hours gives nothing on a day with a fund
    // and a whole day of 0 hours, under its alternative code, on a day with neither fund.
    QCOMPARE(lines, (QStringList{"107;Beh Ivo;PN;0;;202403;01.03.2024;04.03.2024",
                                 "107;Beh Ivo;L;2.0000;;202403;09.03.2024;09.03.2024", "107;Beh Ivo;L;2.0000;;202403;12.03.2024;12.03.2024",
                                 "107;Beh Ivo;LEK;0.0000;;202403;13.03.2024;13.03.2024"}));
    QCOMPARE(ui.messages.last().text, done(5));
}

QTEST_MAIN(TstPamBuiltinBooks)
#include "tst_pambuiltinbooks.moc"
