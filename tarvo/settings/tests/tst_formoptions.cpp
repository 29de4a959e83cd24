// The settings form offscreen on the private database: loading writes nothing, the mail page's
// controls against their keys, and the test mail.
#include "builtinaddresses.h"
#include "currentadmin.h"
#include "dialogrealoperation.h"
#include "ui_dialogrealoperation.h"
#include "dialogsendtestemail.h"
#include "formoptions.h"
#include "globaldefaults.h"
#include "globalsettings.h"
#include "schemasetup.h"
#include "slovakdesktop.h"
#include "testdatabase.h"
#include "ui_dialogsendtestemail.h"
#include "ui_formoptions.h"
#include "uiservices.h"

#include "plugin/ikalvetplugin.h"
#include "nginxgateway.h"
#include "processglobals.h"
#include "programstate.h"
#include "serversetup.h"
#include "servicecontrol.h"
#include "testports.h"

#include <QFile>
#include <QPluginLoader>
#include <QPointer>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTcpSocket>

#include <tuple>

#include <QListView>
#include <QScrollBar>
#include <QSet>
#include <QSettings>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QTimeEdit>
#include <QSpinBox>
#include <QScopeGuard>
#include <QWheelEvent>
#include <QtTest>

#include "payrolldialogs.h"

namespace {

// A server machine: the services are installed here and run until stopped.
class ServerHere : public ServiceControl
{
public:
    // Names of the services stopped so far. A name that is not in the set counts as running, so a
    // fresh object reports every service as running until stop() is called for it.
    QSet<QString> stopped;
    // Start and stop requests in the order they came, such as "stop Virto". A restart shows up as
    // a stop followed by a start, and the tests compare the whole list.
    QStringList calls;
    // No call of this class fails, so the error text behind the pointer is left untouched
    // throughout.
    bool isAvailable(QString *) const override { return true; }
    bool isInstalled(const QString &) override { return true; }
    bool isRunning(const QString &name) override { return !stopped.contains(name); }
    QString executablePath(const QString &) override { return QStringLiteral("/usr/sbin/x"); }
    bool install(const Definition &, QString *) override { return true; }
    bool uninstall(const QString &, QString *) override { return true; }
    // Notes the call first, then changes the state, so the next isRunning() agrees with what was
    // asked for.
    bool start(const QString &name, QString *) override
    {
        calls << QStringLiteral("start ") + name;
        stopped.remove(name);
        return true;
    }
    bool stop(const QString &name, QString *) override
    {
        calls << QStringLiteral("stop ") + name;
        stopped.insert(name);
        return true;
    }
};

// The main administrator (id 1, full rights, login "system") on a server machine; the service
// layer is put back when it goes, also when a check fails.
struct MainAdminOnServer
{
    // Its address is handed to the service layer. The destructor's body runs before members are
    // destroyed, so the layer lets go of the object while it still exists.
    ServerHere services;
    MainAdminOnServer()
    {
        ServiceControl::setInstance(&services);
        // A static switch of the form: it has to be set before a test builds its form, so this
        // struct is created first in the tests that use it.
        FormOptions::serverInstallation = true;
        curAdmin.status = 2;
        curAdmin.login = QStringLiteral("system");
        curAdminId = 1;
    }
    // Puts back the service layer and the server switch. The administrator set by the constructor
    // stays, so a test that needs other rights or another login sets them itself.
    ~MainAdminOnServer()
    {
        ServiceControl::setInstance(nullptr);
        FormOptions::serverInstallation = false;
    }
};

// The connection to the private server as the form's backup and restore read it from tarvo.ini.
void storeConnection(QSettings &ini, const TestDb::Server &server, const QString &database)
{
    // The tests aim a restore at another database by changing DB/dbName alone, and call this
    // function again to point the form back at the test's own database.
    ini.setValue(QStringLiteral("DB/dbName"), database);
    ini.setValue(QStringLiteral("DB/user"), server.user);
    ini.setValue(QStringLiteral("DB/pass"), server.password);
}

// A data directory of the test's own whose virto.ini gives the helper service port 8088.
void useDataDirectory(const QTemporaryDir &data)
{
    // Has to come before the form is built: serverAddress expects the port field of a new form to
    // show 8088 from this directory.
    Tarvo::setDataDirectory(data.path());
    // The temporary QSettings writes its file when it is destroyed at the end of the statement, so
    // the port is on disk before the next line of the test runs.
    QSettings(data.filePath(QStringLiteral("virto.ini")), QSettings::IniFormat).setValue(QStringLiteral("HTTP/port"), 8088);
}

// Saved into TARVO_SCREENSHOT_DIR when it is set.
bool screenshot(QWidget &form, const QString &file, const QSize &size = QSize())
{
    const QString dir = qEnvironmentVariable("TARVO_SCREENSHOT_DIR");
    // Without the variable the result is true, so the QVERIFY around a call passes in a run that
    // wants no pictures.
    if (dir.isEmpty())
        return true;
    // A default QSize is invalid and leaves the form as the test has sized it. Otherwise the form
    // is shown and waited for, so that the layout has taken the new size before the picture is
    // made.
    if (size.isValid()) {
        form.resize(size);
        form.show();
        if (!QTest::qWaitForWindowExposed(&form))
            return false;
    }
    // A picture that cannot be saved gives false and so fails the calling test.
    return form.grab().save(dir + QLatin1Char('/') + file);
}

// The control set to `input`: an entry chosen, a box clicked, a value typed.
void setControl(QWidget *w, const QVariant &input)
{
    // setCurrentIndex() does not emit activated(), which Qt sends for a choice made by the user,
    // so it is emitted here by hand with the same index.
    if (auto *combo = qobject_cast<QComboBox *>(w)) {
        combo->setCurrentIndex(input.toInt());
        emit combo->activated(input.toInt());
    } else if (auto *box = qobject_cast<QAbstractButton *>(w)) {
        // One click from the state the form was loaded in; `input` is not read. A box that is on
        // by default is therefore switched off, as in the row that stores 15 for the home panels,
        // and a radio button is chosen.
        box->click();
    } else if (auto *spin = qobject_cast<QSpinBox *>(w)) {
        // A spin box signals a change only when the value differs from the one shown, so a row
        // needs a value other than the default, such as 8 against the default font size of 10.
        spin->setValue(input.toInt());
    } else if (auto *time = qobject_cast<QTimeEdit *>(w)) {
        time->setTime(input.toTime());
    } else if (auto *date = qobject_cast<QDateEdit *>(w)) {
        date->setDate(input.toDate());
    }
}

// What the control shows: the entry, the check, the value.
QVariant controlState(QWidget *w)
{
    if (auto *combo = qobject_cast<QComboBox *>(w))
        return combo->currentIndex();
    if (auto *box = qobject_cast<QAbstractButton *>(w))
        return box->isChecked();
    if (auto *spin = qobject_cast<QSpinBox *>(w))
        return spin->value();
    if (auto *time = qobject_cast<QTimeEdit *>(w))
        return time->time();
    if (auto *date = qobject_cast<QDateEdit *>(w))
        return date->date();
    // A widget of another kind gives an invalid value instead of a state.
    return QVariant();
}

// Person 71 with one attendance day at `when` and no start of real operation yet.
bool seedTestAttendance(QSqlDatabase db, qint64 when)
{
    QSqlQuery q(db);
    // The person may still be there from an earlier row or test; IGNORE then leaves that record
    // alone.
    q.exec(QStringLiteral("INSERT IGNORE INTO people (uid, pid, name) VALUES (71, 71, 'Real')"));
    // The chain stops at the first statement that fails and returns false. The stored start of
    // real operation goes first, then the person's old attendance, so exactly one day is left for
    // the caller to count.
    return q.exec(QStringLiteral("DELETE FROM vars WHERE name = 'realOperation'"))
           && q.exec(QStringLiteral("DELETE FROM atten WHERE uid = 71"))
           && q.exec(QStringLiteral("INSERT INTO atten (uid, `date`) VALUES (71, %1)").arg(when));
}

// The switch dialog answered: the latest month offered and the confirmation word.
void acceptLatestMonth(DialogRealOperation *d)
{
    // The last entry is the latest month. realOperation relies on this: it expects the first day
    // of the current month to be stored afterwards.
    d->form()->comboMonth->setCurrentIndex(d->form()->comboMonth->count() - 1);
    d->form()->editCheck->setText(QStringLiteral("GYUQDW VWGF"));
    d->form()->butAccept->click();
}

// Records, for every question and message, whether the wait cursor was on when it came.
class CursorRecordingUi : public RecordingUiServices
{
public:
    using RecordingUiServices::message;
    QList<bool> waiting;
    QMessageBox::StandardButton message(QWidget *parent, QMessageBox::Icon icon, const QString &title, const QString &text,
                                        QMessageBox::StandardButtons buttons,
                                        QMessageBox::StandardButton defaultButton) override
    {
        // Read before the recording base class answers, so the entry tells the cursor's state at
        // the moment the box would appear. Questions for a text and message boxes share the list
        // in the order they come.
        waiting << busy();
        return RecordingUiServices::message(parent, icon, title, text, buttons, defaultButton);
    }
    QString getText(QWidget *parent, const QString &title, const QString &label, const QString &text) override
    {
        waiting << busy();
        return RecordingUiServices::getText(parent, title, label, text);
    }
    static bool busy()
    {
        // overrideCursor() returns null when no override is set, so the pointer is tested before
        // its shape is read.
        return QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor;
    }
};

// Every log line written while it lives.
class LogLines
{
public:
    // The list is emptied before the handler is installed, so lines gathered by an earlier object
    // are gone. The state is static because a Qt message handler is a plain function and cannot
    // reach an object; two of these must not live at once.
    LogLines() { s_lines.clear(); s_previous = qInstallMessageHandler(collect); }
    // Puts back the handler found at construction, which also ends the collecting at the close of
    // the enclosing block.
    ~LogLines() { qInstallMessageHandler(s_previous); }
    // Looks for the text anywhere inside a line. A test asks it for a password both as typed and
    // as stored, since either form in the log would give it away.
    bool mention(const QString &text) const
    {
        return std::any_of(s_lines.cbegin(), s_lines.cend(), [&text](const QString &l) { return l.contains(text); });
    }

private:
    static void collect(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        s_lines << message;
        // Hands the line on, so the test's normal output and its expected messages keep working
        // while the lines are collected.
        s_previous(type, context, message);
    }
    static inline QStringList s_lines;
    static inline QtMessageHandler s_previous = nullptr;
};

} // namespace

// Each test builds one or more forms on the shared private database and a settings file, works
// their controls through form(), and checks what reached the vars table, the file, the recorded
// messages or the signals. A second form built on the same stores shows whether a value is read
// back as it was written.
class TstFormOptions : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls this one first and then the others in the order they are declared. They share
    // one database, so a test that depends on a missing key deletes it at its start.
    void initTestCase();
    void loadingWritesNothing();
    void databasePage();
    void limitedAdministrator();
    void mailPage();
    void testMail();
    void backupDays_data();
    void backupDays();
    void backupDaysWholeInEachLanguage();
    void backupAndRestore();
    void restoreQuestionsWarn();
    void restoreOfNoDumpDropsNothing();
    void programControls_data();
    void programControls();
    void programLoading();
    void programRights();
    void overtimeLimit_data();
    void overtimeLimit();
    void employeeAndCalculationLoading();
    void recalculationQuestion();
    void realOperation_data();
    void realOperation();
    void realOperationAfterBackup();
    void serverAddress();
    void helperPortChange();
    void restrictedOperation();
    void gatewayGroup();
    void gatewayPortChanges();
    void serviceGroups();
    void payrollPage();
    void wheelAndLanguageChange();

private:
    // A fingerprint of the stored settings, compared before and after a step that must leave them
    // alone.
    QString varsChecksum();
    // The stored value of one setting, read from the table and not through the form.
    QVariant var(const QString &name);
    // A handle to the private test database; copies of a QSqlDatabase share the same connection.
    QSqlDatabase m_db;
    // Shared by the tests that need no directory of their own. Several use a separate ini file
    // name in it, so that one test's stored values do not appear in another's form.
    QTemporaryDir m_dir;
    // Holds the calculation plug-in for the whole run; the tests of real operation get their funds
    // repository from its instance.
    QPluginLoader m_kalvet;
};

void TstFormOptions::initTestCase()
{
    // Done once, before any form exists; payrollPage later opens a payroll dialog from the form.
    registerPayrollDialogs();
    TARVO_TEST_DATABASE(db, "formoptions");
    QString error;
    QVERIFY2(SchemaSetup::createCurrent(db, &error), qPrintable(error));
    // Kept only after the schema has been created, so the tests start on a database with all its
    // tables.
    m_db = db;
    GlobalSettings::setDatabase(db);
    // Code that asks for the default connection gets this clone. It is a second session on the
    // same server, with its own current database, which matters where a test issues USE.
    QSqlDatabase::cloneDatabase(db, QLatin1String(QSqlDatabase::defaultConnection)).open();
    // With the variable unset the path becomes /Kalvet, where no plug-in is expected, and the
    // check below then stops the run with its own message.
    const QDir plugins(qEnvironmentVariable("TARVO_PLUGIN_DIR") + QStringLiteral("/Kalvet"));
    const QStringList files = plugins.entryList({QStringLiteral("*Kalvet*.so")}, QDir::Files);
    QVERIFY2(!files.isEmpty(), "calculation plug-in not built");
    m_kalvet.setFileName(plugins.filePath(files.first()));
    // The cast of a null instance is null again, so a file that cannot be loaded and one with
    // another interface both end here, with the loader's error text.
    QVERIFY2(qobject_cast<IKalvetPlugin *>(m_kalvet.instance()), qPrintable(m_kalvet.errorString()));
}

QString TstFormOptions::varsChecksum()
{
    // The server computes the sum from the rows, so an added, removed or changed row alters it.
    // Writing the same value again does not, which means the tests compare contents and not the
    // statements sent.
    QSqlQuery q(m_db);
    q.exec(QStringLiteral("CHECKSUM TABLE vars"));
    // Column 0 of the answer is the table's name; the sum is in column 1.
    return q.next() ? q.value(1).toString() : QString();
}

QVariant TstFormOptions::var(const QString &name)
{
    QSqlQuery q(m_db);
    q.prepare(QStringLiteral("SELECT value FROM vars WHERE name = ?"));
    q.addBindValue(name);
    // A missing row gives an invalid QVariant, so isValid() tells it from a row with an empty
    // value. toInt() yields 0 for both, and the tests that care about the difference check
    // isValid().
    return q.exec() && q.next() ? q.value(0) : QVariant();
}

void TstFormOptions::loadingWritesNothing()
{
    // The first test to use this file, so it does not exist yet and every control has to come up
    // with its default.
    QSettings ini(m_dir.filePath(QStringLiteral("tarvo.ini")), QSettings::IniFormat);
    // Taken before the form is built, so that a write in the constructor would show too.
    const QString before = varsChecksum();
    // pageNo opens the form on the page of that index; 4 is the mail page.
    FormOptions form(&ini, nullptr, nullptr, {{QStringLiteral("pageNo"), 4}});
    QCOMPARE(form.form()->stackedWidget->currentIndex(), 4);
    // Selecting each row in turn brings up each page, so the loading of all of them is covered by
    // the checksum and not just that of the first page shown.
    for (int i = 0; i < form.form()->list->count(); ++i)
        form.form()->list->setCurrentRow(i);
    QCOMPARE(varsChecksum(), before);
    QVERIFY(ini.allKeys().isEmpty());
    // Nothing stored: the defaults.
    form.form()->list->setCurrentRow(4);
    Ui::FormOptions *ui = form.form();
    QCOMPARE(ui->comboMailingType->currentIndex(), 0);
    QCOMPARE(ui->spinSmtpPort->value(), 465);
    QCOMPARE(ui->comboSmtpType->currentText(), QStringLiteral("zabezpečené (SSL)"));
    QCOMPARE(ui->comboSmtpMethod->currentText(), QStringLiteral("plain"));
    // Mailing type 0 needs no server, so the whole group is off. The save button is off for
    // another reason: it waits for an edit.
    QVERIFY(!ui->groupBoxSmtp->isEnabled());
    QVERIFY(!ui->butSaveSmtp->isEnabled());
}

