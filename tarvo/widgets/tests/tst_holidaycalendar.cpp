// The calendar of a date field marks the public holidays beside the weekends.
#include "holidaycalendar.h"
#include "schemadatabase.h"
#include "testdatabase.h"

#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QDateEdit>
#include <QDateTime>
#include <QDir>
#include <QTextCharFormat>
#include <QtTest>

class TestHolidayCalendar : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void markedInTheOpenedCalendar();

private:
    QSqlDatabase m_db;
};

void TestHolidayCalendar::initTestCase()
{
    OPEN_SCHEMA_DATABASE(m_db, "holidaycalendar");
    QVERIFY(TestDb::exec(m_db, "DELETE FROM holidays"));
    const auto at = [](int m, int d) { return QDateTime(QDate(2027, m, d), QTime(0, 0)).toSecsSinceEpoch(); };
    // A withdrawn day of rest is an ordinary day.
    QVERIFY(TestDb::exec(m_db, "INSERT INTO holidays (`date`, name, localName, withdrawn) VALUES (?, 'Deň vzniku SR', '', 0), "
                               "(?, 'Zjavenie Pána', 'Traja králi', 0), (?, 'Zrušený sviatok', '', 1), (?, 'Veľký piatok', '', 0)",
                         {at(1, 1), at(1, 6), at(1, 7), at(3, 26)}));
}

// As a person opens it (a click on the field's arrow), and on the months it turns to; a working
// day keeps no mark, and a weekend keeps its own.
void TestHolidayCalendar::markedInTheOpenedCalendar()
{
    HolidayCalendarMarks::installOn(QCoreApplication::instance());
    QDateEdit edit;
    edit.setCalendarPopup(true);
    edit.setDate(QDate(2027, 1, 15));
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
    QTest::mouseClick(&edit, Qt::LeftButton, Qt::NoModifier, QPoint(edit.width() - 6, edit.height() / 2));
    QCalendarWidget *calendar = edit.calendarWidget();
    QTRY_VERIFY(calendar->isVisible());
    const QBrush weekend = calendar->weekdayTextFormat(Qt::Sunday).foreground();
    const auto marked = [calendar, &weekend](const QDate &day) {
        const QTextCharFormat f = calendar->dateTextFormat(day);
        return f.hasProperty(QTextFormat::ForegroundBrush) && f.foreground() == weekend ? f.toolTip() : QString();
    };
    QCOMPARE(marked(QDate(2027, 1, 6)), QStringLiteral("Zjavenie Pána (Traja králi)"));
    QCOMPARE(marked(QDate(2027, 1, 1)), QStringLiteral("Deň vzniku SR"));
    QCOMPARE(marked(QDate(2027, 1, 7)), QString());
    QCOMPARE(marked(QDate(2027, 1, 5)), QString());
    QVERIFY(!calendar->dateTextFormat(QDate(2027, 1, 5)).hasProperty(QTextFormat::ForegroundBrush));
    // The day's cell says which holiday it is.
    auto *days = calendar->findChild<QAbstractItemView *>(QStringLiteral("qt_calendar_calendarview"));
    QVERIFY(days);
    QStringList tips;
    for (int r = 1; r < days->model()->rowCount(); ++r)
        for (int c = 0; c < days->model()->columnCount(); ++c)
            if (const QString tip = days->model()->index(r, c).data(Qt::ToolTipRole).toString(); !tip.isEmpty())
                tips << days->model()->index(r, c).data().toString() + QLatin1Char(' ') + tip;
    QCOMPARE(tips, (QStringList{"1 Deň vzniku SR", "6 Zjavenie Pána (Traja králi)"}));
    if (const QString shots = qEnvironmentVariable("TARVO_SCREENSHOT_DIR"); !shots.isEmpty())
        QVERIFY(calendar->window()->grab().save(QDir(shots).filePath(QStringLiteral("calendar-holidays.png"))));
    calendar->showNextMonth();
    calendar->showNextMonth();
    QCOMPARE(marked(QDate(2027, 3, 26)), QStringLiteral("Veľký piatok"));
    QCOMPARE(marked(QDate(2027, 1, 6)), QString());
}

QTEST_MAIN(TestHolidayCalendar)
#include "tst_holidaycalendar.moc"
