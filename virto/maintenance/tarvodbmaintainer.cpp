/*
 * Carries out a maintenance pass over one database as a job for a Qt thread pool. The creator
 * stores connection parameters and an optional token, then starts the object; the pool thread
 * opens a private connection, checks the schema, loads the settings from vars and goes through the
 * tasks in a fixed order. The tasks share the open connection in db and report failures to the
 * log, not to the caller. People are anonymised before old anonymous ones are retired, and monthly
 * records are repaired before the deletions look at them. The started and finished signals frame
 * the run, also when it ends early.
 */
#include "tarvodbmaintainer.h"

#include "attenmonthcalculator.h"
#include "descriptors.h"
#include "schemaguard.h"
#include "servicestop.h"
#include "sqlretry.h"
#include "tarvodbsettings.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QDebug>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>

// Takes over the calculator, which may be null; the repairs of monthly records are then left out.
// The destructor passes it to deleteLater(), so the creator must not delete it or give it to a
// second runner.
TarvoDbMaintainer::TarvoDbMaintainer(AttenMonthCalculator *calculator, QObject *parent)
    : QObject(parent), attenMonthCalculator(calculator)
{
    // The pool deletes the runner after run() returns, so whoever starts it must not use the
    // pointer afterwards.
    setAutoDelete(true);
    initAMC();
}

TarvoDbMaintainer::~TarvoDbMaintainer()
{
    dropConnection();
    if (attenMonthCalculator)
        attenMonthCalculator->deleteLater();
}

void TarvoDbMaintainer::initAMC()
{
    if (!attenMonthCalculator)
        return;
    if (debugLevel > 1)
        qDebug("TarvoDbMaintainer::initAMC() (%p)", (void *)this);
    // In the constructor's call debugLevel still has its default 0, so doMaintenance_p() passes
    // the level again once the creator has been able to set it.
    attenMonthCalculator->setDebugLevel(debugLevel);
    // The calculator reports from the pool thread while this runner is alive: deliver there.
    connect(attenMonthCalculator, SIGNAL(createAttenMonthRecordsProgress(uint,uint,uint,uint)), this,
            SLOT(onCreateAttenMonthRecordsProgress(uint,uint,uint,uint)), Qt::DirectConnection);
    connect(attenMonthCalculator, SIGNAL(calculateAbsentWtaTotalProgress(int,int,uint,uint)), this,
            SLOT(onCalculateAbsentWtaTotalProgress(int,int,uint,uint)), Qt::DirectConnection);
}

// Copies the parameters instead of the handle, because Qt allows a connection to be used only in
// the thread that created it. Must be called before the runner is started: without it driver and
// cName are empty and openConnection() refuses.
void TarvoDbMaintainer::setDB(const QSqlDatabase &source)
{
    QMutexLocker lock(&mutex);
    dbName = source.databaseName();
    // Database name and milliseconds make up the name, for example
    // VIRTO.TarvoDbMaintainer.tenant_one.1700000000000, so runs on two databases register separate
    // connections.
    cName = QStringLiteral("VIRTO.TarvoDbMaintainer.%1.%2").arg(dbName).arg(QDateTime::currentMSecsSinceEpoch());
    if (debugLevel > 1)
        qDebug("TarvoDbMaintainer::setDB(%s): %s (%p)", qPrintable(dbName), qPrintable(cName), (void *)this);
    driver = source.driverName();
    host = source.hostName();
    port = source.port();
    user = source.userName();
    password = source.password();
    options = source.connectOptions();
}

void TarvoDbMaintainer::setToken(const QString &value)
{
    QMutexLocker lock(&mutex);
    token = value;
}

bool TarvoDbMaintainer::flagValue(const QVariant &value)
{
    // Whatever is not one of the false forms counts as true, so a time stamp such as 1700000000
    // works as a set flag; the .end settings of the repairs rely on that. Blanks around the text
    // are cut first.
    const QString s = value.toString().trimmed();
    return !(s.isEmpty() || s == QLatin1String("0") || s.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0);
}

void TarvoDbMaintainer::run()
{
    if (debugLevel > 1)
        qDebug("TarvoDbMaintainer::run() on '%s' from thread %p", qPrintable(dbName), (void *)QThread::currentThread());
    doMaintenance();
}

