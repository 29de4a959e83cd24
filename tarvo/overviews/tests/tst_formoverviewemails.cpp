/*
 * Exercises the e-mail queue tab against a schema database that is seeded once with four mails.
 * The test functions share those rows and run in declaration order, so a mail that one test queues
 * again is still queued when the next one starts. Each test sets the global administrator status
 * before it builds a tab, applies a filter, and then acts through the table selection, a slot or a
 * button. Results are checked in the tab's widgets and models and, where something may be written,
 * in the emails table by SQL.
 */
#include "currentadmin.h"
#include "dialogregistry.h"
#include "emailsmodel.h"
#include "formoverviewemails.h"
#include "globaldefaults.h"
#include "programstate.h"
#include "schemadatabase.h"
#include "testdatabase.h"
#include "uiservices.h"

#include <QDialog>
#include <QLabel>
#include <QTimer>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTextEdit>
#include <QtTest>

// The e-mail queue tab: showing a mail with its attachments and queueing mails again.
class TestFormOverviewEmails : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void showsMailAndAttachments();
    void resendsSelectedMails();
    void viewOnlyHasNoWriteButton();
    void testEmailButtonQueuesThroughTheSettingsDialog();

private:
    int rowOf(FormOverviewEmails &tab, int mid);
    QSqlDatabase m_db;
};

void TestFormOverviewEmails::initTestCase()
{
    OPEN_SCHEMA_DATABASE(m_db, "ovemails");
    // The first attachment has 2047 characters of content, one short of 2 * 1024, and is later
    // expected as "1 kB". The second has a name but no content: it counts in the label yet gets no
    // row in the list.
    const QByteArray data = QByteArrayLiteral(R"({"attachments": [{"content": ")") + QByteArray(2047, 'A')
                            + QByteArrayLiteral(R"(", "name": "invite.ics", "type": "text/calendar"}, {"name": "x.pdf"}]})");
    // The created times of 1000 to 4000 seconds fall on 1 January 1970 in time zones at or east of
    // UTC, the day showsMailAndAttachments filters for. Mail 3 carries data that doesn't parse,
    // and mail 4 differs in type, which the resend test relies on.
    QVERIFY(TestDb::exec(m_db, "INSERT INTO emails (mid, type, status, `from`, `to`, subject, body, created, sent, done, data) VALUES "
                               "(1, 'T', 'S', 'a@b.sk', 'c@d.sk', 's1', '<b>Dobrý deň</b>', 1000, 1, 1100, ?), "
                               "(2, 'T', 'E', 'a@b.sk', 'c@d.sk', 's2', 'druhý', 2000, 0, 2100, NULL), "
                               "(3, 'T', 'Q', 'a@b.sk', 'c@d.sk', 's3', 'tretí', 3000, 0, NULL, 'not json'), "
                               "(4, 'I', 'S', 'a@b.sk', 'c@d.sk', 'heslo', 'obnova', 4000, 1, 4100, NULL)",
                         {data}));
    curAdmin.aid = 1;
}

int TestFormOverviewEmails::rowOf(FormOverviewEmails &tab, int mid)
{
    // Looks the mail up by its mid, so the tests don't depend on the sort order of the model.
    for (int r = 0; r < tab.model()->rowCount(); ++r)
        if (tab.model()->index(r, EmailsModel::ColMid).data(Qt::EditRole).toInt() == mid)
            return r;
    return -1;
}

