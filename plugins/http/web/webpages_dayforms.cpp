// The day detail's forms: passages and interruption records added, corrected and deleted by an
// administrator responsible for the person.
#include "webworker.h"

#include <algorithm>

#include "alldayrule.h"
#include "dbhelper.h"
#include "dbloaders.h"
#include "funds/fundsrepository.h"
#include "ikalvetplugin.h"
#include "timehelpers.h"
#include "webcommon.h"

#include <QDateTime>
#include <QDebug>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <memory>

// Lets an administrator add, correct and delete the passages (rows of inters_data) and
// interruption records (rows of atten_data) of the person in currentUid, through HTML forms below
// the day page. routeDayForms() reads action, kind and id from the path, checks right and day
// locks, and has a form built from the stored or posted values. The process handlers take the
// post: they check person and right, parse the fields, check the locks of the days concerned,
// write through the db methods and finally mark the person's attendance for recalculation. The db
// methods report through lastSaveError and lastSaveKept, which a handler reads before the next
// write. Inside a transaction, notifications are held back until the commit or dropped with the
// rollback.
IKalvetPlugin *webKalvetPlugin();
void webLockDbHelper(const QSqlDatabase &db);
void webUnlockDbHelper();

namespace {

// Holds the DBHelper lock for the enclosing block and gives it back on each way out, early returns
// included. The static DBHelper calls below are made inside such a block, kept as short as the
// calls themselves. It must not be copied, since the copy's destructor would unlock a second time.
struct DbHelperLock
{
    explicit DbHelperLock(const QSqlDatabase &db) { webLockDbHelper(db); }
    ~DbHelperLock() { webUnlockDbHelper(); }
};

// A time of day as the forms' time fields post it (H:MM or H:MM:SS), in seconds; -1 for
// anything else, an empty field too.
int postedClock(const QString &text)
{
    // The expression is static, so it is compiled once. It checks just the shape of the text;
    // hours above 23 and minutes or seconds above 59 pass it and are refused by the range test
    // below.
    static const QRegularExpression re(QStringLiteral("^(\\d{1,2}):(\\d{2})(?::(\\d{2}))?$"));
    const QRegularExpressionMatch m = re.match(text.trimmed());
    if (!m.hasMatch())
        return -1;
    // Without seconds the third capture is empty and toInt() makes it 0. "8:05" gives 8 * 3600 + 5
    // * 60 = 29100, while "24:00" fits the pattern but gives -1.
    const int h = m.captured(1).toInt(), min = m.captured(2).toInt(), sec = m.captured(3).toInt();
    return h < 24 && min < 60 && sec < 60 ? h * 3600 + min * 60 + sec : -1;
}

// A record number of a form: empty is 0 (a new record); false for text that is no number.
bool postedId(const QString &text, uint *id)
{
    // Stays true for empty text, because toUInt() is then not called. Text such as "-5" or "12a"
    // clears it and leaves *id at 0, so a caller has to look at the result before it takes 0 for a
    // new record.
    bool ok = true;
    *id = text.isEmpty() ? 0 : text.toUInt(&ok);
    return ok;
}

} // namespace

// One rule for showing a form (routeDayForms) and for accepting its post (checkDayPost), so the
// two can't drift apart. A system administrator needs neither the status nor the bit nor the
// person's assignment, but still a valid administrator session.
bool WebWorker::mayEditDay() const
{
    // Status 2 and the attendance bit, for one of the administrator's people.
    return session.isValid() && session.isAdmin
           && (admin.isSystemAdmin() || (admin.status >= 2 && (admin.perms & 2) && checkCurAdminUid(currentUid)));
}

QString WebWorker::dayPagePath() const
{
    // The day is taken from the request path as it came, and is empty when the path is shorter.
    // The result is not escaped: the callers pass it through Web::esc() before it goes into
    // markup.
    return pathPrefix + QStringLiteral("/tarvo/attendance/detail/") + parts.value(3);
}

// ---------------------------------------------------------------------------------------------
// Records

QVariantMap WebWorker::dbGetEntrance(uint id)
{
    if (debugLevel > 1)
        qDebug("WebWorker::dbGetEntrance(%u)", id);
    // Stays empty when the query fails, the row is deleted or it belongs to another person.
    // Callers test isEmpty() or compare the id, and can't tell these cases apart from the map.
    QVariantMap out;
    QSqlQuery q(db);
    // The left join keeps a passage whose type has no row in inters; its name is then empty. The
    // uid condition ties the id, which comes from a path or a form, to the person of the page.
    q.prepare(QStringLiteral("SELECT d.id, d.uid, d.iid, d.`date`, d.type, d.aid, d.tid, i.name, d.latitude, d.longitude, d.photo "
                             "FROM inters_data d LEFT JOIN inters i USING(iid) WHERE d.del = 0 AND d.id = :id AND d.uid = :uid LIMIT 1"));
    q.bindValue(QStringLiteral(":id"), id);
    q.bindValue(QStringLiteral(":uid"), currentUid);
    if (!q.exec()) {
        qCritical().noquote() << "WebWorker::dbGetEntrance() - SQL ERROR:" << q.lastError().text();
        return out;
    }
    if (!q.next())
        return out;
    // These names follow the first seven columns of the SELECT by position, so a column added or
    // moved there has to be matched here, and in the indexes 7 to 10 below.
    const char *keys[] = {"id", "uid", "iid", "date", "type", "aid", "tid"};
    for (int i = 0; i < 7; ++i)
        out.insert(QString::fromLatin1(keys[i]), q.value(i).toUInt());
    out.insert(QStringLiteral("name"), q.value(7).toString());
    // Position and photo stay raw variants, so a NULL column remains a null value and does not
    // turn into 0 or an empty text.
    out.insert(QStringLiteral("latitude"), q.value(8));
    out.insert(QStringLiteral("longitude"), q.value(9));
    out.insert(QStringLiteral("photo"), q.value(10));
    return out;
}

// Loads a live interruption record of the page's person, or an empty map as dbGetEntrance() does.
// The length is returned under the key "durat", while dbSaveADR() expects "duration", so this map
// can't be handed to the save as it is.
QVariantMap WebWorker::dbGetADR(uint id)
{
    if (debugLevel > 1)
        qDebug("WebWorker::dbGetADR(%u)", id);
    QVariantMap out;
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT ad.id, ad.iid, ad.`from`, ad.duration, ad.man, i.name, ad.uid, ad.`lock` FROM atten_data ad "
                             "LEFT JOIN inters i USING(iid) WHERE ad.del = 0 AND ad.id = :id AND ad.uid = :uid LIMIT 1"));
    q.bindValue(QStringLiteral(":id"), id);
    q.bindValue(QStringLiteral(":uid"), currentUid);
    if (!q.exec()) {
        qCritical().noquote() << "WebWorker::dbGetADR() - SQL ERROR:" << q.lastError().text();
        return out;
    }
    if (!q.next())
        return out;
    const uint iid = q.value(1).toUInt();
    out.insert(QStringLiteral("id"), q.value(0).toUInt());
    out.insert(QStringLiteral("iid"), iid);
    out.insert(QStringLiteral("from"), q.value(2).toUInt());
    out.insert(QStringLiteral("durat"), q.value(3).toUInt());
    out.insert(QStringLiteral("man"), q.value(4).toBool());
    // Codes from 1000 up take their names from pseudoName(); the joined name serves the types
    // below that.
    out.insert(QStringLiteral("name"), iid < 1000 ? q.value(5).toString() : pseudoName(iid));
    out.insert(QStringLiteral("uid"), q.value(6).toUInt());
    out.insert(QStringLiteral("lock"), q.value(7).toBool());
    return out;
}

QString pseudoInterName(uint code, const QTranslator *translator)
{
    const char *name = nullptr;
    switch (code) {
    case 1000: name = QT_TRANSLATE_NOOP("WebWorker", "neuznané"); break;
    case 1001: name = QT_TRANSLATE_NOOP("WebWorker", "zaokrúhlenie"); break;
    case 1002: name = QT_TRANSLATE_NOOP("WebWorker", "penalizácia"); break;
    case 1003: name = QT_TRANSLATE_NOOP("WebWorker", "posun"); break;
    default: return QStringLiteral("???");
    }
    // translate() returns an empty text when it has no entry, and the Slovak source is then used,
    // so a gap in a translation never leaves the name blank. The literals are UTF-8, hence
    // fromUtf8().
    const QString translated = translator ? translator->translate("WebWorker", name) : QString();
    return translated.isEmpty() ? QString::fromUtf8(name) : translated;
}

QString WebWorker::pseudoName(uint iid) const
{
    // The source texts are Slovak already, so for that language no translator is passed.
    return pseudoInterName(iid, language == QLatin1String("SK") ? nullptr : &translator);
}

// An unknown type and a failed query both give an empty string; just the failure is logged. The
// codes from 1000 up get no special names here, unlike in dbGetADR().
QString WebWorker::dbGetInter(uint iid)
{
    if (debugLevel > 1)
        qDebug("WebWorker::dbGetInter(%u)", iid);
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT name FROM inters WHERE iid = :iid LIMIT 1"));
    q.bindValue(QStringLiteral(":iid"), iid);
    if (!q.exec()) {
        qCritical().noquote() << "WebWorker::dbGetInter() - SQL ERROR:" << q.lastError().text();
        return QString();
    }
    return q.next() ? q.value(0).toString() : QString();
}

// The value steers how processInterForm() computes an all-day record: 2 takes the shift's fund, 1
// its fixed window, anything else the group's reference fund first. A missing row or a failed
// query gives 0 and so falls into that last case.
uint WebWorker::dbGetInterAttrDurat(uint iid)
{
    if (debugLevel > 1)
        qDebug("WebWorker::dbGetInterAttrDurat(%u)", iid);
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT durat FROM inters WHERE iid = :iid LIMIT 1"));
    q.bindValue(QStringLiteral(":iid"), iid);
    if (!q.exec()) {
        qCritical().noquote() << "WebWorker::dbGetInterAttrDurat() - SQL ERROR:" << q.lastError().text();
        return 0;
    }
    return q.next() ? q.value(0).toUInt() : 0;
}

// ---------------------------------------------------------------------------------------------
// Passages

