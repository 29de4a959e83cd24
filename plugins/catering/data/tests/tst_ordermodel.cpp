// The read side of orders on the private MariaDB: who ordered an item, one person's month,
// the issue list of a day and segment, and the monthly sums per person.
#include "ordermodel.h"
#include "schemasetup.h"
#include "testdatabase.h"

#include <QLocale>
#include <QSqlQuery>
#include <QStandardItemModel>

using namespace TestDb;

namespace {

// Flattens a model into its display texts, so one QCOMPARE can check cell values, row order and
// row count together. An empty model gives an empty list; a NULL or missing value reads as an
// empty string.
QList<QStringList> rows(const QAbstractItemModel *m)
{
    QList<QStringList> out;
    for (int r = 0; r < m->rowCount(); ++r) {
        QStringList row;
        for (int c = 0; c < m->columnCount(); ++c)
            row << m->index(r, c).data().toString();
        out << row;
    }
    return out;
}

// Both dates are passed as inclusive bounds: the fixtures hold items on exactly these days and on
// 28 February and 1 April, one step outside each end.
const QDate March1(2030, 3, 1);
const QDate March31(2030, 3, 31);

} // namespace

// Qt Test runs initTestCase() first and then the private slots in declaration order. They share
// one filled database, so a test that changes it has to put it back, as
// segmentOrdersOnAnyCharacterSet() does.
class TestOrderModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void orderPeopleList();
    void personDateOrders();
    void segmentOrders();
    void segmentOrdersOnAnyCharacterSet_data();
    void segmentOrdersOnAnyCharacterSet();
    void branchDateOrders();
    void accessLimitsPeople();
    void failuresGiveEmptyModels();

private:
    QSqlDatabase db;
};

