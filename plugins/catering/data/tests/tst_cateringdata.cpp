// The catering data library on the private MariaDB: menu queries, orders (also from two
// connections at once), suppliers, positions, settings and rights.
#include "alergenrepository.h"
#include "cateringmodels.h"
#include "cateringaccess.h"
#include "cateringfailure.h"
#include "cateringglob.h"
#include "foodcsv.h"
#include "foodrepository.h"
#include "orderablerepository.h"
#include "orderrepository.h"
#include "peoplemodel.h"
#include "schemasetup.h"
#include "segmentrepository.h"
#include "settingsrepository.h"
#include "supplierrepository.h"
#include "testdatabase.h"
#include "typerepository.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardItemModel>
#include <future>
#include <QThread>

using namespace TestDb;
using Rivavada::PeopleModel;
using Rivavada::PeopleProxyModel;

namespace {
// The week around this day runs from Monday 11 to Sunday 17 March 2030. Cases count on that:
// Day.addDays(-3) is the Monday, Day.addDays(-4) and Day.addDays(4) fall just outside the week.
const QDate Day(2030, 3, 14);  // a Thursday

// Reads the texts of the given columns of one row, in the order of cols. The model must hold an
// item in each asked cell: item() returns null for an empty one and the text() call would crash.
QStringList rowTexts(QStandardItemModel *m, int row, const QList<int> &cols)
{
    QStringList out;
    for (int c : cols)
        out << m->item(row, c)->text();
    return out;
}
} // namespace

// Runs the catering repositories and models against one real database. QtTest calls initTestCase()
// once, then init() before each case and each data row, and the cases in the order they are
// declared. They share the connection and the fixture rows, so a case that changes fixture tables
// which init() does not reset has to put them back itself.
class TestCateringData : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void dayMenuRowsInOrder();
    void menuWidgetWeekAndPerson();
    void personDayMenuTotals();
    void weekMenuTakesLockedItemsOfEveryDay();
    void foodAddFallsBackToNewId();
    void orderCases_data();
    void orderCases();
    void twoConnectionsNeverPassTheLimit();
    void copyDayTakesTheSharedItemsOnce();
    void rightsFailClosed();
    void peopleOfTheWeek();
    void allergensOfAFood();
    void suppliersSaveAndRefuseDelete();
    void positionsStayWithoutGaps();
    void usedSegmentAndTypeAreRefused();
    void settingsDefaultsAndPatterns();
    void csvRowReader_data();
    void csvRowReader();
    void csvExportReadBackAndReimport();
    void csvImportSummary();
    void csvImportFindsFoodsAddedMeanwhile();
    void globMatchesWords_data();
    void globMatchesWords();

private:
    // Opened once in initTestCase() and used on the main thread alone. A QSqlDatabase connection
    // belongs to the thread that made it, so twoConnectionsNeverPassTheLimit() opens its own ones
    // by database name.
    QSqlDatabase db;
    // Rights of administrator 0, who is not restricted to branches or people. Repositories that
    // check rights refuse writes until setAccess() is called, so cases that are not about rights
    // pass this first.
    CateringAccess all;
    // What the repositories reported, one "title: text" entry for each failure. A case that
    // expects an exact list or count must start from an empty list; init() clears it, and a case
    // clears it again before a step whose reports it counts.
    QStringList messages;
};

// Creates the database with the current schema and the rows the cases refer to by fixed ids:
// branches 7 and 8, administrator 5, people 1 to 3, suppliers 2 and 3, foods 10 to 14. Changing
// one of these ids or names breaks expectations far below.
void TestCateringData::initTestCase()
{
    // Slovak writes a decimal comma. With this locale set, expected texts such as "12.90 €" also
    // show that the code formats prices with a dot whatever the locale is.
    QLocale::setDefault(QLocale(QLocale::Slovak, QLocale::Slovakia));
    db = TestDb::create(QStringLiteral("catering"));
    // Without a database the run either fails or is skipped, as mustHaveDatabase() decides. A skip
    // in initTestCase() skips the cases too, so none of them meets a closed connection.
    if (!db.isOpen()) {
        if (mustHaveDatabase())
            QFAIL(qPrintable(lastError()));
        QSKIP(qPrintable(lastError()));
    }
    QString error;
    QVERIFY2(SchemaSetup::createCurrent(db, &error), qPrintable(error));
    // Failures go into the list instead of to a user. The lambda holds this, which lives as long
    // as the run.
    CateringFailure::setSink([this](const QString &title, const QString &text) { messages << title + QLatin1String(": ") + text; });
    all = CateringAccess::admin(db, 0);

    QVERIFY(exec(db, "INSERT INTO branches (bid, name) VALUES (7, 'Žilina'), (8, 'Nitra')"));
    QVERIFY(exec(db, "INSERT INTO admins (aid, login, name, status) VALUES (5, 'jozo', 'Jozo', 2)"));
    // Administrator 5 gets branch 7 here and person 1 in `admins_people` below, and nothing of
    // branch 8. The checks of refused and permitted writes rest on this pair of links.
    QVERIFY(exec(db, "INSERT INTO bradm (bid, aid) VALUES (7, 5)"));
    // The pid differs from the uid on purpose of the checks: person 1 is shown as "[11] Nová
    // Jana", so a text built from the uid would be noticed. No beginning of employment is given.
    QVERIFY(exec(db, "INSERT INTO people (uid, pid, name, surname, status) VALUES (1, 11, 'Jana', 'Nová', 1), "
                     "(2, 12, 'Peter', 'Malý', 1), (3, 13, 'Eva', 'Veľká', 1)"));
    QVERIFY(exec(db, "INSERT INTO admins_people (aid, uid) VALUES (5, 1)"));
    // Suppliers: 2 with a shortcut serving branch 7, 3 without shortcut serving no branch.
    QVERIFY(exec(db, "INSERT INTO cat_suppliers (supplierID, name, deadline, shortcut, daysto) VALUES "
                     "(2, 'Jedáleň', '10:00', 'JD', 1), (3, 'Pekáreň', '10:00', NULL, 1)"));
    QVERIFY(exec(db, "INSERT INTO cat_supplierbranch (supplierID, bid) VALUES (2, 7), (3, NULL)"));
    // Foods 10, 11, 13 and 14 are of type 2, food 12 of type 1; food 13 alone comes from supplier
    // 3. Cases remove their own foods with foodID > 14, so a new fixture food needs an id up to
    // 14.
    QVERIFY(exec(db, "INSERT INTO cat_foods (foodID, typeID, supplierID, name, price) VALUES "
                     "(10, 2, 2, 'Guláš', 4.20), (11, 2, 2, 'Rizoto', 3.90), (12, 1, 2, 'Vývar', 1.10), "
                     "(13, 2, 3, 'Buchty', 2.50), (14, 2, 2, 'Halušky', 3.50)"));
}

// Orders go before the menu items they point to, and items before the extra segments they may use,
// so no delete has to remove a row still in use. Foods, allergens of foods, people, suppliers and
// `vars` are not touched here: a case that adds such rows cleans up after itself where later cases
// would see them.
void TestCateringData::init()
{
    // A failed case leaves its rows: every case starts from the fixture.
    for (const char *sql : {"DELETE FROM cat_orders", "DELETE FROM cat_orderables", "DELETE FROM cat_branchmails",
                            "DELETE FROM cat_promailsdelay", "DELETE FROM cat_segments WHERE segmentID > 1",
                            "UPDATE cat_segments SET position = 1", "DELETE FROM cat_types WHERE typeID > 2",
                            "UPDATE cat_types SET position = typeID, informative = 0"})
        QVERIFY(exec(db, sql));
    // Cleared last, so that a case which expects no messages sees only its own.
    messages.clear();
}

// Compares the whole day menu as texts, which fixes the row order too. Rows go by the type's
// position, then by the item's position; a heading has food id 0 and position 0. A food that is
// only available has no position and so stands above its heading, as Halušky does.
void TestCateringData::dayMenuRowsInOrder()
{
    // Branch 7, lunch: Guláš at 9, Rizoto at 10 (numbers, not texts) and again at 2 (another
    // lock, price and limit), Vývar at 1; Halušky only available; the other day and branch 8
    // never show.
    QVERIFY(exec(db, "INSERT INTO cat_orderables (orderableID, foodID, segmentID, bid, date, position, price, locked, `limit`) VALUES "
                     "(100, 10, 1, 7, ?, 9, 4.50, 1, 0), (101, 11, 1, 7, ?, 10, 3.90, 1, 5), (102, 12, 1, 7, ?, 1, 1.10, 1, 0), "
                     "(103, 10, 1, 8, ?, 1, 4.50, 0, 0), (104, 13, 1, NULL, ?, 1, 2.50, 1, 0), (105, 11, 1, 7, ?, 2, 3.50, 0, 7)",
                 {Day, Day, Day, Day, Day, Day}));
    // Guláš gets 2 + 1 = 3 from item 100. Rizoto gets 4 from item 101 and 1 from item 105,
    // together 5. The heading of their type shows 3 + 5 = 8.
    QVERIFY(exec(db, "INSERT INTO cat_orders (orderableID, uid, quantity) VALUES (100, 1, 2), (100, 2, 1), (101, 3, 4), (105, 1, 1)"));

    FoodRepository repo(db);
    // The caller owns the returned model. The pointer frees it at the end and m.reset() frees the
    // previous one on each new load.
    QScopedPointer<QStandardItemModel> m(repo.loadDayMenu(Day, 1, 7));
    QVERIFY(messages.isEmpty());
    const QList<int> cols{FoodRepository::ColFoodID, FoodRepository::ColTypePos, FoodRepository::ColName,
                          FoodRepository::ColOrderableID, FoodRepository::ColPosition, FoodRepository::ColLocked,
                          FoodRepository::ColPrice, FoodRepository::ColTotal, FoodRepository::ColShortcut,
                          FoodRepository::ColLimit};
    QList<QStringList> rows;
    for (int r = 0; r < m->rowCount(); ++r)
        rows << rowTexts(m.data(), r, cols);
    // The food entered twice: the orders of both items, every other value of the first item.
    const QList<QStringList> expected{
        {"0", "1", "Polievka", "", "0", "", "", "0", "", ""},
        {"12", "1", "Vývar", "102", "1", "1", "1.1", "", "JD", ""},
        {"14", "2", "Halušky", "", "", "", "3.5", "", "JD", ""},
        {"0", "2", "Hlavné jedlo", "", "0", "", "", "8", "", ""},
        {"10", "2", "Guláš", "100", "9", "1", "4.5", "3", "JD", ""},
        {"11", "2", "Rizoto", "101", "10", "1", "3.9", "5", "JD", "5"},
    };
    QCOMPARE(rows, expected);
    QCOMPARE(m->horizontalHeaderItem(FoodRepository::ColLimit)->toolTip(), QStringLiteral("Limit počtu objednávok (0 = bez limitu)"));

    // No branch: the shared item and the foods of suppliers linked without branch.
    m.reset(repo.loadDayMenu(Day, 1, 0));
    QStringList names;
    for (int r = 0; r < m->rowCount(); ++r)
        names << m->item(r, FoodRepository::ColName)->text();
    // Supplier 2 is linked to branch 7 alone, so its foods are not offered here. Buchty is below
    // the heading because shared item 104 has position 1 against the heading's 0.
    QCOMPARE(names, (QStringList{"Polievka", "Hlavné jedlo", "Buchty"}));
    QCOMPARE(m->item(2, FoodRepository::ColOrderableID)->text(), QStringLiteral("104"));

    // A day without items: the available foods (without position, above their header) and
    // the headers with totals 0.
    m.reset(repo.loadDayMenu(Day.addDays(1), 1, 7));
    // Two headings and the four foods of supplier 2, which serves branch 7. Buchty is missing: its
    // supplier is linked without a branch.
    QCOMPARE(m->rowCount(), 2 + 4);
    QCOMPARE(rowTexts(m.data(), 0, {0, 2}), (QStringList{"12", "Vývar"}));
    // Column 9 is the total. A heading shows "0" there when nothing is ordered, not an empty text.
    QCOMPARE(rowTexts(m.data(), 1, {0, 2, 9}), (QStringList{"0", "Polievka", "0"}));
    QVERIFY(exec(db, "DELETE FROM cat_orders"));
    QVERIFY(exec(db, "DELETE FROM cat_orderables"));
}