bool WebWorker::dbSaveEntrance(QVariantMap &e)
{
    // A key the map lacks reads as 0. That is how a map without "id" becomes an insert below.
    const auto u = [&e](const char *key) { return e.value(QLatin1String(key)).toUInt(); };
    if (debugLevel > 1)
        qDebug("WebWorker::dbSaveEntrance(id: %u, iid: %u, type: %u, date: %u, uid: %u, tid: %u, aid: %u)", u("id"), u("iid"),
               u("type"), u("date"), u("uid"), u("tid"), u("aid"));
    // Both results are cleared on entry, so what the caller reads afterwards belongs to this call
    // and not to an earlier attempt.
    lastSaveError = QSqlError();
    lastSaveKept = false;
    // The columns a passage is written with; the map's keys name them (in key order).
    static const QStringList columns = {QStringLiteral("aid"), QStringLiteral("created"), QStringLiteral("date"),
                                        QStringLiteral("del"), QStringLiteral("description"), QStringLiteral("iid"),
                                        QStringLiteral("latitude"), QStringLiteral("longitude"), QStringLiteral("photo"),
                                        QStringLiteral("tid"), QStringLiteral("type"), QStringLiteral("uid")};
    QStringList assignments;
    QStringList duplicates;
    for (auto it = e.constBegin(); it != e.constEnd(); ++it) {
        // The key names become part of the SQL text, so nothing but the listed columns may pass.
        // Other keys, such as "name" from dbGetEntrance(), are skipped without an error.
        if (it.key() == QLatin1String("id") || !columns.contains(it.key()))
            continue;
        // Both fragments come from the same key: "iid" gives `iid` = :iid for the update and
        // `iid`=VALUES(`iid`) for the upsert. A column the map does not hold is therefore left as
        // stored in either case.
        assignments << QStringLiteral("`%1` = :%1").arg(it.key());
        duplicates << QStringLiteral("`%1`=VALUES(`%1`)").arg(it.key());
    }
    QSqlQuery q(db);
    bool result = false;
    if (u("id")) {
        const QString sql = QStringLiteral("UPDATE inters_data SET %1 WHERE id = :id").arg(assignments.join(QStringLiteral(", ")));
        q.prepare(sql);
        // Binds with the same filter that built the assignments; a change to one loop needs the
        // same change in the other, or placeholders and values no longer match.
        for (auto it = e.constBegin(); it != e.constEnd(); ++it)
            if (it.key() != QLatin1String("id") && columns.contains(it.key()))
                q.bindValue(QLatin1Char(':') + it.key(), it.value());
        q.bindValue(QStringLiteral(":id"), u("id"));
        if (!q.exec()) {
            lastSaveError = q.lastError();
            // A deadlock or lock timeout beside the service's calculation is tried again by the caller.
            if (isRetryable(lastSaveError))
                qWarning().noquote() << "WebWorker::dbSaveEntrance() SQL error, tried again:" << q.lastError().text();
            else
                qCritical().noquote() << "WebWorker::dbSaveEntrance() SQl ERROR:" << q.lastError().text() << "\nSQL:" << sql;
            return false;
        }
        // An update that changes no row returns false with lastSaveError still empty, so the
        // caller sees a failure without an SQL error.
        result = q.numRowsAffected() > 0;
    } else {
        // A row that meets the unique key of an earlier one names that row.
        duplicates.prepend(QStringLiteral("id = LAST_INSERT_ID(id)"));
        // Unlike the update, the insert names a fixed set of columns, with del written as 0. The
        // part after ON DUPLICATE KEY UPDATE sets just the columns the map held when the list was
        // built.
        const QString sql = QStringLiteral("INSERT INTO inters_data (uid, iid, type, `date`, created, description, tid, del, aid, "
                                           "latitude, longitude, photo) VALUES(:uid, :iid, :type, :date, :created, :desc, :tid, 0, "
                                           ":aid, :latitude, :longitude, :photo)  ON DUPLICATE KEY UPDATE %1")
                                .arg(duplicates.join(QStringLiteral(", ")));
        if (!q.prepare(sql)) {
            lastSaveError = q.lastError();
            qCritical().noquote() << "WebWorker::dbSaveEntrance() Prepare failed! ERROR:" << q.lastError().text() << "\nSQL:" << sql;
            return false;
        }
        // Added after the duplicate list was built, so a stored row that the upsert meets keeps
        // its own creation time unless the caller passed one. With the new time in that list,
        // repeating a passage in a later second would change the row. The caller's map is changed
        // here too.
        if (!e.contains(QStringLiteral("created")))
            e.insert(QStringLiteral("created"), uint(nowSecs()));
        // Keys the map lacks are bound as 0; processEntranceForm(), for one, passes no "tid".
        for (const char *key : {"uid", "iid", "type", "date", "created", "tid", "aid"})
            q.bindValue(QLatin1Char(':') + QLatin1String(key), u(key));
        const auto asStored = [&e](const char *key, QMetaType::Type type) {
            // A value the map lacks is bound as a NULL of the column's type. The column then holds
            // NULL and not a made-up position, text or photo.
            const QVariant v = e.value(QLatin1String(key));
            return v.isValid() ? v : QVariant(QMetaType(type));
        };
        q.bindValue(QStringLiteral(":desc"), asStored("description", QMetaType::QString));
        q.bindValue(QStringLiteral(":latitude"), asStored("latitude", QMetaType::Double));
        q.bindValue(QStringLiteral(":longitude"), asStored("longitude", QMetaType::Double));
        q.bindValue(QStringLiteral(":photo"), asStored("photo", QMetaType::QByteArray));
        if (!q.exec()) {
            lastSaveError = q.lastError();
            // A deadlock or lock timeout beside the service's calculation is tried again by the caller.
            if (isRetryable(lastSaveError))
                qWarning().noquote() << "WebWorker::dbSaveEntrance() SQL error, tried again:" << q.lastError().text();
            else
                qCritical().noquote() << "WebWorker::dbSaveEntrance() SQl ERROR:" << q.lastError().text() << "\nSQL:" << sql;
            return false;
        }
        uint id = q.lastInsertId().toUInt();
        // One row for a new passage; the stored one gives 0, or 2 when the update trigger renewed
        // its stamp (a later second than its insert).
        const int affected = q.numRowsAffected();
        // processEntranceForm() reads this to answer that the passage is already there in place of
        // reporting a new one.
        lastSaveKept = affected == 0 || affected == 2;
        if (!id) {
            // The same passage again (a second click within its second) changes no row, and the
            // server names no id: the stored row is the passage.
            QSqlQuery same(db);
            // Looks the row up by the values just sent. When this query fails or finds nothing, id
            // stays 0 and the save returns false, again with no error in lastSaveError.
            same.prepare(QStringLiteral("SELECT id FROM inters_data WHERE uid = :uid AND iid = :iid AND type = :type AND aid = :aid "
                                        "AND tid = :tid AND `date` = :date AND del = 0"));
            for (const char *key : {"uid", "iid", "type", "aid", "tid", "date"})
                same.bindValue(QLatin1Char(':') + QLatin1String(key), u(key));
            if (same.exec() && same.next())
                id = same.value(0).toUInt();
        }
        if (id)
            e.insert(QStringLiteral("id"), id);
        result = id != 0;
    }
    // The id is read from the map again here, so after an insert it is that of the row just
    // written. A passage with a photo is announced with flags 3, one without with 2.
    notifyRecord(QStringLiteral("inters_data"), u("id"), e.value(QStringLiteral("photo")).toByteArray().isEmpty() ? 2 : 3);
    return result;
}

// True means that the statement ran, not that a row was changed; processEntranceForm() has locked
// the live row beforehand and can rely on that. A failure is left in lastSaveError, which is not
// cleared here, so the caller clears it first. No notification is sent, as the replacing passage
// sends its own.
bool WebWorker::dbDeleteEntrance(uint id, bool realDelete)
{
    if (debugLevel > 1)
        qDebug("WebWorker::dbDeleteEntrance(%u, realDelete: %s)", id, realDelete ? "YES" : "NO");
    QSqlQuery q(db);
    // The soft delete takes just a live row, while the real one takes the row whatever its del
    // value is.
    const QString sql = realDelete ? QStringLiteral("DELETE FROM inters_data WHERE id = :id AND uid = :uid")
                                   : QStringLiteral("UPDATE inters_data SET del = 1 WHERE id = :id AND uid = :uid AND del = 0");
    q.prepare(sql);
    q.bindValue(QStringLiteral(":id"), id);
    q.bindValue(QStringLiteral(":uid"), currentUid);
    if (!q.exec()) {
        lastSaveError = q.lastError();
        qCritical().noquote() << "WebWorker::dbDeleteEntrance() SQl ERROR:" << q.lastError().text() << "\nSQL:" << sql;
        return false;
    }
    return true;
}

// Deletes a passage on its own, outside a transaction, and notes the administrator in aid. Unlike
// dbDeleteEntrance() it needs a changed row to return true, so a passage already deleted by
// someone else gives false.
bool WebWorker::dbDelEntrance(uint id)
{
    if (debugLevel > 1)
        qDebug("WebWorker::dbDelEntrance(%u)", id);
    QSqlQuery q(db);
    q.prepare(QStringLiteral("UPDATE inters_data SET del = 1, aid = :aid WHERE id = :id AND uid = :uid AND del = 0"));
    q.bindValue(QStringLiteral(":aid"), session.isAdmin ? admin.aid : 0);
    q.bindValue(QStringLiteral(":id"), id);
    q.bindValue(QStringLiteral(":uid"), currentUid);
    bool ok = false;
    // The passage's triggers meet the service's calculation of the person: a deadlock or lock
    // timeout is tried again.
    for (int attempt = 0; attempt < 3; ++attempt) {
        // The bound values stay with the prepared query, so a further attempt just runs it again.
        // An attempt without a changed row is no success, even if the statement itself went
        // through.
        ok = q.exec() && q.numRowsAffected() > 0;
        if (ok || !isRetryable(q.lastError()))
            break;
        qWarning("WebWorker::dbDelEntrance(%u) - tried again after: %s", id, qPrintable(q.lastError().text()));
    }
    // The clash is recognised by the server's message text. It arises because setting del and aid
    // can give this row the same unique key as a row deleted earlier.
    if (!ok && q.lastError().text().contains(QLatin1String("Duplicate entry"))) {
        // A deleted twin under the same key: the row goes for good.
        QSqlQuery d(db);
        d.prepare(QStringLiteral("DELETE FROM inters_data WHERE id = :id AND uid = :uid AND del = 0"));
        d.bindValue(QStringLiteral(":id"), id);
        d.bindValue(QStringLiteral(":uid"), currentUid);
        ok = d.exec() && d.numRowsAffected() > 0;
        if (!ok && d.lastError().isValid())
            qCritical().noquote() << "WebWorker::dbDelEntrance() - SQL ERROR:" << d.lastError().text();
    } else if (!ok && q.lastError().isValid()) {
        qCritical().noquote() << "WebWorker::dbDelEntrance() - SQL ERROR:" << q.lastError().text();
    }
    // "atten_data": the service queues no job for a deleted row; the caller's marks recalculate.
    if (ok)
        notifyRecord(QStringLiteral("atten_data"), id, 2);
    return ok;
}

void WebWorker::notifyRecord(const QString &table, uint id, uchar flags)
{
    // Within a transaction the record may still be rolled back, and an announcement once emitted
    // can't be taken back. The entry is therefore kept with its table, id and flags until
    // releaseNotifications().
    if (holdNotifications)
        heldNotifications.append({table, id, flags});
    else
        emit recordCreated(table, id, tenantToken, flags);
}

