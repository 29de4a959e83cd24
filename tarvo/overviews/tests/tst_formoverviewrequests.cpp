/*
 * Drives the requests tab of the overview as a user would, against a schema database the test
 * fills itself, and checks three things after a decision: the messages shown, the rows stored and
 * the recalculation signal. A test usually files requests straight through the repository, sets
 * the tab's filter, selects a row and clicks a button, with a handler armed beforehand to answer
 * the modal dialog that the click opens. Message boxes and file choices are answered from lists on
 * RecordingUiServices, which also records the texts. The database lives for the whole run and
 * several tests leave their requests behind, so Qt Test's order, that of the slot declarations,
 * matters.
 */
#include "currentadmin.h"
#include "dialogcloserequest.h"
#include "dialogrequest.h"
#include "formoverviewrequests.h"
#include "programstate.h"
#include "requestsmodel.h"
#include "requestsrepository.h"
#include "schemadatabase.h"
#include "testdatabase.h"
#include "timehelpers.h"
#include "uiservices.h"
#include "workbookdump.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QTemporaryDir>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTableView>
#include <QTimer>
#include <QtTest>

// The requests tab: closing requests through the close dialog, and what a view-only
// administrator may do.
class TestFormOverviewRequests : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs these slots in the order declared here, not in the order of the definitions
    // below. closeFlows counts exactly three listed requests, so it has to come before the tests
    // that file others for the same person.
    void initTestCase();
    void init();
    void closeFlows();
    void viewOnlyWritesNothing();
    void createdRequestOutsideTheList();
    void newRequestForTheFilteredPerson();
    void exportList();
    void approvalChecksFundBeforeAsking();
    void lockedMonthRefusesDecisions_data();
    void lockedMonthRefusesDecisions();
    void requestOnAHolidayKeepsTheDialog();
    void approvalThatBooksNothingFailsTheFundCheck();

private:
    // On the next modal dialog of type T: runs `edit`, then clicks `button`.
    template <typename T>
    void onNextDialog(const std::function<void(T *)> &edit, const char *button);
    // Files a new request over three whole days and returns its rid, or 0 when the repository
    // refuses, so callers verify the result before using it.
    quint32 addRequest(int day, quint32 iid = 900);
    // Makes the row of the given request current, as the buttons and the double click act on the
    // current row. A failure in here ends this helper, not the calling test, which goes on with
    // whatever row was current.
    void select(FormOverviewRequests &tab, quint32 rid);
    // Reads the stored status letter from the database, not from the tab's model. A missing row or
    // failed query gives an empty string, which matches none of the expected letters.
    QString status(quint32 rid);
    qint64 scalar(const QString &sql) { return TestDb::scalar(m_db, sql); }
    // Filled by initTestCase. The repository and the tab get no handle from the tests, so the
    // checks made through this one rely on all of them working on the same database.
    QSqlDatabase m_db;
};

// Lays down the rows all tests share and none of them removes: person 1, interruption type 900 and
// administrator 5. Those ids return as constants elsewhere: addRequest files for person 1 with
// type 900 by default, init logs in administrator 5 and period filters on person 1.
void TestFormOverviewRequests::initTestCase()
{
    OPEN_SCHEMA_DATABASE(m_db, "formoverviewrequests");
    QVERIFY(TestDb::exec(m_db, "INSERT INTO `groups` (gid, name, flexi) VALUES (3, 'Denná', 0)"));
    QVERIFY(TestDb::exec(m_db, "INSERT INTO shifts (shift, gid, fond, flexi_entry, flexi_leave, fixed_entry, "
                               "fixed_leave, dow) VALUES (1, 3, 27000, 25200, 55800, 25200, 55800, 0)"));
    // The e-mail stored here is the one closeFlows looks for in the prefilled recipient list of
    // the close dialog.
    QVERIFY(TestDb::exec(m_db, "INSERT INTO people (uid, gid, pid, name, surname, email, status, lastCalc) VALUES "
                               "(1, 3, 1, 'Ján', 'Malý', 'jan@firma.sk', 1, UNIX_TIMESTAMP())"));
    QVERIFY(TestDb::exec(m_db, "INSERT INTO inters (iid, name, shortcut, durat, weekend, request) VALUES "
                               "(900, 'Dovolenka', 'XD', 0, 0, 1)"));
    QVERIFY(TestDb::exec(m_db, "INSERT INTO admins (aid, login, name, mail, status, perms, created, creator) VALUES "
                               "(5, 'boss', 'Šéf', 'boss@firma.sk', 2, 65535, 0, 0)"));
    // Ties person 1 to administrator 5 for requests; newRequestForTheFilteredPerson adds the same
    // kind of row for its second person.
    QVERIFY(TestDb::exec(m_db, "INSERT INTO admins_people (aid, uid, request) VALUES (5, 1, 1)"));
}

