/*
 * Drives a window that compares a local MySQL database's structure with the reference for a
 * version and, once the user agrees, changes it. One second after construction initDatabase()
 * reads the ini file and prepares the default connection; loadVersion() then shows the version and
 * hands the stored account to the client. COMPARE and UPDATE both go through runStructure(), which
 * locks the buttons, calls the client and logs one result line. The client reaches back through
 * two signals and the confirmUpdate callback. Logging and locking process pending events, so a
 * slot can start while another is still running.
 */
#include "widget.h"
#include "ui_widget.h"

#include "dbhelper.h"
#include "pelkotarvodb.h"
#include "uiservices.h"
#include "urlsafe.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QSettings>
#include <QShortcut>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QTimer>
#include <QtDebug>

namespace {
// Becomes null by itself when the window is destroyed; messageHandler() then skips the pane.
QPointer<Widget> g_window;

// Restores the cursor on every way out of a block, early returns included. Qt stacks override
// cursors, so loadVersion() can use one inside runStructure().
struct WaitCursor
{
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
};

// The question shows at most this many lines of the script; the whole script is in the SQL pane.
const int kQuestionLines = 40;
} // namespace

Widget::Widget(const QString &iniPath, QWidget *parent)
    : QWidget(parent), ui(new Ui::Widget),
      m_iniPath(iniPath.isEmpty() ? QCoreApplication::applicationDirPath() + QStringLiteral("/tarvo.ini") : iniPath)
{
    ui->setupUi(this);
    // As a child object the client is deleted by Qt along with the window; the form is not a child
    // and is deleted in the destructor.
    m_client = new PelkoTarvoDB(this);
    // The form's starting values do not reach the client through the edit slots, so level, mail
    // and token are copied here by hand.
    m_client->debugLevel = quint8(ui->spinDebugLevel->value());
    m_client->backupFolder = QFileInfo(m_iniPath).absolutePath() + QStringLiteral("/backups");
    // Called by the client during an update, before it changes anything; false leaves the database
    // as it is.
    m_client->confirmUpdate = [this](const QString &script) { return confirmUpdate(script); };
    connect(m_client, &PelkoTarvoDB::tarvodbResponse, this, &Widget::pelkoTarvoDbResponse);
    connect(m_client, &PelkoTarvoDB::sqlScript, this, &Widget::sqlScript);
    m_client->setApiMail(ui->editEmail->text());
    m_client->token = ui->editToken->text();
    // Run later from the event loop, so the window can appear before opening the database blocks
    // its thread.
    QTimer::singleShot(1000, this, &Widget::initDatabase);
    auto *shortcut = new QShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+A")), this);
    connect(shortcut, &QShortcut::activated, this, &Widget::toggleAuthPanelVisible);
    ui->groupBoxAuth->hide();
}

Widget::~Widget()
{
    // Cleared before the form is deleted, so a message logged during destruction does not touch a
    // deleted pane. A different window set for the log stays set.
    if (g_window == this)
        g_window = nullptr;
    delete ui;
}

void Widget::setLogWindow(Widget *window)
{
    g_window = window;
}

// Has the signature for qInstallMessageHandler(). Qt calls such a handler in the thread that
// logged, which need not be the window's.
void Widget::messageHandler(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    const char *prefix = "";
    switch (type) {
    case QtDebugMsg: prefix = "D: "; break;
    case QtInfoMsg: prefix = "I: "; break;
    case QtWarningMsg: prefix = "W: "; break;
    case QtCriticalMsg: prefix = "C: "; break;
    case QtFatalMsg: prefix = "F: "; break;
    }
    // One arg() call with all three values fills them in a single pass, so a "%1" inside the
    // message text stays as it is.
    const QString line = QStringLiteral("%1 %2 %3")
                             .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyMMdd-hhmmss ")),
                                  QLatin1String(prefix), text);
    Widget *window = g_window.data();
    if (window) {
        // Widgets may be used only from their own thread, so lines from other threads are queued.
        // The window is the context object of the queued call, so Qt drops the call if the window
        // is gone by then.
        if (QThread::currentThread() == window->thread())
            window->appendLog(line);
        else
            QMetaObject::invokeMethod(window, [window, line]() { window->appendLog(line); }, Qt::QueuedConnection);
    }
    // Comes last, so a fatal message logged in the window's thread is in the pane before the
    // process ends.
    if (type == QtFatalMsg)
        abort();
}

