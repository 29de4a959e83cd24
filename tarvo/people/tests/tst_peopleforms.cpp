/*
 * Drives the login, password, administrator, assignment and info forms through their widgets with
 * Qt Test, then compares the widgets, the recorded messages and the rows in an SQL database. The
 * schema is built once, and before each test function or data row init puts the same
 * administrators and people back and logs in account 1. The tests share that database, the
 * curAdmin and curAdminId globals, the program state and a settings file, so a test that changes
 * one of these relies on the next init to undo it. Questions a form asks are answered from queues
 * in m_ui, which have to be filled before the click that asks. Account service calls go to a small
 * HTTP server living in the same thread.
 */
#include "adminassignmentmodels.h"
#include "adminauth.h"
#include "adminsmodel.h"
#include "currentadmin.h"
#include "dialogadmin.h"
#include "dialoglogin.h"
#include "dialogpass.h"
#include "combomodelgroups.h"
#include "formadmini.h"
#include "globaldefaults.h"
#include "forminfo.h"
#include "pelkoapi.h"
#include "peoplefilterproxies.h"
#include "programstate.h"
#include "schemasetup.h"
#include "testdatabase.h"
#include "uiservices.h"
#include "ui_dialogadmin.h"
#include "ui_dialoglogin.h"
#include "ui_dialogpass.h"
#include "ui_formadmini.h"
#include "ui_forminfo.h"

#include <QSettings>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardItemModel>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Gives the first column of the first row, or an invalid QVariant when the statement fails or
// returns no row. An invalid QVariant converts to 0, false or an empty string, so the logged
// warning is what tells a failed query from a real zero.
QVariant scalar(const QString &sql)
{
    QSqlQuery q;
    // A fresh result stands before its first row, so next() has to run before value(); the short
    // circuit keeps it from running after a failed exec.
    if (!q.exec(sql) || !q.next()) {
        qWarning() << q.lastError().text() << sql;
        return QVariant();
    }
    return q.value(0);
}

// Reports failure through its return value and a warning and does not end the test. Callers wrap
// it in QVERIFY where the following steps depend on the statement.
bool exec(const QString &sql)
{
    QSqlQuery q;
    if (!q.exec(sql)) {
        qWarning() << q.lastError().text() << sql;
        return false;
    }
    return true;
}

// Reads the account from the database again, so changes made by plain SQL are seen. Call it before
// building the form whose rights are under test. A failed QVERIFY in here marks the test as failed
// but returns only from this helper, not from the caller.
void loginAs(quint32 aid)
{
    AdminRecord a;
    QVERIFY(AdminAuth::loadAdmin(aid, &a));
    AdminAuth::makeCurrent(a);
}

// A one-shot HTTP server answering the account service's "/acc/set".
class FakeAccountService : public QObject
{
public:
    QTcpServer server;
    // Collects headers and body of what was received and is never emptied by the server. A test
    // that expects a second request must clear it first, or the end of the first request's headers
    // would be found again.
    QByteArray request;
    // Body of the next reply. The default reports success; a test swaps it to play a refusal.
    QByteArray answer = "{\"err\":0,\"res\":\"ok\"}";

    FakeAccountService()
    {
        // Without a port argument the system picks a free one, so parallel programs do not
        // collide; url() reads the chosen port back.
        server.listen(QHostAddress::LocalHost);
        connect(&server, &QTcpServer::newConnection, this, [this]() {
            QTcpSocket *s = server.nextPendingConnection();
            // TCP keeps no message borders, so one request may arrive in several pieces. Each
            // piece is appended and the completeness checks run again from the start.
            connect(s, &QTcpSocket::readyRead, this, [this, s]() {
                request += s->readAll();
                const int head = request.indexOf("\r\n\r\n");
                if (head < 0)
                    return;
                const QByteArray lenTag = "Content-Length: ";
                // Header names are case-insensitive, so both sides are lowered. Lowering a byte
                // array keeps its length, and the position found is therefore valid in the
                // untouched request too.
                const int li = request.toLower().indexOf(lenTag.toLower());
                // The value lies between the tag and the end of its line. With the tag at 100 and
                // the line end at 118, 118 - 100 - 16 leaves 2 characters, for example "42". A
                // request without the header counts as having no body.
                const int len = li < 0 ? 0 : request.mid(li + lenTag.size(), request.indexOf("\r\n", li) - li - lenTag.size()).toInt();
                // The 4 is the blank line that ends the headers. With head at 200 and a body of 42
                // bytes, nothing is answered before 246 bytes are here.
                if (request.size() < head + 4 + len)
                    return;
                // The length is taken from the answer at this moment, so a test can set a reply of
                // another size without touching the headers.
                s->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nConnection: close\r\nContent-Length: "
                         + QByteArray::number(answer.size()) + "\r\n\r\n" + answer);
                // Closes only after the pending bytes are written, so the reply is not cut off,
                // and keeps the promise of "Connection: close".
                s->disconnectFromHost();
            });
        });
    }
    // Valid only once the constructor has started listening. The "/v1" part comes back in the
    // request path that the synchronisation test checks.
    QString url() const { return QStringLiteral("http://127.0.0.1:%1/v1").arg(server.serverPort()); }
};

} // namespace

// Qt Test runs the private slots in the order of their declaration. It treats initTestCase, init
// and cleanup as hooks, and a slot ending in _data as the table for the test of the same name.
class TestPeopleForms : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void loginDialog_data();
    void loginDialog();
    void mainAdminMustSetPassword();
    void autoLoginWithTokenAndRevocation();
    void untickingCancelsPendingAutoLogin();
    void renewalGivesOneNeutralAnswer();
    void passwordDialogRule_data();
    void passwordDialogRule();
    void passwordDialogSave();

    void adminsModelFilterAndTexts();
    void adminDialogModes();
    void adminDialogSaveRules();
    void adminDialogSaveNewAndEdit();
    void adminDialogTokenShownOnce();
    void adminDialogRemovesStoredToken();
    void adminDialogDeleteRestore();
    void adminDialogRefusesWithoutRights();
    void adminDialogSyncsWithAccountService();

    void formRightsPerAdministrator_data();
    void formRightsPerAdministrator();
    void formFiltersAndInfo();
    void formOpensAdministratorDialog();
    void formAssignsPeople();
    void formRequests();
    void formAssignsBranches();
    void formSafeMode();
    void filterProxies_data();
    void filterProxies();
    void infoPagePerAdministrator_data();
    void infoPagePerAdministrator();
    void infoPageAutoLoginAndUpdates();
    void infoPageSupportClient_data();
    void infoPageSupportClient();

private:
    // Holds the settings files and is removed together with the test object, so no automatic login
    // outlives the run.
    QTemporaryDir m_dir;
    // Created in init before any form exists and never handed to one, yet the messages, answers
    // and opened URLs of the forms pass through it. A test reads the messages afterwards and calls
    // clear() when it wants to count from zero.
    RecordingUiServices *m_ui = nullptr;
    // Passed to the login dialog and the info page in place of the user's own settings.
    QSettings *m_settings = nullptr;
};

// Runs once. If the schema cannot be created the hook fails and Qt Test runs none of the test
// functions, so they can rely on the tables being there.
void TestPeopleForms::initTestCase()
{
    TARVO_TEST_DATABASE(db, "people_forms");
    QString err;
    QVERIFY2(SchemaSetup::createCurrent(db, &err), qPrintable(err));
}

// Runs before each test function and also before each data row, so rows of one table do not see
// each other's changes.
void TestPeopleForms::init()
{
    m_ui = new RecordingUiServices;
    // The file is named after the test function alone, so the seven rows of loginDialog share
    // loginDialog.ini.
    m_settings = new QSettings(m_dir.filePath(QStringLiteral("%1.ini").arg(QTest::currentTestFunction())),
                               QSettings::IniFormat);
    // Drops what an earlier data row left in the shared file; a leftover token would start the
    // automatic login in a dialog expected to wait for input.
    m_settings->clear();
    // Some tests end in safe mode, where the administrator dialog refuses to save.
    ProgramState::setState(ProgramState::Normal);
    // The link tables are emptied before the people and branches their rows point to.
    for (const char *t : {"emails", "admins_people", "bradm", "brape", "people", "branches"})
        QVERIFY(exec(QStringLiteral("DELETE FROM `%1`").arg(QLatin1String(t))));
    // Removes the stored automatic logins and the account service entries, which the
    // synchronisation test adds again with a plain INSERT.
    exec(QStringLiteral("DELETE FROM vars WHERE name LIKE 'alt.%' OR name LIKE 'server.%'"));
    exec(QStringLiteral("DELETE FROM admins WHERE aid > 1"));
    // Account 1 is never deleted, only reset. Its password goes back to NULL because
    // mainAdminMustSetPassword gives it one.
    QVERIFY(exec(QStringLiteral("UPDATE admins SET pass = NULL, status = 2, del = 0, perms = 0, mail = 'admin@example.com' "
                                "WHERE aid = 1")));
    // One account for each case: aid 2 has full access (status 2), aid 3 is blocked (status 0),
    // aid 4 is deleted, and aid 5 is view-only (status 1) without a password. Many expected row
    // counts below follow from this set, so a new row here changes them.
    QVERIFY(exec(QStringLiteral(
        "INSERT INTO admins (aid, login, name, mail, pass, status, perms, del, personalNumber) VALUES "
        "(2, 'jana', 'Jana Nová', 'jana@example.com', PASSWORD('tajne1'), 2, 8, 0, 77), "
        "(3, 'blok', 'Blokovaný', 'blok@example.com', PASSWORD('tajne1'), 0, 8, 0, NULL), "
        "(4, 'zmaz', 'Zmazaný', 'zmaz@example.com', PASSWORD('tajne1'), 0, 8, 1, 0), "
        "(5, 'pozor', 'Len pozerá', 'poz@example.com', NULL, 1, 3, 0, NULL)")));
    // The groups are not deleted above, so IGNORE lets the second and later runs pass over the
    // rows that already exist.
    exec(QStringLiteral("INSERT IGNORE INTO groups (gid, name, flexi) VALUES (1, 'Ranná', 0), (2, 'Nočná', 0)"));
    // Three active people and one inactive. The assignment tests expect 3 free people for that
    // reason, since uid 4 is not offered.
    QVERIFY(exec(QStringLiteral(
        "INSERT INTO people (uid, pid, surname, name, status, gid, pamId, begin) VALUES "
        "(1, 101, 'Čierna', 'Eva', 1, 1, 'P1', 0), (2, 102, 'Novák', 'Peter', 1, 2, 'P2', 0), "
        "(3, 103, 'Adam', 'Ivan', 1, 1, 'X9', 0), (4, 104, 'Preč', 'Ján', 0, 1, '', 0)")));
    // Comes last, so that the current record is read from the row as reset above.
    loginAs(1);
}