void TestFormOverviewEmails::showsMailAndAttachments()
{
    curAdmin.status = 2;
    FormOverviewEmails tab;
    // The same day at both ends still finds all four mails, so the last day of the period counts
    // as a whole day.
    tab.setFilter({{"person", 0}, {"dateFrom", "19700101"}, {"dateTo", "19700101"}});
    QCOMPARE(tab.model()->rowCount(), 4);
    auto *table = tab.findChild<QTableView *>("tableEmails");
    QVERIFY(table->isColumnHidden(EmailsModel::ColBody));
    // Changing the current row is enough to fill currentMid, the body and the attachments; no
    // event loop has to run in between.
    table->setCurrentIndex(tab.model()->index(rowOf(tab, 1), 0));
    QCOMPARE(tab.currentMid, 1u);
    // The body is plain text: markup is shown, not rendered.
    QCOMPARE(tab.findChild<QTextEdit *>("textBody")->toPlainText(), QStringLiteral("<b>Dobrý deň</b>"));
    QCOMPARE(tab.findChild<QLabel *>("label_attachments")->text(), QStringLiteral("Prílohy (2):"));
    QCOMPARE(tab.attachments()->rowCount(), 1);
    QCOMPARE(tab.attachments()->item(0)->text(), QStringLiteral("invite.ics (1 kB)"));
    QVERIFY(tab.findChild<QPushButton *>("butResetEmail")->isEnabled());

    // Has to be announced before mail 3 is selected. It is also a check, because Qt Test fails the
    // function when an announced message never comes.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^FormOverviewEmails::selectedRow\\(\\) - JSON data parse error"));
    table->setCurrentIndex(tab.model()->index(rowOf(tab, 3), 0));
    QCOMPARE(tab.findChild<QLabel *>("label_attachments")->text(), QStringLiteral("Prílohy (0):"));

    // A period that ends before the mails were queued.
    tab.setFilter({{"dateFrom", "19690101"}, {"dateTo", "19691230"}});
    QCOMPARE(tab.model()->rowCount(), 0);
    // An empty result must also drop the mail shown before, or the button would still act on mail
    // 3.
    QCOMPARE(tab.currentMid, 0u);
    QVERIFY(!tab.findChild<QPushButton *>("butResetEmail")->isEnabled());
}

