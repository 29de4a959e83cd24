// The panel's tables: users, authorisations, time zones, parameters and the reader lookup.
#include "paneloworker.h"

namespace {
const char kAllDayZone[] =
    "TimezoneId=1\tSunTime1=2359\tSunTime2=0\tSunTime3=0\tMonTime1=2359\tMonTime2=0\tMonTime3=0\tTueTime1=2359\t"
    "TueTime2=0\tTueTime3=0\tWedTime1=2359\tWedTime2=0\tWedTime3=0\tThuTime1=2359\tThuTime2=0\tThuTime3=0\t"
    "FriTime1=2359\tFriTime2=0\tFriTime3=0\tSatTime1=2359\tSatTime2=0\tSatTime3=0\tHol1Time1=2359\tHol1Time2=0\t"
    "Hol1Time3=0\tHol2Time1=2359\tHol2Time2=0\tHol2Time3=0\tHol3Time1=2359\tHol3Time2=0\tHol3Time3=0";

bool number(const QByteArray &field, quint64 *out)
{
    bool ok = false;
    *out = field.trimmed().toULongLong(&ok);
    return ok;
}
} // namespace

QList<QByteArray> PaneloWorker::tableLines(const QByteArray &reply) const
{
    QList<QByteArray> out;
    for (const QByteArray &line : reply.split('\n')) {
        QByteArray l = line;
        if (l.endsWith('\r'))
            l.chop(1);
        if (!l.isEmpty())
            out << l;
    }
    return out;
}

QVector<bool> PaneloWorker::setRows(const QString &table, const QList<QByteArray> &rows, QStringList *errors)
{
    constexpr int batch = 100;
    QVector<bool> written(rows.size(), false);
    if (errors)
        *errors = QStringList(rows.size(), QString());
    for (int start = 0; start < rows.size(); start += batch) {
        const QList<QByteArray> part = rows.mid(start, batch);
        if (part.size() > 1 && api->setData(table, part.join("\r\n"), QString())) {
            std::fill(written.begin() + start, written.begin() + start + part.size(), true);
            continue;
        }
        if (part.size() > 1)
            api->getErrors();
        for (int i = 0; i < part.size(); ++i) {
            if (api->needReconnect()) {
                // The connection is gone: what is left waits for the next cycle.
                if (errors)
                    for (int k = start + i; k < rows.size(); ++k)
                        (*errors)[k] = QStringLiteral("not written, the connection to the panel is lost");
                return written;
            }
            written[start + i] = api->setData(table, part.at(i), QString());
            const QStringList e = api->getErrors();
            if (errors && !written[start + i])
                (*errors)[start + i] = e.join(QLatin1Char('\n'));
        }
    }
    return written;
}

QString PaneloWorker::userRowText(const PersonData &p) const
{
    // The card whole from level 3 only, as everywhere in the log.
    return QStringLiteral("Pin=%1\tCardNo=%2\tStartTime=%3\tEndTime=%4")
        .arg(p.pin)
        .arg(Panelo::cardNumber(p.card, debugLevel))
        .arg(p.begin)
        .arg(p.end);
}

void PaneloWorker::checkDeviceTimezone()
{
    if (debugLevel >= 1)
        qDebug("PaneloWorker::checkDeviceTimezone() #%u", workerNo);
    const int n = api->getDataCount(QStringLiteral("timezone"), QString(), QString());
    if (n < 0) {
        qWarning("PaneloWorker::checkDeviceTimezone() #%u - Get Timezone count error: %i", workerNo, n);
        return;
    }
    if (debugLevel >= 2)
        qDebug("PaneloWorker::checkDeviceTimezone() #%u - Timezone count: %i", workerNo, n);
    if (n > 0)
        return;
    if (!api->setData(QStringLiteral("timezone"), QByteArray(kAllDayZone), QString()))
        qWarning("PaneloWorker::checkDeviceTimezone() #%u - Set Timezone FAILED, error: %s", workerNo,
                 qPrintable(api->takeFirstError()));
    else if (debugLevel >= 1)
        qDebug("PaneloWorker::checkDeviceTimezone() #%u - Set Timezone 24/7 SUCCESS", workerNo);
}

