#pragma once

#include <QDate>
#include <QDialog>
#include <QSqlDatabase>
#include <QUrl>

namespace Ui {
class DialogReport;
}
class MenuProxyModel;
class OrderModel;
class QStandardItemModel;
class RptEngine;
struct DataSetInfo;

// Hands the suppliers their orders of one day, segment and branch: printed, or as a message
// prepared in the user's mail program (a "mailto:" link, every value percent-encoded).
class DialogReport : public QDialog
{
    Q_OBJECT
public:
    DialogReport(const QDate &date, uint segmentID, uint bid, bool binding, const QSqlDatabase &db, QWidget *parent = nullptr);
    ~DialogReport() override;

    // The links one press of "Odoslať objednávku" opens.
    QList<QUrl> mailLinks();

public slots:
    // The issue list of the day: to the print preview, or to a PDF file.
    bool printIssueList(const QString &pdfPath);
    // The orders of the chosen supplier (of each in turn with "- všetci dodávatelia -"): to the
    // print preview, or to PDF files (`pdfPath`, with "-2", "-3" … before the suffix for the next).
    bool printOrders(const QString &pdfPath);
    void setValue(const int recNo, const QString paramName, QVariant &paramValue, const int reportPage);
    void setDSInfo(DataSetInfo &dsInfo);
    void on_pushButtonPrint_clicked() { printOrders(QString()); }
    void on_listViewSuppliers_clicked(const QModelIndex &index);
    void on_checkBoxCopyToBranch_stateChanged(int arg1);
    void on_pushButtonSend_clicked();
    void setValue2(const int recNo, const QString paramName, QVariant &paramValue, const int reportPage);
    void setDSInfo2(DataSetInfo &dsInfo);
    void on_pushButtonPrintOrders_clicked() { printIssueList(QString()); }

protected:
    void changeEvent(QEvent *event) override;

private:
    void setCodeTexts();
    void filterSupplier(int row);
    Ui::DialogReport *ui;
    QDate m_date;
    uint m_segmentID;
    uint m_bid;
    bool m_binding;
    QSqlDatabase m_db;
    QString m_segmentName;
    QString m_supplierName;
    QStandardItemModel *m_suppliers = nullptr;
    QStandardItemModel *m_supplierMails = nullptr;
    QStandardItemModel *m_branchMails = nullptr;
    QStandardItemModel *m_dayMenu = nullptr;
    MenuProxyModel *m_filter = nullptr;
    RptEngine *m_report = nullptr;
    OrderModel *m_orderModel = nullptr;
    QStandardItemModel *m_issueList = nullptr;
};
