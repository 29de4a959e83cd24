// The person dialog's writes (apart from the calculation's records, whose person record has the
// same name).
#include "recalckit.h"

#include "peopleimporter.h"
#include "peoplerepository.h"
#include "peopleworkbook.h"
#include "personrecord.h"

#include <QDate>

namespace Recalc {

namespace {

// As the dialog saves a changed person: the mark on the day before the begin, the row through
// the repository, then the window's recalculation of the person when the group or the
// employment changed.
bool savePerson(PersonRecord p, QList<Mark> &marks, QString *why)
{
    PeopleRepository repo;
    p.pass = p.authstr;
    p.lastCalc = qint32(p.begin) - 86400;
    p.editor = 1;
    bool duplicate = false;
    if (!repo.updatePerson(p, &duplicate, false)) {
        *why = QStringLiteral("person %1 not saved").arg(p.uid);
        return false;
    }
    marks << Mark{p.uid, 0};
    return true;
}

} // namespace

bool changeGroup(quint32 uid, quint32 gid, QList<Mark> &marks, QString *why)
{
    PersonRecord p = PeopleRepository().personByUid(uid);
    if (p.uid != uid) {
        *why = QStringLiteral("no person %1").arg(uid);
        return false;
    }
    p.gid = gid;
    return savePerson(p, marks, why);
}

bool moveBegin(quint32 uid, qint64 begin, QList<Mark> &marks, QString *why)
{
    PersonRecord p = PeopleRepository().personByUid(uid);
    if (p.uid != uid) {
        *why = QStringLiteral("no person %1").arg(uid);
        return false;
    }
    p.begin = quint32(begin);
    return savePerson(p, marks, why);
}

bool importPeople(QString *why)
{
    using namespace PeopleWorkbook;
    const auto line = [](quint32 pid, const char *name, const char *group, const QDate &begin) {
        QStringList r(ColumnCount);
        r[ColId] = QString::number(pid);
        r[ColName] = QLatin1String(name);
        r[ColSurname] = QStringLiteral("Test");
        r[ColGroup] = QLatin1String(group);
        r[ColBegin] = begin.toString(QStringLiteral("dd.MM.yyyy"));
        r[ColEnd] = QStringLiteral("neurčito");
        return r;
    };
    const PeopleImporter::Outcome out = PeopleImporter(1).write(
        {line(100 + Cyril, "Cyril", "Pruzny", QDate(2026, 11, 23)), line(100 + Dana, "Dana", "Zmeny", QDate(2026, 11, 4))},
        {}, {}, {});
    if (out.written != 2) {
        *why = QStringLiteral("import wrote %1 people").arg(out.written);
        return false;
    }
    return true;
}

} // namespace Recalc
