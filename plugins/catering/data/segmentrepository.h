/*
 * Offers single-statement edits of a segment beside the two transactional ones, all on one
 * connection.
 */
#pragma once

#include "cateringrecords.h"

#include <QObject>
#include <QSqlDatabase>

// Serving segments (cat_segments). saveSegment and removeSegment keep the positions 1..n in
// one transaction.
class SegmentRepository : public QObject
{
    Q_OBJECT
public:
    explicit SegmentRepository(const QSqlDatabase &db, QObject *parent = nullptr);

public slots:
    SegmentRecord loadSegment(uint segmentID);
    bool addSegment(const SegmentRecord &segment);
    bool updateSegment(const SegmentRecord &segment);
    bool deleteSegment(uint segmentID);
    bool moveSegment(uint pos, uint newpos);
    // Fills in the ID of a new segment; on failure that ID is 0 again.
    bool saveSegment(SegmentRecord &segment, uint position);
    bool removeSegment(uint segmentID);

private:
    QSqlDatabase m_db;
    // Overwritten only when loadSegment finds a row.
    SegmentRecord m_kept;
};
