// Locking a month on the closure screen: 500 people (default) with every day of last month, an
// attendance data record and a fund move per day, and an older open month to block.
//  1. the reference: one plain UPDATE of the same day rows' lock, rolled back;
//  2. the closure's state change to "zamknuté" with continuous closing (all four tables and
//     the older month, one transaction);
//  3. the attendance cards of every person streamed into one PDF against the entrance report's
//     rate in the same run, with the batched preparation also timed alone and the process's
//     memory; with --whole also the whole document held at once (each card read on its own) and
//     the texts of both PDFs compared.
//
//   TARVO_TEST_DB_ENV=build/testdb/server.env closure_benchmark [people=500] [--whole]
// (start the private server first: scripts/mariadb.sh start build/testdb)

#include "attencard.h"
#include "attencardpages.h"
#include "closurestates.h"
#include "rptengine.h"
#include "currentadmin.h"
#include "programstate.h"
#include "schemasetup.h"
#include "testdatabase.h"
#include "uiservices.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlQuery>

#include <cstdio>

namespace {

// Local start of day in epoch seconds, the form in which the day rows and the month's limits are
// stored and compared here.
qint64 midnight(const QDate &d)
{
    return d.startOfDay().toSecsSinceEpoch();
}

// Writes both months for each person and stops at the first failing batch. Months are kept as year
// * 100 + month, so March 2024 is 202403.
bool fill(QSqlDatabase &db, int people, const QDate &older, const QDate &month)
{
    // The fund refers to an `iid` that is not inserted here, so the key checks are off for this
    // one row and back on before the mass of the data.
    TestDb::exec(db, "SET FOREIGN_KEY_CHECKS = 0");
    TestDb::exec(db, "INSERT INTO funds (fid, iid) VALUES (1, 1)");
    TestDb::exec(db, "SET FOREIGN_KEY_CHECKS = 1");
    for (int uid = 1; uid <= people; ++uid) {
        TestDb::exec(db, "INSERT INTO people (uid, pid, name, surname, status) VALUES (?, ?, 'Meno', 'Priezvisko', 1)",
                     {uid, uid});
        // Three pairs of placeholder text and bind values grow in step, one tuple per day. The
        // values must be added in the order of the question marks, because the binding is by
        // position.
        QStringList a, d, f;
        QVariantList ab, dbinds, fb;
        // Runs from the first day of the older month to the last day of the newer one without a
        // gap; the upper limit itself is excluded.
        for (QDate day = older; day < month.addMonths(1); day = day.addDays(1)) {
            const qint64 t = midnight(day);
            a << "(?,?,?,1)";
            ab << uid << t << day.year() * 100 + day.month();
            d << "(?,3,?,3600)";
            // The record begins eight hours after the day's start and lasts 3,600 seconds.
            dbinds << uid << t + 8 * 3600;
            f << "(0,?,?,1,?,60)";
            fb << t << day.year() * 100 + day.month() << uid;
        }
        // One multi-row insert per table and person keeps the fixture quick. The month rows get
        // `oks` equal to `days`, matching the day rows written with ok = 1, and begin with no
        // locks.
        if (!TestDb::exec(db, "INSERT INTO atten (uid, `date`, month, ok) VALUES " + a.join(','), ab)
            || !TestDb::exec(db, "INSERT INTO atten_data (uid, iid, `from`, duration) VALUES " + d.join(','), dbinds)
            || !TestDb::exec(db, "INSERT INTO funds_move (type, day, month, fid, uid, value) VALUES " + f.join(','), fb)
            || !TestDb::exec(db, "INSERT INTO atten_month (uid, month, days, oks, locks) VALUES (?, ?, ?, ?, 0), (?, ?, ?, ?, 0)",
                             {uid, older.year() * 100 + older.month(), older.daysInMonth(), older.daysInMonth(), uid,
                              month.year() * 100 + month.month(), month.daysInMonth(), month.daysInMonth()}))
            return false;
    }
    return true;
}

// A line of /proc/self/status in kB ("VmRSS", "VmHWM").
qint64 memoryKb(const char *key)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    // For a line such as "VmRSS:  1234 kB" the key and its colon are cut off, the blanks trimmed,
    // and the first word, 1234, is the number. A key that isn't found gives 0, as does a system
    // without this file.
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(qstrlen(key) + 1).trimmed().split(' ').value(0).toLongLong();
    return 0;
}

