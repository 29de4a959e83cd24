/*
 * Writes master group names through MasterGroupsRepo and lists them through MasterGroupsModel. The
 * two share nothing but the mastergroups table, so the model shows a write only after its next
 * refresh(). The repository logs SQL errors and hands the outcome back as a return value, while
 * refresh() returns nothing and leaves its error in lastError().
 */
#include "mastergroups.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtDebug>

MasterGroupsRepo::MasterGroupsRepo(QObject *parent) : QObject(parent) {}

int MasterGroupsRepo::addMGroup(const QString name)
{
    if (debug)
        qDebug().noquote() << "MasterGroupsRepo::addMGroup(" << name << ")";
    // Checked before any SQL and counted in code points: 255 pass, 256 give -1.
    if (nameTooLong(name)) {
        qCritical("MasterGroupsRepo::addMGroup: the name is longer than %d characters", maxNameLength);
        return -1;
    }
    // A name that exists (the column's collation ignores case and accents) is refused by the
    // unique index and left alone; any other error stays an error.
    QSqlQuery q;
    q.prepare(QStringLiteral("INSERT INTO mastergroups (name) VALUES (?)"));
    q.addBindValue(name);
    if (!q.exec()) {
        const QSqlError error = q.lastError();
        const QString err = error.text();
        // 1062 is MySQL's duplicate-key code; the text test covers an error that arrives without
        // it. Returning 0 keeps a name already in use apart from the -1 of a real failure.
        if (error.nativeErrorCode() == QLatin1String("1062") || err.toLower().contains(QLatin1String("duplicate"))) {
            qWarning().noquote() << "MasterGroupsRepo::addMGroup:" << err;
            return 0;
        }
        qCritical().noquote() << "MasterGroupsRepo::addMGroup:" << err;
        return -1;
    }
    return int(q.lastInsertId().toUInt());
}

bool MasterGroupsRepo::updateMGroup(uint mgId, const QString name)
{
    if (debug)
        qDebug().noquote() << "MasterGroupsRepo::updateMGroup(" << mgId << "," << name << ")";
    if (nameTooLong(name)) {
        qCritical("MasterGroupsRepo::updateMGroup: the name is longer than %d characters", maxNameLength);
        return false;
    }
    QSqlQuery q;
    q.prepare(QStringLiteral("UPDATE mastergroups SET name = ? WHERE mgId = ?"));
    q.addBindValue(name);
    q.addBindValue(mgId);
    if (!q.exec()) {
        qCritical().noquote() << "MasterGroupsRepo::updateMGroup:" << q.lastError().text();
        return false;
    }
    // The same name again changes no row, and is no failure; a group gone meanwhile is.
    if (q.numRowsAffected() == 1)
        return true;
    // MySQL counts changed rows, not matched ones, so 0 affected rows is ambiguous. The lookup
    // settles it: a row found means the name was already the same, none means the id does not
    // exist.
    q.prepare(QStringLiteral("SELECT 1 FROM mastergroups WHERE mgId = ?"));
    q.addBindValue(mgId);
    return q.exec() && q.next();
}

bool MasterGroupsRepo::deleteMGroup(uint mgId)
{
    if (debug)
        qDebug().noquote() << "MasterGroupsRepo::deleteMGroup(" << mgId << ")";
    QSqlQuery q;
    q.prepare(QStringLiteral("DELETE FROM mastergroups WHERE mgId = ?"));
    q.addBindValue(mgId);
    if (!q.exec()) {
        qCritical().noquote() << "MasterGroupsRepo::deleteMGroup:" << q.lastError().text();
        return false;
    }
    // An unknown id is no SQL error, it affects 0 rows: the result is false with nothing logged as
    // critical.
    return q.numRowsAffected() == 1;
}

MasterGroupsModel::MasterGroupsModel(QObject *parent) : QSqlQueryModel(parent) {}

void MasterGroupsModel::refresh(bool byName)
{
    // A column name cannot be bound as a parameter, so it is appended to the SQL; it can only be
    // one of these two literals.
    const QString order = byName ? QStringLiteral("name") : QStringLiteral("mgid");
    QSqlQuery q;
    if (m_emptyRow) {
        q.prepare(QStringLiteral("SELECT 0 mgId, ? name UNION SELECT mgId, name FROM mastergroups ORDER BY ")
                  + order);
        q.addBindValue(tr("- žiadna -"));
    } else {
        q.prepare(QStringLiteral("SELECT mgId, name FROM mastergroups ORDER BY ") + order);
    }
    q.exec();
    // The model takes over the executed query, so a failed exec() shows up in lastError() below.
    // The headers come last because setHeaderData() refuses columns the model does not have yet.
    setQuery(std::move(q));
    if (lastError().isValid())
        qCritical().noquote() << "DialogMasterGroups::refreshData() - SQL ERROR:" << lastError().text();
    setHeaderData(0, Qt::Horizontal, tr("ID"));
    setHeaderData(1, Qt::Horizontal, tr("Názov"));
}

uint MasterGroupsModel::mgIdAt(int row) const
{
    return row >= 0 && row < rowCount() ? record(row).value(0).toUInt() : 0;
}

QString MasterGroupsModel::nameAt(int row) const
{
    return row >= 0 && row < rowCount() ? record(row).value(1).toString() : QString();
}

int MasterGroupsModel::rowOfMgId(uint mgId) const
{
    // With m_emptyRow on, the search starts at row 1 and an id not found gives row 0; with it off,
    // the result is -1. After setEmptyRow() the rows match the flag only once refresh() has run.
    for (int r = m_emptyRow ? 1 : 0; r < rowCount(); ++r)
        if (mgIdAt(r) == mgId)
            return r;
    return m_emptyRow ? 0 : -1;
}

QVariant MasterGroupsModel::data(const QModelIndex &item, int role) const
{
    const QVariant v = QSqlQueryModel::data(item, role);
    // Only the displayed name is forced to text, whatever variant type the driver reports for that
    // column; other roles and the id pass unchanged.
    if (role == Qt::DisplayRole && item.column() == 1)
        return v.toString();
    return v;
}
