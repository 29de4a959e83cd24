#pragma once

#include <QDialog>
#include <QMap>
#include <QVariant>

namespace Ui {
class DialogSumRepMN;
}
class InterruptPicker;
class QSqlQueryModel;
class QStandardItemModel;

// Settings of the wage-claims summary, stored in `vars` under the "sumRepMN" keys: the
// interruption types of the overview, the folder of the workbook, the grouping, the time
// format and the ids of the Lumera export settings and of the agreement work types.
class DialogSumRepMN : public QDialog
{
    Q_OBJECT

public:
    explicit DialogSumRepMN(QWidget *parent = nullptr);
    ~DialogSumRepMN() override;

    QString chosen() const;
    Ui::DialogSumRepMN *form() const { return ui; }

private slots:
    void on_butSave_clicked();
    void on_butFwd_clicked();
    void on_butBack_clicked();
    void on_butSavePath_clicked();
    void on_tableAll_clicked(const QModelIndex &index);
    void on_tableAll_doubleClicked(const QModelIndex &index);
    void on_tableSel_clicked(const QModelIndex &index);
    void on_tableSel_doubleClicked(const QModelIndex &index);
    void refreshIntersTab();

private:
    Ui::DialogSumRepMN *ui;
    // The two tables and the choice behind them.
    InterruptPicker *picker = nullptr;
    QSqlQueryModel *intersAllModel = nullptr;
    QStandardItemModel *intersSelModel = nullptr;
    QString chosenInters;
    QMap<QString, QVariant> sumRepSettings;
};
