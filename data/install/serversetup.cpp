/*
 * Sets up and controls two services, the database server and the background service, with the
 * firewall rules and the nginx gateway in front of the latter. installDBService() prepares the
 * data folder, then tries ports one by one: write the option file, install, start, create the
 * account. installVirtoService() installs once, tries ports through virto.ini and then calls
 * instalNginxGateway(), which writes the configuration fragments, the certificate and the firewall
 * rules. Both return the port in use, or 0. The waits block the calling thread, and m_lastError
 * keeps the text of the latest recorded failure.
 */
#include "serversetup.h"

#include "nginxgateway.h"
#include "serverprograms.h"
#include "servicecontrol.h"

#include <algorithm>
#include <functional>

#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QProcess>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTcpServer>
#include <QThread>
#include <QtDebug>

namespace {

// Shared by the whole process. 0 keeps the traces off, 1 logs the calls, and 2 or more adds the
// openssl command line and the state read by loadNginxRedirect().
quint16 g_debugLevel = 0;

// Tests a port by listening on it for a moment; the local server object closes it again on return,
// so the service can take it. A listen that fails for another reason, such as a low port without
// the rights for it, counts as "not free" too. The answer holds only for the moment of the call.
bool portFree(quint16 port)
{
    QTcpServer s;
    return s.listen(QHostAddress::Any, port);
}


// The time is the local one, so a fragment written twice with equal settings still differs in its
// first line.
QString fragmentHeader()
{
    return QStringLiteral("# Automatically created by Tarvo on %1\n")
        .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")));
}

// When openssl is not on PATH the fixed path is returned unchecked; a missing program then shows
// as a start error in runProgram().
QString opensslProgram()
{
    const QString p = QStandardPaths::findExecutable(QStringLiteral("openssl"));
    return p.isEmpty() ? QStringLiteral("/usr/bin/openssl") : p;
}

// Runs a program with an argument list; its output in `output`.
bool runProgram(const QString &program, const QStringList &args, QString *output, int ms = 120000)
{
    QProcess p;
    // One channel for both streams, so the text handed back holds error lines as well as normal
    // output, in the order they came.
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    p.closeWriteChannel();   // nothing waits for an answer on the terminal
    // Blocks the caller. With the default limit the worst case is 120 s for the run after up to 30
    // s for the start, plus 1 s after the kill, 151 s in all.
    const bool finished = p.waitForStarted(30000) && p.waitForFinished(ms);
    if (output)
        *output = QString::fromLocal8Bit(p.readAll()).trimmed();
    if (!finished) {
        // Read before kill(): the kill counts as a crash and would replace the text about the
        // time-out or the failed start.
        if (output && output->isEmpty())
            *output = p.errorString();
        p.kill();
        p.waitForFinished(1000);
        return false;
    }
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// Option names are compared without regard to case, and "-" equals "_", as the MariaDB programs do
// it: " Log-Bin " and "log_bin" both become "log_bin".
QString normalisedKey(QString key)
{
    return key.trimmed().toLower().replace(QLatin1Char('-'), QLatin1Char('_'));
}

// Option-file values are quoted only when they need it.
QString optionValue(const QString &value)
{
    // An empty value matches as well and is written bare, as "key=". A path with a space or a "#"
    // does not match and goes through quoteValue(), since a bare "#" could start a comment.
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_./:,@+-]*$"));
    if (plain.match(value).hasMatch())
        return value;
    return ClientOptionFile::quoteValue(value);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Option file

bool OptionFileEditor::load(const QString &path)
{
    // A missing file counts as an empty one and succeeds, so that setValue() and save() can create
    // it. A file that exists but cannot be opened is a failure; going on with no lines would let
    // save() replace its contents.
    m_lines.clear();
    QFile f(path);
    if (!f.exists())
        return true;
    if (!f.open(QIODevice::ReadOnly))
        return false;
    QString text = QString::fromUtf8(f.readAll());
    text.remove(QLatin1Char('\r'));
    m_lines = text.split(QLatin1Char('\n'));
    // The newline at the end of the file leaves an empty last element after split(). It is dropped
    // because save() adds that newline again; otherwise each load and save would make the file one
    // line longer.
    if (!m_lines.isEmpty() && m_lines.last().isEmpty())
        m_lines.removeLast();
    return true;
}

// Returns the index of the last line that sets the key in the group, or -1. The last one is taken
// because a later setting overrides an earlier one, also when the group occurs twice. groupEnd
// receives the last line of the group that is not blank, or -1 without such a group. With
// "[client]", "port=3306", a blank line and "[mysqld]", a search for socket in client returns -1
// with groupEnd 1, so setValue() inserts at index 2, before the blank line.
int OptionFileEditor::findKey(const QString &group, const QString &key, int *groupEnd) const
{
    const QString wantedGroup = group.toLower();
    const QString wantedKey = normalisedKey(key);
    bool inGroup = false;
    int found = -1;
    *groupEnd = -1;
    for (int i = 0; i < m_lines.size(); ++i) {
        const QString line = m_lines.at(i).trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            // A header without "]" gives -1 and belongs to no group, so the lines below it are
            // passed over until the next header.
            const int close = int(line.indexOf(QLatin1Char(']')));
            inGroup = close > 0 && line.mid(1, close - 1).trimmed().toLower() == wantedGroup;
            // The header itself is the first end of the group, so a key can be added to a group
            // that has no lines yet.
            if (inGroup)
                *groupEnd = i;
            continue;
        }
        if (!inGroup)
            continue;
        // Comment lines move the end too, so a new key lands below the comments that close a
        // group.
        if (!line.isEmpty())
            *groupEnd = i;
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')) || line.startsWith(QLatin1Char(';'))
            || line.startsWith(QLatin1Char('!')))
            continue;
        // An option without "=" is a key as a whole, such as skip-networking. Lines that begin
        // with "!" were passed over above, being directives such as "!includedir" and not options.
        const int eq = int(line.indexOf(QLatin1Char('=')));
        if (normalisedKey(eq < 0 ? line : line.left(eq)) == wantedKey)
            found = i;
    }
    return found;
}

// True also for a key that stands without a value, which value() cannot tell from a missing key by
// an emptiness test.
bool OptionFileEditor::contains(const QString &group, const QString &key) const
{
    int end = -1;
    return findKey(group, key, &end) >= 0;
}

QString OptionFileEditor::value(const QString &group, const QString &key) const
{
    int end = -1;
    const int at = findKey(group, key, &end);
    if (at < 0)
        return QString();
    const QString line = m_lines.at(at);
    const int eq = int(line.indexOf(QLatin1Char('=')));
    QString v = eq < 0 ? QString() : line.mid(eq + 1).trimmed();
    // Quotes go only as a pair of the same kind: "abc" in double quotes becomes abc, while a quote
    // at one end only is part of the value. The length test keeps a lone quote character, which
    // both starts and ends with itself.
    if (v.size() >= 2 && (v.startsWith(QLatin1Char('"')) || v.startsWith(QLatin1Char('\''))) && v.endsWith(v.at(0)))
        v = v.mid(1, v.size() - 2);
    return v;
}

// Changes the line that counts, else adds one at the end of the group, else adds the group at the
// end of the file. Other lines stay as they are, including comments and the order of the groups.
void OptionFileEditor::setValue(const QString &group, const QString &key, const QString &value)
{
    const QString line = key + QLatin1Char('=') + optionValue(value);
    int end = -1;
    const int at = findKey(group, key, &end);
    if (at >= 0) {
        // The whole line is replaced, with the spelling of its key: setting log_error also takes
        // over a line that began with log-error, so the option does not end up in the file twice.
        m_lines[at] = line;
    } else if (end >= 0) {
        m_lines.insert(end + 1, line);
    } else {
        // One blank line separates a new group from what stands before it; an empty file, or one
        // that ends in a blank line, gets none.
        if (!m_lines.isEmpty() && !m_lines.last().trimmed().isEmpty())
            m_lines << QString();
        m_lines << QLatin1Char('[') + group + QLatin1Char(']') << line;
    }
}

