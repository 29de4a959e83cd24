/*
 * Runs the funds tab with a repository made by a loaded plug-in and compares what its widgets show
 * with rows read straight from the database. People, funds and administrators are seeded once;
 * moves, balances and attendance are emptied before each test, and the global administrator and
 * program state are put back, so the tests don't build on one another. Moves come either from the
 * repository directly or through the tab's modal dialog, whose handler must be queued before the
 * action that opens it. Message boxes and file choices go through a recording service that each
 * test creates ahead of the action it watches.
 */
#include "currentadmin.h"
#include "dialogfundmove.h"
#include "formoverviewfunds.h"
#include "funds/fundsrepository.h"
#include "fundsmovemodel.h"
#include "fundsstatusmodel.h"
#include "fundsstatusprintmodel.h"
#include "kalvetplugin.h"
#include "keptprints.h"
#include "programstate.h"
#include "rptengine.h"
#include "schemadatabase.h"
#include "testdatabase.h"
#include "uiservices.h"
#include "workbookdump.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QShortcut>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

namespace {
// Gives local midnight in seconds, the form in which funds_move.day and atten.date are filled
// here.
qint64 day(int y, int m, int d)
{
    return QDate(y, m, d).startOfDay().toSecsSinceEpoch();
}

// Person 0 and group 0 mean no restriction. The day for which balances are shown isn't part of the
// filter; tests set it in dateStatus.
QVariantMap march(int person = 0)
{
    return {{QStringLiteral("person"), person}, {QStringLiteral("group"), 0},
            {QStringLiteral("groupName"), QStringLiteral("- všetky -")},
            {QStringLiteral("dateFrom"), QStringLiteral("20260301")}, {QStringLiteral("dateTo"), QStringLiteral("20260331")}};
}

// A missing widget ends the whole run through qFatal, so callers use the result without a null
// check. Renaming a widget in the form breaks the tests here, by name.
template <typename T>
T *child(QObject *parent, const char *name)
{
    T *w = parent->findChild<T *>(QLatin1String(name));
    if (!w)
        qFatal("no child %s", name);
    return w;
}

// Display texts of a status table: "fund|value|unit" per row.
QStringList statusRows(const FundsStatusModel *m)
{
    // Reads the display role, so the formatting is tested along with the number: 7200 in a fund
    // kept in seconds gives "KPČ|02:00:00|sekundy".
    QStringList out;
    for (int r = 0; r < m->rowCount(); ++r)
        out << QStringLiteral("%1|%2|%3").arg(m->index(r, 0).data().toString(), m->index(r, 1).data().toString(),
                                             m->index(r, 2).data().toString());
    return out;
}
} // namespace

// The funds tab on the funds repository of the loaded calculation plug-in: moves, balances,
// writes by rights, the balance repair, the print and the export.
class TestFormOverviewFunds : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void browseMovesAndBalances();
    void addMoves();
    void editRebuildsOldAndNewFund();
    void withoutWriteRights();
    void safeModeBlocksAdding();
    void repairRebuildsOnlyOwnPeople();
    void repairFailsWhenOnePersonFails();
    void printAndExport();

private:
    // On the next modal dialog of type T: runs `act` (which closes it).
    template <typename T>
    void onNextDialog(const std::function<void(T *)> &act);
    // Fails on any modal dialog that opens.
    void noDialog();
    // Returns the fmid of the new move; the tests take 0 as a failure.
    uint addMove(uint uid, uint fid, qint64 d, int type, int value);
    // Every balance of (uid, fid) equals the running sum of its moves up to the end of its month.
    void checkBalances(uint uid, uint fid);
    // The row counts in the order the table shows, newest move first, not in the order of
    // insertion.
    void select(FormOverviewFunds &tab, int row);
    qint64 scalar(const QString &sql) { return TestDb::scalar(m_db, sql); }

    QSqlDatabase m_db;
    // Members are destroyed in reverse order, so m_repo, whose code comes from the plug-in, goes
    // before the loader and the database connection.
    QPluginLoader m_loader;
    IKalvetPlugin *m_plugin = nullptr;
    std::unique_ptr<FundsRepository> m_repo;
    QTemporaryDir m_out;
    // Set from a timer callback, which can't fail the calling test by returning from it; the test
    // checks the flag afterwards.
    bool m_unexpectedDialog = false;
};

void TestFormOverviewFunds::initTestCase()
{
    QString pluginError;
    m_plugin = loadKalvetPlugin(m_loader, &pluginError);
    // A failure here makes Qt Test skip all the test functions, which couldn't work without a
    // repository.
    QVERIFY2(m_plugin, qPrintable(pluginError));
    OPEN_SCHEMA_DATABASE(m_db, "formoverviewfunds");
    // Leaves only the three funds inserted below, which later gives the print exactly 3 people * 3
    // funds = 9 lines.
    QVERIFY(TestDb::exec(m_db, "DELETE FROM funds"));
    QVERIFY(TestDb::exec(m_db, "INSERT INTO `groups` (gid, name, flexi) VALUES (3, 'Výroba', 0)"));
    QVERIFY(TestDb::exec(m_db, "INSERT INTO people (uid, pid, gid, name, surname, status) VALUES (1, 1, 3, 'Ján', 'Malý', 1), "
                               "(2, 2, 3, 'Eva', 'Veľká', 1), (3, 3, 3, 'Ivan', 'Iný', 1)"));
    QVERIFY(TestDb::exec(m_db, "INSERT INTO inters (iid, name, shortcut) VALUES (900, 'Dovolenka', 'XD'), "
                               "(901, 'KPČ', 'XK'), (902, 'Lekár', 'XL')"));
    // The unit decides how a stored value reads. Unit 2 holds hundredths of a day (1700 is 17
    // days), unit 0 seconds shown as a time (-5400 is -01:30:00), and unit 1 seconds shown as
    // hours (5400 is 1.5).
    QVERIFY(TestDb::exec(m_db, "INSERT INTO funds (fid, unit, iid, type, info, noNegative) VALUES (1, 2, 900, 0, 1, 1), "
                               "(2, 0, 901, 1, 1, 0), (3, 1, 902, 0, 1, 0)"));
    QVERIFY(TestDb::exec(m_db, "INSERT INTO admins (aid, login, name, status, perms, created, creator) VALUES "
                               "(5, 'boss', 'Šéf', 2, 65535, 0, 0)"));
    // Administrator 5 is assigned person 1 only; repairRebuildsOnlyOwnPeople works under this
    // account.
    QVERIFY(TestDb::exec(m_db, "INSERT INTO admins_people (aid, uid, request) VALUES (5, 1, 1)"));
    // This name is expected in the heading of both the print and the exported sheet.
    QVERIFY(TestDb::exec(m_db, "INSERT INTO vars (name, value) VALUES ('companyName', 'Šťastná firma s.r.o.')"));
}

