/*
 * Takes an employee's request from entry through decision to booking: checks and writes it, closes
 * it as approved, denied or cancelled, and turns an approval into attendance rows and plan rows.
 * Both writing paths open one transaction, repeat it on a deadlock or lock wait, and send the mail
 * after the commit, so a rolled back change informs nobody. The helpers fetch the connection
 * through database(), which puts their reads and writes into the transaction their caller opened.
 * Failures come back as return values, with the texts and the last locked day kept in members for
 * the caller. The last part builds the notification, its link and the optional calendar
 * invitation.
 */
#include "requestsrepository.h"
#include "translatewith.h"

#include "currentadmin.h"
#include "dbloaders.h"
#include "heldholidays.h"
#include "globaldefaults.h"
#include "mailrepository.h"
#include "texthelpers.h"
#include "textdateformat.h"

#include <QDateTime>
#include <algorithm>
#include <QFile>
#include <QHostInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QThread>
#include <QTranslator>
#include <QUuid>
#include <QtDebug>

namespace {

// One line for the log, the fields parted by "|" in the order of the arg() calls; locked is
// printed as 1 or 0. The debug output of dbAddPlan() and the warning about a plan that was not
// created use it.
QString planDump(const PlanRecord &p)
{
    return QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8|%9|%10|%11|%12|%13")
        .arg(p.id).arg(p.uid).arg(p.day).arg(p.flexi_entry).arg(p.flexi_leave).arg(p.fixed_entry)
        .arg(p.fixed_leave).arg(p.fond).arg(p.locked ? 1 : 0).arg(p.shift).arg(p.cycitid).arg(p.break_len)
        .arg(p.break_auto);
}

// Takes over the fund, the four times and the break settings. The shift number, day and person are
// left alone, so a caller that builds a plan from a shift has to set them itself, as the half-day
// branch of makeAttenDataFromRequest() does.
void copyShift(PlanRecord &plan, const ShiftRecord &s)
{
    plan.fond = s.fond;
    plan.flexi_entry = s.flexi_entry;
    plan.flexi_leave = s.flexi_leave;
    plan.fixed_entry = s.fixed_entry;
    plan.fixed_leave = s.fixed_leave;
    plan.break_len = s.break_len;
    plan.break_auto = s.break_auto;
}

// Deadlocks and lock wait timeouts: the whole unit of work is tried again.
bool isRetryable(const QSqlError &e)
{
    // MySQL's codes: 1213 is a deadlock, where the server has already rolled the transaction back;
    // 1205 is a lock wait timeout, where by default just the statement is undone. The callers
    // therefore roll back themselves in both cases before they start over. With any other code
    // they give up at once.
    const QString code = e.nativeErrorCode();
    return code == QLatin1String("1213") || code == QLatin1String("1205");
}

} // namespace

RequestsRepository::RequestsRepository(QObject *parent) : QObject(parent) {}

QSqlDatabase RequestsRepository::database() const
{
    // Without setDB() the application's default connection is used. Copies of a QSqlDatabase share
    // one connection, so a query created from this result inside an open transaction belongs to it
    // and sees its uncommitted rows.
    return m_dbSet ? m_db : QSqlDatabase::database();
}

void RequestsRepository::setDB(const QSqlDatabase &db)
{
    if (debugLevel)
        qDebug().noquote() << QStringLiteral("RequestsRepository::setDB(databaseName: %1)").arg(db.databaseName());
    m_db = db;
    m_dbSet = true;
    // Reads the server address from the new database, so the connection has to be open by now. It
    // replaces an address given earlier: setUrl() takes effect when it is called after setDB().
    initUrl();
}

void RequestsRepository::setUrl(const QUrl &url)
{
    if (debugLevel)
        qDebug().noquote() << QStringLiteral("RequestsRepository::setUrl(url: %1)").arg(url.toString());
    m_url = url;
    // The path of the given address leads the links (a hosted tenant's "/cdb/<name>").
    m_urlPrefix = url.path();
    // Trailing slashes go because the link is put together as prefix plus "/tarvo/requests/<rid>":
    // "/cdb/x/" becomes "/cdb/x", and a bare "/" becomes empty. The prefix is kept apart from
    // m_url because setPath() replaces the whole path of the link.
    while (m_urlPrefix.endsWith(QLatin1Char('/')))
        m_urlPrefix.chop(1);
}

RequestRecord RequestsRepository::getRequest(quint32 rid)
{
    if (debugLevel)
        qDebug().noquote() << QStringLiteral("RequestsRepository::getRequest(%1)").arg(rid);
    // A missing row and a failed read both return this untouched record. closeInTransaction()
    // recognises that by a zero person, interruption or start and refuses to go on.
    RequestRecord rec;
    QSqlQuery q(database());
    if (!q.exec(QStringLiteral("SELECT rid, type, status, uid, `from`, `to`, reason, aid, statement, created, iid, "
                               "doneTime, shift FROM requests WHERE rid = %1 LIMIT 1").arg(rid))) {
        qCritical().noquote() << "RequestsRepository::getRequest() - SQL ERROR:" << q.lastError().text();
        return rec;
    }
    if (!q.next())
        return rec;
    rec.rid = q.value(0).toUInt();
    rec.type = q.value(1).toUInt();
    const QString status = q.value(2).toString();
    // at(0) needs at least one character, so an empty or NULL status becomes a null QChar.
    // writeInTransaction() in turn stores a null status as 'N'.
    rec.status = status.isEmpty() ? QChar() : status.at(0);
    rec.uid = q.value(3).toUInt();
    rec.from = q.value(4).toUInt();
    rec.to = q.value(5).toUInt();
    rec.reason = q.value(6).toString();
    rec.aid = q.value(7).toUInt();
    rec.statement = q.value(8).toString();
    rec.created = q.value(9).toUInt();
    rec.iid = q.value(10).toUInt();
    rec.doneTime = q.value(11).toInt();
    rec.shift = quint16(q.value(12).toUInt());
    return rec;
}

int RequestsRepository::addRequest(const RequestRecord &rec, bool asAdmin)
{
    if (debugLevel)
        qDebug().noquote() << QStringLiteral("RequestsRepository::addRequest(uid: %1, type: %2, from: %3, to: %4, iid: %5)")
                                  .arg(rec.uid).arg(int(rec.type)).arg(rec.from).arg(rec.to).arg(rec.iid);
    const int rid = writeInTransaction(rec, false);
    // Mail goes out for a real rid, thus neither after a refusal nor after a failure. The record
    // is read again because the database fills in columns the given one lacks, such as the
    // creation time. asAdmin also picks the reader: a request entered by an administrator is
    // announced to the person, one entered by the person to the administrators.
    if (rid > 0)
        sendRequestMail(asAdmin, quint32(rid), 0, getRequest(quint32(rid)), asAdmin, false, QString());
    return rid;
}

qint8 RequestsRepository::updateRequest(const RequestRecord &rec, bool asAdmin)
{
    if (debugLevel)
        qDebug().noquote() << QStringLiteral("RequestsRepository::updateRequest(rid: %1, asAdmin: %2)")
                                  .arg(rec.rid).arg(asAdmin ? 1 : 0);
    const int changed = writeInTransaction(rec, true);
    if (changed > 0)
        sendRequestMail(asAdmin, rec.rid, 1, getRequest(rec.rid), asAdmin, false, QString());
    // The row count is squeezed into the small return type: 1 stands for a written change, 0 for
    // no changed row, negative values for a refusal or a failure, none lower than -2. Mail is sent
    // for a positive count only.
    return qint8(qMax(-2, qMin(changed, 1)));
}

QString RequestsRepository::lockedDayText(qint64 day) const
{
    // Expects the start of a day in seconds. firstLockedDay() also answers 0 for none and -1 for a
    // failed read, and the callers sort out both before they ask for this text.
    return tr("Deň %1 je uzamknutý, žiadanku nie je možné zmeniť!\n\nŽiadanku zmeňte po odomknutí dochádzky v uzávierke.")
        .arg(tsToDateString(quint32(day)));
}

