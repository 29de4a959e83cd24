#pragma once

#include <QSqlQueryModel>

// The holiday regions (rid, name) for combo boxes.
class RegionModel : public QSqlQueryModel
{
    Q_OBJECT
public:
    explicit RegionModel(QObject *parent = nullptr);
    void refresh();
    uint ridAt(int row) const;
    int rowOfRid(uint rid) const;
};
