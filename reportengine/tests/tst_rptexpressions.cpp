/*
 * Checks how report text, formulas and scripts turn into printed output, from a single formula up
 * to whole renderings. Tests that need a report build a small template in memory, load it into an
 * engine and answer its setValue and setDSInfo signals with known values. The result is then read
 * from fieldText directly, or from the cells of a printed HTML file or the text of a PDF. Script
 * tests use a bare script engine or a short time limit, and that limit belongs to the class, so it
 * is put back afterwards.
 */
#include "rptbandobject.h"
#include "rptcommon.h"
#include "rptengine.h"
#include "rptpageobject.h"
#include "rptscriptengine.h"
#include "rpttesthelpers.h"
#include "sampledata.h"

#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

// QtTest runs the private slots in the order declared here, and a slot ending in _data supplies
// the rows for the slot of the same name. Because the class with Q_OBJECT lives in a .cpp file,
// the moc output has to be included at the end of that file.
class TestRptExpressions : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void fieldText_data();
    void fieldText();
    void numberFormat_data();
    void numberFormat();
    void placeholdersAndColors();
    void brokenAndRunaway();
    void aggregatesAndConditions();
    void grouping();
    void groupingOnOneLevel_data();
    void groupingOnOneLevel();
    void pageVariables();
    void enginesInThreadsKeepOwnTotals();
    void reportScriptTakesValuesAsData();
    void thrownValuesAreLogged();
    void onlyTheReportFunctionsAreGlobal();

private:
    // Holds the printed files and is deleted together with the test object. Tests share the
    // folder, so a file name must not be used by two renderings at the same time.
    QTemporaryDir m_dir;
};

void TestRptExpressions::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

void TestRptExpressions::fieldText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QVariantHash>("values");
    QTest::addColumn<QString>("expected");
    // The names missing and amount are left out of the hash on purpose of the rows that use them:
    // a lookup for them gives an invalid QVariant.
    const QVariantHash v{{"id", 7}, {"name", "abc"}, {"h", 9}, {"low", 3}, {"total", 1234.5},
                         {"note", "<while(1){}>"}, {"who", "O'Brien"}, {"neg", -4}, {"quote", "a\"b\\c"}};
    const QString nb(QChar(0x00A0));
    QTest::newRow("placeholders") << "[id]  [name]" << "" << v << "7  abc";
    // A bracket pair holding only a number is ordinary text or an array index, so it is neither
    // asked for nor removed.
    QTest::newRow("digit token") << "[1] a[0]" << "" << v << "[1] a[0]";
    QTest::newRow("unanswered") << "x[missing]y" << "" << v << "xy";
    // The condition contains a > of its own, so the formula must not end at the first > found.
    // With h = 9 the test is 9 > 8 and yields yes; the next row has low = 3 and yields no.
    QTest::newRow("condition true") << "<if([h] > 8) 'yes'; else 'no';>" << "" << v << "yes";
    QTest::newRow("condition false") << "<if([low] > 8) 'yes'; else 'no';>" << "" << v << "no";
    QTest::newRow("quoted text") << "<'[name]' + '!'>" << "" << v << "abc!";
    // Outside quotes a text value becomes a string literal, not a variable name, so + joins abc
    // and 1 instead of raising a ReferenceError for abc.
    QTest::newRow("text is a literal") << "<[name] + 1>" << "" << v << "abc1";
    // Pasting the value in as plain characters would give 5--4, which is a syntax error. The
    // expected 9 needs -4 to arrive as one operand.
    QTest::newRow("negative number") << "<5-[neg]>" << "" << v << "9";
    // The value is a, double quote, b, backslash, c. Its length is 5 only if both the quote and
    // the backslash are escaped within the script literal.
    QTest::newRow("quotes escaped") << "<\"[quote]\".length>" << "" << v << "5";
    QTest::newRow("note prints as text") << "Note: [note]" << "" << v << "Note: <while(1){}>";
    QTest::newRow("note inside expression") << "<'[note]'>" << "" << v << "<while(1){}>";
    QTest::newRow("apostrophe") << "<'[who]'.toUpperCase()>" << "" << v << "O'BRIEN";
    QTest::newRow("number format") << "<[total]>" << "N# ###.##2" << v << QStringLiteral("1") + nb + QStringLiteral("234.50");
    QTest::newRow("rounding") << "<[total] / 3>" << "N#,###.##1" << v << "411.5";
    // An aggregate call is rewritten to its internal form even outside angle brackets, where it is
    // not evaluated and so prints as text.
    QTest::newRow("aggregate text") << "SUM([amount])" << "" << v << "SUM(0,'amount')";
    QTest::newRow("upper") << "<ToUpper('[name]')>" << "" << v << "ABC";
    // h is 9, so the number put into words is 9 + 12 = 21. The language code may be given short,
    // as here, or with a country as in the next row.
    QTest::newRow("words") << "<NumberToWords('GER', [h] + 12)>" << "" << v << "einundzwanzig";
    QTest::newRow("words french") << "<NumberToWords('FR_FR', 80)>" << "" << v << "quatre-vingts";
    // Halves go towards positive infinity, as with Math.round: 2.5 becomes 3 and -2.5 becomes -2,
    // not -3.
    QTest::newRow("round half up") << "<Round(2.5)> <Round(-2.5)>" << "" << v << "3 -2";
    // Frac gives the decimals as a two-digit whole number, rounded: 12.345 yields 35. Floor goes
    // down for negatives, so -1.5 yields -2, and text that is no number counts as 0.
    QTest::newRow("frac floor ceil") << "<Frac(12.345)> <Floor(-1.5)> <Ceil('abc')>" << "" << v << "35 -2 0";
    QTest::newRow("replace") << "<Replace('a-b-c', '-', '+')>" << "" << v << "a+b+c";
    QTest::newRow("engine object") << "<typeof RptEngine>" << "" << v << "object";
    // Four formulas in one text are evaluated in turn. Neither the declared x nor the undeclared y
    // of one formula may be visible to the following one.
    QTest::newRow("nothing survives") << "<var x = 5; x> <typeof x> <y = 2> <typeof y>" << "" << v
                                       << "5 undefined 2 undefined";
}

