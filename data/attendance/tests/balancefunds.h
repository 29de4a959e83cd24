/*
 * Hands code that asks for a person's fund balance a number and a success flag set beforehand by
 * the test, while the other operations change nothing and return zero, false or an empty record.
 */
#pragma once

#include "funds/ifundsrepository.h"

// Funds repository of the attendance tests: answers the projected balance only.
class BalanceFunds : public IFundsRepository
{
public:
    int balance = 0;
    bool ok = true;
    int addFund(const FundRecord &) override { return 0; }
    bool updateFund(const FundRecord &) override { return false; }
    bool deleteFund(uint) override { return false; }
    FundRecord getFund(uint) override { return {}; }
    bool loadFunds(QMap<uint, FundRecord> &, const QString &) override { return false; }
    uint addFundMove(const FundMoveRecord &, bool) override { return 0; }
    bool updateFundMove(const FundMoveRecord &) override { return false; }
    bool deleteFundMove(uint, uint, int, uchar) override { return false; }
    int setFundStatus(const FundStatusRecord &) override { return 0; }
    int annulFunds(const QDate &) override { return 0; }
    // Ignores the person and fund asked for; with `ok` false it still writes `balance`, so the
    // failure shows in the return value alone.
    bool getFundStatus4AttenData(const QList<QVariant> &, uint, int &value) override
    {
        value = balance;
        return ok;
    }
};
