/*
 * Reads, saves and deletes holidays and keeps already calculated days in step with them. The model
 * shows one country's rows as a table, while the repository works on a single row. Both writes run
 * inside inTransaction(), which hands them a connection and an error slot, commits on Ok and rolls
 * back otherwise. Within it an existing row is locked first, then written, and then markPeople()
 * moves back the last calculated day, so the holiday and the marks are stored together or not at
 * all. An error text stays in m_lastError until the next write starts.
 */
#include "holidaysrepository.h"

#include "processglobals.h"
#include "sqlretry.h"
#include "timehelpers.h"

#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtDebug>

HolidaysModel::HolidaysModel(QObject *parent) : QSqlQueryModel(parent) {}

void HolidaysModel::refresh()
{
    QSqlQuery q;
    // The column order is fixed: the captions below and the column numbers in data() both rely on
    // it. The LEFT JOIN keeps a holiday whose region row does not exist.
    q.prepare(QStringLiteral("SELECT h.hid, h.date, h.freeDay, r.name AS region, h.name, h.localName FROM holidays h "
                             "LEFT JOIN regions r ON r.rid = h.rid WHERE h.country = ? ORDER BY h.date"));
    q.addBindValue(countryCode);
    q.exec();
    setQuery(std::move(q));
    // The result of exec() is not tested above because the model takes over the error of the query
    // it is given.
    if (lastError().isValid())
        qCritical().noquote() << "HolidaysModel::refresh() - SQL ERROR:" << lastError().text();
    const QStringList headers = {tr("ID"), tr("Dátum"), tr("Voľný deň"), tr("Región"), tr("Názov"), tr("Medzinárodný názov")};
    // Has to come after setQuery(): setHeaderData() refuses a section the current result does not
    // have.
    for (int c = 0; c < headers.size(); ++c)
        setHeaderData(c, Qt::Horizontal, headers.at(c));
    // A holiday without a region counts as an empty name, so it makes a second value next to a
    // named region.
    QSet<QString> regions;
    for (int r = 0; r < rowCount(); ++r)
        regions.insert(record(r).value(QStringLiteral("region")).toString());
    m_multipleRegions = regions.size() > 1;
}

QVariant HolidaysModel::data(const QModelIndex &index, int role) const
{
    const int c = index.column();
    // The date is stored as seconds since the epoch and turned into text for editing too, so a
    // reader of this column gets no number from either role.
    if (c == 1 && (role == Qt::DisplayRole || role == Qt::EditRole))
        return tsToDateString(QSqlQueryModel::data(index, Qt::EditRole).toUInt());
    // Only the display text is replaced; the edit role still gives the stored value.
    if (c == 2 && role == Qt::DisplayRole)
        return QSqlQueryModel::data(index, Qt::EditRole).toBool() ? tr("áno") : tr("nie");
    if (role == Qt::TextAlignmentRole) {
        if (c == 1)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        if (c >= 2 && c <= 4)
            return int(Qt::AlignHCenter | Qt::AlignVCenter);
    }
    return QSqlQueryModel::data(index, role);
}

bool HolidaysRepository::load(int hid, HolidayRecord *out) const
{
    QSqlQuery q;
    q.prepare(QStringLiteral("SELECT h.*, r.name AS region FROM holidays h LEFT JOIN regions r ON r.rid = h.rid "
                             "WHERE h.hid = ?"));
    q.addBindValue(hid);
    if (!q.exec()) {
        qCritical().noquote() << "DialogHoliday::initGUI() chyba pri q.exec():" << q.lastError().text();
        return false;
    }
    // No row is a failure as well, and `out` is left untouched in both cases.
    if (!q.next()) {
        qCritical().noquote() << "DialogHoliday::initGUI() chyba pri q.next():" << q.lastError().text();
        return false;
    }
    out->hid = q.value(QStringLiteral("hid")).toInt();
    out->date = QDateTime::fromSecsSinceEpoch(q.value(QStringLiteral("date")).toLongLong());
    out->name = q.value(QStringLiteral("name")).toString();
    out->localName = q.value(QStringLiteral("localName")).toString();
    out->freeDay = q.value(QStringLiteral("freeDay")).toBool();
    out->rid = q.value(QStringLiteral("rid")).toUInt();
    out->region = q.value(QStringLiteral("region")).toString();
    return true;
}

qint64 HolidaysRepository::useCount(int hid, QString *error) const
{
    QSqlQuery q;
    q.prepare(QStringLiteral("SELECT COUNT(*) AS used FROM atten WHERE hid = ?"));
    q.addBindValue(hid);
    // COUNT(*) without grouping gives one row even when nothing matches, so a missing row means an
    // error and not zero uses.
    if (!q.exec() || !q.next()) {
        if (error)
            *error = q.lastError().text();
        return -1;
    }
    return q.value(QStringLiteral("used")).toLongLong();
}

