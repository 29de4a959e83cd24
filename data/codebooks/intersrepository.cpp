/*
 * Stores interruption types, their assignment to terminals and the notices that tell the terminals
 * what changed. save() writes the type and then calls writeAssignments() inside the same
 * transaction, while resetToDefaults() replaces the built-in types 1 to 15 from a script and
 * notifies for each. All statements must use the connection from db(), because the transactions
 * and the foreign key setting belong to one connection. The SQL error text of a failed save or
 * delete is kept in m_lastError, while a reset hands its text to the caller. The request functions
 * at the end only pack and unpack a small code.
 */
#include "intersrepository.h"

#include "sqlscript.h"
#include "termsyncrepository.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QtDebug>

namespace {

// Stands in for QObject::tr() and looks the text up in the context "IntersRepository".
QString tr(const char *text)
{
    return QCoreApplication::translate("IntersRepository", text);
}

bool isDuplicate(const QSqlError &error)
{
    return error.text().toLower().contains(QLatin1String("duplicate entry"));
}

// Binds the columns the dialog writes, in the order of kColumns.
void bindColumns(QSqlQuery &q, const InterTypeRecord &r)
{
    // Binding is by position, so this order and kColumns must change together: both hold 29
    // entries. A swap would go unnoticed by the compiler and store values in the wrong columns.
    q.addBindValue(r.name);
    q.addBindValue(r.shortcut);
    q.addBindValue(r.weight);
    q.addBindValue(r.start);
    q.addBindValue(r.stop);
    q.addBindValue(r.color);
    q.addBindValue(int(r.work));
    q.addBindValue(int(r.locked));
    q.addBindValue(int(r.lunch));
    q.addBindValue(int(r.next));
    q.addBindValue(int(r.weekend));
    q.addBindValue(int(r.saldo));
    q.addBindValue(int(r.flexi));
    q.addBindValue(r.autoentry);
    q.addBindValue(r.autoleave);
    // The dialog has no control for these: always 0, so an edit clears a stored value.
    q.addBindValue(0); // autoentry_val
    q.addBindValue(0); // autoleave_val
    q.addBindValue(r.durat);
    q.addBindValue(int(r.ignor));
    q.addBindValue(int(r.present));
    q.addBindValue(int(r.vouchers));
    q.addBindValue(int(r.aliasWork));
    q.addBindValue(r.round);
    q.addBindValue(int(r.ignorePresent));
    q.addBindValue(int(r.noFlexi));
    q.addBindValue(uint(r.request));
    q.addBindValue(uint(r.nextBreak));
    q.addBindValue(r.checkDelay);
    q.addBindValue(int(r.ignoreShiftMeal));
}

// save() builds both the INSERT and the UPDATE from this list, so a new column needs an entry here
// and a bound value at the same place in bindColumns().
const QStringList kColumns = {
    QStringLiteral("name"), QStringLiteral("shortcut"), QStringLiteral("weight"), QStringLiteral("start"),
    QStringLiteral("stop"), QStringLiteral("color"), QStringLiteral("work"), QStringLiteral("locked"),
    QStringLiteral("lunch"), QStringLiteral("next"), QStringLiteral("weekend"), QStringLiteral("saldo"),
    QStringLiteral("flexi"), QStringLiteral("autoentry"), QStringLiteral("autoleave"), QStringLiteral("autoentry_val"),
    QStringLiteral("autoleave_val"), QStringLiteral("durat"),
    QStringLiteral("ignor"), QStringLiteral("present"), QStringLiteral("vouchers"), QStringLiteral("aliasWork"),
    QStringLiteral("round"), QStringLiteral("ignorePresent"), QStringLiteral("noFlexi"), QStringLiteral("request"),
    QStringLiteral("nextBreak"), QStringLiteral("checkDelay"), QStringLiteral("ignore_shift_meal")};

// Puts FOREIGN_KEY_CHECKS back when it goes out of scope, whatever path left.
class ForeignKeyChecksOff
{
public:
    explicit ForeignKeyChecksOff(QSqlDatabase db) : m_db(db)
    {
        QSqlQuery q(m_db);
        // The old value is saved in a session variable before the checks go off. It exists only on
        // this connection, so the destructor has to use the same one.
        m_ok = q.exec(QStringLiteral("SET @OLD_FOREIGN_KEY_CHECKS=@@FOREIGN_KEY_CHECKS, FOREIGN_KEY_CHECKS=0"));
        if (!m_ok)
            m_error = q.lastError().text();
    }
    ~ForeignKeyChecksOff()
    {
        QSqlQuery q(m_db);
        if (!q.exec(QStringLiteral("SET FOREIGN_KEY_CHECKS=@OLD_FOREIGN_KEY_CHECKS")))
            qCritical().noquote() << "IntersRepository::resetToDefaults() - FOREIGN_KEY_CHECKS not restored:"
                                  << q.lastError().text();
    }
    bool ok() const { return m_ok; }
    QString error() const { return m_error; }

private:
    // Holds the connection until the destructor has run its query.
    QSqlDatabase m_db;
    bool m_ok = false;
    QString m_error;
};

} // namespace

