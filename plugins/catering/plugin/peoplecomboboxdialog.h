#pragma once

#include <QDate>
#include <QDialog>
#include <QSqlDatabase>

namespace Ui {
class PeopleComboboxDialog;
}
namespace Rivavada {
class PeopleModel;
class PeopleProxyModel;
}
using Rivavada::PeopleModel;
using Rivavada::PeopleProxyModel;
class QModelIndex;

// Finds a person by words of the name, personal number or column 2. exec() returns the row of
// the chosen person in a PeopleModel queried with the same administrator and branch (0 after
// Cancel, as for the first row: selectedUid() tells them apart).
class PeopleComboboxDialog : public QDialog
{
    Q_OBJECT
public:
    PeopleComboboxDialog(const QSqlDatabase &db, uint adminID, uint branchID, QWidget *parent = nullptr);
    ~PeopleComboboxDialog() override;

    // Lists the people of the week of `date` instead of the current week.
    void setWeekDate(const QDate &date);
    // The chosen person's uid; -1 after Cancel or without a choice.
    int selectedUid() const { return m_chosenUid; }

signals:
    void textchanged(const QString &text);

public slots:
    void on_lineEdit_textChanged(const QString &arg1);
    void itemSelection();
    void on_listView_activated(const QModelIndex &index);
    void on_pushButtonOk_clicked();
    void on_pushButtonCancel_clicked();

protected:
    void changeEvent(QEvent *event) override;

private:
    void choose(const QModelIndex &index);
    Ui::PeopleComboboxDialog *ui;
    QSqlDatabase m_db;
    uint m_adminID;
    uint m_branchID;
    PeopleModel *m_people;
    PeopleProxyModel *m_filter;
    int m_chosenUid = -1;
};
