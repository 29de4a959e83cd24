#pragma once

#include <QDate>
#include <QDialog>
#include <QSqlDatabase>

namespace Ui {
class DialogCopyMenuOfDay;
}
class OrderableRepository;

// Copies the menu of a day (the branch's items and the shared ones, of every segment) to a
// later day chosen in a calendar.
class DialogCopyMenuOfDay : public QDialog
{
    Q_OBJECT
public:
    DialogCopyMenuOfDay(uint bid, const QDate &date, const QSqlDatabase &db, QWidget *parent = nullptr);
    ~DialogCopyMenuOfDay() override;

public slots:
    void init();
    void on_buttonBox_accepted();

protected:
    void changeEvent(QEvent *event) override;

private:
    Ui::DialogCopyMenuOfDay *ui;
    uint m_bid;
    QDate m_date;
    QDate m_target;
    QSqlDatabase m_db;
    OrderableRepository *m_repository = nullptr;
};
