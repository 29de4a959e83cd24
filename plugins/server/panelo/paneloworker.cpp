// Worker life cycle, connection, door terminals and event collection.
#include "paneloworker.h"

#include "connectionclone.h"
#include "sqlretry.h"

#include <QAtomicInteger>
#include <QSqlError>
#include <QSqlQuery>

#include <utility>

namespace {
QAtomicInteger<uint> g_workerCount;
const QString kLtimeFormat = QStringLiteral("yyyyMMddhhmmss");
const QString kLtime = QStringLiteral(".ltime");
const QString kLrec = QStringLiteral(".lrec");
} // namespace

PaneloWorker::PaneloWorker(const DeviceData &d, QObject *parent)
    : QObject(parent), api(new PaneloApi), device(d), rtTimer(new QTimer(this)), syncTimer(new QTimer(this)),
      workerNo(++g_workerCount), vars(new TarvoDbSettings)
{
    api->setPassword(d.password);
}

PaneloWorker::~PaneloWorker()
{
    delete rtTimer;
    delete syncTimer;
    if (api->isConnected())
        api->disconnect();
    delete api;
    delete vars;
    const QString name = db.connectionName();
    db = QSqlDatabase();
    if (!name.isEmpty() && QSqlDatabase::contains(name)) {
        QSqlDatabase::database(name, false).close();
        QSqlDatabase::removeDatabase(name);
    }
}

void PaneloWorker::setDebuglevel(quint8 level)
{
    if (debugLevel || level)
        qDebug("PaneloWorker::setDebuglevel(%u) #%u", level, workerNo);
    debugLevel = level;
    api->debugLevel = level;
    if (mRepo)
        mRepo->setDebugLevel(level);
}

void PaneloWorker::setDatabase(const QSqlDatabase &host)
{
    hostDb = host;
    dbName = QStringLiteral("VIRTO.%1.Panelo.%2").arg(host.databaseName()).arg(workerNo);
    if (debugLevel >= 1)
        qDebug("PaneloWorker::setDatabase(%s) #%u", qPrintable(dbName), workerNo);
}

void PaneloWorker::setRtInterval(uint ms)
{
    if (debugLevel >= 1)
        qDebug("PaneloWorker::setRtInterval(%u) #%u", ms, workerNo);
    rtInterval = ms;
    rtTimer->setInterval(int(ms));
}

void PaneloWorker::setSyncInterval(uint ms)
{
    if (debugLevel >= 1)
        qDebug("PaneloWorker::setSyncInterval(%u) #%u", ms, workerNo);
    syncInterval = ms;
    syncTimer->setInterval(int(ms));
}

void PaneloWorker::start()
{
    if (debugLevel >= 1)
        qDebug("PaneloWorker::start() #%u", workerNo);
    if (!initialised)
        init();
    rtTimer->start();
    syncTimer->start();
}

void PaneloWorker::stop()
{
    if (debugLevel >= 1)
        qDebug("PaneloWorker::stop() #%u", workerNo);
    if (initialised) {
        rtTimer->stop();
        syncTimer->stop();
    }
}

bool PaneloWorker::init()
{
    if (debugLevel >= 1)
        qDebug("PaneloWorker::init() #%u", workerNo);
    rtTimer->setInterval(int(rtInterval));
    connect(rtTimer, &QTimer::timeout, this, &PaneloWorker::getRealTimeLog);
    syncTimer->setInterval(int(syncInterval));
    connect(syncTimer, &QTimer::timeout, this, &PaneloWorker::doSync);
    // The connection is made here, in the worker's thread, which alone uses it.
    if (!dbName.isEmpty())
        db = cloneConnection(hostDb, dbName);
    vars->setDatabase(db);
    mRepo = new PaneloRepository(this);
    mRepo->setDebugLevel(debugLevel);
    tryConnect();
    initialised = true;
    if (api->isConnected())
        devUpdateParams();
    return true;
}

void PaneloWorker::tryConnect()
{
    if (debugLevel >= 1)
        qDebug("PaneloWorker::tryConnect() #%u", workerNo);
    if (connectDevice())
        QTimer::singleShot(100, this, &PaneloWorker::doSync);
}

