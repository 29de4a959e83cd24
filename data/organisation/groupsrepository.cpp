/*
 * Reads, writes and deletes rows of the groups table, and prepares values for them. newGroup()
 * gives a map of column names to starting values; insert() and update() turn such a map into SQL,
 * binding the values and adding the time and the user themselves. remove() deletes a group with
 * its cycles and shifts in one transaction. Functions with an error argument write to it on
 * failure, so it must point to a string.
 */
#include "groupsrepository.h"

#include "cyclerepository.h"
#include "processglobals.h"
#include "timehelpers.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QtDebug>

QVariantMap GroupRow::newGroup()
{
    QVariantMap v;
    const char *zeros[] = {"type", "flexi", "round_entry", "round_leave", "round_work", "adjust_entry",
                           "adjust_leave", "lunch", "lunch_val", "lunch_len", "lunch2", "lunch2_val", "lunchBegin",
                           "lunchEnd", "penalty", "vouchers", "vouchers2", "week", "month", "night", "night1",
                           "annual", "annual_rest", "fixedLunch", "wtnd", "breakLimit", "nightBreak", "hwFund",
                           "annulDaily", "refFund", "refFundValue", "refFundAllDay", "checkLess", "checkGreat",
                           "noHolidays", "disOverLess", "disOverLessType", "disOverLessInterval", "disOverLessRest",
                           "disOverGreat", "entrancePenalty", "autoCalc", "HAWD", "DVOW", "quarter", "worked",
                           "annulYearly", "bonus", "break2", "wta", "wta_limit", "wta_limitAct", "bonusBreak",
                           "holidayBonus", "holidayIncrease", "irregularTime", "freeday_meal", "ignoreTimeShift"};
    // Keys are column names, because insert() and update() use them as they stand.
    for (const char *c : zeros)
        v.insert(QLatin1String(c), 0);
    v.insert(QStringLiteral("name"), QString());
    v.insert(QStringLiteral("shifts"), 1);
    v.insert(QStringLiteral("holiday"), 1);
    v.insert(QStringLiteral("days"), 96);
    v.insert(QStringLiteral("night_begin"), 79200);
    v.insert(QStringLiteral("night_end"), 21600);
    v.insert(QStringLiteral("checkUnrecog"), 1800);
    v.insert(QStringLiteral("bonusBegin"), 50400);
    v.insert(QStringLiteral("bonusEnd"), 79200);
    v.insert(QStringLiteral("voucher_val"), 14401);
    v.insert(QStringLiteral("voucher2_val"), 43201);
    // A typed null is bound as SQL NULL, so a new group starts without a parent and a calendar
    // instead of with id 0.
    v.insert(QStringLiteral("parent"), QVariant(QMetaType::fromType<uint>()));
    v.insert(QStringLiteral("calendarID"), QVariant(QMetaType::fromType<uint>()));
    v.insert(QStringLiteral("harmonogram"), QString(QLatin1String("")));
    v.insert(QStringLiteral("rid"), 1);
    return v;
}

QString GroupRow::timeText(qint64 secs)
{
    return secsToTimeString(secs, 2, false);
}

QString GroupRow::wtaLimitText(qint64 secs)
{
    // Pads with zeros to seven characters: a text "12:30" becomes "0012:30", and a longer one is
    // not cut.
    return timeText(secs).rightJustified(7, QLatin1Char('0'));
}

QVariant GroupRow::calendarId(const QString &text)
{
    // toUInt() gives 0 for text that is not a number, so an empty field, "0", "abc" and "-3" all
    // end as NULL, while " 12 " gives 12.
    const uint v = text.trimmed().toUInt();
    return v > 0 ? QVariant(v) : QVariant(QMetaType::fromType<uint>());
}

quint8 GroupRow::daysMask(const QList<bool> &checked)
{
    quint8 mask = 0;
    // Entry i sets bit i: the first and third checked give 1 + 4 = 5, and all seven give 127.
    // Entries after the seventh are ignored, and a shorter list leaves the remaining bits 0.
    for (int i = 0; i < checked.size() && i < 7; ++i)
        if (checked.at(i))
            mask |= quint8(1u << i);
    return mask;
}

bool GroupsRepository::load(int gid, QSqlRecord *row, QString *error)
{
    QSqlQuery q;
    // The left join still returns a group whose region is not found, with region NULL.
    q.prepare(QStringLiteral("SELECT g.*, r.name region FROM groups g LEFT JOIN regions r USING(rid) WHERE g.gid = ?"));
    q.addBindValue(gid);
    if (!q.exec()) {
        *error = q.lastError().text();
        qCritical().noquote() << "DialogGroup::initGUI() chyba pri q.exec():" << *error;
        return false;
    }
    // A missing group counts as a failure with its own message; *row is written only on success.
    if (!q.next()) {
        *error = QObject::tr("Skupina %1 v databáze neexistuje.").arg(gid);
        qCritical().noquote() << "DialogGroup::initGUI() chyba pri q.next():" << *error;
        return false;
    }
    *row = q.record();
    return true;
}

