#pragma once

#include "reportkit.h"

#include <QDate>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>

class QAbstractItemView;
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