// Pages per second of the entrance report, 500 records (as the report engine's benchmark).
double entranceRate()
{
    RptEngine engine;
    if (!engine.loadReport(QStringLiteral(":/reports/entrancereport.xml")))
        return 0;
    // The handler makes up a value for whatever field the report asks for, judging by its name.
    // Records 3, 13, 23 and so on get a long note, 50 of the 500, so that some rows have more text
    // to lay out.
    QObject::connect(&engine, &RptEngine::setValue, &engine, [](int rec, const QString &name, QVariant &value, int) {
        if (name.startsWith(QLatin1String("str")))
            value = QStringLiteral("Stĺpec %1").arg(name.mid(3));
        else if (name == QLatin1String("man"))
            value = QStringLiteral("Ľubomír Šťastný %1").arg(rec + 1);
        else if (name == QLatin1String("note"))
            value = rec % 10 == 3 ? QStringLiteral("poznámka k záznamu %1: opravený príchod po výpadku čítačky "
                                                   "pri hlavnom vchode, potvrdené vedúcim zmeny")
                                        .arg(rec)
                                  : QStringLiteral("poznámka k záznamu %1").arg(rec);
        else
            value = rec % 97;
    });
    QObject::connect(&engine, &RptEngine::setDSInfo, &engine, [](DataSetInfo &d) { d.recordCount = 500; });
    const QString file = QDir::temp().filePath(QStringLiteral("closure_benchmark_entrance.pdf"));
    engine.printToPdf(file);  // warm-up
    QElapsedTimer t;
    t.start();
    // Pages are summed over three prints and divided by their common time: 60 pages in 1,500 ms
    // would give 40 per second.
    int sheets = 0;
    for (int i = 0; i < 3; ++i) {
        engine.printToPdf(file);
        sheets += engine.totalSheets();
    }
    const qint64 ms = t.elapsed();
    QFile::remove(file);
    return ms ? sheets * 1000.0 / ms : 0;
}

