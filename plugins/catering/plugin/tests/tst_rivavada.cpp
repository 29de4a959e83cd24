// The catering plug-in as the real main window loads it from plugins/tarvo, offscreen, on the
// private MariaDB: its group under "Stravovanie", the menu page (tile lock, orders within the
// limit), the food page's CSV, the suppliers page, the settings page and read-only operation.
#include "cateringwindow.h"
#include "keptprints.h"
#include "menuplugininterface.h"
#include "schemasetup.h"
#include "uiservices.h"
#include "shellwidgets.h"
#include "tarvowindow.h"
#include "windowtest.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QTableView>
#include <QHeaderView>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QSqlQuery>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QProcess>
#include <QTimer>
#include <QUrlQuery>
#include <QToolBar>
#include <QToolButton>

using namespace TestDb;

using namespace CateringWindow;

namespace {

// Returns the central widget only if its class name is exactly the given one; a subclass or
// another page gives null. The comparison is by string, so the test needs none of the plug-in's
// page headers, and a caller gets null when the wrong page is open.
QWidget *page(TarvoWindow *w, const char *className)
{
    QWidget *c = w->centralWidget();
    return c && c->metaObject()->className() == QByteArray(className) ? c : nullptr;
}

// The tile of a date (first row: serving segment "obed").
QWidget *tile(QWidget *menuPage, const QDate &date)
{
    // Every tile has the same object name, so the tileDate property tells them apart. The first
    // tile with the date wins, which matters once a date has a tile for each serving segment.
    for (QWidget *t : menuPage->findChildren<QWidget *>(QStringLiteral("DayMenuWidget")))
        if (t->property("tileDate").toDate() == date)
            return t;
    // Null means that the shown week does not include the date; pastDayTileAndPersonView uses this
    // to decide whether to change the week.
    return nullptr;
}

} // namespace

// Drives one real main window through all its slots. Qt Test runs them in the order they are
// declared, and they share the window and the database, so a slot can rely on what an earlier one
// left: the three portions ordered in menuTileLocksAndOrders turn up again in the mail checked by
// supplierOrderMailIsEncoded. Moving a slot, or leaving extra rows behind, can therefore break a
// later one.
class TestRivavada : public QObject
{
    Q_OBJECT

    QTemporaryDir m_data;
    // The test's own connection, used to seed rows and to read back what the pages have written.
    QSqlDatabase m_db;
    // Stands in for message boxes, input and file dialogs and the opening of links: it records
    // what was shown and hands out the answers queued beforehand. It is created before the window
    // and deleted after it.
    RecordingUiServices *m_ui = nullptr;
    TarvoWindow *m_window = nullptr;
    // Read once, so that the seeded rows and the later tile look-ups use the same date.
    QDate m_today;

private slots:
    // Builds the schema, seeds the rows the slots work with and starts the window. If it fails or
    // skips, Qt Test runs none of the test slots but still calls cleanupTestCase.
    void initTestCase()
    {
        // The data directory is set first, because the ini file written below goes there and the
        // window is started on it.
        WindowTest::useDataDirectory(m_data.path());
        m_ui = new RecordingUiServices;
        m_db = TestDb::create(QStringLiteral("rivavada"), QStringLiteral("rivavada"));
        if (!m_db.isOpen()) {
            // Where a database is required, its absence is a failure; elsewhere the whole test is
            // skipped.
            if (TestDb::mustHaveDatabase())
                QFAIL(qPrintable(TestDb::lastError()));
            QSKIP("no test database");
        }
        QString error;
        // The schema must come before any insert. It also brings rows that are used below without
        // being inserted here, such as administrator 1, the meal types, the segment "obed" and the
        // allergens.
        QVERIFY2(SchemaSetup::createCurrent(m_db, &error), qPrintable(error));
        // Points the window at the same database that m_db is connected to, so both see the same
        // rows.
        QVERIFY(WindowTest::writeIni(m_data.path(), TestDb::databaseName(QStringLiteral("rivavada"))));
        m_today = QDate::currentDate();
        QVERIFY(exec(m_db, "INSERT INTO branches (bid, name) VALUES (7, 'Žilina'), (8, 'Nitra')"));
        QVERIFY(exec(m_db, "UPDATE admins SET status = 2 WHERE aid = 1"));
        // Eva left a year ago: never listed for this week.
        QVERIFY(exec(m_db, "UPDATE cat_types SET informative = 1 WHERE typeID = 1"));
        // The uid and the pid differ on purpose: the person box shows the pid in brackets, "[11]
        // Nová Jana", while orders and personRow() use the uid, here 1.
        QVERIFY(exec(m_db, "INSERT INTO people (uid, pid, name, surname, status, `begin`) VALUES (1, 11, 'Jana', 'Nová', 1, 0), "
                           "(2, 12, 'Peter', 'Malý', 1, 0), (3, 13, 'Eva', 'Stará', 1, 0)"));
        QVERIFY(exec(m_db, "INSERT INTO cat_suppliers (supplierID, name, deadline, shortcut, daysto) VALUES (2, 'Jedáleň', '10:00', 'JD', 1)"));
        // A link with a NULL branch belongs to "no branch". The suppliers page therefore shows
        // Jedáleň unticked for Žilina until the test ticks it.
        QVERIFY(exec(m_db, "INSERT INTO cat_supplierbranch (supplierID, bid) VALUES (2, NULL)"));
        // Vývar has type 1, the type marked informative above, so it is listed but cannot be
        // ordered. Buchty is left off today's menu, so the day menu editor has exactly one food to
        // offer.
        QVERIFY(exec(m_db, "INSERT INTO cat_foods (foodID, typeID, supplierID, name, description, price) VALUES "
                           "(10, 2, 2, 'Guláš', 'hovädzí', 4.20), (11, 2, 2, 'Rizoto', 'kuracie', 3.90), (12, 1, 2, 'Vývar', '', 1.10), "
                           "(13, 2, 2, 'Buchty', 'na pare', 2.50)"));
        // Only Guláš has a limit, 5 portions. The limit 0 of the other two does not cap orders:
        // three portions of Rizoto are accepted later.
        QVERIFY(exec(m_db, "INSERT INTO cat_orderables (orderableID, foodID, segmentID, bid, date, position, price, locked, `limit`) "
                           "VALUES (100, 10, 1, NULL, ?, 1, 4.20, 0, 5), (101, 11, 1, NULL, ?, 2, 3.90, 0, 0), "
                           "(102, 12, 1, NULL, ?, 1, 1.10, 0, 0)",
                     {m_today, m_today, m_today}));
        // Peter's 4 portions of Guláš leave 5 - 4 = 1 for anybody else, which is the amount the
        // order message must name.
        QVERIFY(exec(m_db, "INSERT INTO cat_orders (orderableID, uid, quantity) VALUES (100, 2, 4)"));
        // The end is stored as seconds since the epoch. Eva still gets her administrator link
        // below, because it is selected from the whole people table, so it is this date that keeps
        // her out of the person box.
        QVERIFY(exec(m_db, "UPDATE people SET `end` = ? WHERE uid = 3", {QDateTime(m_today.addYears(-1), QTime(0, 0)).toSecsSinceEpoch()}));

        m_window = new TarvoWindow(QStringLiteral("sk"));
        // The window's administrator 1 looks after every person and branch.
        QVERIFY(exec(m_db, "INSERT INTO admins_people (aid, uid) SELECT 1, uid FROM people"));
        QVERIFY(exec(m_db, "INSERT INTO bradm (bid, aid) SELECT bid, 1 FROM branches"));
        // The administrator is set before the start.
        WindowTest::prepare(m_window, 1);
        QVERIFY(WindowTest::start(m_window));
        m_window->resize(1280, 800);
    }

