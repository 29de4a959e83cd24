#pragma once

#include <QSqlQueryModel>

// The fund definitions: fid, interruption, unit, type, iid, yearly annulment, info, only
// positive. DisplayRole gives texts, EditRole the stored values.
class FundsModel : public QSqlQueryModel
{
    Q_OBJECT
public:
    enum Column { ColFid, ColInter, ColUnit, ColType, ColIid, ColAnnul, ColInfo, ColNoNegative };

    FundsModel();
    void refresh();
    // First row of the fund, -1 when it is not listed.
    int rowOfFid(uint fid) const;
    static QString unitText(int unit);

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
};
