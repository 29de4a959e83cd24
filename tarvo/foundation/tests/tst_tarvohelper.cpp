/*
 * Pins down the results of the shared helpers: break placement, shift and month pickers, colours,
 * terminal pictures, name tables and the first report year. The plain helpers are compared with
 * fixed values, many chosen right at a boundary. The month and report year tests create the table
 * they need in a test database and place rows in it by local midnight. The widget fillers are
 * called repeatedly on the same menu or combo box, which shows that old entries are replaced.
 */
#include "globaldefaults.h"
#include "specialreports.h"
#include "tarvohelper.h"
#include "testdatabase.h"

#include <QActionGroup>
#include <QComboBox>
#include <QMenu>
#include <QSignalSpy>
#include <QDateTime>
#include <QSqlQuery>
#include <QStandardItemModel>
#include <QtTest>

class TestTarvoHelper : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void breakPlacement_data();
    void breakPlacement();
    void shiftMenu();
    void monthCombo();
    void colors();
    void terminalPictures();
    void nameTables();
    void firstYearOfReports();
};

// Seconds since the epoch at local midnight, not UTC, so the dates stored by the tests fall on the
// intended day only when read back in local time.
static qint64 midnight(const QDate &d)
{
    return QDateTime(d, QTime(0, 0)).toSecsSinceEpoch();
}

// The first five columns are input, with times in seconds of the day; length and begin are the
// expected results. In mode 1 the length is the fixed span (14:00 - 6:00 = 28800, although fond is
// 27000); without a span it is the reference if there is one, otherwise fond. The mode 2 rows
// expect fond, and the mode 0 rows expect the reference.
void TestTarvoHelper::breakPlacement_data()
{
    QTest::addColumn<uint>("fixedEntry");
    QTest::addColumn<uint>("fixedLeave");
    QTest::addColumn<uint>("fond");
    QTest::addColumn<int>("mode");
    QTest::addColumn<uint>("reference");
    QTest::addColumn<uint>("length");
    QTest::addColumn<int>("begin");
    // Unsigned so that 6 * h is a uint like its column: QTest refuses a value whose type differs
    // from the column's. The begin column is int and therefore uses the plain 3600.
    const uint h = 3600;
    QTest::newRow("fund") << 6 * h << 14 * h << 28800u << 2 << 0u << 28800u << 6 * 3600;
    QTest::newRow("fixed span") << 6 * h << 14 * h << 27000u << 1 << 0u << 28800u << 6 * 3600;
    // Without a span the break is centred on noon: 43200 - 27000 / 2 = 29700, which is 08:15.
    QTest::newRow("no span, fund") << 0u << 0u << 27000u << 1 << 0u << 27000u << 43200 - 13500;
    QTest::newRow("no span, reference") << 0u << 0u << 27000u << 1 << 30000u << 30000u << 43200 - 15000;
    QTest::newRow("no fund, no reference") << 0u << 0u << 0u << 0 << 0u << 0u << 43200;
    QTest::newRow("no fund, reference") << 0u << 0u << 0u << 0 << 7200u << 7200u << 43200 - 3600;
    // Start of a 4 h interruption: centred in a longer span, at the span's start in a shorter one.
    QTest::newRow("span 7-15, 4 h") << 7 * h << 15 * h << 4 * h << 2 << 0u << 4 * h << 9 * 3600;
    // Centring 4 hours in a span of 2 would start at 06:00, before the span; the expected start is
    // held at 07:00.
    QTest::newRow("span 7-9, 4 h") << 7 * h << 9 * h << 4 * h << 2 << 0u << 4 * h << 7 * 3600;
    QTest::newRow("no span, 8 h") << 0u << 0u << 8 * h << 2 << 0u << 8 * h << 8 * 3600;
    // Centred on noon, 30 hours would begin at -3 hours; the start stops at 0.
    QTest::newRow("no span, 30 h") << 0u << 0u << 30 * h << 2 << 0u << 30 * h << 0;
    // A shift past midnight has its leave above 24 hours: 22:00 to 30:00 is 8 hours, and the begin
    // stays at 22:00.
    QTest::newRow("night span") << 22 * h << 30 * h << 8 * h << 1 << 0u << 8 * h << 22 * 3600;
}

