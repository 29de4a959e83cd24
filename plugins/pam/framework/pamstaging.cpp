// The staging database: the export month of the selected people copied from the central
// database into SQLite tables that the record writers read.

#include "pamexportframe.h"
#include "heldholidays.h"
#include "payrollperiod.h"
#include "premiumdays.h"
#include "standbytime.h"

#include "texthelpers.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlError>
#include <QtDebug>

namespace {

// One staging table. The CREATE text is left open without its closing bracket, so that further
// columns can be appended before createSQLiteTables() closes it.
struct Table
{
    const char *name;
    const char *create;
    // An empty string means no further columns. A null pointer means something else: the table
    // belongs to the variant with shifts and is skipped in the others.
    const char *lockColumns; // appended in the variant with lock levels
};

// latten.premium, latten_before and lstandbywork carry the hours by calendar day (premium hours,
// standby across midnight): a locked month must export the figures it was locked with.
const Table stagingTables[] = {
    {"latten_data", "CREATE TABLE IF NOT EXISTS latten_data (id INTEGER PRIMARY KEY, uid INT, iid INT, duration INT, "
                    "fund INT, kod TEXT, dom INT, month INT, dow INT, hol INT, timestamp INT", ", lock INT"},
    {"latten", "CREATE TABLE IF NOT EXISTS latten (id INTEGER PRIMARY KEY, uid INT, datum INT, dom INT, dow INT, hid "
               "INT, fond INT, work INT, shift INT, vouchers REAL, tom INT, lunch INT, diff INT, saldo INT, saldo_p "
               "INT, saldo_c INT, freeDay INT, night INT, readBegin INT, readEnd INT, wore INT, expFund INT, bonus INT, "
               "wta INT, ok INT, overtimeNote TEXT, premium INT", ", lock INT, flags INT, total INT"},
    // The day before the period, for its night's standby past midnight (the columns of latten).
    {"latten_before", "CREATE TABLE IF NOT EXISTS latten_before (id INTEGER PRIMARY KEY, uid INT, datum INT, dom INT, "
                      "dow INT, hid INT, fond INT, work INT, shift INT, vouchers REAL, tom INT, lunch INT, diff INT, "
                      "saldo INT, saldo_p INT, saldo_c INT, freeDay INT, night INT, readBegin INT, readEnd INT, wore INT, "
                      "expFund INT, bonus INT, wta INT, ok INT, overtimeNote TEXT, premium INT",
     ", lock INT, flags INT, total INT"},
    // The work records inside a worked standby past midnight: [since, until).
    {"lstandbywork", "CREATE TABLE IF NOT EXISTS lstandbywork (id INTEGER PRIMARY KEY, uid INT, since INT, until INT", ""},
    {"lpeople", "CREATE TABLE IF NOT EXISTS lpeople (id INTEGER PRIMARY KEY, uid INT, pid INT, pamId TEXT, gid INT, "
                "bid INT, did INT, refFund INT, fullName TEXT,  grpName TEXT,  branchName TEXT,  depName TEXT",
                ", irrTime INT, hwFund INT, rFund INT, holiday INT"},
    {"lholidays", "CREATE TABLE IF NOT EXISTS lholidays (id INTEGER PRIMARY KEY, date INT, hid INT", ""},
    {"lvars", "CREATE TABLE IF NOT EXISTS lvars (id INTEGER PRIMARY KEY, name TEXT, value BLOB", ""},
    {"latten_data_around", "CREATE TABLE IF NOT EXISTS latten_data_around (id INTEGER PRIMARY KEY, uid INT, iid INT, "
                           "duration INT, kod TEXT, dom INT, month INT, dow INT, fund INT, timestamp INT", ""},
    {"linters_data", "CREATE TABLE IF NOT EXISTS linters_data (id INTEGER PRIMARY KEY, uid INT, iid INT, type INT, "
                     "tid INT, date INT", nullptr},
    {"lshifts", "CREATE TABLE IF NOT EXISTS lshifts (id INTEGER PRIMARY KEY, shift INT, gid INT, gtype INT, "
                "fixed_entry INT, fixed_leave INT, dow INT, break_len INT, break_begin INT, break_end INT, break_auto "
                "INT", nullptr},
};

// Lookups by person and day run once per day record and per span; without these the load
// scans the whole table each time.
const struct
{
    // Has to match the name in stagingTables, because the index of a skipped table is recognised
    // by it and not created.
    const char *table;
    const char *create;
} stagingIndexes[] = {
    {"latten_data", "CREATE INDEX IF NOT EXISTS latten_data_day ON latten_data (uid, month, dom)"},
    {"latten_data", "CREATE INDEX IF NOT EXISTS latten_data_type ON latten_data (uid, iid)"},
    {"latten_data_around", "CREATE INDEX IF NOT EXISTS latten_data_around_day ON latten_data_around (uid, month, dom)"},
    {"latten_data_around", "CREATE INDEX IF NOT EXISTS latten_data_around_type ON latten_data_around (uid, iid)"},
    {"latten", "CREATE INDEX IF NOT EXISTS latten_person ON latten (uid, dom)"},
    {"lstandbywork", "CREATE INDEX IF NOT EXISTS lstandbywork_person ON lstandbywork (uid, since)"},
    {"lpeople", "CREATE INDEX IF NOT EXISTS lpeople_person ON lpeople (uid)"},
    {"linters_data", "CREATE INDEX IF NOT EXISTS linters_data_person ON linters_data (uid, date)"},
};

// The calendar day in the machine's local time zone, so a timestamp at local midnight belongs to
// the day that begins then.
QDate localDate(qint64 ts)
{
    return QDateTime::fromSecsSinceEpoch(ts).date();
}

} // namespace

