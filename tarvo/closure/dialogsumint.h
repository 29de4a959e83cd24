#pragma once

#include <QDialog>
#include <QModelIndex>

namespace Ui {
class DialogSumInt;
}
class QSqlQueryModel;
class QStandardItemModel;

// Which interruption types the sum of interruptions lists (`SumIntInterrupts`, their shortcuts
// in the chosen order) and whether it adds the worked time (`SumIntWorkTime`).
class DialogSumInt : public QDialog
{
    Q_OBJECT

public:
    explicit DialogSumInt(QWidget *parent = nullptr);
    ~DialogSumInt() override;

    QString chosen() const { return chosenInters; }
    Ui::DialogSumInt *form() const { return ui; }

private slots:
    void on_btnSaveSumInt_clicked();
    void on_butFwd_clicked();
    void on_butBack_clicked();

public slots:
    void refresh();

private slots:
    void on_tableAll_doubleClicked(const QModelIndex &index);
    void on_tableSel_doubleClicked(const QModelIndex &index);
    void on_tableAll_clicked(const QModelIndex &index);
    void on_tableSel_clicked(const QModelIndex &index);

private:
    Ui::DialogSumInt *ui;
    QSqlQueryModel *intersAllModel;
    QStandardItemModel *intersSelModel;
    QString chosenInters;
};
