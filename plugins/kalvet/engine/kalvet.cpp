/*
 * Runs the attendance calculation: it checks the repository, picks the people who are due, loads
 * what they share and calculates them in batches or one by one. calculateAll drives calculateBatch
 * and falls back to calculatePerson; both end in calculatePersonAtten, which loads, processes and
 * saves one person in a fresh context. Errors travel through the repository's takeFailure, which
 * is emptied before a step so that what it returns afterwards belongs to that step. Signals tell
 * listeners about progress, failures and the begin and end of each unit of work.
 */
#include "engine/kalvet.h"

#include "engine/attenprocessor.h"
#include "engine/personcalccontext.h"

#include <QDateTime>
#include <QDebug>
#include <QSet>

#include "repository/kalvetrepository.h"

// The repository passed in stays with the caller; the destructor does not delete it.
Kalvet::Kalvet(ICalcRepository *repository, QObject *parent)
    : QObject(parent)
    , m_repository(repository)
{
}

Kalvet::Kalvet(QObject *parent)
    : QObject(parent)
{
    auto *own = new KalvetRepository(this);
    m_repository = own;
    m_ownRepository = own;
}

Kalvet::~Kalvet()
{
    for (IAttendanceProcessor *p : qAsConst(m_processors))
        delete p;
}

// Null is accepted, and calculateAll then stops at once. The debug level is passed on, as it may
// have been set before this repository was known.
void Kalvet::setRepository(ICalcRepository *repository)
{
    m_repository = repository;
    if (m_repository)
        m_repository->debugLevel = m_debugLevel;
}

ICalcRepository *Kalvet::repository() const
{
    return m_repository;
}

// Still returns the repository made by the second constructor after setRepository has put another
// one into use.
QObject *Kalvet::ownRepository() const
{
    return m_ownRepository;
}

void Kalvet::setDebugLevel(quint8 level)
{
    m_debugLevel = level;
    if (m_repository)
        m_repository->debugLevel = level;
}

// Gives the last day of a month: the first of the current month, plus the months, minus one day.
// In the middle of March, 0 gives the end of February, 1 the 31st of March and 2 the 30th of
// April. Starting from the first avoids trouble with months of different length.
quint32 Kalvet::calculationEndFor(quint32 todayMidnight, quint8 attenPlusMonths)
{
    const QDate today = dateOf(todayMidnight);
    const QDate end = QDate(today.year(), today.month(), 1).addMonths(attenPlusMonths).addDays(-1);
    return quint32(midnightOf(end));
}

// Every attempt gets a new context, so nothing from a failed one reaches the next. The caller
// deletes it.
PersonCalcContext *Kalvet::makeContext(const PersonRecord &person) const
{
    auto *ctx = new PersonCalcContext;
    ctx->debugLevel = m_debugLevel;
    ctx->repository = m_repository;
    ctx->person = person;
    ctx->groups = m_groups;
    ctx->holidays = m_holidays;
    ctx->interruptAttributes = m_interruptAttributes;
    ctx->enableRegions = m_enableRegions;
    ctx->pnIid = settings.pnInter;
    ctx->settings = m_snapshot;
    ctx->readinessRules = m_readinessRules;
    ctx->readinessRuleIndex = m_readinessRuleIndex;
    ctx->fundIids = m_fundIids;
    return ctx;
}

