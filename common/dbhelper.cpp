/*
 * Supplies the database connection, loads and saves its settings, and runs a few queries through
 * it. setDatabase() gives the calling thread a connection of its own, which database() then hands
 * to the queries here; without one they use Qt's default connection. Loading fills in the
 * parameters and leaves opening to the caller. Saving leaves out a user or password equal to the
 * default, and loading puts the default back in its place.
 */
#include "dbhelper.h"

#include "ownerfile.h"

#include <QDateTime>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>
#include <QtDebug>

#include <optional>

#ifndef TARVO_DEFAULT_DB_PASSWORD
#define TARVO_DEFAULT_DB_PASSWORD "tarvo"
#endif

namespace DBHelper {
namespace {

// Each thread has its own: a worker that sets its connection never hands it to another thread
// (the desktop program uses these functions from its main thread alone).
std::optional<QSqlDatabase> &handle()
{
    // The optional tells "not set" from "set to an invalid connection". A copy kept here holds the
    // connection in use, so resetDatabase() belongs before QSqlDatabase::removeDatabase().
    thread_local std::optional<QSqlDatabase> db;
    return db;
}

const QString kHostKey = QStringLiteral("DB/host");
const QString kPortKey = QStringLiteral("DB/port");
const QString kNameKey = QStringLiteral("DB/dbName");
const QString kUserKey = QStringLiteral("DB/user");
const QString kPassKey = QStringLiteral("DB/pass");

} // namespace

QSqlDatabase database()
{
    if (handle())
        return *handle();
    // `false` keeps Qt from opening a closed connection as a side effect of asking for it.
    return QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false);
}

void setDatabase(const QSqlDatabase &db)
{
    handle() = db;
}

void resetDatabase()
{
    handle().reset();
}

QString defaultHost()
{
    return QStringLiteral("localhost");
}

quint16 defaultPort()
{
    return 3366;
}

QString defaultDbName()
{
    return QStringLiteral("tarvo");
}

QString defaultUser()
{
    return QStringLiteral("tarvo");
}

QString defaultPassword()
{
    // Read anew at each call, so the password that a missing DB/pass stands for follows the
    // environment. An empty variable counts as unset.
    const QByteArray env = qgetenv("TARVO_DB_DEFAULT_PASSWORD");
    if (!env.isEmpty())
        return QString::fromUtf8(env);
    return QStringLiteral(TARVO_DEFAULT_DB_PASSWORD);
}

bool isDefaultPassword(const QString &password)
{
    return password == defaultPassword();
}

void loadDbConnectionSettings(QSqlDatabase &db, QSettings &settings)
{
    db.setHostName(settings.value(kHostKey, defaultHost()).toString());
    db.setPort(int(settings.value(kPortKey, defaultPort()).toUInt()));
    db.setDatabaseName(settings.value(kNameKey, defaultDbName()).toString());
    db.setUserName(settings.value(kUserKey, defaultUser()).toString());
    const QString pass = settings.value(kPassKey, defaultPassword()).toString();
    db.setPassword(pass);
    if (isDefaultPassword(pass))
        qWarning("DBHelper::loadDbConnectionSettings - the database connection uses the "
                 "installation's default password; give the account a password of its own "
                 "and store it as DB/pass");
}

QString withSocketOption(const QString &options, const QSettings &settings)
{
    const QString socket = settings.value(QStringLiteral("DB/socket")).toString();
    if (socket.isEmpty())
        return options;
    // Qt separates connect options by semicolons: "A=1" with a socket "/run/db.sock" becomes
    // "A=1;UNIX_SOCKET=/run/db.sock".
    return options.isEmpty() ? QStringLiteral("UNIX_SOCKET=") + socket : options + QStringLiteral(";UNIX_SOCKET=") + socket;
}

void saveDbConnectionSettings(QSettings &settings, const QString &host, quint16 port,
                              const QString &dbName, const QString &user, const QString &password)
{
    settings.setValue(kHostKey, host);
    settings.setValue(kPortKey, uint(port));
    settings.setValue(kNameKey, dbName);
    if (user == defaultUser())
        settings.remove(kUserKey);
    else
        settings.setValue(kUserKey, user);
    if (isDefaultPassword(password)) {
        settings.remove(kPassKey);
        settings.sync();
    } else {
        // Comes before setValue(), because QSettings may write the file by itself from the event
        // loop once the password is in it. A failure below is logged and not returned to the
        // caller.
        OwnerFile::prepare(settings.fileName());
        settings.setValue(kPassKey, password);
        if (!OwnerFile::syncSettings(settings))
            qWarning().noquote() << "DBHelper::saveDbConnectionSettings - cannot make the settings file"
                       << settings.fileName() << "owner-only";
    }
}

