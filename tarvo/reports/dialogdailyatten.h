/*
 * Declares a dialog whose state is one month, an item model of days, a people list and a group id,
 * with private slots that react to its form. The slots named `on_<widget>_<signal>` are bound by
 * name when the generated form is set up, so renaming a widget or a slot on one side only breaks
 * the link without a compile error.
 */
#pragma once

#include <QDate>
#include <QDialog>

namespace Ui {
class DialogDailyAtten;
}
class ComboModelGroups;
class QStandardItemModel;
class ReportPeopleList;

// The daily attendance report of chosen days of one month, and the settings of its automatic
// daily mailing (`scrivo.DailyAtten.*`).
class DialogDailyAtten : public QDialog
{
    Q_OBJECT

public:
    DialogDailyAtten(QWidget *parent, const QDate &month);
    ~DialogDailyAtten() override;

    Ui::DialogDailyAtten *form() const { return ui; }

private slots:
    void on_butSave_clicked();
    void on_butNextMonth_clicked();
    void on_butPrevMonth_clicked();
    void refreshPeople();
    void on_comboGroup_activated(int index);
    void checkSaveEnabled();
    void on_butSelExportDir_clicked();
    void on_butSaveScrivo_clicked();

private:
    void setMonth(const QDate &m);
    void fillDays();

    Ui::DialogDailyAtten *ui;
    QDate month;
    QString fileName;
    QString title;
    QString keyPrefix;
    QStandardItemModel *days;
    ComboModelGroups *groupsModel;
    ReportPeopleList *people;
    uint gid = 0;
    bool exportUseXLSX = false;
    bool groupsPlanEnabled = false;
};