bool PaneloWorker::connectDevice()
{
    if (debugLevel >= 1)
        qDebug("PaneloWorker::connectDevice() #%u", workerNo);
    if (api->connect(device.ip, device.port)) {
        checkDevice();
        return true;
    }
    qCritical("PaneloWorker::connectDevice() #%u - Cannot connect to %s on port %u! Error: %s", workerNo,
              qPrintable(device.ip), device.port, qPrintable(api->takeFirstError()));
    return false;
}

bool PaneloWorker::reconnectDevice()
{
    if (debugLevel >= 1)
        qDebug("PaneloWorker::reconnectDevice() #%u", workerNo);
    api->disconnect();
    if (!api->connect(device.ip, device.port))
        qCritical("PaneloWorker::reconnectDevice() #%u - Cannot connect to %s on port %u! Error: %s", workerNo,
                  qPrintable(device.ip), device.port, qPrintable(api->takeFirstError()));
    return api->isConnected();
}

bool PaneloWorker::dbOpen()
{
    if (debugLevel >= 2)
        qDebug("PaneloWorker::dbOpen() #%u", workerNo);
    if (db.isOpen())
        return true;
    if (db.isValid()) {
        if (db.open())
            return true;
        qCritical("PaneloWorker::dbConnect() #%u - cannot opendatabase! Error: %s", workerNo,
                  qPrintable(db.lastError().text()));
        return false;
    }
    qCritical("PaneloWorker::dbConnect() #%u - cannot open invalid database!", workerNo);
    return false;
}

QMap<QString, QString> PaneloWorker::parseParams(const QString &reply)
{
    if (debugLevel >= 3)
        qDebug("PaneloWorker::parseParams(%s) #%u", qPrintable(reply), workerNo);
    QMap<QString, QString> out;
    for (const QString &part : reply.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QStringList pieces = part.split(QLatin1Char('='), Qt::SkipEmptyParts);
        if (pieces.size() == 2)
            out.insert(pieces.at(0), pieces.at(1));
        else
            qWarning("PaneloWorker::parseParams() - pair '%s' is NOT valid!", qPrintable(part));
    }
    return out;
}

// ---------------------------------------------------------------------------------------------
// Terminals and identity

void PaneloWorker::checkDevice()
{
    if (debugLevel >= 1)
        qDebug("PaneloWorker::checkDevice() #%u", workerNo);
    const QString reply = api->getParam(QStringLiteral("DeviceID,~SerialNumber,LockCount,MAC"));
    if (reply.isEmpty()) {
        qWarning("PaneloWorker::checkDevice() - parameters not loaded from device! Error: %s",
                 qPrintable(api->takeFirstError()));
        return;
    }
    const QMap<QString, QString> p = parseParams(reply);
    device.deviceId = p.value(QStringLiteral("DeviceID")).toUInt();
    device.serialNumber = p.value(QStringLiteral("~SerialNumber"));
    device.doorCount = quint8(p.value(QStringLiteral("LockCount")).toUInt());
    device.type = QStringLiteral("C3-%1").arg(device.doorCount) + QStringLiteral("00");
    device.mac = p.value(QStringLiteral("MAC"));
    const auto fill = [this](QString &name, int door) {
        if (name.isEmpty())
            name = QStringLiteral("Door%1 - %2 (%3)").arg(door).arg(device.type, device.serialNumber);
    };
    fill(device.name1, 1);
    if (device.doorCount > 1)
        fill(device.name2, 2);
    if (device.doorCount > 2)
        fill(device.name3, 3);
    if (device.doorCount > 3)
        fill(device.name4, 4);
    checkDeviceTimezone();
    if (debugLevel >= 1)
        qDebug("PaneloWorker: Device #%u '%s %s (%s)' is ready.", workerNo, qPrintable(device.type),
               qPrintable(device.serialNumber), qPrintable(device.mac));
}

QString PaneloWorker::doorName(quint8 door) const
{
    switch (door) {
    case 1: return device.name1;
    case 2: return device.name2;
    case 3: return device.name3;
    case 4: return device.name4;
    }
    return QString();
}