// A new or edited request: its checks and its write under the locks of the person (a second
// one of the same time) and of the edited row (a decision meanwhile), in one transaction.
// The rid of a new request, the changed rows of an edit; Refused with lastError(), -1 failed.
int RequestsRepository::writeInTransaction(const RequestRecord &rec, bool update)
{
    // The three results describe one call, so they are cleared before the first check can return.
    // Otherwise a caller would read the locked day or the overlapping rid of an earlier request.
    m_lastError.clear();
    m_lastLockedDay = 0;
    m_overlapRid = 0;
    const QString writeFailed = tr("Zlyhal zápis do databázy");
    // For refusals that come before a transaction is open, or after it was rolled back by hand.
    // Once one is open, refused() below does the rollback first.
    auto refuse = [this](const QString &text) {
        m_lastError = text;
        return Refused;
    };
    // Limits held where the row is written: a longer text overflowed the TEXT column, a longer
    // whole-day range is refused by the web page as well.
    if (rec.reason.toUtf8().size() > maxTextBytes || rec.statement.toUtf8().size() > maxTextBytes)
        return refuse(tr("Text žiadanky je príliš dlhý (najviac %1 bajtov)!").arg(maxTextBytes));
    // The high four bits of the type are the segment, 0 meaning whole days. daysTo() counts the
    // steps between two dates, one less than the days covered, hence >=: with a limit of 10, the
    // 1st to the 10th gives 9 and passes, the 1st to the 11th gives 10 and is refused. Calendar
    // dates keep clock changes out of the count.
    if ((rec.type >> 4) == 0 && rec.to >= rec.from
        && QDateTime::fromSecsSinceEpoch(rec.from).date().daysTo(QDateTime::fromSecsSinceEpoch(rec.to).date()) >= maxWholeDays)
        return refuse(tr("Celodenná žiadanka môže trvať najviac %1 dní!").arg(maxWholeDays));
    QSqlDatabase db = database();
    // Each run opens a new transaction and repeats all checks, because the writer that won the
    // lock may have changed the answer: it may have closed the request or taken the same time.
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (!db.transaction()) {
            qCritical().noquote() << (update ? "RequestsRepository::updateRequest()" : "RequestsRepository::addRequest()")
                                  << "- no transaction:" << db.lastError().text();
            m_lastError = writeFailed;
            return -1;
        }
        bool retry = false;
        // Ends the transaction after an SQL error and decides whether another run makes sense. The
        // error is copied before the rollback. A lambda cannot continue the caller's loop, so it
        // leaves the answer in `retry`, which each caller tests before it returns the -1.
        auto failed = [&](const QSqlQuery &q, const char *what) {
            const QSqlError e = q.lastError();
            qCritical().noquote() << (update ? "RequestsRepository::updateRequest() SQL ERROR:"
                                             : "RequestsRepository::addRequest() SQl ERROR:")
                                  << e.text() << "\nSQL:" << q.lastQuery() << "\nstep:" << what;
            db.rollback();
            retry = isRetryable(e);
            m_lastError = writeFailed;
            return -1;
        };
        auto refused = [&](const QString &text) {
            db.rollback();
            return refuse(text);
        };
        QSqlQuery q(db);
        if (update) {
            // Locks the stored row until the commit, so closeInTransaction(), which locks the same
            // row first, has to wait, and the status read here stays true up to the UPDATE. The
            // stored person and range are read for the lock test of the place the request is moved
            // away from.
            q.prepare(QStringLiteral("SELECT status, uid, `from`, `to` FROM requests WHERE rid = ? FOR UPDATE"));
            q.addBindValue(rec.rid);
            if (!q.exec()) {
                const int r = failed(q, "row lock");
                if (retry)
                    continue;
                return r;
            }
            if (!q.next())
                return refused(tr("Žiadanku sa nepodarilo načítať z databázy!"));
            // Only a new request is edited: an approval or a denial meanwhile wins.
            if (q.value(0).toString() != QLatin1String("N"))
                return refused(tr("Žiadanka je už uzavretá"));
            // Tests the old range with the old person, the test further down takes the new one.
            // Both are needed: moving a request from a locked March to an open April changes March
            // as well. The rid adds the rows already booked for this request.
            const qint64 locked = firstLockedDay(q.value(1).toUInt(), q.value(2).toLongLong(), q.value(3).toLongLong(), rec.rid);
            if (locked != 0) {
                db.rollback();
                m_lastLockedDay = locked;
                return refuse(locked < 0 ? writeFailed : lockedDayText(locked));
            }
        }
        // The person's row serialises the requests of one person.
        q.prepare(QStringLiteral("SELECT uid FROM people WHERE uid = ? FOR UPDATE"));
        // Two requests of one person entered at once would each find no overlap, as neither sees
        // the other's uncommitted row. With the person's row locked, the second waits here and
        // runs its overlap test after the first has committed.
        q.addBindValue(rec.uid);
        if (!q.exec()) {
            const int r = failed(q, "person lock");
            if (retry)
                continue;
            return r;
        }
        // A new or moved request over a locked day wrote a request into the locked month.
        const qint64 locked = firstLockedDay(rec.uid, rec.from, rec.to);
        // Anything but 0 stops the write: a positive value is the first locked day and is named to
        // the user, a negative one means the attendance could not be read, which is reported as a
        // failed write.
        if (locked != 0) {
            db.rollback();
            m_lastLockedDay = locked;
            return refuse(locked < 0 ? writeFailed : lockedDayText(locked));
        }
        // One open or approved request of a type for a time: a second one would be booked twice.
        if (m_refuseOverlap) {
            // Two ranges overlap when each starts before the other ends. Both comparisons are
            // strict, so 8:00-12:00 and 12:00-16:00 may stand side by side. Denied and cancelled
            // requests do not block a time.
            q.prepare(QStringLiteral("SELECT rid FROM requests WHERE uid = ? AND iid = ? AND status IN ('N', 'A') "
                                     "AND `from` < ? AND `to` > ? AND rid <> ? ORDER BY rid LIMIT 1"));
            q.addBindValue(rec.uid);
            q.addBindValue(rec.iid);
            // A request of zero length counts as one second here. With from = to = 1000 the test
            // is `from` < 1001 and `to` > 1000, which finds a request that starts in that very
            // second; with 1000 it would be missed.
            q.addBindValue(qMax(rec.to, rec.from + 1));
            q.addBindValue(rec.from);
            // An edited request must not collide with itself. For a new one 0 excludes nothing,
            // since valid rids are positive.
            q.addBindValue(update ? rec.rid : 0u);
            if (!q.exec()) {
                const int r = failed(q, "overlap");
                if (retry)
                    continue;
                return r;
            }
            if (q.next()) {
                m_overlapRid = q.value(0).toUInt();
                return refused(tr("Na tento čas už existuje žiadanka na rovnaké prerušenie (#%1)!").arg(m_overlapRid));
            }
        }
        int result = 0;
        if (update) {
            q.prepare(QStringLiteral("UPDATE requests SET status = :status, uid = :uid, `from` = :from, `to` = :to, "
                                     "reason = :reason, aid = :aid, statement = :statement, iid=:iid, type=:type, "
                                     "shift=:shift WHERE rid = :rid"));
            // A null status means a new request. As long as it is 'N', or no administrator is
            // given, aid is written as NULL through a typed null value, so an open request names
            // nobody as its decider.
            const QChar status = rec.status.isNull() ? QLatin1Char('N') : rec.status;
            q.bindValue(QStringLiteral(":status"), QString(status));
            q.bindValue(QStringLiteral(":aid"), (status == QLatin1Char('N') || rec.aid == 0)
                                                    ? QVariant(QMetaType(QMetaType::UInt)) : QVariant(rec.aid));
            q.bindValue(QStringLiteral(":statement"), rec.statement);
            q.bindValue(QStringLiteral(":rid"), rec.rid);
        } else {
            // The status, aid and statement of the record are not used for a new request; those
            // columns get their defaults. The creation time comes from the database server's
            // clock. Where a unique key already exists, the row is overwritten, but keeps its
            // `created` and its status.
            q.prepare(QStringLiteral("INSERT INTO requests (uid, type, `from`, `to`, iid, reason, created, shift) VALUES(:uid, "
                                     ":type, :from, :to, :iid, :reason, UNIX_TIMESTAMP(), :shift) ON DUPLICATE KEY UPDATE "
                                     "uid=VALUES(uid), type=VALUES(type), `from`=VALUES(`from`), `to`=VALUES(`to`), "
                                     "iid=VALUES(iid), reason=VALUES(reason), shift=VALUES(shift)"));
        }
        // Both statements name these seven placeholders, so they are bound once here. It has to
        // follow prepare(), which starts with a fresh set of bindings.
        q.bindValue(QStringLiteral(":uid"), rec.uid);
        q.bindValue(QStringLiteral(":type"), rec.type);
        q.bindValue(QStringLiteral(":from"), rec.from);
        q.bindValue(QStringLiteral(":to"), rec.to);
        q.bindValue(QStringLiteral(":iid"), rec.iid);
        q.bindValue(QStringLiteral(":reason"), rec.reason);
        q.bindValue(QStringLiteral(":shift"), int(rec.shift));
        if (!q.exec()) {
            const int r = failed(q, update ? "update" : "insert");
            if (retry)
                continue;
            return r;
        }
        result = update ? q.numRowsAffected() : q.lastInsertId().toInt();
        // A deadlock may show up as late as the commit, so this error can lead to another run too.
        // The result was taken before and is returned only when the commit has worked.
        if (!db.commit()) {
            const QSqlError e = db.lastError();
            qCritical().noquote() << (update ? "RequestsRepository::updateRequest()" : "RequestsRepository::addRequest()")
                                  << "- COMMIT failed:" << e.text();
            db.rollback();
            if (isRetryable(e))
                continue;
            m_lastError = writeFailed;
            return -1;
        }
        return result;
    }
    // Reached when the third run also ended in a deadlock or a lock wait; each of those runs has
    // been rolled back.
    m_lastError = writeFailed;
    return -1;
}

void RequestsRepository::setGlobalEmail(const QString &email)
{
    if (debugLevel)
        qDebug("RequestsRepository::setGlobalEmail('%s')", qPrintable(email));
    // An invalid address clears the stored one instead of keeping the earlier value. globalEmail()
    // then falls back to the built-in sender, so callers get an address in either case.
    if (isValidEmail(email)) {
        m_globalEmail = email;
        return;
    }
    m_globalEmail.clear();
    qDebug("RequestsRepository::setGlobalEmail('%s') - email is not valid, using default email %s", qPrintable(email),
           qPrintable(TarvoGlobals::emailSender));
}

QString RequestsRepository::globalEmail() const
{
    return m_globalEmail.isEmpty() ? TarvoGlobals::emailSender : m_globalEmail;
}

bool RequestsRepository::isClosedAttendance(quint32 uid, qint64 from, qint64 to)
{
    if (debugLevel >= 2)
        qDebug().noquote() << QStringLiteral("RequestsRepository::isClosedAttendance(uid: %1, from: %2, to: %3)")
                                  .arg(uid).arg(from).arg(to);
    // Both bounds are inclusive and are compared with the day starts stored in `date`. The caller
    // passes the start of the first day: a request from 10:00 compared with its own time would
    // leave out the day it begins on.
    const QString sql = QStringLiteral("SELECT COUNT(*) FROM atten WHERE uid=%1 AND date >= %2 AND date <= %3 AND `lock` > 0")
                            .arg(uid).arg(from).arg(to);
    QSqlQuery q(database());
    if (!q.exec(sql) || !q.next()) {
        qCritical().noquote() << "RequestsRepository::isClosedAttendance() SQl ERROR:" << q.lastError().text()
                              << "\nSQL:" << sql;
        // An attendance that cannot be read counts as closed, so an approval is refused rather
        // than booked into a month whose state is unknown.
        return true;
    }
    const uint closed = q.value(0).toUInt();
    if (debugLevel)
        qDebug().noquote() << QStringLiteral("RequestsRepository::isClosedAttendance(uid: %1, from: %2, to: %3) : %4 (closed days: %5)")
                                  .arg(uid).arg(from).arg(to).arg(closed ? "YES" : "NO").arg(closed);
    return closed > 0;
}