    // Also runs after a skipped or failed initTestCase, when both pointers may still be null;
    // deleting null does nothing. The window goes first, while the recorder it talks to still
    // exists.
    void cleanupTestCase()
    {
        delete m_window;
        delete m_ui;
    }

    // Checks that the plug-in was found and that its group opens. Triggering the group's action
    // fills the plug-in bar and opens the first page by itself.
    void loadedUnderStrava()
    {
        MenuPluginInterface *p = catering(m_window);
        QVERIFY2(p, "Rivavada not loaded from plugins/tarvo");
        // The expected version is written out, so this line has to change whenever the plug-in's
        // version does.
        QCOMPARE(p->version(), QStringLiteral("1.3.1"));
        auto *strava = m_window->findChild<QAction *>(QStringLiteral("actionStrava"));
        QVERIFY(strava && strava->isEnabled());
        strava->trigger();
        QToolBar *bar = m_window->menuPluginBar();
        QVERIFY(bar);
        QStringList texts;
        for (QAction *a : bar->actions())
            texts << a->text();
        // The group's caption comes first, then the pages in their order. The other slots find
        // their pages by these captions through pageAction(). The extra parentheses keep the
        // commas of the list from being read as macro arguments.
        QCOMPARE(texts, (QStringList{"STRAVA", "Menu", "Jedlá", "Dodávatelia", "Nastavenia"}));
        QVERIFY(page(m_window, "MenuWidget"));
    }

    // Locks today's menu in the menu view, then orders for Jana in the orders view. It leaves
    // today's menu locked and Jana with 3 portions of Rizoto.
    void menuTileLocksAndOrders()
    {
        pageAction(m_window, QStringLiteral("Menu"))->trigger();
        QWidget *menuPage = page(m_window, "MenuWidget");
        QVERIFY(menuPage);
        menuPage->findChild<QToolButton *>(QStringLiteral("butMenuSwitch"))->click();
        // isHidden() reports the widget's own flag and does not depend on whether its parents are
        // on screen.
        QVERIFY(menuPage->findChild<QComboBox *>(QStringLiteral("comboBoxPeople"))->isHidden());
        QWidget *today = tile(menuPage, m_today);
        QVERIFY(today);
        auto *lock = today->findChild<QAbstractButton *>(QStringLiteral("toolButtonLock"));
        QVERIFY(lock && lock->isEnabled());
        lock->click();
        // One click locks the whole day. The query needs no date, because the three seeded rows of
        // today are the only orderables at this point.
        QCOMPARE(scalar(m_db, "SELECT COUNT(*) FROM cat_orderables WHERE locked = 1"), 3);

        // Orders of Jana: Guláš has a limit of 5 with 4 held by Peter.
        menuPage->findChild<QToolButton *>(QStringLiteral("butOrdersSwitch"))->click();
        auto *people = menuPage->findChild<QComboBox *>(QStringLiteral("comboBoxPeople"));
        QVERIFY(!people->isHidden());
        // Jana and Peter; Eva is missing although the administrator is linked to her.
        QCOMPARE(people->count(), 2);
        people->setCurrentIndex(personRow(people, 1));
        // Looked up again after the view and the person have changed, so the test does not depend
        // on the page keeping the same tile widgets.
        today = tile(menuPage, m_today);
        auto *order = today->findChild<QAbstractButton *>(QStringLiteral("toolButtonOrder"));
        // Ordering stays possible on the locked menu.
        QVERIFY(order && order->isEnabled());
        m_ui->clear();
        bool seen = false;
        // click() below does not return while the modal dialog is open, so the steps for the
        // dialog are queued first and run inside its event loop. Capturing by reference is fine,
        // because the locals outlive that loop. A failed QVERIFY leaves only the lambda, which is
        // why "seen" is checked afterwards.
        QTimer::singleShot(0, this, [&]() {
            QWidget *dialog = QApplication::activeModalWidget();
            QVERIFY(dialog);
            QAbstractItemModel *menu = dialog->findChild<QTableView *>(QStringLiteral("tableViewMenu"))->model();
            int editable = 0;
            for (int r = 0; r < menu->rowCount(); ++r) {
                // Column 2 holds the portions. It is editable only in rows that can be ordered, so
                // headings and the soup are passed over.
                const QModelIndex portions = menu->index(r, 2);
                if (portions.flags() & Qt::ItemIsEditable) {
                    menu->setData(portions, 3);  // Guláš: only 1 left
                    ++editable;
                }
            }
            QCOMPARE(editable, 2);  // the informative soup is not ordered
            seen = true;
            // Confirming saves the portions and closes the dialog, which lets order->click()
            // return.
            dialog->findChild<QPushButton *>(QStringLiteral("pushButtonOk"))->click();
        });
        order->click();
        QVERIFY(seen);
        // Rizoto takes the 3 portions. For Guláš 3 exceeds the 1 left, and the request is refused
        // as a whole, not cut down to 1, so no row exists for it.
        QCOMPARE(scalar(m_db, "SELECT quantity FROM cat_orders WHERE uid = 1 AND orderableID = 101"), 3);
        QCOMPARE(scalar(m_db, "SELECT COUNT(*) FROM cat_orders WHERE uid = 1 AND orderableID = 100"), 0);
        QCOMPARE(m_ui->messages.size(), 1);
        QCOMPARE(m_ui->messages.first().title, QStringLiteral("Potvrdenie objednávky"));
        QVERIFY(m_ui->messages.first().text.contains(QStringLiteral("Objednateľné množstvo: 1")));
    }

