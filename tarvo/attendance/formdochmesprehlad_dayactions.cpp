// FormDochMesPrehlad: the popup menu's day operations, the overtime and the whole-day interruption.
#include "formdochmesprehlad.h"
#include "flowlayout.h"
#include "ui_formdochmesprehlad.h"

#include "attencard.h"
#include "alldayrule.h"
#include "attendancesqlmodel.h"
#include "attendatasqlmodel.h"
#include "attenrepository.h"
#include "branchgroupfilterwidget.h"
#include "combomodelpeople.h"
#include "currentadmin.h"
#include "dbhelper.h"
#include "dbloaders.h"
#include "dialogalldayinter.h"
#include "dialogatten.h"
#include "dialogcustomshift.h"
#include "dialogovertime.h"
#include "dialogeditatten.h"
#include "dialogregistry.h"
#include "smalldaydialogs.h"
#include "funds/attenmonthcalculator.h"
#include "formdochplanperson.h"
#include "fundcheck.h"
#include "fundsstatusmodel.h"
#include "globalsettings.h"
#include "planwriter.h"
#include "processglobals.h"
#include "rptengine.h"
#include "texthelpers.h"
#include "tarvohelper.h"
#include "timehelpers.h"
#include "uiservices.h"

#include <QApplication>
#include <QDateTime>
#include <QSet>
#include <QPointer>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtDebug>

#include <algorithm>

// Collects the start-of-day values of the selected rows, ascending. Callers rely on the order:
// readinessChanged takes first() as the earliest day. The list can be empty although rows are
// selected, when every one of them is locked.
QList<uint> FormDochMesPrehlad::selectedDays() const
{
    QList<uint> days;
    const QModelIndexList rows = ui->tableDoch->selectionModel()->selectedRows(0);
    for (const QModelIndex &idx : rows) {
        const QSqlRecord r = attenModel->record(idx.row());
        // A locked day takes no plan row: its month is closed, and a change reached it through the
        // plan.
        if (!r.value(QStringLiteral("lock")).toBool())
            days << r.value(QStringLiteral("day")).toUInt();
    }
    std::sort(days.begin(), days.end());
    return days;
}

// Writes one plan row per day with a single multi-row upsert, so a failure leaves no day half done
// within this statement. shiftOf is asked once for each day, in list order. False means either an
// empty list or a failed statement; callers then skip the recalculation.
bool FormDochMesPrehlad::writePlans(const QList<uint> &days, const std::function<ShiftRecord(uint)> &shiftOf,
                                    PlanColumns columns, const char *logPrefix)
{
    // Without days the VALUES list would be empty and the statement invalid.
    if (days.isEmpty())
        return false;
    const bool breaks = columns == WithBreaks;
    QStringList rows;
    QVariantList values;
    for (uint d : days) {
        const ShiftRecord r = shiftOf(d);
        // Each row binds 8 values, or 10 with breaks, and the order of the appended values must
        // match the placeholders. The literal 1 and 0 fill locked and del. Three days with breaks
        // give three groups and 30 bound values.
        rows << (breaks ? QStringLiteral("(?, ?, ?, 1, ?, ?, ?, ?, 0, ?, ?, ?)") : QStringLiteral("(?, ?, ?, 1, ?, ?, ?, ?, 0, ?)"));
        values << uid << d << r.fond << r.flexi_entry << r.fixed_entry << r.flexi_leave << r.fixed_leave << r.shift;
        if (breaks)
            values << r.break_len << r.break_auto;
    }
    QString updates;
    // KeepShift affects rows that already exist: their shift number stays while the fund and times
    // change. A newly inserted row still takes the shift from the record.
    if (columns != KeepShift)
        updates += QStringLiteral(", shift = VALUES(shift)");
    // Without WithBreaks the break columns are in neither the insert nor the update part, so an
    // existing row keeps its break settings.
    if (breaks)
        updates += QStringLiteral(", break_len = VALUES(break_len), break_auto = VALUES(break_auto)");
    // A day that already has a plan row is overwritten rather than rejected, and del = 0 brings
    // back a row that was marked deleted. The three texts go in through one arg() call, so a
    // percent sign in one of them is not taken for a place marker.
    const QString sql =
        QStringLiteral("INSERT INTO plan (uid, day, fond, locked, flexi_entry, fixed_entry, flexi_leave, fixed_leave, "
                       "del, shift%1) VALUES %2 ON DUPLICATE KEY UPDATE fond = VALUES(fond), locked = 1, "
                       "flexi_entry = VALUES(flexi_entry), fixed_entry = VALUES(fixed_entry), "
                       "flexi_leave = VALUES(flexi_leave), fixed_leave = VALUES(fixed_leave), del = 0%3")
            .arg(breaks ? QStringLiteral(", break_len, break_auto") : QString(), rows.join(QLatin1Char(',')), updates);
    // Held until the method returns, so callers start the recalculation with this lock already
    // released.
    QMutexLocker lock(&mutex);
    QSqlQuery q;
    q.prepare(sql);
    for (const QVariant &v : values)
        q.addBindValue(v);
    if (!q.exec()) {
        qCritical().noquote() << logPrefix << q.lastError().text();
        return false;
    }
    return true;
}

// Gives the earlier of today's start and the earliest listed day. With today the 10th, days 7 and
// 12 give the 7th, days 12 and 15 give the 10th, and an empty list gives the 10th.
uint FormDochMesPrehlad::recalculationStart(const QList<uint> &days) const
{
    uint start = static_cast<uint>(tsDayStart(static_cast<quint32>(QDateTime::currentSecsSinceEpoch())));
    for (uint d : days)
        start = qMin(start, d);
    return start;
}

// Plans the selected days with the values of a default ShiftRecord. KeepShift leaves the shift
// number of an existing plan row in place, so the day loses its fund and times but not its shift.
void FormDochMesPrehlad::makeFreeDay()
{
    // Taken before the question, so the days written are those selected when the operation
    // started, even if the table reloads while the box is open.
    const QList<uint> days = selectedDays();
    if (!UiServices::askYesNo(this, tr("Nastaviť ako voľný deň"),
                              tr("Označené dni (%1) budú nastavené ako voľné, t.j. budú mať nulový fond, naozaj si "
                                 "to prajete ?")
                                  .arg(ui->tableDoch->selectionModel()->selectedRows(0).size())))
        return;
    if (writePlans(days, [](uint) { return ShiftRecord(); }, KeepShift))
        doCalculateFrom(recalculationStart(days), true);
}

