#pragma once

#include <QDate>
#include <QDialog>
#include <QSqlDatabase>

namespace Ui {
class PeopleComboboxDialog;
}
class QModelIndex;
class QSortFilterProxyModel;
class QStandardItemModel;

// Finds a person of the menu page's week list by words of the name or personal number.
class PeopleComboboxDialog : public QDialog
{
    Q_OBJECT
public:
    PeopleComboboxDialog(const QSqlDatabase &db, uint bid, const QDate &monday, QWidget *parent = nullptr);
    ~PeopleComboboxDialog() override;

    // The chosen person's uid; -1 after Cancel or without a choice.
    int selectedUid() const;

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
    Ui::PeopleComboboxDialog *ui;
    QStandardItemModel *m_people;
    QSortFilterProxyModel *m_filter;
};