void TestOrderModel::initTestCase()
{
    // Slovak writes a decimal comma, while the expected texts below have a point ("7.00"). With
    // this default, an amount formatted through QLocale() would fail the comparisons.
    QLocale::setDefault(QLocale(QLocale::Slovak, QLocale::Slovakia));
    db = TestDb::create(QStringLiteral("ordermodel"));
    if (!db.isOpen()) {
        // Without a database the outcome depends on mustHaveDatabase(): a failure where one is
        // required, otherwise a skip. Either one in initTestCase() keeps the other tests from
        // running against a closed connection.
        if (mustHaveDatabase())
            QFAIL(qPrintable(lastError()));
        QSKIP(qPrintable(lastError()));
    }
    QString error;
    QVERIFY2(SchemaSetup::createCurrent(db, &error), qPrintable(error));
    // Segment 1 is used by the items below and expected as "obed", yet it is not inserted here, so
    // it has to exist once the schema is created.
    QVERIFY(exec(db, "INSERT INTO branches (bid, name) VALUES (7, 'Žilina'), (8, 'Nitra')"));
    // Eva has no personal number (0); Bez has no first name; Stará is deleted (status 0);
    // Tichý ordered nothing.
    QVERIFY(exec(db, "INSERT INTO people (uid, pid, pamId, name, surname, status) VALUES "
                     "(1, 11, 'P11', 'Jana', 'Nová', 1), (2, 12, 'P12', 'Peter', 'Hudák', 1), (3, 0, NULL, 'Eva', 'Veľká', 1), "
                     "(4, 14, NULL, 'Ján', 'Chovan', 1), (5, 15, NULL, NULL, 'Bez', 1), (6, 16, NULL, 'Oľga', 'Stará', 0), "
                     "(7, 17, 'P17', 'Karol', 'Tichý', 1)"));
    QVERIFY(exec(db, "INSERT INTO brape (bid, uid) VALUES (7, 1), (7, 2), (7, 5), (7, 6), (7, 7), (8, 3), (8, 4)"));
    QVERIFY(exec(db, "INSERT INTO admins (aid, login, name, status) VALUES (5, 'jozo', 'Jozo', 2)"));
    // Admin 5 gets just person 1, which is what accessLimitsPeople() relies on to tell a limited
    // reader from an unlimited one.
    QVERIFY(exec(db, "INSERT INTO admins_people (aid, uid) VALUES (5, 1)"));
    QVERIFY(exec(db, "INSERT INTO cat_segments (segmentID, name, position) VALUES (2, 'raňajky', 2)"));
    QVERIFY(exec(db, "INSERT INTO cat_suppliers (supplierID, name, deadline, shortcut) VALUES (2, 'Jedáleň', '10:00', 'JD'), "
                     "(3, 'Pekáreň', '10:00', NULL)"));
    // Guláš costs 3.50 here but 4.20 as item 102. The expected amounts use 4.20 for that item, so
    // the price has to come from cat_orderables and not from the food.
    QVERIFY(exec(db, "INSERT INTO cat_foods (foodID, typeID, supplierID, name, price) VALUES (10, 2, 2, 'Guláš', 3.50), "
                     "(13, 2, 3, 'Buchty', 2.00), (14, 2, 2, 'Hostina', 9000)"));
    // March 2030: the first and the last day, a shared item, and items just outside.
    QVERIFY(exec(db, "INSERT INTO cat_orderables (orderableID, foodID, segmentID, bid, date, position, price) VALUES "
                     "(100, 10, 1, 7, '2030-03-01', 1, 3.50), (101, 13, 2, NULL, '2030-03-31', 1, 2.00), "
                     "(102, 10, 1, NULL, '2030-03-15', 1, 4.20), (103, 10, 1, 7, '2030-04-01', 1, 3.50), "
                     "(104, 10, 1, 7, '2030-02-28', 1, 3.50), (105, 14, 1, 8, '2030-03-20', 1, 9000.00)"));
    // Orders 3 and 4 are alike except for their number, to show that duplicates are not merged.
    // Order 12 is 200 x 9000.00, large enough to expose a sum printed in exponent form.
    QVERIFY(exec(db, "INSERT INTO cat_orders (orderID, orderableID, uid, quantity, ordered, delivered) VALUES "
                     "(1, 100, 1, 2, 'admin 28.2.', '2030-03-01 11:30:00'), (2, 101, 1, 1, NULL, NULL), "
                     "(3, 102, 1, 1, 'web', NULL), (4, 102, 1, 1, 'web', NULL), (5, 103, 1, 1, NULL, NULL), "
                     "(6, 104, 1, 1, NULL, NULL), (7, 102, 2, 3, NULL, '2030-03-15 12:05:00'), (8, 102, 3, 1, NULL, NULL), "
                     "(9, 102, 4, 2, NULL, NULL), (10, 100, 5, 1, NULL, NULL), (11, 100, 6, 1, NULL, NULL), "
                     "(12, 105, 2, 200, NULL, NULL)"));
}

void TestOrderModel::orderPeopleList()
{
    OrderModel model(db);
    model.orderPeopleList(102);
    // The rows match orders 3, 4, 7, 8 and 9 in that sequence, not the alphabet: Chovan comes last
    // here.
    QCOMPARE(rows(&model), (QList<QStringList>{{"11", "Jana Nová", "1"},
                                                {"11", "Jana Nová", "1"},
                                                {"12", "Peter Hudák", "3"},
                                                {"0", "Eva Veľká", "1"},
                                                {"14", "Ján Chovan", "2"}}));
    QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("ID"));
    QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("meno"));
    QCOMPARE(model.headerData(2, Qt::Horizontal).toString(), QStringLiteral("počet"));

    // A missing first name empties the name cell only; an item without orders gives no row.
    model.orderPeopleList(100);
    QCOMPARE(rows(&model).at(1), (QStringList{"15", "", "1"}));
    // The same object is filled again, so a count of 0 also shows that the rows of the previous
    // call are gone.
    model.orderPeopleList(999);
    QCOMPARE(model.rowCount(), 0);
}

