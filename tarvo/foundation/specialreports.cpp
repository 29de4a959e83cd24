/*
 * Keeps the report factories by class name in one process-wide map, and derives the month or first
 * year from a combo text or the people table.
 */
#include "specialreports.h"

#include "processglobals.h"

#include <QDateTime>
#include <QHash>
#include <QSqlError>
#include <QSqlQuery>

namespace {

QHash<QString, SpecialReports::Factory> &factories()
{
    static QHash<QString, SpecialReports::Factory> map;
    return map;
}

} // namespace

void SpecialReports::registerDialog(const QString &className, Factory factory)
{
    factories().insert(className, std::move(factory));
}

void SpecialReports::unregisterDialog(const QString &className)
{
    factories().remove(className);
}

SpecialReports::Factory SpecialReports::dialogFactory(const QString &className)
{
    return factories().value(className);
}

// The format has no day, so Qt takes the 1st: "03 / 2024" gives 1 March 2024.
QDate SpecialReports::monthOf(const QString &comboText)
{
    return QDate::fromString(comboText, QStringLiteral("MM / yyyy"));
}

int SpecialReports::firstYear()
{
    QSqlQuery q;
    if (!q.exec(QStringLiteral("SELECT MIN(begin) FROM people WHERE status != 0"))) {
        qWarning("FormDochUzavierka - first year ERROR: %s", qPrintable(q.lastError().text()));
        return 2000;
    }
    // MIN() over no rows still returns one row holding NULL, so the null test catches the case of
    // no matching people.
    if (!q.next() || q.value(0).isNull())
        return 2000;
    return QDateTime::fromSecsSinceEpoch(q.value(0).toLongLong()).date().year();
}
