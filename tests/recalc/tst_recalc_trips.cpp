// Business trips typed into the day dialog, passage by passage, as a clerk enters them: the day
// rows and the month against figures worked out by hand, and the run after the edits against a
// calculation of everybody from scratch.
#include "currentadmin.h"
#include "dialogatteneditent.h"
#include "globalsettings.h"
#include "handcases.h"
#include "kalvetloader.h"
#include "recalckit.h"
#include "schemasetup.h"
#include "shellconfig.h"
#include "testdatabase.h"
#include "tests/nightcheck.h"
#include "timehelpers.h"
#include "ui_dialogatteneditent.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtTest>

namespace {

bool exec(QSqlDatabase db, const QString &sql, const QVariantList &binds = {})
{
    QSqlQuery q(db);
    q.prepare(sql);
    for (const QVariant &v : binds)
        q.addBindValue(v);
    if (q.exec())
        return true;
    qWarning().noquote() << q.lastError().text() << sql;
    return false;
}

qint64 midnight(const QDate &d)
{
    return QDateTime(d, QTime(0, 0)).toSecsSinceEpoch();
}

QString hm(qint64 secs)
{
    const qint64 a = qAbs(secs);
    return QStringLiteral("%1%2:%3")
        .arg(secs < 0 ? QStringLiteral("-") : QString())
        .arg(a / 3600, 2, 10, QLatin1Char('0'))
        .arg(a / 60 % 60, 2, 10, QLatin1Char('0'));
}

// One passage as the day dialog's "Pridať prístup" writes it: the dialog opened on the shown
// day, the type and direction chosen, the time typed, OK.
bool typePassage(quint32 uid, const QDate &date, const QString &time, quint32 iid, int direction)
{
    DialogAttenEditEnt dialog(uid);
    dialog.initGUI(true, 0, 0, -1, int(midnight(date) + 12 * 3600), false);
    auto *ui = dialog.form();
    int row = -1;
    for (int r = 0; r < ui->comboInterrupt->count(); ++r)
        if (ui->comboInterrupt->model()->index(r, 1).data().toUInt() == iid)
            row = r;
    if (row < 0)
        return false;
    ui->comboInterrupt->setCurrentIndex(row);
    ui->comboType->setCurrentIndex(direction);
    ui->editTime->setText(time);
    dialog.setButEnable();
    if (!ui->butOK->isEnabled())
        return false;
    dialog.on_butOK_clicked();
    return dialog.result() == QDialog::Accepted;
}

struct Passage {
    QDate date;
    const char *time;
    quint32 iid;
    int direction; // 1 arrival, 0 departure
};

// Expected by hand: date → "work W diff D inters", or "in E out L work W diff D inters" where the
// day's entry and leave count.
using DayFigures = QMap<QDate, QString>;

// A day row as the overview shows it; with `times`, led by the day's entry and leave; with
// `review`, followed by "review" when the day is marked for checking.
QString dayRow(QSqlDatabase db, quint32 uid, const QDate &date, bool times, bool review)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT work, diff, inters, ok, entry, `leave` FROM atten WHERE uid = ? AND `date` = ?"));
    q.addBindValue(uid);
    q.addBindValue(midnight(date));
    if (!q.exec() || !q.next())
        return QStringLiteral("no row");
    QString row = QStringLiteral("work %1 diff %2 %3")
                      .arg(hm(q.value(0).toLongLong()), hm(q.value(1).toLongLong()), q.value(2).toString())
                      .trimmed();
    if (times)
        row.prepend(QStringLiteral("in %1 out %2 ").arg(hm(q.value(4).toLongLong()), hm(q.value(5).toLongLong())));
    if (review && q.value(3).toInt() == 2)
        row += QStringLiteral(" review");
    return row;
}

// The month's worked time.
QString monthWork(QSqlDatabase db, quint32 uid, int month)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT work FROM atten_month WHERE uid = ? AND month = ?"));
    q.addBindValue(uid);
    q.addBindValue(month);
    return q.exec() && q.next() ? hm(q.value(0).toLongLong()) : QStringLiteral("no month");
}

} // namespace