// One slot serves all the shift actions: the chosen shift number travels in the action's dynamic
// property "shift", which whoever creates an action has to set.
void FormDochMesPrehlad::shiftsMenuClicked()
{
    // sender() is null when the method is called directly instead of through a signal, and the
    // cast gives null for a sender that is not an action.
    QPointer<QAction> action = qobject_cast<QAction *>(sender());
    if (!action) {
        qWarning("Bad QAction pointer!");
        return;
    }
    const quint8 shift = static_cast<quint8>(action->property("shift").toUInt());
    const QList<uint> days = selectedDays();
    if (!UiServices::askYesNo(this, tr("Manuálne nastavenie zmeny"),
                              tr("Na označených dňoch (%1) bude nastavený plán podľa zmeny %2, naozaj si to prajete ?")
                                  .arg(ui->tableDoch->selectionModel()->selectedRows(0).size())
                                  .arg(shift)))
        return;
    // The lambda holds a reference to this local copy, so it must not be kept beyond this call.
    // writePlans uses it up before returning.
    const GroupRecord g = group;
    auto shiftOf = [&g, shift](uint day) {
        // The key includes the day, so the same shift number can have different times on different
        // days.
        ShiftRecord r = g.shiftRecords.value(makeShiftKey(day, shift, g.type != 0));
        // value() returns a default record for a missing key. Comparing the number catches that
        // for a non-zero shift, and it also refuses a record stored under another number, so a day
        // without a matching definition gets default values instead of another shift's times.
        if (r.shift != shift)
            r = ShiftRecord();
        return r;
    };
    if (writePlans(days, shiftOf, WithShift))
        doCalculateFrom(recalculationStart(days), true);
}

// Applies one shift, defined by hand in the dialog, to all the selected days. It is the one caller
// here that passes WithBreaks, so the break length and its automatic flag are written as well.
void FormDochMesPrehlad::makeUDShift()
{
    // Taken first: a refresh while the dialog is open must not shrink the selection.
    const QList<uint> days = selectedDays();
    auto *dialog = new DialogCustomShift(false, this);
    if (execDialog(dialog) != QDialog::Accepted) {
        delete dialog;
        return;
    }
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // Copied out because the dialog is released before the plans are written.
    const ShiftRecord shift = dialog->shift();
    dialog->deleteLater();
    // The lambda ignores its day: each row gets the same record.
    const bool written = writePlans(days, [&shift](uint) { return shift; }, WithBreaks,
                                    "FormDochMesPrehlad::makeUDShift() - SQl Error:");
    // Override cursors are stacked, so each set needs its own restore. It is done before the
    // branch so that success and failure both reach it.
    QGuiApplication::restoreOverrideCursor();
    if (written)
        doCalculateFrom(recalculationStart(days), true);
}

// Ends a continuing interruption by storing a passage in the last second of the active day and
// then recalculating from the day after.
void FormDochMesPrehlad::finalizeInter()
{
    // Zero stands for "none" in both values: no interruption to end, or no day chosen.
    if (!finalizeIid || !activeDay)
        return;
    const QString title = tr("Ukončiť trvanie prerušenia");
    // continuingInters maps names to ids, so the name for the question is found by a reverse
    // lookup.
    if (!UiServices::askYesNo(this, title,
                              tr("Naozaj si prajete ukončiť trvanie prerušenia '%1' na aktuálnom dni?")
                                  .arg(continuingInters.key(finalizeIid))))
        return;
    // The start of the next day is computed by calendar, not by adding 86400, so the passage below
    // falls on 23:59:59 on 23- and 25-hour days too.
    const qint64 nextDay = tsNextDayStart(activeDay);
    // Direction -1 is the column's "none" (255 does not fit the signed column).
    QSqlQuery q;
    q.prepare(QStringLiteral("INSERT INTO inters_data (uid, iid, type, aid, `date`, created) "
                             "VALUES (?, ?, -1, ?, ?, UNIX_TIMESTAMP())"));
    q.addBindValue(uid);
    q.addBindValue(finalizeIid);
    q.addBindValue(curAdminId);
    q.addBindValue(nextDay - 1);
    if (!q.exec())
        qCritical().noquote() << "ERROR:" << q.lastError().text();
    // The new row's id serves as the success test: a failed insert yields no id, which converts to
    // 0 and leads to the error box.
    if (q.lastInsertId().toUInt() != 0)
        doCalculateFrom(static_cast<uint>(nextDay), true);
    else
        UiServices::critical(this, title, tr("Prerušenie sa nepodarilo ukončiť!"));
}

// Row ids of the whole selection, locked days included, unlike selectedDays. Leaving the locked
// rows untouched is up to the statement that uses the ids, as setReadiness does with its lock
// condition.
QVariantList FormDochMesPrehlad::selectedIds() const
{
    QVariantList ids;
    const QModelIndexList rows = ui->tableDoch->selectionModel()->selectedRows(0);
    for (const QModelIndex &idx : rows)
        ids << attenModel->record(idx.row()).value(QStringLiteral("id")).toUInt();
    return ids;
}

