// Full synchronisation, the synchronisation cycle and the change queue.
#include "paneloworker.h"

#include "sqlretry.h"

#include <QSqlError>
#include <QSqlQuery>

namespace {
// Integers only: the list is built from the mirror's terminal ids.
bool validIdList(const QString &list)
{
    if (list.isEmpty())
        return false;
    for (const QString &s : list.split(QLatin1Char(','))) {
        bool ok = false;
        s.toUInt(&ok);
        if (!ok)
            return false;
    }
    return true;
}
} // namespace

void PaneloWorker::doSync()
{
    ++syncCount;
    if (debugLevel >= 1)
        qDebug("PaneloWorker::doSync() #%u (syncNo: %u)", workerNo, syncCount);
    if (syncing) {
        qWarning("PaneloWorker::doSync() #%u (count: %u) - previous synchronization is in progress, this synchronization skipped!",
                 workerNo, syncCount);
        return;
    }
    syncing = true;
    // Whatever the real-time log held when the connection broke is read again from the stored
    // events.
    if (!api->isConnected()) {
        tryConnect();
        reloadTransactions = reloadTransactions || fullSyncDone;
    }
    if (api->needReconnect()) {
        reconnectDevice();
        reloadTransactions = reloadTransactions || fullSyncDone;
    }
    if (!api->isConnected()) {
        qWarning("PaneloWorker::doSync() #%u (count: %u) - device NOT connected, synchronization skipped!", workerNo,
                 syncCount);
        syncing = false;
        return;
    }
    if (!fullSyncDone) {
        const uint n = dbLoadDevices();
        if (n < device.doorCount) {
            createTerminals();
            if (mRepo->terminalCount() == 0) {
                qWarning("PaneloWorker::doSync() #%u (count: %u) - ZERO terminals, synchronization skipped!", workerNo,
                         syncCount);
                syncing = false;
                return;
            }
        } else {
            updateTerminals();
        }
        doFullSync();
        if (debugLevel >= 2)
            mRepo->dump();
        loadTransactions();
        fullSyncDone = true;
    } else if (Panelo::todayYmd() > lastFullSyncDay) {
        doFullSync();
    }
    updateTerminals();
    // The queue is applied only over a mirror that a full synchronisation loaded.
    if (lastFullSyncDay != 0 && mRepo->terminalCount() > 0) {
        int r = dbLoadTermSyncPeople();
        if (r < 0)
            qWarning("PaneloWorker::doSync() #%u TermSyncPeople load FAILED!", workerNo);
        else if (r > 0 && !syncPeople.isEmpty())
            processTermSync();
        r = dbLoadTermSyncZones();
        if (r < 0)
            qWarning("PaneloWorker::doSync() #%u TermSyncZones load FAILED!", workerNo);
        else if (r > 0 && !syncZones.isEmpty())
            processTermSyncZones();
        dbLoadAndProcessTermSyncTermFlags();
        if (!loadPZTStack.isEmpty())
            processLoadPZTStack();
        if (!updateAuthorizeStack.isEmpty())
            processUpdateAuthorizeStack();
    }
    if (reloadTransactions && fullSyncDone && api->isConnected() && !api->needReconnect()) {
        reloadTransactions = false;
        loadTransactions();
    }
    if (tsInterval != 0 && (syncCount == 1 || syncCount % tsInterval == 0))
        setDeviceTime(QDateTime::currentDateTime());
    syncing = false;
}

// ---------------------------------------------------------------------------------------------
// Full synchronisation

void PaneloWorker::doFullSync()
{
    if (debugLevel >= 1)
        qDebug("PaneloWorker::doFullSync() #%u", workerNo);
    // Queue rows older than this run go once the run has loaded the people: until then they wait.
    uint started = 0;
    if (dbOpen()) {
        QSqlQuery q(db);
        if (q.exec(QStringLiteral("SELECT UNIX_TIMESTAMP()")) && q.next())
            started = q.value(0).toUInt();
    }
    const uint terminals = dbLoadDevices();
    doFullSyncZones();
    // Without the panel's doors nobody can be matched: no user is deleted for it.
    if (terminals == 0) {
        qWarning("PaneloWorker::doFullSync() #%u - no door terminals of the panel loaded, people not synchronised!",
                 workerNo);
        return;
    }
    if (!doFullSyncPeople())
        return;
    if (started)
        dbDeleteOldSync(started - 1);
    doFullSyncAuthorize();
}

int PaneloWorker::dbLoadZones()
{
    if (debugLevel >= 1)
        qDebug("PaneloWorker::dbLoadZones() #%u", workerNo);
    if (!dbOpen()) {
        qWarning("PaneloWorker::dbLoadZones() #%u - database not opened!", workerNo);
        return -1;
    }
    mRepo->clearTimezones();
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SELECT zid, from_time, to_time, days FROM zones WHERE status"))) {
        qCritical("PaneloWorker::dbLoadZones() #%u - SQL ERROR: %s!", workerNo, qPrintable(q.lastError().text()));
        return -2;
    }
    int n = 0;
    while (q.next()) {
        const TimezoneData z = Panelo::makeZone(q.value(0).toUInt(), q.value(1).toUInt(), q.value(2).toUInt(),
                                                q.value(3).toUInt());
        if (!z.zid) {
            qWarning("PaneloWorker::dbLoadZones() #%u - invalid timezone '%s'!", workerNo, qPrintable(Panelo::timezoneText(z)));
            continue;
        }
        mRepo->addTimezone(z);
        ++n;
        if (debugLevel >= 2)
            qInfo("Panelo #%u TARVODB timezone |%s|", workerNo, qPrintable(Panelo::timezoneText(z)));
    }
    return n;
}