// Qt Test calls this before each test function. Tests change curAdmin and the program state freely
// and don't restore them, because it happens here.
void TestFormOverviewFunds::init()
{
    QVERIFY(TestDb::exec(m_db, "DELETE FROM funds_move"));
    QVERIFY(TestDb::exec(m_db, "DELETE FROM funds_status"));
    QVERIFY(TestDb::exec(m_db, "DELETE FROM atten"));
    curAdmin.aid = 1;
    curAdmin.status = 2;
    curAdmin.peopleUids = QStringLiteral("1,2,3");
    ProgramState::setState(ProgramState::Normal);
    // Replaces the repository of the previous test, so nothing it may hold about the deleted moves
    // is carried over.
    m_repo.reset(m_plugin->newFundsRepository(true, nullptr));
    m_unexpectedDialog = false;
}

// The callback runs inside the event loop of the dialog that opens next, because opening it blocks
// the caller. It therefore has to be queued before the click, and `act` must close the dialog or
// the click never returns.
template <typename T>
void TestFormOverviewFunds::onNextDialog(const std::function<void(T *)> &act)
{
    // `act` is captured by value: the caller's function object is a temporary that is gone when
    // the timer fires.
    QTimer::singleShot(0, this, [act] {
        auto *dialog = qobject_cast<T *>(QApplication::activeModalWidget());
        // Returns only from the lambda, but the test is still marked as failed. A dialog of
        // another type gives null here.
        QVERIFY(dialog);
        act(dialog);
    });
}

// Rejecting the dialog lets the blocked slot return, so the test can go on and report it. When
// nothing opens, the timer is still pending, so callers run processEvents() afterwards to use it
// up before the next step.
void TestFormOverviewFunds::noDialog()
{
    QTimer::singleShot(0, this, [this] {
        if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
            m_unexpectedDialog = true;
            dialog->reject();
        }
    });
}

// Writes through the repository and not by SQL, so the balances in funds_status are brought up to
// date as well. Type 1 is what the dialog also stores for a move entered by hand; type 0 is a
// calculated one.
uint TestFormOverviewFunds::addMove(uint uid, uint fid, qint64 d, int type, int value)
{
    FundMoveRecord move;
    move.uid = uid;
    move.fid = fid;
    // The day is stored as unsigned 32-bit seconds, so dates before 1970 don't fit.
    move.day = quint32(d);
    move.type = quint8(type);
    move.value = value;
    return m_repo->addFundMove(move, true);
}

void TestFormOverviewFunds::checkBalances(uint uid, uint fid)
{
    QSqlQuery q(m_db);
    // Works out each month's balance again from the moves, leaving out type 2; months compare as
    // text such as 202603. COALESCE turns "no moves" into 0. FROM_UNIXTIME uses the time zone of
    // the database session, which has to agree with the local midnight from day(), or a move on
    // the first of a month would count in the month before.
    q.prepare(QStringLiteral("SELECT month, value, (SELECT COALESCE(SUM(m.value), 0) FROM funds_move m WHERE m.uid = s.uid "
                             "AND m.fid = s.fid AND m.type <> 2 AND DATE_FORMAT(FROM_UNIXTIME(m.day), '%Y%m') <= s.month) "
                             "FROM funds_status s WHERE uid = ? AND fid = ?"));
    q.addBindValue(uid);
    q.addBindValue(fid);
    QVERIFY(q.exec());
    // Compares the months that have a row; a pair without rows passes.
    while (q.next())
        QVERIFY2(q.value(1).toLongLong() == q.value(2).toLongLong(),
                 qPrintable(QStringLiteral("uid %1 fid %2 month %3: %4 instead of %5")
                                .arg(uid).arg(fid).arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString())));
}

void TestFormOverviewFunds::select(FormOverviewFunds &tab, int row)
{
    auto *table = child<QTableView>(&tab, "tableMoves");
    // Moving the current index is what makes the tab switch to that move's person and balances.
    table->setCurrentIndex(table->model()->index(row, FundsMoveModel::ColUid));
}

