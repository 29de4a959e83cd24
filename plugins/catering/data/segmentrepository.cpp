/*
 * Stores serving segments, one row of cat_segments each, over the connection passed to the
 * constructor. The add, update, delete and move methods run a single statement each and leave the
 * other rows as they are. saveSegment and removeSegment wrap their write and a renumbering of all
 * positions in a transaction, so the two succeed or fail together. A failed statement is passed to
 * CateringFailure with a message marked for translation, and the writing methods then return
 * false.
 */
#include "segmentrepository.h"

#include "cateringfailure.h"
#include "cateringpositions.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <QtDebug>

namespace {
// An invalid time becomes a NULL that still carries the time type. loadSegment reads such a NULL
// back as an invalid QTime, so an open start or stop survives a load and save.
QVariant timeValue(const QTime &t)
{
    return t.isValid() ? QVariant(t) : QVariant(QMetaType(QMetaType::QTime));
}
} // namespace

SegmentRepository::SegmentRepository(const QSqlDatabase &db, QObject *parent) : QObject(parent), m_db(db)
{
    // Registering the type under its name lets queued connections and by-name slot calls carry a
    // SegmentRecord.
    qRegisterMetaType<SegmentRecord>("SegmentRecord");
}

// Copies the row into m_kept field by field and returns a copy of that member. A NULL position is
// read as 0.
SegmentRecord SegmentRepository::loadSegment(uint segmentID)
{
    QSqlQuery q(m_db);
    q.prepare(QStringLiteral("SELECT segmentID, name, start, stop, position FROM cat_segments WHERE segmentID = :id"));
    q.bindValue(QStringLiteral(":id"), segmentID);
    if (q.exec() && q.next()) {
        m_kept.segmentID = q.value(QStringLiteral("segmentID")).toUInt();
        m_kept.name = q.value(QStringLiteral("name")).toString();
        m_kept.start = q.value(QStringLiteral("start")).toTime();
        m_kept.stop = q.value(QStringLiteral("stop")).toTime();
        m_kept.position = q.value(QStringLiteral("position")).toUInt();
    }
    // An ID without a row leaves no error on the query, so only a real SQL failure is reported
    // here.
    if (q.lastError().isValid())
        CateringFailure::report("SegmentRepository", "loading", q.lastError(), QT_TRANSLATE_NOOP("SegmentRepository", "Nepodarilo sa načítať typ výdaja!"));
    return m_kept;
}

// Stores the position exactly as given and shifts no other segment; the new ID is not handed back.
// Use saveSegment when the order must stay gapless or the ID is needed.
bool SegmentRepository::addSegment(const SegmentRecord &s)
{
    QSqlQuery q(m_db);
    q.prepare(QStringLiteral("INSERT INTO cat_segments (name, start, stop, position) VALUES (:name, :start, :stop, :position)"));
    q.bindValue(QStringLiteral(":name"), s.name);
    q.bindValue(QStringLiteral(":start"), timeValue(s.start));
    q.bindValue(QStringLiteral(":stop"), timeValue(s.stop));
    q.bindValue(QStringLiteral(":position"), s.position);
    if (q.exec())
        return true;
    CateringFailure::report("SegmentRepository", "adding", q.lastError(), QT_TRANSLATE_NOOP("SegmentRepository", "Nepodarilo sa pridať typ výdaja!"));
    return false;
}

// Success means that the statement ran: an ID that matches no row also gives true.
bool SegmentRepository::updateSegment(const SegmentRecord &s)
{
    QSqlQuery q(m_db);
    q.prepare(QStringLiteral("UPDATE cat_segments SET name=:name, start=:start, stop=:stop, position=:position WHERE segmentID=:segmentID"));
    q.bindValue(QStringLiteral(":name"), s.name);
    q.bindValue(QStringLiteral(":start"), timeValue(s.start));
    q.bindValue(QStringLiteral(":stop"), timeValue(s.stop));
    q.bindValue(QStringLiteral(":position"), s.position);
    q.bindValue(QStringLiteral(":segmentID"), s.segmentID);
    if (q.exec())
        return true;
    CateringFailure::report("SegmentRepository", "updating", q.lastError(), QT_TRANSLATE_NOOP("SegmentRepository", "Nepodarilo sa upraviť typ výdaja!"));
    return false;
}

// Leaves a gap in the positions: deleting the second of 1, 2, 3 leaves 1 and 3. removeSegment
// closes it.
bool SegmentRepository::deleteSegment(uint segmentID)
{
    qDebug() << "deleting segment with ID:" << segmentID;
    QSqlQuery q(m_db);
    q.prepare(QStringLiteral("DELETE FROM cat_segments WHERE segmentID=:segmentID"));
    q.bindValue(QStringLiteral(":segmentID"), segmentID);
    if (q.exec())
        return true;
    CateringFailure::report("SegmentRepository", "deleting", q.lastError(),
                            QT_TRANSLATE_NOOP("SegmentRepository", "Nepodarilo sa zmazať typ výdaja! Skúste najprv zmazať všetky priradené objednávateľné položky ku typu výdaja."));
    return false;
}

