#pragma once

// A digest of everything a calculation writes, to compare two runs (or two versions) of a
// benchmark: the rows of the result tables in key order, without row ids and time stamps.

#include <QCryptographicHash>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>

namespace BenchDigest {

inline QByteArray resultDigest(const QSqlDatabase &db)
{
    static const QList<QPair<const char *, const char *>> tables = {
        {"atten", "uid, `date`"},
        {"atten_data", "uid, `from`, iid, duration"},
        {"atten_month", "uid, month"},
        {"groups_month", "uid, month"},
        {"funds_move", "uid, fid, day, type"},
        {"funds_status", "uid, fid, month"},
        {"plan", "uid, day, id"},
        {"people", "uid"},
    };
    // The calendar-day hours have a digest of their own (premiumDigest), so that this one
    // compares with builds that did not store them.
    static const QStringList volatileColumns = {"id", "fmid", "created", "edited", "lct", "calc", "premiumWork"};
    QCryptographicHash hash(QCryptographicHash::Md5);
    for (const auto &t : tables) {
        QSqlQuery q(db);
        q.setForwardOnly(true);
        if (!q.exec(QStringLiteral("SELECT * FROM %1 ORDER BY %2").arg(QLatin1String(t.first), QLatin1String(t.second))))
            return QByteArray("error: ") + t.first;
        const QSqlRecord rec = q.record();
        QList<int> keep;
        for (int i = 0; i < rec.count(); ++i)
            if (!volatileColumns.contains(rec.fieldName(i)))
                keep << i;
        hash.addData(t.first);
        while (q.next()) {
            QStringList row;
            for (int i : keep)
                row << (q.isNull(i) ? QStringLiteral("\\N") : q.value(i).toString());
            hash.addData(row.join(QLatin1Char('|')).toUtf8());
            hash.addData("\n");
        }
    }
    return hash.result().toHex();
}

// The stored holiday, Saturday and Sunday hours of the days where they differ from the work,
// as lines "uid|date|hours" in key order.
inline QByteArray premiumDigest(const QSqlDatabase &db)
{
    QCryptographicHash hash(QCryptographicHash::Md5);
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT uid, `date`, premiumWork FROM atten WHERE premiumWork IS NOT NULL ORDER BY uid, `date`")))
        return QByteArray("error: atten");
    while (q.next())
        hash.addData(q.value(0).toByteArray() + '|' + q.value(1).toByteArray() + '|' + q.value(2).toByteArray() + '\n');
    return hash.result().toHex();
}

} // namespace BenchDigest
