#include "engine/personcalccontext.h"
void PersonCalcContext::refreshShiftCandidates(qint64, quint32) {}
quint8 PersonCalcContext::recogniseShift(qint64, qint64, bool, qint64) const { return 1; }
ShiftRecord PersonCalcContext::shiftFromPassages(const QList<InterruptRecord> &, qint64) { return {}; }
void PersonCalcContext::fillPlans(const QList<InterruptRecord> &, qint64, qint64) {}
ShiftRecord PersonCalcContext::groupShift(quint8, int) const { return {}; }
