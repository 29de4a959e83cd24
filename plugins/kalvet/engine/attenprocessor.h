/*
 * Calculates one person's attendance in a fixed order: preparation, calculators, then the
 * postprocessors over the days by ascending date, because the running balance passes from one day
 * to the next.
 */
#pragma once

#include "records.h"

class PersonCalcContext;

class ICalculator
{
public:
    virtual ~ICalculator() = default;
    virtual void calculate(PersonCalcContext &context) = 0;
};

class IAttenRecordPostprocessor
{
public:
    virtual ~IAttenRecordPostprocessor() = default;
    virtual void process(AttenRecord &record, PersonCalcContext &context) = 0;
};

class IAttendanceProcessor
{
public:
    virtual ~IAttendanceProcessor() = default;
    virtual void process(PersonCalcContext *context) = 0;
};

// Runs the entries calculator and the day-record postprocessors over one person.
class AttenProcessor : public IAttendanceProcessor
{
public:
    AttenProcessor();
    ~AttenProcessor() override;
    void process(PersonCalcContext *context) override;

    qint32 allDayRefFund = 0;
    ShiftRecord defaultShift;

private:
    // Must precede the calculators, as it clears the context's per-run sums and indexes.
    void prepare(PersonCalcContext &ctx);
    quint8 m_debugLevel = 0;
    PersonCalcContext *m_context = nullptr;
    QList<ICalculator *> m_calculators;
    // Owned here and run in list order on each open day.
    QList<IAttenRecordPostprocessor *> m_postprocessors;
    // Also run alone on locked days; deleted through the list, so never separately.
    IAttenRecordPostprocessor *m_breaks = nullptr; // the automatic break, one of m_postprocessors
};