// Drops and recreates the staging tables, so that each load starts with empty ones. With
// onlyExport just the table of finished records is renewed and the staged month stays, ready to be
// written out again without another load from the central database.
void PamExportFrame::createSQLiteTables(QSqlQuery query, bool onlyExport)
{
    m_inserts.clear(); // statements on the tables about to go
    const auto run = [this, &query](const QString &table, const QString &create) {
        // Without the DROP an older table would survive CREATE TABLE IF NOT EXISTS with its old
        // rows, and with the columns of another variant.
        if (!query.exec(QStringLiteral("DROP TABLE IF EXISTS %1").arg(table)))
            qWarning().noquote() << logHead("createSQLiteTables() ::: SQLite ERROR: (DROP TABLE [%1]) :: ").arg(table)
                                        + query.lastError().text();
        if (!query.exec(create))
            qWarning().noquote() << logHead("createSQLiteTables() ::: SQLite ERROR: (CREATE TABLE [%1]) :: ").arg(table)
                                        + query.lastError().text();
    };
    if (!onlyExport) {
        const StagingVariant variant = stagingVariant();
        QStringList skipped;
        for (const Table &t : stagingTables) {
            const QLatin1String name(t.name);
            // The time-event and shift tables of the reference run; the records around the period.
            if ((!t.lockColumns && !variant.shifts) || (!variant.around && name == QLatin1String("latten_data_around"))) {
                // Remembered so that the index loop below leaves these tables out.
                skipped << name;
                continue;
            }
            // Puts the statement together from the open CREATE text, the lock columns where the
            // variant has them, and the closing bracket. For lpeople the lock variant continues
            // after depName TEXT with irrTime, hwFund, rFund and holiday.
            run(name, QLatin1String(t.create) + QLatin1String(variant.lockColumns && t.lockColumns ? t.lockColumns : "")
                          + QLatin1Char(')'));
        }
        for (const auto &index : stagingIndexes)
            if (!skipped.contains(QLatin1String(index.table)))
                query.exec(QLatin1String(index.create));
    }
    // Built in either mode; its columns after the id come from exportColumns(), not from the table
    // list above.
    run(QStringLiteral("export"),
        QStringLiteral("CREATE TABLE IF NOT EXISTS export (id INTEGER PRIMARY KEY,%1)").arg(exportColumns()));
}

// What the staging steps share: the selection, the variant and what earlier steps found.
struct PamExportFrame::StagingLoad
{
    // The selected people. The placeholders in inList are made from the size of this list, so the
    // two must stay in step.
    QList<uint> ids;
    QString inList;
    StagingVariant variant;
    QSqlDatabase c;
    QString head;
    // By uid, the branch id and branch name of the latest assignment; filled only in the variant
    // with branch history and read by stagePeople().
    QHash<uint, QPair<uint, QString>> history;
    // By uid, the group's reference fund in force for whole days, or 0 for none. stagePeople()
    // fills it; stageDays() and stageAround() put it in place of the funds of the day records.
    QHash<uint, int> refFunds;
    // Holiday dates of the period; the value is false for a listed date whose hid is 0, and such a
    // date does not mark records.
    QHash<QDate, bool> periodHolidays;
    QSet<QPair<uint, QDate>> heldHolidays; // withdrawn days of rest that hold for a person

    void sqliteError(const QString &what, const QSqlQuery &q) const
    {
        qWarning().noquote() << head + QStringLiteral(" ::: SQLite ERROR: (%1) :: ").arg(what) + q.lastError().text();
    }

    // Runs a select on the central database with positional values in a fixed order: those of
    // `before`, the ids, those of `after`. The placeholders in the SQL must stand in the same
    // order. The query comes back already executed, and a failure shows only in its lastError(),
    // which the caller has to look at.
    QSqlQuery centralQuery(const QString &sql, const QVariantList &before, const QList<uint> &idList,
                           const QVariantList &after) const
    {
        QSqlQuery q(c);
        // The callers read the rows once from front to back, so the driver need not keep them for
        // going back.
        q.setForwardOnly(true);
        q.prepare(sql);
        for (const QVariant &v : before)
            q.addBindValue(v);
        bindIds(q, idList);
        for (const QVariant &v : after)
            q.addBindValue(v);
        q.exec();
        return q;
    }
};