void TarvoDbMaintainer::doMaintenance()
{
    if (debugLevel > 0)
        qDebug("TarvoDbMaintainer::doMaintenance() %p on '%s'; thread: %p", (void *)this, qPrintable(dbName),
               (void *)QThread::currentThreadId());
    // Sent before the connection is tried, and finished follows whichever way doMaintenance_p()
    // returns, so a listener gets the pair for an unreachable database too.
    emit started(dbName, token);
    doMaintenance_p();
    // The run's own connection goes with it: it belongs to this thread.
    dropConnection();
    // Comes after dropConnection(), so the connection named here is already gone from Qt's
    // registry when the receiver looks. The drop leaves cName itself filled for this signal.
    emit finished(dbName, token, cName);
    if (debugLevel > 0)
        qDebug("TarvoDbMaintainer::doMaintenance() %p on '%s' FINISHED", (void *)this, qPrintable(dbName));
}

bool TarvoDbMaintainer::openConnection()
{
    if (driver.isEmpty() || cName.isEmpty())
        return false;
    if (!QSqlDatabase::contains(cName)) {
        QSqlDatabase c = QSqlDatabase::addDatabase(driver, cName);
        c.setHostName(host);
        c.setPort(port);
        c.setDatabaseName(dbName);
        c.setUserName(user);
        c.setPassword(password);
        c.setConnectOptions(options);
    }
    // The false keeps Qt from opening the connection during the lookup; the explicit open() below
    // supplies the result. A connection left open is closed first, so the run starts with a new
    // session.
    db = QSqlDatabase::database(cName, false);
    if (db.isOpen())
        db.close();
    const bool ok = db.open();
    // The client library opens its socket without close-on-exec.
    Descriptors::markCloseOnExec();
    return ok;
}

void TarvoDbMaintainer::dropConnection()
{
    if (db.isValid() && db.isOpen())
        db.close();
    // The member is a handle to the registered connection, and Qt requires that no handle or query
    // is left in use when removeDatabase() is called. Hence it is emptied first, and the tasks
    // keep their queries local.
    db = QSqlDatabase();
    if (!cName.isEmpty() && QSqlDatabase::contains(cName))
        QSqlDatabase::removeDatabase(cName);
}

void TarvoDbMaintainer::doMaintenance_p()
{
    if (debugLevel > 1)
        qDebug("TarvoDbMaintainer::doMaintenance_p() %p", (void *)this);
    if (!openConnection()) {
        qCritical() << "TarvoDbMaintainer:: database" << dbName << "NOT opened - skipping maintenance!";
        return;
    }
    // Its repairs calculate monthly records: a half-done upgrade waits for the next run.
    if (const QString schema = SchemaGuard::check(db, dbName); !schema.isEmpty()) {
        qWarning("TarvoDbMaintainer: no maintenance of '%s': %s", qPrintable(dbName), qPrintable(schema));
        return;
    }
    QMap<QString, QString> settings;
    {
        // Settings are read once, so a change made during the run counts from the next one. If
        // they cannot be read, nothing is maintained: the defaults would start tasks that had been
        // switched off.
        QSqlQuery q(db);
        if (!q.exec(QStringLiteral("SELECT name, value FROM vars WHERE name LIKE 'maintenance.%'"))) {
            qCritical("TarvoDbMaintainer::doMaintenance() - SQL ERROR:");
            qCritical() << q.lastError().text();
            return;
        }
        while (q.next())
            settings.insert(q.value(0).toString(), q.value(1).toString());
    }
    // A missing setting yields the default, but one that is present and not a whole number yields
    // 0, as toUInt() does on failure. For the two delays read here 0 switches the task off: absent
    // gives 60 days, "30" gives 30, an empty text gives off.
    auto number = [&](const char *name, uint def) {
        const QString key = QLatin1String(name);
        return settings.contains(key) ? settings.value(key).trimmed().toUInt() : def;
    };

    // A stopping service ends the run between its tasks, and its statement on the server.
    ServiceStop::WatchedSession watched;
    watched.watch(db);
    const auto stopping = [this](const char *next) {
        if (!ServiceStop::requested())
            return false;
        qInfo("TarvoDbMaintainer: the service stops - the maintenance of '%s' ends before %s", qPrintable(dbName), next);
        return true;
    };

    maintenancePhoto(settings);
    if (stopping("the anonymisation"))
        return;
    // Set outside the condition below because deleteAnonymizedPeople() compares with it as well,
    // and that task may be on while anonymising is off.
    anonymName = QStringLiteral("<anonym>");
    const uint anonymizeDelay = number("maintenance.anonymize.delay", 60);
    if (anonymizeDelay != 0) {
        anonymizePeople(anonymizeDelay);
        anonymizeAdmins(anonymizeDelay);
    }
    // Anonymising sets edited to the current time, so someone anonymised in this run is not
    // retired in it. With both delays at 60, a person gets status 0 at the earliest about 120 days
    // after the contract ended.
    const uint deleteDelay = number("maintenance.delete.anonymized.delay", 60);
    if (deleteDelay != 0)
        deleteAnonymizedPeople(deleteDelay);

    if (attenMonthCalculator && !stopping("the repairs of monthly records")) {
        attenMonthCalculator->setDebugLevel(debugLevel);
        attenMonthCalculator->setDB(db);
        // The keys tested here must match the base names in the three repair methods with .end
        // added. A missing key reads as an empty text, hence false, and the repair runs.
        if (!flagValue(settings.value(QStringLiteral("maintenance.AttenMonthRecords-holidays-fix-#4167.end"))))
            fixHolidays();
        if (!stopping("the missing monthly records")
            && !flagValue(settings.value(QStringLiteral("maintenance.createAbsentAttenMonthRecords.end"))))
            createAbsentMonthRecords();
        if (!stopping("the working-time account totals")
            && !flagValue(settings.value(QStringLiteral("maintenance.calculateAbsentAttenMonthWtaTotal.end"))))
            calculateAbsentWtaTotals();
        // Gives the calculator an empty connection before this run closes and removes its own,
        // since the calculator lives on until the destructor.
        attenMonthCalculator->setDB(QSqlDatabase());
    }
    if (stopping("the deletion of monthly records"))
        return;
    // Follows the repairs, so monthly records they have just created are judged by the contract
    // and registry rules as well.
    deleteMonthsOutsideContract();
    deleteMonthsInRegistryState();
    if (stopping("the passwords"))
        return;
    convertPasswords();
    recalculatePresent();
    db.close();
}