void TestFormOverviewFunds::browseMovesAndBalances()
{
    // The January move lies outside the March filter. It must be missing from the list but still
    // count in the balance.
    QVERIFY(addMove(1, 1, day(2026, 1, 1), 1, 2000));
    QVERIFY(addMove(1, 1, day(2026, 3, 10), 0, -300));
    QVERIFY(addMove(1, 2, day(2026, 3, 11), 1, -5400));
    QVERIFY(addMove(2, 1, day(2026, 3, 5), 1, 1000));
    FormOverviewFunds tab(m_repo.get());
    auto *date = child<QDateEdit>(&tab, "dateStatus");
    date->setDate(QDate(2026, 3, 15));
    tab.setFilter(march());
    // Three of the four moves fall in March.
    QCOMPARE(tab.moveProxy()->rowCount(), 3);
    QVERIFY(child<QTableView>(&tab, "tableMoves")->isColumnHidden(FundsMoveModel::ColFmid));
    // Newest first: the person of the first move is shown with the balances.
    QCOMPARE(tab.currentMove().day, quint32(day(2026, 3, 11)));
    QCOMPARE(tab.statusPerson(), 1u);
    QVERIFY(child<QLabel>(&tab, "label_person")->text().contains(QStringLiteral("Malý")));
    // Vacation: 2000 - 300 = 1700 hundredths, so 17 days. The other fund has a single move of
    // -5400 seconds, which is minus one and a half hours. The third fund has no moves and gets no
    // row.
    QCOMPARE(statusRows(tab.monthStatus()), QStringList({"Dovolenka|17|dni", "KPČ|-01:30:00|sekundy"}));
    // The yearly table stands at December of the year of the status date, whatever the month.
    QCOMPARE(tab.yearStatus()->month(), 202612u);
    QVERIFY(child<QPushButton>(&tab, "butEdit")->isEnabled());
    QVERIFY(child<QPushButton>(&tab, "butPrintFundsStatus")->toolTip().contains(QStringLiteral("3 / 2026")));

    // Another person's move shows that person's balances; a calculated move cannot be edited.
    select(tab, 1);
    QCOMPARE(tab.statusPerson(), 1u);
    QCOMPARE(tab.currentMove().type, quint8(0));
    // The rows are 11, 10 and 5 March. The last one is Eva's, with 1000 hundredths of a day.
    select(tab, 2);
    QCOMPARE(tab.statusPerson(), 2u);
    QCOMPARE(statusRows(tab.monthStatus()), QStringList{"Dovolenka|10|dni"});

    // The fund filter narrows the list; a fund without moves shows nobody's balances.
    auto *funds = child<QComboBox>(&tab, "comboFunds");
    // Index -1, nothing chosen, stands for all funds; the reset button returns to it.
    QCOMPARE(funds->currentIndex(), -1);
    funds->setCurrentIndex(funds->findText(QStringLiteral("KPČ")));
    QCOMPARE(tab.moveProxy()->rowCount(), 1);
    QCOMPARE(tab.statusPerson(), 1u);
    QVERIFY(child<QToolButton>(&tab, "butResetFilter")->isEnabled());
    funds->setCurrentIndex(funds->findText(QStringLiteral("Lekár")));
    QCOMPARE(tab.moveProxy()->rowCount(), 0);
    QCOMPARE(tab.statusPerson(), 0u);
    QCOMPARE(tab.monthStatus()->rowCount(), 0);
    QVERIFY(child<QLabel>(&tab, "label_person")->text().startsWith(QStringLiteral("Pre zobrazenie stavov")));
    QVERIFY(!child<QPushButton>(&tab, "butEdit")->isEnabled());
    // Resetting the fund brings back the rows and also a current move, so the balances reappear
    // without a click.
    child<QToolButton>(&tab, "butResetFilter")->click();
    QCOMPARE(funds->currentIndex(), -1);
    QCOMPARE(tab.moveProxy()->rowCount(), 3);
    QVERIFY(!child<QToolButton>(&tab, "butResetFilter")->isEnabled());
    QCOMPARE(tab.statusPerson(), 1u);

    // The status month: a day of the same month changes nothing; another month and year do.
    date->setDate(QDate(2026, 3, 28));
    // Still March after moving from the 15th to the 28th.
    QCOMPARE(tab.monthStatus()->month(), 202603u);
    child<QToolButton>(&tab, "butPrevMonth")->click();
    QCOMPARE(tab.monthStatus()->month(), 202602u);
    // Stepping back to February leaves out both March moves of person 1: the 2000 from January
    // stays as 20 days, and the other fund has no move yet and so no row.
    QCOMPARE(statusRows(tab.monthStatus()), QStringList{"Dovolenka|20|dni"});
    QCOMPARE(tab.yearStatus()->month(), 202612u);
    date->setDate(QDate(2025, 12, 31));
    QCOMPARE(tab.yearStatus()->month(), 202512u);
    QCOMPARE(child<QLabel>(&tab, "label_stav2")->text(), QStringLiteral("Stav fondov k 31.12.2025"));
    // No move is dated before 2026, so the end of 2025 has no balances at all.
    QCOMPARE(tab.monthStatus()->rowCount(), 0);
    // From December 2025 this leads to January 2026, which must also carry the yearly table over
    // to 202612.
    child<QToolButton>(&tab, "butNextMonth")->click();
    QCOMPARE(tab.yearStatus()->month(), 202612u);

    // Only the people the administrator may see.
    curAdmin.peopleUids = QStringLiteral("2");
    // Built after peopleUids was changed to Eva alone; of the three March moves only hers is left.
    FormOverviewFunds restricted(m_repo.get());
    restricted.setFilter(march());
    QCOMPARE(restricted.moveProxy()->rowCount(), 1);
}

