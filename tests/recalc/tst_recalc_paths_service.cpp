// The passages a clerk types into the day dialog, entered instead through the ways the service
// takes them in: the job API (a passage stored as a device stores it and the job for it), the
// import from the foreign attendance database, the web (the day detail's passage forms, the
// requests filed and approved by the administrator, the clock-in), an access panel and card
// readers (their simulators). The cases, their companies and their hand figures are the rows of
// the person and trip tables (tst_recalc_person, tst_recalc_trips, through handcases.h): each
// case's day rows and months must show the figures the day dialog's path gives, and the result
// must be what a calculation from scratch gives.
//
// A way that cannot express a case skips it and says why.
#include "dbmanager/dbmanager.h"
#include "globalsettings.h"
#include "handcases.h"
#include "ikalvetplugin.h"
#include "importer.h"
#include "jobsmanager.h"
#include "kalvetmanager.h"
#include "recalckit.h"
#include "schemasetup.h"
#include "readersimcontrol.h"
#include "simcontrol.h"
#include "testdatabase.h"
#include "timehelpers.h"
#include "virtoprocess.h"
#include "webclient.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPluginLoader>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

qint64 midnight(const QDate &d)
{
    return d.startOfDay().toSecsSinceEpoch();
}

QDate jan(int d)
{
    return QDate(2027, 1, d);
}

QString hm(qint64 secs)
{
    const QString sign = secs < 0 ? QStringLiteral("-") : QString();
    secs = qAbs(secs);
    return sign + QStringLiteral("%1:%2").arg(secs / 3600).arg((secs % 3600) / 60, 2, 10, QLatin1Char('0'));
}

bool exec(QSqlDatabase db, const QString &sql, const QVariantList &binds = {}, QString *why = nullptr)
{
    QSqlQuery q(db);
    q.prepare(sql);
    for (const QVariant &v : binds)
        q.addBindValue(v);
    if (q.exec())
        return true;
    if (why)
        *why = q.lastError().text() + QStringLiteral(": ") + sql;
    return false;
}

qint64 scalar(QSqlDatabase db, const QString &sql, const QVariantList &binds = {})
{
    QSqlQuery q(db);
    q.prepare(sql);
    for (const QVariant &v : binds)
        q.addBindValue(v);
    return q.exec() && q.next() ? q.value(0).toLongLong() : -1;
}

// ---- the cases ---------------------------------------------------------------------------------

// One entry of a case, as the clerk made it in the day dialog: a passage added (direction 1
// arrival, 0 departure), changed to another time, deleted; a leave asked for and approved.
struct Entry {
    enum Kind { Pass, Change, Remove, Request } kind = Pass;
    QDate date;
    QString time;
    quint32 iid = 1;
    int direction = 1;
    QString to;  // Change: the new time
    QDate last;  // Request: the last day
};
using Entries = QList<Entry>;

// The tables of hand figures the cases come from.
enum Table { PersonTable, TripTable };

const quint32 kWork = 1;

// A table's step as an entry; false with the reason when no way of the service takes it.
bool entryOf(const HandCases::Step &s, Entry *e, QString *why)
{
    using HandCases::Step;
    switch (s.kind) {
    case Step::Passage:
        *e = {Entry::Pass, s.day, s.time, s.iid, s.direction, {}, {}};
        return true;
    case Step::Change:
        *e = {Entry::Change, s.day, s.time, 0, -1, s.to, {}};
        return true;
    case Step::Remove:
        *e = {Entry::Remove, s.day, s.time, 0, -1, {}, {}};
        return true;
    case Step::Request:
        *e = {Entry::Request, s.day, {}, s.iid, -1, {}, s.last};
        return true;
    case Step::AllDay:
        *why = QStringLiteral("not expressible: a whole-day interruption of the monthly overview");
        return false;
    case Step::Own:
        break;
    }
    *why = QStringLiteral("not expressible: a step only the desktop's dialogs take (an acceptance, a record, a group's setting)");
    return false;
}

// What the service's ways need besides a table's company: the administrator "boss" (web
// password Secret-1) responsible for its people and deciding their requests; the people log in
// to the web with their pid and "emp-pass1".
bool addServiceAccess(QSqlDatabase &db, QString *why)
{
    for (const char *sql : {"INSERT INTO admins (aid, login, name, mail, pass, status, perms) VALUES "
                            "(5, 'boss', 'Boss', 'boss@firma.sk', PASSWORD('Secret-1'), 2, 3)",
                            "UPDATE people SET authstr = PASSWORD('emp-pass1')",
                            "INSERT INTO admins_people (aid, uid, request) SELECT a.aid, p.uid, 1 FROM people p "
                            "JOIN admins a ON a.aid IN (1, 5) ON DUPLICATE KEY UPDATE request = 1"})
        if (!exec(db, QLatin1String(sql), {}, why))
            return false;
    return true;
}

// ---- the web -------------------------------------------------------------------------------------

QString csrfOf(const WebResponse &r)
{
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("name=\"csrf\" value=\"([0-9a-f]{64})\"")).match(r.text());
    if (m.hasMatch())
        return m.captured(1);
    return QRegularExpression(QStringLiteral("logout\\?t=([0-9a-f]{64})")).match(r.text()).captured(1);
}

// What the answer's alert says, for a failure's message.
QString alertOf(const WebResponse &r)
{
    const int at = r.text().indexOf(QStringLiteral("alert-"));
    return at < 0 ? r.statusLine + QLatin1Char(' ') + r.text().right(600) : r.text().mid(at, 300);
}

using Fields = QList<QPair<QString, QString>>;

// libfaketime, empty when not installed.
QString fakeTimeLibrary()
{
    for (const char *f : {"/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1", "/usr/lib/faketime/libfaketime.so.1"})
        if (QFile::exists(QLatin1String(f)))
            return QLatin1String(f);
    return QString();
}

