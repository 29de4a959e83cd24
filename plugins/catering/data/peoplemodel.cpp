/*
 * Lists the people employed in a chosen week and filters such a list by typed words. setWeekDate
 * only stores a date; tableQuery turns it into a week and loads the rows. isEmployedWithin and
 * employmentPeriodText scan those loaded rows and not the database, so they know only the people
 * whom the last tableQuery listed. loadPerson asks the database directly and also finds people
 * outside the list. PeopleProxyModel tests the rows of its source model against the text last
 * given to textCatcher.
 */
#include "peoplemodel.h"

#include "cateringglob.h"
#include "cateringtext.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtDebug>

namespace Rivavada {

PeopleModel::PeopleModel(const QSqlDatabase &db, QObject *parent)
    : QSqlQueryModel(parent), m_db(db), m_date(QDate::currentDate())
{
}

// The loaded rows stay as they are until the next tableQuery.
void PeopleModel::setWeekDate(const QDate &date)
{
    m_date = date;
}

// An ID of 0 means no filter by administrator or branch. A person is listed when the employment
// overlaps the week: it begins before the week ends and is open (NULL or 0) or ends no earlier
// than the week starts. GROUP BY keeps one row per person even where a join matches more than
// once.
void PeopleModel::tableQuery(uint adminID, uint branchID)
{
    qDebug() << "PeopleModel::tableQuery() ::: People model query with admin ID: " << adminID << "branch ID: " << branchID;
    // dayOfWeek() runs from 1 for Monday to 7 for Sunday, so a Wednesday goes back 2 days and a
    // Sunday 6.
    const QDate monday = m_date.addDays(1 - m_date.dayOfWeek());
    const qint64 weekStart = QDateTime(monday, QTime(0, 0)).toSecsSinceEpoch();
    // The end is midnight of the next Monday, reached by calendar days: a week with a clock change
    // does not have 7 × 86400 seconds.
    const qint64 weekEnd = QDateTime(monday.addDays(7), QTime(0, 0)).toSecsSinceEpoch();
    const bool byAdmin = adminID != 0;
    const bool byBranch = branchID != 0;
    QString sql = QStringLiteral("SELECT p.uid, CONCAT('[', p.pid, '] ', p.surname, ' ', p.name) AS name, ");
    // These two columns shift begin and end to the right when both filters are on, so the
    // employment dates have to be read by name, not by position.
    if (byAdmin && byBranch)
        sql += QStringLiteral("ap.aid, bp.bid, ");
    sql += QStringLiteral("p.`begin`, p.`end` FROM people p ");
    if (byAdmin)
        sql += QStringLiteral("JOIN admins_people ap ON ap.uid = p.uid AND ap.aid = :aid ");
    if (byBranch)
        sql += QStringLiteral("JOIN brape bp ON bp.uid = p.uid AND bp.bid = :bid ");
    // A person without a beginning of employment is never listed (NULL fails the test).
    sql += QStringLiteral("WHERE p.status <> 0 AND p.`begin` < :weekEnd AND (p.`end` IS NULL OR p.`end` = 0 OR p.`end` >= :weekStart) "
                          "GROUP BY p.uid ORDER BY p.surname");
    QSqlQuery q(m_db);
    q.prepare(sql);
    // A placeholder is bound only when its join was added above.
    if (byAdmin)
        q.bindValue(QStringLiteral(":aid"), adminID);
    if (byBranch)
        q.bindValue(QStringLiteral(":bid"), branchID);
    q.bindValue(QStringLiteral(":weekEnd"), weekEnd);
    q.bindValue(QStringLiteral(":weekStart"), weekStart);
    q.exec();
    setQuery(std::move(q));
    if (lastError().isValid()) {
        qCritical("PeopleModel - setQuery ERROR: [%s]: %s", lastError().nativeErrorCode().toLocal8Bit().constData(),
                  lastError().text().toLocal8Bit().constData());
        return;
    }
    // The employment helpers read every row.
    while (canFetchMore())
        fetchMore();
    CateringText::setHeader(this, 0, "PeopleModel", QT_TRANSLATE_NOOP("PeopleModel", "uid"));
    CateringText::setHeader(this, 1, "PeopleModel", QT_TRANSLATE_NOOP("PeopleModel", "name"));
}

// An unknown uid gives an empty text without a log entry, since finding no row is not an SQL
// error.
QString PeopleModel::loadPerson(int uid)
{
    QSqlQuery q(m_db);
    q.prepare(QStringLiteral("SELECT CONCAT('[', pid, '] ', surname, ' ', name) FROM people WHERE uid = :uid"));
    q.bindValue(QStringLiteral(":uid"), uid);
    QString text;
    if (q.exec() && q.next())
        text = q.value(0).toString();
    if (q.lastError().isValid())
        qCritical("PeopleModel(loadPerson) - SQL ERROR: %s", q.lastError().text().toLocal8Bit().constData());
    return text;
}

// The period starts at midnight of the day and its end is exclusive: Monday with 5 days covers
// Monday to Friday. A uid that is not among the loaded rows gives false.
bool PeopleModel::isEmployedWithin(int uid, const QDate &day, int days) const
{
    const qint64 start = QDateTime(day, QTime(0, 0)).toSecsSinceEpoch();
    const qint64 end = QDateTime(day.addDays(days), QTime(0, 0)).toSecsSinceEpoch();
    for (int r = 0; r < rowCount(); ++r) {
        const QSqlRecord row = record(r);
        if (row.value(QStringLiteral("uid")).toInt() != uid)
            continue;
        const qint64 b = row.value(QStringLiteral("begin")).toLongLong();
        const qint64 n = row.value(QStringLiteral("end")).toLongLong();
        // Either the person is already employed at the start, or the employment begins within the
        // period. For Monday and 5 days, a beginning on Friday counts and one on Saturday does
        // not. A NULL end reads as 0, which means open-ended.
        if ((b <= start && (n == 0 || n >= start)) || (b >= start && b < end))
            return true;
    }
    return false;
}

// Gives an empty text for a uid that is not loaded. An end of 0 or NULL shows the translated word
// instead of a date, and the seconds are turned into dates in local time.
QString PeopleModel::employmentPeriodText(int uid) const
{
    QString text;
    const QString format = QStringLiteral("dd.MM.yyyy");
    for (int r = 0; r < rowCount(); ++r) {
        const QSqlRecord row = record(r);
        if (row.value(QStringLiteral("uid")).toInt() != uid)
            continue;
        const qint64 end = row.value(QStringLiteral("end")).toLongLong();
        text = QDateTime::fromSecsSinceEpoch(row.value(QStringLiteral("begin")).toLongLong()).toString(format) + QStringLiteral(" - ") +
               (end >= 1 ? QDateTime::fromSecsSinceEpoch(end).toString(format) : QCoreApplication::translate("PeopleModel", "neurčito"));
    }
    return text;
}

PeopleProxyModel::PeopleProxyModel(QObject *parent) : QSortFilterProxyModel(parent)
{
}

// invalidate() makes the proxy filter its rows again; without it the new text would have no effect
// on the rows shown.
void PeopleProxyModel::textCatcher(const QString &text)
{
    m_text = text;
    invalidate();
}

bool PeopleProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    const QAbstractItemModel *m = sourceModel();
    // The row's text is lowercased here, while the typed text is passed on as it is.
    const QString subject = m->index(sourceRow, 1, sourceParent).data().toString().toLower() + QLatin1Char(' ') +
                            m->index(sourceRow, 2, sourceParent).data().toString().toLower();
    return CateringGlob::matchesAllWords(m_text, subject);
}

// Accepts all columns regardless of any filter set on the base class, so column numbers are the
// same in the proxy and its source.
bool PeopleProxyModel::filterAcceptsColumn(int, const QModelIndex &) const
{
    return true;
}

} // namespace Rivavada