qint64 RequestsRepository::firstLockedDay(quint32 uid, qint64 from, qint64 to, quint32 rid)
{
    // Answers the start of the earliest locked day, 0 when there is none and -1 when a read
    // failed. Callers have to test for "not 0" and then for the sign; a test for "greater than 0"
    // would let a failed read pass as unlocked.
    QSqlQuery q(database());
    q.prepare(QStringLiteral("SELECT MIN(`date`) FROM atten WHERE uid = ? AND `date` >= ? AND `date` <= ? AND `lock` > 0"));
    q.addBindValue(uid);
    // `date` holds day starts, so the lower bound is moved back to midnight, while the upper one
    // may stay in the middle of its day. Negative times are raised to 0 before the cast, which
    // would turn them into huge ones.
    q.addBindValue(tsDayStart(quint32(qMax<qint64>(0, from))));
    q.addBindValue(qMax<qint64>(0, to));
    if (!q.exec() || !q.next()) {
        qCritical().noquote() << "RequestsRepository::firstLockedDay() SQL ERROR:" << q.lastError().text();
        return -1;
    }
    // MIN() over no rows still returns one row, holding NULL. That is why next() succeeds for an
    // unlocked range and the value itself has to be tested.
    qint64 day = q.value(0).isNull() ? 0 : q.value(0).toLongLong();
    // Rows booked for a request carry a lock of their own, apart from the lock of the day. With a
    // rid they are looked at too, whatever range was asked for, so that an edit or a removal does
    // not touch them.
    if (rid) {
        q.prepare(QStringLiteral("SELECT MIN(`from`) FROM atten_data WHERE request = ? AND `lock` > 0"));
        q.addBindValue(rid);
        if (!q.exec() || !q.next()) {
            qCritical().noquote() << "RequestsRepository::firstLockedDay() SQL ERROR:" << q.lastError().text();
            return -1;
        }
        if (!q.value(0).isNull()) {
            const qint64 rowDay = tsDayStart(q.value(0).toUInt());
            // 0 means "no locked day so far" and would win every minimum, so qMin() is used only
            // when both days exist.
            day = day ? qMin(day, rowDay) : rowDay;
        }
    }
    return day;
}

bool RequestsRepository::closeRequest(quint32 rid, quint32 aid, QChar act, const QString &statement, bool asAdmin,
                                      bool useCustomEmails, const QString &customEmails, QString *msg)
{
    if (debugLevel)
        qDebug().noquote() << QStringLiteral("RequestsRepository::closeRequest(rid: %1, aid: %2, act: %3, asAdmin: %4, customEmails: %5)")
                                  .arg(rid).arg(aid).arg(act).arg(asAdmin ? 1 : 0).arg(customEmails);
    m_lastLockedDay = 0;
    if (rid == 0)
        return false;
    // The limit is counted in UTF-8 bytes, as the database column does: "ž" takes two of them. The
    // test comes before the transaction, so a long statement costs no lock.
    if (statement.toUtf8().size() > maxTextBytes) {
        if (msg)
            *msg = tr("Text žiadanky je príliš dlhý (najviac %1 bajtov)!").arg(maxTextBytes);
        return false;
    }
    // The person may cancel until the second the request begins, an administrator later as well.
    // For an unknown rid the start reads as 0, which lies in the past, so that ends here too.
    if (act == QLatin1Char('S') && !asAdmin) {
        const RequestRecord rec = getRequest(rid);
        if (QDateTime::currentSecsSinceEpoch() > qint64(rec.from)) {
            if (msg)
                *msg = tr("Žiadanku nieje možné dodatočne stornovať, ak už prebieha, alebo prebehla v minulosti.");
            return false;
        }
    }
    // Filled by closeInTransaction() and used for the mail below. After a successful run it holds
    // the row as written, with the new status, administrator and statement.
    RequestRecord rec;
    bool done = false;
    // A deadlock between two writers is tried again; every other failure ends the close. The runs
    // wait a growing pause between them, so a retry does not meet the same running calculation.
    constexpr int attempts = 5;
    for (int attempt = 0; attempt < attempts && !done; ++attempt) {
        // 50 << attempt gives 100, 200, 400 and 800 ms before the second to the fifth run, 1.5 s
        // in the worst case. The calling thread sleeps during that time, but holds no locks, since
        // the failed run has been rolled back.
        if (attempt > 0)
            QThread::msleep(50u << attempt);
        QString error;
        done = closeInTransaction(rid, aid, act, statement, asAdmin, rec, &error);
        if (done)
            break;
        // "retry" is a signal between the two methods, not a text: it must stay untranslated and
        // must not reach the user. An empty error, as for a request that does not exist, leaves
        // *msg as the caller set it.
        if (error != QLatin1String("retry")) {
            if (msg && !error.isEmpty())
                *msg = error;
            return false;
        }
        if (attempt == attempts - 1 && msg)
            *msg = tr("Zlyhal zápis do databázy");
    }
    if (!done)
        return false;
    // The codes are positions in kActionWords: 2 approved, 3 denied, 4 cancelled. 0 and 1 belong
    // to adding and editing. The mail follows the commit, and a mail that fails does not undo the
    // decision.
    const int action = act == QLatin1Char('A') ? 2 : act == QLatin1Char('D') ? 3 : 4;
    sendRequestMail(asAdmin, rid, action, rec, asAdmin, useCustomEmails, customEmails);
    return true;
}

// The status, the attendance data, the plan rows and the recalculation marks of one close are
// written in one transaction. `msg` gets the user's text of a refusal, "retry" for a deadlock.
bool RequestsRepository::closeInTransaction(quint32 rid, quint32 aid, QChar act, const QString &statement,
                                            bool asAdmin, RequestRecord &rec, QString *msg)
{
    const QString writeFailed = tr("Zlyhal zápis do databázy");
    // Set by the row writers when their SQL fails and read by rowsFailed(). Without the reset a
    // deadlock of the previous run would make a different failure in this one look like a reason
    // to try again.
    m_lastWriteError = QSqlError();
    // A write of the rows met a deadlock or a lock wait beside the calculation: the close runs again.
    const auto rowsFailed = [&] { return isRetryable(m_lastWriteError) ? QStringLiteral("retry") : writeFailed; };
    QSqlDatabase db = database();
    if (!db.transaction()) {
        qCritical().noquote() << "RequestsRepository::closeRequest() - no transaction:" << db.lastError().text();
        *msg = writeFailed;
        return false;
    }
    // Each exit after this point that is not a success has to go through here; a plain return
    // would leave the transaction open with the request's row locked.
    auto fail = [&](const QString &text) {
        db.rollback();
        *msg = text;
        return false;
    };
    // The row is read locked: two deciders at once both passed the status test. An edit, a second
    // decision or an approval committed meanwhile is seen with its rows, and waits for this one. Approval acts only on a new request, deny and
    // cancel on a new or an approved one.
    QSqlQuery s(db);
    if (!s.exec(QStringLiteral("SELECT status FROM requests WHERE rid = %1 FOR UPDATE").arg(rid))) {
        const QSqlError e = s.lastError();
        qCritical().noquote() << "RequestsRepository::closeRequest() status read ERROR:" << e.text();
        return fail(isRetryable(e) ? QStringLiteral("retry") : writeFailed);
    }
    if (!s.next())
        return fail(QString());
    const QString status = s.value(0).toString();
    // Kept from before the UPDATE, which overwrites the status. Further down it tells whether rows
    // were booked for this request and have to be removed.
    const bool wasApproved = status == QLatin1String("A");
    if (status != QLatin1String("N") && !(wasApproved && act != QLatin1Char('A')))
        return fail(tr("Žiadanka je už uzavretá"));
    // Read after the row is locked, so the person, range and type tested from here on cannot be
    // changed by an edit until this transaction ends.
    rec = getRequest(rid);
    if (rec.uid == 0 || rec.iid == 0 || rec.from == 0 || rec.to < rec.from) {
        qWarning().noquote() << QStringLiteral("RequestsRepository::closeRequest() - getRequest(%1) FAILED").arg(rid);
        return fail(tr("Zlyhalo overenie zápisu do databázy"));
    }
    // Who decides is checked where the decision is written: a read-only administrator approved
    // through the day dialog's menu, which checked nothing.
    const QString refused = decisionRefusal(rec, aid, act, asAdmin);
    if (!refused.isEmpty())
        return fail(refused);
    // Before an approval no rows of this request are expected, so testing the days is enough. The
    // other branch passes the rid as well, because it may delete booked rows with locks of their
    // own.
    if (act == QLatin1Char('A')) {
        if (isClosedAttendance(rec.uid, tsDayStart(rec.from), rec.to))
            return fail(tr("Dochádzka v časovom rozsahu žiadanky je uzavretá"));
    } else {
        // Checked for deny and cancel too: removing an approval's rows wrote into a locked month.
        const qint64 locked = firstLockedDay(rec.uid, rec.from, rec.to, rid);
        if (locked != 0) {
            m_lastLockedDay = locked;
            return fail(locked < 0 ? writeFailed : lockedDayText(locked));
        }
    }
    const QString sql = QStringLiteral("UPDATE requests SET status = :status, aid = :aid, statement = :statement, "
                                       "doneTime=UNIX_TIMESTAMP() WHERE rid = :rid");
    QSqlQuery q(database());
    q.prepare(sql);
    q.bindValue(QStringLiteral(":status"), QString(act));
    q.bindValue(QStringLiteral(":aid"), aid);
    q.bindValue(QStringLiteral(":statement"), statement);
    q.bindValue(QStringLiteral(":rid"), rid);
    if (!q.exec()) {
        const QSqlError e = q.lastError();
        qCritical().noquote() << "RequestsRepository::closeRequest() SQL 1. ERROR:" << e.text() << "\nSQL:" << sql;
        return fail(isRetryable(e) ? QStringLiteral("retry") : writeFailed);
    }
    // Read again inside the transaction, so it already shows the decision. The booking below and
    // the mail sent by closeRequest() work with this state.
    rec = getRequest(rid);

    // Bit 0 of the type marks requests that are written into the attendance. For the others the
    // new status is the whole decision.
    if (rec.type & 1) {
        if (act == QLatin1Char('A')) {
            // Tells two kinds of "false" apart: a failed write may be worth another run, while a
            // request without a bookable day is a refusal the user has to hear about. Both roll
            // the status change back.
            bool hardError = false;
            const bool made = makeAttenDataFromRequest(rec, true, nullptr, &hardError);
            if (hardError)
                return fail(rowsFailed());
            // Refused and rolled back: an approval that booked nothing was reported as done.
            if (!made)
                return fail(tr("Vo dňoch žiadanky nie je fond (voľný deň alebo sviatok) - potvrdenie by nič nezapísalo!"));
            if (dbSetAttenToUncalculated(rec.uid, tsDayStart(rec.from)) < 0)
                return fail(rowsFailed());
        } else if (act == QLatin1Char('S') || wasApproved) {
            // Also on denying an approved request: a denied request left its leave booked.
            if (!dbDeleteAttenData(rid) || dbSetAttenToUncalculated(rec.uid, tsDayStart(rec.from)) < 0)
                return fail(rowsFailed());
        }
    }
    if (!db.commit()) {
        const QSqlError e = db.lastError();
        qCritical().noquote() << "RequestsRepository::closeRequest() - COMMIT failed:" << e.text();
        return fail(isRetryable(e) ? QStringLiteral("retry") : writeFailed);
    }
    return true;
}