// Runs before each test function and each data row. It puts back the global administrator and
// program state, which viewOnlyWritesNothing leaves in safe mode; without it the later tests would
// start there.
void TestFormOverviewRequests::init()
{
    curAdmin.aid = 5;
    curAdmin.name = QStringLiteral("Šéf");
    curAdmin.status = 2;
    ProgramState::setState(ProgramState::Normal);
}

// Must be called before the click that opens the dialog. That click blocks inside the dialog's own
// event loop, and it is this loop that fires the zero timer, at a moment when the dialog is the
// active modal widget. Once the handler has pressed the button, the dialog closes, the click
// returns and the test can check the outcome.
template <typename T>
void TestFormOverviewRequests::onNextDialog(const std::function<void(T *)> &edit, const char *button)
{
    // The edit function is captured by value because this method has returned long before the
    // timer fires. The button name is kept as a bare pointer, so pass string literals. A wrong or
    // missing dialog fails the check and leaves just the lambda; a dialog of another type would
    // then stay open with nobody to close it.
    QTimer::singleShot(0, this, [edit, button] {
        auto *dialog = qobject_cast<T *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        edit(dialog);
        // The dialog's type depends on T, so the compiler needs the template keyword to parse the
        // call.
        dialog->template findChild<QPushButton *>(QLatin1String(button))->click();
    });
}

quint32 TestFormOverviewRequests::addRequest(int day, quint32 iid)
{
    // A Monday to Wednesday well ahead, one week per request.
    const QDate first = QDate(2026, 6, 1).addDays(7 * day);
    RequestRecord rec;
    rec.uid = 1;
    rec.iid = iid;
    rec.type = 1;
    rec.status = QLatin1Char('N');
    rec.from = quint32(QDateTime(first, QTime(0, 0)).toSecsSinceEpoch());
    // The end is the last second of the third day: addRequest(6) runs from 13 July 00:00:00 to 15
    // July 23:59:59.
    rec.to = quint32(QDateTime(first.addDays(3), QTime(0, 0)).toSecsSinceEpoch() - 1);
    RequestsRepository repository;
    const int rid = repository.addRequest(rec, true);
    return rid > 0 ? quint32(rid) : 0;
}