// QSaveFile writes to a temporary file and puts it in place only in commit(), so a failure on the
// way leaves the old file whole. The result of write() needs no test of its own, because commit()
// fails after a write error.
bool OptionFileEditor::save(const QString &path) const
{
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.write((m_lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
    return f.commit();
}

// ---------------------------------------------------------------------------------------------

ServerSetup::ServerSetup(const QString &serverFolder, const QString &dataDirectory, QObject *parent)
    : QObject(parent), m_serverFolder(serverFolder), m_dataDir(dataDirectory)
{
}

quint16 ServerSetup::debugLevel()
{
    return g_debugLevel;
}

void ServerSetup::setDebugLevel(quint16 level)
{
    g_debugLevel = level;
}

// Without an explicit path the program is looked for beside the server folder: "/opt/app/server"
// gives "/opt/app/Virto". The folder has to be given without a trailing slash, since with one the
// path would point inside it.
QString ServerSetup::virtoProgram() const
{
    if (!m_virtoProgram.isEmpty())
        return m_virtoProgram;
    return QFileInfo(m_serverFolder).absolutePath() + QStringLiteral("/Virto");
}

// Has to be called before installDBService() to take effect; with an empty user createAccount()
// succeeds without creating anything.
void ServerSetup::setDatabaseAccount(const QString &user, const QString &password)
{
    m_user = user;
    m_password = password;
}

// Only records and logs the text. The caller still has to return its own failure value, and the
// next failure overwrites the text.
void ServerSetup::fail(const QString &text)
{
    m_lastError = text;
    qWarning().noquote() << "ServerSetup -" << text;
}

// ---------------------------------------------------------------------------------------------
// Services

bool ServerSetup::isServiceInstalled(const QString &name)
{
    return ServiceControl::instance()->isInstalled(name);
}

bool ServerSetup::isServiceRunning(const QString &name)
{
    return ServiceControl::instance()->isRunning(name);
}

QString ServerSetup::serviceStatusText(const QString &name, bool withDetails)
{
    return ServiceControl::instance()->statusText(name, withDetails);
}

// With immediate set, success means only that the start was accepted. Otherwise the state is
// polled each 100 ms for up to 60 s, and the caller is blocked meanwhile. The reason for a refusal
// goes to the log.
bool ServerSetup::startService(const QString &name, bool immediate)
{
    if (g_debugLevel)
        qDebug("ServerSetup::startService(%s, %s)", qPrintable(name), immediate ? "true" : "false");
    QString error;
    if (!ServiceControl::instance()->start(name, &error)) {
        qWarning("ServerSetup::startService(%s) - refused: %s", qPrintable(name), qPrintable(error));
        return false;
    }
    if (immediate)
        return true;
    // Waits until the service is up, not merely starting.
    const QDeadlineTimer deadline(60000);
    while (!ServiceControl::instance()->isActive(name)) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(100);
    }
    return true;
}

bool ServerSetup::stopService(const QString &name)
{
    if (g_debugLevel)
        qDebug("ServerSetup::stopService(%s)", qPrintable(name));
    QString error;
    const bool ok = ServiceControl::instance()->stop(name, &error);
    if (!ok)
        qWarning("ServerSetup::stopService(%s) - %s", qPrintable(name), qPrintable(error));
    return ok;
}

// A service that is not running is simply started. The result is that of startService() alone,
// whatever came of the stop.
bool ServerSetup::restartService(const QString &name, bool immediate)
{
    if (isServiceRunning(name))
        stopService(name);
    return startService(name, immediate);
}

// Stopped first, so that the definition is not taken away from under a running service; the result
// is that of the uninstall.
bool ServerSetup::uninstallService(const QString &name)
{
    if (isServiceRunning(name))
        stopService(name);
    QString error;
    const bool ok = ServiceControl::instance()->uninstall(name, &error);
    if (!ok)
        qWarning("ServerSetup::uninstallService(%s) - %s", qPrintable(name), qPrintable(error));
    return ok;
}

// Only waits, it starts nothing. The state is asked before the clock, so a service that is active
// already succeeds even with a limit of 0.
bool ServerSetup::waitRunning(const QString &name, int ms)
{
    QElapsedTimer t;
    t.start();
    while (!ServiceControl::instance()->isActive(name)) {
        if (t.elapsed() > ms)
            return false;
        QThread::msleep(100);
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// Database server

bool ServerSetup::validatePath(const QString &path)
{
    // mkpath() also makes missing parent folders. initialiseDataFolder() gives up when this method
    // returns false; setMysqlConfig() and installDBService() call it for the folder it makes and
    // the line it logs, and learn of a problem at the step that needs the folder.
    if (!QFileInfo::exists(path) && !QDir().mkpath(path))
        qCritical("Path '%s' is not created!", qPrintable(path));
    const QFileInfo info(path);
    if (info.exists() && !info.isWritable())
        qWarning("Path '%s' is not writable!", qPrintable(path));
    return info.exists() && info.isWritable();
}

bool ServerSetup::isServerPathValid() const
{
    // Both programs are needed: one creates the data folder, the other runs on it.
    return QFileInfo(ServerPrograms::serverProgram()).isExecutable()
           && QFileInfo(ServerPrograms::installDbProgram()).isExecutable();
}

// Copies a file or a whole folder to a target that must not exist yet; nothing is merged or
// overwritten, unlike in copyDir(). A failure in the middle returns at once and leaves the part
// copied so far.
bool ServerSetup::copyRecursively(const QString &source, const QString &target)
{
    const QFileInfo info(source);
    if (info.isDir()) {
        const QFileInfo t(target);
        // mkdir() makes one level only, so the parent of the target has to be there.
        if (t.exists() || !QDir(t.absolutePath()).mkdir(t.fileName()))
            return false;
        const QDir dir(source);
        const auto entries = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        for (const QString &e : entries)
            if (!copyRecursively(dir.filePath(e), target + QLatin1Char('/') + e))
                return false;
        return true;
    }
    return QFile::copy(source, target);
}

bool ServerSetup::initialiseDataFolder()
{
    // The "mysql" folder holds the system tables and serves as the sign of an initialised data
    // folder. An existing database is therefore left alone, and a repeated call changes nothing.
    if (QFileInfo(dbDataFolder() + QStringLiteral("/mysql")).isDir())
        return true;
    if (!validatePath(dbDataFolder())) {
        fail(QStringLiteral("cannot create %1").arg(dbDataFolder()));
        return false;
    }
    // "--no-defaults" keeps the machine's own my.cnf out of the new folder and has to stand first.
    // Socket authentication lets the system user reach the root account without a password, which
    // createAccount() relies on.
    QStringList args{QStringLiteral("--no-defaults"), QStringLiteral("--datadir=") + dbDataFolder(),
                     QStringLiteral("--auth-root-authentication-method=socket"), QStringLiteral("--skip-test-db")};
    args << ServerPrograms::runAsArguments();
    QString output;
    if (!runProgram(ServerPrograms::installDbProgram(), args, &output)) {
        fail(QStringLiteral("initialising the database folder failed: %1").arg(output));
        return false;
    }
    return true;
}

// The server is started with --defaults-file on this file alone, so no my.cnf is written or
// included: the machine's own my.cnf configures its own server. A file that cannot be read or
// saved is false: a configuration not written would be counted as written.
bool ServerSetup::setMysqlConfig(quint16 port, const QString &baseDir, const QString &dataDir, const QString &tmpDir)
{
    if (g_debugLevel)
        qDebug("ServerSetup::setMysqlConfig(%u, %s, %s, %s)", unsigned(port), qPrintable(baseDir), qPrintable(dataDir),
               qPrintable(tmpDir));
    // The server does not make the folders for its data and its error log itself, so they are
    // prepared before the first start.
    validatePath(dataDir + QStringLiteral("/db"));
    validatePath(dataDir + QStringLiteral("/logs"));
    const QString ini = dataDir + QStringLiteral("/tarvodb.ini");
    const QString templ = m_serverFolder + QStringLiteral("/mysql/tarvodb.ini");
    // The template is used only while there is no option file. A later run edits the existing file
    // key by key, so other settings of the administrator survive; the keys set below are
    // overwritten each time.
    if (!QFileInfo::exists(ini) && QFileInfo::exists(templ)) {
        if (!copyRecursively(templ, ini)) {
            qCritical("Can not copy '%s' to '%s'!", qPrintable(templ), qPrintable(ini));
            return false;
        }
        qInfo("Sucessfully copied '%s' to '%s'", qPrintable(templ), qPrintable(ini));
    }
    OptionFileEditor e;
    if (!e.load(ini)) {
        qCritical("ServerSetup::setMysqlConfig() - file '%s' can't be read!", qPrintable(ini));
        return false;
    }
    const QString db = dataDir + QStringLiteral("/db");
    // createAccount() connects through dbSocket(), which has to name this same file; a change here
    // alone would leave it without a server to talk to.
    const QString socket = tmpDir + QStringLiteral("/tarvodb.sock");
    // The port is written for both sides, so a client that reads this file finds the server on the
    // port just chosen. When installDBService() moves on to its next port, both lines are
    // replaced.
    e.setValue(QStringLiteral("client"), QStringLiteral("port"), QString::number(port));
    e.setValue(QStringLiteral("mysqld"), QStringLiteral("port"), QString::number(port));
    e.setValue(QStringLiteral("mysqld"), QStringLiteral("basedir"), baseDir);
    e.setValue(QStringLiteral("mysqld"), QStringLiteral("datadir"), db);
    e.setValue(QStringLiteral("mysqld"), QStringLiteral("tmpdir"), tmpDir);
    e.setValue(QStringLiteral("mysqld"), QStringLiteral("innodb_data_home_dir"), db);
    e.setValue(QStringLiteral("mysqld"), QStringLiteral("innodb_log_group_home_dir"), db);
    e.setValue(QStringLiteral("mysqld"), QStringLiteral("log_error"), dataDir + QStringLiteral("/logs/tarvodb-error.log"));
    e.setValue(QStringLiteral("mysqld"), QStringLiteral("slow_query_log_file"),
               dataDir + QStringLiteral("/logs/tarvodb-slow.log"));
    // This platform's server and clients meet at a socket of their own; the character set and
    // stored functions need these unless the administrator set them.
    e.setValue(QStringLiteral("mysqld"), QStringLiteral("socket"), socket);
    e.setValue(QStringLiteral("client"), QStringLiteral("socket"), socket);
    // contains() treats "character_set_server" and "character-set-server" as one key, so either
    // spelling by the administrator prevents the default.
    if (!e.contains(QStringLiteral("mysqld"), QStringLiteral("character-set-server")))
        e.setValue(QStringLiteral("mysqld"), QStringLiteral("character-set-server"), QStringLiteral("utf8mb4"));
    if (!e.contains(QStringLiteral("mysqld"), QStringLiteral("collation-server")))
        e.setValue(QStringLiteral("mysqld"), QStringLiteral("collation-server"), QStringLiteral("utf8mb4_unicode_ci"));
    // With binary logging on, the server otherwise refuses stored functions from accounts without
    // the needed privilege.
    if (!e.contains(QStringLiteral("mysqld"), QStringLiteral("log-bin-trust-function-creators")))
        e.setValue(QStringLiteral("mysqld"), QStringLiteral("log-bin-trust-function-creators"), QStringLiteral("1"));
    if (!e.save(ini)) {
        qCritical("ServerSetup::setMysqlConfig() - file '%s' can't open for write!", qPrintable(ini));
        return false;
    }
    return true;
}

QString ServerSetup::sqlText(const QString &value)
{
    // Quotes doubled, backslashes literal: the account script switches on NO_BACKSLASH_ESCAPES,
    // so the literal reads the same whatever mode the server was given.
    QString v = value;
    // The text O'Brien becomes 'O''Brien', with the outer quotes added below.
    v.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + v + QLatin1Char('\'');
}

QString ServerSetup::accountScript(const QString &user, const QString &password)
{
    // Adds the mode to those in force. NULLIF() turns an empty mode into NULL, which CONCAT_WS()
    // passes over, so no comma is left in front: an empty mode gives NO_BACKSLASH_ESCAPES, and
    // STRICT_TRANS_TABLES gives STRICT_TRANS_TABLES,NO_BACKSLASH_ESCAPES. It has to come before
    // the first statement with a password, as sqlText() leaves backslashes single.
    QString sql = QStringLiteral("SET SESSION sql_mode = CONCAT_WS(',', NULLIF(@@SESSION.sql_mode, ''), "
                                 "'NO_BACKSLASH_ESCAPES');\n");
    // An account is a pair of user and host, so one is made for socket connections, one for the
    // loopback address and one for other hosts. All three get the same password and rights.
    for (const char *host : {"localhost", "127.0.0.1", "%"}) {
        const QString account = sqlText(user) + QLatin1Char('@') + sqlText(QLatin1String(host));
        // IF NOT EXISTS lets the script run again after an attempt that got only part of the way;
        // an account that is there keeps its password. The single arg() call fills both places in
        // one pass, so a "%1" inside a value stays plain text.
        sql += QStringLiteral("CREATE USER IF NOT EXISTS %1 IDENTIFIED BY %2;\n").arg(account, sqlText(password));
        sql += QStringLiteral("GRANT ALL PRIVILEGES ON *.* TO %1 WITH GRANT OPTION;\n").arg(account);
    }
    sql += QStringLiteral("FLUSH PRIVILEGES;\n");
    return sql;
}

bool ServerSetup::createAccount(quint16 port)
{
    // Limits the name to 1 to 80 letters, digits, "_", "." and "-"; the password has no such limit
    // and depends on sqlText().
    static const QRegularExpression userRe(QStringLiteral("^[A-Za-z0-9_.-]{1,80}$"));
    if (m_user.isEmpty())
        return true;
    if (!userRe.match(m_user).hasMatch()) {
        fail(QStringLiteral("invalid database user name '%1'").arg(m_user));
        return false;
    }
    Q_UNUSED(port)
    const QString sql = accountScript(m_user, m_password);
    // The root account of a new data folder is reached through the socket by the system user.
    for (int attempt = 0; attempt < 60; ++attempt) {
        // A new client for each attempt, because the service can read as active before the server
        // accepts connections. When each attempt is refused at once, the pauses of 250 ms add up
        // to 15 s over 60 attempts; a client that hangs may take 30 s each time. A client that
        // cannot be started at all ends the loop, as waiting would not help.
        QProcess p;
        p.start(ServerPrograms::clientProgram(),
                {QStringLiteral("--no-defaults"), QStringLiteral("--socket=") + dbSocket(), QStringLiteral("-uroot"),
                 QStringLiteral("--sandbox"), QStringLiteral("--batch")});
        if (!p.waitForStarted(10000)) {
            fail(QStringLiteral("the client program cannot be started: %1").arg(p.errorString()));
            return false;
        }
        // The script goes through standard input, which keeps the password off the command line.
        // Closing the channel is the end of input for the client; without it the client would wait
        // for more until the time-out.
        p.write(sql.toUtf8());
        p.closeWriteChannel();
        if (p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0)
            return true;
        // Kept from each attempt, so that the final message can name the latest reason given by
        // the client.
        m_lastError = QString::fromLocal8Bit(p.readAllStandardError()).trimmed();
        QThread::msleep(250);
    }
    fail(QStringLiteral("the database account cannot be created: %1").arg(m_lastError));
    return false;
}

// Returns the port the server runs on, or 0. The name, the programs and the service manager are
// checked before anything is written, and a service that is installed already is refused, not
// configured anew.
quint16 ServerSetup::installDBService(const QString &name, quint16 preferredPort)
{
    if (g_debugLevel)
        qDebug().noquote() << "ServerSetup::installDBService(" << name << ")";
    ServiceControl *ctl = ServiceControl::instance();
    if (!ServiceControl::isValidName(name)) {
        fail(QStringLiteral("invalid service name '%1'").arg(name));
        return 0;
    }
    if (!isServerPathValid()) {
        fail(QStringLiteral("Server not found in: ") + ServerPrograms::serverProgram());
        return 0;
    }
    if (ctl->isInstalled(name)) {
        fail(QStringLiteral("Service is already installed!"));
        return 0;
    }
    QString why;
    if (!ctl->isAvailable(&why)) {
        fail(why);
        return 0;
    }
    const QString tmpDir = m_dataDir + QStringLiteral("/tmp");
    validatePath(m_dataDir);
    validatePath(tmpDir);
    validatePath(m_dataDir + QStringLiteral("/backups"));
    // Has to be asked before initialiseDataFolder(), which creates the "mysql" folder. Only a
    // fresh database gets the account; an existing one keeps the accounts it has.
    const bool fresh = !QFileInfo(dbDataFolder() + QStringLiteral("/mysql")).isDir();
    // What the data folder held before: a failed set-up removes only what it added.
    const bool folderExisted = QFileInfo::exists(dbDataFolder());
    // Hidden and system entries are listed too, so that the cleanup below does not take a hidden
    // file that was there before for one of its own.
    const auto entries = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
    const QStringList entriesBefore = folderExisted ? QDir(dbDataFolder()).entryList(entries) : QStringList();
    if (!initialiseDataFolder())
        return 0;
    // The server's base folder: the installation folder of the server program (/usr/sbin -> /usr).
    const QString baseDir = QFileInfo(QFileInfo(ServerPrograms::serverProgram()).absolutePath()).absolutePath();

    // The wish of the caller comes first, then the usual ports; 0 stands for no wish. A wish that
    // is also in dbPorts is simply tried a second time when the first attempt fails.
    QList<quint16> candidates;
    if (preferredPort)
        candidates << preferredPort;
    candidates << dbPorts;
    for (quint16 port : std::as_const(candidates)) {
        // Skipped before anything is written: the unit reads "active" for the moment the server
        // needs to fail on a port another program holds, so the start check could pass.
        if (!portFree(port)) {
            qInfo("ServerSetup::installDBService() - port %u is in use", unsigned(port));
            continue;
        }
        if (!setMysqlConfig(port, baseDir, m_dataDir, tmpDir))
            continue;
        if (g_debugLevel)
            qDebug() << "Installing mysql service on port" << port;
        ServiceControl::Definition d;
        d.name = name;
        d.description = QStringLiteral("Tarvo database server");
        d.program = ServerPrograms::serverProgram();
        // The server accepts "--defaults-file" only as its first argument, so the run-as argument
        // follows it. dbOptionFile() has to name the file that setMysqlConfig() has just written.
        d.arguments << QStringLiteral("--defaults-file=") + dbOptionFile() << ServerPrograms::runAsArguments();
        QString error;
        // A failed installation ends the search, since it does not depend on the port.
        if (!ctl->install(d, &error)) {
            fail(QStringLiteral("installing the service failed: %1").arg(error));
            return 0;
        }
        // The three conditions run in this order and stop at the first that fails; the service
        // gets 30 s to become active.
        if (ctl->isInstalled(name) && ctl->start(name, &error) && waitRunning(name, 30000)) {
            if (!fresh || createAccount(port))
                return port;
            // Without its account the new server is of no use: it is taken down again, and the
            // data folder it was given goes, so that the next try makes both afresh.
            if (ctl->isRunning(name))
                ctl->stop(name, &error);
            // The data is removed only when the server is stopped and its service is gone; a
            // server still running would go on writing into the folder, and an installed service
            // would start on an empty one.
            if (ctl->isRunning(name) || !ctl->uninstall(name, &error))
                qWarning().noquote() << "ServerSetup::installDBService() - the service stays installed:" << error;
            else if (!folderExisted)
                QDir(dbDataFolder()).removeRecursively();
            else
                for (const QString &entry : QDir(dbDataFolder()).entryList(entries))
                    if (!entriesBefore.contains(entry)) {
                        // Only names absent from the earlier listing are removed: with lost+found
                        // before and lost+found, mysql and ibdata1 now, the last two go.
                        const QString path = QDir(dbDataFolder()).filePath(entry);
                        // A link to a folder is removed as a link; removeRecursively() on it would
                        // empty the folder it points to.
                        if (QFileInfo(path).isDir() && !QFileInfo(path).isSymLink())
                            QDir(path).removeRecursively();
                        else
                            QFile::remove(path);
                    }
            // No other port is tried, because the server did run and only the account failed.
            return 0;
        }
        fail(QStringLiteral("Service is installed, but not running!"));
        // The service has to go before the next port is tried, as the loop installs it again; if
        // it cannot be removed, the search ends.
        if (!ctl->uninstall(name, &error))
            return 0;
    }
    return 0;
}

// ---------------------------------------------------------------------------------------------
// Background service

quint16 ServerSetup::installVirtoService(const QString &name)
{
    // Returns the port of the service, or 0. Unlike the database service it is installed once,
    // before the ports are tried, because the port is kept in virto.ini and not in the service
    // definition.
    if (g_debugLevel)
        qDebug().noquote() << "ServerSetup::installVirtoService(" << name << ")";
    ServiceControl *ctl = ServiceControl::instance();
    if (!ServiceControl::isValidName(name)) {
        fail(QStringLiteral("invalid service name '%1'").arg(name));
        return 0;
    }
    if (ctl->isInstalled(name)) {
        fail(QStringLiteral("Service is already installed!"));
        return 0;
    }
    const QString program = virtoProgram();
    if (g_debugLevel)
        qDebug() << "Virto exe:" << program;
    if (!QFileInfo(program).isFile()) {
        m_lastError = QStringLiteral("'%1'' is not valid file!").arg(program);
        qCritical().noquote() << m_lastError;
        return 0;
    }
    if (!QFileInfo(program).isExecutable()) {
        m_lastError = QStringLiteral("'%1'' is not executable file!").arg(program);
        qCritical().noquote() << m_lastError;
        return 0;
    }
    ServiceControl::Definition d;
    d.name = name;
    d.description = QStringLiteral("Tarvo background service");
    // Made absolute, so the service does not depend on the folder this program was started in.
    d.program = QFileInfo(program).absoluteFilePath();
    d.arguments << QStringLiteral("-e");
    d.environment.insert(QStringLiteral("VIRTO_DATA_DIR"), m_dataDir);
    if (g_debugLevel)
        qDebug("Installing Virto service..");
    QString error;
    if (!ctl->install(d, &error)) {
        fail(QStringLiteral("ServerSetup::installVirtoService() - install '%1' as service '%2' FAILED! %3")
                 .arg(program, name, error));
        return 0;
    }
    QSettings ini(m_dataDir + QStringLiteral("/virto.ini"), QSettings::IniFormat);
    // HTTP/port is preferred, then Virto/proxyPort, then 0, which adds no candidate. Text that is
    // no number also gives 0.
    const quint16 configured =
        quint16(ini.value(QStringLiteral("HTTP/port"), ini.value(QStringLiteral("Virto/proxyPort"), 0)).toUInt() & 0xffff);
    QList<quint16> candidates;
    if (configured)
        candidates << configured;
    candidates << httpPorts;
    for (quint16 port : std::as_const(candidates)) {
        // Skipped: the unit reads "active" while the service retries its listen, so the start
        // check would return a port another program holds.
        if (!portFree(port)) {
            qInfo("ServerSetup::installVirtoService() - port %u is in use", unsigned(port));
            continue;
        }
        if (g_debugLevel)
            qDebug() << "Running Virto service on port" << port;
        // The service gets no port among its arguments, so the port has to be in the file before
        // the start. sync() writes it at once; setValue() alone may leave it in memory until the
        // event loop runs.
        ini.setValue(QStringLiteral("HTTP/port"), port);
        ini.sync();
        // Waits until the service is active, so the gateway is set up only for a port that has a
        // service behind it.
        if (startService(name, false)) {
            if (!instalNginxGateway(port, name)) {
                fail(QStringLiteral("Virto gateway (nginx) not installed properly!"));
                return 0;
            }
            return port;
        }
        fail(QStringLiteral("Service is installed, but not running!"));
    }
    return 0;
}

// ---------------------------------------------------------------------------------------------
// Firewall

namespace {

// The machine's own firewall front end, when one is active: ufw or firewalld.
enum class Firewall { None, Ufw, Firewalld };

// The outcome of one tool call. The exit code means something only when finished is true; a tool
// that ran and said no has finished true and a code other than 0, which deleteFirewallRule() and
// createFirewallRule4Port() judge differently.
struct ToolRun
{
    bool finished = false; // started and ended normally (not crashed, not timed out)
    // Stays -1 for a tool that did not start, was killed at the time-out or crashed.
    int exitCode = -1;
    QString output;
};

// Runs a firewall tool with an argument list (no shell): 30 s to start, 60 s to finish.
ToolRun runFirewallTool(const QString &program, const QStringList &arguments)
{
    ToolRun run;
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForStarted(30000))
        return run;
    // A tool that takes longer is killed and reported as not finished, so its output is not used.
    if (!process.waitForFinished(60000)) {
        qWarning().noquote() << "ServerSetup - firewall tool did not finish:" << program << arguments.join(u' ');
        process.kill();
        process.waitForFinished(5000);
        return run;
    }
    run.output = QString::fromLocal8Bit(process.readAll()).trimmed();
    if (g_debugLevel)
        qDebug().noquote() << program << arguments.join(u' ') << "->" << run.output;
    // The output is kept for a crashed tool, but finished stays false, so callers do not take the
    // text for an answer.
    if (process.exitStatus() != QProcess::NormalExit) {
        qWarning().noquote() << "ServerSetup - firewall tool crashed:" << program << "exit code:" << process.exitCode();
        return run;
    }
    run.finished = true;
    run.exitCode = process.exitCode();
    return run;
}

QString ufwProgram()
{
    return QStandardPaths::findExecutable(QStringLiteral("ufw"));
}

QString firewalldProgram()
{
    return QStandardPaths::findExecutable(QStringLiteral("firewall-cmd"));
}

// Asks ufw first, then firewalld, and takes the first that says it is active; with both active the
// rules go to ufw. A tool that is missing, fails or does not finish counts as not active.
Firewall activeFirewall()
{
    const QString ufw = ufwProgram();
    if (!ufw.isEmpty()) {
        const ToolRun run = runFirewallTool(ufw, {QStringLiteral("status")});
        // The whole phrase is needed: "active" alone is also part of "Status: inactive".
        if (run.finished && run.exitCode == 0 && run.output.contains(QLatin1String("Status: active")))
            return Firewall::Ufw;
    }
    const QString firewalld = firewalldProgram();
    if (!firewalld.isEmpty()) {
        const ToolRun run = runFirewallTool(firewalld, {QStringLiteral("--state")});
        // Tested at the start of the text, since "not running" contains the word as well.
        if (run.finished && run.exitCode == 0 && run.output.startsWith(QLatin1String("running")))
            return Firewall::Firewalld;
    }
    return Firewall::None;
}

// firewalld keeps the rule as a service of its own; its id comes from the rule's name.
QString firewalldService(const QString &ruleName)
{
    // Lower-case ASCII letters and digits are kept, and each run of other characters becomes one
    // "-": "Web (HTTP) 1" gives "tarvo-web-http-1". The same name has to give the same id each
    // time, because deleteFirewallRule() finds the service only by it.
    QString id;
    for (const QChar c : ruleName.toLower()) {
        if ((c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9'))
            id += c;
        else if (!id.endsWith(u'-'))
            id += u'-';
    }
    while (id.endsWith(u'-'))
        id.chop(1);
    // Cut to 48 characters after the prefix. The names used for HTTP and HTTPS differ well before
    // that point, so their ids stay apart.
    return QStringLiteral("tarvo-") + id.left(48);
}

// The numbers of the ufw rules whose comment is exactly the rule's name, highest first (each
// delete renumbers the rules after it).
QList<int> ufwNumbersOfRule(const QString &ufw, const QString &ruleName)
{
    QList<int> numbers;
    const ToolRun run = runFirewallTool(ufw, {QStringLiteral("status"), QStringLiteral("numbered")});
    if (!run.finished)
        return numbers;
    for (const QString &line : run.output.split(u'\n')) {
        const QString trimmed = line.trimmed();
        // In "[ 3] 8443/tcp ALLOW IN Anywhere # Name" the number is the trimmed text between the
        // brackets, 3, and the comment begins three characters after the position of " # ".
        const int close = trimmed.indexOf(u']');
        const int hash = trimmed.indexOf(QLatin1String(" # "));
        // Passes over the status line, the headings and rules without a comment.
        if (!trimmed.startsWith(u'[') || close < 0 || hash < close)
            continue;
        bool ok = false;
        const int number = trimmed.mid(1, close - 1).trimmed().toInt(&ok);
        // The comment has to equal the name in full, so a rule whose name only begins alike is
        // left alone. One name can have several numbers, as ufw lists the IPv6 form of a rule
        // separately.
        if (ok && trimmed.mid(hash + 3) == ruleName && !numbers.contains(number))
            numbers << number;
    }
    // With rules 3 and 7, deleting 3 first would turn 7 into 6, and the second delete would hit
    // another rule.
    std::sort(numbers.begin(), numbers.end(), std::greater<int>());
    return numbers;
}

} // namespace

// Removes the rule of this name from the active firewall. Having no active firewall, or no such
// rule, is a success, so it can be called before each creation without knowing whether a rule
// exists.
bool ServerSetup::deleteFirewallRule(const QString &name)
{
    if (g_debugLevel)
        qDebug("ServerSetup::deleteFirewallRule('%s')", qPrintable(name));
    switch (activeFirewall()) {
    case Firewall::None:
        qInfo().noquote() << "ServerSetup - no active firewall (ufw, firewalld): nothing to delete for" << name;
        return true;
    case Firewall::Ufw: {
        const QString ufw = ufwProgram();
        bool ok = true;
        // A rule that is not there is no failure; a tool that cannot run is. By number: a delete
        // by port would also remove a rule for that port that someone else made.
        for (int number : ufwNumbersOfRule(ufw, name)) {
            // "--force" keeps ufw from asking for confirmation, which nobody could answer here.
            const ToolRun run = runFirewallTool(ufw, {QStringLiteral("--force"), QStringLiteral("delete"),
                                                      QString::number(number)});
            if (!run.finished) {
                qWarning("Delete firewall rule '%s' failed, ufw exit code: %i", qPrintable(name), run.exitCode);
                ok = false;
            }
        }
        return ok;
    }
    case Firewall::Firewalld: {
        const QString cmd = firewalldProgram();
        const QString service = firewalldService(name);
        // The service is first taken out of the zone, then its definition is deleted. Both change
        // only the permanent configuration, and the reload brings it into force.
        const ToolRun remove = runFirewallTool(cmd, {QStringLiteral("--permanent"), QStringLiteral("--remove-service=") + service});
        const ToolRun drop = runFirewallTool(cmd, {QStringLiteral("--permanent"), QStringLiteral("--delete-service=") + service});
        const ToolRun reload = runFirewallTool(cmd, {QStringLiteral("--reload")});
        // Exit codes are not looked at, since firewall-cmd also returns an error for a service
        // that does not exist; only a tool that did not run to its end counts as a failure.
        if (!remove.finished || !drop.finished || !reload.finished) {
            qWarning("Delete firewall rule '%s' failed, firewall-cmd did not run", qPrintable(name));
            return false;
        }
        return true;
    }
    }
    return true;
}

bool ServerSetup::createFirewallRule4Port(const QString &name, quint16 port, bool udp)
{
    const QString protocol = udp ? QStringLiteral("UDP") : QStringLiteral("TCP");
    if (g_debugLevel)
        qDebug("ServerSetup::createFirewallRule4Port('%s', port: %u, type: %s)", qPrintable(name), uint(port),
               qPrintable(protocol));
    // Port 8443 gives "8443/tcp", the form that both tools accept.
    const QString portSpec = QStringLiteral("%1/%2").arg(port).arg(protocol.toLower());
    switch (activeFirewall()) {
    case Firewall::None:
        qInfo().noquote() << "ServerSetup - no active firewall (ufw, firewalld): port" << portSpec << "for" << name
                          << "is not blocked here; open it in the network's firewall if there is one";
        return true;
    case Firewall::Ufw: {
        // The rule's name goes into the rule as its comment, one argument.
        const ToolRun run = runFirewallTool(ufwProgram(), {QStringLiteral("allow"), portSpec, QStringLiteral("comment"), name});
        if (!run.finished || run.exitCode != 0) {
            qWarning() << "Create firewall rule for port failed, ufw exit code:" << run.exitCode << run.output;
            return false;
        }
        return true;
    }
    case Firewall::Firewalld: {
        const QString cmd = firewalldProgram();
        const QString service = firewalldService(name);
        // The order matters: the service has to be defined before it gets its description and
        // port, and it joins the default zone last. The first step fails when the service exists
        // already, which is why resetFirewallRuleForPort() deletes first.
        const QList<QStringList> steps{
            {QStringLiteral("--permanent"), QStringLiteral("--new-service=") + service},
            {QStringLiteral("--permanent"), QStringLiteral("--service=") + service, QStringLiteral("--set-description=") + name},
            {QStringLiteral("--permanent"), QStringLiteral("--service=") + service, QStringLiteral("--add-port=") + portSpec},
            {QStringLiteral("--permanent"), QStringLiteral("--add-service=") + service},
            {QStringLiteral("--reload")}};
        for (const QStringList &arguments : steps) {
            const ToolRun run = runFirewallTool(cmd, arguments);
            // Stops at the first failed step. The reload comes last, so the running firewall is
            // not touched by a half-made service.
            if (!run.finished || run.exitCode != 0) {
                qWarning() << "Create firewall rule for port failed, firewall-cmd exit code:" << run.exitCode << run.output;
                return false;
            }
        }
        return true;
    }
    }
    return true;
}

// Deletes before it creates, so a rule for an earlier port does not stay open beside the new one.
// Failures are logged and not returned, and the new rule is made even when the delete failed; it
// is for TCP only.
void ServerSetup::resetFirewallRuleForPort(const QString &name, quint16 port)
{
    if (g_debugLevel)
        qDebug("ServerSetup::resetFirewallRuleForPort('%s', %u)", qPrintable(name), uint(port));
    if (!deleteFirewallRule(name))
        qWarning("Can't delete firewall rule '%s'!", qPrintable(name));
    if (!createFirewallRule4Port(name, port, false))
        qWarning("Can't create firewall rule '%s'!", qPrintable(name));
}

// ---------------------------------------------------------------------------------------------
// Gateway

QString ServerSetup::nginxExePath() const
{
    return NginxGateway(gatewayDir(), m_nginxProgram).program();
}

bool ServerSetup::isNginxGatewayInstalled() const
{
    const bool installed = NginxGateway(gatewayDir(), m_nginxProgram).isInstalled();
    if (g_debugLevel)
        qDebug("ServerSetup: nginx SSL proxy is installed: %s", installed ? "YES" : "NO");
    return installed;
}

// A pid of 0 accepts any running gateway; another value also has to be that of the master process.
bool ServerSetup::isNginxRunning(qint64 pid) const
{
    const NginxGateway gateway(gatewayDir(), m_nginxProgram);
    return gateway.isRunning() && (pid == 0 || gateway.masterPid() == pid);
}

// Copies the contents of a folder into a target that may exist already: files of the same name are
// replaced, and files found only in the target, such as a certificate, are kept. It stops at the
// first failure and leaves what was copied so far.
bool ServerSetup::copyDir(const QString &source, const QString &target)
{
    if (g_debugLevel)
        qDebug("ServerSetup::copyDir() '%s' -> '%s'", qPrintable(source), qPrintable(target));
    const QDir from(source);
    if (!from.exists()) {
        qCritical("Can't copy '%s' to '%s'! The source is no folder.", qPrintable(source), qPrintable(target));
        return false;
    }
    if (!QDir().mkpath(target)) {
        qCritical("Can't copy '%s' to '%s'! The target cannot be created.", qPrintable(source), qPrintable(target));
        return false;
    }
    const auto entries = from.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries) {
        const QString to = target + QLatin1Char('/') + entry.fileName();
        if (entry.isDir() && !entry.isSymLink()) {
            if (!copyDir(entry.filePath(), to))
                return false;
            continue;
        }
        // QFile::copy() refuses to overwrite, so an old file has to be removed first.
        if (QFileInfo::exists(to) && !QFile::remove(to)) {
            qCritical("Can't copy '%s' to '%s'! '%s' cannot be replaced.", qPrintable(source), qPrintable(target),
                      qPrintable(to));
            return false;
        }
        if (!QFile::copy(entry.filePath(), to)) {
            qCritical("Can't copy '%s' to '%s'! '%s' cannot be written.", qPrintable(source), qPrintable(target),
                      qPrintable(to));
            return false;
        }
    }
    return true;
}

// Writes the main configuration from the built-in resource on each call, so changes made by hand
// in nginx.conf do not last; settings that have to survive belong in the fragments.
bool ServerSetup::writeNginxMainConfig()
{
    const QString conf = gatewayDir() + QStringLiteral("/conf");
    if (!QDir().mkpath(conf))
        return false;
    QFile resource(QStringLiteral(":/conf/nginx.conf"));
    if (!resource.open(QIODevice::ReadOnly)) {
        qCritical("ServerSetup - open file ':/conf/nginx.conf' FAILED!");
        return false;
    }
    QSaveFile out(conf + QStringLiteral("/nginx.conf"));
    // The workers' account is created here; where it cannot be, the configuration says so.
    QString warning;
    const QByteArray text = NginxGateway::configForMachine(resource.readAll(), &warning);
    if (!warning.isEmpty())
        qWarning("ServerSetup - the gateway's workers have no account of their own: %s", qPrintable(warning));
    // The old configuration stays in place unless the new one was written completely and
    // committed.
    if (!out.open(QIODevice::WriteOnly) || out.write(text) < 0 || !out.commit()) {
        qCritical("ServerSetup - '%s/nginx.conf' can't be written!", qPrintable(conf));
        return false;
    }
    // The configuration includes the media types; this platform's nginx keeps them apart.
    const QString types = conf + QStringLiteral("/mime.types");
    if (!QFileInfo::exists(types) && QFileInfo::exists(QStringLiteral("/etc/nginx/mime.types")))
        QFile::copy(QStringLiteral("/etc/nginx/mime.types"), types);
    return true;
}

// Returns false only when the delivered folder cannot be copied or the main configuration cannot
// be written. The later steps log their failures and let the set-up go on, so true does not mean
// that the gateway runs.
bool ServerSetup::instalNginxGateway(quint16 virtoPort, const QString &serviceName)
{
    if (g_debugLevel)
        qDebug("ServerSetup::instalNginxGateway()");
    // A gateway folder delivered with the server components is taken over first; the machine's
    // own nginx needs only the configuration written below.
    const QString distribution = m_serverFolder + QStringLiteral("/nginx");
    if (QFileInfo(distribution).isDir()) {
        if (!copyDir(distribution, gatewayDir())) {
            qCritical("ServerSetup::instalNginxGateway - Can not copy '%s' to '%s'!", qPrintable(distribution),
                      qPrintable(gatewayDir()));
            return false;
        }
        qInfo("Copied '%s' -> '%s'", qPrintable(distribution), qPrintable(gatewayDir()));
    }
    // Comes after the copy, so the built-in configuration replaces an nginx.conf that the
    // delivered folder may contain.
    if (!writeNginxMainConfig()) {
        qCritical("ServerSetup::instalNginxGateway - Can not copy ':/conf/nginx.conf' to '%s'!",
                  qPrintable(gatewayDir()));
        return false;
    }
    if (!QDir().mkpath(gatewayDir() + QStringLiteral("/logs")))
        qWarning("ServerSetup::instalNginxGateway() - can't create logs directory '%s'", qPrintable(gatewayDir()));
    QDir().mkpath(gatewayDir() + QStringLiteral("/ssl"));
    // Ports from existing fragments are kept when the set-up is repeated. On a first run both
    // reads return 0, and the defaults 987 and 444 are taken.
    quint16 http = getNginxListenPort(false);
    quint16 https = getNginxListenPort(true);
    if (!http)
        http = 987;
    if (!https)
        https = 444;
    // The firewall is opened only for a port that was really written to its fragment, so no rule
    // is made for a port the gateway does not use.
    if (setNginxListenPort(http, false))
        resetFirewallRuleForPort(QStringLiteral("Allow Inbound HTTP communication for %1 Gateway").arg(serviceName), http);
    else
        qWarning("ServerSetup::instalNginxGateway - setNginxListenPort FAILED!");
    if (setNginxListenPort(https, true))
        resetFirewallRuleForPort(QStringLiteral("Allow Inbound HTTPS communication for %1 Gateway").arg(serviceName), https);
    else
        qWarning("ServerSetup - setNginxListenPort (SSL) FAILED!");
    // A certificate that is there already (possibly one from an authority) is kept.
    const QString ssl = gatewayDir() + QStringLiteral("/ssl/");
    if (!(QFileInfo::exists(ssl + QStringLiteral("cert.pem")) && QFileInfo::exists(ssl + QStringLiteral("cert.key")))
        && !instalSSLCertificate())
        qWarning("ServerSetup::instalNginxGateway - instalSSLCertificate FAILED!");
    // https is never 0 at this point, so virto.conf gets the redirect port whether or not the
    // redirect is on.
    if (!setNginxVirtoPort(virtoPort, https))
        qWarning("ServerSetup::instalNginxGateway - setNginxVirtoPort FAILED!");
    // Last: turning the redirect on needs virto.conf's $sslRedirectPort, and nginx refuses a
    // configuration with an unknown variable.
    setNginxRedirect(m_sslRedirect);
    startNginxGateway();
    return true;
}

// Starts the gateway, or has a running one reload its configuration; both count as success. It is
// therefore also the call that brings changed fragments into force.
bool ServerSetup::startNginxGateway()
{
    if (g_debugLevel) {
        qDebug("ServerSetup::startNginxGateway()");
        qDebug("ServerSetup: nginx path: %s", qPrintable(nginxExePath()));
    }
    const NginxGateway gateway(gatewayDir(), m_nginxProgram);
    QString error;
    switch (gateway.start(&error)) {
    case NginxGateway::Result::Started:
        if (g_debugLevel)
            qDebug("ServerSetup: nginx SSL proxy was started (PID: %lli)", gateway.masterPid());
        return true;
    case NginxGateway::Result::Reloaded:
        if (g_debugLevel)
            qInfo("ServerSetup::startNginxGateway() - reloading nginx");
        return true;
    case NginxGateway::Result::NotInstalled:
        m_lastError = QStringLiteral("the gateway is not installed");
        return false;
    case NginxGateway::Result::ConfigRejected:
        m_lastError = error;
        qWarning("ServerSetup::startNginxGateway() - error:\n%s", qPrintable(error));
        return false;
    case NginxGateway::Result::Failed:
        break;
    }
    m_lastError = error;
    qWarning("ServerSetup: nginx SSL proxy can't started! %s", qPrintable(error));
    return false;
}

// Asks the gateway to end and returns without waiting for it; restartNginxProxy() does the waiting
// where it matters. A gateway that is not running is left at that.
void ServerSetup::stopNginxGateway(bool fast)
{
    if (g_debugLevel)
        qDebug("ServerSetup::stopNginxGateway(fast: %s)", fast ? "YES" : "NO");
    const NginxGateway gateway(gatewayDir(), m_nginxProgram);
    if (!gateway.isRunning())
        return;
    if (gateway.stop(fast))
        qInfo("ServerSetup - stop NginxGateway started");
    else
        qWarning("ServerSetup - stop NginxGateway failed");
}

bool ServerSetup::restartNginxProxy()
{
    if (g_debugLevel)
        qDebug("ServerSetup::restartNginxProxy()");
    const NginxGateway gateway(gatewayDir(), m_nginxProgram);
    // The new configuration must pass before the running gateway is taken down.
    QString error;
    if (!gateway.testConfig(&error)) {
        m_lastError = error;
        qWarning("ServerSetup::restartNginxProxy() - error:\n%s", qPrintable(error));
        return false;
    }
    // The old master has to be gone before the start: it still holds the ports, and with a gateway
    // running the start could turn into a mere reload. After 10 s without an end the restart is
    // given up.
    if (gateway.isRunning()) {
        gateway.stop(true);
        if (!gateway.waitStopped(10000)) {
            m_lastError = QStringLiteral("the old gateway did not end");
            qWarning("ServerSetup::restartNginxProxy() - %s", qPrintable(m_lastError));
            return false;
        }
    }
    return startNginxGateway();
}

// Reads the port back from the fragment, 0 when the file cannot be read or has no usable listen
// line. With several listen lines the last one counts.
quint16 ServerSetup::getNginxListenPort(bool ssl) const
{
    if (g_debugLevel)
        qDebug("ServerSetup::getNginxListenPort(ssl: %s)", ssl ? "YES" : "NO");
    const QString path = gatewayDir() + (ssl ? QStringLiteral("/conf/listen_ssl.conf") : QStringLiteral("/conf/listen.conf"));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qCritical("ServerSetup::getNginxListenPort() - file '%s' can't open for read!", qPrintable(path));
        return 0;
    }
    quint16 port = 0;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine());
        // A commented-out listen line would otherwise be read as the port.
        if (!line.contains(QLatin1String("listen")) || line.trimmed().startsWith(QLatin1Char('#')))
            continue;
        const QStringList words = line.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (words.size() < 2)
            continue;
        QString word = words.at(1);
        word.remove(QLatin1Char(';'));
        // "127.0.0.1:8443" names an address as well; the port follows the last colon.
        const int colon = int(word.lastIndexOf(QLatin1Char(':')));
        if (colon >= 0)
            word = word.mid(colon + 1);
        port = quint16(word.trimmed().toUInt());
    }
    return port;
}

