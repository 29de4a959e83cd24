/*
 * Marks public holidays in the calendar widgets of the application. An event filter on the
 * application object notices each calendar being shown, and markShownMonth() then reads the
 * holidays around the visible month and formats their days. After the first show, turning the page
 * repeats the marking.
 */
#include "holidaycalendar.h"

#include "globalsettings.h"
#include "heldholidays.h"

#include <QCalendarWidget>
#include <QCoreApplication>
#include <QDateTime>
#include <QEvent>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTextCharFormat>
#include <QtDebug>

namespace {
const char kWatched[] = "holidayMarksWatched";
}

HolidayCalendarMarks::HolidayCalendarMarks(QObject *parent) : QObject(parent) {}

void HolidayCalendarMarks::installOn(QCoreApplication *app)
{
    // A second call finds the existing child and does nothing.
    if (!app || app->findChild<HolidayCalendarMarks *>(QString(), Qt::FindDirectChildrenOnly))
        return;
    app->installEventFilter(new HolidayCalendarMarks(app));
}

// The range includes from and excludes to. A closed database or a failed query gives an empty
// hash, so no day is marked.
QHash<QDate, QString> HolidayCalendarMarks::holidays(const QDate &from, const QDate &to)
{
    QHash<QDate, QString> days;
    // The false argument keeps the lookup from opening the connection.
    QSqlDatabase db = QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false);
    if (!db.isOpen())
        return days;
    // The holidays the holidays screen lists and the calculation reads: the country's, and while
    // regions are off only region 1 (everyone's then); with regions on those of every region.
    const bool regions = GlobalSettings::variableGet(QStringLiteral("enableRegions")).toBool();
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT h.`date`, h.name, h.localName FROM holidays h WHERE h.`date` >= ? AND h.`date` < ? "
                             "AND h.country = ?%1 AND %2")
                  .arg(regions ? QString() : QStringLiteral(" AND h.rid = 1"), HeldHolidays::inForceSql(QStringLiteral("h"))));
    // Dates are compared as epoch seconds of local midnight, and the values are bound in the order
    // of the placeholders.
    q.addBindValue(QDateTime(from, QTime(0, 0)).toSecsSinceEpoch());
    q.addBindValue(QDateTime(to, QTime(0, 0)).toSecsSinceEpoch());
    q.addBindValue(QStringLiteral("SK"));
    if (!q.exec()) {
        qWarning().noquote() << "HolidayCalendarMarks::holidays():" << q.lastError().text();
        return days;
    }
    while (q.next()) {
        const QString local = q.value(2).toString();
        const QString name = q.value(1).toString();
        // If several rows fall on one day, the last one read supplies the text.
        days.insert(QDateTime::fromSecsSinceEpoch(q.value(0).toLongLong()).date(),
                    local.isEmpty() ? name : QStringLiteral("%1 (%2)").arg(name, local));
    }
    return days;
}

void HolidayCalendarMarks::markShownMonth(QCalendarWidget *calendar)
{
    if (!calendar)
        return;
    // The calendar shows some days of the months before and after its own.
    const QDate month(calendar->yearShown(), calendar->monthShown(), 1);
    // With March shown this covers 1 February up to, but not including, 1 May.
    const QHash<QDate, QString> days = holidays(month.addMonths(-1), month.addMonths(2));
    // A null date clears all date formats, including marks left from the page shown before.
    calendar->setDateTextFormat(QDate(), QTextCharFormat());
    QTextCharFormat holiday = calendar->weekdayTextFormat(Qt::Sunday);
    holiday.setFontWeight(QFont::Bold);
    for (auto it = days.cbegin(); it != days.cend(); ++it) {
        holiday.setToolTip(it.value());
        calendar->setDateTextFormat(it.key(), holiday);
    }
}

bool HolidayCalendarMarks::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show) {
        if (auto *calendar = qobject_cast<QCalendarWidget *>(watched)) {
            // Show arrives each time the calendar reappears; the property keeps the page signal
            // connected only once.
            if (!calendar->property(kWatched).toBool()) {
                calendar->setProperty(kWatched, true);
                connect(calendar, &QCalendarWidget::currentPageChanged, calendar, [calendar] { markShownMonth(calendar); });
            }
            markShownMonth(calendar);
        }
    }
    return QObject::eventFilter(watched, event);
}