void TestFormOverviewFunds::addMoves()
{
    // Stands in for the message boxes, so the tab's reports can be read as text and don't block
    // the test.
    RecordingUiServices ui;
    FormOverviewFunds tab(m_repo.get());
    child<QDateEdit>(&tab, "dateStatus")->setDate(QDate(2026, 3, 15));
    tab.setFilter(march());
    QCOMPARE(tab.moveProxy()->rowCount(), 0);

    // One person: the new move becomes current and its person's balances are shown.
    onNextDialog<DialogFundMove>([](DialogFundMove *d) {
        auto *person = child<QComboBox>(d, "comboPerson");
        person->setCurrentIndex(person->findText(QStringLiteral("Veľká Eva"), Qt::MatchContains));
        auto *fund = child<QComboBox>(d, "comboFund");
        fund->setCurrentIndex(fund->findText(QStringLiteral("KPČ")));
        child<QDateEdit>(d, "dateEdit")->setDate(QDate(2026, 3, 20));
        // The text has a blank where a negative time has its minus, as in "-02:00:00" further
        // down. Two hours are stored as 7200 seconds.
        child<QLineEdit>(d, "editValue")->setText(QStringLiteral(" 02:00:00"));
        d->setRecordValue();
        d->on_butOK_clicked();
    });
    child<QPushButton>(&tab, "butAdd")->click();
    QVERIFY2(ui.messages.isEmpty(), qPrintable(ui.texts().join('|')));
    QCOMPARE(scalar("SELECT value FROM funds_move WHERE uid = 2 AND fid = 2 AND type = 1"), 7200);
    QCOMPARE(tab.moveProxy()->rowCount(), 1);
    // The new move is the only one in the list and belongs to Eva, so her balances must replace
    // the empty table.
    QCOMPARE(tab.currentMove().uid, 2u);
    QCOMPARE(statusRows(tab.monthStatus()), QStringList{"KPČ|02:00:00|sekundy"});
    QVERIFY(child<QPushButton>(&tab, "butAdd")->isEnabled());

    // Many people, one of them with a locked day: the others get the move, the count is named.
    QVERIFY(TestDb::exec(m_db, "INSERT INTO atten (uid, `date`, `lock`) VALUES (3, ?, 1)", {day(2026, 3, 21)}));
    onNextDialog<DialogFundMove>([](DialogFundMove *d) {
        // Takes in all three people, Ivan with his locked 21 March included.
        child<QToolButton>(d, "butAddAllPeople")->click();
        auto *fund = child<QComboBox>(d, "comboFund");
        fund->setCurrentIndex(fund->findText(QStringLiteral("Lekár")));
        child<QDateEdit>(d, "dateEdit")->setDate(QDate(2026, 3, 21));
        // The decimal comma is accepted: 1.5 hours * 3600 = 5400 seconds.
        child<QLineEdit>(d, "editValue")->setText(QStringLiteral("1,5"));
        d->setRecordValue();
        d->on_butOK_clicked();
    });
    child<QPushButton>(&tab, "butAddMulti")->click();
    // The number in brackets counts the people left out, here only Ivan. The message is expected
    // once for the whole batch.
    QCOMPARE(ui.texts(), QStringList{"Pohyb sa nepodarilo pridať niekoľkým zamestnancom (1) \n - v stanovený dátum je "
                                     "dochádzka uzavretá!"});
    QCOMPARE(scalar("SELECT COUNT(*) FROM funds_move WHERE fid = 3 AND value = 5400 AND uid IN (1, 2)"), 2);
    QCOMPARE(scalar("SELECT COUNT(*) FROM funds_move WHERE uid = 3"), 0);
    // One move from before and two from the batch.
    QCOMPARE(tab.moveProxy()->rowCount(), 3);
    checkBalances(1, 3);

    // One person on a locked day: refused before anything is written.
    ui.clear();
    // For a single person the refusal has its own wording, and no count is given.
    onNextDialog<DialogFundMove>([](DialogFundMove *d) {
        auto *person = child<QComboBox>(d, "comboPerson");
        person->setCurrentIndex(person->findText(QStringLiteral("Iný Ivan"), Qt::MatchContains));
        child<QDateEdit>(d, "dateEdit")->setDate(QDate(2026, 3, 21));
        child<QLineEdit>(d, "editValue")->setText(QStringLiteral("1"));
        d->setRecordValue();
        d->on_butOK_clicked();
    });
    child<QPushButton>(&tab, "butAdd")->click();
    QCOMPARE(ui.texts(), QStringList{"Pohyb sa nepodarilo pridať \n(v stanovený dátum je dochádzka uzavretá)!"});
    QCOMPARE(scalar("SELECT COUNT(*) FROM funds_move WHERE uid = 3"), 0);

    // A move the list does not show (its day after the period, its fund filtered out) is still
    // added, without a word.
    ui.clear();
    onNextDialog<DialogFundMove>([](DialogFundMove *d) {
        auto *fund = child<QComboBox>(d, "comboFund");
        fund->setCurrentIndex(fund->findText(QStringLiteral("Lekár")));
        // Two days after the filter's last day, so the move can't appear in the list.
        child<QDateEdit>(d, "dateEdit")->setDate(QDate(2026, 4, 2));
        child<QLineEdit>(d, "editValue")->setText(QStringLiteral("2"));
        // OK takes the typed value over by itself: setRecordValue() isn't called here, yet 2 hours
        // arrive as 7200.
        d->on_butOK_clicked();
    });
    const int shown = tab.moveProxy()->rowCount();
    child<QPushButton>(&tab, "butAdd")->click();
    // The first move of this test also has the value 7200 but belongs to fund 2, so the fund is
    // part of the condition.
    QCOMPARE(scalar("SELECT COUNT(*) FROM funds_move WHERE value = 7200 AND fid = 3"), 1);
    QCOMPARE(tab.moveProxy()->rowCount(), shown);
    auto *funds = child<QComboBox>(&tab, "comboFunds");
    funds->setCurrentIndex(funds->findText(QStringLiteral("KPČ")));
    onNextDialog<DialogFundMove>([](DialogFundMove *d) {
        auto *fund = child<QComboBox>(d, "comboFund");
        fund->setCurrentIndex(fund->findText(QStringLiteral("Lekár")));
        // This day lies inside the period, so only the fund filter keeps the move out of the list.
        child<QDateEdit>(d, "dateEdit")->setDate(QDate(2026, 3, 25));
        child<QLineEdit>(d, "editValue")->setText(QStringLiteral("3"));
        d->on_butOK_clicked();
    });
    child<QPushButton>(&tab, "butAdd")->click();
    // 3 hours * 3600 = 10800 seconds.
    QCOMPARE(scalar("SELECT COUNT(*) FROM funds_move WHERE value = 10800 AND fid = 3"), 1);
    QVERIFY2(ui.messages.isEmpty(), qPrintable(ui.texts().join('|')));
    // Takes the fund filter off again, so the last step starts from the full list.
    funds->setCurrentIndex(-1);

    // Nobody chosen in the several-people mode.
    ui.clear();
    // OK with no person chosen still closes the dialog; the failure is reported by the tab
    // afterwards.
    onNextDialog<DialogFundMove>([](DialogFundMove *d) { d->on_butOK_clicked(); });
    child<QPushButton>(&tab, "butAddMulti")->click();
    QCOMPARE(ui.texts(), QStringList{"Pohyb sa nepodarilo pridať!"});
}

