/*
 * Loads the interruption types for a choice list and finds the row of a type. The setters only
 * store the filter, connection and all-row settings; refresh() turns them into one statement, and
 * rowOfIid() searches what it loaded.
 */
#include "combomodelinters.h"

#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

ComboModelInters::ComboModelInters(bool withAllRow, QObject *parent)
    : QSqlQueryModel(parent), m_withAllRow(withAllRow), m_allText(tr("- všetky -"))
{
}

int ComboModelInters::rowOfIid(uint iid) const
{
    // The column is looked up once for the whole search; if the model has no iid column, the index
    // is -1 and the loop does not start.
    const int column = record().indexOf(QStringLiteral("iid"));
    for (int r = 0; column >= 0 && r < rowCount(); ++r)
        if (QSqlQueryModel::data(index(r, column)).toUInt() == iid)
            return r;
    return -1;
}

void ComboModelInters::refresh()
{
    // When both filters are set, the request-only one wins.
    const QString filter = m_onlyRequest ? QStringLiteral(" WHERE request > 0 ")
                         : m_noRequest   ? QStringLiteral(" WHERE !request ")
                                         : QString();
    const QString columns = QStringLiteral("CONCAT('[', shortcut, '] ', name) interrupt, iid, name, aliasWork, ");
    QString sql;
    // Both halves need the same columns in the same order, seven each, with unionOrder fifth. Its
    // 0 keeps the all-row ahead of the types, which carry 1.
    if (m_withAllRow)
        sql = QStringLiteral("SELECT ? interrupt, 0 iid, '' name, 0 aliasWork, 0 unionOrder, 0 request, 0 durat "
                             "UNION SELECT %1 1 unionOrder, request, durat FROM inters i%2 ORDER BY unionOrder, iid")
                  .arg(columns, filter);
    else
        sql = QStringLiteral("SELECT %1 request, durat FROM inters i%2 ORDER BY iid").arg(columns, filter);
    QSqlQuery q(m_db.isValid() ? m_db : QSqlDatabase::database());
    q.prepare(sql);
    if (m_withAllRow)
        q.addBindValue(m_allText);
    if (!q.exec()) {
        qCritical().noquote() << "ComboModelInters::refresh():" << q.lastError().text();
        // A failed query empties the list, so rows of an earlier filter do not stay on view.
        clear();
        return;
    }
    setQuery(std::move(q));
}