void TestRptExpressions::fieldText()
{
    QFETCH(QString, text);
    QFETCH(QString, format);
    QFETCH(QVariantHash, values);
    QFETCH(QString, expected);
    RptEngine engine;
    // The single label is there only so that the page has a band to pass to fieldText; the text
    // under test comes from the data row, not from the label.
    QDomDocument doc = templateDoc(bandXml("MasterData", 20, labelXml("f", "x", 0)));
    QVERIFY(engine.loadReport(doc));
    connect(&engine, &RptEngine::setValue, &engine,
            [&](int, const QString &name, QVariant &value, int) { value = values.value(name); });
    RptBandObject *band = engine.pageList().first()->bands.first();
    QCOMPARE(engine.fieldText(band, text, false, false, format), expected);
}

void TestRptExpressions::numberFormat_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("expected");
    const QString nb(QChar(0x00A0));
    // After N# the mask gives the group separator, then ### and the decimal separator, then ## and
    // the number of decimals. A blank as group separator is printed as a no-break space, so a
    // number cannot wrap in the middle.
    QTest::newRow("space groups") << "1234.5" << "N# ###.##2" << QStringLiteral("1") + nb + QStringLiteral("234.50");
    QTest::newRow("comma groups") << "1234.56" << "N#,###.##1" << "1,234.6";
    QTest::newRow("german") << "1234.5" << "N#.###,##2" << "1.234,50";
    // The group separator for French differs between Qt's locale data sets, so the expected text
    // is taken from QLocale instead of being spelled out.
    QTest::newRow("french") << "1234.5" << "N# ###,##2" << QLocale(QStringLiteral("fr_FR")).toString(1234.5, 'f', 2);
    // 0.125 is exact in binary, so this is a true tie; rounding half to even would give 0.12.
    QTest::newRow("round half") << "0.125" << "N#,###.##2" << "0.13";
    QTest::newRow("millions") << "1234567" << "N#,###.##0" << "1,234,567";
    // Text that is no number, a mask without the leading N and an unknown mask all leave the value
    // as it came.
    QTest::newRow("not a number") << "12:30" << "N# ###.##2" << "12:30";
    QTest::newRow("no N") << "1234.5" << "# ###.##2" << "1234.5";
    QTest::newRow("unknown mask") << "1234.5" << "Nxx2" << "1234.5";
}

