/*
 * Lists movements of funds for the chosen people and formats each value by the unit of its fund.
 * refresh() builds the SQL from the public filter members, and data() looks up further fields of
 * the same row by name to compose a cell. The columns without a caption feed these lookups,
 * moveAt() and the proxy. The proxy narrows the loaded rows to one fund without a new query.
 */
#include "fundsmovemodel.h"

#include "processglobals.h"
#include "texthelpers.h"
#include "timehelpers.h"

#include <QDebug>
#include <QFont>
#include <QPixmap>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {
// An image that cannot be loaded gives an empty icon, as a null pixmap cannot be scaled.
QIcon scaledIcon(const QString &path)
{
    const QPixmap pixmap(path);
    return pixmap.isNull() ? QIcon() : QIcon(pixmap.scaledToHeight(20, Qt::SmoothTransformation));
}
} // namespace

FundsMoveModel::FundsMoveModel()
    : QSqlQueryModel(nullptr)
    , m_finalized(QPixmap(QStringLiteral("://images/finalized.png")))
    , m_checked(scaledIcon(QStringLiteral("://images/checked.png")))
    , m_locked(scaledIcon(QStringLiteral("://images/locked.png")))
{
}

void FundsMoveModel::refresh()
{
    if (Tarvo::debugLevel() >= 1)
        qDebug() << "FundsMoveModel::refresh() mUid =" << mUid;
    // The id list is rebuilt from whole numbers; all other values are bound.
    const QString people = mUid != 0 ? QString::number(mUid) : numericIdList(mUids);
    QString where = QStringLiteral("WHERE p.uid IN (%1)").arg(people);
    // Both limits at 0 switch the day filter off. One nonzero limit brings in both conditions, and
    // a 0 then counts as a real bound: 0 and 500 keep the days from 0 to 500.
    const bool days = mDayFrom != 0 || mDayTo != 0;
    if (days)
        where += QStringLiteral(" AND (m.day >= :dayFrom AND m.day <= :dayTo)");
    if (mGid != 0)
        where += QStringLiteral(" AND (p.gid = :gid)");
    QSqlQuery q;
    // The aliases keep equal names apart: type is the move's type while fundType is the fund's.
    // field() and moveAt() depend on these names, and the Column enum on the order.
    q.prepare(QStringLiteral("SELECT fmid, m.uid, m.day, m.type, i.name inter, f.unit, m.value, f.type fundType, "
                             "f.iid, f.fid, p.pid, p.name firstname, p.surname, m.locked, annulYearly "
                             "FROM funds_move m JOIN funds f ON m.fid = f.fid JOIN inters i ON f.iid = i.iid "
                             "JOIN people p ON m.uid = p.uid ")
              + where + QStringLiteral(" ORDER BY m.day DESC"));
    // The named placeholders are bound under the same tests that put them into the SQL.
    if (days) {
        q.bindValue(QStringLiteral(":dayFrom"), mDayFrom);
        q.bindValue(QStringLiteral(":dayTo"), mDayTo);
    }
    if (mGid != 0)
        q.bindValue(QStringLiteral(":gid"), mGid);
    if (!q.exec()) {
        qCritical().noquote() << "FundsModel - SQL ERROR: " + q.lastError().text();
        clear();
    } else {
        setQuery(std::move(q));
        // exec() has succeeded here, but the model can still reject the query and reports that
        // through its own error.
        if (lastError().isValid())
            qCritical().noquote() << "FundsModel - SQL ERROR: " + lastError().text();
    }
    const QStringList captions{tr("ID"), tr("Zamestnanec"), tr("Deň"), tr("Typ"), tr("Fond"), tr("Jednotka"),
                               tr("Hodnota")};
    for (int c = 0; c < captions.size(); ++c)
        setHeaderData(c, Qt::Horizontal, captions.at(c), Qt::EditRole);
}

void FundsMoveModel::setDays(qint32 dayFrom, qint32 dayTo)
{
    mDayFrom = dayFrom;
    mDayTo = dayTo;
}

QVariant FundsMoveModel::field(int row, const char *name) const
{
    // The record is built anew for each call. An unknown name gives an invalid value, which
    // callers would read as 0 or an empty text.
    return record(row).value(QLatin1String(name));
}

