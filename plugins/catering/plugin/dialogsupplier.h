#pragma once

#include "cateringrecords.h"

#include <QDialog>
#include <QSqlDatabase>

namespace Ui {
class DialogSupplier;
}
class QStandardItemModel;

// Adds or edits a supplier with its order addresses and send times; the dialog keeps both
// lists until Save stores them with the supplier in one transaction.
class DialogSupplier : public QDialog
{
    Q_OBJECT
public:
    DialogSupplier(uint supplierID, const QSqlDatabase &db, QWidget *parent = nullptr);
    ~DialogSupplier() override;

public slots:
    void on_pushButtonSave_clicked();
    void on_pushButtonCancel_clicked();
    // Deletes the stored supplier after a question: result 2, or 0 when refused.
    void on_pushButtonDelete_clicked();
    void on_lineEditName_textChanged(const QString &text);
    void on_pushButtonPridat_clicked();
    void on_pushButtonUpravit_clicked();
    void on_pushButtonZmazat_clicked();
    void mailSelection();
    void loadSupplierMails();
    void on_listViewSupplierMails_doubleClicked(const QModelIndex &index);
    void timeSelection();
    void loadSupplierTimes();
    void on_pushButtonPridatOdosielanie_clicked();
    void on_pushButtonUpravitOdosielanie_clicked();
    void on_pushButtonZmazatOdosielanie_clicked();

protected:
    void changeEvent(QEvent *event) override;

private:
    void setCodeTexts();
    Ui::DialogSupplier *ui;
    QSqlDatabase m_db;
    SupplierRecord m_supplier;
    QStandardItemModel *m_mails = nullptr;
    QStandardItemModel *m_times = nullptr;

    // A supplier's order address: the whole text in the usual form, ending of 2 to 4 letters.
    static bool isSupplierMail(const QString &mail);
    SupplierTime timeOfRow(int row) const;
    void setTimeRow(int row, const SupplierTime &time);
    void sortTimes();
};
