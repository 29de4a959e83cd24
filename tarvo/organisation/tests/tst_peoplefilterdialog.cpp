/*
 * Drives the people choice dialog through its own widgets over a hand-built model of three people:
 * typing in the search field, choosing a row, then double-clicking to accept. The checks tie the
 * filtered view to the source model, since selectedRow has to be a source row whatever the proxy
 * shows.
 */
#include "dialogpeoplefilter.h"
#include "peopleproxymodel.h"
#include "ui_dialogpeoplefilter.h"

#include <QStandardItemModel>
#include <QtTest>

class TestPeopleFilterDialog : public QObject
{
    Q_OBJECT

private slots:
    void searchAndChoose();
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
        for (int c = 0; c < 25; ++c)
            items << new QStandardItem(c == 0 ? p[0] : c == 6 ? p[1] : c == 7 ? p[2] : c == 11 ? p[3] : QString());
        src.appendRow(items);
    }
    DialogPeopleFilter d(&src);
    auto *view = d.form()->listPeople;
    QVERIFY(!view->isColumnHidden(0));
    QVERIFY(!view->isColumnHidden(7));
    QVERIFY(view->isColumnHidden(6));
    QCOMPARE(src.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Meno"));

    // Lower-case cibu has to find Cibula. The match is row 0 of the proxy but row 2 of src, and
    // selectedRow must report 2.
    QTest::keyClicks(d.form()->editSearch, QStringLiteral("cibu"));
    QCOMPARE(d.proxy()->rowCount(), 1);
    view->setCurrentIndex(d.proxy()->index(0, 0));
    QCOMPARE(d.selectedRow, 2);
    QVERIFY(d.form()->butOK->isEnabled());

    d.form()->editSearch->clear();
    // clear() emits textChanged but not textEdited, so the filter is also emptied directly and the
    // three rows are back whichever signal the dialog uses.
    d.proxy()->setFilterText(QString());
    view->setCurrentIndex(d.proxy()->index(1, 0));
    QCOMPARE(d.selectedRow, 1);
    d.show();
    const QRect r = view->visualRect(d.proxy()->index(1, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, r.center());
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, r.center());
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QCOMPARE(d.selectedRow, 1);
}

QTEST_MAIN(TestPeopleFilterDialog)
#include "tst_peoplefilterdialog.moc"
