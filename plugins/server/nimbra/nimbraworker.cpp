/*
 * Synchronises card readers with a central MySQL database, keeping its own state in a local SQLite
 * cache. init() opens the cache and fills its devices table from nimbra.ini; after that run()
 * picks the readers that are due and turn() serves them one by one: cards, passages, then the
 * clock. Passages that cannot be stored centrally go to the cache's events table, and recover()
 * tries them again on every recoveryInterval-th run. The bookmark in devices (events and mark)
 * says where reading goes on. cardsMap, filled by TARVODBGetCards(), must be loaded for a reader
 * before its passages are saved, since it turns a card into a person.
 */
#include "nimbraworker.h"

#include "cv96control.h"
#include "dbhelper.h"
#include "nimbrafilelog.h"
#include "sqlretry.h"

#include <QDateTime>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QtDebug>

#include <exception>

namespace {
// The names under which Qt registers the two connections. Adding, cloning and removing must use
// the same name, or a connection stays registered.
const QString kLocalName = QStringLiteral("nimbra_sqlite_loacaldb");
const QString kCentralName = QStringLiteral("nimbra_mysql_tarvodb");

// Unsigned number of nimbra.ini: missing gives the default, anything not a number 0.
quint32 number(QSettings *s, const QString &key, quint32 def)
{
    if (!s->contains(key))
        return def;
    bool ok = false;
    const uint v = s->value(key).toString().trimmed().toUInt(&ok);
    return ok ? v : 0;
}

bool hasError(const QSqlQuery &q)
{
    return q.lastError().isValid();
}
} // namespace

// The settings object is borrowed: it must not be null and must outlive the worker, which never
// deletes it.
NimbraWorker::NimbraWorker(QSettings *settings, quint32 interval, QObject *parent)
    : QObject(parent), synInterval(interval), ini(settings)
{
    // The folder of nimbra.ini also holds tarvo.ini, nimbra.log and nimbra.db.
    dataDir = QFileInfo(ini->fileName()).absolutePath();
}

NimbraWorker::~NimbraWorker()
{
    if (api)
        api->stopAllUDPCommunications();
    api.reset();
    log.reset();
    cardsMap.clear();
    // Asked before the handles are reset below, because an emptied handle no longer tells whether
    // its connection was registered.
    const bool hadLocal = locDb.isValid(), hadCentral = tarvoDb.isValid();
    if (locDb.isOpen())
        locDb.close();
    if (tarvoDb.isOpen())
        tarvoDb.close();
    // removeDatabase() expects that no QSqlDatabase object still refers to the connection, so the
    // members are emptied first.
    locDb = QSqlDatabase();
    tarvoDb = QSqlDatabase();
    if (hadLocal)
        QSqlDatabase::removeDatabase(kLocalName);
    if (hadCentral)
        QSqlDatabase::removeDatabase(kCentralName);
}

// Brings a card to the one form used for comparing and as a map key: upper case, exactly 8
// characters. "1a2b" becomes "00001A2B", and the longer "0012345678" keeps its last eight,
// "12345678".
QString NimbraWorker::padCard(const QString &card)
{
    QString key = card.trimmed().toUpper();
    if (key.size() < 8)
        key = QString(8 - key.size(), QLatin1Char('0')) + key;
    return key.right(8);
}

// Expects the result of padCard(); lower-case digits or a shorter text do not match.
bool NimbraWorker::isCardNumber(const QString &key)
{
    static const QRegularExpression hex(QStringLiteral("^[0-9A-F]{8}$"));
    return hex.match(key).hasMatch();
}

// Lines written before init() has created the log are dropped silently.
void NimbraWorker::logLine(const QString &text)
{
    if (log)
        log->loguj(text);
}

// Prepares everything in the thread that calls it, before the worker is moved to its own. The log
// is created ahead of the databases because their failures are written to it. The central database
// is only configured here and first opened in run(), so its being down does not fail the plug-in.
bool NimbraWorker::init()
{
    // Replaces whatever level was set from outside; the INI file decides, and the shared
    // nimbraDebugLevel follows.
    debugLevel = quint8(number(ini, QStringLiteral("global/debugLevel"), 0));
    nimbraDebugLevel = debugLevel;
    if (debugLevel > 0)
        qDebug("NimbraWorker::init()");
    api = std::make_unique<CV96Control>(debugLevel);
    if (debugLevel > 0)
        qDebug() << "NIMBRA debug level:" << debugLevel;
    timeSynInterval = number(ini, QStringLiteral("global/timeSynInterval"), 1440);
    recoveryInterval = number(ini, QStringLiteral("global/recoveryInterval"), 10);
    // The value is the divisor of runCounter % recoveryInterval in run(), so 0 must not get
    // through; 2 also keeps ordinary runs between the recovering ones.
    if (recoveryInterval < 2)
        recoveryInterval = 2;
    interruptionID = number(ini, QStringLiteral("global/interruptionID"), 13);
    // Beside nimbra.ini in the data directory: the program's folder is not writable by the
    // service's account on Linux, and a log there would never be written.
    log = std::make_unique<NimbraLog::FileLog>(dataDir + QStringLiteral("/nimbra.log"));
    initTARVODB();
    // A cache that cannot be opened fails the plug-in, never the service.
    if (!initLocDB())
        return false;
    if (debugLevel > 0)
        logLine(QStringLiteral("CV %1").arg(api->getApiVer()));
    if (!api->initAPI()) {
        qCritical("NimbraWorker::init() CVIOAccess API initialization FAILED!");
        logLine(QStringLiteral("NimbraWorker::init() CVIOAccess API initialization FAILED!"));
        return false;
    }
    // The cache is normally still open from initLocDB(), and the call then returns true at once.
    if (!connectLocDB()) {
        qCritical("NimbraWorker::init() connectLocDB FAILED!");
        logLine(QStringLiteral("NimbraWorker::init() connectLocDB FAILED!"));
        return false;
    }
    // Remembered so that adoptConnections() can tell that a run happens in another thread than the
    // one the connections were made in.
    connectionThread = QThread::currentThread();
    // One configured reader that is incomplete or cannot be stored makes the whole initialisation
    // fail.
    return loadDevices();
}

// ---- central database ----------------------------------------------------------------------

