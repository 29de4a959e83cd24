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
    void fundsGroupedByEmployee();
    void attendanceCardFooterLines();

private:
    void connectSample(RptEngine &engine, int records);
    QTemporaryDir m_dir;
    QString m_out;
};

void TestRptTemplates::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // RPT_RENDER_DIR keeps the rendered files for a look.
    m_out = qEnvironmentVariable("RPT_RENDER_DIR", m_dir.path());
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(), "poppler-utils missing");
}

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
                               << QStringList{"Strana 1", "[", "]"} << "Mesačný" << QPointF(15, 10);
    QTest::newRow("dailyOvertimePdf") << "dailyOvertimePdf" << 40 << 2 << true
                                      << QStringList{"Počet hodín nadčasu", "Dôvod", "Ľubomír Šťastný 40", "Strana 2 / 2",
                                                     "Zamestnanec si uplatňuje náhradné voľno:", "hod."}
                                      << QStringList{"[sumar]"} << "Dôvod" << QPointF(5 + 920 / 4.0, 5 + 127 / 4.0);
    QTest::newRow("entrancereport") << "entrancereport" << 50 << 3 << true
                                    << QStringList{"Príchod", "Ľubomír Šťastný 50", "<while(1)", "O'Brien", "Strana 3 / 3"}
                                    << QStringList{} << "Ľubomír" << QPointF(6, 10 + (103 + 40) / 4.0);
    QTest::newRow("fundsstatus") << "fundsstatus" << 60 << 2 << false
                                 << QStringList{"Meno a priezvisko", "Ľubomír Šťastný 60", "Strana 1 / 2", "Strana 2 / 2"}
                                 << QStringList{} << "Mesačný" << QPointF(15, 10 + 34 / 4.0);
    QTest::newRow("monthattensheet") << "monthattensheet" << 45 << 2 << true
                                     << QStringList{"Meno a priezvisko", "Ľubomír Šťastný 45", "1 234.50", "1 278.50",
                                                    "Spracoval:"}
                                     << QStringList{"Strana"} << "Mesačný" << QPointF(15, 5);
    QTest::newRow("monthsumint") << "monthsumint" << 10 << 1 << true
                                 << QStringList{"Skratky:", "OČR – ošetrovanie", "Ľubomír Šťastný 10", "Strana 1 / 1"}
                                 << QStringList{} << "Skratky:" << QPointF(5, 5 + 100 / 4.0);
    QTest::newRow("presentpeople") << "presentpeople" << 5 << 1 << false
                                   << QStringList{"Ľubomír Šťastný 5", "Zamestnanec", "Nadriadený:"}
                                   << QStringList{"Strana"} << "Mesačný" << QPointF(15, 10);
    QTest::newRow("qrCards") << "qrCards" << 7 << 2 << false
                             << QStringList{"Ľubomír Šťastný 1", "Ľubomír Šťastný 7", "106"}
                             << QStringList{"Vytlačené"} << "Ľubomír" << QPointF(10 + 12 / 4.0, 10 + 12 / 4.0);
    QTest::newRow("vouchers") << "vouchers" << 12 << 1 << false
                              << QStringList{"Výroba – smena A", "Stravné lístky spolu:", "zamestnancov 42", "SJ 117"}
                              << QStringList{"Strana"} << "Výroba" << QPointF(15, 10);
    QTest::newRow("sumrepmn") << "sumrepmn" << 3 << 1 << true << QStringList{"Ľubomír Šťastný 3", "1 236.50"}
                              << QStringList{"Strana"} << "Mesačný" << QPointF(15, 5);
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
    QVERIFY2(engine.loadReport(QStringLiteral(":/reports/%1.xml").arg(name)), qPrintable(engine.lastError()));
    connectSample(engine, records);
    const QString pdf = QDir(m_out).filePath(name + QStringLiteral(".pdf"));
    QVERIFY(engine.printToPdf(pdf));
    QCOMPARE(engine.totalSheets(), pages);
    QCOMPARE(pdfPageCount(pdf), pages);

    const QString text = runTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    QString flat = text;
    flat.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
    for (const QString &t : texts)
        QVERIFY2(flat.contains(t), qPrintable(QStringLiteral("missing '%1' in:\n%2").arg(t, text.left(3000))));
    for (const QString &t : absent)
        QVERIFY2(!flat.contains(t), qPrintable(QStringLiteral("unexpected '%1'").arg(t)));

    // Word boxes of the first page: the anchor word must sit where the template puts it.
    const QString bbox = runTool(QStringLiteral("pdftotext"),
                                 {QStringLiteral("-bbox"), QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                  QStringLiteral("1"), pdf, QStringLiteral("-")});
    const QRegularExpression word(QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\"[^>]*>([^<]*)</word>"));
    bool found = false;
    auto it = word.globalMatch(bbox);
    const double mm = 72.0 / 25.4;
    while (it.hasNext() && !found) {
        const auto m = it.next();
        if (m.captured(3) != anchor)
            continue;
        const double x = m.captured(1).toDouble() / mm, y = m.captured(2).toDouble() / mm;
        if (qAbs(x - anchorMm.x()) < 3.0 && qAbs(y - anchorMm.y()) < 6.0)
            found = true;
    }
    QVERIFY2(found, qPrintable(QStringLiteral("'%1' not near %2,%3 mm").arg(anchor).arg(anchorMm.x()).arg(anchorMm.y())));

    // First page as a picture: orientation and an A4 sheet that is neither blank nor black.
    const QString png = QDir(m_out).filePath(name);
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
    const double share = double(dark) / (image.width() * image.height());
    QVERIFY2(share > 0.002 && share < 0.35, qPrintable(QString::number(share)));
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
    // A standards-mode page titled with the report's name, lengths with units.
    QVERIFY2(html.startsWith(QLatin1String("<!DOCTYPE html>\n<html><head><meta charset=\"UTF-8\">"
                                           "<title>entrancereport</title></head><body>")), qPrintable(html.left(200)));
    QVERIFY(html.endsWith(QLatin1String("</body></html>\n")));
    // A caller's note is text, escaped for the page.
    QVERIFY(html.contains(QLatin1String("&lt;while(1){}&gt; O&#39;Brien")));
    QVERIFY(!html.contains(QLatin1String("<while")));
    QVERIFY(html.contains(QStringLiteral("Ľubomír Šťastný 4")));

    // Rows of the table: each record's cells share one top, records follow each other by the row
    // height, and the columns keep the header's left edges.
    const QRegularExpression div(QStringLiteral("<div style='[^']*left: (\\d+)px;top: (\\d+)px;width: (\\d+)px;[^']*'>([^<]*)</div>"));
    QMap<int, QList<QPair<int, QString>>> rows;
    auto it = div.globalMatch(html);
    while (it.hasNext()) {
        const auto m = it.next();
        if (!m.captured(4).isEmpty())  // not the row's empty frame
            rows[m.captured(2).toInt()].append({m.captured(1).toInt(), m.captured(4)});
    }
    QList<int> dataTops;
    for (auto r = rows.cbegin(); r != rows.cend(); ++r)
        if (r.value().size() == 9 && r.value().first().second.startsWith(QStringLiteral(" Ľubomír")))
            dataTops.append(r.key());
    QCOMPARE(dataTops.size(), 4);
    for (int i = 1; i < dataTops.size(); ++i)
        QCOMPARE(dataTops.at(i) - dataTops.at(i - 1), 30);
    int headerTop = -1;
    for (auto r = rows.cbegin(); r != rows.cend(); ++r)
        if (!r.value().isEmpty() && r.value().first().second == QStringLiteral("Zamestnanec"))
            headerTop = r.key();
    QVERIFY(headerTop >= 0);
    QList<int> headerLefts, dataLefts;
    for (const auto &c : rows.value(headerTop))
        headerLefts << c.first;
    for (const auto &c : rows.value(dataTops.first()))
        dataLefts << c.first;
    QCOMPARE(dataLefts, headerLefts);
    QCOMPARE(headerTop + 40, dataTops.first());
}