qint64 PamExportFrame::readEnd() const
{
    return PayrollPeriod::readEnd(beginDay, endDay);
}

// Fills the staging tables for the selected people. The steps depend on each other: people come
// first because they settle the reference funds, holidays before the interruption records that
// carry their mark, interruption records before the days that write fund and worked time onto
// them, and the span calculation after the days because it compares each duration with the fund. A
// step that moves ahead of its source finds nothing to read or update and raises no error.
void PamExportFrame::loadDataToSQLiteTables(const QVariantHash &in)
{
    StagingLoad s;
    s.ids = selectionIds();
    // An empty list would also leave the IN (...) of the central queries without a single
    // placeholder.
    if (s.ids.isEmpty()) {
        qWarning().noquote() << logHead("loadDataToSQLiteTables()::: ERROR: selectedUids is empty! Export cannot continue.");
        return;
    }
    s.inList = idPlaceholders(s.ids.size());
    s.variant = stagingVariant();
    s.c = central();
    // True only if the transaction was started here. If that did not succeed the load still runs,
    // and it then neither commits nor rolls back. One transaction also spares SQLite a commit for
    // each inserted row.
    const bool own = ldb.transaction();
    s.head = logHead("loadDataToSQLiteTables()");

    if (s.variant.branchHistory)
        stageBranchHistory(s);
    stagePeople(s);
    stageHolidays(s);
    stageSettings(s, in);
    // Interruption records and days of the period [beginDay, readEnd()): in a month still
    // running the days to come stay out (their fund without work went as absences). Starts from
    // the 1st's midnight on: (begin, end] left a record starting at midnight of the 1st out of the
    // month and took one at midnight of the next 1st in, dated the 1st of this month.
    stageInterruptions(s, "latten_data",
                       QStringLiteral("SELECT uid, iid, ad.from, duration%2 FROM atten_data ad WHERE (ad.from >= ? AND ad.from < ?) "
                                      "AND (del=0) AND ad.uid IN (%1) AND (iid < 1000%3) ORDER BY ad.from")
                           .arg(s.inList, s.variant.lockColumns ? QStringLiteral(", ad.lock") : QString(),
                                s.variant.workRecords ? QString() : QStringLiteral(" AND iid > 1")),
                       {beginDay, readEnd()}, {}, true);
    // The upper bound is readEnd() as for the interruption records, so that both cover the same
    // days.
    stageDays(s, "latten", beginDay, readEnd());
    stageStandby(s);
    // Spans of the export month.
    spansCalc(lquery, false);
    if (s.variant.around)
        stageAround(s);
    if (s.variant.shifts)
        stageShifts(s);
    // Staged rows that did not stay would export nothing as if there were nothing.
    if (own && !ldb.commit()) {
        // The function returns nothing, so the failure is left in exportError as text for the
        // user.
        qWarning().noquote() << s.head + QStringLiteral(" ::: SQLite ERROR: (COMMIT) :: ") + ldb.lastError().text();
        ldb.rollback();
        exportError = tr("Údaje mesiaca sa nepodarilo pripraviť na export (%1)!").arg(ldb.lastError().text());
    }
}

// Branch history: the latest assignment of each person.
void PamExportFrame::stageBranchHistory(StagingLoad &s)
{
    QSqlQuery q = s.centralQuery(QStringLiteral("SELECT bp.uid, bp.bid, b.name, bp.since FROM brape bp LEFT JOIN "
                                                "branches b ON bp.bid=b.bid  WHERE bp.uid IN (%1) ORDER BY bp.since")
                                     .arg(s.inList),
                                 {}, s.ids, {});
    if (q.lastError().isValid())
        qWarning().noquote() << logHead("loadDatatoSQLiteTables() ERROR (SELECT bp.uid, bp.bid, b.name, bp.since FROM brape ...)")
                             << q.lastError().text();
    // The rows come in order of `since` and insert() overwrites, so the newest assignment remains:
    // with rows from 2019 and 2022 the one from 2022 is kept.
    while (q.next())
        s.history.insert(q.value(0).toUInt(), {q.value(1).toUInt(), q.value(2).toString()});
}