// Ends the holding begun with holdNotifications = true: true is passed after a successful commit,
// false after a rollback, which drops the entries. A transaction that leaves without this call
// would keep later, unrelated notifications in the list.
void WebWorker::releaseNotifications(bool send)
{
    holdNotifications = false;
    // The flag is reset and the list emptied before the first signal goes out, so a slot that
    // causes another notification meets a clean state and nothing is sent twice.
    const QList<HeldNotification> held = heldNotifications;
    heldNotifications.clear();
    if (send)
        for (const HeldNotification &n : held)
            emit recordCreated(n.table, n.id, tenantToken, n.flags);
}

QString WebWorker::entranceText(const QVariantMap &e) const
{
    const uint type = e.value(QStringLiteral("type")).toUInt();
    // The word stays empty when the map has no type or one other than 0 (leaving) and 1
    // (arriving).
    const QString word = !e.contains(QStringLiteral("type")) ? QString() : type == 0 ? t("odchod") : type == 1 ? t("príchod") : QString();
    // All three texts go in with one arg() call, so a "%2" inside a type's name is not taken for a
    // placeholder. An empty map gives no date, where a missing value would otherwise read as 1970.
    // The text is plain; callers escape it.
    return QStringLiteral("%1 %2 %3")
        .arg(e.value(QStringLiteral("name")).toString(), word,
             e.isEmpty() ? QString()
                         : QDateTime::fromSecsSinceEpoch(e.value(QStringLiteral("date")).toLongLong()).toString(QStringLiteral("d. M. yyyy h:mm")));
}

// Describes a record as dbGetADR() returns it, with the length under "durat". The text is not
// escaped, because the type's name comes from the database and the callers escape the whole.
QString WebWorker::adrText(const QVariantMap &r) const
{
    if (r.isEmpty())
        return QString();
    const qint64 from = r.value(QStringLiteral("from")).toLongLong();
    const qint64 durat = r.value(QStringLiteral("durat")).toLongLong();
    // The end shows its time without a date. A record from 22:00 that lasts 14400 seconds reads
    // "22:00-02:00", though it ends on the next day.
    return QStringLiteral("%1 %2-%3 (%4)")
        .arg(r.value(QStringLiteral("name")).toString(),
             QDateTime::fromSecsSinceEpoch(from).toString(QStringLiteral("d. M. yyyy hh:mm")),
             QDateTime::fromSecsSinceEpoch(from + durat).toString(QStringLiteral("hh:mm")),
             // Wrapped at whole days; with seconds when the request shows them.
             secsToTimeString(durat, showSecs ? 3 : 2, true));
}

// The option values 0 and 1 are what processEntranceForm() accepts as type. With -1, the new
// form's start value, no option is marked and the browser shows the first one.
QString WebWorker::htmlEntranceTypeSelect(int type) const
{
    QString out = QStringLiteral("<select class=\"form-control\" name=\"type\" required>");
    for (int i = 0; i < 2; ++i)
        out += QStringLiteral("      <option value=\"%1\" %2>%3</option>\n")
                   .arg(i).arg(i == type ? QStringLiteral("selected") : QString(), i == 0 ? t("Odchod") : t("Príchod"));
    return out + QStringLiteral("</select>");
}

// The upsert returns the id of the row it met, so that every write names its row.
bool WebWorker::dbSaveADR(QVariantMap &adr)
{
    // An id of 0 or none means a new record. On success the map holds the id of the row written,
    // whichever branch ran.
    const uint id = adr.value(QStringLiteral("id")).toUInt();
    if (debugLevel > 1)
        qDebug("WebWorker::dbSaveADR(id: %u, iid: %u, from: %u, durat: %u, uid: %u, man: %u, del: %u)", id,
               adr.value(QStringLiteral("iid")).toUInt(), adr.value(QStringLiteral("from")).toUInt(),
               adr.value(QStringLiteral("duration")).toUInt(), currentUid, adr.value(QStringLiteral("man")).toUInt(),
               adr.value(QStringLiteral("del")).toUInt());
    QSqlQuery q(db);
    if (id) {
        // Only a live, unlocked row of the page's person is changed.
        QStringList sets;
        // Remembers which placeholders the statement got, so that the values bound below match
        // them exactly.
        QStringList keys;
        for (auto it = adr.constBegin(); it != adr.constEnd(); ++it) {
            // Other keys, such as id, uid or del, are ignored here. processInterForm() relies on
            // the update touching just what the map holds: an edited record with no times in the
            // map keeps its stored ones.
            static const QStringList allowed = {QStringLiteral("iid"), QStringLiteral("from"), QStringLiteral("duration"),
                                                QStringLiteral("man")};
            if (!allowed.contains(it.key()))
                continue;
            sets << QStringLiteral("`%1` = :%1").arg(it.key());
            keys << it.key();
        }
        q.prepare(QStringLiteral("UPDATE atten_data SET %1 WHERE id = :id AND uid = :uid AND `lock` = 0 AND del = 0").arg(sets.join(QStringLiteral(", "))));
        for (const QString &k : keys)
            q.bindValue(QLatin1Char(':') + k, adr.value(k).toUInt());
        q.bindValue(QStringLiteral(":id"), id);
        q.bindValue(QStringLiteral(":uid"), currentUid);
        if (!q.exec()) {
            // Kept for processInterForm(), which repeats its transaction when the error is a
            // passing one. It is not cleared at the start of this method, so the caller does that
            // before the call.
            lastSaveError = q.lastError();
            qCritical().noquote() << "WebWorker::dbSaveADR() SQl ERROR:" << q.lastError().text();
            return false;
        }
        // The server counts changed rows, so confirming a record without changing its type gives 0
        // as well. The count below tells that from a deleted or locked row, for which the save
        // returns false.
        if (q.numRowsAffected() < 1) {
            // Unchanged values of a live, unlocked row are no failure.
            QSqlQuery c(db);
            c.prepare(QStringLiteral("SELECT COUNT(*) FROM atten_data WHERE id = :id AND uid = :uid AND `lock` = 0 AND del = 0"));
            c.bindValue(QStringLiteral(":id"), id);
            c.bindValue(QStringLiteral(":uid"), currentUid);
            if (!c.exec() || !c.next() || c.value(0).toInt() == 0)
                return false;
        }
    } else {
        // A live row of the same start is updated, when it is not locked.
        q.prepare(QStringLiteral("INSERT INTO atten_data (uid, iid, `from`, duration, man, del) VALUES (:uid, :iid, :from, :durat, 1, 0) "
                                 "ON DUPLICATE KEY UPDATE id = LAST_INSERT_ID(id), iid = IF(`lock` = 0, VALUES(iid), iid), "
                                 "duration = IF(`lock` = 0, VALUES(duration), duration), man = IF(`lock` = 0, 1, man)"));
        q.bindValue(QStringLiteral(":uid"), currentUid);
        q.bindValue(QStringLiteral(":iid"), adr.value(QStringLiteral("iid")).toUInt());
        q.bindValue(QStringLiteral(":from"), adr.value(QStringLiteral("from")).toUInt());
        q.bindValue(QStringLiteral(":durat"), adr.value(QStringLiteral("duration")).toUInt());
        if (!q.exec()) {
            lastSaveError = q.lastError();
            qCritical().noquote() << "WebWorker::dbSaveADR() SQl ERROR:" << q.lastError().text();
            return false;
        }
        const uint newId = q.lastInsertId().toUInt();
        if (!newId)
            return false;
        QSqlQuery l(db);
        // The upsert raises no error when it met a locked row and left it alone, so the lock is
        // read back. Without this the caller would report a record that was never written.
        l.prepare(QStringLiteral("SELECT `lock` FROM atten_data WHERE id = :id"));
        l.bindValue(QStringLiteral(":id"), newId);
        if (!l.exec() || !l.next() || l.value(0).toInt() != 0)
            return false;
        adr.insert(QStringLiteral("id"), newId);
    }
    notifyRecord(QStringLiteral("atten_data"), adr.value(QStringLiteral("id")).toUInt(), 2);
    return true;
}

// Deletes a live, unlocked record of the page's person and returns true just when a row went. A
// locked record, a second delete and an SQL error all give false.
bool WebWorker::dbDelADR(uint id)
{
    if (debugLevel > 1)
        qDebug("WebWorker::dbDelADR(%u)", id);
    QSqlQuery q(db);
    q.prepare(QStringLiteral("UPDATE atten_data SET del = 1 WHERE id = :id AND uid = :uid AND `lock` = 0 AND del = 0"));
    q.bindValue(QStringLiteral(":id"), id);
    q.bindValue(QStringLiteral(":uid"), currentUid);
    bool done = q.exec();
    int affected = done ? q.numRowsAffected() : 0;
    // As with passages, the clash is known by the server's message text. The second statement
    // repeats the conditions on lock and del, so a locked record is not removed this way either.
    if (!done && q.lastError().text().contains(QLatin1String("Duplicate entry"))) {
        // A deleted twin of the same start holds the key: the row goes for real.
        QSqlQuery d(db);
        d.prepare(QStringLiteral("DELETE FROM atten_data WHERE id = :id AND uid = :uid AND `lock` = 0 AND del = 0"));
        d.bindValue(QStringLiteral(":id"), id);
        d.bindValue(QStringLiteral(":uid"), currentUid);
        done = d.exec();
        affected = done ? d.numRowsAffected() : 0;
        if (!done)
            qCritical().noquote() << "WebWorker::dbDelADR() - SQL ERROR:" << d.lastError().text();
    } else if (!done) {
        qCritical().noquote() << "WebWorker::dbDelADR() - SQL ERROR:" << q.lastError().text();
    }
    // A delete that met no row is not announced.
    if (affected > 0)
        notifyRecord(QStringLiteral("atten_data"), id, 2);
    return affected > 0;
}

