/*
 * Drives the interruption-choice dialog as a user would, with clicks on real rows and buttons, and
 * then checks both the widgets and what reached the vars table. Schema and connection are set up
 * once; before each test init() logs in with full access, empties vars and refills inters, so a
 * test starts from 20 known types and nothing stored. Dialogs live in inner blocks: a new one can
 * learn earlier choices only from the database. The last test closes the loop by letting
 * SumInterrupts read the stored choice and checking the sums it builds.
 */
#include "closuretestkit.h"
#include "dialogsumint.h"
#include "formdochuzavierka.h"
#include "schemasetup.h"
#include "suminterrupts.h"
#include "testdatabase.h"
#include "ui_dialogsumint.h"
#include "ui_formdochuzavierka.h"
#include "uiservices.h"

#include <QApplication>
#include <QSqlQuery>
#include <QTimer>
#include <QMetaMethod>
#include <QtTest>

using ClosureTestKit::login;
using ClosureTestKit::storedVar;
using TestDb::exec;
using TestDb::scalar;

namespace {

// Reads the texts of column 0 from top to bottom, so a comparison with it checks row order as well
// as content.
QStringList column(QAbstractItemModel *model)
{
    QStringList list;
    for (int r = 0; r < model->rowCount(); ++r)
        list << model->index(r, 0).data().toString();
    return list;
}

// Clicks the row of `shortcut` in `table` and then the arrow button, as a user does.
void move(DialogSumInt &d, QTableView *table, const QString &shortcut, QToolButton *button)
{
    // The row is looked up by text on every call, because earlier moves shift the rows of both
    // tables.
    const QStringList rows = column(table->model());
    const int r = int(rows.indexOf(shortcut));
    // A failed check here leaves only this helper: the test is marked as failed, but the caller
    // carries on with its next line.
    QVERIFY2(r >= 0, qPrintable(shortcut));
    const QModelIndex index = table->model()->index(r, 0);
    // The click goes to the viewport at the row's drawn position, so the dialog has to be shown
    // and exposed before move() is called.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(index).center());
    QVERIFY(button->isEnabled());
    button->click();
    // A move uses up the selection: the arrow is off again until another row is clicked.
    QVERIFY(!button->isEnabled());
    Q_UNUSED(d);
}

} // namespace

class TestDialogSumInt : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void picker();
    void savingAndRights();
    void sumReadsTheChoice();

private:
    QSqlDatabase m_db;
};

void TestDialogSumInt::initTestCase()
{
    TARVO_TEST_DATABASE(db, QStringLiteral("dialogsumint"));
    QString err;
    QVERIFY2(SchemaSetup::createCurrent(db, &err), qPrintable(err));
    // Copies of a QSqlDatabase refer to the same connection, so the member serves all later tests.
    m_db = db;
}

// 20 interruption types: P, O, D, L, PN and T6 ... T20.
void TestDialogSumInt::init()
{
    // Set again for each test, since savingAndRights() drops to the view-only level on its way and
    // could stop there on a failure.
    login(2);
    exec(m_db, "DELETE FROM vars");
    // Key checks are off just for this deletion, so inters can be emptied even while rows of other
    // tables refer to it.
    exec(m_db, "SET FOREIGN_KEY_CHECKS = 0");
    exec(m_db, "DELETE FROM inters");
    exec(m_db, "SET FOREIGN_KEY_CHECKS = 1");
    exec(m_db, "INSERT INTO inters (iid, name, shortcut) VALUES (1, 'Práca', 'P'), (2, 'Obed', 'O'), (3, 'Dovolenka', 'D'), "
               "(4, 'Lekár', 'L'), (5, 'Práceneschopnosť', 'PN')");
    // Ids 6 to 20 add 15 types to the five above.
    for (int i = 6; i <= 20; ++i)
        exec(m_db, "INSERT INTO inters (iid, name, shortcut) VALUES (?, ?, ?)",
             {i, QStringLiteral("Typ %1").arg(i), QStringLiteral("T%1").arg(i)});
}