// Stores the same begin and end on all the given rows in one transaction. A locked row matches
// nothing and raises no error, so true means that no statement failed, not that each row changed.
bool FormDochMesPrehlad::setReadiness(const QVariantList &ids, uint begin, uint end)
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    bool ok = true;
    {
        // The inner block ends the lock before the method returns, so the callers' reload or error
        // box does not run under it.
        QMutexLocker lock(&mutex);
        // All the selected days or none.
        QSqlDatabase db = QSqlDatabase::database();
        if (!db.transaction()) {
            qCritical().noquote() << "ERROR:" << db.lastError().text();
            ok = false;
        }
        QSqlQuery q(db);
        if (ok)
            q.prepare(QStringLiteral("UPDATE atten SET readBegin = ?, readEnd = ? WHERE id = ? AND `lock` = 0"));
        // The statement is prepared once. After each exec the positional binding starts again at
        // the first placeholder, so the three values have to be added in full for every id.
        for (const QVariant &id : ids) {
            if (!ok)
                break;
            q.addBindValue(begin);
            q.addBindValue(end);
            q.addBindValue(id);
            if (!q.exec()) {
                qCritical().noquote() << "ERROR:" << q.lastError().text();
                ok = false;
            }
        }
        if (ok && !db.commit()) {
            qCritical().noquote() << "ERROR:" << db.lastError().text();
            ok = false;
        }
        // Also reached when the transaction did not start; the result is ignored because the
        // failure is already logged.
        if (!ok)
            db.rollback();
    }
    QGuiApplication::restoreOverrideCursor();
    return ok;
}

// The worked part of the readiness and the month's readiness are the calculation's: the changed
// days are recalculated (and the table reloaded) from the earliest of them.
void FormDochMesPrehlad::readinessChanged()
{
    // An empty list here means that all the selected rows are locked. Nothing changed that needs
    // calculating, so the table is just reloaded.
    const QList<uint> days = selectedDays();
    if (days.isEmpty())
        refreshData(false, true);
    else
        doCalculateFrom(days.first(), true);
}

// Asks for a begin and end, confirms them with the resulting length, and stores them on the
// selected rows through setReadiness. Times are seconds from the day's midnight.
void FormDochMesPrehlad::readinessAdd()
{
    const QVariantList ids = selectedIds();
    if (ids.isEmpty())
        return;
    auto *dialog = new DialogReadiness(this);
    const bool accepted = execDialog(dialog) == QDialog::Accepted;
    // Read before the dialog is handed to deleteLater, and unused if it was cancelled.
    const uint begin = dialog->begin, end = dialog->end;
    dialog->deleteLater();
    if (!accepted)
        return;
    const QString title = tr("Pohotovosť");
    // An end at or below the begin means the next day. 22:00 to 6:00 is 21600 - 79200 + 86400 =
    // 28800, or 8 hours; equal values give 24 hours. The cast to a signed 64-bit type comes first
    // because the unsigned difference would wrap.
    const qint64 length = begin < end ? qint64(end) - begin : qint64(end) - begin + 86400;
    if (!UiServices::askYesNo(this, title,
                              tr("Označeným dňom (%1) bude nastavená pohotovosť (%2 - %3 = %4),\nnaozaj si to "
                                 "prajete?")
                                  .arg(ids.size())
                                  .arg(secsToStringWrapped(begin), secsToStringWrapped(end), secsToString(length))))
        return;
    // The dialog gives an end past midnight a day on; the day row keeps it as a time of the next
    // day, below the begin. A whole day (equal begin and end) keeps its end a day on: equal
    // values count as no readiness in the month's sums.
    const uint storedEnd = end >= 86400 && end - 86400 < begin ? end - 86400 : end;
    // With begin 79200 and end 108000 the stored end is 21600, below the begin. With begin 28800
    // and end 115200 the reduced end would equal the begin, so 115200 is kept.
    if (setReadiness(ids, begin, storedEnd))
        readinessChanged();
    else
        UiServices::critical(this, title, tr("Nastavenie pohotovosti označeným dňom zlyhalo!"));
}

void FormDochMesPrehlad::readinessDel()
{
    const QVariantList ids = selectedIds();
    if (ids.isEmpty())
        return;
    const QString title = tr("Pohotovosť");
    if (!UiServices::askYesNo(
            this, title,
            tr("Označeným dňom (%1) bude odobraté nastavenie pohotovosti, naozaj si to prajete?").arg(ids.size())))
        return;
    // Equal begin and end stand for no readiness, so clearing means writing two zeros through the
    // same path as setting.
    if (setReadiness(ids, 0, 0))
        readinessChanged();
    else
        UiServices::critical(this, title, tr("Odobratie pohotovosti označeným dňom zlyhalo!"));
}