quint32 RequestsRepository::dayKey(qint64 ts)
{
    // Builds a readable number from the local date: 9 March 2024 gives 20240309. Any second of a
    // day gives the same key, so days from different tables match even if their times differ, and
    // keys sort like dates. An invalid date gives 0.
    const QDate d = QDateTime::fromSecsSinceEpoch(ts).date();
    return d.isValid() ? quint32(d.year() * 10000 + d.month() * 100 + d.day()) : 0;
}

bool RequestsRepository::makeAttenDataFromRequest(const RequestRecord &rec, bool write, QVariantList *preview,
                                                  bool *hardError)
{
    if (debugLevel)
        qDebug().noquote() << QStringLiteral("RequestsRepository::makeAttenDataFromRequest(uid: %1, rid: %2)")
                                  .arg(rec.uid).arg(rec.rid);
    // Books the days of a request or, without `write`, just works out what would be booked. It
    // returns true when at least one day counted. False with hardError set means a failed write;
    // false without it means no day had anything to book. The transaction belongs to the caller.
    const qint64 first = tsDayStart(rec.from);
    const qint64 last = tsDayStart(rec.to);
    // One map serves all days: these values stay the same, and the loop replaces the start and the
    // duration. man = 1 and del = 0 equal the constants in the INSERT of dbSaveADR().
    QVariantMap adr{{QStringLiteral("iid"), rec.iid}, {QStringLiteral("uid"), rec.uid}, {QStringLiteral("del"), 0},
                    {QStringLiteral("man"), 1}, {QStringLiteral("request"), rec.rid}};
    DBHelper::setDatabase(database());
    GroupRecord group = DBHelper::loadGroup(rec.uid, true, 0);
    // A group without shifts sizes its days by its day template, as the calculation does.
    DBHelper::loadDayTemplate(group);
    // Both values keep these defaults when the interruption cannot be read. The length then comes
    // from the fund, and free days are left out.
    quint8 durat = 0;
    bool weekend = false;
    dbGetInterAttrDurat(rec.iid, durat, weekend);
    // The type packs two things: type 17 is 0x11, thus segment 1 (half a day) with bit 0 set for
    // booking. Segment 0 means whole days, and any other value is handled as a time range.
    const int segment = int(rec.type >> 4);
    // Half a day or a time range is one record, also when it runs past midnight: its interval
    // is counted once. Half a day belongs to the day of its shift (the second half of a night
    // shift starts after midnight), a time range to the day it starts on.
    const qint64 firstDay = segment == 1 ? halfDayShiftDay(rec, group) : first;
    const qint64 lastDay = segment == 0 ? last : firstDay;
    const QSet<quint32> freeDays = dbLoadPV(firstDay, lastDay, rec.uid, true);
    const QHash<quint32, PlanRecord> plans = dbLoadPlans(rec.uid, firstDay, lastDay);
    const QSet<quint32> holidays = dbLoadHolidays(firstDay, lastDay, rec.uid);
    if (last < first)
        return false;

    int counted = 0;
    // Steps from midnight to midnight by the calendar. Adding 86400 seconds would miss the day
    // starts after a clock change, when a day lasts 23 or 25 hours, and the lookups in `plans` by
    // day start would fail.
    for (qint64 day = firstDay; day <= lastDay; day = tsNextDayStart(day)) {
        PlanRecord plan = plans.value(quint32(day));
        const bool hadPlan = plans.contains(quint32(day));
        const QDate date = QDateTime::fromSecsSinceEpoch(day).date();
        // A free day: the group's free weekday, a day planned free or a free-day holiday, unless
        // it is planned with a fund. A whole day of it takes no hours whatever the type: booked
        // from the group's shift with a plan row, a weekend of sick leave raised the month's fund
        // by the shifts' hours and disagreed with the same leave entered in the monthly overview
        // or the day dialog. Half a day or a time range of such a type counts it, but leaves it free.
        QString reason;
        // A planned fund makes the day a working one, even on a weekend or a holiday. Without it
        // the first matching reason counts. The bits of group.days start with Monday as bit 0, so
        // a free Saturday and Sunday are 32 + 64 = 96.
        if (plan.fond == 0) {
            const quint32 key = dayKey(day);
            if (!date.isValid())
                reason = QStringLiteral("invalid");
            else if (group.days & (1u << (date.dayOfWeek() - 1)))
                reason = QStringLiteral("weekend day");
            else if (freeDays.contains(key))
                reason = QStringLiteral("planed free day");
            else if (holidays.contains(key))
                reason = QStringLiteral("holiday");
        }
        const bool freeDay = !reason.isEmpty();
        // The interruption's weekend flag opens free days for half days and time ranges, not for
        // whole days. An approved leave from Friday to Monday therefore books two rows where
        // Saturday and Sunday are free.
        if (freeDay && (!weekend || segment == 0)) {
            if (debugLevel)
                qDebug().noquote() << QStringLiteral("RequestsRepository::makeAttenDataFromRequest(uid: %1, rid: %2) - day %3 is %4 - skipped")
                                          .arg(rec.uid).arg(rec.rid).arg(date.toString()).arg(reason);
            continue;
        }
        qint64 start = 0;
        qint64 duration = 0;
        if (segment == 0) {
            // Gets the plan as input and output: a planned day keeps its times, an unplanned one
            // returns filled from the group's shift, with the shift number the plan row below
            // needs. A day without any length is passed over and does not count.
            if (!calculateAllDayInter(day, start, duration, group, durat, QString(), &plan))
                continue;
        } else {
            start = rec.from;
            duration = qint64(rec.to) - qint64(rec.from);
            if (segment == 1) {
                // Shift records are found by "<shift>_<weekday>". Groups whose type is 0 have one
                // record for all weekdays, stored under 0: shift 2 on a Wednesday is "2_3" in one
                // kind of group and "2_0" in the other. The shift number is the low byte of the
                // request's value.
                const int dow = group.type ? date.dayOfWeek() : 0;
                const ShiftRecord s = group.shiftRecords.value(QStringLiteral("%1_%2").arg(rec.shift & 0xFF).arg(dow));
                // The plan is built anew from the shift the request names, even if the day is
                // planned otherwise. That affects the preview's fund; an existing plan row is not
                // overwritten, because hadPlan keeps dbAddPlan() from being called.
                plan = PlanRecord();
                plan.day = quint32(day);
                plan.uid = rec.uid;
                plan.shift = quint8(rec.shift & 0xFF);
                copyShift(plan, s);
            } else {
                // Shift 0 is the sign for "write no plan row": a time range says nothing about the
                // shift of its day.
                plan.shift = 0;
            }
        }
        adr.insert(QStringLiteral("from"), start);
        adr.insert(QStringLiteral("duration"), duration);
        // A dry run leaves the database alone, yet counts its days like a real one, so the return
        // value means the same in both. Each previewed day is a copy of the map with the day's
        // fund added.
        if (!write) {
            if (preview) {
                QVariantMap copy = adr;
                copy.insert(QStringLiteral("fond"), plan.fond);
                preview->append(copy);
            }
            ++counted;
            continue;
        }
        // A failed write ends the booking: after a deadlock the server has rolled the transaction
        // back, and further rows were written outside it and booked again by the next run.
        if (!dbSaveADR(adr)) {
            qWarning().noquote() << "RequestsRepository::makeAttenDataFromRequest() - ADR not created!";
            if (hardError)
                *hardError = true;
            return false;
        }
        // No plan row on a free day: its shift's fund made the free day a working one.
        if (plan.shift != 0 && !hadPlan && !freeDay) {
            // A plan taken from an unplanned day has no day or person yet. The rid is stored with
            // the row, which lets dbDeleteAttenData() find and remove it when the approval is
            // taken back.
            plan.day = quint32(day);
            plan.uid = rec.uid;
            if (!dbAddPlan(rec.uid, quint32(day), plan, rec.rid)) {
                qWarning().noquote() << QStringLiteral("RequestsRepository::makeAttenDataFromRequest() - plan '%1' not created!")
                                            .arg(planDump(plan));
                if (hardError)
                    *hardError = true;
                return false;
            }
        }
        // dbSaveADR() leaves the id of the new row in the map; it belongs to that day and must not
        // travel on to the next one.
        adr.remove(QStringLiteral("id"));
        ++counted;
    }
    return counted > 0;
}

QString RequestsRepository::nothingToBook(const RequestRecord &rec)
{
    // Answers the text of a refusal, or an empty string when there is nothing to object to.
    // Requests that are not written into the attendance, and reversed ranges, are not judged here.
    if (!(rec.type & 1) || rec.to < rec.from)
        return QString();
    // Uses the booking itself as a dry run, so the warning shown beforehand and the approval later
    // follow the same rules for free days and lengths.
    QVariantList items;
    if (makeAttenDataFromRequest(rec, false, &items) && !items.isEmpty())
        return QString();
    const QSet<quint32> holidays = dbLoadHolidays(tsDayStart(rec.from), tsDayStart(rec.to), rec.uid);
    if (!holidays.isEmpty()) {
        // A QSet has no order, so the earliest holiday is searched for; the smallest key is the
        // earliest date. The next line takes it apart again: 20240309 / 10000 = 2024, 20240309 /
        // 100 % 100 = 3, 20240309 % 100 = 9.
        const quint32 key = *std::min_element(holidays.cbegin(), holidays.cend());
        const QDate date(int(key / 10000), int(key / 100 % 100), int(key % 100));
        return tr("Deň %1 je sviatok - žiadanka by nič nezapísala!")
            .arg(tsToDateString(quint32(date.startOfDay().toSecsSinceEpoch())));
    }
    return tr("Vo dňoch žiadanky nie je fond (voľný deň) - žiadanka by nič nezapísala!");
}

