/*
 * Builds a table of people crossed with funds in memory and fills four values per row from the
 * database. refresh() wraps load() in a model reset; load() reads people and funds, lays out the
 * rows, then drops balances and entitlements into them by id. The filters and setMonths() have to
 * be set before refresh(), since nothing is read again afterwards. data(), personName() and
 * valueNumber() work from the stored rows and don't touch the database.
 */
#include "fundsstatusprintmodel.h"

#include "texthelpers.h"
#include "timehelpers.h"

#include <QDate>
#include <QDateTime>
#include <QDebug>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <algorithm>

namespace {

// A condition that keeps `column` within the sorted, distinct ids: runs of consecutive ids as
// ranges, the rest as a list, so a whole company is one range for the server.
QString idCondition(const QString &column, const std::vector<uint> &ids)
{
    // Ids 1,2,3,5,8,9 give "(uid BETWEEN 1 AND 3 OR uid IN (5,8,9))" for the column uid. An empty
    // list would give "()", which is no valid condition, so load() returns before calling this
    // without ids.
    QStringList ranges;
    QStringList single;
    for (size_t i = 0; i < ids.size();) {
        size_t j = i;
        while (j + 1 < ids.size() && ids[j + 1] == ids[j] + 1)
            ++j;
        // A run needs at least three ids to become a range; a pair goes to the list.
        if (j - i >= 2) {
            ranges << QStringLiteral("%1 BETWEEN %2 AND %3").arg(column).arg(ids[i]).arg(ids[j]);
        } else {
            for (size_t k = i; k <= j; ++k)
                single << QString::number(ids[k]);
        }
        i = j + 1;
    }
    if (!single.isEmpty())
        ranges << QStringLiteral("%1 IN (%2)").arg(column, single.join(QLatin1Char(',')));
    return QLatin1Char('(') + ranges.join(QLatin1String(" OR ")) + QLatin1Char(')');
}

} // namespace

FundsStatusPrintModel::FundsStatusPrintModel(QObject *parent) : QAbstractTableModel(parent) {}

void FundsStatusPrintModel::setMonths(uint carry, uint status, uint yearEnd)
{
    m_carry = carry;
    m_status = status;
    m_yearEnd = yearEnd;
}

void FundsStatusPrintModel::refresh()
{
    beginResetModel();
    m_error = QSqlError();
    // Fetched on each refresh, so the texts follow the language set at that time; the position in
    // the list is the unit number.
    m_unitTexts = QStringList{tr("sekundy"), tr("hodiny"), tr("dni")};
    // A failed load may have filled part of the rows, so everything is dropped; the reset still
    // has to be closed on this path.
    if (!load()) {
        qCritical().noquote() << "FundsStatusModel - SQL ERROR:" << m_error.text();
        m_people.clear();
        m_funds.clear();
        m_rows.clear();
    }
    endResetModel();
}

