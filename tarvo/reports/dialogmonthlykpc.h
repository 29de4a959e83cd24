#pragma once

#include <QDate>
#include <QDialog>

namespace Ui {
class DialogMonthlyKPC;
}
class ReportMonthPeople;

// The working-time account of the chosen people in one month.
class DialogMonthlyKPC : public QDialog
{
    Q_OBJECT

public:
    DialogMonthlyKPC(QWidget *parent, const QDate &month);
    ~DialogMonthlyKPC() override;

    Ui::DialogMonthlyKPC *form() const { return ui; }

private slots:
    void on_butSave_clicked();
    void on_butNextMonth_clicked();
    void on_butPrevMonth_clicked();
    void refreshPeople();
    void on_comboGroup_activated(int index);
    void checkSaveEnabled();
    void on_butSelExportDir_clicked();

private:
    // The month and its label.
    void setMonth(const QDate &m);
    // One account figure's cell value: empty for 0 s or less; hours (decimal), else "hh:mm".
    static QVariant timeCellValue(double secs, bool decimal);

    Ui::DialogMonthlyKPC *ui;
    QString fileName;
    QString title;
    ReportMonthPeople *bar;
    bool isTimeDec = false;
    bool exportUseXLSX = true;
};