uint PaneloWorker::dbLoadDevices()
{
    if (debugLevel >= 1)
        qDebug("PaneloWorker::dbLoadDevices() #%u", workerNo);
    if (!dbOpen()) {
        qWarning("PaneloWorker::dbLoadDevices() #%u - database not opened!", workerNo);
        return 0;
    }
    // Cleared before the select: after a failed one no cycle works the queue on the old terminals.
    mRepo->clearTerminals();
    if (device.mac.isEmpty())
        return 0;
    // The panel's doors by their exact terminal MACs: the panel's MAC taken as a LIKE pattern
    // ('%', '_') would match other panels' doors.
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT tid, mac, flags FROM term WHERE type = ? AND mac IN (?, ?, ?, ?, ?, ?, ?, ?, ?) "
                             "ORDER BY mac"));
    q.addBindValue(device.type);
    for (int door = 1; door <= 9; ++door)
        q.addBindValue(QStringLiteral("%1.%2").arg(device.mac).arg(door));
    if (!q.exec()) {
        qWarning("PaneloWorker::dbLoadDevices() #%u - SQL ERROR: %s!", workerNo, qPrintable(q.lastError().text()));
        return 0;
    }
    while (q.next()) {
        const uint tid = q.value(0).toUInt();
        const QString mac = q.value(1).toString();
        const quint8 door = quint8(mac.right(1).toUInt());
        const uint flags = q.value(2).toUInt();
        if (tid && door)
            mRepo->addTerminal(door, tid, (flags & 64) ? 1 : 0);
    }
    return uint(mRepo->terminalCount());
}

uint PaneloWorker::dbAddTerminal(quint8 door)
{
    if (debugLevel >= 1)
        qDebug("PaneloWorker::dbAddTerminal(%u) #%u", door, workerNo);
    QSqlQuery q(db);
    q.prepare(QStringLiteral("INSERT INTO term (mac, ip, name, online, type, flags) "
                             "VALUES (?, ?, ?, UNIX_TIMESTAMP(), ?, 2)"));
    q.addBindValue(QStringLiteral("%1.%2").arg(device.mac).arg(door));
    q.addBindValue(device.ip);
    // `term.name` holds 30 characters: a longer default name would fail the insert.
    q.addBindValue(doorName(door).left(30));
    q.addBindValue(device.type);
    if (!SqlRetry::exec(q, "PaneloWorker::dbAddTerminal()")) {
        qWarning("PaneloWorker::dbAddTerminal() #%u - SQL ERROR: %s!", workerNo, qPrintable(q.lastError().text()));
        return 0;
    }
    const qint64 id = q.lastInsertId().toLongLong();
    return id > 0 ? uint(id) : 0;
}

void PaneloWorker::createTerminals()
{
    if (debugLevel >= 1)
        qDebug("PaneloWorker::createTerminals() #%u", workerNo);
    if (!dbOpen() || device.mac.isEmpty())
        return;
    for (quint8 door = 1; door <= device.doorCount; ++door) {
        if (mRepo->tidByDoor(door))
            continue;
        const uint tid = dbAddTerminal(door);
        if (tid)
            mRepo->addTerminal(door, tid, 0);
        else
            qWarning("PaneloWorker::createTerminals() #%u - terminal for door %u NOT created!", workerNo, door);
    }
}

bool PaneloWorker::dbUpdateTerminal(quint8 door, uint tid)
{
    if (debugLevel >= 1)
        qDebug("PaneloWorker::dbUpdateTerminal(%u, %u) #%u", door, tid, workerNo);
    QSqlQuery q(db);
    q.prepare(QStringLiteral("UPDATE term SET ip = ?, name = ?, online = UNIX_TIMESTAMP(), status = 1 WHERE tid = ?"));
    q.addBindValue(device.ip);
    q.addBindValue(doorName(door).left(30)); // 30 characters, as in dbAddTerminal
    q.addBindValue(tid);
    if (!SqlRetry::exec(q, "PaneloWorker::dbUpdateTerminal()")) {
        qWarning("PaneloWorker::dbUpdateTerminal() #%u - SQL ERROR: %s!", workerNo, qPrintable(q.lastError().text()));
        return false;
    }
    return q.numRowsAffected() > 0;
}

void PaneloWorker::updateTerminals()
{
    if (debugLevel >= 1)
        qDebug("PaneloWorker::updateTerminals() #%u", workerNo);
    if (!dbOpen())
        return;
    for (quint8 door : mRepo->doors()) {
        const uint tid = mRepo->tidByDoor(door);
        if (tid)
            dbUpdateTerminal(door, tid);
    }
}

