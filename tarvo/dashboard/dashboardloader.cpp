/*
 * Reads the panels of the home screen in one pass and hands them back as row sets in a single
 * result. load() opens a private clone of the program's connection and works through the requested
 * parts in a fixed order: the choice lists first, because they can settle whose passages are read,
 * then the passage watch, because it can add parts, then the panels. The models are kept between
 * loads, so the setUp functions run again before a refresh. Each path through load() ends in one
 * loaded() signal, a failed connection included.
 */
#include "dashboardloader.h"

#include "combomodelpeople.h"
#include "connectionclone.h"
#include "dayissuesmodel.h"
#include "entrancesqlmodel.h"
#include "presentpeoplemodel.h"
#include "requestsmodel.h"
#include "termsonlinemodel.h"
#include "timehelpers.h"

#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QtDebug>

QAtomicInt DashboardLoader::s_alive;

DashboardLoader::DashboardLoader(const QSqlDatabase &source)
    : m_source(source), m_terms(new TermsOnlineModel(this)), m_requests(new RequestsModel(this)),
      m_passages(new EntranceSqlModel(500, this)), m_present(new PresentPeopleModel(this)),
      m_issues(new DayIssuesModel(this))
{
    // Connection names are shared by the whole process, so each loader takes its own number: the
    // first gets dashboard-loader-0, the next dashboard-loader-1. With one common name, a second
    // loader would replace the connection of a first one still alive.
    static QAtomicInt counter;
    m_name = QStringLiteral("dashboard-loader-%1").arg(counter.fetchAndAddRelaxed(1));
    // A queued signal copies its arguments through the meta-type system, so the result type is
    // registered before loaded() can cross threads.
    qRegisterMetaType<DashboardResult>();
    s_alive.ref();
}

// Left to ~QObject, the child models would be deleted only after this body, when the connection
// has already been removed. Deleting them here also takes them off the parent's child list, so
// none is deleted twice.
DashboardLoader::~DashboardLoader()
{
    // The models' queries go before their connection.
    delete m_terms;
    delete m_requests;
    delete m_passages;
    delete m_present;
    delete m_issues;
    if (m_db.isValid()) {
        m_db.close();
        // removeDatabase() warns of a connection still in use while a handle to it exists, so the
        // loader drops its own first.
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_name);
    }
    s_alive.deref();
}

// The range comes separately from the request because the watch may have moved it.
void DashboardLoader::setUpPassages(EntranceSqlModel &m, const DashboardRequest &r, int from, int to)
{
    m.setFilterText(r.peopleUids);
    m.setGroupsPlanEnabled(r.groupsPlan);
    m.setUid(r.passageUid);
    m.setDateRange(from, to);
    // The watch's range is two days at most; the people may be the whole company.
    m.setReadByDate(true);
}

void DashboardLoader::setUpPresence(PresentPeopleModel &m, const DashboardRequest &r, bool groupsPlan)
{
    m.setRestrictedAid(r.aid);
    m.setUseGroupsPlan(groupsPlan);
}

void DashboardLoader::setUpRequests(RequestsModel &m, const DashboardRequest &r)
{
    m.setRestrictedAid(r.aid);
    m.setStatus(QStringLiteral("N"));
    m.setPeriod(r.requestsFrom, r.requestsTo);
}

// The same model serves load after load, so a setting skipped here would keep the value of the
// previous request.
void DashboardLoader::setUpDayIssues(DayIssuesModel &m, const DashboardRequest &r)
{
    m.setFromDay(r.issuesFromDay);
    m.setRestrictedAid(r.aid);
    m.setGroupsPlanEnabled(r.groupsPlan);
    m.setToday(r.today);
    m.rowLimit = r.issuesLimit;
    m.showAbsence = r.showAbsence;
    m.showMissingPassage = r.showMissingPassage;
    m.showToCheck = r.showToCheck;
}

