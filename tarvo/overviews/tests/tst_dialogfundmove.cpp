/*
 * Drives the fund move dialog through its child widgets, found by object name, and checks the
 * records it leaves behind. The dialog is never executed modally: each test builds one, calls
 * initGUI() and then clicks buttons or calls slots directly. The tests share the funds and people
 * inserted once at the start, and the expected numbers depend on the units of those funds. A
 * single move is read from moveRec, moves for several people from moves.
 */
#include "currentadmin.h"
#include "dialogfundmove.h"
#include "schemadatabase.h"
#include "testdatabase.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <QtTest>

// The fund move dialog: value entry per unit, read-only moves, the several-people lists.
class TestDialogFundMove : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    // Runs before every test function and data row, so each starts as administrator 1.
    void init() { curAdmin.aid = 1; }
    void typedValues_data();
    void typedValues();
    void readOnlyMoves_data();
    void readOnlyMoves();
    void editBecomesManual();
    void severalPeople();

private:
    template<class T> T *child(DialogFundMove &d, const char *name) { return d.findChild<T *>(QLatin1String(name)); }
    void chooseFund(DialogFundMove &d, uint fid);
    QSqlDatabase m_db;
};

void TestDialogFundMove::initTestCase()
{
    OPEN_SCHEMA_DATABASE(m_db, "dialogfundmove");
    // The Slovak locale makes the comma the decimal separator, which typed values such as "7,5"
    // rely on.
    QLocale::setDefault(QLocale(QLocale::Slovak, QLocale::Slovakia));
    // Leaves just the three funds inserted below, one for each unit: 10 in days, 11 as HH:MM:SS,
    // 12 in hours.
    QVERIFY(TestDb::exec(m_db, "DELETE FROM funds"));
    QVERIFY(TestDb::exec(m_db, "INSERT INTO inters (iid, name, shortcut) VALUES (801, 'Dovolenka T', 'T1'), "
                               "(802, 'KPC T', 'T2'), (803, 'Lekar T', 'T3')"));
    QVERIFY(TestDb::exec(m_db, "INSERT INTO funds (fid, unit, iid, type, annulYearly, info, noNegative) VALUES "
                               "(10, 2, 801, 0, 1, 0, 0), (11, 0, 802, 1, 0, 0, 0), (12, 1, 803, 0, 0, 0, 0)"));
    // The fourth person has status 0 and must not be offered by the dialog; severalPeople() counts
    // on three.
    QVERIFY(TestDb::exec(m_db, "INSERT INTO people (uid, pid, name, surname, status) VALUES "
                               "(1, 1, 'Jana', 'Zelená', 1), (2, 2, 'Peter', 'Adam', 1), (3, 3, 'Eva', 'Malá', 1), "
                               "(4, 4, 'Odišiel', 'Bývalý', 0)"));
}

void TestDialogFundMove::chooseFund(DialogFundMove &d, uint fid)
{
    // The first column of the combo's model holds the fid. An unknown fid leaves the selection as
    // it was, so the comparisons that follow would fail.
    auto *combo = child<QComboBox>(d, "comboFund");
    for (int r = 0; r < combo->count(); ++r)
        if (combo->model()->index(r, 0).data().toUInt() == fid)
            combo->setCurrentIndex(r);
}

void TestDialogFundMove::typedValues_data()
{
    QTest::addColumn<uint>("fid");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("unitText");
    QTest::addColumn<bool>("finished"); // Return ends the editing; else OK is pressed at once
    // Hours are stored as seconds: 7.5 * 3600 = 27000.
    QTest::newRow("hours") << 12u << "7,5" << 27000 << "hodín" << true;
    // Days are stored as hundredths: 1.5 * 100 = 150.
    QTest::newRow("days") << 10u << "1,5" << 150 << "dní" << true;
    // Sign, hours, minutes and seconds without the colons: +08:00:00 is 8 * 3600 = 28800.
    QTest::newRow("account") << 11u << "+080000" << 28800 << "HH:MM:SS" << true;
    // The sign covers the whole time: -(3600 + 30 * 60) = -5400.
    QTest::newRow("account negative") << 11u << "-013000" << -5400 << "HH:MM:SS" << true;
    // A time the mask does not accept (blanks left) never finishes its editing: OK still takes it.
    QTest::newRow("account, hours only") << 11u << "8" << 28800 << "HH:MM:SS" << false;
    QTest::newRow("hours, no Return") << 12u << "2" << 7200 << "hodín" << false;
}

