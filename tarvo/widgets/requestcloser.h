#pragma once

#include "fundcheck.h"

#include <QChar>
#include <QCoreApplication>

class FundsRepository;
class IFundsRepository;
class QWidget;
class RequestsRepository;
struct RequestRecord;

// Approves ('A'), denies ('D') or cancels ('S') one request as an administrator: checks the
// record and its state, collects the statement and the e-mail list in the close dialog, keeps
// a fund that may not go negative from doing so, asks for confirmation and closes the request
// through the repository. Every outcome is told in a message box.
class RequestCloser
{
    Q_DECLARE_TR_FUNCTIONS(RequestCloser)
public:
    // Where the places that close requests differ.
    struct Options
    {
        bool confirmFirst = false;    // ask for confirmation before the close dialog, not after it
        bool cancelClosed = true;     // a request that is no longer new may still be cancelled
        bool prefillStatement = true; // the dialog starts with the request's stored statement
    };
    enum Result {
        Abandoned, // the user stepped back, or the fund refused an approval
        Refused,   // the record is invalid or no longer new: the shown list is out of date
        Closed,
        Failed     // the repository could not close it
    };
    // Texts of the boxes that report a fund check.
    struct FundTexts
    {
        QString title;
        QString failed;
        QString negative;
    };

    // `funds` may be null: a fund check then fails. Boxes and dialogs get `parent`. The
    // program's FundsRepository reads the funds afresh before each check (FundCheck::prepare).
    RequestCloser(RequestsRepository *requests, IFundsRepository *funds, QWidget *parent);
    RequestCloser(RequestsRepository *requests, FundsRepository *funds, QWidget *parent);

    Result close(quint32 rid, QChar act, quint32 aid, const Options &options);
    // After a close that wrote or removed the request's interruptions: its person and the
    // first day to recalculate from; 0 otherwise.
    quint32 changedUid() const { return m_changedUid; }
    quint32 changedFrom() const { return m_changedFrom; }

    // The balance of the request's fund in December of its end year, when the fund may not go
    // negative (Allowed without asking otherwise).
    FundCheck::Result checkFund(const RequestRecord &rec);
    // The same; a failed check or a negative balance is reported with `texts`.
    FundCheck::Result checkFund(const RequestRecord &rec, const FundTexts &texts);

private:
    RequestsRepository *m_requests;
    IFundsRepository *m_funds;
    QWidget *m_parent;
    quint32 m_changedUid = 0;
    quint32 m_changedFrom = 0;
};