// Item ids run from 200 (Day - 4) to 208 (Day + 4), so 204 is the item of Day itself. Even offsets
// take food 13, odd ones food 10; item 204 is therefore Buchty, the food whose supplier has no
// shortcut.
void TestCateringData::menuWidgetWeekAndPerson()
{
    // Items on Day-4 .. Day+4: only the seven days around the Thursday count.
    for (int d = -4; d <= 4; ++d)
        QVERIFY(exec(db, "INSERT INTO cat_orderables (orderableID, foodID, segmentID, bid, date, position, price, locked) "
                         "VALUES (?, ?, 1, 7, ?, 1, 1.00, 0)",
                     {200 + d + 4, d % 2 ? 10 : 13, Day.addDays(d)}));
    // Two people order the same item. Without a person the total is 2 + 3 = 5; with person 1 as
    // the third argument it is that person's 2.
    QVERIFY(exec(db, "INSERT INTO cat_orders (orderableID, uid, quantity) VALUES (204, 1, 2), (204, 2, 3)"));
    FoodRepository repo(db);
    QScopedPointer<QStandardItemModel> m(repo.loadMenuWidgetMenu(Day, 7));
    // Seven items and two heading rows. Nine items were inserted, so a week one day too long at
    // either end would give ten rows.
    QCOMPARE(m->rowCount(), 7 + 2);
    QStringList dates;
    for (int r = 0; r < m->rowCount(); ++r)
        if (m->item(r, 0)->text() != QLatin1String("0"))
            dates << m->item(r, FoodRepository::ColDate)->text();
    // The count above fixes how many items are left; these two lines name the days that must be
    // gone, the 10th and the 18th.
    QVERIFY(!dates.contains(Day.addDays(-4).toString(Qt::ISODate)));
    QVERIFY(!dates.contains(Day.addDays(4).toString(Qt::ISODate)));
    // The item is looked up by its id, since its row depends on the headings. The start value -1
    // lets the check after the loop stop the case before item() is asked for a row that does not
    // exist.
    int row = -1;
    for (int r = 0; r < m->rowCount(); ++r)
        if (m->item(r, FoodRepository::ColOrderableID)->text() == QLatin1String("204"))
            row = r;
    QVERIFY(row >= 0);
    QCOMPARE(m->item(row, FoodRepository::ColTotal)->text(), QStringLiteral("5"));
    // A supplier without shortcut keeps the food's name.
    QCOMPARE(m->item(row, FoodRepository::ColName)->text(), QStringLiteral(" Buchty"));
    QVERIFY(m->item(0, FoodRepository::ColName)->font().bold());

    // The same week for person 1. Items of the week stay listed; just the totals are narrowed to
    // that person's orders.
    m.reset(repo.loadMenuWidgetMenu(Day, 7, 1));
    for (int r = 0; r < m->rowCount(); ++r)
        if (m->item(r, FoodRepository::ColOrderableID)->text() == QLatin1String("204"))
            QCOMPARE(m->item(r, FoodRepository::ColTotal)->text(), QStringLiteral("2"));
    QVERIFY(exec(db, "DELETE FROM cat_orders"));
    QVERIFY(exec(db, "DELETE FROM cat_orderables"));
}

// One person's menu for a day with prices summed up. Rows are found by the food id in column 0,
// and the last row is the grand total, which is why the loop below stops before it.
void TestCateringData::personDayMenuTotals()
{
    // Makes soups informative, so that Vývar, although on the menu, shows "0" in column 6. It is
    // set back at the end, and init() does the same if the case fails before that.
    QVERIFY(exec(db, "UPDATE cat_types SET informative = 1 WHERE typeID = 1"));
    QVERIFY(exec(db, "INSERT INTO cat_orderables (orderableID, foodID, segmentID, bid, date, position, price, locked) VALUES "
                     "(300, 10, 1, 7, ?, 2, 4.50, 1), (301, 12, 1, 7, ?, 1, 1.10, 1), (302, 11, 1, 7, ?, 3, 3.90, 1), "
                     "(303, 11, 1, 7, ?, 1, 3.00, 0)",
                 {Day, Day, Day, Day}));
    // Person 1 holds 2 of item 300, 1 of item 302 and 2 of item 303; the five portions of person 2
    // must not show. Rizoto counts with item 302 only, so the sum is 2 × 4.50 + 1 × 3.90 = 12.90
    // for 3 portions. Item 303 would have added 6.00.
    QVERIFY(exec(db, "INSERT INTO cat_orders (orderableID, uid, quantity) VALUES (300, 1, 2), (302, 1, 1), (302, 2, 5), (303, 1, 2)"));
    FoodRepository repo(db);
    QScopedPointer<QStandardItemModel> m(repo.loadPersonDayMenu(Day, 1, 1, 7));
    const QString sym = QStringLiteral("€");
    const int last = m->rowCount() - 1;
    QCOMPARE(m->rowCount(), 2 + 5 + 1);  // headers, the whole catalogue, totals
    QCOMPARE(m->item(last, 2)->text(), QStringLiteral("Celkom"));
    QCOMPARE(m->item(last, 9)->text(), QStringLiteral("3"));
    QCOMPARE(m->item(last, 10)->text(), QStringLiteral("12.90 ") + sym);
    for (int r = 0; r < last; ++r) {
        const QString food = m->item(r, 0)->text();
        if (food == QLatin1String("12"))  // informative type on the menu
            QCOMPARE(m->item(r, 6)->text(), QStringLiteral("0"));
        if (food == QLatin1String("13"))  // not on the menu
            QCOMPARE(m->item(r, 10)->text(), QStringLiteral("0.00 ") + sym);
        // Position does not decide which item stands for the food: 302 is shown with position 3
        // although 303 has position 1. Quantity and amount belong to the same item, 1 × 3.90.
        if (food == QLatin1String("11"))  // twice on the menu: its first item, as the dialog stores it
            QCOMPARE(rowTexts(m.data(), r, {3, 6, 7, 8, 9, 10}), (QStringList{"302", "3", "1", "3.9", "1", "3.90 " + sym}));
        // The heading of type 2 equals the grand total, because person 1 ordered nothing of type
        // 1.
        if (food == QLatin1String("0") && m->item(r, 1)->text() == QLatin1String("2"))
            QCOMPARE(m->item(r, 10)->text(), QStringLiteral("12.90 ") + sym);
    }
    QVERIFY(exec(db, "UPDATE cat_types SET informative = 0"));
    QVERIFY(exec(db, "DELETE FROM cat_orders"));
    QVERIFY(exec(db, "DELETE FROM cat_orderables"));
}

// The week menu is built from locked items and has a heading for each serving that has any. Dinner
// on Monday is open, so it yields neither item nor heading, and four rows remain: two headings
// with one item each.
void TestCateringData::weekMenuTakesLockedItemsOfEveryDay()
{
    // A second segment is needed to tell servings of one day apart. Its items are deleted before
    // it at the end of the case.
    QVERIFY(exec(db, "INSERT INTO cat_segments (segmentID, name, start, stop, position) VALUES (2, 'večera', '17:00', '19:00', 2)"));
    // Monday: lunch locked, dinner open; Sunday (the last day): dinner locked.
    const QDate monday = Day.addDays(-3);
    QVERIFY(exec(db, "INSERT INTO cat_orderables (orderableID, foodID, segmentID, bid, date, position, price, locked) VALUES "
                     "(400, 10, 1, 7, ?, 1, 4.50, 1), (401, 11, 2, 7, ?, 1, 3.90, 0), (402, 11, 2, 7, ?, 1, 3.90, 1)",
                 {monday, monday, monday.addDays(6)}));
    FoodRepository repo(db);
    QScopedPointer<QStandardItemModel> m(repo.loadWeekMenu(monday, 7));
    QCOMPARE(m->rowCount(), 4);
    // Only the beginning of the heading is compared: segment name, date without leading zeros,
    // dash. The rest of the text is left open.
    QVERIFY(m->item(0, 0)->text().startsWith(QStringLiteral("obed 11.3.2030 - ")));
    QCOMPARE(m->item(1, 2)->text(), QStringLiteral("JD Guláš"));
    // The price has two decimals and a dot here, while the day menu shows the same 4.50 as "4.5".
    QCOMPARE(m->item(1, 4)->text(), QStringLiteral("4.50 €"));
    QVERIFY(m->item(2, 0)->text().startsWith(QStringLiteral("večera 17.3.2030 - ")));
    QCOMPARE(m->item(3, 2)->text(), QStringLiteral("JD Rizoto"));
    // A food without supplier shortcut has neither name nor price and counts as a heading: the
    // last item of the week, it goes with its day's heading.
    QVERIFY(exec(db, "UPDATE cat_orderables SET foodID = 13 WHERE orderableID = 402"));
    m.reset(repo.loadWeekMenu(monday, 7));
    QCOMPARE(m->rowCount(), 2);
    QCOMPARE(m->item(1, 2)->text(), QStringLiteral("JD Guláš"));
    QVERIFY(messages.isEmpty());

    // A failed statement is reported once for the week.
    QVERIFY(exec(db, "ALTER TABLE cat_segments RENAME TO cat_segments_away"));
    m.reset(repo.loadWeekMenu(monday, 7));
    // The table gets its name back before anything is compared. A failed QCOMPARE leaves the
    // function at once, and the cases after it would then run without `cat_segments`.
    QVERIFY(exec(db, "ALTER TABLE cat_segments_away RENAME TO cat_segments"));
    // On a failed statement the caller still gets a model, just an empty one, so it may ask for
    // rows without a null check.
    QCOMPARE(m->rowCount(), 0);
    QCOMPARE(messages, QStringList{QStringLiteral("Chyba databázy: Nepodarilo sa načítať menu!")});
    QVERIFY(exec(db, "DELETE FROM cat_orderables"));
    QVERIFY(exec(db, "DELETE FROM cat_segments WHERE segmentID = 2"));
}

