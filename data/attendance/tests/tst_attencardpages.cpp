// Attendance cards read in batches and streamed page by page against the cards read one person
// at a time and printed as one whole document: the same records and the same PDF text; the
// card's summary labels printed whole in every language.
#include "attencard.h"
#include "attencardpages.h"
#include "keptprints.h"
#include "rptengine.h"
#include "schemasetup.h"
#include "testdatabase.h"
#include "timehelpers.h"

#include <QDateTime>
#include <QDir>
#include <QLibraryInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

using TestDb::exec;

namespace {
// Local midnight, the form in which the day rows keep their date. Callers step by QDate and
// convert each day anew rather than adding 86400 seconds, which would miss midnight after a change
// to or from summer time.
qint64 midnight(const QDate &d)
{
    return QDateTime(d, QTime(0, 0)).toSecsSinceEpoch();
}

// A 31-day month in the past, so the rules for days still to come do not touch the tests built on
// it; those tests use the current month instead.
const QDate Month(2024, 3, 1);

// The PDF's text without the print time.
QString pdfText(const QString &file)
{
    // Needs `pdftotext` on the path. A tool that is missing, fails or takes over a minute gives an
    // empty text, so a caller comparing two texts has to check first that one of them has content.
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return QString();
    // Cuts from the label to the end of its line and puts the bare label back: the time differs
    // between two prints, but a print that lost the label itself still compares as different.
    static const QRegularExpression printed(QStringLiteral("Vytlačené: [^\\n]*"));
    return QString::fromUtf8(p.readAllStandardOutput()).replace(printed, QStringLiteral("Vytlačené"));
}

// The program's translation of `language` compiled from its source, loaded into `translator`.
bool loadTranslation(QTranslator &translator, const QString &language, const QString &folder)
{
    // The source tree comes from the environment variable; when it is unset the path points
    // nowhere useful, lrelease fails and the function returns false.
    const QString ts = qEnvironmentVariable("TARVO_SOURCE_DIR") + QStringLiteral("/resources/translations/tarvo_%1.ts").arg(language);
    const QString qm = QDir(folder).filePath(QStringLiteral("tarvo_%1.qm").arg(language));
    QProcess p;
    p.start(QLibraryInfo::path(QLibraryInfo::BinariesPath) + QStringLiteral("/lrelease"),
            {QStringLiteral("-silent"), ts, QStringLiteral("-qm"), qm});
    // The order matters: the .qm file is loaded only after lrelease has ended with code 0, so a
    // half-written or absent file is not read.
    return p.waitForFinished(60000) && p.exitCode() == 0 && translator.load(qm);
}
// A word and its place on the page. In the tool's output y grows downwards from the top edge, so a
// larger y means lower on the page.
struct Word
{
    double x;
    double y;
    QString text;
};

// The words of page 1 with their top-left corners in the PDF's points.
QList<Word> pageWords(const QString &pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-f"), QStringLiteral("1"),
                                          QStringLiteral("-l"), QStringLiteral("1"), pdf, QStringLiteral("-")});
    // Stays empty when the tool fails; the lookups in cardLayout() then find nothing and its
    // checks fail.
    QList<Word> out;
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return out;
    // Captures the left edge, the top edge and the text; `[^>]*` skips the right and bottom edges,
    // which the layout checks do not need.
    static const QRegularExpression word(QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\"[^>]*>([^<]*)</word>"));
    auto it = word.globalMatch(QString::fromUtf8(p.readAllStandardOutput()));
    while (it.hasNext()) {
        const auto m = it.next();
        out.append({m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3)});
    }
    return out;
}
} // namespace

// Qt Test runs the private slots in the order of declaration, initTestCase() first, and calls a
// slot once per row of its `_data` twin. The slots share one database and leave their rows in it,
// so a slot that adds people takes uids no other slot uses: 4, then 10 and 11, then 6 to 8.
class TestAttenCardPages : public QObject
{
    Q_OBJECT