bool PaneloWorker::setDeviceTime(const QDateTime &dt)
{
    const QString iso = dt.toString(Qt::ISODate);
    if (debugLevel >= 1)
        qDebug("PaneloWorker::setDeviceTime(%s) #%u", qPrintable(iso), workerNo);
    const bool ok = api->setParam(QStringLiteral("DateTime=%1").arg(encodeDeviceTime(dt)));
    if (!ok)
        qWarning("PaneloWorker: setDeviceTime '%s' FAILED! (worker #%u)", qPrintable(iso), workerNo);
    return ok;
}

bool PaneloWorker::devUpdateParams()
{
    if (debugLevel >= 1)
        qDebug("PaneloWorker::devUpdateParams() #%u", workerNo);
    QStringList pairs;
    for (auto it = device.params.constBegin(); it != device.params.constEnd(); ++it)
        pairs << QStringLiteral("%1=%2").arg(it.key()).arg(it.value().toUInt());
    if (pairs.isEmpty())
        return true;
    if (!api->setParam(pairs.join(QLatin1Char(',')))) {
        qWarning("PaneloWorker::devUpdateParams() #%u - Set params FAILED, error: %s", workerNo,
                 qPrintable(api->takeFirstError()));
        return false;
    }
    return true;
}

bool PaneloWorker::authorizeRow(quint32 pin, quint32 tzId, quint8 doorMask, QByteArray *row)
{
    if (debugLevel >= 1)
        qDebug("PaneloWorker::devSetAuthorize(pin: %u, tzId: %u, auth: %u) #%u", pin, tzId, doorMask, workerNo);
    if (!pin) {
        qWarning("PaneloWorker::devSetAuthorize() #%u - invalid Pin number (%u)!", workerNo, pin);
        return false;
    }
    if (!tzId) {
        qWarning("PaneloWorker::devSetAuthorize() #%u - invalid timezone ID number (%u)!", workerNo, tzId);
        return false;
    }
    if (!doorMask)
        qWarning("PaneloWorker::devSetAuthorize() #%u - invalid authorization (%u)!", workerNo, doorMask);
    *row = QStringLiteral("Pin=%1\tAuthorizeTimezoneId=%2\tAuthorizeDoorId=%3").arg(pin).arg(tzId).arg(doorMask).toLatin1();
    return true;
}

bool PaneloWorker::devSetAuthorize(quint32 pin, quint32 tzId, quint8 doorMask)
{
    QByteArray row;
    if (!authorizeRow(pin, tzId, doorMask, &row))
        return false;
    if (api->setData(QStringLiteral("userauthorize"), row, QString())) {
        if (debugLevel >= 2)
            qDebug("PaneloWorker #%u - set authorize data SUCCESS (data: '%s')!", workerNo, row.constData());
        return true;
    }
    qCritical("PaneloWorker #%u - Set authorize data FAILED (data: '%s')! API ERROR: %s", workerNo, row.constData(),
              qPrintable(api->takeFirstError()));
    return false;
}

bool PaneloWorker::devDeleteAuthorize(quint32 pin, quint32 tzId)
{
    if (debugLevel >= 1)
        qDebug("PaneloWorker::devDeleteAuthorize(pin: %u, tzId: %u) #%u", pin, tzId, workerNo);
    const QString row = QStringLiteral("Pin=%1\tAuthorizeTimezoneId=%2").arg(pin).arg(tzId);
    const bool ok = api->deleteData(QStringLiteral("userauthorize"), row);
    if (!ok)
        qCritical("PaneloWorker::devDeleteAuthorize() #%u - delete authorize data FAILED (data: '%s')!  API ERROR: %s",
                  workerNo, qPrintable(row), qPrintable(api->takeFirstError()));
    return ok;
}

