/*
 * Builds the monthly attendance workbook: a row per person, a column per day and a legend below.
 * workbook() writes the headings, loads names, days and interruptions for everyone at once, fills
 * the cells and ends in saveAndTell(), which saves, releases the book and shows the result. The
 * helpers share one QSqlQuery that select() replaces for each statement, so a result must be read
 * to its end before the next select. A failed statement is logged and its data left out, but the
 * work goes on. loadDays() must run before loadInterruptionTexts(), which needs the funds it
 * collects.
 */
#include "hourexport.h"
#include "heldholidays.h"

#include "deprecatedpamexportsexec.h"
#include "globalsettings.h"
#include "pamtargets.h"
#include "sheets.h"
#include "texthelpers.h"
#include "timehelpers.h"
#include "uiservices.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QSqlError>
#include <QCoreApplication>
#include <QSqlQuery>
#include <QtDebug>

#include <algorithm>

namespace HourExport {

namespace {

QString tr(const char *text)
{
    return BuiltinWriter::tr(text);
}

QString monthName(int month)
{
    // The table is filled once, so the names are only marked for translation here and translated
    // at each call. Month 3 reads names[2], "Marec"; a month outside 1 to 12 gives an empty
    // string.
    static const char *const names[] = {
        QT_TRANSLATE_NOOP("DeprecatedPamExportsExec", "Január"),
        QT_TRANSLATE_NOOP("DeprecatedPamExportsExec", "Február"),
        QT_TRANSLATE_NOOP("DeprecatedPamExportsExec", "Marec"),
        QT_TRANSLATE_NOOP("DeprecatedPamExportsExec", "Apríľ"),
        QT_TRANSLATE_NOOP("DeprecatedPamExportsExec", "Máj"),
        QT_TRANSLATE_NOOP("DeprecatedPamExportsExec", "Jún"),
        QT_TRANSLATE_NOOP("DeprecatedPamExportsExec", "Júl"),
        QT_TRANSLATE_NOOP("DeprecatedPamExportsExec", "August"),
        QT_TRANSLATE_NOOP("DeprecatedPamExportsExec", "September"),
        QT_TRANSLATE_NOOP("DeprecatedPamExportsExec", "Október"),
        QT_TRANSLATE_NOOP("DeprecatedPamExportsExec", "November"),
        QT_TRANSLATE_NOOP("DeprecatedPamExportsExec", "December"),
    };
    return month >= 1 && month <= 12 ? QCoreApplication::translate("DeprecatedPamExportsExec", names[month - 1]) : QString();
}

QString oneDecimal(double hours)
{
    return QString::number(hours, 'f', 1);
}

// Runs `sql` with `binds` on a statement of its own; false (logged) when it fails.
bool select(QSqlQuery &q, const QString &sql, const QVariantList &binds)
{
    // A new query drops the former result of `q`. Forward-only has to be set before the statement
    // runs, and callers may then only step with next().
    q = QSqlQuery(GlobalSettings::database());
    q.setForwardOnly(true);
    bool ok = q.prepare(sql);
    if (ok) {
        // Binding goes by position, so `binds` must follow the order of the question marks in
        // `sql`.
        for (const QVariant &v : binds)
            q.addBindValue(v);
        ok = q.exec();
    }
    if (!ok)
        qWarning().noquote() << "DeprecatedPamExportsExec::xlsExportHour()" << q.lastError().text();
    return ok;
}

using namespace sheets;

// The people's days of the period: each day's values.
struct Day
{
    int dom;
    // In seconds; `diff` is divided by 3600 before it is shown.
    double fond, work, diff, saldo;
};

struct HourFormats
{
    // These belong to the book: they are not freed here and must not be used after saveAndTell()
    // has released it.
    Format *plain, *bold, *redText, *lightFill, *lightFillBold, *greyFill;
};

HourFormats makeFormats(Book *book)
{
    // The packed RGB values need the book in RGB mode, which workbook() sets before it calls this.
    const Color grey = Book::colorPack(191, 191, 191);
    const Color light = Book::colorPack(242, 242, 242);
    const Color red = Book::colorPack(255, 0, 0);
    Font *boldFont = book->addFont();
    boldFont->setBold(true);
    Font *redFont = book->addFont();
    redFont->setColor(red);
    HourFormats f;
    f.plain = book->addFormat();
    f.bold = book->addFormat();
    f.bold->setFont(boldFont);
    f.redText = book->addFormat();
    f.redText->setFont(redFont);
    f.lightFill = book->addFormat();
    f.lightFill->setFillPattern(FILLPATTERN_SOLID);
    f.lightFill->setPatternForegroundColor(light);
    f.lightFillBold = book->addFormat(f.lightFill);
    f.lightFillBold->setFont(boldFont);
    f.greyFill = book->addFormat();
    f.greyFill->setFillPattern(FILLPATTERN_SOLID);
    f.greyFill->setPatternForegroundColor(grey);
    return f;
}

void setUpSheet(Sheet *sheet)
{
    sheet->setDisplayGridlines(true);
    sheet->setPrintGridlines(false);
    sheet->setCol(1, 1, 14.86);
}

// The day headings: weekends grey, holidays marked.
void writeDayHeadings(Sheet *sheet, const HourFormats &f, QSqlQuery &q, const QDate &date, int lastDay, int dateOd)
{
    // Taken for the whole month of dateOd. When the select fails the set stays empty and only
    // weekends are marked.
    QSet<int> holidays;
    if (select(q, QStringLiteral("SELECT h.date FROM holidays h WHERE h.date BETWEEN ? AND ? AND ") + HeldHolidays::inForceSql(QStringLiteral("h")),
               {tsMonthStart(quint32(dateOd)), tsMonthLastDay(quint32(dateOd))})) {
        while (q.next())
            holidays.insert(QDateTime::fromSecsSinceEpoch(q.value(0).toLongLong()).date().day());
    }
    // Columns 0 and 1 hold the person's pid and name, so day d stands in column d + 1: day 1 in
    // column 2, day 31 in column 32.
    for (int d = 1; d <= lastDay; ++d) {
        const QDate day(date.year(), date.month(), d);
        const QString code = dayOfWeekName(quint8(day.dayOfWeek()), true);
        // Its own plain format: the code of a holiday keeps no fill of its column.
        sheet->writeStr(5, d + 1, code, f.plain);
        if (day.dayOfWeek() >= 6) {
            sheet->setCol(d + 1, d + 1, 8.43, f.greyFill);
            sheet->writeStr(5, d + 1, code, f.greyFill);
        }
        // Tested after the weekend, so a holiday on a Saturday turns the column's grey into the
        // light fill, while its day code in row 5 stays grey.
        if (holidays.contains(d)) {
            sheet->setCol(d + 1, d + 1, 8.43, f.lightFill);
            sheet->writeStr(3, d + 1, tr("Sviatok"), f.lightFill);
        }
    }
}

// Each day's fund for the interruptions of that day (the export fund when set, else the fund).
QHash<int, QList<Day>> loadDays(QSqlQuery &q, const QVariantList &binds, const QVariantList &uids,
                               QHash<QPair<int, qint64>, double> *funds)
{
    // No ORDER BY is needed, since a day finds its column by `dom`. `binds` holds the two period
    // limits first and then the uids, as the placeholders stand.
    QHash<int, QList<Day>> days;
    if (select(q, QStringLiteral("SELECT uid, dom, fond, work, diff, date, expFund, saldo FROM atten WHERE (date >= ? AND "
                                 "date < ?) AND uid IN (%1)")
                      .arg(idPlaceholders(uids.size())),
               binds)) {
        while (q.next()) {
            const int uid = q.value(0).toInt();
            const double fond = q.value(2).toDouble();
            days[uid].append({q.value(1).toInt(), fond, q.value(3).toDouble(), q.value(4).toDouble(), q.value(7).toDouble()});
            const double expFund = q.value(6).toDouble();
            // An export fund under 1 counts as not set: expFund 0 with fond 28800 gives 28800,
            // expFund 27000 gives 27000.
            funds->insert({uid, q.value(5).toLongLong()}, expFund >= 1 ? expFund : fond);
        }
    }
    return days;
}

// Day texts of the interruptions, per person and day of month.
QHash<int, QMap<int, QString>> loadInterruptionTexts(QSqlQuery &q, const QVariantList &binds, const QVariantList &uids,
                                                     const QHash<QPair<int, qint64>, double> &funds,
                                                     const QMap<QString, QVariant> &interCodes,
                                                     const QHash<int, QString> &shortcuts)
{
    QHash<int, QMap<int, QString>> texts;
    if (select(q, QStringLiteral("SELECT ad.uid, ad.iid, ad.from, ad.duration FROM atten_data ad WHERE (ad.from >= ?) AND "
                                 "(ad.from < ?) AND ad.uid IN (%1) AND del=0 ORDER BY ad.uid, ad.from")
                      .arg(idPlaceholders(uids.size())),
               binds)) {
        while (q.next()) {
            const int uid = q.value(0).toInt();
            const int iid = q.value(1).toInt();
            const QDate date = QDateTime::fromSecsSinceEpoch(q.value(2).toLongLong()).date();
            const double duration = q.value(3).toDouble();
            // Looked up by the local midnight of the day the interruption starts. Without a day
            // record the fund is 0, so a duration of 0 or more counts as a whole day and gets no
            // hours.
            const double fund = funds.value({uid, date.startOfDay().toSecsSinceEpoch()});
            const QString code = interCodes.value(PamTargets::interKey(QStringLiteral("HOUR"), uint(iid))).toString().trimmed();
            if (iid < 3 || iid > 999 || code.isEmpty())
                continue;
            // With the shortcut "L" and a fund of 28800, 9000 seconds give "L 2.5", while 28800
            // seconds give the shortcut and a space without hours.
            QString text;
            // iid 3 is cut at a fixed 21600 seconds (6 hours) and does not look at the fund: 14400
            // gives "D.5", 28800 gives "D".
            if (iid == 3)
                text = duration <= 21600 ? QStringLiteral("D.5") : QStringLiteral("D");
            else if (duration >= fund)
                text = shortcuts.value(iid) + QLatin1Char(' ');
            else
                text = shortcuts.value(iid) + QLatin1Char(' ') + oneDecimal(duration / 3600.0);
            // Rows come in time order, so several on one day read from left to right, as in "D.5/L
            // 2.5".
            QString &dayText = texts[uid][date.day()];
            dayText = dayText.isEmpty() ? text : dayText + QLatin1Char('/') + text;
        }
    }
    return texts;
}

void writeLegend(Sheet *sheet, const HourFormats &f, int b, int lastDay)
{
    sheet->writeStr(b, 0, tr("LEGENDA"), f.bold);
    // The fill comes first, as the texts below are written over part of these cells. Columns 0 to
    // lastDay + 1 are the width of the table above.
    for (int r = b + 1; r <= b + 10; ++r)
        for (int c = 0; c <= lastDay + 1; ++c)
            sheet->writeBlank(r, c, f.lightFillBold);
    // Code and meaning, then a second pair or two nulls. The ten entries match the ten filled rows
    // and the loop below, so adding one means changing all three.
    static const char *const legend[][4] = {
        {"x", QT_TRANSLATE_NOOP("DeprecatedPamExportsExec", "odpracovaný deň"), nullptr, nullptr},
        {"D", QT_TRANSLATE_NOOP("DeprecatedPamExportsExec", "dovolenka"), "D.5",
         QT_TRANSLATE_NOOP("DeprecatedPamExportsExec", "dovolenka pol dňa")},
        {"PN", QT_TRANSLATE_NOOP("DeprecatedPamExportsExec", "PN-ka"), nullptr, nullptr},
        {"OCR", QT_TRANSLATE_NOOP("DeprecatedPamExportsExec", "OČR-ka"), nullptr, nullptr},
        {"L", QT_TRANSLATE_NOOP("DeprecatedPamExportsExec", "návšteva lekára"), "L 2.5",
         QT_TRANSLATE_NOOP("DeprecatedPamExportsExec", "návšteva lekára 2,5 hod.")},
        {"LD", QT_TRANSLATE_NOOP("DeprecatedPamExportsExec", "návšteva lekára - sprievod"), "LD 3",
         QT_TRANSLATE_NOOP("DeprecatedPamExportsExec", "návšteva lekára - sprievod 3 hod.")},
        {"PV", QT_TRANSLATE_NOOP("DeprecatedPamExportsExec", "platené voľno"), nullptr, nullptr},
        {"PVN", QT_TRANSLATE_NOOP("DeprecatedPamExportsExec", "neplatené voľno"), nullptr, nullptr},
        {"SC", QT_TRANSLATE_NOOP("DeprecatedPamExportsExec", "služobná cesta"), nullptr, nullptr},
        {"A", QT_TRANSLATE_NOOP("DeprecatedPamExportsExec", "absencia"), nullptr, nullptr},
    };
    for (int i = 0; i < 10; ++i) {
        const int r = b + 1 + i;
        sheet->writeStr(r, 0, QCoreApplication::translate("DeprecatedPamExportsExec", legend[i][0]), f.lightFillBold);
        sheet->writeStr(r, 1, QCoreApplication::translate("DeprecatedPamExportsExec", legend[i][1]), f.lightFillBold);
        if (legend[i][2]) {
            sheet->writeStr(r, 3, QCoreApplication::translate("DeprecatedPamExportsExec", legend[i][2]), f.lightFillBold);
            sheet->writeStr(r, 4, QCoreApplication::translate("DeprecatedPamExportsExec", legend[i][3]), f.lightFillBold);
        }
    }
}

// A relative path would land in the program's working folder.
void saveAndTell(Book *book, const QString &filePathName)
{
    // The && keeps save() from being called for a relative path; both cases end in the same error
    // message.
    const bool saved = QFileInfo(filePathName).isAbsolute() && book->save(filePathName);
    // The error text has to be read before release(), after which the book is gone.
    if (!saved)
        qWarning().noquote() << "DeprecatedPamExportsExec::xlsExportHour()" << book->errorMessage();
    book->release();
    const QString title = tr("Tarvo - Export dochádzky");
    if (saved)
        UiServices::instance()->message(nullptr, QMessageBox::Information, title,
                                        tr("Export dochádzky do XLS prebehol úspešne. \n "));
    else
        UiServices::instance()->message(nullptr, QMessageBox::Critical, title,
                                        tr("Zápis do súboru \"%1\" zlyhal! \nSkontrolujte, či súbor nie je používaný inou "
                                           "aplikáciou.")
                                            .arg(QDir::toNativeSeparators(filePathName)));
}

} // namespace

void workbook(DeprecatedPamExportsExec &x, const QString &filePathName, int dateOd, int dateTo, const QList<int> &people)
{
    // Month and year come from dateOd and the number of columns from the last day's day of month,
    // so the period has to lie within one month.
    const QDate date = QDateTime::fromSecsSinceEpoch(dateOd).date();
    // The period's days are the columns, also those of a month still running that are not read.
    const int periodTo = dateTo == x.endD ? std::max(x.endD, x.periodEnd) : dateTo;
    // The end is exclusive: an end at midnight of 1 April gives 31 day columns.
    const int lastDay = QDateTime::fromSecsSinceEpoch(tsPrevDayStart(periodTo)).date().day();

    Book *book = x.exportUseXLSX ? xlCreateXMLBookA() : xlCreateBookA();
    book->setRgbMode(true);
    if (book->setLocale(QStringLiteral("UTF-8")))
        qDebug() << "setLocale OK";
    else
        qWarning() << "setLocale Fail!";
    Sheet *sheet = book->addSheet(QStringLiteral("Tarvo export"));
    const HourFormats f = makeFormats(book);
    setUpSheet(sheet);

    QSqlQuery q;
    writeDayHeadings(sheet, f, q, date, lastDay, dateOd);
    // Rows 0 to 2 are the title, row 3 takes the holiday marks, row 4 the headings and row 5 the
    // weekday codes; people start at row 6.
    sheet->writeStr(0, 0, x.companyName);
    sheet->writeStr(1, 0, QStringLiteral("%1 %2").arg(monthName(date.month())).arg(date.year()));
    sheet->writeStr(2, 0, QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm:ss")));
    sheet->writeStr(4, 0, QStringLiteral("#"));
    sheet->writeStr(4, 1, tr("Meno"));
    for (int d = 1; d <= lastDay; ++d)
        sheet->writeStr(4, d + 1, QString::number(d));

    QHash<int, QString> shortcuts;
    if (select(q, QStringLiteral("SELECT shortcut, iid FROM inters"), {})) {
        while (q.next())
            shortcuts.insert(q.value(1).toInt(), q.value(0).toString());
    }
    QVariantList uids;
    for (int uid : people)
        uids << uid;
    // Keeps one placeholder in the IN lists, as IN () is no valid SQL. No row appears for uid 0,
    // since rows are made from `people`.
    if (uids.isEmpty())
        uids << 0;
    const QMap<QString, QVariant> interCodes = GlobalSettings::variableGetMultiple(QStringLiteral("exportPam.HOUR.QtwI."));
    // Replaces the map from which items() also takes its codes.
    x.itemCodes = GlobalSettings::variableGetMultiple(QStringLiteral("exportPam.HOUR.QtwIpse."));
    const QString absenceCode = x.itemCodes.value(PamTargets::ipseKey(QStringLiteral("HOUR"), 0)).toString();

    QHash<int, QString> names;
    if (people.isEmpty()) {
        qWarning() << "DeprecatedPamExportsExec::xlsExportHour() ERROR people.size() = 0 !!!";
    } else if (select(q, QStringLiteral("SELECT uid, pid, name, surname FROM people WHERE uid IN(%1) ").arg(idPlaceholders(uids.size())),
                      uids)) {
        while (q.next())
            names.insert(q.value(0).toInt(), q.value(2).toString() + QLatin1Char(' ') + q.value(3).toString());
    }

    QHash<QPair<int, qint64>, double> funds;
    QVariantList binds{dateOd, dateTo};
    binds += uids;
    const QHash<int, QList<Day>> days = loadDays(q, binds, uids, &funds);
    const QHash<int, QMap<int, QString>> texts = loadInterruptionTexts(q, binds, uids, funds, interCodes, shortcuts);

    for (int i = 0; i < people.size(); ++i) {
        const int uid = people.at(i);
        const int r = 6 + i;
        sheet->writeStr(r, 0, x.uid2pidMap.value(uint(uid)));
        sheet->writeStr(r, 1, names.value(uid).trimmed());
        for (const Day &day : days.value(uid)) {
            const int col = day.dom + 1;
            // Four hours of work (14400 seconds) are enough for "x", even on a day that falls
            // short of its fund. Below that, with absence code "A", work 7200, fond 28800, diff
            // -21600 and a negative saldo give "A 6.0"; with a saldo of 0 or more the cell gets an
            // empty text.
            if (day.work >= 14400)
                sheet->writeStr(r, col, QStringLiteral("x"));
            else if (day.work < day.fond && day.saldo < 0 && !absenceCode.isEmpty())
                sheet->writeStr(r, col, absenceCode + QLatin1Char(' ') + oneDecimal(qAbs(day.diff) / 3600.0), f.redText);
            else
                sheet->writeStr(r, col, QString());
        }
        // Written last, so that an interruption replaces the "x" or the absence text of its day.
        const QMap<int, QString> dayTexts = texts.value(uid);
        for (auto it = dayTexts.cbegin(); it != dayTexts.cend(); ++it)
            sheet->writeStr(r, it.key() + 1, it.value(), f.redText);
    }
    // People end at row size + 5, so three rows stay free: with 3 people in rows 6 to 8 the legend
    // starts at row 12.
    writeLegend(sheet, f, int(people.size()) + 9, lastDay);
    saveAndTell(book, filePathName);
}

} // namespace HourExport