// Also runs after a failed test. The forms are locals of the test functions, so they are gone
// before the services and settings they use are deleted.
void TestPeopleForms::cleanup()
{
    delete m_ui;
    m_ui = nullptr;
    delete m_settings;
    m_settings = nullptr;
}

// The expected message is empty for accepted logins. Deleted and blocked accounts give the same
// wording, with only the login differing.
void TestPeopleForms::loginDialog_data()
{
    QTest::addColumn<QString>("login");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("recorded"); // the account the logged-in record holds afterwards

    QTest::newRow("right") << "jana" << "tajne1" << true << QString() << "jana";
    // Blanks around both the login and the password are expected to be ignored.
    QTest::newRow("outer blanks") << " jana " << " tajne1 " << true << QString() << "jana";
    QTest::newRow("wrong") << "jana" << "tajne" << false << "Nesprávne prihlasovacie údaje!" << QString();
    // An empty password opens only an account that has none; against a stored password it counts
    // as wrong.
    QTest::newRow("empty") << "jana" << "" << false << "Nesprávne prihlasovacie údaje!" << QString();
    // A blocked account's row fills the record before it is refused.
    QTest::newRow("blocked") << "blok" << "tajne1" << false << "Administrátor 'blok' má blokovaný prístup!" << "blok";
    QTest::newRow("deleted") << "zmaz" << "tajne1" << false << "Administrátor 'zmaz' má blokovaný prístup!" << "zmaz";
    // The counterpart of "empty": the stored password is NULL, so the empty field is the right
    // one.
    QTest::newRow("no password account") << "pozor" << "" << true << QString() << "pozor";
}

// Runs one row through the dialog and checks the result, the global record and the message
// together, because a refused login may still have filled the record.
void TestPeopleForms::loginDialog()
{
    QFETCH(QString, login);
    QFETCH(QString, password);
    QFETCH(bool, accepted);
    QFETCH(QString, message);
    QFETCH(QString, recorded);
    // init has logged account 1 in. Without this reset a refused login would leave "admin" in the
    // record where the table expects an empty one.
    curAdmin = AdminRecord();
    curAdminId = 0;
    TarvoGlobals::programVersionNormalized = QStringLiteral("2.0.382.00");
    TarvoGlobals::programVersionText = QStringLiteral("2.0.382.00 (BUILD: 2309291043)");
    DialogLogin dlg(nullptr, m_settings);
    // The program's version, without the build stamp.
    QCOMPARE(dlg.ui->labVersion->text(), QStringLiteral("Tarvo 2.0.382.00"));
    dlg.ui->editLogin->setText(login);
    dlg.ui->editPass->setText(password);
    dlg.ui->pushButton->click();
    // result() stays Rejected until the dialog accepts, so comparing two booleans covers both
    // outcomes with one check.
    QCOMPARE(dlg.result() == QDialog::Accepted, accepted);
    QCOMPARE(curAdmin.login, recorded);
    // The two globals must name the same account even after a refusal; for the "blocked" row both
    // are then 3.
    QCOMPARE(curAdminId, curAdmin.aid);
    if (accepted) {
        QVERIFY(m_ui->messages.isEmpty());
    } else {
        QCOMPARE(m_ui->texts(), QStringList{message});
        QCOMPARE(m_ui->messages.first().title, QStringLiteral("Prihlásenie do Tarvo"));
    }
}

// The main administrator without a password may enter only after setting one. The prompt is a
// replaceable function, so the test can decline it first and set a password the second time, on
// the same dialog.
void TestPeopleForms::mainAdminMustSetPassword()
{
    DialogLogin dlg(nullptr, m_settings);
    // Stands for a user who closes the prompt: the login is refused with one message and the
    // dialog stays usable.
    dlg.firstPasswordPrompt = [](quint8) { return false; };
    dlg.ui->editLogin->setText(QStringLiteral("admin"));
    dlg.ui->pushButton->click();
    QVERIFY(dlg.result() != QDialog::Accepted);
    QCOMPARE(m_ui->messages.size(), 1);

    int asked = 0;
    // Does what the real prompt must do: it stores a password for the given account and reports
    // whether that worked. The old password is empty because none is stored yet.
    dlg.firstPasswordPrompt = [&asked](quint32 aid) {
        ++asked;
        return AdminAuth::changePassword(aid, QString(), QStringLiteral("prve heslo")) == 1;
    };
    dlg.ui->pushButton->click();
    QCOMPARE(asked, 1);
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QCOMPARE(int(curAdmin.aid), 1);
    // The stored password was NULL when the login was checked, so a filled value shows that the
    // current record was brought up to date after the prompt.
    QVERIFY(!curAdmin.pass.isEmpty());
    // From now on the empty password is refused for this account.
    QCOMPARE(AdminAuth::checkPassword(QStringLiteral("admin"), QString()).result, AdminAuth::LoginResult::Wrong);
}

// Follows one automatic login over three program starts, each a new dialog on the same settings:
// ticked at a manual login, used at the next start, and refused after a password change.
void TestPeopleForms::autoLoginWithTokenAndRevocation()
{
    {
        DialogLogin dlg(nullptr, m_settings);
        QVERIFY(!dlg.autoLoginTimer.isActive());
        dlg.ui->editLogin->setText(QStringLiteral("jana"));
        dlg.ui->editPass->setText(QStringLiteral("tajne1"));
        dlg.ui->cbAutologin->setChecked(true);
        dlg.ui->pushButton->click();
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
    }
    // The entry "at" holds the token that the next start logs in with; nothing may be written
    // under "ap".
    QVERIFY(m_settings->contains(QStringLiteral("at")));
    QVERIFY(!m_settings->contains(QStringLiteral("ap")));
    // Emptied so that the login found below can only come from the second dialog.
    curAdmin = AdminRecord();
    {
        DialogLogin dlg(nullptr, m_settings);
        QVERIFY(dlg.autoLoginTimer.isActive());
        // The user has 3 seconds to cancel. The test calls runAutologin itself and does not wait
        // for the timer.
        QCOMPARE(dlg.autoLoginTimer.interval(), 3000);
        QVERIFY(!dlg.ui->pushButton->isEnabled());
        QCOMPARE(dlg.ui->editLogin->text(), QStringLiteral("jana"));
        // The password field stays empty because the token takes the place of the password.
        QVERIFY(dlg.ui->editPass->text().isEmpty());
        dlg.runAutologin();
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QCOMPARE(curAdmin.login, QStringLiteral("jana"));
    }
    // Changing the password revokes the automatic login everywhere.
    QCOMPARE(AdminAuth::changePassword(2, QStringLiteral("tajne1"), QStringLiteral("ine123")), 1);
    {
        DialogLogin dlg(nullptr, m_settings);
        dlg.runAutologin();
        QVERIFY(dlg.result() != QDialog::Accepted);
        QCOMPARE(m_ui->texts(), QStringList{QStringLiteral("Nesprávne prihlasovacie údaje!")});
        QVERIFY(!dlg.ui->pushButton->isEnabled());
    }
    // The refused token is dropped from the settings as well, so the next start does not try it
    // again.
    QVERIFY(!m_settings->contains(QStringLiteral("at")));
}

// Unticking the box during the countdown has to stop the timer, clear the settings and revoke the
// token in the database.
void TestPeopleForms::untickingCancelsPendingAutoLogin()
{
    AdminRecord jana;
    QVERIFY(AdminAuth::loadAdmin(2, &jana));
    QVERIFY(AdminAuth::enableAutoLogin(*m_settings, jana));
    // Kept in a local because unticking erases it from the settings, and the check below needs it
    // to show that the database refuses it too.
    const QString token = m_settings->value(QStringLiteral("at")).toString();
    // Legacy entries next to the new ones disappear at the next start.
    m_settings->setValue(QStringLiteral("ar"), QByteArray("dGFqbmUx"));
    DialogLogin dlg(nullptr, m_settings);
    QVERIFY(!m_settings->contains(QStringLiteral("ar")));
    QVERIFY(dlg.autoLoginTimer.isActive());
    // click() toggles the box as a user would; the dialog has ticked it at the start because an
    // automatic login is stored.
    dlg.ui->cbAutologin->click();
    QVERIFY(!dlg.autoLoginTimer.isActive());
    QVERIFY(dlg.ui->pushButton->isEnabled());
    QVERIFY(!m_settings->contains(QStringLiteral("al")));
    QVERIFY(!m_settings->contains(QStringLiteral("at")));
    QCOMPARE(AdminAuth::checkAutoLoginToken(QStringLiteral("jana"), token).result, AdminAuth::LoginResult::Wrong);
    // A run that comes after the cancel must do nothing at all: neither a login nor an error
    // message.
    dlg.runAutologin();
    QVERIFY(dlg.result() != QDialog::Accepted);
    QVERIFY(m_ui->messages.isEmpty());
}

