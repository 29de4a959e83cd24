/*
 * Lists requests for the person and period held in the shared `filter`, and lets a writing
 * administrator add, edit, accept, deny or cancel them. Changes of filter or data end in
 * applyFilter(), which reloads the model and drops the selection. selectedRow() keeps the chosen
 * request's id, which the edit and close handlers work on, and enables the buttons its status
 * permits. Dialog input passes through the loop in runRequestDialog() before the repository stores
 * it, while status changes go through a RequestCloser. A closed request may also emit
 * sigCalculateFrom so that the person's figures are recalculated.
 */
#include "formoverviewrequests.h"
#include "ui_formoverviewrequests.h"

#include "currentadmin.h"
#include "dialogrequest.h"
#include "overviewworkbooks.h"
#include "processglobals.h"
#include "programstate.h"
#include "requestsmodel.h"
#include "requestcloser.h"
#include "requestsrepository.h"
#include "tarvohelper.h"
#include "uiservices.h"

#include <QDir>
#include <QApplication>
#include <QDateTime>
#include <QSqlRecord>
#include <QStandardItemModel>

namespace {
// Needs both an administrator status of at least 2 and a writable program state. restrictGUI()
// hides buttons by it, and the writing handlers ask again because the slots can also be reached
// without a visible button.
bool canWrite()
{
    return curAdmin.status > 1 && ProgramState::writable();
}
} // namespace

// Builds the tab without loading any requests; the list is filled by the first applyFilter(). The
// repository belongs to this object, while the funds repository is just a pointer handed on to
// RequestCloser.
FormOverviewRequests::FormOverviewRequests(FundsRepository *fundsRepository, QWidget *parent)
    : OverviewTabWidget(parent), ui(new Ui::FormOverviewRequests), m_model(new RequestsModel(this)),
      m_legend(new QStandardItemModel(this)), m_repository(new RequestsRepository(this)), m_funds(fundsRepository)
{
    ui->setupUi(this);
    RequestsModel::setTextLimit(64);
    m_model->setRestrictedAid(curAdmin.aid);
    ui->tableRequests->setModel(m_model);
    // Index 1 matches the initial "N" in m_statusFilter. Setting it from code does not emit
    // activated(), so no reload starts here.
    ui->comboStatus->setCurrentIndex(1);
    const QList<QColor> colors = m_model->statusColors();
    const QStringList texts = m_model->statusTexts();
    // Stops at the shorter of the two lists, so a colour without a text, or the reverse, gets no
    // legend entry.
    for (int i = 0; i < colors.size() && i < texts.size(); ++i)
        m_legend->appendRow(new QStandardItem(makeColorIcon(colors.at(i), QString(), true, 20, Qt::black, 0.5f), texts.at(i)));
    ui->colorsList->setModel(m_legend);
    m_repository->debugLevel = quint8(Tarvo::debugLevel());
    m_repository->setAttachInvitation(true);
    // Must follow setModel(), which gives the view a new selection model; a connection made
    // earlier would stay on the old one.
    connect(ui->tableRequests->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &FormOverviewRequests::selectedRow);
    connect(ui->tableRequests, &QTableView::doubleClicked, this, &FormOverviewRequests::on_butEdit_clicked);
    restrictGUI();
}

FormOverviewRequests::~FormOverviewRequests()
{
    delete ui;
}

void FormOverviewRequests::applyFilter()
{
    m_model->setUid(filter.value(QStringLiteral("person")).toUInt());
    const QDate from = QDate::fromString(filter.value(QStringLiteral("dateFrom")).toString(), QStringLiteral("yyyyMMdd"));
    const QDate to = QDate::fromString(filter.value(QStringLiteral("dateTo")).toString(), QStringLiteral("yyyyMMdd"));
    // The upper bound is midnight after the last day, so that whole day lies before it: a filter
    // of 20240301 to 20240331 gives 1 March 00:00 and 1 April 00:00, local time.
    m_model->setPeriod(uint(QDateTime(from, QTime(0, 0)).toSecsSinceEpoch()),
                       uint(QDateTime(to.addDays(1), QTime(0, 0)).toSecsSinceEpoch()));
    m_model->setStatus(m_statusFilter);
    m_model->refresh();
    // Hidden columns stay in the model: selectedRow() still reads the request id from ColRid.
    ui->tableRequests->hideColumn(RequestsModel::ColRid);
    for (int c = RequestsModel::ColIid; c < m_model->columnCount(); ++c)
        ui->tableRequests->hideColumn(c);
    for (int c = 1; c < m_model->columnCount() - 1; ++c)
        ui->tableRequests->resizeColumnToContents(c);
    // Forgets the previous selection after the reload, so the buttons cannot act on a request that
    // may have left the list.
    selectedRow(QModelIndex());
}