    // Compares a past day in the menu view with one person's view of today. Jana's 2 portions make
    // up yesterday's total, Peter's 4 make up his own total of today.
    void pastDayTileAndPersonView()
    {
        // Yesterday's menu with an order of Jana: not to be edited or locked any more.
        const QDate past = m_today.addDays(-1);
        QVERIFY(exec(m_db, "INSERT INTO cat_orderables (orderableID, foodID, segmentID, bid, date, position, price, locked, `limit`) "
                           "VALUES (103, 13, 1, NULL, ?, 1, 2.50, 0, 0)", {past}));
        QVERIFY(exec(m_db, "INSERT INTO cat_orders (orderableID, uid, quantity) VALUES (103, 1, 2)"));
        // Removes yesterday's rows even when a check fails, because QVERIFY returns from the slot
        // and the destructor still runs. If orderable 103 stayed, dayMenuEditorComposesTheMenu
        // would count two rows for food 13 instead of one.
        struct Cleanup
        {
            QSqlDatabase db;
            ~Cleanup()
            {
                // The orders go before the orderable they refer to.
                exec(db, "DELETE FROM cat_orders WHERE orderableID = 103");
                exec(db, "DELETE FROM cat_orderables WHERE orderableID = 103");
            }
        } cleanup{m_db};
        pageAction(m_window, QStringLiteral("Menu"))->trigger();
        QWidget *menuPage = page(m_window, "MenuWidget");
        menuPage->findChild<QToolButton *>(QStringLiteral("butMenuSwitch"))->click();
        // When today is the first day of the shown week, yesterday belongs to the week before. The
        // next entry of the week box is the older week, hence + 1.
        if (!tile(menuPage, past)) {
            auto *week = menuPage->findChild<QComboBox *>(QStringLiteral("comboBox"));
            week->setCurrentIndex(week->currentIndex() + 1);
        }
        QWidget *yesterday = tile(menuPage, past);
        QVERIFY(yesterday);
        auto button = [](QWidget *t, const char *name) { return t->findChild<QAbstractButton *>(QLatin1String(name)); };
        QVERIFY(!button(yesterday, "toolButEdit")->isEnabled());
        QVERIFY(!button(yesterday, "toolButtonLock")->isEnabled());
        // The supplier's report stays available for a past day; only changing the menu is closed.
        QVERIFY(button(yesterday, "toolButtonMenuReport")->isEnabled());
        auto *table = yesterday->findChild<QTableView *>(QStringLiteral("tableView"));
        // Column 1 holds the ordered quantities and must be shown for the past day.
        QVERIFY(!table->isColumnHidden(1));
        QCOMPARE(yesterday->findChild<QLabel *>(QStringLiteral("labelSumOrders"))->text(), QStringLiteral("2"));

        // Peter's view of today: only his Guláš under its meal type, not the whole menu.
        if (!tile(menuPage, m_today)) {
            // Undoes the step to the older week, which was taken only if yesterday was not in the
            // current one.
            auto *week = menuPage->findChild<QComboBox *>(QStringLiteral("comboBox"));
            week->setCurrentIndex(week->currentIndex() - 1);
        }
        menuPage->findChild<QToolButton *>(QStringLiteral("butOrdersSwitch"))->click();
        auto *people = menuPage->findChild<QComboBox *>(QStringLiteral("comboBoxPeople"));
        people->setCurrentIndex(personRow(people, 2));
        QWidget *today = tile(menuPage, m_today);
        table = today->findChild<QTableView *>(QStringLiteral("tableView"));
        // Each row becomes "name=quantity", so one string shows both in a failure message.
        QStringList rows;
        for (int r = 0; r < table->model()->rowCount(); ++r)
            rows << table->model()->index(r, 0).data().toString().trimmed() + QLatin1Char('=') +
                        table->model()->index(r, 1).data().toString().trimmed();
        // Row 0 is the heading of the meal type and row 1 Peter's food with the supplier's
        // shortcut in front. Rizoto and Vývar are on the menu but not ordered by him, so they do
        // not appear.
        QCOMPARE(rows.size(), 2);
        QVERIFY2(rows.at(1) == QStringLiteral("JD Guláš=4"), qPrintable(rows.join(QLatin1Char(','))));
        // In the orders view the person's report is offered and editing is hidden, not merely
        // disabled.
        QVERIFY(!button(today, "toolButtonPersonReport")->isHidden());
        QVERIFY(button(today, "toolButEdit")->isHidden());
        // Peter's portions alone; Jana's 3 portions of the same day are not added.
        QCOMPARE(today->findChild<QLabel *>(QStringLiteral("labelSumOrders"))->text(), QStringLiteral("4"));
    }

    // Today's tile holds the menu, the rest of its row is empty: all share the tallest height,
    // and the full tile shows every row of its menu.
    void tilesOfARowShareOneHeight()
    {
        pageAction(m_window, QStringLiteral("Menu"))->trigger();
        QWidget *menuPage = page(m_window, "MenuWidget");
        QVERIFY(menuPage);
        menuPage->findChild<QToolButton *>(QStringLiteral("butMenuSwitch"))->click();
        QWidget *today = tile(menuPage, m_today);
        QVERIFY(today);
        // Showing and laying out take place in the event loop, so the checks that depend on them
        // are retried instead of made once.
        QTRY_VERIFY(today->isVisible());
        const QList<QWidget *> tiles = menuPage->findChildren<QWidget *>(QStringLiteral("DayMenuWidget"));
        QVERIFY(tiles.size() >= 7);
        QMap<int, QList<int>> heights;  // row's top -> heights of its visible tiles
        // Tiles with the same y() form a row. Hidden tiles are left out, since the layout does not
        // keep their geometry up to date.
        for (QWidget *t : tiles)
            if (t->isVisible())
                heights[t->y()] << t->height();
        // Heights are compared only within a row; two rows may differ.
        for (auto row = heights.cbegin(); row != heights.cend(); ++row)
            for (int h : row.value())
                QVERIFY2(h == row.value().first(), qPrintable(QStringLiteral("row at %1: heights differ").arg(row.key())));
        auto *items = today->findChild<QTableView *>(QStringLiteral("tableView"));
        QVERIFY(items->model()->rowCount() >= 3);
        // The last row's top plus one row height must lie within the viewport. With 5 rows of 20
        // pixels that is 80 + 20 = 100, so a viewport of 99 would fail. All rows are taken to be
        // as high as row 0.
        QVERIFY(items->rowViewportPosition(items->model()->rowCount() - 1) + items->rowHeight(0) <= items->viewport()->height());
        // Maps the table's lowest pixel into the tile, because a table that shows all its rows
        // could still be cut off by a tile that is too low.
        QTRY_VERIFY(today->rect().contains(items->mapTo(today, QPoint(0, items->height() - 1))));
        QTRY_VERIFY(!menuPage->findChild<QScrollArea *>()->horizontalScrollBar()->isVisible());
    }