void NimbraWorker::initTARVODB()
{
    if (debugLevel > 0)
        qDebug("NimbraWorker::initTARVODB()");
    // Only driver, settings and options are set here; nothing is sent to the server until
    // connectTARVODB().
    QSettings tarvoIni(dataDir + QStringLiteral("/tarvo.ini"), QSettings::IniFormat);
    tarvoDb = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), kCentralName);
    DBHelper::loadDbConnectionSettings(tarvoDb, tarvoIni);
    // The server's socket, as the service's own connection takes it (with host "localhost").
    const QString socket = tarvoIni.value(QStringLiteral("DB/socket")).toString();
    if (!socket.isEmpty())
        tarvoDb.setConnectOptions(QStringLiteral("UNIX_SOCKET=") + socket);
}

bool NimbraWorker::connectTARVODB()
{
    if (debugLevel > 0)
        qDebug("NimbraWorker::connectTARVODB()");
    return tarvoDb.open();
}

bool NimbraWorker::disconnectTARVODB()
{
    if (debugLevel > 0)
        qDebug("NimbraWorker::disconnectTARVODB()");
    tarvoDb.close();
    return !tarvoDb.isOpen();
}

bool NimbraWorker::reconnectTARVODB()
{
    if (debugLevel > 0)
        qDebug("NimbraWorker::reconnectTARVODB()");
    // A run starts with a new connection, since one left idle may have been closed by the server
    // without the client noticing.
    if (tarvoDb.isOpen())
        disconnectTARVODB();
    return connectTARVODB();
}

// Marks the reader as online in the central term table, matched by MAC, and creates its row when
// there is none. False is only logged by turn(), which goes on with the reader.
bool NimbraWorker::tarvoDbSetTerminal(const ReaderDevice &d)
{
    try {
        if (debugLevel > 0)
            qDebug().noquote() << "NimbraWorker::tarvoDbSetTerminal(" << d.toString() << ")";
        QSqlQuery q(tarvoDb);
        q.prepare(QStringLiteral("UPDATE term SET ip = :ip, name = :name, online = UNIX_TIMESTAMP(), status = 1 WHERE mac = :mac"));
        q.bindValue(QStringLiteral(":ip"), d.ip);
        q.bindValue(QStringLiteral(":name"), d.name);
        q.bindValue(QStringLiteral(":mac"), d.mac);
        if (!SqlRetry::exec(q, "NimbraWorker::tarvoDbSetTerminal()")) {
            qCritical("UPDATE term FAILED!");
            qCritical().noquote() << q.lastError().text();
            return false;
        }
        // No affected row may mean that the MAC is unknown, or that the row already held these
        // very values, as MySQL by default counts changed rows. The statement below handles both,
        // inserting or updating.
        if (q.numRowsAffected() > 0)
            return true;
        q.prepare(QStringLiteral("INSERT INTO term (mac, ip, name, online, type, status, flags) VALUES(:mac, :ip, :name, "
                                 "UNIX_TIMESTAMP(), :type, 1, 2) ON DUPLICATE KEY UPDATE name=VALUES(name), "
                                 "online=VALUES(online), type=VALUES(type), ip=VALUES(ip), status=1"));
        q.bindValue(QStringLiteral(":mac"), d.mac);
        q.bindValue(QStringLiteral(":ip"), d.ip);
        q.bindValue(QStringLiteral(":name"), d.name);
        q.bindValue(QStringLiteral(":type"), d.type);
        if (!SqlRetry::exec(q, "NimbraWorker::tarvoDbSetTerminal()")) {
            qCritical("INSERT INTO term FAILED!");
            qCritical().noquote() << q.lastError().text();
            return false;
        }
        return q.numRowsAffected() > 0;
    } catch (const std::exception &) {
        qCritical("NimbraWorker::TARVODBSetTerminal() - FAILED!");
        return false;
    }
}

// Lists the cards allowed on the reader and, in the same pass, records each card's owner in
// cardsMap for tarvoDBSaveEvent(). When the query fails, both the list and the map keep their
// former content.
bool NimbraWorker::TARVODBGetCards(const QString &mac, QStringList &cards)
{
    try {
        if (debugLevel > 0)
            qDebug().noquote() << "NimbraWorker::TARVODBGetCards(" << mac << ")";
        // As on the panels: active people within their employment only.
        QSqlQuery q(tarvoDb);
        // The rows are read once from first to last, so the driver need not keep them for moving
        // back.
        q.setForwardOnly(true);
        q.prepare(QStringLiteral("SELECT uid, card FROM people_term pt JOIN people p USING(uid) WHERE p.access >0 "
                                 "AND p.status = 1 AND card IS NOT NULL AND card !='' AND p.begin <= UNIX_TIMESTAMP() "
                                 "AND (p.end IS NULL OR p.end > UNIX_TIMESTAMP()) AND tid = tidFromMac(:mac)"));
        q.bindValue(QStringLiteral(":mac"), mac);
        if (!q.exec()) {
            if (hasError(q))
                qCritical().noquote() << "SELECT cards FAILED:" << q.lastError().text();
            return false;
        }
        QStringList list;
        QMap<QString, quint32> owners;
        while (q.next()) {
            const quint32 uid = q.value(0).toUInt();
            const QString key = padCard(q.value(1).toString());
            // Checked after padding, so short numbers pass and only text with other characters
            // than hexadecimal digits is left out. One bad card does not stop the others.
            if (!isCardNumber(key)) {
                qWarning("NimbraWorker::TARVODBGetCards() - the card of person %u is not a card number, skipped", uid);
                continue;
            }
            list << key;
            // When a card occurs for two people, the later row decides whose passages they are.
            owners.insert(key, uid);
        }
        // Handed over only after the whole list is built, replacing the reader's former owners at
        // once, so people who lost access disappear from the map.
        cards = list;
        cardsMap.insert(mac, owners);
        return true;
    } catch (const std::exception &) {
        qCritical("NimbraWorker::TARVODBGetCards() - FAILED!");
        return false;
    }
}

