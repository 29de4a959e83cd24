#pragma once

#include <QDate>
#include <QDialog>
#include <QSqlDatabase>

namespace Ui {
class DialogMenu;
}
class FoodProxyModel;
class FoodRepository;
class MenuProxyModel;
class QStandardItemModel;

// Composes the menu of one day, serving segment and branch: the available foods on the left,
// the menu by meal type on the right; saving writes the items with positions 1..n.
class DialogMenu : public QDialog
{
    Q_OBJECT
public:
    DialogMenu(const QDate &date, int segmentID, int bid, const QString &segmentName, const QSqlDatabase &db, bool limitOn,
               QWidget *parent = nullptr);
    ~DialogMenu() override;

    QStandardItemModel *menuModel() const { return m_menu; }
    QStandardItemModel *foodModel() const { return m_foods; }

signals:
    void textchanged(const QString &text);

public slots:
    void on_lineEditFilter_textChanged(const QString &arg1);
    void on_toolButtonR_clicked();
    void on_listViewFood_doubleClicked(const QModelIndex &) { on_toolButtonR_clicked(); }
    void on_toolButtonL_clicked();
    void on_tableViewMenu_doubleClicked(const QModelIndex &) { on_toolButtonL_clicked(); }
    void on_toolButtonU_clicked() { move(-1); }
    void on_toolButtonD_clicked() { move(1); }
    void on_pushButtonAddFood_clicked();
    void on_pushButton_clicked();
    void setTableMenuCols();

protected:
    void changeEvent(QEvent *event) override;

private:
    void setCodeTexts();
    void move(int step);
    Ui::DialogMenu *ui;
    QSqlDatabase m_db;
    QDate m_date;
    QString m_heading;  // "<segment> - <day>"
    // The notice's text follows the filter; until the first change it is the form's own.
    bool m_filtered = false;
    QString m_filterText;
    int m_segmentID;
    int m_bid;
    FoodRepository *m_repo;
    QStandardItemModel *m_menu;
    QStandardItemModel *m_foods;
    FoodProxyModel *m_foodProxy;
    MenuProxyModel *m_menuProxy;
};
