#include "currentadmin.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QtDebug>

AdminRecord curAdmin;
quint32 curAdminId = 0;

bool AdminRecord::hasAdminPerm(quint32 mask) const
{
    if (mask == 0)
        return perms == 0;
    return (perms & mask) != 0;
}

QString AdminRecord::adminDisplayName() const
{
    if (!name.isEmpty())
        return QStringLiteral("%1 (%2)").arg(name, login);
    return login;
}

// Full rights follow the id (the built-in account 0 and the first administrator 1), never the
// login text, which any administrator could choose.
bool AdminRecord::isSystemAdmin() const
{
    return aid <= 1;
}

bool AdminRecord::isSystemLogin() const
{
    return login.toLower() == QLatin1String("system");
}

quint8 AdminRecord::closureRightLevel() const
{
    return quint8((perms >> 8) & 3u);
}

bool adminHasAccess(uint screen)
{
    if (curAdminId <= 1)
        return true;
    // Permission bit of each screen; -1 never, -2 always.
    static const int bits[] = {
        -1, // 0
        7,  // 1
        0,  // 2 home
        3,  // 3 employees
        3,  // 4 groups
        -1, // 5
        3,  // 6 interruption types
        3,  // 7 administrators
        1,  // 8 monthly overview
        1,  // 9 access records
        -1, // 10
        1,  // 11 month closure
        3,  // 12 terminals
        4,  // 13 settings
        5,  // 14 info
        -2, // 15
        3,  // 16 holidays
        3,  // 17 funds
        2,  // 18 overview
        6,  // 19 time zones
        6,  // 20 time-zone assignment
        1,  // 21 plan
        3,  // 22 branches
    };
    if (screen >= sizeof(bits) / sizeof(bits[0]))
        return false;
    const int bit = bits[screen];
    if (bit == -2)
        return true;
    if (bit < 0)
        return false;
    return (curAdmin.perms >> bit) & 1u;
}

bool loadAdminPeopleIds()
{
    QSqlQuery q(QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false));
    bool ok;
    if (curAdminId < 2) {
        ok = q.exec(QStringLiteral("SELECT uid FROM people WHERE status=1"));
    } else {
        q.prepare(QStringLiteral("SELECT uid FROM admins_people WHERE aid = ?"));
        q.addBindValue(uint(curAdminId));
        ok = q.exec();
    }
    if (!ok) {
        qCritical().noquote() << "Cannot load from admin_people, ERROR:" << q.lastError().text();
        return false;
    }
    QStringList uids;
    while (q.next())
        uids << QString::number(q.value(0).toUInt());
    curAdmin.peopleUids = uids.join(u',');
    return true;
}