void TestOrderModel::personDateOrders()
{
    OrderModel reader(db);
    // The query hands over a new model that the caller owns; the scoped pointer deletes it, and
    // each later reset() deletes the one before.
    QScopedPointer<QStandardItemModel> m(reader.personDateOrders(March1, March31, 1));
    // Both ends of the month count; two orders of one item stay two rows; the price in the
    // general number format, the line amount with two decimals.
    QCOMPARE(rows(m.data()), (QList<QStringList>{
                                 {"01. 03. 2030", "obed", "Guláš", "3.5", "2", "7.00", "admin 28.2.", "01.03.2030 11:30:00"},
                                 {"15. 03. 2030", "obed", "Guláš", "4.2", "1", "4.20", "web", ""},
                                 {"15. 03. 2030", "obed", "Guláš", "4.2", "1", "4.20", "web", ""},
                                 {"31. 03. 2030", "raňajky", "Buchty", "2", "1", "2.00", "", ""},
                             }));
    double total = 0;
    // MoneyRole gives the line amount as a number next to the display text: 7.00 + 4.20 + 4.20 +
    // 2.00 = 17.40. QCOMPARE on doubles allows for rounding, so adding in binary fractions does no
    // harm.
    for (int r = 0; r < m->rowCount(); ++r)
        total += m->index(r, 5).data(OrderModel::MoneyRole).toDouble();
    QCOMPARE(total, 17.40);
    QCOMPARE(OrderModel::amount(m->index(0, 3)), 3.5);

    // A period without orders yields a valid model that has no columns either, so code using the
    // result can't count on headers or column indexes there.
    m.reset(reader.personDateOrders(QDate(2030, 5, 1), QDate(2030, 5, 31), 1));
    QCOMPARE(m->rowCount(), 0);
    QCOMPARE(m->columnCount(), 0);
}

void TestOrderModel::segmentOrders()
{
    OrderModel reader(db);
    // Slovak order: "Ch" after "H"; the shared item only (bid 0); ISO delivery time.
    QScopedPointer<QStandardItemModel> m(reader.segmentOrders(QDate(2030, 3, 15), 1, 0));
    const QList<QStringList> got = rows(m.data());
    // Checked before the at(0) and at(1) calls below: QCOMPARE leaves the test on a mismatch, so
    // these never run past the end of a short list.
    QCOMPARE(got.size(), 5);
    QStringList people;
    for (const QStringList &row : got)
        people << row.at(0);
    QCOMPARE(people, (QStringList{"Hudák Peter *[12]", "Chovan Ján *[14]", "Nová Jana *[11]", "Nová Jana *[11]", "Veľká Eva *[0]"}));
    // The food label joins the supplier's shortcut and the food name, "JD" and "Guláš".
    QCOMPARE(got.at(0).mid(1, 2), (QStringList{"JD Guláš", "3"}));
    // Only the start is compared here; the milliseconds at the end are pinned down by the branch 7
    // rows below.
    QVERIFY2(got.at(0).at(3).startsWith(QStringLiteral("2030-03-15T12:05:00")), qPrintable(got.at(0).at(3)));
    QCOMPARE(got.at(1).at(3), QString());

    // Branch 7: a missing first name leaves its place empty; a deleted person still shows.
    m.reset(reader.segmentOrders(March1, 1, 7));
    // "Bez  *[15]" has two spaces, one on each side of the empty first name. The other two lists
    // treat the same person differently: there the whole name cell is empty.
    QCOMPARE(rows(m.data()), (QList<QStringList>{{"Bez  *[15]", "JD Guláš", "1", ""},
                                                  {"Nová Jana *[11]", "JD Guláš", "2", "2030-03-01T11:30:00.000"},
                                                  {"Stará Oľga *[16]", "JD Guláš", "1", ""}}));
    // A supplier without shortcut empties the food label; the shared menu has none of branch 7.
    m.reset(reader.segmentOrders(March31, 2, 0));
    QCOMPARE(rows(m.data()), (QList<QStringList>{{"Nová Jana *[11]", "", "1", ""}}));
    m.reset(reader.segmentOrders(March1, 1, 0));
    QCOMPARE(m->rowCount(), 0);
}

