// Where the daily chart puts its items for known days, clock-change days included (positions and
// values, not pixels).
#include "attendelegate.h"
#include "dailychart.h"
#include "dcitems.h"

#include <QDateTime>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTimeZone>
#include <QtTest>

namespace {
// Local midnight in the system's time zone, the day start that the chart calls below receive.
uint midnight(const QDate &d)
{
    return uint(QDateTime(d, QTime(0, 0)).toSecsSinceEpoch());
}
// Built from date and time, not as midnight plus hours: in Bratislava on 31 March 2024, 08:00 is
// just 7 hours after midnight.
uint wallClock(const QDate &d, int h, int m = 0)
{
    return uint(QDateTime(d, QTime(h, m)).toSecsSinceEpoch());
}
// The expected clock shifts hold for this zone's change dates, so that check is limited to
// machines set to it.
bool bratislava()
{
    return QTimeZone::systemTimeZoneId() == "Europe/Bratislava";
}
} // namespace

// Checks the chart through its accessors, without showing a window. Slots ending in _data supply
// the rows for the slot of the same name. The expected positions share one scale: one unit per
// minute, with the start of the span at 10, so 08:00 stands at 10 + 480 = 490.
class TestDailyChart : public QObject
{
    Q_OBJECT

private slots:
    // begin and end are seconds from the day's midnight, negative for the previous day. A cut bar
    // reaches 5 units past the span, to 5 on the left or 1455 on the right: 20:00 to 30:00 runs
    // from 1210 to 1455, width 245. cutting is 1 for left, 2 for right and 3 for both.
    void readinessAndShiftCuts_data()
    {
        QTest::addColumn<int>("adjust");
        QTest::addColumn<int>("begin");
        QTest::addColumn<int>("end");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("cutting");
        QTest::newRow("inside") << 0 << 8 * 3600 << 16 * 3600 << 490 << 480 << 0;
        QTest::newRow("empty") << 0 << 3600 << 3600 << 70 << 0 << 0;
        QTest::newRow("from the previous day") << 0 << -7200 << 3600 << 5 << 65 << 1;
        QTest::newRow("wholly before") << 0 << -7200 << -3600 << 5 << 0 << 1;
        QTest::newRow("past the end") << 0 << 20 * 3600 << 30 * 3600 << 1210 << 245 << 2;
        QTest::newRow("both ends") << 0 << -3600 << 25 * 3600 << 5 << 1450 << 3;
        // An adjust time of 14 hours moves the span's start to 14:00, so 22:00 lies 480 minutes in
        // and the shift that crosses midnight is not cut.
        QTest::newRow("night shift, centred") << 50400 << 79200 << 108000 << 490 << 480 << 0;
    }

    void readinessAndShiftCuts()
    {
        QFETCH(int, adjust);
        QFETCH(int, begin);
        QFETCH(int, end);
        QFETCH(int, left);
        QFETCH(int, width);
        QFETCH(int, cutting);
        DailyChart chart;
        chart.setAdjustTime(adjust);
        chart.setReadiness(begin, end);
        QCOMPARE(chart.readinessBar()->barLeft(), left);
        QCOMPARE(chart.readinessBar()->barWidth(), width);
        QCOMPARE(int(chart.readinessBar()->cutting()), cutting);
        ShiftRecord shift;
        // A negative begin wraps in the unsigned field, yet the shift bar is expected at the same
        // place as the readiness bar, which got the signed value.
        shift.fixed_entry = uint(begin);
        shift.fixed_leave = uint(end);
        chart.addShift(shift, 0);
        // An empty interval gives a readiness bar of width 0 but no fixed shift bar, so the checks
        // below would dereference null.
        if (begin == end) {
            QVERIFY(!chart.planBars().last().fixed);
            return;
        }
        QCOMPARE(chart.planBars().last().fixed->barLeft(), left);
        QCOMPARE(chart.planBars().last().fixed->barWidth(), width);
        QCOMPARE(chart.planBars().last().fixed->y(), 75.0);
    }

    void scaleFollowsTheAdjustTime()
    {
        DailyChart chart;
        QCOMPARE(chart.notches()->offsetMinutes(), 0);
        chart.setAdjustTime(50400);
        // 50400 seconds are 840 minutes; the scale and the chart must report the same offset.
        QCOMPARE(chart.notches()->offsetMinutes(), 840);
        QCOMPARE(chart.adjustMinutes(), 840.0);
    }