void Widget::appendLog(const QString &line)
{
    ui->logEdit->appendPlainText(line);
    // Keeps the pane moving during long work on this thread. It also delivers clicks and timers,
    // so callers must be ready for other slots to run here.
    QCoreApplication::processEvents();
}

void Widget::autoClear()
{
    if (!ui->cbClearLog->isChecked())
        return;
    ui->logEdit->clear();
    ui->sqlEdit->clear();
}

void Widget::setActionsEnabled(bool enabled)
{
    ui->butClearLog->setEnabled(enabled);
    ui->butClearSQL->setEnabled(enabled);
    ui->butCompare->setEnabled(enabled);
    ui->butUpdate->setEnabled(enabled);
    // No fetch and no change of database while a check or update runs.
    ui->butGetData->setEnabled(enabled);
    ui->butUseDB->setEnabled(enabled);
    ui->editDbName->setEnabled(enabled);
    // Shows the new state at once. Clicks still waiting in the queue meet the buttons as they were
    // just set.
    QCoreApplication::processEvents();
}

// A missing ini file does not stop the start: it is logged, and QSettings then answers with the
// defaults given at each read.
void Widget::initDatabase()
{
    appendLog(tr("Initializing Database connection.."));
    const QFileInfo ini(m_iniPath);
    appendLog(ini.exists() ? tr("Settings file: %1").arg(QDir::toNativeSeparators(ini.absoluteFilePath()))
                           : tr("The settings file %1 was not found in the folder %2.")
                                 .arg(ini.fileName(), QDir::toNativeSeparators(ini.absolutePath())));
    QSettings settings(m_iniPath, QSettings::IniFormat);
    if (m_client->debugLevel)
        qDebug("Virto: Initializing TARVODB..");
    // Without a name this is Qt's default connection; adding it again would replace the earlier
    // one.
    m_db = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"));
    // The configured name is shown even without a driver.
    ui->editDbName->setText(settings.value(QStringLiteral("DB/dbName"), QStringLiteral("tarvo")).toString());
    // Invalid here means that the QMYSQL driver could not be loaded, so there is nothing to open.
    if (!m_db.isValid()) {
        qCritical("Widget::initDatabase() - database is invalid! Error: %s", qPrintable(m_db.lastError().text()));
        return;
    }
    // The DB/ keys; the installation's default password only with its warning.
    DBHelper::loadDbConnectionSettings(m_db, settings);
    // Connect options take effect when the connection is opened, so they are set before
    // loadVersion() does that.
    m_db.setConnectOptions(DBHelper::withSocketOption(QStringLiteral("MYSQL_OPT_RECONNECT=1;CLIENT_IGNORE_SPACE=1"), settings));
    // Shown again because loading the settings decides which name the connection really uses.
    ui->editDbName->setText(m_db.databaseName());
    const QString caFile = settings.value(QStringLiteral("Pelko/caFile")).toString();
    // Without the key, the client keeps the value it already has.
    if (!caFile.isEmpty())
        m_client->caFile = caFile;
    if (m_client->debugLevel)
        qDebug().noquote() << "Used TARVODB: host =" << m_db.hostName() << " databaseName =" << m_db.databaseName();
    appendLog(loadVersion() ? tr("Sucessfully connected to database") : tr("Connection to database is NOT CORRECT!"));
}

// Opens the connection, reads what the window shows and closes it again, so none stays open
// between actions. On failure it returns false, leaves the labels as they were and disables
// COMPARE and UPDATE.
bool Widget::loadVersion()
{
    WaitCursor wait;
    if (!m_db.isOpen() && !m_db.open()) {
        qCritical("Widget::loadVersion() - database can not open! Error: %s", qPrintable(m_db.lastError().text()));
        ui->butCompare->setEnabled(false);
        ui->butUpdate->setEnabled(false);
        return false;
    }
    ui->labDbName->setText(m_db.databaseName());
    const QString version = m_client->getDBVersion(m_db);
    ui->labDbVersion->setText(version);
    // Replaces a version typed by the user. Fetch, compare and update all take their version from
    // this field.
    ui->editVersion->setText(version);
    // Has to come before close(), because it queries over the same connection.
    loadAccountCredentials();
    m_db.close();
    ui->butCompare->setEnabled(true);
    ui->butUpdate->setEnabled(true);
    return true;
}

