#pragma once

#include "cateringrecords.h"

#include <QDialog>
#include <QSqlDatabase>

namespace Ui {
class DialogProMails;
}
class SupplierRepository;

// One send time of a supplier's orders (the time of day and the days before serving), stored
// at once: added, changed or deleted.
class DialogProMails : public QDialog
{
    Q_OBJECT
public:
    DialogProMails(const QSqlDatabase &db, SupplierTime *time, QWidget *parent = nullptr);
    ~DialogProMails() override;

public slots:
    void on_pushButtonSave_clicked();
    void on_pushButtonCancel_clicked();
    void on_pushButtonDelete_clicked();

protected:
    void changeEvent(QEvent *event) override;

private:
    void setCodeTexts();
    Ui::DialogProMails *ui;
    QSqlDatabase m_db;
    SupplierTime *time;
    SupplierRepository *m_repository = nullptr;
};