// Stores one passage and returns 0 on success, 10 when the card has no owner on this reader, 20
// when preparing fails, 30 when executing fails, 50 on an exception and -1 when the server reports
// neither a row nor an id. recover() depends on the order of these numbers: above 10 means try
// again later.
int NimbraWorker::tarvoDBSaveEvent(const QString &card, const QString &mac, const QString &description, qint32 date,
                                   quint32 iid, quint8 direction, QString &error)
{
    try {
        if (debugLevel > 0)
            qDebug().noquote() << "NimbraWorker::tarvoDBSaveEvent(" << card << mac << description << date << iid
                               << direction << ")";
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        // Answers from the map of the last TARVODBGetCards() for this MAC; without it the uid is 0
        // and each passage ends with 10.
        const quint32 uid = cardsMap.value(mac).value(padCard(card), 0);
        if (uid == 0) {
            error = QStringLiteral("UID not determine from cardsMap!");
            qCritical().noquote() << error;
            return 10;
        }
        QSqlQuery q(tarvoDb);
        const QString sql = QStringLiteral(
            "INSERT INTO inters_data (uid, iid, type, tid, date, created, description) VALUES(:uid, :iid, :type,  "
            "tidFromMac(:mac), :date, :created, :desc) ON DUPLICATE KEY UPDATE created=VALUES(created), "
            "description=VALUES(description)");
        if (!q.prepare(sql)) {
            error = QStringLiteral("Prepare failed! ERROR: %1 \nSQL: %2").arg(q.lastError().text(), sql);
            qCritical().noquote() << error;
            return 20;
        }
        q.bindValue(QStringLiteral(":uid"), uid);
        q.bindValue(QStringLiteral(":iid"), iid);
        q.bindValue(QStringLiteral(":type"), int(direction));
        q.bindValue(QStringLiteral(":mac"), mac);
        // A date of 0 stands for an unknown time and is replaced by the current one.
        q.bindValue(QStringLiteral(":date"), date ? qint64(date) : now);
        q.bindValue(QStringLiteral(":created"), now);
        q.bindValue(QStringLiteral(":desc"), description);
        // The passage's triggers meet the calculation: a deadlock or lock wait runs it again.
        if (!SqlRetry::exec(q, "NimbraWorker::tarvoDBSaveEvent()")) {
            error = QStringLiteral("INSERT INTO inters_data FAILED!");
            qCritical().noquote() << error;
            qCritical().noquote() << q.lastError().text();
            return 30;
        }
        // MySQL counts 1 for a new row and 2 for an updated duplicate. A duplicate whose values
        // did not change counts 0, so the id is asked for before giving up.
        if (q.numRowsAffected() > 0)
            return 0;
        return q.lastInsertId().toULongLong() != 0 ? 0 : -1;
    } catch (const std::exception &) {
        error = QStringLiteral("NimbraWorker::TARVODBSaveEvent() - FAILED!");
        qCritical().noquote() << error;
        return 50;
    }
}

// ---- local cache ---------------------------------------------------------------------------

bool NimbraWorker::initLocDB()
{
    if (debugLevel > 0)
        qDebug("NimbraWorker::initLocDB()");
    locDb = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kLocalName);
    // In the data directory, as the log: the program's folder is not writable by the service's
    // account on Linux, and a cache that cannot be made fails the plug-in.
    locDb.setDatabaseName(dataDir + QStringLiteral("/nimbra.db"));
    if (!connectLocDB()) {
        logLine(QStringLiteral("NimbraWorker::initLocDB() - connectlocDB() FAILED!"));
        qCritical().noquote() << "NimbraWorker::initLocDB() - connectlocDB() FAILED!" << locDb.lastError().text();
        return false;
    }
    // Both tables must be there to keep the cache. If either is missing, both are created anew,
    // which also discards the bookmarks and the passages still waiting in the surviving one.
    if (locDbCheckTable(QStringLiteral("devices")) && locDbCheckTable(QStringLiteral("events"))) {
        if (locDbAddMarkColumn())
            return true;
        logLine(QStringLiteral("NimbraWorker::initLocDB() - locDbAddMarkColumn() FAILED!"));
        qCritical("NimbraWorker::initLocDB() - locDbAddMarkColumn() FAILED!");
        return false;
    }
    if (!locDbCreateSchema()) {
        logLine(QStringLiteral("NimbraWorker::initLocDB() - locDbCreateSchema() FAILED!"));
        qCritical("NimbraWorker::initLocDB() - locDbCreateSchema() FAILED!");
        return false;
    }
    return true;
}

bool NimbraWorker::connectLocDB()
{
    if (debugLevel > 0)
        qDebug("NimbraWorker::connectLocDB()");
    // Makes the call harmless to repeat, which init() and adoptConnections() count on.
    if (locDb.isOpen())
        return true;
    // SQLite opens a folder or an unreadable file "successfully"; a first statement tells.
    if (!locDb.open())
        return false;
    // Reading sqlite_master makes SQLite really touch the file, and works on a new, empty database
    // too.
    QSqlQuery q(locDb);
    if (!q.exec(QStringLiteral("SELECT COUNT(*) FROM sqlite_master"))) {
        locDb.close();
        return false;
    }
    return true;
}

bool NimbraWorker::disconnectLocDB()
{
    if (debugLevel > 0)
        qDebug("NimbraWorker::disconnectLocDB()");
    locDb.commit();
    locDb.close();
    return !locDb.isOpen();
}

bool NimbraWorker::reconnectLocDB()
{
    if (debugLevel > 0)
        qDebug("NimbraWorker::reconnectLocDB()");
    if (locDb.isOpen())
        disconnectLocDB();
    return connectLocDB();
}

bool NimbraWorker::locDbCheckTable(const QString &table)
{
    if (debugLevel > 0)
        qDebug().noquote() << "NimbraWorker::locDbCheckTable(" + table + ")";
    QSqlQuery q(locDb);
    q.prepare(QStringLiteral("SELECT * FROM sqlite_master WHERE type = :type AND name = :name"));
    q.bindValue(QStringLiteral(":type"), QStringLiteral("table"));
    q.bindValue(QStringLiteral(":name"), table);
    const bool isExec = q.exec();
    // SQLite's driver does not report the size of a result, so the rows are counted by stepping
    // through them. Column 1 of sqlite_master is the name.
    int rows = 0;
    while (isExec && q.next())
        if (q.value(1).toString() == table)
            ++rows;
    if (debugLevel >= 2)
        qDebug() << "isExec =" << isExec << " rowCount =" << rows;
    if (isExec && rows >= 1)
        return true;
    if (hasError(q))
        qCritical().noquote() << q.lastError().text();
    qWarning().noquote() << "Table " + table + " does not exists";
    return false;
}

// A cache written before the readers' records were told apart by content gets the column.
bool NimbraWorker::locDbAddMarkColumn()
{
    QSqlQuery q(locDb);
    if (!q.exec(QStringLiteral("PRAGMA table_info(devices)"))) {
        qCritical().noquote() << q.lastError().text();
        return false;
    }
    // Column 1 of table_info is the column's name; finding it means there is nothing to do, so the
    // call can be made at every start.
    while (q.next())
        if (q.value(1).toString() == QLatin1String("mark"))
            return true;
    q.finish();
    if (q.exec(QStringLiteral("ALTER TABLE devices ADD COLUMN mark VARCHAR(64)")))
        return true;
    qCritical().noquote() << q.lastError().text();
    return false;
}