// Moving a move to another fund and an earlier day rebuilds both funds' balances from that day.
void TestFormOverviewFunds::editRebuildsOldAndNewFund()
{
    RecordingUiServices ui;
    // Together with the March move this gives 3600 - 5400 = -1800 seconds, the -00:30:00 expected
    // below.
    QVERIFY(addMove(1, 2, day(2026, 1, 5), 1, 3600));
    const uint moved = addMove(1, 2, day(2026, 3, 11), 1, -5400);
    // This move comes after the new day of the edited one. Its April balance in the new fund must
    // therefore rise to 7200 + 3600 = 10800, which checkBalances(1, 3) would notice if April were
    // left alone.
    QVERIFY(addMove(1, 3, day(2026, 4, 2), 1, 3600));
    FormOverviewFunds tab(m_repo.get());
    child<QDateEdit>(&tab, "dateStatus")->setDate(QDate(2026, 3, 15));
    tab.setFilter(march(1));
    // The January and April moves are outside the filter, so the edited move is the only row and
    // is current at once.
    QCOMPARE(tab.moveProxy()->rowCount(), 1);
    QCOMPARE(tab.currentMove().fmid, moved);
    QCOMPARE(statusRows(tab.monthStatus()), QStringList{"KPČ|-00:30:00|sekundy"});

    onNextDialog<DialogFundMove>([](DialogFundMove *d) {
        QCOMPARE(d->windowTitle(), QStringLiteral("Upraviť pohyb"));
        auto *fund = child<QComboBox>(d, "comboFund");
        fund->setCurrentIndex(fund->findText(QStringLiteral("Lekár")));
        child<QDateEdit>(d, "dateEdit")->setDate(QDate(2026, 2, 2));
        child<QLineEdit>(d, "editValue")->setText(QStringLiteral("2"));
        d->setRecordValue();
        d->on_butOK_clicked();
    });
    // A double click with full rights edits.
    auto *table = child<QTableView>(&tab, "tableMoves");
    // The emit returns only after the queued handler has closed the dialog, so the checks below
    // see the finished edit.
    emit table->doubleClicked(table->currentIndex());
    QVERIFY2(ui.messages.isEmpty(), qPrintable(ui.texts().join('|')));
    // The search goes by the old fmid: the move is changed in place and not deleted and added
    // again.
    QCOMPARE(scalar(QStringLiteral("SELECT fid FROM funds_move WHERE fmid = %1").arg(moved)), 3);
    QCOMPARE(scalar(QStringLiteral("SELECT value FROM funds_move WHERE fmid = %1").arg(moved)), 7200);
    QCOMPARE(scalar(QStringLiteral("SELECT day FROM funds_move WHERE fmid = %1").arg(moved)), day(2026, 2, 2));
    checkBalances(1, 2);
    checkBalances(1, 3);
    // A month doesn't need a balance row of its own, so this takes the latest row up to March.
    // With -5400 gone, the 3600 from January remains.
    QCOMPARE(scalar("SELECT value FROM funds_status WHERE uid = 1 AND fid = 2 AND month = (SELECT MAX(month) FROM "
                    "funds_status WHERE uid = 1 AND fid = 2 AND month <= 202603)"), 3600);
    QCOMPARE(scalar("SELECT value FROM funds_status WHERE uid = 1 AND fid = 3 AND month = 202602"), 7200);
    // The move left March: the list is empty and no balances are shown.
    QCOMPARE(tab.moveProxy()->rowCount(), 0);
    QCOMPARE(tab.statusPerson(), 0u);
}

void TestFormOverviewFunds::withoutWriteRights()
{
    const uint fmid = addMove(1, 2, day(2026, 3, 11), 1, -5400);
    QVERIFY(fmid);
    struct Case { quint8 status; bool repository; };
    // Each case lacks one of the two things that writing needs: the administrator's status or the
    // repository.
    for (const Case &c : {Case{1, true}, Case{2, false}}) {
        curAdmin.status = c.status;
        const QString label = QStringLiteral("status %1, repository %2").arg(c.status).arg(c.repository);
        RecordingUiServices ui;
        FormOverviewFunds tab(c.repository ? m_repo.get() : nullptr);
        tab.setFilter(march());
        // The list is filled even without a repository, so reading the moves doesn't depend on it.
        QCOMPARE(tab.moveProxy()->rowCount(), 1);
        // Hidden; disabled too without a repository, and editing never follows the move.
        for (const char *name : {"butAdd", "butAddMulti", "butEdit"}) {
            QVERIFY2(child<QPushButton>(&tab, name)->isHidden(), qPrintable(label));
            // In the first case the add buttons are hidden but not disabled, so being hidden is
            // what the two cases have in common. butEdit is disabled in both, although the listed
            // move is an unlocked one of type 1.
            QVERIFY2(child<QPushButton>(&tab, name)->isEnabled() == (c.repository && qstrcmp(name, "butEdit") != 0), qPrintable(label));
        }

        // Writing slots reached directly check again, and a double click does nothing: no
        // dialog, no question, no write.
        auto *table = child<QTableView>(&tab, "tableMoves");
        noDialog();
        emit table->doubleClicked(table->currentIndex());
        // Lets the timer from noDialog() fire now, when no dialog has caught it.
        QCoreApplication::processEvents();
        // The slots are called as member functions, past the hidden buttons, so each must check
        // the rights for itself.
        for (auto slot : {&FormOverviewFunds::on_butAdd_clicked, &FormOverviewFunds::on_butAddMulti_clicked,
                          &FormOverviewFunds::on_butEdit_clicked, &FormOverviewFunds::repairFundsStatus,
                          &FormOverviewFunds::on_butAnnul_clicked}) {
            noDialog();
            (tab.*slot)();
            QCoreApplication::processEvents();
        }
        // No dialog watcher is needed: the repair asks its question through the recorded services,
        // so it would show up in ui.messages.
        emit child<QShortcut>(&tab, "")->activated();
        QVERIFY2(!m_unexpectedDialog, qPrintable(label));
        QVERIFY2(ui.messages.isEmpty(), qPrintable(ui.texts().join('|')));
        QCOMPARE(scalar("SELECT COUNT(*) FROM funds_move"), 1);
        // The count alone would miss an edit, so the value is compared too.
        QCOMPARE(scalar(QStringLiteral("SELECT value FROM funds_move WHERE fmid = %1").arg(fmid)), -5400);
        // Print and export stay.
        QVERIFY(!child<QPushButton>(&tab, "butExportFunds")->isHidden());
    }
}