bool deleteTestingData(quint32 cutoff)
{
    const QDateTime cut = QDateTime::fromSecsSinceEpoch(cutoff);
    const QDate cutDate = cut.date();
    // For a cutoff on 2024-03-15, local time, this is 202403, so "month <" keeps the whole of
    // March; dayBefore is 2024-03-14 at midnight.
    const int month = cutDate.year() * 100 + cutDate.month();
    const qint64 dayBefore = QDateTime(cutDate.addDays(-1), QTime(0, 0)).toSecsSinceEpoch();
    qDebug().noquote() << "DBHelper::deleteTestingData(" << cutoff << ") - month:" << month;

    struct Step
    {
        // Null leaves out the row count on success. The error log then says "atten_month", so no
        // more than one step can go without a tag.
        const char *tag;
        const char *sql;
        QVariant value;
    };
    // The order of the two inters_data steps matters. The UPDATE marks old rows del = 1, and
    // IGNORE passes over those whose change would break a unique key; the DELETE then removes
    // these leftovers, still at del = 0. The other way round, old del = 0 rows would be deleted
    // instead of marked. The people step moves lastCalc back, never forward.
    const Step steps[] = {
        {"atten", "DELETE FROM atten WHERE date < ?", cutoff},
        {nullptr, "DELETE FROM atten_month WHERE month < ?", month},
        {"plan", "DELETE FROM plan WHERE day < ?", cutoff},
        {"atten_data", "DELETE FROM atten_data WHERE `from` < ?", cutoff},
        {"funds_move", "DELETE FROM funds_move WHERE day < ?", cutoff},
        {"funds_status", "DELETE FROM funds_status WHERE month < ?", cutDate.toString(QStringLiteral("yyyyMM"))},
        {"UPDATE inters_data", "UPDATE IGNORE inters_data SET del = 1 WHERE del != 1 AND date < ?", cutoff},
        {"DELETE inters_data", "DELETE FROM inters_data WHERE del = 0 AND date < ?", cutoff},
        {"people",
         "UPDATE people SET lastCalc = :y WHERE status = 1 AND lastCalc > :y AND `begin` < :y "
         "AND (`end` IS NULL OR `end` > :y)",
         dayBefore},
    };

    // One transaction: a clean-up stopped half-way would leave fund balances without their moves
    // and attendance gone without its recalculation mark (a failed statement undoes them all).
    QSqlDatabase db = database();
    if (!db.transaction()) {
        qCritical().noquote() << "DBHelper::deleteTestingData() - no transaction:" << db.lastError().text();
        return false;
    }
    for (const Step &step : steps) {
        QSqlQuery q(db);
        bool stepOk = q.prepare(QLatin1String(step.sql));
        if (stepOk) {
            // ":y" occurs several times in its statement and is bound once by name; the others
            // have a single "?" filled by position.
            if (QLatin1String(step.sql).contains(QLatin1String(":y")))
                q.bindValue(QStringLiteral(":y"), step.value);
            else
                q.addBindValue(step.value);
            stepOk = q.exec();
        }
        if (stepOk && step.tag) {
            qDebug().noquote() << QStringLiteral("deleteTestingData: %1 - affected rows:").arg(QLatin1String(step.tag))
                               << q.numRowsAffected();
        } else if (!stepOk) {
            qCritical().noquote() << QStringLiteral("DBHelper::deleteTestingData() [%1] SQl ERROR:")
                                         .arg(QLatin1String(step.tag ? step.tag : "atten_month"))
                                  << q.lastError().text() << "\nSQL:" << q.lastQuery();
            db.rollback();
            return false;
        }
    }
    if (!db.commit()) {
        qCritical().noquote() << "DBHelper::deleteTestingData() - COMMIT failed:" << db.lastError().text();
        // Ends the transaction, so that later queries on this shared connection do not run inside
        // it.
        db.rollback();
        return false;
    }
    return true;
}

QDate getLastHolidayDate(const QString &country)
{
    QSqlQuery q(database());
    q.prepare(QStringLiteral("SELECT MAX(date) FROM holidays WHERE country = ?"));
    q.addBindValue(country);
    if (!q.exec()) {
        qCritical().noquote() << "DBHelper::getLastHolidayDate() ERROR:\n" << q.lastError().text();
        return QDate();
    }
    // MAX() over no rows still returns one row, holding NULL, which reads as 0: a country without
    // holidays gives a date around 1970-01-01, while a failed query gives an invalid one.
    const qint64 ts = q.next() ? q.value(0).toLongLong() : 0;
    return QDateTime::fromSecsSinceEpoch(ts).date();
}

bool getOnlyRequest4Person(quint32 uid)
{
    QSqlQuery q(database());
    q.prepare(QStringLiteral("SELECT b.onlyRequest FROM people p "
                             "LEFT JOIN branches b ON b.bid = p.bid WHERE p.uid = ?"));
    q.addBindValue(uid);
    if (q.exec() && q.next())
        return q.value(0).toBool();
    // Tells a failed query from one without a row. An unknown person, a person without a branch
    // and a failure all give false, but the failure is logged.
    if (q.lastError().isValid())
        qCritical().noquote() << "DBHelper::getOnlyRequest4Person() ERROR:\n" << q.lastError().text();
    return false;
}

bool getNoNegaive4Inter(quint32 iid)
{
    QSqlQuery q(database());
    q.prepare(QStringLiteral("SELECT noNegative FROM funds WHERE iid = ?"));
    q.addBindValue(iid);
    if (q.exec() && q.next())
        return q.value(0).toBool();
    if (q.lastError().isValid())
        qCritical().noquote() << "DBHelper::getNoNegaive4Inter() ERROR:\n" << q.lastError().text();
    return false;
}

} // namespace DBHelper
