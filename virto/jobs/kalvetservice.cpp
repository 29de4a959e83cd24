#include "kalvetservice.h"

#include "dbmanager.h"
#include "jobsmanager.h"
#include "logthrottle.h"

#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>

#include <limits>

namespace {

// A Pragma line "token = %1" gives the request's tenant token.
bool tenantTokenOf(const QString &line, QString *token)
{
    if (!line.contains(QLatin1String("Pragma:")) || !line.contains(QLatin1String("token")))
        return false;
    const QStringList parts = line.split(QStringLiteral(" = "), Qt::SkipEmptyParts);
    if (parts.size() < 2)
        return false;
    *token = parts.at(1).trimmed();
    return true;
}
} // namespace

KalvetService::KalvetService(JobsManager *jobsManager, QObject *parent)
    : QObject(parent), m_jobsManager(jobsManager)
{
}

void KalvetService::setAuthVars(const QString &user, const QString &key)
{
    QMutexLocker locker(&mutex);
    if (debugLevel > 1)
        qDebug("KalvetService::setAuthVars()");
    if (!user.isEmpty() && !key.isEmpty()) {
        expected = user.toLocal8Bit().toBase64() + ':' + key.toUtf8();
        authOn = true;
    } else {
        if (tenantKnown)
            qInfo("KalvetService: no credential pair - a job request is admitted by its tenant's token");
        else
            qWarning("KalvetService: BAD authentification variables - every job request is refused!");
        expected.clear();
        authOn = false;
    }
}

bool KalvetService::credentialMatches(const QString &line) const
{
    if (!line.contains(QLatin1String("Authorization:")))
        return false;
    const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.size() != 3 || words.at(1) != QLatin1String("ZELAC"))
        return false;
    const QByteArray given = words.at(2).trimmed().toUtf8();
    // Constant time over the expected length.
    unsigned diff = unsigned(given.size() ^ expected.size());
    for (int i = 0; i < expected.size(); ++i)
        diff |= unsigned(uchar(expected.at(i)) ^ uchar(i < given.size() ? given.at(i) : 0));
    return diff == 0;
}

// A verdict holds a minute. When the registry cannot answer, the last verdict stands (none:
// refused) and the registry is asked again after 10 s. Without a registry (a single database)
// no token names a tenant.
bool KalvetService::isKnownTenant(const QString &token)
{
    if (token.isEmpty())
        return false;
    bool known = false;
    if (tenantKnown) {
        // Tokens come from callers: forget them all rather than keep any number.
        if (m_tenantVerdicts.size() > 10000 && !m_tenantVerdicts.contains(token))
            m_tenantVerdicts.clear();
        const bool seen = m_tenantVerdicts.contains(token);
        TenantVerdict &verdict = m_tenantVerdicts[token];
        if (!seen || verdict.fresh.hasExpired()) {
            bool read = true;
            const bool answer = tenantKnown(token, &read);
            if (read)
                verdict.known = answer;
            verdict.fresh.setRemainingTime(read ? 60000 : 10000);
        }
        known = verdict.known;
    }
    if (!known) {
        static LogThrottle refusedLines(30);
        int leftOut = 0;
        if (refusedLines.allow(&leftOut))
            qWarning("KalvetService: job request refused, %s is no known, enabled tenant%s",
                     qPrintable(DBManager::tokenId(token)),
                     leftOut > 0 ? qPrintable(QStringLiteral(" (%1 refusals before it not logged)").arg(leftOut)) : "");
    }
    return known;
}

int KalvetService::waitingBound(const QString &token)
{
    int bound = kMinWaitingBound;
    if (peopleCounter && m_jobsManager->waitingJobsCount(token) >= kMinWaitingBound) {
        // Tokens come from callers: forget them all rather than keep any number.
        if (m_tenantSizes.size() > 10000 && !m_tenantSizes.contains(token))
            m_tenantSizes.clear();
        TenantSize &size = m_tenantSizes[token];
        if (size.fresh.hasExpired()) {
            size.people = qMax(0, peopleCounter(token));
            size.fresh.setRemainingTime(60000);
        }
        if (size.people > 0)
            bound = qMax(bound, int(qMin<qint64>(qint64(size.people) * kJobKinds, std::numeric_limits<int>::max())));
    }
    if (maxWaitingJobs > 0)
        bound = qMin(bound, maxWaitingJobs);
    return bound;
}

