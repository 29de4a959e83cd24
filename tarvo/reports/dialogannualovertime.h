#pragma once

#include <QDate>
#include <QDialog>
#include <QVariantMap>

namespace Ui {
class DialogAnnualOvertime;
}
class BranchGroupFilterWidget;
class ReportBranchPeople;

// Overtime of the chosen people month by month over one year.
class DialogAnnualOvertime : public QDialog
{
    Q_OBJECT

public:
    // `firstYear`: the lowest year the year buttons reach.
    DialogAnnualOvertime(QWidget *parent, int firstYear);
    ~DialogAnnualOvertime() override;

    Ui::DialogAnnualOvertime *form() const { return ui; }
    BranchGroupFilterWidget *filter() const;

signals:
    void filterChanged(const QString &module, const QVariantMap &data);

private slots:
    void on_butSave_clicked();
    void on_butNextYear_clicked();
    void on_butPrevYear_clicked();
    void refreshPeople();
    void on_comboGroup_activated(int index);
    void checkSaveEnabled();
    void on_butSelExportDir_clicked();
    void branchChanged(uint bid);
    void groupChanged(uint gid);
    void saveFilter();
    void on_editReportPath_textChanged(const QString &arg1);

private:
    void setMonth(const QDate &m);
    void setYearButtons();
    // A month's seconds as a cell value: none for 0 or less, else hours or "hh:mm:ss".
    static QVariant timeCellValue(double secs, bool isDec);

    Ui::DialogAnnualOvertime *ui;
    QDate month;
    int year = 0;
    int firstYear = 0;
    QString fileName;
    QString title;
    bool isTimeDec = false;
    bool advancedOvertime = false;
    bool exportUseXLSX = true;
    ReportBranchPeople *bar = nullptr;
};