    // The top bar: one row in its order on a wide window; where that does not fit, the person
    // box and the print buttons make a second row. Nothing overlaps, nothing leaves the bar.
    void menuBarInOneRowWhereItFits()
    {
        pageAction(m_window, QStringLiteral("Menu"))->trigger();
        QWidget *menuPage = page(m_window, "MenuWidget");
        QVERIFY(menuPage);
        // The bar itself; the positions compared below are relative to it.
        auto *bar = menuPage->findChild<QWidget *>(QStringLiteral("widget"));
        QVERIFY(bar);
        // Object names in their order from left to right. On a narrow window the tail moves up
        // behind the head and the middle becomes the second row.
        const QStringList head{"butMenuSwitch", "butOrdersSwitch", "line_3", "label_11", "comboBoxBranches", "line_2"};
        const QStringList middle{"personIconLabel", "comboBoxPeople", "toolButton", "linePeople", "toolButtonWeekly", "toolButtonMonthly",
                                 "toolButtonExport"};
        const QStringList tail{"line", "toolButtonL", "comboBox", "toolButtonR"};
        // Reduces a list of names to the widgets now visible, so one expectation serves both views
        // although the person box is hidden in the menu view.
        const auto shown = [bar](const QStringList &names) {
            QStringList out;
            for (const QString &n : names)
                if (bar->findChild<QWidget *>(n)->isVisible())
                    out << n;
            return out;
        };
        // The bar's shown widgets row by row, each row from left to right; empty when two overlap
        // or one is not whole on the page.
        const auto rows = [bar, menuPage]() {
            // findChildren() also returns the inner parts of combo boxes and the like; the check
            // on the parent keeps only the widgets placed directly in the bar.
            QList<QWidget *> widgets;
            for (QWidget *w : bar->findChildren<QWidget *>())
                if (w->isVisible() && w->parentWidget() == bar)
                    widgets << w;
            // Sorting by vertical centre rather than by top keeps widgets of different heights in
            // one row when they are centred on the same line.
            std::sort(widgets.begin(), widgets.end(), [](QWidget *a, QWidget *b) { return a->geometry().center().y() < b->geometry().center().y(); });
            QList<QList<QWidget *>> grouped;
            int bottom = -1;
            for (QWidget *w : widgets) {
                // A widget starts a new row when its centre lies below everything seen so far.
                // After a widget at y 0 with height 30, bottom is 29: a centre at 15 stays in the
                // row, a centre at 50 opens the next.
                if (grouped.isEmpty() || w->geometry().center().y() > bottom)
                    grouped.append(QList<QWidget *>());
                grouped.last() << w;
                bottom = qMax(bottom, w->geometry().bottom());
            }
            QList<QStringList> names;
            for (QList<QWidget *> &row : grouped) {
                std::sort(row.begin(), row.end(), [](QWidget *a, QWidget *b) { return a->x() < b->x(); });
                names.append(QStringList());
                for (int k = 0; k < row.size(); ++k) {
                    const QRect onPage(row.at(k)->mapTo(menuPage, QPoint(0, 0)), row.at(k)->size());
                    // QRect::right() is x + width - 1, so a widget at x 0 with width 100 ends at
                    // 99: a neighbour at 100 is accepted, one at 99 overlaps. The empty list
                    // returned then matches no expected layout, so the retrying comparison goes on
                    // until its time is up and fails.
                    if ((k > 0 && row.at(k - 1)->geometry().right() >= row.at(k)->x()) || !menuPage->rect().contains(onPage))
                        return QList<QStringList>();
                    names.last() << row.at(k)->objectName();
                }
            }
            return names;
        };
        // Both views are tried, because the person box changes the width that the bar needs.
        for (const char *mode : {"butMenuSwitch", "butOrdersSwitch"}) {
            menuPage->findChild<QToolButton *>(QString::fromLatin1(mode))->click();
            m_window->resize(2400, 800);
            // The new layout arrives through events after resize(), so rows() is evaluated again
            // until it matches.
            QTRY_COMPARE(rows(), (QList<QStringList>{shown(head + middle + tail)}));
            m_window->resize(960, 600);
            QTRY_COMPARE(rows(), (QList<QStringList>{shown(head + tail), shown(middle)}));
            m_window->resize(1280, 800);
            // At this width the fonts decide whether one row is enough, so either layout is
            // accepted, but nothing in between. The size is also the one the other slots started
            // with.
            QTRY_VERIFY(rows() == QList<QStringList>{shown(head + middle + tail)} ||
                        rows() == (QList<QStringList>{shown(head + tail), shown(middle)}));
        }
    }

    // Adds Buchty through the editor, tries to take Guláš off and then checks the saved order of
    // the day. It runs after the day has been unlocked, since editing is closed while it is
    // locked.
    void dayMenuEditorComposesTheMenu()
    {
        pageAction(m_window, QStringLiteral("Menu"))->trigger();
        QWidget *menuPage = page(m_window, "MenuWidget");
        menuPage->findChild<QToolButton *>(QStringLiteral("butMenuSwitch"))->click();
        QWidget *today = tile(menuPage, m_today);
        auto *lock = today->findChild<QAbstractButton *>(QStringLiteral("toolButtonLock"));
        // In a full run menuTileLocksAndOrders has left the day locked. The lock button toggles,
        // so it is clicked only if something is locked; this way the slot also works when run
        // alone.
        if (scalar(m_db, "SELECT MAX(locked) FROM cat_orderables") > 0)
            lock->click();
        today = tile(menuPage, m_today);
        auto *edit = today->findChild<QAbstractButton *>(QStringLiteral("toolButEdit"));
        QVERIFY(edit && edit->isEnabled());
        bool seen = false;
        // Queued before the click, because edit->click() returns only when the dialog has closed.
        QTimer::singleShot(0, this, [&]() {
            QWidget *dialog = QApplication::activeModalWidget();
            QVERIFY(dialog);
            auto *foods = dialog->findChild<QListView *>(QStringLiteral("listViewFood"));
            QCOMPARE(foods->model()->rowCount(), 1);  // Buchty, the one food not on the menu
            // The notice and the add button follow the filter only: shown while no food matches it.
            auto *notice = dialog->findChild<QLabel *>(QStringLiteral("labelAddFood"));
            auto *addFood = dialog->findChild<QPushButton *>(QStringLiteral("pushButtonAddFood"));
            auto *filter = dialog->findChild<QLineEdit *>(QStringLiteral("lineEditFilter"));
            // "11": notice and button shown, "00": both hidden.
            auto shown = [&]() { return QStringLiteral("%1%2").arg(int(!notice->isHidden())).arg(int(!addFood->isHidden())); };
            const QString both = QStringLiteral("11"), none = QStringLiteral("00");
            QCOMPARE(shown(), none);
            filter->setText(QStringLiteral("xyz"));
            QCOMPARE(shown(), both);
            QCOMPARE(notice->text(), QStringLiteral("Žiadne jedlo v databáze neobsahuje 'xyz'"));
            filter->clear();
            QCOMPARE(shown(), none);
            // Buchty is the only row. The right arrow moves it onto the menu and leaves the food
            // list empty.
            foods->setCurrentIndex(foods->model()->index(0, 0));
            dialog->findChild<QToolButton *>(QStringLiteral("toolButtonR"))->click();
            QCOMPARE(foods->model()->rowCount(), 0);
            QCOMPARE(shown(), none);  // moving a food is no filter change
            // "b" would match Buchty, but it is on the menu now and no longer among the foods
            // offered.
            filter->setText(QStringLiteral("b"));
            QCOMPARE(shown(), both);
            QCOMPARE(notice->text(), QStringLiteral("Žiadne jedlo v databáze neobsahuje 'b'"));
            filter->clear();
            QCOMPARE(shown(), both);  // the list holds no food at all
            QCOMPARE(notice->text(), QStringLiteral("Žiadne jedlo v databáze neobsahuje ''"));
            // Guláš has orders: it stays on the menu.
            auto *menu = dialog->findChild<QTableView *>(QStringLiteral("tableViewMenu"));
            // Compares the end of the text, as the supplier's shortcut stands in front of the
            // name: "JD Guláš". The row is then selected for the left arrow, which has to leave it
            // in place.
            for (int r = 0; r < menu->model()->rowCount(); ++r)
                if (menu->model()->index(r, 0).data().toString().endsWith(QStringLiteral("Guláš")))
                    menu->setCurrentIndex(menu->model()->index(r, 0));
            dialog->findChild<QToolButton *>(QStringLiteral("toolButtonL"))->click();
            seen = true;
            dialog->findChild<QPushButton *>(QStringLiteral("pushButton"))->click();
        });
        edit->click();
        QVERIFY(seen);
        // Vývar comes first, then Buchty, then the two foods that were there already. The
        // comparison is made in SQL, where a match gives 1, because scalar() returns a number.
        QCOMPARE(scalar(m_db, "SELECT GROUP_CONCAT(foodID ORDER BY position) = '12,13,10,11' FROM cat_orderables WHERE date = ?", {m_today}), 1);
        // The seeded rows used position 1 twice; after saving, the day is numbered 1 to 4 without
        // gaps or repeats.
        QCOMPARE(scalar(m_db, "SELECT GROUP_CONCAT(position ORDER BY position) = '1,2,3,4' FROM cat_orderables WHERE date = ?", {m_today}), 1);
        // The added row belongs to no branch and takes over the food's price of 2.50.
        QCOMPARE(scalar(m_db, "SELECT COUNT(*) FROM cat_orderables WHERE foodID = 13 AND bid IS NULL AND price = 2.5"), 1);
    }

