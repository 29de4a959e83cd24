#pragma once

#include <QSqlQueryModel>

// All branches, or the branches of one person; every column of `branches` (2 is the name).
class BranchesModel : public QSqlQueryModel
{
    Q_OBJECT
public:
    explicit BranchesModel(QObject *parent = nullptr);

    void setPersonUid(const uint &uid) { m_uid = uid; }
    void refresh();

private:
    uint m_uid = 0;
};