void TarvoDbMaintainer::maintenancePhoto(const QMap<QString, QString> &settings)
{
    if (debugLevel > 1)
        qDebug("TarvoDbMaintainer::maintenancePhoto() (%p)", (void *)this);
    const QString enabledKey = QStringLiteral("maintenance.photo.enabled");
    if (settings.contains(enabledKey) && !flagValue(settings.value(enabledKey)))
        return;
    const QString delayKey = QStringLiteral("maintenance.photo.delay");
    // Here 0 does not mean off: the condition becomes date < now, and photos of past passages go
    // at once. The default 60 puts the limit 60 * 86400 = 5184000 seconds back.
    const uint delay = settings.contains(delayKey) ? settings.value(delayKey).trimmed().toUInt() : 60;
    if (debugLevel > 0)
        qDebug("TarvoDbMaintainer: Removing photos from '%s.inters_data' older than %u days..", qPrintable(dbName), delay);
    QSqlQuery q(db);
    if (!SqlRetry::exec(q,
                        QStringLiteral("UPDATE inters_data SET photo = NULL WHERE (photo IS NOT NULL) AND "
                                       "(date < UNIX_TIMESTAMP() - (86400 * %1));").arg(delay),
                        "TarvoDbMaintainer::maintenancePhoto()")) {
        qCritical() << "TarvoDbMaintainer::doMaintenance() - SQL ERROR:" << q.lastError().text();
        return;
    }
    if (debugLevel > 0 && (debugLevel > 1 || q.numRowsAffected() > 0))
        qDebug() << "TarvoDbMaintainer: - Removed" << q.numRowsAffected() << "photos older than" << delay << "days";
}