// An existing, an unknown and a blocked login must give the same answer, so the message does not
// tell which accounts exist. Only the first one really gets a new password and an e-mail.
void TestPeopleForms::renewalGivesOneNeutralAnswer()
{
    DialogLogin dlg(nullptr, m_settings);
    // Used up in the order of the four clicks. The null string at the end stands for a cancelled
    // input.
    m_ui->textAnswers = {QStringLiteral("jana"), QStringLiteral("nikto"), QStringLiteral("blok"), QString()};
    dlg.ui->butResePassword->click();
    dlg.ui->butResePassword->click();
    dlg.ui->butResePassword->click();
    dlg.ui->butResePassword->click(); // cancelled: nothing at all
    QCOMPARE(m_ui->messages.size(), 3);
    QCOMPARE(m_ui->messages.at(0).text, m_ui->messages.at(1).text);
    QCOMPARE(m_ui->messages.at(0).text, m_ui->messages.at(2).text);
    QCOMPARE(m_ui->messages.at(0).title, QStringLiteral("Obnova hesla"));
    // The first count shows that the one mail belongs to account 2, the second that no other
    // account got one.
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM emails WHERE aid = 2 AND type = 'I'")).toInt(), 1);
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM emails")).toInt(), 1);
    // The old password stops working as soon as the renewal is asked for.
    QCOMPARE(AdminAuth::checkPassword(QStringLiteral("jana"), QStringLiteral("tajne1")).result,
             AdminAuth::LoginResult::Wrong);
    // Unpacks the attachment: the data column is JSON, its first attachment holds base64 text, and
    // that decodes to an image. A missing step yields an empty value and in the end a null image,
    // whose size of 0 x 0 fails the check below.
    const QImage img = QImage::fromData(QByteArray::fromBase64(
        QJsonDocument::fromJson(scalar(QStringLiteral("SELECT data FROM emails")).toByteArray())
            .object().value(QStringLiteral("attachments")).toArray().at(0).toObject()
            .value(QStringLiteral("content")).toString().toLatin1()));
    QCOMPARE(img.size(), QSize(100, 32));
}

// The column "enabled" is the state of the save button once the three fields are filled.
void TestPeopleForms::passwordDialogRule_data()
{
    QTest::addColumn<QString>("oldPass");
    QTest::addColumn<QString>("newPass");
    QTest::addColumn<QString>("confirm");
    QTest::addColumn<bool>("enabled");

    QTest::newRow("valid") << "tajne1" << "nove1" << "nove1" << true;
    QTest::newRow("too short") << "tajne1" << "abc" << "abc" << false;
    QTest::newRow("mismatch") << "tajne1" << "nove1" << "nove2" << false;
    QTest::newRow("same as old") << "tajne1" << "tajne1" << "tajne1" << false;
    // An empty new password with the old one given is allowed and means removing the password.
    QTest::newRow("remove password") << "tajne1" << "" << "" << true;
    QTest::newRow("both empty") << "" << "" << "" << false;
    // Four characters as typed, but only two without the outer blanks, so it is refused as too
    // short.
    QTest::newRow("blanks do not count") << "tajne1" << " ab " << " ab " << false;
}

// Checks the rule twice with the same final texts but another field edited last, because the
// button must not depend on the order of typing.
void TestPeopleForms::passwordDialogRule()
{
    QFETCH(QString, oldPass);
    QFETCH(QString, newPass);
    QFETCH(QString, confirm);
    QFETCH(bool, enabled);
    DialogPass dlg;
    QVERIFY(!dlg.ui->butUlozit->isEnabled());
    // Whichever field is edited last.
    dlg.ui->editNewPass->setText(newPass);
    dlg.ui->editNewPass2->setText(confirm);
    dlg.ui->editPass->setText(oldPass);
    QCOMPARE(dlg.ui->butUlozit->isEnabled(), enabled);
    // In the second round the old password is refilled and the confirmation is first spoiled with
    // an "x" and then corrected, so the last change now happens in the confirmation field.
    dlg.ui->editPass->clear();
    dlg.ui->editPass->setText(oldPass);
    dlg.ui->editNewPass2->setText(confirm + QLatin1Char('x'));
    dlg.ui->editNewPass2->setText(confirm);
    QCOMPARE(dlg.ui->butUlozit->isEnabled(), enabled);
}

// Changes the password of the logged-in account, here jana: once with a wrong old password and
// once with the right one.
void TestPeopleForms::passwordDialogSave()
{
    loginAs(2);
    {
        DialogPass dlg;
        dlg.ui->editPass->setText(QStringLiteral("zle"));
        dlg.ui->editNewPass->setText(QStringLiteral("nove12"));
        dlg.ui->editNewPass2->setText(QStringLiteral("nove12"));
        dlg.ui->butUlozit->click();
        QVERIFY(dlg.result() != QDialog::Accepted);
        QCOMPARE(m_ui->texts(), QStringList{QStringLiteral("Heslo sa nepodarilo zmeniť!\n(Pravdepodobne zle zadané staré heslo)")});
    }
    // Forgets the refusal above, so the list compared below holds only the message of the
    // successful change.
    m_ui->clear();
    DialogPass dlg;
    dlg.ui->editPass->setText(QStringLiteral("tajne1"));
    dlg.ui->editNewPass->setText(QStringLiteral("nove12"));
    dlg.ui->editNewPass2->setText(QStringLiteral("nove12"));
    dlg.ui->butUlozit->click();
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QCOMPARE(m_ui->texts(), QStringList{QStringLiteral("Heslo bolo zmenené")});
    QCOMPARE(AdminAuth::checkPassword(QStringLiteral("jana"), QStringLiteral("nove12")).result, AdminAuth::LoginResult::Ok);
}

void TestPeopleForms::adminsModelFilterAndTexts()
{
    // Status 3 lies outside the levels 0 to 2 and must show as "?". The empty token is not NULL,
    // so its column still shows stars.
    exec(QStringLiteral("UPDATE admins SET status = 3, apiToken = '' WHERE aid = 5"));
    AdminsModel m;
    struct Case { qint16 filter; QList<int> aids; };
    // Filter 0 lists the accounts not deleted, 1 only the deleted ones and -1 both. The case -1
    // comes last on purpose: afterwards row r holds aid r + 1, and the checks below count on that.
    for (const Case &c : {Case{0, {1, 2, 3, 5}}, Case{1, {4}}, Case{-1, {1, 2, 3, 4, 5}}}) {
        m.setDeletedFilter(c.filter);
        m.refresh();
        QList<int> aids;
        for (int r = 0; r < m.rowCount(); ++r)
            aids << m.index(r, 0).data().toInt();
        QCOMPARE(aids, c.aids);
    }
    // init stores perms 0 for account 1, so the full 65535 comes from the account being the main
    // one and not from its row.
    QCOMPARE(m.index(0, 6).data().toUInt(), 65535u); // main administrator
    QCOMPARE(m.index(1, 6).data().toUInt(), 8u);
    QCOMPARE(m.index(0, 4).data().toString(), QStringLiteral("bez hesla"));
    QCOMPARE(m.index(1, 4).data().toString(), QStringLiteral("**********"));
    QCOMPARE(m.index(1, 5).data().toString(), QStringLiteral("plný"));
    QCOMPARE(m.index(4, 5).data().toString(), QStringLiteral("?"));
    QCOMPARE(m.index(4, 9).data().toString(), QStringLiteral("**********"));
    // Row 3 is aid 4, the deleted account, and is struck out; row 1 is not.
    QVERIFY(m.index(3, 4).data(Qt::FontRole).value<QFont>().strikeOut());
    QVERIFY(!m.index(1, 1).data(Qt::FontRole).value<QFont>().strikeOut());
    QCOMPARE(m.headerData(5, Qt::Horizontal).toString(), QStringLiteral("Prístup"));
}

// Opens the dialog as each kind of user on each kind of account and checks which widgets are open.
// Account id 0 means a new administrator.
void TestPeopleForms::adminDialogModes()
{
    {
        DialogAdmin dlg;
        dlg.initGUI(0, true);
        QCOMPARE(dlg.property("editState").toString(), QStringLiteral("add"));
        QCOMPARE(dlg.windowTitle(), QStringLiteral("Pridať admina"));
        // A new account is offered view-only access; saved unchanged, this gives status 1.
        QCOMPARE(dlg.ui->comboStatus->currentIndex(), 1);
        QVERIFY(!dlg.ui->butZmazat->isEnabled());
        QVERIFY(dlg.ui->cbPerm_1->isEnabled());
        QVERIFY(!dlg.ui->comboClosurePerm->isEnabled());
        // The closure level can be chosen only while its permission box is ticked.
        dlg.ui->cbPerm_2->setChecked(true);
        QVERIFY(dlg.ui->comboClosurePerm->isEnabled());
    }
    {
        // 128 | 2 | 512 gives 642. One of these bits has no widget, and permsFromForm must still
        // return 642, or saving would silently take a right away.
        exec(QStringLiteral("UPDATE admins SET perms = 128 | 2 | 512 WHERE aid = 5"));
        DialogAdmin dlg;
        dlg.initGUI(5, true);
        QCOMPARE(dlg.property("editState").toString(), QStringLiteral("edit"));
        QCOMPARE(dlg.windowTitle(), QStringLiteral("Upraviť informácie [pozor]"));
        QVERIFY(dlg.ui->cbNoPass->isChecked());
        QVERIFY(dlg.ui->cbNoPass->isEnabled());
        QVERIFY(dlg.ui->butZmazat->isEnabled());
        QCOMPARE(dlg.ui->comboClosurePerm->currentIndex(), 2);
        QCOMPARE(dlg.permsFromForm(), 128u | 2u | 512u); // the hidden bit stays
        // Nothing has been changed yet, so there is nothing to save.
        QVERIFY(!dlg.ui->butUlozit->isEnabled());
        // Typing a fourth password character unticks "bez hesla".
        QTest::keyClicks(dlg.ui->editPass, QStringLiteral("abcd"));
        QVERIFY(!dlg.ui->cbNoPass->isChecked());
    }
    {
        DialogAdmin dlg;
        // The logged-in account 1 opens itself: it can neither delete itself nor change its
        // password here.
        dlg.initGUI(1, true);
        QVERIFY(!dlg.ui->butZmazat->isEnabled()); // the main administrator stays
        QVERIFY(!dlg.ui->editPass->isEnabled());  // own account
        QVERIFY(!dlg.ui->cbNoPass->isEnabled());
    }
    {
        // Own account of an ordinary administrator.
        loginAs(2);
        DialogAdmin dlg;
        dlg.initGUI(2, false);
        // The dialog is never shown, so isVisible() would be false for its children in any case.
        // isHidden() tells whether a widget was hidden explicitly.
        QVERIFY(dlg.ui->comboStatus->isHidden());
        QVERIFY(!dlg.ui->labStatus->isHidden());
        QCOMPARE(dlg.ui->labStatus->text(), QStringLiteral("plný"));
        QVERIFY(!dlg.ui->cbPerm_1->isEnabled());
        QVERIFY(!dlg.ui->editPass->isEnabled());
        QVERIFY(dlg.ui->editApiToken->isReadOnly());
        QVERIFY(!dlg.ui->butCreateToken->isEnabled());
        QVERIFY(dlg.ui->butViewToken->isEnabled());
        QCOMPARE(dlg.ui->editPersonalNumber->text(), QStringLiteral("77"));
    }
    {
        DialogAdmin dlg;
        // Account 2 is still logged in from the block above. Asking for the full mode does not
        // grant it.
        dlg.initGUI(4, true); // deleted; opened by a non-main administrator
        QCOMPARE(dlg.ui->butZmazat->text(), QStringLiteral("Obnoviť"));
        QVERIFY(!dlg.ui->widgetFormular->isEnabled());
        QVERIFY(!dlg.ui->cbPerm_1->isEnabled()); // no full mode without full rights
        QVERIFY(!dlg.ui->butZmazat->isEnabled());
    }
}

