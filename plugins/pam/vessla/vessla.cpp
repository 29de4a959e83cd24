/*
 * Exports a month of attendance from the central database into two CSV files: daily lines and
 * monthly totals in one, runs of sick leave in the other. makeExport sets the members that the run
 * reads, and runExport fills a VesslaRun with period, codes and people and hands it to the
 * helpers. A first pass over the people builds the main file and a second the sick leave file.
 * Both are held in memory until writeFiles, so a cancel or an earlier error leaves the files on
 * disk as they were.
 */
#include "vessla.h"

#include "pamexportframe.h"
#include "pammaps.h"
#include "pamoutputfile.h"
#include "payrollperiod.h"
#include "premiumdays.h"
#include "tarvodbsettings.h"
#include "texthelpers.h"
#include "vesslaoptwidget.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QMap>
#include <QProgressDialog>
#include <QSaveFile>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtDebug>

#include <memory>

namespace {

void sqliteFailure(const QSqlError &error)
{
    qWarning().noquote() << "Vessla::runExport() ::: SQLite ERROR: " << error.text();
}

// The position is the item's number throughout: the defaults, run.itemCodes, the keys in
// addMonthlyTotals and the tests on(0) to on(7) there follow this order. A name inserted in the
// middle would shift the codes to wrong sums.
const char *const itemNames[] = {
    QT_TRANSLATE_NOOP("Vessla", "Práca v sobotu"),
    QT_TRANSLATE_NOOP("Vessla", "Práca v nedeľu"),
    QT_TRANSLATE_NOOP("Vessla", "Práca v noci"),
    QT_TRANSLATE_NOOP("Vessla", "Nadčas 25%"),
    QT_TRANSLATE_NOOP("Vessla", "Nadčas 0-100% (víkendy)"),
    QT_TRANSLATE_NOOP("Vessla", "Práca vo sviatok"),
    QT_TRANSLATE_NOOP("Vessla", "Práca na II. zmene"),
    QT_TRANSLATE_NOOP("Vessla", "Príplatkový čas"),
};

// Reads a stored setting as a switch: an empty or blank text, "0" and "false" in any case are off,
// and another text, such as "1", is on.
bool flagOf(const QVariant &v)
{
    const QString t = v.toString().trimmed();
    return !t.isEmpty() && t != QLatin1String("0") && t.compare(QLatin1String("false"), Qt::CaseInsensitive) != 0;
}

// Accepts options that arrive as a map as well as a hash, copying the map entry by entry. A
// missing value gives an empty hash, so lookups in it fall back to their defaults.
QVariantHash asHash(const QVariant &v)
{
    if (v.typeId() != QMetaType::QVariantMap)
        return v.toHash();
    QVariantHash h;
    const QVariantMap m = v.toMap();
    for (auto it = m.cbegin(); it != m.cend(); ++it)
        h.insert(it.key(), it.value());
    return h;
}

} // namespace

Vessla::Vessla(QObject *parent) : PamDirectExport(parent)
{
    debug = 1;
}

QVariantHash Vessla::getOptionsData() const
{
    loadTranslation();
    QStringList names;
    for (const char *name : itemNames)
        names << tr(name);
    // The empty text at index 4 leaves weekend overtime out until the user enters a code for it.
    const QStringList defaults{QStringLiteral("SO_HOD"),   QStringLiteral("NE_HOD"),  QStringLiteral("NOC_RIZ_HOD"),
                               QStringLiteral("NADC_RIZ"), QString(),                 QStringLiteral("SV_PRAC"),
                               QStringLiteral("2ZM_HOD"),  QStringLiteral("PRIP_HOD")};
    const QVariantHash inters{{QStringLiteral("3"), QStringLiteral("D")},   {QStringLiteral("4"), QStringLiteral("Q")},
                              {QStringLiteral("7"), QString()},             {QStringLiteral("8"), QStringLiteral("LZ")},
                              {QStringLiteral("9"), QString()},             {QStringLiteral("10"), QStringLiteral("ST")},
                              {QStringLiteral("11"), QStringLiteral("Z")},  {QStringLiteral("13"), QStringLiteral("LS")},
                              {QStringLiteral("14"), QString()},            {QStringLiteral("15"), QString()}};
    return {{QStringLiteral("items"), names}, {QStringLiteral("itemsDefaults"), defaults}, {QStringLiteral("intersDefaults"), inters}};
}