void TestFormOverviewRequests::select(FormOverviewRequests &tab, quint32 rid)
{
    auto *table = tab.findChild<QTableView *>("tableRequests");
    for (int r = 0; r < tab.model()->rowCount(); ++r) {
        if (tab.model()->record(r).value(RequestsModel::ColRid).toUInt() == rid) {
            table->selectionModel()->setCurrentIndex(tab.model()->index(r, 1),
                                                     QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
            return;
        }
    }
    QFAIL(qPrintable(QStringLiteral("request %1 not listed").arg(rid)));
}

QString TestFormOverviewRequests::status(quint32 rid)
{
    QSqlQuery q(m_db);
    q.prepare(QStringLiteral("SELECT status FROM requests WHERE rid = ?"));
    q.addBindValue(rid);
    return q.exec() && q.next() ? q.value(0).toString() : QString();
}

namespace {
// Covers every week the tests pass to addRequest: week 0 starts on 1 June and week 9 ends on 5
// August. A request in October falls outside, which createdRequestOutsideTheList relies on.
QVariantMap period()
{
    return {{QStringLiteral("person"), 1}, {QStringLiteral("dateFrom"), QStringLiteral("20260501")},
            {QStringLiteral("dateTo"), QStringLiteral("20260831")}};
}
} // namespace

void TestFormOverviewRequests::closeFlows()
{
    // Three separate weeks, starting on 1, 8 and 15 June, so that approving one request cannot
    // touch the days of another.
    const quint32 approved = addRequest(0), other = addRequest(1), kept = addRequest(2);
    QVERIFY(approved && other && kept);
    RecordingUiServices ui;
    FormOverviewRequests tab(nullptr);
    tab.setFilter(period());
    QCOMPARE(tab.model()->rowCount(), 3);
    // The tab is never shown, so isVisible() would be false for every button. isHidden() tells
    // whether the button itself was hidden.
    QVERIFY(!tab.findChild<QPushButton *>("butAdd")->isHidden());
    // Approving and cancelling write or remove the leave: the person is recalculated from its
    // first day; a denial changes no attendance.
    QSignalSpy calculate(&tab, &FormOverviewRequests::sigCalculateFrom);
    // Person 1 and midnight of 1 June, the first day of the request filed with addRequest(0).
    // Approval and cancellation have to emit the same arguments.
    const QVariantList fromFirstDay{1u, uint(QDate(2026, 6, 1).startOfDay().toSecsSinceEpoch()), true};

    // Approval without a statement; the e-mail list is prefilled with the recipients.
    select(tab, approved);
    QVERIFY(tab.findChild<QPushButton *>("butAccept")->isEnabled());
    QString prefilled;
    onNextDialog<DialogCloseRequest>([&prefilled](DialogCloseRequest *d) {
        prefilled = d->findChild<QPlainTextEdit *>("emailsText")->toPlainText();
    }, "butPotvrdit");
    // Queued before the click, because the whole flow, confirmation included, has run by the time
    // click() returns.
    ui.buttonAnswers << QMessageBox::Yes;
    tab.findChild<QPushButton *>("butAccept")->click();
    QCOMPARE(status(approved), QStringLiteral("A"));
    QVERIFY(prefilled.contains(QStringLiteral("jan@firma.sk")));
    QCOMPARE(ui.messages.last().text, QStringLiteral("Žiadanka bola potvrdená."));
    QVERIFY(scalar(QStringLiteral("SELECT COUNT(*) FROM atten_data WHERE request = %1").arg(approved)) > 0);
    QCOMPARE(scalar(QStringLiteral("SELECT aid FROM requests WHERE rid = %1").arg(approved)), 5);
    QCOMPARE(calculate.count(), 1);
    QCOMPARE(calculate.last(), fromFirstDay);

    // Denying needs a statement: an empty one is refused and the dialog opens again.
    select(tab, other);
    int opened = 0;
    // The second handler is armed from inside the first, before the first dialog's button is
    // pressed, so it is already waiting when the dialog opens again. The counter reaching 2 shows
    // that it did reopen.
    onNextDialog<DialogCloseRequest>([this, &opened](DialogCloseRequest *) {
        ++opened;
        onNextDialog<DialogCloseRequest>([&opened](DialogCloseRequest *d) {
            ++opened;
            d->findChild<QPlainTextEdit *>("statementText")->setPlainText(QStringLiteral("Nie je zástup."));
        }, "butPotvrdit");
    }, "butPotvrdit");
    ui.clear();
    // One answer per box, in order: Ok for the refusal of the empty statement, Yes for the
    // confirmation that follows the second dialog.
    ui.buttonAnswers << QMessageBox::Ok << QMessageBox::Yes;
    tab.findChild<QPushButton *>("butDenied")->click();
    QCOMPARE(opened, 2);
    QCOMPARE(ui.texts(), QStringList({"Žiadanku nieje možné zamietnuť bez vyjadrenia!",
                                      "Naozaj si prajete zamietnuť žiadanku?\n\nTáto operácia je nevratná!",
                                      "Žiadanka bola zamietnutá."}));
    QCOMPARE(status(other), QStringLiteral("D"));
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM atten_data WHERE request = %1").arg(other)), 0);
    // Still 1 from the approval: the denial emitted nothing.
    QCOMPARE(calculate.count(), 1);

    // The approved request is cancelled with a statement: its attendance data goes.
    ui.clear();
    // Setting the index from code does not emit activated(), so the slot is called by hand to
    // apply the choice. The already approved request has to be in the list for select() to find
    // it.
    tab.findChild<QComboBox *>("comboStatus")->setCurrentIndex(0);
    tab.on_comboStatus_activated(0);
    select(tab, approved);
    QVERIFY(!tab.findChild<QPushButton *>("butAccept")->isEnabled());
    QVERIFY(tab.findChild<QPushButton *>("butStorno")->isEnabled());
    onNextDialog<DialogCloseRequest>([](DialogCloseRequest *d) {
        d->findChild<QPlainTextEdit *>("statementText")->setPlainText(QStringLiteral("Zmena plánu."));
    }, "butPotvrdit");
    ui.buttonAnswers << QMessageBox::Yes;
    tab.findChild<QPushButton *>("butStorno")->click();
    QCOMPARE(ui.texts().last(), QStringLiteral("Žiadanka bola stornovaná."));
    QCOMPARE(status(approved), QStringLiteral("S"));
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM atten_data WHERE request = %1").arg(approved)), 0);
    QCOMPARE(calculate.count(), 2);
    QCOMPARE(calculate.last(), fromFirstDay);

    // Closed requests cannot be closed again; a declined confirmation changes nothing.
    ui.clear();
    select(tab, other);
    // Called directly with no dialog handler armed: the refusal has to come before the close
    // dialog, which would otherwise block here.
    tab.closeRequest(QLatin1Char('A'));
    QCOMPARE(ui.texts(), QStringList{"Žiadanku nieje možné potvrdiť - už je uzavretá!"});
    select(tab, kept);
    onNextDialog<DialogCloseRequest>([](DialogCloseRequest *d) {
        d->findChild<QPlainTextEdit *>("statementText")->setPlainText(QStringLiteral("x"));
    }, "butPotvrdit");
    // The statement is filled in so that the denial gets past the check for an empty one and
    // reaches the confirmation, where No has to leave the status at N.
    ui.buttonAnswers << QMessageBox::No;
    tab.closeRequest(QLatin1Char('D'));
    QCOMPARE(status(kept), QStringLiteral("N"));
}

// Runs the same checks twice: first with administrator status 1 in the normal state, then with
// status 2 in safe mode. Both values are set before the tab is built, and either one alone has to
// hide the writing buttons.
void TestFormOverviewRequests::viewOnlyWritesNothing()
{
    const quint32 rid = addRequest(5);
    QVERIFY(rid);
    const QVariantList states{1, 2};
    for (const QVariant &state : states) {
        // View-only access, or full access in the safe mode.
        curAdmin.status = state.toInt() == 1 ? 1 : 2;
        ProgramState::setState(state.toInt() == 1 ? ProgramState::Normal : ProgramState::SafeMode);
        RecordingUiServices ui;
        FormOverviewRequests tab(nullptr);
        tab.setFilter(period());
        for (const char *name : {"butAdd", "butEdit", "butAccept", "butDenied", "butStorno"})
            QVERIFY2(tab.findChild<QPushButton *>(name)->isHidden(), name);
        select(tab, rid);

        // A double click opens the read-only detail even for a new request.
        bool detail = false;
        onNextDialog<DialogRequest>([&detail](DialogRequest *d) {
            detail = d->findChild<QPushButton *>("butUlozit")->isHidden();
        }, "butZrusit");
        auto *table = tab.findChild<QTableView *>("tableRequests");
        // Emitted by hand on the row select() made current, since there is no shown view to click
        // into. The call returns after the handler has cancelled the detail dialog.
        emit table->doubleClicked(table->currentIndex());
        QVERIFY(detail);

        // Writing slots called directly check again.
        const qint64 before = scalar(QStringLiteral("SELECT COUNT(*) FROM requests"));
        // No handler is armed for these three calls, so a dialog opening here would block. The
        // refusal is silent as well: the message list has to stay empty.
        tab.closeRequest(QLatin1Char('A'));
        tab.closeRequest(QLatin1Char('S'));
        tab.on_butAdd_clicked();
        QCOMPARE(status(rid), QStringLiteral("N"));
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM requests")), before);
        QVERIFY(ui.messages.isEmpty());
    }
}

// A request created through the Add button: the message says when the list's filter hides it.
void TestFormOverviewRequests::createdRequestOutsideTheList()
{
    RecordingUiServices ui;
    FormOverviewRequests tab(nullptr);
    tab.setFilter(period());
    const QString created = QStringLiteral("Žiadanka bola vytvorená");
    const QString hidden = created + QStringLiteral("\n\nZoznam ju nezobrazuje, lebo nezodpovedá jeho filtru "
                                                   "(obdobie, stav alebo zamestnanec).");
    // 13 July lies inside the filter's range, so the list grows by one row and the short message
    // is expected. 12 October lies past its end on 31 August, so the row count stays and the
    // longer text appears.
    struct Case { QDate first; QString text; };
    for (const Case &c : {Case{QDate(2026, 7, 13), created}, Case{QDate(2026, 10, 12), hidden}}) {
        ui.messages.clear();
        // Counted anew for each case, as requests from earlier tests and from the first case are
        // still in the list.
        const int rows = tab.model()->rowCount();
        onNextDialog<DialogRequest>([&c](DialogRequest *d) {
            d->findChild<QDateEdit *>("dateTo")->setDate(c.first.addDays(1));
            d->findChild<QDateEdit *>("dateFrom")->setDate(c.first);
        }, "butUlozit");
        tab.findChild<QPushButton *>("butAdd")->click();
        QCOMPARE(ui.texts(), QStringList{c.text});
        QCOMPARE(tab.model()->rowCount(), rows + (c.text == created ? 1 : 0));
    }
}

// A new request is proposed for the person chosen in the filter, not for the list's first; with
// everyone chosen the first is proposed.
void TestFormOverviewRequests::newRequestForTheFilteredPerson()
{
    RecordingUiServices ui;
    // Adamová is expected ahead of Malý in the dialog's list. With person 1 chosen, a dialog that
    // simply offered its first entry would therefore show the wrong name.
    QVERIFY(TestDb::exec(m_db, "INSERT INTO people (uid, gid, pid, name, surname, status, lastCalc) VALUES "
                               "(2, 3, 2, 'Eva', 'Adamová', 1, UNIX_TIMESTAMP())"));
    QVERIFY(TestDb::exec(m_db, "INSERT INTO admins_people (aid, uid, request) VALUES (5, 2, 1)"));
    // A failed check returns from the test at once, so the clean-up hangs on a scope guard. It
    // also removes person 1's request for 20 and 21 July, as requestOnAHolidayKeepsTheDialog later
    // tries to file one for 21 July.
    const auto restore = qScopeGuard([this] {
        TestDb::exec(m_db, "DELETE FROM requests WHERE uid = 2 OR `from` = ?",
                     {QDateTime(QDate(2026, 7, 20), QTime(0, 0)).toSecsSinceEpoch()});
        TestDb::exec(m_db, "DELETE FROM admins_people WHERE uid = 2");
        TestDb::exec(m_db, "DELETE FROM people WHERE uid = 2");
    });
    FormOverviewRequests tab(nullptr);
    // Person 1 is saved, while 0, meaning everyone, is cancelled after reading the proposal. One
    // request starting on 20 July should therefore remain.
    for (const int person : {1, 0}) {
        QVariantMap filter = period();
        filter.insert(QStringLiteral("person"), person);
        tab.setFilter(filter);
        QString proposed;
        onNextDialog<DialogRequest>([&proposed](DialogRequest *d) {
            proposed = d->findChild<QComboBox *>("comboPerson")->currentText();
            d->findChild<QDateEdit *>("dateTo")->setDate(QDate(2026, 7, 21));
            d->findChild<QDateEdit *>("dateFrom")->setDate(QDate(2026, 7, 20));
        }, person ? "butUlozit" : "butZrusit");
        tab.findChild<QPushButton *>("butAdd")->click();
        QVERIFY2(proposed.contains(QString::fromUtf8(person ? "Malý" : "Adamová")), qPrintable(proposed));
    }
    // GROUP_CONCAT joins the uids of all matching requests, so the plain value 1 states both that
    // there is a single request and whose it is.
    QCOMPARE(TestDb::scalar(m_db, "SELECT GROUP_CONCAT(uid) FROM requests WHERE `from` = ?",
                            {QDateTime(QDate(2026, 7, 20), QTime(0, 0)).toSecsSinceEpoch()}),
             qint64(1));
}

// The list as shown goes to an XLS workbook: captions, display texts, every other line shaded.
void TestFormOverviewRequests::exportList()
{
    const quint32 first = addRequest(8), second = addRequest(9);
    QVERIFY(first && second);
    // Longer than the list displays: 70 characters are expected to come out as the first 64
    // followed by " ...". It is stored before the tab loads its rows.
    const QString note = QString(70, QLatin1Char('n'));
    QVERIFY(TestDb::exec(m_db, "UPDATE requests SET reason = ? WHERE rid = ?", {note, first}));
    RecordingUiServices ui;
    FormOverviewRequests tab(nullptr);
    tab.setFilter(period());
    const int rows = tab.model()->rowCount();
    QVERIFY(rows >= 2);
    QVERIFY(!tab.findChild<QPushButton *>("butXls")->isHidden());

    QTemporaryDir out;
    const QString file = out.filePath(QStringLiteral("ziadanky.xls"));
    // No file answer is queued yet, which stands for a dismissed file dialog: no message and no
    // file may result.
    tab.findChild<QPushButton *>("butXls")->click(); // cancelled
    QVERIFY(ui.messages.isEmpty());
    QVERIFY(!QFile::exists(file));
    ui.fileAnswers << file;
    tab.findChild<QPushButton *>("butXls")->click();
    QCOMPARE(ui.texts(), QStringList{"Report bol vytvorený. \n" + QDir::toNativeSeparators(file)});
    QCOMPARE(ui.messages.first().title, QStringLiteral("Žiadanky"));

    const QJsonObject sheet = firstSheetOf(file);
    QCOMPARE(sheet.value("name").toString(), QStringLiteral("Planovanie doch."));
    const QStringList captions{"Typ", "Zamestnanec", "Prerušenie", "Od", "Do", "Stav", "Vytvorené", "Poznámka",
                               "Uzavrel", "Uzavreté", "Vyjadrenie"};
    for (int c = 0; c < captions.size(); ++c)
        QCOMPARE(cellValue(sheet, 0, c).toString(), captions.at(c));
    QCOMPARE(cellOf(sheet, 0, 0).value("fmt").toObject().value("fill").toString(), QStringLiteral("333333"));
    // Sheet row 0 holds the captions and the model's column 0 is not exported, so model cell (r, c
    // + 1) belongs in sheet cell (r + 1, c).
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < 11; ++c)
            QCOMPARE(cellValue(sheet, r + 1, c).toString(), tab.model()->index(r, c + 1).data().toString());
    // The row after the last request has to be absent, so nothing beyond the list was written.
    QVERIFY(sheet.value("cells").toObject().value(QStringLiteral("%1,0").arg(rows + 1)).isUndefined());
    // Sheet row 1 shaded, row 2 plain.
    QCOMPARE(cellOf(sheet, 1, 0).value("fmt").toObject().value("fill").toString(), QStringLiteral("F2F2F2"));
    // A cell without a pattern entry reads as 0 too, so both an absent and an empty pattern count
    // as plain.
    QCOMPARE(cellOf(sheet, 2, 0).value("fmt").toObject().value("pattern").toInt(), 0);
    // A long note is cut as the list cuts it and wraps inside its cell: its row grows.
    int cut = 0;
    // Finds the sheet row by its text, since the position in the list depends on requests left by
    // other tests. Row 0 is the caption line, so 0 can mean not found.
    for (int r = 1; r <= rows; ++r)
        if (cellValue(sheet, r, 7).toString() == QString(64, QLatin1Char('n')) + QStringLiteral(" ..."))
            cut = r;
    QVERIFY(cut > 0);
    QVERIFY(cellOf(sheet, cut, 7).value("fmt").toObject().value("wrap").toBool());
    // A row without a stored height reads as 0 and fails here, so the height has to be written
    // explicitly.
    QVERIFY(sheet.value("rowHeights").toObject().value(QString::number(cut)).toDouble() > 12.0);
}

