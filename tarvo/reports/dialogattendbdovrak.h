#pragma once

#include <QDate>
#include <QDialog>
#include <QHash>
#include <QList>
#include <QStringList>
#include <QVariantMap>

namespace Ui {
class DialogAttenDBDovrak;
}
class BranchGroupFilterWidget;
class QStandardItemModel;
class ReportBranchPeople;

// One customer's monthly payroll export "Export pre mzdy" and its settings: the interruption
// columns with headings and wage codes, the absences that lower the attendance bonus, the
// unexcused absence, the department and the thresholds of the claims.
class DialogAttenDBDovrak : public QDialog
{
    Q_OBJECT

public:
    DialogAttenDBDovrak(const QDate &month, QWidget *parent);
    ~DialogAttenDBDovrak() override;

    Ui::DialogAttenDBDovrak *form() const { return ui; }
    BranchGroupFilterWidget *filter() const;

signals:
    void filterChanged(const QString &module, const QVariantMap &data);

private slots:
    void on_butSave_clicked();
    void on_butNextMonth_clicked();
    void on_butPrevMonth_clicked();
    void refreshPeople();
    void checkSaveEnabled();
    void on_butSelExportDir_clicked();
    void branchChanged(uint bid);
    void groupChanged(uint gid);
    void saveFilter();
    void on_butFwd_clicked();
    void on_butBack_clicked();
    void on_butSaveOnly_clicked();
    void on_editReportPath_textEdited(const QString &arg1);
    void on_editReportPath_textChanged(const QString &arg1);
    void refreshGlobalLists();
    void on_tableAll_doubleClicked(const QModelIndex &index);
    void on_tableSel_clicked(const QModelIndex &index);
    void on_tableSel_doubleClicked(const QModelIndex &index);
    void on_butFwdBonusDec_clicked();
    void on_butBackBonusDec_clicked();
    void refreshBonusDecInters();
    void on_comboDepart_currentIndexChanged(int index);
    void on_comboAbs_currentIndexChanged(int index);
    double timeRoundDn(double timeHours, int numMins = 15);

private:
    void setMonth(const QDate &m);
    QString peopleQuery(uint gid, uint bid, bool groupsPlan, QVariantList &binds) const;
    // Stores the form's settings; false (nothing stored) when a heading or code holds a ",".
    bool saveSettings();
    void appendSelRow(int row, const QString &shortcut, const QString &name);

    Ui::DialogAttenDBDovrak *ui;
    QDate month;
    QString fileName;
    ReportBranchPeople *bar = nullptr;
    bool exportUseXLSX = false;
    QList<QPair<QString, QString>> interList;  // shortcut, name in iid order
    QStandardItemModel *allIntersModel;
    QStandardItemModel *selIntersModel;
    QMap<QString, QVariant> settingsMap;
    QStringList intersShortcuts, intersNames, intersCodes;
    QStringList bonusDecShortcuts;
    QList<int> departIds;  // the did of each entry of comboDepart; 0 for "-všetky-"
    int departIndex = 0;
};