// Replaces one fragment in conf as a whole, so nginx cannot meet a half-written file; who is the
// calling method's name for the log. The running gateway does not notice the change until it is
// reloaded.
bool ServerSetup::writeFragment(const QString &file, const QString &text, const char *who)
{
    const QString path = gatewayDir() + QStringLiteral("/conf/") + file;
    QDir().mkpath(gatewayDir() + QStringLiteral("/conf"));
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Text)) {
        qCritical("ServerSetup::%s() - file '%s' can't open for write!", who, qPrintable(path));
        return false;
    }
    const QByteArray bytes = text.toUtf8();
    const qint64 written = f.write(bytes);
    if (written != bytes.size() || !f.commit()) {
        qWarning("ServerSetup::%s() - can't write content (saved %lli / %i)", who, written, int(bytes.size()));
        return false;
    }
    return true;
}

// Writes the listen fragment anew; the gateway uses it after the next startNginxGateway() or
// restart.
bool ServerSetup::setNginxListenPort(quint16 port, bool ssl)
{
    if (g_debugLevel)
        qDebug("ServerSetup::setNginxListenPort(%u, ssl: %s)", unsigned(port), ssl ? "YES" : "NO");
    const QString file = ssl ? QStringLiteral("listen_ssl.conf") : QStringLiteral("listen.conf");
    // An address given in the fragment before ("127.0.0.1:8443") is kept.
    QString address;
    QFile old(gatewayDir() + QStringLiteral("/conf/") + file);
    if (old.open(QIODevice::ReadOnly | QIODevice::Text)) {
        static const QRegularExpression re(QStringLiteral("^\\s*listen\\s+(\\S+):\\d+"), QRegularExpression::MultilineOption);
        const auto m = re.match(QString::fromUtf8(old.readAll()));
        if (m.hasMatch())
            address = m.captured(1) + QLatin1Char(':');
    }
    const QString text = fragmentHeader() + QStringLiteral("listen %1%2").arg(address).arg(port)
                         + (ssl ? QStringLiteral(" ssl;\n") : QStringLiteral(";\n"));
    return writeFragment(file, text, "setNginxListenPort");
}