void IntersRepository::setDatabase(const QSqlDatabase &db)
{
    // From here on db() returns this connection; without a call it falls back to the default one
    // at each use.
    m_db = db;
    m_hasDb = true;
}

QSqlDatabase IntersRepository::db() const
{
    return m_hasDb ? m_db : QSqlDatabase::database();
}

int IntersRepository::newInterId() const
{
    QSqlQuery q(db());
    // Ids from 1000 up are left out, so they do not push the proposal beyond the range save()
    // accepts.
    if (!q.exec(QStringLiteral("SELECT MAX(iid) FROM inters WHERE iid < 1000"))) {
        qCritical().noquote() << "IntersRepository::newInterId() chyba pri q.exec():" << q.lastError().text();
        // 0 lies outside the range 1 to 999, so save() refuses it as InvalidId.
        return 0;
    }
    if (!q.next()) {
        qCritical().noquote() << "IntersRepository::newInterId() chyba pri q.next():" << q.lastError().text();
        return 0;
    }
    // MAX() over no rows is NULL, which reads as 0 and gives 1 as the first id. A highest id of 41
    // gives 42, and 999 starts over at 1. The value is a proposal: the INSERT in save() decides
    // whether the id is free.
    const int next = q.value(0).toInt() + 1;
    return next <= 999 ? next : 1;
}

bool IntersRepository::load(int iid, InterTypeRecord *out) const
{
    QSqlQuery q(db());
    q.prepare(QStringLiteral("SELECT * FROM inters WHERE iid = ?"));
    q.addBindValue(iid);
    if (!q.exec()) {
        qCritical().noquote() << "DialogPrerus::initGUI() chyba pri q.exec():" << q.lastError().text();
        return false;
    }
    if (!q.next()) {
        qCritical().noquote() << "DialogPrerus::initGUI() chyba pri q.next():" << q.lastError().text();
        return false;
    }
    // Filled locally and copied at the end, so `out` keeps its content when loading fails.
    InterTypeRecord r;
    r.iid = q.value(QStringLiteral("iid")).toInt();
    r.name = q.value(QStringLiteral("name")).toString();
    r.shortcut = q.value(QStringLiteral("shortcut")).toString();
    r.weight = q.value(QStringLiteral("weight")).toInt();
    r.start = q.value(QStringLiteral("start")).toString();
    r.stop = q.value(QStringLiteral("stop")).toString();
    r.color = q.value(QStringLiteral("color")).toString();
    r.work = q.value(QStringLiteral("work")).toBool();
    r.locked = q.value(QStringLiteral("locked")).toBool();
    r.lunch = q.value(QStringLiteral("lunch")).toBool();
    r.next = q.value(QStringLiteral("next")).toBool();
    r.weekend = q.value(QStringLiteral("weekend")).toBool();
    r.saldo = q.value(QStringLiteral("saldo")).toBool();
    r.flexi = q.value(QStringLiteral("flexi")).toBool();
    r.autoentry = q.value(QStringLiteral("autoentry")).toInt();
    r.autoleave = q.value(QStringLiteral("autoleave")).toInt();
    r.durat = q.value(QStringLiteral("durat")).toInt();
    r.ignor = q.value(QStringLiteral("ignor")).toBool();
    r.present = q.value(QStringLiteral("present")).toBool();
    r.vouchers = q.value(QStringLiteral("vouchers")).toBool();
    r.aliasWork = q.value(QStringLiteral("aliasWork")).toBool();
    r.round = q.value(QStringLiteral("round")).toUInt();
    r.ignorePresent = q.value(QStringLiteral("ignorePresent")).toBool();
    r.noFlexi = q.value(QStringLiteral("noFlexi")).toBool();
    r.request = quint8(q.value(QStringLiteral("request")).toUInt());
    r.nextBreak = quint16(q.value(QStringLiteral("nextBreak")).toUInt());
    r.checkDelay = q.value(QStringLiteral("checkDelay")).toUInt();
    // The column is looked up first, so a table without it reads as false.
    r.ignoreShiftMeal = q.record().indexOf(QStringLiteral("ignore_shift_meal")) >= 0
        && q.value(QStringLiteral("ignore_shift_meal")).toBool();
    *out = r;
    return true;
}