// Checks when saving is allowed: for a new account both login and password need a minimum length,
// while an existing account may leave the password empty.
void TestPeopleForms::adminDialogSaveRules()
{
    DialogAdmin dlg;
    dlg.initGUI(0, true);
    dlg.ui->editEmail->setText(QStringLiteral("n@example.com"));
    dlg.ui->editLogin->setText(QStringLiteral("abc"));
    dlg.ui->editPass->setText(QStringLiteral("heslo"));
    // setText() sends no textEdited signal, so after a password change the test refreshes the
    // button itself. Changing the login or the name needs no such call.
    dlg.setButton();
    QVERIFY(!dlg.ui->butUlozit->isEnabled());
    dlg.ui->editLogin->setText(QStringLiteral("abcd"));
    QVERIFY(dlg.ui->butUlozit->isEnabled());
    dlg.ui->editPass->setText(QStringLiteral("abc"));
    dlg.setButton();
    QVERIFY(!dlg.ui->butUlozit->isEnabled());
    // "No password" empties the field and replaces the length rule, so three characters that
    // blocked saving no longer matter.
    dlg.ui->cbNoPass->click();
    QVERIFY(dlg.ui->butUlozit->isEnabled());
    QVERIFY(dlg.ui->editPass->text().isEmpty());

    DialogAdmin edit;
    edit.initGUI(2, true);
    edit.ui->editName->setText(QStringLiteral("Jana Stará"));
    QVERIFY(edit.ui->butUlozit->isEnabled()); // empty password keeps the stored one
    // Empty keeps the stored password, but a started one has to be long enough even for an
    // existing account.
    edit.ui->editPass->setText(QStringLiteral("ab"));
    edit.setButton();
    QVERIFY(!edit.ui->butUlozit->isEnabled());
}

// Takes one account through creation, an edit that keeps its password and an edit that removes it,
// then tries to create a login that is already taken.
void TestPeopleForms::adminDialogSaveNewAndEdit()
{
    {
        DialogAdmin dlg;
        dlg.initGUI(0, true);
        dlg.ui->editLogin->setText(QStringLiteral("novy"));
        // The address does not disable the button; it is checked on saving. The dialog must stay
        // open and write no row.
        dlg.ui->editEmail->setText(QStringLiteral("bez-domeny"));
        // The outer blanks are cut before hashing, which is why "heslo1" logs in further down.
        dlg.ui->editPass->setText(QStringLiteral(" heslo1 "));
        dlg.setButton();
        dlg.ui->butUlozit->click();
        QCOMPARE(m_ui->texts(), QStringList{QStringLiteral("Zadajte platnú e-mailovú adresu!")});
        QVERIFY(dlg.ui->butUlozit->isEnabled());
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM admins WHERE login='novy'")).toInt(), 0);

        dlg.ui->editEmail->setText(QStringLiteral("novy@example.com"));
        // This box is bit 8, the value read back from perms.
        dlg.ui->cbPerm_4->setChecked(true);
        dlg.ui->butUlozit->click();
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
    }
    QSqlQuery q;
    // "created > 0" is evaluated in SQL, so the check does not depend on the time of the run. An
    // account without a token must hold NULL there, not an empty string.
    QVERIFY(q.exec(QStringLiteral("SELECT aid, creator, created > 0, status, perms, personalNumber, apiToken IS NULL "
                                  "FROM admins WHERE login='novy'")));
    QVERIFY(q.next());
    // The id is assigned on insert, so it is read back for the later steps.
    const int aid = q.value(0).toInt();
    QCOMPARE(q.value(1).toInt(), 1);
    QVERIFY(q.value(2).toBool());
    QCOMPARE(q.value(3).toInt(), 1);
    QCOMPARE(q.value(4).toUInt(), 8u);
    QCOMPARE(q.value(5).toUInt(), 0u);
    QVERIFY(q.value(6).toBool());
    QCOMPARE(AdminAuth::checkPassword(QStringLiteral("novy"), QStringLiteral("heslo1")).result, AdminAuth::LoginResult::Ok);

    // Editing without a password keeps the hash; "bez hesla" removes it.
    const QString hash = scalar(QStringLiteral("SELECT pass FROM admins WHERE aid=%1").arg(aid)).toString();
    {
        DialogAdmin dlg;
        dlg.initGUI(uint(aid), true);
        dlg.ui->editName->setText(QStringLiteral("Nový Admin"));
        dlg.ui->editPersonalNumber->setText(QStringLiteral("1234"));
        dlg.ui->butUlozit->click();
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
    }
    QCOMPARE(scalar(QStringLiteral("SELECT pass FROM admins WHERE aid=%1").arg(aid)).toString(), hash);
    QCOMPARE(scalar(QStringLiteral("SELECT personalNumber FROM admins WHERE aid=%1").arg(aid)).toUInt(), 1234u);
    // The editor column receives the logged-in account, here 1.
    QCOMPARE(scalar(QStringLiteral("SELECT editor FROM admins WHERE aid=%1").arg(aid)).toInt(), 1);
    {
        DialogAdmin dlg;
        dlg.initGUI(uint(aid), true);
        dlg.ui->cbNoPass->click();
        dlg.ui->butUlozit->click();
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
    }
    QVERIFY(scalar(QStringLiteral("SELECT pass IS NULL FROM admins WHERE aid=%1").arg(aid)).toBool());

    // The same login twice: the uniqueness message, the dialog stays open.
    m_ui->clear();
    DialogAdmin dup;
    dup.initGUI(0, true);
    dup.ui->editLogin->setText(QStringLiteral("jana"));
    dup.ui->editEmail->setText(QStringLiteral("ina@example.com"));
    // With no password needed the form counts as complete, so the save reaches the uniqueness
    // check.
    dup.ui->cbNoPass->click();
    dup.ui->butUlozit->click();
    QVERIFY(dup.result() != QDialog::Accepted);
    QCOMPARE(m_ui->messages.size(), 1);
    QVERIFY(m_ui->messages.first().text.contains(QStringLiteral("musia byť jedinečné")));
    QVERIFY(dup.ui->butUlozit->isEnabled());
    // A wait cursor set for the saving must be taken back on the failure path too.
    QVERIFY(!QApplication::overrideCursor());
}

// A new token is readable only until it is saved, because the table stores its hash. The three
// dialogs show creating it, keeping it by an ordinary edit and clearing it.
void TestPeopleForms::adminDialogTokenShownOnce()
{
    DialogAdmin dlg;
    dlg.initGUI(2, true);
    // Creating a token asks first; "No" must leave the field empty.
    m_ui->buttonAnswers = {QMessageBox::No};
    dlg.ui->butCreateToken->click();
    QVERIFY(dlg.ui->editApiToken->text().isEmpty());
    m_ui->buttonAnswers = {QMessageBox::Yes};
    dlg.ui->butCreateToken->click();
    // The plain token exists only in this field, so it is kept to compute the expected hash after
    // saving.
    const QString token = dlg.ui->editApiToken->text();
    QCOMPARE(token.size(), 27);
    QVERIFY(!token.contains(QLatin1Char('=')));
    QCOMPARE(dlg.ui->editApiToken->echoMode(), QLineEdit::Normal);
    dlg.ui->butUlozit->click();
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QCOMPARE(scalar(QStringLiteral("SELECT apiToken FROM admins WHERE aid=2")).toString(), AdminAuth::hashApiToken(token));

    // Opened again, the token is not shown; saving keeps it.
    DialogAdmin again;
    again.initGUI(2, true);
    QVERIFY(again.ui->editApiToken->text().isEmpty());
    // Only the name changes. The empty token field must then mean "keep", not "delete".
    again.ui->editName->setText(QStringLiteral("Jana"));
    again.ui->butUlozit->click();
    QCOMPARE(scalar(QStringLiteral("SELECT apiToken FROM admins WHERE aid=2")).toString(), AdminAuth::hashApiToken(token));
    // Cleared by the user: no token.
    DialogAdmin clear;
    clear.initGUI(2, true);
    // The field ends up as empty as it began, but real key events mark it as edited. That is how
    // the dialog tells a cleared token from an untouched one, so setText() would not do here.
    QTest::keyClicks(clear.ui->editApiToken, QStringLiteral("x"));
    QTest::keyClick(clear.ui->editApiToken, Qt::Key_Backspace);
    clear.ui->butUlozit->click();
    QVERIFY(scalar(QStringLiteral("SELECT apiToken IS NULL FROM admins WHERE aid=2")).toBool());
}