void TestRptExpressions::numberFormat()
{
    QFETCH(QString, value);
    QFETCH(QString, format);
    QFETCH(QString, expected);
    QCOMPARE(Rpt::formatNumber(value, format), expected);
}

void TestRptExpressions::placeholdersAndColors()
{
    // The numeric token is skipped, a name may run over a line break, and an opening bracket
    // without its partner is ignored.
    QCOMPARE(Rpt::placeholders(QStringLiteral("[a] [1] x[b\nc] [") ), (QStringList{"[a]", "[b\nc]"}));
    QCOMPARE(Rpt::colorFromString(QStringLiteral("rgba(1,2,3,4)")), QColor(1, 2, 3, 4));
    // A missing alpha counts as 0, so a colour with three parts is fully transparent, not opaque.
    QCOMPARE(Rpt::colorFromString(QStringLiteral("rgba(1,2,3)")).alpha(), 0);
    QCOMPARE(Rpt::colorFromString(QStringLiteral("5,6,7,255")), QColor(5, 6, 7));
    // Blanks around parts are dropped, a part that is no number becomes 0, 300 is cut to 255, and
    // both the fifth part and the trailing text are ignored.
    QCOMPARE(Rpt::colorFromString(QStringLiteral("rgba( 10 , x,300 ,40 , 9) tail")), QColor(10, 0, 255, 40));
    // An empty part counts as 0, a negative one is raised to 0, and the closing bracket may be
    // absent.
    QCOMPARE(Rpt::colorFromString(QStringLiteral("rgba(1,,3,-4")), QColor(1, 0, 3, 0));
    QVERIFY(!Rpt::colorFromString(QString()).isValid());
    QCOMPARE(Rpt::colorToString(QColor(0, 173, 239)), QStringLiteral("rgba(0,173,239,255)"));
}

void TestRptExpressions::brokenAndRunaway()
{
    RptEngine engine;
    QDomDocument doc = templateDoc(bandXml("MasterData", 20, labelXml("f", "x", 0)));
    QVERIFY(engine.loadReport(doc));
    RptBandObject *band = engine.pageList().first()->bands.first();
    // The error message takes the formula's place while the text before it stays, so a broken
    // field shows up on the print instead of stopping it.
    QVERIFY(engine.fieldText(band, "a <1 +> b", false, false, QString()).startsWith("a SyntaxError"));
    QVERIFY(engine.fieldText(band, "<Total>", false, false, QString()).startsWith("ReferenceError"));
    // What one formula changes, the next one does not see.
    for (const char *change : {"<Round = function(x) { return 7; }; 1>", "<Math.round = null; 1>",
                               "<String.prototype.trim = 5; 1>", "<total = 3; 1>"})
        QCOMPARE(engine.fieldText(band, QString::fromLatin1(change), false, false, QString()), QStringLiteral("1"));
    // Each part reads back one of the four changes above: the report's own Round, a method of
    // Math, a method on String.prototype and a new global. Untouched, they give 2, 3, function and
    // undefined.
    QCOMPARE(engine.fieldText(band, "<Round(2.4) + '/' + Math.round(2.6) + '/' + typeof String.prototype.trim + '/' + typeof total>",
                              false, false, QString()),
             QStringLiteral("2/3/function/undefined"));

    // A runaway formula is stopped after the time limit and the next one runs normally.
    const int old = RptScriptEngine::timeLimit();
    // The limit is set on the class, not on this engine, so the former value is kept and restored
    // for the tests that follow.
    RptScriptEngine::setTimeLimit(200);
    QElapsedTimer timer;
    timer.start();
    const QString stopped = engine.fieldText(band, "<while(1){}>", false, false, QString());
    QVERIFY2(stopped.contains("interrupted"), qPrintable(stopped));
    QVERIFY(timer.elapsed() < 5000);
    QCOMPARE(engine.fieldText(band, "<1 + 1>", false, false, QString()), QStringLiteral("2"));
    RptScriptEngine::setTimeLimit(old);
}