bool PaneloWorker::devUpdateAuthorize(quint32 pin, quint8 doorMask)
{
    if (debugLevel >= 1)
        qDebug("PaneloWorker::devUpdateAuthorize(pin: %u, auth: %u) #%u", pin, doorMask, workerNo);
    const QHash<quint32, quint8> zones = mRepo->authZonesByPin(pin);
    if (zones.isEmpty())
        return false;
    bool result = false;
    for (auto it = zones.constBegin(); it != zones.constEnd(); ++it) {
        const quint8 n = it.value() & doorMask;
        if (it.value() && n) {
            if (!devDeleteAuthorize(pin, it.key()))
                qWarning("PaneloWorker::devUpdateAuthorize() #%u - DELETE userauthorize  (pin: %u, tzId: %u, authDoor: %u) in device FAILED!",
                         workerNo, pin, it.key(), n);
            if (devSetAuthorize(pin, it.key(), n))
                result = true;
            else
                qWarning("PaneloWorker::devUpdateAuthorize() #%u - SET userauthorize (pin: %u, tzId: %u, authDoor: %u) in device FAILED!",
                         workerNo, pin, it.key(), n);
        } else if (devDeleteAuthorize(pin, it.key())) {
            result = true;
        } else {
            qWarning("PaneloWorker::devUpdateAuthorize() #%u - DELETE userauthorize  (pin: %u, tzId: %u, authDoor: %u) in device FAILED!",
                     workerNo, pin, it.key(), n);
        }
    }
    return result;
}

AuthZones PaneloWorker::devLoadUserAuthorize(bool *ok)
{
    if (debugLevel >= 1)
        qDebug("PaneloWorker::devLoadUserAuthorize() #%u", workerNo);
    AuthZones map;
    // `ok` tells a failed read from an empty table; a row that does not parse is skipped alone,
    // so one bad row never stops the rights step of every full synchronisation.
    bool readOk = false;
    const QList<QByteArray> lines =
        tableLines(api->getData(QStringLiteral("userauthorize"), QStringLiteral("*"), QString(), QString(), &readOk));
    for (int i = 0; i < lines.size(); ++i) {
        const QList<QByteArray> f = lines.at(i).split(',');
        if (f.size() < 3) {
            qWarning("PaneloWorker::devLoadUserAuthorize() #%u - invalid row data '%s'!", workerNo, lines.at(i).constData());
            continue;
        }
        if (i == 0)
            continue;
        quint64 pin = 0, zone = 0, mask = 0;
        if (!number(f.at(0), &pin) || !pin)
            continue;
        number(f.at(1), &zone);
        number(f.at(2), &mask);
        if (debugLevel >= 2)
            qInfo("Panelo #%u device userauthorize |%s|", workerNo, lines.at(i).constData());
        addAuthZoneTo(quint32(pin), quint8(mask), quint32(zone), map);
    }
    if (ok)
        *ok = readOk;
    return map;
}

bool PaneloWorker::devSetTimezone(const TimezoneData &z)
{
    if (debugLevel >= 2)
        qDebug("PaneloWorker::devSetTimezone(%s) #%u", qPrintable(Panelo::timezoneText(z)), workerNo);
    if (!z.tzId)
        return false;
    // dayTimes run Monday .. Sunday, the panel's columns Sunday .. Saturday.
    const QByteArray row = QStringLiteral("TimezoneId=%1\tSunTime1=%2\tMonTime1=%3\tTueTime1=%4\tWedTime1=%5\tThuTime1=%6\t"
                                          "FriTime1=%7\tSatTime1=%8")
                               .arg(z.tzId).arg(z.dayTimes[6]).arg(z.dayTimes[0]).arg(z.dayTimes[1])
                               .arg(z.dayTimes[2]).arg(z.dayTimes[3]).arg(z.dayTimes[4]).arg(z.dayTimes[5])
                               .toLatin1();
    const bool ok = api->setData(QStringLiteral("timezone"), row, QString());
    if (!ok)
        qWarning("PaneloWorker::devSetTimezone(%s) #%u - Set Timezone FAILED, error: %s",
                 qPrintable(Panelo::timezoneText(z)), workerNo, qPrintable(api->takeFirstError()));
    return ok;
}