void TestDialogFundMove::typedValues()
{
    QFETCH(uint, fid);
    QFETCH(QString, typed);
    QFETCH(int, value);
    QFETCH(QString, unitText);
    QFETCH(bool, finished);
    DialogFundMove d;
    d.initGUI(false);
    chooseFund(d, fid);
    QCOMPARE(child<QLabel>(d, "labelUnit")->text(), unitText);
    auto *ok = child<QPushButton>(d, "butOK");
    QVERIFY(!ok->isEnabled()); // nothing typed yet
    auto *edit = child<QLineEdit>(d, "editValue");
    edit->selectAll();
    edit->setCursorPosition(0);
    // The rows without Return start from an empty field, so it holds nothing but the typed
    // characters.
    if (!finished)
        edit->clear();
    QTest::keyClicks(edit, typed);
    QVERIFY(ok->isEnabled());
    if (finished)
        QTest::keyClick(edit, Qt::Key_Return); // stores the value
    // The rows without Return arrive here with their editing unfinished, so OK itself has to take
    // over the text.
    ok->click();
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QCOMPARE(d.moveRec.value, value);
    QCOMPARE(d.moveRec.fid, fid);
    QCOMPARE(d.moveRec.type, quint8(1));
    // The test picks no person, so the dialog must have preselected one.
    QVERIFY(d.moveRec.uid != 0);
    // The day is stored as the local midnight that starts it, in seconds since 1970.
    QCOMPARE(qint64(d.moveRec.day), QDateTime(QDate::currentDate(), QTime(0, 0)).toSecsSinceEpoch());
}

void TestDialogFundMove::readOnlyMoves_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("locked");
    // Types 0 and 2 are read-only even when unlocked; type 1 is read-only here because of its lock
    // value 3.
    QTest::newRow("calculated") << 0 << 0;
    QTest::newRow("annulment") << 2 << 0;
    QTest::newRow("locked manual") << 1 << 3;
}

void TestDialogFundMove::readOnlyMoves()
{
    QFETCH(int, type);
    QFETCH(int, locked);
    DialogFundMove d;
    // In order: fmid, type, day, value, fid, uid, locked. An existing record is put in before
    // initGUI(), which derives the title and the state of the widgets from it.
    d.moveRec = FundMoveRecord{5, quint8(type), quint32(QDateTime(QDate(2026, 3, 2), QTime(0, 0)).toSecsSinceEpoch()),
                               3600, 12, 2, quint8(locked)};
    d.initGUI(false);
    QCOMPARE(d.windowTitle(), QStringLiteral("Detail pohybu"));
    // isVisibleTo() works although the dialog is not shown; isVisible() would be false for every
    // child.
    QVERIFY(!child<QPushButton>(d, "butOK")->isVisibleTo(&d));
    QVERIFY(child<QLineEdit>(d, "editValue")->isReadOnly());
    // Fund 12 counts in hours, so the stored 3600 seconds appear as 1.
    QCOMPARE(child<QLineEdit>(d, "editValue")->text(), QStringLiteral("1"));
}