    // Sends the day's order from the report dialog and takes the resulting mailto link apart
    // again.
    void supplierOrderMailIsEncoded()
    {
        // A food name that tries to add a recipient stays text of the body.
        QVERIFY(exec(m_db, "UPDATE cat_foods SET name = 'x&bcc=evil@x.sk' WHERE foodID = 11"));
        // The supplier's first address is expected as "to" and the second as "cc". The address
        // stored without a branch is expected as "bcc".
        QVERIFY(exec(m_db, "INSERT INTO cat_suppliermails (supplierID, mail) VALUES (2, 'obj@kuchyna.sk'), (2, 'sef@kuchyna.sk')"));
        QVERIFY(exec(m_db, "INSERT INTO cat_branchmails (bid, mail) VALUES (NULL, 'kontrola@firma.sk')"));
        pageAction(m_window, QStringLiteral("Menu"))->trigger();
        QWidget *menuPage = page(m_window, "MenuWidget");
        menuPage->findChild<QToolButton *>(QStringLiteral("butMenuSwitch"))->click();
        auto *report = tile(menuPage, m_today)->findChild<QAbstractButton *>(QStringLiteral("toolButtonMenuReport"));
        QVERIFY(report && report->isEnabled());
        m_ui->clear();
        // Runs inside the report dialog. Sending alone is not relied on to end the dialog, so it
        // is closed explicitly.
        QTimer::singleShot(0, this, [&]() {
            QWidget *dialog = QApplication::activeModalWidget();
            QVERIFY(dialog);
            dialog->findChild<QPushButton *>(QStringLiteral("pushButtonSend"))->click();
            dialog->close();
        });
        report->click();
        // The link ends up in the recorder, so no mail program is started.
        QCOMPARE(m_ui->openedUrls.size(), 1);
        const QUrl link = m_ui->openedUrls.first();
        QCOMPARE(link.scheme(), QStringLiteral("mailto"));
        // The query is split at "&" and "=" before its values are decoded. An unencoded "&bcc=" in
        // the food name would thus appear as a second bcc value, and the comparison with a list of
        // one address would fail.
        const QUrlQuery query(link);
        QCOMPARE(query.allQueryItemValues(QStringLiteral("to"), QUrl::FullyDecoded), QStringList{QStringLiteral("obj@kuchyna.sk")});
        QCOMPARE(query.allQueryItemValues(QStringLiteral("cc"), QUrl::FullyDecoded), QStringList{QStringLiteral("sef@kuchyna.sk")});
        QCOMPARE(query.allQueryItemValues(QStringLiteral("bcc"), QUrl::FullyDecoded), QStringList{QStringLiteral("kontrola@firma.sk")});
        const QString body = query.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded);
        // The quantities come from the orders of the earlier slots: Jana's 3 portions of food 11
        // and Peter's 4 of Guláš.
        QVERIFY2(body.contains(QStringLiteral("x&bcc=evil@x.sk 3 \n")), qPrintable(body));
        QVERIFY(body.contains(QStringLiteral("Guláš 4 \n")));
        QVERIFY(query.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded).contains(QStringLiteral(" - obed : objednávka")));
        // Gives the food its name back for the slots that follow.
        QVERIFY(exec(m_db, "UPDATE cat_foods SET name = 'Rizoto' WHERE foodID = 11"));
    }

    void peopleSelectionReturnsTheUidOrNothing()
    {
        pageAction(m_window, QStringLiteral("Menu"))->trigger();
        QWidget *menuPage = page(m_window, "MenuWidget");
        menuPage->findChild<QToolButton *>(QStringLiteral("butOrdersSwitch"))->click();
        auto *people = menuPage->findChild<QComboBox *>(QStringLiteral("comboBoxPeople"));
        people->setCurrentIndex(personRow(people, 2));
        // Queues the steps for the person dialog, then opens it. It returns once the dialog is
        // closed, so the person box can be checked right after the call.
        auto choose = [&](const QString &filter, bool ok) {
            // Captures by value, so the lambda has its own copies of the filter and the flag.
            QTimer::singleShot(0, this, [=]() {
                QWidget *dialog = QApplication::activeModalWidget();
                QVERIFY(dialog);
                dialog->findChild<QLineEdit *>(QStringLiteral("lineEdit"))->setText(filter);
                auto *confirm = dialog->findChild<QPushButton *>(QStringLiteral("pushButtonOk"));
                // Typing chooses nobody; the first person listed is chosen by hand.
                QVERIFY(!confirm->isEnabled());
                auto *list = dialog->findChild<QListView *>(QStringLiteral("listView"));
                if (list->model()->rowCount() > 0)
                    list->setCurrentIndex(list->model()->index(0, 1));
                // Nobody matching: nothing to confirm.
                if (ok && confirm->isEnabled())
                    confirm->click();
                else
                    dialog->findChild<QPushButton *>(QStringLiteral("pushButtonCancel"))->click();
            });
            menuPage->findChild<QToolButton *>(QStringLiteral("toolButton"))->click();
        };
        choose(QStringLiteral("nov"), false);  // Cancel changes nothing
        QCOMPARE(personUid(people), 2);
        // "star" would fit only Eva Stará, who has left. The list stays empty and the confirm
        // button disabled, so the dialog is cancelled although ok is true, and Peter stays chosen.
        choose(QStringLiteral("star"), true);  // nobody of this week matches
        QCOMPARE(personUid(people), 2);
        choose(QStringLiteral("nov"), true);
        QCOMPARE(personUid(people), 1);
        // The chosen person is selected in the box, not added to it.
        QCOMPARE(people->count(), 2);
    }

    // The database check keeps a 4-byte person table as it is: the people list and its search
    // dialog still list the week's people there, in Slovak order.
    void peopleListedOnAFourByteTable()
    {
        // Remembers the column's character set and collation as well as the table's default
        // collation, which can differ from the column's.
        QSqlQuery q(m_db);
        QVERIFY(q.exec(QStringLiteral("SELECT c.character_set_name, c.collation_name, t.table_collation FROM information_schema.columns c "
                                      "JOIN information_schema.tables t USING (table_schema, table_name) "
                                      "WHERE c.table_schema = DATABASE() AND c.table_name = 'people' AND c.column_name = 'surname'"))
                && q.next());
        // Puts the table back when the slot ends, also after a failed check.
        struct Restore {
            QSqlDatabase db;
            QString charset, columns, table;
            ~Restore()
            {
                // CONVERT TO changes the columns and the table's default together, so the default
                // collation has to be restored after it, not before.
                exec(db, QStringLiteral("ALTER TABLE people CONVERT TO CHARACTER SET %1 COLLATE %2").arg(charset, columns));
                exec(db, QStringLiteral("ALTER TABLE people COLLATE %1").arg(table));
            }
        } restore{m_db, q.value(0).toString(), q.value(1).toString(), q.value(2).toString()};
        QVERIFY(exec(m_db, "ALTER TABLE people CONVERT TO CHARACTER SET utf8mb4 COLLATE utf8mb4_unicode_ci"));
        pageAction(m_window, QStringLiteral("Menu"))->trigger();
        QWidget *menuPage = page(m_window, "MenuWidget");
        menuPage->findChild<QToolButton *>(QStringLiteral("butOrdersSwitch"))->click();
        auto *week = menuPage->findChild<QComboBox *>(QStringLiteral("comboBox"));
        // Going to another week and back makes the page read the people again, now from the
        // converted table.
        const int shown = week->currentIndex();
        week->setCurrentIndex(shown + 1);
        week->setCurrentIndex(shown);
        auto *people = menuPage->findChild<QComboBox *>(QStringLiteral("comboBoxPeople"));
        QStringList listed;
        for (int i = 0; i < people->count(); ++i)
            listed << people->itemText(i);
        // Jana was inserted first, so Peter at the front shows sorting by surname. The numbers in
        // brackets are the pids.
        QCOMPARE(listed, (QStringList{"[12] Malý Peter", "[11] Nová Jana"}));
        people->setCurrentIndex(personRow(people, 2));
        // Peter is selected beforehand. If the search found nobody, the dialog would be cancelled,
        // Peter would remain and the check of uid 1 below would fail.
        QTimer::singleShot(0, this, [=]() {
            QWidget *dialog = QApplication::activeModalWidget();
            QVERIFY(dialog);
            dialog->findChild<QLineEdit *>(QStringLiteral("lineEdit"))->setText(QStringLiteral("nov"));
            auto *list = dialog->findChild<QListView *>(QStringLiteral("listView"));
            if (list->model()->rowCount() > 0)
                list->setCurrentIndex(list->model()->index(0, 1));
            auto *confirm = dialog->findChild<QPushButton *>(QStringLiteral("pushButtonOk"));
            if (confirm->isEnabled())
                confirm->click();
            else
                dialog->findChild<QPushButton *>(QStringLiteral("pushButtonCancel"))->click();
        });
        menuPage->findChild<QToolButton *>(QStringLiteral("toolButton"))->click();
        QCOMPARE(personUid(people), 1);
    }

    // Prints the weekly menu to a PDF and reads it back with the Poppler tools pdfinfo and
    // pdftotext, which must be on the path.
    void weeklyMenuPrint()
    {
        pageAction(m_window, QStringLiteral("Menu"))->trigger();
        QWidget *menuPage = page(m_window, "MenuWidget");
        menuPage->findChild<QToolButton *>(QStringLiteral("butMenuSwitch"))->click();
        // Sets the lock directly, whatever state the earlier slots have left, including the row
        // added by the editor.
        QVERIFY(exec(m_db, "UPDATE cat_orderables SET locked = 1"));
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("weekly.pdf"));
        bool ok = false;
        // Calls printWeekly by name through the meta-object, so it must stay invokable with a
        // QString and a bool result. The outer QVERIFY tells whether the call was made, ok what
        // the method returned.
        QVERIFY(QMetaObject::invokeMethod(menuPage, "printWeekly", Q_RETURN_ARG(bool, ok), Q_ARG(QString, pdf)));
        QVERIFY(ok);
        // Handed over while the file exists; the temporary directory is deleted at the end of the
        // slot.
        TestPrints::keep(pdf);
        QProcess info;
        info.start(QStringLiteral("pdfinfo"), {pdf});
        // Waits up to 30 seconds. It also returns false if the program could not be started, so a
        // missing tool fails the slot.
        QVERIFY(info.waitForFinished(30000));
        QVERIFY(QString::fromUtf8(info.readAllStandardOutput()).contains(QRegularExpression(QStringLiteral("Title:\\s+Týždenné menu\n"))));
        QProcess p;
        // The "-" makes pdftotext write to standard output instead of a file.
        p.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        QVERIFY(p.waitForFinished(30000));
        const QString text = QString::fromUtf8(p.readAllStandardOutput());
        QVERIFY2(text.contains(QStringLiteral("Týždenné menu")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("JD Guláš")) && text.contains(QStringLiteral("4.20")), qPrintable(text));
        // The date is printed without leading zeros: 5 March 2024 would read "obed 5.3.2024".
        QVERIFY2(text.contains(QStringLiteral("obed ") + m_today.toString(QStringLiteral("d.M.yyyy"))), qPrintable(text));
    }

    void menuScreenshot()
    {
        const QString dir = qEnvironmentVariable("TARVO_SCREENSHOT_DIR");
        // Takes a picture only on request; a normal run skips this slot.
        if (dir.isEmpty())
            QSKIP("TARVO_SCREENSHOT_DIR not set");
        pageAction(m_window, QStringLiteral("Menu"))->trigger();
        QWidget *menuPage = page(m_window, "MenuWidget");
        QVERIFY(menuPage);
        menuPage->findChild<QToolButton *>(QStringLiteral("butMenuSwitch"))->click();
        // The sidebar animates after a page change: grab once it has settled.
        QTRY_VERIFY_WITH_TIMEOUT(menuPage->isVisible() && menuPage->findChild<QWidget *>(QStringLiteral("DayMenuWidget")) &&
                                     menuPage->findChild<QWidget *>(QStringLiteral("DayMenuWidget"))->isVisible() &&
                                     (m_window->sidebarWidget()->width() == Sidebar::narrowWidth ||
                                      m_window->sidebarWidget()->width() == Sidebar::wideWidth) &&
                                     !menuPage->findChild<QScrollArea *>()->horizontalScrollBar()->isVisible(),
                                 5000);
        // save() does not create the directory and returns false if it is missing. A picture from
        // an earlier run is overwritten.
        QVERIFY(m_window->grab().save(QDir(dir).filePath(QStringLiteral("screen-catering-menu.png"))));
    }

    // Exports the foods and imports the same file again, which must add nothing.
    void foodCsvRoundTrip()
    {
        pageAction(m_window, QStringLiteral("Jedlá"))->trigger();
        QWidget *foods = page(m_window, "FoodWidget");
        QVERIFY(foods);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("jedla.csv"));
        m_ui->clear();
        // The answer for the export's file dialog; the import asks again and gets the same path as
        // a new answer below.
        m_ui->fileAnswers = {path};
        foods->findChild<QPushButton *>(QStringLiteral("pushButton"))->click();
        QVERIFY(QFile::exists(path));
        QCOMPARE(m_ui->messages.last().title, QStringLiteral("Strava - Export jedál"));
        const qint64 before = scalar(m_db, "SELECT COUNT(*) FROM cat_foods");
        m_ui->fileAnswers = {path};
        foods->findChild<QPushButton *>(QStringLiteral("pushButton_2"))->click();
        QCOMPARE(m_ui->messages.last().title, QStringLiteral("Strava - Import jedál"));
        // All four seeded foods are recognised as already present, so 0 are written and 4 counted
        // as duplicates.
        QVERIFY2(m_ui->messages.last().text.contains(QStringLiteral("Počet zapísaných jedál: 0 \nPočet duplikátov jedál: 4 ")),
                 qPrintable(m_ui->messages.last().text));
        QCOMPARE(scalar(m_db, "SELECT COUNT(*) FROM cat_foods"), before);
    }

    void allergenListRefusesUsedAllergen()
    {
        // Makes allergen 7 used by Guláš, so that deleting it has to be refused.
        QVERIFY(exec(m_db, "INSERT INTO cat_foodalergen (foodID, alergenID) VALUES (10, 7)"));
        pageAction(m_window, QStringLiteral("Jedlá"))->trigger();
        QWidget *foods = page(m_window, "FoodWidget");
        m_ui->clear();
        // The question is answered with Ok, so it is the use by a food that keeps the allergen,
        // not a cancelled question.
        m_ui->buttonAnswers = {QMessageBox::Ok};
        int listWidth = 0;
        int longestTitle = -1;
        QTimer::singleShot(0, this, [&]() {
            QWidget *dialog = QApplication::activeModalWidget();
            QVERIFY(dialog);
            auto *list = dialog->findChild<QListView *>(QStringLiteral("listViewAlergens"));
            QCOMPARE(list->model()->rowCount(), 14);
            // Both widths are measured while the dialog is open and compared after it has closed.
            listWidth = list->viewport()->width();
            longestTitle = list->sizeHintForColumn(1);
            list->setCurrentIndex(list->model()->index(6, 1));  // mlieko, used by Guláš
            dialog->findChild<QPushButton *>(QStringLiteral("pushButtonZmazat"))->click();
            dialog->close();
        });
        foods->findChild<QPushButton *>(QStringLiteral("pushButtonAlergens"))->click();
        // Every title whole, the longest one too.
        QVERIFY2(listWidth >= longestTitle, qPrintable(QStringLiteral("%1 < %2").arg(listWidth).arg(longestTitle)));
        // The list still has all the entries it started with.
        QCOMPARE(scalar(m_db, "SELECT COUNT(*) FROM cat_alergens"), 14);
        QVERIFY(m_ui->texts().join(QLatin1Char('|')).contains(QStringLiteral("Skúste najprv zmazať všetky jedlá s daným alergénom.")));
        QVERIFY(exec(m_db, "DELETE FROM cat_foodalergen"));
    }

    // Goes through the suppliers page from no branch to a supplier's details, then to a branch,
    // its links and its control addresses.
    void suppliersPageLinksManagedBranches()
    {
        // The deadline is stored with seconds; the page is expected to show it as 7:30, while the
        // sending time further down keeps its leading zero, 07:30.
        QVERIFY(exec(m_db, "INSERT INTO cat_suppliers (supplierID, name, description, deadline, shortcut, daysto) "
                           "VALUES (4, 'Pekáreň', 'chlieb a pečivo', '07:30:00', 'PK', 2)"));
        QVERIFY(exec(m_db, "INSERT INTO cat_supplierbranch (supplierID, bid) VALUES (4, 7)"));
        QVERIFY(exec(m_db, "INSERT INTO cat_suppliermails (supplierID, mail) VALUES (4, 'pekar@pec.sk')"));
        QVERIFY(exec(m_db, "INSERT INTO cat_promailsdelay (supplierID, sendtime, daysto) VALUES (4, '07:30', 2)"));
        QVERIFY(exec(m_db, "INSERT INTO cat_branchmails (bid, mail) VALUES (7, 'zilina@firma.sk')"));
        pageAction(m_window, QStringLiteral("Dodávatelia"))->trigger();
        QWidget *suppliers = page(m_window, "SupplierWidget");
        QVERIFY(suppliers);
        auto text = [&](const char *name) { return suppliers->findChild<QLabel *>(QLatin1String(name))->text(); };
        // The lists keep their text in column 1, so that column is read in every row.
        auto rows = [&](const char *name) {
            QStringList out;
            QAbstractItemModel *m = suppliers->findChild<QListView *>(QLatin1String(name))->model();
            for (int r = 0; r < m->rowCount(); ++r)
                out << m->index(r, 1).data().toString();
            return out;
        };
        // Opening: no branch, its first supplier.
        auto *list = suppliers->findChild<QListView *>(QStringLiteral("listViewSuppliers"));
        QCOMPARE(text("labelBranch"), QStringLiteral("- bez strediska -"));
        // Compared with the list's first row instead of a fixed name, so the check does not depend
        // on how the suppliers are sorted.
        QCOMPARE(text("labelSupplierName"), list->model()->index(0, 1).data().toString());
        // Finds a supplier's row afresh on every call, so no index is kept across a change of
        // branch or a reload. It gives an invalid index if the name is absent.
        auto rowOf = [&](const QString &name) {
            const QModelIndexList found = list->model()->match(list->model()->index(0, 1), Qt::DisplayRole, name, 1, Qt::MatchExactly);
            return found.isEmpty() ? QModelIndex() : found.first();
        };

        // A click on Pekáreň shows its details.
        const QModelIndex baker = rowOf(QStringLiteral("Pekáreň"));
        QVERIFY(baker.isValid());
        list->setCurrentIndex(baker);
        // setCurrentIndex() does not emit clicked(), so the signal is emitted by hand to do what a
        // real click does.
        emit list->clicked(baker);
        QCOMPARE(text("labelSupplierName"), QStringLiteral("Pekáreň"));
        QCOMPARE(text("labelShortcut"), QStringLiteral("PK"));
        QCOMPARE(text("labelDeadline"), QStringLiteral("7:30"));
        QCOMPARE(text("labelDaysto"), QStringLiteral("2"));
        QCOMPARE(suppliers->findChild<QPlainTextEdit *>(QStringLiteral("plainTextEditDescription"))->toPlainText(),
                 QStringLiteral("chlieb a pečivo"));
        QCOMPARE(rows("listViewSupplierEmails"), QStringList{QStringLiteral("pekar@pec.sk")});
        QCOMPARE(rows("listViewSupplierTimes"), QStringList{QStringLiteral("07:30 - 2 dní pred výdajom.")});
        const QModelIndex kitchen = rowOf(QStringLiteral("Jedáleň"));
        list->setCurrentIndex(kitchen);
        emit list->clicked(kitchen);
        QCOMPARE(text("labelDeadline"), QStringLiteral("10:00"));

        // Žilina: its control address and links; the first supplier's details again.
        auto *branches = suppliers->findChild<QListView *>(QStringLiteral("listViewBranches"));
        // match() stops at the first hit by default, so a size of 1 means that the branch was
        // found.
        const QModelIndexList zilina = branches->model()->match(branches->model()->index(0, 1), Qt::DisplayRole, QStringLiteral("Žilina"));
        QCOMPARE(zilina.size(), 1);
        branches->setCurrentIndex(zilina.first());
        QCOMPARE(text("labelBranch"), QStringLiteral("Žilina"));
        QCOMPARE(rows("listViewBranchMails"), QStringList{QStringLiteral("zilina@firma.sk")});
        // The details follow the branch: its first supplier.
        QCOMPARE(text("labelSupplierName"), list->model()->index(0, 1).data().toString());
        // Jedáleň is linked only to "no branch" so far, Pekáreň to branch 7, which is Žilina.
        QCOMPARE(rowOf(QStringLiteral("Jedáleň")).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
        QCOMPARE(rowOf(QStringLiteral("Pekáreň")).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));

        // Ticking Jedáleň links it to Žilina.
        QAbstractItemModel *model = list->model();
        const QModelIndex tick = rowOf(QStringLiteral("Jedáleň"));
        // setData() on the model goes past the view, which would respect this flag, so the test
        // checks separately that a user could tick the box.
        QVERIFY(model->flags(tick) & Qt::ItemIsUserCheckable);
        model->setData(tick, Qt::Checked, Qt::CheckStateRole);
        emit list->clicked(tick);
        QCOMPARE(scalar(m_db, "SELECT COUNT(*) FROM cat_supplierbranch WHERE supplierID = 2 AND bid = 7"), 1);
        QCOMPARE(rowOf(QStringLiteral("Jedáleň")).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));

        // Control addresses: a whole address only; the delete question defaults to Cancel.
        m_ui->clear();
        // One answer for each of the two clicks. The address whose domain has no dot is not added;
        // the other one is, with its capitals kept.
        m_ui->textAnswers << QStringLiteral("kontrola@zilina") << QStringLiteral("Kuchyna@Zilina.SK");
        suppliers->findChild<QPushButton *>(QStringLiteral("pushButtonPridat_2"))->click();
        suppliers->findChild<QPushButton *>(QStringLiteral("pushButtonPridat_2"))->click();
        QCOMPARE(rows("listViewBranchMails"), (QStringList{QStringLiteral("zilina@firma.sk"), QStringLiteral("Kuchyna@Zilina.SK")}));
        auto *mails = suppliers->findChild<QListView *>(QStringLiteral("listViewBranchMails"));
        mails->setCurrentIndex(mails->model()->index(0, 1));
        // Editing replaces the selected address in its place, so the order of the list stays the
        // same.
        m_ui->textAnswers << QStringLiteral("sklad@firma.sk");
        suppliers->findChild<QPushButton *>(QStringLiteral("pushButtonUpravit_2"))->click();
        QCOMPARE(rows("listViewBranchMails"), (QStringList{QStringLiteral("sklad@firma.sk"), QStringLiteral("Kuchyna@Zilina.SK")}));
        mails->setCurrentIndex(mails->model()->index(1, 1));
        // No answer is queued for this question, so its default applies and both addresses remain.
        suppliers->findChild<QPushButton *>(QStringLiteral("pushButtonZmazat_2"))->click();
        QCOMPARE(m_ui->messages.last().text, QStringLiteral("Naozaj chcete zmazať mail Kuchyna@Zilina.SK?"));
        QCOMPARE(rows("listViewBranchMails").size(), 2);
        QVERIFY(exec(m_db, "DELETE FROM cat_branchmails WHERE bid = 7"));
    }

    void settingsPageWritesNothingWhileLoading()
    {
        // The underscore is escaped because it stands for any single character in LIKE; without
        // that, a name such as "category" would be counted too.
        const qint64 vars = scalar(m_db, "SELECT COUNT(*) FROM vars WHERE name LIKE 'cat\\_%'");
        pageAction(m_window, QStringLiteral("Nastavenia"))->trigger();
        QWidget *settings = page(m_window, "SettingsWidget");
        QVERIFY(settings);
        // Filling the controls on opening must not be taken for a change by the user.
        QCOMPARE(scalar(m_db, "SELECT COUNT(*) FROM vars WHERE name LIKE 'cat\\_%'"), vars);
        settings->findChild<QAbstractButton *>(QStringLiteral("checkBox_1"))->click();
        // The click is written at once; no save button is pressed.
        QCOMPARE(scalar(m_db, "SELECT value FROM vars WHERE name = 'cat_activeDays'"), 2222220);

        // A new serving segment at the front moves the others behind it.
        QTimer::singleShot(0, this, [&]() {
            QWidget *dialog = QApplication::activeModalWidget();
            QVERIFY(dialog);
            QTest::keyClicks(dialog->findChild<QLineEdit *>(QStringLiteral("lineEditTitle")), QStringLiteral("ranajky"));
            // Entry 0 places the new segment at the front, so "obed" moves from position 1 to 2.
            dialog->findChild<QComboBox *>(QStringLiteral("comboBox"))->setCurrentIndex(0);
            dialog->findChild<QPushButton *>(QStringLiteral("pushButtonSave"))->click();
        });
        settings->findChild<QPushButton *>(QStringLiteral("pushButtonPridat_2"))->click();
        QCOMPARE(scalar(m_db, "SELECT GROUP_CONCAT(name ORDER BY position) = 'ranajky,obed' FROM cat_segments"), 1);
        QCOMPARE(scalar(m_db, "SELECT GROUP_CONCAT(position ORDER BY position) = '1,2' FROM cat_segments"), 1);
        QVERIFY(exec(m_db, "DELETE FROM cat_segments WHERE name = 'ranajky'"));
        // Only "obed" is left after the delete, so the update without a condition touches that one
        // row.
        QVERIFY(exec(m_db, "UPDATE cat_segments SET position = 1"));
    }

    // Changes the options on the running plug-in twice and checks that the pages and actions
    // follow.
    void readOnlyAndUnknownAdministrator()
    {
        MenuPluginInterface *p = catering(m_window);
        QVariantHash options{{QStringLiteral("adminID"), 1}, {QStringLiteral("readOnly"), true}};
        p->setOptions(options);
        QVERIFY(!pageAction(m_window, QStringLiteral("Nastavenia"))->isEnabled());
        pageAction(m_window, QStringLiteral("Jedlá"))->trigger();
        QWidget *foods = page(m_window, "FoodWidget");
        QVERIFY(!foods->findChild<QPushButton *>(QStringLiteral("pushButtonFood"))->isEnabled());
        QVERIFY(!foods->findChild<QPushButton *>(QStringLiteral("pushButton_2"))->isEnabled());
        // The export only reads, so it stays available, while adding and importing foods are
        // closed.
        QVERIFY(foods->findChild<QPushButton *>(QStringLiteral("pushButton"))->isEnabled());

        // Without an administrator: read-only, nobody to order for.
        p->setOptions(QVariantHash{{QStringLiteral("readOnly"), false}});
        QVERIFY(!pageAction(m_window, QStringLiteral("Nastavenia"))->isEnabled());
        pageAction(m_window, QStringLiteral("Menu"))->trigger();
        QWidget *menuPage = page(m_window, "MenuWidget");
        menuPage->findChild<QToolButton *>(QStringLiteral("butOrdersSwitch"))->click();
        QCOMPARE(menuPage->findChild<QComboBox *>(QStringLiteral("comboBoxPeople"))->count(), 0);
        QVERIFY(!tile(menuPage, m_today)->findChild<QAbstractButton *>(QStringLiteral("toolButtonLock"))->isEnabled());
        // Gives administrator 1 back the full rights that the slot took away.
        p->setOptions(QVariantHash{{QStringLiteral("adminID"), 1}, {QStringLiteral("readOnly"), false}});
    }
};

QTEST_MAIN(TestRivavada)
#include "tst_rivavada.moc"
