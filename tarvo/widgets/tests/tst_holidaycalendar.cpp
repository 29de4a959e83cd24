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
    void holidaysOfTheCountryAndRegions_data();
    void holidaysOfTheCountryAndRegions();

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
    // Another region's day, and another country's, as the online offer stores it.
    QVERIFY(TestDb::exec(m_db, "INSERT IGNORE INTO regions (rid, name) VALUES (2, 'Východ')"));
    QVERIFY(TestDb::exec(m_db, "INSERT INTO holidays (`date`, name, localName, rid, country) VALUES "
                               "(?, 'Regionálny sviatok', '', 2, 'SK'), (?, 'Státní svátek', '', 1, 'CZ')",
                         {at(1, 20), at(1, 21)}));
    QVERIFY(TestDb::exec(m_db, "DELETE FROM vars WHERE name = 'enableRegions'"));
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

// The days the holidays screen lists and the calculation reads: with regions off region 1 only
// (everyone's then), with regions on every region's; never another country's.
void TestHolidayCalendar::holidaysOfTheCountryAndRegions_data()
{
    QTest::addColumn<QString>("enableRegions");
    QTest::addColumn<QList<int>>("days");
    QTest::newRow("regions off") << QString() << QList<int>{1, 6};
    QTest::newRow("regions on") << QStringLiteral("1") << QList<int>{1, 6, 20};
}

void TestHolidayCalendar::holidaysOfTheCountryAndRegions()
{
    QFETCH(QString, enableRegions);
    QFETCH(QList<int>, days);
    QVERIFY(TestDb::exec(m_db, "DELETE FROM vars WHERE name = 'enableRegions'"));
    if (!enableRegions.isEmpty())
        QVERIFY(TestDb::exec(m_db, "INSERT INTO vars (name, value) VALUES ('enableRegions', ?)", {enableRegions}));
    QList<int> got;
    const QHash<QDate, QString> marks = HolidayCalendarMarks::holidays(QDate(2027, 1, 1), QDate(2027, 2, 1));
    for (auto it = marks.cbegin(); it != marks.cend(); ++it)
        got << it.key().day();
    std::sort(got.begin(), got.end());
    QVERIFY(TestDb::exec(m_db, "DELETE FROM vars WHERE name = 'enableRegions'"));
    QCOMPARE(got, days);
}

QTEST_MAIN(TestHolidayCalendar)
#include "tst_holidaycalendar.moc"