void TestFormOverviewEmails::resendsSelectedMails()
{
    curAdmin.status = 2;
    ProgramState::setState(ProgramState::Normal);
    RecordingUiServices ui;
    // One answer is enough for four mails: the question is asked once for the whole selection, and
    // the other two messages only report.
    ui.buttonAnswers << QMessageBox::Yes;
    FormOverviewEmails tab;
    tab.setFilter({});
    auto *table = tab.findChild<QTableView *>("tableEmails");
    table->setCurrentIndex(tab.model()->index(rowOf(tab, 1), 0));
    table->selectRow(rowOf(tab, 1));
    // Select with Rows adds to the selection, where another selectRow() could replace it.
    table->selectionModel()->select(tab.model()->index(rowOf(tab, 2), 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    table->selectionModel()->select(tab.model()->index(rowOf(tab, 3), 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    table->selectionModel()->select(tab.model()->index(rowOf(tab, 4), 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    tab.on_butResetEmail_clicked();
    // Mail 3 already waits: reported; the password-renewal mail 4 is refused; the others are
    // queued again; the send count stays.
    QCOMPARE(ui.texts(), (QStringList{"Naozaj si prajete znova odoslať tento e-mail?\n(bude zaradený do fronty na odoslanie)?",
                                      "E-mail na obnovenie hesla sa znova neodosiela.",
                                      "E-mail sa nepodarilo opätovne zaradiť do fronty na odoslanie!"}));
    QCOMPARE(TestDb::scalar(m_db, "SELECT COUNT(*) FROM emails WHERE mid = 4 AND status = 'S'"), qint64(1));
    // Mails 1 and 2 join mail 3, which makes three. Their done times 1100 and 2100 must be cleared
    // along with the status change.
    QCOMPARE(TestDb::scalar(m_db, "SELECT COUNT(*) FROM emails WHERE status = 'Q' AND done IS NULL"), qint64(3));
    QCOMPARE(TestDb::scalar(m_db, "SELECT sent FROM emails WHERE mid = 1"), qint64(1));
    QCOMPARE(tab.model()->index(rowOf(tab, 1), EmailsModel::ColStatus).data().toString(), QStringLiteral("vo fronte"));
    QVERIFY(!tab.findChild<QPushButton *>("butResetEmail")->isEnabled());
}

void TestFormOverviewEmails::viewOnlyHasNoWriteButton()
{
    // The previous test left mail 1 queued. The done time 5000 is a marker: queueing the mail
    // again would clear it, and the count at the end of the loop would drop to 0.
    QVERIFY(TestDb::exec(m_db, "UPDATE emails SET status = 'S', done = 5000 WHERE mid = 1"));
    // Either condition alone must take the buttons away: the lower status in normal mode, or the
    // full status in safe mode.
    for (const auto &[status, state] : {std::pair{1, int(ProgramState::Normal)}, std::pair{2, int(ProgramState::SafeMode)}}) {
        curAdmin.status = quint8(status);
        ProgramState::setState(state);
        RecordingUiServices ui;
        // With a Yes waiting, a question asked by mistake would lead to a write and not stop at
        // the dialog.
        ui.buttonAnswers << QMessageBox::Yes;
        FormOverviewEmails tab;
        // isVisible() is false for every child of a window that isn't shown, so without show() the
        // two checks below would prove nothing.
        tab.show();
        tab.setFilter({});
        QVERIFY(!tab.findChild<QPushButton *>("butResetEmail")->isVisible());
        QVERIFY(!tab.findChild<QPushButton *>("butTestEmail")->isVisible());
        auto *table = tab.findChild<QTableView *>("tableEmails");
        table->setCurrentIndex(tab.model()->index(rowOf(tab, 1), 0));
        table->selectRow(rowOf(tab, 1));
        tab.on_butResetEmail_clicked();
        QCOMPARE(ui.messages.size(), 0);
        QCOMPARE(TestDb::scalar(m_db, "SELECT COUNT(*) FROM emails WHERE mid = 1 AND status = 'S' AND done = 5000"), qint64(1));
    }
    // The state is global and would otherwise stay in safe mode for the next test.
    ProgramState::setState(ProgramState::Normal);
}

// The test button opens the registered test e-mail dialog with the system's sender; a mail it
// queued shows at once.
void TestFormOverviewEmails::testEmailButtonQueuesThroughTheSettingsDialog()
{
    curAdmin.status = 2;
    TarvoGlobals::emailSender = QStringLiteral("dochadzka@firma.sk");
    QString sender;
    // The lambda writes to the local variable sender by reference, so the registration must not
    // outlive this function.
    Dialogs::registerDialog(QStringLiteral("DialogSendTestEmail"), [&](const Dialogs::Request &request) -> QDialog * {
        sender = request.arguments.value(QStringLiteral("sender")).toString();
        auto *dialog = new QDialog(request.parent);
        // The zero timer fires once the dialog's event loop runs, so the mail is inserted and the
        // dialog accepted while the tab is waiting for it.
        QTimer::singleShot(0, dialog, [this, dialog]() {
            TestDb::exec(m_db, "INSERT INTO emails (mid, type, status, `from`, `to`, subject, body, created, sent) VALUES "
                               "(50, 'T', 'Q', 'dochadzka@firma.sk', 'x@y.sk', 'test', 'test', 6000, 0)");
            dialog->accept();
        });
        return dialog;
    });
    FormOverviewEmails tab;
    tab.show();
    tab.setFilter({});
    const int before = tab.model()->rowCount();
    auto *button = tab.findChild<QPushButton *>("butTestEmail");
    QVERIFY(button->isVisible());
    button->click();
    QCOMPARE(sender, QStringLiteral("dochadzka@firma.sk"));
    // No filter is set again here: the tab itself must reload after the dialog closes.
    QCOMPARE(tab.model()->rowCount(), before + 1);
    Dialogs::unregisterDialog(QStringLiteral("DialogSendTestEmail"));
}

// The class with Q_OBJECT is defined in this .cpp file, so the .moc include below is needed to
// link.
QTEST_MAIN(TestFormOverviewEmails)
#include "tst_formoverviewemails.moc"