// Reads back the "set $virtoPort" line as setNginxVirtoPort() writes it, so the pattern and that
// text have to change together. Returns 0 when the file or the line is missing.
quint16 ServerSetup::fragmentVirtoPort() const
{
    QFile f(gatewayDir() + QStringLiteral("/conf/virto.conf"));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return 0;
    static const QRegularExpression re(QStringLiteral("set \\$virtoPort\\s+(\\d+);"));
    const auto m = re.match(QString::fromUtf8(f.readAll()));
    return m.hasMatch() ? quint16(m.captured(1).toUInt()) : 0;
}

// Writes virto.conf as a whole. An sslPort of 0 leaves the redirect variable out, except while the
// redirect is on; then the port is taken from the HTTPS listen fragment.
bool ServerSetup::setNginxVirtoPort(quint16 virtoPort, quint16 sslPort)
{
    if (g_debugLevel)
        qDebug("ServerSetup::setNginxVirtoPort(virto: %u, ssl: %u)", unsigned(virtoPort), unsigned(sslPort));
    // The redirect uses $sslRedirectPort: while it is on, the variable is always set.
    if (sslPort == 0 && QFileInfo::exists(gatewayDir() + QStringLiteral("/conf/redirect.conf")) && loadNginxRedirect())
        sslPort = getNginxListenPort(true);
    QString text = fragmentHeader()
                   + QStringLiteral("\n# Virto HTTP server\nset $virtoPort %1;\n\n# For use in http.server.location\n"
                                    "set $proxyPassURL \thttp://127.0.0.1:$virtoPort;\n"
                                    "\n# The client is the one connected to the gateway, whatever it says of itself\n"
                                    "proxy_set_header X-Real-IP $remote_addr;\n"
                                    "proxy_set_header X-Forwarded-For $remote_addr;\n")
                         .arg(virtoPort);
    if (sslPort != 0)
        text += QStringLiteral("set $sslRedirectPort \t%1;\n").arg(sslPort);
    return writeFragment(QStringLiteral("virto.conf"), text, "setNginxVirtoPort");
}