// Returns the selected unlocked days to their automatic state. In one transaction it resets the
// day rows, marks the computed intervals deleted, drops the plans and undoes the changes to the
// passages; after a successful commit the days are calculated anew.
void FormDochMesPrehlad::revertManChanges()
{
    const QString title = tr("Zrušiť manuálne úpravy");
    const QList<uint> days = selectedDays();
    if (days.isEmpty()) {
        UiServices::warning(this, title, tr("Označené dni nie sú manuálne upravené."));
        return;
    }
    if (!UiServices::askYesNo(this, title,
                              tr("Na označených dňoch (%1) budú nenávratne zrušené všetky manuálne úpravy (prístupy, "
                                 "vypočítané prerušenia, denný sumár aj plán) a dni sa automaticky prepočítajú, "
                                 "naozaj si to prajete?")
                                  .arg(ui->tableDoch->selectionModel()->selectedRows(0).size())))
        return;
    // Today is the latest possible start, so reverting future days alone still recalculates from
    // today.
    const uint start = recalculationStart(days);

    QSqlDatabase db = QSqlDatabase::database();
    QString failure;
    // Boxes wait until the lock is released: a reload while one is open takes the lock too.
    QStringList boxes;
    bool begun = false;
    {
        // The lock covers just the start of the transaction, so that the error box below opens
        // without it. It is taken again for the writes.
        QMutexLocker lock(&mutex);
        begun = db.transaction();
    }
    if (!begun) {
        qCritical().noquote() << "ERROR:" << db.lastError().text();
        UiServices::critical(this, title, tr("Zlyhal zápis do databázy!"));
        return;
    }
    {
        QMutexLocker lock(&mutex);
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        // Runs one statement unless an earlier one has already recorded a failure. A statement
        // given an empty message is optional: its error is logged but does not stop the sequence
        // or cause a rollback.
        auto run = [&](const QString &sql, const QVariantList &values, const QString &message) {
            if (!failure.isEmpty())
                return false;
            QSqlQuery q(db);
            q.prepare(sql);
            for (const QVariant &value : values)
                q.addBindValue(value);
            if (q.exec())
                return true;
            qCritical().noquote() << "ERROR:" << q.lastError().text();
            if (!message.isEmpty())
                failure = message;
            return false;
        };
        // The day rows are reset for all days before the other tables are touched. After a failure
        // the remaining calls return at once without reaching the database.
        for (uint d : days) {
            // Day rows are locked per row; the statements of a locked day never run.
            run(QStringLiteral("UPDATE atten SET man = 0, checked = 0, wta = 0, acWta = 0, saldo_p = 0, saldo_c = 0, "
                               "manOvertime = 0 WHERE uid = ? AND date = ? AND `lock` = 0"),
                {uid, d}, tr("Zlyhal zápis do databázy!"));
        }
        for (uint d : days) {
            // The window ends at the next local midnight: 23 or 25 hours on the clock-change days.
            const uint end = static_cast<uint>(tsNextDayStart(d));
            // Must come before the update that follows: it removes the intervals already marked
            // deleted, while the live ones are marked next and stay in the table. In the opposite
            // order both groups would be gone.
            run(QStringLiteral("DELETE FROM atten_data WHERE uid = ? AND `from` >= ? AND `from` < ? AND del = 1"),
                {uid, d, end}, QString());
            run(QStringLiteral("UPDATE atten_data SET man = 0, del = 1 WHERE uid = ? AND `from` >= ? AND `from` < ? "
                               "AND del = 0"),
                {uid, d, end}, tr("Zlyhal zápis do databázy prerušení!"));
            // The whole plan row goes, including the locked mark that writePlans sets.
            run(QStringLiteral("DELETE FROM plan WHERE uid = ? AND day = ?"), {uid, d}, tr("Zlyhalo zmazanie plánu!"));
            // The passages are split by tid. Rows with tid 0 are removed for good; those with a
            // positive tid survive, and the next statement takes back their deleted mark and
            // clears the aid stored with them.
            run(QStringLiteral("DELETE FROM inters_data WHERE uid = ? AND date >= ? AND date < ? AND tid = 0"),
                {uid, d, end}, tr("Zlyhal zápis do databázy!"));
            run(QStringLiteral("UPDATE inters_data SET del = 0, aid = 0 WHERE uid = ? AND date >= ? AND date < ? "
                               "AND tid > 0 AND del = 1"),
                {uid, d, end}, tr("Zlyhal zápis do databázy!"));
            if (!failure.isEmpty())
                break;
        }
        // Either way the transaction is ended here, still under the lock. A failed rollback counts
        // as a failure of its own and adds a second box.
        const bool ended = failure.isEmpty() ? db.commit() : db.rollback();
        if (!failure.isEmpty())
            boxes << failure;
        if (!ended) {
            qCritical().noquote() << "ERROR:" << db.lastError().text();
            boxes << tr("Zlyhal zápis do databázy!");
            // Just a non-empty marker that blocks the recalculation below. It is not shown,
            // because the boxes have already been collected.
            failure = QStringLiteral("end");
        }
    }
    QGuiApplication::restoreOverrideCursor();
    for (const QString &box : boxes)
        UiServices::critical(this, title, box);
    if (failure.isEmpty())
        doCalculateFrom(start, true);
}

// Clears the notes of the selected unlocked days and reloads the table. No recalculation is
// started, since nothing but the note column is written.
void FormDochMesPrehlad::removeDescription()
{
    const QString title = tr("Zmazať poznámku");
    const QList<uint> days = selectedDays();
    if (!UiServices::askYesNo(this, title,
                              tr("Na označených dňoch (%1) bude vymazaná poznámka, naozaj si to prajete?")
                                  .arg(ui->tableDoch->selectionModel()->selectedRows(0).size())))
        return;
    int changed = 0;
    // An empty list would produce "IN ()", which is not valid SQL. In that case the message
    // reports 0.
    if (!days.isEmpty()) {
        // One statement for all the days: every note goes, or none.
        QSqlQuery q;
        // The list holds one placeholder per day, so three days give "?,?,?". The uid has to be
        // bound before the days because its placeholder comes first.
        q.prepare(QStringLiteral("UPDATE atten SET note = NULL WHERE uid = ? AND `lock` = 0 AND date IN (%1)")
                      .arg(QStringList(days.size(), QStringLiteral("?")).join(QLatin1Char(','))));
        q.addBindValue(uid);
        for (uint d : days)
            q.addBindValue(d);
        if (!q.exec()) {
            qCritical().noquote() << "FormDochMesPrehlad::removeDescription() - ERROR:" << q.lastError().text();
            UiServices::critical(this, title, tr("Zlyhal zápis do databázy!"));
            return;
        }
        changed = q.numRowsAffected();
    }
    UiServices::information(this, title, tr("Vymazaných poznámkok: %1").arg(changed));
    refreshData(false, true);
}

// Marks the selected days that are recommended for checking as checked. This overload gathers the
// row ids and asks; the write itself is done by the overload that takes the id list.
void FormDochMesPrehlad::setDayChecked()
{
    const QString title = tr("Označiť ako skontrolované");
    QStringList ids;
    const QModelIndexList rows = ui->tableDoch->selectionModel()->selectedRows(0);
    for (const QModelIndex &idx : rows) {
        const QSqlRecord r = attenModel->record(idx.row());
        // Tests the bit of value 2, whatever other bits are set: 2 and 3 pass, 1 and 4 do not.
        if (static_cast<quint8>(r.value(QStringLiteral("OK")).toUInt()) & 2)
            ids << QString::number(r.value(QStringLiteral("id")).toULongLong());
    }
    if (ids.isEmpty()) {
        UiServices::warning(this, title, tr("Označené dni nie sú v stave 'odporúčaná kontrola'."));
        return;
    }
    if (!UiServices::askYesNo(this, title,
                              tr("Označené dni v stave 'odporúčaná kontrola' (%1) budú nastavené ako "
                                 "'skontrolované', naozaj si to prajete?")
                                  .arg(ids.size())))
        return;
    // The ids are passed as one text such as "12,15". Each was converted to a number first, so the
    // text holds nothing but digits and commas.
    if (setDayChecked(ids.join(QLatin1Char(','))))
        refreshData(false, false);
    else
        UiServices::critical(this, title, tr("Operácia zlyhala!"));
}

