// The order dialog (its menu filter, the -/+ delegate, totals and the limit on confirming), the
// menu page's days outside a person's employment, and the supplier's send times: the filter and
// the delegate on their own, the rest in the plug-in loaded by the real main window, offscreen,
// on the private MariaDB.
#include "cateringwindow.h"
#include "menuplugininterface.h"
#include "orderproxymodel.h"
#include "pricevalidator.h"
#include "schemasetup.h"
#include "totaldelegate.h"
#include "uiservices.h"
#include "windowtest.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QSqlQuery>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimeEdit>
#include <QTimer>
#include <QToolButton>

#include <functional>

using namespace TestDb;

using namespace CateringWindow;

namespace {

// A day menu as the order dialog gets it: (food id, type position, name, position, portions).
QStandardItemModel *dayMenu(const QList<std::tuple<QString, QString, QString, QString, QString>> &rows)
{
    // The model has no parent, so the caller owns it.
    auto *model = new QStandardItemModel;
    for (const auto &[id, type, name, position, portions] : rows) {
        QList<QStandardItem *> row;
        // Twelve columns, so that the ones the order dialog's filter picks (2, 6, 9 and 10) exist.
        // Columns without a value here stay empty.
        for (int c = 0; c < 12; ++c)
            row << new QStandardItem;
        row[0]->setText(id);
        row[1]->setText(type);
        row[2]->setText(name);
        row[6]->setText(position);
        row[9]->setText(portions);
        model->appendRow(row);
    }
    return model;
}

QStringList shownNames(const QAbstractItemModel *m)
{
    // Trimmed, so that padding around a name does not count in the comparisons.
    QStringList names;
    for (int r = 0; r < m->rowCount(); ++r)
        names << m->index(r, 0).data().toString().trimmed();
    return names;
}

QWidget *tile(QWidget *menuPage, const QDate &date)
{
    // A tile carries its day in the property "tileDate". The result is null when the week on the
    // page does not contain `date`.
    for (QWidget *t : menuPage->findChildren<QWidget *>(QStringLiteral("DayMenuWidget")))
        if (t->property("tileDate").toDate() == date)
            return t;
    return nullptr;
}

int rowOf(const QAbstractItemModel *m, const QString &name)
{
    // Compares the trimmed text of column 0; -1 when no row has that name.
    for (int r = 0; r < m->rowCount(); ++r)
        if (m->index(r, 0).data().toString().trimmed() == name)
            return r;
    return -1;
}

void clickCell(QTableView *view, int row, int column)
{
    // A real mouse click in the middle of the cell, so it goes through the view and its delegate.
    // The cell must be laid out and visible, otherwise the click misses it.
    const QRect rect = view->visualRect(view->model()->index(row, column));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rect.center());
}

QStringList entries(QListView *v)
{
    // Reads the column the list displays, which leaves out the ids in column 0.
    QStringList texts;
    for (int r = 0; r < v->model()->rowCount(); ++r)
        texts << v->model()->index(r, v->modelColumn()).data().toString();
    return texts;
}

} // namespace

// Runs the dialogs against one database and one window that the test functions share. Qt Test
// calls the functions in the order they are declared, and several build on rows left by earlier
// ones: the cancellation test needs the two portions stored before it, and the supplier delete
// test needs the addresses and send times of the two tests before it. Moving or removing a
// function can therefore break a later one.
class TestCateringDialogs : public QObject
{
    Q_OBJECT

    QTemporaryDir m_data;
    QSqlDatabase m_db;
    // Takes the place of the message and input boxes: it records the messages and gives the
    // answers prepared in buttonAnswers and textAnswers.
    RecordingUiServices *m_ui = nullptr;
    TarvoWindow *m_window = nullptr;
    QDate m_today;
    // The Monday of the week of m_today; both are set once, so the days used by the tests stay
    // fixed during the run.
    QDate m_monday;

    QWidget *menuPage(bool orders)
    {
        // Goes to the page through the sidebar entry, as a user does, and then switches it to
        // orders or to menu creation. The returned page belongs to the window.
        pageAction(m_window, QStringLiteral("Menu"))->trigger();
        QWidget *page = m_window->centralWidget();
        // Compared by the name of the class, so the test needs no declaration of the page.
        if (!page || page->metaObject()->className() != QByteArray("MenuWidget"))
            return nullptr;
        page->findChild<QToolButton *>(orders ? QStringLiteral("butOrdersSwitch") : QStringLiteral("butMenuSwitch"))->click();
        return page;
    }

    // Opens the supplier dialog of `name` from the suppliers page and runs `inside` on it.
    bool inSupplierDialog(const std::function<void(QDialog *)> &inside, const QString &name = QStringLiteral("Jedáleň"))
    {
        pageAction(m_window, QStringLiteral("Dodávatelia"))->trigger();
        QWidget *suppliers = m_window->centralWidget();
        auto *list = suppliers ? suppliers->findChild<QListView *>(QStringLiteral("listViewSuppliers")) : nullptr;
        if (!list)
            return false;
        // At most one hit is asked for and the name must match exactly. Without a hit the helper
        // returns false before any dialog opens.
        const QModelIndexList found = list->model()->match(list->model()->index(0, list->modelColumn()), Qt::DisplayRole,
                                                           name, 1, Qt::MatchExactly);
        if (found.size() != 1)
            return false;
        list->setCurrentIndex(found.first());
        // Setting the current index does not emit clicked(), and it is clicked() that makes the
        // page take over the chosen supplier. It is emitted by hand, before the edit button reads
        // that supplier.
        emit list->clicked(found.first());
        bool ran = false;
        // The click further down does not return until the dialog closes. The work on the dialog
        // is therefore queued first and runs inside the dialog's own event loop. The captured
        // references stay valid there, because this function is still waiting in click().
        QTimer::singleShot(0, this, [&]() {
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            // Set before `inside` runs: it tells that the dialog came up, not that the checks in
            // it passed. A failed check is recorded by Qt Test on its own.
            ran = true;
            inside(dialog);
            // A failed check returns from `inside` early and may leave the dialog open. Without
            // this its event loop would go on and the click would not return.
            if (dialog->isVisible())
                dialog->reject();
        });
        suppliers->findChild<QPushButton *>(QStringLiteral("pushButton_3"))->click();
        return ran;
    }

