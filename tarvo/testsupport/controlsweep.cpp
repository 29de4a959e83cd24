/*
 * Builds the environment a sweep runs in and takes it down again: a temporary data folder, a
 * seeded test database, a logged-in main window and a template copy of the tables. setUp starts
 * the window twice, first to seed the database through its connection, then to log in on the
 * seeded data. Its last step installs a message handler and an application-wide event filter, so
 * output from the starts themselves is not collected. From then on log lines and newly shown
 * windows reach the Sweep object through g_sweep and Watch. The destructor takes both out before
 * it destroys the window and drops the template.
 */
#include "controlsweep.h"
#include "controlsweep_p.h"
#include "sweepcontrol.h"
#include "fieldsweep.h"

#include "connectionwatch.h"
#include "currentadmin.h"
#include "databasestart.h"
#include "dbbackuper.h"
#include "dbrestorer.h"
#include "serverprograms.h"
#include "formdashboard.h"
#include "formoptions.h"
#include "funds/attenmonthcalculator.h"
#include "peopleworkbook.h"
#include "screenhost.h"
#include "screenregistry.h"
#include "screens.h"
#include "tarvowindow.h"
#include "testdatabase.h"
#include "deferredwork.h"
#include "sweepwait.h"
#include "windowtest.h"

#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QSqlError>
#include <QSqlQuery>
#include <QActionGroup>
#include <QFileInfo>

namespace ControlSweep {

using namespace Detail;

namespace {

// Qt's message handler is a plain function that carries no object, so the collecting sweep has to
// be reachable from here. While it is null, messages are only passed on.
Sweep *g_sweep = nullptr;
QtMessageHandler g_previous = nullptr;

// Recording comes on top of the earlier handler: every message, also the types not recorded, still
// goes on to g_previous.
void handler(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (g_sweep && (type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg))
        g_sweep->logLine(int(type), text);
    if (g_previous)
        g_previous(type, context, text);
}

} // namespace

// An unnamed QPushButton in a widget "page" inside a window "form" gives "form/page/QPushButton",
// and with "form" as root "page/QPushButton". Unnamed ancestors are left out, and names starting
// with "qt_" count as unnamed. The result is empty when w is null or is root itself.
QString describe(const QWidget *w, const QWidget *root)
{
    QStringList path;
    // The walk ends after the first window it meets, so the path of a control in a dialog does not
    // run on into the dialog's parent.
    for (const QWidget *p = w; p && p != root; p = p->isWindow() ? nullptr : p->parentWidget()) {
        // Only named widgets and the class of the first unnamed one.
        if (!p->objectName().isEmpty() && !p->objectName().startsWith(QLatin1String("qt_")))
            path.prepend(p->objectName());
        else if (p == w)
            path.prepend(QString::fromLatin1(p->metaObject()->className()));
    }
    return path.join(QLatin1Char('/'));
}

namespace {

// Sits on the application object and so sees the events of all widgets, but reacts only to
// top-level ones being shown. It returns false in every case, because true would swallow the
// event.
class Watch : public QObject
{
public:
    explicit Watch(Sweep *s) : sweep(s) {}
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() != QEvent::Show)
            return false;
        auto *w = qobject_cast<QWidget *>(o);
        if (!w || !w->isWindow())
            return false;
        // The last branch takes plain windows only: tool tips and other popups have another window
        // type, and the main window is left out by class name.
        if (qobject_cast<QMenu *>(w))
            sweep->menuShown(w);
        else if (auto *d = qobject_cast<QDialog *>(w))
            sweep->dialogShown(d);
        else if (w->windowType() == Qt::Window && !w->inherits("TarvoWindow"))
            sweep->windowShown(w);
        return false;
    }
    // Not owned. The sweep owns this filter through m_watch and outlives it.
    Sweep *sweep;
};

} // namespace

Sweep::Sweep(const QString &language) : m_language(language)
{
}

Sweep::~Sweep()
{
    // False when setUp ended before its last step; the handler was then never installed and
    // g_previous must not be put back.
    if (g_sweep == this) {
        qInstallMessageHandler(g_previous);
        g_sweep = nullptr;
    }
    if (m_watch)
        qApp->removeEventFilter(m_watch.get());
    // The window goes while the application and the database connections still exist.
    m_window.reset();
    if (!m_template.isEmpty()) {
        // The query lives only inside this block: Qt wants no query or handle left on a connection
        // when removeDatabase is called.
        QSqlQuery q(QSqlDatabase::database(QStringLiteral("sweep")));
        q.exec(QStringLiteral("DROP DATABASE IF EXISTS `%1`").arg(m_template));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("sweep"));
}

// Needs a window, so it may be called only once setUp has made one.
QSqlDatabase Sweep::database() const
{
    return m_window->database();
}

