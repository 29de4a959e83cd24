#pragma once

#include "cateringrecords.h"

#include <QDialog>

namespace Ui {
class DialogProMails;
}

// One send time of a supplier's orders: the time of day and the days before serving. Works on
// the supplier dialog's entry; the supplier dialog stores its send times when it saves.
class DialogProMails : public QDialog
{
    Q_OBJECT
public:
    // Result of a confirmed delete (Save gives Accepted, Cancel Rejected).
    enum { Deleted = 2 };

    DialogProMails(SupplierTime *time, QWidget *parent = nullptr);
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
    SupplierTime *time;
};
