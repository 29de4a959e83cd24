#pragma once

#include <QDate>
#include <QSqlDatabase>
#include <QVariant>
#include <QWidget>

namespace Ui {
class DayMenuWidget;
}
class DayMenuProxyModel;
class MenuDelegate;
namespace Rivavada {
class PeopleModel;
}
using Rivavada::PeopleModel;
class QAbstractItemModel;
struct DataSetInfo;

// One day's menu of one serving segment, filtered from the page's week model: the administrator
// view (uid -1: lock, edit, copy, the supplier's order) or a person's view (the person's orders,
// ordering and the person's report).
class DayMenuWidget : public QWidget
{
    Q_OBJECT
public:
    DayMenuWidget(const QDate &date, const QString &segmentName, uint segmentID, int uid, uint adminID, uint bid,
                  const QSqlDatabase &db, QAbstractItemModel *model, QWidget *parent = nullptr);
    ~DayMenuWidget() override;

    void setModel(QAbstractItemModel *model);
    void setDate(const QDate &date);
    void setBid(uint bid) { m_bid = bid; }
    void setUid(int uid) { m_uid = uid; }
    void setLimitShown(bool shown);
    void setTitleHidden(bool hidden);
    // "~default~" shows the weekday again; any other text takes the date's place.
    void setInfoText(const QString &text);
    // The administrator may change the branch's menu (lock, edit, copy).
    void setBranchWritable(bool writable);
    // Orders mode of the page: the person's view even before a person is chosen.
    void setOrdersMode(bool orders);
    int dayWidgetHeight() const;
    QDate date() const { return m_date; }
    uint segmentID() const { return m_segmentID; }
    bool hasItems() const { return m_items; }
    // 0 open, 1 locked, 2 locked for good.
    int lockState() const { return m_lock; }
    bool finalReport() const { return m_report; }

protected:
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    void heightchanged();
    void resetmodel();

public slots:
    void on_toolButEdit_clicked();
    void setHeight();
    void on_toolButtonLock_clicked();
    void setButtonState();
    void setLock(int mylock);
    void setReport(bool myreport);
    void on_toolButtonOrder_clicked();
    void setDSInfo(DataSetInfo &dsInfo);
    void setValue(const int recNo, const QString paramName, QVariant &paramValue, const int reportPage);
    void on_toolButtonPersonReport_clicked() { printPersonReport(QString()); }
    // The person's orders of the day: to the print preview, or to a PDF file.
    bool printPersonReport(const QString &pdfPath);
    void on_toolButtonMenuReport_clicked();
    void on_tableView_doubleClicked(const QModelIndex &index);
    void on_toolButCopy_clicked();

private:
    void sizeColumns();
    bool personView() const { return m_orders || m_uid != -1; }
    void setTexts();
    void fitTitle();
    static QString titleDate(const QDate &date);
    QDate m_date;
    Ui::DayMenuWidget *ui;
    QSqlDatabase m_db;
    uint m_segmentID;
    int m_uid;
    uint m_adminID;
    uint m_bid;
    bool m_report = false;
    int m_lock = 0;
    QString m_segmentName;
    MenuDelegate *m_delegate;
    DayMenuProxyModel *m_proxy;
    PeopleModel *m_people;  // the person's name in the person report
    QAbstractItemModel *m_model = nullptr;
    bool m_showLimit = false;
    bool m_writable = false;
    bool m_orders = false;
    bool m_items = false;
    QString m_info;  // shown instead of the date; empty for the date
};