// The safe mode blocks adding only: an unlocked move is still edited, a locked one never.
void TestFormOverviewFunds::safeModeBlocksAdding()
{
    RecordingUiServices ui;
    const uint fmid = addMove(1, 2, day(2026, 3, 11), 1, -5400);
    // Dated one day after the other move, so it comes first in the list and is current when the
    // filter is set.
    const uint locked = addMove(1, 3, day(2026, 3, 12), 1, 3600);
    QVERIFY(fmid && locked);
    // The lock is set directly in the table and before the tab loads its rows.
    QVERIFY(TestDb::exec(m_db, QStringLiteral("UPDATE funds_move SET locked = 1 WHERE fmid = %1").arg(locked)));
    ProgramState::setState(ProgramState::SafeMode);
    FormOverviewFunds tab(m_repo.get());
    tab.setFilter(march());
    QCOMPARE(tab.moveProxy()->rowCount(), 2);
    for (const char *name : {"butAdd", "butAddMulti"}) {
        // Unlike with missing rights, the add buttons stay in view and are only disabled.
        QVERIFY(!child<QPushButton>(&tab, name)->isHidden());
        QVERIFY(!child<QPushButton>(&tab, name)->isEnabled());
    }
    for (auto slot : {&FormOverviewFunds::on_butAdd_clicked, &FormOverviewFunds::on_butAddMulti_clicked}) {
        // Both slots are reached past their disabled buttons and must refuse by themselves,
        // without opening the dialog.
        noDialog();
        (tab.*slot)();
        QCoreApplication::processEvents();
    }
    QVERIFY(!m_unexpectedDialog);

    // Newest first: the locked move cannot be edited, not even by a double click.
    auto *table = child<QTableView>(&tab, "tableMoves");
    QCOMPARE(tab.currentMove().fmid, locked);
    QVERIFY(!child<QPushButton>(&tab, "butEdit")->isEnabled());
    noDialog();
    emit table->doubleClicked(table->currentIndex());
    QCoreApplication::processEvents();
    QVERIFY(!m_unexpectedDialog);

    // Row 1 is the older, unlocked move.
    select(tab, 1);
    QCOMPARE(tab.currentMove().fmid, fmid);
    QVERIFY(child<QPushButton>(&tab, "butEdit")->isEnabled());
    onNextDialog<DialogFundMove>([](DialogFundMove *d) {
        QCOMPARE(d->windowTitle(), QStringLiteral("Upraviť pohyb"));
        child<QLineEdit>(d, "editValue")->setText(QStringLiteral("-02:00:00"));
        d->setRecordValue();
        d->on_butOK_clicked();
    });
    emit table->doubleClicked(table->currentIndex());
    QVERIFY2(ui.messages.isEmpty(), qPrintable(ui.texts().join('|')));
    // The dialog's minus two hours, 2 * 3600, replace the -5400 in the same row.
    QCOMPARE(scalar(QStringLiteral("SELECT value FROM funds_move WHERE fmid = %1").arg(fmid)), -7200);
    QCOMPARE(scalar("SELECT COUNT(*) FROM funds_move"), 2);
    checkBalances(1, 2);
}

// Ctrl+Shift+F rebuilds the balances from the filter's first month; a restricted
// administrator rebuilds only the people assigned to him.
void TestFormOverviewFunds::repairRebuildsOnlyOwnPeople()
{
    QVERIFY(addMove(1, 2, day(2026, 3, 11), 1, -5400));
    QVERIFY(addMove(2, 2, day(2026, 3, 12), 1, 600));
    // Spoils all balances with a value that no sum here gives. A row that still holds 1 afterwards
    // was not rebuilt.
    QVERIFY(TestDb::exec(m_db, "UPDATE funds_status SET value = 1"));
    // The account and its list of people are changed together, as person 1 is the one assigned to
    // administrator 5.
    curAdmin.aid = 5;
    curAdmin.peopleUids = QStringLiteral("1");
    RecordingUiServices ui;
    FormOverviewFunds tab(m_repo.get());
    // The filter's first day, 1 March, is where the rebuild starts, and it appears in the
    // question.
    tab.setFilter(march());
    auto *shortcut = tab.findChild<QShortcut *>();
    QVERIFY(shortcut);
    QCOMPARE(shortcut->key(), QKeySequence(QStringLiteral("Ctrl+Shift+F")));

    // Declined: nothing changes.
    ui.buttonAnswers << QMessageBox::No;
    emit shortcut->activated();
    QCOMPARE(ui.messages.size(), 1);
    // The date is formatted with the system locale here too, so the test passes under any regional
    // settings. The two blanks in the middle belong to the text.
    QCOMPARE(ui.messages.first().text,
             QStringLiteral("Prajete si prepočítať stavy  všetkých fondov od %1 pre všetkých zamestnancov?")
                 .arg(QLocale::system().toString(QDate(2026, 3, 1), QLocale::ShortFormat)));
    QCOMPARE(scalar("SELECT value FROM funds_status WHERE uid = 1 AND fid = 2 AND month = 202603"), 1);

    ui.clear();
    ui.buttonAnswers << QMessageBox::Yes;
    emit shortcut->activated();
    // The question is recorded as well, so the outcome is the last text and not the only one.
    QCOMPARE(ui.texts().last(), QStringLiteral("Stavy fondov boli prepočítané"));
    checkBalances(1, 2);
    // Eva isn't among the people of this administrator, so her spoiled balance must stay.
    QCOMPARE(scalar("SELECT value FROM funds_status WHERE uid = 2 AND fid = 2 AND month = 202603"), 1);

    // An unrestricted administrator rebuilds everybody; a month without moves after it fails.
    curAdmin.aid = 1;
    curAdmin.peopleUids = QStringLiteral("1,2,3");
    ui.clear();
    ui.buttonAnswers << QMessageBox::Yes;
    emit shortcut->activated();
    checkBalances(2, 2);
    // Eva's single move of 600 seconds is her whole balance.
    QCOMPARE(scalar("SELECT value FROM funds_status WHERE uid = 2 AND fid = 2 AND month = 202603"), 600);
    QVariantMap later = march();
    // No move is dated in or after November, so the rebuild finds nothing to do for anybody. That
    // counts as a failure, unlike one person without moves among others.
    later.insert(QStringLiteral("dateFrom"), QStringLiteral("20261101"));
    tab.setFilter(later);
    ui.clear();
    ui.buttonAnswers << QMessageBox::Yes;
    emit shortcut->activated();
    QCOMPARE(ui.texts().last(), QStringLiteral("Prepočítanie stavov fondov zlyhalo!"));
}