bool PaneloWorker::devDeleteTimezone(quint32 tzId)
{
    if (debugLevel >= 2)
        qDebug("PaneloWorker::devDeleteTimezone(%u) #%u", tzId, workerNo);
    const bool ok = api->deleteData(QStringLiteral("timezone"), QStringLiteral("TimezoneId=%1").arg(tzId));
    if (!ok)
        qWarning("PaneloWorker::devDeleteTimezone(%u) #%u - delete DATA from device FAILED! Error: %s", tzId, workerNo,
                 qPrintable(api->takeFirstError()));
    return ok;
}

bool PaneloWorker::devTimezoneIsUsed(quint32 tzId)
{
    if (debugLevel >= 2)
        qDebug("PaneloWorker::devTimezoneIsUsed(%u) #%u", tzId, workerNo);
    const QByteArray r = api->getData(QStringLiteral("userauthorize"), QStringLiteral("*"),
                                      QStringLiteral("AuthorizeTimezoneId=%1").arg(tzId), QString());
    return tableLines(r).size() > 1;
}

QVector<TimezoneData> PaneloWorker::devLoadTimezones(const QString &filter, bool *ok)
{
    if (debugLevel >= 1)
        qDebug("PaneloWorker::devLoadTimezones(filter: '%s') #%u", qPrintable(filter), workerNo);
    QVector<TimezoneData> out;
    bool readOk = false;
    const QList<QByteArray> lines =
        tableLines(api->getData(QStringLiteral("timezone"), QStringLiteral("*"), filter, QString(), &readOk));
    for (int i = 0; i < lines.size(); ++i) {
        const QList<QByteArray> f = lines.at(i).split(',');
        // Skipped alone: `ok` reports only the read, or one short row would stop the zones step.
        if (f.size() < 30) {
            qWarning("PaneloWorker::devLoadTimezones() #%u - invalid row data '%s'!", workerNo, lines.at(i).constData());
            continue;
        }
        if (i == 0)
            continue;
        quint64 tz = 0;
        if (!number(f.at(0), &tz) || tz == 0)
            continue;
        TimezoneData z;
        z.tzId = quint32(tz);
        z.zid = z.tzId > 1 ? z.tzId - 1 : 0;
        const int cols[7] = {4, 7, 10, 13, 16, 19, 1};
        for (int d = 0; d < 7; ++d) {
            quint64 v = 0;
            number(f.at(cols[d]), &v);
            z.dayTimes[d] = quint32(v);
            if (v) {
                z.days |= 1u << d;
                const quint32 start = quint32(v / 65536), end = quint32(v % 65536);
                z.from_time = (start / 100) * 3600 + (start % 100) * 60;
                z.to_time = (end / 100) * 3600 + (end % 100) * 60;
            }
        }
        if (debugLevel >= 2)
            qInfo("Panelo #%u device timezone |%s|", workerNo, qPrintable(Panelo::timezoneText(z)));
        out << z;
    }
    if (ok)
        *ok = readOk;
    return out;
}

