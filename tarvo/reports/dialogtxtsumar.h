#pragma once

#include <QDate>
#include <QDialog>
#include <QList>

#include <memory>

namespace Ui {
class DialogTxtSumar;
}
class ReportMonthPeople;
class TxtSummary;

// The month's text summary for payroll of the chosen people whose days are closed.
class DialogTxtSumar : public QDialog
{
    Q_OBJECT

public:
    DialogTxtSumar(QWidget *parent, const QDate &month);
    ~DialogTxtSumar() override;

    Ui::DialogTxtSumar *form() const { return ui; }

private slots:
    void on_butSelExportDir_clicked();
    void on_butNextMonth_clicked();
    void on_butPrevMonth_clicked();
    void on_butSave_clicked();
    void on_comboGroup_activated(int index);
    void checkSaveEnabled();
    void refreshPeople();
    // The elements of `intendedList` that have no open day in the month checked last, in order.
    QList<int> removeNoClosHuman(QList<int> intendedList);

private:
    // The month and its label.
    void updateMonthLabel(const QDate &m);

    Ui::DialogTxtSumar *ui;
    QString fileName;
    QString title;
    ReportMonthPeople *bar;
    std::unique_ptr<TxtSummary> summary;
};
