#pragma once

#include <QDate>
#include <QDialog>
#include <QMap>
#include <QStringList>

namespace Ui {
class DialogDailyOvertime;
}
class ReportMonthPeople;

// The stretches of overtime of the chosen people in one month, from the day records or from
// one interruption type.
class DialogDailyOvertime : public QDialog
{
    Q_OBJECT

public:
    DialogDailyOvertime(QWidget *parent, const QDate &month);
    ~DialogDailyOvertime() override;

    Ui::DialogDailyOvertime *form() const { return ui; }

private slots:
    void init();
    void on_butSave_clicked();
    void on_butNextMonth_clicked();
    void on_butPrevMonth_clicked();
    void refreshPeople();
    void on_comboGroup_activated(int index);
    void checkSaveEnabled();
    void on_butSelExportDir_clicked();
    void on_cbInt_toggled(bool checked);
    void on_comboInters_currentIndexChanged(int index);

private:
    // The month and its label only.
    void setMonth(const QDate &m);
    // A stretch's cell value: empty for 0 s or less; hours (decimal), else "hh:mm:ss".
    static QVariant timeCellValue(double secs, bool decimal);

    Ui::DialogDailyOvertime *ui;
    QString fileName;
    QString title;
    ReportMonthPeople *bar;
    bool isTimeDec = false;
    bool isIntSelected = false;
    int intIndex = 0;
    bool exportUseXLSX = true;
    QStringList interNames;
    QMap<QString, uint> interIds;
};