void TestTarvoHelper::breakPlacement()
{
    QFETCH(uint, fixedEntry);
    QFETCH(uint, fixedLeave);
    QFETCH(uint, fond);
    QFETCH(int, mode);
    QFETCH(uint, reference);
    QFETCH(uint, length);
    QFETCH(int, begin);
    PlanRecord plan;
    plan.fixed_entry = fixedEntry;
    plan.fixed_leave = fixedLeave;
    plan.fond = fond;
    QCOMPARE(TarvoHelper::breakLength(plan, quint8(mode), reference), length);
    // Takes the expected length, which the comparison above has just shown to equal the computed
    // one.
    QCOMPARE(TarvoHelper::breakBegin(plan, length), begin);
}

void TestTarvoHelper::shiftMenu()
{
    GroupRecord group;
    group.type = 1;
    // One fewer than the records inserted below, so the third has to be ignored.
    group.shifts = 2;
    for (quint8 n = 1; n <= 3; ++n) {
        ShiftRecord s;
        s.shift = n;
        s.dow = 1;
        s.fixed_entry = 6 * 3600 * n;
        s.fixed_leave = s.fixed_entry + 8 * 3600;
        s.flexi_entry = s.fixed_entry - 3600;
        s.flexi_leave = s.fixed_leave + 3600;
        s.fond = 27000;
        // The records are keyed by shift and dow, as in "2_1"; the menu entry's shiftKey property
        // returns the same key.
        group.shiftRecords.insert(QStringLiteral("%1_1").arg(n), s);
    }
    // A second record of shift 1 that differs only in its dow; a fill that ignored dow would list
    // the shift twice.
    ShiftRecord tuesday = group.shiftRecords.value("1_1");
    tuesday.dow = 2;
    group.shiftRecords.insert("1_2", tuesday);

    QMenu menu;
    menu.addAction(QStringLiteral("old"));
    QAction receiverAction; // any object with a slot
    // Triggering a menu entry calls trigger() on receiverAction, which then emits triggered, so
    // the spy counts calls of the connected slot.
    QSignalSpy toggled(&receiverAction, &QAction::triggered);
    TarvoHelper::fillShiftMenu(group, &menu, &receiverAction, SLOT(trigger()), 1, true);
    const QList<QAction *> actions = menu.actions();
    QCOMPARE(actions.size(), 2); // shift 3 exceeds the group's two shifts; Tuesday left out
    QVERIFY(menu.isEnabled());
    // Shift 2 enters at 2 * 6 = 12:00 and leaves 8 hours later; the flexible limits lie one hour
    // outside, and 27000 seconds of fond are 07:30.
    QCOMPARE(actions[1]->text(), QStringLiteral("Zmena 2 [11:00 [12:00 - 20:00] 21:00]  07:30"));
    QCOMPARE(actions[1]->property("shift").toString(), QStringLiteral("2"));
    QCOMPARE(actions[1]->property("shiftKey").toString(), QStringLiteral("2_1"));
    QVERIFY(actions[0]->isCheckable());
    QVERIFY(actions[0]->actionGroup()->isExclusive());
    actions[0]->trigger();
    QCOMPARE(toggled.count(), 1);

    group.shifts = 0;
    // With no shifts the entries of the previous fill must go and the menu is disabled; the next
    // fill starts from this state.
    TarvoHelper::fillShiftMenu(group, &menu, nullptr, nullptr, 1, false);
    QVERIFY(menu.actions().isEmpty());
    QVERIFY(!menu.isEnabled());
    // Each fill leaves the menu one action group, not one more per fill.
    group.shifts = 2;
    // Entries are created here without a receiver as well, so a null receiver and slot have to be
    // accepted.
    TarvoHelper::fillShiftMenu(group, &menu, nullptr, nullptr, 1, true);
    QCOMPARE(menu.findChildren<QActionGroup *>().size(), 1);
    QCOMPARE(menu.actions().first()->actionGroup()->actions().size(), 2);
    TarvoHelper::fillShiftMenu(group, nullptr, nullptr, nullptr, 1, false); // no menu: nothing
}