// A rebuild over several people succeeds when a person without moves rebuilds nothing, and
// fails when the balances of one person cannot be written.
void TestFormOverviewFunds::repairFailsWhenOnePersonFails()
{
    QVERIFY(addMove(1, 2, day(2026, 3, 11), 1, -5400));
    QVERIFY(addMove(2, 2, day(2026, 3, 12), 1, 600));
    curAdmin.aid = 5;
    // The account has one person assigned in admins_people but three in peopleUids. Eva's failure
    // further down shows that the rebuild follows this list. Ivan is the one without moves.
    curAdmin.peopleUids = QStringLiteral("1,2,3");
    RecordingUiServices ui;
    FormOverviewFunds tab(m_repo.get());
    tab.setFilter(march());
    auto *shortcut = tab.findChild<QShortcut *>();
    QVERIFY(shortcut);
    ui.buttonAnswers << QMessageBox::Yes;
    emit shortcut->activated();
    QCOMPARE(ui.texts().last(), QStringLiteral("Stavy fondov boli prepočítané"));

    // Makes the database refuse new balance rows for Eva only, so the write fails for one person
    // while the others could succeed.
    QVERIFY(TestDb::exec(m_db, "CREATE TRIGGER funds_status_refused BEFORE INSERT ON funds_status FOR EACH ROW "
                               "BEGIN IF NEW.uid = 2 THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'refused'; END IF; END"));
    ui.clear();
    ui.buttonAnswers << QMessageBox::Yes;
    emit shortcut->activated();
    // Dropped before the result is compared: a failed QCOMPARE leaves the function at once, and
    // the trigger would then refuse Eva's balances in the next test.
    QVERIFY(TestDb::exec(m_db, "DROP TRIGGER funds_status_refused"));
    QCOMPARE(ui.texts().last(), QStringLiteral("Prepočítanie stavov fondov zlyhalo!"));
}