void DashboardLoader::setUpPeopleChoices(ComboModelPeople &m, const DashboardRequest &r, bool groupsPlan)
{
    m.setRestrictedAid(r.aid);
    m.setUseGroupsPlan(groupsPlan);
}

// With interruptions 7 and 3 the rows come out as the all-row (pos 0), then 3, then 7 (both pos
// 1), so the all-row is row 0 whatever the table holds.
void DashboardLoader::readInterruptionChoices(QSqlQueryModel &m, const QSqlDatabase &db, const DashboardRequest &r)
{
    QSqlQuery q(db);
    // The order is the whole union's: the filter keeps the chosen row's index, and the order of a
    // member's own ORDER BY is not kept by the server.
    q.prepare(QStringLiteral("SELECT :all AS name, 0 AS iid, 0 AS pos UNION ALL "
                             "SELECT CONCAT('[', iid, '] ', name, ' (', shortcut, ')'), iid, 1 FROM inters "
                             "ORDER BY pos, iid"));
    q.bindValue(QStringLiteral(":all"), r.allInterruptionsText);
    q.exec();
    m.setQuery(std::move(q));
}

// Runs within load() and not in the constructor, because a connection may be used only in the
// thread that created it. The clone is made once and kept; a later load reopens it only if it is
// closed.
bool DashboardLoader::open()
{
    if (!m_db.isValid())
        m_db = cloneConnection(m_source, m_name);
    if (!m_db.isOpen() && !m_db.open()) {
        qWarning("DashboardLoader - cannot connect: %s", qPrintable(m_db.lastError().text()));
        return false;
    }
    m_terms->setDatabase(m_db);
    m_requests->setDatabase(m_db);
    m_passages->setDatabase(m_db);
    m_present->setDatabase(m_db);
    m_issues->setDatabase(m_db);
    return true;
}

// A new, changed or deleted passage moves `lastEntranceTime` (the triggers of `inters_data`); a
// calculation moves the average `lct` of the active people.
bool PassageWatch::check(const QSqlDatabase &db, quint32 today, int debugLevel)
{
    if (debugLevel >= 1)
        qDebug("FormDashboard::checkLastTime()");
    windowMoved = false;
    bool changed = false;
    QSqlQuery q(db);
    // One statement returns both marks as a single row. A missing `vars` row or an average over no
    // people arrives as NULL and turns into 0.
    if (!q.exec(QStringLiteral("SELECT (SELECT value FROM vars d WHERE name = 'lastEntranceTime') let, "
                               "(SELECT AVG(lct) FROM people WHERE status=1) lct"))) {
        if (q.lastError().isValid())
            qWarning("FormDashboard::checkLastTime() - error:\n%s", qPrintable(q.lastError().text()));
        return false;
    }
    if (!q.next())
        return false;
    const quint32 let = q.value(0).toUInt();
    // The average comes as a decimal number: its whole seconds.
    const quint32 lct = quint32(q.value(1).toDouble());
    // Zero means no reading and does not count as a change. The marks start at 0, so a watch
    // without earlier marks reports a change at its first non-zero value: 0 -> 120 is a change,
    // 120 -> 120 is not.
    if (let != 0 && let != lastEntranceChange) {
        if (debugLevel >= 2)
            qDebug("FormDashboard::checkLastTime() lastEntranceTime: %u -> %u", lastEntranceChange, let);
        lastEntranceChange = let;
        quint32 id = 0;
        QSqlQuery last(db);
        if (!last.exec(QStringLiteral("SELECT d.id, d.date FROM inters_data d WHERE d.date <= UNIX_TIMESTAMP()+900 "
                                      "ORDER BY d.date DESC LIMIT 1"))) {
            if (last.lastError().isValid())
                qWarning("FormDashboard::checkLastTime() - error:\n%s", qPrintable(last.lastError().text()));
        } else if (last.next()) {
            id = last.value(0).toUInt();
            lastEntranceDate = last.value(1).toUInt();
        }
        // qMin keeps the window from starting after today's midnight, whichever day the newest
        // passage falls on.
        const quint32 fromDay = qMin(quint32(tsPrevDayStart(lastEntranceDate)), today);
        if (debugLevel >= 2)
            qDebug() << "FormDashboard::checkLastTime() id =" << id << " lastDate =" << lastEntranceDate
                     << " from =" << fromDay << " tm =" << today;
        from = int(fromDay);
        to = int(lastEntranceDate);
        windowMoved = true;
        changed = true;
    }
    if (lct != 0 && lct != lastCalcMark) {
        if (debugLevel >= 2)
            qDebug("FormDashboard::checkLastTime() lastCT: %u -> %u", lastCalcMark, lct);
        lastCalcMark = lct;
        changed = true;
    }
    return changed;
}