qint64 RequestsRepository::halfDayShiftDay(const RequestRecord &rec, const GroupRecord &group)
{
    // Finds the day whose shift the half day belongs to. With a shift from 22:00 to 6:00 on the
    // previous day, entry is 79200 and leave 21600 + 86400 = 108000. A start at 2:00 lies 93600
    // seconds after that day's midnight, inside the shift, so the previous day is returned; a
    // start at 14:00 lies at 136800 and stays on its own day.
    const qint64 day = tsDayStart(rec.from);
    const qint64 prev = tsPrevDayStart(day);
    const qint64 prevLength = day - prev;
    // The previous day's planned shift, else the group's shift of the request's number.
    const PlanRecord plan = dbLoadPlans(rec.uid, prev, prev).value(quint32(prev));
    qint64 entry = plan.fixed_entry;
    qint64 leave = plan.fixed_leave;
    if (plan.fond == 0) {
        const int dow = group.type ? QDateTime::fromSecsSinceEpoch(prev).date().dayOfWeek() : 0;
        const ShiftRecord s = group.shiftRecords.value(QStringLiteral("%1_%2").arg(rec.shift & 0xFF).arg(dow));
        entry = s.fixed_entry;
        // Times from dbLoadPlans() already run past midnight where the shift does, those of a
        // shift record do not. The day's length is added here so that the comparison below can
        // treat both alike.
        leave = s.fixed_leave < s.fixed_entry ? s.fixed_leave + prevLength : s.fixed_leave;
    }
    // The first condition demands a shift that really passes midnight; a day shift cannot claim
    // the next day. The end is exclusive, so a request that starts exactly when the night shift
    // ends belongs to the new day.
    const bool inPreviousShift = leave > prevLength && qint64(rec.from) >= prev + entry && qint64(rec.from) < prev + leave;
    return inPreviousShift ? prev : day;
}

bool RequestsRepository::calculateAllDayInter(qint64 day, qint64 &start, qint64 &duration, const GroupRecord &group,
                                              quint8 durat, const QString &shiftKey, PlanRecord *plan,
                                              ShiftRecord *shiftOut)
{
    PlanRecord work;
    // A plan with a fund decides alone, and the group's shift is not looked at. In that case
    // shiftOut is not written either.
    if (plan && plan->fond != 0) {
        work = *plan;
    } else {
        QString key = shiftKey;
        if (key.isEmpty() && !group.shiftRecords.isEmpty()) {
            const int dow = QDateTime::fromSecsSinceEpoch(day).date().dayOfWeek();
            // Without a given key the group's first shift is used: "1_3" for a Wednesday where the
            // group tells weekdays apart, else "1_0". An unknown key yields an empty record, whose
            // fund of 0 may still be replaced by the reference fund below.
            key = group.type ? QStringLiteral("1_%1").arg(dow) : QStringLiteral("1_0");
        }
        const ShiftRecord s = group.shiftRecords.value(key);
        if (plan)
            work = *plan;
        copyShift(work, s);
        // copyShift() has just brought in the shift's break settings; they give way to those of
        // the day's plan, or to 0 when there is none. The order of these lines matters.
        work.break_len = plan ? plan->break_len : 0;
        work.break_auto = plan ? plan->break_auto : 0;
        // At least 1, because 0 would tell makeAttenDataFromRequest() to write no plan row for the
        // day.
        work.shift = s.shift ? s.shift : 1;
        // The real length of the day, 82800 or 90000 seconds when the clock changes. It is added
        // to a leave time earlier than its entry, so 22:00-6:00 ends after midnight and the window
        // below has a positive length.
        const quint32 dayLength = quint32(tsNextDayStart(day) - day);
        if (work.flexi_leave < work.flexi_entry)
            work.flexi_leave += dayLength;
        if (work.fixed_leave < work.fixed_entry)
            work.fixed_leave += dayLength;
        if (shiftOut)
            *shiftOut = s;
    }
    // The reference fund counts only if the group uses one and also applies it to whole days.
    // Otherwise 0 stands for "none".
    const qint64 refFund = (group.refFund && group.refFundAllDay) ? group.refFundValue : 0;
    qint64 len = 0;
    const bool fixedWindow = work.fixed_entry < work.fixed_leave;
    // durat selects the source of the length: 2 takes the day's fund, 1 the fixed window.
    // Everything else, and also 1 on a day without such a window, takes the reference fund if
    // there is one, else the day's fund. So a fund of 27000 gives way to a reference fund of
    // 28800.
    if (durat == 2)
        len = work.fond;
    else if (durat == 1 && fixedWindow)
        len = qint64(work.fixed_leave) - work.fixed_entry;
    else
        len = (refFund != 0 || work.fond == 0) ? refFund : qint64(work.fond);
    if (len <= 0) {
        qCritical().noquote() << "RequestsRepository::calculateAllDayInter() - No duration!";
        return false;
    }
    qint64 offset = 0;
    if (durat == 1) {
        // By the fixed time: from its entry, also when the day has no fixed window.
        offset = work.fixed_entry;
    } else {
        // Without a fixed window the leave is laid around noon: 8 hours give 43200 - 14400 =
        // 28800, a start at 8:00.
        qint64 centre = 43200;
        if (fixedWindow) {
            const qint64 window = qint64(work.fixed_leave) - work.fixed_entry;
            // With the window 8:00-16:30 and 7.5 hours the centre is 28800 + 15300 = 44100 and the
            // start 44100 - 13500 = 30600, which is 8:30. A length greater than the window takes
            // the other branch, where the halves cancel out and the leave starts at the fixed
            // entry.
            centre = work.fixed_entry + (window < len ? len / 2 : window / 2);
        }
        // A very long leave would begin before midnight, on the day before; it is held at the
        // start of its own day.
        offset = qMax<qint64>(0, centre - len / 2);
    }
    start = day + offset;
    duration = len;
    // Handed back on success only. After a false result the caller's plan, start and duration are
    // as they were.
    if (plan)
        *plan = work;
    return true;
}

QHash<quint32, PlanRecord> RequestsRepository::dbLoadPlans(quint32 uid, qint64 first, qint64 last)
{
    // Keyed by the start of the day. Days without a row are missing from the result, as they are
    // all after a failed read, so callers use contains() to tell an existing plan from a default
    // record.
    QHash<quint32, PlanRecord> out;
    const QString sql = QStringLiteral("SELECT * FROM plan p WHERE uid=%1 AND del=0 AND p.day >= %2 AND p.day <= %3")
                            .arg(uid).arg(first).arg(last);
    QSqlQuery q(database());
    if (!q.exec(sql)) {
        qCritical().noquote() << "RequestsRepository::dbLoadPlans() SQl ERROR:" << q.lastError().text() << "\nSQL:" << sql;
        return out;
    }
    const QSqlRecord r = q.record();
    while (q.next()) {
        PlanRecord p;
        // Reads a column by its name, because SELECT * promises no fixed order. NULL becomes 0.
        auto u = [&](const char *c) { return q.value(r.indexOf(QLatin1String(c))).toUInt(); };
        p.id = u("id");
        p.uid = u("uid");
        p.day = u("day");
        p.dayDate = QDateTime::fromSecsSinceEpoch(p.day).date();
        p.flexi_entry = u("flexi_entry");
        p.flexi_leave = u("flexi_leave");
        p.fixed_entry = u("fixed_entry");
        p.fixed_leave = u("fixed_leave");
        p.fond = u("fond");
        p.locked = u("locked") != 0;
        p.shift = quint8(u("shift"));
        p.cycitid = u("cycitid");
        p.break_len = u("break_len");
        p.break_auto = u("break_auto");
        const quint32 dayLength = quint32(tsNextDayStart(p.day) - p.day);
        // Times are stored within one day; a leave before its entry means the next morning and
        // gets the day's length: 22:00-6:00 becomes 79200-108000. A leave of 0 stands for "not
        // set" and is left as it is.
        if (p.fixed_leave && p.fixed_leave < p.fixed_entry)
            p.fixed_leave += dayLength;
        // Needs the fixed leave from the step above. With a fixed end of 108000 and a flexible
        // range of 0-25200, the flexible leave is later than its entry, but earlier than the fixed
        // one, so it moves to 111600 as well.
        if (p.flexi_leave && (p.flexi_leave < p.flexi_entry || p.flexi_leave < p.fixed_leave))
            p.flexi_leave += dayLength;
        out.insert(p.day, p);
    }
    return out;
}

// Day keys of the days the statement lists; days before `first` are ignored.
QSet<quint32> RequestsRepository::loadDayKeys(const QString &sql, qint64 first, const char *caller)
{
    // The statement's first column has to be a time in seconds. A failed read is logged under the
    // caller's name and looks like a range without such days.
    QSet<quint32> out;
    QSqlQuery q(database());
    if (!q.exec(sql)) {
        qCritical().noquote() << QStringLiteral("RequestsRepository::%1() SQl ERROR:").arg(QLatin1String(caller))
                              << q.lastError().text() << "\nSQL:" << sql;
        return out;
    }
    while (q.next())
        if (q.value(0).toLongLong() >= first)
            out.insert(dayKey(q.value(0).toLongLong()));
    return out;
}

QSet<quint32> RequestsRepository::dbLoadPV(qint64 first, qint64 last, quint32 uid, bool zeroFund)
{
    // zeroFund picks the days planned without a fund, which are planned as free; false picks those
    // planned with one.
    return loadDayKeys(QStringLiteral("SELECT p.day FROM plan p WHERE uid=%1 AND %2 AND del=0 AND p.day >= %3 AND p.day <= %4")
                           .arg(uid).arg(zeroFund ? QStringLiteral("fond=0") : QStringLiteral("fond>0")).arg(first).arg(last),
                       first, "dbLoadPV");
}

QSet<quint32> RequestsRepository::dbLoadHolidays(qint64 first, qint64 last, quint32 uid)
{
    // Asks just for holidays that give a free day and that the HeldHolidays condition lets through
    // for this person. The alias handed to it has to match the one in the FROM clause.
    return loadDayKeys(QStringLiteral("SELECT h.date FROM holidays h WHERE h.freeDay AND h.date >= %1 AND h.date <= %2 AND %3")
                           .arg(first).arg(last).arg(HeldHolidays::forPersonSql(QStringLiteral("h"), uid)),
                       first, "dbLoadHolidays");
}