namespace {

// The values of a holiday the calculation reads.
struct HolidayKey
{
    qint64 date = 0;
    bool freeDay = true;
    uint rid = 1;
};

// Leaves `error` alone on success, so callers can pass one error through several statements and
// test isValid() at the end.
bool exec(QSqlQuery &q, QSqlError *error)
{
    if (q.exec())
        return true;
    *error = q.lastError();
    return false;
}

// The row of `hid`, locked for the rest of the transaction; false with no error when it is gone.
bool lockRow(const QSqlDatabase &db, int hid, HolidayKey *out, QSqlError *error)
{
    QSqlQuery q(db);
    // FOR UPDATE makes another writer of this row wait until commit or rollback, so the old values
    // compared and marked later are still the true ones.
    q.prepare(QStringLiteral("SELECT date, freeDay, rid FROM holidays WHERE hid = ? FOR UPDATE"));
    q.addBindValue(hid);
    if (!exec(q, error) || !q.next())
        return false;
    out->date = q.value(0).toLongLong();
    out->freeDay = q.value(1).toBool();
    out->rid = q.value(2).toUInt();
    return true;
}

// Moves the last calculated day back to the day before `earliest` for the people whose
// calculation reads the holidays of the regions `rids`: everyone while regions are off (the
// calculation then reads region 1 for all), else the people whose own or planned group lies in
// one of them (the calculation takes the group from the plan, else the person's own; the
// month's group rows are written from those). Locked days stay as they are: the calculation
// skips them. Unmarked, the days already calculated would keep the old holiday.
bool markPeople(const QSqlDatabase &db, qint64 earliest, const QList<uint> &rids, QSqlError *error)
{
    QSqlQuery vars(db);
    vars.prepare(QStringLiteral("SELECT value FROM vars WHERE name = ?"));
    vars.addBindValue(QStringLiteral("enableRegions"));
    if (!exec(vars, error))
        return false;
    // A missing setting counts as regions off, which marks everyone.
    const bool regions = vars.next() && vars.value(0).toBool();
    const qint64 mark = tsPrevDayStart(earliest);
    QSqlQuery q(db);
    // The condition lets the day move only backwards. With a holiday on 10 May the mark is 9 May:
    // a person calculated to 20 May goes back to 9 May, one calculated to 3 May stays there.
    QString sql = QStringLiteral("UPDATE people SET lastCalc = ? WHERE lastCalc > ?");
    QStringList marks;
    // One placeholder for each region. `rids` must not be empty, since MySQL rejects an empty IN
    // list; the callers pass one or two.
    for (int i = 0; i < rids.size(); ++i)
        marks << QStringLiteral("?");
    const QString in = marks.join(QLatin1Char(','));
    if (regions)
        sql += QStringLiteral(" AND (gid IN (SELECT g.gid FROM `groups` g WHERE g.rid IN (%1)) OR uid IN (SELECT gp.uid "
                              "FROM groups_plan gp JOIN `groups` g ON g.gid = gp.gid WHERE g.rid IN (%1)))")
                   .arg(in);
    q.prepare(sql);
    q.addBindValue(mark);
    q.addBindValue(mark);
    if (regions) {
        // arg() puts the list into both places of %1, so the regions are bound twice. For regions
        // 1 and 3 the order is mark, mark, 1, 3, 1, 3.
        for (int pass = 0; pass < 2; ++pass)
            for (uint rid : rids)
                q.addBindValue(rid);
    }
    if (!exec(q, error))
        return false;
    if (Tarvo::debugLevel())
        qDebug().noquote() << "HolidaysRepository - people marked for recalculation from" << mark << ":"
                           << q.numRowsAffected();
    return true;
}

} // namespace

// A failed step rolls back; a deadlock or lock wait runs the whole unit again.
template<typename Unit>
HolidaysRepository::Result HolidaysRepository::inTransaction(const char *who, Unit unit)
{
    QSqlDatabase db = QSqlDatabase::database();
    for (int attempt = 1;; ++attempt) {
        // Cleared on each attempt, so a text from an earlier run does not outlive a later success.
        // The unit may run several times and must not build on what a previous run left in its
        // captured variables.
        m_lastError.clear();
        QSqlError error;
        Result result = Result::Failed;
        if (!db.transaction()) {
            error = db.lastError();
        } else {
            result = unit(db, &error);
            // The commit can fail too, and its error then takes the same path as one from the
            // unit.
            if (result == Result::Ok && !error.isValid() && !db.commit())
                error = db.lastError();
            if (result != Result::Ok || error.isValid())
                db.rollback();
        }
        // Without an SQL error the unit's own result stands, and a text it put into m_lastError is
        // kept. This is how save() reports a holiday that is gone.
        if (!error.isValid())
            return result;
        // The attempts are counted from 1, so the unit runs at most SqlRetry::Attempts times.
        if (attempt < SqlRetry::Attempts && SqlRetry::isRetryable(error)) {
            qWarning("%s - tried again after error %s: %s", who, qPrintable(error.nativeErrorCode()),
                     qPrintable(error.databaseText()));
            continue;
        }
        m_lastError = error.text();
        qCritical("%s -  SQL ERROR: %s", who, qPrintable(m_lastError));
        return m_lastError.toLower().contains(QLatin1String("duplicate")) ? Result::Duplicate : Result::Failed;
    }
}

