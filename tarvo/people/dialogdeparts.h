#pragma once

#include <QDialog>

namespace Ui {
class DialogDeparts;
}
class DepartsModel;
class IDepartsRepository;

// The departments codebook: add, rename (double click) and delete.
class DialogDeparts : public QDialog
{
    Q_OBJECT
public:
    DialogDeparts(IDepartsRepository *repository, QWidget *parent = nullptr);
    ~DialogDeparts() override;
    Ui::DialogDeparts *form() const { return ui; }

private Q_SLOTS:
    void on_butAdd_clicked();
    void on_butDel_clicked();
    void refreshData();
    void setID(const QModelIndex &index);
    void on_tableDeparts_doubleClicked(const QModelIndex &index);
    void on_butCancel_clicked();

private:
    Ui::DialogDeparts *ui;
    IDepartsRepository *m_repo;
    DepartsModel *m_model;
    uint m_did = 0;
    QString m_name;
};