// error must not be null. A false return can leave the set-up half built, which the destructor
// allows for.
bool Sweep::setUp(const QVariantMap &ini, QString *error, quint8 aid)
{
    const auto fail = [error](const QString &why) {
        *error = why;
        return false;
    };
    if (!m_dir.isValid())
        return fail(QStringLiteral("no temporary folder"));
    WindowTest::useDataDirectory(m_dir.path());
    QDir().mkpath(m_dir.filePath(QStringLiteral("files")));
    m_ui = std::make_unique<SweepUi>(m_dir.filePath(QStringLiteral("files")));
    const QString name = QStringLiteral("controls");
    QSqlDatabase db = TestDb::create(name);
    if (!db.isOpen())
        return fail(QStringLiteral("no test database: ") + TestDb::lastError());
    m_db = TestDb::databaseName(name);
    QVariantMap keys = ini;
    // Inserted after the caller's keys, so it replaces a "global/language" given in ini. A
    // language "fi" is written as "FI".
    keys.insert(QStringLiteral("global/language"), m_language.toUpper());
    if (!WindowTest::writeIni(m_dir.path(), m_db, keys))
        return fail(QStringLiteral("tarvo.ini not written"));
    registerScreens();
    // A server installation (the program's folder holds "server") whose services are set up: the
    // test machine has no service manager to set them up at the first start.
    m_server = ConnectionWatch::checkServerInst();
    if (m_server)
        setInstallationUpgradeHook([](QWidget *, bool) { return true; });
    m_window = std::make_unique<TarvoWindow>(m_language);
    WindowTest::prepare(m_window.get());
    m_window->execDialog = [](QDialog *d) { return d->exec(); };
    if (!WindowTest::start(m_window.get()))
        return fail(QStringLiteral("the window did not start"));
    m_window->resize(1280, 800);
    curAdmin.status = 2;
    curAdmin.perms = 0xffff;
    // No calculation runs behind the triggers: what they write is theirs.
    m_window->pauseAutoCalc(true);
    if (!waitFor([this] { return !m_window->kalvetActive(); }, 60000))
        return fail(QStringLiteral("the calculation did not end"));

    QSqlDatabase wdb = m_window->database();
    if (!seed(wdb, error))
        return false;
    // The administrator logs in on the seeded company, as on a start of the program: the login
    // loads the people he sees, which the first start found empty.
    m_window.reset();
    m_window = std::make_unique<TarvoWindow>(m_language);
    WindowTest::prepare(m_window.get(), aid);
    // Set after prepare, so that this assignment is the one that holds. exec shows the dialog in
    // its own event loop, which is what lets Watch see it.
    m_window->execDialog = [](QDialog *d) { return d->exec(); };
    if (!WindowTest::start(m_window.get()))
        return fail(QStringLiteral("the window did not start for administrator %1").arg(aid));
    m_window->resize(1280, 800);
    // Above 1 the record stays as the login loaded it, since that administrator's own limits are
    // what the sweep checks.
    if (aid <= 1) {
        curAdmin.status = 2;
        curAdmin.perms = 0xffff;
    }
    m_window->pauseAutoCalc(true);
    if (!waitFor([this] { return !m_window->kalvetActive(); }, 60000))
        return fail(QStringLiteral("the calculation did not end"));
    // The start ends with timers of the window's own (the sidebar shown and enabled, the
    // calculation's bar hidden): the sweep begins on the window as it then stands.
    waitFor([this] { return deferredWorkDone(m_window.get(), 1500); }, 10000);
    if (curAdmin.aid != aid)
        return fail(QStringLiteral("administrator %1 is not logged in").arg(aid));
    if (m_window->isServer() != m_server)
        return fail(m_server ? QStringLiteral("the server installation started as a workstation")
                             : QStringLiteral("the workstation started as a server installation"));
    // With no people in view the lists could be empty and the sweep would find little to select,
    // so this counts as a failed set-up.
    if (curAdmin.peopleUids.isEmpty())
        return fail(QStringLiteral("administrator %1 sees nobody of the seed").arg(aid));
    m_limited = aid > 1;
    // A copy taken after the rights were raised above, so restoring it brings those back too.
    m_admin = curAdmin;
    // The menu plug-ins' entries.
    for (QActionGroup *group : m_window->findChildren<QActionGroup *>())
        for (QAction *a : group->actions())
            if (a->property("hidestripe").toBool() && !m_pluginActions.contains(a))
                m_pluginActions << a;

    // The template every trigger starts from.
    m_template = m_db + QStringLiteral("_tpl");
    // A connection of its own for the copies (the rows of id 0 copied as they are).
    QSqlDatabase own = TestDb::open(m_db, QStringLiteral("sweep"));
    if (!own.isOpen())
        return fail(QStringLiteral("no second connection: ") + TestDb::lastError());
    QSqlQuery q(own);
    // Without this mode MySQL gives a 0 in an auto-increment column the next free number, and the
    // copy would differ from its source. CONCAT keeps the modes already set, and SESSION leaves
    // the window's own connection as it was.
    q.exec(QStringLiteral("SET SESSION sql_mode = CONCAT(@@sql_mode, ',NO_AUTO_VALUE_ON_ZERO')"));
    if (!q.exec(QStringLiteral("SELECT table_name FROM information_schema.tables WHERE table_schema = DATABASE() "
                               "AND table_type = 'BASE TABLE' ORDER BY table_name")))
        return fail(q.lastError().text());
    while (q.next())
        m_tables << q.value(0).toString();
    // The name follows from m_db, so a run that was cut short may have left a template under it.
    if (!q.exec(QStringLiteral("DROP DATABASE IF EXISTS `%1`").arg(m_template))
        || !q.exec(QStringLiteral("CREATE DATABASE `%1`").arg(m_template)))
        return fail(q.lastError().text());
    for (const QString &t : qAsConst(m_tables)) {
        // LIKE takes over columns and indexes but no foreign keys, so the tables can be filled in
        // any order. With m_db "t" and a table "a" the copy is `t_tpl`.`a`, while the bare `a` is
        // the one in the connection's own database.
        if (!q.exec(QStringLiteral("CREATE TABLE `%1`.`%2` LIKE `%2`").arg(m_template, t))
            || !q.exec(QStringLiteral("INSERT INTO `%1`.`%2` SELECT * FROM `%2`").arg(m_template, t)))
            return fail(t + QStringLiteral(": ") + q.lastError().text());
    }
    // Taken before any trigger can write, as the reference for the untouched state.
    m_templateSum = checksum();
    // The fixture's dump, made by the program's own backup, for the restores' file dialogs.
    if (m_server) {
        const QString dump = m_dir.filePath(QStringLiteral("fixture.sql"));
        QString why;
        if (!dumpFixture(dump, &why))
            return fail(QStringLiteral("no dump of the fixture: ") + why);
        // Set only once the dump exists; on a workstation it stays empty.
        m_ui->dump = dump;
    }

    g_sweep = this;
    g_previous = qInstallMessageHandler(handler);
    m_watch = std::make_unique<Watch>(this);
    qApp->installEventFilter(m_watch.get());
    return true;
}