void FormOverviewRequests::restrictGUI()
{
    ui->butAdd->setEnabled(curAdmin.status > 1);
    const bool write = canWrite();
    for (QWidget *w : {ui->butAdd, ui->butEdit, ui->butAccept, ui->butDenied, ui->butStorno})
        w->setVisible(write);
}

// Combo positions 1 to 4 map to the status letters, so index 3 filters by D. The bounds check
// keeps other indexes from reading outside the table. Position 1 is the default, which is why it
// leaves the reset button disabled.
void FormOverviewRequests::on_comboStatus_activated(int index)
{
    static const char *const letters[] = {"", "N", "A", "D", "S"};
    m_statusFilter = QLatin1String(index >= 1 && index <= 4 ? letters[index] : "");
    ui->butResetFilter->setEnabled(index != 1);
    applyFilter();
}

// Sets the filter letter itself, because setCurrentIndex() does not trigger the activated() slot.
// The combo index and the letter must stay in step.
void FormOverviewRequests::on_butResetFilter_clicked()
{
    ui->butResetFilter->setEnabled(false);
    ui->comboStatus->setCurrentIndex(1);
    m_statusFilter = QStringLiteral("N");
    applyFilter();
}

// An invalid index clears the id and the administrator name and disables all four buttons. Status
// N enables all four, A leaves cancelling alone, and any other status enables none.
void FormOverviewRequests::selectedRow(const QModelIndex &index)
{
    if (Tarvo::debugLevel() != 0)
        qDebug("FormOverviewRequests::selectedRow(%i)", index.row());
    QString status;
    m_selectedId = 0;
    m_selectedAdmin.clear();
    if (index.isValid()) {
        const QSqlRecord r = m_model->record(index.row());
        m_selectedId = r.value(RequestsModel::ColRid).toUInt();
        m_selectedAdmin = r.value(RequestsModel::ColAdmin).toString();
        status = r.value(RequestsModel::ColStatus).toString();
    }
    const bool isNew = status == QLatin1String("N");
    ui->butEdit->setEnabled(isNew);
    ui->butAccept->setEnabled(isNew);
    ui->butDenied->setEnabled(isNew);
    ui->butStorno->setEnabled(isNew || status == QLatin1String("A"));
}

// Returns true when the dialog was accepted, the request books something and the fund check, if
// the dialog asks for one, allows it. A request with nothing to book or a negative fund reopens
// the same dialog with its input kept; cancelling or any other check result returns false. Nothing
// is stored here, that is left to the caller.
bool FormOverviewRequests::runRequestDialog(DialogRequest *dialog, Flow flow)
{
    // Rows follow the order of the Flow enumerators, since the flow is used as the index. Each row
    // holds the title, the text for a failed check and the text for a negative fund. QT_TR_NOOP
    // just marks them; tr() translates at the time of use.
    static const char *const texts[][3] = {
        {QT_TR_NOOP("Vytvorenie žiadanky"),
         QT_TR_NOOP("Overenie záporného stavu fondu zlyhalo - žiadanka nebola vytvorená!"),
         QT_TR_NOOP("Žiadanka nemôže byť vytvorená - stav fondu nemôže byť záporný!")},
        {QT_TR_NOOP("Úprava žiadanky"),
         QT_TR_NOOP("Overenie záporného stavu fondu zlyhalo - žiadanka nebola upravená!"),
         QT_TR_NOOP("Žiadanka nemôže byť upravená - stav fondu nemôže byť záporný!")}};
    const auto &t = texts[int(flow)];
    RequestCloser closer(m_repository, m_funds, this);
    for (;;) {
        if (dialog->exec() != QDialog::Accepted)
            return false;
        // Days on which the type books nothing (a holiday, a free day): say why and keep the input;
        // such a request was filed as done and its approval is refused.
        const QString nothing = m_repository->nothingToBook(dialog->request());
        if (!nothing.isEmpty()) {
            UiServices::warning(this, tr(t[0]), nothing);
            continue;
        }
        if (!dialog->fundNoNegative())
            return true;
        const FundCheck::Result check = closer.checkFund(dialog->request(), {tr(t[0]), tr(t[1]), tr(t[2])});
        if (check != FundCheck::Negative)
            return check == FundCheck::Allowed;
    }
}