void PaneloWorker::doFullSyncZones()
{
    if (debugLevel >= 1)
        qDebug("PaneloWorker::doFullSyncZones() #%u", workerNo);
    const int r = dbLoadZones();
    if (r < 0) {
        qWarning("PaneloWorker::doFullSyncZones() #%u - load timezones from TARVODB failed (result: %i)!", workerNo, r);
        return;
    }
    bool ok = false;
    const QVector<TimezoneData> panel = devLoadTimezones(QString(), &ok);
    if (!ok) {
        qWarning("PaneloWorker::doFullSyncZones() #%u - time zones not read from the panel, zones not synchronised!",
                 workerNo);
        return;
    }
    QSet<quint32> handled;
    for (const TimezoneData &pz : panel) {
        if (pz.tzId == 1)
            continue;
        const TimezoneData d = mRepo->timezoneByTzId(pz.tzId);
        if (!d.tzId) {
            if (!devDeleteTimezone(pz.tzId))
                qWarning("PaneloWorker::doFullSyncZones() #%u - DELETE zone in device FAILED!", workerNo);
        } else if (d.samePacked(pz)) {
            handled.insert(d.zid);
        } else if (devSetTimezone(d)) {
            handled.insert(d.zid);
        } else {
            qWarning("PaneloWorker::doFullSyncZones() #%u - SET zone in device FAILED!", workerNo);
        }
    }
    for (const TimezoneData &z : mRepo->timezones())
        if (!handled.contains(z.zid) && !devSetTimezone(z))
            qWarning("PaneloWorker::doFullSyncZones() #%u - SET zone in device FAILED!", workerNo);
}

int PaneloWorker::dbLoadPeople()
{
    if (debugLevel >= 1)
        qDebug("PaneloWorker::dbLoadPeople() #%u", workerNo);
    if (!dbOpen()) {
        qWarning("PaneloWorker::dbLoadPeople() #%u - database not opened!", workerNo);
        return -1;
    }
    const QString tids = mRepo->tids();
    if (!validIdList(tids)) {
        mRepo->clearPeople();
        return 0;
    }
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT p.uid, p.card, p.begin, p.end, tid FROM people_term pt JOIN people p USING(uid) "
                               "WHERE pt.tid IN(%1) AND p.access > 0 AND p.status = 1 AND card IS NOT NULL "
                               "AND card != '' AND p.begin <= UNIX_TIMESTAMP() "
                               "AND (p.end IS NULL OR p.end > UNIX_TIMESTAMP())").arg(tids))) {
        // The mirror stays as it was: emptied, the queue would give its people pins from 1 on,
        // which users on the panel hold.
        qWarning("PaneloWorker::dbLoadPeople() #%u - SQL ERROR: %s!", workerNo, qPrintable(q.lastError().text()));
        return -2;
    }
    struct Row { uint uid; quint64 card; uint begin; uint end; uint tid; };
    QVector<Row> rows;
    while (q.next())
        rows.append({q.value(0).toUInt(), Panelo::cardFromDb(q.value(1).toString(), crFlipData),
                     Panelo::ymdFromTime(q.value(2).toUInt(), false), Panelo::ymdFromTime(q.value(3).toUInt(), true),
                     q.value(4).toUInt()});
    mRepo->clearPeople();
    for (const Row &r : qAsConst(rows))
        mRepo->setPerson(r.uid, r.card, r.tid, r.begin, r.end);
    return mRepo->peopleCount();
}

bool PaneloWorker::doFullSyncPeople()
{
    if (debugLevel >= 1)
        qDebug("PaneloWorker::doFullSyncPeople() #%u", workerNo);
    // The panel's users first: a mirror that missed them would hand out pins still in use.
    bool ok = false;
    const QList<PersonData> users = devLoadUsers(QString(), &ok);
    if (!ok) {
        qWarning("PaneloWorker::doFullSyncPeople() #%u - users not read from the device - full sync terminated!",
                 workerNo);
        return false;
    }
    const int n = dbLoadPeople();
    if (n < 0) {
        qWarning("PaneloWorker::doFullSyncPeople() #%u - can't load people from TARVODB - full sync terminated!",
                 workerNo);
        return false;
    }
    if (debugLevel >= 1)
        qDebug("PaneloWorker::doFullSyncPeople() #%u DB people: %i, device people: %i", workerNo, n, int(users.size()));
    QList<QPair<quint32, quint64>> toDelete;
    QSet<quint32> deletePins;
    QHash<quint64, quint16> cardCounts;
    QList<quint64> cardOrder;
    for (const PersonData &u : users) {
        if (!cardCounts.contains(u.card))
            cardOrder << u.card;
        ++cardCounts[u.card];
        bool keep = false;
        if (n > 0) {
            const quint32 uid = mRepo->uidByCard(u.card);
            if (uid) {
                const PersonData p = mRepo->getPerson(uid);
                if (p.card == u.card && p.begin == u.begin && p.end == u.end) {
                    keep = true;
                    if (u.pin != p.pin && (u.pin < p.pin || cardCounts.value(u.card) == 1))
                        mRepo->setPerson(u.pin, u.card);
                }
            }
        }
        if (!keep && !deletePins.contains(u.pin)) {
            deletePins.insert(u.pin);
            toDelete.append({u.pin, u.card});
        }
    }
    if (!toDelete.isEmpty()) {
        const int r = devDeleteUsers(toDelete);
        if (r < 0)
            qCritical("PaneloWorker::doFullSyncPeople() #%u - delete users failed with error: %i", workerNo, r);
        else if (r == 0)
            qWarning("PaneloWorker::doFullSyncPeople() #%u - users NOT deleted!", workerNo);
        else if (debugLevel >= 2)
            qDebug("PaneloWorker::doFullSyncPeople() #%u - deleted %i user(s) from device", workerNo, r);
    }
    QList<PersonData> add = mRepo->peopleWithoutPin();
    for (quint64 card : qAsConst(cardOrder)) {
        const quint16 count = cardCounts.value(card);
        if (count <= 1)
            continue;
        qWarning("PaneloWorker::doFullSyncPeople() - card %s (%s) is used %ux in Device! - I fix it..",
                 qPrintable(Panelo::cardNumber(card, debugLevel)), qPrintable(Panelo::cardHexText(card, debugLevel)), count);
        if (devDeleteCard(card)) {
            const PersonData p = mRepo->getPerson(mRepo->uidByCard(card));
            if (p.uid && p.card && p.pin)
                add << p;
            else if (p.pin)
                qWarning("PaneloWorker::doFullSyncPeople() - invalid person '%s' for card %s (%s) in mRepo!",
                         qPrintable(Panelo::personText(p, debugLevel)), qPrintable(Panelo::cardNumber(card, debugLevel)),
                         qPrintable(Panelo::cardHexText(card, debugLevel)));
        } else {
            qWarning("PaneloWorker::doFullSyncPeople() - devDeleteCard(%s) FAILED!",
                     qPrintable(Panelo::cardNumber(card, debugLevel)));
        }
    }
    if (!add.isEmpty()) {
        const int r = devAddUsers(add);
        if (r < 0)
            qCritical("PaneloWorker::doFullSyncPeople() #%u - ADD users failed with error: %i", workerNo, r);
        else if (r == 0)
            qWarning("PaneloWorker::doFullSyncPeople() #%u - users NOT added!", workerNo);
        else if (debugLevel >= 2)
            qDebug("PaneloWorker::doFullSyncPeople() #%u - added %i user(s) into device", workerNo, r);
    }
    lastFullSyncDay = Panelo::todayYmd();
    return true;
}