// Person and day are taken from the parameters; the day inside the PlanRecord is not looked at,
// and processInterForm() leaves it unset for an all-day record.
bool WebWorker::dbAddPlan(uint uid, uint day, const PlanRecord &plan)
{
    if (debugLevel > 1)
        qDebug("WebWorker::dbAddPlan(uid: %u, day: %u, plan: %s)", uid, day,
               qPrintable(QStringLiteral("shift %1, fond %2, flexi %3-%4, fixed %5-%6")
                              .arg(uint(plan.shift)).arg(plan.fond).arg(plan.flexi_entry).arg(plan.flexi_leave)
                              .arg(plan.fixed_entry).arg(plan.fixed_leave)));
    QSqlQuery q(db);
    // A plan that the insert meets is overwritten with all the values given, marked as locked and
    // brought back to life if it was deleted. No column of an earlier plan is merged with the new
    // times.
    q.prepare(QStringLiteral("INSERT INTO plan (uid, day, fond, flexi_entry, fixed_entry, flexi_leave, fixed_leave, shift, locked, del) "
                             "VALUES (:uid, :day, :fond, :fe, :xe, :fl, :xl, :shift, 1, 0) ON DUPLICATE KEY UPDATE fond = VALUES(fond), "
                             "flexi_entry = VALUES(flexi_entry), fixed_entry = VALUES(fixed_entry), flexi_leave = VALUES(flexi_leave), "
                             "fixed_leave = VALUES(fixed_leave), shift = VALUES(shift), locked = 1, del = 0"));
    q.bindValue(QStringLiteral(":uid"), uid);
    q.bindValue(QStringLiteral(":day"), day);
    q.bindValue(QStringLiteral(":fond"), plan.fond);
    q.bindValue(QStringLiteral(":fe"), plan.flexi_entry);
    q.bindValue(QStringLiteral(":xe"), plan.fixed_entry);
    q.bindValue(QStringLiteral(":fl"), plan.flexi_leave);
    q.bindValue(QStringLiteral(":xl"), plan.fixed_leave);
    q.bindValue(QStringLiteral(":shift"), uint(plan.shift));
    if (!q.exec()) {
        qCritical().noquote() << "WebWorker::dbAddPlan() - SQL ERROR:" << q.lastError().text();
        return false;
    }
    // Rows the statement changed: a row that already holds these values gives false.
    return q.numRowsAffected() > 0;
}

// ---------------------------------------------------------------------------------------------
// Form pages

namespace {

// Both parts go into the page as they are, since the field is ready-made markup. Text from a user
// or the database has to be escaped before it comes here.
QString labelled(const QString &label, const QString &field)
{
    return QStringLiteral("<div class=\"row\"><div class=\"col-sm-4 form-group\"><label>%1:</label></div>"
                          "<div class=\"col-sm-8 form-group\">%2</div></div>\n")
        .arg(label, field);
}

} // namespace

// Closes the passage form and the interruption form. The delete link is markup, or empty for a new
// record, and the cancel button is a plain link to the day page, so leaving the form posts
// nothing.
QString WebWorker::dayFormButtons(const QString &deleteLink) const
{
    return QStringLiteral("<div class=\"row divider\"></div>\n<div class=\"row\"><div class=\"col-md-4 form-group\">%1</div>"
                          "<div class=\"col-md-8 form-group text-right\"><a class=\"btn btn-default\" href=\"%2\">%3</a>&nbsp;&nbsp;&nbsp;"
                          "<button type=\"submit\" class=\"btn btn-primary\" name=\"apply\" id=\"formApply\">%4</button></div></div>\n")
        .arg(deleteLink, Web::esc(dayPagePath()), t("Zrušiť"), t("Potvrdiť"));
}

QString WebWorker::htmlEntranceForm(uint entId, const QVariantMap &posted)
{
    const QString day = parts.value(3);
    const QString fullName = Web::esc(personFullName(person));
    // Names the person and the day for now; an edit replaces it with the description of the
    // passage.
    tplValues.insert(QStringLiteral("page-description"),
                     QStringLiteral("%1 &nbsp;&nbsp;&nbsp; %2").arg(fullName, QDateTime::fromSecsSinceEpoch(day.toLongLong()).toString(dateFormat(language))));
    // The fields are filled in three steps: these start values, then the stored passage, then what
    // was posted. The last one wins, so a refused form comes back with the administrator's own
    // input.
    QString time = QDateTime::currentDateTime().toString(QStringLiteral("hh:mm"));
    uint iid = 0;
    int type = -1;
    QString deleteLink;
    if (entId) {
        const QVariantMap e = dbGetEntrance(entId);
        tplValues.insert(QStringLiteral("page-description"), QStringLiteral("%1 &nbsp;&nbsp;&nbsp; %2").arg(fullName, Web::esc(entranceText(e))));
        // A passage that was not found gives an empty map, whose id reads as 0 and can't equal a
        // non-zero entId. The form then keeps its start values, and the handler refuses the post.
        if (e.value(QStringLiteral("id")).toUInt() == entId) {
            iid = e.value(QStringLiteral("iid")).toUInt();
            type = e.value(QStringLiteral("type")).toInt();
            time = QDateTime::fromSecsSinceEpoch(e.value(QStringLiteral("date")).toLongLong()).toString(QStringLiteral("hh:mm"));
            if (!admin.isSystemAdmin() && !checkCurAdminUid(e.value(QStringLiteral("uid")).toUInt())) {
                addAlert(t("Na úpravu tohto prístupu nemáte dostatočné oprávnenia!"), QStringLiteral("error"));
                return htmlErrorBox(403);
            }
        }
        // Leads to the confirmation page of the del route and deletes nothing by itself.
        deleteLink = QStringLiteral("<a class=\"btn btn-danger\" href=\"%1/del/ent/%2\">%3</a>").arg(Web::esc(dayPagePath())).arg(entId).arg(t("Zmazať"));
    }
    // The form's name is compared first, so fields posted by another form of the day page don't
    // end up here.
    if (posted.value(QStringLiteral("formName")) == QLatin1String("entranceForm")) {
        iid = posted.value(QStringLiteral("iid")).toUInt();
        type = posted.value(QStringLiteral("type")).toInt();
        time = posted.value(QStringLiteral("time")).toString();
    }
    // The form posts to the page's own path. After a refusal routeDayForms() therefore comes back
    // to the same form, with the posted fields at hand.
    QString out = QStringLiteral("<div class=\"col-md-4 col-sm-6 col-xs-12 col-form\">\n<h2 class=\"title-style-2\">%1<span class=\"title-under\"></span></h2>\n"
                                 "<form name=\"entrance\" id=\"entranceForm\" method=\"post\" action=\"%2/%3\">\n")
                      .arg(entId ? t("Upraviť prístup") : t("Pridať prístup"), pathPrefix, Web::esc(currentPath));
    out += labelled(t("Prerušenie"), htmlInterSelect(iid, false, false, nullptr, QString(), 0));
    out += labelled(t("Typ"), htmlEntranceTypeSelect(type));
    out += QStringLiteral("<div class=\"row\"><div class=\"col-sm-4 form-group\"><label>%1:</label></div><div class=\"col-sm-4 form-group\">"
                          "<input class=\"form-control\" type=\"time\" name=\"time\" value=\"%2\" required></div></div>\n")
               .arg(t("Čas"), Web::esc(time));
    // The day goes along as a timestamp; postedDay() accepts it just when it is a local midnight,
    // and the time field is added to it.
    out += QStringLiteral("<input type=\"hidden\" name=\"formName\" value=\"entranceForm\"><input type=\"hidden\" name=\"url\" value=\"%1\">"
                          "<input type=\"hidden\" name=\"day\" value=\"%2\">\n")
               .arg(Web::esc(dayPagePath()), Web::esc(day));
    out += dayFormButtons(deleteLink);
    // An entId of 0 makes processEntranceForm() add a passage, another one makes it replace that
    // passage. The uid is compared with the page's person by checkDayPost().
    out += QStringLiteral("<input type=\"hidden\" name=\"entId\" value=\"%1\"><input type=\"hidden\" name=\"uid\" value=\"%2\">\n</form></div>\n")
               .arg(entId).arg(currentUid);
    return out;
}

// Builds the confirmation page for both kinds of record; the flag picks the loader, the texts and
// the field names.
QString WebWorker::htmlDeleteForm(bool entrance, uint id)
{
    const QString day = parts.value(3);
    // A path without a usable number gives 0, which names no record.
    if (!id) {
        addAlert(entrance ? t("Neplatné ID prístupu!") : t("Neplatné ID prerušenia!"), QStringLiteral("error"));
        return htmlErrorBox(404);
    }
    const QVariantMap record = entrance ? dbGetEntrance(id) : dbGetADR(id);
    const QString text = entrance ? entranceText(record) : adrText(record);
    tplValues.insert(QStringLiteral("page-description"),
                     QStringLiteral("%1 &nbsp;&nbsp;&nbsp; %2").arg(Web::esc(personFullName(person)), Web::esc(text)));
    // An empty record has no owner to check and passes on to the form. The delete handlers load
    // the record again and refuse it there.
    if (!record.isEmpty() && !admin.isSystemAdmin() && !checkCurAdminUid(record.value(QStringLiteral("uid")).toUInt())) {
        addAlert(entrance ? t("Na zmazanie tohto prístupu nemáte dostatočné oprávnenia!") : t("Na zmazanie tohto prerušenia nemáte dostatočné oprávnenia!"),
                 QStringLiteral("error"));
        return htmlErrorBox(403);
    }
    QString out = QStringLiteral("<div class=\"col-md-6 col-xs-12 col-form\">\n<h2 class=\"title-style-2\">%1<span class=\"title-under\"></span></h2>\n"
                                 "<form name=\"deleteEntrance\" id=\"deleteForm\" method=\"post\" action=\"%2/%3\">\n")
                      .arg(entrance ? t("Zmazať prístup?") : t("Zmazať prerušenie?"), pathPrefix, Web::esc(currentPath));
    out += QStringLiteral("<div class=\"row\"><div class=\"col-md-12 form-group\"><label>%1</label></div></div>\n")
               .arg((entrance ? t("Naozaj si prajete odstrániť prístup '%1' ?") : t("Naozaj si prajete odstrániť prerušenie '%1' ?")).arg(Web::esc(text)));
    // The form's name and the name of the id field differ by kind, as the delete handlers expect:
    // processDeleteEntranceForm() reads entId, processDeleteInterForm() reads adrId.
    out += QStringLiteral("<input type=\"hidden\" name=\"formName\" value=\"%1\"><input type=\"hidden\" name=\"url\" value=\"%2\">"
                          "<input type=\"hidden\" name=\"%3\" value=\"%4\"><input type=\"hidden\" name=\"uid\" value=\"%5\">"
                          "<input type=\"hidden\" name=\"day\" value=\"%6\">\n")
               .arg(entrance ? QStringLiteral("deleteEntranceForm") : QStringLiteral("deleteInterForm"), Web::esc(dayPagePath()),
                    entrance ? QStringLiteral("entId") : QStringLiteral("adrId"))
               .arg(id).arg(currentUid).arg(Web::esc(day));
    out += QStringLiteral("<div class=\"row\"><div class=\"col-md-12 form-group text-right\"><a class=\"btn btn-default\" href=\"%1\">%2</a>&nbsp;&nbsp;&nbsp;"
                          "<button type=\"submit\" class=\"btn btn-danger\" name=\"apply\" id=\"formApply\">%3</button></div></div>\n</form></div>\n")
               .arg(Web::esc(dayPagePath()), t("Zrušiť"), t("Zmazať"));
    return out;
}