// The PDF's text with the print time left out.
QString pdfText(const QString &file)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
    // An empty result stands for a failed conversion, be it that the tool is missing, takes over
    // ten minutes or returns an error.
    if (!p.waitForFinished(600000) || p.exitCode() != 0)
        return QString();
    // The pattern runs to the end of the line, so whatever the layout places to the right of the
    // print time is left out of the comparison too.
    static const QRegularExpression printed(QStringLiteral("Vytlačené: [^\\n]*"));
    return QString::fromUtf8(p.readAllStandardOutput()).replace(printed, QStringLiteral("<time>"));
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // An option in first place leaves the default: "--whole 300" runs with 500 people, "300
    // --whole" with 300.
    const int people = argc > 1 && argv[1][0] != '-' ? QString::fromLocal8Bit(argv[1]).toInt() : 500;
    qSetMessagePattern(QStringLiteral("%{if-critical}%{message}%{endif}"));
    const bool whole = app.arguments().contains(QStringLiteral("--whole"));
    // addMonths shortens the day where needed, so on 31 March 2024 this is 29 February; the next
    // two lines then give 1 February as the month to lock and 1 January as the older one.
    const QDate prev = QDate::currentDate().addMonths(-1);
    const QDate month(prev.year(), prev.month(), 1);
    const QDate older = month.addMonths(-1);
    QSqlDatabase db = TestDb::create(QStringLiteral("closure_bench"));
    QString error;
    if (!db.isOpen() || !SchemaSetup::createCurrent(db, &error)) {
        std::fprintf(stderr, "no database: %s %s\n", qPrintable(TestDb::lastError()), qPrintable(error));
        return 1;
    }
    QElapsedTimer t;
    t.start();
    if (!fill(db, people, older, month)) {
        std::fprintf(stderr, "fixture failed\n");
        return 1;
    }
    std::printf("fixture: %d people, %lld ms\n", people, t.elapsed());

    // 1. Reference: the day rows alone, one statement, undone.
    t.restart();
    // The transaction exists to be rolled back: the closure must find the same rows still
    // unlocked.
    db.transaction();
    QSqlQuery q(db);
    q.prepare(QStringLiteral("UPDATE atten SET `lock` = 3 WHERE `date` >= ? AND `date` < ?"));
    q.addBindValue(midnight(month));
    q.addBindValue(midnight(month.addMonths(1)));
    q.exec();
    // Has to be read before the rollback. For 500 people and a month of 29 days it is 14,500.
    const int refRows = q.numRowsAffected();
    db.rollback();
    // Read after the rollback, so undoing the update is part of the reference time.
    const qint64 reference = t.elapsed();

    // 2. The closure's state change.
    curAdmin.aid = 1;
    curAdmin.status = 2;
    ProgramState::setState(ProgramState::Normal);
    RecordingUiServices ui;
    // Nobody sits at the screen, so a Yes is queued in advance for a confirmation.
    ui.buttonAnswers << QMessageBox::Yes;
    ClosureStateChanger::Request r;
    QSqlQuery rows(db);
    // The request is built from the month rows that fill() wrote. The same list later supplies the
    // people for the cards, so both parts cover the same person-months.
    rows.exec(QStringLiteral("SELECT uid, days, oks FROM atten_month WHERE month = %1").arg(month.year() * 100 + month.month()));
    while (rows.next()) {
        ClosureRow row;
        row.uid = rows.value(0).toUInt();
        row.days = rows.value(1).toUInt();
        row.oks = rows.value(2).toUInt();
        r.rows << row;
    }
    // 3 is also the `lock` value that the reference update sets and that the count after the
    // change looks for.
    r.target = 3;
    r.level = 3;
    r.monthBegin = midnight(month);
    // The end is the first moment of the next month and is not part of the range, as in the
    // reference's `date` < ? condition.
    r.monthEnd = midnight(month.addMonths(1));
    r.adminId = 1;
    t.restart();
    const auto result = ClosureStateChanger(db).run(nullptr, r);
    const qint64 lock = t.elapsed();
    // Both counts come after the time is taken. They are printed for the reader and don't
    // influence the exit code, which goes by the changer's own result.
    const qint64 locked = TestDb::scalar(db, "SELECT COUNT(*) FROM atten WHERE `lock` = 3");
    const qint64 blocked = TestDb::scalar(db, "SELECT COUNT(*) FROM atten WHERE `lock` = 100");
    std::printf("reference (one UPDATE of %d day rows): %lld ms\n", refRows, reference);
    std::printf("lock %d person-months (%lld day rows locked, %lld older rows blocked): %lld ms, %s, %.1f x reference\n",
                int(r.rows.size()), locked, blocked, lock, result == ClosureStateChanger::Changed ? "changed" : "FAILED",
                reference ? double(lock) / double(reference) : 0.0);

    // 3. Attendance cards, against the entrance report's rate in the same run.
    const double entrance = entranceRate();
    QList<AttenCard::Person> cards;
    for (const ClosureRow &row : qAsConst(r.rows)) {
        AttenCard::Person p;
        p.uid = row.uid;
        p.pid = row.uid;
        p.fullName = QStringLiteral("Meno Priezvisko");
        cards << p;
    }
    const int monthKey = month.year() * 100 + month.month();
    const QString monthText = month.toString(QStringLiteral("MM / yyyy"));
    // Preparation alone: the batched reads and the shaping of every card.
    t.restart();
    {
        AttenCard card(&app);
        QList<QList<QPair<QString, QString>>> inters;
        // Steps through the people batch by batch; mid() shortens the last one when the number
        // doesn't divide evenly. Clearing the card first keeps earlier batches from piling up in
        // it. The data is dropped at the end, as only the time matters here.
        for (int i = 0; i < cards.size(); i += AttenCardPages::BatchSize) {
            card.clear();
            card.loadStored(cards.mid(i, AttenCardPages::BatchSize), monthKey, uint(r.monthBegin), uint(r.monthEnd), &inters);
        }
    }
    const qint64 prepare = t.elapsed();
    const qint64 rssBefore = memoryKb("VmRSS");
    const QString pdf = QDir::temp().filePath(QStringLiteral("closure_benchmark_cards.pdf"));
    t.restart();
    bool printed = false;
    int sheets = 0;
    {
        // The order of declaration matters: the pages work on the card and are attached to the
        // engine, and destruction in reverse order takes the engine down first and the card last.
        AttenCard card(&app);
        // Set before the title is asked for below, so the document title is made from a card that
        // already knows its month.
        card.month = monthText;
        AttenCardPages pages(card, cards, monthKey, uint(r.monthBegin), uint(r.monthEnd));
        RptEngine engine;
        engine.loadReport(QStringLiteral(":/reports/attencard.xml"));
        engine.setReportName(card.documentTitle());
        pages.attach(engine);
        printed = engine.printToPdf(pdf, false);
        sheets = engine.totalSheets();
    }
    const qint64 render = t.elapsed();
    // VmHWM is the highest value since the process started, not just during this print. It is read
    // before the --whole part so that the document held at once can't raise it.
    const qint64 peak = memoryKb("VmHWM");
    // The preparation happens during the streamed print, so this rate includes reading the data,
    // while the entrance report's made-up values cost next to nothing.
    const double rate = render ? sheets * 1000.0 / render : 0.0;
    std::printf("reference: entrance report %.1f pages/s\n", entrance);
    std::printf("%d attendance cards: preparation alone %lld ms; streamed print %lld ms with its preparation, "
                "%d pages, %.1f pages/s (%.2f x reference) (%s, %lld bytes); resident memory %lld MB before, "
                "peak %lld MB\n",
                int(cards.size()), prepare, render, sheets, rate, entrance > 0 ? rate / entrance : 0.0,
                printed ? "written" : "FAILED", QFileInfo(pdf).size(), rssBefore / 1024, peak / 1024);
    if (whole) {
        // The whole document at once, each card read on its own (as before streaming), and the
        // texts of both files compared.
        AttenCard card(&app);
        card.month = monthText;
        QDomDocument doc(QStringLiteral("report"));
        QDomElement root = doc.createElement(QStringLiteral("Reports"));
        root.setAttribute(QStringLiteral("lib"), QStringLiteral("RptEngine"));
        doc.appendChild(root);
        t.restart();
        int page = 0;
        // Pages are numbered from 1 in the order of loading. The engine later asks for the day
        // count by that page number, so one card object answers for everybody.
        for (const AttenCard::Person &p : qAsConst(cards)) {
            card.load(p, monthKey, uint(r.monthBegin), uint(r.monthEnd), nullptr);
            root.appendChild(card.adaptedPage(++page, doc));
        }
        const qint64 wholePrepare = t.elapsed();
        t.restart();
        RptEngine engine;
        // The handler fills a reference that the engine reads as soon as the signal returns, so
        // the call has to be direct; a queued one would come too late.
        QObject::connect(&engine, &RptEngine::setValue, &app,
                         [&card](int recNo, const QString &name, QVariant &value, int pg) { card.value(recNo, name, value, pg); },
                         Qt::DirectConnection);
        QObject::connect(&engine, &RptEngine::setDSInfo, &app,
                         [&card](DataSetInfo &info) { info.recordCount = card.dayCount(info.reportPage); }, Qt::DirectConnection);
        card.setEngine(engine);
        const QString wholePdf = QDir::temp().filePath(QStringLiteral("closure_benchmark_whole.pdf"));
        // The comma expression sets the title only once the document has loaded, and a failed load
        // skips the printing altogether.
        const bool ok = engine.loadReport(doc) && (engine.setReportName(card.documentTitle()), engine.printToPdf(wholePdf, false));
        const qint64 wholeRender = t.elapsed();
        // Both files must still exist here, which is why the streamed PDF is deleted only at the
        // end. The conversion runs after the rendering time is taken.
        const QString a = pdfText(pdf), b = pdfText(wholePdf);
        std::printf("whole document: preparation %lld ms, rendering %lld ms, %.1f pages/s (%s), peak %lld MB; "
                    "texts of both PDFs %s\n",
                    wholePrepare, wholeRender, wholeRender ? engine.totalSheets() * 1000.0 / wholeRender : 0.0,
                    ok ? "written" : "FAILED", memoryKb("VmHWM") / 1024,
                    a.isEmpty() ? "not compared (no pdftotext)" : a == b ? "equal" : "DIFFERENT");
        QFile::remove(wholePdf);
        // Two empty texts count as equal, so a machine without pdftotext can still finish with
        // success.
        printed = printed && ok && a == b;
    }
    QFile::remove(pdf);
    // Success depends on the state change and the PDFs, never on speed: a slow run still returns
    // 0.
    return result == ClosureStateChanger::Changed && printed ? 0 : 1;
}
