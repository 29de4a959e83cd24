/*
 * Takes one request from its stored record to a decided one, reporting each refusal or failure on
 * the way. close() reads the record, runs the checks that need no input, collects the statement,
 * checks the fund for an approval and only then calls closeRequest(), the one step that stores the
 * decision. Each earlier exit therefore leaves the request as it was. The person and day to
 * recalculate from stay readable until the next close() clears them.
 */
#include "requestcloser.h"

#include "dbhelper.h"
#include "dialogcloserequest.h"
#include "funds/fundsrepository.h"
#include "requestsrepository.h"
#include "timehelpers.h"
#include "uiservices.h"

#include <QDateTime>

// The pointers are kept and never deleted here, so the repositories and the parent must outlive
// this object.
RequestCloser::RequestCloser(RequestsRepository *requests, IFundsRepository *funds, QWidget *parent)
    : m_requests(requests), m_funds(funds), m_parent(parent)
{
}

// Converting to IFundsRepository needs the full FundsRepository type, which the header only
// forward-declares.
RequestCloser::RequestCloser(RequestsRepository *requests, FundsRepository *funds, QWidget *parent)
    : m_requests(requests), m_funds(funds), m_parent(parent)
{
}

RequestCloser::Result RequestCloser::close(quint32 rid, QChar act, quint32 aid, const Options &options)
{
    const QString verb = DialogCloseRequest::verb(act);
    const QString title = tr("%1 žiadanku").arg(verb);
    const QString lower = verb.toLower();
    // Cleared before the first return, so a refused or abandoned close does not report the person
    // of the previous one.
    m_changedUid = 0;
    m_changedFrom = 0;

    const RequestRecord rec = m_requests->getRequest(rid);
    // A zero id or start counts as no usable record; a request with equal start and end passes.
    if (rec.uid == 0 || rec.iid == 0 || rec.from == 0 || rec.to < rec.from) {
        UiServices::critical(m_parent, title, tr("Žiadanku nieje možné %1 - neplatný záznam!").arg(lower));
        return Refused;
    }
    // Status 'N' lets each action through. Another status passes only for 'S' with cancelClosed:
    // with status 'A', 'S' goes on and 'D' is refused.
    if (rec.status != QLatin1Char('N') && !(options.cancelClosed && act == QLatin1Char('S'))) {
        UiServices::warning(m_parent, title, tr("Žiadanku nieje možné %1 - už je uzavretá!").arg(lower));
        return Refused;
    }
    // Who may decide, before anything is asked; the repository holds the rule when it writes.
    const QString refusal = m_requests->decisionRefusal(rec, aid, act, true);
    if (!refusal.isEmpty()) {
        UiServices::warning(m_parent, title, tr("Žiadanku nieje možné %1!\n\n%2").arg(lower, refusal));
        return Refused;
    }
    // A decision in a locked month wrote into it: refused, with the day, before anything is asked.
    const qint64 locked = m_requests->firstLockedDay(rec.uid, rec.from, rec.to, rec.rid);
    // Three outcomes: 0 means no locked day, a negative value that the check itself failed, a
    // positive one is the locked day's timestamp. A failed check refuses too, rather than risk a
    // locked month.
    if (locked != 0) {
        if (locked < 0)
            UiServices::critical(m_parent, title, tr("Nepodarilo sa overiť, či sú dni žiadanky uzamknuté, žiadanka nebola zmenená!"));
        else
            UiServices::warning(m_parent, title,
                                tr("Žiadanku nieje možné %1 - deň %2 je uzamknutý!\n\nŽiadanku uzavrite po odomknutí "
                                   "dochádzky v uzávierke.")
                                    .arg(lower, tsToDateString(quint32(locked))));
        return Refused;
    }
    // Used at one of two places, before the dialog or after the fund check, so the user is asked
    // once. No is passed as the default button.
    const auto confirmed = [&] {
        return UiServices::instance()->message(m_parent, QMessageBox::Warning, title,
                                               tr("Naozaj si prajete %1 žiadanku?\n\nTáto operácia je nevratná!").arg(lower),
                                               QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
               == QMessageBox::Yes;
    };
    if (options.confirmFirst && !confirmed())
        return Abandoned;

    QString statement, emails;
    {
        // The dialog lives only in this block; its texts are copied out and it is destroyed before
        // the later boxes open.
        DialogCloseRequest dialog(act, m_parent);
        dialog.setEmails(m_requests->getMailRecipients(rec, true).join(QLatin1Char(',')));
        if (options.prefillStatement)
            dialog.setStatement(rec.statement);
        // A missing statement reopens the same dialog object, not a new one that would start again
        // from the prefilled values.
        for (;;) {
            if (dialog.exec() != QDialog::Accepted)
                return Abandoned;
            statement = dialog.statement();
            emails = dialog.emails();
            // A statement is optional only for an approval.
            if (!statement.isEmpty() || act == QLatin1Char('A'))
                break;
            UiServices::warning(m_parent, title, tr("Žiadanku nieje možné %1 bez vyjadrenia!").arg(lower));
        }
    }
    // Only an approval is held back by the fund. A failed check stops it just like a negative
    // balance; checkFund() has already shown the box, so nothing more is said here.
    if (act == QLatin1Char('A')
        && checkFund(rec, {tr("Potvrdenie žiadanky"),
                           tr("Overenie záporného stavu fondu zlyhalo - žiadanka nebola potvrdená!"),
                           tr("Žiadanka nemôže byť potvrdená  - stav fondu nemôže byť záporný!")})
               != FundCheck::Allowed)
        return Abandoned;
    if (!options.confirmFirst && !confirmed())
        return Abandoned;

    QString msg;
    if (!m_requests->closeRequest(rec.rid, aid, act, statement, true, true, emails, &msg)) {
        UiServices::critical(m_parent, title, tr("Žiadanku sa nepodarilo %1!\n%2").arg(lower, msg));
        return Failed;
    }
    // Approving or cancelling an interruption request changes the person's attendance.
    if ((rec.type & 1) && (act == QLatin1Char('A') || act == QLatin1Char('S'))) {
        m_changedUid = rec.uid;
        // Recalculation starts with the whole first day, even when the request begins in the
        // middle of it.
        m_changedFrom = quint32(tsDayStart(rec.from));
    }
    UiServices::information(m_parent, title, tr("Žiadanka bola %1.").arg(DialogCloseRequest::participle(act)));
    return Closed;
}

FundCheck::Result RequestCloser::checkFund(const RequestRecord &rec)
{
    // Most types have no such fund: spare building the days and loading the funds.
    if (!DBHelper::getNoNegaive4Inter(rec.iid))
        return FundCheck::Allowed;
    QVariantList items;
    m_requests->makeAttenDataFromRequest(rec, false, &items);
    // The month is coded as year * 100 + 12: a request from 30 December 2024 to 2 January 2025 is
    // checked against 202512, not 202412.
    const int year = QDateTime::fromSecsSinceEpoch(rec.to).date().year();
    return FundCheck::check(m_funds, rec.iid, items, uint(year * 100 + 12));
}

// Reports but does not decide: the result comes back unchanged, and the caller must still stop on
// anything but Allowed.
FundCheck::Result RequestCloser::checkFund(const RequestRecord &rec, const FundTexts &texts)
{
    const FundCheck::Result result = checkFund(rec);
    if (result == FundCheck::Failed)
        UiServices::critical(m_parent, texts.title, texts.failed);
    else if (result == FundCheck::Negative)
        UiServices::critical(m_parent, texts.title, texts.negative);
    return result;
}
