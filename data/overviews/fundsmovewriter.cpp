#include "fundsmovewriter.h"

#include "funds/fundsrepository.h"
#include "timehelpers.h"

#include <QCoreApplication>
#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>

namespace {
QString tr(const char *text)
{
    return QCoreApplication::translate("FundsMoveWriter", text);
}
// Drops the balances from the month of `from` on whose month has no move left, then lets the
// repository write the running sums again. Months are the server's conversion of the days, as
// the repository's own balance statements take them: the two must drop and write the same months.
void rebuildBalances(FundsRepository *repository, uint uid, uint fid, qint64 from)
{
    QSqlQuery q;
    q.prepare(QStringLiteral("DELETE FROM funds_status WHERE uid = ? AND fid = ? "
                             "AND month >= DATE_FORMAT(FROM_UNIXTIME(?), '%Y%m') AND month NOT IN "
                             "(SELECT DISTINCT DATE_FORMAT(FROM_UNIXTIME(day), '%Y%m') FROM funds_move "
                             "WHERE uid = ? AND fid = ?)"));
    q.addBindValue(uid);
    q.addBindValue(fid);
    q.addBindValue(from);
    q.addBindValue(uid);
    q.addBindValue(fid);
    if (!q.exec())
        qCritical().noquote() << "FundsMoveWriter - SQL ERROR: " + q.lastError().text();
    repository->updateFundStatus(uid, fid, from, 0);
}
} // namespace

namespace FundsMoveWriter {

QString valueText(qint32 value, int unit)
{
    switch (unit) {
    case 0: return (value < 0 ? QString() : QStringLiteral(" ")) + secsToTimeString(value, 3, false);
    case 1: return QString::number(value / 3600.0, 'g', 6);
    default: return QString::number(value / 100.0, 'g', 6);
    }
}

qint32 valueFromText(const QString &text, int unit)
{
    const QString t = QString(text).replace(QLatin1Char(','), QLatin1Char('.')).trimmed();
    if (unit == 0)
        return timeStringToSecs(t);
    const double number = t.toDouble(); // 0 when the text is no number
    return qint32(number * (unit == 1 ? 3600.0 : 100.0));
}

// The calculation and the yearly annulment rewrite only moves of their own type: one of theirs
// edited into a manual move was booked again beside it (the value counted twice).
bool isReadOnly(const FundMoveRecord &move)
{
    return move.locked != 0 || move.type == 0 || move.type == 2;
}

QString addMoves(FundsRepository *repository, const QList<FundMoveRecord> &moves)
{
    if (!repository)
        return tr("Fondy nie sú dostupné!");
    for (const FundMoveRecord &move : moves)
        if (!repository->canAddFundMove(move))
            return tr("Deň je uzamknutý, pohyb fondu nie je možné pridať!");
    for (FundMoveRecord move : moves) {
        move.type = 1;
        move.fmid = 0;
        move.locked = 0;
        if (repository->addFundMove(move, true) == 0)
            return tr("Pohyb fondu sa nepodarilo uložiť!");
    }
    return QString();
}

QString updateMove(FundsRepository *repository, const FundMoveRecord &old, FundMoveRecord edited)
{
    if (!repository)
        return tr("Fondy nie sú dostupné!");
    if (isReadOnly(old) || old.fmid == 0 || edited.fmid != old.fmid)
        return tr("Pohyb fondu nie je možné upraviť!");
    if (!repository->canAddFundMove(old) || !repository->canAddFundMove(edited))
        return tr("Deň je uzamknutý, pohyb fondu nie je možné upraviť!");
    edited.type = 1;
    edited.locked = 0;
    if (!repository->updateFundMove(edited))
        return tr("Pohyb fondu sa nepodarilo uložiť!");
    // The repository updates the new pair from the new day only and keeps balances of months
    // that no longer have a move: both pairs are rebuilt from the earlier day.
    const qint64 from = qMin(old.day, edited.day);
    rebuildBalances(repository, old.uid, old.fid, from);
    if (old.uid != edited.uid || old.fid != edited.fid)
        rebuildBalances(repository, edited.uid, edited.fid, from);
    return QString();
}

} // namespace FundsMoveWriter