bool RequestsRepository::dbGetInterAttrDurat(quint32 iid, quint8 &durat, bool &weekend)
{
    if (debugLevel >= 2)
        qDebug().noquote() << QStringLiteral("RequestsRepository::dbGetInterAttrDurat(iid: %1)").arg(iid);
    // Reset before the query, so the outputs are defined even when false is returned.
    // makeAttenDataFromRequest() relies on that and does not look at the result.
    durat = 0;
    weekend = false;
    QSqlQuery q(database());
    if (!q.exec(QStringLiteral("SELECT durat, weekend FROM inters WHERE iid = %1 LIMIT 1").arg(iid))) {
        qCritical().noquote() << "RequestsRepository::dbGetInterAttrDurat() - SQL ERROR:" << q.lastError().text();
        return false;
    }
    if (!q.next())
        return false;
    durat = quint8(q.value(0).toUInt());
    weekend = q.value(1).toBool();
    return true;
}

bool RequestsRepository::dbSaveADR(QVariantMap &adr)
{
    if (debugLevel >= 2)
        qDebug().noquote() << QStringLiteral("RequestsRepository::dbSaveADR(id: %1, iid: %2, from: %3, durat: %4, uid: %5, man: %6, del: %7)")
                                  .arg(adr.value("id").toUInt()).arg(adr.value("iid").toUInt())
                                  .arg(adr.value("from").toUInt()).arg(adr.value("duration").toUInt())
                                  .arg(adr.value("uid").toUInt()).arg(adr.value("man").toUInt())
                                  .arg(adr.value("del").toUInt());
    // The keys of the map become column names in the statement, and names cannot be bound. Just
    // these are let through; others, such as the "id" left by an earlier call, are skipped.
    static const QSet<QString> columns{QStringLiteral("uid"), QStringLiteral("iid"), QStringLiteral("from"),
                                       QStringLiteral("duration"), QStringLiteral("man"), QStringLiteral("del"),
                                       QStringLiteral("request")};
    QStringList updates;
    for (auto it = adr.cbegin(); it != adr.cend(); ++it)
        if (columns.contains(it.key()))
            updates << QStringLiteral("`%1`=VALUES(`%1`)").arg(it.key());
    // If the row's key is taken, the existing row gets the new values instead. VALUES() refers to
    // the row of this INSERT, so man and del are set to 1 and 0 here whatever the map holds.
    const QString sql = QStringLiteral("INSERT INTO atten_data (uid, iid, `from`, duration, man, del, request) "
                                       "VALUES(:uid, :iid, :from, :durat, 1, 0, :request)  ON DUPLICATE KEY UPDATE %1")
                            .arg(updates.join(QStringLiteral(", ")));
    QSqlQuery q(database());
    if (!q.prepare(sql)) {
        qCritical().noquote() << "RequestsRepository::dbSaveADR() Prepare failed! ERROR:" << q.lastError().text()
                              << "\nSQL:" << sql;
        return false;
    }
    q.bindValue(QStringLiteral(":uid"), adr.value(QStringLiteral("uid")));
    q.bindValue(QStringLiteral(":iid"), adr.value(QStringLiteral("iid")));
    q.bindValue(QStringLiteral(":from"), adr.value(QStringLiteral("from")));
    q.bindValue(QStringLiteral(":durat"), adr.value(QStringLiteral("duration")));
    // A record without a request is stored with NULL, so a deletion by request does not find it.
    q.bindValue(QStringLiteral(":request"), adr.contains(QStringLiteral("request")) ? adr.value(QStringLiteral("request"))
                                                                                    : QVariant(QMetaType(QMetaType::UInt)));
    if (!q.exec()) {
        m_lastWriteError = q.lastError();
        qCritical().noquote() << "RequestsRepository::dbSaveADR() SQl ERROR:" << q.lastError().text() << "\nSQL:" << sql;
        return false;
    }
    // Without a row id the write counts as failed. No SQL error is recorded then, so
    // closeInTransaction() reports a failure instead of running again.
    const QVariant id = q.lastInsertId();
    if (!id.isValid() || id.toUInt() == 0)
        return false;
    adr.insert(QStringLiteral("id"), id.toUInt());
    return true;
}

bool RequestsRepository::dbAddPlan(quint32 uid, quint32 day, const PlanRecord &plan, quint32 rid)
{
    if (debugLevel >= 2)
        qDebug().noquote() << QStringLiteral("RequestsRepository::dbAddPlan(uid: %1, day: %2, plan: '%3')")
                                  .arg(uid).arg(day).arg(planDump(plan));
    // Writes the row as locked and not deleted. On a taken key the old row is overwritten and del
    // goes back to 0: dbLoadPlans() leaves out deleted rows, so a day that looked unplanned may
    // still have one. The break settings are not part of the statement.
    QSqlQuery q(database());
    // The row names the request that wrote it (NULL for none).
    const QString sql = QStringLiteral("INSERT INTO plan (uid, day, fond, locked, flexi_entry, fixed_entry, flexi_leave, "
                                       "fixed_leave, del, shift, request) VALUES (%1, %2, %3, 1, %4, %5, %6, %7, 0, %8, %9)"
                                       " ON DUPLICATE KEY UPDATE fond=VALUES(fond), flexi_entry=VALUES(flexi_entry), "
                                       "fixed_entry=VALUES(fixed_entry), flexi_leave=VALUES(flexi_leave), "
                                       "fixed_leave=VALUES(fixed_leave), del=VALUES(del), locked=VALUES(locked), "
                                       "shift=VALUES(shift), request=VALUES(request)")
                            .arg(uid).arg(day).arg(plan.fond).arg(plan.flexi_entry).arg(plan.fixed_entry)
                            .arg(plan.flexi_leave).arg(plan.fixed_leave).arg(plan.shift)
                            .arg(rid ? QString::number(rid) : QStringLiteral("NULL"));
    if (!q.exec(sql)) {
        m_lastWriteError = q.lastError();
        qCritical().noquote() << "RequestsRepository::dbAddPlan() - SQL ERROR:" << q.lastError().text();
        return false;
    }
    // Needs a row that was really inserted or changed; the caller takes false as a failed write
    // and ends the booking.
    return q.numRowsAffected() > 0;
}

QString RequestsRepository::decisionRefusal(const RequestRecord &rec, quint32 aid, QChar act, bool asAdmin)
{
    // The answer is the text of the refusal, empty when the decision may go on. A person acting
    // alone can do nothing but cancel; closeRequest() has tested the time limit for that.
    if (!asAdmin)
        return act == QLatin1Char('S') ? QString() : tr("Žiadanku môže potvrdiť alebo zamietnuť len administrátor!");
    // The numbers 0 and 1, and a system administrator deciding under the own number, are not
    // looked up in the rights tables. The comparison of the numbers matters: the acting
    // administrator's role does not cover a decision written for somebody else.
    if (aid <= 1 || (actingAdmin().aid == aid && actingAdmin().isSystemAdmin()))
        return QString();
    QSqlQuery q(database());
    // MAX() turns the rights on this person into one value, NULL if there is no such row. It reads
    // as 0 below and refuses, the same as a right that is not granted.
    q.prepare(QStringLiteral("SELECT a.status, a.del, (SELECT MAX(ap.request) FROM admins_people ap WHERE ap.aid = a.aid "
                             "AND ap.uid = ?) FROM admins a WHERE a.aid = ?"));
    q.addBindValue(rec.uid);
    q.addBindValue(aid);
    if (!q.exec()) {
        qCritical().noquote() << "RequestsRepository::decisionRefusal() SQL ERROR:" << q.lastError().text();
        return tr("Zlyhalo overenie oprávnení - žiadanka nebola zmenená!");
    }
    // The tests go from the general to the particular, so the user hears the first cause: a
    // missing or deleted administrator or status 0 has no access, status 1 may read, and from 2 on
    // the right for this very person decides.
    if (!q.next() || q.value(1).toBool() || q.value(0).toUInt() == 0)
        return tr("Administrátor nemá prístup - žiadanka nebola zmenená!");
    if (q.value(0).toUInt() < 2)
        return tr("Máte len právo na čítanie: o žiadankách nemôžete rozhodovať!");
    if (q.value(2).toInt() <= 0)
        return tr("Žiadanky tohto zamestnanca nespravujete: chýba právo na žiadanky zamestnanca!");
    return QString();
}

bool RequestsRepository::dbDeleteAttenData(quint32 rid)
{
    if (debugLevel)
        qDebug().noquote() << QStringLiteral("RequestsRepository::dbDeleteAttenData(rid: %1)").arg(rid);
    // Locked rows stay. closeInTransaction() has refused before if the request had any, so there
    // the delete covers all its rows.
    const QString sql = QStringLiteral("DELETE FROM atten_data WHERE request = %1 AND !`lock`").arg(rid);
    QSqlQuery q(database());
    if (!q.exec(sql)) {
        m_lastWriteError = q.lastError();
        qCritical().noquote() << "RequestsRepository::dbDeleteAttenData() SQl ERROR:" << q.lastError().text()
                              << "\nSQL:" << sql;
        return false;
    }
    // The plan rows the approval wrote went with it: a denied half day of the afternoon shift left
    // the day planned for that shift. A row another writer changed since is its own.
    QSqlQuery p(database());
    if (!p.exec(QStringLiteral("DELETE FROM plan WHERE request = %1").arg(rid))) {
        m_lastWriteError = p.lastError();
        qCritical().noquote() << "RequestsRepository::dbDeleteAttenData() plan SQl ERROR:" << p.lastError().text();
        return false;
    }
    // If the second delete fails, the rows of the first are already gone, so the method has to run
    // inside a transaction that the caller rolls back on false.
    if (debugLevel)
        qInfo().noquote() << QStringLiteral("RequestsRepository::dbDeleteAttenData(%1): %2 deleted.").arg(rid).arg(q.numRowsAffected());
    return true;
}