// Copies mail and token from the vars table to the fields and the client. A row that is missing
// leaves its field and the client's value unchanged.
void Widget::loadAccountCredentials()
{
    QSqlQuery q(m_db);
    if (!q.exec(QStringLiteral("SELECT * FROM vars WHERE name IN('LCNSM', 'LCNST');"))) {
        qCritical().noquote() << "Widget::loadAccountCredentials() - SQL ERROR:" << q.lastError().text();
        return;
    }
    while (q.next()) {
        const QString name = q.value(QStringLiteral("name")).toString();
        if (name == QLatin1String("LCNSM")) {
            QByteArray mail = fromUrlSafeBase64(q.value(QStringLiteral("value")).toByteArray());
            const int zero = mail.indexOf('\0');
            if (zero >= 0)
                mail.truncate(zero);
            ui->editEmail->setText(QString::fromUtf8(mail));
            // setText() does not emit textEdited, so the client has to be told here; the same
            // holds for the token below.
            m_client->setApiMail(ui->editEmail->text());
        } else if (name == QLatin1String("LCNST")) {
            ui->editToken->setText(q.value(QStringLiteral("value")).toString());
            m_client->token = ui->editToken->text();
        }
    }
}

void Widget::on_butGetData_clicked()
{
    autoClear();
    m_client->getPelkoData(ui->editVersion->text(), ui->comboType->currentText());
}

// Writes the answer as log messages, so it reaches the pane when messageHandler() is installed. A
// hash has no fixed order, so neither do the lines.
void Widget::pelkoTarvoDbResponse(QVariantHash info, QVariantHash data)
{
    qInfo("Widget::pelkoTarvoDbResponse() - info:");
    for (auto it = info.cbegin(); it != info.cend(); ++it)
        qInfo().noquote() << it.key() + QStringLiteral(": ") + it.value().toString();
    qDebug("Widget::pelkoTarvoDbResponse() - data:");
    for (auto it = data.cbegin(); it != data.cend(); ++it)
        qDebug().noquote() << it.key() + QStringLiteral(":") << it.value();
}

void Widget::on_editEmail_textEdited(const QString &arg1)
{
    m_client->setApiMail(arg1);
}

void Widget::on_editToken_textEdited(const QString &arg1)
{
    m_client->token = arg1;
}

// The common path of COMPARE and UPDATE. The client's call returns its result directly, and
// everything from locking to unlocking happens within this one call.
void Widget::runStructure(bool update)
{
    // Refuses a second run, and also a run while the client still waits for an answer to a
    // request.
    if (m_busy || m_client->isRequestPending()) {
        appendLog(tr("A request is still running - try again when it has finished."));
        return;
    }
    // Set before the first appendLog(), which processes events and could otherwise let a second
    // click start another run.
    m_busy = true;
    WaitCursor wait;
    appendLog(QString());
    autoClear();
    appendLog(update ? tr("Updating TARVODB structure..") : tr("Checking TARVODB structure.."));
    setActionsEnabled(false);
    const uint result = update ? m_client->updateTarvoDbStructure(m_db, ui->editVersion->text(), ui->cbForce->isChecked())
                               : m_client->checkTarvoDbStructure(m_db, ui->editVersion->text(), ui->cbForce->isChecked());
    if (m_client->debugLevel > 1)
        qDebug().noquote() << "checkTarvoDbStructure() result:" << PelkoTarvoDB::resultNames(result);
    showResult(update, result);
    // The update changed the stored version, so labels and fields are read again from the
    // database.
    if (update && (result & PelkoTarvoDB::CSUpdateOK))
        loadVersion();
    // Unlocking processes events while m_busy is still set, so a click delivered at this moment is
    // refused with a message instead of starting a nested run.
    setActionsEnabled(true);
    m_busy = false;
}

