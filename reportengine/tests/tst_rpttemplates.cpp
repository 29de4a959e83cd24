/*
 * Renders the report templates from the program's resources with sample values and reads the
 * printed PDF or HTML back. A test loads a template, connects handlers for the engine's questions,
 * prints into the output folder and then checks page counts, words with their positions, colours
 * or markup. PDFs are examined through the poppler tools pdftotext and pdftoppm, which
 * initTestCase looks for first. Shared answers come from connectSample; tests that need particular
 * values connect handlers of their own. Positions are in millimetres, while the templates count in
 * quarters of a millimetre.
 */
#include "rptengine.h"
#include "rptxml.h"
#include "sampledata.h"

#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

// The program's ten templates rendered with sample values.
class TestRptTemplates : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void render_data();
    void render();
    void htmlStructure();
    void freeDaysShaded_data();
    void freeDaysShaded();
    void qrCardCaptions();
    void fundsRowsNameTheirEmployee();
    void attendanceCardFooterLines();
    void attendanceSheetColumns();
    void tableColumnOrder_data();
    void tableColumnOrder();

private:
    // Connects the sample answers to an engine; it must be called before printing, as the engine
    // asks for values while it renders.
    void connectSample(RptEngine &engine, int records);
    // The fallback for the output; it is deleted with the test object, whereas a folder given by
    // the environment stays.
    QTemporaryDir m_dir;
    // Set in initTestCase, which QtTest runs before the other slots.
    QString m_out;
};

namespace {

// A word with the top-left corner of its box. Coordinates of -1 stand for a word that was not
// found, as no real box has them.
struct Word
{
    double x; // millimetres from the sheet's left edge
    double y; // millimetres from the sheet's top edge
    QString text;
};

// The words of one page as pdftotext places them.
QList<Word> pageWords(const QString &pdf, int page)
{
    // First and last page are the same, which limits the output to one page; the final dash sends
    // it to standard output.
    const QString bbox = runTool(QStringLiteral("pdftotext"),
                                 {QStringLiteral("-bbox"), QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                  QString::number(page), pdf, QStringLiteral("-")});
    // Captures left edge, top edge and text; the part up to the closing bracket skips the right
    // and bottom edges. Being static, the pattern is built once for all calls.
    static const QRegularExpression word(QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\"[^>]*>([^<]*)</word>"));
    // PDF lengths are points, 72 to an inch of 25.4 mm, so this is about 2.835 points per
    // millimetre; 28.35 points come out as 10 mm.
    const double mm = 72.0 / 25.4;
    QList<Word> out;
    auto it = word.globalMatch(bbox);
    while (it.hasNext()) {
        const auto m = it.next();
        QString text = m.captured(3); // pdftotext escapes <, > and & in the words
        text.replace(QLatin1String("&lt;"), QLatin1String("<")).replace(QLatin1String("&gt;"), QLatin1String(">"));
        // The ampersand goes last: a printed &lt; arrives as &amp;lt; and, were & restored first,
        // would wrongly end up as a bare <.
        text.replace(QLatin1String("&amp;"), QLatin1String("&"));
        out.append({m.captured(1).toDouble() / mm, m.captured(2).toDouble() / mm, text});
    }
    return out;
}

} // namespace

void TestRptTemplates::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // RPT_RENDER_DIR keeps the rendered files for a look, as does the run's kept-prints folder.
    m_out = qEnvironmentVariable("RPT_RENDER_DIR", qEnvironmentVariable("TARVO_PRINTS_KEEP", m_dir.path()));
    // mkpath also succeeds for a folder that exists already.
    QVERIFY(QDir().mkpath(m_out));
    // When initTestCase fails, QtTest runs none of the other tests, so a missing tool gives one
    // clear message instead of many odd failures.
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(), "poppler-utils missing");
}

