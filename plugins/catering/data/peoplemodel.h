#pragma once

#include <QDate>
#include <QSortFilterProxyModel>
#include <QSqlDatabase>
#include <QSqlQueryModel>

// The catering plug-in's own people list; in a namespace of its own, since the desktop program
// (into which the plug-in is loaded) has a people filter of the same name.
namespace Rivavada {

// The people an administrator may order for in one week: active (status not 0), employed at
// some time of the week of the reference date, assigned to the administrator (administrators 0
// and 1: everybody) and to the branch (0: every branch). Ordered by surname.
// Columns: 0 uid, 1 "[pid] surname name", then aid and bid when both ids are given, then begin
// and end (Unix seconds).
class PeopleModel : public QSqlQueryModel
{
    Q_OBJECT
public:
    explicit PeopleModel(const QSqlDatabase &db, QObject *parent = nullptr);

    // Any day of the week to list; used by the next tableQuery.
    void setWeekDate(const QDate &date);
    QDate weekDate() const { return m_date; }
    void tableQuery(uint adminID, uint branchID);

    // "[pid] surname name" of any person (empty when unknown or a name part is NULL).
    QString loadPerson(int uid);
    // Employed at some time of the `days` days from the local midnight of `day`; false for a
    // uid the last tableQuery did not list.
    bool isEmployedWithin(int uid, const QDate &day, int days) const;
    // "dd.MM.yyyy - dd.MM.yyyy", "neurčito" in place of an open end; empty for an unlisted uid.
    QString employmentPeriodText(int uid) const;

private:
    QSqlDatabase m_db;
    QDate m_date;
};

// Every blank-separated word of the filter as "*word*" against the lower-cased columns 1 and 2.
class PeopleProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    explicit PeopleProxyModel(QObject *parent = nullptr);

public slots:
    void textCatcher(const QString &text);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
    bool filterAcceptsColumn(int sourceColumn, const QModelIndex &sourceParent) const override;

private:
    QString m_text;
};

} // namespace Rivavada
