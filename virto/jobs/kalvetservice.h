#pragma once

#include <QByteArray>
#include <QDeadlineTimer>
#include <QHash>
#include <QMutex>
#include <QObject>
#include <QStringList>
#include <QUrl>
#include <QVariantMap>

#include <functional>

class JobsManager;

// The job API under "/attcal": adds recalculation jobs and reports them. With a credential pair
// set (single-database operation) every request must carry the "ZELAC" credential, and a
// non-empty Pragma tenant token must name a known, enabled tenant (with no tenant check, none
// does). Without a pair (hosted operation) a request is admitted by its Pragma tenant token, and
// only when that token names a known, enabled tenant; with no tenant check every request is
// refused.
class KalvetService : public QObject
{
    Q_OBJECT
public:
    explicit KalvetService(JobsManager *jobsManager, QObject *parent = nullptr);

    quint8 debugLevel = 0;
    // Waiting jobs merge per kind and reference, so a tenant's queue is bounded by its people
    // times the kinds: one job a person of every kind waits, never more is refused (429), as
    // unbounded requests would fill the memory and hold up every other tenant's jobs. A
    // tenant whose size is unknown keeps kMinWaitingBound. `maxWaitingJobs` > 0 caps the bound
    // lower.
    static constexpr int kJobKinds = 6;
    static constexpr int kMinWaitingBound = 100;
    int maxWaitingJobs = 0;
    // How many people the tenant of a token has (0: unknown); set by the server. Asked only once
    // a tenant has kMinWaitingBound jobs waiting, at most once a minute per tenant, on the
    // calling thread.
    std::function<int(const QString &token)> peopleCounter;
    // The most jobs the tenant of `token` may have waiting.
    int waitingBound(const QString &token);

    // Whether `token` names a known, enabled tenant; `*read` false when that could not be found
    // out. Set by the server in hosted operation, before `setAuthVars`; asked at most once a
    // minute per token. Unset, no token names a tenant.
    std::function<bool(const QString &token, bool *read)> tenantKnown;

    // The commands the API answers (the second path segment): the dispatcher's own table.
    struct Command
    {
        const char *name;
        bool writes; // adds a job; else reads one
    };
    static const QList<Command> &commands();

    void setAuthVars(const QString &user, const QString &key);
    virtual QByteArray buildResponse(const QString &method, const QUrl &url, const QStringList &headerLines,
                                     const QByteArray &body);
    JobsManager *jobsManager() const { return m_jobsManager; }

    static QString responseHead(quint16 code, const QString &reason);

private:
    void clearResponse();
    void setResult(const QString &res, quint16 err);
    QByteArray renderResponse(bool withHead);
    QByteArray renderWithStatus(quint16 code, const QString &reason);
    QByteArray renderError(quint16 code, const QString &text);
    bool credentialMatches(const QString &line) const;
    bool isKnownTenant(const QString &token);

    JobsManager *m_jobsManager;
    QVariantMap response;
    bool authOn = false;
    QByteArray expected;
    QMutex mutex;
    struct TenantSize
    {
        int people = 0;
        QDeadlineTimer fresh;
    };
    QHash<QString, TenantSize> m_tenantSizes;
    struct TenantVerdict
    {
        bool known = false;
        QDeadlineTimer fresh;
    };
    QHash<QString, TenantVerdict> m_tenantVerdicts;
};