// The handlers hold nothing by reference, only a copy of the record count, so they stay valid
// after this function has returned.
void TestRptTemplates::connectSample(RptEngine &engine, int records)
{
    connect(&engine, &RptEngine::setValue, &engine,
            [](int rec, const QString &name, QVariant &value, int) { value = sampleValue(name, rec); });
    connect(&engine, &RptEngine::setDSInfo, &engine, [records](DataSetInfo &info) { info.recordCount = records; });
    connect(&engine, &RptEngine::setValueImage, &engine, [](int rec, const QString &name, QImage &image, int) {
        image = QImage(64, 64, QImage::Format_RGB32);
        image.fill(name == QLatin1String("qr0") ? Qt::black : Qt::darkBlue);
        QPainter p(&image);
        p.fillRect(8, 8, 48, 48, Qt::white);
        // The square moves with the record number, so neighbouring records get different pictures:
        // record 0 has it at 16, record 7 at 23, record 8 at 16 again.
        p.fillRect(16 + rec % 8, 16, 16, 16, Qt::black);
    });
}

void TestRptTemplates::render_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("records");
    QTest::addColumn<int>("pages");
    QTest::addColumn<bool>("landscape");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QStringList>("absent");
    QTest::addColumn<QString>("anchor");
    QTest::addColumn<QPointF>("anchorMm");

    // The anchor is a word of a field whose top-left corner lies at the given place on the sheet
    // (millimetres, margins included); it must stay there within a tolerance.
    QTest::newRow("attencard") << "attencard" << 31 << 1 << false
                               << QStringList{"Mesačný výkaz dochádzky", "Žilinská Ďatelina s.r.o.", "Ľubomír Šťastný 1",
                                              "31. po", "Nadriadený:", "Vytlačené:"}
                               << QStringList{"Strana 1", "[", "]"} << "Mesačný" << QPointF(5 + 8 / 4.0, 10 + 7 / 4.0);
    QTest::newRow("dailyOvertimePdf") << "dailyOvertimePdf" << 40 << 2 << true
                                      << QStringList{"Počet hodín nadčasu", "Dôvod", "Ľubomír Šťastný 40", "Strana 2 / 2",
                                                     "Zamestnanec si uplatňuje náhradné voľno:", "hod.", "Spolu:", "Nadriadený:",
                                                     "Zelvano Tarvo"}
                                      << QStringList{"[sumar]"} << "Dôvod" << QPointF(5 + 720 / 4.0, 5 + 127 / 4.0);
    // The anchor is the first record's name, so its height is the caption row at 103 plus that
    // row's 40 units: 10 + 143 / 4.0 = 45.75 mm. The note that looks like a formula must print
    // unchanged.
    QTest::newRow("entrancereport") << "entrancereport" << 50 << 3 << true
                                    << QStringList{"Príchod", "Ľubomír Šťastný 50", "<while(1){}>", "poznámka 49",
                                                   "Strana 3 / 3", "Vytlačené:", "Nadriadený:"}
                                    << QStringList{"["} << "Ľubomír" << QPointF(5 + 71 / 4.0, 10 + (103 + 40) / 4.0);
    QTest::newRow("fundsstatus") << "fundsstatus" << 60 << 2 << false
                                 << QStringList{"Meno a priezvisko", "Ľubomír Šťastný 60", "Strana 1 / 2", "Strana 2 / 2"}
                                 << QStringList{} << "Mesačný" << QPointF(15, 10);
    // The sample value grows by one with each record, so 45 records run from 1234.5 to 1234.5 + 44
    // = 1278.5; seeing both ends shows that the first and the last row were printed.
    QTest::newRow("monthattensheet") << "monthattensheet" << 45 << 2 << true
                                     << QStringList{"Meno a priezvisko", "Ľubomír Šťastný 45", "1 234.5", "1 278.5",
                                                    "Spracoval:", "Nadriadený:", "Zelvano Tarvo"}
                                     << QStringList{"Strana"} << "Mesačný" << QPointF(5 + 5 / 4.0, 5);
    QTest::newRow("monthsumint") << "monthsumint" << 10 << 1 << true
                                 << QStringList{"Skratky:", "OČR – ošetrovanie", "Ľubomír Šťastný 10", "Strana 1 / 1"}
                                 << QStringList{} << "Skratky:" << QPointF(5 + 1 / 4.0, 5 + 128 / 4.0);
    QTest::newRow("presentpeople") << "presentpeople" << 5 << 1 << false
                                   << QStringList{"Ľubomír Šťastný 5", "Zamestnanec", "Nadriadený:", "Zelvano Tarvo"}
                                   << QStringList{"Strana"} << "Mesačný" << QPointF(5 + 8 / 4.0, 10 + 7 / 4.0);
    // Card numbers start at 100, so the seventh record carries 106, and the anchor 100 belongs to
    // the first card.
    QTest::newRow("qrCards") << "qrCards" << 7 << 2 << false
                             << QStringList{"Šťastný 1", "Šťastný 7", "106", "Ľubomír"}
                             << QStringList{"Vytlačené"} << "100" << QPointF(10 + 332 / 4.0, 10 + 7 / 4.0);
    QTest::newRow("vouchers") << "vouchers" << 12 << 1 << false
                              << QStringList{"Výroba – smena A", "Stravné lístky spolu:", "zamestnancov 42", "SJ 117"}
                              << QStringList{"Strana"} << "Výroba" << QPointF(5 + 44 / 4.0, 10 + 49 / 4.0);
    QTest::newRow("sumrepmn") << "sumrepmn" << 3 << 1 << true << QStringList{"Ľubomír Šťastný 3", "1 236.5"}
                              << QStringList{"Strana"} << "Mesačný" << QPointF(5 + 5 / 4.0, 5);
}