HolidaysRepository::Result HolidaysRepository::save(HolidayRecord &rec)
{
    const char *who = "DialogHoliday::on_butUlozit_clicked()";
    // Copied to the record only after success, so a failed insert leaves `rec` marked as new.
    int newHid = rec.hid;
    const Result result = inTransaction(who, [&](const QSqlDatabase &db, QSqlError *error) {
        HolidayKey old;
        if (rec.hid >= 0 && !lockRow(db, rec.hid, &old, error)) {
            // Gone meanwhile: an UPDATE of no row would report the save as done.
            if (!error->isValid()) {
                m_lastError = QStringLiteral("holiday %1 not found").arg(rec.hid);
                qWarning("%s - %s", who, qPrintable(m_lastError));
            }
            return Result::Failed;
        }
        QSqlQuery q(db);
        // Numbered by the database: two adds at once would both take MAX(hid) + 1.
        if (rec.hid < 0)
            q.prepare(QStringLiteral("INSERT INTO holidays (date, name, localName, freeDay, rid) VALUES (?, ?, ?, ?, ?)"));
        else
            q.prepare(QStringLiteral("UPDATE holidays SET date = ?, name = ?, localName = ?, freeDay = ?, rid = ? "
                                     "WHERE hid = ?"));
        q.addBindValue(rec.date.toSecsSinceEpoch());
        q.addBindValue(rec.name);
        // A null QString would be bound as SQL NULL, so it is swapped for a non-null one.
        q.addBindValue(rec.localName.isNull() ? QString(QLatin1String("")) : rec.localName);
        q.addBindValue(rec.freeDay ? 1 : 0);
        q.addBindValue(rec.rid);
        if (rec.hid >= 0)
            q.addBindValue(rec.hid);
        if (!exec(q, error)) {
            if (Tarvo::debugLevel())
                qDebug().noquote() << "SQL:" << q.lastQuery();
            return Result::Failed;
        }
        const qint64 date = rec.date.toSecsSinceEpoch();
        if (rec.hid < 0) {
            newHid = q.lastInsertId().toInt();
            return markPeople(db, date, {rec.rid}, error) ? Result::Ok : Result::Failed;
        }
        // Only a change the calculation reads marks anyone: not the names.
        if (old.date == date && old.freeDay == rec.freeDay && old.rid == rec.rid)
            return Result::Ok;
        // A move between regions affects the people of both: the old region loses the holiday and
        // the new one gains it.
        QList<uint> rids{old.rid};
        if (rec.rid != old.rid)
            rids << rec.rid;
        // The earlier of the two dates counts. For a move from 3 May to 10 May the 3rd must be
        // calculated again as well, so the mark is 2 May.
        return markPeople(db, qMin(old.date, date), rids, error) ? Result::Ok : Result::Failed;
    });
    if (result == Result::Ok)
        rec.hid = newHid;
    return result;
}

HolidaysRepository::Result HolidaysRepository::remove(int hid)
{
    // Needed here because the Used result returns before inTransaction() gets to clear the text.
    m_lastError.clear();
    // A count that cannot be read refuses the delete as if the holiday were used.
    QString error;
    const qint64 used = useCount(hid, &error);
    if (used < 0 && Tarvo::debugLevel())
        qDebug().noquote() << "DialogHoliday::on_butZmazat_clicked() - check hid dependency failed:" << error;
    if (used != 0)
        return Result::Used;
    const Result result = inTransaction("DialogHoliday::on_butZmazat_clicked()", [&](const QSqlDatabase &db, QSqlError *err) {
        HolidayKey old;
        // A row deleted meanwhile counts as success and marks nobody, since there are no old
        // values to mark from.
        if (!lockRow(db, hid, &old, err))
            return err->isValid() ? Result::Failed : Result::Ok; // already gone
        QSqlQuery q(db);
        q.prepare(QStringLiteral("DELETE FROM holidays WHERE hid = ?"));
        q.addBindValue(hid);
        if (!exec(q, err))
            return Result::Failed;
        return markPeople(db, old.date, {old.rid}, err) ? Result::Ok : Result::Failed;
    });
    if (result == Result::Failed)
        qWarning("DialogHoliday::on_butZmazat_clicked() :: error DELETE FROM holidays");
    return result;
}