bool Sweep::dumpFixture(const QString &file, QString *error)
{
    TestDb::Server server;
    if (!TestDb::server(&server)) {
        *error = QStringLiteral("no server");
        return false;
    }
    DBBackuper backup;
    backup.program = ServerPrograms::dumpProgram();
    backup.outPath = file;
    backup.dbName = m_db;
    backup.user = server.user;
    backup.password = server.password;
    backup.host = QStringLiteral("127.0.0.1");
    backup.port = server.port;
    backup.recordLastBackup = false;
    backup.debugLevel = 0;
    bool done = false, ok = false;
    QObject::connect(&backup, &DBBackuper::backupFinished, [&](bool success, const QString &result) {
        done = true;
        ok = success;
        *error = result;
    });
    // The signal is connected before the start, so a result that comes at once is not missed.
    backup.doBackup();
    if (!waitFor([&] { return done; }, 60000)) {
        *error = QStringLiteral("the dump did not end");
        return false;
    }
    // A reported success with a missing or empty file still counts as failure.
    return ok && QFileInfo(file).size() > 0;
}

// Needs the dump that setUp makes, so it is of use on a server installation only.
bool Sweep::loadFixtureDump()
{
    TestDb::Server server;
    if (!TestDb::server(&server))
        return false;
    QSqlQuery(QSqlDatabase::database(QStringLiteral("sweep"))).exec(QStringLiteral("CREATE DATABASE IF NOT EXISTS `%1`").arg(m_db));
    DBRestorer load;
    load.program = ServerPrograms::clientProgram();
    load.dumpFile = m_ui->dump;
    load.dbName = m_db;
    load.user = server.user;
    load.password = server.password;
    load.host = QStringLiteral("127.0.0.1");
    load.port = server.port;
    bool done = false, ok = false;
    QObject::connect(&load, &DBRestorer::restoreFinished, [&](bool success, const QString &result) {
        done = true;
        ok = success;
        // Logged as info, a level the sweep's handler does not record, so the reason shows in the
        // output without becoming a collected line.
        if (!success)
            qInfo().noquote() << "restore: the fixture's dump did not load:" << result;
    });
    load.doRestore();
    // The wait stands first because ok means something only once the signal has come; a timeout
    // gives false.
    return waitFor([&] { return done; }, 60000) && ok;
}

} // namespace ControlSweep