// Adds several passages of one interruption type at once. The filled items of the dialog become
// parallel lists, which are written as a batch in one transaction and then calculated from the
// first filled day.
void FormDochMesPrehlad::on_butAddMulti_clicked()
{
    auto *dialog = new DialogEditAtten(attenModel, this);
    // The restriction to requests is lifted for a system administrator.
    dialog->setOnlyRequest(onlyRequest && !curAdmin.isSystemAdmin());
    if (execDialog(dialog) != QDialog::Accepted) {
        dialog->deleteLater();
        return;
    }
    const QString title = dialog->windowTitle();
    const quint16 iid = dialog->iid();
    const bool work = dialog->aliasWork();
    QVariantList directions, dates;
    uint calcFrom = 0;
    for (const EditAttenItem &item : dialog->items()) {
        // A null value is a field left unfilled; it creates no passage.
        if (item.value.isNull())
            continue;
        // The entered time is one of the day's wall clock: the day's date-time plus the seconds
        // put the passage an hour off it after the change on a 23- or 25-hour day.
        const qint64 at = tsFromWallClock(item.day.toSecsSinceEpoch(), timeStringToSecs(item.value.toString()));
        // The direction depends on the type. For a work type an entry gives 1 and a leave 0; for
        // other types it is reversed, so an entry gives 0 and a leave 1.
        directions << (item.entry == work ? 1 : 0);
        dates << at;
        // Takes the day of the first filled item and is not lowered by later ones, so the start is
        // the earliest day as long as the dialog lists its items in day order.
        if (!calcFrom)
            calcFrom = static_cast<uint>(item.day.toSecsSinceEpoch());
        if (Tarvo::debugLevel())
            qDebug() << "FormDochMesPrehlad::on_butAddMulti_clicked()" << item.day << item.entry << item.value;
    }
    dialog->deleteLater();
    if (dates.isEmpty())
        return;
    // Entering a passage that collides with an existing key updates that row instead: it gets the
    // new time, creation time and administrator, and del = 0 revives it if it had been deleted.
    const QString sql = QStringLiteral(
        "INSERT INTO inters_data (uid, iid, type, `date`, created, aid) VALUES (?, ?, ?, ?, UNIX_TIMESTAMP(), ?) "
        "ON DUPLICATE KEY UPDATE `date` = VALUES(`date`), created = VALUES(created), aid = VALUES(aid), del = 0, "
        "face = 0");
    QSqlDatabase db = QSqlDatabase::database();
    QSqlQuery q(db);
    if (!q.prepare(sql)) {
        qCritical().noquote() << " FormDochMesPrehlad - Prepare failed! ERROR:" << q.lastError().text() << "\nSQL:"
                              << sql;
        UiServices::critical(this, title, tr("Príprava zápisu do databázy zlyhala!"));
        return;
    }
    // execBatch takes one list per placeholder, all of the same length, so the values that do not
    // change are repeated for every passage.
    QVariantList uids, iids, aids;
    for (int i = 0; i < dates.size(); ++i) {
        uids << uid;
        iids << iid;
        aids << curAdminId;
    }
    // Bound in the order of the placeholders. The creation time has none, as the database server
    // fills it in.
    q.addBindValue(uids);
    q.addBindValue(iids);
    q.addBindValue(directions);
    q.addBindValue(dates);
    q.addBindValue(aids);
    // The whole batch or nothing: a failed batch kept the passages before the failing one, and
    // with no recalculation after a failure they stood uncalculated.
    const bool ok = db.transaction() && q.execBatch() && db.commit();
    if (!ok) {
        // The chain stops at the first failing step. If the query has no error of its own, the
        // transaction or the commit failed and the text comes from the connection.
        qCritical().noquote() << "FormDochMesPrehlad::on_butAddMulti_clicked() - SQL ERROR:"
                              << (q.lastError().isValid() ? q.lastError().text() : db.lastError().text());
        // Rolled back before the box opens, so no transaction stays open while the user reads it.
        db.rollback();
        UiServices::critical(this, title, tr("Zápis do databázy zlyhal!"));
        return;
    }
    doCalculateFrom(calcFrom, true);
}

// Overtime and working-time account

void FormDochMesPrehlad::resetOvertime()
{
    const QString title = tr("Resetnúť nadčasy");
    const QList<uint> days = selectedDays();
    const uint start = recalculationStart(days);
    if (!UiServices::askYesNo(this, title,
                              tr("Na označených dňoch (%1) budú vynulované stĺpce KPČ, Preplatené a Zrušené, naozaj si "
                                 "to prajete?")
                                  .arg(ui->tableDoch->selectionModel()->selectedRows(0).size())))
        return;
    // With all the selected rows locked there is nothing to write, and the IN list would be empty.
    if (days.isEmpty())
        return;
    QSqlQuery q;
    q.prepare(QStringLiteral("UPDATE atten SET wta = 0, acWta = 0, saldo_p = 0, saldo_c = 0, ok = -1, manOvertime = 0, "
                             "overtimeNote = NULL WHERE uid = ? AND `date` IN (%1) AND `lock` = 0")
                  .arg(idPlaceholders(days.size())));
    q.addBindValue(uid);
    bindIds(q, days);
    if (!q.exec()) {
        qCritical().noquote() << "ERROR:" << q.lastError().text();
        UiServices::critical(this, title, tr("Zlyhal zápis do databázy!"));
        return;
    }
    // Days may have been locked since the table was loaded. The lock condition then matches no
    // row, and no calculation is started.
    if (q.numRowsAffected() > 0)
        doCalculateFrom(start, true);
}