void TarvoDbMaintainer::anonymizePeople(uint delay)
{
    if (debugLevel > 1)
        qDebug("TarvoDbMaintainer::anonymizePeople(delay: %u) (%p)", delay, (void *)this);
    QStringList uids, texts;
    {
        QSqlQuery q(db);
        // A person qualifies with status above 0, a contract end more than delay days ago, no edit
        // within the last day and a name that is not yet the marker. The day's wait spares a
        // record that is just being worked on; the marker keeps finished people out of later runs.
        q.prepare(QStringLiteral("SELECT uid, pid, surname, name FROM people p WHERE status >0 AND p.end IS NOT NULL "
                                 "AND (p.end < UNIX_TIMESTAMP() - (86400 * %1)) AND (edited < UNIX_TIMESTAMP() - 86400) "
                                 "AND name != :anonym;").arg(delay));
        q.bindValue(QStringLiteral(":anonym"), anonymName);
        if (!q.exec()) {
            qCritical() << "TarvoDbMaintainer::anonymizePeople() [SELECT uids] - SQL ERROR:" << q.lastError().text();
            return;
        }
        while (q.next()) {
            // Converted through toUInt() because the numbers are pasted into the statements as
            // text: a list for IN() cannot be bound to one placeholder. Uids 1, 7 and 12 give
            // 1,7,12.
            uids << QString::number(q.value(0).toUInt());
            texts << QStringLiteral("uid: %1, pid: %2").arg(q.value(0).toString(), q.value(1).toString());
        }
    }
    if (uids.isEmpty())
        return;
    if (debugLevel > 0)
        qInfo("TarvoDbMaintainer: Anonymizing data of %i employee(s) on '%s', where end of contract is older than %u days..",
              int(uids.size()), qPrintable(dbName), delay);
    if (debugLevel > 1)
        qDebug("TarvoDbMaintainer: People for anonymize (%s): %s", qPrintable(dbName), qPrintable(texts.join(" | ")));
    const QString list = uids.join(QLatin1Char(','));
    // The order is part of the logic: the term_sync and term steps find the terminals through
    // people_term, so its rows may go only after them. Someone assigned to active terminals 1
    // (flags 2) and 2 (flags 0) gets one removal request, for terminal 1, and then loses both
    // assignments.
    const struct { const char *sql; const char *what; } steps[] = {
        {"UPDATE people p SET title= NULL, title2 = NULL, phone = NULL, email = NULL, photo = NULL, card = NULL, "
         "name = :anonym, surname = :anonym2, edited = UNIX_TIMESTAMP(), editor = 0 WHERE uid IN(%1) AND "
         "p.end IS NOT NULL", "UPDATE people"},
        // The access devices forget them too: a removal request for every active terminal that
        // carries people and had them assigned, queued before the assignments go.
        {"INSERT INTO `term_sync` (tid, type, ref, ref_col, ref_id, created, flags) SELECT pt.tid, 'D', 'people', "
         "'uid', pt.uid, UNIX_TIMESTAMP(), 2 FROM people_term pt JOIN term t USING(tid) WHERE t.status = 1 AND "
         "(t.flags & 2) AND pt.uid IN(%1)", "INSERT INTO term_sync"},
        {"UPDATE term t SET t.syn = t.syn | 2 WHERE t.status = 1 AND (t.flags & 2) AND t.tid IN(SELECT tid FROM "
         "people_term WHERE uid IN(%1))", "UPDATE term"},
        {"UPDATE inters_data SET photo = NULL WHERE uid IN(%1)", "UPDATE inters_data"},
        {"DELETE FROM people_term WHERE uid IN(%1)", "DELETE FROM people_term"},
        // Their training faces go with their photos.
        {"DELETE FROM faces WHERE uid IN(%1)", "DELETE FROM faces"},
    };
    // All steps or none: a person marked anonymous is never looked at again, so what a failed
    // step left behind (photos, faces, terminal assignments) would stay for good. The whole is
    // tried again when the server ended it (deadlock, lock wait).
    int changed = 0;
    for (int attempt = 1; attempt <= SqlRetry::Attempts; ++attempt) {
        if (!db.transaction()) {
            qCritical("TarvoDbMaintainer ::: [anonymize: START TRANSACTION] SQL Error: %s", qPrintable(db.lastError().text()));
            return;
        }
        // Made anew per attempt, since an error kept from the previous one would block the commit
        // of a good one. While it is invalid, no step has failed.
        QSqlError error;
        for (const auto &step : steps) {
            // The loop variable is a reference, so its address identifies the first step. That
            // statement is the one with placeholders to bind, and its row count is what the final
            // message reports.
            const bool people = &step == &steps[0];
            QSqlQuery s(db);
            s.prepare(QString::fromLatin1(step.sql).arg(list));
            if (people) {
                s.bindValue(QStringLiteral(":anonym"), anonymName);
                s.bindValue(QStringLiteral(":anonym2"), anonymName);
            }
            if (!s.exec()) {
                error = s.lastError();
                qCritical("TarvoDbMaintainer :::  [anonymize: %s] SQL Error: %s", step.what, qPrintable(error.text()));
                break;
            }
            if (people)
                changed = s.numRowsAffected();
            else if (debugLevel > 1)
                qInfo("TarvoDbMaintainer ::: [anonymize: %s] - affected: %i", step.what, s.numRowsAffected());
        }
        if (!error.isValid() && db.commit())
            break;
        // The steps went through but the commit did not; the error then sits on the connection,
        // not on a query, and goes through the same retry decision.
        if (!error.isValid()) {
            error = db.lastError();
            qCritical("TarvoDbMaintainer ::: [anonymize: COMMIT] SQL Error: %s", qPrintable(error.text()));
        }
        // Undone before another attempt, so that it begins from the untouched rows. Giving up
        // leaves the people without the marker, and the next run selects them again.
        db.rollback();
        if (!SqlRetry::isRetryable(error) || attempt == SqlRetry::Attempts)
            return;
        qWarning("TarvoDbMaintainer::anonymizePeople() - tried again after: %s", qPrintable(error.text()));
    }
    if (debugLevel > 0)
        qInfo("TarvoDbMaintainer ::: Anonymizing data of %i employee(s) DONE (db: '%s', aff: %i)", int(uids.size()),
              qPrintable(dbName), changed);
}