// Returns true with an empty table when no person or fund matches; false means a statement failed
// and run() has put its error in m_error.
bool FundsStatusPrintModel::load()
{
    m_people.clear();
    m_funds.clear();
    m_rows.clear();
    std::vector<uint> chosen;
    if (uid) {
        chosen.push_back(uid);
    } else {
        const QList<uint> listed = numericIds(peopleList);
        chosen.assign(listed.cbegin(), listed.cend());
        std::sort(chosen.begin(), chosen.end());
        chosen.erase(std::unique(chosen.begin(), chosen.end()), chosen.end());
    }
    // No ids means an empty table, not everybody.
    if (chosen.empty())
        return true;
    // The format has no day, so 202403 becomes 1 March 2024. People whose end lies before that
    // midnight are left out; someone leaving during the month stays in.
    const QDate first = QDate::fromString(QString::number(m_status), QStringLiteral("yyyyMM"));
    const qint64 t = QDateTime(first, QTime(0, 0)).toSecsSinceEpoch();
    // The entitlement is the manual move of the program's local 1 January.
    const qint64 newYear = QDateTime(QDate(first.year(), 1, 1), QTime(0, 0)).toSecsSinceEpoch();
    const QString fundFilter = m_fid ? QStringLiteral(" AND fid = %1").arg(m_fid) : QString();
    QSqlQuery q(QSqlDatabase::database());
    // One query object serves the statements in turn and each result is walked once, so a result
    // must be read to its end before the next run().
    q.setForwardOnly(true);
    const auto run = [&](const QString &sql) {
        // Prepared for the binary protocol: numbers arrive as numbers.
        if (q.prepare(sql) && q.exec())
            return true;
        m_error = q.lastError();
        return false;
    };

    // Every statement is built from integers alone. People sorted by name, each run of equal
    // names (in the server's collation) sharing one rank.
    if (!run(QStringLiteral("SELECT p.uid, p.pid, p.surname, p.name, DENSE_RANK() OVER (ORDER BY p.surname, p.name) "
                            "FROM people p LEFT JOIN `groups` g USING(gid) WHERE p.status = 1 AND %1 "
                            "AND (p.end IS NULL OR p.end >= %2)%3 ORDER BY 5, p.uid")
                 .arg(idCondition(QStringLiteral("p.uid"), chosen))
                 .arg(t)
                 .arg(m_gid ? QStringLiteral(" AND g.gid = %1").arg(m_gid) : QString())))
        return false;
    // Both run parallel to m_people: index p is the same person in all three until uids is sorted
    // further down.
    std::vector<uint> uids;
    std::vector<qint64> ranks;
    while (q.next()) {
        uids.push_back(q.value(0).toUInt());
        ranks.push_back(q.value(4).toLongLong());
        m_people.push_back({q.value(1), q.value(2), q.value(3)});
    }
    if (!run(QStringLiteral("SELECT f.fid, i.name, f.unit FROM funds f JOIN inters i ON i.iid = f.iid%1 ORDER BY f.iid")
                 .arg(m_fid ? QStringLiteral(" WHERE f.fid = %1").arg(m_fid) : QString())))
        return false;
    while (q.next())
        m_funds.push_back({q.value(0).toUInt(), q.value(1), q.value(2).toInt()});
    if (m_people.empty() || m_funds.empty()) {
        m_people.clear();
        m_funds.clear();
        return true;
    }

    // Rows by name, then fund; people of equal names take turns within each fund.
    const int funds = int(m_funds.size());
    m_rows.reserve(m_people.size() * m_funds.size());
    // Person A followed by two people named B, with two funds, gives the rows A/0, A/1, B1/0,
    // B2/0, B1/1, B2/1. Ranks are compared instead of names, so the grouping agrees with the
    // server's sort order.
    for (size_t start = 0; start < m_people.size();) {
        size_t end = start + 1;
        while (end < m_people.size() && ranks[end] == ranks[start])
            ++end;
        for (int f = 0; f < funds; ++f)
            for (size_t p = start; p < end; ++p)
                m_rows.push_back(Row{int(p), f});
        start = end;
    }
    // Turns the layout round: person * funds + fund leads to the row. Interleaved equal names make
    // the row impossible to compute directly; in the example above B2 is person 2, and with fund 0
    // the slot 4 holds row 3.
    std::vector<int> rowOf(m_rows.size());
    for (size_t r = 0; r < m_rows.size(); ++r)
        rowOf[size_t(m_rows[r].person) * size_t(funds) + size_t(m_rows[r].fund)] = int(r);
    // The people and funds by id, for finding the row of a balance.
    std::vector<std::pair<uint, int>> personOf;
    personOf.reserve(uids.size());
    // Has to happen before uids is sorted, while its positions still match m_people.
    for (size_t p = 0; p < uids.size(); ++p)
        personOf.emplace_back(uids[p], int(p));
    std::sort(personOf.begin(), personOf.end());
    std::vector<std::pair<uint, int>> fundOf;
    for (int f = 0; f < funds; ++f)
        fundOf.emplace_back(m_funds[size_t(f)].fid, f);
    std::sort(fundOf.begin(), fundOf.end());
    const auto find = [](const std::vector<std::pair<uint, int>> &sorted, uint id) {
        // Indexes start at 0, so the pair (id, 0) never sorts after the entry of that id, and
        // lower_bound lands on it if it exists.
        const auto it = std::lower_bound(sorted.cbegin(), sorted.cend(), std::make_pair(id, 0));
        return it != sorted.cend() && it->first == id ? it->second : -1;
    };
    // Null for an id that is not in the table; callers skip such rows. The pointer stays valid
    // because m_rows no longer grows from here on.
    const auto rowFor = [&](uint personUid, uint fid) -> Row * {
        const int p = find(personOf, personUid);
        const int f = find(fundOf, fid);
        if (p < 0 || f < 0)
            return nullptr;
        return &m_rows[size_t(rowOf[size_t(p) * size_t(funds) + size_t(f)])];
    };

    // idCondition() needs ascending ids, while these came in name order.
    std::sort(uids.begin(), uids.end());
    const QString people = idCondition(QStringLiteral("uid"), uids);
    // Per person and fund the latest balance at or before each month, in one pass over the
    // index: the month and the value packed into one number (the largest is the latest).
    const uint last = qMax(m_carry, qMax(m_status, m_yearEnd));
    QString sql = QStringLiteral("SELECT uid, fid");
    // The WHERE clause already stops at the last month, so a column for that month needs no IF.
    // For a December status month two columns are equal and both take the short form.
    for (const uint month : {m_carry, m_status, m_yearEnd}) {
        // Adding 2147483648 moves a signed 32-bit value to 0..4294967295, so it cannot spill into
        // the month above it. The value -3600 is packed as 2147480048, and larger months win
        // whatever their value.
        const QString packed = QStringLiteral("month * 4294967296 + value + 2147483648");
        sql += month == last ? QStringLiteral(", MAX(%1)").arg(packed)
                             : QStringLiteral(", MAX(IF(month <= %1, %2, NULL))").arg(month).arg(packed);
    }
    // The balances' index serves the pass; a database still without it is read without the hint.
    bool indexed = false;
    {
        // MySQL rejects a statement whose hint names a missing index, so its presence is asked
        // first.
        QSqlQuery index(QSqlDatabase::database());
        indexed = index.exec(QStringLiteral("SHOW INDEX FROM funds_status WHERE Key_name = 'uid_fid_month'")) && index.next();
    }
    // arg() fills the lowest number left, so the filter goes to %3 and the hint to %4, although %4
    // stands first in the text.
    sql += QStringLiteral(" FROM funds_status%4 WHERE %1 AND month <= %2%3 GROUP BY uid, fid")
               .arg(people)
               .arg(last)
               .arg(fundFilter, indexed ? QStringLiteral(" FORCE INDEX (uid_fid_month)") : QString());
    if (!run(sql))
        return false;
    // Query columns are carry, status and year end; they go to slots 0, 2 and 3, as slot 1 belongs
    // to the entitlement read below.
    static const int balanceColumn[3] = {0, 2, 3};
    while (q.next()) {
        Row *row = rowFor(q.value(0).toUInt(), q.value(1).toUInt());
        if (!row)
            continue;
        for (int i = 0; i < 3; ++i) {
            // MAX gives NULL when the balances begin after that month; the present bit then stays
            // clear and the value 0.
            const QVariant v = q.value(2 + i);
            if (v.isNull())
                continue;
            // Undoes the packing: the remainder 2147480048 less 2147483648 is -3600 again.
            row->values[balanceColumn[i]] = qint64(v.toULongLong() % 4294967296ULL) - 2147483648LL;
            row->present |= 1u << balanceColumn[i];
        }
    }
    // The entitlement moves of the day, added up here (the server's SUM costs more than the rows).
    if (!run(QStringLiteral("SELECT uid, fid, value FROM funds_move WHERE type = 1 AND day = %1 AND %2%3")
                 .arg(newYear)
                 .arg(people)
                 .arg(fundFilter)))
        return false;
    while (q.next()) {
        Row *row = rowFor(q.value(0).toUInt(), q.value(1).toUInt());
        if (!row)
            continue;
        // Several moves of one person and fund on that day add up, so this is += and not an
        // assignment.
        row->values[1] += q.value(2).toLongLong();
        row->present |= 1u << 1;
    }
    return true;
}

int FundsStatusPrintModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int FundsStatusPrintModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : COL_VALUE4 + 1;
}

// The raw value behind a cell. A missing balance comes back as a null number, which keeps it apart
// from a stored 0.
QVariant FundsStatusPrintModel::stored(const Row &row, int column) const
{
    const Person &person = m_people[size_t(row.person)];
    const Fund &fund = m_funds[size_t(row.fund)];
    switch (column) {
    case COL_ID: return person.pid;
    case COL_SURNAME: return person.surname;
    case COL_NAME: return person.name;
    case COL_FUND: return fund.name;
    case COL_UNIT: return fund.unit;
    default: {
        const int i = column - COL_VALUE1;
        if (row.present & (1u << i))
            return row.values[i];
        return QVariant(QMetaType::fromType<qint64>());
    }
    }
}

QVariant FundsStatusPrintModel::data(const QModelIndex &idx, int role) const
{
    if (!idx.isValid() || idx.row() >= int(m_rows.size()) || idx.column() > COL_VALUE4
        || (role != Qt::DisplayRole && role != Qt::EditRole))
        return QVariant();
    const Row &row = m_rows[size_t(idx.row())];
    // Columns before the unit have no separate display form, so both roles share the stored value.
    if (role != Qt::DisplayRole || idx.column() < COL_UNIT)
        return stored(row, idx.column());
    const int unit = m_funds[size_t(row.fund)].unit;
    if (idx.column() == COL_UNIT) {
        // A unit without a text is shown as its number.
        if (unit >= 0 && unit < m_unitTexts.size())
            return m_unitTexts.at(unit);
        return unit;
    }
    // No balance up to the month (or no entitlement move) reads as 0.
    const qint64 v = row.values[idx.column() - COL_VALUE1];
    switch (unit) {
    case 0: return secsToTimeString(v, 3, false);
    case 1: return secsToString(v);
    case 2: return v / 100.0;
    // An unknown unit has no format: the raw number is shown, and a missing value stays null here
    // instead of reading as 0.
    default: return stored(row, idx.column());
    }
}

