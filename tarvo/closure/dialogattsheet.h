/*
 * Declares the dialog whose widgets and chosen shortcuts the caller can read through form() and
 * assignedList(), both valid only while the dialog exists or, for the list, as a copy.
 */
#pragma once

#include <QDialog>
#include <QModelIndex>

namespace Ui {
class DialogAttSheet;
}
class QSqlQueryModel;
class QStandardItemModel;

// Options of the monthly attendance sheet, stored in `vars` under the "AttenSheet" keys.
class DialogAttSheet : public QDialog
{
    Q_OBJECT

public:
    explicit DialogAttSheet(QWidget *parent = nullptr);
    ~DialogAttSheet() override;

    QString assignedList() const { return m_assigned; }
    Ui::DialogAttSheet *form() const { return ui; }

public slots:
    void refreshIntersTabs();

protected:
    void showEvent(QShowEvent *event) override;

private slots:
    // setupUi() connects the on_ slots by name, so renaming a widget in the form or a slot here
    // breaks the connection without a compile error.
    void on_btnSave_clicked();
    void on_butFwd_clicked();
    void on_butBack_clicked() {}
    void on_cbFixFund2_toggled(bool checked);
    void on_cbWorkOnly_clicked(bool checked);
    void on_tableAll_clicked(const QModelIndex &index);
    void on_tableAll_doubleClicked(const QModelIndex &index);
    void on_tableSel_clicked(const QModelIndex &index);

private:
    Ui::DialogAttSheet *ui;
    QSqlQueryModel *m_all;
    QStandardItemModel *m_sel;
    QString m_assigned;
    bool m_proposal = false;
    bool m_advancedOvertime = false;
};
