#include "engine/postprocessors.h"
#include "engine/personcalccontext.h"
void AnnulOvertimePostprocessor::process(AttenRecord &, PersonCalcContext &) {}
void AutomaticAttendancePostprocessor::process(AttenRecord &, PersonCalcContext &) {}
void AttenLeavePostprocessor::process(AttenRecord &, PersonCalcContext &) {}
void AutoBreakPostprocessor::process(AttenRecord &, PersonCalcContext &) {}
void AutoBreakPostprocessor::insertBreak(PersonCalcContext &, qint64, qint64) {}
void FinalizeAttenRecordPostprocessor::process(AttenRecord &, PersonCalcContext &) {}
void TimeShiftPostprocessor::process(AttenRecord &, PersonCalcContext &) {}
