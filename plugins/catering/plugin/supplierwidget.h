#pragma once

#include <QSqlDatabase>
#include <QWidget>

namespace Ui {
class SupplierWidget;
}
class QStandardItemModel;

// Suppliers and branches: which suppliers serve the chosen branch (check boxes), the
// branch's control addresses, and the suppliers themselves (dialog).
class SupplierWidget : public QWidget
{
    Q_OBJECT
public:
    SupplierWidget(const QSqlDatabase &db, uint adminID, QWidget *parent = nullptr);
    ~SupplierWidget() override;

public slots:
    void on_comboBoxBranch_currentIndexChanged(int index);
    void on_pushButtonAdd_clicked();
    void on_pushButtonEdit_clicked();
    void on_pushButtonDelete_clicked();
    void on_pushButtonAddMail_clicked();
    void on_pushButtonDeleteMail_clicked();
    void refresh();

protected:
    void changeEvent(QEvent *event) override;

private:
    void supplierToggled(class QStandardItem *item);
    uint currentBid() const;
    bool branchWritable() const;
    uint selectedSupplier() const;
    Ui::SupplierWidget *ui;
    QSqlDatabase m_db;
    QStandardItemModel *m_branches = nullptr;
    QStandardItemModel *m_suppliers = nullptr;
    bool m_filling = false;
};