// Serves three cases. An existing record offers its type but not its times, a new one adds a
// from-to range, and an all-day one adds a shift in place of the times.
QString WebWorker::htmlInterForm(uint adrId, const QVariantMap &posted, bool allDay)
{
    const QString day = parts.value(3);
    const QString fullName = Web::esc(personFullName(person));
    tplValues.insert(QStringLiteral("page-description"),
                     QStringLiteral("%1 &nbsp;&nbsp;&nbsp; %2").arg(fullName, QDateTime::fromSecsSinceEpoch(day.toLongLong()).toString(dateFormat(language))));
    QString time1 = QStringLiteral("00:00");
    QString time2 = QStringLiteral("00:00");
    uint iid = 0;
    QString hidden;
    QString deleteLink;
    if (adrId) {
        const QVariantMap r = dbGetADR(adrId);
        // As in the passage form, an empty map reads as id 0 and goes to the warning; the form is
        // still shown, without the record's values.
        if (r.value(QStringLiteral("id")).toUInt() == adrId) {
            tplValues.insert(QStringLiteral("page-description"), QStringLiteral("%1 &nbsp;&nbsp;&nbsp; %2").arg(fullName, Web::esc(adrText(r))));
            iid = r.value(QStringLiteral("iid")).toUInt();
            const uint from = r.value(QStringLiteral("from")).toUInt();
            const uint durat = r.value(QStringLiteral("durat")).toUInt();
            hidden = QStringLiteral("<input type=\"hidden\" name=\"from\" value=\"%1\"><input type=\"hidden\" name=\"durat\" value=\"%2\">\n")
                         .arg(from).arg(durat);
            if (!checkCurAdminUid(r.value(QStringLiteral("uid")).toUInt())) {
                addAlert(t("Na úpravu tohto prerušenia nemáte dostatočné oprávnenia!"), QStringLiteral("error"));
                return htmlErrorBox(403);
            }
        } else {
            addAlert(t("Načítanie prerušenia zlyhalo!"), QStringLiteral("warning"));
        }
        deleteLink = QStringLiteral("<a class=\"btn btn-danger\" href=\"%1/del/ad/%2\">%3</a>").arg(Web::esc(dayPagePath())).arg(adrId).arg(t("Zmazať"));
    }
    // Posted values replace the stored ones here too. The two times matter just for a new record
    // with a range, because the other two cases show no time fields.
    if (posted.value(QStringLiteral("formName")) == QLatin1String("interForm")) {
        iid = posted.value(QStringLiteral("iid")).toUInt();
        time1 = posted.value(QStringLiteral("time1")).toString();
        time2 = posted.value(QStringLiteral("time2")).toString();
    }
    const QString heading = adrId ? t("Upraviť prerušenie") : allDay ? t("Pridať celodenné prerušenie") : t("Pridať prerušenie");
    QString out = QStringLiteral("<div class=\"col-md-6 col-sm-8 col-xs-12 col-form\">\n<h2 class=\"title-style-2\">%1<span class=\"title-under\"></span></h2>\n"
                                 "<form name=\"inter\" id=\"interForm\" method=\"post\" action=\"%2/%3\">\n")
                      .arg(heading, pathPrefix, Web::esc(currentPath));
    out += labelled(t("Prerušenie"), htmlInterSelect(iid, false, false, nullptr, QString(), currentUid));
    if (!adrId && !allDay) {
        out += QStringLiteral("<div class=\"row\"><div class=\"col-sm-4 form-group\"><label>%1:</label></div>"
                              "<div class=\"col-sm-4 form-group\"><input class=\"form-control\" type=\"time\" name=\"time1\" value=\"%2\" required></div>"
                              "<div class=\"col-sm-4 form-group\"><input class=\"form-control\" type=\"time\" name=\"time2\" value=\"%3\" required></div></div>\n")
                   .arg(t("Čas (od - do)"), Web::esc(time1), Web::esc(time2));
    } else if (!adrId && allDay) {
        // The shift is preselected from a posted form alone; on first display nothing is chosen.
        const QString shift = posted.contains(QStringLiteral("shift")) ? posted.value(QStringLiteral("shift")).toString() : QString();
        out += labelled(t("Zmena"), htmlShiftSelect(shift, QString(), false));
    }
    out += hidden;
    out += QStringLiteral("<input type=\"hidden\" name=\"formName\" value=\"interForm\"><input type=\"hidden\" name=\"url\" value=\"%1\">"
                          "<input type=\"hidden\" name=\"day\" value=\"%2\">\n")
               .arg(Web::esc(dayPagePath()), Web::esc(day));
    out += dayFormButtons(deleteLink);
    // allDay tells processInterForm() whether to read the two times or to work the interval out
    // from the shift.
    out += QStringLiteral("<input type=\"hidden\" name=\"adrId\" value=\"%1\"><input type=\"hidden\" name=\"uid\" value=\"%2\">"
                          "<input type=\"hidden\" name=\"allDay\" value=\"%3\">\n</form></div>\n")
               .arg(adrId).arg(currentUid).arg(allDay ? 1 : 0);
    return out;
}

// ---------------------------------------------------------------------------------------------
// Routing below the day page: attendance/detail/<day>/<action>/<kind>[/<id>]

void WebWorker::routeDayForms()
{
    tplValues.insert(QStringLiteral("title"), t("Detail dňa"));
    // Counted from 0, the path holds the day in part 3, then action, kind and record id. A missing
    // or non-numeric id becomes 0.
    const QString action = parts.value(4);
    const QString kind = parts.value(5);
    const uint id = parts.value(6).toUInt();
    static const QStringList actions = {QStringLiteral("add"), QStringLiteral("edit"), QStringLiteral("del")};
    static const QStringList kinds = {QStringLiteral("ent"), QStringLiteral("ad"), QStringLiteral("adf")};
    // An action or kind that is not listed falls back to the day page itself, with no alert.
    if (!actions.contains(action) || !kinds.contains(kind)) {
        tplValues.insert(QStringLiteral("body"), htmlDetailPage(parts.value(3).toUInt()));
        return;
    }
    tplValues.insert(QStringLiteral("page-description"), t("Stránka je vo výstavbe!"));
    tplValues.insert(QStringLiteral("body"), QStringLiteral("<i class=\"fa fa-meh-o fa-5x\"></i>"));
    // Checked before a record is loaded, so someone without the right learns nothing about the id
    // in the path.
    if (!mayEditDay()) {
        tplValues.insert(QStringLiteral("page-description"), t("Neoprávnený prístup"));
        addAlert(t("Na zobrazenie tejto stránky nemáte dostatočné oprávnenia!"), QStringLiteral("error"));
        tplValues.insert(QStringLiteral("body"), htmlErrorBox(403));
        return;
    }
    // A locked day (the page's, or that of the passage or record named) offers no form.
    const bool add = action == QLatin1String("add");
    // The record may lie on another day than the one in the path, so its own day joins the list. A
    // link with an unlocked day and the id of a record on a locked day thus gets no form.
    QList<uint> days{parts.value(3).toUInt()};
    if (!add && id) {
        const uint at = kind == QLatin1String("ent") ? dbGetEntrance(id).value(QStringLiteral("date")).toUInt()
                                                     : dbGetADR(id).value(QStringLiteral("from")).toUInt();
        if (at)
            days << uint(tsDayStart(at));
    }
    uint locked = 0;
    // findLockedDay() returns false when it could not find out. That blocks the form as well, but
    // without the text about a locked day, since none is known.
    if (!findLockedDay(currentUid, days, &locked) || locked) {
        if (locked)
            addAlert(lockedDayText(locked, kind == QLatin1String("ent") ? DayWrite::Passage : DayWrite::Record), QStringLiteral("error"));
        tplValues.insert(QStringLiteral("body"), htmlErrorBox(403));
        return;
    }
    // Handed to the form builders, which use it to refill a form that was refused.
    QVariantMap posted;
    for (auto it = postData.constBegin(); it != postData.constEnd(); ++it)
        posted.insert(it.key(), it.value());
    QString body;
    if (kind == QLatin1String("ent")) {
        if (action == QLatin1String("del")) {
            tplValues.insert(QStringLiteral("title"), t("Zmazať prístup"));
            body = htmlDeleteEntranceForm(id);
        } else {
            tplValues.insert(QStringLiteral("title"), add ? t("Pridať prístup") : t("Upraviť prístup"));
            body = htmlEntranceForm(add ? 0 : id, posted);
        }
    } else if (kind == QLatin1String("ad")) {
        if (action == QLatin1String("del")) {
            tplValues.insert(QStringLiteral("title"), t("zmazať prerušenie"));
            body = htmlDeleteInterForm(id);
        } else {
            tplValues.insert(QStringLiteral("title"), add ? t("Pridať prerušenie") : t("Upraviť prerušenie"));
            body = htmlInterForm(add ? 0 : id, posted, false);
        }
    } else if (add) {
        tplValues.insert(QStringLiteral("title"), t("Pridať celodenné prerušenie"));
        body = htmlInterForm(0, posted, true);
    } else {
        // An all-day record is edited and deleted as any other record.
        setPageNotFound();
        return;
    }
    tplValues.insert(QStringLiteral("body"), body);
}

// ---------------------------------------------------------------------------------------------
// Handlers

bool WebWorker::checkDayPost(const char *wrongPerson, const char *noRight, const QList<uint> &days, DayWrite what)
{
    // The handlers call this twice: at their start without days, for session, person and right,
    // and again once the days concerned are known. The first call keeps the answers about a record
    // from someone who has no right to it; the second stands right before the writing part.
    if (!session.isValid() || !session.isAdmin) {
        addAlert(t(noRight), QStringLiteral("error"));
        return false;
    }
    // The form carries the person it was built for. If the page was opened for uid 12 and the
    // request now works on uid 15, the post is refused, so the change can't land on the wrong
    // person.
    if (postData.value(QStringLiteral("uid")).toUInt() != currentUid || currentUid == 0) {
        addAlert(t(wrongPerson), QStringLiteral("error"));
        return false;
    }
    if (!mayEditDay()) {
        addAlert(t(noRight), QStringLiteral("error"));
        return false;
    }
    uint locked = 0;
    // When the locks can't be read the write is refused, not let through.
    if (!findLockedDay(currentUid, days, &locked)) {
        addAlert(t("Zápis zlyhal!"), QStringLiteral("error"));
        return false;
    }
    if (locked) {
        addAlert(lockedDayText(locked, what), QStringLiteral("error"));
        return false;
    }
    return true;
}

bool WebWorker::findLockedDay(uint uid, const QList<uint> &days, uint *locked)
{
    *locked = 0;
    QSqlQuery q(db);
    // The date is compared for equality, so the days passed in have to be local midnights. A day
    // without a row in atten counts as unlocked.
    q.prepare(QStringLiteral("SELECT `lock` FROM atten WHERE uid = ? AND `date` = ? LIMIT 1"));
    for (const uint d : days) {
        if (!d)
            continue;
        // After exec() the binding starts at the first placeholder again, so the one prepared
        // query serves all the days.
        q.addBindValue(uid);
        q.addBindValue(d);
        if (!q.exec()) {
            qCritical().noquote() << "WebWorker::findLockedDay() - SQL ERROR:" << q.lastError().text();
            return false;
        }
        // The first locked day in the order of the list ends the search; the refusal names this
        // one day.
        if (q.next() && q.value(0).toInt() != 0) {
            *locked = d;
            return true;
        }
    }
    return true;
}