void TstFormOptions::databasePage()
{
    // Takes the place of the message boxes: it records what would be shown and answers from the
    // queues the test fills. Declared before the form, it also outlives it.
    RecordingUiServices ui_;
    curAdmin.status = 2;
    TestDb::Server server;
    QVERIFY(TestDb::server(&server));
    QTemporaryDir dir;
    QSettings ini(dir.filePath(QStringLiteral("tarvo.ini")), QSettings::IniFormat);
    FormOptions form(&ini, nullptr, nullptr, {{QStringLiteral("pageNo"), 1}});
    Ui::FormOptions *ui = form.form();
    // With no keys in the file the fields show the built-in connection. The user "tarvo" matters
    // again at the end of the test, where this default is saved.
    QCOMPARE(ui->editHost->text(), QStringLiteral("localhost"));
    QCOMPARE(ui->editPort->text(), QStringLiteral("3366"));
    QCOMPARE(ui->editUser->text(), QStringLiteral("tarvo"));
    QCOMPARE(ui->editSchema->text(), QStringLiteral("tarvo"));
    // A test against the private server: connected, schema missing, refused.
    ui->editHost->setText(QStringLiteral("127.0.0.1"));
    ui->editPort->setText(QString::number(server.port));
    ui->editUser->setText(server.user);
    ui->editPass->setText(server.password);
    ui->editSchema->setText(m_db.databaseName());
    // The three outcomes differ in where they stop: at a full connection, at a server without the
    // named schema, and at a refused login.
    const struct { QString schema; QString password; QString text; } cases[] = {
        {m_db.databaseName(), server.password, QStringLiteral("Pripojenie k databáze je OK")},
        {QStringLiteral("no_such_schema"), server.password, QStringLiteral("Pripojenie je OK, ale databázová schéma neexistuje!")},
        {m_db.databaseName(), QStringLiteral("wrong"), QStringLiteral("Pripojenie k databáze zlyhalo!")}};
    for (const auto &c : cases) {
        ui->editSchema->setText(c.schema);
        ui->editPass->setText(c.password);
        ui->butTestConnect->click();
        QCOMPARE(ui_.messages.last().text, c.text);
        QCOMPARE(ui_.messages.last().title, QStringLiteral("Tarvo - overenie databázovej prípojky"));
        // Whatever the outcome of the test, the connection may still be saved.
        QVERIFY(ui->butSave->isEnabled());
        // The tested connection stays registered, closed, until the next test replaces it.
        const QSqlDatabase tested = QSqlDatabase::database(QStringLiteral("FormOptions::on_butTestConnect_clicked"), false);
        // The false argument keeps database() from opening the connection it returns; otherwise
        // this look at it would change the very state that is checked.
        QVERIFY(tested.isValid() && !tested.isOpen());
        // The third round has another password than the second, so a connection left over from the
        // round before would be caught here.
        QCOMPARE(tested.password(), c.password);
    }
    // Three tested connections and still an empty file: testing does not store what was typed.
    QVERIFY(ini.allKeys().isEmpty());
    // Saved, no restart: the default user is not written, another password is.
    ui->editUser->setText(QStringLiteral("tarvo"));
    ui->editPass->setText(QStringLiteral("p4ss"));
    // The question asked after saving is about the restart; No leaves the form open with its
    // button enabled.
    ui_.buttonAnswers << QMessageBox::No;
    ui->butSave->click();
    QVERIFY(ui->butSave->isEnabled());
    QCOMPARE(ini.value(QStringLiteral("DB/host")).toString(), QStringLiteral("127.0.0.1"));
    QCOMPARE(ini.value(QStringLiteral("DB/port")).toInt(), server.port);
    QVERIFY(!ini.contains(QStringLiteral("DB/user")));
    QCOMPARE(ini.value(QStringLiteral("DB/pass")).toString(), QStringLiteral("p4ss"));
}

void TstFormOptions::limitedAdministrator()
{
    // MainAdminOnServer would give full rights, so the service layer is replaced here directly.
    ServerHere services;
    ServiceControl::setInstance(&services);
    curAdmin.status = 1;
    // The id is that of the main administrator; what limits this one is status 1 alone.
    curAdminId = 1;
    QSettings ini(m_dir.filePath(QStringLiteral("tarvo.ini")), QSettings::IniFormat);
    FormOptions form(&ini, nullptr, nullptr, {{QStringLiteral("pageNo"), 2}});
    // Two ways of refusing are checked: settings stay visible but disabled, while buttons that
    // would act on the server or the database are hidden.
    QVERIFY(!form.form()->groupBox_nginx->isEnabled());
    QVERIFY(!form.form()->butRefreshNginx->isEnabled());
    QVERIFY(!form.form()->gboxAutoBackup->isEnabled());
    QVERIFY(form.form()->butRestoreDB->isHidden());
    QVERIFY(form.form()->butRealOperation->isHidden());
    QVERIFY(form.form()->butMysqlStart->isHidden() && form.form()->butApacheInstall->isHidden());
    ServiceControl::setInstance(nullptr);
    // The same form moves to the database page, where the limits have to hold as well.
    form.form()->list->setCurrentRow(1);
    QVERIFY(form.form()->butSave->isHidden());
    QVERIFY(form.form()->butTestConnect->isHidden());
    QVERIFY(!form.form()->editHost->isEnabled());
    QVERIFY(!form.form()->editPass->isEnabled());
    // Full rights again for the tests that follow; mailPage builds its form without setting a
    // status.
    curAdmin.status = 2;
}

void TstFormOptions::mailPage()
{
    RecordingUiServices ui_;
    QSettings ini(m_dir.filePath(QStringLiteral("tarvo.ini")), QSettings::IniFormat);
    FormOptions form(&ini, nullptr, nullptr, {{QStringLiteral("pageNo"), 4}});
    Ui::FormOptions *ui = form.form();
    // A real size, since a picture of the form may be saved further down.
    form.resize(1000, 640);
    form.show();

    // The blanks on both sides have to be gone in the stored value.
    ui->editGlobalEmail->setText(QStringLiteral("  dochadzka@firma.sk "));
    // setText() does not count as the end of an edit, so the signal that makes the form store the
    // address is sent by hand.
    emit ui->editGlobalEmail->editingFinished();
    QCOMPARE(var(QStringLiteral("globalEmail")).toString(), QStringLiteral("dochadzka@firma.sk"));
    // The program-wide copy changes together with the stored row, so the new sender holds without
    // a restart.
    QCOMPARE(TarvoGlobals::emailSender, QStringLiteral("dochadzka@firma.sk"));
    // The field's hints name the address used when it is left empty: the built-in one, not the
    // address stored now.
    {
        // A second form, built while another address is stored, so a hint taken from the stored
        // value would differ from the built-in one.
        FormOptions shown(&ini, nullptr, nullptr, {{QStringLiteral("pageNo"), 4}});
        const QString builtin = BuiltinAddresses::mailSender();
        QCOMPARE(shown.form()->editGlobalEmail->placeholderText(), builtin);
        QVERIFY(shown.form()->editGlobalEmail->toolTip().endsWith(QStringLiteral("použije sa adresa ") + builtin + '.'));
        QCOMPARE(shown.form()->label_52->toolTip(), shown.form()->editGlobalEmail->toolTip());
    }

    ui->comboMailingType->setCurrentIndex(1);
    emit ui->comboMailingType->activated(1);
    QCOMPARE(var(QStringLiteral("mailingType")).toInt(), 1);
    // Type 1 sends through a server, which opens the group that was closed for type 0.
    QVERIFY(ui->groupBoxSmtp->isEnabled());

    // Typed key by key, which emits textEdited and so enables the save button.
    QTest::keyClicks(ui->editSmtpHost, QStringLiteral("smtp.firma.sk"));
    QVERIFY(ui->butSaveSmtp->isEnabled());
    ui->spinSmtpPort->setValue(587);
    QTest::keyClicks(ui->editSmtpUser, QStringLiteral("posta"));
    ui->editSmtpPass->setText(QStringLiteral("heslo-ľ"));
    // setText() emits textChanged but not textEdited. The signal is sent by hand so that the form
    // takes the new password as typed by the user.
    emit ui->editSmtpPass->textEdited(ui->editSmtpPass->text());
    ui->comboSmtpType->setCurrentIndex(2);
    ui->comboSmtpMethod->setCurrentIndex(1);
    ui->cbMailUseReplyTo->click();
    ui->butSaveSmtp->click();
    QCOMPARE(ui_.messages.size(), 1);
    QCOMPARE(ui_.messages.first().title, QStringLiteral("Uložiť nastavenia SMTP"));
    // The combo boxes are stored by index, so the third encryption entry is "2" and the second
    // method "1". The password is stored as the Base64 of its UTF-8 bytes; it sits at index 3 of
    // this list and is used again below.
    const QList<QPair<QString, QString>> expected{{QStringLiteral("smtpHost"), QStringLiteral("smtp.firma.sk")},
                                                  {QStringLiteral("smtpPort"), QStringLiteral("587")},
                                                  {QStringLiteral("smtpUser"), QStringLiteral("posta")},
                                                  {QStringLiteral("smtpPass"), QString::fromLatin1(QStringLiteral("heslo-ľ").toUtf8().toBase64())},
                                                  {QStringLiteral("smtpType"), QStringLiteral("2")},
                                                  {QStringLiteral("smtpMethod"), QStringLiteral("1")},
                                                  {QStringLiteral("mailingUseReplyTo"), QStringLiteral("1")}};
    for (const auto &e : expected)
        QCOMPARE(var(e.first).toString(), e.second);
    // Saving ends the edit: the button goes off until something changes again.
    QVERIFY(!ui->butSaveSmtp->isEnabled());

    // Shown again after a refresh: the password in its masked field, never in the log; an
    // untouched field saves it again.
    {
        // Lives to the end of the block, so just the refresh and the second save are watched.
        LogLines log;
        form.refreshData(4);
        QCOMPARE(ui->editSmtpPass->text(), QStringLiteral("heslo-ľ"));
        QCOMPARE(ui->editSmtpPass->echoMode(), QLineEdit::Password);
        QVERIFY(ui->editSmtpPass->displayText() != ui->editSmtpPass->text());
        QCOMPARE(ui->spinSmtpPort->value(), 587);
        QVERIFY(!ui->butSaveSmtp->isEnabled());
        // The port is changed alone. The save then has to write the password back from a field
        // nobody touched since it was loaded.
        ui->spinSmtpPort->setValue(465);
        QVERIFY(ui->butSaveSmtp->isEnabled());
        ui->butSaveSmtp->click();
        // Both forms are looked for: the password as typed and its Base64 text.
        QVERIFY(!log.mention(QStringLiteral("heslo-ľ")) && !log.mention(expected.at(3).second));
    }
    QCOMPARE(var(QStringLiteral("smtpPort")).toInt(), 465);
    QCOMPARE(var(QStringLiteral("smtpPass")).toString(), expected.at(3).second);
    QVERIFY(screenshot(form, QStringLiteral("settings-mail.png")));

    // Saving the field empty removes the password.
    ui->editSmtpPass->clear();
    emit ui->editSmtpPass->textEdited(QString());
    ui->butSaveSmtp->click();
    // Passes for an empty value as well as for a removed row, since an invalid QVariant converts
    // to an empty string.
    QVERIFY(var(QStringLiteral("smtpPass")).toString().isEmpty());
    form.refreshData(4);
    QVERIFY(ui->editSmtpPass->text().isEmpty());
    // A stored value is read up to its first zero byte.
    QSqlQuery q(m_db);
    // The length is given because a C string would end at the zero: 5 letters, the zero and 6
    // letters make 12 bytes. Base64 carries the zero byte through the text column, and it holds no
    // quote that could end the SQL literal.
    QVERIFY(q.exec(QStringLiteral("UPDATE vars SET value = '%1' WHERE name = 'smtpPass'")
                       .arg(QString::fromLatin1(QByteArray("tajne\0zvysok", 12).toBase64()))));
    form.refreshData(4);
    QCOMPARE(ui->editSmtpPass->text(), QStringLiteral("tajne"));
}

void TstFormOptions::testMail()
{
    RecordingUiServices ui_;
    // The id that is expected in the mail's aid column below.
    curAdminId = 1;
    // The argument is the sender, found again in the `from` column.
    DialogSendTestEmail dialog(QStringLiteral("tarvo@firma.sk"));
    Ui::DialogSendTestEmail *ui = dialog.form();
    QCOMPARE(ui->editSubject->text(), QStringLiteral("Testovací e-mail"));
    QTest::keyClicks(ui->editRecipient, QStringLiteral("admin@firma.sk"));
    // A recipient alone is not enough; the button waits for the body as well.
    QVERIFY(!ui->butSend->isEnabled());
    ui->editBody->setPlainText(QStringLiteral("Skúška"));
    QVERIFY(ui->butSend->isEnabled());
    // Without a subject nothing is queued.
    ui->editSubject->clear();
    // The subject is not among the conditions of the button; it is looked at when the button is
    // clicked, which is why the next click has to be refused with a message.
    QVERIFY(ui->butSend->isEnabled());
    ui->butSend->click();
    QCOMPARE(ui_.messages.last().text, QStringLiteral("E-mail nebol vytvorený!"));
    QSqlQuery q(m_db);
    QVERIFY(q.exec(QStringLiteral("SELECT COUNT(*) FROM emails")) && q.next());
    // The table is read itself: a mail queued in spite of the message would show up here.
    QCOMPARE(q.value(0).toInt(), 0);
    // The dialog stays usable after the refusal, and the same dialog then sends with a subject.
    QVERIFY(ui->butSend->isEnabled());
    ui->editSubject->setText(QStringLiteral("Test"));
    ui->butSend->click();
    // The dialog was not run with exec(); the click that queued the mail has set the result.
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(q.exec(QStringLiteral("SELECT type, `from`, `to`, subject, body, aid, uid FROM emails")) && q.next());
    QCOMPARE(q.value(0).toString(), QStringLiteral("T"));
    QCOMPARE(q.value(1).toString(), QStringLiteral("tarvo@firma.sk"));
    QCOMPARE(q.value(2).toString(), QStringLiteral("admin@firma.sk"));
    QCOMPARE(q.value(3).toString(), QStringLiteral("Test"));
    // Read as raw bytes and decoded as UTF-8, so the accented letters are checked in the form they
    // are stored in.
    QCOMPARE(QString::fromUtf8(q.value(4).toByteArray()), QStringLiteral("Skúška"));
    QCOMPARE(q.value(5).toInt(), 1);
    // The mail belongs to an administrator and to no person, so the column holds NULL and not 0.
    QVERIFY(q.value(6).isNull());
    // The text goes on with the number of the new row, which is not fixed, so just the beginning
    // is compared.
    QVERIFY(ui_.messages.last().text.startsWith(QStringLiteral("E-mail bol zaradený do fronty na odoslanie pod ID ")));
}

void TstFormOptions::backupDays_data()
{
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<int>("mask");
    // Row r stands for the bit 2^r, counted from Monday: Monday gives 1 and Friday, row 4, gives
    // 16, together 17. Sunday is row 6 and gives 64; all seven add up to 127.
    QTest::newRow("Monday and Friday") << QList<int>{0, 4} << 17;
    QTest::newRow("every day") << QList<int>{0, 1, 2, 3, 4, 5, 6} << 127;
    QTest::newRow("Sunday") << QList<int>{6} << 64;
}

void TstFormOptions::backupDays()
{
    QFETCH(QList<int>, rows);
    QFETCH(int, mask);
    // The rows of this test run one after another on the same table. Without the deletion the days
    // of the row before would still be ticked and add to the mask.
    QSqlQuery(m_db).exec(QStringLiteral("DELETE FROM vars WHERE name = 'maintenance.backup.days'"));
    QSettings ini(m_dir.filePath(QStringLiteral("days.ini")), QSettings::IniFormat);
    FormOptions form(&ini, nullptr, nullptr, {{QStringLiteral("pageNo"), 2}});
    // The cast gives null for a model of another class, which the next check reports before the
    // model is used.
    auto *model = qobject_cast<QStandardItemModel *>(form.form()->daysList->model());
    QVERIFY(model);
    QCOMPARE(model->item(0)->text(), QStringLiteral("Pondelok"));
    // No save button is involved: each change of a tick is stored, so after the loop the mask is
    // complete. For Monday and Friday it passes through 1 and ends at 17.
    for (int row : rows)
        model->item(row)->setCheckState(Qt::Checked);
    QCOMPARE(var(QStringLiteral("maintenance.backup.days")).toInt(), mask);
    // Read back by a new form.
    FormOptions again(&ini, nullptr, nullptr, {{QStringLiteral("pageNo"), 2}});
    auto *back = qobject_cast<QStandardItemModel *>(again.form()->daysList->model());
    // All seven days are compared, so a day too many fails just like a missing one.
    for (int i = 0; i < 7; ++i)
        QCOMPARE(back->item(i)->checkState() == Qt::Checked, rows.contains(i));
}