// Selects by position, not by ID, so whatever stands at pos moves and nothing makes room at
// newpos. Swapping 2 and 3 therefore takes a spare value: 2 to the spare, 3 to 2, the spare to 3.
bool SegmentRepository::moveSegment(uint pos, uint newpos)
{
    QSqlQuery q(m_db);
    q.prepare(QStringLiteral("UPDATE cat_segments SET position=:newposition WHERE position=:position"));
    q.bindValue(QStringLiteral(":newposition"), newpos);
    q.bindValue(QStringLiteral(":position"), pos);
    if (q.exec())
        return true;
    CateringFailure::report("SegmentRepository", "moving segment position", q.lastError(),
                            QT_TRANSLATE_NOOP("SegmentRepository", "Nepodarilo sa posunúť typ výdaja!"));
    return false;
}

// Inserts when the ID is 0, otherwise updates, then places the segment at the wanted position. The
// record gets its new ID and position only as part of a successful save. MySQL commits an open
// transaction when another starts, so do not call this inside one.
bool SegmentRepository::saveSegment(SegmentRecord &s, uint position)
{
    QString error;
    QSqlQuery q(m_db);
    // Remembered now because a successful insert fills s.segmentID, after which the record no
    // longer shows that it was new.
    const bool adding = s.segmentID == 0;
    bool ok = m_db.transaction();
    if (ok) {
        // Neither statement sets a real position: a new row starts with NULL and an existing one
        // keeps its old value until renumber assigns the final order.
        if (s.segmentID == 0)
            q.prepare(QStringLiteral("INSERT INTO cat_segments (name, start, stop, position) VALUES (:name, :start, :stop, NULL)"));
        else
            q.prepare(QStringLiteral("UPDATE cat_segments SET name=:name, start=:start, stop=:stop WHERE segmentID=:segmentID"));
        q.bindValue(QStringLiteral(":name"), s.name);
        q.bindValue(QStringLiteral(":start"), timeValue(s.start));
        q.bindValue(QStringLiteral(":stop"), timeValue(s.stop));
        // The INSERT has no :segmentID placeholder, so the ID is bound for an update only.
        if (s.segmentID)
            q.bindValue(QStringLiteral(":segmentID"), s.segmentID);
        ok = q.exec();
        if (!ok)
            error = q.lastError().text();
        else if (s.segmentID == 0)
            s.segmentID = q.lastInsertId().toUInt();
    }
    // Runs on the same connection, hence inside the transaction; a failure here also undoes the
    // insert or update above.
    if (ok)
        ok = CateringPositions::renumber(m_db, QStringLiteral("cat_segments"), QStringLiteral("segmentID"), s.segmentID, position, &error);
    if (ok && m_db.commit()) {
        s.position = position;
        return true;
    }
    // Reached by a failed statement, renumbering or commit alike. The inserted row is gone, so its
    // ID is cleared too; otherwise a second attempt would update a row that does not exist.
    m_db.rollback();
    if (adding)
        s.segmentID = 0;
    if (adding)
        CateringFailure::report("SegmentRepository", "adding", QSqlError(QString(), error),
                                QT_TRANSLATE_NOOP("SegmentRepository", "Nepodarilo sa pridať typ výdaja!"));
    else
        CateringFailure::report("SegmentRepository", "updating", QSqlError(QString(), error),
                                QT_TRANSLATE_NOOP("SegmentRepository", "Nepodarilo sa upraviť typ výdaja!"));
    return false;
}

// Deletes the row and closes the gap it leaves in one transaction, so positions 1, 2, 3 without
// the second become 1, 2.
bool SegmentRepository::removeSegment(uint segmentID)
{
    qDebug() << "deleting segment with ID:" << segmentID;
    QString error;
    QSqlQuery q(m_db);
    bool ok = m_db.transaction();
    if (ok) {
        q.prepare(QStringLiteral("DELETE FROM cat_segments WHERE segmentID=:segmentID"));
        q.bindValue(QStringLiteral(":segmentID"), segmentID);
        ok = q.exec();
        if (!ok)
            error = q.lastError().text();
    }
    // No segment has to be placed here, so both the ID and the target position are 0.
    if (ok)
        ok = CateringPositions::renumber(m_db, QStringLiteral("cat_segments"), QStringLiteral("segmentID"), 0, 0, &error);
    if (ok && m_db.commit())
        return true;
    m_db.rollback();
    CateringFailure::report("SegmentRepository", "deleting", QSqlError(QString(), error),
                            QT_TRANSLATE_NOOP("SegmentRepository", "Nepodarilo sa zmazať typ výdaja! Skúste najprv zmazať všetky priradené objednávateľné položky ku typu výdaja."));
    return false;
}
