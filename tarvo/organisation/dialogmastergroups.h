/*
 * Declares a dialog that works on the master groups through a repository supplied by its creator,
 * remembering the current row between a selection change and a button click.
 */
#pragma once

#include <QDialog>
#include <QModelIndex>

namespace Ui {
class DialogMasterGroups;
}
class IMasterGroupsRepository;
class MasterGroupsModel;

// Lists, adds, renames and deletes master groups; every button writes at once.
class DialogMasterGroups : public QDialog
{
    Q_OBJECT
public:
    DialogMasterGroups(IMasterGroupsRepository *repository, QWidget *parent = nullptr);
    ~DialogMasterGroups() override;

    Ui::DialogMasterGroups *form() const { return ui; }
    MasterGroupsModel *model() const { return m_model; }

public slots:
    void on_butAdd_clicked();
    void on_butEdit_clicked();
    void refreshData();
    void setCurrentId(const QModelIndex &index);
    void on_butDelete_clicked();

private:
    QString tooLongText() const;

    Ui::DialogMasterGroups *ui;
    IMasterGroupsRepository *m_repo;
    MasterGroupsModel *m_model;
    // 0 stands for no group; setCurrentId then disables editing and deleting.
    uint m_currentId = 0;
    QString m_currentName;
};