// addFood() is given an id that Guláš already has. It must store the food under a new id, write
// that id back into the record and stay silent, since a taken id is not an error for the user.
void TestCateringData::foodAddFallsBackToNewId()
{
    FoodRepository repo(db);
    FoodRecord f;
    f.foodID = 10;  // taken
    f.typeID = 2;
    f.name = QStringLiteral("Kopia");
    f.price = 1.5;
    f.picture = QByteArray("jpeg");
    QVERIFY(repo.addFood(f));
    QVERIFY(f.foodID > 14);
    QVERIFY(messages.isEmpty());
    FoodRecord loaded = repo.loadFood(f.foodID);
    // The record names no supplier, and a food without one reads back with supplierID 0.
    QCOMPARE(loaded.supplierID, 0u);
    QVERIFY(loaded.picture.isEmpty());  // the fallback writes a picture only when chosen
    QCOMPARE(repo.loadLastfoodID(), f.foodID);
    // The food has to go here: init() leaves `cat_foods` alone, and later cases count foods.
    QVERIFY(repo.deleteFood(f.foodID));
    // An unknown id is answered with an empty record whose foodID is 0, and an unknown branch name
    // below with 0. Callers tell "not found" by that 0.
    QCOMPARE(repo.loadFood(12345).foodID, 0u);
    QCOMPARE(repo.loadBranchID(QStringLiteral("Nitra")), 8);
    QCOMPARE(repo.loadBranchID(QStringLiteral("nikde")), 0);
}

// Person 2 holds "others", person 1 holds "own" and then asks for "wanted" in total, not in
// addition. "available" is compared for refused rows only and "stored" for stored rows only; the
// other rows carry a filler there.
void TestCateringData::orderCases_data()
{
    QTest::addColumn<int>("limit");
    QTest::addColumn<int>("others");
    QTest::addColumn<int>("own");
    QTest::addColumn<int>("wanted");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("available");
    QTest::addColumn<int>("stored");

    // Limit 0 means no limit: 50 portions of others do not stand in the way of 9 more.
    QTest::newRow("no limit") << 0 << 50 << 0 << 9 << int(OrderRepository::Outcome::Stored) << 0 << 9;
    QTest::newRow("exactly the rest") << 10 << 7 << 0 << 3 << int(OrderRepository::Outcome::Stored) << 0 << 3;
    // 10 - 7 leaves 3, and 4 are wanted. Something is still free, so the outcome is LimitExceeded
    // together with the 3 that could be had.
    QTest::newRow("one over") << 10 << 7 << 0 << 4 << int(OrderRepository::Outcome::LimitExceeded) << 3 << 0;
    // 10 - 10 leaves nothing. This is LimitExhausted, a separate outcome from a wish that is
    // merely too large.
    QTest::newRow("exhausted") << 10 << 10 << 0 << 1 << int(OrderRepository::Outcome::LimitExhausted) << 0 << 0;
    // The person's earlier 5 portions are replaced, so they do not count: 10 - 3 leaves 7, and 7
    // fit. Counted in, they would leave only 2.
    QTest::newRow("own order not counted") << 10 << 3 << 5 << 7 << int(OrderRepository::Outcome::Stored) << 0 << 7;
    // The limit was lowered to 10 after others had ordered 12. Giving up the own order must still
    // work, although the item stays over its limit.
    QTest::newRow("cancel over a lowered limit") << 10 << 12 << 2 << 0 << int(OrderRepository::Outcome::Stored) << 0 << 0;
    // Going from 3 down to 1 is accepted for the same reason: the change does not make the excess
    // larger.
    QTest::newRow("lowered quantity over a lowered limit") << 10 << 12 << 3 << 1 << int(OrderRepository::Outcome::Stored) << 0 << 1;
    // Going from 1 up to 2 is refused, and the rest is given as 10 - 12 = -2. A caller has to
    // expect a negative number here. The person keeps the 1.
    QTest::newRow("raise over a lowered limit") << 10 << 12 << 1 << 2 << int(OrderRepository::Outcome::LimitExhausted) << -2 << 1;
    // No limit is set, so the quantity itself is what gets refused.
    QTest::newRow("quantity above 255") << 0 << 0 << 0 << 256 << int(OrderRepository::Outcome::Invalid) << 0 << 0;
}

// Sets up one item with the orders of the data row, stores person 1's order and then checks both
// the outcome and what the table holds.
void TestCateringData::orderCases()
{
    QFETCH(int, limit);
    QFETCH(int, others);
    QFETCH(int, own);
    QFETCH(int, wanted);
    QFETCH(int, status);
    QFETCH(int, available);
    QFETCH(int, stored);
    QVERIFY(exec(db, "INSERT INTO cat_orderables (orderableID, foodID, segmentID, bid, date, position, price, locked, `limit`) "
                     "VALUES (500, 10, 1, 7, ?, 1, 4.50, 1, ?)",
                 {Day, limit}));
    // With 0 no row is written, so the case starts from a missing order and not from an order of
    // quantity 0.
    if (others)
        QVERIFY(exec(db, "INSERT INTO cat_orders (orderableID, uid, quantity) VALUES (500, 2, ?)", {others}));
    // The text 'old' marks the earlier row. The check further down asks for the new text, so a row
    // that only had its quantity changed would be noticed.
    if (own)
        QVERIFY(exec(db, "INSERT INTO cat_orders (orderableID, uid, quantity, ordered) VALUES (500, 1, ?, 'old')", {own}));
    OrderRepository repo(db);
    repo.setAccess(all);
    OrderRecord o;
    o.orderableID = 500;
    o.uid = 1;
    o.quantity = uint(wanted);
    o.ordered = QStringLiteral("Tarvo-adminID: 1, 5.3.2024, 9:7:3");
    const OrderRepository::Outcome out = repo.storeOrder(o);
    QCOMPARE(int(out.status), status);
    if (status != int(OrderRepository::Outcome::Stored))
        QCOMPARE(out.available, available);
    // A refused change keeps what the person held; a stored one holds exactly the new row.
    const int expected = status == int(OrderRepository::Outcome::Stored) ? stored : own;
    // The sum is compared instead of one row, so an old row left beside the new one would show.
    // IFNULL turns "no rows" into 0, which is the expected value after a cancelled order.
    QCOMPARE(int(scalar(db, "SELECT IFNULL(SUM(quantity), 0) FROM cat_orders WHERE orderableID = 500 AND uid = 1")), expected);
    // Exactly one row must carry the new text and no delivery. A stored quantity of 0 is judged by
    // the sum above alone.
    if (status == int(OrderRepository::Outcome::Stored) && stored > 0) {
        QCOMPARE(scalar(db, "SELECT COUNT(*) FROM cat_orders WHERE orderableID = 500 AND uid = 1 AND delivered IS NULL "
                            "AND ordered = 'Tarvo-adminID: 1, 5.3.2024, 9:7:3'"),
                 1);
    }
    // The plain check as the dialog's message uses it.
    int remaining = 0, lmt = -1;
    // The result tells that the limit could be read, not that the order fits: it is true for the
    // refused data rows as well. lmt starts at -1, so a limit of 0 must really have been written
    // by the call.
    QVERIFY(repo.checkOrderableLimit(o, &remaining, &lmt));
    QCOMPARE(lmt, limit);
    QCOMPARE(repo.getFoodName(500), QStringLiteral("Guláš"));
    QVERIFY(exec(db, "DELETE FROM cat_orders"));
    QVERIFY(exec(db, "DELETE FROM cat_orderables"));
}