// The stored token's hash has its remove button: removed and saved, the hash is gone; a token
// typed after the remove is the one stored.
void TestPeopleForms::adminDialogRemovesStoredToken()
{
    const QString stored = AdminAuth::hashApiToken(QStringLiteral("stary-token-0001"));
    // Writes the hash straight to the table, past the dialog. It is needed twice, because the
    // first half of the test removes the token.
    const auto store = [&stored]() {
        QSqlQuery q;
        q.prepare(QStringLiteral("UPDATE admins SET apiToken = ? WHERE aid = 2"));
        q.addBindValue(stored);
        return q.exec();
    };
    QVERIFY(store());
    {
        // Nothing stored: nothing to remove.
        DialogAdmin none;
        none.initGUI(3, true);
        QVERIFY(!none.ui->butRemoveToken->isEnabled());
        // The account's own user changes no token, nor removes it.
        loginAs(2);
        DialogAdmin own;
        // Account 2 asks for the full mode on itself and is still refused.
        own.initGUI(2, true);
        QVERIFY(!own.ui->butRemoveToken->isEnabled());
        // Back to the main administrator, whose rights the rest of the test needs.
        loginAs(1);
    }
    DialogAdmin dlg;
    dlg.initGUI(2, true);
    QCOMPARE(dlg.ui->editApiToken->placeholderText(), QStringLiteral("uložený (skrytý)"));
    QVERIFY(dlg.ui->butRemoveToken->isEnabled());
    // The click only marks the token for removal, as the placeholder then says; the row changes on
    // saving. The mark alone counts as a change and enables the save button.
    dlg.ui->butRemoveToken->click();
    QVERIFY(!dlg.ui->butRemoveToken->isEnabled());
    QCOMPARE(dlg.ui->editApiToken->placeholderText(), QStringLiteral("(token bude odstránený po uložení)"));
    QVERIFY(dlg.ui->butUlozit->isEnabled());
    dlg.ui->butUlozit->click();
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QVERIFY(scalar(QStringLiteral("SELECT apiToken IS NULL FROM admins WHERE aid=2")).toBool());
    {
        DialogAdmin again;
        again.initGUI(2, true);
        QVERIFY(again.ui->editApiToken->placeholderText().isEmpty());
        QVERIFY(!again.ui->butRemoveToken->isEnabled());
    }

    QVERIFY(store());
    DialogAdmin replaced;
    replaced.initGUI(2, true);
    // The removal is marked first and a new token is typed after it. The later input wins, so the
    // hash of the typed token is stored rather than NULL.
    replaced.ui->butRemoveToken->click();
    QTest::keyClicks(replaced.ui->editApiToken, QStringLiteral("novy-token-0002"));
    replaced.ui->butUlozit->click();
    QCOMPARE(replaced.result(), int(QDialog::Accepted));
    QCOMPARE(scalar(QStringLiteral("SELECT apiToken FROM admins WHERE aid=2")).toString(),
             AdminAuth::hashApiToken(QStringLiteral("novy-token-0002")));
}

// Deleting only marks the row, so the same button can restore it. Both directions ask first.
void TestPeopleForms::adminDialogDeleteRestore()
{
    AdminRecord jana;
    QVERIFY(AdminAuth::loadAdmin(2, &jana));
    // Gives the account a stored automatic login, so that the check for its removal after the
    // delete has something to find.
    QVERIFY(AdminAuth::enableAutoLogin(*m_settings, jana));
    {
        DialogAdmin dlg;
        dlg.initGUI(2, true);
        m_ui->buttonAnswers = {QMessageBox::No};
        dlg.ui->butZmazat->click();
        QVERIFY(dlg.result() != QDialog::Accepted);
        m_ui->buttonAnswers = {QMessageBox::Yes};
        dlg.ui->butZmazat->click();
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QCOMPARE(m_ui->messages.last().title, QStringLiteral("Zmazať administrátora"));
    }
    // The digits are del 1, status 0 and editor 1: deleted, blocked and changed by the main
    // administrator.
    QCOMPARE(scalar(QStringLiteral("SELECT CONCAT(del, status, editor) FROM admins WHERE aid=2")).toString(), QStringLiteral("101"));
    // The value of such an entry is the account id, so none may remain for account 2.
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM vars WHERE name LIKE 'alt.%' AND value='2'")).toInt(), 0);
    {
        DialogAdmin dlg;
        dlg.initGUI(2, true);
        QCOMPARE(dlg.ui->butZmazat->text(), QStringLiteral("Obnoviť"));
        m_ui->buttonAnswers = {QMessageBox::Yes};
        dlg.ui->butZmazat->click();
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
    }
    // Restored with view-only access, not its former level.
    QCOMPARE(scalar(QStringLiteral("SELECT CONCAT(del, status) FROM admins WHERE aid=2")).toString(), QStringLiteral("01"));
}

// The rights have to hold in the slots too, not only in disabled buttons, both for an
// administrator who is not the main one and in safe mode.
void TestPeopleForms::adminDialogRefusesWithoutRights()
{
    // A full-level administrator who is not the main one.
    loginAs(2);
    DialogAdmin dlg;
    dlg.initGUI(3, true);
    dlg.ui->editName->setText(QStringLiteral("Zmenené"));
    QVERIFY(!dlg.ui->butUlozit->isEnabled());
    // click() on a disabled button does nothing, so the slots are called directly to reach their
    // own check.
    dlg.on_butUlozit_clicked();
    // "Yes" is queued so that a missing rights check would really delete the row and be noticed.
    m_ui->buttonAnswers = {QMessageBox::Yes};
    dlg.on_butZmazat_clicked();
    dlg.on_butCreateToken_clicked();
    QVERIFY(dlg.ui->editApiToken->text().isEmpty());
    // Name and deletion flag are joined, so one comparison shows that neither the save nor the
    // delete got through.
    QCOMPARE(scalar(QStringLiteral("SELECT CONCAT(name, del) FROM admins WHERE aid=3")).toString(), QStringLiteral("Blokovaný0"));
    QVERIFY(dlg.result() != QDialog::Accepted);

    // Safe mode: nothing is written, not even by the main administrator.
    loginAs(1);
    // Set before the dialog is filled, since the form is expected to be closed already when it
    // opens.
    ProgramState::setState(ProgramState::SafeMode);
    DialogAdmin safe;
    safe.initGUI(3, true);
    QVERIFY(!safe.ui->widgetFormular->isEnabled());
    QVERIFY(!safe.ui->butZmazat->isEnabled());
    safe.on_butUlozit_clicked();
    m_ui->buttonAnswers = {QMessageBox::Yes};
    safe.on_butZmazat_clicked();
    QCOMPARE(scalar(QStringLiteral("SELECT CONCAT(name, del) FROM admins WHERE aid=3")).toString(), QStringLiteral("Blokovaný0"));
}

// With service entries in vars, saving writes the row first and then waits for the account
// service. The first half plays an accepted change, the second a refused one.
void TestPeopleForms::adminDialogSyncsWithAccountService()
{
    FakeAccountService service;
    // The default address is shared beyond this test, so it is set before the dialogs are built
    // and emptied again at the end.
    PelkoAPI::setDefaultBaseUrl(service.url());
    // These three values come back in the request headers that are checked below.
    exec(QStringLiteral("INSERT INTO vars (name, value) VALUES ('server.token', 'TOK'), ('server.mail', 'acc@example.com'), "
                        "('server.key', 'KEY')"));
    {
        DialogAdmin dlg;
        dlg.initGUI(2, true);
        dlg.ui->editName->setText(QStringLiteral("Jana Sync"));
        // Attached before the click, so that the answer cannot be missed.
        QSignalSpy spy(dlg.accountService(), &PelkoAPI::accSetResponse);
        dlg.ui->butUlozit->click();
        QVERIFY(dlg.result() != QDialog::Accepted); // waits for the answer
        QVERIFY(!dlg.ui->butUlozit->isEnabled());
        // wait() runs the event loop, and the fake server answers in that same loop; a blocking
        // wait would never get a reply. It gives up after 5 seconds.
        QVERIFY(spy.wait(5000));
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
    }
    QVERIFY(service.request.startsWith("POST /v1/acc/set"));
    // The header carries the address in base64, a colon and then the key as it is.
    QVERIFY(service.request.contains("Authorization: Zelpelko " + QByteArray("acc@example.com").toBase64() + ":KEY"));
    QVERIFY(service.request.contains("Pragma: token = TOK"));
    // In a multipart body a blank line stands between the name of a field and its value.
    QVERIFY(service.request.contains("name=\"aid\"\r\n\r\n2\r\n"));
    QVERIFY(service.request.contains("name=\"login\""));
    QVERIFY(service.request.contains("name=\"mail\""));
    // Only the name was edited, so no password is sent.
    QVERIFY(!service.request.contains("name=\"pass\""));

    // Refused by the service: the row stays written, the dialog stays open.
    service.request.clear();
    service.answer = "{\"err\":3,\"res\":\"denied\"}";
    DialogAdmin dlg;
    dlg.initGUI(2, true);
    dlg.ui->editPass->setText(QStringLiteral("nove12"));
    dlg.setButton();
    QSignalSpy spy(dlg.accountService(), &PelkoAPI::accSetResponse);
    dlg.ui->butUlozit->click();
    QVERIFY(spy.wait(5000));
    QVERIFY(dlg.result() != QDialog::Accepted);
    QCOMPARE(m_ui->texts(), QStringList{QStringLiteral("Nepodarilo sa zapísať údaje na server!")});
    QVERIFY(dlg.ui->butUlozit->isEnabled());
    // A changed password travels in URL-safe base64, not as plain text.
    QVERIFY(service.request.contains("name=\"pass\"\r\n\r\n" + toUrlSafeBase64("nove12")));
    // The local row was written before the service refused and is not rolled back, so the new
    // password already works.
    QCOMPARE(AdminAuth::checkPassword(QStringLiteral("jana"), QStringLiteral("nove12")).result, AdminAuth::LoginResult::Ok);
    QVERIFY(!QApplication::overrideCursor());
    PelkoAPI::setDefaultBaseUrl(QString());
}

