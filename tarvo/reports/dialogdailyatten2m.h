#pragma once

#include <QDate>
#include <QDialog>

namespace Ui {
class DialogDailyAtten2m;
}
class ComboModelGroups;
class QStandardItemModel;
class ReportPeopleList;

// The daily attendance report over any days of two consecutive months.
class DialogDailyAtten2m : public QDialog
{
    Q_OBJECT

public:
    DialogDailyAtten2m(QWidget *parent, const QDate &month);
    ~DialogDailyAtten2m() override;

    Ui::DialogDailyAtten2m *form() const { return ui; }

    // A duration's cell value: empty for 0 s or less; hours rounded half up to four places
    // (decimal), else "hh:mm:ss".
    static QVariant timeCellValue(double secs, bool decimal);

private slots:
    void on_butSave_clicked();
    void on_butNextMonth_clicked();
    void on_butPrevMonth_clicked();
    void refreshPeople();
    void on_comboGroup_activated(int index);
    void checkSaveEnabled();
    void on_butSelExportDir_clicked();

private:
    void setMonth(const QDate &m);
    void fillDays();

    Ui::DialogDailyAtten2m *ui;
    QDate month;
    QString fileName;
    QString title;
    QStandardItemModel *days0;
    QStandardItemModel *days1;
    ComboModelGroups *groupsModel;
    ReportPeopleList *people;
    uint gid = 0;
    bool exportUseXLSX = false;
    bool groupsPlanEnabled = false;
};