    QSqlDatabase db;
    // One folder for the PDFs of the whole run, removed with this object; slots therefore give
    // their files different names.
    QTemporaryDir dir;
    QList<AttenCard::Person> people;
    // The month's bounds: midnight of 1 March and midnight of 1 April, the first moment after the
    // month.
    const uint begin = uint(midnight(Month));
    const uint end = uint(midnight(Month.addMonths(1)));

private slots:
    // Person 3 joins on the 10th and has the richest month; person 2 has neither days nor a
    // month record; person 1 has days with notes and interruptions of three kinds.
    void initTestCase()
    {
        // The macro introduces `created`; the handle is kept in the member because the later slots
        // read and write through it.
        TARVO_TEST_DATABASE(created, "attencardpages");
        db = created;
        QString error;
        QVERIFY2(SchemaSetup::createCurrent(db, &error), qPrintable(error));
        QVERIFY(exec(db, "INSERT INTO inters (iid, name, shortcut) VALUES (505, 'Lekár', 'LK'), (506, 'Dovolenka', 'DV')"));
        // The pid is the uid plus 100 (person 3 has 103), so a query that mixes up the two numbers
        // does not find its person by chance.
        for (uint uid : {1u, 2u, 3u})
            QVERIFY(exec(db, "INSERT INTO people (uid, pid, name, surname, status) VALUES (?, ?, 'Meno', 'Priezvisko', 1)",
                         {uid, uid + 100}));
        // Person 2 is left out on purpose: a person without rows must keep an empty place in the
        // batch instead of shifting the people after him.
        for (uint uid : {1u, 3u}) {
            for (QDate d = Month; d < Month.addMonths(1); d = d.addDays(1)) {
                const qint64 t = midnight(d);
                // Values vary by day so that shifted or swapped days show. Person 1 enters at
                // 28860 s (08:01), and on days 7, 14, 21 and 28 the entry is 0. The saldo is day *
                // 60 - 900: negative up to the 14th, zero on the 15th, 960 s on the 31st. Day 3
                // carries a note of 81 characters, and days divisible by 5 an interruption text.
                QVERIFY(exec(db, "INSERT INTO atten (uid, `date`, month, dom, dow, ok, entry, `leave`, total, work, saldo, "
                                 "fond, note, inters, freeDay) VALUES (?, ?, 202403, ?, ?, 1, ?, ?, ?, ?, ?, 28800, ?, ?, ?)",
                             {uid, t, d.day(), d.dayOfWeek(), d.day() % 7 ? 28800 + uid * 60 : 0, 57600 + d.day() * 60,
                              28800 + d.day() * 60, 28800, d.day() * 60 - 900, d.day() == 3 ? QStringLiteral("poznámka ").repeated(9) : QString(),
                              d.day() % 5 ? QString() : QStringLiteral("[L 01:00]"), d.dayOfWeek() > 5 ? 1 : 0}));
            }
            // The month's total, -9000 s times the uid, deliberately disagrees with the last day's
            // saldo of 960 s, so a test can tell from which of the two a printed value was taken.
            QVERIFY(exec(db, "INSERT INTO atten_month (uid, month, status, days, oks, work, night, vouchers, fond, "
                             "totalSaldo, refFund) VALUES (?, 202403, 0, 31, 31, ?, 3600, 20, 633600, ?, ?)",
                         {uid, 600000 + uid, -9000 * int(uid), uid == 3 ? 1 : 0}));
            // Two rows of 505 test the reading of a repeated type, and the last row is marked
            // deleted. Durations are multiplied by the uid: the first 505 row is 1 hour for person
            // 1 and 3 hours for person 3, so totals given to the wrong person would differ.
            for (const auto &[iid, day, duration, del] : {std::tuple{505, 4, 3600, 0}, {505, 12, 1800, 0}, {506, 20, 28800, 0},
                                                          {1001, 7, 600, 0}, {2, 8, 1200, 0}, {506, 21, 28800, 1}})
                QVERIFY(exec(db, "INSERT INTO atten_data (uid, iid, `from`, duration, del) VALUES (?, ?, ?, ?, ?)",
                             {uid, iid, midnight(Month.addDays(day - 1)) + 36000, duration * int(uid), del}));
        }
        // Person 3's working-time account as it stands now.
        QVERIFY(exec(db, "UPDATE people SET wta = 5400 WHERE uid = 3"));
        // Not in uid order: index 0 is person 3, index 1 person 1 and index 2 person 2. The tests
        // address people by these positions, and a batch that returned them sorted by uid would
        // fail the comparison.
        for (uint uid : {3u, 1u, 2u}) {
            AttenCard::Person p;
            p.uid = uid;
            p.pid = uid + 100;
            p.fullName = QStringLiteral("Osoba %1").arg(uid);
            p.group = QStringLiteral("Denná");
            // The 10th of March for person 3, which puts days 1 to 9 outside his employment; 0 for
            // the others, whose month has no such days.
            p.begin = uid == 3 ? uint(midnight(Month.addDays(9))) : 0;
            people << p;
        }
    }