// People.
void PamExportFrame::stagePeople(StagingLoad &s)
{
    // Stages one row for each person, with the names of group, branch and department joined in,
    // and notes the reference funds for the later steps. LEFT JOINs keep people who have no group,
    // branch or department.
    const StagingVariant &variant = s.variant;
    QSqlQuery q = s.centralQuery(
        QStringLiteral("SELECT p.uid, p.pid, p.pamId, CONCAT_WS(' ', p.surname, p.name, p.title,  p.title2) person, "
                       "p.gid, p.bid, p.did, g.name grp, b.name branch, d.name depart, g.refFund, g.refFundValue, "
                       "g.refFundAllDay%2 FROM people p LEFT JOIN `groups` g ON p.gid=g.gid LEFT JOIN branches b ON "
                       "p.bid=b.bid LEFT JOIN departs d ON p.did=d.did WHERE p.uid IN (%1) ")
            .arg(s.inList, variant.lockColumns ? QStringLiteral(", g.irregularTime, g.hwFund, IF(g.refFund <> 0, "
                                                                "g.refFundValue, 0) rFund, g.holiday")
                                               : QString()),
        {}, s.ids, {});
    if (q.lastError().isValid())
        qWarning().noquote() << logHead("loadDatatoSQLiteTables() ERROR (SELECT ... FROM people ...)") << q.lastError().text();
    QSqlQuery ins(ldb);
    // The column list and the number of placeholders depend on the variant, and the binding below
    // has to follow: eleven values, and four more with the lock columns.
    ins.prepare(variant.lockColumns
                    ? QStringLiteral("INSERT INTO lpeople (uid, pid, pamId, gid, bid, did, refFund, fullName, grpName, "
                                     "branchName, depName, irrTime, hwFund, rFund, holiday) VALUES "
                                     "(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)")
                    : QStringLiteral("INSERT INTO lpeople (uid, pid, pamId, gid, bid, did, refFund, fullName, grpName, "
                                     "branchName, depName) VALUES (?,?,?,?,?,?,?,?,?,?,?)"));
    while (q.next()) {
        const uint uid = q.value(0).toUInt();
        uint bid = q.value(5).toUInt();
        QString branch = q.value(8).toString();
        // The history steps in only when the person has neither a branch id nor a branch name. In
        // variants without branch history the hash is empty and nothing changes.
        if (bid == 0 && branch.isEmpty() && s.history.contains(uid)) {
            bid = s.history.value(uid).first;
            branch = s.history.value(uid).second;
        }
        // Columns 10 to 12 are refFund, refFundValue and refFundAllDay. The value counts only when
        // both switches are on: 1, 28800, 1 gives 28800, while 1, 28800, 0 gives 0 and the day
        // records keep their own funds.
        const int refFund = q.value(10).toInt() > 0 && q.value(12).toInt() > 0 ? q.value(11).toInt() : 0;
        s.refFunds.insert(uid, refFund);
        const QVariant pamId = q.value(2);
        // Bound by position in the order of the INSERT's columns, which differs from the order of
        // the select. A NULL pamId is stored as an empty text.
        for (const QVariant &v : {QVariant(uid), QVariant(q.value(1).toInt()),
                                  QVariant(pamId.isNull() ? QString() : pamId.toString()), QVariant(q.value(4).toInt()),
                                  QVariant(bid), QVariant(q.value(6).toInt()), QVariant(refFund), q.value(3),
                                  q.value(7), QVariant(branch), q.value(9)})
            ins.addBindValue(v);
        // Columns 13 to 16 of the select exist only in this variant: irregularTime, hwFund, rFund
        // and holiday.
        if (variant.lockColumns)
            for (int i = 13; i < 17; ++i)
                ins.addBindValue(q.value(i).toLongLong());
        if (!ins.exec())
            s.sqliteError(QStringLiteral("INSERT INTO [lpeople]"), ins);
    }
}

// Holidays of the period (their days mark the period's records).
void PamExportFrame::stageHolidays(StagingLoad &s)
{
    // Stages the holidays in force for everyone and keeps them by date in the load's state as
    // well, where stageInterruptions() looks them up. Withdrawn ones that still hold for single
    // people go only into heldHolidays, not into lholidays.
    QSqlQuery q(s.c);
    // A withdrawn day of rest is the period's holiday only for the people it holds for.
    q.prepare(QStringLiteral("SELECT h.date, hid FROM holidays h WHERE (h.date >= ? AND h.date < ?) AND ")
              + HeldHolidays::inForceSql(QStringLiteral("h")));
    q.addBindValue(beginDay);
    q.addBindValue(endDay);
    if (!q.exec())
        qWarning().noquote() << logHead("loadDatatoSQLiteTables() ERROR (SELECT h.date, hid FROM [holidays] ...)")
                             << q.lastError().text();
    QSqlQuery ins(ldb);
    ins.prepare(QStringLiteral("INSERT INTO lholidays (date, hid) VALUES (?, ?)"));
    while (q.next()) {
        // Keyed by the local date and not by the timestamp, because the interruption records to be
        // marked begin at any time of the day.
        s.periodHolidays.insert(localDate(q.value(0).toLongLong()), q.value(1).toInt() > 0);
        ins.addBindValue(q.value(0).toLongLong());
        ins.addBindValue(q.value(1).toInt());
        if (!ins.exec())
            s.sqliteError(QStringLiteral("INSERT INTO [lholidays]"), ins);
    }
    QSqlQuery held(s.c);
    held.prepare(HeldHolidays::heldWithdrawnSql());
    held.addBindValue(beginDay);
    held.addBindValue(endDay);
    if (!held.exec())
        qWarning().noquote() << logHead("loadDatatoSQLiteTables() ERROR (SELECT ... FROM [holidays] withdrawn)")
                             << held.lastError().text();
    // Kept as pairs of person and date, so that the holiday marks only this person's records.
    while (held.next())
        s.heldHolidays.insert({held.value(0).toUInt(), localDate(held.value(1).toLongLong())});
}

