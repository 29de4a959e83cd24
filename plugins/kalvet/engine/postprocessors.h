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
    // The work record a break cuts: its span (both 0 when none) and the day it was counted into.
    struct Cut {
        qint64 from = 0;
        qint64 end = 0;
        qint64 day = 0;
    };
    // Inserts the break of `record`'s day, cutting the work record it lies in.
    void insertBreak(PersonCalcContext &context, const AttenRecord &record, qint64 begin, qint64 length, Cut *cut);
    // The work record a break of the day lies in.
    static void breakSpan(PersonCalcContext &context, qint64 begin, qint64 length, Cut *cut);
    // A break is not worked: its night seconds come off the night work they were counted into.
    void takeBreakFromNight(PersonCalcContext &context, AttenRecord &record, const ShiftRecord &shift, qint64 begin,
                            qint64 length, const Cut &cut);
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