Q_DECLARE_METATYPE(Passage)
Q_DECLARE_METATYPE(QList<Passage>)
Q_DECLARE_METATYPE(DayFigures)

class TestRecalcTrips : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void tripFromTheDayDialog_data();
    void tripFromTheDayDialog();

private:
    friend void HandCases::tripCases();
    IKalvetPlugin *plugin = nullptr;
};

void HandCases::tripCases()
{
    TestRecalcTrips().tripFromTheDayDialog_data();
}

// The row's passages, each typed into the day dialog and followed by the recalculation it asks for.
HandCases::Steps HandCases::tripSteps()
{
    QFETCH(QList<Passage>, passages);
    Steps steps;
    for (const Passage &p : passages) {
        Step s([p](QList<Mark> &marks, QString *why) {
            marks << Mark{1, midnight(p.date)};
            if (typePassage(1, p.date, QString::fromLatin1(p.time), p.iid, p.direction))
                return true;
            *why = p.date.toString(Qt::ISODate) + QLatin1Char(' ') + QLatin1String(p.time);
            return false;
        });
        s.kind = Step::Passage;
        s.uid = 1;
        s.day = p.date;
        s.time = QString::fromLatin1(p.time);
        s.iid = p.iid;
        s.direction = p.direction;
        steps << s;
    }
    return steps;
}

void TestRecalcTrips::initTestCase()
{
    Shell::setPluginRoot(qEnvironmentVariable("TARVO_PLUGIN_DIR"));
    plugin = KalvetLoader::loadPlugin();
    QVERIFY(plugin);
    curAdmin.aid = 1;
    curAdminId = 1;
    curAdmin.status = 2;
    curAdmin.login = QStringLiteral("admin");
}