AuthZones PaneloWorker::dbLoadPZT(const QString &tidList, bool *ok)
{
    if (debugLevel >= 1)
        qDebug("PaneloWorker::dbLoadPZT(%s) #%u", qPrintable(tidList), workerNo);
    const bool opened = dbOpen();
    bool good = opened;
    QString tids = tidList;
    if (tids.isEmpty()) {
        mRepo->clearAuthZones();
        tids = mRepo->tidsByTzFlag(1);
    }
    if (opened && validIdList(tids)) {
        QSqlQuery q(db);
        if (!q.exec(QStringLiteral("SELECT a.uid, a.zid, a.tid FROM pzt a JOIN people_term pt ON pt.uid = a.uid "
                                   "AND pt.tid = a.tid WHERE a.tid IN(%1)").arg(tids))) {
            qCritical("PaneloWorker::dbLoadPZT() #%u - [pzt] SQL ERROR: %s!", workerNo, qPrintable(q.lastError().text()));
            good = false;
        }
        while (q.isActive() && q.next()) {
            const uint uid = q.value(0).toUInt(), zid = q.value(1).toUInt(), tid = q.value(2).toUInt();
            const quint32 pin = mRepo->pinByUid(uid);
            const quint8 mask = mRepo->doorBit(tid);
            if (debugLevel >= 2)
                qInfo("Panelo #%u TARVODB pzt |uid: %u, zid: %u, tid: %u|tzId: %u, pin: %u, doorNo: %u, doorAuth: %u|",
                      workerNo, uid, zid, tid, zid + 1, pin, mRepo->doorByTid(tid), mask);
            mRepo->addAuthZone(pin, mask, zid + 1);
        }
    }
    // Terminals without time zones: every person of theirs in the all-day zone, whatever the
    // step above gave.
    const QString open = mRepo->tidsByTzFlag(0);
    if (opened && validIdList(open)) {
        QSqlQuery q(db);
        if (!q.exec(QStringLiteral("SELECT uid, tid FROM people_term WHERE tid IN(%1)").arg(open))) {
            qCritical("PaneloWorker::dbLoadPZT() #%u - [people_term] SQL ERROR: %s!", workerNo,
                      qPrintable(q.lastError().text()));
            good = false;
        }
        while (q.isActive() && q.next()) {
            const uint uid = q.value(0).toUInt(), tid = q.value(1).toUInt();
            const quint32 pin = mRepo->pinByUid(uid);
            const quint8 mask = mRepo->doorBit(tid);
            if (debugLevel >= 2)
                qInfo("Panelo #%u TARVODB pzt |uid: %u, tid: %u|tzId: %u, pin: %u, doorNo: %u, doorAuth: %u|", workerNo,
                      uid, tid, 1u, pin, mRepo->doorByTid(tid), mask);
            mRepo->addAuthZone(pin, mask, 1);
        }
    }
    if (ok)
        *ok = good;
    return mRepo->authZones();
}