void TestDialogFundMove::editBecomesManual()
{
    DialogFundMove d;
    const quint32 day = quint32(QDateTime(QDate(2026, 3, 2), QTime(0, 0)).toSecsSinceEpoch());
    // Unlike types 0 and 2, an unlocked move of type 3 can be edited.
    d.moveRec = FundMoveRecord{5, 3, day, 3600, 12, 2, 0};
    d.initGUI(false);
    QCOMPARE(d.windowTitle(), QStringLiteral("Upraviť pohyb"));
    QCOMPARE(d.property("editState").toString(), QStringLiteral("edit"));
    QCOMPARE(child<QComboBox>(d, "comboPerson")->currentText().contains(QStringLiteral("Adam")), true);
    QCOMPARE(child<QDateEdit>(d, "dateEdit")->date(), QDate(2026, 3, 2));
    // Another fund with another unit shows the same stored number.
    chooseFund(d, 10);
    // The number is reinterpreted, not converted: 3600 seconds were 1 hour, and 3600 hundredths
    // are 36 days.
    QCOMPARE(child<QLineEdit>(d, "editValue")->text(), QStringLiteral("36"));
    QVERIFY(!child<QPushButton>(d, "butOK")->isEnabled()); // no value typed
    // The slot is called directly because a click on the disabled button would do nothing.
    d.on_butOK_clicked();
    // Saving turns type 3 into 1, while fmid, value and day stay; only the fund follows the new
    // choice.
    QCOMPARE(d.moveRec.type, quint8(1));
    QCOMPARE(d.moveRec.fmid, 5u);
    QCOMPARE(d.moveRec.fid, 10u);
    QCOMPARE(d.moveRec.value, 3600);
    QCOMPARE(d.moveRec.day, day);
}

void TestDialogFundMove::severalPeople()
{
    DialogFundMove d;
    d.initGUI(true);
    QVERIFY(!child<QComboBox>(d, "comboPerson")->isVisibleTo(&d));
    auto *freeTable = child<QTableView>(d, "tableFreePeople");
    auto *usedTable = child<QTableView>(d, "tableUsedPeople");
    QCOMPARE(freeTable->model()->rowCount(), 3); // active people only
    QCOMPARE(usedTable->model()->rowCount(), 0);
    // With nobody chosen, OK must produce no moves.
    d.on_butOK_clicked();
    QVERIFY(d.moves.isEmpty());

    // Moves everybody over and back, so the single steps below start from a full free list again.
    child<QToolButton>(d, "butAddAllPeople")->click();
    QCOMPARE(freeTable->model()->rowCount(), 0);
    QCOMPARE(usedTable->model()->rowCount(), 3);
    child<QToolButton>(d, "butDelAllPeople")->click();
    QCOMPARE(freeTable->model()->rowCount(), 3);

    // One person by double click: "Adam" sorts first.
    freeTable->setCurrentIndex(freeTable->model()->index(0, 1));
    QVERIFY(child<QToolButton>(d, "butAddPeople")->isEnabled());
    d.on_tableFreePeople_doubleClicked(freeTable->currentIndex());
    QCOMPARE(freeTable->model()->rowCount(), 2);
    QCOMPARE(usedTable->model()->index(0, 1).data().toString(), QStringLiteral("Adam Peter"));
    // Adam has left the free list, so row 0 is now the next person.
    freeTable->setCurrentIndex(freeTable->model()->index(0, 1));
    child<QToolButton>(d, "butAddPeople")->click();
    chooseFund(d, 12);
    child<QLineEdit>(d, "editValue")->setText(QStringLiteral("2"));
    // setText() does not emit editingFinished(), so the value has to be stored by an explicit
    // call.
    d.setRecordValue();
    d.on_butOK_clicked();
    // One move per chosen person, Adam (uid 2) first, each with the same fund and value: 2 hours =
    // 7200 seconds.
    QCOMPARE(d.moves.size(), 2);
    QCOMPARE(d.moves.at(0).uid, 2u);
    QCOMPARE(d.moves.at(1).value, 7200);
    QCOMPARE(d.moves.at(1).fid, 12u);
}

QTEST_MAIN(TestDialogFundMove)
#include "tst_dialogfundmove.moc"
