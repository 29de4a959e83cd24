/*
 * Tests the people dialog over two models: a hand-built table with known rows, and the real choice
 * model filled from a test database. Both tests filter the list, pick a person in it and check
 * that the dialog reports the choice as a row of the source model, not of the filtered list.
 */
#include "combomodelpeople.h"
#include "dialogpeoplefilter.h"
#include "peopleproxymodel.h"
#include "schemasetup.h"
#include "testdatabase.h"
#include "ui_dialogpeoplefilter.h"

#include <QStandardItemModel>
#include <QtTest>

class TestPeopleFilterDialog : public QObject
{
    Q_OBJECT

private slots:
    void searchAndChoose();
    void searchOverChoiceModel();
};

// A people choice model of three people: name (0), pid (6), pamId (7), gid (11).
void TestPeopleFilterDialog::searchAndChoose()
{
    QStandardItemModel src(0, 25);
    const QList<QStringList> people = {{"Anna Adamová", "0001", "A-1", "3"},
                                       {"Boris Bielik", "0002", "B-2", "4"},
                                       {"Cyril Cibula", "0003", "C-3", "4"}};
    for (const QStringList &p : people) {
        QList<QStandardItem *> items;
        // Every column gets an item, empty where the person has nothing for it, so a row is always
        // 25 cells wide.
        for (int c = 0; c < 25; ++c)
            items << new QStandardItem(c == 0 ? p[0] : c == 6 ? p[1] : c == 7 ? p[2] : c == 11 ? p[3] : QString());
        src.appendRow(items);
    }
    DialogPeopleFilter d(&src);
    auto *view = d.form()->listPeople;
    QVERIFY(!view->isColumnHidden(0));
    QVERIFY(!view->isColumnHidden(7));
    QVERIFY(view->isColumnHidden(6));
    // The table was built without headers, so this title can only come from the dialog, which sets
    // it on the source model.
    QCOMPARE(src.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Meno"));

    QTest::keyClicks(d.form()->editSearch, QStringLiteral("cibu"));
    QCOMPARE(d.proxy()->rowCount(), 1);
    view->setCurrentIndex(d.proxy()->index(0, 0));
    // Cyril is row 0 of the filtered list but row 2 of the source; a proxy row kept by mistake
    // would read 0 here.
    QCOMPARE(d.selectedRow, 2);
    QVERIFY(d.form()->butOK->isEnabled());

    d.form()->editSearch->clear();
    d.proxy()->setFilterText(QString());
    view->setCurrentIndex(d.proxy()->index(1, 0));
    QCOMPARE(d.selectedRow, 1);
    d.show();
    // The view has to be shown before this, as the clicks need the cell's real place on the
    // screen.
    const QRect r = view->visualRect(d.proxy()->index(1, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, r.center());
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, r.center());
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QCOMPARE(d.selectedRow, 1);
}

// Over the real people choice model the dialog shows the name and the payroll id and finds
// people by personal number, name, payroll id and group.
void TestPeopleFilterDialog::searchOverChoiceModel()
{
    TARVO_TEST_DATABASE(db, "people_filter_dialog");
    QString err;
    QVERIFY2(SchemaSetup::createCurrent(db, &err), qPrintable(err));
    QVERIFY(TestDb::exec(db, "DELETE FROM `groups`"));
    QVERIFY(TestDb::exec(db, "INSERT INTO `groups` (gid, name, flexi) VALUES (58, 'Zmena', 0)"));
    // The three differ in the fields searched below: only Boris has a group, only Anna a title,
    // and the digit 7 occurs in two personal numbers, 1207 and 7.
    QVERIFY(TestDb::exec(db, "INSERT INTO people (uid, pid, pamId, title, name, surname, gid, status, begin) VALUES "
                             "(1, 42, 'MZ-900', 'Ing.', 'Anna', 'Adamová', NULL, 1, 0), "
                             "(2, 1207, 'MZ-311', '', 'Boris', 'Bielik', 58, 1, 0), "
                             "(3, 7, '', '', 'Cyril', 'Čierny', NULL, 1, 0)"));
    ComboModelPeople people(nullptr, true, true);
    people.refresh(false);
    QCOMPARE(people.rowCount(), 3);
    DialogPeopleFilter d(&people);
    auto *view = d.form()->listPeople;
    QCOMPARE(people.headerData(7, Qt::Horizontal).toString(), QStringLiteral("pamId"));
    for (int c = 0; c < people.columnCount(); ++c)
        QVERIFY2(view->isColumnHidden(c) == (c != 0 && c != 7), qPrintable(QString::number(c)));
    // The label pads the personal number to four digits and leaves the title out, so the "ing.
    // anna" search below has to match on something other than this text.
    QCOMPARE(d.proxy()->index(0, 0).data().toString(), QStringLiteral("[0042] Adamová Anna "));
    QCOMPARE(d.proxy()->index(0, 7).data().toString(), QStringLiteral("MZ-900"));

    struct Case
    {
        const char *search;
        QList<uint> found;
    };
    // The uids are listed in the order of the filtered rows, since the lists are compared element
    // by element.
    const QList<Case> cases = {
        {"42", {1}},           // personal number
        {"mz-3", {2}},         // payroll id
        {"ing. anna", {1}},    // full name with title
        {"čier", {3}},         // accents as written
        {"cier", {}},          // an accent left out: another letter
        {"58", {2}},           // group id
        {"7", {2, 3}},         // 1207 and 7
        {"nikto", {}},
    };
    for (const Case &c : cases) {
        d.proxy()->setFilterText(QString::fromUtf8(c.search));
        QList<uint> found;
        // uidAt() takes a row of the people model, so each filtered row is mapped back first.
        for (int r = 0; r < d.proxy()->rowCount(); ++r)
            found << people.uidAt(d.proxy()->mapToSource(d.proxy()->index(r, 0)).row());
        QVERIFY2(found == c.found, c.search);
    }
    d.proxy()->setFilterText(QStringLiteral("1207"));
    view->setCurrentIndex(d.proxy()->index(0, 0));
    QCOMPARE(people.uidAt(d.selectedRow), 2u);
}

QTEST_MAIN(TestPeopleFilterDialog)
#include "tst_peoplefilterdialog.moc"