// The person table in the collations a database may hold, the 4-byte ones kept by the
// database check: the issue list is there and in Slovak order in each.
void TestOrderModel::segmentOrdersOnAnyCharacterSet_data()
{
    QTest::addColumn<QString>("charset");
    QTest::addColumn<QString>("collation");
    QTest::newRow("4-byte unicode") << "utf8mb4" << "utf8mb4_unicode_ci";
    QTest::newRow("4-byte slovak") << "utf8mb4" << "utf8mb4_slovak_ci";
    // The general collation does not know "Ch" as a letter of its own, so this row passes only if
    // the order does not rest on the column's collation.
    QTest::newRow("3-byte general") << "utf8" << "utf8_general_ci";
    QTest::newRow("3-byte slovak") << "utf8" << "utf8_slovak_ci";
}

void TestOrderModel::segmentOrdersOnAnyCharacterSet()
{
    QFETCH(QString, charset);
    QFETCH(QString, collation);
    QSqlQuery q(db);
    // The collation of the column and the default of the table are read separately because they
    // may differ. If the row can't be read, the test ends here with the table untouched.
    QVERIFY(q.exec(QStringLiteral("SELECT c.character_set_name, c.collation_name, t.table_collation FROM information_schema.columns c "
                                  "JOIN information_schema.tables t USING (table_schema, table_name) "
                                  "WHERE c.table_schema = DATABASE() AND c.table_name = 'people' AND c.column_name = 'surname'"))
            && q.next());
    // Restoring in a destructor covers the early return of a failed QVERIFY or QCOMPARE too, so
    // later tests find the table as it was. CONVERT sets the table default along with the columns,
    // hence the second statement: run first, its effect would be overwritten.
    struct Restore {
        QSqlDatabase db;
        QString charset, columns, table;
        ~Restore()
        {
            exec(db, QStringLiteral("ALTER TABLE people CONVERT TO CHARACTER SET %1 COLLATE %2").arg(charset, columns));
            exec(db, QStringLiteral("ALTER TABLE people COLLATE %1").arg(table));
        }
    } restore{db, q.value(0).toString(), q.value(1).toString(), q.value(2).toString()};
    // Runs only once the restore object exists, so even a conversion that fails is followed by the
    // way back.
    QVERIFY(exec(db, QStringLiteral("ALTER TABLE people CONVERT TO CHARACTER SET %1 COLLATE %2").arg(charset, collation)));
    OrderModel reader(db);
    QScopedPointer<QStandardItemModel> m(reader.segmentOrders(QDate(2030, 3, 15), 1, 0));
    QStringList people;
    for (const QStringList &row : rows(m.data()))
        people << row.at(0);
    QCOMPARE(people, (QStringList{"Hudák Peter *[12]", "Chovan Ján *[14]", "Nová Jana *[11]", "Nová Jana *[11]", "Veľká Eva *[0]"}));
}

void TestOrderModel::branchDateOrders()
{
    OrderModel reader(db);
    // Everybody, by personal number: the deleted person and the orders outside the month are
    // left out; a sum over a million keeps two decimals.
    QScopedPointer<QStandardItemModel> m(reader.branchDateOrders(March1, March31, 0));
    // Both count columns hold summed quantities, not numbers of orders: person 11 has four orders
    // in March with 2 + 1 + 1 + 1 = 5 pieces. Person 12 has 3 x 4.20 + 200 x 9000.00 = 1800012.60.
    // Tichý is absent, since without a branch only people with orders are listed.
    QCOMPARE(rows(m.data()), (QList<QStringList>{{"0", "", "Veľká Eva", "1", "1", "4.20"},
                                                  {"11", "P11", "Nová Jana", "5", "5", "17.40"},
                                                  {"12", "P12", "Hudák Peter", "203", "203", "1800012.60"},
                                                  {"14", "", "Chovan Ján", "2", "2", "8.40"},
                                                  {"15", "", "", "1", "1", "3.50"}}));
    QCOMPARE(m->index(2, 5).data(OrderModel::MoneyRole).toDouble(), 1800012.60);

    // One branch: every active member, those without orders with zeros; the branch of the
    // item plays no part (Hudák's feast was for branch 8).
    m.reset(reader.branchDateOrders(March1, March31, 7));
    // Veľká and Chovan belong to branch 8 and drop out.
    QCOMPARE(rows(m.data()), (QList<QStringList>{{"11", "P11", "Nová Jana", "5", "5", "17.40"},
                                                  {"12", "P12", "Hudák Peter", "203", "203", "1800012.60"},
                                                  {"15", "", "", "1", "1", "3.50"},
                                                  {"17", "P17", "Tichý Karol", "0", "0", "0.00"}}));
    m.reset(reader.branchDateOrders(QDate(2030, 5, 1), QDate(2030, 5, 31), 0));
    QCOMPARE(m->rowCount(), 0);
}