PamOptionsWidget *Vessla::getOptionsWidget() const
{
    loadTranslation();
    // The widget has no parent and no pointer to it is kept here, so the caller owns it.
    return new VesslaOptWidget;
}

// Sets allPeople, options and m_timeDec before the run, because loadPeople and hours() read them
// as members. One object can therefore serve one export at a time.
int Vessla::makeExport(const QVariantHash &in, QVariantHash *out)
{
    loadTranslation();
    if (debug)
        qDebug() << "Vessla::makeExport()";
    allPeople = in.value(QStringLiteral("allPeople")).toBool();
    options = asHash(in.value(QStringLiteral("optWidget")));
    m_timeDec = options.value(QStringLiteral("isTimeDec")).toBool();
    // A local hash lets runExport take a reference although the caller may pass no out. A given
    // out is replaced as a whole, also after a failure, so the errorString reaches the caller.
    QVariantHash result;
    const int r = runExport(in, result);
    if (out)
        *out = result;
    return r;
}

// Gives the amount of a line from seconds: 27000 become "7.50" with decimal hours set, else the
// text of durationToStr, for which a fraction of a second is cut off.
QString Vessla::hours(double seconds) const
{
    return m_timeDec ? QString::number(seconds / 3600.0, 'f', 2) : durationToStr(qint64(seconds));
}