// The backup days follow a live change of language (their choice is not written again), and
// at every width of their list each row of days is shown: the list is as high as the rows it
// wraps its items into.
void TstFormOptions::backupDaysWholeInEachLanguage()
{
    // 65 is 1 + 64: Monday and Sunday, the first and the last item of the list.
    QSqlQuery(m_db).exec(QStringLiteral("REPLACE INTO vars (name, value) VALUES ('maintenance.backup.days', '65')"));
    // (the locale comes back also when a check fails)
    const struct Restore
    {
        QLocale locale;
        ~Restore() { QLocale::setDefault(locale); }
    } restore{QLocale()};
    // Set before the form is built, so it starts in a known language whatever the machine uses.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    QSettings ini(m_dir.filePath(QStringLiteral("dayswidth.ini")), QSettings::IniFormat);
    FormOptions form(&ini, nullptr, nullptr, {{QStringLiteral("pageNo"), 2}});
    form.resize(1000, 700);
    form.show();
    // The list needs its real place on the screen before widths and rows can be measured.
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QListView *list = form.form()->daysList;
    QTRY_VERIFY(list->isVisible());
    auto *model = qobject_cast<QStandardItemModel *>(list->model());
    QVERIFY(model);
    for (const QLocale::Language language : {QLocale::English, QLocale::German, QLocale::Slovak}) {
        const QLocale locale(language);
        QLocale::setDefault(locale);
        QEvent change(QEvent::LanguageChange);
        // Changing the default locale informs no widget. The event does, and sendEvent() delivers
        // it before it returns, so the new names can be checked straight away.
        QApplication::sendEvent(&form, &change);
        const QString tag = QLocale::languageToString(language);
        // QLocale counts days from Monday as 1 to Sunday as 7, the items from 0 to 6. For Slovak
        // the program's own words with a capital letter are expected, not the names of the locale.
        QCOMPARE(model->item(0)->text(), language == QLocale::Slovak ? QStringLiteral("Pondelok") : locale.dayName(1));
        QCOMPARE(model->item(6)->text(), language == QLocale::Slovak ? QStringLiteral("Nedeľa") : locale.dayName(7));
        // Putting new names into the items also changes the model. The mask has to stay 65, so
        // this must not be taken for a choice of the user.
        QCOMPARE(var(QStringLiteral("maintenance.backup.days")).toInt(), 65);
        QVERIFY(model->item(0)->checkState() == Qt::Checked && model->item(6)->checkState() == Qt::Checked);
        int rowsSeen = 0;
        // Every width is tried pixel by pixel, since the point where a day moves to the next row
        // depends on the language and the font.
        for (int width = list->minimumWidth(); width <= 900; ++width) {
            list->resize(width, list->height());
            // The view would otherwise put off its layout to a later event, and the rectangles
            // below would belong to the previous width.
            list->doItemsLayout();
            // Items in one row share the same top edge, so the number of different edges is the
            // number of rows.
            QSet<int> tops;
            for (int r = 0; r < model->rowCount(); ++r) {
                const QRect item = list->visualRect(model->index(r, 0));
                tops.insert(item.top());
                // QRect::bottom() is the last pixel line inside the rectangle, so in a list 60
                // pixels high it may be 59 at most.
                QVERIFY2(item.bottom() < list->viewport()->height(),
                         qPrintable(QStringLiteral("%1 at %2 px: \"%3\" below the list").arg(tag).arg(width).arg(model->item(r)->text())));
            }
            QVERIFY2(list->verticalScrollBar()->maximum() == 0, qPrintable(QStringLiteral("%1 at %2 px").arg(tag).arg(width)));
            // The greatest number of rows over all widths. It proves that the loop met wrapped
            // layouts; if all days fitted in one row throughout, the height checks would show
            // nothing.
            rowsSeen = qMax(rowsSeen, int(tops.size()));
        }
        QVERIFY2(rowsSeen >= 3, qPrintable(tag)); // the narrow widths wrap
    }
}

// A manual backup and a restore from it through the form's dialogs: the tables come back as
// they were; a missing file drops nothing.
void TstFormOptions::backupAndRestore()
{
    TestDb::Server server;
    QVERIFY(TestDb::server(&server));
    // The restore button is offered to this administrator; others find it hidden, as
    // restrictedOperation shows.
    MainAdminOnServer admin;
    QTemporaryDir dir;
    QSettings ini(dir.filePath(QStringLiteral("tarvo.ini")), QSettings::IniFormat);
    storeConnection(ini, server, m_db.databaseName());
    QSqlQuery q(m_db);
    // Tells the versions of the table apart: "before" is in the dump, and later values are written
    // after it.
    QVERIFY(q.exec(QStringLiteral("INSERT INTO vars (name, value) VALUES ('restore.mark', 'before')")));
    auto checksum = [this] {
        QSqlQuery c(m_db);
        // One sum for each of three tables, joined in the order of the statement. A failed query
        // gives an empty string, which is ruled out before the first result is used for a
        // comparison.
        return c.exec(QStringLiteral("CHECKSUM TABLE people, vars, admins")) ? [&c] {
            QStringList sums;
            while (c.next())
                sums << c.value(1).toString();
            return sums.join(QLatin1Char(','));
        }() : QString();
    };
    int restarts = 0;
    // Takes the place of the program's restart, which would end the test; the number of calls is
    // compared at the end of the successful restore.
    FormOptions::restartHandler = [&restarts] { ++restarts; };
    RecordingUiServices ui_;
    FormOptions form(&ini, nullptr, nullptr, {{QStringLiteral("pageNo"), 2}});
    Ui::FormOptions *ui = form.form();
    // The form announces a mode when the work starts and again when it ends, so two signals mean
    // that a backup or restore is over.
    QSignalSpy modes(&form, &FormOptions::databaseModeChanged);
    QVERIFY(ui->butRestoreDB->isEnabled());

    // Backup (the table as dumped: the record of the backup is written after the dump).
    const QString before = checksum();
    QVERIFY(!before.isEmpty());
    // The quote, the semicolon, the blank and the $(x) must arrive in the file's name unchanged,
    // and the same name is used again for the restore.
    const QString file = dir.filePath(QStringLiteral("b'ak; $(x).sql"));
    ui_.fileAnswers << file;
    ui->butBackupDB->click();
    // The dump is made while the event loop runs. The macro keeps that loop going and waits up to
    // a minute for the second signal.
    QTRY_COMPARE_WITH_TIMEOUT(modes.size(), 2, 60000);
    QCOMPARE(ui_.messages.last().title, QStringLiteral("Záloha databázy"));
    QVERIFY2(QFileInfo(file).isFile(), qPrintable(ui_.messages.last().text));

    // Changed after the backup, then restored: the change is gone.
    QVERIFY(q.exec(QStringLiteral("UPDATE vars SET value = 'after' WHERE name = 'restore.mark'")));
    // With the people gone as well, the restore has to bring back rows of more than one table to
    // reach the old checksums.
    QVERIFY(q.exec(QStringLiteral("DELETE FROM people")));
    // A missing file, an empty one or one of white space only: nothing is dropped.
    for (const auto &[name, create, bytes, says] :
         {std::make_tuple("missing.sql", false, QByteArray(), "sa nedá čítať"),
          std::make_tuple("empty.sql", true, QByteArray(), "je prázdny"),
          std::make_tuple("blank.sql", true, QByteArray(" \r\n\n\t"), "je prázdny"),
          std::make_tuple("long-blank.sql", true, QByteArray(70000, ' ') + "\r\n\t", "je prázdny")}) {
        const QString path = dir.filePath(QString::fromLatin1(name));
        // missing.sql stays a name without a file, which has to be told from a file that exists
        // and is empty.
        if (create) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // The last case writes 70003 bytes of white space, so neither the size of a file nor a
            // look at its beginning is enough to take it for a dump.
            f.write(bytes);
        }
        // Cleared for each file, so an empty list below speaks for this round and not for the one
        // before.
        modes.clear();
        ui_.fileAnswers << path;
        ui_.buttonAnswers << QMessageBox::Yes;
        // The refusal is logged as well as shown.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(QString::fromUtf8(says))));
        ui->butRestoreDB->click();   // the backup is recent: no backup question
        QVERIFY2(ui_.messages.last().icon == QMessageBox::Critical, name);
        QVERIFY2(ui_.messages.last().text.startsWith(QStringLiteral("Obnova databázy zlyhala!")), name);
        QVERIFY2(ui_.messages.last().text.contains(QString::fromUtf8(says)), qPrintable(ui_.messages.last().text));
        // No mode was announced, so the refusal came before the database was taken out of use.
        QVERIFY2(modes.isEmpty(), name);
        // The value written after the backup is still there: nothing was dropped and nothing
        // loaded.
        QCOMPARE(var(QStringLiteral("restore.mark")).toString(), QStringLiteral("after"));
        QVERIFY(ui->butRestoreDB->isEnabled());
    }

    // The database cannot be prepared (a name the drop refuses): the restore ends, the button
    // that started it stays, and the page loads again.
    ini.setValue(QStringLiteral("DB/dbName"), QStringLiteral("no`such db"));
    modes.clear();
    // The pointer turns null when the button is deleted, which a plain pointer would not show.
    const QPointer<QPushButton> restoreButton = ui->butRestoreDB;
    ui_.fileAnswers << file;
    ui_.buttonAnswers << QMessageBox::Yes << QMessageBox::Ok << QMessageBox::No;   // confirm, failure, no retry
    ui->butRestoreDB->click();
    // Carries out the deletions put off with deleteLater(). A button that had been given up for
    // deletion would be gone by the check below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Unlike the refused files, this attempt did begin, so the mode is entered and left again
    // although it failed.
    QCOMPARE(modes.size(), 2);
    // The whole list is searched because another question follows the failure and is then the last
    // message.
    QVERIFY(ui_.texts().contains(QStringLiteral("Obnova databázy zlyhala!\n\nChybová hláška:Databázu sa nepodarilo "
                                                "pripraviť na obnovu.")));
    QVERIFY(restoreButton);
    QVERIFY(restoreButton->isEnabled() && !restoreButton->isHidden());
    // Reloading the page must find the button alive and enabled, as it did before the failed
    // attempt.
    form.refreshData(FormOptions::PageServer);
    QVERIFY(restoreButton->isEnabled());
    QCOMPARE(var(QStringLiteral("restore.mark")).toString(), QStringLiteral("after"));
    // Back to the real database for the restore that has to succeed.
    storeConnection(ini, server, m_db.databaseName());

    modes.clear();
    ui_.fileAnswers << file;
    // One answer is enough: the backup made above is recent, so the question about a backup does
    // not come.
    ui_.buttonAnswers << QMessageBox::Yes;
    ui->butRestoreDB->click();
    QTRY_COMPARE_WITH_TIMEOUT(modes.size(), 2, 120000);
    // The first signal carries the mode that was entered. The second signal, waited for above,
    // marks its end.
    QCOMPARE(modes.at(0).at(0).value<Tarvo::DatabaseMode>(), Tarvo::DatabaseMode(Tarvo::DatabaseMode::Restore));
    QVERIFY2(ui_.messages.last().text.startsWith(QStringLiteral("Obnova databázy bola úspešná.")),
             qPrintable(ui_.messages.last().text));
    // A successful restore asks for one restart; the refused and failed attempts before it asked
    // for none.
    QCOMPARE(restarts, 1);
    QCOMPARE(var(QStringLiteral("restore.mark")).toString(), QStringLiteral("before"));
    // Equal for vars too: the record of the backup was written after the dump and has gone with
    // the restored table.
    QCOMPARE(checksum(), before);
    // (the database the file was loaded into first is gone)
    QVERIFY(q.exec(QStringLiteral("SELECT COUNT(*) FROM information_schema.schemata WHERE schema_name = '%1_restorecheck'")
                       .arg(m_db.databaseName())) && q.next());
    QCOMPARE(q.value(0).toInt(), 0);

    // A dump made with --databases of this database (its own CREATE DATABASE and USE): the first
    // load skips it, and it is restored.
    const QString named = dir.filePath(QStringLiteral("named.sql"));
    {
        QFile in(file), out(named);
        QVERIFY(in.open(QIODevice::ReadOnly) && out.open(QIODevice::WriteOnly));
        // The two statements name the test's own database and are put in front of the dump made
        // above, so the rest of the file is known to be loadable.
        out.write(QStringLiteral("CREATE DATABASE IF NOT EXISTS `%1`;\n\nUSE `%1`;\n").arg(m_db.databaseName()).toUtf8());
        out.write(in.readAll());
    }
    QVERIFY(q.exec(QStringLiteral("UPDATE vars SET value = 'named' WHERE name = 'restore.mark'")));
    {
        FormOptions named_(&ini, nullptr, nullptr, {{QStringLiteral("pageNo"), 2}});
        QSignalSpy namedModes(&named_, &FormOptions::databaseModeChanged);
        ui_.fileAnswers << named;
        // The restored vars no longer hold the record of the backup, so the form asks about one
        // first and two answers are needed, in this order.
        ui_.buttonAnswers << QMessageBox::No << QMessageBox::Yes;   // no backup first, confirm
        named_.form()->butRestoreDB->click();
        QTRY_COMPARE_WITH_TIMEOUT(namedModes.size(), 2, 120000);
        QVERIFY2(ui_.messages.last().text.startsWith(QStringLiteral("Obnova databázy bola úspešná.")),
                 qPrintable(ui_.messages.last().text));
        QCOMPARE(var(QStringLiteral("restore.mark")).toString(), QStringLiteral("before"));
        QCOMPARE(checksum(), before);
    }

    // A database whose name leaves no room for the first load's own (as one the user has no right
    // beside): the file is restored as before, dropped and then loaded.
    const QString longName = (m_db.databaseName() + QStringLiteral("_restore_without_check_")).leftJustified(60, QLatin1Char('x'));
    // The name is padded to 60 characters. The 13 of "_restorecheck" would make 73, past MySQL's
    // limit of 64 for a database name, so the database for the first load cannot be created.
    QVERIFY(q.exec(QStringLiteral("CREATE DATABASE `%1`").arg(longName)));
    ini.setValue(QStringLiteral("DB/dbName"), longName);
    // (the program as started again after the restore: it asks for a backup first)
    FormOptions again(&ini, nullptr, nullptr, {{QStringLiteral("pageNo"), 2}});
    QSignalSpy againModes(&again, &FormOptions::databaseModeChanged);
    QVERIFY(again.form()->butRestoreDB->isEnabled());
    ui_.fileAnswers << file;
    ui_.buttonAnswers << QMessageBox::No << QMessageBox::Yes;
    // ignoreMessage() also fails the test when the warning does not come, so it proves that the
    // restore went the way without a first load.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("restored without it")));
    again.form()->butRestoreDB->click();
    QTRY_COMPARE_WITH_TIMEOUT(againModes.size(), 2, 120000);
    QVERIFY2(ui_.messages.last().text.startsWith(QStringLiteral("Obnova databázy bola úspešná.")),
             qPrintable(ui_.messages.last().text));
    // The table is named together with its database, because this connection still works in the
    // test's own one.
    QVERIFY(q.exec(QStringLiteral("SELECT value FROM `%1`.vars WHERE name = 'restore.mark'").arg(longName)) && q.next());
    QCOMPARE(q.value(0).toString(), QStringLiteral("before"));
    QVERIFY(q.exec(QStringLiteral("DROP DATABASE `%1`").arg(longName)));
    // The default connection is a session of its own, so the current database is set back there
    // and not through the query on m_db.
    QSqlQuery(QSqlDatabase::database()).exec(QStringLiteral("USE `%1`").arg(m_db.databaseName()));
    storeConnection(ini, server, m_db.databaseName());
    // The handler refers to a counter on this function's stack and must be gone before the
    // function returns.
    FormOptions::restartHandler = nullptr;
}

// The restore asks in warning boxes: whether to back up first (Yes the default), then whether the
// database is to be replaced (No the default). No, then the confirmation's default, drop nothing.
void TstFormOptions::restoreQuestionsWarn()
{
    TestDb::Server server;
    QVERIFY(TestDb::server(&server));
    MainAdminOnServer admin;
    QTemporaryDir dir;
    QSettings ini(dir.filePath(QStringLiteral("tarvo.ini")), QSettings::IniFormat);
    storeConnection(ini, server, m_db.databaseName());
    QSqlQuery q(m_db);
    // Without a record of a backup the form asks its first question, which is what this test is
    // about.
    QVERIFY(q.exec(QStringLiteral("DELETE FROM vars WHERE name LIKE 'lastBackup.%'")));
    QVERIFY(q.exec(QStringLiteral("REPLACE INTO vars (name, value) VALUES ('restore.mark', 'kept')")));
    const QString file = dir.filePath(QStringLiteral("backup.sql"));
    QFile dump(file);
    QVERIFY(dump.open(QIODevice::WriteOnly));
    // If this were loaded, it would empty vars and the mark with it, so the mark tells whether the
    // file was carried out.
    dump.write("DELETE FROM vars;\n");
    // Closed here so that the content is on disk when the form reads the file.
    dump.close();
    RecordingUiServices ui_;
    FormOptions form(&ini, nullptr, nullptr, {{QStringLiteral("pageNo"), 2}});
    QSignalSpy modes(&form, &FormOptions::databaseModeChanged);
    // Just one answer is queued. The second question finds the queue empty and gets its own
    // default, No, which is the answer of a user who simply presses Enter.
    ui_.buttonAnswers << QMessageBox::No;   // no backup first
    ui_.fileAnswers << file;
    form.form()->butRestoreDB->click();
    // Exactly two boxes: the offer of a backup and the confirmation, with the choice of the file
    // between them.
    QCOMPARE(ui_.messages.size(), 2);
    const RecordingUiServices::Message ask = ui_.messages.at(0);
    const RecordingUiServices::Message confirm = ui_.messages.at(1);
    QCOMPARE(ask.icon, QMessageBox::Warning);
    QCOMPARE(ask.defaultButton, QMessageBox::Yes);
    QCOMPARE(ask.title, QStringLiteral("Obnoviť databázu zo zálohy"));
    QVERIFY2(ask.text.startsWith(QStringLiteral("Pred obnovením databázy zo zálohy")), qPrintable(ask.text));
    QCOMPARE(confirm.icon, QMessageBox::Warning);
    QCOMPARE(confirm.defaultButton, QMessageBox::No);
    // The confirmation names the chosen file, so the user sees what is about to replace the
    // database.
    QVERIFY2(confirm.text.contains(QStringLiteral("'%1'").arg(file)), qPrintable(confirm.text));
    QVERIFY(modes.isEmpty());
    // A declined restore leaves the button ready for another try.
    QVERIFY(form.form()->butRestoreDB->isEnabled());
    QCOMPARE(var(QStringLiteral("restore.mark")).toString(), QStringLiteral("kept"));
}