    // Intervals and pins stand at their wall-clock times, also on 23- and 25-hour days.
    void itemsAtWallClockTimes_data()
    {
        QTest::addColumn<QDate>("day");
        QTest::newRow("ordinary day") << QDate(2024, 3, 11);
        QTest::newRow("spring change") << QDate(2024, 3, 31);
        QTest::newRow("autumn change") << QDate(2024, 10, 27);
    }

    // The expected numbers are the same for the three days: an hour gained or lost before 08:00
    // must not move a bar or a pin.
    void itemsAtWallClockTimes()
    {
        QFETCH(QDate, day);
        DailyChart chart;
        chart.setColors({{1, QColor(Qt::green)}, {40, QColor(Qt::red)}});
        chart.setInterNames({{1, QStringLiteral("Práca")}});
        chart.setInterShortcuts({{40, QStringLiteral("L")}});
        const uint m = midnight(day);
        const uint eight = wallClock(day, 8);
        AttenDataRecord work;
        work.id = 7;
        work.iid = 1;
        work.from = eight;
        // 8.5 hours, hence width 510 and an end at 16:30 in the tooltip.
        work.duration = 8 * 3600 + 1800;
        AttenDataRecord night;
        night.id = 8;
        night.iid = 40;
        night.from = m - 3600;
        night.duration = 7200;
        // Bars keep the order of the list, so night is bar 0 and work is bar 1, numbered "2." in
        // its tooltip.
        chart.setADRs({night, work}, m);
        QCOMPARE(chart.adrBars().size(), 2);
        const DCBar *bar = chart.adrBars().at(1);
        QCOMPARE(bar->barLeft(), 490);
        QCOMPARE(bar->barWidth(), 510);
        QCOMPARE(bar->y(), 105.0);
        QCOMPARE(bar->color(), QColor(Qt::green));
        // On interval bars role 257 holds the record's id; on the pins below the same role holds
        // the direction, and 258 the shortcut.
        QCOMPARE(bar->data(257).toUInt(), 7u);
        QCOMPARE(bar->toolTip(), QStringLiteral("2. Práca (08:00 - 16:30)"));
        // From the previous day: starts 5 minutes before the span, cut on the left.
        QCOMPARE(chart.adrBars().at(0)->barLeft(), 5);
        QCOMPARE(int(chart.adrBars().at(0)->cutting()), 1);
        QCOMPARE(chart.adrBars().at(0)->barWidth(), 65);
        QVERIFY(chart.adrBars().at(0)->toolTip().contains(QStringLiteral("(23:00 - 01:00)")));

        InterruptRecord in;
        in.id = 11;
        in.iid = 1;
        in.type = 1;
        in.date = eight;
        InterruptRecord doctor;
        doctor.id = 12;
        doctor.iid = 40;
        doctor.type = 0;
        doctor.date = wallClock(day, 10, 30);
        chart.setInterrupts({in, doctor}, m);
        QCOMPARE(chart.pins().size(), 2);
        QCOMPARE(chart.pins().at(0)->x(), 490.0);
        QCOMPARE(chart.pins().at(0)->y(), 60.0);
        // 10:30 is minute 630, plus the left offset of 10.
        QCOMPARE(chart.pins().at(1)->x(), 640.0);
        // Direction: a work type keeps its type, another one is turned round.
        QCOMPARE(chart.pins().at(0)->data(257).toInt(), 1);
        QCOMPARE(chart.pins().at(1)->data(257).toInt(), 1);
        QCOMPARE(chart.pins().at(1)->data(258).toString(), QStringLiteral("L"));
        QCOMPARE(chart.pins().at(0)->toolTip(), QStringLiteral("1. Práca príchod 08:00"));

        if (bratislava()) {
            // The shift is what must be added to the elapsed seconds to get the clock time: on 31
            // March 08:00 comes 25200 seconds after midnight, 3600 short of 28800; on 27 October
            // it comes after 32400, 3600 too many.
            const int shift = day == QDate(2024, 3, 31) ? 3600 : day == QDate(2024, 10, 27) ? -3600 : 0;
            QCOMPARE(chart.checkTimeShift(eight), shift);
        }
    }