void TestRptTemplates::render()
{
    QFETCH(QString, name);
    QFETCH(int, records);
    QFETCH(int, pages);
    QFETCH(bool, landscape);
    QFETCH(QStringList, texts);
    QFETCH(QStringList, absent);
    QFETCH(QString, anchor);
    QFETCH(QPointF, anchorMm);

    RptEngine engine;
    // A template that does not load reports the engine's own error text, which a plain QVERIFY
    // would hide.
    QVERIFY2(engine.loadReport(QStringLiteral(":/reports/%1.xml").arg(name)), qPrintable(engine.lastError()));
    connectSample(engine, records);
    const QString pdf = QDir(m_out).filePath(name + QStringLiteral(".pdf"));
    QVERIFY(engine.printToPdf(pdf));
    // The engine's count and the number of pages in the file are checked apart, since the total
    // printed on the sheets and the real output could differ.
    QCOMPARE(engine.totalSheets(), pages);
    QCOMPARE(pdfPageCount(pdf), pages);

    const QString text = runTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    // Runs of blanks and line breaks become one blank, so a phrase is found whatever padding the
    // layout puts between its words. The unflattened text is kept for the failure message.
    QString flat = text;
    flat.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
    for (const QString &t : texts)
        QVERIFY2(flat.contains(t), qPrintable(QStringLiteral("missing '%1' in:\n%2").arg(t, text.left(3000))));
    for (const QString &t : absent)
        QVERIFY2(!flat.contains(t), qPrintable(QStringLiteral("unexpected '%1'").arg(t)));

    // Word boxes of the first page: the anchor word must sit where the template puts it.
    bool found = false;
    // The same word may occur several times on the page; one of them near the place is enough. The
    // tolerance is larger downwards because the box of a word starts below the top edge of its
    // field.
    for (const Word &w : pageWords(pdf, 1))
        if (w.text == anchor && qAbs(w.x - anchorMm.x()) < 3.0 && qAbs(w.y - anchorMm.y()) < 6.0)
            found = true;
    QVERIFY2(found, qPrintable(QStringLiteral("'%1' not near %2,%3 mm").arg(anchor).arg(anchorMm.x()).arg(anchorMm.y())));

    // First page as a picture: orientation and an A4 sheet that is neither blank nor black.
    const QString png = QDir(m_out).filePath(name);
    // With -singlefile the tool writes one picture without a page number and appends .png itself,
    // so the name is passed without an ending. At 40 dpi an A4 page is about 331 by 468 pixels.
    runTool(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("40"), QStringLiteral("-f"),
                                         QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"),
                                         QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf, png});
    QImage image(png + QStringLiteral(".png"));
    QVERIFY(!image.isNull());
    QCOMPARE(image.width() > image.height(), landscape);
    qint64 dark = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                ++dark;
    // For some 155,000 pixels the limits mean roughly 310 to 54,200 dark ones: a blank page stays
    // below, a page covered in black lies above.
    const double share = double(dark) / (image.width() * image.height());
    QVERIFY2(share > 0.002 && share < 0.35, qPrintable(QString::number(share)));
}