bool NimbraWorker::locDbCreateSchema()
{
    if (debugLevel > 0)
        qDebug("NimbraWorker::locDbCreateSchema()");
    // Both tables are attempted even when the first fails, so the log shows all errors of one
    // start.
    QSqlQuery q(locDb);
    bool ok = true;
    // AUTOINCREMENT keeps SQLite from giving a deleted reader's did to a new one, so old passages
    // cannot pass to another reader. The default lastSyn and lastSynTime of 0 make a new reader
    // due at once for both its records and its clock.
    if (!q.exec(QStringLiteral("DROP TABLE IF EXISTS devices;"))
        || !q.exec(QStringLiteral(
            "CREATE TABLE devices (did INTEGER PRIMARY KEY AUTOINCREMENT ,mac VARCHAR(20) UNIQUE,ip VARCHAR(32) ,"
            "port INT,type VARCHAR(32) ,ver VARCHAR(32) ,name VARCHAR(64),sn BIGINT,RDCOK TINYINT NOT NULL DEFAULT 1,"
            "RDC2OK TINYINT NOT NULL DEFAULT 0,lastSyn INT NOT NULL DEFAULT 0,lastSynTime INT NOT NULL DEFAULT 0,"
            "events INT NOT NULL DEFAULT 0,iid INT,syn TINYINT NOT NULL DEFAULT 0,mark VARCHAR(64))"))) {
        qCritical().noquote() << q.lastError().text();
        ok = false;
    }
    if (!q.exec(QStringLiteral("DROP TABLE IF EXISTS events;"))
        || !q.exec(QStringLiteral(
            "CREATE TABLE events (eid INTEGER PRIMARY KEY AUTOINCREMENT ,did INT NOT NULL DEFAULT 0,mac VARCHAR(20),"
            "ts INT NOT NULL DEFAULT 0,card VARCHAR(10),iid INT,type TINYINT,note VARCHAR(255),syn TINYINT NOT NULL "
            "DEFAULT 0)"))
        || !q.exec(QStringLiteral("CREATE INDEX iEventsDid ON events (did)"))) {
        qCritical().noquote() << q.lastError().text();
        ok = false;
    }
    return ok;
}

// Writes the configured and queried properties of a reader, found by its MAC. The columns events,
// mark, lastSyn and lastSynTime are deliberately not among them: an existing row keeps its
// bookmark over a restart, and a new row takes the defaults.
bool NimbraWorker::locDbSetDevice(const ReaderDevice &d)
{
    try {
        if (debugLevel > 0)
            qDebug().noquote() << "NimbraWorker::locDbSetDevice(" + d.toString() + ")";
        QSqlQuery q(locDb);
        // Both statements use the same ten placeholders. Preparing a query discards its bound
        // values, so they are bound after each prepare().
        const auto bindAll = [&] {
            q.bindValue(QStringLiteral(":mac"), d.mac);
            q.bindValue(QStringLiteral(":ip"), d.ip);
            q.bindValue(QStringLiteral(":port"), int(d.port));
            q.bindValue(QStringLiteral(":type"), d.type);
            q.bindValue(QStringLiteral(":ver"), d.ver);
            q.bindValue(QStringLiteral(":name"), d.name);
            q.bindValue(QStringLiteral(":sn"), d.sn);
            q.bindValue(QStringLiteral(":rdc"), int(d.RDCOK));
            q.bindValue(QStringLiteral(":rdc2"), int(d.RDC2OK));
            q.bindValue(QStringLiteral(":iid"), d.iid);
        };
        q.prepare(QStringLiteral("UPDATE devices SET ip=:ip, port=:port, type=:type, ver=:ver, name=:name, sn=:sn, "
                                 "RDCOK=:rdc, RDC2OK=:rdc2, iid=:iid WHERE mac=:mac"));
        bindAll();
        const bool updated = q.exec();
        // SQLite counts matched rows even when the values stay the same, so 0 means that this MAC
        // has no row yet.
        if (updated && q.numRowsAffected() > 0)
            return true;
        if (!updated && hasError(q))
            qCritical().noquote() << "UPDATE devices FAILED:" << q.lastError().text();
        q.clear();
        q.prepare(QStringLiteral("INSERT INTO devices (mac, ip, port, type, ver, name, sn, RDCOK, RDC2OK, iid) "
                                 "VALUES(:mac, :ip, :port, :type, :ver, :name, :sn, :rdc, :rdc2, :iid)"));
        bindAll();
        if (!q.exec()) {
            qCritical("INSERT INTO devices FAILURE!");
            qCritical().noquote() << q.lastError().text();
            return false;
        }
        return true;
    } catch (const std::exception &) {
        qCritical("NimbraWorker::locDbSetDevice() - FAILURE!");
        return false;
    }
}

namespace {
// The column name goes into the SQL text, since a placeholder can only stand for a value; pass
// nothing but literals of this file. A did without a row still gives true, as only the execution
// is checked.
bool setDeviceColumn(QSqlDatabase &db, const char *column, quint32 did, qint64 value)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("UPDATE devices SET %1=:value WHERE did=:did").arg(QLatin1String(column)));
    q.bindValue(QStringLiteral(":value"), value);
    q.bindValue(QStringLiteral(":did"), did);
    if (q.exec())
        return true;
    if (hasError(q))
        qCritical().noquote() << "UPDATE devices FAILED:" << q.lastError().text();
    return false;
}
} // namespace

bool NimbraWorker::locDbSetLastSyn(quint32 did)
{
    try {
        if (debugLevel > 0)
            qDebug() << "NimbraWorker::locDbSetLastSyn(" << did << ")";
        // run() compares this time with synInterval to decide whether the reader is due.
        return setDeviceColumn(locDb, "lastSyn", did, QDateTime::currentSecsSinceEpoch());
    } catch (const std::exception &) {
        qCritical("NimbraWorker::locDbSetLastSyn() - FAILURE!");
        return false;
    }
}

bool NimbraWorker::locDbSetLastSynTime(quint32 did)
{
    try {
        if (debugLevel > 0)
            qDebug() << "NimbraWorker::locDbSetLastSynTime(" << did << ")";
        // The caller sets this only after the reader accepted the time, so a failed setting is
        // tried again at the next turn.
        return setDeviceColumn(locDb, "lastSynTime", did, QDateTime::currentSecsSinceEpoch());
    } catch (const std::exception &) {
        qCritical("NimbraWorker::locDbSetLastSynTime() - FAILURE!");
        return false;
    }
}

