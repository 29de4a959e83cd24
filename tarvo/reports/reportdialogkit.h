#pragma once

#include "reportkit.h"

#include <QDate>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <functional>

class BranchGroupFilterWidget;
class ComboModelGroups;
class QAbstractItemView;
class QComboBox;
class QLabel;
class QAbstractButton;
class QSortFilterProxyModel;
class QSqlQueryModel;
class QStandardItemModel;
class QTableView;
class QWidget;

// The people table of a report dialog: a query model behind a case-insensitive, locale-aware
// sorting proxy, sorted by the name column.
class ReportPeopleList : public QObject
{
    Q_OBJECT
public:
    ReportPeopleList(QTableView *table, QObject *parent);

    // Runs `sql` with its "?" marks bound to `binds` in order; a failure is logged after
    // `errorLabel` with the driver's text and leaves the table empty.
    void setQuery(const QString &sql, const QVariantList &binds, const char *errorLabel);
    void setHeaders(const QList<QPair<int, QString>> &headers, const QList<int> &hidden);
    // Proxy rows of the selection in the order the selection lists them (the order of clicking).
    QList<int> selectedRows() const;
    QVariant value(int row, int column) const;
    // The selected people in the order of the selection: pid, name, uid and group from columns 0
    // to 3, and the group id from `gidColumn` when it is not -1.
    QList<ReportKit::Person> chosen(int gidColumn = -1) const;

    QSqlQueryModel *model;
    QSortFilterProxyModel *proxy;

private:
    QTableView *m_table;
};

// The month bar, group combo and people table of the month report dialogs: the month shown as
// "MM / yyyy", the people of the chosen group and the save button on only with people chosen.
class ReportMonthPeople : public QObject
{
    Q_OBJECT
public:
    struct Widgets {
        QLabel *year;
        QAbstractButton *nextMonth;
        QComboBox *groups;
        QTableView *people;
        QAbstractButton *save;
        // When set, the selection changes reach this object's slot checkSaveEnabled().
        QObject *slotOwner = nullptr;
    };
    // `headers` name the people columns; with `withGid` the group id is a fifth column.
    ReportMonthPeople(const Widgets &widgets, const QDate &month, const QList<QPair<int, QString>> &headers,
                      bool withGid, QObject *parent);

    QDate month() const { return m_month; }
    void setMonth(const QDate &m);
    // Moves the month by `months` and switches the next button on or off.
    void stepMonth(int months);
    void groupActivated(int index);
    void refreshPeople();
    void checkSaveEnabled();

    ReportPeopleList *people;
    ComboModelGroups *groupsModel;

private:
    Widgets m_w;
    QList<QPair<int, QString>> m_headers;
    QDate m_month;
    uint m_gid = 0;
    bool m_withGid;
};

// The branch and group filter and the people table of the annual report dialogs. The filter is
// remembered under "<prefix>lastBranch" and "<prefix>lastGroup" and announced as `module`.
class ReportBranchPeople : public QObject
{
    Q_OBJECT
public:
    // The people statement for a group and a branch (0: any), with the planned groups when on.
    using Query = std::function<QString(uint gid, uint bid, bool groupsPlan, QVariantList &binds)>;
    struct Setup {
        QWidget *filterHost; // its box layout takes the filter as second item
        QComboBox *groups;   // hidden; may be null
        QTableView *people;
        QAbstractButton *save;
        QList<QPair<int, QString>> headers;
        QByteArray owner; // class name in the log lines
        QString settingsPrefix;
        QString module;
        bool logGid = false;     // logs "curGid" for every new group
        bool logBid = false;     // logs "curBid" for every new branch
        QList<int> hidden{2};    // people columns not shown
        Query query;             // ReportDialogs::branchPeopleQuery when empty
        QByteArray peopleError;  // the failed people query's log text; "<owner>::refreshPeople() ERROR:" when empty
        // When set, the filter's signals and the selection changes reach this object's slots
        // groupChanged(uint), branchChanged(uint), saveFilter() and checkSaveEnabled(), which
        // hand the work to this helper.
        QObject *slotOwner = nullptr;
    };
    // Widgets it makes belong to `dialog`.
    ReportBranchPeople(const Setup &setup, QWidget *dialog);

    void refreshPeople();
    void groupActivated(int index);
    void branchChanged(uint b);
    void groupChanged(uint g);
    void saveFilter();
    void checkSaveEnabled();

    uint group() const { return m_gid; }
    uint branch() const { return m_bid; }

    BranchGroupFilterWidget *filterWidget = nullptr;
    ComboModelGroups *groupsModel;
    ReportPeopleList *people;

signals:
    void filterChanged(const QString &module, const QVariantMap &data);

private:
    Setup m_s;
    bool m_groupsPlan = false;
    uint m_gid = 0;
    uint m_bid = 0;
    QVariantMap m_filterData;
};

namespace ReportDialogs {

// The ids of the people the logged-in administrator may see, as "?" marks appended to `binds`
// ("NULL" for none, which matches nobody).
QString visibleIds(QVariantList &binds);
// Whether the administrator may change shared settings: full rights in the normal mode.
bool mayWriteSettings();
// Whether the administrator sees every active person.
bool seesEveryone();

// The people statement of the dialogs with a group combo: pid, name, uid, group (and the group id
// with `withGid`) of the visible active people, of group `gid` unless it is 0.
QString groupPeopleQuery(uint gid, bool withGid, QVariantList &binds);
// The people statement of the dialogs with the branch and group filter: pid, name with titles,
// uid and group, the group planned for the current month with `groupsPlan`, ordered by pid.
QString branchPeopleQuery(uint gid, uint bid, bool groupsPlan, QVariantList &binds);

// The people statement of the daily attendance dialogs: pid, name, uid and group (the group planned
// for `month` with `groupsPlan`) of the visible active people, of group `gid` unless it is 0;
// `extraColumns` follow the group and `extraJoins` the group's join.
QString monthGroupPeopleQuery(uint gid, bool groupsPlan, const QDate &month, const QString &extraColumns,
                              const QString &extraJoins, QVariantList &binds);

// One row per day of `month`: "d. dddd", Saturdays and Sundays on "#FFC".
void fillDays(QStandardItemModel *model, const QDate &month);
// Selected day rows in the order of selection.
QList<int> selectedDayRows(const QAbstractItemView *view);

// The save-file chooser, starting at `suggested`; the chosen path or an empty text.
QString chooseFile(QWidget *parent, const QString &suggested, const QString &title, const QString &filter);
QString chooseXls(QWidget *parent, const QString &suggested);

// False (and the message "Neplatné meno súboru!" under `title`) for an empty path.
bool checkPath(QWidget *parent, const QString &title, const QString &path);
// The information "%1 bol vytvorený. " (or `successText`) or the write-failure message.
void tellOutcome(QWidget *parent, const QString &title, const QString &successText, const ReportKit::Result &result,
                 const QString &fileName);

// "%1 bol vytvorený. "
QString createdText(const QString &what);

// The month bar's next button: off from the current month on within the current year.
bool nextMonthEnabled(const QDate &month);

} // namespace ReportDialogs