int RequestsRepository::dbSetAttenToUncalculated(quint32 uid, quint32 day)
{
    if (debugLevel >= 2)
        qDebug().noquote() << QStringLiteral("RequestsRepository::dbSetAttenToUncalculated(uid: %1, day: %2)").arg(uid).arg(day);
    // Nothing to mark without a person or a day; 0 is not an error. Callers test for a negative
    // result: -1 if the days could not be marked, -2 if the person could not.
    if (uid == 0 || day == 0)
        return 0;
    QSqlQuery q(database());
    // Marks the given day and all later ones that are not locked, beyond the end of the request,
    // since no upper limit is set.
    QString sql = QStringLiteral("UPDATE `atten` SET ok=-1 WHERE `lock`=0 AND uid = %1 AND `date` >= %2").arg(uid).arg(day);
    if (!q.exec(sql)) {
        m_lastWriteError = q.lastError();
        qCritical().noquote() << "RequestsRepository::dbSetAttenToUncalculated() SQl ERROR:" << q.lastError().text()
                              << "\nSQL:" << sql;
        return -1;
    }
    const int marked = q.numRowsAffected();
    // lastCalc is set to the day before the change, so the change lies after the last calculated
    // day. The condition in the statement only ever lowers it: a person whose calculation is
    // further behind keeps the earlier value.
    qint64 mark = tsPrevDayStart(day);
    const qint64 today = currentDayStart();
    // A future day must not leave today counted as calculated. On 10 March, a request from 20
    // March would give the 19th; it is held at the 9th.
    if (mark >= today)
        mark = tsPrevDayStart(today);
    sql = QStringLiteral("UPDATE `people` SET lastCalc=%2 WHERE uid = %1 AND lastCalc > %2").arg(uid).arg(mark);
    if (!q.exec(sql)) {
        m_lastWriteError = q.lastError();
        qCritical().noquote() << "RequestsRepository::dbSetAttenToUncalculated() SQl ERROR:" << q.lastError().text()
                              << "\nSQL:" << sql;
        return -2;
    }
    return marked;
}

// ---- notifications ----

namespace {
// The position is the action code that addRequest(), updateRequest() and closeRequest() pass on,
// so the order must not change. The macro merely marks the words for translation; its context has
// to equal the one used by tr() and mailText().
const char *const kActionWords[] = {
    QT_TRANSLATE_NOOP("RequestsRepository", "vytvorená"), QT_TRANSLATE_NOOP("RequestsRepository", "upravená"),
    QT_TRANSLATE_NOOP("RequestsRepository", "potvrdená"), QT_TRANSLATE_NOOP("RequestsRepository", "zamietnutá"),
    QT_TRANSLATE_NOOP("RequestsRepository", "stornovaná")};
} // namespace

QString RequestsRepository::actionWord(int action)
{
    return action >= 0 && action <= 4 ? tr(kActionWords[action]) : QStringLiteral("?");
}

void RequestsRepository::setMailLanguage(const QTranslator *translator, const QString &dateFormat)
{
    // From here on mails no longer follow the language of the program. A null translator is a
    // valid choice and means the source texts. The translator is not copied, so it has to live as
    // long as mails are written.
    m_mailLanguageSet = true;
    m_mailTranslator = translator;
    m_mailDateFormat = dateFormat;
}

QString RequestsRepository::mailText(const char *source) const
{
    // Three cases: no mail language chosen, then the program's translation; a translator chosen,
    // then that one; chosen without a translator, then the source text as it stands.
    if (!m_mailLanguageSet)
        return tr(source);
    return m_mailTranslator ? translateWith(m_mailTranslator, "RequestsRepository", source) : QString::fromUtf8(source);
}

void RequestsRepository::initUrl()
{
    if (debugLevel)
        qDebug().noquote() << "RequestsRepository::initUrl()";
    QMap<QString, QString> vars;
    QSqlQuery q(database());
    if (q.exec(QStringLiteral("SELECT name, value FROM vars WHERE name LIKE 'server.%'"))) {
        while (q.next())
            vars.insert(q.value(0).toString(), q.value(1).toString());
    } else {
        qCritical().noquote() << "RequestsRepository::initUrl() SQL ERROR:" << q.lastError().text();
    }
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    // Missing settings, also after a failed read, fall back to this computer's name and to port
    // 80. toInt() reports a missing or non-numeric port through `ok`.
    url.setHost(vars.value(QStringLiteral("server.host"), QHostInfo::localHostName()));
    bool ok = false;
    const int port = vars.value(QStringLiteral("server.port")).toInt(&ok);
    url.setPort(ok ? port : 80);
    m_url = url;
    const QString name = database().databaseName();
    // A hosted database name holds the path: "cdb_x" becomes "/cdb/x", with each underscore turned
    // into a slash. For other names the prefix is left as it was.
    if (name.startsWith(QLatin1String("cdb_")))
        m_urlPrefix = QLatin1Char('/') + QString(name).replace(QLatin1Char('_'), QLatin1Char('/'));
}

QStringList RequestsRepository::dbGetAdminMailsByUid(quint32 uid)
{
    QStringList out;
    if (uid == 0)
        return out;
    // The web build (its own acting administrator) informs active administrators only.
    const QString sql = QStringLiteral("SELECT a.mail FROM admins_people ap JOIN admins a USING(aid) WHERE ap.request AND uid = %1%2")
                            .arg(uid)
                            .arg(m_actingAdmin ? QStringLiteral(" AND a.status > 0") : QString());
    QSqlQuery q(database());
    if (!q.exec(sql)) {
        qCritical().noquote() << "RequestsRepository::dbGetAdminMailsByUid() SQl ERROR:" << q.lastError().text()
                              << "\nSQL:" << sql;
        return out;
    }
    while (q.next()) {
        const QString mail = q.value(0).toString();
        // One unusable address does not stop the mail to the others. Administrators without the
        // right for requests are already left out by the query.
        if (isValidEmail(mail))
            out << mail;
    }
    return out;
}

QVariantMap RequestsRepository::dbGetPerson(quint32 uid)
{
    QVariantMap out;
    if (uid == 0)
        return out;
    QSqlQuery q(database());
    if (!q.exec(QStringLiteral("SELECT p.uid, p.pid, p.title, p.name, p.surname, p.title2, p.begin, p.end, g.name `group`, "
                               "g.holiday, g.hwFund, p.email FROM people p LEFT JOIN `groups` g ON g.gid = p.gid "
                               "WHERE p.uid = %1 LIMIT 1").arg(uid))) {
        qCritical().noquote() << "RequestsRepository::dbGetPerson() SQL ERROR:" << q.lastError().text();
        return out;
    }
    if (!q.next())
        return out;
    // The map is keyed by the column names of the statement, so an alias there, such as `group`,
    // is what callers look up. It is empty for person 0, an unknown person or a failed read. The
    // LEFT JOIN keeps people without a group.
    const QSqlRecord r = q.record();
    for (int i = 0; i < r.count(); ++i)
        out.insert(r.fieldName(i), q.value(i));
    return out;
}

QString RequestsRepository::dbGetInter(quint32 iid)
{
    QSqlQuery q(database());
    if (!q.exec(QStringLiteral("SELECT name FROM inters WHERE iid = %1 LIMIT 1").arg(iid))) {
        qCritical().noquote() << "RequestsRepository::dbGetInter() SQL ERROR:" << q.lastError().text();
        return QString();
    }
    return q.next() ? q.value(0).toString() : QString();
}

QString RequestsRepository::personFullName(const QVariantMap &person)
{
    if (person.isEmpty())
        return QString();
    QStringList parts;
    for (const char *key : {"title", "name", "surname", "title2"})
        if (person.contains(QLatin1String(key)))
            parts << person.value(QLatin1String(key)).toString();
    return parts.join(QLatin1Char(' '));
}

QStringList RequestsRepository::getMailRecipients(const RequestRecord &rec, bool asAdmin)
{
    if (debugLevel)
        qDebug().noquote() << QStringLiteral("RequestsRepository::getMailRecipients(rid: %1, asAdmin: %2)")
                                  .arg(rec.rid).arg(asAdmin ? "yes" : "no");
    // Shows whom a mail would reach. sendRequestMail() makes the same choice on its own and does
    // not call this method, so a change of the rule has to be made in both.
    if (!asAdmin)
        return dbGetAdminMailsByUid(rec.uid);
    if (rec.uid == 0)
        return {};
    const QString mail = dbGetPerson(rec.uid).value(QStringLiteral("email")).toString();
    return isValidEmail(mail) ? QStringList{mail} : QStringList();
}

