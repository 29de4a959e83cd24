#pragma once

#include <QDate>
#include <QDialog>

namespace Ui {
class DialogMonthlyOvertime;
}
class ComboModelGroups;
class ReportPeopleList;

// The overtime balance, paid and cancelled overtime of the chosen people in one month.
class DialogMonthlyOvertime : public QDialog
{
    Q_OBJECT

public:
    DialogMonthlyOvertime(QWidget *parent, const QDate &month);
    ~DialogMonthlyOvertime() override;

    Ui::DialogMonthlyOvertime *form() const { return ui; }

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

    Ui::DialogMonthlyOvertime *ui;
    QDate month;
    QString fileName;
    QString title;
    ComboModelGroups *groupsModel;
    ReportPeopleList *people;
    uint gid = 0;
    bool isTimeDec = false;
    bool exportUseXLSX = true;
};