// Each card pairs a code with its caption band: the arrival code ("|1", dark blue in the sample)
// beside the green band, the departure code ("|0", black) beside the red one.
void TestRptTemplates::qrCardCaptions()
{
    RptEngine engine;
    QVERIFY(engine.loadReport(QStringLiteral(":/reports/qrCards.xml")));
    connectSample(engine, 1);
    const QString pdf = QDir(m_out).filePath(QStringLiteral("qrCard.pdf"));
    QVERIFY(engine.printToPdf(pdf));
    const QString png = QDir(m_out).filePath(QStringLiteral("qrCard"));
    // A resolution of 50 dpi gives about two pixels per millimetre, enough to hit the bands and
    // the rims of the codes.
    runTool(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("50"), QStringLiteral("-png"),
                                         QStringLiteral("-singlefile"), pdf, png});
    const QImage image(png + QStringLiteral(".png"));
    QVERIFY(!image.isNull());
    // Template units (a quarter of a millimetre) within the band, the band starting at the margin.
    const auto at = [&image](int x, int y) {
        // The scale comes from the picture itself, 210 mm being the width of an A4 sheet. The
        // point 10, 103 lies at 10 + 2.5 = 12.5 mm across and 10 + 25.75 = 35.75 mm down.
        const double px = image.width() / 210.0;
        return QColor(image.pixel(int((10 + x / 4.0) * px), int((10 + y / 4.0) * px)));
    };
    // Each channel may be off by less than 30, which absorbs smoothing at edges yet still keeps
    // the four expected colours apart.
    const auto near = [](const QColor &a, const QColor &b) {
        return qAbs(a.red() - b.red()) < 30 && qAbs(a.green() - b.green()) < 30 && qAbs(a.blue() - b.blue()) < 30;
    };
    const QColor blue(Qt::darkBlue), black(Qt::black), green(204, 255, 204), red(255, 204, 204);
    // The points at 10 and 370 must fall on the coloured rim of a code, since the middle of the
    // sample picture is white; those at 226 and 587 fall on the caption bands.
    QVERIFY2(near(at(10, 103), blue), qPrintable(at(10, 103).name()));
    QVERIFY2(near(at(226, 30), green), qPrintable(at(226, 30).name()));
    QVERIFY2(near(at(370, 103), black), qPrintable(at(370, 103).name()));
    QVERIFY2(near(at(587, 30), red), qPrintable(at(587, 30).name()));
}