void TestPeopleForms::formRightsPerAdministrator_data()
{
    QTest::addColumn<int>("aid");
    QTest::addColumn<bool>("full");
    QTest::newRow("main administrator") << 1 << true;
    QTest::newRow("full level, not main") << 2 << false;
    QTest::newRow("view only") << 5 << false;
}

// Compares the widgets with the rights and then calls a slot directly. Status 2 is not enough:
// account 2 has full access and still may not edit here.
void TestPeopleForms::formRightsPerAdministrator()
{
    QFETCH(int, aid);
    QFETCH(bool, full);
    loginAs(quint8(aid));
    FormAdmini form;
    QCOMPARE(form.ui->butPridat->isEnabled(), full);
    QCOMPARE(form.ui->butUpravit->isEnabled(), full);
    QCOMPARE(form.ui->cbAllRequests->isEnabled(), full);
    QCOMPARE(form.usedPeopleModel->requestsEditable(), full);
    QCOMPARE(form.ui->tableFreePeople->selectionMode() == QAbstractItemView::NoSelection, !full);
    QCOMPARE(form.ui->tableUsedBranches->selectionMode() == QAbstractItemView::NoSelection, !full);
    QVERIFY(form.ui->editSearch->isHidden());
    // The slots refuse as well.
    form.ui->tableAdmins->setCurrentIndex(form.adminsProxy->index(1, 1)); // jana
    form.refreshFreeAndUsedPeople();
    form.on_butAddAllPeople_clicked();
    // Assigning everybody gives 3 rows, one for each active person; without the right the slot
    // writes none.
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM admins_people")).toInt(), full ? 3 : 0);
}

// Walks through the list and checks that the details follow the chosen row and the two list
// filters.
void TestPeopleForms::formFiltersAndInfo()
{
    FormAdmini form;
    // Deleted accounts are left out at first, which leaves aid 1, 2, 3 and 5.
    QCOMPARE(form.adminsModel->rowCount(), 4);
    QCOMPARE(form.chosenAid(), 1);
    // The main administrator shows every checked right as granted although perms is 0 in the row.
    QVERIFY(form.ui->cbPerm_1->isChecked() && form.ui->cbPermCatering->isChecked());
    QCOMPARE(form.ui->comboClosurePerm->currentIndex(), 3);
    QVERIFY(form.ui->tableAdmins->isColumnHidden(0) && form.ui->tableAdmins->isColumnHidden(6));

    form.ui->tableAdmins->setCurrentIndex(form.adminsProxy->index(1, 1));
    QCOMPARE(form.ui->label_login->text(), QStringLiteral("jana"));
    QCOMPARE(form.ui->label_personalNumber->text(), QStringLiteral("77"));
    QCOMPARE(form.ui->label_status->text(), QStringLiteral("plný"));
    QVERIFY(form.ui->cbPerm_4->isChecked() && !form.ui->cbPerm_1->isChecked());
    // This account has NULL as its personal number, which must show as empty text and not as 0.
    form.ui->tableAdmins->setCurrentIndex(form.adminsProxy->index(2, 1));
    QCOMPARE(form.ui->label_personalNumber->text(), QString());

    struct Case { bool active, deleted; int rows; };
    // With both boxes ticked there are 5 rows, with only the deleted 1, with only the active 4.
    // With neither ticked 1 row is expected, the same as in the case before it.
    for (const Case &c : {Case{true, true, 5}, Case{false, true, 1}, Case{false, false, 1}, Case{true, false, 4}}) {
        form.ui->cbActive->setChecked(c.active);
        form.ui->cbDeleted->setChecked(c.deleted);
        form.refreshData();
        QCOMPARE(form.adminsModel->rowCount(), c.rows);
    }
    // Fewer rows than the remembered row: the previous administrator stays chosen.
    form.ui->tableAdmins->setCurrentIndex(form.adminsProxy->index(3, 1));
    const int chosen = form.chosenAid();
    form.ui->cbActive->setChecked(false);
    form.ui->cbDeleted->setChecked(true);
    form.refreshData();
    QCOMPARE(form.chosenAid(), chosen);
}

// A double click opens the dialog for the chosen row, and the saved change must be visible in the
// form afterwards.
void TestPeopleForms::formOpensAdministratorDialog()
{
    FormAdmini form;
    form.ui->tableAdmins->setCurrentIndex(form.adminsProxy->index(1, 1)); // jana
    // The dialog runs its own event loop and blocks the call that opens it. The timer is set
    // beforehand and fires inside that loop, where it edits and saves.
    QTimer::singleShot(0, this, []() {
        auto *dlg = qobject_cast<DialogAdmin *>(QApplication::activeModalWidget());
        QVERIFY(dlg);
        QCOMPARE(dlg->editedAid(), quint8(2));
        dlg->ui->editName->setText(QStringLiteral("Jana Upravená"));
        dlg->ui->butUlozit->click();
    });
    // The invalid index shows that the slot takes the current row and not its argument.
    form.on_tableAdmins_doubleClicked(QModelIndex());
    QCOMPARE(scalar(QStringLiteral("SELECT name FROM admins WHERE aid=2")).toString(), QStringLiteral("Jana Upravená"));
    QCOMPARE(form.ui->label_name->text(), QStringLiteral("Jana Upravená"));

    // Without the edit right a double click opens nothing.
    loginAs(5);
    FormAdmini viewer;
    viewer.ui->tableAdmins->setCurrentIndex(viewer.adminsProxy->index(1, 1));
    QVERIFY(!viewer.ui->butUpravit->isEnabled());
    // Both slots must return at once; an opened dialog would block the test here.
    viewer.on_tableAdmins_doubleClicked(QModelIndex());
    viewer.on_butUpravit_clicked();
    QVERIFY(!QApplication::activeModalWidget());
}

// Covers assigning selected people, all shown people and a group, removing them, and a write that
// fails halfway.
void TestPeopleForms::formAssignsPeople()
{
    FormAdmini form;
    form.ui->tableAdmins->setCurrentIndex(form.adminsProxy->index(1, 1)); // jana
    form.ui->tabWidget->setCurrentIndex(1);
    // setCurrentIndex() does not send the tab bar's click signal, so the slot that loads the tab
    // is called by hand.
    form.on_tabWidget_tabBarClicked(1);
    QCOMPARE(form.freePeopleModel->rowCount(), 3); // the inactive person is not listed
    QVERIFY(form.ui->butAddAllPeople->isEnabled());
    QVERIFY(!form.ui->butDelAllPeople->isEnabled());

    // Select two rows and assign them.
    form.ui->tableFreePeople->selectRow(0);
    QVERIFY(form.ui->butAddPeople->isEnabled());
    // Select without Clear adds the second row to the first, and Rows widens it to the whole row.
    // The index belongs to the filter proxy because that is what the table shows.
    form.ui->tableFreePeople->selectionModel()->select(form.freePeopleFilter->index(1, 0),
                                                       QItemSelectionModel::Select | QItemSelectionModel::Rows);
    form.on_butAddPeople_clicked();
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM admins_people WHERE aid=2")).toInt(), 2);
    QCOMPARE(form.usedPeopleModel->rowCount(), 2);
    QCOMPARE(form.freePeopleModel->rowCount(), 1);

    // "Assign all" takes only the rows the text filter shows.
    exec(QStringLiteral("DELETE FROM admins_people"));
    // The rows were deleted behind the form's back, so it has to load both lists again.
    form.refreshFreeAndUsedPeople();
    form.ui->editFilterFree->setText(QStringLiteral("nov"));
    // The filter is set on the proxy directly, so the result does not hang on when the field
    // passes its text on.
    form.freePeopleFilter->setFilterText(QStringLiteral("NOV"));
    QCOMPARE(form.freePeopleFilter->rowCount(), 1);
    form.on_butAddAllPeople_clicked();
    QCOMPARE(scalar(QStringLiteral("SELECT GROUP_CONCAT(uid) FROM admins_people WHERE aid=2")).toString(), QStringLiteral("2"));
    // Otherwise the steps below would still see only one person.
    form.freePeopleFilter->setFilterText(QString());

    // Group filter: the same group again reloads nothing.
    const int row = form.groupsModel->rowCount() > 1 ? 1 : 0;
    form.on_comboGroup_activated(row);
    const int gid = form.groupsModel->record(row).value(QStringLiteral("gid")).toInt();
    // Each listed person must carry the name of the chosen group in column 3.
    for (int r = 0; r < form.freePeopleModel->rowCount(); ++r)
        QCOMPARE(form.freePeopleModel->index(r, 3).data().toString(),
                 scalar(QStringLiteral("SELECT name FROM groups WHERE gid=%1").arg(gid)).toString());

    // Remove all assigned.
    form.on_comboGroup_activated(0);
    form.on_butDelAllPeople_clicked();
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM admins_people")).toInt(), 0);

    // A failing statement: nothing written, the failure shown.
    QVERIFY(exec(QStringLiteral("CREATE TRIGGER t_block_ap BEFORE INSERT ON admins_people FOR EACH ROW "
                                "BEGIN IF NEW.uid = 3 THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'no'; END IF; END")));
    m_ui->clear();
    form.on_butAddAllPeople_clicked();
    // Dropped before the checks, because a failed check leaves the function and the trigger would
    // then disturb later tests.
    exec(QStringLiteral("DROP TRIGGER t_block_ap"));
    // The trigger refuses only uid 3, while uid 1 and 2 would be accepted. A count of 0 therefore
    // shows that the assignment is written as a whole or not at all.
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM admins_people")).toInt(), 0);
    QCOMPARE(m_ui->messages.size(), 1);
    QCOMPARE(m_ui->messages.first().title, QStringLiteral("Priradenie zamestnancov k adminovi zlyhalo"));
}