// count is the index of the next record to read, and mark describes the record at count - 1. With
// count 125 the mark belongs to record 124; at the next turn loadEvents() gets both, to notice a
// cleared or replaced reader.
bool NimbraWorker::locDbSetEvents(quint32 did, quint32 count, const QString &mark)
{
    try {
        if (debugLevel > 0)
            qDebug() << "NimbraWorker::locDbSetEvents(" << did << count << mark << ")";
        // The bookmark and the record before it change together.
        QSqlQuery q(locDb);
        q.prepare(QStringLiteral("UPDATE devices SET events=:events, mark=:mark WHERE did=:did"));
        q.bindValue(QStringLiteral(":events"), count);
        // An empty mark is stored as NULL through a null QVariant of the string type, so "not
        // known" has one form in the table.
        q.bindValue(QStringLiteral(":mark"), mark.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(mark));
        q.bindValue(QStringLiteral(":did"), did);
        // A reader without a row (deleted meanwhile) has nothing to keep: not a failure.
        if (q.exec())
            return true;
        qCritical().noquote() << "UPDATE devices FAILED:" << q.lastError().text();
        return false;
    } catch (const std::exception &) {
        qCritical("NimbraWorker::locDbSetEvents() - FAILURE!");
        return false;
    }
}

// Keeps a passage that the central database did not take. syn stays at its default 0, which is
// what recover() selects; direction and iid are stored as they were at the time, so later changes
// of the configuration do not alter them.
bool NimbraWorker::locDbAddEvent(const ReaderDevice &d, const ReaderEvent &e, quint32 direction, const QString &note)
{
    try {
        if (debugLevel > 0)
            qDebug("NimbraWorker::locDbAddEvent()");
        QSqlQuery q(locDb);
        if (!q.prepare(QStringLiteral("INSERT INTO events (did, mac, ts, card, iid, type, note) VALUES (:did, :mac, :ts, "
                                      ":card, :iid, :type, :note)"))) {
            qCritical().noquote() << "INSERT event FAILED:" << q.lastError().text();
            return false;
        }
        q.bindValue(QStringLiteral(":did"), d.did);
        q.bindValue(QStringLiteral(":mac"), d.mac);
        q.bindValue(QStringLiteral(":ts"), e.ts);
        q.bindValue(QStringLiteral(":card"), e.card);
        q.bindValue(QStringLiteral(":iid"), d.iid);
        q.bindValue(QStringLiteral(":type"), direction);
        q.bindValue(QStringLiteral(":note"), note);
        if (!q.exec()) {
            if (hasError(q))
                qCritical().noquote() << "INSERT event FAILED:" << q.lastError().text();
            return false;
        }
        // Row ids of an AUTOINCREMENT table start at 1, so a larger value than 0 confirms the
        // insertion.
        return q.lastInsertId().toLongLong() > 0;
    } catch (const std::exception &) {
        qCritical("NimbraWorker::locDbAddEvent() - FAILURE!");
        return false;
    }
}

bool NimbraWorker::locDbSetEventSync(quint32 eid, bool settled)
{
    if (debugLevel >= 2)
        qDebug() << "NimbraWorker::locDbSetEventSync(" << eid << settled << ")";
    QSqlQuery q(locDb);
    // Only numbers are put into the text, so it needs no placeholders. False also comes back when
    // no passage has this eid.
    if (!q.exec(QStringLiteral("UPDATE events SET syn = %1 WHERE eid = %2").arg(settled ? 1 : 0).arg(eid))) {
        qCritical("UPDATE  events FAILED!");
        qCritical().noquote() << q.lastError().text();
        return false;
    }
    return q.numRowsAffected() > 0;
}

int NimbraWorker::locDbDeleteSyncEvents()
{
    if (debugLevel > 0)
        qDebug("NimbraWorker::locDbDeleteSyncEvents()");
    // Removes what recover() has settled. The result is the number of rows, or -1 on an error, so
    // callers test for more than 0.
    QSqlQuery q(locDb);
    if (!q.exec(QStringLiteral("DELETE FROM events WHERE syn=1;"))) {
        qCritical("DELETE FROM  events FAILED!");
        qCritical().noquote() << q.lastError().text();
        return -1;
    }
    return q.numRowsAffected();
}

// Deletes passages whose reader is no longer in devices; no turn would ever pick them up again.
// With readers 3 and 7 the condition reads did NOT IN(3, 7).
int NimbraWorker::locDbDeleteBadEvents()
{
    if (debugLevel > 0)
        qDebug("NimbraWorker::locDbDeleteBadEvents()");
    QSqlQuery q(locDb);
    if (!q.exec(QStringLiteral("SELECT did FROM devices;"))) {
        qCritical("SELECT FROM devices FAILED!");
        qCritical().noquote() << q.lastError().text();
        return -1;
    }
    QStringList ids;
    while (q.next())
        ids << QString::number(q.value(0).toUInt());
    // SQLite accepts an empty list, and NOT IN() is then true for every row, so without this
    // return an empty devices table would wipe all waiting passages.
    if (ids.isEmpty())
        return 0;
    if (!q.exec(QStringLiteral("DELETE FROM events WHERE did NOT IN(%1)").arg(ids.join(QStringLiteral(", "))))) {
        qCritical("DELETE FROM  events FAILED!");
        qCritical().noquote() << q.lastError().text();
        return -1;
    }
    return q.numRowsAffected();
}

bool NimbraWorker::locDbClearDevices()
{
    if (debugLevel > 0)
        qDebug("NimbraWorker::locDbClearDevices()");
    QSqlQuery q(locDb);
    if (!q.exec(QStringLiteral("DELETE FROM devices"))) {
        qCritical("DELETE FROM  devices FAILED!");
        qCritical().noquote() << q.lastError().text();
        return false;
    }
    // False also means that there was nothing to delete.
    return q.numRowsAffected() > 0;
}

void NimbraWorker::locDbDeleteOtherDevices(const QStringList &macs)
{
    if (debugLevel > 0)
        qDebug("NimbraWorker::locDbDeleteOtherDevices()");
    // With no reader stored, the old rows stay, and their bookmarks with them.
    if (macs.isEmpty())
        return;
    // One question mark per MAC, so three readers give "?, ?, ?" and the addresses from the INI
    // file are bound, not written into the SQL.
    QStringList marks;
    for (int i = 0; i < macs.size(); ++i)
        marks << QStringLiteral("?");
    QSqlQuery q(locDb);
    q.prepare(QStringLiteral("DELETE FROM devices WHERE mac NOT IN(%1)").arg(marks.join(QStringLiteral(", "))));
    for (const QString &mac : macs)
        q.addBindValue(mac);
    if (!q.exec()) {
        qCritical("DELETE FROM  devices FAILED!");
        qCritical().noquote() << q.lastError().text();
        return;
    }
    if (debugLevel > 0)
        qDebug() << "NimbraWorker: Deleted devices:" << q.numRowsAffected();
}

