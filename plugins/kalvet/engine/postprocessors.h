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
    void insertBreak(PersonCalcContext &context, qint64 begin, qint64 length);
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