void TestRecalcTrips::tripFromTheDayDialog_data()
{
    QTest::addColumn<bool>("weekdayShifts"); // shifts from Monday to Friday only: no window on Saturday
    QTest::addColumn<QList<Passage>>("passages");
    QTest::addColumn<DayFigures>("days");
    QTest::addColumn<QString>("month"); // January's worked time
    QTest::addColumn<int>("acceptLimit"); // the day's limit of worked time in seconds, 0: as installed
    QTest::addColumn<int>("groupShifts"); // the group's "shifts": 1 recognised, 0 none
    QTest::addColumn<bool>("tripLunch"); // "nárok na obed" ticked on the business trip's type

    const quint32 work = 1;
    const quint32 trip = 4; // "Služobná cesta"
    const QDate fri(2027, 1, 22), sat(2027, 1, 23);
    // Friday 07:00 in, 10:00 away on the trip, back on Saturday at 14:00 and gone at 14:05. The
    // trip covers the rest of Friday's fund (3:00 worked and 5:00 on the trip; the day gives no
    // break). Saturday, a free day, holds the five minutes of presence only.
    const QList<Passage> friToSat = {
        {fri, "07:00", work, 1}, {fri, "10:00", trip, 0}, {sat, "14:00", work, 1}, {sat, "14:05", work, 0}};
    const DayFigures friToSatDays = {{fri, QStringLiteral("work 08:00 diff 00:00 [SLC 05:00]")},
                                               {sat, QStringLiteral("work 00:05 diff 00:05")}};
    QTest::newRow("trip from Friday back on Saturday afternoon") << false << friToSat << friToSatDays
                                                                << QStringLiteral("08:05") << 0 << 1 << false;
    QTest::newRow("the same, Saturday without a shift") << true << friToSat << friToSatDays << QStringLiteral("08:05") << 0 << 1 << false;
    QTest::newRow("the same, a group without shifts") << false << friToSat << friToSatDays << QStringLiteral("08:05") << 0 << 0 << false;
    // Back the same afternoon, after the planned end: the trip keeps its whole length, 10:00-16:00,
    // its half hour after the planned end work within the day's limit. The trip's type gives no
    // right to a break, and the 3:00 at the desk before it do not reach the six hours: 3:00 worked
    // and 6:00 on the trip, no break. Only the five minutes at the desk after the shift are not
    // accepted.
    QTest::newRow("trip back on Friday afternoon")
        << false << QList<Passage>{{fri, "07:00", work, 1}, {fri, "10:00", trip, 0}, {fri, "16:00", work, 1}, {fri, "16:05", work, 0}}
        << DayFigures{{fri, QStringLiteral("work 09:00 diff 01:00 [SLC 06:00] [! 00:05]")},
                      {sat, QStringLiteral("work 00:00 diff 00:00")}}
        << QStringLiteral("09:00") << 0 << 1 << false;
    // Back at 14:00 and at work to the planned end: 3:00 + 1:30 at the desk give no break, the
    // trip keeps its 4:00.
    const QList<Passage> backAtTwo = {{fri, "07:00", work, 1}, {fri, "10:00", trip, 0}, {fri, "14:00", work, 1}, {fri, "15:30", work, 0}};
    QTest::newRow("trip back at 14:00, at work to the end")
        << false << backAtTwo << DayFigures{{fri, QStringLiteral("work 08:30 diff 00:30 [SLC 04:00]")}}
        << QStringLiteral("08:30") << 0 << 1 << false;
    // The trip's type with "nárok na obed" ticked: its 4:00 entitle with the work around it, and
    // the break after six hours (13:00) lies on the trip, which keeps its record whole; the two
    // records overlap and the day is to be checked.
    QTest::newRow("trip back at 14:00, the trip's type entitles to the break")
        << false << backAtTwo << DayFigures{{fri, QStringLiteral("work 08:00 diff 00:00 [O 00:30] [SLC 04:00] review")}}
        << QStringLiteral("08:00") << 0 << 1 << true;

    const QDate tue(2027, 1, 12), wed(2027, 1, 13);
    // An errand ("Služobne") begun after the shift is no trip: the hour away is time not accepted,
    // as work after the planned end is.
    const quint32 errand = 5;
    QTest::newRow("errand after the shift")
        << false
        << QList<Passage>{{tue, "07:00", work, 1}, {tue, "16:00", errand, 0}, {tue, "17:00", work, 1}, {tue, "17:05", work, 0}}
        << DayFigures{{tue, QStringLiteral("work 08:00 diff 00:00 [O 00:30] [! 01:35]")}}
        << QStringLiteral("08:00") << 0 << 1 << false;

    // Tuesday 07:00-16:00, then on the trip; back at 02:00 and gone at once. The day keeps its
    // shift (8:00 after the break), the half hour after it not accepted, and the trip its whole
    // length, 16:00-02:00; of it, work only up to the day's limit of worked time, 12:00 (4:00 of
    // the trip). The return makes no work on Wednesday.
    const QList<Passage> tripToTwo = {
        {tue, "07:00", work, 1}, {tue, "16:00", trip, 0}, {wed, "02:00", work, 1}, {wed, "02:00", work, 0}};
    QTest::newRow("trip after the shift, back at 02:00")
        << false << tripToTwo
        << DayFigures{{tue, QStringLiteral("work 12:00 diff 04:00 [O 00:30] [SLC 10:00] [! 00:30]")},
                                {wed, QStringLiteral("work 00:00 diff -08:00")}}
        << QStringLiteral("12:00") << 0 << 1 << false;

    // The same with the limit set to 10:00 in the settings: 2:00 of the trip are work.
    QTest::newRow("trip after the shift, back at 02:00, a limit of 10:00")
        << false << tripToTwo
        << DayFigures{{tue, QStringLiteral("work 10:00 diff 02:00 [O 00:30] [SLC 10:00] [! 00:30]")},
                                {wed, QStringLiteral("work 00:00 diff -08:00")}}
        << QStringLiteral("10:00") << 10 * 3600 << 1 << false;

    // The same with Wednesday's own shift after it: the hours at home between the return and the
    // arrival are no presence, and Wednesday is its shift.
    const QList<Passage> tripThenShift = tripToTwo + QList<Passage>{{wed, "07:00", work, 1}, {wed, "15:30", work, 0}};
    const DayFigures tripThenShiftDays = {
        {tue, QStringLiteral("work 12:00 diff 04:00 [O 00:30] [SLC 10:00] [! 00:30]")},
        {wed, QStringLiteral("work 08:00 diff 00:00 [O 00:30]")}};
    QTest::newRow("trip after the shift, back at 02:00, Wednesday's shift after")
        << false << tripThenShift << tripThenShiftDays << QStringLiteral("20:00") << 0 << 1 << false;
    QTest::newRow("Wednesday's shift after the trip, a group without shifts")
        << false << tripThenShift << tripThenShiftDays << QStringLiteral("20:00") << 0 << 0 << false;

    // Tuesday 07:00 at work, 12:00 away on the trip, back on Wednesday at 02:00 and gone at once,
    // Wednesday's shift after it. The trip keeps its whole length, 12:00-02:00; the shift gives
    // 8:30, 5:00 worked and 3:30 on the trip, without a break (as Friday's trip, a trip not back
    // the same day gives none); of the trip after the planned end, work only up to the day's
    // limit, 12:00 (another 3:30). No presence on Wednesday before its shift.
    const QList<Passage> duringShift = {{tue, "07:00", work, 1}, {tue, "12:00", trip, 0}, {wed, "02:00", work, 1},
                                        {wed, "02:00", work, 0}, {wed, "07:00", work, 1}, {wed, "15:30", work, 0}};
    const DayFigures duringShiftDays = {
        {tue, QStringLiteral("work 12:00 diff 04:00 [SLC 14:00]")},
        {wed, QStringLiteral("work 08:00 diff 00:00 [O 00:30]")}};
    QTest::newRow("trip left during the shift, back at 02:00, Wednesday's shift after")
        << false << duringShift << duringShiftDays << QStringLiteral("20:00") << 0 << 1 << false;
    QTest::newRow("trip left during the shift, a group without shifts")
        << false << duringShift << duringShiftDays << QStringLiteral("20:00") << 0 << 0 << false;
    // Back the same evening at 23:30: the trip keeps its whole length, 12:00-23:30, as when back
    // after midnight, and gives no break (5:00 at the desk); of it after the planned end, work up
    // to the day's limit, 12:00, and no time not accepted.
    const QList<Passage> backSameEvening = {{tue, "07:00", work, 1}, {tue, "12:00", trip, 0}, {tue, "23:30", work, 1},
                                            {tue, "23:30", work, 0}, {wed, "07:00", work, 1}, {wed, "15:30", work, 0}};
    QTest::newRow("trip left during the shift, back at 23:30, Wednesday's shift after")
        << false << backSameEvening
        << DayFigures{{tue, QStringLiteral("work 12:00 diff 04:00 [SLC 11:30]")},
                      {wed, QStringLiteral("work 08:00 diff 00:00 [O 00:30]")}}
        << QStringLiteral("20:00") << 0 << 1 << false;
    // The same with "nárok na obed" ticked on the trip's type: still a trip, whole, within the
    // day's limit, and now entitling: the break is deducted (the limit counts it), and lies on
    // the trip without cutting it (the day is to be checked).
    QTest::newRow("back at 23:30, the trip's type entitles to the break")
        << false << backSameEvening
        << DayFigures{{tue, QStringLiteral("work 12:00 diff 04:00 [O 00:30] [SLC 11:30] review")},
                      {wed, QStringLiteral("work 08:00 diff 00:00 [O 00:30]")}}
        << QStringLiteral("20:00") << 0 << 1 << true;
    // Tuesday at the desk 07:00-10:00 and 11:00-15:30, then on the trip with "nárok na obed"
    // ticked on its type, back on Wednesday at 02:00 and gone at once; the limit set to 8:00. The
    // hour away is the break: 3:00, then 4:30 and the half hour of the trip the limit counts, and
    // neither stretch reaches the six hours. No break, 8:00 worked, the trip whole.
    QTest::newRow("trip after a split day within a limit of 8:00, the trip's type entitles to the break")
        << false
        << QList<Passage>{{tue, "07:00", work, 1}, {tue, "10:00", work, 0}, {tue, "11:00", work, 1},
                          {tue, "15:30", trip, 0}, {wed, "02:00", work, 1}, {wed, "02:00", work, 0}}
        << DayFigures{{tue, QStringLiteral("work 08:00 diff 00:00 [SLC 10:30]")},
                      {wed, QStringLiteral("work 00:00 diff -08:00")}}
        << QStringLiteral("08:00") << 8 * 3600 << 1 << true;
    // Back at 06:30, before Wednesday's shift, and at work on into it: the trip keeps its whole
    // length, 12:00-06:30, as when back at 02:00 and home first; Wednesday is its shift, the half
    // hour before it not accepted.
    const QList<Passage> backIntoShift = {{tue, "07:00", work, 1}, {tue, "12:00", trip, 0}, {wed, "06:30", work, 1},
                                          {wed, "15:30", work, 0}};
    const DayFigures backIntoShiftDays = {{tue, QStringLiteral("work 12:00 diff 04:00 [SLC 18:30]")},
                                          {wed, QStringLiteral("in 07:00 out 15:30 work 08:00 diff 00:00 [O 00:30] [! 00:30]")}};
    QTest::newRow("trip left during the shift, back at 06:30 working on into the shift")
        << false << backIntoShift << backIntoShiftDays << QStringLiteral("20:00") << 0 << 1 << false;
    QTest::newRow("back at 06:30 working on into the shift, a group without shifts")
        << false << backIntoShift << backIntoShiftDays << QStringLiteral("20:00") << 0 << 0 << false;
    // The same with the limit set to 10:00: 2:00 of the trip after the planned end are work.
    QTest::newRow("trip left during the shift, a limit of 10:00")
        << false << duringShift
        << DayFigures{{tue, QStringLiteral("work 10:00 diff 02:00 [SLC 14:00]")},
                      {wed, QStringLiteral("work 08:00 diff 00:00 [O 00:30]")}}
        << QStringLiteral("18:00") << 10 * 3600 << 1 << false;

    // Saturday, without a shift, 08:00 in and 10:00 away on the trip, back on Sunday at 20:00 and
    // gone at once: no record is longer than a day. Back more than a day after leaving, the trip
    // covers the rest of its own day, 10:00-24:00, as when back after the next day's start; on a
    // day without a shift its work is capped by the day's limit too: 2:00 at the desk and 10:00
    // of the trip.
    const QDate sun(2027, 1, 24);
    const QList<Passage> weekendTrip = {
        {sat, "08:00", work, 1}, {sat, "10:00", trip, 0}, {sun, "20:00", work, 1}, {sun, "20:00", work, 0}};
    const DayFigures weekendTripDays = {{sat, QStringLiteral("work 12:00 diff 12:00 [SLC 14:00]")},
                                        {sun, QStringLiteral("work 00:00 diff 00:00")}};
    QTest::newRow("trip on a Saturday without a shift, back on Sunday evening")
        << true << weekendTrip << weekendTripDays << QStringLiteral("12:00") << 0 << 1 << false;
    QTest::newRow("trip on a Saturday back on Sunday evening, a group without shifts")
        << true << weekendTrip << weekendTripDays << QStringLiteral("12:00") << 0 << 0 << false;
}