// Each exit pairs startCalculation with stopCalculation, except when nobody is due: then
// noNeedCalculation is emitted alone.
void Kalvet::calculateAll()
{
    if (m_debugLevel)
        qDebug("Kalvet::calculateAll() Version: %s", KalvetVersion::engine);

    if (!m_repository) {
        emit startCalculation(0);
        qCritical("Kalvet: CalcRepository not set - exiting!");
        emit stopCalculation();
        return;
    }
    // Drops an error left from earlier work, which would otherwise be taken for a failure of the
    // version query.
    m_repository->takeFailure();
    const QString dbVersion = m_repository->getDbVersion();
    // A database that does not answer is not an old one.
    if (const QString failure = m_repository->takeFailure(); !failure.isEmpty()) {
        emit startCalculation(0);
        failRun(failure);
        emit stopCalculation();
        return;
    }
    if (dbVersion < QLatin1String(KalvetVersion::requiredDb)) {
        emit startCalculation(0);
        qCritical("Kalvet: Database version must be greather or equal to '%s' (current version is '%s') - exiting!",
                  KalvetVersion::requiredDb, qPrintable(dbVersion));
        emit stopCalculation();
        return;
    }

    m_snapshot = settings;
    // The default processor is added once and kept for later runs; the destructor deletes it with
    // the others.
    if (m_processors.isEmpty())
        m_processors.append(new AttenProcessor);

    m_calculationEnd = calculationEndFor(m_snapshot.todayMidnight, m_snapshot.attenPlusMonths);
    m_repository->setToday(m_snapshot.todayMidnight);

    QList<PersonRecord> people;
    const quint32 earliest = m_repository->loadPeople4Calculation(m_calculationEnd, m_snapshot.people, people);
    // A failed read is a failed run, not "nobody due".
    if (const QString failure = m_repository->takeFailure(); !failure.isEmpty()) {
        emit startCalculation(0);
        failRun(failure);
        emit stopCalculation();
        return;
    }
    if (people.isEmpty()) {
        emit noNeedCalculation();
        return;
    }
    const int count = int(people.size());
    QList<quint32> uids;
    uids.reserve(count);
    for (const PersonRecord &p : qAsConst(people))
        uids << p.uid;
    emit peopleSelected(uids);
    emit startCalculation(count);

    m_settingsMap = m_repository->loadSettings({QStringLiteral("enableRegions")});
    m_enableRegions = m_settingsMap.value(QStringLiteral("enableRegions")).toBool();

    QStringList gids;
    // Keeps each group id once, in the order found, for the joined list below.
    QSet<quint32> seen;
    for (const PersonRecord &p : qAsConst(people)) {
        if (!seen.contains(p.gid)) {
            seen.insert(p.gid);
            gids << QString::number(p.gid);
        }
    }
    // A month's group from the groups plan may be no person's own.
    if (m_snapshot.groupsPlanEnabled) {
        QList<quint32> planned;
        m_repository->loadPlannedGroupIds(planned);
        for (quint32 gid : qAsConst(planned)) {
            if (!seen.contains(gid)) {
                seen.insert(gid);
                gids << QString::number(gid);
            }
        }
    }
    m_repository->loadGroups(m_groups, gids.join(QLatin1Char(',')));
    m_repository->loadInterruptAttributes(m_interruptAttributes);

    // With regions enabled the common holidays are not loaded here.
    if (!m_enableRegions) {
        // The comparison keeps the unsigned subtraction from wrapping: an earliest of 63244801
        // gives 1, anything lower gives 0.
        const quint32 from = earliest >= 63244801u ? earliest - 63244800u : 0;
        m_repository->loadHolidays(from, m_holidays, 1);
    }
    if (m_snapshot.readinessPostProcess) {
        m_repository->loadRPPRecords(m_readinessRules);
        // The index holds positions in m_readinessRules, so it has to be rebuilt whenever that
        // list is loaded again.
        m_readinessRuleIndex.clear();
        for (int i = 0; i < m_readinessRules.size(); ++i)
            m_readinessRuleIndex.insert(m_readinessRules.at(i).iid, quint16(i));
    }
    m_repository->loadFundsIids(m_fundIids);
    // What the whole run reads is read whole: people are not calculated from partial settings.
    if (const QString failure = m_repository->takeFailure(); !failure.isEmpty()) {
        failRun(failure);
        emit stopCalculation();
        return;
    }

    // People are stored up to BatchSize at a time where the repository writes in batches (the
    // same rows as one by one, in about a third of the time).
    int n = 0;
    // There is no step in the loop head: first moves on by the size of the batch just taken.
    for (int first = 0; first < count;) {
        // The next people, each once, to be stored together.
        QList<PersonRecord> batch;
        QSet<quint32> inBatch;
        // A repeated uid ends the batch. The uids 1, 2, 1, 3 give the batches 1, 2 and 1, 3, so
        // the second calculation of a person starts after the first batch is finished.
        while (first + batch.size() < count && batch.size() < BatchSize
               && !inBatch.contains(people.at(first + batch.size()).uid)) {
            batch << people.at(first + batch.size());
            inBatch.insert(batch.last().uid);
        }
        first += int(batch.size());
        QSet<quint32> later;
        if (calculateBatch(batch, &later)) {
            // Those another session held at the batch's begin are taken one by one, once it
            // lets them go.
            for (const PersonRecord &person : qAsConst(batch)) {
                // calculatePerson is reached only for people the batch skipped; for the others
                // progress is reported straight away.
                if (later.contains(person.uid) && !calculatePerson(person)) {
                    emit stopCalculation();
                    return;
                }
                emit progressCalculation(++n, count);
            }
            continue;
        }
        // One by one: the repository writes person by person, or the batch was not stored.
        for (const PersonRecord &person : qAsConst(batch)) {
            // False means that the connection is gone, so the remaining people are not tried.
            if (!calculatePerson(person)) {
                emit stopCalculation();
                return;
            }
            emit progressCalculation(++n, count);
        }
    }
    emit stopCalculation();
}

