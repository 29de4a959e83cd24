/*
 * Pure virtual access to funds, their moves and statuses, which lets a caller holding just a
 * QObject reach the implementation through qobject_cast.
 */
#pragma once

#include <QDate>
#include <QList>
#include <QMap>
#include <QObject>
#include <QVariant>

#include "funds/fundsrecords.h"

// Fund definitions, fund moves and fund statuses.
class IFundsRepository
{
public:
    virtual int addFund(const FundRecord &fund) = 0;
    virtual bool updateFund(const FundRecord &fund) = 0;
    virtual bool deleteFund(uint fid) = 0;
    virtual FundRecord getFund(uint fid) = 0;
    virtual bool loadFunds(QMap<uint, FundRecord> &funds, const QString &excludeIids) = 0;
    virtual uint addFundMove(const FundMoveRecord &move, bool updateStatus) = 0;
    virtual bool updateFundMove(const FundMoveRecord &move) = 0;
    // The move is addressed by person, fund, day and type together, not by a row id.
    virtual bool deleteFundMove(uint uid, uint fid, int day, uchar type) = 0;
    virtual int setFundStatus(const FundStatusRecord &status) = 0;
    virtual int annulFunds(const QDate &date) = 0;
    virtual bool getFundStatus4AttenData(const QList<QVariant> &data, uint month, int &balance) = 0;

protected:
    // Protected and not virtual, so deleting through an interface pointer does not compile; the
    // owner destroys the object as a QObject or by its own class.
    ~IFundsRepository() = default;
};

#define IFundsRepository_iid "IFundsRepository"
// qobject_cast matches on this string; the declaration must come before a class names the
// interface in Q_INTERFACES.
Q_DECLARE_INTERFACE(IFundsRepository, IFundsRepository_iid)