void TarvoDbMaintainer::anonymizeAdmins(uint delay)
{
    if (debugLevel > 1)
        qDebug("TarvoDbMaintainer::anonymizeAdmins(delay: %u) (%p)", delay, (void *)this);
    QStringList aids, texts;
    {
        QSqlQuery q(db);
        // For administrators edited serves as the time of deletion: a row counts with del set, a
        // nonzero edited and that time more than delay days back.
        q.prepare(QStringLiteral("SELECT aid, login FROM admins WHERE del AND edited AND edited < UNIX_TIMESTAMP() - "
                                 "(86400 * %1) AND name != :anonym;").arg(delay));
        q.bindValue(QStringLiteral(":anonym"), QStringLiteral("<anonym>"));
        if (!q.exec()) {
            qCritical() << "TarvoDbMaintainer::anonymizeAdmins() [SELECT aids] - SQL ERROR:" << q.lastError().text();
            return;
        }
        while (q.next()) {
            aids << QString::number(q.value(0).toUInt());
            texts << QStringLiteral("aid: %1, login: %2").arg(q.value(0).toString(), q.value(1).toString());
        }
    }
    if (aids.isEmpty())
        return;
    if (debugLevel > 0)
        qInfo("TarvoDbMaintainer: Anonymizing data of %i admin(s) on '%s', where deleted is older than %u days..",
              int(aids.size()), qPrintable(dbName), delay);
    if (debugLevel > 1)
        qDebug("TarvoDbMaintainer: Admin(s) for anonymize (%s): %s", qPrintable(dbName), qPrintable(texts.join(" | ")));
    QSqlQuery q(db);
    // Appending the aid keeps the logins distinct: aid 10 becomes anonym10. A single statement
    // does the whole change, so no transaction is opened here.
    q.prepare(QStringLiteral("UPDATE admins p SET login = CONCAT(\"anonym\", aid), name = :anonym, mail = NULL, "
                             "pass = NULL, personalNumber = NULL WHERE aid IN(%1)").arg(aids.join(QLatin1Char(','))));
    q.bindValue(QStringLiteral(":anonym"), QStringLiteral("<anonym>"));
    if (!SqlRetry::exec(q, "TarvoDbMaintainer::anonymizeAdmins()"))
        qCritical() << "TarvoDbMaintainer ::: [anonymize admins] SQL Error:" << q.lastError().text();
    else if (debugLevel > 0)
        qInfo("TarvoDbMaintainer ::: Anonymizing data of %i admin(s) DONE (db: '%s', aff: %i)", int(aids.size()),
              qPrintable(dbName), q.numRowsAffected());
}

void TarvoDbMaintainer::deleteAnonymizedPeople(uint delay)
{
    if (debugLevel > 1)
        qDebug("TarvoDbMaintainer::deleteAnonymizedPeople(delay: %u) (%p)", delay, (void *)this);
    QSqlQuery q(db);
    // Retiring means status 0; the row stays in people. With a delay of 60, a person anonymised
    // 100 days ago is changed and one anonymised yesterday is not. A later edit restarts the wait,
    // because edited is the clock.
    q.prepare(QStringLiteral("UPDATE people SET status=0 WHERE status AND edited +(%1 * 86400) < UNIX_TIMESTAMP() "
                             "AND name = :anonym AND surname = :anonym2").arg(delay));
    q.bindValue(QStringLiteral(":anonym"), anonymName);
    q.bindValue(QStringLiteral(":anonym2"), anonymName);
    if (!SqlRetry::exec(q, "TarvoDbMaintainer::deleteAnonymizedPeople()"))
        qCritical() << "TarvoDbMaintainer :::  [delete anonymized] SQL Error:" << q.lastError().text();
    else if (debugLevel > 0)
        qInfo("TarvoDbMaintainer ::: delete anonymized employee(s) DONE (db: '%s', affected: %i)", qPrintable(dbName),
              q.numRowsAffected());
}

