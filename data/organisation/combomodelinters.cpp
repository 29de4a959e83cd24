#include "combomodelinters.h"

#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>

ComboModelInters::ComboModelInters(bool withAllRow, QObject *parent)
    : QSqlQueryModel(parent), m_withAllRow(withAllRow)
{
}

void ComboModelInters::refresh()
{
    const QString filter = m_onlyRequest ? QStringLiteral(" WHERE request > 0 ")
                         : m_noRequest   ? QStringLiteral(" WHERE !request ")
                                         : QString();
    QString sql = QStringLiteral("SELECT CONCAT('[', shortcut, '] ', name) interrupt, iid, name, aliasWork, request, "
                                 "durat FROM inters%1")
                      .arg(filter);
    if (m_withAllRow)
        sql = QStringLiteral("SELECT ? interrupt, 0 iid, '' name, 0 aliasWork, 0 request, 0 durat UNION ALL (%1 ORDER BY iid)")
                  .arg(sql);
    else
        sql += QStringLiteral(" ORDER BY iid");
    QSqlQuery q(m_db.isValid() ? m_db : QSqlDatabase::database());
    q.prepare(sql);
    if (m_withAllRow)
        q.addBindValue(tr("- všetky -"));
    if (!q.exec()) {
        qCritical().noquote() << "ComboModelInters::refresh():" << q.lastError().text();
        clear();
        return;
    }
    setQuery(std::move(q));
}
