#pragma once

#include "engine/attenprocessor.h"

class AnnulOvertimePostprocessor : public IAttenRecordPostprocessor
{
public:
    void process(AttenRecord &record, PersonCalcContext &context) override;
};

class AutomaticAttendancePostprocessor : public IAttenRecordPostprocessor
{
public:
    void process(AttenRecord &record, PersonCalcContext &context) override;
};

class AttenLeavePostprocessor : public IAttenRecordPostprocessor
{
public:
    void process(AttenRecord &record, PersonCalcContext &context) override;
};

class AutoBreakPostprocessor : public IAttenRecordPostprocessor
{
public:
    void process(AttenRecord &record, PersonCalcContext &context) override;

private:
    // Inserts the break of `record`'s day; the work record it cuts is `*cutFrom`..`*cutEnd`
    // (both 0 when it cuts none).
    void insertBreak(PersonCalcContext &context, const AttenRecord &record, qint64 begin, qint64 length,
                     qint64 *cutFrom, qint64 *cutEnd);
    // The work record a break of the day lies in (both 0 when none).
    static void breakSpan(PersonCalcContext &context, qint64 begin, qint64 length, qint64 *cutFrom, qint64 *cutEnd);
    // A break is not worked: its night seconds come off the night work they were counted into.
    void takeBreakFromNight(PersonCalcContext &context, AttenRecord &record, const ShiftRecord &shift, qint64 begin,
                            qint64 length, qint64 cutFrom, qint64 cutEnd);
};

class FinalizeAttenRecordPostprocessor : public IAttenRecordPostprocessor
{
public:
    void process(AttenRecord &record, PersonCalcContext &context) override;

private:
    PersonCalcContext *m_context = nullptr;
};

class TimeShiftPostprocessor : public IAttenRecordPostprocessor
{
public:
    void process(AttenRecord &record, PersonCalcContext &context) override;

private:
    PersonCalcContext *m_context = nullptr;
    qint32 m_shift = 0;
    qint64 m_reference = 0;
};
