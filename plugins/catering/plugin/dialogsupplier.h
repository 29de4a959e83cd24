#pragma once

#include "cateringrecords.h"

#include <QDialog>
#include <QSqlDatabase>

namespace Ui {
class DialogSupplier;
}

// Adds or edits a supplier with its order addresses and send times (saved together).
class DialogSupplier : public QDialog
{
    Q_OBJECT
public:
    DialogSupplier(uint supplierID, const QSqlDatabase &db, QWidget *parent = nullptr);
    ~DialogSupplier() override;

public slots:
    void on_pushButtonSave_clicked();
    void on_pushButtonCancel_clicked();
    void on_lineEditName_textChanged(const QString &text);

private:
    Ui::DialogSupplier *ui;
    QSqlDatabase m_db;
    SupplierRecord m_supplier;
};