// Edits the overtime values of the active day, not of the selection. The dialog starts from the
// day's values held in the members, and the accepted ones go both to the members and to the day
// row.
void FormDochMesPrehlad::changeOvertime()
{
    if (!activeDay || !uid)
        return;
    auto *dialog = new DialogOvertime(this);
    // Limited before the cast, which would otherwise wrap: level 300 becomes 255 and not 44.
    dialog->debugLevel = static_cast<uchar>(qMin<int>(Tarvo::debugLevel(), 255));
    dialog->setValues(daySaldo, daySaldoP, daySaldoC, dayWta, dayOvertimeNote);
    dialog->setAdvancedOvertime(wtaEnabled);
    if (execDialog(dialog) != QDialog::Accepted) {
        dialog->deleteLater();
        return;
    }
    const int saldo = dialog->saldo();
    daySaldoP = dialog->paid();
    daySaldoC = dialog->cancelled();
    dayWta = dialog->wta();
    // One bit for each kind of value changed by hand. It is OR-ed into manOvertime, so earlier
    // marks stay: a stored 8 with a new mask 1 gives 9.
    const quint8 mask = static_cast<quint8>(dialog->changedMask());
    const QString note = dialog->note();
    dialog->deleteLater();
    daySaldo = saldo;
    QSqlQuery q;
    q.prepare(QStringLiteral("UPDATE atten SET saldo = ?, saldo_p = ?, saldo_c = ?, wta = ?, "
                             "manOvertime = manOvertime | ?, overtimeNote = ? "
                             "WHERE uid = ? AND `date` = ? AND `lock` = 0"));
    q.addBindValue(saldo);
    q.addBindValue(daySaldoP);
    q.addBindValue(daySaldoC);
    q.addBindValue(dayWta);
    q.addBindValue(mask);
    // A note made up of nothing but white space is stored as NULL. Any other note is stored as
    // typed, with its outer spaces.
    q.addBindValue(note.trimmed().isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(note));
    q.addBindValue(uid);
    q.addBindValue(activeDay);
    if (!q.exec()) {
        qCritical().noquote() << "ERROR:" << q.lastError().text();
        UiServices::critical(this, tr("Správa nadčasu"), tr("Zlyhal zápis do databázy!"));
        return;
    }
    // A locked row is not updated, so there is nothing to recalculate. The start is the edited day
    // itself, even when it lies in the future.
    if (q.numRowsAffected() > 0)
        doCalculateFrom(activeDay, true);
}

// Covers the shortfall of the selected days from the working-time account: each day with a
// negative difference gets that amount as its wta value, and the calculation then starts from the
// earliest such day.
void FormDochMesPrehlad::setAttenWta()
{
    const QString title = tr("Doplniť odpracované z KPČ");
    QMap<uint, int> missing; // day-row id to its negative difference
    uint start = 0;
    const QModelIndexList rows = ui->tableDoch->selectionModel()->selectedRows(0);
    for (const QModelIndex &idx : rows) {
        const QSqlRecord r = attenModel->record(idx.row());
        const int diff = r.value(QStringLiteral("diff")).toInt();
        // Days that reach or exceed their required time are left out, so they are neither counted
        // in the question nor written.
        if (diff >= 0)
            continue;
        missing.insert(r.value(QStringLiteral("id")).toUInt(), diff);
        const uint day = r.value(QStringLiteral("day")).toUInt();
        // Zero means that no day has been found yet. The minimum is needed because the selected
        // rows come in no guaranteed order.
        if (!start || day < start)
            start = day;
    }
    if (missing.isEmpty()) {
        UiServices::warning(this, title, tr("Na označených dňoch nie je potrebné doplniť odpracované"));
        return;
    }
    if (!UiServices::askYesNo(this, title,
                              tr("V označených dňoch (%1) bude doplnené odpracované z KPČ, naozaj si to prajete?")
                                  .arg(missing.size())))
        return;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    int changed = 0;
    bool failed = false;
    {
        // The selected days are filled together or not at all: a failed row was only logged, and
        // the others were written and calculated as if all were.
        QMutexLocker lock(&mutex);
        QSqlDatabase db = QSqlDatabase::database();
        // If the transaction cannot start, the statement is not prepared and the loop below does
        // not run even once.
        failed = !db.transaction();
        QSqlQuery q(db);
        if (failed)
            qCritical().noquote() << "FormDochMesPrehlad - SQL ERROR:" << db.lastError().text();
        else
            q.prepare(QStringLiteral("UPDATE atten SET ok = -1, wta = ?, acWta = 0, manOvertime = manOvertime | 8 "
                                     "WHERE id = ? AND `lock` = 0"));
        for (auto it = missing.cbegin(); it != missing.cend() && !failed; ++it) {
            // The sign is kept, so a difference of -3600 is stored as -3600. Bit 8 in manOvertime
            // marks the value as set by hand without removing other marks.
            q.addBindValue(it.value());
            q.addBindValue(it.key());
            if (q.exec()) {
                changed += q.numRowsAffected();
            } else {
                qCritical().noquote() << "FormDochMesPrehlad - SQL ERROR:" << q.lastError().text();
                failed = true;
            }
        }
        if (!failed && !db.commit()) {
            qCritical().noquote() << "FormDochMesPrehlad - SQL ERROR:" << db.lastError().text();
            failed = true;
        }
        if (failed)
            db.rollback();
    }
    QGuiApplication::restoreOverrideCursor();
    if (failed) {
        UiServices::critical(this, title, tr("Zlyhal zápis do databázy!"));
        return;
    }
    // The commit succeeded but no row matched, for example because all the days found are locked.
    if (changed < 1) {
        UiServices::warning(this, title, tr("Nič nebolo zapísané do databázy!"));
        return;
    }
    refreshData(false, false);
    doCalculateFrom(start, true);
}

// Whole-day interruption

// The selected day rows that are not locked, in selection order, taken before any question (a
// refresh meanwhile must not change them); `selected` counts every selected row.
QList<FormDochMesPrehlad::AllDayRow> FormDochMesPrehlad::allDayRows(int *selected) const
{
    const QModelIndexList rows = ui->tableDoch->selectionModel()->selectedRows(0);
    *selected = int(rows.size());
    QList<AllDayRow> days;
    for (const QModelIndex &idx : rows) {
        const QSqlRecord r = attenModel->record(idx.row());
        if (!r.value(QStringLiteral("lock")).toBool())
            days << AllDayRow{r.value(QStringLiteral("day")).toUInt(), r.value(QStringLiteral("diff")).toInt(),
                              r.value(QStringLiteral("id")).toUInt()};
    }
    return days;
}