void TestOrderModel::accessLimitsPeople()
{
    struct Case
    {
        CateringAccess access;
        int bid;
        QStringList pids;
    };
    // Admin 0 sees everybody with orders, like a reader on which setAccess() was never called.
    // Branch and access narrow the list together: branch 7 alone has four people, admin 5 keeps
    // one of them. No access stays empty even when a branch is named.
    const QList<Case> cases{
        {CateringAccess::admin(db, 0), 0, {"0", "11", "12", "14", "15"}},
        {CateringAccess::admin(db, 1), 0, {}},  // looks after nobody
        {CateringAccess::admin(db, 5), 0, {"11"}},
        {CateringAccess::admin(db, 5), 7, {"11"}},
        {CateringAccess::none(), 0, {}},
        {CateringAccess::none(), 7, {}},
    };
    for (const Case &c : cases) {
        OrderModel reader(db);
        reader.setAccess(c.access);
        QScopedPointer<QStandardItemModel> m(reader.branchDateOrders(March1, March31, c.bid));
        QStringList pids;
        for (int r = 0; r < m->rowCount(); ++r)
            pids << m->index(r, 0).data().toString();
        QCOMPARE(pids, c.pids);
    }
    OrderModel reader(db);
    reader.setAccess(CateringAccess::admin(db, 5));
    // The limit holds for the other queries as well: of the five rows of item 102, the two of
    // person 1 remain.
    reader.orderPeopleList(102);
    QCOMPARE(rows(&reader), (QList<QStringList>{{"11", "Jana Nová", "1"}, {"11", "Jana Nová", "1"}}));
    // Person 2 does have orders in March (7 and 12), so the empty result comes from the access
    // limit and not from missing data.
    QScopedPointer<QStandardItemModel> m(reader.personDateOrders(March1, March31, 2));
    QCOMPARE(m->rowCount(), 0);
    m.reset(reader.personDateOrders(March1, March31, 1));
    QCOMPARE(m->rowCount(), 4);
}

void TestOrderModel::failuresGiveEmptyModels()
{
    // A cloned connection copies the settings but is not opened, so every query on it fails
    // without disturbing the shared one.
    QSqlDatabase closed = QSqlDatabase::cloneDatabase(db, QStringLiteral("closed"));
    {
        OrderModel reader(closed);
        reader.orderPeopleList(102);
        QCOMPARE(reader.rowCount(), 0);
        // A failed query still returns a model object, not null, so the row count can be asked for
        // directly.
        QScopedPointer<QStandardItemModel> m(reader.personDateOrders(March1, March31, 1));
        QCOMPARE(m->rowCount(), 0);
        // On the open connection this call gives three rows and the branch query below gives four,
        // so zero here is the effect of the failure.
        m.reset(reader.segmentOrders(March1, 1, 7));
        QCOMPARE(m->rowCount(), 0);
        m.reset(reader.branchDateOrders(March1, March31, 7));
        QCOMPARE(m->rowCount(), 0);
    }
    QSqlDatabase::removeDatabase(QStringLiteral("closed"));
}

// The guiless main needs no display, as the models are only read as data. The moc file is included
// because the Q_OBJECT class is defined in this source and not in a header.
QTEST_GUILESS_MAIN(TestOrderModel)
#include "tst_ordermodel.moc"
