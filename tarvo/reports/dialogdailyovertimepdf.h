#pragma once

#include <QDate>
#include <QDialog>
#include <QList>
#include <QStringList>
#include <QVariantHash>

namespace Ui {
class DialogDailyOvertimePdf;
}
class ReportMonthPeople;

// Asks for the daily overtime report as PDF files: the month, the people, the interruption
// that counts as overtime and the folder. The closure form makes the files from `sendData`.
class DialogDailyOvertimePdf : public QDialog
{
    Q_OBJECT

public:
    // `names` and `iids` of the interruptions the form offers, in the same order.
    DialogDailyOvertimePdf(const QStringList &names, const QList<uint> &iids, QWidget *parent, const QDate &month);
    ~DialogDailyOvertimePdf() override;

    Ui::DialogDailyOvertimePdf *form() const { return ui; }

signals:
    // `interID` is the chosen interruption's iid.
    void sendData(const QList<QVariantHash> &listData, const QString &path, const QDate &selMonth, int interID);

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
    int chosenIid() const;

    Ui::DialogDailyOvertimePdf *ui;
    QString exportDir;
    QString title;
    QMap<QString, QVariant> settingsMap;
    QList<uint> iids;
    ReportMonthPeople *bar;
};