// Settings and the export setting's maps.
void PamExportFrame::stageSettings(StagingLoad &s, const QVariantHash &in)
{
    // Copies three switches of the central database and three maps of the export setting into
    // lvars, where both kinds are read by name.
    QSqlQuery q(s.c);
    if (!q.exec(QStringLiteral("SELECT name, value FROM vars WHERE name='advancedOvertime' OR name= "
                               "'groupsPlanEnabled' OR name= 'exportUseXLSX'"))) {
        qWarning().noquote() << logHead("loadDatatoSQLiteTables() ERROR (SELECT name, value FROM [vars] ...)")
                             << q.lastError().text();
        return;
    }
    QSqlQuery ins(ldb);
    ins.prepare(QStringLiteral("INSERT INTO lvars (name, value) VALUES (?, ?)"));
    while (q.next()) {
        ins.addBindValue(q.value(0).toString());
        // The switches are stored as numbers; a value that is no whole number becomes 0.
        ins.addBindValue(q.value(1).toString().trimmed().toInt());
        if (!ins.exec())
            s.sqliteError(QStringLiteral("INSERT INTO [lvars]"), ins);
    }
    // The maps are stored as compact JSON. A key missing from the setting gives an empty object or
    // an empty array, so each of the three rows is written either way.
    const QList<QPair<QString, QByteArray>> maps{
        {QStringLiteral("inters"),
         QJsonDocument(QJsonObject::fromVariantHash(in.value(QStringLiteral("inters")).toHash())).toJson(QJsonDocument::Compact)},
        {QStringLiteral("items"),
         QJsonDocument(QJsonArray::fromVariantList(in.value(QStringLiteral("items")).toList())).toJson(QJsonDocument::Compact)},
        {QStringLiteral("optWidget"),
         QJsonDocument(QJsonObject::fromVariantHash(in.value(QStringLiteral("optWidget")).toHash())).toJson(QJsonDocument::Compact)}};
    for (const auto &[name, json] : maps) {
        // The INSERT prepared for the switches serves here too, as both kinds share the columns
        // name and value.
        ins.addBindValue(name);
        ins.addBindValue(json);
        if (!ins.exec())
            s.sqliteError(QStringLiteral("INSERT INTO [lvars] - %1").arg(name), ins);
    }
}

// Interruption records into `table`: the period's (with their holiday mark) or those around it.
void PamExportFrame::stageInterruptions(StagingLoad &s, const char *table, const QString &select,
                                        const QVariantList &before, const QVariantList &after, bool withHoliday)
{
    const StagingVariant &variant = s.variant;
    // The select must deliver uid, iid, start and duration in this order, and the lock level as
    // the fifth column when the period is read in the variant with lock columns. The loop below
    // reads them by position.
    QSqlQuery q = s.centralQuery(select, before, s.ids, after);
    if (q.lastError().isValid())
        qWarning().noquote() << logHead("loadDataToSQLiteTables() ERROR (SELECT ... FROM atten_data ...)") << q.lastError().text();
    QSqlQuery ins(ldb);
    const bool withLock = withHoliday && variant.lockColumns;
    // The target follows from withHoliday alone; `table` is used only in the error text. A call
    // with withHoliday set must therefore name latten_data, and one without it latten_data_around.
    // The fund is not inserted here: it stays NULL until the day records are read.
    ins.prepare(withHoliday ? QStringLiteral("INSERT INTO latten_data (dom, month, duration, kod, uid, iid, timestamp, "
                                             "dow, hol%1) VALUES (?,?,?,?,?,?,?,?,?%2)")
                                  .arg(withLock ? QStringLiteral(", lock") : QString(),
                                       withLock ? QStringLiteral(",?") : QString())
                            : QStringLiteral("INSERT INTO latten_data_around (dom, month, duration, kod, uid, iid, "
                                             "timestamp, dow) VALUES (?,?,?,?,?,?,?,?)"));
    while (q.next()) {
        const qint64 from = q.value(2).toLongLong();
        // A record belongs to the day on which it starts, by local time.
        const QDate d = localDate(from);
        const int iid = q.value(1).toInt();
        // The staged family takes the period's absences only where they have a code.
        if (withHoliday && !variant.workRecords && codeOf(iid).isEmpty())
            continue;
        // Day and month are both stored, because the table around the period holds two months in
        // which the same day numbers occur.
        ins.addBindValue(d.day());
        ins.addBindValue(d.month());
        ins.addBindValue(q.value(3).toLongLong());
        ins.addBindValue(codeOf(iid));
        ins.addBindValue(q.value(0).toUInt());
        ins.addBindValue(iid);
        ins.addBindValue(from);
        ins.addBindValue(d.dayOfWeek());
        // The mark is 1 for a holiday that holds for everyone and for a withdrawn one that holds
        // for this person. A date missing from the map gives false.
        if (withHoliday)
            ins.addBindValue(s.periodHolidays.value(d) || s.heldHolidays.contains({q.value(0).toUInt(), d}) ? 1 : 0);
        if (withLock)
            ins.addBindValue(q.value(4).toInt());
        if (!ins.exec())
            s.sqliteError(QStringLiteral("INSERT INTO [%1]").arg(QLatin1String(table)), ins);
    }
}

