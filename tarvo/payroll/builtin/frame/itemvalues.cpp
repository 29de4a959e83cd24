#include "itemvalues.h"

#include "deprecatedpamexportsexec.h"

#include <QSqlError>
#include <QtDebug>

namespace ItemValues {

bool selectItem(DeprecatedPamExportsExec &x, const Item &item, int uid, const QString &order)
{
    const QString columns = item.kind == Item::Standby ? QStringLiteral("readBegin, readEnd") : QString::fromLatin1(item.column);
    QString sql = QStringLiteral("SELECT uid, at.date, %1 FROM atten at WHERE (at.date >= %2 AND at.date < %3) AND (%4) "
                                 "AND (ok > 0) AND (at.uid=%5)")
                      .arg(columns)
                      .arg(x.beginD)
                      .arg(x.endD)
                      .arg(QString::fromLatin1(item.condition))
                      .arg(uid);
    if (!order.isEmpty())
        sql += QStringLiteral(" ORDER BY ") + order;
    if (!x.exec(sql)) {
        qWarning().noquote() << x.query.lastError().text();
        return false;
    }
    return true;
}

double itemSeconds(DeprecatedPamExportsExec &x, const Item &item)
{
    switch (item.kind) {
    case Item::Standby:
        return double(standbySpan(x.query.value(1).toLongLong(), qint64(x.query.value(2).toDouble()), qint64(x.query.value(3).toDouble())));
    case Item::Absolute:
        return qAbs(x.query.value(2).toDouble());
    case Item::Plain:
        break;
    }
    return x.query.value(2).toDouble();
}

} // namespace ItemValues
