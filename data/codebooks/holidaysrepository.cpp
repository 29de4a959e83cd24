#include "holidaysrepository.h"

#include "processglobals.h"
#include "timehelpers.h"

#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtDebug>

HolidaysModel::HolidaysModel(QObject *parent) : QSqlQueryModel(parent) {}

void HolidaysModel::refresh()
{
    QSqlQuery q;
    q.prepare(QStringLiteral("SELECT h.hid, h.date, h.freeDay, r.name AS region, h.name, h.localName FROM holidays h "
                             "LEFT JOIN regions r ON r.rid = h.rid WHERE h.country = ? ORDER BY h.date"));
    q.addBindValue(countryCode);
    q.exec();
    setQuery(std::move(q));
    if (lastError().isValid())
        qCritical().noquote() << "HolidaysModel::refresh() - SQL ERROR:" << lastError().text();
    const QStringList headers = {tr("ID"), tr("Dátum"), tr("Voľný deň"), tr("Región"), tr("Názov"), tr("Medzinárodný názov")};
    for (int c = 0; c < headers.size(); ++c)
        setHeaderData(c, Qt::Horizontal, headers.at(c));
    QSet<QString> regions;
    for (int r = 0; r < rowCount(); ++r)
        regions.insert(record(r).value(QStringLiteral("region")).toString());
    m_multipleRegions = regions.size() > 1;
}

QVariant HolidaysModel::data(const QModelIndex &index, int role) const
{
    const int c = index.column();
    if (c == 1 && (role == Qt::DisplayRole || role == Qt::EditRole))
        return tsToDateString(QSqlQueryModel::data(index, Qt::EditRole).toUInt());
    if (c == 2 && role == Qt::DisplayRole)
        return QSqlQueryModel::data(index, Qt::EditRole).toBool() ? tr("áno") : tr("nie");
    if (role == Qt::TextAlignmentRole) {
        if (c == 1)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        if (c >= 2 && c <= 4)
            return int(Qt::AlignHCenter | Qt::AlignVCenter);
    }
    return QSqlQueryModel::data(index, role);
}

bool HolidaysRepository::load(int hid, HolidayRecord *out) const
{
    QSqlQuery q;
    q.prepare(QStringLiteral("SELECT h.*, r.name AS region FROM holidays h LEFT JOIN regions r ON r.rid = h.rid "
                             "WHERE h.hid = ?"));
    q.addBindValue(hid);
    if (!q.exec()) {
        qCritical().noquote() << "DialogHoliday::initGUI() chyba pri q.exec():" << q.lastError().text();
        return false;
    }
    if (!q.next()) {
        qCritical().noquote() << "DialogHoliday::initGUI() chyba pri q.next():" << q.lastError().text();
        return false;
    }
    out->hid = q.value(QStringLiteral("hid")).toInt();
    out->date = QDateTime::fromSecsSinceEpoch(q.value(QStringLiteral("date")).toLongLong());
    out->name = q.value(QStringLiteral("name")).toString();
    out->localName = q.value(QStringLiteral("localName")).toString();
    out->freeDay = q.value(QStringLiteral("freeDay")).toBool();
    out->rid = q.value(QStringLiteral("rid")).toUInt();
    out->region = q.value(QStringLiteral("region")).toString();
    return true;
}

qint64 HolidaysRepository::useCount(int hid, QString *error) const
{
    QSqlQuery q;
    q.prepare(QStringLiteral("SELECT COUNT(*) AS used FROM atten WHERE hid = ?"));
    q.addBindValue(hid);
    if (!q.exec() || !q.next()) {
        if (error)
            *error = q.lastError().text();
        return -1;
    }
    return q.value(QStringLiteral("used")).toLongLong();
}

HolidaysRepository::Result HolidaysRepository::save(HolidayRecord &rec)
{
    m_lastError.clear();
    QSqlQuery q;
    if (rec.hid < 0)
        q.prepare(QStringLiteral("INSERT INTO holidays (date, name, localName, freeDay, rid) VALUES (?, ?, ?, ?, ?)"));
    else
        q.prepare(QStringLiteral("UPDATE holidays SET date = ?, name = ?, localName = ?, freeDay = ?, rid = ? "
                                 "WHERE hid = ?"));
    q.addBindValue(rec.date.toSecsSinceEpoch());
    q.addBindValue(rec.name);
    q.addBindValue(rec.localName.isNull() ? QString(QLatin1String("")) : rec.localName);
    q.addBindValue(rec.freeDay ? 1 : 0);
    q.addBindValue(rec.rid);
    if (rec.hid >= 0)
        q.addBindValue(rec.hid);
    if (!q.exec()) {
        m_lastError = q.lastError().text();
        qCritical("DialogHoliday::on_butUlozit_clicked() -  SQL ERROR: %s", qPrintable(m_lastError));
        if (Tarvo::debugLevel())
            qDebug().noquote() << "SQL:" << q.lastQuery();
        return m_lastError.toLower().contains(QLatin1String("duplicate")) ? Result::Duplicate : Result::Failed;
    }
    if (rec.hid < 0) {
        rec.hid = q.lastInsertId().toInt();
        return Result::Ok;
    }
    // The server counts changed rows: none is also an unchanged save. The row must still be there.
    if (q.numRowsAffected() == 0) {
        QSqlQuery exists;
        exists.prepare(QStringLiteral("SELECT COUNT(*) FROM holidays WHERE hid = ?"));
        exists.addBindValue(rec.hid);
        if (!exists.exec() || !exists.next()) {
            m_lastError = exists.lastError().text();
            qCritical("DialogHoliday::on_butUlozit_clicked() -  SQL ERROR: %s", qPrintable(m_lastError));
            return Result::Failed;
        }
        if (exists.value(0).toLongLong() == 0) {
            m_lastError = QStringLiteral("holiday %1 not found").arg(rec.hid);
            qWarning("DialogHoliday::on_butUlozit_clicked() - %s", qPrintable(m_lastError));
            return Result::Failed;
        }
    }
    return Result::Ok;
}

HolidaysRepository::Result HolidaysRepository::remove(int hid)
{
    m_lastError.clear();
    // A count that cannot be read refuses the delete as if the holiday were used.
    QString error;
    const qint64 used = useCount(hid, &error);
    if (used < 0 && Tarvo::debugLevel())
        qDebug().noquote() << "DialogHoliday::on_butZmazat_clicked() - check hid dependency failed:" << error;
    if (used != 0)
        return Result::Used;
    QSqlQuery q;
    q.prepare(QStringLiteral("DELETE FROM holidays WHERE hid = ?"));
    q.addBindValue(hid);
    if (!q.exec()) {
        m_lastError = q.lastError().text();
        qWarning("DialogHoliday::on_butZmazat_clicked() :: error DELETE FROM holidays");
        return Result::Failed;
    }
    return Result::Ok;
}