// Starts the service with its calendar `delta` seconds ahead of this process's (whose own offset,
// under a run with a moved calendar, is kept); the monotonic clock stays real.
bool startMoved(VirtoProcess &service, quint16 port, qint64 delta)
{
    const QByteArray before = qgetenv("FAKETIME"), preload = qgetenv("LD_PRELOAD");
    const qint64 own = before.startsWith('+') || before.startsWith('-') ? before.toLongLong() : 0;
    qputenv("LD_PRELOAD", QFile::encodeName(fakeTimeLibrary()) + (preload.isEmpty() ? QByteArray() : ":" + preload));
    qputenv("FAKETIME", QByteArray::number(own + delta).prepend(own + delta >= 0 ? "+" : ""));
    qputenv("FAKETIME_DONT_FAKE_MONOTONIC", "1");
    const bool started = service.start({QString::number(port), QStringLiteral("--no-service")},
                                       qEnvironmentVariable("TARVO_PLUGIN_DIR"), port);
    preload.isNull() ? qunsetenv("LD_PRELOAD") : qputenv("LD_PRELOAD", preload);
    before.isNull() ? qunsetenv("FAKETIME") : qputenv("FAKETIME", before);
    qunsetenv("FAKETIME_DONT_FAKE_MONOTONIC");
    return started;
}

// Under the moved calendar a timed wait of the service's shutdown may not end (libfaketime
// 0.9.10 and absolute sleeps): what it stored is checked before, so it is killed then.
void stopMoved(VirtoProcess &service)
{
    if (!service.stop()) {
        service.process().kill();
        service.process().waitForFinished(5000);
    }
}

} // namespace

class TestRecalcPathsService : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    // Each way with the rows of the person table, then with those of the trip table.
    void jobApi_data() { HandCases::personCases(); }
    void jobApi() { run(PersonTable, [this] { jobApiPath(false); }); }
    void jobApiMarkWrittenOver_data() { HandCases::personCases(); }
    void jobApiMarkWrittenOver() { run(PersonTable, [this] { jobApiPath(true); }); }
    void foreignDatabase_data() { HandCases::personCases(); }
    void foreignDatabase() { run(PersonTable, [this] { foreignDatabasePath(); }); }
    void webForms_data() { HandCases::personCases(); }
    void webForms() { run(PersonTable, [this] { webFormsPath(); }); }
    void webClockIn_data() { HandCases::personCases(); }
    void webClockIn() { run(PersonTable, [this] { webClockInPath(); }); }
    void accessPanel_data() { HandCases::personCases(); }
    void accessPanel() { run(PersonTable, [this] { accessPanelPath(); }); }
    void cardReaders_data() { HandCases::personCases(); }
    void cardReaders() { run(PersonTable, [this] { cardReadersPath(); }); }

    void tripsJobApi_data() { HandCases::tripCases(); }
    void tripsJobApi() { run(TripTable, [this] { jobApiPath(false); }); }
    // (the trips' passages are marked as the day and night groups' are: no row of its own)
    void tripsForeignDatabase_data() { HandCases::tripCases(); }
    void tripsForeignDatabase() { run(TripTable, [this] { foreignDatabasePath(); }); }
    void tripsWebForms_data() { HandCases::tripCases(); }
    void tripsWebForms() { run(TripTable, [this] { webFormsPath(); }); }
    void tripsWebClockIn_data() { HandCases::tripCases(); }
    void tripsWebClockIn() { run(TripTable, [this] { webClockInPath(); }); }
    void tripsAccessPanel_data() { HandCases::tripCases(); }
    void tripsAccessPanel() { run(TripTable, [this] { accessPanelPath(); }); }
    // Each row waits for the readers' sync cycles: the rows in two entries, every other one each.
    void tripsCardReaders_data() { HandCases::tripCases(); m_row = 0; }
    void tripsCardReaders()
    {
        if (m_row++ % 2)
            QSKIP("a row of tripsCardReadersSecond");
        run(TripTable, [this] { cardReadersPath(); });
    }
    void tripsCardReadersSecond_data() { HandCases::tripCases(); m_row = 0; }
    void tripsCardReadersSecond()
    {
        if (m_row++ % 2 == 0)
            QSKIP("a row of tripsCardReaders");
        run(TripTable, [this] { cardReadersPath(); });
    }

private:
    int m_row = 0;
    // The current row of `table` as the entries of a case, then `path` on it; skips a row with a
    // step no way of the service takes.
    void run(Table table, const std::function<void()> &path);
    void jobApiPath(bool markWrittenOver);
    void foreignDatabasePath();
    void webFormsPath();
    void webClockInPath();
    void accessPanelPath();
    void cardReadersPath();
    // What a device path needs of a case: passages only, departures on one interruption at
    // most besides work (its id in `other`); the person employed on the database server's today,
    // as the devices get only such people's cards. Skips the case otherwise.
    bool deviceCase(QSqlDatabase &db, quint32 *other);
    // The case's company in a database of its own.
    bool prepare(QSqlDatabase &db);
    // The service's calculation in this process: its jobs manager and calculation workers.
    struct Service {
        DBManager dbManager;
        JobsManager jobs;
        std::unique_ptr<KalvetManager> manager;
    };
    void startJobs(Service &s, QSqlDatabase &db);
    // Waits for every job of `s` and says what failed.
    bool jobsDone(Service &s, QString *why);
    // The case's hand figures, and a calculation from scratch that gives the same results.
    // The path's calculations and the one from scratch count the days up to their today: when
    // they differ on a case whose run passed midnight, the case runs once more (`m_again`).
    void compare(QSqlDatabase &db);

    // The current case: its table, person, employment and entries, and the moment it started
    // (what the case itself asks of the calendar comes from it).
    struct Case {
        Table table = PersonTable;
        quint32 uid = 0;
        QDate begin;
        QDate end;
        Entries entries;
        QDateTime now;
    } m_case;
    bool m_again = false;

    QPluginLoader loader;
    IKalvetPlugin *plugin = nullptr;
    QTemporaryDir dataDir;
    TestDb::Server server;
};