// Stores the outcome of a repair. If that fails, the pairs go to the log: the result would
// otherwise be lost, and without a stored .end the repair starts again in the next run.
static void saveResults(TarvoDbSettings &vars, const QVariantMap &values)
{
    if (vars.variableSetMultiple(values))
        return;
    QStringList pairs;
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        pairs << it.key() + QLatin1Char('=') + it.value().toString();
    qWarning() << "TarvoDbMaintainer ::: Save settings FAILED!" << pairs.join(QLatin1String(", "));
}

void TarvoDbMaintainer::fixHolidays()
{
    const QString base = QStringLiteral("maintenance.AttenMonthRecords-holidays-fix-#4167");
    if (debugLevel > 0)
        qInfo("TarvoDbMaintainer ::: fixing holidays on [atten_month] records..");
    TarvoDbSettings vars(db);
    vars.variableSet(base + QStringLiteral(".beg"), QDateTime::currentSecsSinceEpoch());
    const QDate today = QDate::currentDate();
    QSqlQuery q(db);
    QMap<uint, QSet<uint>> months;
    int pairs = 0;
    int result = 0;
    // Months are numbers of the form yyyymm, so plain comparison follows the calendar. In March
    // 2024 the upper limit is 202403 and the last month taken 202402; 200912 lies below the lower
    // limit.
    if (!q.exec(QStringLiteral("SELECT uid, month FROM atten_month WHERE month > 201000 AND month < %1;")
                    .arg(today.year() * 100 + today.month()))) {
        qCritical("TarvoDbMaintainer::doMaintenance_p [AttenMonthRecords-holidays-fix-#4167] - exec failed with ERROR: %s",
                  qPrintable(q.lastError().text()));
        // A negative result keeps .end from being written, so the repair is tried again in the
        // next run, while .res still records the failure. Finding no rows leaves 0, which counts
        // as done.
        result = -1;
    } else {
        while (q.next()) {
            const uint uid = q.value(0).toUInt(), month = q.value(1).toUInt();
            if (uid == 0 || month == 0)
                continue;
            if (!months[uid].contains(month)) {
                months[uid].insert(month);
                ++pairs;
            }
        }
    }
    if (debugLevel > 0)
        qInfo("TarvoDbMaintainer::doMaintenance_p [AttenMonthRecords-holidays-fix-#4167] - found %i row(s)", pairs);
    if (result == 0 && pairs > 0)
        result = attenMonthCalculator->createAttenMonthRecords(months, true);
    if (result >= 0 && debugLevel > 0)
        qInfo("TarvoDbMaintainer ::: holidays was fixed on %i [atten_month] record(s)", result);
    QVariantMap values{{base + QStringLiteral(".res"), result}};
    if (result >= 0)
        values.insert(base + QStringLiteral(".end"), QDateTime::currentSecsSinceEpoch());
    saveResults(vars, values);
}

void TarvoDbMaintainer::createAbsentMonthRecords()
{
    const QString base = QStringLiteral("maintenance.createAbsentAttenMonthRecords");
    if (debugLevel > 0)
        qInfo("TarvoDbMaintainer ::: creating absent [atten_month] records..");
    TarvoDbSettings vars(db);
    vars.variableSet(base + QStringLiteral(".beg"), QDateTime::currentSecsSinceEpoch());
    // Unlike in fixHolidays(), .end is stored whatever number comes back; the repair starts again
    // once that setting is removed.
    const int result = attenMonthCalculator->createAbsentAttenMonthRecords();
    if (debugLevel > 0)
        qInfo("TarvoDbMaintainer ::: Created absent [atten_month] records: %i", result);
    saveResults(vars, {{base + QStringLiteral(".res"), result},
                       {base + QStringLiteral(".end"), QDateTime::currentSecsSinceEpoch()}});
}

void TarvoDbMaintainer::calculateAbsentWtaTotals()
{
    const QString base = QStringLiteral("maintenance.calculateAbsentAttenMonthWtaTotal");
    TarvoDbSettings vars(db);
    vars.variableSet(base + QStringLiteral(".beg"), QDateTime::currentSecsSinceEpoch());
    // Last of the three repairs, so rebuilt months and newly created records are already in the
    // table when missing totals are sought.
    const int result = attenMonthCalculator->calculateAbsentWtaTotal();
    if (debugLevel > 0)
        qInfo("TarvoDbMaintainer ::: Calculated missing [atten_month].wtaTotal: %i", result);
    saveResults(vars, {{base + QStringLiteral(".res"), result},
                       {base + QStringLiteral(".end"), QDateTime::currentSecsSinceEpoch()}});
}

