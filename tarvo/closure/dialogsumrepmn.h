#pragma once

#include <QDialog>
#include <QMap>
#include <QModelIndex>
#include <QVariant>

namespace Ui {
class DialogSumRepMN;
}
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

    QString chosen() const { return chosenInters; }
    Ui::DialogSumRepMN *form() const { return ui; }

public slots:
    void refreshIntersTab();

private slots:
    void on_butSave_clicked();
    void on_butSavePath_clicked();
    void on_butFwd_clicked();
    void on_butBack_clicked();
    void on_tableAll_clicked(const QModelIndex &index);
    void on_tableAll_doubleClicked(const QModelIndex &index);
    void on_tableSel_clicked(const QModelIndex &index);
    void on_tableSel_doubleClicked(const QModelIndex &index);

private:
    Ui::DialogSumRepMN *ui;
    QSqlQueryModel *intersAllModel;
    QStandardItemModel *intersSelModel;
    QString chosenInters;
    QMap<QString, QVariant> sumRepSettings;
};