bool IntersRepository::loadTerminals(int iid, QList<InterTerminal> *out) const
{
    // The list is emptied before the query, so after a failure it holds no terminals of another
    // type.
    out->clear();
    QSqlQuery q(db());
    // The type is matched in the ON part so that terminals without it stay in the list with flag
    // 0; in the WHERE part they would drop out. For an `iid` that has no assignments each terminal
    // comes back unticked.
    q.prepare(QStringLiteral("SELECT t.tid, t.name, IF(it.iid IS NULL, 0, 1) FROM term t "
                             "LEFT JOIN inters_term it ON it.tid = t.tid AND it.iid = ? WHERE t.status = 1"));
    q.addBindValue(iid);
    if (!q.exec()) {
        qCritical().noquote() << "IntersRepository::loadTerminals() SQL ERROR:" << q.lastError().text();
        return false;
    }
    while (q.next())
        out->append({q.value(0).toUInt(), q.value(1).toString(), q.value(2).toInt() == 1});
    return true;
}

// Expects the caller to have opened the transaction and to roll it back on false, because the
// assignments before the failing one are already written. Terminals missing from `termChecks` are
// left as they are.
bool IntersRepository::writeAssignments(int iid, const QMap<uint, bool> &termChecks)
{
    TermSyncRepository sync;
    sync.setDatabase(db());
    for (auto it = termChecks.cbegin(); it != termChecks.cend(); ++it) {
        QSqlQuery q(db());
        // Both statements take the type first and the terminal second, so the two binds below
        // serve either. Assigning a pair that exists is no error.
        if (it.value())
            q.prepare(QStringLiteral("INSERT INTO inters_term (iid, tid) VALUES (?, ?) "
                                     "ON DUPLICATE KEY UPDATE tid = VALUES(tid)"));
        else
            q.prepare(QStringLiteral("DELETE FROM inters_term WHERE iid = ? AND tid = ?"));
        q.addBindValue(iid);
        q.addBindValue(it.key());
        if (!q.exec()) {
            m_lastError = q.lastError().text();
            qCritical().noquote() << "SQL Error:" << m_lastError;
            return false;
        }
        // A notice goes out only when the row really changed. By default MySQL reports 0 affected
        // rows for a pair that was already there or already gone, so saving with the same ticks
        // sends nothing to the terminals.
        if (q.numRowsAffected() > 0
            && !sync.addTermSyncInter(it.key(), uint(iid), it.value() ? QLatin1Char('I') : QLatin1Char('D'),
                                      QStringLiteral("inters_term"))) {
            // Sets a text of its own, as the failed call leaves none here; save() treats an empty
            // m_lastError as a failed commit.
            m_lastError = QStringLiteral("term_sync");
            return false;
        }
    }
    return true;
}