// Returns 1 when the files were written, 0 when the user cancelled and -1 with an errorString when
// the run was refused or failed. The checks come first, so that a wrong folder or a locked file is
// reported before people are read.
int Vessla::runExport(const QVariantHash &in, QVariantHash &out)
{
    if (debug)
        qDebug() << "Vessla::runExport()";
    // Preparation.
    VesslaRun run;
    run.begin = in.value(QStringLiteral("beginDay")).toUInt();
    run.end = in.value(QStringLiteral("endDay")).toUInt();
    // A month still running is read up to yesterday: its days to come are not worked out yet
    // (their balance went as the month's).
    run.readEnd = PayrollPeriod::readEnd(run.begin, run.end);
    run.date = QDateTime::fromSecsSinceEpoch(run.begin).date();
    // The key has the form of the column month in atten: March 2024 gives 2024 * 100 + 3 = 202403.
    run.monthKey = uint(run.date.year() * 100 + run.date.month());
    // The same month with settings id 7 gives "202403_ID-7". The id keeps exports of different
    // settings from overwriting each other, and the month is padded to two digits.
    const QString stamp = QStringLiteral("%1%2_ID-%3")
                              .arg(run.date.year())
                              .arg(run.date.month(), 2, 10, QLatin1Char('0'))
                              .arg(in.value(QStringLiteral("pamSettingsId")).toUInt());
    run.advancedOvertime =
        flagOf(TarvoDbSettings(central()).variableGetMultiple(QStringList{QStringLiteral("advancedOvertime")}).value(QStringLiteral("advancedOvertime")));

    const QString exportPath = in.value(QStringLiteral("exportPath")).toString();
    // An empty or relative folder is refused: the files would land in the program's working folder.
    if (const QString folder = PamOutputFile::folderError(exportPath); !folder.isEmpty()) {
        out.insert(QStringLiteral("errorString"), folder);
        return -1;
    }
    const QString mainPath = PamOutputFile::filePath(exportPath, QStringLiteral("vessla%1.csv").arg(stamp));
    const QString sickPath = PamOutputFile::filePath(exportPath, QStringLiteral("vessla_PN_%1.csv").arg(stamp));
    if (!outputWritable(mainPath)) {
        out.insert(QStringLiteral("errorString"),
                   tr("Výstupný súbor '%1' nieje zapisovateľný! \nUistite sa, či nie je otvorený v inom programe.")
                       .arg(mainPath));
        return -1;
    }

    // Codes are looked up later by QString::number of the interruption id, so the keys have to be
    // in that form by now.
    run.inters = normalizeIntersKeys(asHash(in.value(QStringLiteral("inters"))));
    const QVariantList itemList = in.value(QStringLiteral("items")).toList();
    // Appends exactly eight codes, with an empty one where the list is shorter: addMonthlyTotals
    // uses at(i), which must not run past the end.
    for (int i = 0; i < 8; ++i)
        run.itemCodes << itemList.value(i).toString();
    run.workCode = run.inters.value(QStringLiteral("1")).toString();

    // Has to follow the filling of inters and itemCodes, since loadPeople also checks those codes
    // for the separator.
    if (!loadPeople(in, run, out))
        return -1;

    // Progress.
    QProgressDialog progress(tr("Exportujem VESSLA..."), tr("Prerušiť"), 0, int(run.people.size()));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(0);
    progress.show();
    QCoreApplication::processEvents();
    // A cancel writes nothing: files of the people so far would pass for the month's export.
    const auto cancelled = [&progress, &out]() {
        out.insert(QStringLiteral("doneString"),
                   QCoreApplication::translate("PamExport", "Export bol prerušený, výstupný súbor nebol zapísaný."));
        // Reaching the maximum resets and closes the dialog, as its automatic reset is left on.
        progress.setValue(progress.maximum());
        return 0;
    };

    // First pass: the main file's lines.
    QSqlQuery q(central());
    // One query object serves both passes. The helpers prepare it anew, so a helper must be done
    // with its rows before the next one starts.
    q.setForwardOnly(true);
    PamOutputFile mainFile, sickFile;
    mainFile.addLine(QStringLiteral("OC;DATUM;KOD;HOD;"));
    for (int k = 0; k < run.people.size(); ++k) {
        // For a modal dialog setValue also processes events; this is what lets a click on the
        // cancel button show up in wasCanceled().
        progress.setValue(k);
        if (progress.wasCanceled())
            return cancelled();
        const uint uid = run.people.at(k);
        const QString id = run.oc.value(uid);
        addDailyLines(run, q, uid, id, mainFile);
        addMonthlyTotals(run, q, uid, id, mainFile);
    }
    progress.setValue(progress.maximum());

    // Second pass: sick leave, the month with the day before it and the day after it, gathered
    // per person in the in-memory table expdata.
    progress.reset();
    sickFile.addLine(QStringLiteral("OC;MENO;TYP_NEMOCI_KOD;OD;DO;"));
    QSqlDatabase expdata;
    if (QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE"))) {
        expdata = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("SQLiteConnection"));
        // The table lives as long as its connection and never touches the disk.
        expdata.setDatabaseName(QStringLiteral(":memory:"));
        if (!expdata.open())
            sqliteFailure(expdata.lastError());
        else if (QSqlQuery create(expdata);
                 !create.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS expdata (id INTEGER PRIMARY KEY, uid INT, iid INT, "
                                             "month INT, duration INT, kod TEXT, dom INT)")))
            sqliteFailure(create.lastError());
    } else {
        // Without the driver expdata stays closed. The run goes on, and addSickLeaveLines returns
        // at once for each person.
        qWarning().noquote() << "Vessla::runExport() ::: SQLite ERROR: " << "driver QSQLITE not available";
    }
    for (int k = 0; k < run.people.size(); ++k) {
        progress.setValue(k);
        if (progress.wasCanceled())
            return cancelled();
        const uint uid = run.people.at(k);
        addSickLeaveLines(run, q, expdata, uid, run.oc.value(uid), sickFile);
    }
    progress.setValue(progress.maximum());

    return writeFiles(run, mainPath, sickPath, mainFile, sickFile, out);
}