    void activationAndRequests()
    {
        DailyChart chart;
        AttenDataRecord a;
        a.id = 5;
        a.from = wallClock(QDate(2024, 3, 11), 8);
        a.duration = 3600;
        chart.setADRs({a}, midnight(QDate(2024, 3, 11)));
        QSignalSpy adr(&chart, qOverload<uint>(&DailyChart::adrBarActivated));
        // Activating by id from code marks the bar without emitting the signal, and an unknown id
        // such as 99 leaves the active bar as it was.
        chart.activateAdrBar(5);
        QVERIFY(chart.adrBars().first()->active());
        QCOMPARE(adr.count(), 0);
        chart.activateAdrBar(99);
        QCOMPARE(chart.activeAdrBar(), chart.adrBars().first());

        // Six requests over the same hour: each is stacked 5 units higher than the one before
        // until y reaches 30, where the rest stay. The first has status "A" and is drawn solid,
        // the others have "N" and a dense pattern.
        for (int i = 0; i < 6; ++i)
            chart.addRequest({{"id", i + 1}, {"iid", 40}, {"begin", 3600}, {"end", 7200}, {"status", i ? "N" : "A"}});
        QList<qreal> ys;
        for (const DCBar *bar : chart.requestBars())
            ys << bar->y();
        QCOMPARE(ys, (QList<qreal>{50, 45, 40, 35, 30, 30}));
        QCOMPARE(chart.requestBars().at(0)->brushStyle(), Qt::SolidPattern);
        QCOMPARE(chart.requestBars().at(1)->brushStyle(), Qt::Dense4Pattern);
        // Takes a position, not an id: 2 selects the third bar, whose id is 3. A value of -1
        // clears the selection.
        chart.activateRequestBar(2);
        QCOMPARE(chart.activeRequestBar(), chart.requestBars().at(2));
        chart.activateRequestBar(-1);
        QVERIFY(!chart.activeRequestBar());
    }

    // Pressing an item selects its interruption id for the chart, and pressing it again deselects
    // it, shown as -1. With readOnly set, a press selects nothing.
    void stripArmsTheCursor()
    {
        DailyChartMain main;
        main.addInterItem(40, QIcon(), QStringLiteral("Lekár"));
        const QModelIndex index = main.colorsModel()->index(0, 0);
        main.pressedListItem(index);
        QCOMPARE(main.chart()->selectedInterId(), 40);
        main.pressedListItem(index);
        QCOMPARE(main.chart()->selectedInterId(), -1);
        main.readOnly = true;
        main.pressedListItem(index);
        QCOMPARE(main.chart()->selectedInterId(), -1);
    }

    // The day table's time editors: clock times below column 10, long durations from it on.
    void dayTableTimeEditors_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("acceptable");
        QTest::newRow("entry 07:30") << 2 << "07:30" << true;
        QTest::newRow("entry minutes 75") << 2 << "07:75" << false;
        QTest::newRow("entry 25 hours") << 2 << "25:00" << false;
        QTest::newRow("diff 0125:30") << 10 << "0125:30" << true;
        QTest::newRow("diff minutes 99") << 10 << "0001:99" << false;
    }
    void dayTableTimeEditors()
    {
        QFETCH(int, column);
        QFETCH(QString, text);
        QFETCH(bool, acceptable);
        QStandardItemModel model(1, 12);
        AttenDelegate delegate;
        QWidget parent;
        const QModelIndex index = model.index(0, column);
        // Declared after parent, so the editor is destroyed first and leaves its parent's child
        // list; the other way round it would be deleted twice.
        std::unique_ptr<QWidget> editor(delegate.createEditor(&parent, QStyleOptionViewItem(), index));
        delegate.setEditorData(editor.get(), index);
        auto *edit = qobject_cast<QLineEdit *>(editor.get());
        QVERIFY(edit && edit->validator());
        int pos = int(text.size());
        // Intermediate and Invalid both count as not acceptable here. validate takes the position
        // by reference, hence the variable.
        QCOMPARE(edit->validator()->validate(text, pos) == QValidator::Acceptable, acceptable);
    }
};

// Supplies main() with a QApplication, which the widgets need. The moc include after it is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestDailyChart)
#include "tst_dailychart.moc"