void PaneloWorker::doFullSyncAuthorize()
{
    if (debugLevel >= 1)
        qDebug("PaneloWorker::doFullSyncAuthorize() #%u", workerNo);
    bool ok = false;
    AuthZones want = dbLoadPZT(QString(), &ok);
    if (!ok)
        return;
    bool devOk = false;
    const AuthZones dev = devLoadUserAuthorize(&devOk);
    if (!devOk) {
        qWarning("PaneloWorker::doFullSyncAuthorize() #%u - authorisations not read from the device, left as they are!",
                 workerNo);
        return;
    }
    for (auto p = dev.constBegin(); p != dev.constEnd(); ++p) {
        for (auto z = p.value().constBegin(); z != p.value().constEnd(); ++z) {
            const quint32 pin = p.key(), tzId = z.key();
            if (!want.value(pin).contains(tzId)) {
                if (!devDeleteAuthorize(pin, tzId))
                    qCritical("PaneloWorker::doFullSyncAuthorize() #%u - DELETE authorize data (Pin: %u, AuthorizeTimezoneId: %u) failed!",
                              workerNo, pin, tzId);
                continue;
            }
            const quint8 m = want.value(pin).value(tzId);
            if (m != z.value()) {
                if (!devDeleteAuthorize(pin, tzId))
                    qCritical("PaneloWorker::doFullSyncAuthorize() #%u - DELETE authorize data (Pin: %u, AuthorizeTimezoneId: %u) failed!",
                              workerNo, pin, tzId);
                else if (!devSetAuthorize(pin, tzId, m))
                    qCritical("PaneloWorker::doFullSyncAuthorize() #%u - SET authorize data (Pin: %u, AuthorizeTimezoneId: %u, AuthorizeDoorId: %u) failed!",
                              workerNo, pin, tzId, m);
            }
            want[pin].remove(tzId);
        }
    }
    // What is left is written as devSetAuthorize writes it, a hundred rights to a call.
    QList<QByteArray> rows;
    QList<QPair<quint32, QPair<quint32, quint8>>> keys;
    bool all = true;
    for (auto p = want.constBegin(); p != want.constEnd(); ++p) {
        for (auto z = p.value().constBegin(); z != p.value().constEnd(); ++z) {
            QByteArray row;
            if (!authorizeRow(p.key(), z.key(), z.value(), &row)) {
                // A person without a pin is not on the panel: nothing of it was to be written.
                qCritical("PaneloWorker::doFullSyncAuthorize() #%u - SET authorize data (Pin: %u, AuthorizeTimezoneId: %u, AuthorizeDoorId: %u) failed!",
                          workerNo, p.key(), z.key(), z.value());
                continue;
            }
            rows << row;
            keys.append({p.key(), {z.key(), z.value()}});
        }
    }
    QStringList errors;
    const QVector<bool> written = setRows(QStringLiteral("userauthorize"), rows, &errors);
    for (int i = 0; i < keys.size(); ++i) {
        if (written.at(i)) {
            if (debugLevel >= 2)
                qDebug("PaneloWorker #%u - set authorize data SUCCESS (data: '%s')!", workerNo, rows.at(i).constData());
            continue;
        }
        all = false;
        qCritical("PaneloWorker #%u - Set authorize data FAILED (data: '%s')! API ERROR: %s", workerNo,
                  rows.at(i).constData(), qPrintable(errors.value(i).section(QLatin1Char('\n'), 0, 0)));
        qCritical("PaneloWorker::doFullSyncAuthorize() #%u - SET authorize data (Pin: %u, AuthorizeTimezoneId: %u, AuthorizeDoorId: %u) failed!",
                  workerNo, keys.at(i).first, keys.at(i).second.first, keys.at(i).second.second);
    }
    // The panel now holds every right of the mirror: the rewrites the people step queued are done.
    if (all)
        updateAuthorizeStack.clear();
}

void PaneloWorker::processLoadPZTStack()
{
    if (debugLevel >= 1)
        qDebug("PaneloWorker::processLoadPZTStack() #%u - count: %i", workerNo, int(loadPZTStack.size()));
    if (loadPZTStack.isEmpty())
        return;
    QStringList ids;
    for (quint32 tid : qAsConst(loadPZTStack))
        ids << QString::number(tid);
    loadPZTStack.clear();
    dbLoadPZT(ids.join(QLatin1Char(',')), nullptr);
}

// ---------------------------------------------------------------------------------------------
// Change queue

QString PaneloWorker::peopleRowText(const TermSyncPeopleData &d) const
{
    return QStringLiteral("%1|%2|%3|%4|%5 _ %6|%7|%8|%9..%10")
        .arg(d.tid).arg(d.type).arg(d.uid).arg(Panelo::cardNumber(d.card, debugLevel)).arg(d.created).arg(d.flags)
        .arg(d.status ? 1 : 0).arg(d.access ? 1 : 0).arg(d.begin).arg(d.end);
}

QString PaneloWorker::zoneRowText(const TermSyncZoneData &d) const
{
    return QStringLiteral("%1|%2|%3|%4|%5 _ %6|%7..%8|%9|%10")
        .arg(d.tid).arg(d.type).arg(d.uid).arg(d.created).arg(d.flags).arg(d.zid).arg(d.from_time).arg(d.to_time)
        .arg(d.days).arg(d.status ? 1 : 0);
}

int PaneloWorker::dbLoadTermSyncPeople()
{
    if (debugLevel >= 1)
        qDebug("PaneloWorker::dbLoadTermSyncPeople() #%u", workerNo);
    const QString tids = mRepo->tids();
    if (!validIdList(tids) || !dbOpen())
        return validIdList(tids) ? -1 : 0;
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SELECT ts.tid, ts.type, ts.flags, ts.created, p.uid, p.card, p.access, p.status, p.begin, "
                               "p.end, ts.ref_id FROM term_sync ts LEFT JOIN people p ON p.uid = ts.ref_id "
                               "WHERE tid IN(%1) AND ref_col = 'uid' ORDER BY ts.created").arg(tids))) {
        qWarning("PaneloWorker::dbLoadTermSyncPeople() #%u - SQL ERROR: %s!", workerNo, qPrintable(q.lastError().text()));
        return -1;
    }
    syncPeople.clear();
    int n = 0;
    while (q.next()) {
        TermSyncPeopleData d;
        d.tid = q.value(0).toUInt();
        d.type = q.value(1).toString();
        d.flags = quint8(q.value(2).toUInt());
        d.created = q.value(3).toUInt();
        d.uid = q.value(4).toUInt();
        d.card = Panelo::cardFromDb(q.value(5).toString(), crFlipData);
        d.access = q.value(6).toUInt() != 0;
        d.status = q.value(7).toUInt() != 0;
        d.begin = q.value(8).toUInt();
        d.end = q.value(9).toUInt();
        d.refId = q.value(10).toUInt();
        if (q.value(2).toUInt() != 2)
            continue;
        if (debugLevel >= 2)
            qDebug("TermSyncPeopleData: %s", qPrintable(peopleRowText(d)));
        syncPeople.append(d);
        ++n;
    }
    return n;
}