void TestRptTemplates::htmlStructure()
{
    RptEngine engine;
    QVERIFY(engine.loadReport(QStringLiteral(":/reports/entrancereport.xml")));
    connectSample(engine, 4);
    const QString file = QDir(m_out).filePath(QStringLiteral("entrance.html"));
    QVERIFY(engine.printToHtml(file));
    QFile f(file);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(f.readAll());
    // A standards-mode page titled with the report's name as its reader sees it (the template's
    // title answered like its fields), lengths with units.
    QVERIFY2(html.startsWith(QStringLiteral("<!DOCTYPE html>\n<html><head><meta charset=\"UTF-8\">"
                                            "<title>Mesačný výkaz dochádzky</title></head><body>")), qPrintable(html.left(200)));
    QVERIFY(html.endsWith(QLatin1String("</body></html>\n")));
    // A caller's note is text, escaped for the page.
    QVERIFY(html.contains(QLatin1String("&lt;while(1){}&gt; O&#39;Brien")));
    // The escaped form alone would not rule out a second, raw copy of the note elsewhere in the
    // page.
    QVERIFY(!html.contains(QLatin1String("<while")));
    QVERIFY(html.contains(QStringLiteral("Ľubomír Šťastný 4")));

    // Rows of the table: each record's cells share one top, records follow each other by the row
    // height, and the columns keep the header's left edges.
    const QRegularExpression div(QStringLiteral("<div style='[^']*left: (\\d+)px;top: (\\d+)px;width: (\\d+)px;[^']*'>([^<]*)</div>"));
    // Cells are gathered by their top edge. QMap keeps its keys sorted, so rows are visited from
    // top to bottom, while the cells of a row stay in the order in which the file has them.
    QMap<int, QList<QPair<int, QString>>> rows;
    auto it = div.globalMatch(html);
    while (it.hasNext()) {
        const auto m = it.next();
        if (!m.captured(4).isEmpty())  // not the row's empty frame
            rows[m.captured(2).toInt()].append({m.captured(1).toInt(), m.captured(4)});
    }
    QList<int> dataTops;
    // The caption row has nine cells as well; the name in the second cell is what marks a record's
    // row.
    for (auto r = rows.cbegin(); r != rows.cend(); ++r)
        if (r.value().size() == 9 && r.value().at(1).second.startsWith(QStringLiteral("Ľubomír")))
            dataTops.append(r.key());
    QCOMPARE(dataTops.size(), 4);
    // The tops come out of the map in rising order, so each difference is the height of one row:
    // four records give three steps of 30.
    for (int i = 1; i < dataTops.size(); ++i)
        QCOMPARE(dataTops.at(i) - dataTops.at(i - 1), 30);
    // Stays -1 if no row begins with ID, so a missing caption row fails below rather than being
    // compared as an empty one.
    int headerTop = -1;
    for (auto r = rows.cbegin(); r != rows.cend(); ++r)
        if (!r.value().isEmpty() && r.value().first().second == QStringLiteral("ID"))
            headerTop = r.key();
    QVERIFY(headerTop >= 0);
    QList<int> headerLefts, dataLefts;
    QStringList headers;
    for (const auto &c : rows.value(headerTop)) {
        headerLefts << c.first;
        headers << c.second;
    }
    QCOMPARE(headers, (QStringList{"ID", "Zamestnanec", "Skupina", "Príchod", "Prerušenie", "Typ", "Vložil", "Vytvorené",
                                   "Poznámka"}));
    for (const auto &c : rows.value(dataTops.first()))
        dataLefts << c.first;
    // Both lists follow the order in the file, so this also shows that the cells of a record come
    // in the order of their captions.
    QCOMPARE(dataLefts, headerLefts);
    QCOMPARE(headerTop + 40, dataTops.first());
}

void TestRptTemplates::freeDaysShaded_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("records");
    QTest::newRow("attencard") << "attencard" << 31;
    QTest::newRow("presentpeople") << "presentpeople" << 12;
}

// A row whose freeDay is 1 is shaded lightly, the others not at all.
void TestRptTemplates::freeDaysShaded()
{
    QFETCH(QString, name);
    QFETCH(int, records);
    RptEngine engine;
    QVERIFY(engine.loadReport(QStringLiteral(":/reports/%1.xml").arg(name)));
    connectSample(engine, records);
    QSet<int> free;
    // Must be connected after connectSample: direct connections run in the order they were made,
    // and this one reads the value that the first has just filled in. A set is used because a
    // record's field may be asked for more than once.
    connect(&engine, &RptEngine::setValue, &engine, [&](int rec, const QString &field, QVariant &value, int) {
        if (field == QLatin1String("freeDay") && value.toInt() == 1)
            free.insert(rec);
    });
    const QString file = QDir(m_out).filePath(name + QStringLiteral("-free.html"));
    QVERIFY(engine.printToHtml(file));
    QFile f(file);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(f.readAll());
    // Without a free day in the sample the comparison below would pass as 0 == 0 and prove
    // nothing.
    QVERIFY(!free.isEmpty());
    // One shaded element per free record: a shaded ordinary row makes the count too high, an
    // unshaded free one too low.
    QCOMPARE(int(html.count(QStringLiteral("background:rgba(0,0,0,0.125);"))), int(free.size()));
}