// Puts the whole script in the SQL pane before asking, so it is there to read whichever answer is
// given.
bool Widget::confirmUpdate(const QString &script)
{
    ui->sqlEdit->setPlainText(script);
    QStringList lines = script.trimmed().split(QLatin1Char('\n'));
    const bool cut = lines.size() > kQuestionLines;
    // A script of 100 lines is shown as its first 40 and "..."; one of exactly 40 is shown whole.
    if (cut)
        lines = lines.mid(0, kQuestionLines) << QStringLiteral("...");
    // Name and script go into one arg() call, so a "%2" in the database name is not taken for the
    // script's place.
    QString text = tr("Change the structure of database '%1' with this script?\n"
                      "The database is dumped first.\n\n%2")
                       .arg(m_db.databaseName(), lines.join(QLatin1Char('\n')));
    if (cut)
        text += QLatin1Char('\n') + tr("(The whole script is in the SQL pane.)");
    return UiServices::askYesNo(this, ui->butUpdate->toolTip(), text);
}

void Widget::on_butCompare_clicked()
{
    runStructure(false);
}

void Widget::on_butUpdate_clicked()
{
    runStructure(true);
}

void Widget::on_spinDebugLevel_valueChanged(int arg1)
{
    m_client->debugLevel = quint8(arg1);
}

void Widget::on_butUseDB_clicked()
{
    ui->editDbName->setEnabled(false);
    ui->butUseDB->setEnabled(false);
    QCoreApplication::processEvents();
    // loadVersion() does not reopen an open connection, and Qt applies a new name only on opening.
    // Without this close the old database would be read again.
    if (m_db.isOpen())
        m_db.close();
    m_db.setDatabaseName(ui->editDbName->text());
    loadVersion();
    // Enabled whether or not the database opened, so another name can be tried.
    ui->editDbName->setEnabled(true);
    ui->butUseDB->setEnabled(true);
}

// Each script replaces the one before it in the pane; the result value is not used.
void Widget::sqlScript(uint, QString sql)
{
    ui->sqlEdit->setPlainText(sql);
}

void Widget::on_butClearLog_clicked()
{
    ui->logEdit->clear();
}

void Widget::on_butClearSQL_clicked()
{
    ui->sqlEdit->clear();
}

void Widget::on_cbWrap_clicked(bool checked)
{
    const QPlainTextEdit::LineWrapMode mode = checked ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap;
    ui->logEdit->setLineWrapMode(mode);
    ui->sqlEdit->setLineWrapMode(mode);
}

void Widget::toggleAuthPanelVisible()
{
    // isVisible() is also false while the window itself is hidden, so a call at that time shows
    // the panel.
    ui->groupBoxAuth->setVisible(!ui->groupBoxAuth->isVisible());
}

// The order of the tests decides. The update error bit wins over all others; the other errors must
// match the whole value. The update bit is tested before the different-versions value, so an
// updated database does not read as merely different in version.
void Widget::showResult(bool update, uint result)
{
    QString text;
    if (result & PelkoTarvoDB::CSUpdateError)
        text = tr("Update error!");
    else if (result == PelkoTarvoDB::CSVersionError)
        text = tr("Version error!");
    else if (result == PelkoTarvoDB::CSDatabaseError)
        text = tr("Database error!");
    else if (result == PelkoTarvoDB::CSCollectError)
        text = tr("Collect error!");
    else if (result == PelkoTarvoDB::CSOstrelError)
        text = tr("Ostrel error!");
    else if (result == PelkoTarvoDB::CSAlreadyWorking)
        text = tr("Already working!");
    else if (update && (result & PelkoTarvoDB::CSUpdateOK))
        text = tr("TARVODB structure was UPDATED");
    else if (result == 0 || (result & PelkoTarvoDB::CSUpdateOK))
        text = tr("TARVODB structure is OK");
    else if (result == PelkoTarvoDB::CSVersionsDifferent)
        text = tr("TARVODB structure is OK (different versions)");
    else
        text = tr("TARVODB structure is DIFFERENT");
    // Goes straight to the pane, so the result appears even when no message handler is installed.
    appendLog(QStringLiteral("\nRESULT: %1\n").arg(text));
}