void TestRecalcTrips::tripFromTheDayDialog()
{
    HandCases::checkTripCase(plugin, HandCases::tripSteps());
}

// The day group of the new user: 07:00-15:30 for 8 hours, a 30-minute break after 6 hours.
// January is calculated whatever today is.
bool HandCases::createTripCompany(QSqlDatabase &db, QString *why)
{
    QFETCH(bool, weekdayShifts);
    QFETCH(int, acceptLimit);
    QFETCH(int, groupShifts);
    QFETCH(bool, tripLunch);
    const auto run = [&](const QString &sql, const QVariantList &binds = {}) {
        if (exec(db, sql, binds))
            return true;
        *why = QStringLiteral("failed: ") + sql;
        return false;
    };
    if (!SchemaSetup::createCurrent(db, why)
        || !run(QStringLiteral("REPLACE INTO vars (name, value) VALUES ('autoCreateBreak', '1'), ('attenPlusMonths', '3')"))
        || (acceptLimit
            && !run(QStringLiteral("REPLACE INTO vars (name, value) VALUES ('attendanceDetail.acceptLimit', ?)"), {acceptLimit}))
        || !run(QStringLiteral("INSERT INTO `groups` (gid, name, type, flexi, shifts) VALUES (1, 'Denna', ?, 0, ?)"),
                {weekdayShifts ? 1 : 0, groupShifts}))
        return false;
    for (int dow : weekdayShifts ? QList<int>{1, 2, 3, 4, 5} : QList<int>{0})
        if (!run(QStringLiteral("INSERT INTO shifts (gid, shift, dow, fond, flexi_entry, flexi_leave, fixed_entry, "
                                "fixed_leave, break_auto, break_len) VALUES (1, 1, ?, 28800, 0, 0, 25200, 55800, "
                                "21600, 1800)"),
                 {dow}))
            return false;
    {
        QSqlQuery q(db);
        if (!q.exec(QStringLiteral("SELECT 1 FROM inters WHERE iid = 4 AND shortcut = 'SLC' AND work = 1 AND next = 1"))
            || !q.next()) {
            *why = QStringLiteral("the business trip is not among the interruption types");
            return false;
        }
    }
    if (tripLunch && !run(QStringLiteral("UPDATE inters SET lunch = 1 WHERE iid = 4")))
        return false;
    const qint64 begin = midnight(tripBegin());
    return run(QStringLiteral("INSERT INTO people (uid, pid, name, surname, gid, `begin`, lastCalc, status) "
                              "VALUES (1, 101, 'Anna', 'Nova', 1, ?, ?, 1)"),
               {begin, begin - 86400})
           && run(QStringLiteral("INSERT INTO admins_people (aid, uid) VALUES (1, 1)"));
}