// A file the database client cannot load, confirmed: the database keeps its tables and rows, the
// failure is shown, and no older backup is offered in its place.
void TstFormOptions::restoreOfNoDumpDropsNothing()
{
    TestDb::Server server;
    QVERIFY(TestDb::server(&server));
    MainAdminOnServer admin;
    QTemporaryDir dir;
    QSettings ini(dir.filePath(QStringLiteral("tarvo.ini")), QSettings::IniFormat);
    storeConnection(ini, server, m_db.databaseName());
    QSqlQuery q(m_db);
    QVERIFY(q.exec(QStringLiteral("REPLACE INTO vars (name, value) VALUES ('restore.mark', 'kept')")));
    // A backup just made (no question before the restore) and known by its file.
    QVERIFY(q.exec(QStringLiteral("REPLACE INTO vars (name, value) VALUES ('lastBackup.time', '%1'), "
                                  "('lastBackup.file', 'older.sql')").arg(QDateTime::currentSecsSinceEpoch())));
    int restarts = 0;
    FormOptions::restartHandler = [&restarts] { ++restarts; };
    // The handler refers to the counter above. Declared after it, the guard runs before the
    // counter goes, on every way out of the function.
    auto resetRestart = qScopeGuard([] { FormOptions::restartHandler = nullptr; });
    // -1 marks a failed query, which cannot be mistaken for a number of tables.
    const auto tables = [this] {
        QSqlQuery c(m_db);
        c.exec(QStringLiteral("SELECT COUNT(*) FROM information_schema.tables WHERE table_schema = DATABASE()"));
        return c.next() ? c.value(0).toInt() : -1;
    };
    const int before = tables();
    // Makes sure that the schema is really there, so that equal counts later mean tables that were
    // kept.
    QVERIFY(before > 10);
    // Counts what is left of the database into which a file is loaded first. It has to be 0 after
    // a failure too.
    const auto checkDatabases = [this] {
        QSqlQuery c(m_db);
        c.exec(QStringLiteral("SELECT COUNT(*) FROM information_schema.schemata WHERE schema_name = '%1_restorecheck'")
                   .arg(m_db.databaseName()));
        return c.next() ? c.value(0).toInt() : -1;
    };
    // (a dump of another database, with its own USE: refused before anything is loaded, below)
    const QString other = m_db.databaseName() + QStringLiteral("_other");
    const QByteArray otherDump = QStringLiteral("CREATE DATABASE IF NOT EXISTS `%1`;\nUSE `%1`;\nCREATE TABLE t_other (a INT);\n")
                                     .arg(other).toUtf8();
    // Three ways to be no dump: a file with no SQL at all, one that creates a table and a row
    // before its third statement fails, and one that runs without an error but creates no table.
    // The second would leave t_half behind if it were loaded straight into the database.
    for (const auto &[name, bytes] : {std::make_pair("garbage.sql", QByteArray("this is no dump;\n")),
                                      std::make_pair("half.sql", QByteArray("CREATE TABLE t_half (a INT);\n"
                                                                            "INSERT INTO t_half VALUES (1);\nnot SQL;\n")),
                                      std::make_pair("notables.sql", QByteArray("SELECT 1;\n"))}) {
        // This file passes the client, so its failure has to come from the check for tables, with
        // a message of its own.
        const bool loads = bytes == QByteArray("SELECT 1;\n");
        const QString file = dir.filePath(QString::fromLatin1(name));
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();
        RecordingUiServices ui_;
        FormOptions form(&ini, nullptr, nullptr, {{QStringLiteral("pageNo"), 2}});
        QSignalSpy modes(&form, &FormOptions::databaseModeChanged);
        ui_.fileAnswers << file;
        ui_.buttonAnswers << QMessageBox::Yes << QMessageBox::Ok << QMessageBox::Yes;   // confirm, failure, an older backup
        // Expected just for the files the client rejects; ignoreMessage() would fail the round if
        // the warning stayed out.
        if (!loads)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^DBRestorer")));
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("^FormOptions::restorerFinished - result:")));
        form.form()->butRestoreDB->click();
        // The failure is found while the file is loaded, so here the mode is entered and left,
        // unlike with the dump of another database below.
        QTRY_COMPARE_WITH_TIMEOUT(modes.size(), 2, 60000);
        QVERIFY2(ui_.messages.last().icon == QMessageBox::Critical, name);
        QVERIFY2(ui_.messages.last().text.startsWith(QStringLiteral("Obnova databázy zlyhala!")), name);
        if (loads)
            QVERIFY2(ui_.messages.last().text.contains(QStringLiteral("nevytvoril v databáze žiadnu tabuľku")),
                     qPrintable(ui_.messages.last().text));
        // All titles are searched, not just the last. The third answer in the queue is Yes, so an
        // offer of the older backup would have been accepted and a second restore begun.
        for (const RecordingUiServices::Message &m : qAsConst(ui_.messages))
            QVERIFY2(m.title != QStringLiteral("Obnoviť databázu z poslednej zálohy"), name);
        // A table more would be t_half, a table fewer a dropped one; both would show in the count.
        QCOMPARE(tables(), before);
        QCOMPARE(checkDatabases(), 0);
        QCOMPARE(var(QStringLiteral("restore.mark")).toString(), QStringLiteral("kept"));
        // The restart belongs to a restore that succeeded.
        QCOMPARE(restarts, 0);
        QVERIFY(form.form()->butRestoreDB->isEnabled());
    }
    // Refused before anything is loaded.
    const QString otherFile = dir.filePath(QStringLiteral("other.sql"));
    {
        QFile f(otherFile);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The dump is well-formed SQL, so what has to stop it is the name in its USE and not a
        // loading error.
        f.write(otherDump);
    }
    RecordingUiServices ui_;
    FormOptions form(&ini, nullptr, nullptr, {{QStringLiteral("pageNo"), 2}});
    QSignalSpy modes(&form, &FormOptions::databaseModeChanged);
    ui_.fileAnswers << otherFile;
    ui_.buttonAnswers << QMessageBox::Yes;
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("obnovuje inú databázu")));
    form.form()->butRestoreDB->click();
    // No change of mode: the file was turned down from its content, before any work on the server.
    QVERIFY(modes.isEmpty());
    QVERIFY2(ui_.messages.last().text.contains(QStringLiteral("obnovuje inú databázu (%1)").arg(other)),
             qPrintable(ui_.messages.last().text));
    QCOMPARE(tables(), before);
    // The dump begins by creating the other database; its absence shows that not even the first
    // statement was run.
    QVERIFY(q.exec(QStringLiteral("SELECT COUNT(*) FROM information_schema.schemata WHERE schema_name = '%1'").arg(other)) && q.next());
    QCOMPARE(q.value(0).toInt(), 0);
    QCOMPARE(var(QStringLiteral("restore.mark")).toString(), QStringLiteral("kept"));
}

void TstFormOptions::programControls_data()
{
    // The columns of a row: the control's object name, the input for setControl(), the key, the
    // text expected in the store, and whether the key lives in the ini file or in the vars table.
    QTest::addColumn<QString>("control");
    QTest::addColumn<QVariant>("input");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("ini");
    const QDate day(2026, 3, 2);
    // Intervals are stored in seconds and not as the index of the entry: the fourth entry means 15
    // minutes, 15 * 60 = 900.
    QTest::newRow("day issues every 15 min") << "comboDayIssuesInterval" << QVariant(3) << "dayIssuesInterval" << "900" << false;
    QTest::newRow("day issues off") << "comboDayIssuesInterval" << QVariant(0) << "dayIssuesInterval" << "0" << false;
    QTest::newRow("recalculation 15 s") << "comboAutoCalc" << QVariant(1) << "AutoCalcInterval" << "15" << false;
    // At once is stored as -1, a value no real interval can have.
    QTest::newRow("recalculation at once") << "comboAutoCalc" << QVariant(0) << "AutoCalcInterval" << "-1" << false;
    QTest::newRow("recalculation 1 min") << "comboAutoCalc" << QVariant(2) << "AutoCalcInterval" << "60" << false;
    QTest::newRow("presence detail") << "cbPresenceDetail" << QVariant() << "presenceDetail" << "1" << false;
    QTest::newRow("mandatory note") << "cbDetailForceNote" << QVariant() << "attendanceDetail.forceNote" << "1" << false;
    // The five panels share one number with a bit for each, 31 when all are on. Clicking this box
    // takes 16 away and leaves 15; the requests panel in the next row is worth 2 and leaves 29.
    QTest::newRow("presence panel off") << "cbHomePanelPresence" << QVariant() << "homePanels" << "15" << false;
    QTest::newRow("request panel off") << "cbHomePanelRequests" << QVariant() << "homePanels" << "29" << false;
    // A time of day is stored as seconds from midnight: 8 * 3600 + 30 * 60 = 30600.
    QTest::newRow("accept limit") << "timeEditDetailLimitAccept" << QVariant(QTime(8, 30)) << "attendanceDetail.acceptLimit" << "30600" << false;
    // The date is stored as the start of that day in local time, so the expected number is
    // computed on the machine and not written out.
    QTest::newRow("ignore date") << "dateDaysCheck" << QVariant(day) << "dayIssuesDate"
                                 << QString::number(day.startOfDay().toSecsSinceEpoch()) << false;
    // This row and the next go to the ini file: the refresh interval belongs to the workstation's
    // settings and not to the shared table.
    QTest::newRow("refresh every minute") << "comboArInterval" << QVariant(4) << "GUI/autoRefresh" << "60" << true;
    QTest::newRow("refresh off") << "comboArInterval" << QVariant(0) << "GUI/autoRefresh" << "0" << true;
    QTest::newRow("seconds") << "comboSecondPrecision" << QVariant(1) << "global/secondPrecision" << "1" << true;
    // The second entry is the default, so the first one has to be chosen to store anything
    // different.
    QTest::newRow("chart on the day") << "comboDailyChart" << QVariant(0) << "GUI/centerChartToShift" << "false" << true;
    QTest::newRow("bulk reset") << "cbBulkResetSaldo" << QVariant() << "closure.bulkResetNegativeSaldo" << "1" << false;
    // On by default, so one click stores 0; the same holds for the XLSX box below.
    QTest::newRow("continuous closing off") << "cbContinuousClosing" << QVariant() << "closure.continuousClosing" << "0" << false;
    QTest::newRow("no close absence") << "cbNoCloseAbsence" << QVariant() << "closure.noCloseAbsence" << "1" << false;
    QTest::newRow("no close over fund") << "cbNoCloseOverFond" << QVariant() << "closure.noCloseOverFond" << "1" << false;
    QTest::newRow("no close check") << "cbNoClose4Check" << QVariant() << "closure.noClose4Check" << "1" << false;
    QTest::newRow("XLS") << "cbUseXLSX" << QVariant() << "exportUseXLSX" << "0" << false;
    QTest::newRow("daily maximum by the limit") << "rbFund" << QVariant() << "dailyMax" << "1" << false;
    // This button is already chosen when the key is missing. The click still has to store 0, since
    // clicked() is emitted even when the state does not change.
    QTest::newRow("readiness") << "rbRead" << QVariant() << "acardViewWta" << "0" << false;
    QTest::newRow("working-time account") << "rbWta" << QVariant() << "acardViewWta" << "1" << false;
    QTest::newRow("hide pseudo breaks") << "cbReportLimit_HidePseudoInters" << QVariant() << "reportLimit.hidePseudoInters" << "1" << false;
    QTest::newRow("only planned") << "cbReportLimit_onlyPlan" << QVariant() << "reportLimit.onlyPlan" << "1" << false;
    QTest::newRow("branch name") << "cbDochKartaStredisko" << QVariant() << "attenCardBranch" << "1" << false;
    QTest::newRow("font size") << "spinFontSize" << QVariant(8) << "vykazMN.fontSize" << "8" << false;
    QTest::newRow("card flip") << "cbRegisterCardFlip" << QVariant() << "crFlipData" << "1" << false;
    QTest::newRow("card trim") << "spinRegisterCardTrim" << QVariant(6) << "registerCardTrim" << "6" << false;
    QTest::newRow("card trim right") << "comboRegisterCardType" << QVariant(1) << "registerCardTrimType" << "1" << false;
    QTest::newRow("all everywhere") << "cbAllEverywhere" << QVariant() << "allEverywhere" << "1" << false;
    QTest::newRow("web without password") << "cbWebNoPass" << QVariant() << "webLoginWithoutPass" << "1" << false;
    QTest::newRow("web past requests") << "cbWebPastRequest" << QVariant() << "webPastRequest" << "1" << false;
    QTest::newRow("QR with passages") << "comboQR" << QVariant(2) << "generateQR" << "2" << false;
    // The mode in between, detection, is the default and is covered where the loading is tested.
    QTest::newRow("no photo check") << "rbWoCheck" << QVariant() << "faceMode" << "0" << false;
    QTest::newRow("photo verification") << "rbRecognize" << QVariant() << "faceMode" << "2" << false;
    QTest::newRow("interval count") << "cbUseInterColumnCount" << QVariant() << "useInterColumnCount" << "1" << false;
    QTest::newRow("months ahead") << "comboPlusMonths" << QVariant(5) << "attenPlusMonths" << "5" << false;
    QTest::newRow("readiness post-processing") << "cbRPP" << QVariant() << "readinessPostProcess" << "1" << false;
    QTest::newRow("flexible time in shifts") << "cbUseFlexi4Shifts" << QVariant() << "useFlexi4Shifts" << "1" << false;
    QTest::newRow("manual mark") << "cbManualEntrance" << QVariant() << "manualEntrance" << "1" << false;
    QTest::newRow("hide helper breaks") << "cbHidePseudoInters" << QVariant() << "hidePseudoInters" << "1" << false;
    QTest::newRow("group plan") << "comboGroupsPlan" << QVariant(1) << "groupsPlanEnabled" << "1" << false;
    QTest::newRow("saldo on the last day") << "comboMonthSaldo" << QVariant(3) << "attendanceMonthSaldoMode" << "3" << false;
    QTest::newRow("lunch interval") << "cbViewBreakInterval" << QVariant() << "viewBreakInterval" << "1" << false;
    QTest::newRow("lunch created") << "cbCreateBreak" << QVariant() << "autoCreateBreak" << "1" << false;
    QTest::newRow("advanced overtime") << "cbAdvancedOvertime" << QVariant() << "advancedOvertime" << "1" << false;
    // In the ini file a switch is kept as the word "true", in the vars table as "1".
    QTest::newRow("bonus time") << "cbShowBonus" << QVariant() << "GUI/showBonus" << "true" << true;
    QTest::newRow("working-time account on") << "cbWTA" << QVariant() << "wta" << "1" << false;
    QTest::newRow("show readiness") << "cbShowReadiness" << QVariant() << "GUI.showReadiness" << "1" << false;
    QTest::newRow("regions") << "cbRegions" << QVariant() << "enableRegions" << "1" << false;
}