// Two threads order 3 portions each of an item limited to 5. Together that would be 6, so exactly
// one order may win. Checking the rest and writing the order must therefore be one step for the
// database; if both read "5 free" before either wrote, both would be stored.
void TestCateringData::twoConnectionsNeverPassTheLimit()
{
    QVERIFY(exec(db, "INSERT INTO cat_orderables (orderableID, foodID, segmentID, bid, date, position, price, locked, `limit`) "
                     "VALUES (600, 10, 1, 7, ?, 1, 4.50, 1, 5)",
                 {Day}));
    const QString name = db.databaseName();
    // Two people order 3 portions each at the same moment, many times over.
    for (int round = 0; round < 10; ++round) {
        // Each round starts without orders. Otherwise the winner of the round before would leave
        // just 2 free and both orders would be refused.
        QVERIFY(exec(db, "DELETE FROM cat_orders"));
        // Runs on its own thread. Name and round are copied into the lambda, and db is not used in
        // it, since that connection belongs to the main thread. Connection names are made unique
        // by person and round, such as "a0" and "b0".
        auto order = [name, round](const QString &conn, uint uid) {
            int status = -1;
            {
                // The inner block ends the life of the connection object and the repository that
                // uses it before removeDatabase() is called. Qt requires this: a connection still
                // referenced there is reported as in use and its queries stop working.
                QSqlDatabase c = TestDb::open(name, conn + QString::number(round));
                OrderRepository repo(c);
                repo.setAccess(CateringAccess::admin(c, 0));
                OrderRecord o;
                o.orderableID = 600;
                o.uid = uid;
                o.quantity = 3;
                status = int(repo.storeOrder(o).status);
                c.close();
            }
            QSqlDatabase::removeDatabase(conn + QString::number(round));
            return status;
        };
        // std::launch::async forces a real thread for each order. With the default policy the call
        // might wait for get(), and the orders would then run one after the other and prove
        // nothing.
        auto a = std::async(std::launch::async, order, QStringLiteral("a"), 1u);
        auto b = std::async(std::launch::async, order, QStringLiteral("b"), 2u);
        // Both results are awaited before the table is read, so the sum covers the two finished
        // orders.
        const int sa = a.get(), sb = b.get();
        QVERIFY(scalar(db, "SELECT SUM(quantity) FROM cat_orders WHERE orderableID = 600") <= 5);
        // One stored order of 3 leaves 2, too few for the other. The sum alone would also be
        // satisfied if both were refused, so the number of winners is checked too. Which of the
        // two wins is left open.
        QCOMPARE(int(sa == int(OrderRepository::Outcome::Stored)) + int(sb == int(OrderRepository::Outcome::Stored)), 1);
    }
    QVERIFY(exec(db, "DELETE FROM cat_orders"));
    QVERIFY(exec(db, "DELETE FROM cat_orderables"));
}

void TestCateringData::copyDayTakesTheSharedItemsOnce()
{
    // Guláš is a lunch item and Rizoto a dinner item; the copy has to keep the segment of each.
    QVERIFY(exec(db, "INSERT INTO cat_segments (segmentID, name, position) VALUES (2, 'večera', 2)"));
    // Day: branch 7 has Guláš (lunch, limit 5, locked) and Rizoto (dinner); shared Buchty; branch 8 Vývar.
    // Target: branch 7 has Guláš for lunch already.
    QVERIFY(exec(db, "INSERT INTO cat_orderables (foodID, segmentID, bid, date, position, price, locked, `limit`) VALUES "
                     "(10, 1, 7, ?, 1, 4.5, 1, 5), (11, 2, 7, ?, 1, 3.9, 1, 0), (13, 1, NULL, ?, 1, 2.5, 1, 0), "
                     "(12, 1, 8, ?, 1, 1.1, 0, 0), (10, 1, 7, ?, 1, 4.5, 0, 0)",
                 {Day, Day, Day, Day, Day.addDays(7)}));
    OrderableRepository items(db);
    items.setAccess(all);
    // Branch 7's Rizoto and the shared Buchty (as shared); Guláš is there already; branch 8 not.
    QCOMPARE(items.copyDay(Day, Day.addDays(7), 7), 2);
    // The Guláš that was already on the target day and the two copied items.
    QCOMPARE(scalar(db, "SELECT COUNT(*) FROM cat_orderables WHERE date = ?", {Day.addDays(7)}), 3);
    // The source item was locked, the copy is open again: a copied day can still be ordered from
    // and changed.
    QCOMPARE(scalar(db, "SELECT COUNT(*) FROM cat_orderables WHERE date = ? AND foodID = 11 AND segmentID = 2 AND bid = 7 "
                        "AND locked = 0 AND `limit` = 0",
                    {Day.addDays(7)}),
             1);
    // The copy stays shared, with bid NULL, and does not become an item of branch 7. "IS NULL" is
    // needed, since "= NULL" matches no row in SQL.
    QCOMPARE(scalar(db, "SELECT COUNT(*) FROM cat_orderables WHERE date = ? AND bid IS NULL AND foodID = 13", {Day.addDays(7)}), 1);
    // Copied again (or from the shared menu): nothing twice.
    QCOMPARE(items.copyDay(Day, Day.addDays(7), 7), 0);
    // The shared Buchty came along with the copy for branch 7, so copying the shared menu
    // afterwards finds it there.
    QCOMPARE(items.copyDay(Day, Day.addDays(7), 0), 0);
    QCOMPARE(scalar(db, "SELECT COUNT(*) FROM cat_orderables WHERE date = ?", {Day.addDays(7)}), 3);
    // The shared menu alone copies only the shared items.
    QCOMPARE(items.copyDay(Day, Day.addDays(8), 0), 1);
    QCOMPARE(scalar(db, "SELECT COUNT(*) FROM cat_orderables WHERE date = ? AND bid IS NULL AND foodID = 13", {Day.addDays(8)}), 1);
    // An administrator of branch 7 adds nothing to branch 8 (its shared item only).
    items.setAccess(CateringAccess::admin(db, 5));
    // The call does not fail as a whole. Vývar of branch 8 is left out and the result counts just
    // the shared Buchty that was written.
    QCOMPARE(items.copyDay(Day, Day.addDays(9), 8), 1);
    QCOMPARE(scalar(db, "SELECT COUNT(*) FROM cat_orderables WHERE date = ? AND bid = 8", {Day.addDays(9)}), 0);
}

void TestCateringData::peopleOfTheWeek()
{
    // The week of Day: Monday 11 to Sunday 17 March 2030. People 1 to 3 of the fixture have no
    // beginning of employment and are never listed.
    const auto at = [](int d) { return QDateTime(QDate(2030, 3, d), QTime(0, 0)).toSecsSinceEpoch(); };
    // `begin` and `end` are seconds since the epoch at local midnight; an `end` of 0 or NULL means
    // open-ended. For the week from the 11th to the 17th: 20 is employed throughout, 21 ends on
    // the Monday and still counts, 22 ended the day before, 23 begins the Monday after, 24 begins
    // on Wednesday, 25 has status 0 and is left out.
    QVERIFY(exec(db, "INSERT INTO people (uid, pid, name, surname, status, `begin`, `end`) VALUES "
                     "(20, 20, 'Fghij', 'Abcde', 1, ?, 0), (21, 21, 'Mnopq', 'Klabc', 1, ?, ?), (22, 22, 'Rst', 'Gone', 1, ?, ?), "
                     "(23, 23, 'Uvw', 'Later', 1, ?, NULL), (24, 24, 'Xyz', 'Midweek', 1, ?, NULL), (25, 25, 'Del', 'Deleted', 0, ?, 0)",
                 {at(1), at(1), at(11), at(1), at(10), at(18), at(13), at(1)}));
    // The administrator's people and the branch's people are separate links. Person 24 is looked
    // after by administrator 5 but belongs to branch 8, so asking for administrator 5 and branch 7
    // together leaves person 20.
    QVERIFY(exec(db, "INSERT INTO admins_people (aid, uid) VALUES (5, 20), (5, 24)"));
    QVERIFY(exec(db, "INSERT INTO brape (bid, uid) VALUES (7, 20), (7, 21), (8, 24)"));
    const auto listed = [](const PeopleModel &m) {
        QStringList out;
        for (int r = 0; r < m.rowCount(); ++r)
            out << m.index(r, 0).data().toString();
        return out.join(QLatin1Char(','));
    };
    PeopleModel m(db);
    // One question to the model and its answer: any day of the week, the administrator, the branch
    // (0 for no restriction by branch), the uids in list order and the number of columns. Columns
    // grow from 4 to 6 only in the case where both an administrator and a branch restrict the
    // list.
    struct Case
    {
        QDate week;
        uint aid, bid;
        const char *uids;
        int columns;
    };
    // Only the administrator 0 looks after everybody: 1 is restricted like any other.
    for (const Case &c : {Case{Day, 0, 0, "20,21,24", 4}, Case{QDate(2030, 3, 17), 0, 0, "20,21,24", 4},
                          Case{QDate(2030, 3, 11), 0, 7, "20,21", 4}, Case{Day, 5, 0, "20,24", 4}, Case{Day, 5, 7, "20", 6},
                          Case{Day, 1, 0, "", 4}, Case{QDate(2030, 3, 18), 0, 0, "20,23,24", 4}}) {
        // The week has to be set before the query that reads it. The 11th, 14th and 17th name the
        // same week; with the 18th person 21 drops out and person 23 comes in.
        m.setWeekDate(c.week);
        m.tableQuery(c.aid, c.bid);
        QCOMPARE(listed(m), QString::fromLatin1(c.uids));
        QCOMPARE(m.columnCount(), c.columns);
    }
    m.setWeekDate(Day);
    m.tableQuery(5, 7);
    // Surname before first name, with the number in brackets. In this doubly restricted list
    // columns 2 and 3 carry the administrator and the branch.
    QCOMPARE(m.index(0, 1).data().toString(), QStringLiteral("[20] Abcde Fghij"));
    QCOMPARE(m.index(0, 2).data().toUInt(), 5u);
    QCOMPARE(m.index(0, 3).data().toUInt(), 7u);
    QCOMPARE(m.headerData(1, Qt::Horizontal).toString(), QStringLiteral("name"));

    // The unrestricted list is loaded again, because the employment questions below are answered
    // for listed people only: now 20, 21 and 24.
    m.tableQuery(0, 0);
    // The last argument is a number of days from the date. Person 24 begins on the 13th: one day
    // from the 11th misses it, seven days reach it. Both ends count, so person 21 is still
    // employed on the 11th, the last day, and no longer on the 12th.
    QVERIFY(!m.isEmployedWithin(24, QDate(2030, 3, 11), 1));
    QVERIFY(m.isEmployedWithin(24, QDate(2030, 3, 11), 7));
    QVERIFY(m.isEmployedWithin(24, QDate(2030, 3, 13), 1));
    QVERIFY(m.isEmployedWithin(21, QDate(2030, 3, 11), 1));
    QVERIFY(!m.isEmployedWithin(21, QDate(2030, 3, 12), 1));
    QVERIFY(!m.isEmployedWithin(22, QDate(2030, 3, 11), 7));  // not listed
    QVERIFY(m.employmentPeriodText(20).endsWith(QStringLiteral(" - neurčito")));
    QCOMPARE(m.employmentPeriodText(21), QStringLiteral("01.03.2030 - 11.03.2030"));
    QVERIFY(m.employmentPeriodText(22).isEmpty());
    // Person 1 is not in the list and is still found, so this name does not depend on the loaded
    // week. An unknown uid gives an empty text.
    QCOMPARE(m.loadPerson(1), QStringLiteral("[11] Nová Jana"));
    QVERIFY(m.loadPerson(999).isEmpty());

    // Words of the filter over the name and column 2, in any letter case.
    PeopleProxyModel filter;
    filter.setSourceModel(&m);
    QCOMPARE(filter.columnCount(), m.columnCount());
    for (const auto &c : QList<QPair<QString, int>>{{"abc", 2}, {"ABC", 2}, {"abc fgh", 1}, {"abc  fgh", 1}, {"", 3},
                                                     {"[2?]", 3}, {QString::number(at(13)), 1}}) {
        // "abc" is in Abcde and Klabc, so 2 people stay; "abc fgh" needs both words and leaves
        // Abcde Fghij. A doubled blank adds no extra word, and an empty filter keeps all 3. The
        // number of the last pair is the beginning of person 24, found through column 2.
        filter.textCatcher(c.first);
        QCOMPARE(filter.rowCount(), c.second);
    }
    // The links go before the people they point to. The bound uid >= 20 spares the fixture's
    // people 1 to 3 and the link from administrator 5 to person 1.
    QVERIFY(exec(db, "DELETE FROM brape"));
    QVERIFY(exec(db, "DELETE FROM admins_people WHERE uid >= 20"));
    QVERIFY(exec(db, "DELETE FROM people WHERE uid >= 20"));
}

