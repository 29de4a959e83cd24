/*
 * Lists people, terminals and administrators of one branch, or those outside it, as read-only
 * table models. The setters store the filter, and nothing is queried until refresh() builds the
 * statement, binds its values in placeholder order and passes it to load(), which runs it and
 * makes it the model's content. A failed query is logged and the header texts are then left alone.
 * Two of the models also override data() to change how their rows look.
 */
#include "branchlistmodels.h"

#include <QFont>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtDebug>

namespace {

// Runs a prepared query as the model's query; false (logged) on an error.
bool load(QSqlQueryModel *model, QSqlQuery &&q, const char *error)
{
    // The result needs no check here: setQuery() takes over the error of a query that did not run,
    // so the lastError() test below covers it.
    q.exec();
    model->setQuery(std::move(q));
    if (model->lastError().isValid()) {
        qCritical(error, qPrintable(model->lastError().text()));
        return false;
    }
    return true;
}

} // namespace

BraPeModel::BraPeModel(QObject *parent) : QSqlQueryModel(parent) {}

void BraPeModel::refresh()
{
    // Ids 0 and 1 give the constant condition 1 without a placeholder; from 2 on the subquery
    // brings one, so the binding below has to test the same limit.
    const QString admin = m_adminId < 2 ? QStringLiteral("1") : QStringLiteral("p.uid IN (SELECT uid FROM admins_people WHERE aid = ?)");
    QSqlQuery q;
    if (m_showUsed)
        q.prepare(QStringLiteral("SELECT p.pid, CONCAT_WS(' ', NULLIF(p.surname, ''), NULLIF(p.name, '')) name, p.uid, p.pamId FROM brape b "
                                 "JOIN people p ON p.uid = b.uid WHERE b.bid = ? AND p.status = 1 AND %1 "
                                 "ORDER BY p.surname, p.name").arg(admin));
    else
        q.prepare(QStringLiteral("SELECT p.pid, CONCAT_WS(' ', NULLIF(p.surname, ''), NULLIF(p.name, '')) name, p.uid, p.pamId FROM people p "
                                 "WHERE p.status = 1 AND %1 AND NOT EXISTS (SELECT 1 FROM brape b WHERE b.uid = p.uid "
                                 "AND b.bid = ?) ORDER BY p.surname, p.name").arg(admin));
    // Binding is positional and the two statements place the branch differently. For branch 5 and
    // administrator 3 the values are 5, 3 with showUsed and 3, 5 without.
    if (m_showUsed)
        q.addBindValue(m_branchId);
    if (m_adminId >= 2)
        q.addBindValue(m_adminId);
    if (!m_showUsed)
        q.addBindValue(m_branchId);
    if (!load(this, std::move(q), "BraPeModel::refresh() - SQL Error: %s"))
        return;
    // Header texts can be set only for columns that exist, so this has to follow a successful
    // load.
    setHeaderData(0, Qt::Horizontal, tr("ID"), Qt::EditRole);
    setHeaderData(1, Qt::Horizontal, tr("Meno"), Qt::EditRole);
}

QVariant BraPeModel::data(const QModelIndex &item, int role) const
{
    const QVariant v = QSqlQueryModel::data(item, role);
    // Pads for display only: pid 7 shows as "0007", 12345 stays whole, and other roles still get
    // the raw number.
    if (role == Qt::DisplayRole && item.column() == 0)
        return v.toString().rightJustified(4, QLatin1Char('0'));
    return v;
}

BraTermModel::BraTermModel(QObject *parent) : QSqlQueryModel(parent) {}

void BraTermModel::refresh()
{
    QSqlQuery q;
    // The left join keeps terminals without a branch. They need the IS NULL test as well, since
    // NULL != ? is not true in SQL and would drop them from the "others" list.
    q.prepare(QStringLiteral("SELECT t.name, b.name branch, t.tid, t.bid FROM term t LEFT JOIN branches b ON b.bid = t.bid "
                             "WHERE t.status = 1 AND %1 ORDER BY t.name")
                  .arg(m_showUsed ? QStringLiteral("t.bid = ?") : QStringLiteral("(t.bid IS NULL OR t.bid != ?)")));
    q.addBindValue(m_branchId);
    if (!load(this, std::move(q), "BraTermModel::refresh() - SQL Error: %s"))
        return;
    setHeaderData(0, Qt::Horizontal, tr("Terminál"), Qt::EditRole);
    setHeaderData(1, Qt::Horizontal, tr("Stredisko"), Qt::EditRole);
}

BrAdmModel::BrAdmModel(QObject *parent) : QSqlQueryModel(parent) {}

void BrAdmModel::refresh()
{
    QSqlQuery q;
    // Both lists share one statement: NOT before EXISTS turns the members into the others, so the
    // single branch placeholder stays in the same place.
    q.prepare(QStringLiteral("SELECT a.login, a.name, a.aid, a.status FROM admins a WHERE a.aid > 0 AND %1 "
                             "EXISTS (SELECT 1 FROM bradm b WHERE b.aid = a.aid AND b.bid = ?) ORDER BY a.login")
                  .arg(m_showUsed ? QString() : QStringLiteral("NOT")));
    q.addBindValue(m_branchId);
    if (!load(this, std::move(q), "BrAdmModel::refresh() - SQL Error: %s"))
        return;
    setHeaderData(0, Qt::Horizontal, tr("Login"), Qt::EditRole);
    setHeaderData(1, Qt::Horizontal, tr("Meno"), Qt::EditRole);
}

QVariant BrAdmModel::data(const QModelIndex &item, int role) const
{
    // The status is read from the row, not from the asked cell, so the whole line is struck
    // through.
    if (role == Qt::FontRole && item.isValid() && record(item.row()).value(QStringLiteral("status")).toInt() == 0) {
        QFont f;
        f.setStrikeOut(true);
        return f;
    }
    return QSqlQueryModel::data(item, role);
}