// People: every person, or the selection in its order (duplicates kept).
bool Vessla::loadPeople(const QVariantHash &in, VesslaRun &run, QVariantHash &out)
{
    {
        QSqlQuery q(central());
        // The exported number is pamId, or pid when pamId is null, empty or '0': a person with
        // pamId '0' and pid 118 is exported as 118.
        QString sql = QStringLiteral("SELECT uid, IF(pamId IS NULL OR pamId = '' OR pamId = '0', pid, pamId) pid FROM people");
        const QList<uint> ids = numericIds(in.value(QStringLiteral("selPeople")).toString());
        if (!allPeople) {
            // The list is taken from the selection because IN returns rows in no promised order;
            // for a selection the query only supplies the numbers in run.oc.
            for (const QString &part : in.value(QStringLiteral("selPeople")).toString().split(QLatin1Char(',')))
                run.people << part.trimmed().toUInt();
            sql += QStringLiteral(" WHERE uid IN (%1)").arg(idPlaceholders(ids.size()));
        }
        // Without a usable id the query is skipped, as an empty IN () is a syntax error in MySQL.
        if (allPeople || !ids.isEmpty()) {
            q.prepare(sql);
            if (!allPeople)
                bindIds(q, ids);
            if (!q.exec()) {
                // A failure, not a run for nobody: both files with their headers alone would pass
                // for a month without data.
                qWarning().noquote() << (allPeople ? "Vessla::runExport() ERROR (SELECT ... FROM people (allPeople)...)"
                                                   : "Vessla::runExport() ERROR (SELECT ... FROM people ...)")
                                     << q.lastError().text();
                out.insert(QStringLiteral("errorString"),
                           tr("Zoznam zamestnancov pre export nebolo možné načítať z databázy (interná chyba SQL: %1)!")
                               .arg(q.lastError().nativeErrorCode()));
                return false;
            }
            while (q.next()) {
                run.oc.insert(q.value(0).toUInt(), q.value(1).toString());
                if (allPeople)
                    run.people << q.value(0).toUInt();
            }
        }
    }
    // Lines are put together without quoting, so a semicolon inside a code or a payroll number
    // would shift the columns after it. A message from the check ends the run before anything is
    // written.
    QStringList codes = run.itemCodes;
    for (const QVariant &v : run.inters)
        codes << v.toString();
    QHash<QString, QString> ids;
    for (uint uid : run.people)
        ids.insert(QString::number(uid), run.oc.value(uid));
    if (const QString bad = separatorError(QStringLiteral(";"), codes, ids); !bad.isEmpty()) {
        out.insert(QStringLiteral("errorString"), bad);
        return false;
    }
    return true;
}

// Holiday work and the daily lines of one person.
void Vessla::addDailyLines(const VesslaRun &run, QSqlQuery &q, uint uid, const QString &id, PamOutputFile &mainFile) const
{
    // The Saturday, Sunday and holiday hours of each day: the hours worked on that calendar day.
    PremiumDays::Days premium;
    if (!PremiumDays::read(central(), {uid}, run.begin, run.readEnd, premium))
        qWarning() << "Vessla: the hours of the days by calendar day could not be read";
    QMap<int, qint64> holidayWork; // by day of the month
    // Takes the confirmed days that are holidays, up to the read limit, so a running month gives
    // no lines for days to come.
    q.prepare(QStringLiteral("SELECT dom, work, date FROM atten a WHERE hid > 0 AND ok > 0 AND a.month = ? AND uid = ? "
                             "AND a.date < ?"));
    q.addBindValue(run.monthKey);
    q.addBindValue(uid);
    q.addBindValue(run.readEnd);
    if (!q.exec())
        qWarning().noquote() << "Vessla::runExport() ERROR (SELECT ... FROM atten - SV_PRAC)" << q.lastError().text();
    QSet<int> fromDayBefore; // holidays without work of their own, worked by a night begun the day before
    while (q.next())
        if (const qint64 onDay = PremiumDays::hours(premium, uid, q.value(2).toLongLong(), q.value(1).toLongLong()); onDay > 0) {
            // The hours that fall on the calendar day are kept, not the work of the shift that
            // began on it.
            holidayWork.insert(q.value(0).toInt(), onDay);
            // Take a shift from 22:00 on the day before a holiday to 06:00: the holiday may have
            // no work of its own and yet six hours on the day. It is remembered here, since no
            // work record of that day would bring up its line.
            if (q.value(1).toLongLong() <= 0)
                fromDayBefore.insert(q.value(0).toInt());
        }

    // The column from is a reserved word; MySQL accepts it unquoted because it follows the alias
    // and a dot.
    q.prepare(QStringLiteral("SELECT uid, iid, ad.from, duration FROM atten_data ad WHERE (ad.from >= ? AND ad.from < ?) "
                             "AND (del=0) AND ad.uid=? ORDER BY ad.from"));
    q.addBindValue(run.begin);
    q.addBindValue(run.readEnd);
    q.addBindValue(uid);
    q.exec();
    // The holiday's work is the day's: one line for the day, however many work records it has.
    // A holiday whose hours all come from a night shift begun the day before has no work record
    // of its own: its line comes before the records of the next day that has some.
    QSet<int> holidayWritten;
    const QDate first = QDateTime::fromSecsSinceEpoch(run.begin).date();
    const auto holidayLine = [&](int dom) {
        // Marking the day first is what keeps the two callers, the work records and
        // earlierHolidays, from writing it twice.
        holidayWritten.insert(dom);
        const QString dayText = QDate(first.year(), first.month(), dom).toString(QStringLiteral("dd.MM.yyyy"));
        mainFile.addLine(QStringLiteral("%1;%2;SV_PRAC;%3;").arg(id, dayText, hours(holidayWork.value(dom))), id);
    };
    const auto earlierHolidays = [&](int dom) {
        // The map is sorted by day, so the walk can stop at the first day that is not before dom.
        for (auto it = holidayWork.cbegin(); it != holidayWork.cend() && it.key() < dom; ++it)
            if (fromDayBefore.contains(it.key()) && !holidayWritten.contains(it.key()))
                holidayLine(it.key());
    };
    while (q.next()) {
        const uint iid = q.value(1).toUInt();
        const QString code = run.inters.value(QString::number(iid)).toString();
        const QDate day = QDateTime::fromSecsSinceEpoch(q.value(2).toLongLong()).date();
        const QString dayText = day.toString(QStringLiteral("dd.MM.yyyy"));
        // Writing the pending holidays before the record itself keeps the lines of a person in
        // date order. Day numbers can be compared only within one month, hence the test.
        if (day.month() == first.month())
            earlierHolidays(day.day());
        // The first work record of the holiday writes the line with the hours of the whole day;
        // further ones find the day already marked.
        if (iid == 1 && holidayWork.value(day.day()) > 0 && !holidayWritten.contains(day.day()))
            holidayLine(day.day());
        // These records belong to the second file and would otherwise appear in both.
        if (VesslaRules::isSickLeaveCode(code))
            continue;
        // Work, id 1, has no daily line of its own: it goes into the monthly total. An
        // interruption without a code is not exported.
        if (iid > 1 && !code.isEmpty())
            mainFile.addLine(QStringLiteral("%1;%2;%3;%4;").arg(id, dayText, code, hours(q.value(3).toDouble())), id);
    }
    // 32 lies past the last day of any month, so holidays with no later record are written too,
    // one on the 31st included.
    earlierHolidays(32);
}

