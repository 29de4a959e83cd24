/*
 * Lists one person's photos with their sample state and writes the user's choice back to `faces`.
 * refresh() loads three parallel lists, indexed by the same row, from which data() serves the
 * view. markRemoved() only remembers a passage id; the table changes in savePhotoDataToFaces().
 * The row flags come from the database alone, so refresh() must follow a save before the states
 * are read or saved again.
 */
#include "enrollpeoplemodel.h"

#include "facestate.h"
#include "peoplelinks.h"
#include "processglobals.h"
#include "timehelpers.h"

#include <QBrush>
#include <QPixmap>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariantList>
#include <QtDebug>

EnrollPeopleModel::EnrollPeopleModel(uint uid, QObject *parent) : QAbstractListModel(parent), m_uid(uid)
{
    // The keys must equal the strings stateOf() returns, since data() looks the background colour
    // up by them.
    m_legend.insert(QStringLiteral("new"), {tr("nieje vzorová"), QColor(Qt::transparent)});
    m_legend.insert(QStringLiteral("writed"), {tr("vzorová, čaká na spracovanie"), QColor(QStringLiteral("#ffffda"))});
    m_legend.insert(QStringLiteral("prepared"), {tr("vzorová, pripravená"), QColor(QStringLiteral("#daffda"))});
    m_legend.insert(QStringLiteral("removed"), {tr("vyradiť"), QColor(QStringLiteral("#ffdada"))});
}

void EnrollPeopleModel::refresh()
{
    // The lists are emptied inside the reset, so a failed query leaves an empty model; each way
    // out must call endResetModel().
    beginResetModel();
    m_icons.clear();
    m_rows.clear();
    m_faces.clear();
    QSqlQuery q;
    q.setForwardOnly(true);
    // A photo without a sample still gets a row through the LEFT JOIN, with isWrited 0 and NULL
    // data. arg() fills the lowest-numbered marker first, so the uid goes to %1 although it stands
    // last in the text.
    if (!q.exec(QStringLiteral("SELECT d.id, d.photo, d.date, d.face,  IF(f.id IS NULL, 0, 1) isWrited, d.uid, f.data FROM "
                               "inters_data d LEFT JOIN faces f ON f.refId = d.id WHERE d.photo IS NOT NULL AND (d.face=%2 OR "
                               "d.face=%3) AND d.uid=%1 ORDER BY d.date").arg(m_uid).arg(int(FS_FACE)).arg(int(FS_MATCH)))) {
        qCritical().noquote() << q.lastError().text();
        endResetModel();
        return;
    }
    while (q.next()) {
        QPixmap p;
        p.loadFromData(q.value(1).toByteArray());
        // An icon, a face and a row are appended in every pass, even when the photo can't be
        // decoded; skipping one would shift the lists against each other.
        m_icons << QIcon(p);
        const QByteArray face = q.value(6).toByteArray();
        m_faces << face;
        Row r;
        r.id = q.value(0).toUInt();
        r.date = q.value(2).toUInt();
        r.face = q.value(3).toInt();
        r.isWrited = q.value(4).toBool();
        r.uid = q.value(5).toUInt();
        // A sample row whose data is still empty counts as written but not prepared.
        r.isPrepared = face.size() > 0;
        m_rows << r;
    }
    endResetModel();
}

int EnrollPeopleModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows.size();
}

QString EnrollPeopleModel::stateOf(int row) const
{
    // The exclusion mark wins over the stored state, so a prepared sample marked for removal shows
    // as "removed". The row must be in range, which data() checks before calling.
    if (isMarkedRemoved(row))
        return QStringLiteral("removed");
    const Row &r = m_rows.at(row);
    if (!r.isWrited)
        return QStringLiteral("new");
    return r.isPrepared ? QStringLiteral("prepared") : QStringLiteral("writed");
}