    // Both settings of the filter are compared, since the batch and the single read must each
    // apply it alike.
    void batchReadEqualsOneByOne_data()
    {
        QTest::addColumn<bool>("hidePseudo");
        QTest::newRow("all types") << false;
        QTest::newRow("without the calculation's own") << true;
    }

    void batchReadEqualsOneByOne()
    {
        QFETCH(bool, hidePseudo);
        // Declared before the cards, so it is destroyed after them.
        QObject owner;
        AttenCard single(&owner), batch(&owner);
        single.hidePseudoInters = batch.hidePseudoInters = hidePseudo;
        // One list per person, each holding pairs of texts, in the order of `people`.
        QList<QList<QPair<QString, QString>>> singleInters, batchInters;
        for (const AttenCard::Person &p : std::as_const(people)) {
            // Zero is a success here: person 2 has no days, and only a negative result means a
            // failed read.
            QVERIFY(single.load(p, 202403, begin, end, nullptr) >= 0);
            // Taken right after each load, because `interRows` holds the person just read, whereas
            // `dayLists` and `sumsList` grow by one entry per load and can be compared once at the
            // end.
            singleInters << single.interRows;
        }
        QVERIFY(batch.loadStored(people, 202403, begin, end, &batchInters));
        // The whole lists are compared, so the number of people, their order and every stored
        // field must agree, not just the values checked below.
        QCOMPARE(batch.dayLists, single.dayLists);
        QCOMPARE(batch.sumsList, single.sumsList);
        QCOMPARE(batchInters, singleInters);
        // The comparisons above would also pass if both reads were wrong in the same way, so fixed
        // expectations follow. Person 3 gets 31 days although he joined on the 10th: earlier days
        // stay in the list.
        QCOMPARE(batch.dayLists.at(0).size(), 31);
        QVERIFY(batch.dayLists.at(2).isEmpty());
        // Index 1 is person 1; hiding the calculation's own types takes one of his three rows
        // away.
        QCOMPARE(batchInters.at(1).size(), hidePseudo ? 2 : 3);
        // The account of 5400 s set for person 3 reads as 01:30; person 1, whose account was not
        // set, reads as 00:00.
        QCOMPARE(batch.sumsList.at(0).value(QStringLiteral("wtaNow")).toString(), QStringLiteral("01:30"));
        QCOMPARE(batch.sumsList.at(1).value(QStringLiteral("wtaNow")).toString(), QStringLiteral("00:00"));
    }

    void streamedPdfEqualsWholeDocument()
    {
        QObject owner;
        AttenCard whole(&owner);
        whole.month = QStringLiteral("03 / 2024");
        // The reference print: one document with a page element per person under a single root,
        // built completely before the engine sees it.
        QDomDocument doc(QStringLiteral("report"));
        QDomElement root = doc.createElement(QStringLiteral("Reports"));
        doc.appendChild(root);
        int page = 0;
        // The loads add up in `whole`, so the page number, counted from 1, and the person's
        // position in its lists advance together.
        for (const AttenCard::Person &p : std::as_const(people)) {
            QVERIFY(whole.load(p, 202403, begin, end, nullptr) >= 0);
            root.appendChild(whole.adaptedPage(++page, doc));
        }
        RptEngine wholeEngine;
        // The engine asks for values while it prints and takes the answer through the reference
        // `v`. The lambda refers to `whole`, which is declared before the engine and so outlives
        // it.
        connect(&wholeEngine, &RptEngine::setValue, &wholeEngine,
                [&whole](int rec, const QString &name, QVariant &v, int pg) { whole.value(rec, name, v, pg); });
        // Tells the engine how many day rows the page it is on has; people differ here, as person
        // 2 has none.
        connect(&wholeEngine, &RptEngine::setDSInfo, &wholeEngine,
                [&whole](DataSetInfo &d) { d.recordCount = whole.dayCount(d.reportPage); });
        whole.setEngine(wholeEngine);
        QVERIFY(wholeEngine.loadReport(doc));
        const QString wholePdf = dir.filePath(QStringLiteral("whole.pdf"));
        QVERIFY(wholeEngine.printToPdf(wholePdf));

        // A fresh card with nothing loaded: its data has to come through `pages` during printing,
        // not from the reference above.
        AttenCard card(&owner);
        card.month = whole.month;
        AttenCardPages pages(card, people, 202403, begin, end);
        RptEngine engine;
        QVERIFY(engine.loadReport(QStringLiteral(":/reports/attencard.xml")));
        // Attached once the template is loaded and before printing starts, since the engine gets
        // the people's data from `pages`.
        pages.attach(engine);
        const QString streamed = dir.filePath(QStringLiteral("streamed.pdf"));
        QVERIFY(engine.printToPdf(streamed));
        // Asked in addition to the result of printToPdf(), so an error noted by the page source is
        // not hidden behind a PDF that was written.
        QVERIFY(!pages.failed());
        const QString text = pdfText(streamed);
        // Must come before the comparison: if `pdftotext` failed both times, two empty texts would
        // be equal. It also proves that a person and a named interruption reached the paper.
        QVERIFY(text.contains(QStringLiteral("Osoba 3")) && text.contains(QStringLiteral("Lekár")));
        QCOMPARE(text, pdfText(wholePdf));
        // Equal text could still be spread over a different number of sheets, so the totals are
        // compared too.
        QCOMPARE(engine.totalSheets(), wholeEngine.totalSheets());
    }