FundMoveRecord FundsMoveModel::moveAt(int row) const
{
    FundMoveRecord rec;
    if (row < 0 || row >= rowCount())
        return rec;
    const QSqlRecord r = record(row);
    rec.fmid = r.value(QStringLiteral("fmid")).toUInt();
    rec.type = quint8(r.value(QStringLiteral("type")).toUInt());
    rec.day = r.value(QStringLiteral("day")).toUInt();
    rec.value = r.value(QStringLiteral("value")).toInt();
    rec.fid = r.value(QStringLiteral("fid")).toUInt();
    rec.uid = r.value(QStringLiteral("uid")).toUInt();
    // Folds each nonzero lock state into 1; the icons in data() use the stored number, which tells
    // 1, 2 and the others apart.
    rec.locked = r.value(QStringLiteral("locked")).toInt() != 0 ? 1 : 0;
    return rec;
}

int FundsMoveModel::rowOfFmid(quint32 fmid) const
{
    for (int r = 0; r < rowCount(); ++r)
        if (QSqlQueryModel::data(index(r, ColFmid)).toUInt() == fmid)
            return r;
    return -1;
}

QString FundsMoveModel::typeText(quint16 type)
{
    switch (type) {
    case 0: return tr("vypočítaný");
    case 1: return tr("manuálny");
    case 2: return tr("ročné nulovanie");
    case 3: return tr("korekcia");
    default: return QStringLiteral("???");
    }
}

QVariant FundsMoveModel::data(const QModelIndex &idx, int role) const
{
    const QVariant v = QSqlQueryModel::data(idx, role);
    if (!idx.isValid())
        return v;
    const int row = idx.row();
    const int col = idx.column();
    switch (role) {
    case Qt::DisplayRole:
        switch (col) {
        case ColUid: {
            if (!v.isValid())
                return v;
            QString name;
            const QString surname = field(row, "surname").toString();
            const QString firstname = field(row, "firstname").toString();
            if (!surname.isEmpty())
                name += surname + QLatin1Char(' ');
            if (!firstname.isEmpty())
                name += firstname + QLatin1Char(' ');
            const uint pid = field(row, "pid").toUInt();
            // A pid of 42 is written as [0042] in front of the name; 0 leaves the brackets out.
            return pid != 0 ? QStringLiteral("[%1] %2").arg(pid, 4, 10, QLatin1Char('0')).arg(name) : name;
        }
        case ColDay: return tsToDateString(v.toUInt());
        // Only the low byte selects the text, in line with the quint8 cast in moveAt().
        case ColType: return typeText(quint16(v.toUInt() & 0xff));
        case ColUnit:
            switch (v.toInt()) {
            case 0: return tr("sekunda");
            case 1: return tr("hodina");
            case 2: return tr("deň");
            default: return v;
            }
        case ColValue:
            // Values are stored as whole numbers: 5400 with unit 1 is 1.5 hours, 250 with unit 2
            // is 2.5 days.
            switch (field(row, "unit").toInt()) {
            case 0: return secsToTimeString(v.toInt(), 3, false);
            case 1: return v.toInt() / 3600.0;
            case 2: return v.toInt() / 100.0;
            default: return v;
            }
        default: return v;
        }
    case Qt::TextAlignmentRole:
        if (col == ColType || col == ColUnit)
            return int(Qt::AlignCenter);
        if (col == ColValue)
            return int(Qt::AlignRight | Qt::AlignHCenter);
        return v;
    case Qt::DecorationRole:
        if (col == ColValue) {
            const int locked = field(row, "locked").toInt();
            if (locked == 0)
                return v;
            return locked == 1 ? m_finalized : locked == 2 ? m_checked : m_locked;
        }
        return v;
    case Qt::FontRole:
        // The type read here is the move's own, so a row is struck out only when it is a yearly
        // annulment and its fund is annulled yearly.
        if (field(row, "annulYearly").toBool() && field(row, "type").toInt() == 2) {
            QFont font = v.canConvert<QFont>() ? v.value<QFont>() : QFont();
            font.setStrikeOut(true);
            return font;
        }
        return v;
    default: return v;
    }
}

FundsMoveProxyModel::FundsMoveProxyModel(QObject *parent) : QSortFilterProxyModel(parent) {}

void FundsMoveProxyModel::setFilterFid(uint fid)
{
    // Makes the proxy test its rows again; a direct write to mFid does not.
    mFid = fid;
    invalidateFilter();
}

bool FundsMoveProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    if (mFid == 0)
        return true;
    // Compares the displayed value, which FundsMoveModel::data() passes through unchanged for
    // ColFid. Were that column given a text, it would convert to 0 and match no chosen fund.
    return sourceModel()->index(sourceRow, FundsMoveModel::ColFid, sourceParent).data().toUInt() == mFid;
}
