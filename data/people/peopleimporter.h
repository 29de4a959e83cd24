#pragma once

#include <QList>
#include <QStringList>

class QSqlQuery;

// Writes the rows of the employee import (texts in the workbook's column order) into `people`.
// A personal number that exists (deleted people included) changes only the columns the workbook
// carries, and makes the person active again; a new number inserts a person. A restricted
// administrator (id 2 or more) writes only the people assigned to him and gets the new ones.
class PeopleImporter
{
public:
    struct Outcome
    {
        int written = 0;
        QStringList notCreated; // groups, branches and departments that could not be created
        QStringList refused;    // personal numbers of people the administrator may not change
    };

    explicit PeopleImporter(quint32 aid) : m_aid(aid) {}

    // Personal numbers that occur more than once.
    static QStringList repeatedIds(const QList<QStringList> &rows);
    // Local midnight of "dd.MM.yyyy"; 0 when it is no date.
    static uint dayStart(const QString &text);
    // The last second of that day, as the person dialog stores an end; 0 for "neurčito" and for
    // no date. Its midnight would end the employment a day early in the lists and counts.
    static uint dayEnd(const QString &text);

    // The new names and the look-ups run on `query` when given (its last error is the caller's to
    // report), the people's rows on the repository's own statements.
    Outcome write(const QList<QStringList> &rows, const QStringList &newGroups, const QStringList &newBranches,
                  const QStringList &newDeparts, QSqlQuery *query = nullptr);

private:
    quint32 m_aid;
};
