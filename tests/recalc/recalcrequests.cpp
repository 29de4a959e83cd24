// Requests closed in the requests tab of the overviews, as an administrator clicks through it.
#include "recalckit.h"

#include "currentadmin.h"
#include "dialogcloserequest.h"
#include "formoverviewrequests.h"
#include "funds/fundsrepository.h"
#include "plugin/ikalvetplugin.h"
#include "programstate.h"
#include "requestsmodel.h"
#include "requestsrepository.h"
#include "uiservices.h"

#include <QApplication>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <memory>

namespace Recalc {

namespace {

// Reads the state straight from the table over the default connection. An empty string stands for
// a failed query as well as for a request that is not there, so closeInTab takes both as not
// closed.
QString statusOf(quint32 rid)
{
    QSqlQuery q;
    q.prepare(QStringLiteral("SELECT status FROM requests WHERE rid = ?"));
    q.addBindValue(rid);
    return q.exec() && q.next() ? q.value(0).toString() : QString();
}

} // namespace

// Stores a request as the starting point for closeInTab. The days come in as epoch seconds and are
// narrowed to 32 bits; a result of 0 means that the repository gave no positive id, so callers
// must check for it.
quint32 addRequest(quint32 uid, quint32 iid, qint64 first, qint64 last)
{
    RequestRecord rec;
    rec.type = 1;
    rec.uid = uid;
    rec.iid = iid;
    rec.status = QLatin1Char('N');
    rec.from = quint32(first);
    rec.to = quint32(last);
    rec.reason = QStringLiteral("dovolenka");
    const int rid = RequestsRepository().addRequest(rec, true);
    return rid > 0 ? quint32(rid) : 0;
}

// Returns true if the database holds `act` as the request's status after the clicks. On failure
// `why` says which step stopped it; `marks` gathers what the tab signals on the way, and entries
// already in the list stay.
bool closeInTab(IKalvetPlugin *plugin, quint32 rid, QChar act, QList<Mark> &marks, QString *why)
{
    const RequestRecord rec = RequestsRepository().getRequest(rid);
    if (rec.rid != rid) {
        *why = QStringLiteral("no request %1").arg(rid);
        return false;
    }
    // The administrator and the program state are globals, set before the tab is built so that it
    // finds them from its constructor on. They keep these values after the return.
    curAdmin.aid = 1;
    curAdmin.status = 2;
    ProgramState::setState(ProgramState::Normal);
    RecordingUiServices ui;
    // Declared before the tab, which gets the bare pointer: locals are destroyed in reverse order,
    // so the repository outlives the tab.
    std::unique_ptr<FundsRepository> funds(plugin->newFundsRepository(true, nullptr));
    FormOverviewRequests tab(funds.get());
    // What the overview passes on to the main window.
    QObject::connect(&tab, &FormOverviewRequests::sigCalculateFrom, &tab,
                     [&marks](uint uid, uint day, bool) { marks << Mark{uid, day}; });
    // The filter is built around the request's first day: one from 10 November 2026 is looked for
    // from 20261109 to 20261210.
    const QDate from = QDateTime::fromSecsSinceEpoch(rec.from).date();
    tab.setFilter({{QStringLiteral("person"), rec.uid},
                   {QStringLiteral("dateFrom"), from.addDays(-1).toString(QStringLiteral("yyyyMMdd"))},
                   {QStringLiteral("dateTo"), from.addMonths(1).toString(QStringLiteral("yyyyMMdd"))}});
    // Requests in every state.
    auto *status = tab.findChild<QComboBox *>(QStringLiteral("comboStatus"));
    // Setting the index in code does not emit activated, which Qt keeps for a user's choice, hence
    // the emit that follows.
    status->setCurrentIndex(0);
    emit status->activated(0);
    // The row clicked, as a person selects it.
    tab.resize(1200, 800);
    // The tab must be shown before the checks below, as a button in a hidden window counts as not
    // visible.
    tab.show();
    auto *table = tab.findChild<QTableView *>(QStringLiteral("tableRequests"));
    for (int r = 0; r < tab.model()->rowCount(); ++r)
        if (tab.model()->record(r).value(RequestsModel::ColRid).toUInt() == rid) {
            // Scrolled to first, because the rectangle of a row outside the viewport would put the
            // click beside the table.
            const QModelIndex cell = tab.model()->index(r, 1);
            table->scrollTo(cell);
            QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(cell).center());
        }
    // Catches both a request missing from the model and a click that did not select its row.
    if (tab.selectedId() != rid) {
        *why = QStringLiteral("request %1 not listed").arg(rid);
        return false;
    }
    // The button of the close, as a person finds it.
    const QString name = act == QLatin1Char('A')   ? QStringLiteral("butAccept")
                         : act == QLatin1Char('D') ? QStringLiteral("butDenied")
                                                   : QStringLiteral("butStorno");
    auto *button = tab.findChild<QPushButton *>(name);
    if (!button || !button->isVisible() || !button->isEnabled()) {
        *why = QStringLiteral("the button %1 of request %2 is %3").arg(name).arg(rid)
                   .arg(!button ? "missing" : !button->isVisible() ? "hidden" : "disabled");
        return false;
    }
    // The close dialog with a statement, then the confirmation.
    QTimer driver;
    // A modal dialog can hold up the click that opens it until it is closed, so the timer has to
    // be running before the click and looks for the dialog every 10 ms.
    driver.setInterval(10);
    QObject::connect(&driver, &QTimer::timeout, &tab, [&driver] {
        auto *dialog = qobject_cast<DialogCloseRequest *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        // Stopped before the dialog's button is clicked, so that a tick during that click does not
        // fill in the dialog again.
        driver.stop();
        dialog->findChild<QPlainTextEdit *>(QStringLiteral("statementText"))->setPlainText(QStringLiteral("Zmena plánu."));
        dialog->findChild<QPushButton *>(QStringLiteral("butPotvrdit"))->click();
    });
    driver.start();
    ui.buttonAnswers << QMessageBox::Yes;
    QTest::mouseClick(button, Qt::LeftButton);
    if (statusOf(rid) != QString(act)) {
        QStringList texts;
        for (const RecordingUiServices::Message &m : qAsConst(ui.messages))
            texts << m.text;
        *why = QStringLiteral("request %1 not closed: %2").arg(rid).arg(texts.join(QStringLiteral("; ")));
        return false;
    }
    return true;
}

} // namespace Recalc
