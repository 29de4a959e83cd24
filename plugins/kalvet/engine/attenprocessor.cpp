#include "engine/attenprocessor.h"
#include "engine/etrancescalculator.h"
#include "engine/postprocessors.h"

AttenProcessor::AttenProcessor()
{
    m_calculators << new EtrancesCalculator;
    m_postprocessors << new AnnulOvertimePostprocessor << new AutomaticAttendancePostprocessor
                     << new AttenLeavePostprocessor << new AutoBreakPostprocessor
                     << new FinalizeAttenRecordPostprocessor << new TimeShiftPostprocessor;
}

AttenProcessor::~AttenProcessor()
{
    qDeleteAll(m_calculators);
    qDeleteAll(m_postprocessors);
}

void AttenProcessor::process(PersonCalcContext *) {}
