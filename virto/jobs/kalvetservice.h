#pragma once

#include <QByteArray>
#include <QMutex>
#include <QObject>
#include <QStringList>
#include <QUrl>
#include <QVariantMap>

class JobsManager;

// The job API under "/attcal": adds recalculation jobs and reports them. Every request must
// carry the "ZELAC" credential; without a configured credential every request is refused.
class KalvetService : public QObject
{
    Q_OBJECT
public:
    explicit KalvetService(JobsManager *jobsManager, QObject *parent = nullptr);

    quint8 debugLevel = 0;
    // The most jobs one tenant (one caller: the credential with its tenant token) may have
    // waiting; a request for one more is refused with 429. 0: no bound.
    int maxWaitingJobs = 100;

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

    JobsManager *m_jobsManager;
    QVariantMap response;
    bool authOn = false;
    QByteArray expected;
    QMutex mutex;
};