QStringList HandCases::tripFigures(QSqlDatabase db)
{
    QFETCH(DayFigures, days);
    QFETCH(QString, month);
    QStringList wrong;
    for (auto it = days.cbegin(); it != days.cend(); ++it) {
        const QString got = dayRow(db, 1, it.key(), it.value().startsWith(QLatin1String("in ")),
                                   it.value().endsWith(QLatin1String(" review")));
        if (got != it.value())
            wrong << QStringLiteral("%1: %2, by hand %3").arg(it.key().toString(Qt::ISODate), got, it.value());
    }
    const QString got = monthWork(db, 1, 202701);
    if (got != month)
        wrong << QStringLiteral("month: %1, by hand %2").arg(got, month);
    return wrong + NightCheck::faults(db);
}

void HandCases::checkTripCase(IKalvetPlugin *plugin, const Steps &steps)
{
    TARVO_TEST_DATABASE(db, QStringLiteral("recalc_trips"));
    QSqlDatabase full = TestDb::create(QStringLiteral("recalc_trips_full"), QStringLiteral("trips_full"));
    QVERIFY2(full.isOpen(), qPrintable(TestDb::lastError()));
    GlobalSettings::setDatabase(db);
    QString why;
    QVERIFY2(createTripCompany(db, &why), qPrintable(why));
    QVERIFY2(SchemaSetup::createCurrent(full, &why), qPrintable(why));
    QVERIFY2(Recalc::calculate(db, plugin, &why), qPrintable(why));

    // Entered one by one, each followed by the recalculation it asks for.
    for (const Step &step : steps) {
        QList<Mark> marks;
        QVERIFY2(step(marks, &why), qPrintable(why));
        QVERIFY(Recalc::writeWindowMarks(db, marks));
        QVERIFY2(Recalc::calculate(db, plugin, &why), qPrintable(why));
    }

    const QStringList wrong = tripFigures(db);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
    QCOMPARE(Recalc::bookingFaults(db), QString());

    QVERIFY2(Recalc::calculateFromScratch(db, full, plugin, &why), qPrintable(why));
    const QString diff = Recalc::differences(Recalc::results(db), Recalc::results(full));
    QVERIFY2(diff.isEmpty(), qPrintable(diff));
}

#ifndef RECALC_CASES_ONLY
QTEST_MAIN(TestRecalcTrips)
#endif
#include "tst_recalc_trips.moc"
