#pragma once

#include "funds/fundsrecords.h"

#include <QList>
#include <QString>

class FundsRepository;

// Stores manual fund moves through the calculation plug-in's funds repository and keeps the
// month balances in step. No widgets: the funds tab and the web interface share it.
namespace FundsMoveWriter {

// Value of a move as typed and shown: unit 0 " HH:MM:SS" / "-HH:MM:SS", unit 1 hours,
// other units days, each as a decimal number.
QString valueText(qint32 value, int unit);
// The text back to the stored value; "," reads as "."; text that is no number gives 0.
qint32 valueFromText(const QString &text, int unit);

// Calculated moves and yearly annulments belong to the calculation: turned manual they
// would be counted twice (the next calculation of the day writes its move again beside the
// manual one; the year's restart has already dropped what an annulment records), so they are
// shown only.
bool isReadOnly(const FundMoveRecord &move);

// Adds the moves (type manual) after checking that no person's day is locked; nothing is
// written when one is. Returns an empty text on success, else the message for the user.
QString addMoves(FundsRepository *repository, const QList<FundMoveRecord> &moves);

// Replaces `old` by `edited` and rebuilds the balances of the old and the new (person, fund)
// from the earlier of the two days. Returns an empty text on success, else the message.
QString updateMove(FundsRepository *repository, const FundMoveRecord &old, FundMoveRecord edited);

} // namespace FundsMoveWriter
