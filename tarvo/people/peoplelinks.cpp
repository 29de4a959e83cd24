#include "peoplelinks.h"

#include "branchesrepository.h"
#include "processglobals.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QtDebug>


int &PeopleLinks::transactionDepth()
{
    static int depth = 0;
    return depth;
}

QList<quint32> PeopleLinks::parseIds(const QString &ids)
{
    QList<quint32> out;
    const QStringList parts = ids.split(QLatin1Char(','));
    for (const QString &p : parts) {
        bool ok = false;
        const uint v = p.trimmed().toUInt(&ok);
        if (ok && v)
            out << v;
    }
    return out;
}

QString PeopleLinks::joinIds(const QList<quint32> &ids)
{
    QStringList parts;
    for (quint32 id : ids)
        parts << QString::number(id);
    return parts.join(QLatin1Char(','));
}

bool PeopleLinks::queuePersonForTerminals(QSqlDatabase db, quint32 uid, QChar type, const QString &ref)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("INSERT INTO `term_sync` (tid, type, ref, ref_col, ref_id, created, flags) "
                             "SELECT `tid` tid, :type type, :ref ref, 'uid' ref_col, :uid ref_id, "
                             "UNIX_TIMESTAMP() created, 2 flags FROM people_term JOIN term USING(tid) "
                             "WHERE status = 1 AND uid = :uid2 AND (flags & 2);"));
    q.bindValue(QStringLiteral(":type"), QString(type));
    q.bindValue(QStringLiteral(":ref"), ref);
    q.bindValue(QStringLiteral(":uid"), uid);
    q.bindValue(QStringLiteral(":uid2"), uid);
    if (!q.exec()) {
        qCritical().noquote() << "TermSyncRepository::addTermSyncPerson() ERROR:" << q.lastError().text();
        return false;
    }
    if (!q.exec(QStringLiteral("CALL updateTermsSync(%1, 2);").arg(uid))) {
        qCritical().noquote() << "TermSyncRepository::addTermSyncPerson() - updateTermsSync() FAILED! ERROR:"
                              << q.lastError().text();
        return false;
    }
    return true;
}

bool PeopleLinks::addAdminsToBranch(quint16 bid, const QString &aids, QString *error)
{
    BranchesRepository repo(nullptr, true, true);
    repo.debugLevel = quint8(Tarvo::debugLevel() & 0xff);
    const bool ok = repo.addAdminsToBranch(bid, aids);
    if (!ok && error && error->isEmpty())
        *error = repo.lastError();
    return ok;
}

bool PeopleLinks::delAdminsFromBranch(quint16 bid, const QString &aids, QString *error)
{
    BranchesRepository repo(nullptr, true, true);
    repo.debugLevel = quint8(Tarvo::debugLevel() & 0xff);
    const bool ok = repo.delAdminsFromBranch(bid, aids);
    if (!ok && error && error->isEmpty())
        *error = repo.lastError();
    return ok;
}

bool PeopleLinks::addPeopleToBranch(quint16 bid, const QString &uids, QString *error)
{
    BranchesRepository repo(nullptr, true, false);
    const bool ok = repo.addPeopleToBranch(bid, uids);
    if (!ok && error && error->isEmpty())
        *error = repo.lastError();
    return ok;
}

QList<quint32> PeopleLinks::loadAllBranchIds()
{
    BranchesRepository repo;
    const QVector<quint32> ids = repo.loadAllBranchIds();
    return QList<quint32>(ids.begin(), ids.end());
}