void RequestsRepository::sendRequestMail(bool toPerson, quint32 rid, int action, const RequestRecord &rec, bool asAdmin,
                                         bool useCustomEmails, const QString &customEmails)
{
    if (debugLevel)
        qDebug().noquote() << QStringLiteral("RequestsRepository::sendRequestMail(recip: %1, rid: %2, action: %3)")
                                  .arg(toPerson ? "Person" : "Admin").arg(rid).arg(action);
    MailRecord mail;
    mail.type = QLatin1Char('R');
    mail.aid = asAdmin ? actingAdmin().aid : 0;
    // Needed in both directions: it is the recipient when the person is informed and the sender
    // when the administrators are.
    QString personMail;
    QString fullName;
    if (rec.uid) {
        mail.uid = rec.uid;
        const QVariantMap person = dbGetPerson(rec.uid);
        const QString email = person.value(QStringLiteral("email")).toString();
        if (isValidEmail(email))
            personMail = email;
        fullName = personFullName(person);
    }
    const QString interName = dbGetInter(rec.iid);
    if (!m_url.isValid())
        initUrl();
    QUrl link = m_url;
    link.setPath(QStringLiteral("%1/tarvo/requests/%2").arg(m_urlPrefix).arg(rid));
    const QString linkText = link.toString();
    const QString word = action >= 0 && action <= 4 ? mailText(kActionWords[action]) : QStringLiteral("?");
    mail.subject = mailText(QT_TR_NOOP("V dochádzkovom systéme bola %1 žiadanka")).arg(word);

    QStringList custom;
    if (useCustomEmails) {
        // simplified() turns line breaks and tabs into single spaces, after which spaces and
        // semicolons become commas. "x; y" turns into "x,,y", and the empty part between is
        // dropped. Invalid entries are logged and left out.
        QString text = customEmails.simplified();
        text.replace(QLatin1Char(' '), QLatin1Char(',')).replace(QLatin1Char(';'), QLatin1Char(','));
        for (QString part : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            part = part.trimmed();
            if (isValidEmail(part))
                custom << part;
            else
                qWarning().noquote() << QStringLiteral("RequestsRepository::sendRequestMail() - e-mail address '%1' is NOT valid!").arg(part);
        }
    }
    const QString dates = m_mailLanguageSet && !m_mailDateFormat.isEmpty() ? m_mailDateFormat : textDateFormat();
    const QString fromDate = QDateTime::fromSecsSinceEpoch(rec.from).date().toString(dates);
    const QString toDate = QDateTime::fromSecsSinceEpoch(rec.to).date().toString(dates);
    QStringList recipients;
    if (toPerson) {
        if (useCustomEmails)
            recipients = custom;
        else if (!personMail.isEmpty())
            recipients << personMail;
        mail.from = actingAdmin().mail;
        // One arg() call with all texts replaces the markers in a single pass. With chained calls,
        // a "%1" typed by the employee into the reason would be taken for a marker.
        mail.body = mailText(QT_TR_NOOP("Dobrý deň,\nŽiadanka bola %1 administrátorom %2\nZamestnanec: %3\r\nPrerušenie: %4\nDátum: %5 - %6\nPoznámka:\n%7\n\n"))
                        .arg(word, actingAdmin().adminDisplayName(), fullName, interName, fromDate, toDate, rec.reason);
        // Only the three decisions carry a statement; a request that was created or edited has
        // none to show yet.
        if (action >= 2 && action <= 4)
            mail.body += mailText(QT_TR_NOOP("Vyjadrenie:\n%1\n\n")).arg(rec.statement);
        mail.body += mailText(QT_TR_NOOP("Detail žiadanky: %1\r\n")).arg(linkText);
    } else {
        recipients = useCustomEmails ? custom : dbGetAdminMailsByUid(rec.uid);
        mail.from = personMail;
        mail.body = mailText(QT_TR_NOOP("Dobrý deň,\r\nv dochádzkovom systéme bola %1 nasledujúca žiadanka:\r\nZamestnanec: %2\r\nPrerušenie: %3\r\nDátum: %4 - %5\r\nPoznámka:\r\n%6\r\n\r\nDetail žiadanky: %7"))
                        .arg(word, fullName, interName, fromDate, toDate, rec.reason, linkText);
    }
    // The request has been saved by now, so a lack of addresses is logged and is not an error for
    // the caller.
    if (recipients.isEmpty()) {
        qWarning().noquote() << "RequestsRepository::sendRequestMail() - no recipients, email not add";
        return;
    }
    // Covers both branches: neither the person nor the administrator is certain to have a usable
    // address, and the general one takes its place.
    if (!isValidEmail(mail.from))
        mail.from = globalEmail();
    // Built once for an approval and shared by all recipients. It has to follow the body, which
    // becomes the description in the calendar.
    if (m_attachInvitation && action == 2)
        mail.data = makeInvitation(mail, rec, recipients, fullName, interName);
    MailRepository repo;
    repo.setDatabase(database());
    repo.debugLevel = debugLevel;
    // One stored mail per recipient. A failure is logged and the loop goes on with the next
    // address.
    for (const QString &to : recipients) {
        mail.to = to;
        const int mid = repo.addMail(mail);
        if (mid == 0)
            qWarning().noquote() << "RequestsRepository::sendRequestMail() - mail not created!";
        else if (mid < 0)
            qCritical().noquote() << "RequestsRepository::sendRequestMail() - mail not created!";
    }
}

QString RequestsRepository::escapeIcsText(const QString &text)
{
    QString out;
    out.reserve(text.size() + 8);
    // Works character by character in a single pass, so the backslashes it adds are not escaped
    // again. A line break in any form becomes a written \n: CR LF is taken as one, which is why
    // the LF after a CR is skipped. "a;b" followed by CR LF and "c" becomes a\;b\nc.
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\\'))
            out += QLatin1String("\\\\");
        else if (c == QLatin1Char(';'))
            out += QLatin1String("\\;");
        else if (c == QLatin1Char(','))
            out += QLatin1String("\\,");
        else if (c == QLatin1Char('\r')) {
            out += QLatin1String("\\n");
            if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
        } else if (c == QLatin1Char('\n'))
            out += QLatin1String("\\n");
        else if (c.unicode() < 0x20 && c != QLatin1Char('\t'))
            continue; // control characters are not allowed in TEXT
        else
            out += c;
    }
    return out;
}

QByteArray RequestsRepository::foldIcsLines(const QByteArray &ics)
{
    QByteArray out;
    // Room for the three bytes each fold adds, about one fold per 70 bytes.
    out.reserve(ics.size() + ics.size() / 70 * 3);
    const QList<QByteArray> lines = ics.split('\n');
    for (int n = 0; n < lines.size(); ++n) {
        QByteArray line = lines.at(n);
        if (line.endsWith('\r'))
            line.chop(1);
        // The split leaves an empty piece after the final line feed; writing it would add a blank
        // line at the end.
        if (line.isEmpty() && n == lines.size() - 1)
            break;
        int pos = 0;
        int limit = 75;
        // The limits count bytes. A line of 200 bytes is cut into 75, 74 and 51: the continuation
        // lines begin with a space that counts towards their 75.
        while (line.size() - pos > limit) {
            // Lies inside the line, since more than `limit` bytes are left. It moves back while it
            // points at a continuation byte of UTF-8, so a character of several bytes goes to the
            // next line as a whole.
            int cut = pos + limit;
            // never split a UTF-8 sequence
            while (cut > pos && (uchar(line.at(cut)) & 0xC0) == 0x80)
                --cut;
            out += line.mid(pos, cut - pos);
            out += "\r\n ";
            pos = cut;
            limit = 74; // the leading space counts
        }
        out += line.mid(pos);
        out += "\r\n";
    }
    return out;
}

QByteArray RequestsRepository::makeInvitation(const MailRecord &mail, const RequestRecord &rec,
                                              const QStringList &recipients, const QString &fullName,
                                              const QString &interName)
{
    if (debugLevel)
        qDebug().noquote() << QStringLiteral("RequestsRepository::makeInvitation(uid: %1, recipients: %2)")
                                  .arg(mail.uid).arg(recipients.join(QLatin1Char(',')));
    // The administrator who decided is invited besides the recipients of the mail, if the address
    // is usable.
    QStringList attendees = recipients;
    const AdminRecord &admin = actingAdmin();
    if (isValidEmail(admin.mail))
        attendees << admin.mail;
    // Read as bytes: the lines end in CR LF.
    QFile file(QStringLiteral(":/files/invite.ics.tpl"));
    // Without the template the result is empty, and the mail is still sent, just without an
    // invitation.
    if (!file.open(QIODevice::ReadOnly)) {
        qCritical().noquote() << "RequestsRepository::makeInvitation() - cant open file ':/files/invite.ics.tpl' - terminated!";
        return QByteArray();
    }
    QString ics = QString::fromUtf8(file.readAll());
    // A parameter value in quotes may hold no quote; an empty SENT-BY is left out.
    QString organizer = admin.adminDisplayName();
    organizer.remove(QLatin1Char('"'));
    organizer.remove(QRegularExpression(QStringLiteral("[\\x00-\\x1f]")));
    if (isValidEmail(mail.to))
        ics.replace(QLatin1String("{RECIPIENT_EMAIL}"), mail.to);
    else
        ics.remove(QLatin1String(";SENT-BY=\"mailto:{RECIPIENT_EMAIL}\""));
    const QDateTime from = QDateTime::fromSecsSinceEpoch(rec.from);
    const QDateTime to = QDateTime::fromSecsSinceEpoch(rec.to);
    const QDateTime nowUtc = QDateTime::currentDateTimeUtc();
    // The Z marks a UTC time and is quoted so that it is written as a letter. It is used for the
    // two time stamps, which are taken from the UTC clock.
    const QString utcFormat = m_dateTimeFormat + QStringLiteral("'Z'");
    ics.replace(QLatin1String("{APP_VERSION}"), QStringLiteral("Tarvo %1").arg(TarvoGlobals::programVersionText));
    ics.replace(QLatin1String("{ORGANIZER}"), organizer);
    ics.replace(QLatin1String("{ORGANIZER_EMAIL}"), globalEmail());
    ics.replace(QLatin1String("{DESCRIPTION}"), escapeIcsText(mail.body));
    ics.replace(QLatin1String("{SUMMARY}"), escapeIcsText(QStringLiteral("%1 - %2").arg(interName, fullName)));
    // The entry covers whole days whatever the times of the request: from 0:00:00 of the first to
    // 23:59:59 of the last. Both are local times without a zone mark.
    ics.replace(QLatin1String("{DTSTART}"), QDateTime(from.date(), QTime(0, 0, 0)).toString(m_dateTimeFormat));
    ics.replace(QLatin1String("{DTEND}"), QDateTime(to.date(), QTime(23, 59, 59)).toString(m_dateTimeFormat));
    ics.replace(QLatin1String("{UID}"), QUuid::createUuid().toString());
    ics.replace(QLatin1String("{DTSTAMP}"), nowUtc.toString(utcFormat));
    ics.replace(QLatin1String("{CREATED}"), nowUtc.toString(utcFormat));
    QStringList lines;
    for (const QString &a : attendees)
        lines << QStringLiteral("ATTENDEE;ROLE=REQ-PARTICIPANT;PARTSTAT=NEEDS-ACTION;RSVP=TRUE:mailto:%1").arg(a);
    // The attendee lines have no marker of their own in the template; they are put in front of the
    // alarm block, so the template needs one for them to appear.
    if (!lines.isEmpty())
        ics.replace(QLatin1String("BEGIN:VALARM"),
                    QStringLiteral("%1\r\nBEGIN:VALARM").arg(lines.join(QStringLiteral("\r\n"))));
    // Folding comes last, because each replacement above changes the line lengths, and it works on
    // the UTF-8 bytes that the limit refers to.
    const QByteArray content = foldIcsLines(ics.toUtf8());
    // Base64 consists of ASCII characters, so the conversion to a string loses nothing, and the CR
    // LF line ends survive inside the JSON. The result goes into mail.data as a list with one
    // attachment.
    QJsonObject attachment{{QStringLiteral("content"), QString::fromLatin1(content.toBase64())},
                           {QStringLiteral("name"), QStringLiteral("invite.ics")},
                           {QStringLiteral("type"), QStringLiteral("text/calendar")}};
    QJsonObject doc{{QStringLiteral("attachments"), QJsonArray{attachment}}};
    return QJsonDocument(doc).toJson(QJsonDocument::Indented);
}
