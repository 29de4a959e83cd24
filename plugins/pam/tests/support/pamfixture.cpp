/*
 * Turns a JSON month into database rows, has the calculation plug-in work them out and then closes
 * the month. load() drives this: the inserts go first, in the order the table references need,
 * then calculate(), then close(), which needs the month records of the people it closes. The
 * inserts share one `ok` flag and one error text, so the first failure stops the later ones and
 * keeps its message. Dates become seconds since the epoch by the local time zone, so the process
 * must run in the zone the fixture is meant for. The Month that load() fills is what exportInput()
 * takes its range from.
 */
#include "pamfixture.h"

#include "closurestates.h"
#include "currentadmin.h"
#include "engine/kalvet.h"
#include "funds/fundsrepository.h"
#include "plugin/ikalvetplugin.h"
#include "programstate.h"
#include "repository/kalvetrepository.h"
#include "testdatabase.h"
#include "uiservices.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPluginLoader>
#include <QSqlError>
#include <QSqlQuery>

namespace PamFixture {

namespace {

// Callers step in QDate days and convert afterwards, because a local day need not have 86400
// seconds. In a zone that goes to summer time on 31 March 2024, that month has 31 * 86400 - 3600 =
// 2674800 seconds.
qint64 midnight(const QDate &d)
{
    return d.startOfDay().toSecsSinceEpoch();
}

// "06:30" gives 6 * 3600 + 30 * 60 = 23400. Text that does not parse gives 0, and so does a
// missing key through the overload below. "24:00" is not a valid QTime, so the end of a day has to
// be given as the number 86400.
int secondsOf(const QString &hhmm)
{
    const QTime t = QTime::fromString(hhmm, QStringLiteral("hh:mm"));
    return t.isValid() ? t.msecsSinceStartOfDay() / 1000 : 0;
}

// "hh:mm", or seconds from the day's start as a number.
int secondsOf(const QJsonValue &v)
{
    return v.isDouble() ? v.toInt() : secondsOf(v.toString());
}

// A reference that is not there is NULL (the keys check their tables).
QVariant idOrNull(const QJsonValue &v)
{
    // Zero, a negative number, a missing key and a string all end as NULL, since toInt() gives 0
    // for what is not a number.
    return v.toInt() > 0 ? QVariant(v.toInt()) : QVariant();
}

// A missing or malformed value gives an invalid date and no error.
QDate dateOf(const QJsonValue &v)
{
    return QDate::fromString(v.toString(), Qt::ISODate);
}

// A wall-clock time of the test zone.
qint64 at(const QString &text)
{
    return QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd hh:mm")).toSecsSinceEpoch();
}

// The values are bound by position, so their order must follow the question marks. A null QVariant
// is stored as NULL, which is how idOrNull() and an open contract end reach the tables. The
// message starts with the statement, to show which one of the long chain in load() failed.
bool run(QSqlDatabase &db, const QString &sql, const QVariantList &binds, QString *error)
{
    QSqlQuery q(db);
    q.prepare(sql);
    for (const QVariant &v : binds)
        q.addBindValue(v);
    if (q.exec())
        return true;
    if (error)
        *error = sql + QStringLiteral(": ") + q.lastError().text();
    return false;
}

// The static loader keeps the plug-in loaded between calls and owns the returned object, so
// callers must not delete it. `error` must not be null here; load() provides for that.
IKalvetPlugin *calculationPlugin(QString *error)
{
    static QPluginLoader loader;
    // Before a file name is set instance() is null, so the first call goes on to the search and
    // later calls return here.
    if (auto *p = qobject_cast<IKalvetPlugin *>(loader.instance()))
        return p;
    const QDir dir(qEnvironmentVariable("TARVO_PLUGIN_DIR") + QStringLiteral("/Kalvet"));
    const QStringList files = dir.entryList({QStringLiteral("*Kalvet*.so"), QStringLiteral("*Kalvet*.dll")}, QDir::Files);
    if (files.isEmpty()) {
        *error = QStringLiteral("calculation plug-in not built in %1").arg(dir.path());
        return nullptr;
    }
    loader.setFileName(dir.filePath(files.first()));
    auto *p = qobject_cast<IKalvetPlugin *>(loader.instance());
    if (!p)
        *error = loader.errorString();
    return p;
}

// Resets the calculation mark of all people and runs the engine to its end before returning. With
// `from` 2024-02-01, lastCalc becomes the midnight of 31 January.
bool calculate(QSqlDatabase &db, const QDate &from, const QDate &today, QString *error)
{
    IKalvetPlugin *plugin = calculationPlugin(error);
    if (!plugin)
        return false;
    if (!run(db, QStringLiteral("UPDATE people SET lastCalc = ?, calc = 1"), {midnight(from.addDays(-1))}, error))
        return false;
    // The engine works over a connection of its own, under another name than `db`, to the same
    // database.
    QSqlDatabase host = TestDb::open(db.databaseName(), QStringLiteral("pamfixture_calc"));
    Kalvet *engine = plugin->newCalculator();
    // The cast is not checked at run time: ownRepository() has to return a KalvetRepository.
    auto *repo = static_cast<KalvetRepository *>(engine->ownRepository());
    repo->setDatabase(host, true);
    // `owner` is a local object, so it is destroyed after the explicit delete of the engine below,
    // and its children with it.
    QObject owner;
    FundsRepository *funds = plugin->newFundsRepository(false, &owner);
    // The repository got its database above, so the funds can take the same one here; they are set
    // up and attached before calculateAll() runs.
    funds->setDatabase(repo->database(), false);
    funds->init();
    funds->attachToCalculation(engine, repo);
    // The engine's "today" comes from the caller and not from the clock, so the result does not
    // depend on the day the tests run.
    engine->settings.todayMidnight = quint32(midnight(today));
    engine->calculateAll();
    delete engine;
    return true;
}

// Runs after calculate(), because setClosureState() fails for a person without a month record. A
// file that gives no state means Locked.
bool close(QSqlDatabase &db, const Month &m, const QJsonObject &closing, QString *error)
{
    QList<uint> uids;
    for (const QJsonValue &v : closing.value(QStringLiteral("people")).toArray())
        uids << uint(v.toInt());
    return setClosureState(db, m, uids, closing.value(QStringLiteral("state")).toInt(ClosureStates::Locked), false, error);
}

} // namespace

// Collects one row per person and runs the closure command once for all of them. A person without
// a month record ends the call with false before the command starts, so nobody has been changed by
// then. `error` must not be null.
bool setClosureState(QSqlDatabase &db, const Month &m, const QList<uint> &uids, int state, bool continuous, QString *error)
{
    ClosureStateChanger::Request r;
    for (const uint uid : uids) {
        QSqlQuery q(db);
        q.prepare(QStringLiteral("SELECT id, locks, days, oks, checks, fond, ref_fond, saldo FROM atten_month WHERE uid = "
                                 "? AND month = ?"));
        q.addBindValue(uid);
        q.addBindValue(m.month);
        if (!q.exec() || !q.next()) {
            *error = QStringLiteral("no month record of person %1").arg(uid);
            return false;
        }
        // The indexes follow the column order of the SELECT above; a change there has to be made
        // here too.
        ClosureRow row;
        row.uid = uid;
        row.id = q.value(0).toUInt();
        row.locks = q.value(1).toUInt();
        row.days = q.value(2).toUInt();
        row.oks = q.value(3).toUInt();
        row.checks = q.value(4).toUInt();
        row.fond = q.value(5).toUInt();
        row.refFond = q.value(6).toUInt();
        row.saldo = q.value(7).toInt();
        r.rows << row;
    }
    r.target = state;
    r.level = 3;
    r.settings.continuousClosing = continuous;
    r.monthBegin = m.beginDay;
    r.monthEnd = m.endDay;
    r.adminId = 1;
    r.comboText = QStringLiteral("uzavretý");
    // The administrator and the program state are global and stay set after the call. The aid is
    // the same as the request's adminId.
    curAdmin = AdminRecord();
    curAdmin.aid = 1;
    curAdmin.status = 2;
    ProgramState::setState(ProgramState::Normal);
    RecordingUiServices ui;
    // Prepared answers take the place of a user at the command's questions. The texts it showed go
    // into the error message when it does not end with Changed.
    ui.buttonAnswers << QMessageBox::Yes << QMessageBox::Yes << QMessageBox::Yes;
    const auto result = ClosureStateChanger(db).run(nullptr, r);
    if (result != ClosureStateChanger::Changed) {
        *error = QStringLiteral("closure failed (%1): %2").arg(int(result)).arg(ui.texts().join(QLatin1Char('|')));
        return false;
    }
    return true;
}

// PAM_FIXTURE_FILE comes from the build and must be a string literal. Its folder is also where
// load() looks for relative file names.
QString fixtureFile()
{
    return QStringLiteral(PAM_FIXTURE_FILE);
}

bool load(QSqlDatabase &db, Month *month, QString *error)
{
    return load(db, month, error, fixtureFile());
}

// No transaction is started here, so rows inserted before a failure stay in the database. A month
// that cannot be loaded completely is therefore best followed by a fresh database, not by a second
// load().
bool load(QSqlDatabase &db, Month *month, QString *error, const QString &file)
{
    QString dummy;
    // The helpers write through `error` without a test, so a null pointer is replaced once here.
    if (!error)
        error = &dummy;
    QFile f(QFileInfo(file).isAbsolute() ? file : QFileInfo(fixtureFile()).dir().filePath(file));
    if (!f.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read %1").arg(f.fileName());
        return false;
    }
    const QJsonObject fx = QJsonDocument::fromJson(f.readAll()).object();
    Month m;
    // "2024-03" becomes 1 March. The range is half open: endDay is the first midnight after the
    // month, and the month number is 2024 * 100 + 3 = 202403.
    m.first = QDate::fromString(fx.value(QStringLiteral("month")).toString() + QStringLiteral("-01"), Qt::ISODate);
    m.beginDay = uint(midnight(m.first));
    m.endDay = uint(midnight(m.first.addMonths(1)));
    m.month = m.first.year() * 100 + m.first.month();

    bool ok = run(db, QStringLiteral("REPLACE INTO vars (name, value) VALUES ('ver_db', '22.03.21')"), {}, error)
        && run(db, QStringLiteral("DELETE FROM holidays"), {}, error); // the fixture's holidays only
    // `ok && run(...)` skips the statement once one has failed; otherwise a later failure would
    // overwrite the first message. The loops below use the same form.
    for (const QJsonValue &v : fx.value(QStringLiteral("holidays")).toArray()) {
        const QJsonObject h = v.toObject();
        ok = ok && run(db, QStringLiteral("INSERT INTO holidays (hid, `date`, name, localName, freeDay, country, rid) VALUES (?,?,?,?,1,'SK',1)"),
                       {h.value(QStringLiteral("hid")).toInt(), midnight(dateOf(h.value(QStringLiteral("date")))),
                        h.value(QStringLiteral("name")).toString(), h.value(QStringLiteral("name")).toString()},
                       error);
    }
    // Groups, departments and branches go in before the people, whose gid, did and bid refer to
    // them. Numbers missing in the file become 0.
    for (const QJsonValue &v : fx.value(QStringLiteral("groups")).toArray()) {
        const QJsonObject g = v.toObject();
        const int gid = g.value(QStringLiteral("gid")).toInt();
        ok = ok && run(db, QStringLiteral("INSERT INTO `groups` (gid, name, flexi, vouchers, voucher_val, night, night_begin, night_end, "
                                          "worked, checkUnrecog, rid) VALUES (?,?,?,?,?,?,?,?,?,1800,1)"),
                       {gid, g.value(QStringLiteral("name")).toString(), g.value(QStringLiteral("flexi")).toInt(),
                        g.value(QStringLiteral("vouchers")).toInt(),
                        g.value(QStringLiteral("voucher_val")).toInt(), g.value(QStringLiteral("night")).toInt(),
                        secondsOf(g.value(QStringLiteral("night_begin"))), secondsOf(g.value(QStringLiteral("night_end"))),
                        g.value(QStringLiteral("worked")).toInt()},
                       error);
        // A shift takes the gid of the group it is nested in; a group without "shifts" simply adds
        // no rows.
        for (const QJsonValue &sv : g.value(QStringLiteral("shifts")).toArray()) {
            const QJsonObject s = sv.toObject();
            ok = ok && run(db, QStringLiteral("INSERT INTO shifts (gid, shift, dow, fond, flexi_entry, flexi_leave, fixed_entry, "
                                              "fixed_leave, break_auto, break_len) VALUES (?,?,0,?,?,?,?,?,?,?)"),
                           {gid, s.value(QStringLiteral("shift")).toInt(), s.value(QStringLiteral("fond")).toInt(),
                            secondsOf(s.value(QStringLiteral("flexi_entry"))), secondsOf(s.value(QStringLiteral("flexi_leave"))),
                            secondsOf(s.value(QStringLiteral("fixed_entry"))), secondsOf(s.value(QStringLiteral("fixed_leave"))),
                            s.value(QStringLiteral("break_auto")).toInt(), s.value(QStringLiteral("break_len")).toInt()},
                           error);
        }
    }
    for (const QJsonValue &v : fx.value(QStringLiteral("departs")).toArray())
        ok = ok && run(db, QStringLiteral("INSERT INTO departs (did, name) VALUES (?,?)"),
                       {v[QStringLiteral("did")].toInt(), v[QStringLiteral("name")].toString()}, error);
    for (const QJsonValue &v : fx.value(QStringLiteral("branches")).toArray())
        ok = ok && run(db, QStringLiteral("INSERT INTO branches (bid, name) VALUES (?,?)"),
                       {v[QStringLiteral("bid")].toInt(), v[QStringLiteral("name")].toString()}, error);
    for (const QJsonValue &v : fx.value(QStringLiteral("people")).toArray()) {
        const QJsonObject p = v.toObject();
        // An end of 2024-03-15 is stored as the midnight of 16 March less one second, 23:59:59 on
        // the 15th. Null or a missing key leaves it NULL.
        const QJsonValue end = p.value(QStringLiteral("end"));
        // The contract's end: the last second of its last day.
        const QVariant endValue = end.isString() ? QVariant(midnight(dateOf(end).addDays(1)) - 1) : QVariant();
        const QJsonValue pamId = p.value(QStringLiteral("pamId"));
        ok = ok && run(db, QStringLiteral("INSERT INTO people (uid, pid, pamId, surname, name, title, gid, did, bid, tom, "
                                          "begin, end, status) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,1)"),
                       {p.value(QStringLiteral("uid")).toInt(), p.value(QStringLiteral("pid")).toInt(),
                        pamId.isNull() ? QVariant() : QVariant(pamId.toString()),
                        p.value(QStringLiteral("surname")).toString(), p.value(QStringLiteral("name")).toString(),
                        p.contains(QStringLiteral("title")) ? QVariant(p.value(QStringLiteral("title")).toString()) : QVariant(),
                        idOrNull(p.value(QStringLiteral("gid"))), idOrNull(p.value(QStringLiteral("did"))),
                        idOrNull(p.value(QStringLiteral("bid"))), p.value(QStringLiteral("tom")).toInt(),
                        midnight(dateOf(p.value(QStringLiteral("begin")))), endValue},
                       error);
        // Tests look people up by the file's "key", so they need not know the uid. A repeated key
        // would keep the last uid.
        m.uids.insert(p.value(QStringLiteral("key")).toString(), uint(p.value(QStringLiteral("uid")).toInt()));
    }
    QSet<QDate> holidays;
    for (const QJsonValue &v : fx.value(QStringLiteral("holidays")).toArray())
        holidays << dateOf(v[QStringLiteral("date")]);
    const QString passage = QStringLiteral("INSERT INTO inters_data (uid, iid, type, `date`, created) VALUES (?,?,?,?,?)");
    // Expands a date range, both ends included, into two passages a day: type 1 at "in" and type 0
    // at "out". Weekends, holidays and the "except" dates are left out. From Friday 2024-03-01 to
    // Monday 2024-03-04, with no holiday or exception, this gives four rows, for the 1st and the
    // 4th.
    for (const QJsonValue &v : fx.value(QStringLiteral("workdays")).toArray()) {
        const QJsonObject w = v.toObject();
        QSet<QDate> except;
        for (const QJsonValue &e : w.value(QStringLiteral("except")).toArray())
            except << dateOf(e);
        const int uid = w.value(QStringLiteral("uid")).toInt();
        // `ok` is part of the condition, so the plain assignment in the body cannot hide an
        // earlier failure.
        for (QDate d = dateOf(w.value(QStringLiteral("from"))); ok && d <= dateOf(w.value(QStringLiteral("to"))); d = d.addDays(1)) {
            if (d.dayOfWeek() > 5 || holidays.contains(d) || except.contains(d))
                continue;
            const QString day = d.toString(Qt::ISODate) + QLatin1Char(' ');
            // Both times belong to the same date, so work across midnight has to be written under
            // "passages".
            const qint64 in = at(day + w.value(QStringLiteral("in")).toString());
            const qint64 out = at(day + w.value(QStringLiteral("out")).toString());
            ok = run(db, passage, {uid, 1, 1, in, in}, error) && run(db, passage, {uid, 1, 0, out, out}, error);
        }
    }
    // Single passages are added as they stand, with no check for weekends or holidays, on top of
    // those made from the ranges.
    for (const QJsonValue &v : fx.value(QStringLiteral("passages")).toArray()) {
        const qint64 t = at(v[QStringLiteral("at")].toString());
        ok = ok && run(db, passage, {v[QStringLiteral("uid")].toInt(), v[QStringLiteral("iid")].toInt(), v[QStringLiteral("type")].toInt(), t, t}, error);
    }
    for (const QJsonValue &v : fx.value(QStringLiteral("interruptions")).toArray()) {
        const QJsonObject i = v.toObject();
        const QDateTime start = QDateTime::fromString(i.value(QStringLiteral("from")).toString(), QStringLiteral("yyyy-MM-dd hh:mm"));
        // addDays() on the QDateTime keeps the wall-clock time, so an interruption from 08:00
        // starts at 08:00 also after the change to summer time. Without "days" it is one day.
        for (int n = 0; ok && n < i.value(QStringLiteral("days")).toInt(1); ++n)
            ok = run(db, QStringLiteral("INSERT INTO atten_data (uid, iid, `from`, duration, man) VALUES (?,?,?,?,1)"),
                     {i.value(QStringLiteral("uid")).toInt(), i.value(QStringLiteral("iid")).toInt(),
                      start.addDays(n).toSecsSinceEpoch(), i.value(QStringLiteral("duration")).toInt()},
                     error);
    }
    // These day records exist before the calculation runs. The month, day and weekday are derived
    // from the date: 2024-03-09 gives 202403, 9 and 6.
    for (const QJsonValue &v : fx.value(QStringLiteral("readiness")).toArray()) {
        const QDate d = dateOf(v[QStringLiteral("date")]);
        ok = ok && run(db, QStringLiteral("INSERT INTO atten (uid, `date`, month, dom, dow, readBegin, readEnd) VALUES (?,?,?,?,?,?,?)"),
                       {v[QStringLiteral("uid")].toInt(), midnight(d), d.year() * 100 + d.month(), d.day(), d.dayOfWeek(),
                        secondsOf(v[QStringLiteral("begin")]), secondsOf(v[QStringLiteral("end")])},
                       error);
    }
    if (!ok)
        return false;
    // "Today" is the second day of the next month, 2 April for March 2024, so the whole month lies
    // in the past for the engine.
    if (!calculate(db, dateOf(fx.value(QStringLiteral("calculateFrom"))), m.first.addMonths(1).addDays(1), error))
        return false;
    if (!close(db, m, fx.value(QStringLiteral("close")).toObject(), error))
        return false;
    // Copied last, so the caller's Month is unchanged when a step fails.
    if (month)
        *month = m;
    return true;
}

// The nested map is a QVariantHash with the ids as text keys, the same form the runner rebuilds
// from JSON. The 7 in "exportName" repeats pamSettingsId, so the two should change together.
// defaultInput() of the test kit replaces "inters" and "items" with the plug-in's own defaults.
QVariantHash exportInput(const Month &month, const QString &exportPath, const QString &selPeople, bool allPeople)
{
    return {{QStringLiteral("pamSettingsId"), 7u},
            {QStringLiteral("beginDay"), month.beginDay},
            {QStringLiteral("endDay"), month.endDay},
            {QStringLiteral("month"), month.month},
            {QStringLiteral("exportPath"), exportPath},
            {QStringLiteral("selPeople"), selPeople},
            {QStringLiteral("allPeople"), allPeople},
            {QStringLiteral("companyName"), QStringLiteral("Firma s.r.o.")},
            {QStringLiteral("exportName"), QStringLiteral("[7] Mzdy (Framepam 1.0.0.1)")},
            {QStringLiteral("inters"),
             QVariantHash{{QStringLiteral("1"), QStringLiteral("W1")},
                          {QStringLiteral("3"), QStringLiteral("D")},
                          {QStringLiteral("8"), QStringLiteral("L")},
                          {QStringLiteral("14"), QStringLiteral("OCR")},
                          {QStringLiteral("15"), QStringLiteral("PN")}}},
            {QStringLiteral("items"), QVariantList{QStringLiteral("ABS"), QStringLiteral("SO"), QStringLiteral("NE")}}};
}

} // namespace PamFixture