void TestRecalcPathsService::run(Table table, const std::function<void()> &path)
{
    using HandCases::Steps;
    m_case = Case();
    m_case.table = table;
    Steps steps;
    if (table == PersonTable) {
        QFETCH(quint32, uid);
        QFETCH(QDate, begin);
        QFETCH(QDate, end);
        m_case.uid = uid;
        m_case.begin = begin;
        m_case.end = end;
        steps = [] {
            QFETCH(Steps, steps);
            return steps;
        }();
    } else {
        m_case.uid = 1;
        m_case.begin = HandCases::tripBegin();
        steps = HandCases::tripSteps();
    }
    for (const HandCases::Step &s : qAsConst(steps)) {
        Entry e;
        QString why;
        if (!entryOf(s, &e, &why))
            QSKIP(qPrintable(why));
        m_case.entries << e;
    }
    for (int attempt = 0; attempt < 2; ++attempt) {
        m_case.now = QDateTime::currentDateTime();
        m_again = false;
        path();
        if (!m_again)
            return;
        qInfo("the case ran across midnight: once more, on one day");
    }
    QFAIL("the case ran across midnight twice");
}

void TestRecalcPathsService::initTestCase()
{
    const QDir dir(qEnvironmentVariable("TARVO_PLUGIN_DIR") + QStringLiteral("/Kalvet"));
    const QStringList libs = dir.entryList({QStringLiteral("*.so")}, QDir::Files);
    QVERIFY2(!libs.isEmpty(), "no calculation plug-in");
    loader.setFileName(dir.filePath(libs.first()));
    plugin = qobject_cast<IKalvetPlugin *>(loader.instance());
    QVERIFY2(plugin, qPrintable(loader.errorString()));
    // The service plug-ins' data directory (the import's settings).
    qputenv("VIRTO_DATA_DIR", QFile::encodeName(dataDir.path()));
}

bool TestRecalcPathsService::prepare(QSqlDatabase &db)
{
    GlobalSettings::setDatabase(db);
    QString why;
    const bool made = m_case.table == PersonTable ? HandCases::createPersonCompany(db, m_case.begin, m_case.end, &why)
                                                  : HandCases::createTripCompany(db, &why);
    if (!made || !addServiceAccess(db, &why)) {
        qWarning().noquote() << why;
        return false;
    }
    return TestDb::server(&server);
}

void TestRecalcPathsService::startJobs(Service &s, QSqlDatabase &db)
{
    s.dbManager.setTarvoDB(db);
    s.manager = std::make_unique<KalvetManager>(plugin, &s.dbManager, &s.jobs, 0);
    s.manager->setMaximumWorkers(2);
    s.manager->setMinimumPartPeople(1);
    s.manager->start();
}

bool TestRecalcPathsService::jobsDone(Service &s, QString *why)
{
    const auto finished = [&s]() {
        for (uint id = 1; id <= uint(s.jobs.getJobsCount()); ++id)
            if (s.jobs.getJob(id).finished == 0)
                return false;
        return true;
    };
    if (!QTest::qWaitFor(finished, 120000)) {
        *why = QStringLiteral("jobs not finished");
        return false;
    }
    for (uint id = 1; id <= uint(s.jobs.getJobsCount()); ++id) {
        const KalvetJob job = s.jobs.getJob(id);
        if (!job.error.isEmpty()) {
            *why = QStringLiteral("job %1: %2").arg(id).arg(job.error);
            return false;
        }
    }
    return true;
}