// Begin and end are turned into yyyymm, and the months holding them stay: a contract from 15 March
// 2024 makes 202402 removable but not 202403. A record whose person is absent from people compares
// with NULL and is left alone.
void TarvoDbMaintainer::deleteMonthsOutsideContract()
{
    QSqlQuery q(db);
    // One month per person and run, the earliest: with the month not aggregated, the grouped
    // query failed on a server with ONLY_FULL_GROUP_BY, and nothing was deleted.
    if (!q.exec(QStringLiteral("SELECT am.uid, MIN(am.month) FROM atten_month am LEFT JOIN people p USING(uid) WHERE "
                               "(month < DATE_FORMAT(FROM_UNIXTIME(p.begin), '%Y%m') OR (p.end IS NOT NULL AND "
                               "month > DATE_FORMAT(FROM_UNIXTIME(p.end), '%Y%m')) ) GROUP BY am.uid"))) {
        qCritical("TarvoDbMaintainer:: SELECT FROM atten_month & people (contract) FAILED! ERROR [%s]: %s",
                  qPrintable(q.lastError().nativeErrorCode()), qPrintable(q.lastError().text()));
        return;
    }
    QMap<uint, uint> months;
    while (q.next())
        months.insert(q.value(0).toUInt(), q.value(1).toUInt());
    int rows = 0;
    // Someone with three months before the contract is cleared after three runs. A failed deletion
    // is logged and the loop goes on; the next run finds that month again.
    for (auto it = months.cbegin(); it != months.cend(); ++it) {
        const QString sql = QStringLiteral("DELETE FROM atten_month WHERE uid=%1 AND `month` = %2").arg(it.key()).arg(it.value());
        QSqlQuery d(db);
        if (!SqlRetry::exec(d, sql, "TarvoDbMaintainer::deleteMonthsOutsideContract()"))
            qCritical() << "TarvoDbMaintainer::doMaintenance_p() DELETE FROM [atten_month] ERROR:\n"
                        << d.lastError().text() << "\n" << sql;
        else
            rows += d.numRowsAffected();
    }
    if (!months.isEmpty() && debugLevel > 0)
        qDebug("TarvoDbMaintainer::doMaintenance_p() %p - DELETE FROM [atten_month] - contract (count: %i) affected rows: %i",
               (void *)this, int(months.size()), rows);
}

// Compares the number of day records carrying bit 32 with the days of the monthly record. Days 2
// with OK values 32 and 33 gives 2 >= 2 and the month goes; 32 and 1 gives 1 >= 2 and it stays. A
// month without day records counts 0, so it goes if its days are 0 too.
void TarvoDbMaintainer::deleteMonthsInRegistryState()
{
    QSqlQuery q(db);
    // Grouped by every column it shows (a record per person and month): grouped by the person
    // and month alone it failed under ONLY_FULL_GROUP_BY as well.
    if (!q.exec(QStringLiteral("SELECT am.id, am.uid, am.month, am.days, SUM(IF(a.OK & 32, 1, 0)) withRS FROM "
                               "atten_month am LEFT JOIN atten a ON a.uid = am.uid AND a.month = am.month GROUP BY "
                               "am.id, am.uid, am.month, am.days HAVING withRS >= am.days;"))) {
        qCritical("TarvoDbMaintainer:: SELECT FROM atten_month & atten (registry state) FAILED! ERROR [%s]: %s",
                  qPrintable(q.lastError().nativeErrorCode()), qPrintable(q.lastError().text()));
        return;
    }
    QStringList ids, texts;
    while (q.next()) {
        ids << QString::number(q.value(0).toUInt());
        texts << QStringLiteral("%1 | %2").arg(q.value(1).toString(), q.value(2).toString());
    }
    if (ids.isEmpty())
        return;
    if (debugLevel > 1)
        qDebug("TarvoDbMaintainer %p ::: remowing %i records from [atten_month] (registry state):\nuid | month\n%s",
               (void *)this, int(ids.size()), qPrintable(texts.join(QLatin1Char('\n'))));
    QSqlQuery d(db);
    if (!SqlRetry::exec(d, QStringLiteral("DELETE FROM atten_month WHERE id IN(%1)").arg(ids.join(QLatin1Char(','))),
                        "TarvoDbMaintainer::deleteMonthsInRegistryState()"))
        qCritical("TarvoDbMaintainer:: DELETE FROM atten_month (registry state) FAILED! ERROR [%s]: %s",
                  qPrintable(d.lastError().nativeErrorCode()), qPrintable(d.lastError().text()));
    else if (debugLevel > 0)
        qDebug("TarvoDbMaintainer::doMaintenance_p() %p - DELETE FROM [atten_month] - registry state - affected rows: %i",
               (void *)this, d.numRowsAffected());
}

