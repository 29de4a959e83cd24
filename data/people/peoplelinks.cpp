/*
 * Holds the non-template part of the link operations: the state behind inTransaction, the
 * conversion between id lists and comma-separated text, and thin wrappers that run a branch
 * operation on a short-lived BranchesRepository. The wrappers copy the repository's error text out
 * before it is destroyed.
 */
#include "peoplelinks.h"

#include "branchesrepository.h"
#include "processglobals.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QtDebug>


// One counter serves every instantiation of the inTransaction template. It is returned by
// reference because the template raises and lowers it around the body.
int &PeopleLinks::transactionDepth()
{
    static int depth = 0;
    return depth;
}

bool PeopleLinks::transactionStillOpen(QSqlDatabase db)
{
    QSqlQuery q(db);
    // A server that cannot tell is taken at its word.
    if (!q.exec(QStringLiteral("SELECT @@in_transaction")) || !q.next())
        return true;
    if (q.value(0).toInt() == 1)
        return true;
    qCritical("PeopleLinks - the server ended the transaction (deadlock or lock wait timeout): nothing was written");
    return false;
}

// Order and duplicates are kept; negative numbers and those too large for 32 bits are dropped like
// other invalid text.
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

// An empty list gives an empty string, which callers must catch before building an IN() clause.
QString PeopleLinks::joinIds(const QList<quint32> &ids)
{
    QStringList parts;
    for (quint32 id : ids)
        parts << QString::number(id);
    return parts.join(QLatin1Char(','));
}

bool PeopleLinks::addAdminsToBranch(quint16 bid, const QString &aids, QString *error)
{
    BranchesRepository repo(nullptr, true, true);
    repo.debugLevel = quint8(Tarvo::debugLevel() & 0xff);
    const bool ok = repo.addAdminsToBranch(bid, aids);
    // Text already in `error` is kept, so the first failure of a series is the one shown.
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