int GroupsRepository::insert(const QVariantMap &values, quint32 creator, QString *error)
{
    // The map is sorted by key, so keys() and the binding loop below run in the same order and
    // each value meets its column. The keys name and type give (`name`, `type`, created, creator)
    // with four values, of which UNIX_TIMESTAMP() is not bound. The map must not hold created or
    // creator itself.
    QStringList cols = values.keys();
    QStringList marks;
    marks.fill(QStringLiteral("?"), int(cols.size()));
    // Backticks let a column name that is also an SQL word, such as month, stand in the list.
    for (QString &c : cols)
        c = QLatin1Char('`') + c + QLatin1Char('`');
    QSqlQuery q;
    q.prepare(QStringLiteral("INSERT INTO groups (%1, created, creator) VALUES (%2, UNIX_TIMESTAMP(), ?)")
                  .arg(cols.join(QLatin1String(", ")), marks.join(QLatin1String(", "))));
    for (const QVariant &v : values)
        q.addBindValue(v);
    q.addBindValue(creator);
    if (!q.exec()) {
        *error = q.lastError().text();
        if (Tarvo::debugLevel())
            qDebug().noquote() << "DialogGroup::on_butUlozit_clicked() failed:" << q.lastQuery();
        return -1;
    }
    // The new gid; a failed insert has already returned -1.
    return q.lastInsertId().toInt();
}

int GroupsRepository::update(int gid, const QVariantMap &values, quint32 editor, QString *error)
{
    QStringList sets;
    // Names go into the text and values are bound later. The map needs at least one entry, since
    // the statement continues with a comma after this list.
    for (auto it = values.begin(); it != values.end(); ++it)
        sets << QStringLiteral("`%1` = ?").arg(it.key());
    QSqlQuery q;
    q.prepare(QStringLiteral("UPDATE groups SET %1, edited = UNIX_TIMESTAMP(), editor = ? WHERE gid = ?")
                  .arg(sets.join(QLatin1String(", "))));
    for (const QVariant &v : values)
        q.addBindValue(v);
    // Editor and gid come last, as their placeholders follow those of the map.
    q.addBindValue(editor);
    q.addBindValue(gid);
    if (!q.exec()) {
        *error = q.lastError().text();
        if (Tarvo::debugLevel())
            qDebug().noquote() << "DialogGroup::on_butUlozit_clicked() failed:" << q.lastQuery();
        return -1;
    }
    // A driver that cannot tell the number reports -1; it is turned into 0 so that -1 keeps
    // meaning a failed update.
    return q.numRowsAffected() > 0 ? q.numRowsAffected() : 0;
}

int GroupsRepository::countPeople(int gid)
{
    QSqlQuery q;
    // Counts people whatever their status. A failure gives -1, so a caller can tell it from an
    // empty group (0) and must not treat it as one.
    q.prepare(QStringLiteral("SELECT COUNT(*) FROM people WHERE gid = ?"));
    q.addBindValue(gid);
    if (!q.exec()) {
        qCritical().noquote() << "DialogGroup::on_butZmazat_clicked() q.exec() ERROR:" << q.lastError().text();
        return -1;
    }
    if (!q.next()) {
        qCritical().noquote() << "DialogGroup::on_butZmazat_clicked() q.next() ERROR:" << q.lastError().text();
        return -1;
    }
    return q.value(0).toInt();
}

bool GroupsRepository::remove(int gid, QString *error)
{
    // The queries below are created without a connection and so use this same default one, which
    // puts them inside the transaction.
    QSqlDatabase db = QSqlDatabase::database();
    if (!db.transaction()) {
        *error = db.lastError().text();
        return false;
    }
    QSqlQuery q;
    q.prepare(QStringLiteral("SELECT cid FROM cycles WHERE gid = ?"));
    q.addBindValue(gid);
    // The ids are collected before the first deletion, so q is free for the statements further
    // down.
    QList<uint> cids;
    if (q.exec()) {
        while (q.next())
            cids << q.value(0).toUInt();
    } else {
        // The group's cycles would stay behind: nothing is deleted.
        *error = q.lastError().text();
        qCritical().noquote() << "DialogGroup::on_butZmazat_clicked() [SELECT cid FROM cycles] ERROR:" << *error;
        db.rollback();
        return false;
    }
    // The first cycle that cannot be deleted ends the removal with a rollback, before the shifts
    // and the group are touched.
    CycleRepository cycles;
    for (uint cid : cids)
        if (!cycles.deleteCycleById(cid, true)) {
            qWarning("DialogGroup::on_butZmazat_clicked() deleteCycle(%u) FAILED!", cid);
            *error = QStringLiteral("deleteCycle(%1) FAILED").arg(cid);
            db.rollback();
            return false;
        }
    bool ok = true;
    // The group has to come last: q then still holds its DELETE, and the row count checked below
    // is that of the group and not of the shifts. A group without shifts is thus no failure.
    for (const char *sql : {"DELETE FROM shifts WHERE gid = ?", "DELETE FROM groups WHERE gid = ?"}) {
        q.prepare(QLatin1String(sql));
        q.addBindValue(gid);
        if (!q.exec()) {
            ok = false;
            break;
        }
    }
    // If no group row was deleted, the removal counts as failed and the deletions already made are
    // rolled back.
    if (ok && q.numRowsAffected() < 1) {
        ok = false;
    }
    if (!ok) {
        *error = q.lastError().text();
        qCritical().noquote() << "DialogGroup::on_butZmazat_clicked() q.exec() ERROR:" << *error;
        db.rollback();
        return false;
    }
    // Success is reported only once the commit went through; until then the deletions can still be
    // undone.
    if (!db.commit()) {
        *error = db.lastError().text();
        db.rollback();
        return false;
    }
    return true;
}