// Sums, counts, conditions and highlighting over the records of a rendering.
void TestRptExpressions::aggregatesAndConditions()
{
    // Each label has its own left position, by which its cells are found again in the HTML.
    // Conditions stand in XML attributes, hence the escaped < and > signs.
    const QString bands =
        bandXml("ReportTitle", 20, labelXml("early", "<SUM([amount])>", 0)) +
        bandXml("MasterData", 20,
                labelXml("amount", "[amount]", 0) + labelXml("b", "[b]", 100) +
                    labelXml("line", "<LineNo>", 200, 0, 100, 20,
                             "highlighting=\"&lt;LineNo&gt; % 2 == 0;backgroundColor=?rgba(235,235,235,255);\"") +
                    labelXml("positive", "[hours]", 300, 0, 100, 20, "printing=\"[hours] &gt; 0\"") +
                    labelXml("never", "never", 400, 0, 100, 20, "printing=\"0\"") +
                    labelXml("late", "late", 500, 0, 100, 20,
                             "highlighting=\"[late] &gt; 0;bold=?1:0;fontColor=?rgba(255,0,0,255)\"")) +
        bandXml("ReportSummary", 20,
                labelXml("s1", "<SUM([amount])>|<COUNT([amount])>|<AVG([amount])>|<MIN([b])>|<MAX([b])>|<MIN([none])>", 0,
                         0, 700));
    RptEngine engine;
    QDomDocument doc = templateDoc(bands);
    QVERIFY(engine.loadReport(doc));
    // The last amount is empty and must not count as a record with value 0: the average is 30 / 2
    // = 15, where 30 / 3 would give 10.
    const QVariantList amounts{10, 20, QString()};
    // The printing condition is [hours] > 0, so 5 prints, 0 does not, and the text x does not
    // either, as comparing it with a number is false.
    const QVariantList hours{5, 0, "x"};
    connect(&engine, &RptEngine::setValue, &engine, [&](int rec, const QString &name, QVariant &value, int) {
        if (name == QLatin1String("amount"))
            value = amounts.value(rec);
        else if (name == QLatin1String("b"))
            value = QList<int>{10, 20, 5}.value(rec);
        else if (name == QLatin1String("hours"))
            value = hours.value(rec);
        else if (name == QLatin1String("late"))
            value = rec == 1 ? 3 : 0;
    });
    connect(&engine, &RptEngine::setDSInfo, &engine, [](DataSetInfo &d) { d.recordCount = 3; });
    const QString file = m_dir.filePath("agg.html");
    QVERIFY(engine.printToHtml(file));
    const QList<HtmlCell> cells = htmlCells(file);
    // The title band stands before the first record, yet shows the full sum of 10 + 20, so the
    // totals must be known before the title is printed.
    QCOMPARE(cellTexts(cells, 0).first(), QStringLiteral("30"));
    // In order: sum, count and average of the amounts, then smallest and largest of 10, 20 and 5.
    // The last is the minimum of a field that gets no value, which is 0.
    QCOMPARE(cellTexts(cells, 0).last(), QStringLiteral("30|2|15|5|20|0"));
    QCOMPARE(cellTexts(cells, 200), (QStringList{"1", "2", "3"}));
    QCOMPARE(cellTexts(cells, 300), (QStringList{"5"}));
    QVERIFY(cellTexts(cells, 400).isEmpty());
    QStringList backgrounds, late;
    for (const HtmlCell &c : cells) {
        if (c.left == 200)
            backgrounds << (c.style.contains("background:#ebebeb") ? "grey" : "plain");
        if (c.left == 500)
            late << QString(c.style.contains("font-weight: bold;") ? "bold" : "normal") +
                        (c.style.contains("color:#ff0000") ? " red" : "");
    }
    // LineNo starts at 1, so only the second record meets LineNo % 2 == 0. Its background
    // 235,235,235 is ebebeb in hex.
    QCOMPARE(backgrounds, (QStringList{"plain", "grey", "plain"}));
    QCOMPARE(late, (QStringList{"normal", "bold red", "normal"}));
}