// Each control of the program page against its key, from a state where the key is missing.
void TstFormOptions::programControls()
{
    QFETCH(QString, control);
    QFETCH(QVariant, input);
    QFETCH(QString, key);
    QFETCH(QString, stored);
    QFETCH(bool, ini);
    curAdmin.status = 2;
    RecordingUiServices answers;   // the recalculation question: No
    QSqlQuery q(m_db);
    // Rows for the same control follow one another, so the key left by the row before has to go;
    // the form then starts from the default that the single click counts on.
    q.prepare(QStringLiteral("DELETE FROM vars WHERE name = ?"));
    q.addBindValue(key);
    QVERIFY(q.exec());
    QTemporaryDir dir;
    QSettings settings(dir.filePath(QStringLiteral("tarvo.ini")), QSettings::IniFormat);
    // Built after the deletion, because the controls get their state while the form is built.
    FormOptions form(&settings, nullptr, nullptr);
    QSignalSpy refreshSpy(&form, &FormOptions::arIntervalChanged);
    QSignalSpy calcSpy(&form, &FormOptions::autoCalcIntervalChanged);
    // Found by the object name in the data row. A control renamed in the design makes this null
    // and fails the row.
    QWidget *w = form.findChild<QWidget *>(control);
    QVERIFY(w);
    setControl(w, input);
    const QString value = ini ? settings.value(key).toString() : var(key).toString();
    QCOMPARE(value, stored);
    // The two intervals are also signalled, and with the stored seconds: the fifth refresh entry
    // sends 60 and not 4.
    if (control == QLatin1String("comboArInterval"))
        QCOMPARE(refreshSpy.value(0).value(0).toInt(), stored.toInt());
    if (control == QLatin1String("comboAutoCalc"))
        QCOMPARE(calcSpy.value(0).value(0).toInt(), stored.toInt());
    // Read back by a new form as the control was left (a box as it was clicked to).
    if (!qobject_cast<QAbstractButton *>(w))
        QCOMPARE(controlState(w), input);
    FormOptions again(&settings, nullptr, nullptr);
    // The second form knows the stored value alone, so equal states show that writing and reading
    // agree on its meaning.
    QCOMPARE(controlState(again.findChild<QWidget *>(control)), controlState(w));
    // The row for seconds switches the precision for the whole program. It is switched back after
    // every row so that later forms show times as before.
    Tarvo::setSecondPrecision(false);
}

// Stored values outside the items, the defaults, and loading writes nothing.
void TstFormOptions::programLoading()
{
    QSqlQuery q(m_db);
    // The rows of programControls have left values under these keys; the defaults appear only
    // without them.
    QVERIFY(q.exec(QStringLiteral("DELETE FROM vars WHERE name IN ('homePanels', 'dayIssuesInterval', 'AutoCalcInterval', "
                                  "'presenceDetail', 'attendanceDetail.acceptLimit', 'dayIssuesDate', "
                                  "'attendanceDetail.forceNote', 'vykazMN.fontSize', 'exportUseXLSX', 'wta', "
                                  "'closure.continuousClosing', 'closure.bulkResetNegativeSaldo', "
                                  "'closure.noCloseAbsence', 'attenCardBranch', 'acardViewWta')")));
    QTemporaryDir dir;
    QSettings settings(dir.filePath(QStringLiteral("tarvo.ini")), QSettings::IniFormat);
    {
        FormOptions form(&settings, nullptr, nullptr);
        Ui::FormOptions *ui = form.form();
        for (QCheckBox *b : {ui->cbHomePanelDayIssues, ui->cbHomePanelRequests, ui->cbHomePanelTerminals,
                             ui->cbHomePanelEntrances, ui->cbHomePanelPresence})
            QVERIFY(b->isChecked());
        // The defaults need not be the first entries: the refresh interval starts at the third and
        // the chart at the second.
        QCOMPARE(ui->comboArInterval->currentIndex(), 2);
        QCOMPARE(ui->comboAutoCalc->currentIndex(), 0);
        QCOMPARE(ui->comboDailyChart->currentIndex(), 1);
        QCOMPARE(ui->comboLng->currentIndex(), 0);
        QCOMPARE(ui->timeEditDetailLimitAccept->time(), QTime(12, 0));
        QCOMPARE(ui->dateDaysCheck->date(), QDate(2000, 1, 1));
        QVERIFY(ui->cbContinuousClosing->isChecked() && ui->cbUseXLSX->isChecked());
        // The cards print the organisation's name until the branch is chosen here.
        QVERIFY(!ui->cbDochKartaStredisko->isChecked());
        QVERIFY(!ui->cbBulkResetSaldo->isChecked() && !ui->cbNoCloseAbsence->isChecked());
        QVERIFY(ui->rbRead->isChecked());
        // Its print options are of use only with the working-time account, so the box stays hidden
        // while the account is off.
        QVERIFY(ui->gbWta->isHidden());
        QCOMPARE(ui->spinFontSize->value(), 10);
    }
    // 20 is 16 + 4: the presence panel and the terminals panel on, the others off.
    GlobalSettings::variableSet(QStringLiteral("homePanels"), 20);
    // Above the range of the spin box, which then shows 11, its largest value. Showing it must not
    // write 11 back.
    GlobalSettings::variableSet(QStringLiteral("vykazMN.fontSize"), 14);
    // The word "false" has to be read as off, just like the "0" the form writes itself.
    GlobalSettings::variableSet(QStringLiteral("exportUseXLSX"), QStringLiteral("false"));
    GlobalSettings::variableSet(QStringLiteral("wta"), true);
    // 1800 seconds is none of the entries; the fourth one, 900 seconds, is shown.
    GlobalSettings::variableSet(QStringLiteral("dayIssuesInterval"), 1800);
    // 30 lies between the entries for 15 and 60 seconds, and the longer one is shown.
    GlobalSettings::variableSet(QStringLiteral("AutoCalcInterval"), 30);
    GlobalSettings::variableSet(QStringLiteral("attendanceDetail.acceptLimit"), 3600);
    // 15 is not offered for the refresh and shows the first entry, off. The file still has to keep
    // 15, as the last check of this part confirms.
    settings.setValue(QStringLiteral("GUI/autoRefresh"), 15);
    settings.setValue(QStringLiteral("global/language"), QStringLiteral("de"));
    // Taken after the unusual values are stored, so that it covers the loading of exactly those.
    const QString before = varsChecksum();
    const QStringList iniBefore = settings.allKeys();
    FormOptions form(&settings, nullptr, nullptr);
    Ui::FormOptions *ui = form.form();
    QCOMPARE(ui->comboDayIssuesInterval->currentIndex(), 3);
    QCOMPARE(ui->comboAutoCalc->currentIndex(), 2);
    QCOMPARE(ui->comboArInterval->currentIndex(), 0);
    QCOMPARE(ui->comboLng->currentIndex(), 2);
    QCOMPARE(ui->timeEditDetailLimitAccept->time(), QTime(1, 0));
    QVERIFY(!ui->cbHomePanelDayIssues->isChecked());
    QVERIFY(ui->cbHomePanelTerminals->isChecked());
    QVERIFY(ui->cbHomePanelPresence->isChecked());
    QVERIFY(!ui->cbHomePanelEntrances->isChecked());
    QCOMPARE(ui->spinFontSize->value(), 11);
    QVERIFY(!ui->cbUseXLSX->isChecked());
    QVERIFY(!ui->gbWta->isHidden());
    // Reading the page a second time goes through already filled controls, whose change signals
    // must not store anything either.
    form.refreshData(FormOptions::PageGlobal);
    QCOMPARE(varsChecksum(), before);
    QCOMPARE(settings.allKeys(), iniBefore);
    QCOMPARE(settings.value(QStringLiteral("GUI/autoRefresh")).toInt(), 15);

    // A language choice is handed to the main window; the language change ends the wait cursor.
    QSignalSpy spy(&form, &FormOptions::languageChanged);
    ui->comboLng->setCurrentIndex(1);
    emit ui->comboLng->activated(1);
    // The signal carries the code of the language and not the index of the entry.
    QCOMPARE(spy.value(0).value(0).toString(), QStringLiteral("SK"));
    // The wait cursor stays on after the choice. No main window is there to change the language,
    // so the test sends the event that ends it.
    QVERIFY(QApplication::overrideCursor());
    QEvent change(QEvent::LanguageChange);
    QApplication::sendEvent(&form, &change);
    QVERIFY(!QApplication::overrideCursor());
}

// A status-1 administrator cannot change the shared home panels; restricted operation refuses its own list.
void TstFormOptions::programRights()
{
    QTemporaryDir dir;
    QSettings settings(dir.filePath(QStringLiteral("tarvo.ini")), QSettings::IniFormat);
    const QString before = varsChecksum();
    curAdmin.status = 1;
    {
        FormOptions form(&settings, nullptr, nullptr);
        Ui::FormOptions *ui = form.form();
        QVERIFY(!ui->groupBox_homePanels->isEnabled());
        QVERIFY(!ui->comboDayIssuesInterval->isEnabled());
        QVERIFY(ui->comboAutoCalc->isEnabled());
        // The controls are disabled and cannot be clicked, so the slots are called directly. Each
        // has to refuse by itself, which the unchanged checksum then shows.
        form.saveHomePanels();
        form.on_comboDayIssuesInterval_activated(1);
        QVERIFY(!ui->cbWebNoPass->isEnabled() && !ui->cbAllEverywhere->isEnabled() && !ui->comboPlusMonths->isEnabled());
        // Limited rights do not close everything: these web and calculation settings stay open to
        // a status-1 administrator.
        QVERIFY(ui->cbWebPastRequest->isEnabled() && ui->cbRPP->isEnabled());
        form.on_cbWebNoPass_clicked(true);
        form.on_cbAllEverywhere_clicked(true);
        form.on_comboPlusMonths_activated(3);
        QCOMPARE(varsChecksum(), before);
    }
    curAdmin.status = 2;
    // A program-wide state, read by the form. It is set before the form is built and put back at
    // the end, so that later tests do not run restricted.
    ProgramState::setState(ProgramState::SafeMode);
    {
        // Restricted operation: its own list of controls is disabled and their keys refused;
        // the other settings stay open and are stored.
        FormOptions form(&settings, nullptr, nullptr);
        Ui::FormOptions *ui = form.form();
        for (QWidget *w : QList<QWidget *>{ui->cbWebNoPass, ui->cbAllEverywhere, ui->comboPlusMonths,
                                           ui->groupBox_homePanels, ui->comboDayIssuesInterval})
            QVERIFY2(!w->isEnabled(), qPrintable(w->objectName()));
        for (QWidget *w : QList<QWidget *>{ui->comboLng, ui->comboArInterval, ui->cbShowBonus, ui->cbDetailForceNote,
                                           ui->comboAutoCalc, ui->editOvertimeLimit, ui->cbWTA, ui->cbUseXLSX,
                                           ui->cbWebPastRequest, ui->spinFontSize})
            QVERIFY2(w->isEnabled(), qPrintable(w->objectName()));
        // The same direct calls as above, this time with full rights: what refuses them now is the
        // state of the program.
        form.saveHomePanels();
        form.on_comboDayIssuesInterval_activated(1);
        form.on_cbWebNoPass_clicked(true);
        form.on_cbAllEverywhere_clicked(true);
        form.on_comboPlusMonths_activated(3);
        QCOMPARE(varsChecksum(), before);

        QSignalSpy refresh(&form, &FormOptions::arIntervalChanged);
        // The fifth entry is one minute; the signal is sent and 60 stored, since the refresh is
        // not on the restricted list.
        emit ui->comboArInterval->activated(4);
        QCOMPARE(refresh.count(), 1);
        QCOMPARE(settings.value(QStringLiteral("GUI/autoRefresh")).toInt(), 60);
        // The key has to be missing at first, or the click would prove nothing by leaving it
        // there.
        QVERIFY(!var(QStringLiteral("attendanceDetail.forceNote")).isValid());
        ui->cbDetailForceNote->click();
        QVERIFY(var(QStringLiteral("attendanceDetail.forceNote")).isValid());
        // Removed again, so that the checksum at the end can equal the one from the start.
        GlobalSettings::variableDel(QStringLiteral("attendanceDetail.forceNote"));
    }
    ProgramState::setState(ProgramState::Normal);
    QCOMPARE(varsChecksum(), before);
}

void TstFormOptions::overtimeLimit_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("seconds");
    // 45 * 3600 + 30 * 60 = 162000 + 1800 = 163800.
    QTest::newRow("045:30") << "045:30" << 163800;
    QTest::newRow("000:00") << "000:00" << 0;
    // The largest value of the field: 999 * 3600 + 59 * 60 = 3596400 + 3540 = 3599940.
    QTest::newRow("999:59") << "999:59" << 3599940;
    // A cleared field stores no limit (after the row before stored one).
    QTest::newRow("cleared") << "" << 0;
}

void TstFormOptions::overtimeLimit()
{
    QFETCH(QString, typed);
    QFETCH(int, seconds);
    QSettings ini(m_dir.filePath(QStringLiteral("ot.ini")), QSettings::IniFormat);
    FormOptions form(&ini, nullptr, nullptr);
    form.form()->editOvertimeLimit->setText(typed);
    // setText() does not emit textEdited, so it is sent by hand as if the text had been typed.
    emit form.form()->editOvertimeLimit->textEdited(typed);
    QCOMPARE(var(QStringLiteral("overTimeLimit")).toInt(), seconds);
    FormOptions again(&ini, nullptr, nullptr);
    // A cleared field was stored as 0 and comes back as 000:00, not as an empty text.
    QCOMPARE(again.form()->editOvertimeLimit->text(), typed.isEmpty() ? QStringLiteral("000:00") : typed);
}

// The employee, web, photo and calculation panels from an empty store, and the stored values
// that the controls cannot show.
void TstFormOptions::employeeAndCalculationLoading()
{
    QSqlQuery q(m_db);
    // All keys of these panels go, including those left by the rows of programControls, so that
    // what is shown are the defaults.
    QVERIFY(q.exec(QStringLiteral(
        "DELETE FROM vars WHERE name IN ('realOperation', 'webLoginWithoutPass', 'crFlipData', 'allEverywhere', "
        "'webPastRequest', 'faceMode', 'generateQR', 'registerCardTrim', 'registerCardTrimType', 'VIRTO.face.lastTrain', "
        "'VIRTO.face.lastMaintenance', 'useInterColumnCount', 'attenPlusMonths', 'readinessPostProcess', "
        "'useFlexi4Shifts', 'manualEntrance', 'hidePseudoInters', 'groupsPlanEnabled', 'attendanceMonthSaldoMode', "
        "'viewBreakInterval', 'autoCreateBreak', 'advancedOvertime', 'wta', 'GUI.showReadiness', 'enableRegions')")));
    QTemporaryDir dir;
    QSettings settings(dir.filePath(QStringLiteral("tarvo.ini")), QSettings::IniFormat);
    {
        const SlovakDesktop slovak(qEnvironmentVariableIsSet("TARVO_SCREENSHOT_DIR"));
        FormOptions form(&settings, nullptr, nullptr);
        Ui::FormOptions *ui = form.form();
        // findChildren() returns the boxes of all pages. The test on the direct parent keeps those
        // of the five panels, since boxes elsewhere may be on by default.
        for (QAbstractButton *b : form.findChildren<QCheckBox *>())
            if (b->parent() == ui->groupBox_3 || b->parent() == ui->widgetTestWork_4 || b->parent() == ui->widgetTestWork_2
                || b->parent() == ui->widgetTestWork_3 || b->parent() == ui->groupBox_8)
                QVERIFY2(!b->isChecked(), qPrintable(b->objectName()));
        // Detection is chosen although no mode is stored.
        QVERIFY(ui->rbDetect->isChecked());
        QCOMPARE(ui->comboPlusMonths->currentText(), QStringLiteral("žiadny"));
        QCOMPARE(ui->comboGroupsPlan->currentText(), QStringLiteral("základné priradenie"));
        QCOMPARE(ui->comboMonthSaldo->currentText(), QStringLiteral("plánovaného salda"));
        QCOMPARE(ui->comboQR->currentIndex(), 0);
        QVERIFY(ui->gbWta->isHidden());
        QVERIFY(!ui->comboRegisterCardType->isEnabled());
        // No start of real operation is stored, so there is no month to show.
        QCOMPARE(ui->labRealOperation->text(), QStringLiteral("?"));
        QVERIFY(ui->labRecognizeInfo->text().isEmpty());
        QVERIFY(screenshot(form, QStringLiteral("settings-program.png"), QSize(1100, 2150)));
        // The direction follows the length: off for 0 only.
        ui->spinRegisterCardTrim->setValue(3);
        QVERIFY(ui->comboRegisterCardType->isEnabled());
        ui->spinRegisterCardTrim->setValue(0);
        // With nothing to cut off, the side has no meaning. The values set here also reach the
        // store; the map below replaces them.
        QVERIFY(!ui->comboRegisterCardType->isEnabled());
    }
    // Two different moments, so that a mix-up of training and maintenance in the label would be
    // seen.
    const QDateTime train(QDate(2026, 3, 1), QTime(2, 0));
    const QDateTime maintenance(QDate(2026, 3, 2), QTime(3, 30));
    // Values no control offers stand beside ordinary ones: a photo mode 5, 14 months ahead and a
    // group plan 7, the word FALSE in capitals for off, and "yes" for on.
    const QMap<QString, QVariant> stored{{QStringLiteral("faceMode"), 5},
                                         {QStringLiteral("VIRTO.face.lastTrain"), train.toSecsSinceEpoch()},
                                         {QStringLiteral("VIRTO.face.lastMaintenance"), maintenance.toSecsSinceEpoch()},
                                         {QStringLiteral("attenPlusMonths"), 14},
                                         {QStringLiteral("groupsPlanEnabled"), 7},
                                         {QStringLiteral("hidePseudoInters"), QStringLiteral("FALSE")},
                                         {QStringLiteral("manualEntrance"), QStringLiteral("yes")},
                                         {QStringLiteral("registerCardTrim"), 6},
                                         {QStringLiteral("registerCardTrimType"), 1},
                                         {QStringLiteral("realOperation"), QDateTime(QDate(2024, 3, 1), QTime(0, 0)).toSecsSinceEpoch()}};
    QVERIFY(GlobalSettings::variableSetMultiple(stored));
    settings.setValue(QStringLiteral("GUI/showBonus"), true);
    const QString before = varsChecksum();
    FormOptions form(&settings, nullptr, nullptr);
    Ui::FormOptions *ui = form.form();
    // The values that cannot be shown are still stored unchanged after loading.
    QCOMPARE(varsChecksum(), before);
    // An unknown photo mode leaves the buttons as they were built.
    QVERIFY(ui->rbDetect->isChecked());
    // The times follow the system's short format, so the expected text is built with the same
    // locale instead of being written out.
    QCOMPARE(ui->labRecognizeInfo->text(),
             QStringLiteral("Last face training: %1\t\tLast face maintenance: %2")
                 .arg(QLocale::system().toString(train, QLocale::ShortFormat),
                      QLocale::system().toString(maintenance, QLocale::ShortFormat)));
    // No entry is chosen, so the form does not pretend that some other value is stored.
    QCOMPARE(ui->comboPlusMonths->currentIndex(), -1);
    QCOMPARE(ui->comboGroupsPlan->currentIndex(), -1);
    // FALSE is read as off in spite of its capitals; a plain test for a non-empty text would
    // switch the box on.
    QVERIFY(!ui->cbHidePseudoInters->isChecked());
    QVERIFY(ui->cbManualEntrance->isChecked());
    QVERIFY(ui->cbShowBonus->isChecked());
    QCOMPARE(ui->spinRegisterCardTrim->value(), 6);
    QVERIFY(ui->comboRegisterCardType->isEnabled());
    QCOMPARE(ui->comboRegisterCardType->currentText(), QStringLiteral("sprava"));
    // Just the month and the year are shown, here from the first of March 2024.
    QCOMPARE(ui->labRealOperation->text(), QStringLiteral("03 / 2024"));
    // The values outside the entries must not reach the forms of later tests, which share this
    // table.
    QVERIFY(q.exec(QStringLiteral("DELETE FROM vars WHERE name IN ('faceMode', 'attenPlusMonths', 'groupsPlanEnabled', "
                                  "'realOperation', 'registerCardTrim', 'registerCardTrimType')")));
}