void TestTarvoHelper::monthCombo()
{
    TARVO_TEST_DATABASE(db, "tarvohelper");
    QSqlQuery q(db);
    QVERIFY(q.exec("CREATE TABLE atten (id INT UNSIGNED NOT NULL AUTO_INCREMENT PRIMARY KEY, "
                   "uid INT UNSIGNED NOT NULL, date INT UNSIGNED NOT NULL)"));
    const QDate today = QDate::currentDate();
    const QDate thisMonth(today.year(), today.month(), 1);
    // The month is padded to two digits: March 2024 reads "03 / 2024".
    auto label = [](const QDate &d) {
        return QStringLiteral("%1 / %2").arg(d.month(), 2, 10, QLatin1Char('0')).arg(d.year());
    };
    // The 15th of the month three months back is the only attendance, so the list must run from
    // this month down to that one: four entries.
    QVERIFY(q.exec(QStringLiteral("INSERT INTO atten (uid, date) VALUES (1, %1)")
                       .arg(midnight(thisMonth.addMonths(-3).addDays(14)))));

    QComboBox combo;
    combo.addItem(QStringLiteral("old"));
    TarvoHelper::fillMonthCombo(&combo, 0);
    QStringList items;
    for (int i = 0; i < combo.count(); ++i)
        items << combo.itemText(i);
    QCOMPARE(items, (QStringList{label(thisMonth), label(thisMonth.addMonths(-1)),
                                 label(thisMonth.addMonths(-2)), label(thisMonth.addMonths(-3))}));
    // The entry carries no user data; its month is found in the text alone.
    QVERIFY(!combo.itemData(0).isValid());

    // One month ahead adds an entry at the top, giving five; "old" and the first fill's entries
    // must not be among them.
    TarvoHelper::fillMonthCombo(&combo, 1);
    QCOMPARE(combo.count(), 5);
    QCOMPARE(combo.itemText(0), label(thisMonth.addMonths(1)));

    // A new company: the month of its first attendance day is offered whatever the day, down to
    // the month itself; a target month before it offers nothing.
    const struct {
        QDate first;
        qint8 ahead;
        QList<int> months; // offered, as months after this one
    } cases[] = {
        {thisMonth, 0, {0}},
        {thisMonth.addDays(4), 0, {0}},
        {thisMonth.addMonths(1).addDays(-1), 0, {0}},
        {thisMonth.addDays(4), 2, {2, 1, 0}},
        {thisMonth.addDays(4), -1, {}},
        {thisMonth.addMonths(1).addDays(4), 0, {}},
    };
    // With the first attendance on the 5th of this month, ahead 2 offers three months, while ahead
    // -1 starts before the first attendance and offers none.
    for (const auto &c : cases) {
        // Without a WHERE the statement moves the table's single row, so the case's date is the
        // only attendance there is.
        QVERIFY(q.exec(QStringLiteral("UPDATE atten SET date = %1").arg(midnight(c.first))));
        TarvoHelper::fillMonthCombo(&combo, c.ahead);
        QStringList expected;
        for (int m : c.months)
            expected << label(thisMonth.addMonths(m));
        QStringList got;
        for (int i = 0; i < combo.count(); ++i)
            got << combo.itemText(i);
        // A loop has no row names in the test output, so the message has to name the failing case.
        QVERIFY2(got == expected, qPrintable(QStringLiteral("first %1, ahead %2: %3")
                                                 .arg(c.first.toString(Qt::ISODate)).arg(c.ahead).arg(got.join(", "))));
    }
}

void TestTarvoHelper::colors()
{
    QCOMPARE(contrastColor(Qt::yellow, true), QColor(Qt::black));
    // Yellow inverted is (0, 0, 255), and the blue is then halved to 127.
    QCOMPARE(contrastColor(Qt::yellow, false), QColor(0, 0, 127));
    // Grey 100 and grey 101 stand on either side of the switch from white to black.
    QCOMPARE(contrastColor(QColor(100, 100, 100), true), QColor(Qt::white));
    QCOMPARE(contrastColor(QColor(101, 101, 101), true), QColor(Qt::black));
    // The plain inverse: 255 - 50 = 205 for blue.
    QCOMPARE(contrastColor(QColor(0, 0, 50), false), QColor(255, 255, 205)); // dark: not darkened

    const QIcon icon = makeColorIcon(QColor(10, 200, 30), QStringLiteral("P"), true, 20, Qt::black, 0.5f);
    const QImage img = icon.pixmap(20, 20).toImage();
    QCOMPARE(img.size(), QSize(20, 20));
    QCOMPARE(img.pixelColor(19, 19), QColor(10, 200, 30)); // outside the frame
    QCOMPARE(img.pixelColor(3, 3), QColor(10, 200, 30));

    // Owns the model and deletes it at the end of the test, which is why the parent is compared
    // below.
    QObject parent;
    QStandardItemModel *model = TarvoHelper::createColorItemModel(
        {{QStringLiteral("zelená"), Qt::green}, {QStringLiteral("modrá"), Qt::blue}}, &parent);
    QCOMPARE(model->parent(), &parent);
    QCOMPARE(model->rowCount(), 2);
    QCOMPARE(model->item(1)->text(), QStringLiteral("modrá"));
    QVERIFY(!model->item(1)->icon().isNull());
}

