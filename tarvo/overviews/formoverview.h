#pragma once

#include <QList>
#include <QMap>
#include <QVariantMap>
#include <QWidget>

namespace Ui { class FormOverview; }
class ComboModelGroups;
class ComboModelPeople;
class IKalvetPlugin;
class OverviewTabWidget;

// The overview screen: a filter bar (group, person, period) over the overview tabs. The filter
// goes to the current tab and to the main window, which keeps it as "formoverview".
class FormOverview : public QWidget
{
    Q_OBJECT
public:
    FormOverview(IKalvetPlugin *kalvetPlugin, QWidget *parent, const QVariantMap &savedFilter);
    ~FormOverview() override;

    QVariantMap filter;
    QList<OverviewTabWidget *> tabs;

signals:
    void filterChanged(const QString &module, const QVariantMap &data);
    // From the requests tab: recalculate the person from that day.
    void sigCalculateFrom(uint uid, uint day, bool forceCalculate);

public slots:
    void init();
    void refreshData();
    void resetFilter();
    void onFilterChanged();
    void onGroupChanged();
    void saveFilter();
    void on_butPersonFilter_clicked();
    // Bound by name to the combo's activated(int) (Qt 6 has no activated(QString)).
    void on_comboMonth_activated(int index);
    void setCustomDate(bool updateFilter);
    void setCustomDate();

public:
    // A calculation run ended: the funds tab, when current, loads its moves and balances again.
    void calculationEnded();
    // The month item's text ("MM / yyyy"): that whole month becomes the period.
    void on_comboMonth_activated(const QString &month);

protected:
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void addTab(OverviewTabWidget *tab);
    void reloadPeople();
    uint personAt(int row) const;

    Ui::FormOverview *ui;
    IKalvetPlugin *m_kalvet;
    ComboModelGroups *m_groups = nullptr;
    ComboModelPeople *m_people = nullptr;
    // "- všetci -" followed by the people.
    QMap<uint, int> m_gidRows;
    QMap<uint, int> m_uidRows;
    uint m_currentGid = 0;
    bool m_monthChanging = false;
    uint m_attenPlusMonths = 0;
};