// Brings the devices table in line with the groups device1 to deviceN of nimbra.ini, asking each
// reader for its serial number and version on the way. It returns true only when all N were
// stored.
bool NimbraWorker::loadDevices()
{
    if (debugLevel > 0)
        qDebug("NimbraWorker::loadDevices()");
    const quint32 n = number(ini, QStringLiteral("global/devices"), 1);
    // Zero, which a value that is not a number also gives, empties the table and fails the
    // initialisation.
    if (n == 0) {
        locDbClearDevices();
        return false;
    }
    quint32 stored = 0;
    QStringList macs;
    for (quint32 i = 1; i <= n; ++i) {
        const QString group = QStringLiteral("device%1/").arg(i);
        ReaderDevice d;
        d.mac = ini->value(group + QStringLiteral("mac")).toString();
        d.ip = ini->value(group + QStringLiteral("ip")).toString();
        // An incomplete group is passed over but still counts in n, so the final comparison fails:
        // of 3 groups, one without an address gives 2 / 3 and false.
        if (d.mac.isEmpty() || d.ip.isEmpty())
            continue;
        d.port = quint16(number(ini, group + QStringLiteral("port"), 2000));
        d.name = ini->value(group + QStringLiteral("name")).toString();
        d.RDCOK = quint8(number(ini, group + QStringLiteral("CV9"), 1));
        d.RDC2OK = quint8(number(ini, group + QStringLiteral("CV5"), 0));
        d.iid = number(ini, group + QStringLiteral("interruptionID"), interruptionID);
        // An unreachable reader is only reported. It is stored all the same, so that later runs
        // can try it again.
        if (!api->udpConnect(d.ip, d.port))
            qWarning() << "UDP connect to device" << i << "FAILED!";
        else if (debugLevel > 0)
            qDebug() << "UDP connect to device" << i << "SUCESS";
        d.sn = api->getDevSN();
        const QStringList words = api->getDevVer().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // The version text is split at spaces: "A B C" gives type "A" and version "B", while a
        // reader without a configured name is called "A B C". With fewer than two words both stay
        // empty.
        if (words.size() >= 2) {
            d.type = words.at(0);
            d.ver = words.at(1);
        }
        if (d.name.isEmpty())
            d.name = words.join(QLatin1Char(' '));
        api->udpDisconnect();
        if (locDbSetDevice(d)) {
            ++stored;
            macs << d.mac;
        } else {
            logLine(QStringLiteral("NimbraWorker::loadDevices() Set Device %1 FAILED!").arg(i));
            if (debugLevel > 0)
                qDebug().noquote() << "Device data:" << d.toString();
        }
    }
    logLine(QStringLiteral("Loaded devices: %1 / %2").arg(stored).arg(n));
    // Runs after all the stores, so the readers whose groups were taken out of the INI file lose
    // their rows; their passages follow in locDbDeleteBadEvents().
    locDbDeleteOtherDevices(macs);
    return stored == n;
}

// ---- the cycle -----------------------------------------------------------------------------

void NimbraWorker::adoptConnections()
{
    // Qt allows a connection to be used only in the thread that created it, and init() ran in
    // another one. The first run therefore replaces both connections; later runs leave here.
    if (connectionThread == QThread::currentThread())
        return;
    // The file name is taken first, as it is lost with the connection.
    const QString localFile = locDb.databaseName();
    locDb.close();
    // The handle is emptied before the name is removed, and the name removed before it is used
    // again; otherwise Qt would warn about a connection still in use or a duplicate one.
    locDb = QSqlDatabase();
    QSqlDatabase::removeDatabase(kLocalName);
    locDb = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kLocalName);
    locDb.setDatabaseName(localFile);
    if (!connectLocDB())
        qCritical().noquote() << "NimbraWorker: the local cache cannot be opened:" << locDb.lastError().text();

    // The settings exist only in the old connection, and the new one must carry the same name.
    // They are therefore cloned to a temporary name, the old connection is removed, and they are
    // cloned back. Each local handle is emptied before its name is removed. The clone is not open;
    // run() opens it next.
    QSqlDatabase central = tarvoDb;
    central.close();
    tarvoDb = QSqlDatabase();
    QSqlDatabase fresh = QSqlDatabase::cloneDatabase(central, QStringLiteral("nimbra_mysql_tarvodb_tmp"));
    central = QSqlDatabase();
    QSqlDatabase::removeDatabase(kCentralName);
    tarvoDb = QSqlDatabase::cloneDatabase(fresh, kCentralName);
    fresh = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("nimbra_mysql_tarvodb_tmp"));
    // Set last, once both connections belong to this thread.
    connectionThread = QThread::currentThread();
}

void NimbraWorker::start()
{
    if (debugLevel >= 2)
        qDebug("NimbraWorker::start()");
    // A second guard beside the one in Nimbra::doSync(), for calls that reach the slot by another
    // way.
    if (m_running.load()) {
        qWarning("NimbraWorker::start() - worker is being running - skipping!");
        return;
    }
    run();
}