void TestDialogSumInt::picker()
{
    DialogSumInt d;
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    Ui::DialogSumInt *ui = d.form();
    // Nothing stored: nothing chosen, every type offered, both arrows off.
    QCOMPARE(ui->tableSel->model()->rowCount(), 0);
    QCOMPARE(ui->tableAll->model()->rowCount(), 20);
    QCOMPARE(ui->tableAll->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Názov"));
    QVERIFY(!ui->butFwd->isEnabled() && !ui->butBack->isEnabled());

    // Moved in this order, the shortcuts must come out in the same order, both in the
    // comma-separated text and in the table.
    for (const char *s : {"D", "L", "PN"})
        move(d, ui->tableAll, s, ui->butFwd);
    QCOMPARE(d.chosen(), QStringLiteral("D,L,PN"));
    QCOMPARE(column(ui->tableSel->model()), (QStringList{"D", "L", "PN"}));
    QVERIFY(!column(ui->tableAll->model()).contains("L"));
    // Taking back the middle one keeps the order of the others.
    move(d, ui->tableSel, "L", ui->butBack);
    QCOMPARE(d.chosen(), QStringLiteral("D,PN"));
    QVERIFY(column(ui->tableAll->model()).contains("L"));
    // A double-click moves at once.
    const QModelIndex p = ui->tableAll->model()->index(int(column(ui->tableAll->model()).indexOf("P")), 0);
    // P is found through its current row, and the move appends it at the end although its id is
    // the lowest: D, PN, P.
    QTest::mouseClick(ui->tableAll->viewport(), Qt::LeftButton, {}, ui->tableAll->visualRect(p).center());
    QTest::mouseDClick(ui->tableAll->viewport(), Qt::LeftButton, {}, ui->tableAll->visualRect(p).center());
    QCOMPARE(d.chosen(), QStringLiteral("D,PN,P"));

    // Up to 17 chosen; the 18th move adds nothing and only turns the arrow off.
    for (int i = 6; i <= 19; ++i)
        move(d, ui->tableAll, QStringLiteral("T%1").arg(i), ui->butFwd);
    // Three were chosen before the loop and T6 to T19 add 14, which makes 17. O, L and T20 are
    // left on the other side.
    QCOMPARE(ui->tableSel->model()->rowCount(), 17);
    move(d, ui->tableAll, "T20", ui->butFwd);
    QCOMPARE(ui->tableSel->model()->rowCount(), 17);
    QVERIFY(!d.chosen().contains("T20"));

    // The moves above ran through the dialog's own slots, in the order of the form's interface.
    QStringList slotList;
    // methodOffset() skips everything inherited from the base classes. The signatures are compared
    // as an ordered list, so renaming, adding or reordering a slot of the dialog fails here.
    for (int i = d.metaObject()->methodOffset(); i < d.metaObject()->methodCount(); ++i)
        if (d.metaObject()->method(i).methodType() == QMetaMethod::Slot)
            slotList << QString::fromLatin1(d.metaObject()->method(i).methodSignature());
    QCOMPARE(slotList, QStringList({"on_btnSaveSumInt_clicked()", "on_butFwd_clicked()", "on_butBack_clicked()", "refresh()",
                                    "on_tableAll_doubleClicked(QModelIndex)", "on_tableSel_doubleClicked(QModelIndex)",
                                    "on_tableAll_clicked(QModelIndex)", "on_tableSel_clicked(QModelIndex)"}));
}

void TestDialogSumInt::savingAndRights()
{
    // A shortcut that no longer exists stays chosen and is stored again.
    exec(m_db, "INSERT INTO vars (name, value) VALUES ('SumIntInterrupts', 'D,XX')");
    {
        DialogSumInt d;
        QCOMPARE(column(d.form()->tableSel->model()), (QStringList{"D", "XX"}));
        // Only D leaves the offered types. XX has no row in inters, so it takes nothing away from
        // the 20.
        QCOMPARE(d.form()->tableAll->model()->rowCount(), 19);
        d.form()->cbExpWorkTime->setChecked(true);
        d.form()->btnSaveSumInt->click();
        // Rejected is also the result a new QDialog starts with, so this holds as long as saving
        // does not accept the dialog.
        QCOMPARE(d.result(), int(QDialog::Rejected));
    }
    QCOMPARE(storedVar(m_db, "SumIntInterrupts"), QStringLiteral("D,XX"));
    QCOMPARE(storedVar(m_db, "SumIntWorkTime"), QStringLiteral("1"));
    // Nothing chosen stores an empty text; cancel after moves stores nothing.
    {
        DialogSumInt d;
        // The tick comes from the stored "1", as this is a new dialog object.
        QVERIFY(d.form()->cbExpWorkTime->isChecked());
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        move(d, d.form()->tableSel, "XX", d.form()->butBack);
        move(d, d.form()->tableAll, "L", d.form()->butFwd);
        // At this point the dialog holds D and L, while the table must still hold D and XX.
        d.form()->btnCancelSumInt->click();
    }
    QCOMPARE(storedVar(m_db, "SumIntInterrupts"), QStringLiteral("D,XX"));
    {
        DialogSumInt d;
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        move(d, d.form()->tableSel, "XX", d.form()->butBack);
        move(d, d.form()->tableSel, "D", d.form()->butBack);
        d.form()->cbExpWorkTime->setChecked(false);
        d.form()->btnSaveSumInt->click();
    }
    QCOMPARE(storedVar(m_db, "SumIntInterrupts"), QString());
    QCOMPARE(storedVar(m_db, "SumIntWorkTime"), QStringLiteral("0"));

    // A view-only administrator writes nothing, neither from the dialog nor through the form.
    exec(m_db, "DELETE FROM vars");
    login(1);
    {
        DialogSumInt d;
        QVERIFY(!d.form()->btnSaveSumInt->isEnabled());
        // Calling the slot by name goes past the disabled button, so the slot has to check the
        // right itself.
        QMetaObject::invokeMethod(&d, "on_btnSaveSumInt_clicked");
    }
    // vars was emptied just before, so a count of 0 shows that not even empty or "0" values were
    // written.
    QCOMPARE(scalar(m_db, "SELECT COUNT(*) FROM vars WHERE name LIKE 'SumInt%'"), qint64(0));
    FormDochUzavierka form(nullptr, {}, nullptr);
    form.init();
    QVERIFY(!form.form()->butSettingSumInt->isEnabled());
    // Created before the slot runs, so that the refusal is recorded as a text to compare.
    RecordingUiServices rec;
    QMetaObject::invokeMethod(&form, "on_butSettingSumInt_clicked");
    QCOMPARE(rec.texts(), QStringList{"Na túto operáciu nemáte oprávnenie."});
    QVERIFY(!form.findChild<DialogSumInt *>());

    // With full access the button opens the dialog modally on the form.
    login(2);
    FormDochUzavierka full(nullptr, {}, nullptr);
    full.init();
    QVERIFY(full.form()->butSettingSumInt->isEnabled());
    bool opened = false;
    // Queued before the click, because click() does not return while the modal dialog is running.
    // The lambda runs inside that dialog's event loop, and its click on save ends it; if no
    // DialogSumInt is active, opened stays false.
    QTimer::singleShot(0, [&opened]() {
        auto *d = qobject_cast<DialogSumInt *>(QApplication::activeModalWidget());
        opened = d && d->isModal();
        if (d)
            d->form()->btnSaveSumInt->click();
    });
    full.form()->butSettingSumInt->click();
    QVERIFY(opened);
    QCOMPARE(storedVar(m_db, "SumIntInterrupts"), QString());
}

void TestDialogSumInt::sumReadsTheChoice()
{
    exec(m_db, "DELETE FROM people");
    exec(m_db, "INSERT INTO people (uid, pid, name, surname, status) VALUES (1, 1, 'Anna', 'Adamová', 1)");
    const QDate march(2024, 3, 1);
    // The range runs from local midnight on 1 March to local midnight on 1 April, in seconds.
    const uint begin = uint(march.startOfDay().toSecsSinceEpoch());
    const uint end = uint(march.addMonths(1).startOfDay().toSecsSinceEpoch());
    exec(m_db, "DELETE FROM atten_data");
    // Type 5 is PN with 9000 s, shown below as 02:30, and type 3 is D with 3600 s, shown as 01:00.
    // They start at 01:00 on 1 March and, 25 hours after the beginning, at 01:00 on 2 March.
    exec(m_db, "INSERT INTO atten_data (uid, iid, `from`, duration, del) VALUES (1, 5, ?, 9000, 0), (1, 3, ?, 3600, 0)",
         {begin + 3600, begin + 90000});
    {
        DialogSumInt d;
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        // PN goes first although D has the lower id, so i1 = PN and i2 = D below prove that the
        // columns follow the order of choice.
        move(d, d.form()->tableAll, "PN", d.form()->butFwd);
        move(d, d.form()->tableAll, "D", d.form()->butFwd);
        d.form()->cbExpWorkTime->setChecked(true);
        d.form()->btnSaveSumInt->click();
    }
    SumInterrupts sum;
    QCOMPARE(sum.load({{1, "1", "Adamová Anna"}}, begin, end), 1);
    const QVariantMap rec = sum.pages().value(0).value(0);
    QCOMPARE(rec.value("i1").toString(), QStringLiteral("PN"));
    QCOMPARE(rec.value("d1").toString(), QStringLiteral("02:30"));
    QCOMPARE(rec.value("i2").toString(), QStringLiteral("D"));
    QCOMPARE(rec.value("d2").toString(), QStringLiteral("01:00"));
    // With the work-time box ticked, its column sits in place 17 even when only two types are
    // chosen.
    QCOMPARE(rec.value("i17").toString(), QStringLiteral("Odprac. čas"));
}

// The .moc file is included below because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestDialogSumInt)
#include "tst_dialogsumint.moc"