void TestCateringData::allergensOfAFood()
{
    // Entered as 7, then 1, so the expected "1,7" comes from the list's order and not from the
    // order of entry.
    QVERIFY(exec(db, "INSERT INTO cat_foodalergen (foodID, alergenID) VALUES (10, 7), (10, 1)"));
    AlergenModel m(db);
    QCOMPARE(m.loadFoodAlergens(10).size(), 2);
    QVERIFY(m.loadFoodAlergens(11).isEmpty());
    // Every allergen in id order, the food's ticked (one value for both of the statement's places).
    for (uint food : {10u, 0u}) {
        QScopedPointer<QStandardItemModel> list(m.checkableAlergens(food));
        QCOMPARE(list->rowCount(), 14);
        QStringList ticked;
        for (int r = 0; r < list->rowCount(); ++r) {
            // The schema brings 14 allergens with ids 1 to 14, so row r holds id r + 1.
            QCOMPARE(list->item(r, 1)->text().toInt(), r + 1);
            if (list->item(r, 0)->checkState() == Qt::Checked)
                ticked << list->item(r, 1)->text();
        }
        // Food 0 stands for a food not stored yet: the list is complete and nothing is ticked.
        QCOMPARE(ticked.join(QLatin1Char(',')), food ? QStringLiteral("1,7") : QString());
    }
    QVERIFY(exec(db, "DELETE FROM cat_foodalergen"));
}

// Goes through the repositories with missing, partial and sufficient rights. After a refusal the
// tables are counted too, since a false result alone would not show that nothing was written.
void TestCateringData::rightsFailClosed()
{
    // setAccess() is left out here on purpose: a new repository has no rights, so forgetting the
    // call leads to refusals and not to free access.
    OrderableRepository items(db);
    OrderableRecord r;
    r.foodID = 10;
    r.segmentID = 1;
    r.bid = 7;
    r.date = Day;
    r.price = 1;
    // Without an administrator nothing is written.
    QVERIFY(!items.addOrderable(r));
    QVERIFY(!items.updateLock(Day, 1, 0, true));
    // Administrator 5 manages branch 7 and person 1 only.
    items.setAccess(CateringAccess::admin(db, 5));
    QVERIFY(items.addOrderable(r));
    r.bid = 8;
    QVERIFY(!items.addOrderable(r));
    // Branch 0 means an item shared by the branches, stored as NULL. Administrator 5 may add one
    // without managing every branch.
    r.bid = 0;
    QVERIFY(items.addOrderable(r));
    QCOMPARE(scalar(db, "SELECT COUNT(*) FROM cat_orderables"), 2);
    // Asking for branch 7 gives its own item and the shared one; asking for branch 0 gives the
    // shared one alone, whose NULL is read back as 0.
    QCOMPARE(items.loadByDate(Day, 7).size(), 2);
    QCOMPARE(items.loadByDate(Day, 0).size(), 1);
    QCOMPARE(items.loadByDate(Day, 0).first().bid, 0u);
    // r still describes the shared item of food 10, which is on that day already.
    QVERIFY(!items.isFoodFree(r));
    QCOMPARE(items.maxDate(7), Day);
    // The shared item on Day does not count for branch 8, which has no item of its own. An invalid
    // date means "none".
    QVERIFY(!items.maxDate(8).isValid());
    // With the third argument true the administrator may not lock items, not even in branch 7,
    // which he manages.
    items.setAccess(CateringAccess::admin(db, 5, true));
    QVERIFY(!items.updateLock(Day, 1, 7, true));
    // Covers both attempts to lock, the one without rights at the start and this one.
    QCOMPARE(scalar(db, "SELECT COUNT(*) FROM cat_orderables WHERE locked = 1"), 0);

    const qint64 item = scalar(db, "SELECT orderableID FROM cat_orderables WHERE bid = 7");
    OrderRepository orders(db);
    orders.setAccess(CateringAccess::admin(db, 5));
    OrderRecord o;
    o.orderableID = uint(item);
    o.quantity = 1;
    o.uid = 2;  // not his person
    // The item is one of his branch, yet the order is refused: the right to the person is needed
    // as well.
    QCOMPARE(orders.storeOrder(o).status, OrderRepository::Outcome::NotAllowed);
    o.uid = 1;
    QCOMPARE(orders.storeOrder(o).status, OrderRepository::Outcome::Stored);
    // The very order that was just stored is refused once the rights are taken away, so they are
    // looked at on each call.
    orders.setAccess(CateringAccess::none());
    QCOMPARE(orders.storeOrder(o).status, OrderRepository::Outcome::NotAllowed);

    SupplierRepository suppliers(db);
    QVERIFY(!suppliers.addBranchMail(7, QStringLiteral("a@b.sk")));
    suppliers.setAccess(CateringAccess::admin(db, 5));
    QVERIFY(suppliers.addBranchMail(7, QStringLiteral("a@b.sk")));
    QVERIFY(!suppliers.addBranchMail(8, QStringLiteral("a@b.sk")));
    QVERIFY(!suppliers.addSupplierBranch(2, 8));
    const qint64 mail = scalar(db, "SELECT branchMailID FROM cat_branchmails WHERE bid = 7");
    // A stored address is named by its id alone, so the repository has to find out its branch
    // before it can judge the right. Administrator 6 has no link to branch 7.
    suppliers.setAccess(CateringAccess::admin(db, 6));
    QVERIFY(!suppliers.deleteBranchMail(uint(mail)));
    QCOMPARE(scalar(db, "SELECT COUNT(*) FROM cat_branchmails"), 1);
    QVERIFY(exec(db, "DELETE FROM cat_branchmails"));
    QVERIFY(exec(db, "DELETE FROM cat_orders"));
    QVERIFY(exec(db, "DELETE FROM cat_orderables"));

    // The branch list: every branch for 0; the branches of `bradm` for the others, 1 too.
    for (const auto &[aid, enabled] : QList<QPair<uint, QString>>{{0, "1,1,1"}, {1, "1,0,0"}, {5, "1,1,0"}}) {
        // Branches that may not be chosen stay in the list as disabled rows. Administrator 1 has
        // no entry in `bradm` and is treated like any other; only 0 is exempt.
        BranchModel branches(db, aid, true);
        QScopedPointer<QStandardItemModel> m(branches.adminBranches());
        QStringList states;
        for (int r = 0; r < m->rowCount(); ++r)
            states << QString::number(m->item(r, 1)->isEnabled());
        QCOMPARE(states.join(QLatin1Char(',')), enabled);
    }
}