// Performs one complete synchronisation in the worker's thread and returns when the last reader is
// done. The flag m_running is raised first and lowered on both ways out, because doSync() starts
// nothing while it is set.
void NimbraWorker::run()
{
    m_running.store(true);
    ++runCounter;
    if (debugLevel > 0)
        qDebug() << "NimbraWorker::run()" << runCounter;
    adoptConnections();
    // Without the central database no reader is contacted. Their records wait in the readers and
    // the bookmarks do not move; neither started() nor finished() is emitted.
    if (!reconnectTARVODB()) {
        logLine(QStringLiteral("Reconnect TARVODB FAILED!"));
        qWarning().noquote() << "NimbraWorker::run() - the central database cannot be opened:"
                             << tarvoDb.lastError().text();
        m_running.store(false);
        return;
    }
    emit started();
    // The counter was raised above, so with an interval of 10 this holds for runs 10, 20, 30 and
    // so on, not for the first.
    const bool recovery = runCounter % recoveryInterval == 0;
    if (recovery) {
        int n = locDbDeleteBadEvents();
        if (debugLevel > 0 && n > 0) {
            logLine(QStringLiteral("Deleted BAD events: %1").arg(n));
            qDebug() << "Deleted BAD events:" << n;
        }
        // Runs before the turns, so passages settled by recover() in this run stay in the table
        // until the next recovering run.
        n = locDbDeleteSyncEvents();
        if (debugLevel > 0 && n > 0) {
            logLine(QStringLiteral("Deleted previously synchronized events: %1").arg(n));
            qDebug() << "Deleted previously synchronized events:" << n;
        }
    }
    // Taken once, so that all readers of this run are judged against the same moment, however long
    // the turns take.
    const quint32 now = quint32(QDateTime::currentSecsSinceEpoch());
    QList<ReaderDevice> due;
    QSqlQuery q(locDb);
    // A time ahead of the clock (the computer's clock was put back) makes the reader due too,
    // rather than leave it unserved until the clock catches up.
    if (q.exec(QStringLiteral("SELECT * FROM devices WHERE lastSyn <= %1 OR lastSyn > %2").arg(now - synInterval).arg(now))) {
        // The rows are copied out and the query is finished before the first turn, because turn()
        // updates the same table.
        while (q.next()) {
            ReaderDevice d;
            d.did = q.value(QStringLiteral("did")).toUInt();
            d.mac = q.value(QStringLiteral("mac")).toString();
            d.ip = q.value(QStringLiteral("ip")).toString();
            d.port = quint16(q.value(QStringLiteral("port")).toUInt());
            d.type = q.value(QStringLiteral("type")).toString();
            d.ver = q.value(QStringLiteral("ver")).toString();
            d.name = q.value(QStringLiteral("name")).toString();
            d.sn = q.value(QStringLiteral("sn")).toString();
            d.RDCOK = quint8(q.value(QStringLiteral("RDCOK")).toUInt());
            d.RDC2OK = quint8(q.value(QStringLiteral("RDC2OK")).toUInt());
            d.lastSyn = q.value(QStringLiteral("lastSyn")).toInt();
            d.lastSynTime = q.value(QStringLiteral("lastSynTime")).toInt();
            d.events = q.value(QStringLiteral("events")).toUInt();
            d.iid = q.value(QStringLiteral("iid")).toUInt();
            d.syn = quint8(q.value(QStringLiteral("syn")).toBool());
            d.mark = q.value(QStringLiteral("mark")).toString();
            due << d;
        }
    }
    if (hasError(q))
        qWarning().noquote() << "SQL ERROR:" << q.lastError().text();
    q.finish();
    logLine(QStringLiteral("Devices for synchronization: %1").arg(due.size()));
    for (ReaderDevice &d : due)
        turn(d, now, recovery);
    // Closed between runs, so no connection to the server is held while the worker is idle.
    disconnectTARVODB();
    api->stopAllUDPCommunications();
    // Lowered before the signal, so whoever reacts to finished() already finds the worker free.
    m_running.store(false);
    emit finished();
}

// Serves one reader: reports it to the central database, evens out the cards, moves new passages
// over, sets the clock when due, and on a recovering run retries its stored passages. The card
// step comes before the passages because it loads the owners they need.
void NimbraWorker::turn(ReaderDevice &d, quint32 now, bool recovery)
{
    logLine(QStringLiteral("Processing device: [%1] %2").arg(d.did).arg(d.name));
    if (!api->udpConnect(d.ip, d.port)) {
        qWarning("NimbraWorker::run() - udpConnect() to '%s' FAILED!", qPrintable(d.ip));
        logLine(QStringLiteral("Connect to device '%1' FAILED!").arg(d.name));
        // Nothing has been written, so lastSyn is unchanged and the reader is due again at the
        // next run.
        return;
    }
    if (!tarvoDbSetTerminal(d))
        logLine(QStringLiteral("TARVODBSetTerminal FAILED!"));
    QMap<quint32, QString> readerCards;
    // Whether the list was read is kept apart from its content: an unread list taken for an empty
    // one would register every card anew.
    const bool readerListed = api->getUsers(readerCards);
    QStringList central;
    if (!TARVODBGetCards(d.mac, central)) {
        qWarning("NimbraWorker::run() - TARVODBGetCards() FAILED!");
        // Leaving before the records are read keeps the bookmark in place. Going on would find
        // outdated owners, or none, for the passages.
        return;
    }
    bool changed = false;
    if (readerListed)
        syncPeople(d, readerCards, central, &changed);
    else
        logLine(QStringLiteral("Reading cards from device '%1' FAILED!").arg(d.name));

    // Events
    if (debugLevel >= 2)
        qDebug() << "lastEvents =" << d.events;
    QList<ReaderEvent> events;
    CV96Control::Reset why = CV96Control::Reset::None;
    QString found;
    // first is the index of the first record in events, from which the new bookmark is counted
    // below.
    const quint32 first = api->loadEvents(d.events, events, d.mark, &why, &found);
    // The reader's memory was cleared or the reader replaced: fewer records than the bookmark, or
    // another record before it than the one read there. Its records are read from the start; one
    // stored before is the same passage row again.
    const bool reset = why != CV96Control::Reset::None;
    if (why == CV96Control::Reset::Fewer)
        logLine(QStringLiteral("Device '%1' (MAC: %2) holds fewer records than the bookmark %3: reading from its first record")
                    .arg(d.name, d.mac).arg(d.events));
    else if (why == CV96Control::Reset::Other)
        logLine(QStringLiteral("Device '%1' (MAC: %2) was cleared or replaced: its record %3 is %4, not %5 as read before: "
                               "reading from its first record")
                    .arg(d.name, d.mac).arg(d.events - 1).arg(found, d.mark));
    // A turn without new records, card changes or a reset writes nothing, not even lastSyn, so a
    // quiet reader remains due at each run.
    if (!events.isEmpty() || changed || reset) {
        if (!events.isEmpty() || reset) {
            if (!events.isEmpty())
                logLine(QStringLiteral("Synchronizing events: %1").arg(events.size()));
            for (const ReaderEvent &e : qAsConst(events)) {
                // Such a record has ts 0, which tarvoDBSaveEvent() would turn into the current
                // time, so it is logged instead of stored. It still counts towards the bookmark
                // and is not read again.
                if (!e.badTime.isEmpty()) {
                    logLine(QStringLiteral("Skipping event with an impossible time %1: %2 from device %3 (MAC: %4)")
                                .arg(e.badTime, e.toString(), d.name, d.mac));
                    continue;
                }
                // Only kinds 0 and 9 are stored as passages. The others are logged and, like those
                // with an impossible time, passed for good.
                if (e.code != 0 && e.code != 9) {
                    logLine(QStringLiteral("Skipping event: %1 from device %2 (MAC: %3)").arg(e.toString(), d.name, d.mac));
                    continue;
                }
                // Kind 0 takes the type configured as CV9 (default 1), kind 9 the one configured
                // as CV5 (default 0).
                const quint8 direction = e.code == 0 ? d.RDCOK : d.RDC2OK;
                QString error = QStringLiteral("Save event failed");
                const int result = tarvoDBSaveEvent(e.card, d.mac, d.name, e.ts, d.iid, direction, error);
                // Any failure, including an unknown card, keeps the passage in the cache with its
                // code at the head of the note, as in "[30] INSERT INTO inters_data FAILED!". That
                // is why the bookmark may move on below.
                if (result != 0) {
                    logLine(QStringLiteral("Save event %1 FAILED!\nError: %2").arg(e.toString()).arg(result));
                    locDbAddEvent(d, e, direction, QStringLiteral("[%1] ").arg(result) + error);
                }
            }
            // With first = 120 and 5 records the next turn begins at 125, marked by record 124.
            // After a reset with nothing to read, the mark is cleared. It is written after the
            // loop: if the run is cut short before this, the same records are read again.
            if (!locDbSetEvents(d.did, first + quint32(events.size()), events.isEmpty() ? QString() : events.last().mark()))
                logLine(QStringLiteral("Set events FAILED!"));
        }
        if (!locDbSetLastSyn(d.did))
            logLine(QStringLiteral("Set lastSync FAILED!"));
    }

    // Clock; one set ahead of now (the computer's clock put back) is due as well, or it would
    // wait until now caught up.
    if (qint32(d.lastSynTime) <= qint32(now) - qint32(synInterval * timeSynInterval) || qint32(d.lastSynTime) > qint32(now)) {
        logLine(QStringLiteral("Synchronizing time"));
        if (!api->setTime())
            logLine(QStringLiteral("Synchronizing time FAILED!"));
        else if (!locDbSetLastSynTime(d.did))
            logLine(QStringLiteral("Set lastSyncTime FAILED!"));
    }

    if (!api->udpDisconnect())
        qWarning("NimbraWorker::run() - udpDisconnect() FAILED!");
    // Needs only the two databases, so the reader is let go first. It relies on the owners loaded
    // earlier in this turn.
    if (recovery)
        recover(d);
}