QByteArray KalvetService::buildResponse(const QString &method, const QUrl &url, const QStringList &headerLines,
                                        const QByteArray &body)
{
    Q_UNUSED(method)
    Q_UNUSED(body)
    if (debugLevel)
        qDebug() << "KalvetService::buildResponse(" << url.path() << ")";
    clearResponse();
    QString token;
    bool passed = false;
    if (authOn) {
        // The last token line counts. The pair admits the main database (no token or an empty
        // one); a tenant's token only when the service knows that tenant, or the job could never
        // run.
        for (const QString &line : headerLines) {
            if (!passed && credentialMatches(line))
                passed = true;
            tenantTokenOf(line, &token);
        }
        if (passed && !token.isEmpty())
            passed = isKnownTenant(token);
    } else {
        // Without the pair the first token line counts, and only a known tenant's token admits;
        // with no tenant check nothing does (said once, by setAuthVars).
        for (const QString &line : headerLines)
            if (tenantTokenOf(line, &token))
                break;
        passed = tenantKnown && isKnownTenant(token);
    }
    if (!passed)
        return renderError(401, QStringLiteral("Unauthorized"));

    const QStringList segments = url.path(QUrl::FullyDecoded).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (debugLevel > 1)
        qDebug() << "path:" << segments;
    if (segments.size() < 3)
        return renderError(404, QStringLiteral("Argument missing!"));
    bool ok = false;
    const uint arg = segments.at(2).toUInt(&ok, 10);
    if (!ok || segments.at(2).startsWith(QLatin1Char('+')) || segments.at(2).startsWith(QLatin1Char('-')))
        return renderError(404, QStringLiteral("Bad Argument!"));
    const QString cmd = segments.at(1);
    response.insert(QStringLiteral("cmd"), cmd);
    response.insert(QStringLiteral("arg"), arg);
    if (debugLevel > 1)
        qDebug() << "KalvetService cmd =" << cmd << "KalvetService arg =" << arg;

    const Command *command = nullptr;
    for (const Command &c : commands())
        if (cmd == QLatin1String(c.name))
            command = &c;
    if (command && command->writes) {
        bool added = false;
        bool overLimit = false;
        quint64 id = 0;
        const int bound = waitingBound(token);
        if (segments.size() == 3) {
            id = m_jobsManager->addBoundedJob(1, arg, 0, token, bound, &added, &overLimit);
        } else {
            // A kind or time that is no number of its range was taken as 0 (a job of every
            // person, or of a kind that does not exist, answered "Created"): refused with why.
            bool kindOk = false;
            const uint kind = segments.at(3).toUInt(&kindOk, 10);
            if (!kindOk || kind > 5 || !segments.at(3).at(0).isDigit())
                return renderError(400, QStringLiteral("Bad kind!"));
            bool timeOk = true;
            const uint time = segments.size() > 4 ? segments.at(4).toUInt(&timeOk, 10) : 0;
            if (!timeOk || (segments.size() > 4 && !segments.at(4).at(0).isDigit()))
                return renderError(400, QStringLiteral("Bad time!"));
            id = m_jobsManager->addBoundedJob(uchar(kind), arg, time, token, bound, &added, &overLimit);
        }
        if (overLimit) {
            // Any caller may repeat this: a bounded number of lines a minute.
            static LogThrottle refusedLines(30);
            int leftOut = 0;
            if (refusedLines.allow(&leftOut))
                qWarning("KalvetService: job refused, %d jobs of tenant %s wait already%s", bound,
                         qPrintable(DBManager::tokenId(token)),
                         leftOut > 0 ? qPrintable(QStringLiteral(" (%1 refusals before it not logged)").arg(leftOut)) : "");
            return renderError(429, QStringLiteral("Too many waiting jobs"));
        }
        if (id) {
            response.insert(QStringLiteral("res"), uint(id));
            return added ? renderWithStatus(201, QStringLiteral("Created"))
                         : renderWithStatus(208, QStringLiteral("Already Added"));
        }
        if (m_jobsManager->isEnabled())
            return renderResponse(true);
        return renderError(503, QStringLiteral("Job manager is disabled"));
    }
    if (command) {
        const KalvetJob job = m_jobsManager->getJob(arg);
        // Id 0 is the blank record of an unknown job, not a job.
        if (arg != 0 && job.jobId == arg && job.token == token) {
            // The tenant's token is its credential: never in an answer (a secret shown in the
            // clear to whatever reads or logs the answer).
            QVariantMap shown = job.toMap();
            shown.remove(QStringLiteral("token"));
            response.insert(QStringLiteral("res"), shown);
            return renderResponse(true);
        }
        return responseHead(204, QStringLiteral("No Content")).toUtf8();
    }
    return renderError(404, QStringLiteral("Bad command!"));
}

const QList<KalvetService::Command> &KalvetService::commands()
{
    static const QList<Command> table{{"add", true}, {"get", false}};
    return table;
}

void KalvetService::clearResponse()
{
    response.clear();
    response.insert(QStringLiteral("err"), 0);
    response.insert(QStringLiteral("res"), QString());
}

void KalvetService::setResult(const QString &res, quint16 err)
{
    response.insert(QStringLiteral("err"), err);
    response.insert(QStringLiteral("res"), res);
}

QByteArray KalvetService::renderResponse(bool withHead)
{
    const int err = response.value(QStringLiteral("err")).toInt();
    if (debugLevel > 1 || (debugLevel == 1 && err))
        qDebug("KalvetService::renderResponse(%i) err: %i", withHead ? 1 : 0, err);
    const QByteArray json = QJsonDocument(QJsonObject::fromVariantMap(response)).toJson(QJsonDocument::Compact);
    if (!withHead)
        return json;
    const QString head = responseHead(200, QStringLiteral("Ok"));
    if (debugLevel > 1) {
        // A job carries its tenant's token: the log shows the token's id.
        QVariantMap shown = response;
        QVariantMap job = shown.value(QStringLiteral("res")).toMap();
        if (job.contains(QStringLiteral("token"))) {
            job.insert(QStringLiteral("token"), DBManager::tokenId(job.value(QStringLiteral("token")).toString()));
            shown.insert(QStringLiteral("res"), job);
        }
        qDebug() << "head:" << head << "json:" << QJsonDocument(QJsonObject::fromVariantMap(shown)).toJson(QJsonDocument::Compact);
    }
    return head.toUtf8() + json;
}

QString KalvetService::responseHead(quint16 code, const QString &reason)
{
    return QStringLiteral("HTTP/1.1 %1 %2\r\nContent-Type: application/json; charset=\"utf-8\"\r\n\r\n")
        .arg(code)
        .arg(reason);
}

QByteArray KalvetService::renderWithStatus(quint16 code, const QString &reason)
{
    return responseHead(code, reason).toUtf8()
           + QJsonDocument(QJsonObject::fromVariantMap(response)).toJson(QJsonDocument::Compact);
}

QByteArray KalvetService::renderError(quint16 code, const QString &text)
{
    setResult(text, code);
    return renderWithStatus(code, text);
}
