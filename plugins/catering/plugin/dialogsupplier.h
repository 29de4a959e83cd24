#pragma once

#include "cateringrecords.h"

#include <QDialog>
#include <QRegularExpression>
#include <QSqlDatabase>

namespace Ui {
class DialogSupplier;
}
class QStandardItemModel;
class SupplierModel;
class SupplierRepository;

// Adds or edits a supplier and its order addresses (kept here until Save stores them with the
// supplier); a stored supplier's send times are stored at once through the send-time dialog.
// exec(): 1 saved, 2 deleted, 0 cancelled or the delete refused.
class DialogSupplier : public QDialog
{
    Q_OBJECT
public:
    DialogSupplier(const SupplierRecord &supplier, const QSqlDatabase &db, QWidget *parent = nullptr);
    ~DialogSupplier() override;

public slots:
    void on_pushButtonPridat_clicked();
    void on_pushButtonUpravit_clicked();
    void on_pushButtonZmazat_clicked();
    void mailSelection();
    void timeSelection();
    void loadSupplierMails();
    void loadSupplierTimes();
    void on_pushButtonSave_clicked();
    void on_pushButtonCancel_clicked();
    // Deletes the stored supplier at once: result 2, or 0 when refused.
    void on_pushButtonDelete_clicked();
    void on_listViewSupplierMails_doubleClicked(const QModelIndex &index);
    void on_pushButtonPridatOdosielanie_clicked();
    void on_pushButtonUpravitOdosielanie_clicked();
    void on_pushButtonZmazatOdosielanie_clicked();

protected:
    void changeEvent(QEvent *event) override;

private:
    void setCodeTexts();
    // The whole text an address: local part, "@", a domain ending in 2 to 4 letters.
    bool isSupplierMail(const QString &mail) const;
    Ui::DialogSupplier *ui;
    QSqlDatabase m_db;
    SupplierRecord m_supplier;
    SupplierRepository *m_repository = nullptr;
    SupplierModel *m_model = nullptr;
    QStandardItemModel *m_mails = nullptr;
    QStandardItemModel *m_times = nullptr;
    QRegularExpression m_mailPattern;
};
