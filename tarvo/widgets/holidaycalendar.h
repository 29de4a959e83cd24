#pragma once

#include <QDate>
#include <QHash>
#include <QObject>

class QCalendarWidget;
class QCoreApplication;

// Marks the public holidays of the `holidays` table in the program's calendars (the pop-ups of
// the date fields), as the calendar marks the weekends, with the holiday's name as the day's tool
// tip. Each month shown is read when the calendar shows it.
class HolidayCalendarMarks : public QObject
{
    Q_OBJECT
public:
    explicit HolidayCalendarMarks(QObject *parent = nullptr);

    // Watches every calendar of the application, present and future.
    static void installOn(QCoreApplication *app);

    // Marks the holidays of the month `calendar` shows and of the days beside it; the marks of
    // other months go.
    static void markShownMonth(QCalendarWidget *calendar);

    // The holidays in force of [from, to) on the default connection, of "SK" and, with regions
    // off, of region 1: day -> name (with the local name in brackets); none without an open
    // connection.
    static QHash<QDate, QString> holidays(const QDate &from, const QDate &to);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