// With grouping on, the records of each employee come under a header with the employee's name.
void TestRptTemplates::fundsGroupedByEmployee()
{
    RptEngine engine;
    QVERIFY(engine.loadReport(QStringLiteral(":/reports/fundsstatus.xml")));
    connect(&engine, &RptEngine::setValue, &engine, [](int rec, const QString &name, QVariant &value, int) {
        const int person = rec / 3;
        if (name == QLatin1String("grouping"))
            value = 10 + person;
        else if (name == QLatin1String("name"))
            value = QStringLiteral("Šimon Ďurček %1").arg(person);
        else if (name == QLatin1String("fund"))
            value = QStringLiteral("Fond %1").arg(rec);
        else
            value = sampleValue(name, rec);
    });
    connect(&engine, &RptEngine::setDSInfo, &engine, [](DataSetInfo &d) { d.recordCount = 9; });
    const QString file = QDir(m_out).filePath(QStringLiteral("fundsgrouped.html"));
    QVERIFY(engine.printToHtml(file));
    QFile f(file);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(f.readAll());
    QStringList order;
    const QRegularExpression div(QStringLiteral(">(Šimon Ďurček \\d|Fond \\d)</div>"));
    auto it = div.globalMatch(html);
    while (it.hasNext())
        order << it.next().captured(1);
    QCOMPARE(order, (QStringList{"Šimon Ďurček 0", "Fond 0", "Fond 1", "Fond 2", "Šimon Ďurček 1", "Fond 3", "Fond 4",
                                 "Fond 5", "Šimon Ďurček 2", "Fond 6", "Fond 7", "Fond 8"}));
}

// The printing form adds one footer line per interruption type with the template builder.
void TestRptTemplates::attendanceCardFooterLines()
{
    RptXml builder(QStringLiteral(":/reports/attencard.xml"));
    builder.SetActiveBand(QStringLiteral("MasterFooterBand"), 1);
    const QStringList types{"Dovolenka", "Lekár", "Služobná cesta"};
    for (int i = 0; i < types.size(); ++i) {
        builder.writeRptField(i + 1, QStringLiteral("mfh_prerus"), QStringLiteral("pattern1"), types.at(i));
        builder.writeRptField(i + 1, QStringLiteral("mfh_celkom"), QStringLiteral("pattern2"), QStringLiteral("[sum%1]").arg(i));
    }
    QDomDocument doc = builder.document.cloneNode(true).toDocument();
    RptEngine engine;
    QVERIFY(engine.loadReport(doc));
    connectSample(engine, 30);
    const QString pdf = QDir(m_out).filePath(QStringLiteral("attencard-lines.pdf"));
    QVERIFY(engine.printToPdf(pdf));
    QString text = runTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    text.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
    QVERIFY2(text.contains(QStringLiteral("Dovolenka 9")) && text.contains(QStringLiteral("Služobná cesta 9")), qPrintable(text));
}

QTEST_MAIN(TestRptTemplates)
#include "tst_rpttemplates.moc"