void TarvoDbMaintainer::convertPasswords()
{
    // The order of the assignments counts: in a single-table UPDATE MySQL and MariaDB by default
    // work from left to right, so with pass=NULL first the hash would be made from NULL. Converted
    // rows have no pass and are skipped next time, which keeps their hash.
    QSqlQuery q(db);
    if (!SqlRetry::exec(q, QStringLiteral("UPDATE people SET authstr=PASSWORD(pass), pass=NULL WHERE pass IS NOT NULL;"),
                        "TarvoDbMaintainer::convertPasswords()"))
        qCritical("TarvoDbMaintainer:: convert passwords FAILED! ERROR [%s]: %s",
                  qPrintable(q.lastError().nativeErrorCode()), qPrintable(q.lastError().text()));
    else if (debugLevel > 0)
        qInfo("TarvoDbMaintainer ::: converted passwords: %i", q.numRowsAffected());
}

void TarvoDbMaintainer::recalculatePresent()
{
    if (debugLevel > 1)
        qDebug("TarvoDbMaintainer::recalculatePresent() (%p)", (void *)this);
    // The stamp is the time of this run, not of the passage. A passage dated in the future keeps
    // NULL until a run after its time.
    QSqlQuery q(db);
    if (!SqlRetry::exec(q,
                        QStringLiteral("UPDATE inters_data SET calculatedPresent = UNIX_TIMESTAMP() WHERE "
                                       "calculatedPresent IS NULL AND `date` <= UNIX_TIMESTAMP()"),
                        "TarvoDbMaintainer::recalculatePresent()"))
        qCritical() << "TarvoDbMaintainer :::  [recalculate present] SQL Error:" << q.lastError().text();
    else if (debugLevel > 0)
        qInfo("TarvoDbMaintainer ::: recalculate present DONE (db: '%s', affected: %i)", qPrintable(dbName),
              q.numRowsAffected());
}

void TarvoDbMaintainer::onCreateAttenMonthRecordsProgress(uint current, uint total, uint curUid, uint curMonth)
{
    // A long rebuild lets the handling thread's events through now and then.
    if (current % 100 == 0)
        QCoreApplication::processEvents();
    if (debugLevel < 1)
        return;
    // The first test also takes 0 of 0 as finished; 50 of 200 gives 25, and the inner test avoids
    // a division by zero.
    const uint pct = current == total ? 100u : (total ? current * 100u / total : 0u);
    // In the closing report curUid is logged as the number of records created, not as a person.
    if (current == total)
        qInfo("TarvoDbMaintainer ::: Create %s.[atten_month] records progress: %u / %u (%u%%) (created: %u)",
              qPrintable(dbName), current, current, pct, curUid);
    else
        qInfo("TarvoDbMaintainer ::: Create %s.[atten_month] records progress: %u / %u (%u%%) (uid: %u, month:%u)",
              qPrintable(dbName), current, total, pct, curUid, curMonth);
}

void TarvoDbMaintainer::onCalculateAbsentWtaTotalProgress(int current, int total, uint curUid, uint curMonth)
{
    if (current % 100 == 0)
        QCoreApplication::processEvents();
    if (debugLevel < 1)
        return;
    // Current equal to total is not enough to mean the end here; month 0 must come with it. A
    // report of 5 of 5 with month 202402 is logged as a record, 5 of 5 with month 0 as DONE.
    if (current != total || curMonth != 0)
        qInfo("TarvoDbMaintainer ::: Calculate [atten_month].wtaTotal progress: %u / %u (%i%%) (uid: %u, month:%u)",
              uint(current), uint(total), total ? current * 100 / total : 0, curUid, curMonth);
    else
        qInfo("TarvoDbMaintainer ::: Calculate [atten_month].wtaTotal progress: %u / %u (%i%%) DONE", uint(current),
              uint(total), 100);
}