// The question, the type and shift of the dialog and the type's attributes; false: nothing to do.
bool FormDochMesPrehlad::chooseAllDayInter(int selected, AllDayChoice *choice)
{
    const QString title = tr("Nastaviť celodenné prerušenie");
    if (!UiServices::askYesNo(
            this, title,
            tr("Označeným dňom (%1) bude nastavené celodenné prerušenie, naozaj si to prajete ?").arg(selected)))
        return false;
    auto *dialog = new DialogAllDayInter(this);
    dialog->setOnlyRequest(onlyRequest && !curAdmin.isSystemAdmin());
    dialog->initGUI(group.shiftRecords, group.type != 0, group.shifts, uid);
    const bool accepted = execDialog(dialog) == QDialog::Accepted;
    // Read while the dialog still exists, and just for an accepted one.
    if (accepted) {
        choice->iid = dialog->iid();
        choice->shift = dialog->shift();
    }
    dialog->deleteLater();
    if (!accepted)
        return false;
    QSqlQuery q;
    q.prepare(QStringLiteral("SELECT durat, saldo FROM inters WHERE iid = ?"));
    q.addBindValue(choice->iid);
    // A type that no longer has a row is treated like a failed query: without its attributes the
    // length of the interruption cannot be determined.
    if (!q.exec() || !q.next()) {
        qCritical().noquote() << "SQL ERROR:" << q.lastError().text();
        UiServices::critical(this, title, tr("Nepodarilo sa zistiť atribúty prerušenia"));
        return false;
    }
    choice->durat = static_cast<uchar>(q.value(0).toUInt());
    choice->settlesSaldo = q.value(1).toBool();
    return true;
}

// The plan, the interval and the day row of each working day, inside the caller's transaction.
FormDochMesPrehlad::AllDayBooking FormDochMesPrehlad::bookAllDays(QSqlDatabase &db, const QList<AllDayRow> &days,
                                                                  const AllDayChoice &choice)
{
    // The connection passed in must be the default one, since writePlans uses the default
    // connection and its plan row has to belong to the same transaction. writePlans also takes the
    // lock itself; makeAllDayInterrupt calls this without holding it.
    AllDayBooking booking;
    // The reference fund counts when both switches are on; otherwise 0 is passed on as the
    // reference length.
    const uint reference = group.refFund && group.refFundAllDay ? group.refFundValue : 0;
    // For a group of type 0 the dialog's shift applies to every day. For other types it is
    // replaced day by day below.
    ShiftRecord shift = choice.shift;
    for (const AllDayRow &d : days) {
        // Both limits belong to the contract, and a personEnd of 0 means that it has no end.
        if (d.day < personBegin || (personEnd && d.day > personEnd)) {
            if (Tarvo::debugLevel())
                qDebug("day is out of person contract - skipping");
            continue;
        }
        QSqlQuery q(db);
        // Looks for live intervals that start within the day, up to but not including the next
        // midnight. A day that has one is skipped, so an all-day interruption does not overlap
        // existing records. Intervals marked deleted do not count.
        q.prepare(QStringLiteral("SELECT COUNT(*) FROM atten_data WHERE uid = ? AND del = 0 AND `from` >= ? AND `from` < ?"));
        q.addBindValue(uid);
        q.addBindValue(d.day);
        q.addBindValue(uint(tsNextDayStart(d.day)));
        if (!q.exec() || !q.next()) {
            qCritical().noquote() << "Count of interruptions not determine, SQL ERROR:" << q.lastError().text();
            continue;
        }
        if (q.value(0).toInt() != 0) {
            qWarning() << "Day" << d.day << "contains" << q.value(0).toInt() << "interruptions - skipping!";
            continue;
        }
        if (group.type != 0) {
            // Keeps the chosen shift number but looks up the definition for this day. If there is
            // none, the number is set to 0, and with it no plan row is written below.
            const QString key = makeShiftKey(d.day, choice.shift.shift, true);
            shift = group.shiftRecords.value(key);
            if (!group.shiftRecords.contains(key))
                shift.shift = 0;
        }
        // A free day or a holiday takes no interruption, whatever the type: its hours follow the
        // day's fund. (A type running over free days took the shift's length on them: sick leave
        // over 1 to 5 January booked 8 h on the holiday and the weekend, the holiday counted twice.)
        const AllDayRule::Kind kind = AllDayRule::kind(db, uid, d.day, group.days);
        if (kind != AllDayRule::Working) {
            if (Tarvo::debugLevel())
                qDebug("day %u is %s - skipping", d.day, kind == AllDayRule::Holiday ? "a holiday" : "a free day");
            // Counts holidays as well as free days. Holidays are also listed separately, since
            // reportAllDay names one when nothing was booked.
            ++booking.freeSkipped;
            if (kind == AllDayRule::Holiday)
                booking.holidays << d.day;
            continue;
        }
        PlanRecord plan;
        bool stored = false;
        if (!PlanWriter::allDayPlan(db, uid, d.day, shift, plan, stored))
            continue;
        // Inside the transaction: the plan goes with the interruption or not at all.
        if (!stored && shift.shift != 0)
            writePlans({d.day}, [&shift](uint) { return shift; }, WithShift, "Save plan failed:");
        // The length comes from the day's plan, the type's durat attribute and the reference
        // value. A zero length books nothing, and the loop goes on to the next day.
        const uint duration = TarvoHelper::breakLength(plan, choice.durat, reference);
        if (!duration) {
            qCritical() << "No duration for day:" << d.day;
            continue;
        }
        // With durat 1 the interruption starts at the plan's fixed entry; otherwise the start is
        // derived from the plan and the length. A negative start is raised to 0 in the next step,
        // which is midnight.
        const int begin = choice.durat == 1 ? int(plan.fixed_entry) : TarvoHelper::breakBegin(plan, duration);
        // The start is a time of the day's wall clock: day + begin lay an hour off the plan window
        // after the change on a 23- or 25-hour day.
        const uint from = uint(tsFromWallClock(d.day, qMax(begin, 0)));
        // The same interval in the form the fund check takes. makeAllDayInterrupt uses the list to
        // decide whether the whole transaction may stand.
        booking.intervals << QVariantMap{{QStringLiteral("iid"), choice.iid}, {QStringLiteral("uid"), uid},
                                         {QStringLiteral("del"), 0},          {QStringLiteral("man"), 1},
                                         {QStringLiteral("from"), from},      {QStringLiteral("duration"), duration},
                                         {QStringLiteral("fond"), plan.fond}};
        // The count above ignores deleted intervals, so a row left by revertManChanges can still
        // occupy the same key. The update part takes it over and revives it instead of failing.
        q.prepare(QStringLiteral("INSERT INTO atten_data (uid, iid, `from`, duration, man) VALUES (?, ?, ?, ?, 1) "
                                 "ON DUPLICATE KEY UPDATE iid = VALUES(iid), duration = VALUES(duration), man = 1, "
                                 "del = 0"));
        q.addBindValue(uid);
        q.addBindValue(choice.iid);
        q.addBindValue(from);
        q.addBindValue(duration);
        bool ok = q.exec();
        // For a type that settles the balance, the day is shown as filled: the total becomes the
        // reference fund, the difference 0, and the size of the former difference is added to the
        // balance. A difference of -28800 raises it by 28800.
        if (ok && group.refFundAllDay && choice.settlesSaldo) {
            q.prepare(QStringLiteral("UPDATE atten SET total = ?, diff = 0, saldo = saldo + ?, shift = ? "
                                     "WHERE id = ? AND `lock` = 0"));
            q.addBindValue(group.refFundValue);
            q.addBindValue(qAbs(d.diff));
            q.addBindValue(shift.shift);
            q.addBindValue(d.id);
            ok = q.exec();
        }
        // A day counts as written when its last statement succeeded, which is the interval alone
        // or the interval with the day row.
        if (ok)
            ++booking.written;
        else
            qCritical().noquote() << "SQL Error on write:" << q.lastError().text();
        // Zero means that no day was recorded yet. The value later decides the recalculation start
        // and the year for the fund check.
        if (!booking.earliest || d.day < booking.earliest)
            booking.earliest = d.day;
    }
    return booking;
}