// ---------------------------------------------------------------------------------------------
// Events

QString PaneloWorker::panelKey() const
{
    return QStringLiteral("%1.%2.%3.%4").arg(device.type).arg(device.deviceId).arg(device.serialNumber, device.mac);
}

void PaneloWorker::getRealTimeLog()
{
    if (!api->isConnected() || rtBusy)
        return;
    rtBusy = true;
    const QString text = api->getRealTimeLog();
    rtBusy = false;
    if (!text.isEmpty() && parseRealTimeLog(text) > 0 && !pending.isEmpty())
        processTransactions();
}

int PaneloWorker::parseRealTimeLog(const QString &text)
{
    if (text.isEmpty())
        return -1;
    QVector<TransactionData> events;
    for (const QString &line : text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
        const QStringList f = line.split(QLatin1Char(','), Qt::SkipEmptyParts);
        if (f.size() < 7) {
            qCritical("PaneloWorker::parseRealTimeLog() - Items count is INVALID!");
            continue;
        }
        bool ok = false;
        const uint type = f.at(4).toUInt(&ok);
        if (!ok || type == 255)
            continue;
        TransactionData t;
        const QString &shown = f.at(0);
        bool gap = false;
        t.time = shown.size() == 19 && shown.at(10) == QLatin1Char(' ')
            ? panelClockTime(QDate::fromString(shown.left(10), QStringLiteral("yyyy-MM-dd")),
                             QTime::fromString(shown.mid(11), QStringLiteral("hh:mm:ss")), &gap)
            : QDateTime();
        if (!t.time.isValid()) {
            qCritical("PaneloWorker #%u - real-time event with an invalid time skipped", workerNo);
            continue;
        }
        if (gap)
            qWarning("PaneloWorker #%u - real-time event at %s, in the hour skipped in spring (the panel's clock not "
                     "yet put forward): taken as %s",
                     workerNo, qPrintable(shown), qPrintable(t.time.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"))));
        t.pin = f.at(1).toUInt();
        t.cardNo = f.at(2).toUInt();
        t.door = quint8(f.at(3).toUInt());
        t.eventType = quint8(type);
        t.inOutState = quint8(f.at(5).toUInt());
        if (debugLevel >= 2)
            qDebug("PaneloWorker #%u - RT Data: %s ", workerNo, qPrintable(Panelo::transactionText(t, debugLevel)));
        events.append(t);
    }
    Panelo::resolveMoments(events, QDateTime::currentSecsSinceEpoch());
    for (const TransactionData &t : qAsConst(events))
        addTransaction(t);
    return int(events.size());
}

void PaneloWorker::loadTransactions()
{
    if (debugLevel >= 1)
        qDebug("PaneloWorker::loadTransactions() #%u", workerNo);
    bool ok = false;
    const QByteArray data = devLoadTransactions(false, 0, &ok);
    if (!ok) {
        // Read again in the next cycle.
        reloadTransactions = true;
        return;
    }
    failedSince = QDateTime();
    const int n = parseTransactions(QString::fromLatin1(data.constData()));
    if (n > 0 && !pending.isEmpty()) {
        if (debugLevel >= 1)
            qDebug("PaneloWorker #%u - loaded transaction(s): %i", workerNo, n);
        QTimer::singleShot(0, this, &PaneloWorker::processTransactions);
    } else if (n == 0) {
        // Nothing new in the table: its last event is the one taken last.
        storeProgress(QDateTime(), QDateTime());
    }
}

QByteArray PaneloWorker::devLoadTransactions(bool newRecordsOnly, uint fromTime, bool *ok)
{
    if (debugLevel >= 1)
        qDebug("PaneloWorker::devLoadTransactions(%s, %u) #%u", newRecordsOnly ? "TRUE" : "FALSE", fromTime, workerNo);
    const QString filter = fromTime ? QStringLiteral("Time_second>%1").arg(fromTime) : QString();
    const QByteArray r = api->getData(QStringLiteral("transaction"), QStringLiteral("*"), filter,
                                      newRecordsOnly ? QStringLiteral("New Record") : QString(), ok);
    if (r.isEmpty() && api->hasErrors())
        qWarning("PaneloWorker::devLoadTransactions() #%u - Error(s): %s", workerNo,
                 qPrintable(api->getErrors().join(QLatin1Char('\n'))));
    return r;
}

void PaneloWorker::loadProgress()
{
    if (progressLoaded)
        return;
    const QMap<QString, QVariant> stored = vars->variableGetMultiple({panelKey() + kLtime, panelKey() + kLrec});
    progress = QDateTime::fromString(stored.value(panelKey() + kLtime).toString(), kLtimeFormat);
    takenMark = stored.value(panelKey() + kLrec).toString();
    progressLoaded = true;
}

int PaneloWorker::parseTransactions(const QString &text)
{
    if (text.isEmpty())
        return -1;
    progressLoaded = false;
    loadProgress();
    struct Line { QString text; TransactionData t; uint s; };
    QVector<Line> lines;
    for (const QString &line : text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
        const QStringList f = line.split(QLatin1Char(','), Qt::SkipEmptyParts);
        if (f.size() <= 6) {
            qCritical("PaneloWorker::parseTransactions() - Items count is INVALID!");
            continue;
        }
        bool ok = false;
        const quint32 card = f.at(0).toUInt(&ok);
        if (!ok)
            continue;
        bool timeOk = false;
        const uint s = f.at(6).toUInt(&timeOk);
        // A value of the panel's calendar that is no real day (31 April) is no moment either.
        bool gap = false;
        const QDateTime shown = timeOk ? decodeDeviceTime(s, &gap) : QDateTime();
        if (!shown.isValid()) {
            qCritical("PaneloWorker #%u - stored event with an invalid time skipped", workerNo);
            continue;
        }
        if (gap && debugLevel >= 1)
            qWarning("PaneloWorker #%u - stored event in the hour skipped in spring (the panel's clock not yet put "
                     "forward): taken as %s",
                     workerNo, qPrintable(shown.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"))));
        TransactionData t;
        t.cardNo = card;
        t.pin = f.at(1).toUInt();
        t.door = quint8(f.at(3).toUInt());
        t.eventType = quint8(f.at(4).toUInt());
        t.inOutState = quint8(f.at(5).toUInt());
        t.time = shown;
        lines.append({line, t, s});
    }
    // The table keeps the panel's order: what follows the event taken last is new, whatever the
    // panel's clock said (it may have been put back). Without that event (a table cleared, a
    // panel replaced) the progress time alone decides.
    int taken = -1;
    if (!takenMark.isEmpty())
        for (int i = int(lines.size()) - 1; i >= 0 && taken < 0; --i)
            if (Panelo::transactionMark(lines.at(i).t) == takenMark)
                taken = i;
    uint bound = progress.isValid() ? encodeDeviceTime(progress) : 0;
    if (taken < 0 && progress.isValid() && progress > QDateTime::currentDateTime()) {
        // A time ahead of the computer's clock passes over everything stored since: the table
        // is read whole, an event stored before is the same passage row again.
        qWarning("PaneloWorker #%u - the events' progress %s lies ahead of the computer's clock: the panel's whole "
                 "table is read",
                 workerNo, qPrintable(progress.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"))));
        bound = 0;
    } else if (taken < 0 && !takenMark.isEmpty() && !lines.isEmpty()) {
        qWarning("PaneloWorker #%u - the event taken last is not in the panel's table (cleared or replaced): reading "
                 "from %s on",
                 workerNo, qPrintable(progress.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"))));
    }
    if (debugLevel >= 2 && progress.isValid())
        qDebug("PaneloWorker - Loading Transactions from: %s ..",
               qPrintable(progress.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"))));
    QVector<TransactionData> events;
    events.reserve(lines.size());
    for (const Line &l : qAsConst(lines))
        events.append(l.t);
    Panelo::resolveMoments(events, QDateTime::currentSecsSinceEpoch());
    for (int i = 0; i < lines.size(); ++i)
        lines[i].t.moment = events.at(i).moment;
    int count = 0, early = 0;
    for (int i = 0; i < lines.size(); ++i) {
        const Line &l = lines.at(i);
        const bool after = taken >= 0 && i > taken;
        if (bound < l.s || after) {
            if (!(bound < l.s))
                ++early;
            addTransaction(l.t);
            ++count;
        } else if (debugLevel >= 3) {
            qDebug("PaneloWorker #%u - Skipping transaction '%s' because  from (%u) >= timeSec (%u)", workerNo,
                   qPrintable(l.text), bound, l.s);
        }
    }
    if (early > 0)
        qWarning("PaneloWorker #%u - %i stored event(s) after the one taken last have times up to the progress %s "
                 "(the panel's clock was put back): taken as well",
                 workerNo, early, qPrintable(progress.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"))));
    if (!lines.isEmpty())
        newestMark = Panelo::transactionMark(lines.last().t);
    return count;
}

void PaneloWorker::addTransaction(const TransactionData &t)
{
    if (debugLevel >= 2)
        qDebug("PaneloWorker::addTransaction(%s) #%u", qPrintable(Panelo::transactionText(t, debugLevel)), workerNo);
    pending.append(t);
    newestMark = Panelo::transactionMark(t);
    emit incomingTransaction(mRepo ? mRepo->tidByDoor(t.door) : 0, t);
}

void PaneloWorker::processTransactions()
{
    if (debugLevel >= 1)
        qDebug("PaneloWorker::processTransactions() #%u (count: %i)", workerNo, int(pending.size()));
    if (pending.isEmpty())
        return;
    // Passages need the mirror of a full synchronisation; before it, events wait in the panel's
    // table, which the first cycle reads from the stored progress on.
    const bool mirrorReady = fullSyncDone && lastFullSyncDay != 0 && mRepo && mRepo->terminalCount() > 0;
    const bool haveDb = mirrorReady && dbOpen();
    QDateTime done, firstFailed;
    const auto failed = [&firstFailed](const TransactionData &e) {
        if (!firstFailed.isValid() || e.time < firstFailed)
            firstFailed = e.time;
    };
    const QVector<TransactionData> batch = std::exchange(pending, {});
    const auto notSaved = [&](int i) {
        qWarning("PaneloWorker #%u - Entrance NOT saved for transaction '%s'!", workerNo,
                 qPrintable(Panelo::transactionText(batch.at(i), debugLevel)));
        // Not taken as read: the panel's table gives it again.
        failed(batch.at(i));
        reloadTransactions = true;
    };
    struct Stored
    {
        int index;
        uint id;
    };
    QVector<Stored> chunk;
    bool inTransaction = false;
    uint lastId = 0;
    const auto finishChunk = [&](bool ok) {
        if (inTransaction) {
            if (ok && !db.commit()) {
                qCritical("PaneloWorker::dbInsertEntrance() #%u - SQL ERROR: %s", workerNo,
                          qPrintable(db.lastError().text()));
                ok = false;
            }
            if (!ok)
                db.rollback();
            inTransaction = false;
        }
        for (const Stored &st : qAsConst(chunk)) {
            if (!ok) {
                notSaved(st.index);
                continue;
            }
            if (debugLevel >= 2)
                qDebug("PaneloWorker #%u - transaction '%s' was saved as entrance with ID %u", workerNo,
                       qPrintable(Panelo::transactionText(batch.at(st.index), debugLevel)), st.id);
            done = qMax(done, batch.at(st.index).time);
            // One notification, for the queue's last event when it was stored.
            if (st.index == batch.size() - 1)
                lastId = st.id;
        }
        chunk.clear();
    };
    for (int i = 0; i < batch.size(); ++i) {
        const TransactionData &e = batch.at(i);
        const QString text = Panelo::transactionText(e, debugLevel);
        if (e.cardNo == 0 || e.pin == 0 || e.eventType > 3) {
            if (debugLevel >= 2)
                qWarning("PaneloWorker #%u - skipping transaction '%s' (%s)", workerNo, qPrintable(text),
                         qPrintable(PaneloApi::eventTypeText(e.eventType)));
            done = qMax(done, e.time);
            continue;
        }
        if (!haveDb) {
            failed(e);
            // Before the first cycle the first cycle reads them; later the next cycle does.
            reloadTransactions = reloadTransactions || fullSyncDone;
            continue;
        }
        const uint tid = mRepo->tidByDoor(e.door);
        if (!tid) {
            if (debugLevel >= 1)
                qWarning("PaneloWorker #%u - terminal ID NOT determined for transaction '%s' - skipping!", workerNo,
                         qPrintable(text));
            done = qMax(done, e.time);
            continue;
        }
        const uint uid = mRepo->uidByPin(e.pin);
        if (!uid) {
            if (debugLevel >= 1)
                qWarning("PaneloWorker #%u - user ID NOT determined for transaction '%s' - skipping!", workerNo,
                         qPrintable(text));
            done = qMax(done, e.time);
            continue;
        }
        const quint16 iid = readerInterruptionId(e.door, e.inOutState);
        if (!iid) {
            if (debugLevel >= 1)
                qWarning("PaneloWorker #%u - Interruption ID NOT determined for transaction '%s' - skipping!",
                         workerNo, qPrintable(text));
            done = qMax(done, e.time);
            continue;
        }
        // Passages go in a few hundred to a transaction; a failed one is read again whole.
        if (!inTransaction)
            inTransaction = db.transaction();
        const uint id = dbInsertEntrance(uid, iid, readerInterruptionType(e.door, e.inOutState), tid,
                                         uint(e.moment >= 0 ? e.moment : e.time.toSecsSinceEpoch()));
        if (!id) {
            notSaved(i);
            finishChunk(false);
            continue;
        }
        chunk.append({i, id});
        if (chunk.size() >= 500)
            finishChunk(true);
    }
    finishChunk(true);
    storeProgress(done, firstFailed);
    if (lastId)
        emit recordCreated(QStringLiteral("inters_data"), lastId, QString(), 2);
}

uint PaneloWorker::dbInsertEntrance(uint uid, quint16 iid, quint8 type, uint tid, uint date)
{
    if (debugLevel >= 1)
        qDebug("PaneloWorker::dbInsertEntrance(uid: %u, iid: %u, type: %u, tid: %u, date: %u) #%u", uid, iid, type, tid,
               date, workerNo);
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("INSERT INTO inters_data (uid, iid, type, tid, date, created) VALUES(%1, %2, %3, %4, %5, "
                               "UNIX_TIMESTAMP() ) ON DUPLICATE KEY UPDATE created=VALUES(created)")
                    .arg(uid)
                    .arg(iid)
                    .arg(type)
                    .arg(tid)
                    .arg(date))) {
        qCritical("PaneloWorker::dbInsertEntrance() #%u - SQL ERROR: %s", workerNo, qPrintable(q.lastError().text()));
        return 0;
    }
    // A passage stored before reports its own row's id.
    const qint64 id = q.lastInsertId().toLongLong();
    return id > 0 ? uint(id) : 0;
}

void PaneloWorker::storeProgress(const QDateTime &done, const QDateTime &firstFailed)
{
    if (device.mac.isEmpty() || !dbOpen())
        return;
    loadProgress();
    if (firstFailed.isValid() && (!failedSince.isValid() || firstFailed < failedSince))
        failedSince = firstFailed;
    QDateTime target;
    if (failedSince.isValid()) {
        // Nothing at or after the first event not stored is taken as read.
        const QDateTime before = failedSince.addSecs(-1);
        if (progress.isValid() && before < progress)
            target = before;
    } else {
        // Never ahead of the computer's clock: a panel clock running ahead would pass over what
        // the panel stores once its clock is right again. One ahead already (the computer's
        // clock was put back) is brought back.
        const QDateTime now = QDateTime::currentDateTime();
        const QDateTime upTo = done.isValid() ? qMin(done, now) : QDateTime();
        if (progress.isValid() && progress > now)
            target = upTo.isValid() ? upTo : now;
        else if (upTo.isValid() && (!progress.isValid() || upTo > progress))
            target = upTo;
    }
    QMap<QString, QVariant> values;
    if (target.isValid())
        values.insert(panelKey() + kLtime, target.toString(kLtimeFormat));
    // The newest event seen is the one taken last only when nothing before it is still to be stored.
    const bool markTaken = !failedSince.isValid() && !newestMark.isEmpty() && newestMark != takenMark;
    if (markTaken)
        values.insert(panelKey() + kLrec, newestMark);
    if (values.isEmpty() || !vars->variableSetMultiple(values))
        return;
    if (target.isValid())
        progress = target;
    if (markTaken)
        takenMark = newestMark;
}