// A type whose fund may not go negative: the approval is checked after the close dialog and
// before the confirmation; without a funds repository the check fails and the request stays new.
void TestFormOverviewRequests::lockedMonthRefusesDecisions_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("verb");
    // Each row gives the status the request starts in, the button to press and the verb expected
    // in the refusal.
    QTest::newRow("cancel an approved one") << "A" << "butStorno" << "stornovať";
    QTest::newRow("approve") << "N" << "butAccept" << "potvrdiť";
    QTest::newRow("deny") << "N" << "butDenied" << "zamietnuť";
}

// Closure locked the request's days: a decision is refused with the day named, before any
// question, and the request, its leave rows and the day stay.
void TestFormOverviewRequests::lockedMonthRefusesDecisions()
{
    QFETCH(QString, state);
    QFETCH(QString, button);
    QFETCH(QString, verb);
    const quint32 rid = addRequest(6);
    QVERIFY(rid);
    const QDate first = QDate(2026, 6, 1).addDays(7 * 6);
    // Approved while the days are still unlocked; the locks follow below. An approved request has
    // to exist before its cancellation can be refused.
    if (state == QLatin1String("A"))
        QVERIFY(RequestsRepository().closeRequest(rid, 5, QLatin1Char('A'), QString()));
    for (int d = 0; d < 3; ++d)
        QVERIFY(TestDb::exec(m_db, QStringLiteral("INSERT INTO atten (uid, `date`, ok, `lock`) VALUES (1, %1, 1, 1)")
                                       .arg(first.addDays(d).startOfDay().toSecsSinceEpoch())));
    // Runs after each data row. Otherwise the next row would insert the same three days again, and
    // the sum of locks checked at the end could no longer be 3.
    auto cleanup = qScopeGuard([&] {
        TestDb::exec(m_db, "DELETE FROM atten WHERE uid = 1");
        TestDb::exec(m_db, QStringLiteral("DELETE FROM atten_data WHERE request = %1").arg(rid));
        TestDb::exec(m_db, QStringLiteral("DELETE FROM requests WHERE rid = %1").arg(rid));
    });
    // Taken before the click and compared after it, so the check works both for the approved
    // request and for the new ones.
    const qint64 rows = scalar(QStringLiteral("SELECT COUNT(*) FROM atten_data WHERE request = %1").arg(rid));
    RecordingUiServices ui;
    FormOverviewRequests tab(nullptr);
    tab.setFilter({{QStringLiteral("person"), 1}, {QStringLiteral("dateFrom"), QStringLiteral("20260701")},
                   {QStringLiteral("dateTo"), QStringLiteral("20260731")}});
    tab.findChild<QComboBox *>("comboStatus")->setCurrentIndex(0);
    tab.on_comboStatus_activated(0);
    select(tab, rid);
    // Should a dialog open, it is answered as a person would who goes on.
    QTimer::singleShot(0, this, [] {
        if (auto *d = qobject_cast<DialogCloseRequest *>(QApplication::activeModalWidget())) {
            d->findChild<QPlainTextEdit *>("statementText")->setPlainText(QStringLiteral("x"));
            d->findChild<QPushButton *>("butPotvrdit")->click();
        }
    });
    // Enough answers to carry a decision through if the lock were not noticed. The checks of
    // status, leave rows and locks below would then show the change.
    ui.buttonAnswers << QMessageBox::Yes << QMessageBox::Yes;
    tab.findChild<QPushButton *>(button)->click();
    QCOMPARE(ui.texts(), QStringList{QStringLiteral("Žiadanku nieje možné %1 - deň %2 je uzamknutý!\n\nŽiadanku uzavrite "
                                                    "po odomknutí dochádzky v uzávierke.")
                                         .arg(verb, tsToDateString(quint32(first.startOfDay().toSecsSinceEpoch())))});
    QCOMPARE(status(rid), state);
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM atten_data WHERE request = %1").arg(rid)), rows);
    // Three days with a lock of 1 each, 13 to 15 July.
    QCOMPARE(scalar("SELECT SUM(`lock`) FROM atten WHERE uid = 1"), 3);
}