QVariant EnrollPeopleModel::data(const QModelIndex &index, int role) const
{
    const int row = index.row();
    if (!index.isValid() || row >= m_rows.size())
        return QVariant();
    switch (role) {
    case Qt::DisplayRole: return tsToDateTimeString(m_rows.at(row).date);
    case Qt::DecorationRole: return m_icons.at(row);
    case Qt::BackgroundRole: return QBrush(m_legend.value(stateOf(row)).second);
    case Qt::ToolTipRole:
        if (m_faces.at(row).isEmpty())
            return QString();
        // The stored face bytes are embedded in the tooltip as base64, so no temporary file is
        // needed.
        return QStringLiteral("<html><body><img style=\"margin-top: 5px\" src=\"data:image/jpeg;base64,%1\"/></body></html>")
            .arg(QString::fromLatin1(m_faces.at(row).toBase64()));
    default: return QVariant();
    }
}

bool EnrollPeopleModel::markRemoved(int row)
{
    if (row < 0 || row >= m_rows.size())
        return false;
    // The mark is kept by passage id, not by row, so it still fits after a reload reorders the
    // rows. The reset makes views fetch the new colour, but also drops their selection. Marking a
    // row twice changes nothing and returns true.
    beginResetModel();
    m_excluded.insert(m_rows.at(row).id);
    endResetModel();
    return true;
}

bool EnrollPeopleModel::isMarkedRemoved(int row) const
{
    return row >= 0 && row < m_rows.size() && m_excluded.contains(m_rows.at(row).id);
}

int EnrollPeopleModel::notWrittenCount() const
{
    // Counts the rows a save would insert: of 5 photos with 2 written and 1 of the others marked,
    // it gives 2.
    int n = 0;
    for (int r = 0; r < m_rows.size(); ++r)
        if (!m_rows.at(r).isWrited && !isMarkedRemoved(r))
            ++n;
    return n;
}

QPixmap EnrollPeopleModel::photoPixmap(const QModelIndex &index) const
{
    if (!index.isValid() || index.row() >= m_icons.size())
        return QPixmap();
    // 120 x 160 is an upper bound: QIcon scales a larger photo down but doesn't enlarge a smaller
    // one.
    return m_icons.at(index.row()).pixmap(120, 160);
}

bool EnrollPeopleModel::savePhotoDataToFaces()
{
    QStringList removed;
    QVariantList uids, refs;
    for (int r = 0; r < m_rows.size(); ++r) {
        const Row &row = m_rows.at(r);
        // The mark is tested first, so a marked photo is never inserted. If it had no sample yet,
        // its id still joins the DELETE and simply matches nothing.
        if (isMarkedRemoved(r)) {
            removed << QString::number(row.id);
        } else if (!row.isWrited) {
            uids << row.uid;
            refs << row.id;
        }
    }
    // One transaction: a failed insert after the removals was reported as saved samples.
    return PeopleLinks::inTransaction([&](QSqlDatabase db) {
        QSqlQuery q(db);
        if (!removed.isEmpty()) {
            if (!q.exec(QStringLiteral("DELETE FROM faces WHERE refId IN(%1)").arg(removed.join(QLatin1Char(','))))) {
                qCritical().noquote() << "EnrollPeopleModel::savePhotoDataToFaces() ::: error exec DELETE:" << q.lastError().text();
                return false;
            }
            if (Tarvo::debugLevel())
                qInfo().noquote() << "EnrollPeopleModel::savePhotoDataToFaces() - removed:" << q.numRowsAffected();
        }
        if (!uids.isEmpty()) {
            if (!q.prepare(QStringLiteral("INSERT INTO faces (uid, refId) VALUES(?, ?);")))
                qWarning().noquote() << "EnrollPeopleModel::savePhotoDataToFaces() ::: error prepare:" << q.lastError().text();
            // execBatch() takes one list per placeholder and pairs them by position: uids 7, 7
            // with refs 31, 35 insert (7, 31) and (7, 35). Both lists must therefore grow
            // together.
            q.addBindValue(uids);
            q.addBindValue(refs);
            if (!q.execBatch()) {
                qCritical().noquote() << "EnrollPeopleModel::savePhotoDataToFaces() ::: error exec INSERT:" << q.lastError().text();
                return false;
            }
            if (Tarvo::debugLevel())
                qInfo().noquote() << "EnrollPeopleModel::savePhotoDataToFaces() - added:" << q.numRowsAffected();
        }
        // With nothing to delete or insert, the body succeeds without running a statement.
        return true;
    });
}