QVariant FundsStatusPrintModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && (role == Qt::DisplayRole || role == Qt::EditRole)) {
        // The literals are merely marked for translation here; tr() looks them up on each call.
        // The order must follow the column enum up to COL_VALUE1.
        static const char *const captions[] = {QT_TR_NOOP("ID"),   QT_TR_NOOP("Priezvisko"), QT_TR_NOOP("Meno"),
                                               QT_TR_NOOP("Fond"), QT_TR_NOOP("Jednotka"),   QT_TR_NOOP("Hodnota")};
        if (section >= 0 && section <= COL_VALUE1)
            return tr(captions[section]);
        // The remaining value columns get "val2" to "val4", for the display role alone.
        if (role == Qt::DisplayRole && section > COL_VALUE1 && section <= COL_VALUE4)
            return QStringLiteral("val%1").arg(section - COL_VALUE1 + 1);
    }
    return QAbstractTableModel::headerData(section, orientation, role);
}

QString FundsStatusPrintModel::personName(int row) const
{
    // A person takes one row per fund, so the name is reached through the row's person index.
    if (row < 0 || row >= int(m_rows.size()))
        return QString();
    const Person &person = m_people[size_t(m_rows[size_t(row)].person)];
    const QString surname = person.surname.toString();
    const QString name = person.name.toString();
    return surname.isEmpty() ? name : surname + QLatin1Char(' ') + name;
}

double FundsStatusPrintModel::valueNumber(int row, int column) const
{
    if (row < 0 || row >= int(m_rows.size()) || column < COL_VALUE1 || column > COL_VALUE4)
        return 0;
    const Row &r = m_rows[size_t(row)];
    const qint64 v = r.values[column - COL_VALUE1];
    // Units 0 and 1 are both kept in seconds: -5400 becomes -1.5 hours. Day funds are in
    // hundredths: 1250 becomes 12.5.
    switch (m_funds[size_t(r.fund)].unit) {
    case 0:
    case 1: return v / 3600.0;
    case 2: return v / 100.0;
    default: return double(v);
    }
}