// A vacation on a holiday books nothing: the dialog says so, opens again with the input kept, and
// nothing is stored.
void TestFormOverviewRequests::requestOnAHolidayKeepsTheDialog()
{
    // A Tuesday, so the weekend cannot be the reason for the refusal.
    const QDate holiday(2026, 7, 21);
    QVERIFY(TestDb::exec(m_db, QStringLiteral("INSERT INTO holidays (`date`, name, freeDay) VALUES (%1, 'Skúška', 1)")
                                   .arg(holiday.startOfDay().toSecsSinceEpoch())));
    // INSERT IGNORE passes over a row that already exists, so the test does not depend on whether
    // another one has added the fund.
    QVERIFY(TestDb::exec(m_db, "INSERT IGNORE INTO funds (unit, iid, type, info, noNegative) VALUES (2, 900, 0, 1, 1)"));
    auto cleanup = qScopeGuard([&] {
        TestDb::exec(m_db, "DELETE FROM holidays WHERE name = 'Skúška'");
        TestDb::exec(m_db, "DELETE FROM funds WHERE iid = 900");
    });
    RecordingUiServices ui;
    FormOverviewRequests tab(nullptr);
    tab.setFilter(period());
    const qint64 before = scalar("SELECT COUNT(*) FROM requests");
    // Stays an invalid date unless the dialog opens a second time, so the comparison with the
    // holiday also proves the reopening.
    QDate shownAgain;
    onNextDialog<DialogRequest>([this, holiday, &shownAgain](DialogRequest *d) {
        d->findChild<QDateEdit *>("dateTo")->setDate(holiday);
        d->findChild<QDateEdit *>("dateFrom")->setDate(holiday);
        // Armed before the first dialog is saved, so it catches the reopened one. It reads the
        // date and then cancels, which ends the loop of refusal and reopening.
        onNextDialog<DialogRequest>([&shownAgain](DialogRequest *again) {
            shownAgain = again->findChild<QDateEdit *>("dateFrom")->date();
        }, "butZrusit");
    }, "butUlozit");
    tab.findChild<QPushButton *>("butAdd")->click();
    QCOMPARE(ui.texts(), QStringList{QStringLiteral("Deň %1 je sviatok - žiadanka by nič nezapísala!")
                                         .arg(tsToDateString(quint32(holiday.startOfDay().toSecsSinceEpoch())))});
    QCOMPARE(shownAgain, holiday);
    QCOMPARE(scalar("SELECT COUNT(*) FROM requests"), before);
}

