// Renders a 500-record report of several sheets to PDF and HTML and prints the rates.
// Usage: bench_reportengine [output folder]  (keeps one PDF and one HTML of each report there)
#include "rptengine.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLocale>
#include <QTemporaryDir>
#include <QTextStream>

// Feeds a report engine with made-up values and measures how fast it renders two built-in reports.
// answer() connects the engine's two questions, how many records there are and what a named field
// holds in a given record, to lambdas, so it must run before the first print. main() then prints
// each report once to the output folder, outside the timing, and five times to a temporary folder
// against the clock, first as PDF and then as HTML.
static void answer(RptEngine &engine, int records)
{
    QObject::connect(&engine, &RptEngine::setValue, &engine, [](int rec, const QString &name, QVariant &value, int) {
        if (name.startsWith(QLatin1String("str")))
            value = QStringLiteral("Stĺpec %1").arg(name.mid(3));
        else if (name == QLatin1String("man"))
            value = QStringLiteral("Ľubomír Šťastný %1").arg(rec + 1);
        else if (name == QLatin1String("note"))
            // Every tenth note takes several lines, and its row grows.
            value = rec % 10 == 3 ? QStringLiteral("poznámka k záznamu %1: opravený príchod po výpadku čítačky "
                                                   "pri hlavnom vchode, potvrdené vedúcim zmeny")
                                        .arg(rec)
                                  : QStringLiteral("poznámka k záznamu %1").arg(rec);
        else
            value = rec % 97;
    });
    // The count is captured by value because the lambda is called long after answer() has
    // returned.
    QObject::connect(&engine, &RptEngine::setDSInfo, &engine, [records](DataSetInfo &d) { d.recordCount = records; });
}

int main(int argc, char **argv)
{
    // Has to precede QApplication, which picks its platform plug-in on construction. A platform
    // set by the caller is kept.
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    // Dates printed as the Slovak program prints them (the pages kept in docs/ come from here).
    QLocale::setDefault(QLocale(QLocale::Slovak, QLocale::Slovakia));
    QTextStream out(stdout);
    QTemporaryDir temp;
    // Without an argument the kept files go to the temporary folder as well and vanish with it.
    const QDir dir(argc > 1 ? QString::fromLocal8Bit(argv[1]) : temp.path());
    const int records = 500;
    const int rounds = 5;
    for (const QString &name : {QStringLiteral("entrancereport"), QStringLiteral("monthattensheet")}) {
        // A fresh engine for each report; calling answer() twice on one engine would connect the
        // lambdas twice.
        RptEngine engine;
        if (!engine.loadReport(QStringLiteral(":/reports/%1.xml").arg(name)))
            return 1;
        answer(engine, records);
        engine.printToPdf(dir.filePath(name + QStringLiteral(".pdf")));
        engine.printToHtml(dir.filePath(name + QStringLiteral(".html")));
        QElapsedTimer timer;
        timer.start();
        int sheets = 0;
        for (int i = 0; i < rounds; ++i) {
            if (!engine.printToPdf(temp.filePath(QStringLiteral("bench%1.pdf").arg(i))))
                return 1;
            // Adds up over the rounds: 5 reports of 40 sheets make 200, which is divided by the
            // rounds for display but used whole for the rate.
            sheets += engine.totalSheets();
        }
        const double pdfSeconds = timer.elapsed() / 1000.0;
        timer.restart();
        for (int i = 0; i < rounds; ++i)
            engine.printToHtml(temp.filePath(QStringLiteral("bench%1.html").arg(i)));
        const double htmlSeconds = timer.elapsed() / 1000.0;
        // With 200 sheets in 2.0 s this prints 100.0 pages/s and 400 ms per report.
        out << name << ": " << records << " records, " << sheets / rounds << " sheets per report; PDF "
            << QString::number(sheets / pdfSeconds, 'f', 1) << " pages/s ("
            << QString::number(pdfSeconds / rounds * 1000, 'f', 0) << " ms per report); HTML "
            << QString::number(htmlSeconds / rounds * 1000, 'f', 0) << " ms per report\n";
    }
    return 0;
}