// Only a conflict is worth another try with the same batch. On any other failure, or after
// MaxAttempts, the result is false and the caller takes the people one by one.
bool Kalvet::calculateBatch(const QList<PersonRecord> &batch, QSet<quint32> *later)
{
    for (int attempt = 1;; ++attempt) {
        bool conflict = false;
        QString failure;
        if (calculateBatchOnce(batch, later, &conflict, &failure))
            return true;
        if (!conflict)
            return false;
        if (attempt >= MaxAttempts) {
            qWarning("Kalvet: a batch of %d people is not stored (%s); they are calculated one by one",
                     int(batch.size()), qPrintable(failure));
            return false;
        }
        qWarning("Kalvet: a batch of %d people is not stored - tried again after: %s", int(batch.size()),
                 qPrintable(failure));
    }
}

// Makes one attempt at the whole batch. False means that it was not stored; conflict tells the
// caller whether repeating makes sense.
bool Kalvet::calculateBatchOnce(const QList<PersonRecord> &batch, QSet<quint32> *later, bool *conflict,
                                QString *failure)
{
    if (!m_repository->checkConnection()) {
        m_repository->takeFailure();  // the first person of the batch meets it again
        return false;
    }
    m_repository->takeFailure();
    if (!m_repository->beginBatch(batch)) {
        *failure = m_repository->takeFailure();
        *conflict = m_repository->lastBatchFailure() == PersonOutcome::Conflict;
        return false;
    }
    emit sigBeginBatch();
    bool ok = true;
    // Collected locally and handed to later only on success, so skips from an attempt that was
    // dropped are not mixed with those of the next.
    QSet<quint32> skipped;
    for (const PersonRecord &person : batch) {
        const quint32 mark = m_repository->getPersonCalc(person.uid);
        PersonOutcome outcome = PersonOutcome::Skipped;
        // A mark less than 900 seconds old counts as held by someone else, and the person is
        // skipped. With a mark of 1000, the person is left alone at 1899 and calculated at 1900.
        if (now() - 899 > qint64(mark)) {
            PersonCalcContext *ctx = makeContext(person);
            outcome = calculatePersonAtten(*ctx);
            delete ctx;
        }
        // Anything but a stored or a left person (or any failed statement) drops the batch.
        const QString failed = m_repository->takeFailure();
        // The first failure is kept, as later ones may only follow from it.
        if (failure->isEmpty())
            *failure = failed;
        // A skip counts as left to another process only if no statement failed; otherwise it drops
        // the batch like any other failure.
        if (outcome == PersonOutcome::Skipped && failed.isEmpty()) {
            skipped.insert(person.uid);
            continue;
        }
        if (outcome != PersonOutcome::Stored || !failed.isEmpty()) {
            ok = false;
            break;
        }
    }
    // Listeners get a pointer and can set written to false to have the batch dropped. They cannot
    // rescue one that has already failed. The value is read right after the emit, so they must
    // answer within it.
    bool written = ok;
    emit sigEndBatch(&written);
    ok = ok && written;
    // Called for a failed batch too, because whatever beginBatch opened has to be closed either
    // way.
    if (!m_repository->endBatch(ok)) {
        const QString failed = m_repository->takeFailure();
        if (failure->isEmpty())
            *failure = failed;
        *conflict = m_repository->lastBatchFailure() == PersonOutcome::Conflict;
        return false;
    }
    *later = skipped;
    return true;
}