void FormOverviewRequests::on_butAdd_clicked()
{
    if (!canWrite())
        return;
    DialogRequest dialog(this);
    // The person chosen in the filter, not the list's first: a request for someone else was one
    // click away from being filed.
    dialog.proposePerson(filter.value(QStringLiteral("person")).toUInt());
    if (!runRequestDialog(&dialog, Flow::Create))
        return;
    const int rid = m_repository->addRequest(dialog.request(), true);
    if (rid > 0) {
        applyFilter();
        QString text = tr("Žiadanka bola vytvorená");
        // The list shows only what its filter takes: say why the new request is not among it.
        bool listed = false;
        // Relies on applyFilter() having just reloaded the model. With the status filter on A, for
        // instance, a new request in state N is not found and the message gets the extra
        // explanation.
        for (int row = 0; row < m_model->rowCount() && !listed; ++row)
            listed = m_model->record(row).value(RequestsModel::ColRid).toInt() == rid;
        if (!listed)
            text += QStringLiteral("\n\n") + tr("Zoznam ju nezobrazuje, lebo nezodpovedá jeho filtru (obdobie, stav alebo zamestnanec).");
        UiServices::information(this, tr("Vytvorenie žiadanky"), text);
    } else {
        const QString why = m_repository->lastError();
        UiServices::critical(this, tr("Vytvorenie žiadanky"),
                             tr("Vytvorenie žaidanky zlyhalo!") + (why.isEmpty() ? QString() : QStringLiteral("\n\n") + why));
    }
}

// Also runs on a double click, which ignores the state of the edit button, so requests of any
// status can arrive here.
void FormOverviewRequests::on_butEdit_clicked()
{
    if (m_selectedId == 0)
        return;
    RequestRecord rec = m_repository->getRequest(m_selectedId);
    rec.adminName = m_selectedAdmin;
    // Without write rights every request opens as a read-only detail.
    if (!canWrite() && rec.status == QLatin1Char('N'))
        rec.status = QChar();
    DialogRequest dialog(this);
    dialog.setRequest(rec);
    // The rights are tested again after the dialog, so accepting a read-only detail stores
    // nothing.
    if (!runRequestDialog(&dialog, Flow::Edit) || !canWrite())
        return;
    // A positive result reloads the list. Refused or a negative value reports the repository's
    // last error, and what remains gives a plain warning that nothing changed.
    const qint8 changed = m_repository->updateRequest(dialog.request(), true);
    if (changed > 0)
        applyFilter();
    else if (changed == RequestsRepository::Refused || changed < 0)
        UiServices::critical(this, tr("Úprava žiadanky"), tr("Žiadanka nebola zmenená!") + QStringLiteral("\n\n") + m_repository->lastError());
    else
        UiServices::warning(this, tr("Úprava žiadanky"), tr("Žiadanka nebola zmenená!"));
}

void FormOverviewRequests::on_butAccept_clicked()
{
    closeRequest(QLatin1Char('A'));
}

void FormOverviewRequests::on_butDenied_clicked()
{
    closeRequest(QLatin1Char('D'));
}

void FormOverviewRequests::on_butStorno_clicked()
{
    closeRequest(QLatin1Char('S'));
}

// Common path of the three decision buttons; `act` is the status letter to set. A refused request
// reloads the list just as a closed one does, while other results leave the list and selection as
// they are.
void FormOverviewRequests::closeRequest(QChar act)
{
    if (!canWrite() || m_selectedId == 0)
        return;
    RequestCloser closer(m_repository, m_funds, this);
    const RequestCloser::Result result = closer.close(m_selectedId, act, curAdmin.aid, RequestCloser::Options());
    if (result == RequestCloser::Refused || result == RequestCloser::Closed)
        applyFilter();
    // The person recalculated from the request's first day at once: with the periodic
    // calculation off (its default) the decided leave stayed out of the figures.
    if (result == RequestCloser::Closed && closer.changedUid())
        emit sigCalculateFrom(closer.changedUid(), closer.changedFrom(), true);
}

// Exports the model as currently loaded, so the tab's person, period and status filters apply to
// the workbook too. The proposed name carries month and year, such as ziadanky_032024.xls in March
// 2024.
void FormOverviewRequests::on_butXls_clicked()
{
    const QString proposed = QStringLiteral("ziadanky_%1.xls").arg(QDateTime::currentDateTime().toString(QStringLiteral("MMyyyy")));
    const QString file = UiServices::instance()->getSaveFileName(this, tr("Exportovať žiadanky do súboru XLS"), proposed,
                                                                 tr("XLS (*.xls);;Všetky súbory (*)"));
    if (file.isEmpty())
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QApplication::processEvents();
    const bool saved = OverviewWorkbooks::writeRequests(*m_model, file);
    // Restored before either message box opens, otherwise the wait cursor would stay over it.
    QApplication::restoreOverrideCursor();
    if (saved)
        UiServices::information(this, windowTitle(), tr("Report bol vytvorený. ") + u'\n' + QDir::toNativeSeparators(file));
    else
        UiServices::critical(this, windowTitle(),
                             tr("Zápis do súboru \"%1\" zlyhal! \nSkontrolujte, či súbor xls nie je používaný inou aplikáciou.")
                                 .arg(file));
}