// Day records of [from, to) into `table`; those of the period ("latten") with the day's fund and
// worked time on their data rows.
void PamExportFrame::stageDays(StagingLoad &s, const char *table, qint64 from, qint64 to)
{
    // Both day tables have the same columns, but only latten has data rows to complete. For
    // latten_before the loop stops after the insert.
    const bool period = qstrcmp(table, "latten") == 0;
    const StagingVariant &variant = s.variant;
    QSqlQuery q = s.centralQuery(
        QStringLiteral("SELECT a.uid, a.date, dom, dow, hid, fond, work, shift, vouchers, lunch, diff, a.saldo, "
                       "saldo_p, saldo_c, freeDay, night, readBegin, readEnd, wore, expFund, bonus, a.wta, a.ok, "
                       "overtimeNote, p.tom%2 FROM atten a LEFT JOIN people p ON p.uid = a.uid WHERE (a.date >= ? AND "
                       "a.date < ?) AND a.uid IN (%1) ORDER BY a.dom")
            .arg(s.inList, variant.lockColumns ? QStringLiteral(", a.lock, a.flags & 1, a.total") : QString()),
        {from, to}, s.ids, {});
    if (q.lastError().isValid())
        qWarning().noquote() << logHead("loadDataToSQLiteTables() ERROR (SELECT ... FROM atten ...)") << q.lastError().text();
    QSqlQuery ins(ldb), fund(ldb);
    // The arguments fill the markers by number: %1 the lock columns, %2 the table name, %3 their
    // placeholders. Before them stand 26 columns: 25 from the select and premium, which is
    // calculated.
    ins.prepare(QStringLiteral("INSERT INTO %2 (uid, datum, dom, dow, hid, fond, work, shift, vouchers, lunch, "
                               "diff, saldo, saldo_p, saldo_c, freeDay, night, readBegin, readEnd, wore, expFund, "
                               "bonus, wta, ok, overtimeNote, tom, premium%1) VALUES "
                               "(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?%3)")
                    .arg(variant.lockColumns ? QStringLiteral(", lock, flags, total") : QString(), QLatin1String(table),
                         variant.lockColumns ? QStringLiteral(",?,?,?") : QString()));
    // The day's fund on all its rows and the day's worked time on its work rows, in one pass.
    fund.prepare(QStringLiteral("UPDATE OR IGNORE latten_data SET fund=?, duration=CASE WHEN iid=1 THEN ? ELSE "
                                "duration END WHERE uid=? AND dom=? AND month=?"));
    // The holiday, Saturday and Sunday hours of each day: the hours worked on that calendar day.
    PremiumDays::Days premium;
    if (!PremiumDays::read(s.c, s.ids, from, to, premium))
        qWarning().noquote() << logHead("loadDataToSQLiteTables() ERROR (the hours of the days by calendar day)");
    while (q.next()) {
        const uint uid = q.value(0).toUInt();
        qint64 fond = q.value(5).toLongLong(), expFund = q.value(19).toLongLong();
        // A reference fund replaces both funds of the day, so it also decides the fallback from
        // fond to expFund further down.
        if (const int ref = s.refFunds.value(uid); ref > 0)
            fond = expFund = ref;
        // The first 25 columns of the select stand in the order of the INSERT, so the index serves
        // both. Columns 5 and 19 take the funds settled above, 8 (vouchers) keeps its fraction, 23
        // (overtimeNote) is text, and the rest are whole numbers, with NULL as 0.
        for (int i = 0; i < 25; ++i) {
            if (i == 5)
                ins.addBindValue(fond);
            else if (i == 19)
                ins.addBindValue(expFund);
            else if (i == 8)
                ins.addBindValue(q.value(i).toDouble());
            else if (i == 23)
                ins.addBindValue(q.value(i).toString());
            else
                ins.addBindValue(q.value(i).toLongLong());
        }
        // Column 1 is the day's timestamp and column 6 its worked time. The value fills the
        // premium column, so it has to be bound after the 25 and before the lock columns.
        ins.addBindValue(PremiumDays::hours(premium, uid, q.value(1).toLongLong(), q.value(6).toLongLong()));
        if (variant.lockColumns)
            for (int i = 25; i < 28; ++i)
                ins.addBindValue(q.value(i).toLongLong());
        if (!ins.exec())
            s.sqliteError(QStringLiteral("INSERT INTO [%1]").arg(QLatin1String(table)), ins);
        if (!period)
            continue;
        const QDate d = localDate(q.value(1).toLongLong());
        const int dom = q.value(2).toInt();
        // The expected fund stands in for a day without its own: fond 0 and expFund 28800 write
        // 28800. spansCalc() later measures each absence against this number.
        fund.addBindValue(fond >= 1 ? fond : expFund);
        // Reaches only the rows with iid 1; the CASE leaves the duration of absences as it was
        // read.
        fund.addBindValue(q.value(6).toLongLong());
        fund.addBindValue(uid);
        fund.addBindValue(dom);
        // The month comes from the timestamp and the day from dom; together with the uid they have
        // to match what stageInterruptions() stored from the start of the record.
        fund.addBindValue(d.month());
        if (!fund.exec())
            s.sqliteError(QStringLiteral("UPDATE OR IGNORE [latten_data] - pri plneni [latten] - fond"), fund);
    }
}

