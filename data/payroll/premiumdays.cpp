#include "premiumdays.h"

#include "funds/premiumdayreader.h"
#include "tarvodbsettings.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QtDebug>

#include <memory>

namespace PremiumDays {

namespace {

bool groupsPlanEnabled(const QSqlDatabase &db)
{
    const QString v = TarvoDbSettings(db).variableGet(QStringLiteral("groupsPlanEnabled")).toString().trimmed();
    return v.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 || v.toLongLong() != 0;
}

} // namespace

bool read(const QSqlDatabase &db, const QList<uint> &uids, qint64 begin, qint64 end, Days &days)
{
    days.clear();
    if (end <= begin)
        return true;
    const bool groupsPlan = groupsPlanEnabled(db);
    const PremiumHours::Statements statements = [&db](const QString &sql) {
        auto q = std::make_shared<QSqlQuery>(db);
        q->prepare(sql);
        return q;
    };
    // Month by month, as the month record reads them, so that a day has the same hours here.
    const QDate firstDay = QDateTime::fromSecsSinceEpoch(begin).date();
    const QDate lastDay = QDateTime::fromSecsSinceEpoch(end - 1).date();
    for (const uint uid : uids) {
        if (uid == 0)
            continue;
        for (QDate month(firstDay.year(), firstDay.month(), 1); month <= lastDay; month = month.addMonths(1)) {
            QHash<qint64, qint64> hours;
            std::shared_ptr<QSqlQuery> failed;
            if (!PremiumHours::readMonth(statements, groupsPlan, uid, month, hours, &failed)) {
                qCritical().noquote() << "PremiumDays::read -" << failed->lastError().text();
                return false;
            }
            for (auto it = hours.cbegin(); it != hours.cend(); ++it)
                if (it.key() >= begin && it.key() < end)
                    days.insert({uid, it.key()}, it.value());
        }
    }
    return true;
}

} // namespace PremiumDays
