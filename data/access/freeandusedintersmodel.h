#pragma once

#include <QColor>
#include <QList>
#include <QPair>
#include <QSqlQueryModel>

// Interruption types allowed on a terminal (`used`) or not yet allowed; types that employees may
// ask for in requests are shown on a light green background.
class FreeAndUsedIntersModel : public QSqlQueryModel
{
    Q_OBJECT
public:
    enum Column { ColIid, ColName, ColRequest };
    FreeAndUsedIntersModel(bool used, QObject *parent = nullptr);

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    // (text, colour) entries of the tables' legend.
    static QList<QPair<QString, QColor>> legend();

public Q_SLOTS:
    void refresh(uint terminalID);

private:
    bool m_used;
};