// Two grouping levels with their headers, footers, group totals and numbering.
void TestRptExpressions::grouping()
{
    const QString bands =
        bandXml("DataGroupHeader", 20, labelXml("gh", "Dept [dept]", 0)) +
        bandXml("MasterData", 20, labelXml("row", "<LineNo>:[dept]/[team]/[amount]", 100, 0, 300),
                "groupingField=\"[dept],[team]\" startNewNumeration=\"1\"") +
        bandXml("DataGroupFooter", 20, labelXml("f1", "team <SUM([amount])>", 400), "groupLevel=\"1\" showInGroup=\"1\"") +
        bandXml("DataGroupFooter", 20, labelXml("f0", "dept <SUM([amount])>", 500), "groupLevel=\"0\" showInGroup=\"1\"") +
        bandXml("ReportSummary", 20, labelXml("total", "all <SUM([amount])>", 600));
    RptEngine engine;
    QDomDocument doc = templateDoc(bands);
    QVERIFY(engine.loadReport(doc));
    struct Row { QString dept, team; int amount; };
    // The amounts are powers of two, so each total tells exactly which rows went into it: 20 can
    // only be 4 + 16. The rows come unsorted so that the engine has to bring the groups together.
    const QList<Row> rows{{"B", "x", 1}, {"A", "y", 2}, {"A", "x", 4}, {"B", "x", 8}, {"A", "x", 16}};
    connect(&engine, &RptEngine::setValue, &engine, [&](int rec, const QString &name, QVariant &value, int) {
        const Row &r = rows.at(rec);
        // The record number is the position in the unsorted list, whatever order the rows print
        // in. Every name other than dept and team gets the amount.
        value = name == QLatin1String("dept") ? QVariant(r.dept) : name == QLatin1String("team") ? QVariant(r.team) : QVariant(r.amount);
    });
    connect(&engine, &RptEngine::setDSInfo, &engine, [&](DataSetInfo &d) { d.recordCount = int(rows.size()); });
    const QString file = m_dir.filePath("group.html");
    QVERIFY(engine.printToHtml(file));
    QStringList sequence;
    for (const HtmlCell &c : htmlCells(file))
        sequence << c.text;
    // Rows with equal keys keep their incoming order, 4 before 16. LineNo goes on from 2 to 3 when
    // the team changes and restarts with the department; an inner footer prints before the outer
    // one.
    QCOMPARE(sequence, (QStringList{"Dept A", "1:A/x/4", "2:A/x/16", "team 20", "3:A/y/2", "team 2", "dept 22",
                                    "Dept B", "1:B/x/1", "2:B/x/8", "team 9", "dept 9", "all 31"}));
}

// One grouping level: the unused levels never change between records, so a block is a whole
// department; master bands shown in the group frame each block, else the whole list.
void TestRptExpressions::groupingOnOneLevel_data()
{
    QTest::addColumn<bool>("inGroup");
    QTest::addColumn<QStringList>("sequence");
    // The level 1 footer appears once, at the end, because no record ever changes that unused
    // level. The level 0 footer closes both departments.
    QTest::newRow("master bands in each group")
        << true
        << QStringList{"head", "A/2", "A/4", "A/16", "foot", "dept 22", "head", "B/1", "B/8", "foot", "level 1", "dept 9"};
    QTest::newRow("master bands once")
        << false << QStringList{"head", "A/2", "A/4", "A/16", "dept 22", "B/1", "B/8", "level 1", "dept 9", "foot"};
}