    // The card's layout: the title in the bar above the person, the day columns in their order
    // (night work after the shift), the employee signing left of the superior.
    void cardLayout()
    {
        QObject owner;
        AttenCard card(&owner);
        card.month = QStringLiteral("03 / 2024");
        // A single person gives a single card to measure; pageWords() reads page 1 only.
        AttenCardPages pages(card, {people.at(0)}, 202403, begin, end);
        RptEngine engine;
        QVERIFY(engine.loadReport(QStringLiteral(":/reports/attencard.xml")));
        pages.attach(engine);
        const QString pdf = dir.filePath(QStringLiteral("layout.pdf"));
        QVERIFY(engine.printToPdf(pdf));
        const QList<Word> words = pageWords(pdf);
        // Finds the first word equal to `text` as a whole. A missing word gets the corner -1, -1,
        // which lies outside the page and makes the comparisons below fail instead of passing
        // unnoticed.
        const auto first = [&words](const QString &text) {
            for (const Word &w : words)
                if (w.text == text)
                    return w;
            return Word{-1, -1, QString()};
        };
        const Word title = first(QStringLiteral("Mesačný"));
        const Word name = first(QStringLiteral("Osoba"));
        // A missing title fails the first condition; a missing name has y = -1 and fails the
        // second.
        QVERIFY(title.y >= 0 && name.y > title.y);
        QVERIFY2(title.x < first(QStringLiteral("Mesiac:")).x, "the month stands right of the title");
        double x = -1;
        // -1 also marks that no heading has been seen yet, so the first one is not compared for
        // height.
        double y = -1;
        for (const char *heading : {"Deň", "Príchod", "Odchod", "Práca", "Zm.", "Nočná", "SL", "Obed", "Rozdiel", "Saldo"}) {
            const Word w = first(QString::fromUtf8(heading));
            // Each heading must start right of the one before it. One that is missing has x = -1
            // and fails, the first included, because `x` starts at -1 and the comparison is
            // strict.
            QVERIFY2(w.x > x, heading);
            if (y >= 0)
                QVERIFY2(qAbs(w.y - y) < 8, heading);
            // The next heading is measured against this one, so the 8 points of allowed height
            // difference apply between neighbours, not across the whole row.
            x = w.x;
            y = w.y;
        }
        const Word employee = first(QStringLiteral("Zamestnanec:"));
        const Word superior = first(QStringLiteral("Nadriadený:"));
        // A missing employee label fails the first condition, a missing superior label the second;
        // the next check allows the two 4 points of difference in height.
        QVERIFY(employee.x >= 0 && superior.x > employee.x);
        QVERIFY(qAbs(employee.y - superior.y) < 4);
    }

    // Every label of the card's summary prints whole, on one line of its cell, in each
    // language; the carried saldo prints the month's last day saldo.
    void summaryLabelsWhole_data()
    {
        QTest::addColumn<QString>("language");
        // The source texts are Slovak, so this row loads no translation and expects the sources
        // themselves.
        QTest::newRow("Slovak") << QString();
        QTest::newRow("English") << QStringLiteral("en");
        QTest::newRow("German") << QStringLiteral("de");
    }