// What the standby by calendar day reads beside the period's days: the day before the period (its
// night's part past midnight is the first day's) and the work records inside a worked standby
// past midnight.
void PamExportFrame::stageStandby(StagingLoad &s)
{
    // Goes back by a calendar day and not by 86400 seconds, because a day on which the clock
    // changes has 23 or 25 hours. For a period from 1 May this is midnight of 30 April.
    const qint64 dayBefore = localDate(beginDay).addDays(-1).startOfDay().toSecsSinceEpoch();
    // The upper bound is exclusive, so latten_before holds just the one day before the period for
    // each person and does not repeat the first day of latten.
    stageDays(s, "latten_before", dayBefore, beginDay);
    QList<quint32> uids;
    for (uint uid : s.ids)
        uids << quint32(uid);
    QList<StandbyRow> rows;
    QList<StandbyWork> work;
    QString error;
    // Reads from the day before the period on, so that work during a standby that began that night
    // is included. Of the two lists only the work records are staged; the rows are not used
    // further.
    if (!loadStandby(s.c, uids, dayBefore, readEnd(), &rows, &work, &error)) {
        qWarning().noquote() << logHead("loadDataToSQLiteTables() ERROR (the work records of the standby)") << error;
        return;
    }
    QSqlQuery ins(ldb);
    ins.prepare(QStringLiteral("INSERT INTO lstandbywork (uid, since, until) VALUES (?,?,?)"));
    for (const StandbyWork &w : work) {
        ins.addBindValue(w.uid);
        ins.addBindValue(w.from);
        ins.addBindValue(w.to);
        if (!ins.exec())
            s.sqliteError(QStringLiteral("INSERT INTO [lstandbywork]"), ins);
    }
}

// Interruption records of the month before and the month after, [P, beginDay) and [endDay, N),
// and the funds of their days on them.
void PamExportFrame::stageAround(StagingLoad &s)
{
    // [before, beginDay) and [endDay, after): the period's bounds taken the same way.
    const qint64 before = exportDate.addMonths(-1).startOfDay().toSecsSinceEpoch();
    // Two months on because the bound is exclusive: with exportDate on 1 May this is midnight of 1
    // July, and the whole of June is read. Both bounds are month starts only if exportDate is the
    // 1st.
    const qint64 after = exportDate.addMonths(2).startOfDay().toSecsSinceEpoch();
    stageInterruptions(s, "latten_data_around",
                       QStringLiteral("SELECT uid, iid, ad.from, duration FROM atten_data ad WHERE ((ad.from >= ? AND ad.from < ?) "
                                      "OR (ad.from >= ? AND ad.from < ?)) AND (del=0) AND (iid<1000 AND iid>1) AND ad.uid IN "
                                      "(%1) ORDER BY ad.from")
                           .arg(s.inList),
                       {before, beginDay, endDay, after}, {}, false);

    // The day records of the two months are read only for their funds and are not staged
    // themselves. The rows to update must already be there, so this follows the interruption
    // records.
    QSqlQuery q = s.centralQuery(QStringLiteral("SELECT uid, a.date, dom, fond, expFund FROM atten a WHERE ((a.date >= "
                                                "? AND a.date < ?) OR (a.date >= ? AND a.date < ?)) AND a.uid IN (%1) "
                                                "ORDER BY a.date")
                                     .arg(s.inList),
                                 {before, beginDay, endDay, after}, s.ids, {});
    if (q.lastError().isValid())
        qWarning().noquote() << logHead("loadDataToSQLiteTables() ERROR (SELECT ... FROM atten ...)") << q.lastError().text();
    QSqlQuery fund(ldb);
    // The month belongs in the condition: in a May export both 5 April and 5 June have dom 5, and
    // without it the later one would overwrite the fund of the other.
    fund.prepare(QStringLiteral("UPDATE OR IGNORE latten_data_around SET fund=? WHERE uid=? AND dom=? AND month=?"));
    while (q.next()) {
        const uint uid = q.value(0).toUInt();
        qint64 fond = q.value(3).toLongLong(), expFund = q.value(4).toLongLong();
        // The same choice of fund as in stageDays(), so that a span at the edge of the period is
        // judged by the same measure on both sides.
        if (const int ref = s.refFunds.value(uid); ref > 0)
            fond = expFund = ref;
        fund.addBindValue(fond >= 1 ? fond : expFund);
        fund.addBindValue(uid);
        fund.addBindValue(q.value(2).toInt());
        fund.addBindValue(localDate(q.value(1).toLongLong()).month());
        if (!fund.exec())
            s.sqliteError(QStringLiteral("UPDATE OR IGNORE [latten_data_around] - pri plneni [latten] - fond"), fund);
    }
}