// Follows one supplier from the first save through addresses, link and send time to its deletion.
// s keeps the id that the first save writes into it, so later saves change that supplier instead
// of adding another.
void TestCateringData::suppliersSaveAndRefuseDelete()
{
    SupplierRepository repo(db);
    repo.setAccess(all);
    SupplierRecord s;
    s.name = QString(70, QLatin1Char('N'));  // cut to the column, never dropped
    s.shortcut = QStringLiteral("ABCDEFG");
    s.deadline = QTime(9, 30);
    s.daysto = 2;
    QVERIFY(repo.saveSupplier(s, {QStringLiteral("objednavky@kuchyna.sk"), QStringLiteral("sef@kuchyna.sk")}));
    QVERIFY(s.supplierID > 3);
    const SupplierRecord loaded = repo.loadSupplier(s.supplierID);
    // 70 letters are cut to the 64 of the column, and "ABCDEFG" below to 5.
    QCOMPARE(loaded.name.size(), 64);
    QCOMPARE(loaded.shortcut, QStringLiteral("ABCDE"));
    QCOMPARE(loaded.deadline, QTime(9, 30));
    QCOMPARE(repo.loadLastSupplierID(), s.supplierID);
    // A second save replaces the addresses; a failing address undoes the whole save.
    QVERIFY(repo.saveSupplier(s, {QStringLiteral("nove@kuchyna.sk")}));
    // One row and not three: the address list is replaced as a whole, not added to.
    QCOMPARE(scalar(db, "SELECT COUNT(*) FROM cat_suppliermails WHERE supplierID = ?", {s.supplierID}), 1);
    // Makes the database refuse one chosen address. The save below gives a good address first, so
    // it fails after the row was changed, the old addresses were removed and a new one was
    // written.
    QVERIFY(exec(db, "CREATE TRIGGER cat_mail_fail BEFORE INSERT ON cat_suppliermails FOR EACH ROW "
                     "BEGIN IF NEW.mail = 'zle@kuchyna.sk' THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'test'; END IF; END"));
    s.name = QStringLiteral("Iné meno");
    QVERIFY(!repo.saveSupplier(s, {QStringLiteral("ok@kuchyna.sk"), QStringLiteral("zle@kuchyna.sk")}));
    // Dropped before the results are checked, so a failed comparison does not leave the trigger to
    // later cases.
    QVERIFY(exec(db, "DROP TRIGGER cat_mail_fail"));
    // The new name has 8 letters; a length of 64 means the old one is back. The old address below
    // shows the same for the address list.
    QCOMPARE(repo.loadSupplier(s.supplierID).name.size(), 64);
    QCOMPARE(scalar(db, "SELECT COUNT(*) FROM cat_suppliermails WHERE supplierID = ? AND mail = 'nove@kuchyna.sk'", {s.supplierID}), 1);

    // Links: twice to a branch is one row.
    QVERIFY(repo.addSupplierBranch(s.supplierID, 8));
    // A link that exists already is a success for the caller, although no row is added.
    QVERIFY(repo.addSupplierBranch(s.supplierID, 8));
    QCOMPARE(scalar(db, "SELECT COUNT(*) FROM cat_supplierbranch WHERE supplierID = ?", {s.supplierID}), 1);
    SupplierTime t;
    t.supplierID = s.supplierID;
    t.sendtime = QTime(10, 0);
    t.daysto = 1;
    // addTime() writes the new id into the object it is given, and loadTime() is then asked for
    // that id.
    QVERIFY(repo.addTime(&t));
    // loadTime() hands over an object that the caller must delete. For an unknown id it is not
    // null but an empty one with id 0, as the end of this case shows.
    QScopedPointer<SupplierTime> back(repo.loadTime(int(t.proMailDelayID)));
    QCOMPARE(back->sendtime, QTime(10, 0));

    // A supplier still linked to a branch is refused and keeps its addresses and send times.
    messages.clear();
    // Addresses and send times are removed together with the supplier in one transaction. When the
    // link makes the database refuse the supplier, the transaction has to bring them back, or a
    // supplier without addresses would remain.
    QVERIFY(!repo.deleteSupplier(s));
    QCOMPARE(messages.size(), 1);
    QVERIFY(messages.first().contains(QStringLiteral("Skúste najprv zrušiť priradenie strediska")));
    QCOMPARE(scalar(db, "SELECT COUNT(*) FROM cat_suppliermails WHERE supplierID = ?", {s.supplierID}), 1);
    QCOMPARE(scalar(db, "SELECT COUNT(*) FROM cat_promailsdelay WHERE supplierID = ?", {s.supplierID}), 1);
    // No transaction can start (an XA transaction holds the connection): nothing is deleted.
    messages.clear();
    // While an XA transaction is active on the connection, the server refuses to begin an ordinary
    // one. If deleteSupplier() went on regardless, its deletes would run without a transaction of
    // their own.
    QVERIFY(exec(db, "XA START 'held'"));
    QVERIFY(!repo.deleteSupplier(s));
    // Counted while the XA transaction is still open. Its rollback would undo any delete made
    // meanwhile, so a count taken later would show 1 in either case.
    const qint64 mailsHeld = scalar(db, "SELECT COUNT(*) FROM cat_suppliermails WHERE supplierID = ?", {s.supplierID});
    const qint64 timesHeld = scalar(db, "SELECT COUNT(*) FROM cat_promailsdelay WHERE supplierID = ?", {s.supplierID});
    // XA END must come before XA ROLLBACK. Both run before the comparisons, because a failed one
    // would leave the connection stuck in the held transaction for the cases after it.
    QVERIFY(exec(db, "XA END 'held'"));
    QVERIFY(exec(db, "XA ROLLBACK 'held'"));
    QCOMPARE(mailsHeld, 1);
    QCOMPARE(timesHeld, 1);
    QCOMPARE(messages.size(), 1);
    QVERIFY(messages.first().contains(QStringLiteral("Nepodarilo sa zmazať dodávateľa!")));
    // With the link gone nothing holds the supplier, and deleting it takes its send times along.
    QVERIFY(repo.deleteSupplierBranch(s.supplierID, 8));
    QVERIFY(repo.deleteSupplier(s));
    QCOMPARE(scalar(db, "SELECT COUNT(*) FROM cat_promailsdelay"), 0);
    QScopedPointer<SupplierTime> gone(repo.loadTime(int(t.proMailDelayID)));
    QCOMPARE(gone->proMailDelayID, 0u);

    // Addresses match as a whole.
    QVERIFY(SupplierRepository::isValidMail(QStringLiteral("a.b@c-d.sk")));
    // No dot in the domain, a blank inside, a second line, two addresses, no local part, a blank
    // at the end. Several of them contain a correct address, so a pattern that only searched
    // within the text would accept them.
    for (const char *bad : {"a@b", "x a@b.sk", "a@b.sk\nbcc@x.sk", "a@b.sk,c@d.sk", "@b.sk", "a@b.sk "})
        QVERIFY2(!SupplierRepository::isValidMail(QString::fromLatin1(bad)), bad);
}

// Types and segments keep positions 1, 2, 3 … without holes or doubles, whatever is inserted,
// moved or deleted. Each step is checked by listing the whole order.
void TestCateringData::positionsStayWithoutGaps()
{
    TypeRepository types(db);
    // Seed: Polievka 1, Hlavné jedlo 2. Add three more at the front, the middle and the end.
    TypeRecord a{0, QStringLiteral("A"), 0, 0}, b{0, QStringLiteral("B"), 0, 0}, c{0, QStringLiteral("C"), 0, 1};
    // A takes place 1 and pushes the two seeded types to 2 and 3. B then takes place 3 and pushes
    // Hlavné jedlo to 4. Place 99 is beyond the end and becomes 5.
    QVERIFY(types.saveType(a, 1));
    QVERIFY(types.saveType(b, 3));
    QVERIFY(types.saveType(c, 99));
    auto order = [this]() {
        QStringList out;
        QSqlQuery q(db);
        q.exec("SELECT CONCAT(position, ':', name) FROM cat_types ORDER BY position");
        while (q.next())
            out << q.value(0).toString();
        return out;
    };
    QCOMPARE(order(), (QStringList{"1:A", "2:Polievka", "3:B", "4:Hlavné jedlo", "5:C"}));
    // Move A down to 4, then delete B.
    a.name = QStringLiteral("A2");
    // A record with an id is moved, not added. A goes from 1 to 4, and those at 2, 3 and 4 each
    // come up by one; C at 5 stays.
    QVERIFY(types.saveType(a, 4));
    QCOMPARE(order(), (QStringList{"1:Polievka", "2:B", "3:Hlavné jedlo", "4:A2", "5:C"}));
    // B is at 2 by now. Those behind it at 3, 4 and 5 close the gap.
    QVERIFY(types.removeType(b.typeID));
    QCOMPARE(order(), (QStringList{"1:Polievka", "2:Hlavné jedlo", "3:A2", "4:C"}));
    QCOMPARE(types.loadType(c.typeID).informative, 1);
    QVERIFY(types.removeType(a.typeID));
    QVERIFY(types.removeType(c.typeID));

    SegmentRepository segments(db);
    SegmentRecord s1{0, QStringLiteral("raňajky"), QTime(7, 0), QTime(9, 0), 0};
    SegmentRecord s2{0, QStringLiteral("večera"), QTime(17, 0), QTime(19, 0), 0};
    // The seed has one segment, obed, which moves to 2 here. The next one goes in at 3, right
    // behind the last.
    QVERIFY(segments.saveSegment(s1, 1));
    QVERIFY(segments.saveSegment(s2, 3));
    // The comparison is made in SQL, since scalar() yields a number: 1 stands for equal.
    QCOMPARE(scalar(db, "SELECT GROUP_CONCAT(name ORDER BY position) = 'raňajky,obed,večera' FROM cat_segments"), 1);
    QVERIFY(segments.removeSegment(s1.segmentID));
    QCOMPARE(scalar(db, "SELECT GROUP_CONCAT(position ORDER BY position) = '1,2' FROM cat_segments"), 1);
    QCOMPARE(segments.loadSegment(s2.segmentID).start, QTime(17, 0));
    QVERIFY(segments.removeSegment(s2.segmentID));
}

// Rows still in use must not be deletable, and a refused delete must leave the positions as they
// were.
void TestCateringData::usedSegmentAndTypeAreRefused()
{
    QVERIFY(exec(db, "INSERT INTO cat_orderables (orderableID, foodID, segmentID, bid, date, position, price) VALUES (700, 10, 1, 7, ?, 1, 1)",
                 {Day}));
    SegmentRepository segments(db);
    QVERIFY(!segments.removeSegment(1));
    // The segment is there and still at position 1, so closing the gap did not outlive the refused
    // delete.
    QCOMPARE(scalar(db, "SELECT COUNT(*) FROM cat_segments WHERE segmentID = 1 AND position = 1"), 1);
    QVERIFY(messages.last().contains(QStringLiteral("Nepodarilo sa zmazať typ výdaja!")));
    TypeRepository types(db);
    // Type 2 is used by fixture foods, and no menu item is needed for the refusal.
    QVERIFY(!types.removeType(2));
    QCOMPARE(scalar(db, "SELECT GROUP_CONCAT(position ORDER BY position) = '1,2' FROM cat_types"), 1);
    AlergenRepository alergens(db);
    QVERIFY(alergens.addFoodAlergen(10, 3));
    // Giving a food the same allergen again succeeds and leaves one row.
    QVERIFY(alergens.addFoodAlergen(10, 3));
    QCOMPARE(scalar(db, "SELECT COUNT(*) FROM cat_foodalergen"), 1);
    // The allergen is refused as long as food 10 has it.
    QVERIFY(!alergens.deleteAlergen(3));
    QVERIFY(alergens.deleteAllFoodAlergen(10));
    OrderableRepository items(db);
    items.setAccess(all);
    QVERIFY(exec(db, "INSERT INTO cat_orders (orderableID, uid, quantity) VALUES (700, 1, 1)"));
    // An item with an order is kept; once the order is gone the same call succeeds.
    QVERIFY(!items.deleteOrderable(700));
    QVERIFY(exec(db, "DELETE FROM cat_orders"));
    QVERIFY(items.deleteOrderable(700));
}

