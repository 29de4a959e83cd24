/*
 * Builds an XLSX workbook of the running month and queues it as a mail attachment. doWork() asks
 * checkDue() whether the moment has come; makeReport() then has writeWorkbook() save the file in a
 * temporary folder, makeMail() load it into a mail record and queue() store that record for the
 * recipients. writeWorkbook() reads the people first, then collects their figures in hashes keyed
 * by uid, and writes the rows last, so a person without any figures still gets a row. Durations
 * are divided by 3600 on reading, so the sheet holds hours.
 */
#include "monthlyattenreport.h"

#include "sheets.h"

#include <QDir>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtDebug>

using namespace sheets;

namespace {
const char kName[] = "MonthlyAttenReport";

// One person's figures from atten_month, in hours. The zero defaults matter: a person with no row
// for the month gets them, and zeros leave their cells blank.
struct MonthValues
{
    double fund = 0, overtime = 0, holidayFond = 0, holidaySum = 0, bonus = 0, day6 = 0, day7 = 0, night = 0;
};
} // namespace

MonthlyAttenReport::MonthlyAttenReport(const QSqlDatabase &database, QObject *parent) : ReportBase(database, parent)
{
    // checkDue() and queue() put this in front of "enabled", "emails", "time" and "lastGenerated",
    // so it must be set before either runs and must keep its trailing dot.
    prefix = QStringLiteral("scrivo.MonthlyAtten.");
}

void MonthlyAttenReport::doWork()
{
    QStringList to;
    QMap<QString, QVariant> values;
    if (checkDue(kName, &to, &values))
        makeReport(to);
}

void MonthlyAttenReport::makeReport(const QStringList &to)
{
    // A folder of its own per run, owner-only and removed once the mails are queued (the
    // workbook holds every employee's attendance).
    QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/scrivo-XXXXXX"));
    // An unusable folder gives the same empty path as a failed save. Both end before queue(), so
    // lastGenerated stays as it was and the report is still due at the next check.
    const QString file = folder.isValid() ? writeWorkbook(folder.path()) : QString();
    if (file.isEmpty()) {
        qCritical("%s - XLS not saved!", kName);
        return;
    }
    // makeMail() copies the file's content into the record, which is why the folder may disappear
    // when this method returns.
    queue(kName, makeMail(file), to);
}

MailRecord MonthlyAttenReport::makeMail(const QString &file)
{
    const QDate today = QDate::currentDate();
    return mailFor(kName, file, tr("Mesačný report dochádzky za %1 / %2").arg(today.month()).arg(today.year()),
                   tr("Mesačný report dochádzky sa nachádza v prílohe.\n\n\nTento e-mail bol vygenerovaný automaticky "
                      "dochádzkovým systémom Tarvo."));
}

