#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QtGlobal>

// The links of people and administrators to branches and terminals that the people and
// administrator screens write, with what each change carries on to terminals and
// administrators (through BranchesRepository). Every operation runs in one transaction on the
// default connection (or joins the caller's), so a failed step leaves the previous state.
// Main thread only.
namespace PeopleLinks {

// Parses "12, 15,x,0" into the valid non-zero ids.
QList<quint32> parseIds(const QString &ids);
QString joinIds(const QList<quint32> &ids);

// The branch's people are assigned to each administrator (and removed again).
bool addAdminsToBranch(quint16 bid, const QString &aids, QString *error = nullptr);
bool delAdminsFromBranch(quint16 bid, const QString &aids, QString *error = nullptr);

// People join a branch, and through it the branch's terminals (with their queue rows) and
// the branch's administrators. False when nothing was added or a statement failed.
bool addPeopleToBranch(quint16 bid, const QString &uids, QString *error = nullptr);

QList<quint32> loadAllBranchIds();

// Runs `body` in a transaction on the default connection unless one is already open
// (then the caller's transaction decides). Returns body's result; rolls back on false.
// Nesting depth of inTransaction (a second BEGIN would commit the open transaction).
int &transactionDepth();

// False when the server ended the transaction on its own: a deadlock or a lock wait timeout
// rolls it back, the commit then succeeds on nothing and later statements ran outside it.
bool transactionStillOpen(QSqlDatabase db);

template<typename F>
bool inTransaction(F body)
{
    QSqlDatabase db = QSqlDatabase::database();
    const bool own = transactionDepth() == 0 && db.transaction();
    ++transactionDepth();
    const bool ok = body(db);
    --transactionDepth();
    if (own) {
        if (ok && transactionStillOpen(db))
            return db.commit();
        db.rollback();
        return false;
    }
    return ok;
}

} // namespace PeopleLinks
