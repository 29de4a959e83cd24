/*
 * Declares the supplier page, which keeps the current branch and supplier as ids and the models
 * behind its lists as fields.
 */
#pragma once

#include <QRegularExpression>
#include <QSqlDatabase>
#include <QWidget>

namespace Ui {
class SupplierWidget;
}
class BranchModel;
class QModelIndex;
class QResizeEvent;
class QStandardItemModel;
class SupplierModel;
class SupplierRepository;

// Suppliers of a branch: which suppliers serve it (check boxes), its control addresses, and the
// chosen supplier's details; the supplier dialog adds, edits and deletes suppliers.
class SupplierWidget : public QWidget
{
    Q_OBJECT
public:
    SupplierWidget(const QSqlDatabase &db, uint adminID, QWidget *parent = nullptr);
    ~SupplierWidget() override;

    // 0 when no branch is chosen; likewise 0 for the supplier below.
    uint selectedBranch() const { return m_bid; }
    uint selectedSupplier() const { return m_supplierID; }

public slots:
    void listViewBranchesSelection();
    void listViewSuppliersSelection();
    void updateCheck();
    void on_pushButton_clicked();
    void on_pushButton_3_clicked();
    void on_pushButtonPridat_2_clicked();
    void on_pushButtonUpravit_2_clicked();
    void on_pushButtonZmazat_2_clicked();
    void on_listViewSuppliers_doubleClicked(const QModelIndex &index);
    void on_listViewBranchMails_doubleClicked(const QModelIndex &index);

protected:
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void arrangePanels();
    void setLabelsAbove(bool above);
    void loadBranchMails();
    // Takes over both models: the shown one and the copy used for comparing.
    void showSuppliers(QStandardItemModel *links, QStandardItemModel *saved);
    uint branchMailID() const;
    // Empty when the input was cancelled or is not a whole address.
    QString askMail(const QString &title, const QString &text) const;
    Ui::SupplierWidget *ui;
    QSqlDatabase m_db;
    uint m_adminID;
    QRegularExpression m_mailPattern;
    // This and the repository stay null when the database was not open, which the slots test
    // before using them.
    SupplierModel *m_supplierModel = nullptr;
    SupplierRepository *m_repository = nullptr;
    uint m_bid = 0;
    uint m_supplierID = 0;
    // Row of the supplier list to choose after the next reload.
    int m_restoreRow = 0;
    QStandardItemModel *m_branches = nullptr;
    QStandardItemModel *m_suppliers = nullptr;
    // The links as last loaded, in the same row order as m_suppliers and not shown in a view.
    QStandardItemModel *m_savedLinks = nullptr;
    QStandardItemModel *m_branchMails = nullptr;
    QStandardItemModel *m_supplierMails = nullptr;
    QStandardItemModel *m_supplierTimes = nullptr;
    // True while updateCheck() runs.
    bool m_checking = false;
    // The arrangement now in place; setLabelsAbove() compares against it.
    bool m_labelsAbove = false;
    int m_besideWidth = 0; // the panels' width with the labels beside their fields
};