QString WebWorker::lockedDayText(uint day, DayWrite what) const
{
    // The texts are marked for translation here and translated further down by t(text), since
    // which one is needed is known just at run time.
    const char *text = what == DayWrite::Passage
                           ? QT_TRANSLATE_NOOP("WebWorker", "Deň %1 je uzamknutý, prístup nie je možné zapísať!\n\n"
                                                            "Prístup zapíšte po odomknutí dochádzky v uzávierke.")
                       : what == DayWrite::Record
                           ? QT_TRANSLATE_NOOP("WebWorker", "Deň %1 je uzamknutý, prerušenie nie je možné zapísať!\n\n"
                                                            "Prerušenie zapíšte po odomknutí dochádzky v uzávierke.")
                           : QT_TRANSLATE_NOOP("WebWorker", "Deň %1 je uzamknutý, plán nie je možné zapísať!\n\n"
                                                            "Plán zapíšte po odomknutí dochádzky v uzávierke.");
    const QString date = QDateTime::fromSecsSinceEpoch(day).toString(dateFormat(language));
    // Escaping comes first and the line breaks become tags afterwards; the other way round the
    // tags themselves would be escaped. The result is ready markup, so callers pass it to
    // addAlert() unchanged.
    return Web::esc(t(text).arg(date)).replace(QLatin1String("\n"), QLatin1String("<br>"));
}

bool WebWorker::passageReplaced(uint id)
{
    QSqlQuery q(db);
    // A correction marks the old row as deleted and writes a new one under a new id, so an id from
    // a form opened earlier can point to a deleted row. This tells that case from an id that never
    // was the person's. A row removed for good is not found here and counts as an invalid id.
    q.prepare(QStringLiteral("SELECT COUNT(*) FROM inters_data WHERE id = ? AND uid = ? AND del = 1"));
    q.addBindValue(id);
    q.addBindValue(currentUid);
    // The test of id comes first, so 0 sends no query. A failed query gives false too.
    return id && q.exec() && q.next() && q.value(0).toInt() > 0;
}

// Gives the alert itself on each refusal, so the handlers just return. It has to be asked before a
// record of this type is written.
bool WebWorker::interUsable(uint iid, uint uid)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT request FROM inters WHERE iid = ? LIMIT 1"));
    q.addBindValue(iid);
    if (!q.exec()) {
        qCritical().noquote() << "WebWorker::interUsable() - SQL ERROR:" << q.lastError().text();
        addAlert(t("Zápis zlyhal!"), QStringLiteral("error"));
        return false;
    }
    // The codes from 1000 up have names of their own and can't be chosen for a record. q.next()
    // stands last and also moves to the row that the next test reads.
    if (iid == 0 || iid >= 1000 || !q.next()) {
        addAlert(t("Neplatný typ prerušenia!"), QStringLiteral("error"));
        return false;
    }
    // A person who takes these types only through requests is not offered them.
    bool onlyRequest = false;
    // The person's setting is looked up just for types with a request value above 0. A system
    // administrator may enter these types directly for anyone.
    if (q.value(0).toInt() > 0 && !admin.isSystemAdmin()) {
        DbHelperLock lock(db);
        onlyRequest = DBHelper::getOnlyRequest4Person(uid);
    }
    if (onlyRequest) {
        addAlert(t("Prerušenie nebolo vytvorené - je potrebné oň požiadať cez žiadankový systém!"), QStringLiteral("error"));
        return false;
    }
    return true;
}

uint WebWorker::postedDay() const
{
    // Text that is no number gives 0 and is refused with the rest. A timestamp one hour past
    // midnight fails as well, because tsDayStart() gives another value; the handlers add seconds
    // since midnight to this day and would otherwise hit the wrong time.
    const qint64 day = postData.value(QStringLiteral("day")).toLongLong();
    // The local midnight that begins a day, nothing else.
    return day > 0 && tsDayStart(day) == day ? uint(day) : 0;
}

// Adds a passage or replaces an existing one. A replaced row is not updated in place: it is marked
// deleted and a new row takes its role, so the passage's id changes with each correction.
bool WebWorker::processEntranceForm()
{
    const char *wrongPerson = "Zápis prístupu zlyhal - neplatné ID zamestnanca!";
    const char *noRight = "Na úpravu tohto prístupu nemáte dostatočné oprávnenia!";
    if (!checkDayPost(wrongPerson, noRight))
        return false;
    uint entId = 0;
    // entId is filled by this call, and the wording of the failure text below depends on it.
    const bool idOk = postedId(postData.value(QStringLiteral("entId")), &entId);
    const uint day = postedDay();
    bool typeOk = false;
    const uint type = postData.value(QStringLiteral("type")).toUInt(&typeOk);
    const uint iid = postData.value(QStringLiteral("iid")).toUInt();
    const int clock = postedClock(postData.value(QStringLiteral("time")));
    const QString failed = entId ? t("Prístup sa nepodarilo aktualizovať") : t("Prístup sa nepodarilo vytvoriť");
    // Each refusal names its field: all of them said only "could not be created".
    QString why;
    // The first wrong field decides the message, so the order of the tests is the order in which
    // the administrator hears about mistakes.
    if (!idOk)
        why = t("Neplatné ID prístupu!");
    else if (!day)
        why = t("Deň nie je začiatkom dňa (polnoc)!");
    else if (!typeOk || type > 1)
        why = t("Typ prístupu musí byť príchod alebo odchod!");
    else if (!iid)
        why = t("Neplatný typ prerušenia!");
    else if (clock < 0)
        why = t("Čas '%1' nie je čas dňa (hh:mm)!").arg(Web::esc(postData.value(QStringLiteral("time"))));
    if (!why.isEmpty()) {
        addAlert(failed + QStringLiteral(" - ") + why, QStringLiteral("error"));
        return false;
    }
    if (!interUsable(iid, currentUid))
        return false;
    // A correction takes a live passage of the person; neither its day nor the new one locked.
    QList<uint> days{day};
    if (entId) {
        // Loaded for the passage's own day, and to refuse early when it is gone. The transaction
        // below checks the row again, since it can change between the two.
        const QVariantMap stored = dbGetEntrance(entId);
        if (stored.isEmpty()) {
            addAlert(passageReplaced(entId) ? t("Prístup medzitým zmenil alebo zmazal iný používateľ!")
                                            : failed + QStringLiteral(" - ") + t("Neplatné ID prístupu!"),
                     QStringLiteral("error"));
            return false;
        }
        // A correction can move a passage to another day, and then both days change. Both
        // therefore have to be unlocked, and the recalculation starts from the earlier one; the
        // posted day is already in the list, so it is never empty.
        days << uint(tsDayStart(stored.value(QStringLiteral("date")).toUInt()));
    }
    if (!checkDayPost(wrongPerson, noRight, days, DayWrite::Passage))
        return false;
    // The clock's seconds are added to the midnight: 7:30 adds 27000.
    const uint date = day + uint(clock);
    // The corrected passage is replaced by the new one in one transaction: both or neither.
    uint newId = 0;
    // Separates a passage that someone else replaced from a failed write: the first is not tried
    // again and has its own message.
    bool gone = false;
    // Three runs at most, each with its own transaction. The loop ends early with a written row,
    // with a passage that is gone or with an error that repeating won't cure.
    for (int attempt = 0; attempt < 3 && !newId && !gone; ++attempt) {
        if (!db.transaction()) {
            qCritical().noquote() << "WebWorker::processEntranceForm() - no transaction:" << db.lastError().text();
            break;
        }
        // Set after the transaction has begun; both ways out below reset it through
        // releaseNotifications().
        holdNotifications = true;
        lastSaveError = QSqlError();
        bool ok = true;
        if (entId) {
            // The row stays locked to the end of the transaction: of two corrections at once the
            // second finds it replaced and writes nothing.
            QSqlQuery live(db);
            // FOR UPDATE makes a second correction of the same passage wait here until the first
            // has committed. It then finds no live row and leaves with gone set.
            live.prepare(QStringLiteral("SELECT id FROM inters_data WHERE id = ? AND uid = ? AND del = 0 FOR UPDATE"));
            live.addBindValue(entId);
            live.addBindValue(currentUid);
            if (!live.exec()) {
                lastSaveError = live.lastError();
                qCritical().noquote() << "WebWorker::processEntranceForm() - SQL ERROR:" << live.lastError().text();
                ok = false;
            } else if (!live.next()) {
                gone = true;
                ok = false;
            } else if (!dbDeleteEntrance(entId, false)) {
                // Marking it deleted fails when a deleted twin holds the same key: then it goes for
                // good. Any other failure (a deadlock that ended the transaction) is tried again
                // whole: a row removed outside the transaction would be gone whatever the rest does.
                const bool twin = lastSaveError.text().contains(QLatin1String("Duplicate entry"));
                if (!twin || !dbDeleteEntrance(entId, true)) {
                    qCritical("WebWorker::processEntranceForm() - can not delete entrance with ID: %u", entId);
                    ok = false;
                }
            }
        }
        // Built anew for each attempt, because dbSaveEntrance() adds the id to the map. An id left
        // over from a rolled-back attempt would turn the next save into an update of a row that
        // does not exist.
        QVariantMap entrance = {{QStringLiteral("iid"), iid}, {QStringLiteral("type"), type}, {QStringLiteral("uid"), currentUid},
                                {QStringLiteral("date"), date}, {QStringLiteral("aid"), session.isAdmin ? admin.aid : 0u},
                                {QStringLiteral("del"), 0}};
        // A correction passes no description, so its new row is inserted with NULL there.
        if (!entId)
            entrance.insert(QStringLiteral("description"), QStringLiteral("Tarvo Web"));
        // Runs just when the old passage is out of the way, or when there was none.
        if (ok && dbSaveEntrance(entrance))
            newId = entrance.value(QStringLiteral("id")).toUInt();
        // Taken from whichever step failed last: the lock, the delete or the save. A failed commit
        // replaces it below.
        QSqlError error = lastSaveError;
        if (newId) {
            if (db.commit()) {
                // The announcements go out after the commit, when the row is there for others to
                // read.
                releaseNotifications(true);
                break;
            }
            error = db.lastError();
            qCritical().noquote() << "WebWorker::processEntranceForm() COMMIT failed:" << error.text();
        }
        // An id from a save whose commit failed means nothing, and left in place it would end the
        // loop as a success.
        newId = 0;
        db.rollback();
        releaseNotifications(false);
        if (gone || !isRetryable(error))
            break;
        if (attempt == 2) {
            qCritical("WebWorker::processEntranceForm() - failed on the last attempt after: %s", qPrintable(error.text()));
            break;
        }
        qWarning("WebWorker::processEntranceForm() - tried again after: %s", qPrintable(error.text()));
    }
    if (gone) {
        addAlert(t("Prístup medzitým zmenil alebo zmazal iný používateľ!"), QStringLiteral("error"));
        return false;
    }
    if (!newId) {
        addAlert(failed, QStringLiteral("error"));
        return false;
    }
    // The same new passage sent again is there already: the second answer says so.
    if (!entId && lastSaveKept) {
        addAlert(t("Tento prístup už je zapísaný."), QStringLiteral("info"));
        return true;
    }
    // A passage moved to a later day leaves its old day to recalculate too.
    dbSetAttenToUncalculated(currentUid, *std::min_element(days.cbegin(), days.cend()), nullptr, 3);
    addAlert(entId ? t("Prístup bol aktualizovaný") : t("Prístup bol vytvorený"), QStringLiteral("info"));
    return true;
}