// Monthly totals of one person's confirmed days.
void Vessla::addMonthlyTotals(const VesslaRun &run, QSqlQuery &q, uint uid, const QString &id, PamOutputFile &mainFile) const
{
    // Key i belongs to itemCodes.at(i); the loop that writes the totals pairs them by index.
    static const char *const keys[] = {"SO", "NE", "NOC", "NAD25", "NAD100", "SV", "2ZM", "PRIP"};
    const QStringList &itemCodes = run.itemCodes;
    const bool advancedOvertime = run.advancedOvertime;
    PremiumDays::Days premium;
    if (!PremiumDays::read(central(), {uid}, run.begin, run.readEnd, premium))
        qWarning() << "Vessla: the hours of the days by calendar day could not be read";
    // The order by date is needed by the 25% overtime, where the value of a later day replaces
    // that of an earlier one.
    q.prepare(QStringLiteral("SELECT * FROM atten a WHERE a.month = ? AND ok > 0  AND a.uid=? AND a.date < ? ORDER BY a.uid, a.date"));
    q.addBindValue(run.monthKey);
    q.addBindValue(uid);
    q.addBindValue(run.readEnd);
    if (!q.exec())
        qCritical().noquote() << "Vessla::runExport() - SQL ERROR :::" << q.lastError().text();
    QMap<QString, double> totals;
    double workTotal = 0;
    // The columns are found by name because the query selects them all. A column the table lacks
    // reads as 0 and so adds nothing to its sum.
    const QSqlRecord r = q.record();
    const auto col = [&q, &r](const char *name) {
        const int i = r.indexOf(QLatin1String(name));
        return i < 0 ? 0.0 : q.value(i).toDouble();
    };
    while (q.next()) {
        const double work = col("work"), dow = col("dow"), night = col("night"), hid = col("hid"), shift = col("shift"),
                     bonus = col("bonus"), saldo = col("saldo"), saldoP = col("saldo_p"), saldoC = col("saldo_c"),
                     diff = col("diff");
        // An item without a code is not summed. The items do not exclude each other: work on a
        // holiday that is a Saturday adds its hours to both SO and SV.
        const auto on = [&itemCodes](int i) { return !itemCodes.at(i).isEmpty(); };
        const double onDay = double(PremiumDays::hours(premium, uid, qint64(col("date")), qint64(work)));
        if (on(0) && dow == 6 && onDay > 0)
            totals["SO"] += onDay;
        if (on(1) && dow == 7 && onDay > 0)
            totals["NE"] += onDay;
        if (on(2) && night > 0)
            totals["NOC"] += night;
        if (on(3)) {
            // Without advanced overtime the balance is assigned, not added: 3600 on Thursday and
            // 5400 on Friday leave 5400, and a last balance below zero gives no line. With it the
            // days are summed: a saldo_p of 7200 and a saldo_c of 1800 add 5400.
            if (!advancedOvertime && dow < 6)
                totals["NAD25"] = saldo; // the last working day's balance decides
            else if (advancedOvertime && dow < 6 && saldoP > 0)
                totals["NAD25"] += saldoP - saldoC;
        }
        if (on(4)) {
            // On weekends both ways add up the days: diff without advanced overtime, the
            // difference of the two balances with it.
            if (!advancedOvertime && dow > 5 && diff > 0)
                totals["NAD100"] += diff;
            else if (advancedOvertime && dow > 5 && saldoP > 0)
                totals["NAD100"] += saldoP - saldoC;
        }
        if (on(5) && hid > 0 && onDay > 0)
            totals["SV"] += onDay;
        if (on(6) && shift == 2 && work > 0)
            totals["2ZM"] += work;
        if (on(7) && bonus > 0)
            totals["PRIP"] += bonus;
        if (!run.workCode.isEmpty() && work > 0)
            workTotal += work;
    }
    // A total of zero or less gives no line. The date field stays empty, as the sum belongs to no
    // single day: 57600 seconds of Saturday work give "118;;SO_HOD;16.00;" with decimal hours.
    for (int i = 0; i < 8; ++i)
        if (totals.value(QLatin1String(keys[i])) > 0)
            mainFile.addLine(QStringLiteral("%1;;%2;%3;").arg(id, itemCodes.at(i), hours(totals.value(QLatin1String(keys[i])))), id);
    if (workTotal > 0)
        mainFile.addLine(QStringLiteral("%1;;%2;%3;").arg(id, run.workCode, hours(workTotal)), id);
}