void TestFormOverviewFunds::printAndExport()
{
    // Ján: 2.5 days carried over, 20 days entitled on 1 January, 3 taken in March; an overtime
    // account of -1:30 and 7.5 hours at the doctor's. Eva owes the doctor's 2.5 hours, else zeros.
    QVERIFY(addMove(1, 1, day(2025, 6, 1), 1, 250));
    // Dated exactly 1 January, which puts it in the entitlement column. The balance is 250 + 2000
    // - 300 = 1950 hundredths, or 19.5 days.
    QVERIFY(addMove(1, 1, day(2026, 1, 1), 1, 2000));
    QVERIFY(addMove(1, 1, day(2026, 3, 10), 0, -300));
    QVERIFY(addMove(1, 2, day(2026, 2, 1), 1, -5400));
    QVERIFY(addMove(1, 3, day(2026, 3, 2), 1, 27000));
    // Counts in the balance only: 27000 + 3600 = 30600 seconds, printed as 08:30 and exported as
    // 8.5.
    QVERIFY(addMove(1, 3, day(2026, 1, 2), 1, 3600)); // not on 1 January: no entitlement
    QVERIFY(addMove(2, 3, day(2026, 3, 3), 1, -9000)); // Eva owes 2.5 hours at the doctor's
    RecordingUiServices ui;
    FormOverviewFunds tab(m_repo.get());
    child<QDateEdit>(&tab, "dateStatus")->setDate(QDate(2026, 3, 15));
    QVariantMap f = march();
    // Only the caption changes. The group number is still 0, so all three people are in the
    // report.
    f.insert(QStringLiteral("groupName"), QStringLiteral("Výroba"));
    tab.setFilter(f);

    const QString pdf = m_out.filePath(QStringLiteral("fundsstatus.pdf"));
    {
        RptEngine engine;
        QVERIFY(tab.prepareFundsStatusReport(&engine));
        // The model is read after prepareFundsStatusReport(), which fills it. People without moves
        // get their lines as well.
        QCOMPARE(tab.printModel()->rowCount(), 9); // three people, three funds
        QVERIFY(engine.printToPdf(pdf));
    }
    TestPrints::keep(pdf);
    QProcess p;
    // Needs the pdftotext program on the machine. With -layout the cells of one table row stay on
    // one text line, which the line comparison below depends on.
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    QVERIFY(p.waitForFinished(30000));
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    for (const char *want : {"Stav fondov", "Šťastná", "Výroba", "Malý Ján", "Veľká Eva", "Dovolenka", "19.5",
                             "2.5", "-01:30:00", "08:30", "Prenos z", "Nárok na", "2025", "3 / 2026",
                             "31. 12. 2026", "Zostatok", "Strana"})
        QVERIFY2(text.contains(QString::fromUtf8(want)), qPrintable(QStringLiteral("%1 missing in:\n%2").arg(want, text)));
    // The column captions stand under the title.
    const int captions = text.indexOf(QStringLiteral("Zamestnanec"));
    // A missing caption gives -1 and fails as well.
    QVERIFY2(captions > text.indexOf(QStringLiteral("Stav fondov")), qPrintable(text));

    // The export: the values the print shows as signed numbers; the account, kept in seconds, empty.
    const QString xls = m_out.filePath(QStringLiteral("fundsstatus.xls"));
    QVariantMap one = f;
    one.insert(QStringLiteral("person"), 1);
    tab.setFilter(one);
    // The path is the answer to the next file dialog and has to be queued before the click.
    ui.fileAnswers << xls;
    child<QPushButton>(&tab, "butExportFunds")->click();
    QCOMPARE(ui.texts(), QStringList{"Export stavu fondov prebehol úspešne. \n" + QDir::toNativeSeparators(xls)});
    const QJsonObject sheet = firstSheetOf(xls);
    QVERIFY(!sheet.isEmpty());
    QCOMPARE(sheet.value("name").toString(), QStringLiteral("Tarvo - Export stavu fondov"));
    // The heading takes rows 0 to 8, the captions row 9, and the figures start in row 10.
    QCOMPARE(cellValue(sheet, 0, 0).toString(), QStringLiteral("Stav fondov"));
    QCOMPARE(cellValue(sheet, 0, 3).toString(), QStringLiteral("Šťastná firma s.r.o."));
    QCOMPARE(cellValue(sheet, 3, 1).toString(), QStringLiteral("Výroba"));
    QCOMPARE(cellValue(sheet, 5, 7).toString(), QStringLiteral("3 / 2026"));
    QCOMPARE(cellValue(sheet, 6, 7).toString(), QStringLiteral("31. 12. 2026"));
    QCOMPARE(cellValue(sheet, 9, 0).toString(), QStringLiteral("Zamestnanec"));
    QCOMPARE(cellValue(sheet, 9, 7).toString(), QStringLiteral("Zostatok"));
    const QJsonArray merges = sheet.value("merges").toArray();
    // Each entry reads first row, last row, first column, last column: "0,1,3,7" is the company
    // name across rows 0 and 1, columns 3 to 7.
    for (const char *m : {"0,1,0,2", "0,1,3,7", "9,9,0,1"})
        QVERIFY2(merges.contains(QLatin1String(m)), m);
    struct Row { const char *fund; const char *unit; bool blank; double v1, v2, v3, v4; };
    // The four numbers are carried over, entitled, balance of the month and balance at the year's
    // end. The last two are equal because no move follows March.
    const Row rows[] = {{"Dovolenka", "dni", false, 2.5, 20, 19.5, 19.5}, {"KPČ", "sekundy", true, 0, 0, 0, 0},
                        {"Lekár", "hodiny", false, 0, 0, 8.5, 8.5}};
    for (int i = 0; i < 3; ++i) {
        const int r = 10 + i;
        QCOMPARE(cellValue(sheet, r, 0).toString(), QStringLiteral("1"));
        QCOMPARE(cellValue(sheet, r, 1).toString(), QStringLiteral("Malý Ján"));
        QCOMPARE(cellValue(sheet, r, 2).toString(), QString::fromUtf8(rows[i].fund));
        QCOMPARE(cellValue(sheet, r, 3).toString(), QString::fromUtf8(rows[i].unit));
        const double values[] = {rows[i].v1, rows[i].v2, rows[i].v3, rows[i].v4};
        for (int c = 0; c < 4; ++c) {
            // The cell type is checked apart from the value, as an empty cell and a stored 0 must
            // not be mixed up.
            QCOMPARE(cellOf(sheet, r, 4 + c).value("type").toString(),
                     rows[i].blank ? QStringLiteral("blank") : QStringLiteral("number"));
            if (!rows[i].blank)
                QCOMPARE(cellValue(sheet, r, 4 + c).toDouble(), values[c]);
        }
    }

    // Print and export of the same people agree line by line: fund, unit and, where the unit has a
    // number, each figure (hours "hh:mm" on the print, days as they are), signed.
    {
        // Back to all people, since the sheet above held one person only.
        tab.setFilter(f);
        const QString all = m_out.filePath(QStringLiteral("fundsstatus-all.xls"));
        ui.clear();
        ui.fileAnswers << all;
        child<QPushButton>(&tab, "butExportFunds")->click();
        const QJsonObject book = firstSheetOf(all);
        QVERIFY(!book.isEmpty());
        RptEngine engine;
        QVERIFY(tab.prepareFundsStatusReport(&engine));
        const QString printed = m_out.filePath(QStringLiteral("fundsstatus-all.pdf"));
        QVERIFY(engine.printToPdf(printed));
        QProcess text;
        text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), printed, QStringLiteral("-")});
        QVERIFY(text.waitForFinished(30000));
        const QStringList lines = QString::fromUtf8(text.readAllStandardOutput()).split(QLatin1Char('\n'));
        // Turns a printed figure into a number: "-02:30" becomes -(2 + 30 / 60) = -2.5. The sign
        // is captured apart from the hours because "-00" as an integer would lose it. Days such as
        // 19.5 don't match the pattern and are converted directly.
        const auto number = [](const QString &shown) {
            static const QRegularExpression time(QStringLiteral("^(-?)(\\d+):(\\d\\d)(?::(\\d\\d))?$"));
            const QRegularExpressionMatch m = time.match(shown);
            if (!m.hasMatch())
                return shown.toDouble();
            const double hours = m.captured(2).toInt() + m.captured(3).toInt() / 60.0 + m.captured(4).toInt() / 3600.0;
            return m.captured(1).isEmpty() ? hours : -hours;
        };
        const int rowCount = tab.printModel()->rowCount();
        QCOMPARE(rowCount, 9);
        for (int r = 10; r < 10 + rowCount; ++r) {
            const QString who = cellValue(book, r, 1).toString();
            const QString fund = cellValue(book, r, 2).toString();
            QStringList shown;
            for (const QString &line : lines)
                if (line.contains(who) && line.contains(QLatin1Char(' ') + fund + QLatin1Char(' ')))
                    shown = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            const QString row = who + QLatin1Char(' ') + fund;
            QVERIFY2(shown.size() >= 5, qPrintable(row));
            // Fields are counted from the end of the line, as names and funds may consist of
            // several words: the last four are the figures, and the one before them is the unit.
            const QStringList figures = shown.mid(shown.size() - 4);
            QCOMPARE(shown.at(shown.size() - 5), cellValue(book, r, 3).toString());
            for (int c = 0; c < 4; ++c) {
                const QJsonObject cell = cellOf(book, r, 4 + c);
                // The export leaves these figures empty, so all that can be checked is that the
                // print shows a time.
                if (cell.value("type").toString() == QLatin1String("blank"))
                    QVERIFY2(figures.at(c).contains(QLatin1Char(':')), qPrintable(row + QLatin1Char(' ') + figures.at(c)));
                else
                    QVERIFY2(qAbs(number(figures.at(c)) - cell.value("value").toDouble()) < 1e-9,
                             qPrintable(QStringLiteral("%1: printed %2, exported %3").arg(row, figures.at(c)).arg(cell.value("value").toDouble())));
            }
        }
        // Eva's three funds are the last three of the nine rows, 16 to 18. Row 18 is the fund
        // where she is at -9000 seconds, and column 6 is the balance of the month.
        QCOMPARE(cellValue(book, 10 + 7, 1).toString(), QStringLiteral("Veľká Eva"));
        QCOMPARE(cellValue(book, 10 + 8, 6).toDouble(), -2.5);
    }
    // `sheet` is still the workbook with one person, which was read into memory before the larger
    // export.
    QCOMPARE(cellValue(sheet, 3 + 16, 1).toString(), QStringLiteral("Zelvano Tarvo"));

    // Cancelling the file dialog writes nothing and says nothing.
    ui.clear();
    // The file from the first export is removed, so finding it again would prove a write. No file
    // answer is queued, which acts as cancelling.
    QFile::remove(xls);
    child<QPushButton>(&tab, "butExportFunds")->click();
    QVERIFY(ui.messages.isEmpty());
    QVERIFY(!QFile::exists(xls));
    // A file that cannot be written.
    ui.fileAnswers << m_out.filePath(QStringLiteral("missing/dir/x.xls"));
    child<QPushButton>(&tab, "butExportFunds")->click();
    QCOMPARE(ui.messages.size(), 1);
    // A failed write must come as an error and not in the style of the success message.
    QCOMPARE(ui.messages.first().icon, QMessageBox::Critical);
}

// Creates the QApplication that the tab and its modal dialogs need, then runs the test slots in
// the order of their declaration.
QTEST_MAIN(TestFormOverviewFunds)
#include "tst_formoverviewfunds.moc"