int PaneloWorker::dbLoadTermSyncZones()
{
    if (debugLevel >= 1)
        qDebug("PaneloWorker::dbLoadTermSyncZones() #%u", workerNo);
    const QString tids = mRepo->tids();
    if (!validIdList(tids) || !dbOpen())
        return validIdList(tids) ? -1 : 0;
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SELECT ts.tid, ts.type, IF(ts.ref_col2 = 'uid', ts.ref_id2, NULL) uid, ts.flags, "
                               "ts.created, z.from_time, z.to_time, z.days, z.status, z.zid, ts.ref_id FROM term_sync ts "
                               "LEFT JOIN zones z ON z.zid = ts.ref_id WHERE tid IN(%1) AND ref_col = 'zid' "
                               "ORDER BY ts.created, ts.ref DESC").arg(tids))) {
        qWarning("PaneloWorker::dbLoadTermSyncZones() #%u - SQL ERROR: %s!", workerNo, qPrintable(q.lastError().text()));
        return -1;
    }
    syncZones.clear();
    int n = 0;
    while (q.next()) {
        TermSyncZoneData d;
        d.tid = q.value(0).toUInt();
        d.type = q.value(1).toString();
        d.uid = q.value(2).toUInt();
        d.flags = quint8(q.value(3).toUInt());
        d.created = q.value(4).toUInt();
        d.from_time = q.value(5).toUInt();
        d.to_time = q.value(6).toUInt();
        d.days = quint8(q.value(7).toUInt());
        d.status = q.value(8).toUInt() != 0;
        d.zid = q.value(9).toUInt();
        d.refId = q.value(10).toUInt();
        if (q.value(3).toUInt() != 64)
            continue;
        if (debugLevel >= 2)
            qDebug("TermSyncZoneData: %s", qPrintable(zoneRowText(d)));
        syncZones.append(d);
        ++n;
    }
    return n;
}

int PaneloWorker::dbLoadAndProcessTermSyncTermFlags()
{
    if (debugLevel >= 1)
        qDebug("PaneloWorker::dbLoadAndProcessTermSyncTermFlags() #%u", workerNo);
    const QString tids = mRepo->tids();
    if (!validIdList(tids) || !dbOpen())
        return validIdList(tids) ? -1 : 0;
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SELECT ts.tid, ts.type, ts.ref_id newFlags, ts.created, t.mac, t.flags FROM term_sync ts "
                               "JOIN term t USING(tid)WHERE ts.tid IN(%1) AND ref = 'term' AND ref_col = 'flags' "
                               "AND ts.flags = 32768 ORDER BY ts.created").arg(tids))) {
        qWarning("PaneloWorker::dbLoadAndProcessTermSyncTermFlags() #%u - SQL ERROR: %s!", workerNo,
                 qPrintable(q.lastError().text()));
        return -1;
    }
    int n = 0;
    while (q.next()) {
        const QString type = q.value(1).toString();
        if (type != QLatin1String("U"))
            continue;
        const uint tid = q.value(0).toUInt();
        const uint newFlags = q.value(2).toUInt();
        const uint created = q.value(3).toUInt();
        const quint8 door = quint8(q.value(4).toString().right(1).toUInt());
        const uint flags = q.value(5).toUInt();
        if (tid && door) {
            mRepo->addTerminal(door, tid, (flags & 64) ? 1 : 0);
            const quint8 b = quint8(1u << (door - 1));
            loadPZTStack.insert(tid);
            for (const PersonData &p : mRepo->peopleByTid(tid)) {
                if (p.uid)
                    updateAuthorizeStack.insert(p.uid);
                if (!p.pin)
                    continue;
                const QHash<quint32, quint8> zones = mRepo->authZonesByPin(p.pin);
                for (auto z = zones.constBegin(); z != zones.constEnd(); ++z) {
                    if (devDeleteAuthorize(p.pin, z.key()))
                        mRepo->delAuthZone(p.pin, b, z.key());
                    else
                        qWarning("PaneloWorker::dbLoadAndProcessTermSyncTermFlags() #%u - delete authorization for Pin=%u in device FAILED",
                                 workerNo, p.pin);
                }
            }
        }
        if (!dbDeleteTermSync(tid, type, newFlags, created, 32768, QStringLiteral("flags"), QString(), 0))
            qWarning("PaneloWorker::dbLoadAndProcessTermSyncTermFlags() #%u - delete from [term_sync] FAILED", workerNo);
        ++n;
    }
    return n;
}