// The runs of sick days of one person.
void Vessla::addSickLeaveLines(const VesslaRun &run, QSqlQuery &q, QSqlDatabase &expdata, uint uid, const QString &id,
                               PamOutputFile &sickFile) const
{
    // Taken through the calendar, not by subtracting 86400 seconds, because a day on which the
    // clock changes is shorter or longer than that.
    const qint64 windowBegin = run.date.addDays(-1).startOfDay().toSecsSinceEpoch();
    // The day after the period tells a run goes on; a month still running ends its window today.
    const qint64 windowEnd = run.readEnd < qint64(run.end)
                                 ? run.readEnd
                                 : QDateTime::fromSecsSinceEpoch(run.end).date().addDays(1).startOfDay().toSecsSinceEpoch();
    if (!expdata.isOpen())
        return; // no table: the file holds its header alone
    QSqlQuery e(expdata);
    // The table is shared by the people of the run and the insert below fills in no uid, so rows
    // left from the person before would count as this one's.
    if (!e.exec(QStringLiteral("DELETE FROM expdata")))
        sqliteFailure(e.lastError());
    q.prepare(QStringLiteral("SELECT uid, iid, ad.from, duration FROM atten_data ad WHERE (ad.from >= ? AND ad.from < ?) "
                             "AND (del=0) AND ad.uid=? ORDER BY ad.from"));
    q.addBindValue(windowBegin);
    q.addBindValue(windowEnd);
    q.addBindValue(uid);
    if (!q.exec())
        qWarning().noquote() << "Vessla::runExport() ERROR (SELECT ... FROM atten_data - PN)" << q.lastError().text();
    // Prepared once and executed per record. The rows go in by time, so ordering by id later is
    // ordering by time. The month is stored to tell the two border days from the days of the month
    // itself.
    e.prepare(QStringLiteral("INSERT INTO expdata (dom, month, duration, kod) VALUES (?, ?, ?, ?)"));
    while (q.next()) {
        const QString code = run.inters.value(QString::number(q.value(1).toUInt())).toString();
        if (!VesslaRules::isSickLeaveCode(code))
            continue;
        const QDate d = QDateTime::fromSecsSinceEpoch(q.value(2).toLongLong()).date();
        e.addBindValue(d.day());
        e.addBindValue(d.month());
        e.addBindValue(q.value(3).toLongLong());
        e.addBindValue(code);
        if (!e.exec())
            sqliteFailure(e.lastError());
    }
    // The last record of the day before the month and of the day after it tells whether the
    // sickness goes on past the month's borders.
    const auto sickOn = [&e](const QDate &day) {
        // Preparing e again discards the insert, so this may run only after the loop above is
        // finished. A day without a sick record gives false.
        e.prepare(QStringLiteral("SELECT duration FROM expdata WHERE month = ? AND dom = ? ORDER BY id"));
        e.addBindValue(day.month());
        e.addBindValue(day.day());
        if (!e.exec()) {
            sqliteFailure(e.lastError());
            return false;
        }
        // The variable is overwritten row by row, so the last record decides: durations of 28800
        // and then 0 mean the sickness did not go on.
        bool sick = false;
        while (e.next())
            sick = e.value(0).toLongLong() > 0;
        return sick;
    };
    // For March the two days asked about are the last of February and 1 April. In a month still
    // running the window ends before the latter, so nextSick is false.
    const QDate first(run.date.year(), run.date.month(), 1);
    const bool prevSick = sickOn(first.addDays(-1));
    const bool nextSick = sickOn(first.addMonths(1));
    e.prepare(QStringLiteral("SELECT dom, month, duration, kod FROM expdata WHERE month = ? ORDER BY id"));
    // The month number is enough without the year, as the window holds one month and a day on
    // either side.
    e.addBindValue(run.date.month());
    if (!e.exec()) {
        sqliteFailure(e.lastError());
        return;
    }
    QVector<VesslaRules::SickDay> days;
    while (e.next())
        days.append({e.value(0).toInt(), e.value(1).toInt(), e.value(2).toLongLong(), e.value(3).toString()});
    // The border flags are passed along with the days because the rows of the neighbouring days
    // are not among them. The second field, MENO, is written empty so that the code stands under
    // its heading.
    for (const VesslaRules::SickSpan &s : VesslaRules::monthSpans(days, prevSick, nextSick, run.date.year(), run.date.month()))
        sickFile.addLine(QStringLiteral("%1;;%2;%3;%4;").arg(id, s.kod, s.from, s.to), id);
}