void TestRecalcPathsService::compare(QSqlDatabase &db)
{
    const quint32 uid = m_case.uid;
    const QStringList wrong = m_case.table == PersonTable ? HandCases::personFigures(db) : HandCases::tripFigures(db);

    const QString name = db.databaseName() + QStringLiteral("_full");
    QSqlDatabase full = TestDb::create(name, name);
    QVERIFY2(full.isOpen(), qPrintable(TestDb::lastError()));
    QString why;
    QVERIFY2(SchemaSetup::createCurrent(full, &why), qPrintable(why));
    QVERIFY2(Recalc::calculateFromScratch(db, full, plugin, &why), qPrintable(why));
    const QString diff = Recalc::differences(Recalc::results(db), Recalc::results(full));
    if ((!wrong.isEmpty() || !diff.isEmpty()) && QDate::currentDate() != m_case.now.date()) {
        m_again = true;
        return;
    }
    if (!wrong.isEmpty()) {
        // What the path stored, for the failure's reader.
        QSqlQuery q(db);
        q.exec(QStringLiteral("SELECT FROM_UNIXTIME(`date`), iid, type, del, description FROM inters_data WHERE uid = %1 ORDER BY `date`").arg(uid));
        while (q.next())
            qInfo().noquote() << "passage" << q.value(0).toString() << q.value(1).toInt() << q.value(2).toInt() << q.value(3).toInt()
                              << q.value(4).toString();
        q.exec(QStringLiteral("SELECT FROM_UNIXTIME(`date`), work, diff, fond, inters FROM atten WHERE uid = %1 AND `date` >= %2 AND `date` < %3 ORDER BY `date`")
                   .arg(uid).arg(midnight(jan(1))).arg(midnight(QDate(2027, 2, 1))));
        while (q.next())
            qInfo().noquote() << "day" << q.value(0).toString() << hm(q.value(1).toLongLong()) << hm(q.value(2).toLongLong())
                              << hm(q.value(3).toLongLong()) << q.value(4).toString();
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
    QVERIFY2(diff.isEmpty(), qPrintable(QStringLiteral("the recalculation differs from one from scratch:\n") + diff));
}

// A passage stored as a device stores it, then the job API's job for the person of that passage
// (kind 5), one after the other as the passages come.
// With `markWrittenOver`, each passage's mark is then written over as a run that took the person
// just before the passage came leaves it (the mark it found, moved on to its end): the passage's
// job still calculates the passage's day.
void TestRecalcPathsService::jobApiPath(bool markWrittenOver)
{
    const quint32 uid = m_case.uid;
    const Entries &entries = m_case.entries;
    for (const Entry &e : qAsConst(entries))
        if (e.kind != Entry::Pass)
            QSKIP("not expressible: a stored passage is never changed or deleted, and a job files no request");
    TARVO_TEST_DATABASE(db, QStringLiteral("recalc_paths_jobs"));
    QVERIFY(prepare(db));
    Service s;
    startJobs(s, db);
    QString why;
    s.manager->checkAll();
    QVERIFY2(jobsDone(s, &why), qPrintable(why));
    const qint64 calculated = scalar(db, QStringLiteral("SELECT lastCalc FROM people WHERE uid = ?"), {uid});
    for (const Entry &e : qAsConst(entries)) {
        QSqlQuery q(db);
        q.prepare(QStringLiteral("INSERT INTO inters_data (uid, iid, type, tid, `date`, created) VALUES (?, ?, ?, 0, ?, UNIX_TIMESTAMP())"));
        q.addBindValue(uid);
        q.addBindValue(e.iid);
        q.addBindValue(e.direction);
        q.addBindValue(midnight(e.date) + timeStringToSecs(e.time));
        QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
        const uint id = q.lastInsertId().toUInt();
        if (markWrittenOver)
            QVERIFY(exec(db, QStringLiteral("UPDATE people SET lastCalc = ? WHERE uid = ?"), {calculated, uid}));
        QVERIFY(s.jobs.addJob(5, id, 0, QString()));
        QVERIFY2(jobsDone(s, &why), qPrintable(why));
    }
    compare(db);
}

// The foreign system's passages of the case in one poll, written by the importer; the service's
// periodic check calculates the people it marked.
void TestRecalcPathsService::foreignDatabasePath()
{
    const quint32 uid = m_case.uid;
    const Entries &entries = m_case.entries;
    for (const Entry &e : qAsConst(entries))
        if (e.kind != Entry::Pass)
            QSKIP("not expressible: the import only adds passages (its rows are never corrected there, no requests)");
    TARVO_TEST_DATABASE(db, QStringLiteral("recalc_paths_foreign"));
    QVERIFY(prepare(db));
    Service s;
    startJobs(s, db);
    QString why;
    s.manager->checkAll();
    QVERIFY2(jobsDone(s, &why), qPrintable(why));

    QFile tarvoIni(dataDir.filePath(QStringLiteral("tarvo.ini")));
    QVERIFY(tarvoIni.open(QIODevice::WriteOnly | QIODevice::Truncate));
    tarvoIni.write(QStringLiteral("[DB]\nhost=127.0.0.1\nport=%1\ndbName=%2\nuser=%3\npass=%4\n")
                       .arg(server.port).arg(db.databaseName(), server.user, server.password).toUtf8());
    tarvoIni.close();
    QFile::remove(dataDir.filePath(QStringLiteral("virto.ini")));
    // The foreign codes of the interruption types are their ids less one, as the importer maps
    // them by default; the person is known by his personal number.
    QList<QVariantHash> rows;
    int id = 0;
    for (const Entry &e : qAsConst(entries)) {
        const QDateTime at = QDateTime(e.date, QTime::fromString(e.time, QStringLiteral("hh:mm")));
        rows << QVariantHash{{"id", ++id},
                             {"id_doch", 100 + uid},
                             {"pr", e.iid - 1},
                             {"typ", e.direction},
                             {"datum", at.toString(QStringLiteral("yyyyMMddhhmmss"))},
                             {"vlozil", QStringLiteral("quenlo")},
                             {"pridane", uint(at.toSecsSinceEpoch())}};
    }
    Importer importer;
    importer.initDB();
    importer.writeDB(rows, uint(scalar(db, QStringLiteral("SELECT COUNT(iid) FROM inters"))));
    QCOMPARE(scalar(db, QStringLiteral("SELECT COUNT(*) FROM inters_data WHERE uid = ? AND del = 0"), {uid}),
             qint64(entries.size()));
    s.manager->checkAll();
    QVERIFY2(jobsDone(s, &why), qPrintable(why));
    compare(db);
}

// The service with the web interface and the calculation on the case's database: the
// administrator enters the passages in the day detail's forms (add, correct, delete) and files
// and approves the requests; the service calculates each passage's person as it announces it.
void TestRecalcPathsService::webFormsPath()
{
    const quint32 uid = m_case.uid;
    const Entries &entries = m_case.entries;
    TARVO_TEST_DATABASE(db, QStringLiteral("recalc_paths_web"));
    QVERIFY(prepare(db));
    // The web's request form takes a whole day only from the group's day fund (here the
    // shifts' 8:00), and the cases' January may lie in the past.
    QVERIFY(exec(db, QStringLiteral("UPDATE `groups` SET refFund = 1, refFundAllDay = 1, refFundValue = 28800 WHERE gid = 1")));
    QVERIFY(exec(db, QStringLiteral("REPLACE INTO vars (name, value) VALUES ('webPastRequest', '1')")));
    {
        Service s;
        startJobs(s, db);
        QString why;
        s.manager->checkAll();
        QVERIFY2(jobsDone(s, &why), qPrintable(why));
    }

    VirtoProcess service;
    const quint16 port = VirtoProcess::freePort();
    service.writeFile(QStringLiteral("tarvo.ini"),
                      QStringLiteral("[DB]\nhost=127.0.0.1\nport=%1\ndbName=%2\nuser=%3\npass=%4\n")
                          .arg(server.port).arg(db.databaseName(), server.user, server.password).toUtf8());
    service.writeFile(QStringLiteral("virto.ini"), "[global]\ndebugLevel=0\n[Virto]\ninterval=600\nmaintenanceEnabled=false\n"
                                                   "excludePlugins=Nimbra,Orvane,Panelo\n"
                                                   "[HTTP]\nport=1\nsslProxy=false\nthreads=4\n[Kalvet]\nmaxWorkers=1\n"
                                                   "[Account]\nemail=jobs@example.com\ntoken=k3y\n");
    QVERIFY2(service.start({QString::number(port), QStringLiteral("--no-service")}, qEnvironmentVariable("TARVO_PLUGIN_DIR"), port),
             qPrintable(service.log()));

    WebClient c(port);
    c.answerTimeoutMs = 90000;
    QCOMPARE(c.post("/tarvo/login", {{"loginID", "boss"}, {"loginPwd", "Secret-1"}, {"wasLogin", "ok"}}).statusLine,
             QByteArray("HTTP/1.1 302 Found"));
    c.cookies["personUid"] = QByteArray::number(uid);
    const auto dayPath = [](const QDate &d, const QByteArray &rest) {
        return "/tarvo/attendance/detail/" + QByteArray::number(midnight(d)) + rest;
    };
    const auto send = [&](const QDate &d, const QByteArray &rest, Fields fields) {
        fields.prepend({QStringLiteral("csrf"), csrfOf(c.get(dayPath(d, QByteArray())))});
        fields.append({QStringLiteral("url"), QString::fromLatin1(dayPath(d, QByteArray()))});
        return c.post(dayPath(d, rest), fields);
    };
    const auto passageAt = [&](const Entry &e) {
        return scalar(db, QStringLiteral("SELECT id FROM inters_data WHERE uid = ? AND del = 0 AND `date` = ?"),
                      {uid, midnight(e.date) + timeStringToSecs(e.time)});
    };
    for (const Entry &e : qAsConst(entries)) {
        const QString day = QString::number(midnight(e.date));
        WebResponse r;
        QString done;
        if (e.kind == Entry::Pass) {
            r = send(e.date, "/add/ent",
                     {{"formName", "entranceForm"}, {"uid", QString::number(uid)}, {"entId", "0"}, {"iid", QString::number(e.iid)},
                      {"type", QString::number(e.direction)}, {"day", day}, {"time", e.time}});
            done = QStringLiteral("Prístup bol vytvorený");
        } else if (e.kind == Entry::Change) {
            const qint64 id = passageAt(e);
            QVERIFY2(id > 0, qPrintable(e.time));
            const qint64 iid = scalar(db, QStringLiteral("SELECT iid FROM inters_data WHERE id = ?"), {id});
            const qint64 type = scalar(db, QStringLiteral("SELECT type FROM inters_data WHERE id = ?"), {id});
            r = send(e.date, "/edit/ent/" + QByteArray::number(id),
                     {{"formName", "entranceForm"}, {"uid", QString::number(uid)}, {"entId", QString::number(id)},
                      {"iid", QString::number(iid)}, {"type", QString::number(type)}, {"day", day}, {"time", e.to}});
            done = QStringLiteral("Prístup bol aktualizovaný");
        } else if (e.kind == Entry::Remove) {
            const qint64 id = passageAt(e);
            QVERIFY2(id > 0, qPrintable(e.time));
            r = send(e.date, "/del/ent/" + QByteArray::number(id),
                     {{"formName", "deleteEntranceForm"}, {"uid", QString::number(uid)}, {"entId", QString::number(id)}, {"day", day}});
            done = QStringLiteral("Prístup bol zmazaný");
        } else {
            r = c.post("/tarvo/requests/add",
                       {{"csrf", csrfOf(c.get("/tarvo/requests/add"))}, {"formName", "requestForm"}, {"url", "/tarvo/requests/"},
                        {"rid", "0"}, {"aid", "0"}, {"status", ""}, {"type", "1"}, {"uid", QString::number(uid)},
                        {"iid", QString::number(e.iid)}, {"segment", "0"}, {"dateFrom", e.date.toString(Qt::ISODate)},
                        {"dateTo", e.last.toString(Qt::ISODate)}, {"reason", "žiadosť"}});
            QVERIFY2(r.text().contains(QStringLiteral("Žiadanka bola vytvorená")), qPrintable(alertOf(r)));
            const qint64 rid = scalar(db, QStringLiteral("SELECT MAX(rid) FROM requests WHERE uid = ?"), {uid});
            const QByteArray path = "/tarvo/requests/" + QByteArray::number(rid) + "/a";
            r = c.post(path, {{"csrf", csrfOf(c.get(path))}, {"formName", "requestStatForm"},
                              {"url", "/tarvo/requests/" + QString::number(rid)}, {"rid", QString::number(rid)},
                              {"status", "A"}, {"statement", ""}, {"emails", ""}});
            done = QStringLiteral("Žiadanka bola potvrdená");
        }
        // A refusal names the service's SQL errors that led to it.
        if (!r.text().contains(done)) {
            service.stop();
            QStringList errors = service.log().split(QLatin1Char('\n')).filter(QStringLiteral("RequestsRepository"));
            QFAIL(qPrintable(e.date.toString(Qt::ISODate) + QLatin1Char(' ') + e.time + QStringLiteral(": ") + alertOf(r)
                             + QLatin1Char('\n') + errors.mid(qMax(0, errors.size() - 20)).join(QLatin1Char('\n'))));
        }
    }
    // The jobs start in the order they came, on one worker: once a job added after the last
    // form has finished, the forms' jobs have too. A stop drops waiting jobs.
    const QByteArray credential = "Authorization: ZELAC " + QByteArray("jobs@example.com").toBase64() + ":k3y\r\n";
    const auto answer = [](const QByteArray &a) { return QJsonDocument::fromJson(a.mid(a.indexOf("\r\n\r\n") + 4)).object(); };
    const int last = answer(VirtoProcess::addJob(port, "/attcal/add/" + QByteArray::number(uid) + "/3", credential))
                         .value(QStringLiteral("res")).toInt();
    QVERIFY(last > 0);
    QTRY_VERIFY_WITH_TIMEOUT(answer(VirtoProcess::get(port, "/attcal/get/" + QByteArray::number(last), credential))
                                     .value(QStringLiteral("res")).toObject().value(QStringLiteral("finished")).toInteger() != 0,
                             120000);
    // The service's running job finishes before it stops; what it left due the next check takes.
    QVERIFY(service.stop());
    Service s;
    startJobs(s, db);
    QString why;
    s.manager->checkAll();
    QVERIFY2(jobsDone(s, &why), qPrintable(why));
    compare(db);
}

// The person's own clock-ins on the web terminal, each at its moment: the service that takes it
// runs with its clock moved to that moment (libfaketime) and without the calculation, which the
// service's jobs then run at the real clock (the figures are those of a calculation made after
// the month was entered, as the other ways are).
void TestRecalcPathsService::webClockInPath()
{
    const quint32 uid = m_case.uid;
    const Entries &entries = m_case.entries;
    for (const Entry &e : qAsConst(entries))
        if (e.kind != Entry::Pass)
            QSKIP("not expressible: a clock-in only adds a passage of the moment (the person withdraws it at once, "
                  "never changes it later), and files no request");
    if (fakeTimeLibrary().isEmpty())
        QSKIP("libfaketime (Debian package faketime) is not installed");
    TARVO_TEST_DATABASE(db, QStringLiteral("recalc_paths_clockin"));
    QVERIFY(prepare(db));
    QVERIFY(exec(db, QStringLiteral("INSERT INTO term (tid, mac, name, type, status, ip) VALUES (50, 'T:R:V:W:E:B', 'Tarvo Web', 'WEB', 1, '0.0.0.0')")));
    QVERIFY(exec(db, QStringLiteral("INSERT INTO people_term (uid, tid) VALUES (?, 50)"), {uid}));
    QVERIFY(exec(db, QStringLiteral("INSERT INTO inters_term (iid, tid) VALUES (1, 50), (4, 50), (5, 50), (6, 50), (8, 50), (15, 50)")));
    {
        Service s;
        startJobs(s, db);
        QString why;
        s.manager->checkAll();
        QVERIFY2(jobsDone(s, &why), qPrintable(why));
    }

    for (const Entry &e : qAsConst(entries)) {
        const qint64 target = midnight(e.date) + timeStringToSecs(e.time);
        bool stored = false;
        int late = 0;
        for (int attempt = 0; attempt < 5 && !stored; ++attempt) {
            // The service's clock a second or two before the moment, two seconds more for each
            // attempt that came too late (a service started and logged into on a loaded machine);
            // the clock-in is posted once its clock has reached the moment, within its second.
            const qint64 startMs = QDateTime::currentMSecsSinceEpoch();
            const qint64 delta = target - startMs / 1000 - 1 - 2 * late;
            const qint64 postAtMs = (target - delta) * 1000 + 30;
            VirtoProcess service;
            const quint16 port = VirtoProcess::freePort();
            service.writeFile(QStringLiteral("tarvo.ini"),
                              QStringLiteral("[DB]\nhost=127.0.0.1\nport=%1\ndbName=%2\nuser=%3\npass=%4\n")
                                  .arg(server.port).arg(db.databaseName(), server.user, server.password).toUtf8());
            service.writeFile(QStringLiteral("virto.ini"), "[global]\ndebugLevel=0\n[Virto]\ninterval=600\nmaintenanceEnabled=false\n"
                                                           "excludePlugins=Nimbra,Orvane,Panelo\n"
                                                           "[HTTP]\nport=1\nsslProxy=false\nthreads=2\n[Kalvet]\nenabled=false\n");
            QVERIFY2(startMoved(service, port, delta), qPrintable(service.log()));
            WebClient c(port);
            const WebResponse login =
                c.post("/tarvo/login", {{"loginID", QString::number(100 + uid)}, {"loginPwd", "emp-pass1"}, {"wasLogin", "ok"}});
            QVERIFY2(login.statusLine == "HTTP/1.1 302 Found", qPrintable(alertOf(login)));
            const QString csrf = csrfOf(c.get("/tarvo/attendance/write/" + QByteArray::number(e.iid)));
            const qint64 wait = postAtMs - QDateTime::currentMSecsSinceEpoch();
            if (wait < 0) {
                stopMoved(service);
                ++late;
                continue; // too slow for the moment's second: once more
            }
            QTest::qWait(int(wait));
            const WebResponse r = c.post("/tarvo/attendance/write/check",
                                         {{"csrf", csrf}, {"iid", QString::number(e.iid)}, {"type", QString::number(e.direction)}});
            QVERIFY2(r.statusLine == "HTTP/1.1 302 Found", qPrintable(alertOf(r)));
            stopMoved(service);
            stored = scalar(db, QStringLiteral("SELECT COUNT(*) FROM inters_data WHERE uid = ? AND del = 0 AND `date` = ? AND iid = ? AND type = ?"),
                            {uid, target, e.iid, e.direction}) == 1;
            QVERIFY2(stored || scalar(db, QStringLiteral("SELECT COUNT(*) FROM inters_data WHERE uid = ? AND `date` BETWEEN ? AND ?"),
                                      {uid, target - 5, target + 5}) == 0,
                     "the clock-in missed its moment");
        }
        QVERIFY2(stored, qPrintable(QStringLiteral("no clock-in at %1 %2 (%3 of 5 attempts too late for its second)")
                                        .arg(e.date.toString(Qt::ISODate), e.time).arg(late)));
    }
    Service s;
    startJobs(s, db);
    QString why;
    s.manager->checkAll();
    QVERIFY2(jobsDone(s, &why), qPrintable(why));
    compare(db);
}

// The person's card at the doors of an access panel (panelsim), each reader set to the kind of
// passage it takes: door 1 arrival to work, door 2 departure from work, door 3 departure on the
// case's interruption. The service with the panel plug-in runs with its calendar just after the
// last passage (the panel's events lie before its clock) and stores the events; the service's
// jobs calculate them at the real clock, as for the clock-in.
void TestRecalcPathsService::accessPanelPath()
{
    const quint32 uid = m_case.uid;
    const Entries &entries = m_case.entries;
    TARVO_TEST_DATABASE(db, QStringLiteral("recalc_paths_panel"));
    quint32 other = 0;
    if (!deviceCase(db, &other))
        return;
    const QString mac = QStringLiteral("00:17:61:AA:BB:07");
    const quint64 card = QStringLiteral("C0DE%1").arg(uid, 4, 10, QLatin1Char('0')).toULongLong(nullptr, 16);
    for (int door = 1; door <= 4; ++door)
        QVERIFY(exec(db, QStringLiteral("INSERT INTO term (mac, type, flags) VALUES (?, 'C3-400', 2)"),
                     {mac + QStringLiteral(".%1").arg(door)}));
    QVERIFY(exec(db, QStringLiteral("INSERT INTO people_term (uid, tid) SELECT ?, tid FROM term WHERE mac LIKE ?"),
                 {uid, mac + QStringLiteral(".%")}));
    {
        Service s;
        startJobs(s, db);
        QString why;
        s.manager->checkAll();
        QVERIFY2(jobsDone(s, &why), qPrintable(why));
    }

    SimControl sim;
    QVERIFY(sim.start(QStringLiteral("{\"panels\": [{\"mac\": \"%1\", \"serial\": \"SIMPATH1\", \"deviceId\": 7, "
                                     "\"lockCount\": 4, \"password\": \"pw\"}]}")
                          .arg(mac)
                          .toUtf8()));
    VirtoProcess service;
    const quint16 port = VirtoProcess::freePort();
    service.writeFile(QStringLiteral("tarvo.ini"),
                      QStringLiteral("[DB]\nhost=127.0.0.1\nport=%1\ndbName=%2\nuser=%3\npass=%4\n")
                          .arg(server.port).arg(db.databaseName(), server.user, server.password).toUtf8());
    service.writeFile(QStringLiteral("virto.ini"), "[global]\ndebugLevel=0\n[Virto]\ninterval=600\nmaintenanceEnabled=false\n"
                                                   "excludePlugins=Nimbra,Orvane,WEB\n[HTTP]\nsslProxy=false\n[Kalvet]\nenabled=false\n");
    service.writeFile(QStringLiteral("panelo.ini"),
                      QStringLiteral("[global]\ndebugLevel=0\ndevices=1\nrtInterval=50\nsyncInterval=1\n"
                                     "[device1]\nip=127.0.0.1\nport=%1\nmac=%2\npassword=pw\n"
                                     "r1intId=1\nr1intT=1\nr2intId=1\nr2intT=0\nr3intId=%3\nr3intT=0\nr4intId=1\nr4intT=1\n")
                          .arg(sim.ports.value(0))
                          .arg(mac)
                          .arg(other ? other : kWork)
                          .toUtf8());
    const Entry &last = entries.last();
    const qint64 after = midnight(last.date) + timeStringToSecs(last.time) + 120;
    QVERIFY2(startMoved(service, port, after - QDateTime::currentSecsSinceEpoch()), qPrintable(service.log()));
    // The panel knows the card and its doors once the first synchronisation is done.
    const bool known = QTest::qWaitFor(
        [&] {
            return sim.cmd(0, QStringLiteral("dump user")).join(QLatin1Char('\n')).contains(QString::number(card))
                   && sim.cmd(0, QStringLiteral("dump userauthorize")).size() > 1;
        },
        30000);
    if (!known)
        qInfo().noquote() << service.log().right(6000) << sim.cmd(0, QStringLiteral("dump user"));
    QVERIFY2(known, "the panel did not get the card");
    for (const Entry &e : qAsConst(entries)) {
        const QDateTime at(e.date, QTime::fromString(e.time, QStringLiteral("hh:mm")));
        const int door = e.iid != kWork ? 3 : e.direction == 1 ? 1 : 2;
        const QStringList answer = sim.cmd(0, QStringLiteral("swipe %1 %2 0 %3").arg(card).arg(door).arg(at.toString(Qt::ISODate)));
        QVERIFY2(answer.value(0) == QLatin1String("0"), qPrintable(answer.join(QLatin1Char(' ')) + QLatin1Char(' ') + e.time));
        QTRY_COMPARE_WITH_TIMEOUT(scalar(db, QStringLiteral("SELECT COUNT(*) FROM inters_data WHERE uid = ? AND `date` = ? AND iid = ? "
                                                            "AND type = ? AND del = 0"),
                                         {uid, at.toSecsSinceEpoch(), e.iid, e.direction}),
                                  qint64(1), 20000);
    }
    stopMoved(service);
    Service s;
    startJobs(s, db);
    QString why;
    s.manager->checkAll();
    QVERIFY2(jobsDone(s, &why), qPrintable(why));
    compare(db);
}

bool TestRecalcPathsService::deviceCase(QSqlDatabase &db, quint32 *other)
{
    const quint32 uid = m_case.uid;
    const Entries &entries = m_case.entries;
    const QDate &end = m_case.end;
    *other = 0;
    for (const Entry &e : qAsConst(entries)) {
        if (e.kind != Entry::Pass) {
            QTest::qSkip("not expressible: a device only adds passages (no correction, deletion or request)", __FILE__, __LINE__);
            return false;
        }
        if (e.iid != kWork && (e.direction == 1 || (*other && *other != e.iid))) {
            QTest::qSkip("not expressible: more kinds of passage than the device's readers", __FILE__, __LINE__);
            return false;
        }
        if (e.iid != kWork)
            *other = e.iid;
    }
    if (fakeTimeLibrary().isEmpty()) {
        QTest::qSkip("libfaketime (Debian package faketime) is not installed", __FILE__, __LINE__);
        return false;
    }
    const qint64 now = m_case.now.toSecsSinceEpoch();
    if (end.isValid() && midnight(end) <= now) {
        QTest::qSkip("not expressible on this day: the employment is over, and a device has only the cards of people "
                     "employed today", __FILE__, __LINE__);
        return false;
    }
    if (!prepare(db))
        return false;
    // One whose employment has not begun yet begins on the current month's first day instead
    // (before the cases' January, which keeps its figures).
    const QDate today = m_case.now.date();
    const qint64 monthStart = midnight(QDate(today.year(), today.month(), 1));
    return exec(db, QStringLiteral("UPDATE people SET `begin` = ?, lastCalc = ? WHERE uid = ? AND `begin` > ?"),
                {monthStart, monthStart - 86400, uid, now})
           && exec(db, QStringLiteral("UPDATE people SET card = ?, access = 1 WHERE uid = ?"),
                   {QStringLiteral("C0DE%1").arg(uid, 4, 10, QLatin1Char('0')), uid});
}

// The person's card at two card readers (nimbrasim): the first takes work, the second the case's
// interruption, each an arrival by its "OK" code and a departure by its second one. The service
// with the reader plug-in runs with its calendar just after the last passage and stores the
// records; the service's jobs calculate them at the real clock.
void TestRecalcPathsService::cardReadersPath()
{
    const quint32 uid = m_case.uid;
    const Entries &entries = m_case.entries;
    TARVO_TEST_DATABASE(db, QStringLiteral("recalc_paths_readers"));
    quint32 other = 0;
    if (!deviceCase(db, &other))
        return;
    const QString card = QStringLiteral("C0DE%1").arg(uid, 4, 10, QLatin1Char('0'));
    {
        Service s;
        startJobs(s, db);
        QString why;
        s.manager->checkAll();
        QVERIFY2(jobsDone(s, &why), qPrintable(why));
    }
    ReaderSimControl sim;
    QVERIFY(sim.start(R"({"readers": [{"serial": "SN0021", "version": "CV96 4.12", "clock": "2005-05-05T05:05:05"},
                                      {"serial": "SN0022", "version": "CV96 4.12", "clock": "2005-05-05T05:05:05"}]})"));
    const QStringList macs = {QStringLiteral("00:0A:96:00:00:21"), QStringLiteral("00:0A:96:00:00:22")};
    VirtoProcess service;
    const quint16 port = VirtoProcess::freePort();
    service.writeFile(QStringLiteral("tarvo.ini"),
                      QStringLiteral("[DB]\nhost=127.0.0.1\nport=%1\ndbName=%2\nuser=%3\npass=%4\n")
                          .arg(server.port).arg(db.databaseName(), server.user, server.password).toUtf8());
    service.writeFile(QStringLiteral("virto.ini"), "[global]\ndebugLevel=0\n[Virto]\ninterval=600\nmaintenanceEnabled=false\n"
                                                   "excludePlugins=Orvane,WEB,Panelo\n[HTTP]\nsslProxy=false\n[Kalvet]\nenabled=false\n");
    service.writeFile(QStringLiteral("nimbra.ini"),
                      QStringLiteral("[global]\ndebugLevel=0\nsynInterval=10\ninterruptionID=1\ndevices=2\n"
                                     "[device1]\nmac=%1\nip=127.0.0.1\nport=%2\nname=Work\nCV9=1\nCV5=0\ninterruptionID=1\n"
                                     "[device2]\nmac=%3\nip=127.0.0.1\nport=%4\nname=Away\nCV9=1\nCV5=0\ninterruptionID=%5\n")
                          .arg(macs.at(0)).arg(sim.ports.value(0)).arg(macs.at(1)).arg(sim.ports.value(1))
                          .arg(other ? other : kWork)
                          .toUtf8());
    const Entry &last = entries.last();
    const qint64 after = midnight(last.date) + timeStringToSecs(last.time) + 120;
    QVERIFY2(startMoved(service, port, after - QDateTime::currentSecsSinceEpoch()), qPrintable(service.log()));
    // The plug-in makes the readers' terminals; the person is assigned to them, and the readers
    // get the card.
    QTRY_COMPARE_WITH_TIMEOUT(scalar(db, QStringLiteral("SELECT COUNT(*) FROM term WHERE mac IN (?, ?)"), {macs.at(0), macs.at(1)}),
                              qint64(2), 30000);
    QVERIFY(exec(db, QStringLiteral("INSERT INTO people_term (uid, tid) SELECT ?, tid FROM term WHERE mac IN (?, ?)"),
                 {uid, macs.at(0), macs.at(1)}));
    QTRY_VERIFY_WITH_TIMEOUT(sim.cards(0).contains(card) && sim.cards(1).contains(card), 60000);
    for (const Entry &e : qAsConst(entries)) {
        const QDateTime at(e.date, QTime::fromString(e.time, QStringLiteral("hh:mm")));
        sim.cmd(e.iid != kWork ? 1 : 0, QStringLiteral("swipe %1 %2 %3").arg(card).arg(e.direction == 1 ? 0 : 9).arg(at.toSecsSinceEpoch()));
    }
    QTRY_COMPARE_WITH_TIMEOUT(scalar(db, QStringLiteral("SELECT COUNT(*) FROM inters_data WHERE uid = ? AND del = 0"), {uid}),
                              qint64(entries.size()), 60000);
    for (const Entry &e : qAsConst(entries))
        QCOMPARE(scalar(db, QStringLiteral("SELECT COUNT(*) FROM inters_data WHERE uid = ? AND `date` = ? AND iid = ? AND type = ?"),
                        {uid, QDateTime(e.date, QTime::fromString(e.time, QStringLiteral("hh:mm"))).toSecsSinceEpoch(), e.iid,
                         e.direction}),
                 qint64(1));
    stopMoved(service);
    Service s;
    startJobs(s, db);
    QString why;
    s.manager->checkAll();
    QVERIFY2(jobsDone(s, &why), qPrintable(why));
    compare(db);
}

QTEST_MAIN(TestRecalcPathsService)
#include "tst_recalc_paths_service.moc"