// Shifts.
void PamExportFrame::stageShifts(StagingLoad &s)
{
    // Takes the shifts of all groups, not just those of the selected people, with the type of the
    // group joined in.
    QSqlQuery q(s.c);
    if (!q.exec(QStringLiteral("SELECT shift, s.gid, g.type gtype, fixed_entry, fixed_leave, dow, break_len, "
                               "break_begin, break_end, break_auto FROM shifts s LEFT JOIN `groups` g ON g.gid=s.gid")))
        qWarning().noquote() << logHead("loadDataToSQLiteTables() ERROR (SELECT shift, gid, fixed_entry, fixed_leave, "
                                        "dow, break_len, break_begin, break_end, break_auto FROM shifts ...)")
                             << q.lastError().text();
    QSqlQuery ins(ldb);
    ins.prepare(QStringLiteral("INSERT INTO lshifts (shift, gid, gtype, fixed_entry, fixed_leave, dow, break_len, "
                               "break_begin, break_end, break_auto) VALUES (?,?,?,?,?,?,?,?,?,?)"));
    while (q.next()) {
        // The ten columns of the select stand in the order of the INSERT. A NULL is stored as 0,
        // also the gtype of a shift whose group does not exist.
        for (int i = 0; i < 10; ++i)
            ins.addBindValue(q.value(i).toLongLong());
        if (!ins.exec())
            s.sqliteError(QStringLiteral("INSERT INTO [lshifts]"), ins);
    }
}

// Fills holidayMap from the staged holidays, so it gives nothing before the load has run. The rule
// is that of periodHolidays: a date with hid 0 is entered as false. Withdrawn holidays that hold
// for single people are not in lholidays and do not show up here. Entries already in the map stay
// unless the same date is read again.
void PamExportFrame::getHolidaysMap()
{
    QSqlQuery q(ldb);
    if (!q.exec(QStringLiteral("SELECT h.date, hid FROM lholidays h"))) {
        qWarning().noquote() << logHead("getHolidaysMap() ERROR (SELECT ... FROM lholidays ...)") << q.lastError().text();
        return;
    }
    while (q.next())
        holidayMap.insert(localDate(q.value(0).toLongLong()), q.value(1).toInt() > 0);
}

// Returns 0 for a person who is not staged as well as for a failed query, so a caller cannot tell
// the two apart; only the failure is logged.
int PamExportFrame::getPidByUid(int uid)
{
    QSqlQuery &q = staged(QStringLiteral("SELECT pid FROM lpeople WHERE uid=?"));
    q.addBindValue(uid);
    if (!q.exec()) {
        qWarning().noquote() << logHead("getPidByUid() ::: SQLite ERROR: (SELECT pid FROM lpeople ) :: ") + q.lastError().text();
        return 0;
    }
    return q.next() ? q.value(0).toInt() : 0;
}

// Loads the name, group name and group id of one person from lpeople into the members of the
// frame, which hold one person at a time.
void PamExportFrame::getPersonInfo(uint uid)
{
    // Emptied before the query, so that after a failure or for an unknown uid the data of the
    // previous person does not remain.
    fullName.clear();
    grpName.clear();
    gid = 0;
    QSqlQuery q(ldb);
    q.prepare(QStringLiteral("SELECT gid, fullName, grpName FROM lpeople WHERE uid=?"));
    q.addBindValue(uid);
    if (!q.exec()) {
        qWarning().noquote() << logHead("getPersonInfo() ::: SQLite ERROR: (SELECT gid, fullName, grpName FROM lpeople  ) :: ")
                                    + q.lastError().text();
        return;
    }
    while (q.next()) {
        fullName = q.value(1).toString().trimmed();
        grpName = q.value(2).toString();
        gid = q.value(0).toInt();
    }
}