// Uses its own type 901, so the fund that may not go negative does not affect the approvals of
// type 900 in other tests.
void TestFormOverviewRequests::approvalChecksFundBeforeAsking()
{
    QVERIFY(TestDb::exec(m_db, "INSERT INTO inters (iid, name, shortcut, durat, weekend, request) VALUES "
                               "(901, 'Náhradné voľno', 'XN', 0, 0, 1)"));
    QVERIFY(TestDb::exec(m_db, "INSERT INTO funds (unit, iid, type, info, noNegative) VALUES (2, 901, 0, 1, 1)"));
    // The same week as the first request of exportList, which is still stored; the repository has
    // to accept both.
    const quint32 rid = addRequest(8, 901);
    QVERIFY(rid);
    RecordingUiServices ui;
    FormOverviewRequests tab(nullptr);
    tab.setFilter(period());
    select(tab, rid);
    onNextDialog<DialogCloseRequest>([](DialogCloseRequest *) {}, "butPotvrdit");
    tab.findChild<QPushButton *>("butAccept")->click();
    // The exact list proves the order: no confirmation answer was queued, and no question may
    // appear beside the failure message.
    QCOMPARE(ui.texts(), QStringList{"Overenie záporného stavu fondu zlyhalo - žiadanka nebola potvrdená!"});
    QCOMPARE(ui.messages.first().title, QStringLiteral("Potvrdenie žiadanky"));
    QCOMPARE(status(rid), QStringLiteral("N"));
}

