// Apart from the calculation's headers, whose person record has the same name.
#include "recalcemploy.h"

#include "peoplerepository.h"
#include "personrecord.h"

#include <QSqlError>
#include <QSqlQuery>

namespace Recalc {

// Both ways add to `marks` only after their write has succeeded.
bool employ(quint32 uid, qint64 begin, qint64 end, QList<Mark> &marks, QString *why, qint64 markDay)
{
    if (markDay != 0) {
        QSqlQuery q;
        q.prepare(QStringLiteral("UPDATE people SET `begin` = ?, `end` = ? WHERE uid = ?"));
        q.addBindValue(begin);
        // An end of 0 is stored as NULL here.
        q.addBindValue(end ? QVariant(end) : QVariant());
        q.addBindValue(uid);
        if (!q.exec()) {
            *why = q.lastError().text();
            return false;
        }
        marks << Mark{uid, markDay};
        return true;
    }
    PeopleRepository repo;
    PersonRecord p = repo.personByUid(uid);
    // An unknown person shows by a record that comes back with another uid.
    if (p.uid != uid) {
        *why = QStringLiteral("no person %1").arg(uid);
        return false;
    }
    p.pass = p.authstr;
    p.begin = quint32(begin);
    p.end = quint32(end);
    p.lastCalc = qint32(begin) - 86400;
    p.editor = 1;
    if (!repo.updatePerson(p, nullptr, false)) {
        *why = QStringLiteral("person %1 not saved").arg(uid);
        return false;
    }
    // Day 0 asks for the window's default day, which recalckit.cpp turns into the last day before
    // the previous month; the other way names its own day.
    marks << Mark{uid, 0};
    return true;
}

} // namespace Recalc