// Deletes one passage. The posted day is not used: the day to check and to recalculate comes from
// the stored passage.
bool WebWorker::processDeleteEntranceForm()
{
    const char *wrongPerson = "Prístup nemôže byť zmazaný - neplatné ID zamestnanca!";
    const char *noRight = "Na zmazanie tohto prístupu nemáte dostatočné oprávnenia!";
    if (!checkDayPost(wrongPerson, noRight))
        return false;
    const uint id = postData.value(QStringLiteral("entId")).toUInt();
    // Loaded before the delete, because afterwards its date could no longer be read through
    // dbGetEntrance().
    const QVariantMap e = id ? dbGetEntrance(id) : QVariantMap();
    if (e.isEmpty()) {
        addAlert(passageReplaced(id) ? t("Prístup medzitým zmenil alebo zmazal iný používateľ!")
                                     : t("Prístup sa nepodarilo zmazať") + QStringLiteral(" - ") + t("Neplatné ID prístupu!"),
                 QStringLiteral("error"));
        return false;
    }
    const uint at = uint(tsDayStart(e.value(QStringLiteral("date")).toUInt()));
    // The second check adds the lock of the passage's own day, which was not known at the first.
    if (!checkDayPost(wrongPerson, noRight, {at}, DayWrite::Passage))
        return false;
    // A second delete of the same passage (or one that lost to a correction) finds no live row.
    if (!dbDelEntrance(id)) {
        // The passage is looked up once more to choose the message: if it is no longer live
        // someone else was quicker, otherwise the delete itself failed.
        addAlert(dbGetEntrance(id).isEmpty() ? t("Prístup medzitým zmenil alebo zmazal iný používateľ!") : t("Prístup sa nepodarilo zmazať"),
                 QStringLiteral("error"));
        return false;
    }
    dbSetAttenToUncalculated(currentUid, at, nullptr, 3);
    addAlert(t("Prístup bol zmazaný"), QStringLiteral("info"));
    return true;
}

// The counterpart for interruption records, with the same order of steps: check, load, check the
// record's own day, delete, mark for recalculation.
bool WebWorker::processDeleteInterForm()
{
    const char *wrongPerson = "Prerušenie nemôže byť zmazané - neplatné ID zamestnanca!";
    const char *noRight = "Na zmazanie tohto prerušenia nemáte dostatočné oprávnenia!";
    if (!checkDayPost(wrongPerson, noRight))
        return false;
    const uint id = postData.value(QStringLiteral("adrId")).toUInt();
    const QVariantMap r = id ? dbGetADR(id) : QVariantMap();
    if (r.isEmpty()) {
        addAlert(t("Prerušenie sa nepodarilo zmazať") + QStringLiteral(" - ") + t("Neplatné ID prerušenia!"), QStringLiteral("error"));
        return false;
    }
    const uint from = uint(tsDayStart(r.value(QStringLiteral("from")).toUInt()));
    if (!checkDayPost(wrongPerson, noRight, {from}, DayWrite::Record))
        return false;
    // False covers a locked record and one deleted in the meantime as well as an SQL error; all
    // get the same message.
    if (!dbDelADR(id)) {
        addAlert(t("Prerušenie sa nepodarilo zmazať"), QStringLiteral("error"));
        return false;
    }
    dbSetAttenToUncalculated(currentUid, from, nullptr, 3);
    addAlert(t("Prerušenie bolo zmazané"), QStringLiteral("info"));
    return true;
}