void DashboardLoader::watch(const DashboardRequest &r, DashboardResult &out)
{
    // The loader keeps no marks of its own: they arrive in the request, pass through the check and
    // return in the result. Unless the window moved, the result keeps the range that load() copied
    // from the request.
    PassageWatch w;
    w.lastEntranceChange = r.lastEntranceChange;
    w.lastEntranceDate = r.lastEntranceDate;
    w.lastCalcMark = r.lastCalcMark;
    out.watchChanged = w.check(m_db, r.today, r.debugLevel);
    out.lastEntranceChange = w.lastEntranceChange;
    out.lastEntranceDate = w.lastEntranceDate;
    out.lastCalcMark = w.lastCalcMark;
    if (w.windowMoved) {
        out.passagesFrom = w.from;
        out.passagesTo = w.to;
    }
}

// The choice lists ask their statements of a recording connection first; those statements are
// then read here, for the window's lists to ask again.
void DashboardLoader::choices(DashboardResult &out)
{
    const DashboardRequest &r = out.request;
    QSqlQuery q(m_db);
    if (q.exec(QStringLiteral("SELECT value FROM vars WHERE name='groupsPlanEnabled' LIMIT 1")) && q.next())
        out.choicesGroupsPlan = q.value(0).toBool();
    RowSetConnection asked;
    asked.setRecording(true);
    {
        // Only the statements this model asks are wanted, not its rows; it is gone before they are
        // read on m_db with their binds.
        ComboModelPeople people(nullptr, true, false);
        people.setDB(asked.database(), false);
        setUpPeopleChoices(people, r, out.choicesGroupsPlan);
        people.refresh(true);
    }
    for (const RowSet &statement : asked.recorded())
        out.peopleChoices << RowSet::read(m_db, statement.sql, statement.binds);
    asked.setRecording(true);
    {
        QSqlQueryModel inters;
        readInterruptionChoices(inters, asked.database(), r);
    }
    for (const RowSet &statement : asked.recorded())
        out.interruptionChoices << RowSet::read(m_db, statement.sql, statement.binds);

    // The person chosen before the list was shown: his passages in this load.
    if (r.personRow > 0 && r.passageUid == 0 && !out.peopleChoices.isEmpty()) {
        // The last people statement is taken as the list, and personRow indexes its rows directly:
        // 3 gives the uid of rows.at(3). A row past the end or a missing uid column leaves
        // passageUid at 0, which means everybody.
        const RowSet &list = out.peopleChoices.last();
        const int uid = list.record.indexOf(QStringLiteral("uid"));
        if (uid >= 0 && r.personRow < list.rows.size())
            out.request.passageUid = list.rows.at(r.personRow).value(uid).toUInt();
    }
}