// Enabling first makes sure that virto.conf defines the redirect port; if it does not, the file is
// written again from its own service port and the HTTPS listen port. When either is unknown,
// nothing is enabled and redirect.conf stays as it was.
bool ServerSetup::setNginxRedirect(bool enable)
{
    if (g_debugLevel)
        qDebug("ServerSetup::setNginxRedirect(%s)", enable ? "enable" : "disable");
    if (enable) {
        QFile virto(gatewayDir() + QStringLiteral("/conf/virto.conf"));
        const bool hasPort = virto.open(QIODevice::ReadOnly) && virto.readAll().contains("$sslRedirectPort");
        if (!hasPort) {
            const quint16 https = getNginxListenPort(true);
            const quint16 service = fragmentVirtoPort();
            if (!https || !service || !setNginxVirtoPort(service, https)) {
                qWarning("ServerSetup::setNginxRedirect() - the HTTPS port is not known: redirect not enabled");
                return false;
            }
        }
    }
    QString text = fragmentHeader() + QLatin1Char('\n');
    // When disabled, the file is still written and holds only its header line, so it exists in
    // both states.
    if (enable) {
        // Only the start page, the icon and paths that begin with /tarvo are redirected; other
        // requests are not affected. $request_uri keeps path and query, so /tarvo/a?b=1 arrives
        // unchanged on the HTTPS port.
        for (const char *location : {"location = /", "location = /favicon.ico", "location /tarvo"})
            text += QStringLiteral("        %1 {\n            return 301 https://$host:$sslRedirectPort$request_uri;\n"
                                   "        }\n")
                        .arg(QLatin1String(location));
    }
    return writeFragment(QStringLiteral("redirect.conf"), text, "setNginxRedirect");
}