int PaneloWorker::devAddUsers(const QList<PersonData> &list)
{
    if (debugLevel >= 1)
        qDebug("PaneloWorker::devAddUsers(%i) #%u", int(list.size()), workerNo);
    quint32 next = mRepo->maxPin();
    QList<PersonData> people;
    QList<QByteArray> rows;
    for (PersonData p : list) {
        if (!p.card) {
            qWarning("PaneloWorker::devAddUsers() #%u - cannot add user without card! (user data:'%s') Operation canceled.",
                     workerNo, qPrintable(Panelo::personText(p, debugLevel)));
            continue;
        }
        if (!p.pin)
            p.pin = ++next;
        people << p;
        rows << QStringLiteral("Pin=%1\tCardNo=%2\tStartTime=%3\tEndTime=%4").arg(p.pin).arg(p.card).arg(p.begin).arg(p.end).toLatin1();
    }
    QStringList errors;
    const QVector<bool> written = setRows(QStringLiteral("user"), rows, &errors);
    int result = -1;
    for (int i = 0; i < people.size(); ++i) {
        if (!written.at(i)) {
            qCritical("PaneloWorker::devAddUsers() #%u - ADD user '%s' to device failed! Error(s): %s", workerNo,
                      qPrintable(userRowText(people.at(i))), qPrintable(errors.value(i)));
            continue;
        }
        updateAuthorizeStack.insert(people.at(i).uid);
        mRepo->setPerson(people.at(i).pin, people.at(i).card);
        result = i + 1;
    }
    return result;
}

QList<PersonData> PaneloWorker::devLoadUsers(const QString &filter, bool *ok)
{
    if (debugLevel >= 1)
        qDebug("PaneloWorker::devLoadUsers(filter: '%s') #%u", debugLevel >= 3 ? qPrintable(filter) : "<filter>", workerNo);
    // `ok` tells a failed read from an empty table. Rows that do not parse are skipped one by one
    // and non-numbers read as 0: a single bad row must not stop the people step of every full
    // synchronisation.
    bool readOk = true;
    if (filter.isEmpty()) {
        userDoorMap.clear();
        bool authOk = false;
        const QList<QByteArray> lines = tableLines(
            api->getData(QStringLiteral("userauthorize"), QStringLiteral("*"), QString(), QString(), &authOk));
        readOk = authOk;
        for (const QByteArray &line : lines) {
            const QList<QByteArray> f = line.split(',');
            if (f.size() < 3) {
                qWarning("PaneloWorker::devLoadUsers() #%u - invalid userauthorize row data '%s'!", workerNo,
                         line.constData());
                continue;
            }
            quint64 mask = 0, pin = 0, zone = 0;
            if (!number(f.at(2), &mask)) {
                if (debugLevel >= 2)
                    qInfo("Panelo #%u userauthorize's HEAD |%s|", workerNo, line.constData());
                continue;
            }
            number(f.at(0), &pin);
            number(f.at(1), &zone);
            if (debugLevel >= 2)
                qInfo("Panelo #%u UserAuthorize        |%s| => Pin: %u, TimezoneId: %u, AuthDoor: %u", workerNo,
                      line.constData(), quint32(pin), quint32(zone), quint32(quint8(mask)));
            userDoorMap.insert(quint32(pin), quint8(mask));
        }
    }
    bool userOk = false;
    const QList<QByteArray> lines =
        tableLines(api->getData(QStringLiteral("user"), QStringLiteral("*"), filter, QString(), &userOk));
    readOk = readOk && userOk;
    QList<PersonData> out;
    for (int i = 0; i < lines.size(); ++i) {
        const QByteArray &line = lines.at(i);
        // A row holds a card: shown whole from level 3 only.
        const char *shown = debugLevel >= 3 || i == 0 ? line.constData() : "<user row>";
        const QList<QByteArray> f = line.split(',');
        if (f.size() < 7) {
            qWarning("PaneloWorker::devLoadUsers() #%u - invalid row data '%s'!", workerNo, shown);
            continue;
        }
        quint64 pin = 0;
        if (!number(f.at(1), &pin)) {
            if (debugLevel >= 2)
                qInfo("Panelo #%u user's HEAD |%s|", workerNo, shown);
            continue;
        }
        quint64 card = 0, start = 0, end = 0;
        number(f.at(0), &card);
        number(f.at(4), &start);
        number(f.at(5), &end);
        PersonData p;
        p.pin = quint32(pin);
        p.card = card;
        p.begin = quint32(start);
        p.end = quint32(end);
        p.authDoor = userDoorMap.value(p.pin);
        if (debugLevel >= 2)
            qInfo("Panelo #%u User |%s| => pin: %u, card: %s, start: %u, end: %u, authDoor: %u", workerNo, shown, p.pin,
                  qPrintable(Panelo::cardText(p.card, debugLevel)), p.begin, p.end, p.authDoor);
        if (p.pin && p.card)
            out << p;
    }
    if (ok)
        *ok = readOk;
    return out;
}