// A request whose days became holidays after it was filed: the fund is still asked, cannot tell
// a balance without days, and the approval is refused.
void TestFormOverviewRequests::approvalThatBooksNothingFailsTheFundCheck()
{
    QVERIFY(TestDb::exec(m_db, "INSERT IGNORE INTO funds (unit, iid, type, info, noNegative) VALUES (2, 900, 0, 1, 1)"));
    const quint32 rid = addRequest(9);
    QVERIFY(rid);
    const QDate first = QDate(2026, 6, 1).addDays(7 * 9);
    // Added after the request was filed and covering all its days, 3 to 5 August, so not one
    // working day is left to book.
    for (int d = 0; d < 3; ++d)
        QVERIFY(TestDb::exec(m_db, QStringLiteral("INSERT INTO holidays (`date`, name, freeDay) VALUES (%1, 'Skúška', 1)")
                                       .arg(first.addDays(d).startOfDay().toSecsSinceEpoch())));
    auto cleanup = qScopeGuard([&] {
        TestDb::exec(m_db, "DELETE FROM holidays WHERE name = 'Skúška'");
        TestDb::exec(m_db, "DELETE FROM funds WHERE iid = 900");
    });
    RecordingUiServices ui;
    // Answers a question that may come before the failure. For the same reason just the last text
    // is compared below, not the whole list.
    ui.buttonAnswers << QMessageBox::Yes;
    FormOverviewRequests tab(nullptr);
    tab.setFilter(period());
    select(tab, rid);
    onNextDialog<DialogCloseRequest>([](DialogCloseRequest *) {}, "butPotvrdit");
    tab.findChild<QPushButton *>("butAccept")->click();
    QVERIFY(!ui.texts().isEmpty());
    QCOMPARE(ui.texts().last(), QStringLiteral("Overenie záporného stavu fondu zlyhalo - žiadanka nebola potvrdená!"));
    QCOMPARE(status(rid), QStringLiteral("N"));
}

// Supplies a main() with a QApplication, which the widgets and modal dialogs need. The moc output
// is included below because the Q_OBJECT class is defined in this source and not in a header.
QTEST_MAIN(TestFormOverviewRequests)
#include "tst_formoverviewrequests.moc"
