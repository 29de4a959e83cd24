/*
 * Supplies views with stored zones, their assignments and a checkable weekday list that converts
 * to and from a day mask. The two query models hold no rows until `refresh()` runs, and a filter
 * set on the assignment model shows only after the next one. Their `Column` enums double as
 * positions in the SELECT lists, which lets `data()` derive a row's look from its other columns,
 * so both orders must change together.
 */
#include "timezonemodels.h"

#include "timehelpers.h"

#include <QColor>
#include <QFont>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtDebug>

QString daysToText(uchar days, bool shortNames)
{
    QStringList names;
    // Bit `i` stands for day `i + 1`: 0x1f names days 1 to 5, 0x41 days 1 and 7, and 0 gives an
    // empty string.
    for (int i = 0; i < 7; ++i)
        if (days & (1u << i))
            names << dayOfWeekName(quint8(i + 1), shortNames);
    return names.join(QStringLiteral(", "));
}

TimezoneModel::TimezoneModel(QObject *parent) : QSqlQueryModel(parent) {}

void TimezoneModel::refresh()
{
    setQuery(QStringLiteral("SELECT zid, name, from_time, to_time, days, status FROM zones ORDER BY zid"),
             QSqlDatabase::database());
    if (lastError().isValid())
        qCritical().noquote() << "TimezoneModel - SQL ERROR:" << lastError().text();
    // Headers follow the query because the model refuses one for a column it does not have yet.
    setHeaderData(ColZid, Qt::Horizontal, tr("ID"));
    setHeaderData(ColName, Qt::Horizontal, tr("Názov"));
    setHeaderData(ColFrom, Qt::Horizontal, tr("Od"));
    setHeaderData(ColTo, Qt::Horizontal, tr("Do"));
    setHeaderData(ColDays, Qt::Horizontal, tr("Dni"));
}

QVariant TimezoneModel::data(const QModelIndex &idx, int role) const
{
    if (!idx.isValid())
        return QVariant();
    if (role == Qt::DisplayRole) {
        const QVariant v = QSqlQueryModel::data(idx, role);
        switch (idx.column()) {
        case ColFrom:
        case ColTo:
            return secsToString(v.toLongLong());
        case ColDays:
            return daysToText(uchar(v.toUInt()), true);
        case ColStatus:
            return v.toBool() ? tr("áno") : tr("nie");
        default:
            return v;
        }
    }
    // Looks at the row's status whatever column is asked for, so every cell of an inactive zone is
    // struck out.
    if (role == Qt::FontRole && !record(idx.row()).value(ColStatus).toBool()) {
        QFont f;
        f.setStrikeOut(true);
        return f;
    }
    return QSqlQueryModel::data(idx, role);
}

DaysInWeekModel::DaysInWeekModel(QObject *parent) : QStandardItemModel(7, 1, parent)
{
    setDays(0);
}

void DaysInWeekModel::setDays(uchar days)
{
    // One reset replaces the signals of `clear()` and each `setItem()`, which are blocked so that
    // views and itemChanged listeners never meet a half-filled list. The begin and end calls must
    // stay outside the block, or their own signals would be lost.
    beginResetModel();
    blockSignals(true);
    clear();
    for (int i = 0; i < 7; ++i) {
        auto *item = new QStandardItem(dayOfWeekName(quint8(i + 1), false));
        item->setCheckable(true);
        item->setEditable(false);
        item->setCheckState((days & (1u << i)) ? Qt::Checked : Qt::Unchecked);
        setItem(i, 0, item);
    }
    blockSignals(false);
    endResetModel();
}

uchar DaysInWeekModel::days() const
{
    if (rowCount() < 7)
        return 0;
    uchar d = 0;
    for (int i = 0; i < 7; ++i)
        if (item(i, 0)->checkState() == Qt::Checked)
            d |= uchar(1u << i);
    return d;
}

TimezoneAssignModel::TimezoneAssignModel(QObject *parent) : QSqlQueryModel(parent) {}