    void summaryLabelsWhole()
    {
        QFETCH(QString, language);
        QTranslator translator;
        if (!language.isEmpty())
            QVERIFY(loadTranslation(translator, language, dir.path()));
        QObject owner;
        AttenCard card(&owner);
        // The translator is given to the card and not installed in the application: texts that
        // asked the application for a translation would stay Slovak and be caught at the end of
        // this test.
        card.setTranslator(&translator);
        card.month = QStringLiteral("03 / 2024");
        card.advancedOvertime = true;
        AttenCardPages pages(card, {people.at(0)}, 202403, begin, end);
        RptEngine engine;
        QVERIFY(engine.loadReport(QStringLiteral(":/reports/attencard.xml")));
        pages.attach(engine);
        // The language is part of the name, so the three runs do not overwrite each other's card.
        const QString pdf = dir.filePath(QStringLiteral("card-%1.pdf").arg(language.isEmpty() ? QStringLiteral("sk") : language));
        QVERIFY(engine.printToPdf(pdf));
        TestPrints::keep(pdf);
        const QString text = pdfText(pdf);
        // Gives the label expected on paper: the translation in the card's context, or the source
        // when there is none, as in the Slovak run with its empty translator.
        const auto tr = [&translator](const char *source) {
            const QString t = translator.translate("AttenCard", source);
            return t.isEmpty() ? QString::fromUtf8(source) : t;
        };
        const QStringList lines = text.split(QLatin1Char('\n'));
        // The extracted text keeps the lines of the layout, so a label wrapped inside its cell is
        // split between two lines and is not found.
        const auto onOneLine = [&lines](const QString &label) {
            for (const QString &line : lines)
                if (line.contains(label))
                    return true;
            return false;
        };
        for (const char *label : {"Prerušenie", "Celkový čas", "Odpracovaný čas", "Spolu", "Pohotovosť", "Hodnota",
                                  "Pracovné dni", "Odpracované sviatky", "Príplatkový čas", "Odpracovaná", "Neodpracovaná",
                                  "Prenášané saldo", "Stravných lístkov", "Týždenný fond", "Mesačný fond", "Pracovných dní",
                                  "Referenčný týždenný fond", "Referenčný mesačný fond", "Plánované saldo", "Preplatené",
                                  "Zrušené", "Zamestnanec", "Nadriadený"})
            QVERIFY2(onOneLine(tr(label)), qPrintable(tr(label)));
        // Column captions of narrow columns, whole in their cells.
        for (const char *caption : {"Príchod", "Odchod", "Rozdiel", "Prerušenia"}) {
            // A caption may have a shorter translation of its own under this disambiguation;
            // without one the card's general translation is expected, and without that the source.
            const QString t = translator.translate("AttenCard", caption, "column caption");
            const QString label = t.isEmpty() ? tr(caption) : t;
            QVERIFY2(onOneLine(label), qPrintable(label));
        }
        // The label is escaped because translated text may hold characters special to a pattern.
        // The value may be negative and its hours may have more than two digits.
        const QRegularExpression carried(QStringLiteral("%1:\\s+-?\\d+:\\d\\d").arg(QRegularExpression::escape(tr("Prenášané saldo"))));
        QVERIFY2(text.contains(carried), qPrintable(text));
        // The day rows' and interruptions' texts of the card's own models in the card's language
        // too, with no translator of the program installed: the days outside the employment and
        // the calculation's rounding.
        for (const auto &[context, source] : {std::pair<const char *, const char *>{"AttendanceSqlModel", "mimo pracovný pomer"},
                                              {"QObject", "zaokrúhlenie"}}) {
            // These texts belong to other contexts than the card's. Person 3 is used because his
            // days 1 to 9 fall outside the employment and so print the first of them.
            const QString t = translator.translate(context, source);
            const QString shown = t.isEmpty() ? QString::fromUtf8(source) : t;
            // The translated text has to be present and, in a language other than Slovak, the
            // source absent: a text translated in one place and left in Slovak in another would
            // pass the first check alone.
            QVERIFY2(onOneLine(shown), qPrintable(shown + QStringLiteral(" missing in:\n") + text));
            if (!language.isEmpty())
                QVERIFY2(!text.contains(QString::fromUtf8(source)), qPrintable(QString::fromUtf8(source) + QStringLiteral(" in:\n") + text));
        }
    }

