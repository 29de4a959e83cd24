#include "engine/personcalccontext.h"
#include "engine/kalvet.h"
void Kalvet::finalizeAttenRecord(PersonCalcContext &, AttenRecord &, const PlanRecord &, qint32) {}
