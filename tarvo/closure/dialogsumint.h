#pragma once

#include <QDialog>

namespace Ui {
class DialogSumInt;
}
class InterruptPicker;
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

    // The chosen shortcuts, joined by commas in the order of choosing.
    QString chosen() const;
    Ui::DialogSumInt *form() const { return ui; }

private slots:
    void on_btnSaveSumInt_clicked();
    void on_butFwd_clicked();
    void on_butBack_clicked();
    void refresh();
    void on_tableAll_doubleClicked(const QModelIndex &index);
    void on_tableSel_doubleClicked(const QModelIndex &index);
    void on_tableAll_clicked(const QModelIndex &index);
    void on_tableSel_clicked(const QModelIndex &index);

private:
    Ui::DialogSumInt *ui;
    // The two tables and the choice behind them.
    InterruptPicker *picker = nullptr;
    QSqlQueryModel *intersAllModel = nullptr;
    QStandardItemModel *intersSelModel = nullptr;
    QString chosenInters;
};