// What was set, or why nothing was: a holiday is named as the request path names it.
void FormDochMesPrehlad::reportAllDay(const AllDayBooking &booking)
{
    const QString title = tr("Nastaviť celodenné prerušenie");
    const QString skippedText =
        booking.freeSkipped ? u'\n' + tr("Vynechané voľné dni: %1").arg(booking.freeSkipped) : QString();
    // The earliest holiday is picked because the list follows the order of the selection.
    if (booking.written)
        UiServices::information(this, title,
                                tr("Celodenné prerušenie bolo nastavené (počet dní: %1)").arg(booking.written) + skippedText);
    else if (!booking.holidays.isEmpty())
        UiServices::warning(this, title,
                            tr("Deň %1 je sviatok - celodenné prerušenie by nič nezapísalo!")
                                .arg(tsToDateString(*std::min_element(booking.holidays.cbegin(), booking.holidays.cend()))));
    else
        UiServices::warning(this, title, tr("Celodenné prerušenie nebolo nastavené!") + skippedText);
}

// Runs the whole-day interruption from start to end: fix the rows, ask for the type, book inside a
// transaction, check the fund, commit, recalculate and report. The check has to stay before the
// commit, as a refusal withdraws all the bookings.
void FormDochMesPrehlad::makeAllDayInterrupt()
{
    const QString title = tr("Nastaviť celodenné prerušenie");
    int selected = 0;
    const QList<AllDayRow> days = allDayRows(&selected);
    AllDayChoice choice;
    if (!chooseAllDayInter(selected, &choice))
        return;
    QSqlDatabase db = QSqlDatabase::database();
    if (!db.transaction()) {
        qCritical().noquote() << "SQL Error on write:" << db.lastError().text();
        UiServices::critical(this, title, tr("Zlyhal zápis do databázy!"));
        return;
    }
    const AllDayBooking booking = bookAllDays(db, days, choice);
    // Nothing booked leaves no fund to check (the check of no interval failed and said so,
    // "Overenie záporného stavu fondu zlyhalo", for a selection of holidays).
    if (!booking.intervals.isEmpty() && DBHelper::getNoNegaive4Inter(choice.iid)) {
        // The year and month as one number, December of the year of the earliest booked day: a day
        // in 2024 gives 2024 * 100 + 12 = 202412. The day is set whenever there is an interval.
        const uint december =
            static_cast<uint>(QDateTime::fromSecsSinceEpoch(booking.earliest).date().year() * 100 + 12);
        const FundCheck::Result fund = FundCheck::check(fundsRepository, choice.iid, booking.intervals, december);
        // A check that could not be carried out refuses the booking just like a negative fund; the
        // two differ only in the message.
        if (fund != FundCheck::Allowed) {
            db.rollback();
            UiServices::critical(this, tr("Celodenné prerušenie"),
                                 fund == FundCheck::Negative
                                     ? tr("Celodenné prerušenie nemôže byť vytvorené - stav fondu nemôže byť záporný!")
                                     : tr("Overenie záporného stavu fondu zlyhalo - prerušenie nebolo vytvorené!"));
            return;
        }
    }
    if (!db.commit()) {
        qCritical().noquote() << "SQL Error on write:" << db.lastError().text();
        db.rollback();
        UiServices::critical(this, title, tr("Zlyhal zápis do databázy!"));
        return;
    }
    // Zero means that no day got as far as the interval write, so the table and the calculation
    // stay as they are and just the report follows.
    if (booking.earliest) {
        refreshData(false, true);
        doCalculateFrom(booking.earliest, true);
    }
    reportAllDay(booking);
}