void NimbraWorker::syncPeople(const ReaderDevice &d, const QMap<quint32, QString> &readerCards,
                              const QStringList &central, bool *changed)
{
    // Entries are matched one to one. Say the reader holds 1:A, 2:B, 3:A and the central list is
    // A, C. A takes entry 1, C is registered, and 2:B and 3:A are left over. B is removed; A is
    // removed with both its entries and then registered once more.
    logLine(QStringLiteral("Synchronizing people (CV96: %1, Tarvo: %2)").arg(readerCards.size()).arg(central.size()));
    // A working copy from which matched entries are taken; what remains at the end is surplus on
    // the reader.
    QMap<quint32, QString> left = readerCards;
    QSet<QString> kept;
    for (const QString &card : central) {
        const QString key = padCard(card);
        auto found = left.end();
        // The map is ordered by entry, not by card, hence the search. The comparison is exact, so
        // the reader's cards must come in padCard()'s form.
        for (auto it = left.begin(); it != left.end(); ++it)
            if (it.value() == key) {
                found = it;
                break;
            }
        if (found != left.end()) {
            kept.insert(key);
            left.erase(found);
            continue;
        }
        if (debugLevel > 0)
            logLine(QStringLiteral("Registering card %1 into CV96..").arg(key));
        *changed = true;
        // A failure is only logged. The card will be missing from the reader's list at the next
        // turn too, and is then tried again.
        if (!api->addUser(key))
            logLine(QStringLiteral("Add card %1 FAILED!").arg(key));
    }
    // A reader removes a card with all its entries: a second entry of a kept card goes, and
    // the card is registered once again.
    QSet<QString> again;
    for (auto it = left.cbegin(); it != left.cend(); ++it) {
        // With three entries of a kept card two are left over, but the first removal already took
        // all of them, so the second is skipped.
        if (again.contains(it.value()))
            continue;
        if (debugLevel > 0)
            logLine(QStringLiteral("Removing card %1 from CV96..").arg(it.value()));
        if (!api->delUser(it.value()))
            logLine(QStringLiteral("Delete card %1 FAILED!").arg(it.value()));
        else if (kept.contains(it.value()))
            again.insert(it.value());
        *changed = true;
    }
    // Done after all removals, so that no later removal can take the new entry away again.
    for (const QString &key : qAsConst(again)) {
        if (debugLevel > 0)
            logLine(QStringLiteral("Registering card %1 into CV96..").arg(key));
        if (!api->addUser(key))
            logLine(QStringLiteral("Add card %1 FAILED!").arg(key));
    }
    Q_UNUSED(d)
}

void NimbraWorker::recover(const ReaderDevice &d)
{
    // Takes this reader's waiting passages and sends each through tarvoDBSaveEvent() again, with
    // the time, type and iid stored at first. Settled ones are only marked here; the next
    // recovering run deletes them.
    QSqlQuery q(locDb);
    if (!q.exec(QStringLiteral("SELECT eid, mac, ts, card, iid, type FROM events WHERE syn = 0 AND did = %1").arg(d.did))) {
        if (hasError(q))
            qWarning().noquote() << "SQL ERROR:" << q.lastError().text();
        return;
    }
    struct Kept { quint32 eid; QString mac; qint32 ts; QString card; quint32 iid; quint8 type; };
    QList<Kept> kept;
    // Copied out and finished first, because the loop below updates the table being read.
    while (q.next())
        kept.append({q.value(0).toUInt(), q.value(1).toString(), q.value(2).toInt(), q.value(3).toString(),
                     q.value(4).toUInt(), quint8(q.value(5).toUInt())});
    q.finish();
    int settled = 0;
    for (const Kept &k : qAsConst(kept)) {
        QString error = QStringLiteral("Save event failed");
        const int result = tarvoDBSaveEvent(k.card, k.mac, d.name, k.ts, k.iid, k.type, error);
        if (result != 0) {
            qWarning().noquote() << "Event" << k.eid << "NOT saved to TARVODB!" << "Error:" << result << error;
            // Codes 20, 30 and 50 are failures of the database, so the passage keeps syn 0 and
            // waits for the next recovery. A card without an owner (10) and the result -1 go on to
            // be settled, which ends the retries for them.
            if (result > 10)
                continue;
        }
        if (!locDbSetEventSync(k.eid, true))
            qWarning() << "Sync on event" << k.eid << "NOT set!";
        // Counts passages that need no further attempt, including those with result 10 or -1, not
        // only the ones that reached the central table.
        ++settled;
    }
    if (debugLevel > 0 && settled > 0) {
        logLine(QStringLiteral("Synchronized events: %1").arg(settled));
        qDebug() << "Synchronized events:" << settled;
    }
}