void PaneloWorker::processUpdateAuthorizeStack()
{
    if (debugLevel >= 1)
        qDebug("PaneloWorker::processUpdateAuthorizeStack() #%u - count: %i", workerNo, int(updateAuthorizeStack.size()));
    QSet<quint32> failed;
    for (quint32 uid : qAsConst(updateAuthorizeStack)) {
        if (!uid) {
            qWarning("PaneloWorker::processUpdateAuthorizeStack() #%u - zero employee id (uid) in updateAuthorizeStack!",
                     workerNo);
            continue;
        }
        const PersonData p = mRepo->getPerson(uid);
        if (!p.pin) {
            qWarning("PaneloWorker::processUpdateAuthorizeStack() #%u - zero Pin for PaneloUser '%s'!", workerNo,
                     qPrintable(Panelo::personText(p, debugLevel)));
            continue;
        }
        if (!devUpdateAuthorize(p.pin, p.authDoor))
            failed.insert(uid);
    }
    updateAuthorizeStack = failed;
}

bool PaneloWorker::dbDeleteTermSync(uint tid, const QString &type, uint refId, uint created, quint16 flags,
                                    const QString &refCol, const QString &refCol2, uint refId2)
{
    QString sql = QStringLiteral("DELETE FROM term_sync WHERE ref_col = ? AND tid = ? AND type = ? AND ref_id = ? "
                                 "AND created = ? AND flags = ?");
    QVariantList binds = {refCol, tid, type, refId, created, flags};
    if (!refCol2.isEmpty() && refId2) {
        sql += QStringLiteral(" AND ref_col2 = ? AND ref_id2 = ?");
        binds << refCol2 << refId2;
    } else if (refId2) {
        sql += QStringLiteral(" AND ref_col2 IS NULL AND ref_id2 = ?");
        binds << refId2;
    } else {
        sql += QStringLiteral(" AND ref_col2 IS NULL AND ref_id2 IS NULL");
    }
    QSqlQuery q(db);
    q.prepare(sql);
    for (const QVariant &v : qAsConst(binds))
        q.addBindValue(v);
    if (!SqlRetry::exec(q, "PaneloWorker::dbDeleteTermSync()")) {
        qWarning("PaneloWorker::dbDeleteTermSync() #%u - SQL ERROR: %s!", workerNo, qPrintable(q.lastError().text()));
        return false;
    }
    const int affected = q.numRowsAffected();
    if (affected == 0)
        qWarning("PaneloWorker::dbDeleteTermSync() #%u - SQL '%s' NO Affected!", workerNo, qPrintable(sql));
    else if (affected > 1)
        qWarning("PaneloWorker::dbDeleteTermSync() #%u - SQL '%s' - unexpected Affected rows (%i)!", workerNo,
                 qPrintable(sql), affected);
    return true;
}

bool PaneloWorker::deleteTermSync(const TermSyncPeopleData &d)
{
    if (debugLevel >= 1)
        qDebug("PaneloWorker::deleteTermSync(PD: %s) #%u", qPrintable(peopleRowText(d)), workerNo);
    // The row's own reference, so a row of a person deleted meanwhile still goes.
    return dbDeleteTermSync(d.tid, d.type, d.refId, d.created, d.flags, QStringLiteral("uid"), QString(), 0);
}

bool PaneloWorker::deleteTermSync(const TermSyncZoneData &d)
{
    if (debugLevel >= 1)
        qDebug("PaneloWorker::deleteTermSync(ZD: %s) #%u", qPrintable(zoneRowText(d)), workerNo);
    return dbDeleteTermSync(d.tid, d.type, d.refId, d.created, d.flags, QStringLiteral("zid"), QStringLiteral("uid"), d.uid);
}

void PaneloWorker::dbDeleteOldSync(uint before)
{
    if (debugLevel >= 1)
        qDebug("PaneloWorker::dbDeleteOldSync(%u) #%u", before, workerNo);
    const QString tids = mRepo->tids();
    if (!validIdList(tids) || !dbOpen())
        return;
    QSqlQuery q(db);
    bool ok;
    if (before == 0) {
        ok = SqlRetry::exec(q, QStringLiteral("DELETE FROM term_sync WHERE tid IN(%1) AND created < UNIX_TIMESTAMP()").arg(tids),
                            "PaneloWorker::dbDeleteOldSync()");
    } else {
        q.prepare(QStringLiteral("DELETE FROM term_sync WHERE tid IN(%1) AND created <= ?").arg(tids));
        q.addBindValue(before);
        ok = SqlRetry::exec(q, "PaneloWorker::dbDeleteOldSync()");
    }
    if (!ok)
        qCritical("PaneloWorker::dbDeleteOldSync() #%u - SQL ERROR: %s!", workerNo, qPrintable(q.lastError().text()));
}