// Writes a new record with a range, a new all-day record or a changed type of a stored one. The
// times are worked out first, outside the transaction; then the checks and the write run together
// inside it, and the plan and the recalculation follow after the commit.
bool WebWorker::processInterForm()
{
    const char *wrongPerson = "Zápis prerušenia zlyhal - neplatné ID zamestnanca!";
    const char *noRight = "Na úpravu tohto prerušenia nemáte dostatočné oprávnenia!";
    if (!checkDayPost(wrongPerson, noRight))
        return false;
    uint adrId = 0;
    const bool idOk = postedId(postData.value(QStringLiteral("adrId")), &adrId);
    const uint iid = postData.value(QStringLiteral("iid")).toUInt();
    const uint day = postedDay();
    const QString failed = adrId ? t("Prerušenie sa nepodarilo aktualizovať") : t("Prerušenie sa nepodarilo vytvoriť");
    // Unlike the passage form, the three fields share one message.
    if (!idOk || !day || !iid) {
        addAlert(failed, QStringLiteral("error"));
        return false;
    }
    if (!interUsable(iid, currentUid))
        return false;
    // A changed record is a live one of the person; neither its day nor the posted one locked.
    QList<uint> days{day};
    if (adrId) {
        const QVariantMap stored = dbGetADR(adrId);
        if (stored.isEmpty()) {
            addAlert(failed + QStringLiteral(" - ") + t("Neplatné ID prerušenia!"), QStringLiteral("error"));
            return false;
        }
        // An edited record changes its own day, which need not be the posted one, so that day's
        // lock counts too.
        days << uint(tsDayStart(stored.value(QStringLiteral("from")).toUInt()));
    }
    if (!checkDayPost(wrongPerson, noRight, days, DayWrite::Record))
        return false;
    // The keys present decide what dbSaveADR() writes. The times are added below, depending on the
    // case.
    QVariantMap adr = {{QStringLiteral("id"), adrId}, {QStringLiteral("iid"), iid}, {QStringLiteral("man"), 1}};
    const bool allDay = postData.value(QStringLiteral("allDay")) == QLatin1String("1") || postData.value(QStringLiteral("allDay")) == QLatin1String("true");
    // Measured between two midnights, since a day on which the clocks change has 23 or 25 hours:
    // 82800 or 90000 seconds in place of 86400. Times that run over midnight are shifted by this
    // length.
    const qint64 dayLength = tsNextDayStart(day) - day;
    PlanRecord dayPlan;
    bool noNegative = false;
    GroupRecord group;
    {
        // The lock covers just the two DBHelper calls; the queries further down don't run under
        // it.
        DbHelperLock lock(db);
        noNegative = DBHelper::getNoNegaive4Inter(iid);
        group = DBHelper::loadGroup(currentUid, true, 0);
    }
    // End of the record as a timestamp. It is used by the fund check alone and stays 0 for an
    // edited record whose type needs no such check.
    qint64 end = 0;
    // Just a new record with a range takes its times from the form; the posted times are not read
    // for an edit.
    if (!adrId && !allDay) {
        const qint64 t1 = postedClock(postData.value(QStringLiteral("time1")));
        qint64 t2 = postedClock(postData.value(QStringLiteral("time2")));
        if (t1 < 0 || t2 < 0) {
            addAlert(failed, QStringLiteral("error"));
            return false;
        }
        // A record of no length is no record; an end before the start runs over midnight, as
        // the desktop's manual interval does.
        if (t2 == t1) {
            addAlert(failed + QStringLiteral(" - ") + t("Čas od a čas do sa nesmú rovnať!"), QStringLiteral("error"));
            return false;
        }
        // From 22:00 (79200) to 6:00 (21600) the end becomes 108000 on a day of 24 hours, which
        // gives a duration of 28800 seconds, or 8 hours.
        if (t2 < t1)
            t2 += dayLength;
        adr.insert(QStringLiteral("from"), uint(day + t1));
        adr.insert(QStringLiteral("duration"), uint(t2 - t1));
        end = day + t2;
    }
    if (!allDay) {
        // The day's fund matters just for types whose fund must not go below zero; for others the
        // plan is not loaded.
        if (noNegative) {
            dayPlan = dbLoadPlan(currentUid, day);
            // A day of 0 marks that no plan was found. The fund of the group's first shift is
            // taken then, or 0 when the group has no shifts.
            if (dayPlan.day == 0)
                dayPlan.fond = group.shiftRecords.isEmpty() ? 0 : group.shiftRecords.first().fond;
            if (adrId) {
                // The stored times of the edited record, not the posted ones.
                const QVariantMap stored = dbGetADR(adrId);
                // checkInterWrite() needs both times for the fund check, under the key names that
                // the save uses. They are written back with the rest, but with the values already
                // stored.
                adr.insert(QStringLiteral("from"), stored.value(QStringLiteral("from")).toUInt());
                adr.insert(QStringLiteral("duration"), stored.value(QStringLiteral("durat")).toUInt());
                end = stored.value(QStringLiteral("from")).toLongLong() + stored.value(QStringLiteral("durat")).toLongLong();
            }
        }
    } else {
        // A free day or a holiday takes no all-day record, as on the desktop: its hours follow the
        // day's fund (the chosen shift's fund was booked on it).
        const AllDayRule::Kind kind = AllDayRule::kind(db, currentUid, uint(day), group.days);
        if (kind != AllDayRule::Working) {
            const QString date = QDateTime::fromSecsSinceEpoch(day).date().toString(dateFormat(language));
            addAlert(failed + QStringLiteral(" - ")
                         + (kind == AllDayRule::Holiday
                                ? t("Deň %1 je sviatok - celodenné prerušenie by nič nezapísalo!").arg(date)
                                : t("Deň %1 je voľný deň - celodenné prerušenie by nič nezapísalo!").arg(date)),
                     QStringLiteral("error"));
            return false;
        }
        // A shift of the person's group. Without one the group's all-day reference fund gives the
        // length (centred on noon, no plan written); without that there is no length.
        const QString shiftKey = postData.value(QStringLiteral("shift"));
        // The reference fund counts just when the group has it switched on and also allows it for
        // all-day records; otherwise it is 0.
        const qint64 ref = group.refFund && group.refFundAllDay ? group.refFundValue : 0;
        // Only a shift the form offers: one of the group's shifts that has a fund.
        const bool offered = group.shiftRecords.contains(shiftKey) && group.shiftRecords.value(shiftKey).fond > 0
                             && group.shiftRecords.value(shiftKey).shift <= group.shifts;
        // A key that was sent but is not on offer is refused, not replaced by the reference fund,
        // which would write a length nobody chose. An empty key goes on to the next test.
        if (!shiftKey.isEmpty() && !offered) {
            addAlert(failed + QStringLiteral(" - ") + t("Zmena %1 nepatrí do skupiny zamestnanca!").arg(Web::esc(shiftKey)),
                     QStringLiteral("error"));
            return false;
        }
        if (!group.shiftRecords.contains(shiftKey) && ref <= 0) {
            qCritical("No duration!");
            addAlert(t("Nepodarilo sa vypočítať dĺžku celodenného prerušenia"), QStringLiteral("error"));
            return false;
        }
        // With no shift chosen, value() gives a default-constructed record and the length comes
        // from ref.
        const ShiftRecord shift = group.shiftRecords.value(shiftKey);
        dayPlan.flexi_entry = shift.flexi_entry;
        dayPlan.flexi_leave = shift.flexi_leave;
        dayPlan.fixed_entry = shift.fixed_entry;
        dayPlan.fixed_leave = shift.fixed_leave;
        dayPlan.fond = shift.fond;
        dayPlan.shift = shift.shift;
        // A shift that ends after midnight has a leave time below its entry. 22:00 to 6:00 becomes
        // 79200 to 108000 on a 24-hour day, so the differences below come out positive.
        if (dayPlan.flexi_leave < dayPlan.flexi_entry)
            dayPlan.flexi_leave += quint32(dayLength);
        if (dayPlan.fixed_leave < dayPlan.fixed_entry)
            dayPlan.fixed_leave += quint32(dayLength);
        const uchar mode = uchar(dbGetInterAttrDurat(iid));
        qint64 duration;
        // With fixed times 8:00 to 14:00 and a fund of 28800, mode 2 gives 8 hours and mode 1
        // gives 6. Mode 1 without a fixed window falls through to the last case, which prefers the
        // reference fund and then takes the shift's.
        if (mode == 2)
            duration = dayPlan.fond;
        else if (mode == 1 && dayPlan.fixed_leave > dayPlan.fixed_entry)
            duration = qint64(dayPlan.fixed_leave) - dayPlan.fixed_entry;
        else
            duration = ref ? ref : dayPlan.fond;
        // Neither a shift without a fund nor a type without a window may lead to a record of no
        // length.
        if (duration <= 0) {
            qCritical("No duration!");
            addAlert(t("Nepodarilo sa vypočítať dĺžku celodenného prerušenia"), QStringLiteral("error"));
            return false;
        }
        qint64 start;
        // Modes other than 0 begin at the fixed entry; mode 0 places the record around the middle
        // of the fixed window.
        if (mode != 0) {
            start = dayPlan.fixed_entry;
        } else if (dayPlan.fixed_leave > dayPlan.fixed_entry) {
            // A window of 8:00 to 18:00 is 36000 seconds; a duration of 28800 starts at 28800 +
            // 18000 - 14400 = 32400, which is 9:00. If the window is shorter than the duration,
            // the two halves cancel out and the record starts at the fixed entry, not before it.
            const qint64 window = qint64(dayPlan.fixed_leave) - dayPlan.fixed_entry;
            start = dayPlan.fixed_entry + (window < duration ? duration / 2 : window / 2) - duration / 2;
        } else {
            // 43200 is noon: a duration of 28800 starts at 28800, which is 8:00, and ends at
            // 16:00.
            start = 43200 - duration / 2;
        }
        // A duration above 24 hours centred on noon would start on the day before: 90000 gives
        // 43200 - 45000 = -1800. It starts at midnight then and keeps its length.
        start = qMax<qint64>(0, start);
        adr.insert(QStringLiteral("from"), uint(day + start));
        adr.insert(QStringLiteral("duration"), uint(duration));
        end = day + start + duration;
    }
    // Check and write are one transaction with the person's row locked: two posts at once both
    // passed the overlap and fund checks and both records were written.
    bool saved = false;
    for (int attempt = 0; attempt < 3 && !saved; ++attempt) {
        if (!db.transaction()) {
            qCritical().noquote() << "WebWorker::processInterForm() - no transaction:" << db.lastError().text();
            break;
        }
        holdNotifications = true;
        QSqlError error;
        QSqlQuery person(db);
        // The person's row serves as a common lock. A record that another post is about to insert
        // is not there to be locked, but both posts have to pass this row, so the second one sees
        // the first one's record in its checks.
        person.prepare(QStringLiteral("SELECT uid FROM people WHERE uid = ? FOR UPDATE"));
        person.addBindValue(currentUid);
        // Starts as Failed, so when the row can't be locked nothing is checked or written and the
        // error decides about another attempt.
        InterCheck check = InterCheck::Failed;
        if (!person.exec())
            error = person.lastError();
        else
            check = checkInterWrite(adr, allDay, day, end, noNegative, dayPlan.fond, failed, &error);
        if (check == InterCheck::Passed) {
            // Cleared here because dbSaveADR() sets it just on an SQL error. Otherwise an older
            // error could be taken for this attempt's.
            lastSaveError = QSqlError();
            if (!dbSaveADR(adr))
                error = lastSaveError;
            else if (db.commit())
                saved = true;
            else
                error = db.lastError();
        }
        if (saved) {
            releaseNotifications(true);
            break;
        }
        // Ends the transaction and with it the lock on the person's row, before a refusal returns
        // or the next attempt begins.
        db.rollback();
        releaseNotifications(false);
        // The alert was given by the check, so no second message is added, and repeating would
        // bring the same answer.
        if (check == InterCheck::Refused)
            return false;
        // Attempt 2 is the third and last. A passing error is worth a repeat because the whole
        // check runs again on the current data.
        if (!isRetryable(error) || attempt == 2) {
            qCritical().noquote() << "WebWorker::processInterForm() - not saved:" << error.text();
            break;
        }
        qWarning("WebWorker::processInterForm() - tried again after: %s", qPrintable(error.text()));
    }
    if (!saved) {
        addAlert(failed, QStringLiteral("error"));
        return false;
    }
    // Written after the commit as a statement of its own, so a failure here leaves the record in
    // place. Without a chosen shift there are no times to plan, and the stored plan stays as it
    // is. It comes before the recalculation mark.
    if (allDay && dayPlan.shift != 0)
        dbAddPlan(currentUid, day, dayPlan);
    dbSetAttenToUncalculated(currentUid, *std::min_element(days.cbegin(), days.cend()), nullptr, 3);
    addAlert(adrId ? t("Prerušenie bolo aktualizované") : t("Prerušenie bolo vytvorené"), QStringLiteral("info"));
    return true;
}

// The overlap and fund checks of a record about to be written; a refusal's alert is given here.
WebWorker::InterCheck WebWorker::checkInterWrite(const QVariantMap &adr, bool allDay, uint day, qint64 end, bool noNegative,
                                                 quint32 fond, const QString &failed, QSqlError *error)
{
    // Passed lets the write go on. Refused means that the administrator has been told why. Failed
    // means that a query broke, with the reason in *error, so that the caller can try again.
    const uint adrId = adr.value(QStringLiteral("id")).toUInt();
    // A record over another of the person's records was taken: two all-day records of two shifts
    // and a 22-hour range on one day (38:00 of absence, the plan switched to the last shift).
    // As on the desktop, an all-day record takes only a day without interruptions.
    if (adr.contains(QStringLiteral("from")) && !adrId) {
        // An edited record skips this test, because its times are not changed.
        const qint64 from = adr.value(QStringLiteral("from")).toLongLong();
        const qint64 to = from + adr.value(QStringLiteral("duration")).toLongLong();
        QSqlQuery o(db);
        // Ends are exclusive: a stored record from 8:00 to 12:00 does not clash with a new one
        // from 12:00. The second half applies to all-day records alone and catches whatever starts
        // on that day, even outside the computed hours. Records with iid 0 or 1 don't count as
        // obstacles.
        o.prepare(QStringLiteral("SELECT id FROM atten_data WHERE uid = ? AND del = 0 AND iid > 1 AND ((`from` < ? AND `from` + duration > ?) "
                                 "OR (? AND `from` >= ? AND `from` < ?)) ORDER BY `from` LIMIT 1"));
        // The values are bound by position: first the new end, which a stored start must lie
        // before, and then the new start, which a stored end must lie after.
        o.addBindValue(currentUid);
        o.addBindValue(to);
        o.addBindValue(from);
        o.addBindValue(allDay ? 1 : 0);
        o.addBindValue(day);
        o.addBindValue(tsNextDayStart(day));
        if (!o.exec()) {
            qCritical().noquote() << "WebWorker::processInterForm() - overlap check ERROR:" << o.lastError().text();
            *error = o.lastError();
            return InterCheck::Failed;
        }
        if (o.next()) {
            // Escaped as a whole, since adrText() puts the type's name in unescaped.
            addAlert(Web::esc(failed + QStringLiteral(" - ") + t("prekrýva sa so záznamom %1!").arg(adrText(dbGetADR(o.value(0).toUInt())))),
                     QStringLiteral("error"));
            return InterCheck::Refused;
        }
    }
    // Asks what the fund would be with this record counted in. The record is not written yet, so
    // it is handed over as an item that carries the person and the day's fund besides the times.
    if (noNegative) {
        QVariantMap item = adr;
        item.insert(QStringLiteral("uid"), currentUid);
        item.insert(QStringLiteral("del"), 0);
        item.insert(QStringLiteral("fond"), fond);
        IKalvetPlugin *plugin = webKalvetPlugin();
        // The repository is owned here and goes with the block. Without a plugin there is none, ok
        // stays false and the record is refused: a fund that can't be computed is not taken as
        // sufficient.
        std::unique_ptr<FundsRepository> funds(plugin ? plugin->newFundsRepository(false, nullptr) : nullptr);
        bool ok = false;
        int status = 0;
        if (funds) {
            funds->setDebugLevel(uchar(qMin<int>(debugLevel, 255)));
            // Works on the same connection, and so inside the transaction that holds the person's
            // lock.
            funds->setDatabase(db, false);
            funds->init();
            // The year is that of the record's end, not of its start. An end in 2024 gives 2024 *
            // 100 + 12 = 202412.
            const QDate endDate = QDateTime::fromSecsSinceEpoch(end).date();
            ok = funds->getFundStatus4AttenData({item}, uint(endDate.year() * 100 + 12), status);
        }
        if (ok && debugLevel > 1)
            qDebug("WebWorker::processInterForm() fund status for %u: %i", currentUid, status);
        // A status of exactly 0 passes. A computation that failed gets the same answer as a
        // negative fund and is not tried again.
        if (!ok || status < 0) {
            addAlert(failed + QStringLiteral(" - ") + t("stav fondu nemôže byť záporný"), QStringLiteral("error"));
            return InterCheck::Refused;
        }
    }
    return InterCheck::Passed;
}