void TestRptExpressions::groupingOnOneLevel()
{
    QFETCH(bool, inGroup);
    QFETCH(QStringList, sequence);
    // The same setting goes to the master header and the master footer; the group footers keep
    // their own attributes in both rows.
    const QString show = QStringLiteral("showInGroup=\"%1\"").arg(inGroup ? 1 : 0);
    const QString bands =
        bandXml("MasterHeader", 20, labelXml("mh", "head", 0), show) +
        bandXml("MasterData", 20, labelXml("row", "[dept]/[amount]", 100), "groupingField=\"[dept]\"") +
        bandXml("DataGroupFooter", 20, labelXml("f1", "level 1", 400), "groupLevel=\"1\"") +
        bandXml("DataGroupFooter", 20, labelXml("f0", "dept <SUM([amount])>", 500), "groupLevel=\"0\" showInGroup=\"1\"") +
        bandXml("MasterFooter", 20, labelXml("mf", "foot", 600), show);
    RptEngine engine;
    QDomDocument doc = templateDoc(bands);
    QVERIFY(engine.loadReport(doc));
    const QList<std::pair<QString, int>> rows{{"B", 1}, {"A", 2}, {"A", 4}, {"B", 8}, {"A", 16}};
    connect(&engine, &RptEngine::setValue, &engine, [&](int rec, const QString &name, QVariant &value, int) {
        value = name == QLatin1String("dept") ? QVariant(rows.at(rec).first) : QVariant(rows.at(rec).second);
    });
    connect(&engine, &RptEngine::setDSInfo, &engine, [&](DataSetInfo &d) { d.recordCount = int(rows.size()); });
    const QString file = m_dir.filePath("onelevel.html");
    QVERIFY(engine.printToHtml(file));
    QStringList printed;
    for (const HtmlCell &c : htmlCells(file))
        printed << c.text;
    QCOMPARE(printed, sequence);
}

// Sheet numbers and the total, known before the drawing pass.
void TestRptExpressions::pageVariables()
{
    const QString bands = bandXml("PageHeader", 40, labelXml("ph", "Sheet <Page> of <TotalPages>", 0, 0, 400)) +
                          bandXml("MasterData", 100, labelXml("row", "row [n]", 0)) +
                          bandXml("PageFooter", 40, labelXml("pf", "[total] <LineCount>", 0, 0, 400) +
                                                        labelXml("stamp", "Gedruckt: <Date>", 0, 20, 400));
    RptEngine engine;
    // The print stamp's date is the locale's short date.
    const QLocale german(QLocale::German, QLocale::Germany);
    engine.setLocale(german);
    // The date is read before and after printing, since a run across midnight may carry either
    // one.
    const QDate printedOn = QDate::currentDate();
    QDomDocument doc = templateDoc(bands);
    QVERIFY(engine.loadReport(doc));
    connect(&engine, &RptEngine::setValue, &engine,
            [&](int rec, const QString &name, QVariant &value, int) { value = name == "n" ? QVariant(rec) : QVariant("t"); });
    connect(&engine, &RptEngine::setDSInfo, &engine, [](DataSetInfo &d) { d.recordCount = 25; });
    QList<int> newPages;
    connect(&engine, &RptEngine::newPage, &engine, [&](int p) { newPages << p; });
    const QString pdf = m_dir.filePath("pages.pdf");
    QVERIFY(engine.printToPdf(pdf));
    QCOMPARE(pdfPageCount(pdf), 3);
    // The signal comes for each further sheet, not for the first, so three sheets give 2 and 3.
    QCOMPARE(newPages, (QList<int>{2, 3}));
    const QString text = runTool("pdftotext", {pdf, "-"});
    QVERIFY(text.contains("Sheet 1 of 3"));
    QVERIFY(text.contains("Sheet 3 of 3"));
    QVERIFY(text.contains("row 24"));
    const QDate printedBy = QDate::currentDate();
    QVERIFY2(text.contains("Gedruckt: " + german.toString(printedOn, QLocale::ShortFormat)) ||
                 text.contains("Gedruckt: " + german.toString(printedBy, QLocale::ShortFormat)),
             qPrintable(text));
}