void TimezoneAssignModel::refresh()
{
    QStringList where;
    QVariantList binds;
    // An id of 0 sets no filter. With zid 5 and tid 2 the clause becomes `(a.zid = ?) AND (a.tid =
    // ?)` and `binds` holds 5, 2; condition and value are appended together to keep that order.
    const std::pair<const char *, uint> filters[] = {{"a.zid", m_zid}, {"a.uid", m_uid}, {"a.tid", m_tid}};
    for (const auto &f : filters)
        if (f.second) {
            where << QStringLiteral("(%1 = ?)").arg(QLatin1String(f.first));
            binds << f.second;
        }
    if (m_aid > 1) {
        where << QStringLiteral("(a.uid IN (SELECT uid FROM admins_people WHERE aid = ?))");
        binds << m_aid;
    }
    QSqlQuery q(QSqlDatabase::database());
    // The LEFT JOINs keep an assignment whose zone, person or terminal row is gone; its NULLs read
    // as false in `data()` and strike it out. CONCAT_WS skips a NULL `ostrelId`, where CONCAT
    // would lose the terminal's name too.
    q.prepare(QStringLiteral(
                  "SELECT CONCAT('[', a.zid, '] ', z.name) zone, CONCAT('[', p.pid, '] ', p.surname, ' ', p.name) "
                  "person, p.access, CONCAT_WS(' ', CONCAT('[', ostrelId, ']'), t.name) terminal, a.zid, a.uid, "
                  "a.tid, z.status, t.flags, (SELECT COUNT(*) FROM people_term pt WHERE pt.uid = a.uid AND "
                  "pt.tid = t.tid) ptc FROM pzt a LEFT JOIN zones z ON a.zid = z.zid LEFT JOIN people p ON "
                  "a.uid = p.uid LEFT JOIN term t ON a.tid = t.tid %1")
                  .arg(where.isEmpty() ? QString() : QStringLiteral("WHERE ") + where.join(QStringLiteral(" AND "))));
    for (const QVariant &v : qAsConst(binds))
        q.addBindValue(v);
    if (!q.exec()) {
        qCritical().noquote() << "TimezoneAssignModel - SQL ERROR:" << q.lastError().text();
        // Rows of an earlier filter must not stay on show under the new one.
        clear();
        return;
    }
    setQuery(std::move(q));
    setHeaderData(ColZone, Qt::Horizontal, tr("Časová zóna"));
    setHeaderData(ColPerson, Qt::Horizontal, tr("Zamestnanec"));
    setHeaderData(ColAccess, Qt::Horizontal, tr("Prístup"));
    setHeaderData(ColAccess, Qt::Horizontal, tr("Zamestnanec má / nemá povolený prístup"), Qt::ToolTipRole);
    setHeaderData(ColTerminal, Qt::Horizontal, tr("Terminál"));
}

QVariant TimezoneAssignModel::data(const QModelIndex &idx, int role) const
{
    if (!idx.isValid())
        return QVariant();
    if (role == Qt::DisplayRole && idx.column() == ColAccess)
        return QSqlQueryModel::data(idx, role).toBool() ? tr("áno") : tr("nie");
    if (role == Qt::FontRole || role == Qt::ForegroundRole) {
        const QSqlRecord r = record(idx.row());
        const bool zoneOn = r.value(ColStatus).toBool();
        const bool member = r.value(ColPtc).toInt() > 0;
        const bool access = r.value(ColAccess).toBool();
        const bool takesZones = r.value(ColFlags).toUInt() & 64;
        // The font depends on the whole row, the colour on the single cell: if only the zone is
        // off, all cells are struck out but just the zone cell is red. Flags of 66 contain 64 and
        // pass, flags of 2 do not.
        if (role == Qt::FontRole) {
            if (zoneOn && member && access && takesZones)
                return QSqlQueryModel::data(idx, role);
            QFont f;
            f.setStrikeOut(true);
            return f;
        }
        const bool red = (idx.column() == ColZone && !zoneOn) || (idx.column() == ColPerson && !member)
            || (idx.column() == ColAccess && !access) || (idx.column() == ColTerminal && !takesZones);
        if (red)
            return QColor(Qt::red);
    }
    return QSqlQueryModel::data(idx, role);
}