IntersRepository::SaveResult IntersRepository::save(InterTypeRecord &rec, int &currentIid,
                                                     const QMap<uint, bool> &termChecks, uint editor)
{
    m_lastError.clear();
    // `currentIid` alone decides between insert and update. An update finds its row by it too, so
    // a different `rec.iid` does not renumber the type.
    const bool insert = currentIid < 0;
    if (insert && (rec.iid < 1 || rec.iid > 999))
        return SaveResult::InvalidId;
    // One transaction with the assignments and their notices: a failed assignment or notice
    // would otherwise leave a half-saved type reported as saved and the terminals out of step.
    QSqlDatabase d = db();
    if (!d.transaction()) {
        m_lastError = d.lastError().text();
        return SaveResult::Failed;
    }
    QSqlQuery q(d);
    if (insert) {
        // One mark for each column. The id is bound before them and the editor after them, which
        // makes 31 values.
        QStringList marks;
        for (int i = 0; i < kColumns.size(); ++i)
            marks << QStringLiteral("?");
        q.prepare(QStringLiteral("INSERT INTO inters (iid, %1, created, creator) VALUES (?, %2, UNIX_TIMESTAMP(), ?)")
                      .arg(kColumns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))));
        q.addBindValue(rec.iid);
        bindColumns(q, rec);
        q.addBindValue(editor);
    } else {
        // The separator carries the " = ?" of every column but the last, whose own stands in the
        // pattern: name and shortcut alone would give "name = ?, shortcut = ?, edited = ...".
        q.prepare(QStringLiteral("UPDATE inters SET %1 = ?, edited = UNIX_TIMESTAMP(), editor = ? WHERE iid = ?")
                      .arg(kColumns.join(QStringLiteral(" = ?, "))));
        bindColumns(q, rec);
        q.addBindValue(editor);
        q.addBindValue(currentIid);
    }
    if (!q.exec()) {
        // The text is taken before the rollback, which is a further call on the connection.
        m_lastError = q.lastError().text();
        d.rollback();
        if (debugLevel)
            qDebug().noquote() << "SQL ERROR:" << m_lastError << "\nSQL QUERY:" << q.lastQuery();
        return isDuplicate(q.lastError()) ? SaveResult::Duplicate : SaveResult::Failed;
    }
    int iid = currentIid;
    if (insert) {
        // The driver may report no insert id when the id was given explicitly; the one from the
        // record is then the right one.
        iid = q.lastInsertId().isValid() ? q.lastInsertId().toInt() : rec.iid;
    } else if (q.numRowsAffected() > 0) {
        TermSyncRepository sync;
        sync.setDatabase(d);
        if (!sync.addTermSyncInter(uint(iid), QLatin1Char('U'), QStringLiteral("inters"))) {
            m_lastError = QStringLiteral("term_sync");
            d.rollback();
            return SaveResult::Failed;
        }
    }
    // The commit is tried only after every assignment succeeded. It leaves m_lastError empty when
    // it fails, which is how the next line knows to ask the connection.
    if (!writeAssignments(iid, termChecks) || !d.commit()) {
        if (m_lastError.isEmpty())
            m_lastError = d.lastError().text();
        d.rollback();
        return SaveResult::Failed;
    }
    // The caller's id changes only after the commit, so a failed insert can be tried again as an
    // insert.
    currentIid = iid;
    return SaveResult::Saved;
}

IntersRepository::DeleteResult IntersRepository::remove(int iid)
{
    m_lastError.clear();
    QSqlQuery q(db());
    // Adds the recorded interruptions and the terminal assignments, so either kind of use blocks
    // the delete: 0 records and 2 assignments give 2. The id is bound once for each count.
    q.prepare(QStringLiteral("SELECT (SELECT COUNT(*) FROM inters_data WHERE iid = ?) + "
                             "(SELECT COUNT(*) FROM inters_term WHERE iid = ?)"));
    q.addBindValue(iid);
    q.addBindValue(iid);
    // A count that cannot be read refuses the delete as if the type were used.
    if (!q.exec()) {
        m_lastError = q.lastError().text();
        if (debugLevel)
            qDebug().noquote() << "Cannot execute query in DialogPrerus::on_butZmazat_clicked()\n" << m_lastError;
        return DeleteResult::Used;
    }
    if (!q.next()) {
        if (debugLevel)
            qDebug("Cannot next row in DialogPrerus::on_butZmazat_clicked()");
        return DeleteResult::Used;
    }
    const qint64 used = q.value(0).toLongLong();
    if (debugLevel)
        qDebug() << "Interuption used: " << used;
    if (used > 0)
        return DeleteResult::Used;
    QSqlQuery del(db());
    del.prepare(QStringLiteral("DELETE FROM inters WHERE iid = ?"));
    del.addBindValue(iid);
    if (!del.exec()) {
        m_lastError = del.lastError().text();
        qCritical().noquote() << "IntersRepository::remove() SQL ERROR:" << m_lastError;
        // The count covers two tables; a foreign key from another one shows up only here, by the
        // word "constraint" in the error text.
        return m_lastError.toLower().contains(QLatin1String("constraint")) ? DeleteResult::Referenced
                                                                          : DeleteResult::Failed;
    }
    return DeleteResult::Deleted;
}