// Which settings ask to recalculate, and what the answer sends to the main window.
void TstFormOptions::recalculationQuestion()
{
    curAdmin.status = 2;
    RecordingUiServices ui_;
    QSqlQuery q(m_db);
    QVERIFY(q.exec(QStringLiteral("DELETE FROM vars WHERE name IN ('attenPlusMonths', 'wta')")));
    // A known starting point: the questions below depend on whether the new number of months is
    // larger or smaller than this.
    QVERIFY(GlobalSettings::variableSet(QStringLiteral("attenPlusMonths"), 2));
    QSettings ini(m_dir.filePath(QStringLiteral("recalc.ini")), QSettings::IniFormat);
    FormOptions form(&ini, nullptr, nullptr);
    Ui::FormOptions *ui = form.form();
    // The bool it carries is the answer: true starts the calculation, false just marks that one is
    // due.
    QSignalSpy all(&form, &FormOptions::sigRecalculateAll);
    QSignalSpy flexi(&form, &FormOptions::useFlexi4ShiftsChanged);

    // No: the signal still goes, with false.
    ui_.buttonAnswers << QMessageBox::No;
    ui->cbUseInterColumnCount->click();
    QCOMPARE(ui_.messages.size(), 1);
    QCOMPARE(ui_.messages.last().title, QStringLiteral("Prepočítať dochádzku"));
    // takeFirst() also empties the spy, so the next comparison cannot be met by an old signal.
    QCOMPARE(all.takeFirst().at(0).toBool(), false);
    ui_.buttonAnswers << QMessageBox::Yes;
    ui->cbUseFlexi4Shifts->click();
    // This setting has a signal of its own for its new state, besides the one for the
    // recalculation.
    QCOMPARE(flexi.takeFirst().at(0).toBool(), true);
    QCOMPARE(all.takeFirst().at(0).toBool(), true);

    // Months ahead: more asks, fewer only writes, the same writes nothing.
    const struct { int index; bool asks; } months[] = {{5, true}, {2, false}};
    // Starting from 2, the step to 5 is more and asks; the step back to 2 is fewer and is just
    // stored. Without a queued answer the question gets its default.
    for (const auto &m : months) {
        const int asked = ui_.messages.size();
        ui->comboPlusMonths->setCurrentIndex(m.index);
        emit ui->comboPlusMonths->activated(m.index);
        QCOMPARE(ui_.messages.size() - asked, m.asks ? 1 : 0);
        QCOMPARE(all.size(), m.asks ? 1 : 0);
        all.clear();
        QCOMPARE(var(QStringLiteral("attenPlusMonths")).toInt(), m.index);
    }
    // Changed behind the form's back: the form still holds 2. Choosing 2 again is no change for
    // it, and a write would show by replacing the 9.
    QVERIFY(q.exec(QStringLiteral("UPDATE vars SET value = '9' WHERE name = 'attenPlusMonths'")));
    emit ui->comboPlusMonths->activated(2);
    QCOMPARE(var(QStringLiteral("attenPlusMonths")).toInt(), 9);

    // The grid's switches never ask; the working-time account shows its print box at once. The
    // two the calculation reads (the account, holiday regions) mark everyone for recalculation
    // without starting it; the display switches mark nobody.
    const int asked = ui_.messages.size();
    ui->cbAdvancedOvertime->click();
    ui->cbShowReadiness->click();
    // Both were display switches, so not even the mark was sent.
    QCOMPARE(all.size(), 0);
    ui->cbWTA->click();
    QVERIFY(!ui->gbWta->isHidden());
    // The second click returns the account to off, and its print box has to follow again.
    ui->cbWTA->click();
    QVERIFY(ui->gbWta->isHidden());
    QCOMPARE(var(QStringLiteral("wta")).toInt(), 0);
    ui->cbRegions->click();
    QCOMPARE(var(QStringLiteral("enableRegions")).toInt(), 1);
    ui->cbRegions->click();
    QCOMPARE(ui_.messages.size(), asked);
    // Two clicks on the account and two on the regions give four marks, each sent with false and
    // without a question.
    QCOMPARE(all.size(), 4);
    for (const QList<QVariant> &mark : std::as_const(all))
        QCOMPARE(mark.at(0).toBool(), false);
    all.clear();

    // The button recalculates at once without asking; a thin client is never asked either.
    ui->butRecalculateAll->click();
    // The button is a request in itself, so the signal says true at once.
    QCOMPARE(all.takeFirst().at(0).toBool(), true);
    QVERIFY(ui->butRecalculateAll->isEnabled());
    // Another program-wide flag. It is taken back right after the click and before the checks, so
    // that a failed comparison cannot leave it on.
    Tarvo::setThinClient(true);
    ui->cbManualEntrance->click();
    Tarvo::setThinClient(false);
    // The thin client's answer is taken as Yes.
    QCOMPARE(all.takeFirst().at(0).toBool(), true);
    QCOMPARE(ui_.messages.size(), asked);
}

void TstFormOptions::realOperation_data()
{
    QTest::addColumn<bool>("breakDeletion");
    // With true, one deletion inside the switch is made to fail, to see whether the others are
    // undone.
    QTest::newRow("deleted") << false;
    QTest::newRow("a statement fails") << true;
}

// The switch to real operation: everything before the chosen month goes in one transaction, or
// nothing when a statement fails.
void TstFormOptions::realOperation()
{
    QFETCH(bool, breakDeletion);
    QSqlQuery q(m_db);
    // Two months back, so the day lies before the start of the current month, which is the one
    // chosen in the dialog.
    const qint64 old = QDateTime(QDate::currentDate().addMonths(-2), QTime(0, 0)).toSecsSinceEpoch();
    QVERIFY(seedTestAttendance(m_db, old));
    // The trigger makes the server refuse each deletion from plan. It acts per row, so a plan
    // entry of person 71 is added next; with an empty table the deletion would succeed.
    if (breakDeletion)
        QVERIFY(q.exec(QStringLiteral("CREATE TRIGGER break_plan BEFORE DELETE ON plan FOR EACH ROW "
                                      "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'no'")));
    if (breakDeletion)
        QVERIFY(q.exec(QStringLiteral("INSERT INTO plan (uid, `day`, fond) VALUES (71, %1, 0)").arg(old)));
    curAdmin.status = 2;
    RecordingUiServices ui_;
    QSettings ini(m_dir.filePath(QStringLiteral("real.ini")), QSettings::IniFormat);
    // The switch works with a funds repository, made here by the loaded plug-in; the tests that do
    // not carry out the switch pass null instead.
    FormOptions form(&ini, qobject_cast<IKalvetPlugin *>(m_kalvet.instance())->newFundsRepository(true, nullptr), nullptr);
    QSignalSpy changed(&form, &FormOptions::sigRealOperationChanged);
    QVERIFY(form.form()->butRealOperation->isEnabled());
    // Answered once it is open: the form lets pending events run before it opens the dialog.
    QTimer answer;
    // The dialog runs inside the click, which does not return until it is closed. The timer goes
    // on in the dialog's event loop and looks for it every 10 milliseconds.
    QObject::connect(&answer, &QTimer::timeout, [&answer] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *d = qobject_cast<DialogRealOperation *>(w); d && d->isVisible()) {
                // Stopped before the dialog is answered, so the next tick cannot answer it a
                // second time.
                answer.stop();
                acceptLatestMonth(d);
            }
    });
    answer.start(10);
    form.form()->butRealOperation->click();
    answer.stop();
    // The first day of the current month at midnight local time, the value the latest month in the
    // list has to store.
    const qint64 start = QDateTime(QDate(QDate::currentDate().year(), QDate::currentDate().month(), 1), QTime(0, 0))
                             .toSecsSinceEpoch();
    QVERIFY(q.exec(QStringLiteral("SELECT COUNT(*) FROM atten WHERE uid = 71")) && q.next());
    if (breakDeletion) {
        // The attendance day is still there, so the failure in plan has undone the work on the
        // other tables or kept it from being done.
        QCOMPARE(q.value(0).toInt(), 1);
        QCOMPARE(ui_.messages.last().text, QStringLiteral("Zmazanie testovacích dát zlyhalo!"));
        // Neither the start date nor the signal may come from a switch that failed.
        QVERIFY(!var(QStringLiteral("realOperation")).isValid());
        QCOMPARE(changed.size(), 0);
        // The trigger belongs to the shared database and would refuse later deletions as well. It
        // goes first, since the plan entry cannot be deleted while it is there.
        QVERIFY(q.exec(QStringLiteral("DROP TRIGGER break_plan")));
        QVERIFY(q.exec(QStringLiteral("DELETE FROM plan WHERE uid = 71")));
    } else {
        QCOMPARE(q.value(0).toInt(), 0);
        QCOMPARE(var(QStringLiteral("realOperation")).toLongLong(), start);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.at(0).at(0).toLongLong(), start);
        QVERIFY(ui_.messages.last().text.startsWith(QStringLiteral("Testovacie dáta boli zmazané")));
        // The label follows without the form being built again.
        QCOMPARE(form.form()->labRealOperation->text(), QDate::currentDate().toString(QStringLiteral("MM / yyyy")));
    }
    // Enabled after success and failure alike.
    QVERIFY(form.form()->butRealOperation->isEnabled());
}

// The offered backup runs first and the deletion waits for its end: the dump still holds the
// test data that the switch then deletes.
void TstFormOptions::realOperationAfterBackup()
{
    TestDb::Server server;
    QVERIFY(TestDb::server(&server));
    MainAdminOnServer admin;
    QSqlQuery q(m_db);
    // The first day of the month before last: the dialog offers last month and this one whatever
    // the day of today (it compares the first day a month on with the 1st of this month).
    const QDate today = QDate::currentDate();
    const qint64 old = QDateTime(QDate(today.year(), today.month(), 1).addMonths(-2), QTime(0, 0)).toSecsSinceEpoch();
    QVERIFY(seedTestAttendance(m_db, old));
    QTemporaryDir dir;
    QSettings ini(dir.filePath(QStringLiteral("tarvo.ini")), QSettings::IniFormat);
    // The backup reads its connection from this file, so it has to be stored before the form
    // starts one.
    storeConnection(ini, server, m_db.databaseName());
    RecordingUiServices ui_;
    const QString file = dir.filePath(QStringLiteral("pred-ostrou.sql"));
    ui_.buttonAnswers << QMessageBox::Yes;   // back up first
    // The file name answers the question where to put the backup.
    ui_.fileAnswers << file;
    FormOptions form(&ini, qobject_cast<IKalvetPlugin *>(m_kalvet.instance())->newFundsRepository(true, nullptr), nullptr);
    QSignalSpy changed(&form, &FormOptions::sigRealOperationChanged);
    bool dumpedFirst = false;
    bool offered = false;
    QTimer accept;
    // The dialog comes from the event loop some time after the click, so the timer has to find it.
    // The flag `offered` keeps later ticks from answering it twice.
    connect(&accept, &QTimer::timeout, [&] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *d = qobject_cast<DialogRealOperation *>(w); d && d->isVisible() && !offered) {
                offered = true;
                // Looked up at the moment the dialog is seen: a file that appeared later would
                // mean that the month was asked before the backup.
                dumpedFirst = QFileInfo(file).isFile();
                acceptLatestMonth(d);
            }
    });
    accept.start(10);
    form.form()->butRealOperation->click();
    QVERIFY(!offered);   // the month is chosen only after the backup
    // The signal comes at the very end, after the backup, the dialog and the deletion, so waiting
    // for it covers all three.
    QTRY_COMPARE_WITH_TIMEOUT(changed.size(), 1, 60000);
    accept.stop();
    QVERIFY(dumpedFirst);
    QFile dump(file);
    QVERIFY(dump.open(QIODevice::ReadOnly));
    // The moment of the attendance day is searched for as a number in the text of the dump.
    QVERIFY(dump.readAll().contains(QByteArray::number(old)));
    QVERIFY(q.exec(QStringLiteral("SELECT COUNT(*) FROM atten WHERE uid = 71")) && q.next());
    // In the dump but no longer in the table: the deletion came after the backup.
    QCOMPARE(q.value(0).toInt(), 0);
    QVERIFY(form.form()->butRealOperation->isEnabled());
}

namespace {

// A workstation: no service is installed here.
class Workstation : public ServerHere
{
public:
    // Everything else is inherited, so the layer still counts as available; it just has no service
    // to manage.
    bool isInstalled(const QString &) override { return false; }
};

} // namespace

