#pragma once

#include <QDate>
#include <QSqlDatabase>
#include <QVariantMap>
#include <QVector>
#include <QWidget>


namespace Ui {
class MenuWidget;
}
class DayMenuWidget;
class FoodRepository;
class MonthlyOverviewModel;
class OrderModel;
namespace Rivavada {
class PeopleModel;
}
using Rivavada::PeopleModel;
class TypeModel;
class TypeRepository;
class RptEngine;
class QGridLayout;
class QStandardItemModel;
class SegmentModel;
class SettingsRepository;
struct DataSetInfo;

// The week of menus: one row of day tiles per serving segment. In menu mode the menus of the
// branch are locked and unlocked; in orders mode meals are ordered for one person.
class MenuWidget : public QWidget
{
    Q_OBJECT
public:
    enum GuiState { GS_MENU = 0, GS_ORDERS = 1 };
    Q_ENUM(GuiState)

    MenuWidget(const QSqlDatabase &db, uint adminID, QWidget *parent = nullptr);
    ~MenuWidget() override;

    void initData();
    void filterSetter(const QVariantMap &filter);
    GuiState guiState() const { return m_state; }
    // The mode switch (connected to the menu switch's toggled).
    void on_radioButton_toggled(bool checked);
    QDate shownDate() const { return m_shownDate; }
    const QVector<DayMenuWidget *> &tiles() const { return m_tiles; }

signals:
    void filter(const QString &module, const QVariantMap &data);

protected:
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

public slots:
    void on_comboBox_currentIndexChanged(int index);
    void on_toolButtonL_clicked();
    void on_toolButtonR_clicked();
    void on_comboBoxPeople_currentIndexChanged(int index);
    void on_toolButton_clicked();
    void on_toolButtonWeekly_clicked() { printWeekly(QString()); }
    // The menu of the shown week, locked items only: to the print preview, or to a PDF file.
    bool printWeekly(const QString &pdfPath);
    void setValue(const int recNo, const QString paramName, QVariant &paramValue, const int reportPage);
    void setDSInfo(DataSetInfo &dsInfo);
    // The orders of the month of the shown week: of the person (orders mode) or of the branch
    // (menu mode), printed or written to a workbook as the button's menu says.
    void on_toolButtonMonthly_clicked();
    // The monthly report to a PDF file (the preview when the path is empty).
    bool printMonthly(const QString &pdfPath);
    void monthlyExportToXLS();
    void monthlyExportOrderDelivToXLS(uint selUid);
    QString getReserveCompanyName();
    void on_comboBoxBranches_currentIndexChanged(int index);
    void resetModel();
    // Tiles of one serving row share the height of the row's tallest tile.
    void setDayWidgetHeight();
    void hidewidgets();
    void filterChanged();
    void refreshPeopleWeekChange();
    // The control export of the shown month and branch (XLSX).
    void on_toolButtonExport_clicked();
    void disableWidgetsForEmployeeOutsideWorkingHours();
    // The Monday of the week chosen in the week box; invalid without weeks.
    QDate recreateDateFromComboBoxWeek();

private:
    enum ReportKind { ReportWeekly, ReportPersonMonth, ReportBranchMonth };
    void initMonthlyButton();
    void updateMonthlyButton();
    QString monthText() const;
    // A caption of the print templates ("strTitle", "strPrice" ...); null for none.
    QString reportCaption(const QString &name) const;
    QString weekText(const QDate &thursday) const;
    // Fills the month's rows; the template to print them with, or empty when not allowed.
    QString loadMonthly();
    void refreshPeople();
    void updateArrows();
    void updateTilesForPerson();
    void enableAllTiles();
    // Places the shown days in as many columns as the page's width holds (all seven where they
    // fit), the serving rows of the same days one under another.
    void arrangeTiles();
    int fittingColumns() const;
    // The top bar in one row where the page is wide enough; otherwise the person box and the
    // print buttons in a second row.
    void arrangeBar();
    QString exportCompanyName();
    bool branchManaged() const;

    Ui::MenuWidget *ui;
    QSqlDatabase m_db;
    uint m_adminID;
    GuiState m_state = GS_MENU;
    bool m_filterEnabled = false;
    bool m_heightsDue = false;  // a new measure of the rows is queued
    bool m_arrangeDue = false;  // a new placing of the tiles is queued
    int m_columns = 0;          // the days side by side
    QVariantMap m_filter;
    QDate m_shownDate;
    int m_shownWeeks = 4;
    int m_activeDays = 2222222;
    bool m_limitEnabled = false;
    uint m_branchID = 0;
    int m_personUid = -1;
    QVector<DayMenuWidget *> m_tiles;
    QGridLayout *m_grid = nullptr;
    PeopleModel *m_people = nullptr;  // the person box's model
    SegmentModel *m_segments = nullptr;
    TypeModel *m_types = nullptr;
    TypeRepository *m_typeRepository = nullptr;
    QStandardItemModel *m_branches = nullptr;
    QStandardItemModel *m_week = nullptr;
    SettingsRepository *m_settings = nullptr;
    FoodRepository *m_foods = nullptr;
    QStandardItemModel *m_reportModel = nullptr;
    MonthlyOverviewModel *m_monthlyOverview = nullptr;
    OrderModel *m_orderModel = nullptr;
    double m_reportSum = 0.0;
    ReportKind m_reportKind = ReportWeekly;
};