bool PaneloWorker::devDeleteUser(quint32 pin)
{
    if (debugLevel >= 1)
        qDebug("PaneloWorker::devDeleteUser(%u) #%u", pin, workerNo);
    if (!api->deleteData(QStringLiteral("userauthorize"), QStringLiteral("Pin=%1").arg(pin)))
        qWarning("PaneloWorker::devDeleteUser() #%u - delete from 'userauthorize' in device failed! Error(s): %s",
                 workerNo, qPrintable(api->getErrors().join(QLatin1Char('\n'))));
    if (!api->deleteData(QStringLiteral("user"), QStringLiteral("Pin=%1").arg(pin))) {
        qCritical("PaneloWorker::devDeleteUser() #%u - delete user from device failed! Error(s): %s", workerNo,
                  qPrintable(api->getErrors().join(QLatin1Char('\n'))));
        return false;
    }
    return true;
}

int PaneloWorker::devDeleteUsers(const QList<QPair<quint32, quint64>> &pins)
{
    if (debugLevel >= 1)
        qDebug("PaneloWorker::devDeleteUsers(%i) #%u", int(pins.size()), workerNo);
    int count = 0, result = -1;
    for (const auto &e : pins) {
        if (!e.first)
            continue;
        ++count;
        if (devDeleteUser(e.first))
            result = count;
        else
            qCritical("PaneloWorker::devDeleteUsers() #%u - delete user (Pin=%u\tCardNo=%s) from device failed! Error(s): %s",
                      workerNo, e.first, qPrintable(Panelo::cardNumber(e.second, debugLevel)),
                      qPrintable(api->getErrors().join(QLatin1Char('\n'))));
    }
    return result;
}

bool PaneloWorker::devDeleteCard(quint64 card)
{
    if (debugLevel >= 1)
        qDebug("PaneloWorker::devDeleteCard(%s) #%u", qPrintable(Panelo::cardNumber(card, debugLevel)), workerNo);
    if (!api->deleteData(QStringLiteral("user"), QStringLiteral("CardNo=%1").arg(card))) {
        qCritical("PaneloWorker::devDeleteCard() #%u - delete user from device failed! Error(s): %s", workerNo,
                  qPrintable(api->getErrors().join(QLatin1Char('\n'))));
        return false;
    }
    return true;
}

const ReaderSetting *PaneloWorker::reader(quint8 door, quint8 inOut) const
{
    if (door < 1 || door > 4)
        return nullptr;
    if (device.doorCount >= 4)
        return &device.readers[door - 1];
    if (door > 2)
        return nullptr;
    const int index = (door == 1 ? 0 : 2) + (inOut ? 1 : 0);
    return &device.readers[index];
}

quint16 PaneloWorker::readerInterruptionId(quint8 door, quint8 inOut) const
{
    const ReaderSetting *r = reader(door, inOut);
    return r ? r->intId : 0;
}

quint8 PaneloWorker::readerInterruptionType(quint8 door, quint8 inOut) const
{
    const ReaderSetting *r = reader(door, inOut);
    return r ? r->intT : 0;
}