bool ServerSetup::loadNginxRedirect() const
{
    if (g_debugLevel)
        qDebug("ServerSetup::loadNginxRedirect()");
    const QString path = gatewayDir() + QStringLiteral("/conf/redirect.conf");
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        qCritical("ServerSetup::loadNginxRedirect() - file '%s' can't open for read!", qPrintable(path));
        return false;
    }
    // Recognises the redirect by the return lines that setNginxRedirect() writes; other codes that
    // begin with 30, such as 302, count as well. A file that cannot be opened reads as "off".
    const bool on = f.readAll().contains("return 30");
    if (g_debugLevel > 1)
        qDebug("ServerSetup::loadNginxRedirect() '%s' - redirect is active: %s", qPrintable(path), on ? "YES" : "NO");
    return on;
}

namespace {

// Makes a key and a certificate or request into new files beside the targets and moves them
// in place only when the tool succeeded; the key is owner-only.
bool runOpenssl(const QStringList &argsBefore, const QString &keyFile, const QString &outFile,
                const QStringList &argsAfter, QString *error)
{
    const QString newKey = keyFile + QStringLiteral(".new");
    const QString newOut = outFile + QStringLiteral(".new");
    // Leftovers of an earlier failed run have to go, because NewOnly below refuses a file that
    // exists.
    QFile::remove(newKey);
    QFile::remove(newOut);
    // The key file exists owner-only before the tool writes into it.
    {
        QFile k(newKey);
        if (!k.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            *error = k.errorString();
            return false;
        }
        k.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    QStringList args = argsBefore;
    args << QStringLiteral("-keyout") << newKey << QStringLiteral("-out") << newOut << argsAfter;
    if (g_debugLevel > 1)
        qDebug("ServerSetup - executing: %s %s", qPrintable(opensslProgram()), qPrintable(args.join(QLatin1Char(' '))));
    // An exit code of 0 is not enough: an empty or missing output file is a failure too. The files
    // in use have not been touched at this point, so a failed run leaves the old pair working.
    if (!runProgram(opensslProgram(), args, error) || !QFileInfo(newOut).size()) {
        QFile::remove(newKey);
        QFile::remove(newOut);
        return false;
    }
    // Set once more in case the tool made the key file anew with wider permissions.
    QFile::setPermissions(newKey, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // QFile::rename() does not overwrite, so the old files are removed first.
    QFile::remove(keyFile);
    QFile::remove(outFile);
    return QFile::rename(newKey, keyFile) && QFile::rename(newOut, outFile);
}

} // namespace

// Makes a self-signed certificate for 365 days and replaces the one in place. "-nodes" leaves the
// key without a passphrase, which nginx could not ask for when it runs unattended.
bool ServerSetup::instalSSLCertificate()
{
    if (g_debugLevel)
        qDebug("ServerSetup::instalSSLCertificate()");
    const QString ssl = gatewayDir() + QStringLiteral("/ssl");
    QDir().mkpath(ssl);
    QString error;
    if (!runOpenssl({QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-nodes"), QStringLiteral("-days"),
                     QStringLiteral("365"), QStringLiteral("-sha256"), QStringLiteral("-subj"), QStringLiteral("/C=SK/O=ZELVANO"),
                     QStringLiteral("-newkey"), QStringLiteral("rsa:2048")},
                    ssl + QStringLiteral("/cert.key"), ssl + QStringLiteral("/cert.pem"), {}, &error)) {
        m_lastError = error;
        qWarning("ServerSetup::instalSSLCertificate() - certificate can't installed - %s", qPrintable(error));
        return false;
    }
    return true;
}

// Creates a private key and a signing request for an authority. An existing key is kept unless
// replaceKey is set, because a certificate already requested for it works only with that key.
bool ServerSetup::generateCSR(const QString &subject, QString *csrFile, QString *keyFile, bool replaceKey)
{
    if (g_debugLevel)
        qDebug("ServerSetup::generateCSR(%s)", qPrintable(subject));
    // Beside the gateway's certificate in the data directory, not in the program folder: that
    // folder is the package's, not writable for the installation, and a private key there would
    // lie among files every user can read.
    const QString ssl = gatewayDir() + QStringLiteral("/ssl");
    QDir().mkpath(ssl);
    const QString key = ssl + QStringLiteral("/server.key");
    const QString csr = ssl + QStringLiteral("/server.csr");
    // Filled in before the checks, so the caller learns the paths even when an existing key is the
    // reason for the refusal.
    if (keyFile)
        *keyFile = key;
    if (csrFile)
        *csrFile = csr;
    if (QFileInfo::exists(key) && !replaceKey) {
        m_lastError = QStringLiteral("the key '%1' exists already").arg(key);
        return false;
    }
    // "-batch": without a subject the configuration's defaults are taken, never asked for.
    QStringList after{QStringLiteral("-batch")};
    if (!subject.isEmpty())
        after << QStringLiteral("-subj") << subject;
    QString error;
    if (!runOpenssl({QStringLiteral("req"), QStringLiteral("-new"), QStringLiteral("-newkey"), QStringLiteral("rsa:4096"),
                     QStringLiteral("-nodes")},
                    key, csr, after, &error)) {
        m_lastError = error;
        qWarning("ServerSetup::generateCSR() - CSR can't created - %s", qPrintable(error));
        return false;
    }
    return true;
}

// Builds the subject in the form of openssl, one "/name=value" per field in the given order. Blank
// values are left out; if all are blank the result is empty, and generateCSR() then passes no
// "-subj".
QString ServerSetup::csrSubject(const QList<QPair<QString, QString>> &fields)
{
    QString subject;
    for (const auto &f : fields) {
        QString value = f.second.trimmed();
        if (value.isEmpty())
            continue;
        // Escaped: openssl's -subj splits on an unescaped "/" (and "+"), so a typed value
        // would add fields of its own to the request.
        value.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
        // Backslashes are doubled before this step, otherwise the ones added here would be doubled
        // as well. An O field with the value A/B becomes "/O=A\/B".
        value.replace(QLatin1Char('/'), QLatin1String("\\/"));
        value.replace(QLatin1Char('+'), QLatin1String("\\+"));
        subject += QLatin1Char('/') + f.first + QLatin1Char('=') + value;
    }
    return subject;
}