void TestCateringData::settingsDefaultsAndPatterns()
{
    SettingsRepository s(db);
    // No such settings are stored yet, so these are the defaults. A missing key is an ordinary
    // state and reports nothing, as the check of messages below shows.
    QCOMPARE(s.loadCheckState(), 2222222);
    QCOMPARE(s.loadShownWeeks(), 4);
    QCOMPARE(s.loadOrderLimit(), 0);
    QVERIFY(!s.variableGet(QStringLiteral("cat_orderLimitEnabled")).toBool());
    QVERIFY(messages.isEmpty());
    // Keys match exactly: another case is another key.
    QVERIFY(exec(db, "INSERT INTO vars (name, value) VALUES ('CAT_SHOWNWEEKS', '9')"));
    QCOMPARE(s.loadShownWeeks(), 4);
    QVERIFY(exec(db, "DELETE FROM vars WHERE name = 'CAT_SHOWNWEEKS'"));
    // 0 is a real value here. A reader that took 0 for "not set" would return the default 2222222
    // again.
    QVERIFY(s.setCheckState(0));
    QCOMPARE(s.loadCheckState(), 0);
    QVERIFY(s.setShownWeeks(6));
    QCOMPARE(s.loadShownWeeks(), 6);
    QVERIFY(s.variableSetMultiple({{QStringLiteral("cat_x_1"), 1}, {QStringLiteral("catAx1"), 2}}));
    // "_" is a letter of the key, not a wildcard.
    QCOMPARE(s.variableGetMultiple(QStringLiteral("cat_x")).keys(), QStringList{QStringLiteral("cat_x_1")});
    // Deleting by pattern takes every key that contains the text, its "_", "%" and "!" as they are.
    QVERIFY(s.variableSetMultiple({{QStringLiteral("x_cat_x_y"), 3}, {QStringLiteral("cat!%x"), 4}}));
    QVERIFY(!s.variableDel(QStringLiteral("t_y"), true));
    // As a wildcard "at%" would take every key with "at" in it, such as "catAx1". Taken literally
    // it occurs in no key, and deleting nothing returns false.
    QVERIFY(!s.variableDel(QStringLiteral("at%"), true));
    // Removes "cat_x_1" and also "x_cat_x_y", where the text stands in the middle. "catAx1" stays,
    // because "_" does not match the A.
    QVERIFY(s.variableDel(QStringLiteral("cat_x"), true));
    QCOMPARE(scalar(db, "SELECT COUNT(*) FROM vars WHERE name IN ('catAx1', 'cat!%x')"), 2);
    QCOMPARE(scalar(db, "SELECT COUNT(*) FROM vars WHERE name IN ('cat_x_1', 'x_cat_x_y')"), 0);
    // Takes "cat!%x" alone. Both characters are literal; with "%" as a wildcard or "!" lost,
    // "catAx1" might go too.
    QVERIFY(s.variableDel(QStringLiteral("!%"), true));
    QCOMPARE(scalar(db, "SELECT COUNT(*) FROM vars WHERE name = 'cat!%x'"), 0);
    QCOMPARE(scalar(db, "SELECT COUNT(*) FROM vars WHERE name = 'catAx1'"), 1);
    QVERIFY(!s.variableDel(QStringLiteral("missing")));
    // An empty list of keys gives an empty result and not every setting.
    QVERIFY(s.variableGetMultiple(QStringList()).isEmpty());
    // A value that fails is reported; the next ones are still written.
    QVERIFY(exec(db, "CREATE TRIGGER vars_refuse BEFORE INSERT ON vars FOR EACH ROW "
                     "BEGIN IF NEW.name = 'cat_abad' THEN SIGNAL SQLSTATE '45000'; END IF; END"));
    // The refused key comes first both in this list and in alphabetical order, so the stored
    // "cat_good" was written after the failure. One failure is enough for a false result.
    QVERIFY(!s.variableSetMultiple({{QStringLiteral("cat_abad"), 2}, {QStringLiteral("cat_good"), 1}}));
    QCOMPARE(scalar(db, "SELECT COUNT(*) FROM vars WHERE name IN ('cat_good', 'cat_abad')"), 1);
    QVERIFY(exec(db, "DROP TRIGGER vars_refuse"));
    QVERIFY(s.variableSetMultiple({{QStringLiteral("cat_good"), 1}}));
    // Writing a key that exists replaces its value; there is no second row.
    QCOMPARE(scalar(db, "SELECT COUNT(*) FROM vars WHERE name = 'cat_good'"), 1);
    QVERIFY(exec(db, "INSERT INTO cat_orderables (foodID, segmentID, bid, date, position, price, `limit`) VALUES "
                     "(10, 1, 7, ?, 1, 1, 3), (11, 1, 7, ?, 2, 1, 4)",
                 {Day, Day}));
    // The result is the number of items that had a limit. Called again it is 0, since none has one
    // left.
    QCOMPARE(s.removeAllOrderableLimits(), 2);
    QCOMPARE(s.removeAllOrderableLimits(), 0);
    QVERIFY(exec(db, "DELETE FROM cat_orderables"));
}

// The filter is split at blanks, and each word must occur somewhere in the text, in any order and
// letter case. The data rows cover one rule each.
void TestCateringData::globMatchesWords_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("match");
    QTest::newRow("empty") << "" << "čokoľvek" << true;
    QTest::newRow("two words any order") << "hov pol" << "polievka hovädzia " << true;
    // "pol" is found, "ryba" is not; one missing word is enough to reject the text.
    QTest::newRow("one of two") << "pol ryba" << "polievka hovädzia " << false;
    QTest::newRow("question mark") << "gul?" << "guláš " << true;
    // The star also runs across "/", unlike in patterns for file paths.
    QTest::newRow("star across slash") << "a*b" << "a/x/b" << true;
    QTest::newRow("set") << "[gk]ul" << "kuli " << true;
    QTest::newRow("upper filter") << "GUL" << "guláš " << true;
    // The second blank makes no empty word, so "gul" and "ryž" decide.
    QTest::newRow("doubled blank") << "gul  ryž" << "guláš s ryžou" << true;
    // A "[" without its "]" cannot begin a set and is taken as it is, so the word is found in
    // "x[ab".
    QTest::newRow("unclosed bracket literal") << "[a" << "x[ab" << true;
}

void TestCateringData::globMatchesWords()
{
    QFETCH(QString, filter);
    QFETCH(QString, text);
    QFETCH(bool, match);
    QCOMPARE(CateringGlob::matchesAllWords(filter, text), match);
}

void TestCateringData::csvRowReader_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<QStringList>>("rows");
    // A comma inside quotes belongs to the cell. A line may end in CR LF, and the last row counts
    // without any line end.
    QTest::newRow("plain and quoted") << "a,\"b,c\",d\r\ne" << QList<QStringList>{{"a", "b,c", "d"}, {"e"}};
    QTest::newRow("doubled quote") << "\"say \"\"hi\"\"\",x" << QList<QStringList>{{"say \"hi\"", "x"}};
    // A line feed inside quotes does not end the row. The line end after the last row does not
    // produce another, empty one.
    QTest::newRow("line feed inside quotes") << "\"two\nlines\",y\n" << QList<QStringList>{{"two\nlines", "y"}};
    // An empty line is a row with one empty cell, not a skipped line, so row numbers in messages
    // stay those of the file.
    QTest::newRow("empty line") << "a\n\nb" << QList<QStringList>{{"a"}, {""}, {"b"}};
    // The text ends before the closing quote: the unfinished cell is dropped and the complete ones
    // before it are returned.
    QTest::newRow("end inside quotes") << "a,\"open" << QList<QStringList>{{"a"}};
    // What follows a closing quote up to the comma is added to the cell: "ab" and cd become abcd.
    QTest::newRow("after a closing quote") << "\"ab\"cd,e" << QList<QStringList>{{"abcd", "e"}};
}

void TestCateringData::csvRowReader()
{
    QFETCH(QString, text);
    QFETCH(QList<QStringList>, rows);
    QTextStream in(&text, QIODevice::ReadOnly);
    QList<QStringList> read;
    QStringList row;
    // readRow() returns false at the end of the text. It fills row afresh on each call; cells left
    // from the row before would show up in the second expected row.
    while (FoodCsv::readRow(in, &row))
        read << row;
    QCOMPARE(read, rows);
}

// Writes the foods to a file, checks its bytes, reads it with a foreign CSV reader and imports it
// again. The import must recognise its own export and change nothing.
void TestCateringData::csvExportReadBackAndReimport()
{
    // The name of food 20 has both quotes and a comma, so it needs quoting and doubled quotes.
    // Food 21 has no supplier, which the import later refuses.
    QVERIFY(exec(db, "INSERT INTO cat_foods (foodID, typeID, supplierID, name, description, price, picture) VALUES "
                     "(20, 2, 2, 'Kuracie \"na smotane\", ryža', 'čerstvé', 5.5, 'JPEGDATA'), (21, 1, NULL, 'Bez dodávateľa', '', 1, NULL)"));
    QVERIFY(exec(db, "INSERT INTO cat_foodalergen (foodID, alergenID) VALUES (20, 7), (20, 1)"));
    QList<QStringList> table;
    QString error;
    QVERIFY2(FoodCsv::exportTable(db, &table, &error), qPrintable(error));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("jedla.csv"));
    QVERIFY2(FoodCsv::writeFile(path, table, &error), qPrintable(error));
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    f.close();
    QVERIFY(bytes.startsWith("id,dodavatel,typ,nazov,popis,cena,alergeny,datum,vydaj,stredisko\r\n"));
    // č and é are the single bytes E8 and E9 in this encoding. The literal is split because a hex
    // escape takes as many hex digits as follow, and the "e" of "erstv" is one.
    QVERIFY(bytes.contains("\xe8" "erstv\xe9"));  // Windows-1250
    // Equal counts mean that no line feed stands without its carriage return.
    QCOMPARE(bytes.count("\r\n"), bytes.count("\n"));

    // Read back by iconv and python's csv module.
    QProcess p;
    // Needs sh, iconv and python3 on the machine. A reader that shares no code with FoodCsv shows
    // that other programs understand the file as well.
    p.start(QStringLiteral("sh"), {QStringLiteral("-c"),
                                   QStringLiteral("iconv -f cp1250 -t utf-8 '%1' | python3 -c \"import csv,sys,json; "
                                                  "print(json.dumps(list(csv.reader(sys.stdin))))\"").arg(path)});
    QVERIFY(p.waitForFinished(30000));
    const QByteArray json = p.readAllStandardOutput();
    // The exit code of a pipe is that of its last command, here python3.
    QCOMPARE(p.exitCode(), 0);
    const QJsonArray rows = QJsonDocument::fromJson(json).array();
    // The header, the five fixture foods and the two added here.
    QCOMPARE(rows.size(), 1 + 7);
    QJsonArray guls;
    for (const QJsonValue &r : rows)
        if (r.toArray().at(0).toString() == QLatin1String("20"))
            guls = r.toArray();
    // A food's row ends after the allergens, while the header names three more columns for menu
    // items, which an import may fill in. The price gets two decimals and the allergens are joined
    // in id order.
    QCOMPARE(guls, (QJsonArray{"20", "Jedáleň", "Hlavné jedlo", "Kuracie \"na smotane\", ryža", "čerstvé", "5.50", "1, 7"}));

    // Importing the export adds nothing; the food without supplier is named.
    const qint64 foods = scalar(db, "SELECT COUNT(*) FROM cat_foods");
    const FoodCsv::ImportResult r = FoodCsv::importFile(db, path, all);
    QCOMPARE(r.foodsWritten, 0);
    // Seven foods were exported. Six are found again, and food 21 fails for want of a supplier.
    QCOMPARE(r.foodDuplicates, 6);
    QCOMPARE(r.foodsFailed, 1);
    QVERIFY(r.errors.contains(QStringLiteral("je nesprávne vyplnený dodávateľ.")));
    QCOMPARE(scalar(db, "SELECT COUNT(*) FROM cat_foods"), foods);
    QCOMPARE(scalar(db, "SELECT COUNT(*) FROM cat_foodalergen WHERE foodID = 20"), 2);
    // Importing a known food leaves the picture alone, which the file does not contain.
    QCOMPARE(scalar(db, "SELECT COUNT(*) FROM cat_foods WHERE foodID = 20 AND picture = 'JPEGDATA' AND price = 5.5"), 1);
    // The allergen links go before the foods they point to.
    QVERIFY(exec(db, "DELETE FROM cat_foodalergen"));
    QVERIFY(exec(db, "DELETE FROM cat_foods WHERE foodID IN (20, 21)"));
}