void DashboardLoader::load(const DashboardRequest &request)
{
    DashboardResult out;
    out.request = request;
    out.passagesFrom = request.passagesFrom;
    out.passagesTo = request.passagesTo;
    int parts = request.parts;
    if (!open()) {
        const QString error = QStringLiteral("no connection: %1").arg(m_db.lastError().text());
        for (RowSet *set : {&out.terms, &out.requests, &out.passages, &out.present, &out.issues})
            set->error = error;
        out.loaded = parts & ~(DashboardRequest::Watch | DashboardRequest::Announce);
        emit loaded(out);
        return;
    }
    if (parts & DashboardRequest::Choices)
        choices(out);
    if (parts & DashboardRequest::Watch) {
        watch(request, out);
        // The mask lets a change add nothing but passages and presence: an onChange of 255 adds 4
        // | 8 = 12.
        if (out.watchChanged)
            parts |= request.onChange & (DashboardRequest::Passages | DashboardRequest::Presence);
    }
    QElapsedTimer timer;
    const auto took = [&timer, &request](const char *what) {
        if (request.debugLevel >= 2)
            qDebug("FormDashboard - time %s: %lld msec", what, timer.elapsed());
    };
    if (parts & DashboardRequest::Passages) {
        timer.start();
        // Takes out.request, not request: choices() may have filled in the person there.
        setUpPassages(*m_passages, out.request, out.passagesFrom, out.passagesTo);
        m_passages->refresh();
        out.passages = RowSet::fromModel(*m_passages);
        took("Entrances");
    }
    if (parts & DashboardRequest::Presence) {
        timer.start();
        QSqlQuery q(m_db);
        if (q.exec(QStringLiteral("SELECT value FROM vars WHERE name = 'groupsPlanEnabled'")) && q.next())
            out.presenceGroupsPlan = q.value(0).toInt() != 0;
        setUpPresence(*m_present, request, out.presenceGroupsPlan);
        m_present->refresh();
        // query().size() is -1 when the driver cannot tell the size; the counts then differ and
        // the rows are taken through the model alone.
        out.present = m_present->rowCount() == m_present->query().size()
            ? RowSet::fromModel(*m_present, m_present->rows())
            : RowSet::fromModel(*m_present);
        // Of the administrator's own people, as the list: the whole company's count was a wrong
        // total for an administrator of a branch ("1/5").
        q.prepare(QStringLiteral("SELECT COUNT(*) FROM people WHERE status=1 AND begin <= UNIX_TIMESTAMP() "
                                 "AND (end IS NULL OR end >= UNIX_TIMESTAMP())")
                  + (request.aid > 1 ? QStringLiteral(" AND uid IN (SELECT uid FROM admins_people WHERE aid = ?)") : QString()));
        // The placeholder is in the statement only for an aid above 1, so the bind repeats that
        // test; 0 and 1 count all active people.
        if (request.aid > 1)
            q.addBindValue(request.aid);
        if (q.exec() && q.next())
            out.activePeople = q.value(0).toLongLong();
        else if (q.lastError().isValid())
            qWarning("DashboardLoader - active people: %s", qPrintable(q.lastError().text()));
        took("presentModel");
    }
    if (parts & DashboardRequest::Terms) {
        timer.start();
        m_terms->refresh();
        out.terms = RowSet::fromModel(*m_terms);
        took("termsModel");
    }
    if (parts & DashboardRequest::Requests) {
        timer.start();
        setUpRequests(*m_requests, request);
        m_requests->refresh();
        out.requests = RowSet::fromModel(*m_requests);
        took("requestsModel");
    }
    if (parts & DashboardRequest::DayIssues) {
        setUpDayIssues(*m_issues, request);
        // The counts cost a query of their own, so they are read only on request; countsRead tells
        // a real 0 from counts that were not read.
        m_issues->refresh(request.issueCounts);
        out.issues = RowSet::fromModel(*m_issues);
        if (request.issueCounts) {
            out.countsRead = true;
            out.absence = m_issues->absenceCount();
            out.missing = m_issues->missingPassageCount();
            out.toCheck = m_issues->toCheckCount();
        }
    }
    // Watch and Announce are not panels. A request of 32 | 64 whose watch adds 12 ends as 12; with
    // no change it ends as 0, and the signal is still sent.
    out.loaded = parts & ~(DashboardRequest::Watch | DashboardRequest::Announce);
    emit loaded(out);
}