void PaneloWorker::processTermSync()
{
    if (debugLevel >= 1)
        qDebug("PaneloWorker::processTermSyncPeople() #%u (count: %i)", workerNo, int(syncPeople.size()));
    while (!syncPeople.isEmpty()) {
        const TermSyncPeopleData d = syncPeople.takeFirst();
        const QString text = peopleRowText(d);
        const quint32 now = quint32(QDateTime::currentSecsSinceEpoch());
        const bool contract = d.begin != 0 && d.begin <= now && (d.end == 0 || now <= d.end);
        const quint32 beginYmd = Panelo::ymdFromTime(d.begin, false);
        const quint32 endYmd = Panelo::ymdFromTime(d.end, true);
        if (d.type == QLatin1String("I")) {
            if (!d.status || !d.access || !d.card || !contract) {
                const char *why = !d.status ? "deleted person" : !d.access ? "person without access"
                                  : !d.card ? "person without card number" : "person without valid employee contract";
                qWarning("PaneloWorker::processTermSync() #%u - cannot add %s (%s)!", workerNo, why, qPrintable(text));
                deleteTermSync(d);
                continue;
            }
            mRepo->setPerson(d.uid, d.card, d.tid, beginYmd, endYmd);
            bool ok = false;
            QList<PersonData> users = devLoadUsers(QStringLiteral("CardNo=%1").arg(d.card), &ok);
            if (!ok) {
                qWarning("PaneloWorker::processTermSync() #%u - users of the card not read from the device, the row waits! %s",
                         workerNo, qPrintable(api->getErrors().join(QLatin1Char('\n'))));
                continue;
            }
            if (users.size() > 1) {
                qWarning("PaneloWorker::processTermSync() #%u - %i users with card %s in controller!", workerNo,
                         int(users.size()), qPrintable(Panelo::cardText(d.card, debugLevel)));
                QList<QPair<quint32, quint64>> pins;
                for (const PersonData &u : qAsConst(users))
                    pins.append({u.pin, u.card});
                if (devDeleteUsers(pins) > 0)
                    users.clear();
            }
            if (users.isEmpty()) {
                const PersonData p = mRepo->getPerson(d.uid);
                if (devAddUsers({p}) <= 0) {
                    qWarning("PaneloWorker::processTermSync() #%u - person '%s' FAILED add to device!", workerNo,
                             qPrintable(Panelo::personText(p, debugLevel)));
                    continue;
                }
                // The new pin has no rights in the mirror yet (its assignments were loaded under
                // pin 0): the terminal's are read again, or the person could not pass until the
                // next full synchronisation.
                loadPZTStack.insert(d.tid);
                if (debugLevel >= 2)
                    qDebug("PaneloWorker::processTermSync() #%u - person '%s' added to device successfully", workerNo,
                           qPrintable(Panelo::personText(mRepo->getPerson(d.uid), debugLevel)));
                deleteTermSync(d);
            } else {
                PersonData p = mRepo->getPerson(d.uid);
                if (!p.pin) {
                    mRepo->setPerson(users.last().pin, p.card);
                    p = mRepo->getPerson(d.uid);
                }
                loadPZTStack.insert(d.tid);
                updateAuthorizeStack.insert(d.uid);
                deleteTermSync(d);
            }
        } else if (d.type == QLatin1String("U")) {
            const PersonData before = mRepo->getPerson(d.uid);
            if (d.access && d.status && d.card && contract) {
                if (d.card != before.card || beginYmd != before.begin || endYmd != before.end) {
                    mRepo->setPerson(d.uid, d.card, d.tid, beginYmd, endYmd);
                    if (before.pin) {
                        if (!api->deleteData(QStringLiteral("user"), QStringLiteral("Pin=%1").arg(before.pin))) {
                            qWarning("PaneloWorker #%u - delete user (pin: %u) from device failed! Error(s): %s", workerNo,
                                     before.pin, qPrintable(api->getErrors().join(QLatin1Char('\n'))));
                            continue;
                        }
                        const QByteArray row = QStringLiteral("Pin=%1\tCardNo=%2\tStartTime=%3\tEndTime=%4")
                                                   .arg(before.pin).arg(d.card).arg(beginYmd).arg(endYmd).toLatin1();
                        if (!api->setData(QStringLiteral("user"), row, QString())) {
                            qCritical("PaneloWorker #%u - update person in device failed (pin: %u, card: %s)! Error(s): %s",
                                      workerNo, before.pin,
                                      qPrintable(Panelo::cardNumber(d.card & 0xffffffffu, debugLevel)),
                                      qPrintable(api->getErrors().join(QLatin1Char('\n'))));
                            continue;
                        }
                        // The user row was written anew without its rights: they follow.
                        mRepo->setPerson(before.pin, d.card);
                        loadPZTStack.insert(d.tid);
                        updateAuthorizeStack.insert(d.uid);
                        if (debugLevel >= 2)
                            qDebug("PaneloWorker #%u - update person in device success (pin: %u, card: %s, start: %u, end: %u)",
                                   workerNo, before.pin, qPrintable(Panelo::cardText(d.card, debugLevel)), beginYmd, endYmd);
                        deleteTermSync(d);
                    } else {
                        if (devAddUsers(mRepo->peopleWithoutPin()) <= 0) {
                            qWarning("PaneloWorker #%u - ADD user into device FAILED (data: %s)!", workerNo, qPrintable(text));
                            continue;
                        }
                        loadPZTStack.insert(d.tid);
                        updateAuthorizeStack.insert(d.uid);
                        deleteTermSync(d);
                    }
                } else {
                    mRepo->setPerson(d.uid, d.card, d.tid, beginYmd, endYmd);
                    const PersonData after = mRepo->getPerson(d.uid);
                    if (after.authDoor != before.authDoor) {
                        loadPZTStack.insert(d.tid);
                        updateAuthorizeStack.insert(d.uid);
                    }
                    deleteTermSync(d);
                }
            } else {
                if (!before.pin || !before.uid)
                    continue;
                if (!devDeleteUser(before.pin)) {
                    qWarning("PaneloWorker #%u - delete user from device FAILED (pin: %u)!", workerNo, before.pin);
                    continue;
                }
                mRepo->delAuthZonesOfPin(before.pin);
                if (!mRepo->deletePerson(before.uid)) {
                    qWarning("PaneloWorker #%u - delete user '%s' from repository FAILED!", workerNo,
                             qPrintable(Panelo::personText(before, debugLevel)));
                    continue;
                }
                deleteTermSync(d);
            }
        } else if (d.type == QLatin1String("D")) {
            // The row's own reference: a person deleted from the database still leaves the panel.
            const quint32 uid = d.uid ? d.uid : d.refId;
            if (!mRepo->deletePersonAuth(uid, d.tid))
                continue;
            const PersonData p = mRepo->getPerson(uid);
            if (p.authDoor) {
                updateAuthorizeStack.insert(uid);
                deleteTermSync(d);
                continue;
            }
            if (!devDeleteUser(p.pin)) {
                qWarning("PaneloWorker #%u - delete user from device FAILED (pin: %u)!", workerNo, p.pin);
                continue;
            }
            mRepo->delAuthZonesOfPin(p.pin);
            if (!mRepo->deletePerson(uid)) {
                qWarning("PaneloWorker #%u - delete user '%s' from repository FAILED!", workerNo,
                         qPrintable(Panelo::personText(p, debugLevel)));
                continue;
            }
            deleteTermSync(d);
        }
    }
}