    // Opens the order dialog of the tile of `date` for `uid` and runs `inside` on it.
    bool inOrderDialog(const QDate &date, int uid, const std::function<void(QDialog *)> &inside)
    {
        QWidget *page = menuPage(true);
        auto *people = page->findChild<QComboBox *>(QStringLiteral("comboBoxPeople"));
        // The person is chosen before the tile is looked up, since whether a day can be ordered
        // depends on the person.
        people->setCurrentIndex(personRow(people, uid));
        auto *week = page->findChild<QComboBox *>(QStringLiteral("comboBox"));
        const int current = week->currentIndex();
        // The next entry of the week box is the week before, so this reaches back one week from
        // the one shown.
        if (date < m_monday)
            week->setCurrentIndex(current + 1);
        QWidget *t = tile(page, date);
        auto *order = t ? t->findChild<QAbstractButton *>(QStringLiteral("toolButtonOrder")) : nullptr;
        // A day that cannot be ordered has a disabled button, or there is no tile for it; the
        // caller sees false in both cases.
        if (!order || !order->isEnabled())
            return false;
        // The same pattern as in inSupplierDialog(): the work is queued first, then the click
        // opens the dialog and waits for it.
        bool ran = false;
        QTimer::singleShot(0, this, [&]() {
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            ran = true;
            inside(dialog);
            if (dialog->isVisible())
                dialog->reject();
        });
        order->click();
        return ran;
    }

private slots:
    // The food dialog's price: not negative, two decimals at most, a comma as good as a point.
    void priceValidator_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("state");
        QTest::addColumn<double>("value");
        QTest::newRow("comma") << "3,50" << int(QValidator::Acceptable) << 3.5;
        QTest::newRow("point") << "12.5" << int(QValidator::Acceptable) << 12.5;
        QTest::newRow("whole") << "12" << int(QValidator::Acceptable) << 12.0;
        // Empty text and a leading separator are steps on the way to a price, so they are
        // intermediate and not invalid. value() still reads them, as 0 and 0.5.
        QTest::newRow("empty") << "" << int(QValidator::Intermediate) << 0.0;
        QTest::newRow("separator first") << ",5" << int(QValidator::Intermediate) << 0.5;
        // "3,505" fails on the third decimal; the whole text has to fit the pattern, not just its
        // beginning.
        QTest::newRow("three decimals") << "3,505" << int(QValidator::Invalid) << 0.0;
        QTest::newRow("negative") << "-1" << int(QValidator::Invalid) << 0.0;
        QTest::newRow("two separators") << "1,2.3" << int(QValidator::Invalid) << 0.0;
        QTest::newRow("letters") << "3 €" << int(QValidator::Invalid) << 0.0;
    }
    void priceValidator()
    {
        QFETCH(QString, text);
        QFETCH(int, state);
        QFETCH(double, value);
        PriceValidator validator;
        int pos = 0;
        QCOMPARE(int(validator.validate(text, pos)), state);
        // value() is meant for text the validator lets through, so the 0.0 in the invalid rows is
        // not compared.
        if (state != QValidator::Invalid)
            QCOMPARE(PriceValidator::value(text), value);
    }

    void initTestCase()
    {
        // Comes first, so that the settings written and read later are those in the temporary
        // directory.
        WindowTest::useDataDirectory(m_data.path());
        m_ui = new RecordingUiServices;
        m_db = TestDb::create(QStringLiteral("cateringdialogs"), QStringLiteral("cateringdialogs"));
        if (!m_db.isOpen()) {
            // Without a database the run fails where one is required. Elsewhere the skip here
            // leaves out the test functions of the class as well.
            if (TestDb::mustHaveDatabase())
                QFAIL(qPrintable(TestDb::lastError()));
            QSKIP("no test database");
        }
        QString error;
        QVERIFY2(SchemaSetup::createCurrent(m_db, &error), qPrintable(error));
        // Tells the window which database to open; the test keeps its own connection in m_db to
        // prepare and check rows.
        QVERIFY(WindowTest::writeIni(m_data.path(), TestDb::databaseName(QStringLiteral("cateringdialogs"))));
        m_today = QDate::currentDate();
        // dayOfWeek() runs from 1 for Monday to 7 for Sunday: a Wednesday goes back 1 - 3 = -2
        // days, a Sunday 1 - 7 = -6, and a Monday stays.
        m_monday = m_today.addDays(1 - m_today.dayOfWeek());
        QVERIFY(exec(m_db, "UPDATE admins SET status = 2 WHERE aid = 1"));
        // A third type beside types 1 and 2, which the foods below also use.
        QVERIFY(exec(m_db, "INSERT INTO cat_types (typeID, name, position) VALUES (3, 'Dezert', 3)"));
        // Adam starts on Wednesday of this week.
        QVERIFY(exec(m_db, "INSERT INTO people (uid, pid, name, surname, status, `begin`) VALUES (1, 11, 'Jana', 'Nová', 1, 0), "
                           "(2, 12, 'Peter', 'Malý', 1, 0), (4, 14, 'Adam', 'Skorý', 1, ?)",
                     {QDateTime(m_monday.addDays(2), QTime(0, 0)).toSecsSinceEpoch()}));
        // The shortcut is what the order dialog puts before the food names, as in "JD Guláš".
        QVERIFY(exec(m_db, "INSERT INTO cat_suppliers (supplierID, name, deadline, shortcut, daysto) VALUES (2, 'Jedáleň', '10:00', 'JD', 1)"));
        QVERIFY(exec(m_db, "INSERT INTO cat_supplierbranch (supplierID, bid) VALUES (2, NULL)"));
        // 20 and 21 are main dishes, 22 is a soup and 23 a dessert. Types 1 and 3 thus have foods,
        // but none on today's menu, which the order dialog test relies on.
        QVERIFY(exec(m_db, "INSERT INTO cat_foods (foodID, typeID, supplierID, name, description, price) VALUES "
                           "(20, 2, 2, 'Guláš', '', 4.20), (21, 2, 2, 'Rizoto', '', 3.90), (22, 1, 2, 'Vývar', '', 1.10), "
                           "(23, 3, 2, 'Koláč', '', 1.50)"));
        // Today a locked menu of two main dishes (Guláš limited to 10); the soup and the dessert
        // are not on it. A week ago a locked menu for the past-day warning.
        QVERIFY(exec(m_db, "INSERT INTO cat_orderables (orderableID, foodID, segmentID, bid, date, position, price, locked, `limit`) "
                           "VALUES (200, 20, 1, NULL, ?, 1, 4.20, 1, 10), (201, 21, 1, NULL, ?, 2, 3.90, 1, 0), "
                           "(210, 21, 1, NULL, ?, 1, 3.90, 1, 0)",
                     {m_today, m_today, m_today.addDays(-7)}));
        // Peter holds 8 of the 10 portions of Guláš, so 2 are left for Jana. She starts with 2
        // portions of Rizoto, which has no limit to run into.
        QVERIFY(exec(m_db, "INSERT INTO cat_orders (orderableID, uid, quantity) VALUES (200, 2, 8), (201, 1, 2)"));

        // Slovak, because the tests compare the texts on the screen with Slovak ones.
        m_window = new TarvoWindow(QStringLiteral("sk"));
        // The window's administrator 1 looks after every person and branch.
        QVERIFY(exec(m_db, "INSERT INTO admins_people (aid, uid) SELECT 1, uid FROM people"));
        QVERIFY(exec(m_db, "INSERT INTO bradm (bid, aid) SELECT bid, 1 FROM branches"));
        // Administrator 1 is the one whose number is later expected in the text stored with an
        // order.
        WindowTest::prepare(m_window, 1);
        QVERIFY(WindowTest::start(m_window));
        // A fixed size, so that the layout the clicks depend on does not follow the platform's
        // default.
        m_window->resize(1280, 800);
    }

    void cleanupTestCase()
    {
        // The window goes first, while the services its pages use still exist. When initTestCase()
        // stopped early the window is null, and deleting null does nothing.
        delete m_window;
        delete m_ui;
    }

    void menuFilterShowsHeadingsWithFoods_data()
    {
        QTest::addColumn<QStringList>("rows");  // "id|type|name" each
        QTest::addColumn<QStringList>("shown");
        // Id 0 marks a heading, another id a food of that type, and an empty id the totals row. B
        // is the only row of type 2, so it goes, while A and C have foods and stay.
        QTest::newRow("type without foods in the middle")
            << QStringList{"0|1|A", "5|1|a1", "6|1|a2", "0|2|B", "0|3|C", "7|3|c1", "||Celkom"}
            << QStringList{"A", "a1", "a2", "C", "c1", "Celkom"};
        // Here no row follows the heading without foods, so the filter cannot rely on finding
        // another heading after it.
        QTest::newRow("type without foods sorts last")
            << QStringList{"0|1|A", "5|1|a1", "0|9|Z"} << QStringList{"A", "a1"};
        // The totals row is not a food, so it must not keep the heading above it.
        QTest::newRow("heading above the totals row") << QStringList{"0|1|A", "||Celkom"} << QStringList{"Celkom"};
        QTest::newRow("empty") << QStringList{} << QStringList{};
    }

    void menuFilterShowsHeadingsWithFoods()
    {
        QFETCH(QStringList, rows);
        QFETCH(QStringList, shown);
        QList<std::tuple<QString, QString, QString, QString, QString>> data;
        for (const QString &r : rows) {
            const QStringList p = r.split(QLatin1Char('|'));
            // The position is 1 throughout, as position 0 would make a food an informative one;
            // the portions are left empty.
            data << std::make_tuple(p.at(0), p.at(1), p.at(2), QStringLiteral("1"), QString());
        }
        // Declared before the proxy and so destroyed after it; the proxy does not outlive its
        // source.
        QScopedPointer<QStandardItemModel> source(dayMenu(data));
        OrderProxyModel proxy;
        proxy.setSourceModel(source.data());
        QCOMPARE(shownNames(&proxy), shown);
        // Name, "-", portions, "+": source columns 2, 6, 9 and 10 only.
        QCOMPARE(proxy.columnCount(), rows.isEmpty() ? 0 : 4);
        // The two button columns are checked by their source: "-" comes from the position column 6
        // and "+" from column 10. The empty case is left out, as a model without rows has no
        // columns here.
        if (!rows.isEmpty()) {
            QCOMPARE(proxy.mapToSource(proxy.index(0, 1)).column(), 6);
            QCOMPARE(proxy.mapToSource(proxy.index(0, 3)).column(), 10);
        }
    }

    void quantityButtonsAndEditor()
    {
        // Row 0 is the heading and the others are foods of its type, so the filter hides nothing
        // and a row number means the same in the source and in the proxy.
        QScopedPointer<QStandardItemModel> source(dayMenu({{"0", "1", "Polievka", "0", "3"},
                                                           {"5", "1", "Vývar", "1", "0"},
                                                           {"6", "1", "Kaša", "2", "255"},
                                                           {"7", "1", "Chlieb", "0", "1"},  // informative
                                                           {"8", "1", "Ryža", "3", "4"}}));  // read-only
        // Column 9 holds the portions; its flag is what makes the quantity of the last row fixed.
        source->item(4, 9)->setEditable(false);
        OrderProxyModel proxy;
        proxy.setSourceModel(source.data());
        TotalDelegate delegate;
        QTableView view;
        view.setItemDelegate(&delegate);
        view.setModel(&proxy);
        view.resize(400, 300);
        view.show();
        // The clicks need a view that is really shown, since the place of a cell comes from its
        // layout.
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        // Proxy column 2 shows the portions. The clicks below go to column 1 for "-" and column 3
        // for "+".
        auto portions = [&](int row) { return proxy.index(row, 2).data().toInt(); };

        clickCell(&view, 1, 1);  // "-" on 0 stays 0
        QCOMPARE(portions(1), 0);
        // Two clicks on "+" take 0 to 2, and the "-" after them gives 1, so one click is exactly
        // one portion.
        clickCell(&view, 1, 3);
        clickCell(&view, 1, 3);
        QCOMPARE(portions(1), 2);
        clickCell(&view, 1, 1);
        QCOMPARE(portions(1), 1);
        clickCell(&view, 2, 3);  // a quantity stays within 255
        QCOMPARE(portions(2), 255);
        clickCell(&view, 0, 3);  // no buttons on a heading or an informative food
        clickCell(&view, 3, 3);
        QCOMPARE(portions(0), 3);
        QCOMPARE(portions(3), 1);
        clickCell(&view, 4, 3);  // a quantity that cannot be edited: the buttons change nothing
        QCOMPARE(portions(4), 4);
        clickCell(&view, 4, 1);
        QCOMPARE(portions(4), 4);

        // The number editor: a whole number 0 to 255; anything else keeps the quantity.
        const QModelIndex cell = proxy.index(1, 2);
        // The entries build on each other: "12" is stored, the empty text, "256" and "-3" leave it
        // at 12, and "0" is a valid quantity that replaces it.
        for (const auto &[typed, expected] : QList<QPair<QString, int>>{{"12", 12}, {"", 12}, {"256", 12}, {"-3", 12}, {"0", 0}}) {
            // The delegate's editor steps are called directly, without opening an editor in the
            // view.
            QScopedPointer<QWidget> editor(delegate.createEditor(view.viewport(), QStyleOptionViewItem(), cell));
            auto *line = qobject_cast<QLineEdit *>(editor.data());
            QVERIFY(line);
            delegate.setEditorData(line, cell);
            // setText() does not ask a validator, so a value out of range really reaches
            // setModelData(), which has to refuse it itself.
            line->setText(typed);
            delegate.setModelData(line, &proxy, cell);
            QVERIFY2(portions(1) == expected, qPrintable(typed));
        }
    }

    void orderDialogListsTotalsAndStoresWithinTheLimit()
    {
        // Drops what earlier tests recorded, so the number of messages below counts this order
        // alone.
        m_ui->clear();
        const bool ran = inOrderDialog(m_today, 1, [&](QDialog *dialog) {
            QVERIFY(dialog->windowTitle().startsWith(QStringLiteral("Objednávka - [11] Nová Jana - ")));
            QVERIFY(dialog->windowTitle().endsWith(QStringLiteral(" - obed")));
            QVERIFY(dialog->findChild<QLabel *>(QStringLiteral("labelwarning"))->isHidden());
            auto *view = dialog->findChild<QTableView *>(QStringLiteral("tableViewMenu"));
            QAbstractItemModel *m = view->model();
            // Soup and dessert are not on the menu: their headings are hidden.
            QCOMPARE(shownNames(m), (QStringList{"Hlavné jedlo", "JD Guláš", "JD Rizoto", "Celkom"}));
            QCOMPARE(m->columnCount(), 4);
            auto *ok = dialog->findChild<QPushButton *>(QStringLiteral("pushButtonOk"));
            // Nothing has been changed yet, so there is nothing to confirm; the button is enabled
            // after the first changes below.
            QVERIFY(!ok->isEnabled());
            const int gulas = rowOf(m, QStringLiteral("JD Guláš"));
            const int rizoto = rowOf(m, QStringLiteral("JD Rizoto"));
            // Jana has no Guláš so far: three clicks give 3. With her 2 portions of Rizoto the sum
            // of the type and the total are both 5.
            for (int i = 0; i < 3; ++i)
                clickCell(view, gulas, 3);
            QCOMPARE(m->index(gulas, 2).data().toInt(), 3);
            QCOMPARE(m->index(0, 2).data().toInt(), 5);  // the type's sum
            QCOMPARE(m->index(3, 2).data().toInt(), 5);  // Celkom
            QVERIFY(ok->isEnabled());
            // One click more than there are portions: Rizoto goes from 2 to 0 and stays there, and
            // the total falls to 3.
            for (int i = 0; i < 3; ++i)
                clickCell(view, rizoto, 1);
            QCOMPARE(m->index(rizoto, 2).data().toInt(), 0);
            QCOMPARE(m->index(3, 2).data().toInt(), 3);
            ok->click();
            // The dialog is accepted although part of the order is refused; the refusal shows in
            // the recorded message.
            QCOMPARE(dialog->result(), int(QDialog::Accepted));
        });
        // Tells a dialog that never opened from one whose checks passed: without it the test could
        // pass with none of them run.
        QVERIFY(ran);
        // 8 of 10 held by Peter: 3 refused with 2 orderable, the cancelled Rizoto stored.
        QCOMPARE(m_ui->messages.size(), 1);
        QCOMPARE(m_ui->messages.first().title, QStringLiteral("Potvrdenie objednávky"));
        QVERIFY2(m_ui->messages.first().text.contains(QStringLiteral("<i>Guláš</i> nemôže byť objednané v požadovanom množstve!")) &&
                     m_ui->messages.first().text.contains(QStringLiteral("Objednateľné množstvo: 2")),
                 qPrintable(m_ui->messages.first().text));
        // A cancelled order loses its row instead of staying with quantity 0, and the refused
        // Guláš adds none, so nothing of Jana's is left.
        QCOMPARE(scalar(m_db, "SELECT COUNT(*) FROM cat_orders WHERE uid = 1"), 0);
        QCOMPARE(scalar(m_db, "SELECT quantity FROM cat_orders WHERE uid = 2 AND orderableID = 200"), 8);

        // Two portions fit; the stored text names the administrator.
        m_ui->clear();
        QVERIFY(inOrderDialog(m_today, 1, [&](QDialog *dialog) {
            auto *view = dialog->findChild<QTableView *>(QStringLiteral("tableViewMenu"));
            const int gulas = rowOf(view->model(), QStringLiteral("JD Guláš"));
            // Two clicks make exactly the 2 portions that remain of the limit, the largest order
            // that must still pass without a message.
            clickCell(view, gulas, 3);
            clickCell(view, gulas, 3);
            dialog->findChild<QPushButton *>(QStringLiteral("pushButtonOk"))->click();
        }));
        QVERIFY(m_ui->messages.isEmpty());
        QCOMPARE(scalar(m_db, "SELECT quantity FROM cat_orders WHERE uid = 1 AND orderableID = 200"), 2);
        // Both conditions are joined in the query, so the result is 1 only when the text starts
        // with the administrator's number and the order is not marked as delivered.
        QCOMPARE(scalar(m_db, "SELECT ordered LIKE 'Tarvo-adminID: 1, %' AND delivered IS NULL FROM cat_orders WHERE uid = 1"), 1);
    }

    void cancellationPassesAnExhaustedLimit()
    {
        // The limit was lowered below what others hold: Jana's cancellation still goes through.
        QVERIFY(exec(m_db, "UPDATE cat_orders SET quantity = 12 WHERE uid = 2 AND orderableID = 200"));
        m_ui->clear();
        QVERIFY(inOrderDialog(m_today, 1, [&](QDialog *dialog) {
            auto *view = dialog->findChild<QTableView *>(QStringLiteral("tableViewMenu"));
            const int gulas = rowOf(view->model(), QStringLiteral("JD Guláš"));
            // From 2 portions to 0. No portion of Guláš is asked for any more, so the limit must
            // not stand in the way.
            clickCell(view, gulas, 1);
            clickCell(view, gulas, 1);
            QCOMPARE(view->model()->index(gulas, 2).data().toInt(), 0);
            dialog->findChild<QPushButton *>(QStringLiteral("pushButtonOk"))->click();
        }));
        QVERIFY(m_ui->messages.isEmpty());
        QCOMPARE(scalar(m_db, "SELECT COUNT(*) FROM cat_orders WHERE uid = 1"), 0);
        QCOMPARE(scalar(m_db, "SELECT quantity FROM cat_orders WHERE uid = 2 AND orderableID = 200"), 12);
        // Puts back Peter's 8 portions, the state the test started from.
        QVERIFY(exec(m_db, "UPDATE cat_orders SET quantity = 8 WHERE uid = 2 AND orderableID = 200"));
    }

    void failedStepIsNamedAndTheOrderKept_data()
    {
        QTest::addColumn<QString>("trigger");
        QTest::addColumn<int>("clicks");  // "+" (positive) or "-" (negative) on Rizoto
        QTest::addColumn<QString>("message");
        // "+" turns the stored 1 portion into 2. The old row is deleted before the new one is
        // inserted, so a refused insert would lose the order if the two steps were not one change.
        QTest::newRow("insert refused") << QStringLiteral("BEFORE INSERT") << 1 << QStringLiteral("Nepodarilo sa pridať objednávku!");
        // "-" takes the portion to 0, which needs only the delete, and it is the delete that is
        // refused.
        QTest::newRow("delete refused") << QStringLiteral("BEFORE DELETE") << -1 << QStringLiteral("Nepodarilo sa zrušiť objednávku!");
    }

    void failedStepIsNamedAndTheOrderKept()
    {
        QFETCH(QString, trigger);
        QFETCH(int, clicks);
        QFETCH(QString, message);
        // Starts from exactly one portion of Rizoto, whatever the tests before or the previous
        // data row left.
        QVERIFY(exec(m_db, "DELETE FROM cat_orders WHERE uid = 1"));
        QVERIFY(exec(m_db, "INSERT INTO cat_orders (orderableID, uid, quantity) VALUES (201, 1, 1)"));
        // SQLSTATE 45000 is the general state for an error raised by SQL code itself. The trigger
        // lives in the database, so it also stops the statements the window sends over its own
        // connection.
        QVERIFY(exec(m_db, QStringLiteral("CREATE TRIGGER cat_orders_refused %1 ON cat_orders FOR EACH ROW "
                                          "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'refused'")
                               .arg(trigger)));
        m_ui->clear();
        const bool ran = inOrderDialog(m_today, 1, [&](QDialog *dialog) {
            auto *view = dialog->findChild<QTableView *>(QStringLiteral("tableViewMenu"));
            const int rizoto = rowOf(view->model(), QStringLiteral("JD Rizoto"));
            clickCell(view, rizoto, clicks > 0 ? 3 : 1);
            dialog->findChild<QPushButton *>(QStringLiteral("pushButtonOk"))->click();
        });
        // Dropped before the checks: a failing check leaves the function at once, and the trigger
        // would then refuse the orders of the tests that follow.
        QVERIFY(exec(m_db, "DROP TRIGGER cat_orders_refused"));
        QVERIFY(ran);
        QCOMPARE(m_ui->messages.size(), 1);
        QCOMPARE(m_ui->messages.first().title, QStringLiteral("Chyba databázy"));
        QCOMPARE(m_ui->messages.first().text, message);
        // The delete and the insert are one change: the stored order is as it was.
        QCOMPARE(scalar(m_db, "SELECT quantity FROM cat_orders WHERE uid = 1 AND orderableID = 201"), 1);
        // Together with the quantity above this shows that the refused change left no second row
        // either.
        QCOMPARE(scalar(m_db, "SELECT COUNT(*) FROM cat_orders WHERE uid = 1"), 1);
        QVERIFY(exec(m_db, "DELETE FROM cat_orders WHERE uid = 1"));
    }

    void pastDayShowsTheWarningAndCancelStoresNothing()
    {
        // Compared again at the end, so a row added for anybody would be noticed.
        const qint64 before = scalar(m_db, "SELECT COUNT(*) FROM cat_orders");
        // Seven days back is in the previous week on any weekday: even a Sunday, six days after
        // its Monday, lands one day before that Monday. The helper therefore switches the week.
        QVERIFY(inOrderDialog(m_today.addDays(-7), 2, [&](QDialog *dialog) {
            QVERIFY(!dialog->findChild<QLabel *>(QStringLiteral("labelwarning"))->isHidden());
            auto *view = dialog->findChild<QTableView *>(QStringLiteral("tableViewMenu"));
            // That day's menu has Rizoto alone, which puts it in row 1, between its heading and
            // the total.
            QCOMPARE(shownNames(view->model()), (QStringList{"Hlavné jedlo", "JD Rizoto", "Celkom"}));
            // A change is made on purpose, so that Cancel has something to throw away.
            clickCell(view, 1, 3);
            dialog->findChild<QPushButton *>(QStringLiteral("pushButtonCancel"))->click();
            QCOMPARE(dialog->result(), int(QDialog::Rejected));
        }));
        QCOMPARE(scalar(m_db, "SELECT COUNT(*) FROM cat_orders"), before);
    }

    void daysOutsideEmploymentAreDisabled()
    {
        QWidget *page = menuPage(true);
        auto *people = page->findChild<QComboBox *>(QStringLiteral("comboBoxPeople"));
        auto *week = page->findChild<QComboBox *>(QStringLiteral("comboBox"));
        const int current = week->currentIndex();
        // Adam's employment starts on the Wednesday, two days after m_monday.
        people->setCurrentIndex(personRow(people, 4));
        QCOMPARE(personUid(people), 4);
        for (int day = 0; day < 7; ++day) {
            QWidget *t = tile(page, m_monday.addDays(day));
            QVERIFY(t);
            const QString label = t->findChild<QLabel *>(QStringLiteral("labeldate"))->text();
            // Days 0 and 1 are the Monday and Tuesday before he starts: their tiles are disabled
            // and say so in place of the date. From day 2 on the tiles are enabled.
            QCOMPARE(t->isEnabled(), day >= 2);
            QCOMPARE(label == QStringLiteral("mimo pracovný pomer"), day < 2);
        }
        // Not employed on the Sunday before; employed on the Monday after.
        QVERIFY(!page->findChild<QToolButton *>(QStringLiteral("toolButtonL"))->isEnabled());
        QVERIFY(page->findChild<QToolButton *>(QStringLiteral("toolButtonR"))->isEnabled());

        // The week before: Adam is cleared after the notice with his employment period.
        m_ui->clear();
        // The next entry of the box is the earlier week, which lies wholly before Adam's first
        // day.
        week->setCurrentIndex(current + 1);
        QCOMPARE(m_ui->messages.size(), 1);
        QCOMPARE(m_ui->messages.first().title, QStringLiteral("Objednávky stravy"));
        // The period runs from his first day to "neurčito", as he has no end date.
        const QString period = m_monday.addDays(2).toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral(" - neurčito");
        QVERIFY2(m_ui->messages.first().text.contains(QStringLiteral("je mimo pracovného pomeru")) &&
                     m_ui->messages.first().text.endsWith(period),
                 qPrintable(m_ui->messages.first().text));
        // Nobody is chosen any more, and Adam is not offered in the list for that week either.
        QCOMPARE(people->currentIndex(), -1);
        QCOMPARE(personRow(people, 4), -1);
        for (QWidget *t : page->findChildren<QWidget *>(QStringLiteral("DayMenuWidget")))
            QVERIFY(!t->isEnabled());

        // Menu creation enables every day again.
        page->findChild<QToolButton *>(QStringLiteral("butMenuSwitch"))->click();
        // Without a chosen person the days were disabled a moment ago. Creating a menu does not
        // depend on a person, so each tile must be usable and show its date again.
        for (QWidget *t : page->findChildren<QWidget *>(QStringLiteral("DayMenuWidget"))) {
            QVERIFY(t->isEnabled());
            QVERIFY(t->findChild<QLabel *>(QStringLiteral("labeldate"))->text() != QStringLiteral("mimo pracovný pomer"));
        }
    }

    // Add mode: the dialog's own title, no delete, a price of 0; edit mode: the type and name in the
    // title, a food without supplier stays without one, a price typed with a comma.
    void foodDialogModesAndPrice()
    {
        // The one food here without a supplier, to see that the dialog does not give it one.
        QVERIFY(exec(m_db, "INSERT INTO cat_foods (foodID, typeID, supplierID, name, description, price) VALUES "
                           "(24, 2, NULL, 'Halušky', '', 2.00)"));
        pageAction(m_window, QStringLiteral("Jedlá"))->trigger();
        QWidget *foods = m_window->centralWidget();
        QVERIFY(foods && foods->inherits("FoodWidget"));
        bool seen = false;
        // Queued before the click, since the click waits until the food dialog is closed.
        QTimer::singleShot(0, this, [&]() {
            auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            QVERIFY(d);
            QCOMPARE(d->windowTitle(), QStringLiteral("Pridať jedlo"));
            QVERIFY(d->findChild<QPushButton *>(QStringLiteral("pushButtonDelete"))->isHidden());
            QVERIFY(!d->findChild<QPushButton *>(QStringLiteral("pushButtonSave"))->isEnabled());
            QCOMPARE(d->findChild<QLineEdit *>(QStringLiteral("lineEditPrice"))->text(), QStringLiteral("0"));
            QCOMPARE(d->findChild<QLabel *>(QStringLiteral("labelPixmap"))->minimumSize(), QSize(240, 120));
            // Set after the checks, so a true value also tells that none of them ended the
            // function early.
            seen = true;
            d->reject();
        });
        foods->findChild<QPushButton *>(QStringLiteral("pushButtonFood"))->click();
        QVERIFY(seen);

        auto *table = foods->findChild<QTableView *>(QStringLiteral("tableViewFood"));
        const QModelIndexList found = table->model()->match(table->model()->index(0, 0), Qt::DisplayRole, QStringLiteral("Halušky"), 1,
                                                            Qt::MatchContains);
        QCOMPARE(found.size(), 1);
        // The edit button works on the current food, so the row has to be chosen before the click.
        table->setCurrentIndex(found.first());
        seen = false;
        QTimer::singleShot(0, this, [&]() {
            auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            QVERIFY(d);
            QVERIFY2(d->windowTitle().startsWith(QStringLiteral("Upraviť jedlo - ")) && d->windowTitle().endsWith(QStringLiteral(" - Halušky")),
                     qPrintable(d->windowTitle()));
            QVERIFY(!d->findChild<QPushButton *>(QStringLiteral("pushButtonDelete"))->isHidden());
            // -1 means no supplier is chosen. A box that fell back to its first entry would store
            // that supplier on saving, which the last check would catch.
            QCOMPARE(d->findChild<QComboBox *>(QStringLiteral("comboBoxSupplier"))->currentIndex(), -1);
            auto *price = d->findChild<QLineEdit *>(QStringLiteral("lineEditPrice"));
            QCOMPARE(price->text(), QStringLiteral("2"));  // a plain number
            price->clear();
            // Typed key by key, so that the validator sees each step: "3", "3,", "3,5" and "3,50"
            // pass, and the last 5 is dropped.
            QTest::keyClicks(price, QStringLiteral("3,505"));  // the third decimal is refused
            QCOMPARE(price->text(), QStringLiteral("3,50"));
            seen = true;
            d->findChild<QPushButton *>(QStringLiteral("pushButtonSave"))->click();
        });
        foods->findChild<QPushButton *>(QStringLiteral("pushButtonEdit"))->click();
        QVERIFY(seen);
        // One query for both: the supplier is still NULL, and the price typed with a comma arrived
        // as 3.5.
        QCOMPARE(scalar(m_db, "SELECT supplierID IS NULL AND price = 3.5 FROM cat_foods WHERE foodID = 24"), 1);
    }

    // The type dialog opened by a double click on a type: afterwards the type list and the food
    // list agree. A type kept stays chosen with its foods; a deleted one leaves every food shown.
    void foodListFollowsTheTypeAfterItsDialog_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("current");  // the type chosen afterwards, empty for none
        QTest::addColumn<QString>("foods");    // the foods that list shows

        // The last column is the end of a query on cat_foods, so the expected foods come from the
        // database and not from a fixed list.
        QTest::newRow("cancel") << "Dezert" << "pushButtonCancel" << "Dezert" << "WHERE typeID = 3";
        QTest::newRow("save") << "Dezert" << "pushButtonSave" << "Dezert" << "WHERE typeID = 3";
        // No food uses this type, so nothing stands in the way of deleting it. With no type chosen
        // afterwards, the empty condition expects the foods of all types.
        QTest::newRow("delete") << "Príloha" << "pushButtonDelete" << "" << "";
    }

    void foodListFollowsTheTypeAfterItsDialog()
    {
        QFETCH(QString, type);
        QFETCH(QString, button);
        QFETCH(QString, current);
        QFETCH(QString, foods);
        // The function runs once for each data row, and the type may still be there from the run
        // before; IGNORE then leaves it as it is.
        QVERIFY(exec(m_db, "INSERT IGNORE INTO cat_types (typeID, name, position) VALUES (4, 'Príloha', 4)"));
        pageAction(m_window, QStringLiteral("Jedlá"))->trigger();
        QWidget *page = m_window->centralWidget();
        QVERIFY(page && page->inherits("FoodWidget"));
        auto *types = page->findChild<QTableView *>(QStringLiteral("tableViewType"));
        auto *list = page->findChild<QTableView *>(QStringLiteral("tableViewFood"));
        // Looks the type up by its name in column 1, since row numbers can change when the types
        // do.
        const auto typeRow = [&](const QString &name) {
            for (int r = 0; r < types->model()->rowCount(); ++r)
                if (types->model()->index(r, 1).data().toString() == name)
                    return r;
            return -1;
        };
        const int row = typeRow(type);
        QVERIFY(row >= 0);
        // A single click first chooses the type, so the list of foods is filtered before the
        // dialog opens.
        clickCell(types, row, 1);
        QCOMPARE(types->currentIndex().row(), row);

        bool seen = false;
        m_ui->clear();
        // An answer is ready in case the pressed button asks for confirmation.
        m_ui->buttonAnswers = {QMessageBox::Ok};
        QTimer::singleShot(0, this, [&]() {
            auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            QVERIFY(d);
            seen = true;
            d->findChild<QPushButton *>(button)->click();
        });
        const QRect cell = types->visualRect(types->model()->index(row, 1));
        // Opens the dialog. The queued function above presses the button of the data row in it.
        QTest::mouseDClick(types->viewport(), Qt::LeftButton, {}, cell.center());
        QVERIFY(seen);
        // Waits until the dialog is gone before the lists are compared.
        QTRY_VERIFY(!QApplication::activeModalWidget());

        const QModelIndex now = types->currentIndex();
        QCOMPARE(now.isValid() ? now.siblingAtColumn(1).data().toString() : QString(), current);
        QStringList expected;
        QSqlQuery q(m_db);
        QVERIFY(q.exec(QStringLiteral("SELECT name FROM cat_foods %1").arg(foods)));
        while (q.next())
            expected << q.value(0).toString();
        QStringList names = shownNames(list->model());
        // Both lists are sorted because the order of the foods is not what is tested here.
        expected.sort();
        names.sort();
        QCOMPARE(names, expected);
    }

    void sendTimesAreStoredAtOnce()
    {
        QVERIFY(exec(m_db, "INSERT INTO cat_promailsdelay (proMailDelayID, supplierID, sendtime, daysto) VALUES "
                           "(50, 2, '10:00', 1), (51, 2, '07:30', 2)"));
        // Runs `inside` on the send-time dialog that `button` opens.
        auto inTimeDialog = [&](QAbstractButton *button, const std::function<void(QDialog *)> &inside) {
            bool ran = false;
            QTimer::singleShot(0, this, [&]() {
                auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
                // The supplier dialog is modal as well, so the name makes sure it is the send-time
                // dialog that is on top. Otherwise `ran` stays false.
                if (!dialog || dialog->objectName() != QLatin1String("DialogProMails"))
                    return;
                ran = true;
                inside(dialog);
            });
            button->click();
            return ran;
        };
        const auto stored = [&]() { return scalar(m_db, "SELECT COUNT(*) FROM cat_promailsdelay WHERE supplierID = 2"); };

        m_ui->clear();
        // Just one answer, for the one question in this part: the delete button of the supplier
        // dialog. Saving in the send-time dialog asks nothing.
        m_ui->buttonAnswers = {QMessageBox::Ok};
        QVERIFY(inSupplierDialog([&](QDialog *dialog) {
            auto *times = dialog->findChild<QListView *>(QStringLiteral("listViewOdosielanie"));
            QVERIFY(times && !times->isHidden());
            // The entries are sorted by the days first and then by the time, so 10:00 with 1 day
            // comes before 07:30 with 2. After the edit to 0 days the second entry moves to the
            // front.
            QCOMPARE(entries(times), (QStringList{"10:00 - 1 dní pred výdajom.", "07:30 - 2 dní pred výdajom."}));
            auto *add = dialog->findChild<QPushButton *>(QStringLiteral("pushButtonPridatOdosielanie"));
            auto *edit = dialog->findChild<QPushButton *>(QStringLiteral("pushButtonUpravitOdosielanie"));
            auto *remove = dialog->findChild<QPushButton *>(QStringLiteral("pushButtonZmazatOdosielanie"));
            QVERIFY(!edit->isEnabled() && !remove->isEnabled());

            // Edit 07:30 / 2 days to 08:15 / 0 days: stored at once under its id, listed in its place.
            times->setCurrentIndex(times->model()->index(1, 1));
            QVERIFY(edit->isEnabled());
            QVERIFY(inTimeDialog(edit, [](QDialog *d) {
                QCOMPARE(d->property("editState").toString(), QStringLiteral("edit"));
                QCOMPARE(d->windowTitle(), QStringLiteral("Úprava času odoslania"));
                auto *time = d->findChild<QTimeEdit *>(QStringLiteral("timeEdit"));
                auto *days = d->findChild<QSpinBox *>(QStringLiteral("spinBox"));
                QCOMPARE(time->time(), QTime(7, 30));
                QCOMPARE(days->value(), 2);
                time->setTime(QTime(8, 15));
                days->setValue(0);
                d->findChild<QPushButton *>(QStringLiteral("pushButtonSave"))->click();
            }));
            // Searched by id 51, which shows that the entry was changed in place and not replaced
            // by a new row.
            QCOMPARE(scalar(m_db, "SELECT COUNT(*) FROM cat_promailsdelay WHERE proMailDelayID = 51 AND sendtime = '08:15' AND daysto = 0"), 1);
            QCOMPARE(entries(times), (QStringList{"08:15 - 0 dní pred výdajom.", "10:00 - 1 dní pred výdajom."}));
            // The reload leaves no entry chosen, so the buttons that need one are disabled again.
            QVERIFY(!edit->isEnabled());

            // A new entry saved untouched: 00:00 on the serving day; Cancel stores nothing.
            QVERIFY(inTimeDialog(add, [](QDialog *d) {
                QCOMPARE(d->property("editState").toString(), QStringLiteral("add"));
                QVERIFY(!d->findChild<QPushButton *>(QStringLiteral("pushButtonDelete"))->isEnabled());
                // With Cancel as the default button, pressing Enter in a new entry stores nothing.
                QVERIFY(d->findChild<QPushButton *>(QStringLiteral("pushButtonCancel"))->isDefault());
                d->findChild<QPushButton *>(QStringLiteral("pushButtonSave"))->click();
            }));
            QCOMPARE(entries(times), (QStringList{"00:00 - 0 dní pred výdajom.", "08:15 - 0 dní pred výdajom.",
                                                  "10:00 - 1 dní pred výdajom."}));
            QVERIFY(inTimeDialog(add, [](QDialog *d) { d->findChild<QPushButton *>(QStringLiteral("pushButtonCancel"))->click(); }));
            // Entries 50 and 51 and the one just added; the cancelled one does not count.
            QCOMPARE(stored(), 3);
            // Delete asks first, then deletes at once.
            times->setCurrentIndex(times->model()->index(2, 1));
            remove->click();
            QCOMPARE(m_ui->messages.last().title, QStringLiteral("Zmazanie času odosielania mailu dodávateľovi!"));
            // The text of the entry ends with a point of its own, hence ".?" at the end.
            QCOMPARE(m_ui->messages.last().text, QStringLiteral("Naozaj chcete zmazať čas 10:00 - 1 dní pred výdajom.?"));
            QCOMPARE(entries(times), (QStringList{"00:00 - 0 dní pred výdajom.", "08:15 - 0 dní pred výdajom."}));
            QCOMPARE(scalar(m_db, "SELECT COUNT(*) FROM cat_promailsdelay WHERE proMailDelayID = 50"), 0);
            // Each of the four reloads replaced the list's model; the old selection models go with the old models.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCOMPARE(times->findChildren<QItemSelectionModel *>().size(), 1);
            // Cancelling the supplier dialog does not undo them.
            dialog->findChild<QPushButton *>(QStringLiteral("pushButtonCancel"))->click();
        }));
        // Left are entry 51 and the new one at 00:00, although the supplier dialog itself was
        // cancelled.
        QCOMPARE(stored(), 2);

        // Delete in the send-time dialog: at once, without a question.
        QVERIFY(inSupplierDialog([&](QDialog *dialog) {
            auto *times = dialog->findChild<QListView *>(QStringLiteral("listViewOdosielanie"));
            // Row 0 is the 00:00 entry added above, so after its removal entry 51 is the one that
            // remains.
            times->setCurrentIndex(times->model()->index(0, 1));
            QVERIFY(inTimeDialog(dialog->findChild<QPushButton *>(QStringLiteral("pushButtonUpravitOdosielanie")), [](QDialog *d) {
                d->findChild<QPushButton *>(QStringLiteral("pushButtonDelete"))->click();
            }));
            QCOMPARE(times->model()->rowCount(), 1);
            dialog->findChild<QPushButton *>(QStringLiteral("pushButtonCancel"))->click();
        }));
        QCOMPARE(stored(), 1);
        QCOMPARE(scalar(m_db, "SELECT COUNT(*) FROM cat_promailsdelay WHERE proMailDelayID = 51"), 1);
    }

    void supplierMailsAreCheckedAndSavedWithTheSupplier()
    {
        QVERIFY(exec(m_db, "INSERT INTO cat_suppliermails (supplierID, mail) VALUES (2, 'obj@jedalen.sk'), (2, 'sef@jedalen.sk')"));
        m_ui->clear();
        // Only a whole address with a 2 to 4 letter ending is added, in any letter case.
        m_ui->textAnswers = {QStringLiteral("Obj.Kuchyna_1+%x@Firma-X.SK"), QStringLiteral("obj@firma"), QStringLiteral("a@b@firma.sk"),
                             QStringLiteral("obj@firma.abcde"), QStringLiteral(" obj@firma.sk"), QStringLiteral("obj@firma.sk "),
                             QString(), QStringLiteral("nova@jedalen.sk")};
        // For the one delete question below; the second part sets answers of its own.
        m_ui->buttonAnswers = {QMessageBox::Ok};
        QVERIFY(inSupplierDialog([&](QDialog *dialog) {
            auto *mails = dialog->findChild<QListView *>(QStringLiteral("listViewSupplierMails"));
            QCOMPARE(entries(mails), (QStringList{"obj@jedalen.sk", "sef@jedalen.sk"}));
            auto *edit = dialog->findChild<QPushButton *>(QStringLiteral("pushButtonUpravit"));
            auto *remove = dialog->findChild<QPushButton *>(QStringLiteral("pushButtonZmazat"));
            QVERIFY(!edit->isEnabled() && !remove->isEnabled());
            auto *add = dialog->findChild<QPushButton *>(QStringLiteral("pushButtonPridat"));
            for (int i = 0; i < 7; ++i)
                add->click();
            // Of the seven inputs one was added, at the end of the list and with its capital
            // letters kept.
            QCOMPARE(entries(mails), (QStringList{"obj@jedalen.sk", "sef@jedalen.sk", "Obj.Kuchyna_1+%x@Firma-X.SK"}));
            // Edit replaces the entry; delete asks first.
            mails->setCurrentIndex(mails->model()->index(1, 1));
            // Takes the last prepared text, which replaces the entry in its row instead of moving
            // it to the end.
            edit->click();
            QCOMPARE(entries(mails), (QStringList{"obj@jedalen.sk", "nova@jedalen.sk", "Obj.Kuchyna_1+%x@Firma-X.SK"}));
            mails->setCurrentIndex(mails->model()->index(0, 1));
            remove->click();
            QCOMPARE(m_ui->messages.last().title, QStringLiteral("Zmazanie mailu dodávateľa!"));
            QCOMPARE(m_ui->messages.last().text, QStringLiteral("Naozaj chcete zmazať mail obj@jedalen.sk?"));
            QCOMPARE(entries(mails), (QStringList{"nova@jedalen.sk", "Obj.Kuchyna_1+%x@Firma-X.SK"}));
            dialog->findChild<QPushButton *>(QStringLiteral("pushButtonSave"))->click();
        }));
        // Joined in the order of the ids, so the rows were stored in the order of the list. The
        // comparison is made in the query, which gives 1 when the texts are equal.
        QCOMPARE(scalar(m_db, "SELECT GROUP_CONCAT(mail ORDER BY supplierMailID) = 'nova@jedalen.sk,Obj.Kuchyna_1+%x@Firma-X.SK' "
                              "FROM cat_suppliermails WHERE supplierID = 2"), 1);

        // Removing every address and cancelling keeps them.
        QVERIFY(inSupplierDialog([&](QDialog *dialog) {
            auto *mails = dialog->findChild<QListView *>(QStringLiteral("listViewSupplierMails"));
            m_ui->buttonAnswers = {QMessageBox::Ok, QMessageBox::Ok};
            for (int i = 0; i < 2; ++i) {
                // Row 0 both times, because the list moves up after the first removal.
                mails->setCurrentIndex(mails->model()->index(0, 1));
                dialog->findChild<QPushButton *>(QStringLiteral("pushButtonZmazat"))->click();
            }
            QCOMPARE(mails->model()->rowCount(), 0);
            dialog->findChild<QPushButton *>(QStringLiteral("pushButtonCancel"))->click();
        }));
        // Unlike send times, addresses are written when the supplier is saved, so the two stored
        // before are still there.
        QCOMPARE(scalar(m_db, "SELECT COUNT(*) FROM cat_suppliermails WHERE supplierID = 2"), 2);
    }

    void supplierDeleteKeepsAUsedSupplier()
    {
        // No food belongs to this supplier, which is what allows its delete to go through.
        QVERIFY(exec(m_db, "INSERT INTO cat_suppliers (supplierID, name, deadline, shortcut, daysto) VALUES (3, 'Pekáreň', '09:00', 'PK', 1)"));
        QVERIFY(exec(m_db, "INSERT INTO cat_promailsdelay (supplierID, sendtime, daysto) VALUES (3, '06:00', 1)"));
        int result = -1;
        auto deleteIt = [&](QDialog *dialog) {
            dialog->findChild<QPushButton *>(QStringLiteral("pushButtonDelete"))->click();
            // Read right after the click, before inSupplierDialog() closes a dialog that is still
            // open. -1 therefore means the delete left the dialog open, which differs from a
            // dialog that closed with 0.
            result = dialog->isVisible() ? -1 : dialog->result();
        };
        m_ui->clear();
        // Foods of Jedáleň keep it, with its addresses and send times; the delete asks nothing.
        QVERIFY(inSupplierDialog(deleteIt));
        QCOMPARE(result, 0);
        QCOMPARE(m_ui->messages.size(), 1);
        QCOMPARE(m_ui->messages.last().title, QStringLiteral("Chyba databázy"));
        // Each part gives 1 while its rows exist, so 3 means that the supplier, its addresses and
        // its send times are all kept. A delete that stopped halfway would give less.
        QCOMPARE(scalar(m_db, "SELECT (SELECT COUNT(*) FROM cat_suppliers WHERE supplierID = 2) + "
                              "(SELECT COUNT(*) > 0 FROM cat_suppliermails WHERE supplierID = 2) + "
                              "(SELECT COUNT(*) > 0 FROM cat_promailsdelay WHERE supplierID = 2)"), 3);

        // An unused supplier goes with its send times.
        QVERIFY(inSupplierDialog(deleteIt, QStringLiteral("Pekáreň")));
        // 2 is the result by which the supplier page recognises a deleted supplier.
        QCOMPARE(result, 2);
        QCOMPARE(scalar(m_db, "SELECT (SELECT COUNT(*) FROM cat_suppliers WHERE supplierID = 3) + "
                              "(SELECT COUNT(*) FROM cat_promailsdelay WHERE supplierID = 3)"), 0);
    }
};

QTEST_MAIN(TestCateringDialogs)
#include "tst_cateringdialogs.moc"
