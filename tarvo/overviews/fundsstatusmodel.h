#pragma once

#include <QColor>
#include <QSqlQueryModel>

// Fund balances (funds_status) of one person or a list of people: the latest month per person
// and fund not after `month`, with the type's name, the fund's unit, iid, fid, info and noNegative.
class FundsStatusModel : public QSqlQueryModel
{
    Q_OBJECT
public:
    enum Column { ColName, ColValue, ColUnit, ColIid, ColFid, ColInfo, ColNoNegative, ColUnitNumber, ColUid };

    explicit FundsStatusModel(QObject *parent = nullptr);

    uint uid = 0;       // 0: the list below
    uint month = 0;     // yyyyMM
    quint16 iid = 0;    // 0: every type
    QString uidList = QStringLiteral("0");

    void refresh();
    // "%1 (%2)" of value and unit of the row, empty without rows or when the fund is not shown.
    QString valueText(int row, QColor *colour = nullptr, uint *iidOut = nullptr) const;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
};