void PaneloWorker::processTermSyncZones()
{
    if (debugLevel >= 1)
        qDebug("PaneloWorker::processTermSyncZones() #%u (count: %i)", workerNo, int(syncZones.size()));
    const auto remove = [this](const TermSyncZoneData &d) {
        if (!deleteTermSync(d))
            qWarning("PaneloWorker::processTermSyncZones() #%u delete term sync data '%s' FAILED!", workerNo,
                     qPrintable(zoneRowText(d)));
    };
    while (!syncZones.isEmpty()) {
        const TermSyncZoneData d = syncZones.takeFirst();
        const QString text = zoneRowText(d);
        const quint32 tz = d.zid + 1;
        const quint8 b = mRepo->doorBit(d.tid);
        if (d.type == QLatin1String("I") || d.type == QLatin1String("U")) {
            if (d.uid) {
                const quint32 pin = mRepo->pinByUid(d.uid);
                if (mRepo->hasAuthZone(pin, b, tz)) {
                    remove(d);
                    continue;
                }
                mRepo->addAuthZone(pin, b, tz);
                const quint8 mask = mRepo->authZone(pin, tz) & mRepo->getPerson(d.uid).authDoor;
                if (!devDeleteAuthorize(pin, tz))
                    qCritical("PaneloWorker::processTermSyncZones() #%u - DELETE authorize data (Pin: %u, AuthorizeTimezoneId: %u) failed!",
                              workerNo, pin, tz);
                if (devSetAuthorize(pin, tz, mask)) {
                    remove(d);
                } else {
                    // Taken back: left in the mirror, the row's next attempt would find the right
                    // there and be deleted while the panel still lacks it.
                    mRepo->delAuthZone(pin, b, tz);
                    qWarning("PaneloWorker::processTermSyncZones() #%u - SET userauthorize for [term_sync] '%s' in device FAILED!",
                             workerNo, qPrintable(text));
                }
            } else {
                const TimezoneData z = Panelo::makeZone(d.zid, d.from_time, d.to_time, d.days);
                const TimezoneData m = mRepo->timezoneByZid(d.zid);
                if ((m.zid || m.tzId) && m.zid == d.zid && m.samePacked(z)) {
                    remove(d);
                    continue;
                }
                if (!devSetTimezone(z)) {
                    qWarning("PaneloWorker::processTermSyncZones() #%u - SET timezone '%s' in device FAILED!", workerNo,
                             qPrintable(Panelo::timezoneText(z)));
                    continue;
                }
                // The zone's earlier record goes: kept beside the new one, it would stand for the
                // zone again once the new one is removed.
                if (m.zid)
                    mRepo->removeTimezone(m);
                mRepo->addTimezone(z);
                remove(d);
            }
        } else if (d.type == QLatin1String("D")) {
            if (d.uid) {
                const quint32 pin = mRepo->pinByUid(d.uid);
                const quint32 ptz = d.refId + 1;
                if (!pin || !mRepo->hasAuthZone(pin, b, ptz)) {
                    remove(d);
                    continue;
                }
                mRepo->delAuthZone(pin, b, ptz);
                const quint8 m = mRepo->authZone(pin, ptz);
                const quint8 x = m & mRepo->getPerson(d.uid).authDoor;
                if (m == 0 || x == 0) {
                    if (devDeleteAuthorize(pin, ptz))
                        remove(d);
                    else
                        qWarning("PaneloWorker::processTermSyncZones() #%u - DELETE userauthorize  (pin: %u, tzId: %u, authDoor: %u) for [term_sync] '%s' in device FAILED!",
                                 workerNo, pin, ptz, x, qPrintable(text));
                } else {
                    if (!devDeleteAuthorize(pin, ptz))
                        qCritical("PaneloWorker::processTermSyncZones() #%u - DELETE authorize data (Pin: %u, AuthorizeTimezoneId: %u) failed!",
                                  workerNo, pin, ptz);
                    if (devSetAuthorize(pin, ptz, x))
                        remove(d);
                    else
                        qWarning("PaneloWorker::processTermSyncZones() #%u - SET userauthorize (pin: %u, tzId: %u, authDoor: %u) for [term_sync] '%s' in device FAILED!",
                                 workerNo, pin, ptz, x, qPrintable(text));
                }
            } else {
                // The zone row is gone from the database: its number comes from the queue row.
                const quint32 ptz = d.refId + 1;
                if (mRepo->isTimezoneUsed(ptz) || devTimezoneIsUsed(ptz)) {
                    remove(d);
                    continue;
                }
                const TimezoneData m = mRepo->timezoneByTzId(ptz);
                if (m.tzId)
                    mRepo->removeTimezone(m);
                remove(d);
            }
        } else {
            qWarning("PaneloWorker::processTermSyncZones() #%u - unsupported term sync type '%s'!", workerNo,
                     qPrintable(d.type));
        }
    }
}