// Keeps three things in step: the flag in each row, the "all requests" box and the stored values,
// including failing and stale writes.
void TestPeopleForms::formRequests()
{
    // Uid 4 is inactive: it is missing from the list but still counts in the sums over the table.
    exec(QStringLiteral("INSERT INTO admins_people (aid, uid, request) VALUES (2, 1, 1), (2, 2, 0), (2, 4, 0)"));
    FormAdmini form;
    form.ui->tableAdmins->setCurrentIndex(form.adminsProxy->index(1, 1));
    form.ui->tabWidget->setCurrentIndex(1);
    form.refreshActiveTab(-1);
    AdminsPeopleModel *m = form.usedPeopleModel;
    QCOMPARE(m->rowCount(), 2); // the inactive person is not listed
    QCOMPARE(m->columnCount(), 6);
    QVERIFY(!form.ui->cbAllRequests->isChecked());
    const QModelIndex second = m->index(1, 4);
    QCOMPARE(second.data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    QVERIFY(m->flags(second) & Qt::ItemIsUserCheckable);
    QVERIFY(m->setData(second, Qt::Checked, Qt::CheckStateRole));
    // The uid is read from column 2 of the same row, so the check does not depend on the sorting.
    QCOMPARE(scalar(QStringLiteral("SELECT request FROM admins_people WHERE aid=2 AND uid=%1")
                        .arg(m->index(1, 2).data().toUInt())).toInt(), 1);
    // Both listed rows are now set, so the common box ticks itself.
    QVERIFY(form.ui->cbAllRequests->isChecked());

    // No: the box goes back; Yes: every assignment, the hidden inactive one too.
    m_ui->buttonAnswers = {QMessageBox::No};
    form.ui->cbAllRequests->click();
    // The click has already toggled the box before the question appears, so "No" must put it back.
    QVERIFY(form.ui->cbAllRequests->isChecked());
    // Uid 1 and 2 are set and the hidden uid 4 is not, which gives 2.
    QCOMPARE(scalar(QStringLiteral("SELECT SUM(request) FROM admins_people")).toInt(), 2);
    m_ui->buttonAnswers = {QMessageBox::Yes};
    form.ui->cbAllRequests->click();
    QVERIFY(!form.ui->cbAllRequests->isChecked());
    QCOMPARE(scalar(QStringLiteral("SELECT SUM(request) FROM admins_people")).toInt(), 0);
    QCOMPARE(m->checkedRequestCount(), 0);

    // Flags another administrator already set: saving them again changes no row and is no failure.
    exec(QStringLiteral("UPDATE admins_people SET request=1"));
    // The model still shows the flag as off while the table already holds 1. MySQL reports no
    // affected row when the value stays the same, so that count alone may not be taken for a
    // failure.
    QVERIFY(m->setData(m->index(0, 4), Qt::Checked, Qt::CheckStateRole));
    QCOMPARE(m->index(0, 4).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
    // Only one of the two listed rows is known to be set in the model, so the common box stays
    // off.
    QVERIFY(!form.ui->cbAllRequests->isChecked());
    m_ui->buttonAnswers = {QMessageBox::Yes};
    form.ui->cbAllRequests->click();
    QVERIFY(form.ui->cbAllRequests->isChecked());
    QCOMPARE(m->checkedRequestCount(), 2);
    // A write that fails: the box shows the flags still stored.
    QVERIFY(exec(QStringLiteral("CREATE TRIGGER t_block_req BEFORE UPDATE ON admins_people FOR EACH ROW "
                                "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'no'")));
    m_ui->buttonAnswers = {QMessageBox::Yes};
    form.ui->cbAllRequests->click();
    QVERIFY(exec(QStringLiteral("DROP TRIGGER t_block_req")));
    QVERIFY(form.ui->cbAllRequests->isChecked());
    // The trigger refused the update, so all three flags are still 1, the hidden one included.
    QCOMPARE(scalar(QStringLiteral("SELECT SUM(request) FROM admins_people")).toInt(), 3);
    m_ui->buttonAnswers = {QMessageBox::Yes};
    form.ui->cbAllRequests->click();
    QCOMPARE(m->checkedRequestCount(), 0);

    // A row that no longer exists is not saved.
    exec(QStringLiteral("DELETE FROM admins_people"));
    // Here too no row is affected, but because the row is gone. setData must tell this apart from
    // an unchanged value, return false and leave the flag off.
    QVERIFY(!m->setData(m->index(0, 4), Qt::Checked, Qt::CheckStateRole));
    QCOMPARE(m->index(0, 4).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
}

// Assigning a branch also assigns its people to the administrator, and removing the branches takes
// the people away again.
void TestPeopleForms::formAssignsBranches()
{
    QVERIFY(exec(QStringLiteral("INSERT INTO branches (bid, number, name) VALUES (1, 10, 'Sever'), (2, 20, 'Juh')")));
    // Branch 1 has people 1 and 2, branch 2 has person 3, so the branches can be told apart by the
    // people they bring.
    QVERIFY(exec(QStringLiteral("INSERT INTO brape (bid, uid) VALUES (1, 1), (1, 2), (2, 3)")));
    FormAdmini form;
    form.ui->tableAdmins->setCurrentIndex(form.adminsProxy->index(1, 1));
    form.ui->tabWidget->setCurrentIndex(2);
    form.on_tabWidget_tabBarClicked(2);
    QCOMPARE(form.freeBranchesModel->rowCount(), 2);
    QCOMPARE(form.usedBranchesModel->rowCount(), 0);
    form.ui->tableFreeBranches->selectRow(1); // Sever (by name)
    QVERIFY(form.ui->butAddBranch->isEnabled());
    form.on_butAddBranch_clicked();
    QCOMPARE(scalar(QStringLiteral("SELECT GROUP_CONCAT(bid) FROM bradm WHERE aid=2")).toString(), QStringLiteral("1"));
    // ORDER BY fixes the order inside the joined text; without it "2,1" would be just as valid.
    QCOMPARE(scalar(QStringLiteral("SELECT GROUP_CONCAT(uid ORDER BY uid) FROM admins_people WHERE aid=2")).toString(),
             QStringLiteral("1,2"));
    QCOMPARE(form.usedBranchesModel->rowCount(), 1);
    form.on_butAddAllBranches_clicked();
    // Two people from the first branch and one from the second.
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM admins_people WHERE aid=2")).toInt(), 3);
    form.on_butDelAllBranches_clicked();
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM bradm")).toInt(), 0);
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM admins_people")).toInt(), 0);
}

// Safe mode withholds only a new administrator (and the request boxes, which stay as built):
// the main administrator still assigns people.
void TestPeopleForms::formSafeMode()
{
    // Must be set before the form is built, since the request boxes keep the state they were built
    // with.
    ProgramState::setState(ProgramState::SafeMode);
    FormAdmini form;
    QVERIFY(!form.ui->butPridat->isEnabled());
    QVERIFY(!form.usedPeopleModel->requestsEditable());
    QVERIFY(!form.ui->cbAllRequests->isEnabled());
    form.ui->tableAdmins->setCurrentIndex(form.adminsProxy->index(1, 1));
    QVERIFY(form.ui->butUpravit->isEnabled());
    form.ui->tabWidget->setCurrentIndex(1);
    form.refreshActiveTab(-1);
    QVERIFY(form.ui->butAddAllPeople->isEnabled());
    form.ui->butAddAllPeople->click();
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM admins_people")).toInt(), 3);

    // Another administrator assigns nothing, in safe mode or not.
    loginAs(2);
    FormAdmini other;
    other.ui->tableAdmins->setCurrentIndex(other.adminsProxy->index(1, 1));
    other.ui->tabWidget->setCurrentIndex(1);
    other.refreshActiveTab(-1);
    QVERIFY(!other.ui->butDelAllPeople->isEnabled());
    other.on_butDelAllPeople_clicked();
    // Called directly, it must report that nothing was changed.
    QVERIFY(!other.bulkSetRequest(true));
    // One count covers both refusals: the three rows are still there and none has its flag set.
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM admins_people WHERE request = 0")).toInt(), 3);
}

// The names are listed in source order, so the test also notices a filter that reorders the rows.
void TestPeopleForms::filterProxies_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("names");

    QTest::newRow("empty") << QString() << QStringList{"Čierna Eva", "Novák Peter", "Adam Ivan"};
    QTest::newRow("upper case") << "NOV" << QStringList{"Novák Peter"};
    QTest::newRow("diacritics typed") << "čier" << QStringList{"Čierna Eva"};
    // A single letter without its mark finds the name, while the two letters "ci" in the next row
    // do not.
    QTest::newRow("first letter without diacritics") << "c" << QStringList{"Čierna Eva"};
    QTest::newRow("two letters without diacritics") << "ci" << QStringList{};
    QTest::newRow("personal number") << "102" << QStringList{"Novák Peter"};
    QTest::newRow("payroll id in column 5") << "x9" << QStringList{"Adam Ivan"};
    // This number stands only in column 2, the person id, which must not be searched.
    QTest::newRow("person id never searched") << "555" << QStringList{};
    QTest::newRow("request column skipped") << "true" << QStringList{};
    QTest::newRow("blank") << " " << QStringList{"Čierna Eva", "Novák Peter", "Adam Ivan"};
}

// Builds the layout of the assigned people by hand and reads the names that remain after
// filtering.
void TestPeopleForms::filterProxies()
{
    QFETCH(QString, filter);
    QFETCH(QStringList, names);
    // The assigned-people layout: pid, name, uid, group, request, pamId.
    QStandardItemModel src;
    const QList<QStringList> rows = {{"101", "Čierna Eva", "555", "", "true", "P1"},
                                     {"102", "Novák Peter", "7", "Ranná", "false", "P2"},
                                     {"103", "Adam Ivan", "8", "", "false", "X9"}};
    for (const QStringList &r : rows) {
        QList<QStandardItem *> items;
        for (const QString &v : r)
            items << new QStandardItem(v);
        src.appendRow(items);
    }
    // Puts another proxy between model and filter, so the filter must read its columns through a
    // chain of models.
    QSortFilterProxyModel sorter;
    sorter.setSourceModel(&src);
    PeopleUsedAdminsFilterProxyModel proxy;
    proxy.setSourceModel(&sorter);
    QSignalSpy reset(&proxy, &QAbstractItemModel::layoutChanged);
    proxy.setFilterText(filter);
    QStringList shown;
    for (int r = 0; r < proxy.rowCount(); ++r)
        shown << proxy.index(r, 1).data().toString();
    QCOMPARE(shown, names);
    // Decomposed names match a composed filter.
    if (filter == QLatin1String("čier")) {
        // In the decomposed form the first letter is a plain C followed by a combining mark, so a
        // comparison without normalising would miss it.
        src.item(0, 1)->setText(QStringLiteral("Čierna Eva").normalized(QString::NormalizationForm_D));
        // Emptied first, so that setting the same text again is a real change and the rows are
        // tested anew.
        proxy.setFilterText(QString());
        proxy.setFilterText(filter);
        QCOMPARE(proxy.rowCount(), 1);
    }
    // The other layouts search different columns. Column 2 is missing from all three lists.
    QCOMPARE(PeopleFreeGroupsFilterProxyModel().searchedColumns(), (QList<int>{0, 1, 3, 4}));
    QCOMPARE(PeopleUsedGroupsFilterProxyModel().searchedColumns(), (QList<int>{0, 1, 3}));
    QCOMPARE(PeopleUsedTerminalsFilterProxyModel().searchedColumns(), (QList<int>{0, 1, 3}));
}

// The built-in account sees the token but cannot edit itself, an ordinary administrator the other
// way round, and the main one may do both.
void TestPeopleForms::infoPagePerAdministrator_data()
{
    QTest::addColumn<int>("aid");
    QTest::addColumn<bool>("editable");
    QTest::addColumn<bool>("tokenShown");
    QTest::newRow("built-in account") << 0 << false << true;
    QTest::newRow("main administrator") << 1 << true << true;
    QTest::newRow("other administrator") << 2 << true << false;
}

void TestPeopleForms::infoPagePerAdministrator()
{
    QFETCH(int, aid);
    QFETCH(bool, editable);
    QFETCH(bool, tokenShown);
    // init does not remove these two entries, so later data rows meet them again and update them.
    exec(QStringLiteral("INSERT INTO vars (name, value) VALUES ('LCNST', 'abc'), ('LCNSI', '42') "
                        "ON DUPLICATE KEY UPDATE value=VALUES(value)"));
    loginAs(quint8(aid));
    FormInfo page(nullptr, false, m_settings);
    QCOMPARE(page.ui->butEditAdmin->isEnabled(), editable);
    QCOMPARE(!page.ui->widget_ravlo->isHidden(), tokenShown);
    QCOMPARE(page.ui->labAdminLogin->text(), curAdmin.login);
    if (tokenShown) {
        // The token shown is the two values joined by a colon, in base64 without padding. "abc:42"
        // has 6 bytes and gives 8 characters with no "=" to remove.
        QCOMPARE(page.ui->lineApiToken->text(), QString::fromLatin1(QByteArray("abc:42").toBase64()).remove(QLatin1Char('=')));
        // Hidden until its button is pressed.
        QVERIFY(page.ui->lineApiToken->displayText() != page.ui->lineApiToken->text());
        page.ui->butViewToken->click();
        QCOMPARE(page.ui->lineApiToken->displayText(), page.ui->lineApiToken->text());
        page.ui->butViewToken->click();
        QVERIFY(page.ui->lineApiToken->displayText() != page.ui->lineApiToken->text());
    } else
        QVERIFY(page.ui->lineApiToken->text().isEmpty());
}

// Goes through the chat button, the automatic login switched on and off from this page, and the
// three outcomes of an update check.
void TestPeopleForms::infoPageAutoLoginAndUpdates()
{
    loginAs(2);
    // With true as the second argument the chat button starts disabled; it opens once the chat
    // window reports that it is hidden.
    FormInfo page(nullptr, true, m_settings);
    QVERIFY(!page.ui->butChat->isEnabled());
    page.onChatWindowVisibleChanged(false);
    QVERIFY(page.ui->butChat->isEnabled());
    QVERIFY(!page.ui->cbAutologin->isChecked());
    page.ui->cbAutologin->click();
    const QString token = m_settings->value(QStringLiteral("at")).toString();
    QCOMPARE(AdminAuth::checkAutoLoginToken(QStringLiteral("jana"), token).result, AdminAuth::LoginResult::Ok);
    // After an own password change the ticked box keeps the automatic login working.
    QCOMPARE(AdminAuth::changePassword(2, QStringLiteral("tajne1"), QStringLiteral("nove12")), 1);
    page.reloadAdminAccount();
    const QString renewed = m_settings->value(QStringLiteral("at")).toString();
    // The password change revoked the old token, so the page has to issue another one and not keep
    // the stored text.
    QVERIFY(renewed != token);
    QCOMPARE(AdminAuth::checkAutoLoginToken(QStringLiteral("jana"), renewed).result, AdminAuth::LoginResult::Ok);
    QVERIFY(!curAdmin.pass.isEmpty());
    page.ui->cbAutologin->click();
    QVERIFY(!m_settings->contains(QStringLiteral("al")));
    // Unticking must revoke the token in the database as well; clearing the settings alone would
    // leave it usable.
    QCOMPARE(AdminAuth::checkAutoLoginToken(QStringLiteral("jana"), renewed).result, AdminAuth::LoginResult::Wrong);

    QSignalSpy check(&page, &FormInfo::checkUpdate);
    page.ui->butUpdateCheck->click();
    QCOMPARE(check.size(), 1);
    // Locked until the result arrives through updatesChecked, so one check runs at a time.
    QVERIFY(!page.ui->butUpdateCheck->isEnabled());
    page.updatesChecked(0);
    page.ui->butUpdateCheck->click();
    page.updatesChecked(-1);
    page.ui->butUpdateCheck->click();
    // A positive result shows no message here: 0 and -1 account for the two texts expected below.
    // The button and the cursor must be released all the same.
    page.updatesChecked(2);
    QVERIFY(page.ui->butUpdateCheck->isEnabled());
    QVERIFY(!QApplication::overrideCursor());
    QCOMPARE(m_ui->texts(), (QStringList{QStringLiteral("Vaša verzia Tarvo je aktuálna"),
                                         QStringLiteral("Aktualizácie sa nepodarilo skontrolovať!")}));
}

// "opened" tells whether the start is attempted at all, "handlerStarts" whether the attempt
// succeeds. The last row has the first without the second and must still end in the error message.
void TestPeopleForms::infoPageSupportClient_data()
{
    QTest::addColumn<int>("file"); // 0 none, 1 not executable, 2 executable
    QTest::addColumn<bool>("handlerStarts");
    QTest::addColumn<bool>("opened");
    QTest::newRow("no client") << 0 << true << false;
    QTest::newRow("not a program") << 1 << true << false;
    QTest::newRow("started") << 2 << true << true;
    QTest::newRow("handler fails") << 2 << false << true;
}

void TestPeopleForms::infoPageSupportClient()
{
    QFETCH(int, file);
    QFETCH(bool, handlerStarts);
    QFETCH(bool, opened);
    const QString path = QCoreApplication::applicationDirPath() + QLatin1Char('/') + TarvoGlobals::remoteSupportProgram;
    // A client already lying there is left alone; the test would otherwise overwrite it and then
    // delete it.
    if (QFileInfo::exists(path))
        QSKIP("a remote-support client lies beside the test program");
    // Created after the check above, so it never removes a file the test did not make. It also
    // runs when a QVERIFY leaves the function early.
    const auto removeClient = qScopeGuard([&path] { QFile::remove(path); });
    if (file > 0) {
        QFile client(path);
        QVERIFY(client.open(QIODevice::WriteOnly));
        client.write("#!/bin/sh\n");
        client.close();
        // The owner's execute right is the only difference between the second and the third kind
        // of file.
        QVERIFY(client.setPermissions(file == 2 ? QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                : QFile::ReadOwner | QFile::WriteOwner));
    }
    loginAs(2);
    FormInfo page(nullptr, false, m_settings);
    m_ui->clear();
    // The recorder returns this value in place of really starting the program.
    m_ui->openUrlResult = handlerStarts;
    // Has to be announced before the click. Qt Test also fails the test if the announced warning
    // does not appear.
    if (!opened || !handlerStarts)
        QTest::ignoreMessage(QtWarningMsg, "TeamViewer NOT start!");
    page.ui->butSupport->click();
    QVERIFY(!page.ui->butSupport->isEnabled());
    // The URL is recorded even when the handler fails, because the attempt was made.
    QCOMPARE(m_ui->openedUrls, opened ? QList<QUrl>{QUrl::fromLocalFile(path)} : QList<QUrl>{});
    if (opened && handlerStarts) {
        QVERIFY(m_ui->messages.isEmpty());
    } else {
        QCOMPARE(m_ui->messages.size(), 1);
        QCOMPARE(m_ui->messages.first().icon, QMessageBox::Critical);
        QCOMPARE(m_ui->messages.first().title, QStringLiteral("Spustenie vzdialenej podpory"));
        QCOMPARE(m_ui->texts(), QStringList{QStringLiteral("Klienta vzdialenej podpory sa nepodarilo spustiť!")});
    }
}

// Provides main() with a QApplication, which the widgets need. The generated file is included
// because the class with Q_OBJECT is declared in a source file and not in a header.
QTEST_MAIN(TestPeopleForms)
#include "tst_peopleforms.moc"