// As the funds form answers it (no grouping value), every row carries its employee's name.
void TestRptTemplates::fundsRowsNameTheirEmployee()
{
    RptEngine engine;
    QVERIFY(engine.loadReport(QStringLiteral(":/reports/fundsstatus.xml")));
    connect(&engine, &RptEngine::setValue, &engine, [](int rec, const QString &name, QVariant &value, int) {
        // Three records belong to one person: 0 to 2 give person 0, and record 3 gives person 1.
        // The name grouping is left without an answer on purpose.
        const int person = rec / 3;
        if (name == QLatin1String("name"))
            value = QStringLiteral("Šimon Ďurček %1").arg(person);
        else if (name == QLatin1String("fund"))
            value = QStringLiteral("Fond %1").arg(rec);
        else if (name != QLatin1String("grouping"))
            value = sampleValue(name, rec);
    });
    connect(&engine, &RptEngine::setDSInfo, &engine, [](DataSetInfo &d) { d.recordCount = 4; });
    const QString file = QDir(m_out).filePath(QStringLiteral("fundsrows.html"));
    QVERIFY(engine.printToHtml(file));
    QFile f(file);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(f.readAll());
    QStringList order;
    // Matches a single digit after the name, which is enough for the four records; matches come in
    // file order, so names and funds alternate as they were printed.
    const QRegularExpression div(QStringLiteral(">(Šimon Ďurček \\d|Fond \\d)</div>"));
    auto it = div.globalMatch(html);
    while (it.hasNext())
        order << it.next().captured(1);
    QCOMPARE(order, (QStringList{"Šimon Ďurček 0", "Fond 0", "Šimon Ďurček 0", "Fond 1", "Šimon Ďurček 0", "Fond 2",
                                 "Šimon Ďurček 1", "Fond 3"}));
}

// The printing form adds one footer line per interruption type with the template builder.
void TestRptTemplates::attendanceCardFooterLines()
{
    RptXml builder(QStringLiteral(":/reports/attencard.xml"));
    // The fields written below carry no band name; they go into the band made active here.
    builder.SetActiveBand(QStringLiteral("MasterFooterBand"), 1);
    const QStringList types{"Dovolenka", "Lekár", "Služobná cesta"};
    for (int i = 0; i < types.size(); ++i) {
        builder.writeRptField(i + 1, QStringLiteral("mfh_prerus"), QStringLiteral("pattern1"), types.at(i));
        builder.writeRptField(i + 1, QStringLiteral("mfh_celkom"), QStringLiteral("pattern2"), QStringLiteral("[sum%1]").arg(i));
    }
    // Copies of a QDomDocument share one tree; the deep clone gives the engine its own, and
    // nothing it does can reach the builder's document.
    QDomDocument doc = builder.document.cloneNode(true).toDocument();
    RptEngine engine;
    QVERIFY(engine.loadReport(doc));
    connectSample(engine, 30);
    const QString pdf = QDir(m_out).filePath(QStringLiteral("attencard-lines.pdf"));
    QVERIFY(engine.printToPdf(pdf));
    QString text = runTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    text.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
    // The sample answers the sums with 9. Flattening the blanks above brings caption and value
    // next to each other, so each match also shows that the two stand on one line or follow
    // directly.
    QVERIFY2(text.contains(QStringLiteral("Dovolenka 9")) && text.contains(QStringLiteral("Služobná cesta 9")), qPrintable(text));
}

