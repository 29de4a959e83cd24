#pragma once

#include <QDate>
#include <QDialog>
#include <QSqlDatabase>

namespace Ui {
class PeopleComboboxDialog;
}

// Finds a person of the menu page's week list by words of the name or personal number.
class PeopleComboboxDialog : public QDialog
{
    Q_OBJECT
public:
    PeopleComboboxDialog(const QSqlDatabase &db, uint bid, const QDate &monday, QWidget *parent = nullptr);
    ~PeopleComboboxDialog() override;

    // The chosen person's uid; -1 after Cancel or without a choice.
    int selectedUid() const;

public slots:
    void on_lineEditFilter_textChanged(const QString &text);
    void on_listWidgetPeople_itemDoubleClicked() { accept(); }

protected:
    void changeEvent(QEvent *event) override;

private:
    Ui::PeopleComboboxDialog *ui;
};
