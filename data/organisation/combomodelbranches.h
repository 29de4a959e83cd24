#pragma once

#include <QSqlDatabase>
#include <QSqlQueryModel>

// Branch names for combo boxes: name (column 0), bid, mgid; optionally led by a pseudo row
// with bid 0.
class ComboModelBranches : public QSqlQueryModel
{
    Q_OBJECT
public:
    explicit ComboModelBranches(QObject *parent = nullptr);

    void setEmptyText(const QString &text) { m_emptyText = text; }
    void setDatabase(const QSqlDatabase &db) { m_db = db; m_hasDb = true; }
    void refresh();
    int rowOfBid(uint bid) const;
    uint bidAt(int row) const;
    uint mgidAt(int row) const;

    bool showEmpty = true;

private:
    QString m_emptyText;
    QSqlDatabase m_db;
    bool m_hasDb = false;
};