// The attendance sheet's grid: a day's time stays on one line, the columns run ID, name, worked
// hours, the days, worked days, the absences and the not-worked total, and the processor signs left
// of the approver.
void TestRptTemplates::attendanceSheetColumns()
{
    // Static, so that the handler below can use it without a capture. The column captions for the
    // absences are short marks and can be placed in narrow columns.
    static const QHash<QString, QString> captions = {
        {"strTitle", "Evidencia dochádzky"}, {"strMonth", "Mesiac"}, {"strDayOfMonth", "Deň mesiaca"},
        {"strName", "Meno"}, {"strWorkSum", "Počet odprac. hodín"}, {"strInters", "Počet neodpracovaných hodín"},
        {"strWorkDays", "Počet odprac. dní"}, {"strNotWorkD", "Počet neod. hodín"}, {"strProcessor", "Spracoval"},
        {"strSuperior", "Schválil"}, {"strI1", "S"}, {"strI2", "L"}, {"strI3", "§"}, {"strI4", "D"},
        {"strI5", "LD"}, {"strI6", "OCR"}, {"strI7", "PN"}, {"strI8", "A"}};
    RptEngine engine;
    QVERIFY(engine.loadReport(QStringLiteral(":/reports/monthattensheet.xml")));
    // The order of the branches matters: the captions come first, and the special text for d2 must
    // be tested before the general day rule, which would otherwise answer it. The day rule takes
    // only d followed by a number above 0. Every %1 is replaced, so int3 becomes 3.33.
    connect(&engine, &RptEngine::setValue, &engine, [](int rec, const QString &name, QVariant &value, int) {
        if (captions.contains(name))
            value = captions.value(name);
        else if (name == QLatin1String("workSumH"))
            value = QStringLiteral("168:30");
        else if (name == QLatin1String("d2") && rec == 2)
            value = QStringLiteral("07:30 L 01:00 "); // the last row grows to three lines
        else if (name.startsWith(QLatin1Char('d')) && name.mid(1).toInt() > 0)
            value = QStringLiteral("08:00 ");
        else if (name == QLatin1String("workSumD"))
            value = 21;
        else if (name.startsWith(QLatin1String("int")))
            value = QStringLiteral("%1.%1%1").arg(name.mid(3));
        else if (name == QLatin1String("notWorkD"))
            value = 7.5;
        else
            value = sampleValue(name, rec);
    });
    connect(&engine, &RptEngine::setDSInfo, &engine, [](DataSetInfo &info) { info.recordCount = 3; });
    const QString pdf = QDir(m_out).filePath(QStringLiteral("attensheet-columns.pdf"));
    QVERIFY(engine.printToPdf(pdf));
    const QList<Word> words = pageWords(pdf, 1);
    // Returns the first match on the page, which for repeated values means the first row. A
    // missing word comes back at -1, -1, so position checks on it fail instead of reading past the
    // end.
    auto find = [&words](const QString &text) {
        for (const Word &w : words)
            if (w.text == text)
                return w;
        return Word{-1, -1, text};
    };
    QStringList texts;
    for (const Word &w : words)
        texts << w.text;
    // Three rows of 31 days less the one day with a different text make 92. A time broken over two
    // lines would no longer be a whole word and would be missing from the count.
    QCOMPARE(texts.count(QStringLiteral("08:00")), 3 * 31 - 1);
    for (const char *part : {"07:30", "01:00"})
        QCOMPARE(texts.count(QString::fromUtf8(part)), 1);

    // The first row left to right: worked hours, the first day, worked days, the eight absence
    // columns, the not-worked total.
    QStringList row{"168:30", "08:00", "21.00"};
    // The eight absence values are 1.11 to 8.88, all different, so find cannot confuse two
    // columns.
    for (int k = 1; k <= 8; ++k)
        row << QStringLiteral("%1.%1%1").arg(k);
    row << QStringLiteral("7.50");
    const Word first = find(row.first());
    QVERIFY(first.x > find(QStringLiteral("Ľubomír")).x);
    double x = first.x;
    // Each cell must lie on the first cell's line and to the right of the one before, so x moves
    // along the row. A cell that is missing has x = -1 and fails here by name.
    for (const QString &cell : row.mid(1)) {
        const Word w = find(cell);
        QVERIFY2(qAbs(w.y - first.y) < 2 && w.x > x, qPrintable(cell));
        x = w.x;
    }
    // The last day's time stands left of the worked days.
    double lastDay = 0;
    // find would give the first day, so the rightmost time of the first row is searched for here.
    for (const Word &w : words)
        if (w.text == QLatin1String("08:00") && qAbs(w.y - first.y) < 2)
            lastDay = qMax(lastDay, w.x);
    QVERIFY(lastDay < find(QStringLiteral("21.00")).x);

    // The colon is added by the template; the captions answered above have none.
    const Word processor = find(QStringLiteral("Spracoval:")), approver = find(QStringLiteral("Schválil:"));
    // Tells a missing caption from one that is merely in the wrong place.
    QVERIFY(processor.x >= 0 && approver.x >= 0);
    QVERIFY(qAbs(processor.y - approver.y) < 1 && processor.x < approver.x);
}