    // The running month: the days from today on print no difference or saldo (the plan would
    // count them as absences), and both the saldo carried and the month's saldo are the one as of
    // today (the last day's before today), not the projected month end.
    void runningMonth()
    {
        const QDate today = QDate::currentDate();
        const QDate first(today.year(), today.month(), 1);
        // Year and month as one number, as in the `month` columns: March 2024 is 2024 * 100 + 3 =
        // 202403.
        const int monthKey = first.year() * 100 + first.month();
        QVERIFY(exec(db, "INSERT INTO people (uid, pid, name, surname, status) VALUES (4, 104, 'Meno', 'Bežiaci', 1)"));
        // The saldo falls by an hour a day through to the month's end. From today on no work is
        // stored but the difference and saldo are, so blanks on the card must come from the card's
        // rule and not from missing data.
        for (QDate d = first; d < first.addMonths(1); d = d.addDays(1))
            QVERIFY(exec(db, "INSERT INTO atten (uid, `date`, month, dom, dow, ok, fond, work, diff, saldo) "
                             "VALUES (4, ?, ?, ?, ?, 1, 28800, ?, -3600, ?)",
                         {midnight(d), monthKey, d.day(), d.dayOfWeek(), d < today ? 25200 : 0, -3600 * d.day()}));
        // `curSaldo` stops at yesterday while the two other saldos run to the month's end. On the
        // 10th of a 30-day month that is -9 hours against -30, so a card using the wrong column is
        // noticed; on the 1st the current saldo is 0.
        QVERIFY(exec(db, "INSERT INTO atten_month (uid, month, days, fond, curSaldo, totalSaldo, saldo) VALUES (4, ?, ?, ?, ?, ?, ?)",
                     {monthKey, first.daysInMonth(), 28800 * first.daysInMonth(), -3600 * (today.day() - 1),
                      -3600 * first.daysInMonth(), -3600 * first.daysInMonth()}));
        QObject owner;
        AttenCard card(&owner);
        AttenCard::Person p;
        p.uid = 4;
        p.pid = 104;
        // The days to come are still loaded and counted; just two of their values are left blank.
        QCOMPARE(card.load(p, monthKey, uint(midnight(first)), uint(midnight(first.addMonths(1))), nullptr),
                 first.daysInMonth());
        const QList<QVariantMap> days = card.dayLists.first();
        for (int i = 0; i < days.size(); ++i) {
            // Today counts as a day to come, since its work is not finished.
            const bool toCome = first.addDays(i) >= today;
            // Compares two truths, so it fails both ways: a value printed for a day to come and a
            // value missing for a day that has passed.
            QVERIFY2(days.at(i).value("diff").toString().isEmpty() == toCome, qPrintable(QString::number(i + 1)));
            QVERIFY2(days.at(i).value("saldo").toString().isEmpty() == toCome, qPrintable(QString::number(i + 1)));
        }
        // Asks the card the way the engine does, with the answer returned through `v`; record 0
        // and page 0 address the one person loaded.
        const auto value = [&card](const char *name) {
            QVariant v;
            card.value(0, QLatin1String(name), v, 0);
            return v.toString();
        };
        QCOMPARE(value("carriedSaldo"), secsToTimeString(-3600 * (today.day() - 1), 2, false));
        QCOMPARE(value("mf_saldo"), secsToTimeString(-3600 * (today.day() - 1), 2, false));
        // So the printed card.
        {
            AttenCard printed(&owner);
            // The same rule through the streamed path, which reads the person itself instead of
            // using the card loaded above.
            AttenCardPages pages(printed, {p}, monthKey, uint(midnight(first)), uint(midnight(first.addMonths(1))));
            RptEngine engine;
            QVERIFY(engine.loadReport(QStringLiteral(":/reports/attencard.xml")));
            pages.attach(engine);
            const QString pdf = dir.filePath(QStringLiteral("running.pdf"));
            QVERIFY(engine.printToPdf(pdf));
            TestPrints::keep(pdf);
            const QString text = pdfText(pdf);
            QVERIFY2(text.contains(QRegularExpression(QStringLiteral("Prenášané saldo:\\s+%1\\b")
                                                          .arg(secsToTimeString(-3600 * (today.day() - 1), 2, false)))),
                     qPrintable(text));
            // The projected month end must not appear anywhere. It differs from the carried saldo
            // even on the last day of the month: with 31 days the card then carries -30 hours, and
            // the projection is -31.
            const QString lastDay = secsToTimeString(-3600 * first.daysInMonth(), 2, false);
            QCOMPARE(text.count(lastDay), 0); // neither a day line's nor the month's
        }
        // A past month keeps its last day's saldo.
        card.clear();
        // Person 1 in March 2024. The card was cleared first, so `dayLists` starts with him again
        // and first() does not return the person of the running month.
        QVERIFY(card.load(people.at(1), 202403, begin, end, nullptr) > 0);
        // The last day's saldo is 31 * 60 - 900 = 960 s, while his month row holds -9000 s, so the
        // value has to come from the day.
        QCOMPARE(value("carriedSaldo"), card.dayLists.first().last().value("saldo").toString());
    }
    // The saldo carried is the last day's, a zero one too (its day line prints no saldo), on the
    // card's value and on the printed page.
    void carriedSaldoIsTheLastDays_data()
    {
        QTest::addColumn<int>("lastDay");
        QTest::addColumn<QString>("carried");
        // Zero is the delicate case: the day line is blank, so a carried saldo copied from the
        // printed day text would be empty instead of 00:00.
        QTest::newRow("reset to zero") << 0 << QStringLiteral("00:00");
        QTest::newRow("negative") << -5400 << QStringLiteral("-01:30");
    }
    void carriedSaldoIsTheLastDays()
    {
        QFETCH(int, lastDay);
        QFETCH(QString, carried);
        // A uid for each data row, because the people of the first run are still in the database
        // during the second.
        const uint uid = lastDay ? 11 : 10;
        QVERIFY(exec(db, "INSERT INTO people (uid, pid, name, surname, status) VALUES (?, ?, 'Meno', 'Prenos', 1)",
                     {uid, uid + 100}));
        // The days before the last hold 7200 s, so a card that took the saldo from another day
        // would carry 02:00.
        for (QDate d = Month; d < Month.addMonths(1); d = d.addDays(1))
            QVERIFY(exec(db, "INSERT INTO atten (uid, `date`, month, dom, dow, ok, fond, work, saldo, freeDay) "
                             "VALUES (?, ?, 202403, ?, ?, 1, 28800, 28800, ?, ?)",
                         {uid, midnight(d), d.day(), d.dayOfWeek(), d.day() == Month.daysInMonth() ? lastDay : 7200,
                          d.dayOfWeek() > 5 ? 1 : 0}));
        QVERIFY(exec(db, "INSERT INTO atten_month (uid, month, days, oks, fond, totalSaldo) VALUES (?, 202403, 31, 31, 633600, ?)",
                     {uid, lastDay}));
        QObject owner;
        AttenCard card(&owner);
        AttenCard::Person p;
        p.uid = uid;
        p.pid = uid + 100;
        QCOMPARE(card.load(p, 202403, begin, end, nullptr), Month.daysInMonth());
        QVariant v;
        card.value(0, QStringLiteral("carriedSaldo"), v, 0);
        QCOMPARE(v.toString(), carried);
        AttenCard printed(&owner);
        AttenCardPages pages(printed, {p}, 202403, begin, end);
        RptEngine engine;
        QVERIFY(engine.loadReport(QStringLiteral(":/reports/attencard.xml")));
        pages.attach(engine);
        // The uid keeps the two runs' files apart.
        const QString pdf = dir.filePath(QStringLiteral("carried%1.pdf").arg(uid));
        QVERIFY(engine.printToPdf(pdf));
        const QString text = pdfText(pdf);
        // `\b` ends the match at the last digit, so the expected time cannot match the start of a
        // longer number.
        QVERIFY2(text.contains(QRegularExpression(QStringLiteral("Prenášané saldo:\\s+%1\\b").arg(carried))), qPrintable(text));
    }
    // A month locked in the closure is final: its card prints every day's difference and saldo,
    // days to come included, the same by the closure's batch read and by the web's one-person
    // read; an open copy of the same month differs only in the days to come it leaves blank.
    void lockedMonthPrintsEveryDay()
    {
        const QDate today = QDate::currentDate();
        const QDate first(today.year(), today.month(), 1);
        const int monthKey = first.year() * 100 + first.month();
        // These, and `people` below, hide the members of the same names: those mean March 2024,
        // while this test needs the running month.
        const uint begin = uint(midnight(first)), end = uint(midnight(first.addMonths(1)));
        // 6 open, 7 locked (3), 8 blocked by a later closure (100).
        const QList<QPair<uint, int>> people{{6, 0}, {7, 3}, {8, 100}};
        // The three get the same days and month sums; just the lock differs, written to the days
        // as `lock` and to the month as `status`. A difference between their cards can thus come
        // from the lock alone.
        for (const auto &[uid, lock] : people) {
            QVERIFY(exec(db, "INSERT INTO people (uid, pid, name, surname, status) VALUES (?, ?, 'Meno', 'Zamknutý', 1)",
                         {uid, 100 + uid}));
            // Days to come hold worked hours as well, and a difference of -3600 s, so a locked
            // card has something to print for them.
            for (QDate d = first; d < first.addMonths(1); d = d.addDays(1))
                QVERIFY(exec(db, "INSERT INTO atten (uid, `date`, month, dom, dow, ok, fond, work, diff, saldo, `lock`) "
                                 "VALUES (?, ?, ?, ?, ?, 1, 28800, 25200, -3600, ?, ?)",
                             {uid, midnight(d), monthKey, d.day(), d.dayOfWeek(), -3600 * d.day(), lock}));
            QVERIFY(exec(db, "INSERT INTO atten_month (uid, month, status, days, fond, curSaldo, totalSaldo, saldo) "
                             "VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                         {uid, monthKey, lock, first.daysInMonth(), 28800 * first.daysInMonth(), -3600 * (today.day() - 1),
                          -3600 * first.daysInMonth(), -3600 * first.daysInMonth()}));
        }
        QObject owner;
        QList<AttenCard::Person> persons;
        for (const auto &entry : people) {
            AttenCard::Person p;
            p.uid = entry.first;
            p.pid = 100 + entry.first;
            persons << p;
        }
        AttenCard batch(&owner);
        QList<QList<QPair<QString, QString>>> inters;
        // One call reads people with different locks, so blanking has to be decided per person and
        // not for the whole batch.
        QVERIFY(batch.loadStored(persons, monthKey, begin, end, &inters));
        QCOMPARE(batch.dayLists.size(), 3);
        const QString monthEnd = secsToTimeString(-3600 * first.daysInMonth(), 2, false);
        for (int k = 0; k < persons.size(); ++k) {
            AttenCard single(&owner);
            QCOMPARE(single.load(persons.at(k), monthKey, begin, end, nullptr), first.daysInMonth());
            // The one-person read must give the very same days as the batch, blanks included.
            QCOMPARE(single.dayLists.first(), batch.dayLists.at(k));
            // The open person's days serve as the pattern for the others; for k = 0 the list is
            // compared with itself.
            const QList<QVariantMap> open = batch.dayLists.at(0), days = batch.dayLists.at(k);
            for (int i = 0; i < days.size(); ++i) {
                const QString at = QStringLiteral("uid %1 day %2").arg(persons.at(k).uid).arg(i + 1);
                const bool toCome = first.addDays(i) >= today;
                for (const char *key : {"diff", "saldo"}) {
                    const QString v = days.at(i).value(QLatin1String(key)).toString();
                    // Only the open person, index 0, has blanks, and just from today on; the
                    // locked and the blocked month must show both values on each day.
                    if (k == 0 && toCome)
                        QVERIFY2(v.isEmpty(), qPrintable(at));
                    else
                        QVERIFY2(!v.isEmpty(), qPrintable(at));
                }
                // Checks the value and not merely its presence: day 3 of a locked month shows -3
                // hours, also when that day is still to come.
                QVERIFY2(k == 0 || days.at(i).value("saldo").toString() == secsToTimeString(-3600 * (i + 1), 2, false),
                         qPrintable(at));
                // Everything else as on the open card.
                QVariantMap a = days.at(i), b = open.at(i);
                // Removed from copies, so the lists themselves stay whole for the rest of the
                // loop.
                for (const char *key : {"diff", "saldo"}) {
                    a.remove(QLatin1String(key));
                    b.remove(QLatin1String(key));
                }
                QVERIFY2(a == b, qPrintable(at));
            }
            QVariant carried;
            // The carried saldo follows the lock too: yesterday's for the open month, the last
            // day's for a locked one. On the 10th of a 30-day month these are -9 and -30 hours.
            single.value(0, QStringLiteral("carriedSaldo"), carried, 0);
            QCOMPARE(carried.toString(),
                     k == 0 ? secsToTimeString(-3600 * (today.day() - 1), 2, false) : monthEnd);
        }
        // The printed card of the locked month: its last day's saldo on the day line and as the
        // month's saldo (the open month prints it once).
        AttenCard printed(&owner);
        // Index 1 is uid 7, the month locked with 3.
        AttenCardPages pages(printed, {persons.at(1)}, monthKey, begin, end);
        RptEngine engine;
        QVERIFY(engine.loadReport(QStringLiteral(":/reports/attencard.xml")));
        pages.attach(engine);
        const QString pdf = dir.filePath(QStringLiteral("locked.pdf"));
        QVERIFY(engine.printToPdf(pdf));
        TestPrints::keep(pdf);
        const QString text = pdfText(pdf);
        QVERIFY2(text.count(monthEnd) >= 2, qPrintable(text));
    }
};

QTEST_MAIN(TestAttenCardPages)
#include "tst_attencardpages.moc"