// The server address group and the technical contact: who may edit, what is saved, and the API
// key that is never shown back.
void TstFormOptions::serverAddress()
{
    QTemporaryDir data;
    // Comes before the form, which takes the helper's port from this directory.
    useDataDirectory(data);
    MainAdminOnServer admin;
    QSqlQuery q(m_db);
    // All the keys of the group are removed, so the fields start empty and the port has to come
    // from the helper's own file.
    QVERIFY(q.exec(QStringLiteral("DELETE FROM vars WHERE name IN ('server.host', 'server.port', 'T-TARVO', "
                                  "'server.token', 'techContact')")));
    RecordingUiServices ui_;
    QSettings ini(data.filePath(QStringLiteral("tarvo.ini")), QSettings::IniFormat);
    const QString before = varsChecksum();
    {
        FormOptions form(&ini, nullptr, nullptr, {{QStringLiteral("pageNo"), 2}});
        Ui::FormOptions *ui = form.form();
        // The port was found outside the database, yet opening the page must not store it.
        QCOMPARE(varsChecksum(), before);
        QVERIFY(ui->editServerHost->text().isEmpty() && ui->editServerHost->isEnabled());
        // The helper's port; it differs from the gateway's (unknown), so the row is shown.
        QCOMPARE(ui->spinServerPort->value(), 8088);
        QVERIFY(!ui->spinServerPort->isHidden() && ui->spinServerPort->isEnabled());
        QVERIFY(!ui->cbTTARVO->isChecked() && ui->cbTTARVO->isEnabled());
        // The key is accepted for a host of the hosted service, and the host is still empty.
        QVERIFY(!ui->editApiKey->isEnabled());
        QVERIFY(!ui->apiPanel->isHidden());
        QVERIFY(!ui->butSaveSettings->isEnabled());

        QTest::keyClicks(ui->editServerHost, QStringLiteral("dochadzka.tarvo.cloud"));
        QVERIFY(ui->butSaveSettings->isEnabled());
        ui->cbTTARVO->click();
        ui->butSaveSettings->click();
        QCOMPARE(var(QStringLiteral("server.host")).toString(), QStringLiteral("dochadzka.tarvo.cloud"));
        // Nobody touched the port field; the value shown is saved together with the host.
        QCOMPARE(var(QStringLiteral("server.port")).toInt(), 8088);
        QCOMPARE(var(QStringLiteral("T-TARVO")).toInt(), 1);
        // The key field was closed and untouched, so the save leaves its row out instead of
        // writing an empty one.
        QVERIFY(!var(QStringLiteral("server.token")).isValid());
        QVERIFY(!ui->butSaveSettings->isEnabled());

        // A hosted-service host takes a key; after the refresh it is back in its masked field,
        // never in the log, and an untouched field saves it again.
        QVERIFY(ui->editApiKey->isEnabled());
        QTest::keyClicks(ui->editApiKey, QStringLiteral("k3y-tajny"));
        {
            // Opened after the key is typed and closed after the second save, so both saves are
            // watched.
            LogLines log;
            ui->butSaveSettings->click();
            QCOMPARE(var(QStringLiteral("server.token")).toString(), QStringLiteral("k3y-tajny"));
            QCOMPARE(ui->editApiKey->text(), QStringLiteral("k3y-tajny"));
            QCOMPARE(ui->editApiKey->echoMode(), QLineEdit::Password);
            QVERIFY(ui->editApiKey->displayText() != ui->editApiKey->text());
            // Changes another setting of the group. The save that follows has to keep the key
            // although its field was not touched.
            ui->cbTTARVO->click();
            ui->butSaveSettings->click();
            QVERIFY(!log.mention(QStringLiteral("k3y-tajny")));
        }
        QCOMPARE(var(QStringLiteral("server.token")).toString(), QStringLiteral("k3y-tajny"));
        QCOMPARE(var(QStringLiteral("T-TARVO")).toInt(), 0);
        // Saving the field empty removes the key.
        ui->editApiKey->clear();
        // clear() does not emit textEdited, and without that signal the field would count as
        // untouched and the old key would be kept.
        emit ui->editApiKey->textEdited(QString());
        QVERIFY(ui->butSaveSettings->isEnabled());
        ui->butSaveSettings->click();
        QVERIFY(var(QStringLiteral("server.token")).toString().isEmpty());
        QVERIFY(ui->editApiKey->text().isEmpty());
        // A fresh key, so that the change of host below has something to keep.
        QTest::keyClicks(ui->editApiKey, QStringLiteral("k5y"));
        ui->butSaveSettings->click();
        QCOMPARE(var(QStringLiteral("server.token")).toString(), QStringLiteral("k5y"));
        // The domain in other letter case is not the hosted service.
        ui->editServerHost->setText(QStringLiteral("dochadzka.TARVO.cloud"));
        emit ui->editServerHost->textEdited(ui->editServerHost->text());
        ui->butSaveSettings->click();
        // The field closes for a host outside the service, but the stored key is not thrown away.
        QVERIFY(!ui->editApiKey->isEnabled());
        QCOMPARE(var(QStringLiteral("server.token")).toString(), QStringLiteral("k5y"));

        QVERIFY(!ui->butSaveTechContact->isEnabled());
        ui->editTechContact->setText(QStringLiteral("Ján Kováč, jan@firma.sk"));
        emit ui->editTechContact->textEdited(ui->editTechContact->text());
        QVERIFY(ui->butSaveTechContact->isEnabled());
        ui->butSaveTechContact->click();
        QCOMPARE(var(QStringLiteral("techContact")).toString(), QStringLiteral("Ján Kováč, jan@firma.sk"));
        QVERIFY(!ui->butSaveTechContact->isEnabled());
        // None of these saves and changes asked or reported anything in a box.
        QVERIFY(ui_.messages.isEmpty());
    }
    // A workstation: nothing to edit, and no key panel for another login; "--force-server" allows it.
    Workstation workstation;
    // Takes the place of the services installed by MainAdminOnServer for the rest of the test; the
    // destructor of that struct clears the layer at the end.
    ServiceControl::setInstance(&workstation);
    FormOptions::serverInstallation = false;
    // Another login with the same id and status: on a workstation this hides the key panel.
    curAdmin.login = QStringLiteral("admin");
    // One expectation covers both rounds: what can be edited equals `force`, while the stored host
    // is shown in either case.
    for (bool force : {false, true}) {
        FormOptions::forceServer = force;
        FormOptions form(&ini, nullptr, nullptr, {{QStringLiteral("pageNo"), 2}});
        Ui::FormOptions *ui = form.form();
        QCOMPARE(ui->editServerHost->text(), QStringLiteral("dochadzka.TARVO.cloud"));
        QCOMPARE(ui->editServerHost->isEnabled(), force);
        QCOMPARE(ui->cbTTARVO->isEnabled(), force);
        QCOMPARE(ui->editTechContact->isEnabled(), force);
        // The maintenance flag too: only with "--force-server" off the server.
        QCOMPARE(ui->cbUpdateInProgress->isEnabled(), force);
        QVERIFY(ui->apiPanel->isHidden());
        // Typing into the closed field must not make the form savable.
        QTest::keyClicks(ui->editServerHost, QStringLiteral("x"));
        QCOMPARE(ui->butSaveSettings->isEnabled(), force);
        // With "--force-server" the backup folder on the server is typed and stored at each edit.
        QCOMPARE(ui->editBackupPath->isReadOnly(), !force);
        if (force) {
            // No save button for this field: the last key typed leaves the whole path in the
            // store.
            QTest::keyClicks(ui->editBackupPath, QStringLiteral("/srv/zalohy"));
            QCOMPARE(var(QStringLiteral("maintenance.backup.path")).toString(), QStringLiteral("/srv/zalohy"));
            // The folder must not stay behind for the later tests that open the server page.
            QVERIFY(q.exec(QStringLiteral("DELETE FROM vars WHERE name = 'maintenance.backup.path'")));
        }
    }
    // Both are program-wide, so they are put back before the last part of the test and the tests
    // after it.
    FormOptions::forceServer = false;
    curAdmin.login = QStringLiteral("system");
    // Neither port key in the service's file and no stored port: "?" reads as 0, the field shows its minimum.
    QVERIFY(q.exec(QStringLiteral("DELETE FROM vars WHERE name = 'server.port'")));
    // The temporary object writes the file at the end of the statement, before the next form reads
    // it.
    QSettings(data.filePath(QStringLiteral("virto.ini")), QSettings::IniFormat).remove(QStringLiteral("HTTP/port"));
    {
        FormOptions form(&ini, nullptr, nullptr, {{QStringLiteral("pageNo"), 2}});
        QCOMPARE(form.form()->spinServerPort->value(), 1);
    }
}

// The helper service's port: the gateway fragment, virto.ini and the restart questions.
void TstFormOptions::helperPortChange()
{
    QTemporaryDir data;
    useDataDirectory(data);
    MainAdminOnServer admin;
    RecordingUiServices ui_;
    QSettings ini(data.filePath(QStringLiteral("tarvo.ini")), QSettings::IniFormat);
    FormOptions form(&ini, nullptr, nullptr, {{QStringLiteral("pageNo"), 2}});
    Ui::FormOptions *ui = form.form();
    QVERIFY(ui->butChangePortVirto->isEnabled());
    // A new QSettings for each call reads what is stored in the file, not what the form shows.
    auto iniPort = [&data] {
        return QSettings(data.filePath(QStringLiteral("virto.ini")), QSettings::IniFormat).value(QStringLiteral("HTTP/port")).toInt();
    };
    // Cancelled: nothing changes.
    ui->butChangePortVirto->click();
    // No text was queued, so the question for the port got no answer and counts as cancelled;
    // without a new port there is nothing to report.
    QVERIFY(ui_.messages.isEmpty());
    QCOMPARE(iniPort(), 8088);
    QVERIFY(ui->butChangePortVirto->isEnabled());

    // The service controls the gateway: only the service's restart is asked.
    ui_.textAnswers << QStringLiteral("8123");
    ui_.buttonAnswers << QMessageBox::Yes;
    ui->butChangePortVirto->click();
    QCOMPARE(ui_.messages.size(), 1);
    QCOMPARE(ui_.messages.last().text, QStringLiteral("Nový HTTP port pre Virto službu bol zmenený, reštartovať Virto?"));
    // A restart is a stop and then a start, each made once.
    QCOMPARE(admin.services.calls, (QStringList{QStringLiteral("stop Virto"), QStringLiteral("start Virto")}));
    QCOMPARE(iniPort(), 8123);
    // The text beside the service shows the new port without the page being opened again.
    QVERIFY(ui->labApacheDetail->text().endsWith(QStringLiteral("Port: 8123")));
    // The gateway passes requests on to the helper, so its own configuration needs the new port as
    // well. It is written although no gateway is installed here.
    QFile fragment(form.setup()->gatewayDir() + QStringLiteral("/conf/virto.conf"));
    QVERIFY(fragment.open(QIODevice::ReadOnly));
    QVERIFY(fragment.readAll().contains("set $virtoPort 8123;"));

    // Without it the gateway's restart is asked as well; out-of-range ports are refused. The
    // switch is there only while a gateway is installed.
    QVERIFY(!ui->cbNginxControl->isEnabled());
    // An executable that does nothing and succeeds plays the gateway's program; together with the
    // main configuration file it makes the gateway count as installed.
    form.setup()->setNginxProgram(QStringLiteral("/bin/true"));
    QFile mainConfig(form.setup()->gatewayDir() + QStringLiteral("/conf/nginx.conf"));
    QVERIFY(mainConfig.open(QIODevice::WriteOnly) && mainConfig.write("events {}\n") > 0);
    mainConfig.close();
    // The form learns of the program and the file only when it looks again.
    form.checkNginx();
    QVERIFY(ui->cbNginxControl->isEnabled());
    // The service controls the gateway by default, so one click takes that away and separates the
    // two restarts.
    ui->cbNginxControl->click();
    ui_.textAnswers << QStringLiteral("8124");
    // Two answers for two questions: the restart of the service and then that of the gateway.
    ui_.buttonAnswers << QMessageBox::No << QMessageBox::No;
    ui->butChangePortVirto->click();
    QCOMPARE(ui_.messages.last().text,
             QStringLiteral("Nový HTTP port pre Virto službu bol zmenený, reštartovať SSL Gateway (nginx)?"));
    // The new port is stored even though both restarts were declined; they decide just when it
    // takes effect.
    QCOMPARE(iniPort(), 8124);
}

// Restricted operation for a full administrator, and the rules for every administrator.
void TstFormOptions::restrictedOperation()
{
    MainAdminOnServer admin;
    QSettings ini(m_dir.filePath(QStringLiteral("restricted.ini")), QSettings::IniFormat);
    // Set before the forms are built, since they settle what is shown and enabled while loading.
    ProgramState::setState(ProgramState::SafeMode);
    {
        FormOptions form(&ini, nullptr, nullptr, {{QStringLiteral("pageNo"), 2}});
        Ui::FormOptions *ui = form.form();
        // Actions on the services and the database are hidden here, while the controls of the next
        // list stay in sight but disabled.
        for (QWidget *w : QList<QWidget *>{ui->butMysqlInstall, ui->butMysqlStop, ui->butApacheStart, ui->butRefreshDB,
                                           ui->butRefreshWEB, ui->butRealOperation, ui->butRestoreDB, ui->butSaveSettings})
            QVERIFY2(w->isHidden(), qPrintable(w->objectName()));
        for (QWidget *w : QList<QWidget *>{ui->butTestConnect, ui->butSave, ui->editHost, ui->editPass, ui->editServerHost,
                                           ui->spinServerPort, ui->cbWebNoPass, ui->cbAllEverywhere, ui->comboPlusMonths,
                                           ui->groupBox_homePanels, ui->comboDayIssuesInterval})
            QVERIFY2(!w->isEnabled(), qPrintable(w->objectName()));
        // Visible but disabled for full rights; the next block expects the same button hidden for
        // status 1.
        QVERIFY(!ui->butTestConnect->isHidden());
    }
    // Status 1 gets the rule of limited rights also in restricted operation.
    curAdmin.status = 1;
    {
        FormOptions form(&ini, nullptr, nullptr);
        QVERIFY(form.form()->butTestConnect->isHidden());
    }
    // Normal operation again, so what follows depends on the administrator alone.
    ProgramState::setState(ProgramState::Normal);
    // A full administrator other than 0 and 1: only the restore is hidden.
    curAdmin.status = 2;
    // The login is still "system" here, yet the restore stays hidden: for it the id counts.
    curAdminId = 2;
    {
        FormOptions form(&ini, nullptr, nullptr, {{QStringLiteral("pageNo"), 2}});
        Ui::FormOptions *ui = form.form();
        QVERIFY(ui->butRestoreDB->isHidden());
        QVERIFY(!ui->butRealOperation->isHidden() && !ui->butMysqlStart->isHidden() && !ui->butSaveSettings->isHidden());
        QVERIFY(ui->comboPlusMonths->isEnabled() && ui->editHost->isEnabled());
    }
    // The main administrator: the login "system" in any case, or id 1.
    const struct { quint32 id; const char *login; bool main; } admins[] = {
        {2, "SYSTEM", true}, {2, "system", true}, {2, "admin", false}, {1, "admin", true}, {0, "admin", false}};
    // The login or the id is enough by itself: id 2 as "SYSTEM" counts as main, and so does id 1
    // as "admin", while id 0 as "admin" does not.
    for (const auto &a : admins) {
        curAdminId = a.id;
        curAdmin.login = QString::fromLatin1(a.login);
        FormOptions form(&ini, nullptr, nullptr, {{QStringLiteral("pageNo"), 2}});
        QVERIFY2(form.form()->cbMaintenancePhoto->isEnabled() == a.main, a.login);
        QCOMPARE(form.form()->editServerHost->isEnabled(), a.main);
    }
    // The values MainAdminOnServer had set, since its destructor does not put the administrator
    // back.
    curAdmin.login = QStringLiteral("system");
    curAdminId = 1;
}

// The gateway group on Debian's nginx: status, stop with its record, start, a changed HTTPS
// port applied after the restart question.
void TstFormOptions::gatewayGroup()
{
    // The folder does not matter for this question; the object is asked just for the program.
    // Without nginx on the machine the test is skipped and does not fail.
    if (!NginxGateway(QStringLiteral("/x")).isInstalled() && !QFileInfo(NginxGateway(QStringLiteral("/x")).program()).isExecutable())
        QSKIP("nginx is not installed");
    QTemporaryDir data;
    Tarvo::setDataDirectory(data.path());
    MainAdminOnServer admin;
    // The test's own access to the gateway, built on the same data directory as the form's, so
    // that one sees what the other has done.
    ServerSetup setup(data.filePath(QStringLiteral("server")), data.path());
    QVERIFY(QDir().mkpath(setup.gatewayDir() + QStringLiteral("/conf")));
    // The flag chooses the port: false for HTTP, true for HTTPS. Free ports keep the test apart
    // from a web server already running on the machine.
    QVERIFY(setup.setNginxListenPort(testFreePort(), false));
    QVERIFY(setup.setNginxListenPort(testFreePort(), true));
    QVERIFY(setup.instalNginxGateway(testFreePort(), QStringLiteral("Virto")));
    // (stopped on every way out, a failed check's too)
    auto stopGateway = qScopeGuard([&setup] { setup.stopNginxGateway(true); });
    // A real nginx process runs from here on, which is why the gateway is stopped on every way
    // out.
    QVERIFY(setup.isNginxRunning());

    RecordingUiServices ui_;
    QSettings ini(data.filePath(QStringLiteral("tarvo.ini")), QSettings::IniFormat);
    // The same port on both sides, so there is nothing to set separately and the row is hidden. In
    // serverAddress the ports differ and the row is shown.
    QVERIFY(GlobalSettings::variableSet(QStringLiteral("server.port"), setup.getNginxListenPort(false)));
    FormOptions form(&ini, nullptr, nullptr, {{QStringLiteral("pageNo"), 2}});
    Ui::FormOptions *ui = form.form();
    QCOMPARE(ui->labNginx->text(), QStringLiteral("SSL Proxy (nginx) is installed and running."));
    QVERIFY(ui->cbNginxControl->isEnabled());
    // The server's port agrees with the gateway's HTTP port: its row stays hidden.
    QVERIFY(ui->spinServerPort->isHidden() && ui->labServerPort->isHidden());
    QVERIFY(ui->butStop_nginx->isEnabled());
    QCOMPARE(ui->labNginxPortHttps->text(), QString::number(setup.getNginxListenPort(true)));

    ui->butStop_nginx->click();
    // The process needs a moment to end. The status is read again after that, or it might still
    // say running.
    QVERIFY(NginxGateway(setup.gatewayDir()).waitStopped(10000));
    form.checkNginx();
    // The record names who stopped it, by id and login; the time that follows varies, so just the
    // beginning is compared.
    QVERIFY(ui->labNginx->text().startsWith(QStringLiteral("SSL Proxy (nginx) is installed and not running. Zastavil: [1] system ")));
    QVERIFY(var(QStringLiteral("stopSslProxy.time")).toLongLong() > 0);

    ui->butStart_nginx->click();
    QVERIFY(setup.isNginxRunning());
    // Starting the gateway removes the record of the stop, since it no longer applies.
    QVERIFY(!var(QStringLiteral("stopSslProxy.time")).isValid());

    // The service controls the gateway: the service's restart is asked and made.
    QVERIFY(ui->cbNginxControl->isChecked());
    // Empties the list, so the comparison below sees this restart and nothing earlier.
    admin.services.calls.clear();
    ui_.textAnswers << QString::number(testFreePort());
    ui_.buttonAnswers << QMessageBox::Yes;
    ui->butChangePortNginxHttps->click();
    // The HTTPS port is the gateway's, but the service controls it, so the restart asked for is
    // that of the service.
    QCOMPARE(ui_.messages.last().text, QStringLiteral("Nový HTTPS port pre nginx bol zmenený, reštartovať Virto službu?"));
    QCOMPARE(admin.services.calls, (QStringList{QStringLiteral("stop Virto"), QStringLiteral("start Virto")}));
    ui_.buttonAnswers << QMessageBox::No;
    ui->cbNginxRedirect->click();
    QCOMPARE(ui_.messages.last().text, QStringLiteral("Nastavenie presmerovania bolo zmenené, reštartovať Virto službu?"));
    // Still the two calls from before: the declined restart was not made.
    QCOMPARE(admin.services.calls.size(), 2);
    ui_.buttonAnswers << QMessageBox::No;
    // The second click sets the redirect back to what it was.
    ui->cbNginxRedirect->click();

    // Without it the gateway itself is restarted.
    ui->cbNginxControl->click();
    const quint16 https = testFreePort();
    ui_.textAnswers << QString::number(https);
    ui_.buttonAnswers << QMessageBox::Yes;
    ui->butChangePortNginxHttps->click();
    QCOMPARE(ui_.messages.last().text, QStringLiteral("Nový HTTPS port pre nginx bol zmenený, reštartovať SSL Gateway (nginx)?"));
    QCOMPARE(setup.getNginxListenPort(true), https);
    // Running again after its own restart, this time without the help of the service.
    QVERIFY(setup.isNginxRunning());
    QCOMPARE(ui->labNginxPortHttps->text(), QString::number(https));
    QTcpSocket socket;
    // A changed file would not be enough: the connection shows that nginx now listens on the new
    // port.
    socket.connectToHost(QHostAddress::LocalHost, https);
    QVERIFY(socket.waitForConnected(5000));
    socket.abort();

    // The orderly stop follows here with a wait, so the guard must not stop the gateway a second
    // time.
    stopGateway.dismiss();
    setup.stopNginxGateway(true);
    // Waited for, so the process is gone before its directory is deleted with `data`.
    QVERIFY(NginxGateway(setup.gatewayDir()).waitStopped(10000));
}