namespace {
// Renders the same small report five times in its own thread. Two of them at once would show a
// mixed-up sum if the engines shared their totals.
class RenderThread : public QThread
{
public:
    RenderThread(int base, const QString &file)
        : m_base(base), m_file(file)
    {
    }
    // Written only by run; the test reads it after wait has returned, so it needs no lock.
    QString result;

protected:
    // Engine and document are created here rather than in the constructor, which runs in the
    // starting thread. The engine thus belongs to the thread that uses it, and the signal handlers
    // run directly there.
    void run() override
    {
        const QString bands = bandXml("MasterData", 20, labelXml("a", "[amount]", 0)) +
                              bandXml("ReportSummary", 20, labelXml("s", "<SUM([amount])>", 0));
        for (int round = 0; round < 5; ++round) {
            RptEngine engine;
            QDomDocument doc = templateDoc(bands);
            engine.loadReport(doc);
            QObject::connect(&engine, &RptEngine::setValue, &engine,
                             [this](int rec, const QString &, QVariant &value, int) { value = m_base + rec; });
            QObject::connect(&engine, &RptEngine::setDSInfo, &engine, [](DataSetInfo &d) { d.recordCount = 40; });
            engine.printToHtml(m_file);
            const QList<HtmlCell> cells = htmlCells(m_file);
            // The summary band comes last, so the last cell is the sum. A rendering without cells
            // leaves a dash, which makes the comparison in the test fail.
            result += cells.isEmpty() ? QStringLiteral("-") : cells.last().text + QLatin1Char(' ');
        }
    }

private:
    int m_base;
    QString m_file;
};
} // namespace

void TestRptExpressions::enginesInThreadsKeepOwnTotals()
{
    // Bases far apart and separate files keep the two apart: base 1000 adds 40 * 1000 to the 780
    // of the other thread.
    RenderThread a(0, m_dir.filePath("a.html")), b(1000, m_dir.filePath("b.html"));
    a.start();
    b.start();
    QVERIFY(a.wait(60000));
    QVERIFY(b.wait(60000));
    // 0..39 sums to 780; 1000..1039 to 40780.
    QCOMPARE(a.result, QStringLiteral("780 780 780 780 780 "));
    QCOMPARE(b.result, QStringLiteral("40780 40780 40780 40780 40780 "));
}

void TestRptExpressions::reportScriptTakesValuesAsData()
{
    // The value holds what could break out of a script literal: a single quote, a loop, a
    // backslash and a double quote, plus a bracketed name and a tag.
    const QString hostile = QStringLiteral("x'; while(1){}; '\\ \"[n]\" <b>");
    // The placeholder stands once inside quotes and once bare, and both must yield the same
    // string. The function is named after the label with AfterData added; what it returns replaces
    // the label's text.
    const QString script = "var who = '[who]'; var plain = [who];\n"
                           "function labelAfterData(t) { return who + '|' + plain; }";
    const QString bands = bandXml("ReportTitle", 20, labelXml("label", "ignored", 0, 0, 700));
    RptEngine engine;
    QDomDocument doc = templateDoc(bands, script);
    QVERIFY(engine.loadReport(doc));
    int asked = 0;
    connect(&engine, &RptEngine::setValue, &engine, [&](int, const QString &name, QVariant &value, int) {
        ++asked;
        value = name == QLatin1String("who") ? QVariant(hostile) : QVariant(QStringLiteral("inner"));
    });
    const QString file = m_dir.filePath("script.html");
    QVERIFY(engine.printToHtml(file));
    const QList<HtmlCell> cells = htmlCells(file);
    QCOMPARE(cells.size(), 1);
    QCOMPARE(cells.first().text, RptEngine::escapeHtml(hostile + "|" + hostile));
    // One question per placeholder in the script. A third would mean that the [n] inside the
    // answered value had been taken for a placeholder too.
    QCOMPARE(asked, 2);

    // A report script that never ends is stopped and the report still comes out.
    const int old = RptScriptEngine::timeLimit();
    RptScriptEngine::setTimeLimit(200);
    RptEngine stuck;
    QDomDocument loop = templateDoc(bandXml("ReportTitle", 20, labelXml("t", "still printed", 0)), "while (true) {}");
    QVERIFY(stuck.loadReport(loop));
    QVERIFY(stuck.printToHtml(file));
    RptScriptEngine::setTimeLimit(old);
    QCOMPARE(htmlCells(file).first().text, QStringLiteral("still printed"));
}