void TestRptTemplates::tableColumnOrder_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("records");
    QTest::addColumn<QStringList>("captions");
    // One word of each column caption, left to right; on page 1 the title stands above them and
    // every page repeats them.
    QTest::newRow("dailyOvertimePdf") << "dailyOvertimePdf" << 40
                                      << QStringList{"ID", "Skupina", "Meno", "Deň", "od", "do", "Počet", "Dôvod"};
    // With 60 records this report takes two sheets, so the repeated captions on the second are
    // checked too, as for the templates with 40 and 50 records.
    QTest::newRow("fundsstatus") << "fundsstatus" << 60
                                 << QStringList{"Meno", "Fund", "Unit", "Value1", "Value2", "Value3", "Value4"};
    QTest::newRow("presentpeople") << "presentpeople" << 5 << QStringList{"Zamestnanec", "Skupina", "Príchod"};
    QTest::newRow("entrancereport") << "entrancereport" << 50
                                    << QStringList{"ID", "Zamestnanec", "Skupina", "Príchod", "Prerušenie", "Typ",
                                                   "Vložil", "Vytvorené", "Poznámka"};
}

void TestRptTemplates::tableColumnOrder()
{
    QFETCH(QString, name);
    QFETCH(int, records);
    QFETCH(QStringList, captions);
    RptEngine engine;
    QVERIFY(engine.loadReport(QStringLiteral(":/reports/%1.xml").arg(name)));
    connectSample(engine, records);
    const QString pdf = QDir(m_out).filePath(name + QStringLiteral("-columns.pdf"));
    QVERIFY(engine.printToPdf(pdf));
    // The number of sheets is known once the report has been printed; pdftotext counts pages from
    // 1.
    for (int page = 1; page <= engine.totalSheets(); ++page) {
        const QList<Word> words = pageWords(pdf, page);
        // The first caption fixes the line and the starting point from which the others are
        // followed to the right.
        const auto first = std::find_if(words.cbegin(), words.cend(), [&](const Word &w) { return w.text == captions.first(); });
        QVERIFY2(first != words.cend(), qPrintable(QStringLiteral("page %1").arg(page)));
        double x = first->x;
        for (const QString &caption : captions.mid(1)) {
            // Takes the nearest match to the right of the previous caption, as the same word may
            // occur again further along. It stays -1 when there is none within 4 mm of the first
            // caption's height.
            double next = -1;
            for (const Word &w : words)
                if (w.text == caption && qAbs(w.y - first->y) < 4 && w.x > x && (next < 0 || w.x < next))
                    next = w.x;
            QVERIFY2(next > 0, qPrintable(QStringLiteral("'%1' not right of the caption before it on page %2").arg(caption).arg(page)));
            x = next;
        }
        if (page == 1) {
            // The title is looked for on page 1 only. Heights grow downwards, so a smaller y means
            // it stands above the captions.
            const auto title = std::find_if(words.cbegin(), words.cend(), [](const Word &w) { return w.text == QStringLiteral("Mesačný"); });
            QVERIFY(title != words.cend() && title->y < first->y);
        }
    }
}

// Defines main for this test, so it has to be built as a program separate from the expression
// tests, which have a main of their own.
QTEST_MAIN(TestRptTemplates)
#include "tst_rpttemplates.moc"