// Returns false only when the connection is lost, which ends the run. Any other failure is
// reported through calculationFailed and the run goes on with the next person.
bool Kalvet::calculatePerson(const PersonRecord &person)
{
    PersonOutcome outcome = PersonOutcome::Failed;
    QString failure;
    bool connection = true;
    for (int attempt = 1; attempt <= MaxAttempts; ++attempt) {
        // A lost connection is opened again between people, never inside one.
        if (!m_repository->checkConnection()) {
            connection = false;
            failure = m_repository->takeFailure();
            break;
        }
        m_repository->takeFailure();
        // Taking the person's mark decides (a repository may wait there for another holder).
        PersonCalcContext *ctx = makeContext(person);
        outcome = calculatePersonAtten(*ctx);
        delete ctx;
        // Read before the outcome is judged, since a failed statement changes what a skip means.
        failure = m_repository->takeFailure();
        // A person skipped because a statement failed was not left to another process.
        if (outcome == PersonOutcome::Skipped && !failure.isEmpty())
            outcome = PersonOutcome::Lost;
        // Only Conflict and Lost are tried again; Stored, Skipped and Failed are final.
        if (outcome != PersonOutcome::Conflict && outcome != PersonOutcome::Lost)
            break;
        if (attempt < MaxAttempts)
            qWarning("Kalvet: Attendance of Person '%s' not saved (%s) - trying again",
                     qPrintable(personRecordText(person)), qPrintable(failure));
    }
    if (outcome == PersonOutcome::Skipped) {
        // Not calculated here: whoever asked for the person learns it, and the person stays due.
        qWarning("Kalvet: Attendance of Person '%s' is being calculated by another process - skipping!",
                 qPrintable(personRecordText(person)));
        emit calculationFailed(person.uid, QStringLiteral("the person is being calculated by another process"));
    } else if (connection && outcome != PersonOutcome::Stored) {
        if (failure.isEmpty())
            failure = QStringLiteral("the calculation was not saved");
        qCritical("Kalvet: Attendance of Person '%s' NOT calculated, the person stays due: %s",
                  qPrintable(personRecordText(person)), qPrintable(failure));
        emit calculationFailed(person.uid, failure);
    }
    if (!connection) {
        // The rest of the run is left due.
        failRun(failure);
        return false;
    }
    return true;
}

qint64 Kalvet::now()
{
    return QDateTime::currentSecsSinceEpoch();
}

// Reports a failure of the whole run; the uid 0 tells listeners that it concerns no single person.
void Kalvet::failRun(const QString &failure)
{
    const QString cause = failure.isEmpty() ? QStringLiteral("the database is not available") : failure;
    qCritical("Kalvet: calculation stopped, the database did not answer: %s", qPrintable(cause));
    emit calculationFailed(0, cause);
}

// Calculates one person and returns what became of the writes. Once the person's mark is taken,
// each way out goes through endPersonWrites, so the mark and the writes do not stay open.
PersonOutcome Kalvet::calculatePersonAtten(PersonCalcContext &ctx)
{
    if (m_debugLevel)
        qDebug().noquote() << "Kalvet::calculatePersonAtten(" + personRecordText(ctx.person) + ")";
    const quint32 uid = ctx.person.uid;
    // A failed load means two things: without the lock, somebody else has the person and there is
    // nothing to end; with it, the writes begun must be given up.
    if (!ctx.load()) {
        if (!ctx.locked)
            return PersonOutcome::Skipped; // another process holds the person's calculation mark
        return m_repository->endPersonWrites(uid, false);
    }
    // A failed read ends the person before anything is calculated from partial data.
    if (m_repository->personWritesFailed())
        return m_repository->endPersonWrites(uid, false);
    emit sigBeginCalculation(uid, quint32(ctx.fromDay));
    for (IAttendanceProcessor *p : qAsConst(m_processors))
        p->process(&ctx);
    // The first check keeps a failed read during processing from being saved. The second one
    // catches a statement that failed although save reported success.
    const bool saved = !m_repository->personWritesFailed() && ctx.save() && !m_repository->personWritesFailed();
    if (!saved) {
        emit sigCancelCalculation(uid);
        return m_repository->endPersonWrites(uid, false);
    }
    // Fund moves are sent only after a successful save, and before sigEndCalculation, so a
    // listener has them all by the time the person ends. A cancelled person sends none.
    for (const FundMoveDay *f : qAsConst(ctx.fundMoveDays))
        emit sigFundMoves(uid, int(f->day), f->dayFund, f->dayDiff, f->sums);
    emit sigEndCalculation(uid, ctx.calcTo, ctx.firstWrited);
    // The result can still differ from Stored, so callers must go by the returned outcome and not
    // by the signals sent before.
    return m_repository->endPersonWrites(uid, true);
}