// The macro needs only the class declaration, so the test functions defined below it are run as
// well.
QTEST_MAIN(TestRptExpressions)
namespace {
// A Qt message handler is a plain function without a context pointer, so what it collects has to
// live outside the test function.
QStringList g_logged;
void collect(QtMsgType, const QMessageLogContext &, const QString &text)
{
    g_logged << text;
}
} // namespace

// Whatever a formula or a hook throws is logged; an Error object that is merely a formula's value
// is not.
void TestRptExpressions::thrownValuesAreLogged()
{
    RptScriptEngine engine(nullptr);
    g_logged.clear();
    // From here on messages go to the list instead of the test output. The checks wait until the
    // former handler is back, because a failing QCOMPARE leaves the function at once.
    const QtMessageHandler before = qInstallMessageHandler(collect);
    engine.evaluateScript(QStringLiteral("throw 'boom'"));
    const QStringList thrownText = g_logged;
    g_logged.clear();
    engine.evaluateScript(QStringLiteral("throw new Error('bang')"));
    const QStringList thrownError = g_logged;
    g_logged.clear();
    const QJSValue value = engine.evaluateScript(QStringLiteral("new Error('only a value')"));
    const QStringList errorValue = g_logged;
    g_logged.clear();
    // Defining the hook throws nothing; the exception arises in callFunction below.
    engine.evaluateScript(QStringLiteral("function hookBeforeData() { throw 'inner'; }"));
    bool called = false;
    engine.callFunction(QStringLiteral("hookBeforeData"), {}, &called);
    const QStringList thrownInHook = g_logged;
    g_logged.clear();
    engine.evaluateScript(QStringLiteral("function quietAfterData(t) { return t + '!'; }"));
    const QJSValue hookValue = engine.callFunction(QStringLiteral("quietAfterData"), {QJSValue(QStringLiteral("x"))});
    const QStringList quietHook = g_logged;
    qInstallMessageHandler(before);

    QCOMPARE(thrownText, (QStringList{"formulaStr: throw 'boom'", "uncaught exception at line 0: boom"}));
    QCOMPARE(thrownError.size(), 2);
    QVERIFY2(thrownError.at(1).startsWith("uncaught exception at line 1: Error: bang"), qPrintable(thrownError.join('|')));
    QVERIFY(value.isError());
    QCOMPARE(errorValue, QStringList());
    // The flag says that the function was found and run, even though it threw.
    QVERIFY(called);
    QCOMPARE(thrownInHook, (QStringList{"formulaStr: hookBeforeData", "uncaught exception at line 0: inner"}));
    QCOMPARE(hookValue.toString(), QStringLiteral("x!"));
    QCOMPARE(quietHook, QStringList());
}

// A script sees the report's functions and its registered objects, nothing of the engine's own.
void TestRptExpressions::onlyTheReportFunctionsAreGlobal()
{
    RptScriptEngine engine(nullptr);
    const QStringList functions{"SUM", "Replace", "ToUpper", "ToLower", "NumberToWords", "Frac",
                                "Floor", "Ceil", "Round", "debug", "QColor"};
    // For an undeclared name typeof gives the text undefined instead of throwing, so the same
    // question serves for present and absent names.
    for (const QString &name : functions)
        QCOMPARE(engine.evaluateScript(QStringLiteral("typeof ") + name).toString(), QStringLiteral("function"));
    for (const QString &name : {QStringLiteral("console"), QStringLiteral("__rpt")})
        QCOMPARE(engine.evaluateScript(QStringLiteral("typeof ") + name).toString(), QStringLiteral("undefined"));
}

#include "tst_rptexpressions.moc"
