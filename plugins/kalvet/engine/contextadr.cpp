#include "engine/personcalccontext.h"
int PersonCalcContext::addAdr(quint32, quint32, qint64, qint64, quint32) { return -1; }
void PersonCalcContext::foldAdrIntoDay(AttenDataRecord &, AttenRecord &, bool, bool) {}
bool PersonCalcContext::closeAtPlannedEnd(int, qint64) { return false; }
RPPRecord PersonCalcContext::findIntervalRule(quint32, bool, qint64, qint64) const { return {}; }
RPPRecord PersonCalcContext::findTimeRule(quint32, bool, qint64) const { return {}; }
