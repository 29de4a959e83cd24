/*
 * Declares a dialog that keeps one month, an output path and a choice of interruption types as its
 * state. Two item models stand for the available and the chosen types, and two hashes lead from a
 * shortcut to its iid and from there to its name. Changes of the filter can be announced outside
 * through a signal carrying a module name and a map.
 */
#pragma once

#include <QDate>
#include <QDialog>
#include <QHash>
#include <QVariantMap>

namespace Ui {
class DialogMonthlyAtten;
}
class BranchGroupFilterWidget;
class QSqlQueryModel;
class QStandardItemModel;
class ReportBranchPeople;

// The monthly attendance report in hours with chosen further interruption types, and the
// settings of its automatic monthly mailing (`scrivo.MonthlyAtten.*`).
class DialogMonthlyAtten : public QDialog
{
    Q_OBJECT

public:
    DialogMonthlyAtten(const QDate &month, QWidget *parent);
    ~DialogMonthlyAtten() override;

    Ui::DialogMonthlyAtten *form() const { return ui; }
    BranchGroupFilterWidget *filter() const;
    QString chosen() const { return chosenInters; }

    static constexpr int MaxChosen = 17;

protected:
    // Qt calls this only for objects on which the dialog was installed as event filter; returning
    // true stops the event there, false lets it go on to the object.
    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    void filterChanged(const QString &module, const QVariantMap &data);

private slots:
    void on_butSave_clicked();
    void init();
    void on_butNextMonth_clicked();
    void on_butPrevMonth_clicked();
    void refreshPeople();
    void checkSaveEnabled();
    void on_butSelExportDir_clicked();
    void branchChanged(uint bid);
    void groupChanged(uint gid);
    void saveFilter();
    void on_pushButton_clicked();
    void on_butFwd_clicked();
    void on_butBack_clicked();
    void refresh();
    void on_tableAll_doubleClicked(const QModelIndex &index);
    void on_tableSel_doubleClicked(const QModelIndex &index);
    void on_tableAll_clicked(const QModelIndex &index);
    void on_tableSel_clicked(const QModelIndex &index);

private:
    void setMonth(const QDate &m);
    bool moveChosen(int from, int to);

    Ui::DialogMonthlyAtten *ui;
    QDate month;
    QString fileName;
    QString title;
    QString keyPrefix;
    QString chosenInters;
    bool exportUseXLSX = true;
    ReportBranchPeople *bar = nullptr;
    QSqlQueryModel *intersAllModel;
    QStandardItemModel *intersSelModel;
    // Chained with the next hash: shortcut to iid, then iid to name.
    QHash<QString, uint> shortcutToIid;
    QHash<uint, QString> iidToName;
};