// Runs on the program's own connection in one transaction, not through the command-line client:
// the client runs the script in autocommit, so one that stops after the DELETE leaves the built-in
// types deleted, and a default skipped for a taken shortcut is lost without a word.
bool IntersRepository::resetToDefaults(const QString &country, QString *message)
{
    // Returns false so that each error path can end in one `return fail(...)`; `message` may be
    // null.
    auto fail = [message](const QString &text) {
        if (message)
            *message = text;
        return false;
    };
    // The country is lowered to match the resource name: "SK" gives ":/sql/inters_sk.sql".
    const QString resource = QStringLiteral(":/sql/inters_%1.sql").arg(country.toLower());
    const QString script = SqlScript::readResource(resource);
    // Checked before anything is deleted, so a country without a script keeps its types.
    if (script.trimmed().isEmpty()) {
        qWarning().noquote() << "File" << resource << "is empty, or not exists!";
        return fail(tr("Predvolené prerušenia krajiny „%1“ nie sú k dispozícii.").arg(country));
    }
    if (debugLevel >= 2)
        qDebug().noquote() << "SQL DATA:" << script;

    QSqlDatabase d = db();
    if (!d.transaction())
        return fail(d.lastError().text());
    // With the checks off, MySQL neither refuses the DELETE because of referring rows nor cascades
    // to them, so they keep their ids and meet the new types under the same ones. The object lives
    // until the function returns, so the old setting comes back after the commit or rollback.
    ForeignKeyChecksOff checksOff(d);
    if (!checksOff.ok()) {
        d.rollback();
        return fail(checksOff.error());
    }
    QSqlQuery del(d);
    if (!del.exec(QStringLiteral("DELETE FROM inters WHERE iid < 16"))) {
        const QString error = del.lastError().text();
        d.rollback();
        return fail(error);
    }
    QString error;
    if (!SqlScript::exec(d, script, &error)) {
        d.rollback();
        return fail(error);
    }
    // INSERT IGNORE skips a default whose shortcut a type from 16 up holds; its warnings name it.
    QStringList skipped;
    // Must directly follow the script: the server keeps warnings only for the latest statement,
    // and another query here would replace them. If they cannot be read, the list stays empty and
    // the count below still decides.
    QSqlQuery warnings(d);
    if (warnings.exec(QStringLiteral("SHOW WARNINGS"))) {
        static const QRegularExpression dup(QStringLiteral("Duplicate entry '(.*)' for key"));
        while (warnings.next()) {
            // Column 2 is the message text. From "Duplicate entry 'OB' for key ..." the pattern
            // takes OB.
            const QRegularExpressionMatch m = dup.match(warnings.value(2).toString());
            if (m.hasMatch())
                skipped << m.captured(1);
        }
    }
    QSqlQuery count(d);
    if (!count.exec(QStringLiteral("SELECT COUNT(*) FROM inters WHERE iid BETWEEN 1 AND 15")) || !count.next()) {
        error = count.lastError().text();
        d.rollback();
        return fail(error);
    }
    // All 15 must be back. With 14 the deleted types are restored by the rollback, and the message
    // names the taken shortcuts when the warnings gave any.
    if (count.value(0).toInt() != 15) {
        d.rollback();
        qCritical().noquote() << "IntersRepository::resetToDefaults() - built-in types not restored, shortcuts taken:"
                              << skipped.join(QStringLiteral(", "));
        if (skipped.isEmpty())
            return fail(tr("Niektoré základné prerušenia sa nepodarilo obnoviť."));
        return fail(tr("Skratku %1 už používa iné prerušenie. Zmeňte ju a opakujte reset.")
                        .arg(skipped.join(QStringLiteral(", "))));
    }
    // The terminals keep their own copy of the types: unnotified, they would go on offering a
    // reset type under its old name and shortcut, and a passage chosen by it would carry a type
    // that now means something else.
    TermSyncRepository sync;
    sync.setDatabase(d);
    // The notices belong to the same transaction, so a failure at any id also takes back the reset
    // and the notices written before it.
    for (uint iid = 1; iid <= 15; ++iid) {
        if (!sync.addTermSyncInter(iid, QLatin1Char('U'), QStringLiteral("inters"))) {
            d.rollback();
            return fail(tr("Nepodarilo sa zapísať zmeny pre terminály."));
        }
    }
    if (!d.commit()) {
        error = d.lastError().text();
        d.rollback();
        return fail(error);
    }
    return true;
}

// Packs both choices into one byte: the type plus 1 in the low two bits, the segment from bit 4
// up. Type 1 and segment 2 give 16 * 2 + 1 + 1 = 34, and the largest code is 51. The added 1 keeps
// an allowed request apart from 0, which means not allowed. Indexes out of range are clamped, so
// type 5 is stored as 2.
quint8 IntersRepository::requestCode(bool allowed, int typeIndex, int segmentIndex)
{
    if (!allowed)
        return 0;
    return quint8(16 * qBound(0, segmentIndex, 3) + qBound(0, typeIndex, 2) + 1);
}

int IntersRepository::requestTypeIndex(quint8 code)
{
    // Undoes the added 1: for 34 the low bits are 2, so the index is 1. Code 0 gives index 0 as
    // well, so a caller has to test the code itself to see whether requests are allowed.
    const int t = code & 3;
    return t ? t - 1 : 0;
}

int IntersRepository::requestSegmentIndex(quint8 code)
{
    // For 34 the shift gives 2. The mask keeps the index within 0 to 3 even if higher bits are
    // set.
    return (code >> 4) & 3;
}