void TestTarvoHelper::terminalPictures()
{
    // The name contains both CN870F and CN870; the longer one has to win over its own beginning.
    QCOMPARE(termTypePicturePath("ZK-CN870F-1"), QStringLiteral("://images/terms/CN870F_300px.jpg"));
    QCOMPARE(termTypePicturePath("CN870-A"), QStringLiteral("://images/terms/CN870_300px.jpg"));
    QCOMPARE(termTypePicturePath("TARVO WEB"), QStringLiteral("://images/terms/tarvoweb.jpg"));
    QCOMPARE(termTypePicturePath("C3-400"), QStringLiteral("://images/terms/KR201.jpg"));
    QCOMPARE(termTypePicturePath("TARVO-T2"), QStringLiteral("://images/terms/tarvoterm.jpg"));
    QCOMPARE(termTypePicturePath("TARVO-TAB10"), QStringLiteral("://images/terms/tarvotablet.jpg"));
    // The bare word is not enough for a match, unlike "TARVO WEB"; no match means an empty path
    // and a null picture.
    QVERIFY(termTypePicturePath("web").isEmpty());
    QVERIFY(termTypePicture("web").isNull());
}

void TestTarvoHelper::nameTables()
{
    const QStringList types = employmentTypeNames();
    QCOMPARE(types.size(), 9);
    // Index 0 is the empty name, so a null string, which Qt treats as equal to an empty one, gives
    // 0 and not the -1 of an unknown name.
    QVERIFY(types.first().isEmpty());
    QCOMPARE(employmentTypeIndex(QStringLiteral("brigádnik")), 2);
    QCOMPARE(employmentTypeIndex(QStringLiteral("SZČO")), 8);
    // The lookup is case-sensitive: the capital letter alone makes the name unknown.
    QCOMPARE(employmentTypeIndex(QStringLiteral("Brigádnik")), -1);
    QCOMPARE(employmentTypeIndex(QString()), 0);
    QCOMPARE(pseudoInterruptionIds[0], quint16(1000));
    QCOMPARE(pseudoInterruptionIds[3], quint16(1003));
    QCOMPARE(TarvoGlobals::requiredProgramVersion, QStringLiteral("1.0.04"));
}

// The first year the annual reports offer: the earliest begin of the people who are not
// deleted; 2000 when nobody has one and when the statement fails.
void TestTarvoHelper::firstYearOfReports()
{
    TARVO_TEST_DATABASE(db, "firstyear");
    // There is no people table yet, so this is the failing statement.
    QCOMPARE(SpecialReports::firstYear(), 2000);
    QSqlQuery q(db);
    QVERIFY(q.exec("CREATE TABLE people (uid INT UNSIGNED NOT NULL PRIMARY KEY, status TINYINT NOT NULL, "
                   "`begin` INT UNSIGNED NULL)"));
    QCOMPARE(SpecialReports::firstYear(), 2000);
    // Status 0 marks a deleted person: the table has a row, but its 2009 must not count.
    QVERIFY(q.exec(QStringLiteral("INSERT INTO people VALUES (4, 0, %1)").arg(midnight(QDate(2009, 5, 1)))));
    QCOMPARE(SpecialReports::firstYear(), 2000);
    QVERIFY(q.exec("DELETE FROM people"));
    // Of the two people left after skipping status 0, the earlier begin is 2014; the row order
    // differs from the date order, so taking the first match would give 2016.
    QVERIFY(q.exec(QStringLiteral("INSERT INTO people VALUES (1, 0, %1), (2, 1, %2), (3, 2, %3)")
                       .arg(midnight(QDate(2009, 5, 1)))
                       .arg(midnight(QDate(2016, 1, 1)))
                       .arg(midnight(QDate(2014, 12, 31)))));
    QCOMPARE(SpecialReports::firstYear(), 2014);
}

QTEST_MAIN(TestTarvoHelper)
#include "tst_tarvohelper.moc"