QString MonthlyAttenReport::writeWorkbook(const QString &folderPath)
{
    qDebug("MonthlyAttenReport::makeReport() - people:");
    struct Person
    {
        quint32 uid;
        QString person;
    };
    QList<Person> people;
    QSqlQuery q(db);
    // Employed now means status 1, a begin that has passed and an end that is either NULL (open)
    // or still ahead. The order by surname and name is also the row order of the sheet.
    if (!q.exec(QStringLiteral("SELECT uid, CONCAT_WS(' ', p.surname, p.name, p.title,  p.title2) person, p.pid FROM people p "
                               "WHERE p.status=1 AND p.begin <= UNIX_TIMESTAMP() AND (p.end IS NULL OR p.end > UNIX_TIMESTAMP()) "
                               "ORDER BY surname, name")))
        qCritical("MonthlyAttenReport::makeReport() - SQL error: %s", qPrintable(q.lastError().text()));
    while (q.next())
        people << Person{q.value(0).toUInt(), q.value(1).toString()};
    if (people.isEmpty())
        qWarning("MonthlyAttenReport - no people!");
    // Chooses the overtime source further down: saldo_p when the setting is exactly "1" after
    // trimming, totalSaldo for any other value.
    const bool advanced = settings.variableGet(QStringLiteral("advancedOvertime"), 0).toString().trimmed() == QLatin1String("1");

    Book *book = xlCreateXMLBookA();
    if (!book->setLocale(QStringLiteral("UTF-8")))
        qWarning("MonthlyAttenReport::makeReport() - setLocale of book Fail!");
    book->setDefaultFont(QStringLiteral("MS Shell Dlg 2"), 10);
    book->setRgbMode(true);
    const int numId = book->addCustomNumFormat(QStringLiteral("#0.00"));
    Font *bold = book->addFont();
    bold->setBold(true);
    Format *header = book->addFormat();
    header->setFont(bold);
    header->setAlignH(ALIGNH_CENTER);
    header->setBorder(BORDERSTYLE_MEDIUM);
    Format *idFormat = book->addFormat();
    idFormat->setBorder(BORDERSTYLE_THIN);
    idFormat->setBorderColor(COLOR_BLACK);
    idFormat->setAlignV(ALIGNV_CENTER);
    idFormat->setAlignH(ALIGNH_RIGHT);
    Format *number = book->addFormat();
    number->setBorder(BORDERSTYLE_THIN);
    number->setBorderColor(COLOR_BLACK);
    number->setAlignV(ALIGNV_TOP);
    number->setAlignH(ALIGNH_CENTER);
    number->setNumFormat(numId);
    number->setWrap(true);
    // Starts as a copy of `number`, so that format has to be complete by now; only the horizontal
    // alignment differs.
    Format *textFormat = book->addFormat(number);
    textFormat->setAlignH(ALIGNH_LEFT);

    Sheet *sheet = book->addSheet(QStringLiteral("Mes. report dochádzky"));
    sheet->setDisplayGridlines(false);
    sheet->setPrintGridlines(true);
    sheet->setLandscape(true);
    sheet->setMarginLeft(0.1968);
    sheet->setMarginRight(0.1968);
    sheet->setMarginTop(0.1968);
    sheet->setPrintFit(1, 0);
    sheet->setFooter(QStringLiteral("Strana &P/&N"), 0.5);
    sheet->setRow(0, 16);
    // The position in this list is the column index that the row code below uses as a fixed
    // number, and the formulas use the matching letters: C is index 2, K is 10, N is 13. Inserting
    // or moving a column means changing all of these together. A width of -1 keeps the default
    // width.
    const QList<QPair<QString, double>> columns{
        {"ID", 10}, {"Priezvisko a meno", 20}, {"Plánovaný mesačný fond", 23}, {"Dovolenka", 12}, {"Lekár", -1},
        {"PN", -1}, {"Paragraf", -1}, {"OČR", -1}, {"NV", -1}, {"Nadčas", -1},
        {"Skutočne odpracované hodiny", 28}, {"Rozdiel", -1}, {"Odpracované hodiny v %", 24}, {"Navrhnuté prémie", 18},
        {"Výsledné prémie", 18}, {"Sviatok", 18}, {"Odpracovaný sviatok", 24}, {"Príplatkový čas", 18},
        {"Sobota", 18}, {"Nedeľa", 18}, {"Nočná", -1}};
    for (int c = 0; c < columns.size(); ++c) {
        if (columns.at(c).second > 0)
            sheet->setCol(c, c, columns.at(c).second);
        sheet->writeStr(0, c, columns.at(c).first, header);
    }

    const QDate today = QDate::currentDate();
    // Year and month as one number, the form atten_month is queried by: March 2024 gives 2024 *
    // 100 + 3 = 202403.
    const int monthCode = today.year() * 100 + today.month();
    const QDate first(today.year(), today.month(), 1);
    // Half-open range from local midnight on the 1st to local midnight on the next 1st.
    // addMonths() carries over the year, so December 2024 ends at 1 January 2025.
    const qint64 from = QDateTime(first, QTime(0, 0)).toSecsSinceEpoch();
    const qint64 to = QDateTime(first.addMonths(1), QTime(0, 0)).toSecsSinceEpoch();
    QStringList marks;
    QVariantList uids;
    // One placeholder per person: three people give "?,?,?". The uids are bound in the same order,
    // and the month or the range is bound after them, as the statements below expect.
    for (const Person &p : qAsConst(people)) {
        marks << QStringLiteral("?");
        uids << p.uid;
    }
    const QString inList = marks.join(QLatin1Char(','));
    // Binds by position, so `binds` must follow the order of the question marks. A failed query is
    // logged and returns false; its hash then stays empty and the workbook is written without
    // those figures.
    auto run = [&](QSqlQuery &query, const QString &sql, const QVariantList &binds) {
        query.prepare(sql);
        for (const QVariant &b : binds)
            query.addBindValue(b);
        if (!query.exec()) {
            qWarning("MonthlyAttenReport::makeReport() - SQL error: %s", qPrintable(query.lastError().text()));
            return false;
        }
        return true;
    };
    // The ID column shows the pid, while the other lookups go by uid.
    QHash<quint32, quint32> pids;
    QSqlQuery r2(db);
    if (run(r2, QStringLiteral("SELECT uid, pid FROM people"), {}))
        while (r2.next())
            pids.insert(r2.value(0).toUInt(), r2.value(1).toUInt());
    QHash<quint32, MonthValues> month;
    QHash<quint32, QHash<int, double>> absences;
    QHash<quint32, double> worked;
    // With nobody in the list the condition would read "IN ()", which MySQL rejects.
    if (!people.isEmpty()) {
        QSqlQuery r3(db);
        if (run(r3, QStringLiteral("SELECT uid, fond, saldo_p, totalSaldo, holidayFond, holidaySum, bonus, day6sum, day7sum, night "
                                   "FROM atten_month WHERE uid IN (%1) AND month = ? ORDER BY uid").arg(inList),
                uids + QVariantList{monthCode}))
            while (r3.next()) {
                MonthValues &m = month[r3.value(0).toUInt()];
                m.fund = r3.value(1).toDouble() / 3600.0;
                m.overtime = (advanced ? r3.value(2) : r3.value(3)).toDouble() / 3600.0;
                m.holidayFond = r3.value(4).toDouble() / 3600.0;
                m.holidaySum = r3.value(5).toDouble() / 3600.0;
                m.bonus = r3.value(6).toDouble() / 3600.0;
                m.day6 = r3.value(7).toDouble() / 3600.0;
                m.day7 = r3.value(8).toDouble() / 3600.0;
                m.night = r3.value(9).toDouble() / 3600.0;
            }
        QSqlQuery r4(db);
        // One person can have several rows with the same iid in the month, so the durations are
        // added up: 28800 s and 14400 s give 8 + 4 = 12 hours. The range lets through iid 2 to
        // 999.
        if (run(r4, QStringLiteral("SELECT uid, iid, duration FROM atten_data WHERE uid IN (%1) AND `from` >= ? AND `from` < ? "
                                   "AND del = 0 AND iid > 1 AND iid < 1000 ORDER BY uid").arg(inList),
                uids + QVariantList{from, to}))
            while (r4.next())
                absences[r4.value(0).toUInt()][r4.value(1).toInt()] += r4.value(2).toDouble() / 3600.0;
        QSqlQuery r5(db);
        if (run(r5, QStringLiteral("SELECT uid, work FROM atten_month WHERE uid IN (%1) AND month = ?").arg(inList),
                uids + QVariantList{monthCode}))
            while (r5.next())
                worked.insert(r5.value(0).toUInt(), r5.value(1).toDouble() / 3600.0);
    }

    // Pairs of sheet column and iid: {4, 8} puts the sum of iid 8 into column 4, "Lekár". The
    // columns are those of the header list above.
    const int absenceColumn[6][2] = {{3, 3}, {4, 8}, {5, 15}, {6, 7}, {7, 14}, {8, 9}};
    for (int i = 0; i < people.size(); ++i) {
        const Person &p = people.at(i);
        const int row = i + 1;
        // Sheet rows count from 0 and row 0 is the header, while formulas count from 1. The first
        // person has i = 0, row = 1 and n = 2, hence "K2-C2".
        const int n = row + 1;  // the row as the spreadsheet counts it
        // Gives the whole row its borders first; the values written afterwards replace the blanks,
        // and cells without a value keep the frame.
        for (int c = 0; c <= 20; ++c)
            sheet->writeBlank(row, c, number);
        const MonthValues m = month.value(p.uid);
        // Zero and negative amounts are left out, so the cell stays blank instead of showing 0.00.
        auto positive = [&](int col, double v) {
            if (v > 0)
                sheet->writeNum(row, col, v, number);
        };
        sheet->writeNum(row, 0, pids.value(p.uid), idFormat);
        sheet->writeStr(row, 1, p.person.trimmed(), textFormat);
        positive(2, m.fund);
        positive(9, m.overtime);
        for (const auto &a : absenceColumn)
            positive(a[0], absences.value(p.uid).value(a[1]));
        positive(15, m.holidayFond);
        positive(16, m.holidaySum);
        positive(17, m.bonus);
        positive(18, m.day6);
        positive(19, m.day7);
        positive(20, m.night);
        // Written even when it is 0, unlike the amounts above, because the formulas in this row
        // refer to column K.
        sheet->writeNum(row, 10, worked.value(p.uid), number);
        sheet->writeFormula(row, 11, QStringLiteral("K%1-C%1").arg(n), number);
        // Skipped without a planned fund, as the formula would divide by an empty C cell. With 120
        // hours worked of 160 planned it gives 120 / 1.6 = 75.
        if (m.fund > 0)
            sheet->writeFormula(row, 12, QStringLiteral("K%1/(C%1/100)").arg(n), number);
        sheet->writeFormula(row, 14, QStringLiteral("N%1*(K%1/100)").arg(n), number);
    }
    sheet->split(1, 0);
    sheet->setPrintRepeatRows(0, 0);
    const QString file = folderPath + QStringLiteral("/MesReportDochadzky.xlsx");
    const bool saved = book->save(file);
    // The error text belongs to the book and has to be read before release().
    if (!saved)
        qWarning("%s - %s", kName, qPrintable(book->errorMessage()));
    book->release();
    return saved ? file : QString();
}
