/*
 * Declares a dialog that leaves month and people to a ReportMonthPeople object and itself keeps
 * only the path, the title and the output format.
 */
#pragma once

#include <QDate>
#include <QDialog>

namespace Ui {
class DialogMonthlyOvertime;
}
class ReportMonthPeople;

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
    Ui::DialogMonthlyOvertime *ui;
    QString fileName;
    QString title;
    // The null start value is needed: slots test this pointer and can be called before the
    // constructor has assigned it.
    ReportMonthPeople *bar = nullptr;
    bool isTimeDec = false;
    bool exportUseXLSX = true;
};