// Both files or neither: each is committed only when both were written (one file of the new
// month beside the other of the old would pass for a whole export).
int Vessla::writeFiles(const VesslaRun &, const QString &mainPath, const QString &sickPath,
                       const PamOutputFile &mainFile, const PamOutputFile &sickFile, QVariantHash &out) const
{
    // QSaveFile writes to a temporary file and replaces the target on commit, so an existing file
    // stays whole while the new one is being written.
    QSaveFile mainSave(mainPath), sickSave(sickPath);
    const QByteArray mainBytes = mainFile.content(), sickBytes = sickFile.content();
    // The chain stops at the first failure, so no commit is tried until both files have been
    // opened and have taken all their bytes. A short write counts as a failure, hence the
    // comparison with the sizes.
    const bool written = mainSave.open(QIODevice::WriteOnly) && sickSave.open(QIODevice::WriteOnly)
                         && mainSave.write(mainBytes) == mainBytes.size() && sickSave.write(sickBytes) == sickBytes.size()
                         && mainSave.commit() && sickSave.commit();
    if (!written) {
        qCritical() << "Vystupny subor sa nepodarilo otvorit!" << mainSave.errorString() << sickSave.errorString();
        mainSave.cancelWriting();
        sickSave.cancelWriting();
        out.insert(QStringLiteral("errorString"),
                   tr("Výstupný súbor sa nepodarilo otvoriť pre zápis! \nUistite sa, či nie je otvorený v inom programe."));
        return -1;
    }
    QString done = tr("Export prebehol úspešne. \nPočet zapísaných záznamov: %1").arg(sickFile.lineCount());
    // Merged without duplicates, so a person reported by both files is named once in the message.
    QStringList replaced = mainFile.replacedPeople();
    for (const QString &p : sickFile.replacedPeople())
        if (!replaced.contains(p))
            replaced << p;
    if (!replaced.isEmpty())
        done += QStringLiteral("\n\n") + PamOutputFile::replacedMessage(replaced);
    out.insert(QStringLiteral("doneString"), done);
    // A fixed 1 for success, not a number of lines; 0 is what a cancelled run returns.
    return 1;
}
