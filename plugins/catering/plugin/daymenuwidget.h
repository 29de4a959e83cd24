#pragma once

#include <QDate>
#include <QSqlDatabase>
#include <QWidget>

namespace Ui {
class DayMenuWidget;
}
class QStandardItemModel;

// One day's menu of one serving segment: its items from the page's week model, the lock of
// the menu and, in orders mode, the order of the chosen person.
class DayMenuWidget : public QWidget
{
    Q_OBJECT
public:
    DayMenuWidget(const QDate &date, const QString &segmentName, uint segmentID, int uid, uint adminID, uint bid,
                  const QSqlDatabase &db, QWidget *parent = nullptr);
    ~DayMenuWidget() override;

    void setModel(QStandardItemModel *week);
    void setDate(const QDate &date);
    void setBid(uint bid) { m_bid = bid; }
    void setUid(int uid) { m_uid = uid; }
    void setLimitShown(bool shown) { m_limitShown = shown; }
    void setTitleHidden(bool hidden);
    // "~default~" shows the day again; any other text takes the day's place.
    void setInfoText(const QString &text);
    void setBranchWritable(bool writable);
    void setOrdersMode(bool orders);
    QDate date() const { return m_date; }
    uint segmentID() const { return m_segmentID; }
    int itemCount() const { return m_items; }
    // 0 open, 1 locked, 2 locked for good; -1 without items.
    int lockState() const { return m_lock; }

protected:
    void changeEvent(QEvent *event) override;

signals:
    void resetmodel();
    void heightchanged();

public slots:
    void on_pushButtonLock_clicked();
    void on_pushButtonEdit_clicked();
    void on_pushButtonReport_clicked();
    void on_pushButtonCopy_clicked();
    void on_pushButtonOrder_clicked();
    void on_tableView_doubleClicked(const QModelIndex &index);

private:
    enum { OrderableRole = Qt::UserRole + 1 };
    void updateButtons();
    void setHeaderLabels();
    QString dayText() const;
    Ui::DayMenuWidget *ui;
    QSqlDatabase m_db;
    QDate m_date;
    QString m_segmentName;
    QString m_info;  // shown instead of the day; empty for the day
    uint m_segmentID;
    int m_uid;
    uint m_bid;
    bool m_limitShown = false;
    bool m_writable = false;
    bool m_orders = false;
    int m_items = 0;
    int m_lock = -1;
    QStandardItemModel *m_model;
};