// The gateway's two port changes: the button is disabled and pending events run before the port
// is asked; the wait cursor covers the fragment's write up to the end, the restart question and
// the failure box included.
void TstFormOptions::gatewayPortChanges()
{
    QTemporaryDir data;
    useDataDirectory(data);
    MainAdminOnServer admin;
    // Besides recording and answering, it notes the cursor at each question, which is the point of
    // this test.
    CursorRecordingUi ui_;
    QSettings ini(data.filePath(QStringLiteral("tarvo.ini")), QSettings::IniFormat);
    FormOptions form(&ini, nullptr, nullptr, {{QStringLiteral("pageNo"), 2}});
    Ui::FormOptions *ui = form.form();
    // Stands in for nginx, so the gateway counts as installed and its buttons are enabled without
    // a process being started.
    form.setup()->setNginxProgram(QStringLiteral("/bin/true"));
    const QString conf = form.setup()->gatewayDir() + QStringLiteral("/conf/");
    // The directory is made here because no gateway was set up to create it.
    QVERIFY(QDir().mkpath(conf));
    QFile mainConfig(conf + QStringLiteral("nginx.conf"));
    QVERIFY(mainConfig.open(QIODevice::WriteOnly) && mainConfig.write("events {}\n") > 0);
    mainConfig.close();
    // The HTTPS fragment cannot be written: a folder stands in its place.
    QVERIFY(QDir().mkpath(conf + QStringLiteral("listen_ssl.conf")));
    form.checkNginx();
    // One change that succeeds and asks about the restart, and one that fails because of the
    // folder above. Both have to end with the cursor put back.
    const struct
    {
        QToolButton *button;
        QString port;
        QString text;
    } cases[] = {{ui->butChangePortNginxHttp, QStringLiteral("8181"),
                  QStringLiteral("Nový HTTP port pre nginx bol zmenený, reštartovať Virto službu?")},
                 {ui->butChangePortNginxHttps, QStringLiteral("8443"), QStringLiteral("Nastavenie nového portu zlyhalo!")}};
    for (const auto &c : cases) {
        QVERIFY(c.button->isEnabled());
        ui_.waiting.clear();
        bool ran = false, disabled = false;
        qsizetype askedBefore = -1;
        const qsizetype asked = ui_.textRequests.size();
        // A queued call runs when events are processed next, and between here and the click
        // nothing does so. If it has run after the click, the form let pending events through on
        // its way.
        QMetaObject::invokeMethod(
            &form,
            [&] {
                ran = true;
                disabled = !c.button->isEnabled();
                // Compared with the number from before the click: equal means that the port had
                // not been asked yet.
                askedBefore = ui_.textRequests.size();
            },
            Qt::QueuedConnection);
        ui_.textAnswers << c.port;
        // Answers the restart question of the first case; the second ends in the failure box
        // instead.
        ui_.buttonAnswers << QMessageBox::No;
        c.button->click();
        QVERIFY(ran && disabled);
        QCOMPARE(askedBefore, asked);
        QCOMPARE(ui_.messages.last().text, c.text);
        // The first entry is the question for the port, asked with the normal cursor; the second
        // is the box at the end, under the wait cursor.
        QCOMPARE(ui_.waiting, (QList<bool>{false, true}));
        // No override is left, also after the failure.
        QVERIFY(!QApplication::overrideCursor());
        QVERIFY(c.button->isEnabled());
    }
    QCOMPARE(ui->labNginxPortHttp->text(), QStringLiteral("8181"));
    // The clients reach the server through the gateway, so its HTTP port is stored as the server's
    // port too.
    QCOMPARE(var(QStringLiteral("server.port")).toInt(), 8181);
    // The fragment is a folder and cannot be read, so the port is unknown and the refused 8443 is
    // not shown.
    QCOMPARE(ui->labNginxPortHttps->text(), QStringLiteral("?"));
}

// The service groups on the service layer: stop and start with the stop record, and the
// maintenance flag that keeps the clients out.
void TstFormOptions::serviceGroups()
{
    MainAdminOnServer admin;
    QSettings ini(m_dir.filePath(QStringLiteral("svc.ini")), QSettings::IniFormat);
    const SlovakDesktop slovak(qEnvironmentVariableIsSet("TARVO_SCREENSHOT_DIR"));
    FormOptions form(&ini, nullptr, nullptr, {{QStringLiteral("pageNo"), 2}});
    Ui::FormOptions *ui = form.form();
    QCOMPARE(ui->labApache->text(), QStringLiteral("The service 'Virto' is installed and running."));
    // No gateway here: the service has none to start and stop.
    QCOMPARE(ui->labNginx->text(), QStringLiteral("SSL Proxy (nginx) is not installed."));
    QVERIFY(!ui->cbNginxControl->isEnabled());
    // A running service can be stopped but not installed again.
    QVERIFY(ui->butApacheStop->isEnabled());
    QVERIFY(!ui->butApacheInstall->isEnabled());
    ui->butApacheStop->click();
    QCOMPARE(admin.services.calls, QStringList{QStringLiteral("stop Virto")});
    // The stop is recorded with its time and the administrator's login, and the text beside the
    // service is made from that record.
    QVERIFY(var(QStringLiteral("stopVirto.time")).toLongLong() > 0);
    QCOMPARE(var(QStringLiteral("stopVirto.admin")).toString(), QStringLiteral("system"));
    QVERIFY(ui->labApache->text().startsWith(QStringLiteral("The service 'Virto' is installed and not running.\nZastavil: [1] system ")));
    QVERIFY(ui->butApacheStart->isEnabled());
    ui->butApacheStart->click();
    // A started service has no stop to report, so the record is deleted.
    QVERIFY(!var(QStringLiteral("stopVirto.time")).isValid());
    ui->toolButton->toggle();
    // The path comes from ServerHere, so the details were asked from the service layer.
    QVERIFY(ui->labMysqlDetail->text().contains(QStringLiteral("path: /usr/sbin/x")));
    // Maintenance mode set by hand is nobody's migration run: a session left by a killed run goes.
    QVERIFY(GlobalSettings::variableSet(QStringLiteral("updateDbInProgress.session"), 99));
    ui->cbUpdateInProgress->click();
    QCOMPARE(var(QStringLiteral("updateDbInProgress")).toInt(), 1);
    QVERIFY(!var(QStringLiteral("updateDbInProgress.session")).isValid());
    ui->cbUpdateInProgress->click();
    // Switching off stores 0 and does not remove the key.
    QCOMPARE(var(QStringLiteral("updateDbInProgress")).toInt(), 0);
    QVERIFY(screenshot(form, QStringLiteral("settings-server.png"), QSize(1100, 1180)));
    // The maintenance settings and the service's switches.
    ui->spinMaintenanceAnon->setValue(120);
    // Stored as soon as the value changes, without a save button.
    QCOMPARE(var(QStringLiteral("maintenance.anonymize.delay")).toInt(), 120);
    ui->cbMaintenancePhoto->click();
    // On by default, so the click stores 0; the automatic update below behaves the same.
    QCOMPARE(var(QStringLiteral("maintenance.photo.enabled")).toInt(), 0);
    ui->cbAutoUpdateVirtoEnabled->click();
    QCOMPARE(var(QStringLiteral("autoup.Virto.enabled")).toInt(), 0);
    // This option belongs to the automatic update and closes together with it.
    QVERIFY(!ui->cbAutoUpdateVirtoShowGUI->isEnabled());
    // Applied again at each check: a view-only administrator gets neither the flag nor the port change.
    curAdmin.status = 1;
    // The same form as before: the rights are looked at again with each check and not just while
    // the form is built.
    form.checkServices();
    // Kept in variables so that full rights can be put back before the checks, which leave the
    // function when they fail.
    const bool flag = ui->cbUpdateInProgress->isEnabled(), port = ui->butChangePortVirto->isEnabled();
    curAdmin.status = 2;
    QVERIFY(!flag && !port);
}

// The payroll page's own widgets: the built-in targets with their active marks, the plug-in
// definitions listed; the dialogs behind them are not in this version.
void TstFormOptions::payrollPage()
{
    RecordingUiServices ui_;
    QSqlQuery q(m_db);
    // Marks one of the built-in targets as active; its button is told from the others by the icon
    // checked below.
    QVERIFY(q.exec(QStringLiteral("INSERT INTO vars (name, value) VALUES ('exportPam.Money.active', '1') "
                                  "ON DUPLICATE KEY UPDATE value = '1'")));
    QSettings ini(m_dir.filePath(QStringLiteral("pam.ini")), QSettings::IniFormat);
    // This setting chooses between the two halves of the page: the buttons of the built-in
    // targets, or the table of stored definitions.
    ini.setValue(QStringLiteral("global/newPamExports"), false);
    {
        FormOptions form(&ini, nullptr, nullptr, {{QStringLiteral("pageNo"), 3}});
        Ui::FormOptions *ui = form.form();
        QCOMPARE(ui->pamStack->currentIndex(), 0);
        QCOMPARE(ui->butPamMoney->text(), QStringLiteral("MoneyS3"));
        QVERIFY(!ui->butPamMoney->icon().isNull());
        // A target without the active mark has no icon.
        QVERIFY(ui->butPamTaloma->icon().isNull());
        QVERIFY(!ui->butPam_none->isEnabled());
        QString shown;
        // Called in place of running the dialog, which would wait for a user. It notes the title,
        // and the comma expression then returns 0, the result of a cancelled dialog.
        form.execPamDialog = [&shown](QDialog *dialog) { return shown = dialog->windowTitle(), 0; };
        ui->butPamMoney->click();
        QCOMPARE(shown, QStringLiteral("Nastavenia exportu do PaM - MoneyS3"));
        QVERIFY(ui->butPamMoney->isEnabled());
    }
    // Emptied first, so the one row counted below is the one inserted here.
    QVERIFY(q.exec(QStringLiteral("DELETE FROM pamsettings")));
    QVERIFY(q.exec(QStringLiteral("INSERT INTO pamsettings (id, active, type, name) VALUES (5, 1, 'csv', 'Mzdy')")));
    // Read while a form is built, hence the new form after it.
    ini.setValue(QStringLiteral("global/newPamExports"), true);
    FormOptions form(&ini, nullptr, nullptr, {{QStringLiteral("pageNo"), 3}});
    Ui::FormOptions *ui = form.form();
    QCOMPARE(ui->pamStack->currentIndex(), 1);
    QCOMPARE(ui->tablePamExpots->model()->rowCount(), 1);
    QVERIFY(ui->tablePamExpots->isColumnHidden(1));
    QVERIFY(!ui->butEdit->isEnabled());
    // Any cell of the row will do as long as it makes the row current; before that there is
    // nothing to edit or clone.
    ui->tablePamExpots->setCurrentIndex(ui->tablePamExpots->model()->index(0, 3));
    QVERIFY(ui->butEdit->isEnabled() && ui->butClone->isEnabled());
    // No plug-in of the stored type: the edit names it.
    ui->butEdit->click();
    // The type of the stored row is named in the message, so the user learns which plug-in is
    // wanted.
    QCOMPARE(ui_.messages.last().text, QStringLiteral("Plugin  'csv' nebol nájdený - nieje možné upraviť export!"));
}

// The wheel never changes a combo box of the form, not even the focused one; a language change
// takes effect at once: dates in the new language's form, and the shown page read again so its
// refilled combo boxes show the stored values.
void TstFormOptions::wheelAndLanguageChange()
{
    QSqlQuery q(m_db);
    QVERIFY(q.exec(QStringLiteral("DELETE FROM vars WHERE name IN ('smtpType', 'mailingType', 'groupsPlanEnabled')")));
    // Type 2 is not the first entry, so a combo box refilled without reading the store again would
    // give itself away.
    QVERIFY(q.exec(QStringLiteral("INSERT INTO vars (name, value) VALUES ('smtpType', '2'), ('mailingType', '1')")));
    const QLocale before = QLocale();
    // British and German dates differ in their separator, which makes the change visible in the
    // date field further down.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    QSettings ini(m_dir.filePath(QStringLiteral("wheel.ini")), QSettings::IniFormat);
    curAdmin.status = 2;
    FormOptions form(&ini, nullptr, nullptr);
    Ui::FormOptions *ui = form.form();
    form.resize(1000, 700);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.activateWindow();
    ui->comboGroupsPlan->setFocus();
    // The window system hands over the focus some time after the request, so the check is repeated
    // until it holds.
    QTRY_VERIFY(ui->comboGroupsPlan->hasFocus());
    const int shown = ui->comboGroupsPlan->currentIndex();
    // An angle of -120 is one notch downwards, which would move an ordinary focused combo box to
    // its next entry.
    QWheelEvent wheel(QPointF(5, 5), ui->comboGroupsPlan->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    // Sent straight to the combo box, so it is the box itself that has to leave the wheel alone.
    QApplication::sendEvent(ui->comboGroupsPlan, &wheel);
    QCOMPARE(ui->comboGroupsPlan->currentIndex(), shown);
    // The key was deleted at the start, so a value here could come only from the wheel.
    QVERIFY(!var(QStringLiteral("groupsPlanEnabled")).isValid());

    QCOMPARE(ui->dateDaysCheck->displayFormat(), QStringLiteral("dd/MM/yyyy"));
    // The page shown at the moment of the language change is the one that has to be read again.
    ui->list->setCurrentRow(FormOptions::PageMail);
    QCOMPARE(ui->comboSmtpType->currentIndex(), 2);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QEvent change(QEvent::LanguageChange);
    // Delivered before the call returns, so the new state can be checked without waiting.
    QApplication::sendEvent(&form, &change);
    QCOMPARE(ui->dateDaysCheck->displayFormat(), QStringLiteral("dd.MM.yyyy"));
    QCOMPARE(ui->comboSmtpType->currentIndex(), 2);
    // Mailing type 1 was read again too, and with it the state of the group.
    QVERIFY(ui->groupBoxSmtp->isEnabled());
    // Refilling the boxes is not an edit by the user and must not offer a save.
    QVERIFY(!ui->butSaveSmtp->isEnabled());
    QLocale::setDefault(before);
}

QTEST_MAIN(TstFormOptions)
#include "tst_formoptions.moc"