void TestCateringData::csvImportSummary()
{
    const QString text = QStringLiteral(
        "header\r\n"
        "\"\",\"Jedáleň\",\"Hlavné jedlo\",\"Nové jedlo\",\"p\",\"3,20\",\"3, 5\",\"2030-04-01\",\"obed\",\"Žilina\"\r\n"  // 2 new food, item
        "\"\",\"Jedáleň\",\"Hlavné jedlo\",\"Guláš\",\"\",\"4.20\",\"2, abc, 0\",\"2030-04-01\",\"obed\",\"\"\r\n"  // 3 duplicate, item
        "\"\",\"Nikto\",\"Hlavné jedlo\",\"X\",\"\",\"1\",\"\"\r\n"                                                      // 4 supplier
        "\"\",\"Jedáleň\",\"Dezert\",\"Y\",\"\",\"1\",\"\",\"2030-04-01\",\"obed\",\"\"\r\n"                          // 5 type; item refused
        "\"\",\"Jedáleň\",\"Hlavné jedlo\",\"Z\",\"\",\"lacné\",\"\"\r\n"                                                  // 6 price
        "\"\",\"Jedáleň\",\"Hlavné jedlo\",\"Nové jedlo\",\"p\",\"3.20\",\"9\",\"2030-04-01\",\"obed\",\"Nitra\"\r\n"  // 7 duplicate item (other branch)
        "\"\",\"Jedáleň\",\"Hlavné jedlo\",\"Rizoto\",\"\",\"3.90\",\"\",\"2030-13-01\",\"večera\",\"Kdesi\"\r\n"    // 8 date, segment, branch
        "\"\",\"Nikto\",\"Hlavné jedlo\",\"Rizoto\",\"\",\"3.90\",\"\",\"2030-04-01\",\"obed\",\"\"\r\n"  // 9 supplier; item of the stored food
        "short,row\r\n");
    // The header is row 1. Foods: row 2 is new; 3, 7 and 8 are known; 4, 5, 6 and 9 fail. Menu
    // items: 2, 3 and 9 are written, 7 is a duplicate, 8 fails. A row can fail as a food and still
    // give an item, as row 9 does for the stored Rizoto. The last line, with two cells, leaves no
    // trace in the summary.
    const FoodCsv::ImportResult r = FoodCsv::importText(db, text, all);
    const QString expected = QStringLiteral(
        "Import dokončený. \n\nPočet zapísaných jedál: 1 \nPočet duplikátov jedál: 3 \nNepodarilo sa importovať 4 jedál. \n \n"
        "Počet zapísaných položiek menu: 3 \nPočet duplikátov položiek menu: 1 \nNepodarilo sa importovať 1 položiek menu. \n \n"
        "V riadku 4 je nesprávne vyplnený dodávateľ.\n"
        "V riadku 5 je nesprávne vyplnený typ jedla.\n"
        "V riadku 6 je nesprávne vyplnená cena.\n"
        "V riadku 8 je nesprávne vyplnený dátum.\n"
        "V riadku 8 je nesprávne vyplnený výdaj.\n"
        "V riadku 8 je nesprávne vyplnené stredisko.\n"
        "V riadku 9 je nesprávne vyplnený dodávateľ.\n");
    QCOMPARE(r.summary(), expected);
    // Row 5's item has no food: the database refuses it, the repository says so, and it is not counted.
    QCOMPARE(messages, QStringList{QStringLiteral("Chyba databázy: Nepodarilo sa pridať objednávateľnú položku!")});
    QCOMPARE(scalar(db, "SELECT COUNT(*) FROM cat_orderables WHERE foodID = 0"), 0);
    // A text or 0 in the allergen column names no allergen.
    QCOMPARE(scalar(db, "SELECT GROUP_CONCAT(alergenID) FROM cat_foodalergen WHERE foodID = 10"), 2);
    // Row 9 names an unknown supplier, yet its menu item was written for the stored food of that
    // name.
    QCOMPARE(scalar(db, "SELECT COUNT(*) FROM cat_orderables WHERE foodID = 11 AND bid IS NULL AND date = '2030-04-01'"), 1);
    const qint64 food = scalar(db, "SELECT foodID FROM cat_foods WHERE name = 'Nové jedlo'");
    // The allergens are the last row's of the food.
    QCOMPARE(scalar(db, "SELECT GROUP_CONCAT(alergenID) FROM cat_foodalergen WHERE foodID = ?", {food}), 9);
    // Row 7 asked for the same food, day and serving in Nitra. It counts as a duplicate of the
    // item in Žilina, which stays the only one.
    QCOMPARE(scalar(db, "SELECT COUNT(*) FROM cat_orderables WHERE foodID = ? AND bid = 7 AND date = '2030-04-01'", {food}), 1);
    QCOMPARE(scalar(db, "SELECT COUNT(*) FROM cat_orderables WHERE foodID = 10 AND bid IS NULL"), 1);
    // An administrator of another branch adds no menu item there.
    const FoodCsv::ImportResult refused = FoodCsv::importText(
        db, QStringLiteral("h\n\"\",\"Jedáleň\",\"Hlavné jedlo\",\"Guláš\",\"\",\"4.20\",\"\",\"2030-04-02\",\"obed\",\"Nitra\"\n"),
        CateringAccess::admin(db, 5));
    // Administrator 5 manages Žilina and not Nitra. The refusal is counted and explained with its
    // row number, and no item is written.
    QCOMPARE(refused.itemsFailed, 1);
    QVERIFY(refused.errors.contains(QStringLiteral("V riadku 2 je stredisko, ktoré nespravujete.")));
    QCOMPARE(scalar(db, "SELECT COUNT(*) FROM cat_orderables WHERE date = '2030-04-02'"), 0);
    // Items and allergen links go before the foods they refer to.
    QVERIFY(exec(db, "DELETE FROM cat_orderables"));
    QVERIFY(exec(db, "DELETE FROM cat_foodalergen"));
    QVERIFY(exec(db, "DELETE FROM cat_foods WHERE foodID > 14"));
}

void TestCateringData::csvImportFindsFoodsAddedMeanwhile()
{
    // Another program adds "Lečo" after the import has started: the row updates that food. A
    // name that differs in case only is another food.
    FoodRepository foods(db);
    AlergenRepository alergens(db);
    OrderableRepository items(db);
    SupplierModel suppliers(db);
    TypeModel types(db);
    SegmentModel segments(db);
    // Counts the rows read. The first is the header, so the second call comes just before the
    // "Lečo" row is read, when the import is already running.
    int reads = 0;
    // The import works with the objects given here and reads through the given function. The
    // replacement inserts the food at the chosen moment and then hands over to the real reader.
    // The pointers go to locals, which must outlive the import.
    const FoodCsv::Services sv{&foods, &alergens, &items, &suppliers, &types, &segments, [&](QTextStream &in, QStringList *row) {
                                   if (++reads == 2)
                                       exec(db, "INSERT INTO cat_foods (foodID, typeID, supplierID, name, price) VALUES (30, 2, 2, 'Lečo', 2.00)");
                                   return FoodCsv::readRow(in, row);
                               }};
    const FoodCsv::ImportResult r = FoodCsv::importText(
        sv, db,
        QStringLiteral("h\n\"\",\"Jedáleň\",\"Hlavné jedlo\",\"Lečo\",\"\",\"2.80\",\"\"\n"
                       "\"\",\"Jedáleň\",\"Hlavné jedlo\",\"LEČO\",\"\",\"3\",\"\"\n"),
        all);
    // "Lečo" is found although it was not there when the import began; "LEČO" is a food of its own
    // and is written.
    QCOMPARE(r.foodDuplicates, 1);
    QCOMPARE(r.foodsWritten, 1);
    // BINARY compares byte by byte. A plain comparison may treat the two spellings as equal,
    // depending on the collation, and would then count both.
    QCOMPARE(scalar(db, "SELECT COUNT(*) FROM cat_foods WHERE BINARY name = 'Lečo'"), 1);
    // The price of the file, 2.80, has replaced the 2.00 that the other program wrote. The
    // comparison is made in SQL, so 1 means equal.
    QCOMPARE(scalar(db, "SELECT price = 2.80 FROM cat_foods WHERE foodID = 30"), 1);
    QCOMPARE(scalar(db, "SELECT COUNT(*) FROM cat_foods WHERE BINARY name = 'LEČO'"), 1);
    QVERIFY(exec(db, "DELETE FROM cat_foods WHERE foodID > 14"));
}

// Starts the cases with a QCoreApplication, so no display is needed. The moc file is included
// below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestCateringData)
#include "tst_cateringdata.moc"
