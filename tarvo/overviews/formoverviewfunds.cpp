/*
 * Lists fund moves and shows the balances of the current row's person for a chosen month and for
 * the end of its year; moves can be added and edited, balances rebuilt, and the status printed or
 * exported. applyFilter() gives the filter to the move model, refreshData() loads it and picks a
 * row, and setCurrentRow() passes that row's person to showPersonStatus(), which loads both
 * balance models. That last step skips a person already shown, so code that has changed moves
 * first sets m_statusUid to 0. Without a repository the tab only reads.
 */
#include "formoverviewfunds.h"
#include "ui_formoverviewfunds.h"

#include "currentadmin.h"
#include "dialogfundmove.h"
#include "funds/fundsrepository.h"
#include "fundsmodel.h"
#include "fundsmovemodel.h"
#include "fundsmovewriter.h"
#include "fundsstatusmodel.h"
#include "fundsstatusprintmodel.h"
#include "globalsettings.h"
#include "overviewworkbooks.h"
#include "processglobals.h"
#include "programstate.h"
#include "rptengine.h"
#include "texthelpers.h"
#include "textdateformat.h"
#include "timehelpers.h"
#include "uiservices.h"

#include <QDir>
#include <QApplication>
#include <QDateTime>
#include <QDebug>
#include <QFontMetrics>
#include <QLocale>
#include <QShortcut>
#include <QSqlRecord>

namespace {
// Year and month as one number: 5 March 2024 gives 202403. Such numbers compare in date order, and
// dividing by 100 gives the year back.
uint monthNumber(const QDate &date)
{
    return uint(date.year() * 100 + date.month());
}

QString monthText(const QDate &date)
{
    return QStringLiteral("%1 / %2").arg(date.month()).arg(date.year());
}
} // namespace

FormOverviewFunds::FormOverviewFunds(FundsRepository *repository, QWidget *parent)
    : OverviewTabWidget(parent), ui(new Ui::FormOverviewFunds), m_repo(repository), m_moves(new FundsMoveModel),
      m_proxy(new FundsMoveProxyModel), m_funds(new FundsModel), m_monthStatus(new FundsStatusModel),
      m_yearStatus(new FundsStatusModel), m_print(nullptr)
{
    ui->setupUi(this);
    m_moves->mUids = curAdmin.peopleUids;
    m_proxy->setSourceModel(m_moves);
    m_proxy->setSortLocaleAware(true);
    // Sorts by the stored values instead of the displayed text, so the order does not depend on
    // how a day or an amount is written.
    m_proxy->setSortRole(Qt::EditRole);
    ui->tableMoves->setModel(m_proxy);
    ui->tableMoves->sortByColumn(FundsMoveModel::ColDay, Qt::DescendingOrder);
    // The view gets its selection model from setModel(), so this connection has to come after it.
    connect(ui->tableMoves->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &FormOverviewFunds::setCurrentRow);

    ui->comboFunds->setModel(m_funds);
    m_funds->refresh();
    ui->comboFunds->setModelColumn(FundsModel::ColInter);
    // No fund chosen: every fund is listed.
    ui->comboFunds->setCurrentIndex(-1);
    // Connected only after the index has been cleared: setFilterFid() uses m_print, which is still
    // null at this point.
    connect(ui->comboFunds, &QComboBox::currentIndexChanged, this, &FormOverviewFunds::setFilterFid);

    const QDate today = QDate::currentDate();
    // On 14 May 2024 the two models get 202405 and 202412. They are set before the date field, so
    // that on_dateStatus_userDateChanged() finds its month unchanged and does not load them again.
    m_monthStatus->mMonth = monthNumber(today);
    m_yearStatus->mMonth = uint(today.year() * 100 + 12);
    m_monthStatus->refresh();
    m_yearStatus->refresh();
    ui->tableFunds->setModel(m_monthStatus);
    ui->tableFunds2->setModel(m_yearStatus);

    ui->dateStatus->setDate(today);
    // Called directly as well, because setDate() emits nothing when the field already holds
    // today's date and the tooltip would then stay unset.
    on_dateStatus_dateChanged(today);
    ui->label_stav2->setText(tr("Stav fondov k 31.12.%1").arg(today.year()));

    m_print = new FundsStatusPrintModel(this);
    // Anything but 0 does here: the next call asks for person 0 and must see a change, or it could
    // return before it sets up the columns and the hint text.
    m_statusUid = 1;
    showPersonStatus(0, QString());

    ui->butAnnul->hide();
    auto *repair = new QShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+F")), this);
    connect(repair, &QShortcut::activated, this, &FormOverviewFunds::repairFundsStatus);
    restrictGUI();
}

FormOverviewFunds::~FormOverviewFunds()
{
    // The views still live while their models go: no selection change may reach this tab.
    disconnect(ui->tableMoves->selectionModel(), nullptr, this, nullptr);
    disconnect(ui->comboFunds, nullptr, this, nullptr);
    delete ui;
    // The proxy goes before the move model it reads from. The print model is not in this list
    // because it has this tab as its parent.
    delete m_proxy;
    delete m_moves;
    delete m_funds;
    delete m_monthStatus;
    delete m_yearStatus;
}

// A null repository counts as no right to write. The slots that write through m_repo ask this
// first, directly or through canAdd(), and so never reach a null pointer.
bool FormOverviewFunds::canWrite() const
{
    return m_repo && curAdmin.status > 1;
}

bool FormOverviewFunds::canAdd() const
{
    return canWrite() && ProgramState::writable();
}

void FormOverviewFunds::restrictGUI()
{
    if (canWrite()) {
        // The safe mode blocks adding only; editing follows the current move.
        if (!ProgramState::writable()) {
            ui->butAdd->setEnabled(false);
            ui->butAddMulti->setEnabled(false);
        }
        return;
    }
    // Without a repository the buttons are disabled as well as hidden; without the right to write
    // they are only hidden.
    for (QPushButton *b : {ui->butAdd, ui->butAddMulti, ui->butEdit}) {
        b->hide();
        if (!m_repo)
            b->setEnabled(false);
    }
}

void FormOverviewFunds::showPersonStatus(uint uid, const QString &name)
{
    // With person 7 shown, a second call for 7 returns here unless m_statusForced is set or
    // m_statusUid was put to 0 in between. m_statusSuppressed wins over both. The forced flag
    // serves for one load only and is cleared right after.
    if (m_statusSuppressed || (uid == m_statusUid && !m_statusForced))
        return;
    m_statusForced = false;
    m_statusUid = uid;
    m_statusName = name;
    for (auto [model, table] : {std::pair{m_monthStatus, ui->tableFunds}, std::pair{m_yearStatus, ui->tableFunds2}}) {
        model->mUid = uid;
        model->refresh();
        table->resizeColumnsToContents();
        // Wide enough for the captions as the style sheet draws them (bold, padded), also before
        // the first person; the unit's column stretches.
        QFont bold = table->horizontalHeader()->font();
        bold.setFamily(QStringLiteral("DejaVu Sans"));
        bold.setBold(true);
        const QFontMetrics metrics(bold);
        // A column only ever grows here: with a caption 60 pixels wide it gets at least 84, and
        // wider contents keep their width.
        for (int c : {int(FundsStatusModel::ColInter), int(FundsStatusModel::ColValue)})
            table->setColumnWidth(c, qMax(table->columnWidth(c),
                                          metrics.horizontalAdvance(model->headerData(c, Qt::Horizontal).toString()) + 24));
        // Runs over the enum's order, so a column added between these two would be hidden too.
        for (int c = FundsStatusModel::ColId; c <= FundsStatusModel::ColNoNegative; ++c)
            table->hideColumn(c);
    }
    ui->label_person->setText(uid ? name
                                  : tr("Pre zobrazenie stavov fondov vyberte zamestnanca vo filtri, alebo kliknite na "
                                       "riadok v zozname pohybov."));
}

void FormOverviewFunds::applyFilter()
{
    if (Tarvo::debugLevel() != 0)
        qDebug() << "FormOverviewFunds::applyFilter()";
    m_moves->mUid = filter.value(QStringLiteral("person")).toUInt();
    m_moves->mGid = filter.value(QStringLiteral("group")).toUInt();
    // With either date missing from the filter, the model keeps the days it had before.
    if (filter.contains(QStringLiteral("dateFrom")) && filter.contains(QStringLiteral("dateTo"))) {
        const QDate from = QDate::fromString(filter.value(QStringLiteral("dateFrom")).toString(), QStringLiteral("yyyyMMdd"));
        const QDate to = QDate::fromString(filter.value(QStringLiteral("dateTo")).toString(), QStringLiteral("yyyyMMdd"));
        // The end here is the last second of the last day: up to 31 January means 23:59:59 on that
        // day, one second before midnight of 1 February in local time.
        m_moves->setDays(qint32(QDateTime(from, QTime(0, 0)).toSecsSinceEpoch()),
                         qint32(QDateTime(to.addDays(1), QTime(0, 0)).toSecsSinceEpoch() - 1));
    }
    refreshData();
}

void FormOverviewFunds::refreshData()
{
    // After the load only the row and column numbers of this index are used, since an index must
    // not be used to reach data once its model has been reloaded.
    const QModelIndex before = ui->tableMoves->currentIndex();
    m_moves->refresh();
    ui->tableMoves->resizeColumnsToContents();
    // Person, day, type, fund, unit and value are shown. Hidden again after every load: a
    // load that failed leaves no columns and forgets them.
    ui->tableMoves->hideColumn(FundsMoveModel::ColFmid);
    for (int c = FundsMoveModel::ColFundType; c <= FundsMoveModel::ColAnnulYearly; ++c)
        ui->tableMoves->hideColumn(c);

    const int column = before.isValid() ? before.column() : int(FundsMoveModel::ColUid);
    QModelIndex next;
    // The position is kept, not the move itself. With row 5 current and only 4 rows after the
    // load, the first row is taken; with no rows the selection and the balances are cleared below.
    if (before.isValid() && before.row() < m_proxy->rowCount())
        next = m_proxy->index(before.row(), column);
    else if (m_proxy->rowCount() > 0)
        next = m_proxy->index(0, column);
    if (!next.isValid()) {
        setCurrentRow(QModelIndex());
        return;
    }
    // The same row again still reloads the balances: its moves may have changed.
    m_statusForced = before.isValid() && next.row() == before.row();
    ui->tableMoves->setCurrentIndex(next);
    // Called directly too, as the view reports no row change when the same row is set again. If
    // the signal did fire, this second call finds the person already shown and loads nothing.
    setCurrentRow(next);
}

void FormOverviewFunds::setCurrentRow(const QModelIndex &index)
{
    if (!index.isValid()) {
        // An empty record has fmid 0, which on_butEdit_clicked() takes as no move to edit.
        m_currentMove = FundMoveRecord();
        ui->butEdit->setEnabled(false);
        m_statusForced = false;
        showPersonStatus(0, QString());
        return;
    }
    // The table is sorted and filtered, so its row number is not the move model's. It has to be
    // mapped back, or another move would be opened for editing.
    m_currentMove = m_moves->moveAt(m_proxy->mapToSource(index).row());
    const QModelIndex person = m_proxy->index(index.row(), FundsMoveModel::ColUid);
    showPersonStatus(person.data(Qt::EditRole).toUInt(), person.data(Qt::DisplayRole).toString());
    // A move can be edited when it exists, is not locked and the administrator may write. The
    // double click relies on this state of the button.
    ui->butEdit->setEnabled(canWrite() && m_currentMove.fmid != 0 && m_currentMove.locked == 0);
}

// Index -1 means no fund chosen and gives fid 0, which lists the moves of every fund. The print
// model takes the same fund, so a report matches the list.
void FormOverviewFunds::setFilterFid(int idx)
{
    const uint fid = idx < 0 ? 0 : m_funds->record(idx).value(QStringLiteral("fid")).toUInt();
    if (Tarvo::debugLevel() > 1)
        qDebug() << "FormOverviewFunds::setFilterFid() fid:" << fid;
    // Filtering removes and adds rows, and the current row may jump several times meanwhile.
    // Balances are not loaded for those steps; the explicit setCurrentRow() below loads them once
    // for the final row.
    m_statusSuppressed = true;
    m_proxy->setFilterFid(fid);
    m_print->setFundFilter(fid);
    m_statusSuppressed = false;
    if (m_proxy->rowCount() > 0) {
        const QModelIndex first = m_proxy->index(0, FundsMoveModel::ColUid);
        ui->tableMoves->setCurrentIndex(first);
        setCurrentRow(first);
    } else {
        setCurrentRow(QModelIndex());
    }
    ui->butResetFilter->setEnabled(fid != 0);
}

void FormOverviewFunds::on_butResetFilter_clicked()
{
    // Clearing the combo raises currentIndexChanged, and setFilterFid() then lifts the fund
    // filter.
    ui->comboFunds->setCurrentIndex(-1);
    ui->butResetFilter->setEnabled(false);
}

void FormOverviewFunds::on_tableMoves_doubleClicked(const QModelIndex &index)
{
    if (index.isValid() && m_repo && ui->butEdit->isEnabled())
        on_butEdit_clicked();
}

void FormOverviewFunds::on_butAdd_clicked()
{
    addMoves(false);
}

void FormOverviewFunds::on_butAddMulti_clicked()
{
    addMoves(true);
}

// A single move and a batch share the dialog but differ in the outcome: one move is reported and
// then selected in the list, while a batch is written move by move and reported by count. In both
// cases canAddFundMove() is asked before addFundMove(), whose result 0 means that nothing was
// added.
void FormOverviewFunds::addMoves(bool many)
{
    // Writing slots check the rights again: a hidden button can still be reached by a signal.
    if (!canAdd())
        return;
    QPushButton *button = many ? ui->butAddMulti : ui->butAdd;
    button->setEnabled(false);
    auto *dialog = new DialogFundMove(this);
    dialog->initGUI(many);
    if (dialog->exec() == QDialog::Accepted) {
        const QString title = dialog->windowTitle();
        if (!many) {
            const FundMoveRecord move = dialog->moveRec;
            uint fmid = 0;
            if (!m_repo->canAddFundMove(move)) {
                UiServices::warning(this, title, tr("Pohyb sa nepodarilo pridať \n(v stanovený dátum je dochádzka uzavretá)!"));
            } else if ((fmid = m_repo->addFundMove(move, true)) == 0) {
                UiServices::warning(this, title, tr("Pohyb sa nepodarilo pridať!"));
            } else {
                // Forgets the person shown, so that the reload fetches the balances even if the
                // same person stays current.
                m_statusUid = 0;
                refreshData();
                // The new move may lie outside the list's period, group, person or fund. The
                // mapped index is then invalid and the row chosen by refreshData() stays current.
                const QModelIndex added = m_proxy->mapFromSource(m_moves->index(m_moves->rowOfFmid(fmid), FundsMoveModel::ColUid));
                if (added.isValid()) {
                    ui->tableMoves->setCurrentIndex(added);
                    setCurrentRow(added);
                }
            }
        } else if (dialog->moves.isEmpty()) {
            UiServices::warning(this, title, tr("Pohyb sa nepodarilo pridať!"));
        } else {
            int added = 0, refused = 0;
            // Each move stands alone: a refused one does not stop the others, and those already
            // added stay.
            for (const FundMoveRecord &move : qAsConst(dialog->moves)) {
                if (!m_repo->canAddFundMove(move))
                    ++refused;
                else if (m_repo->addFundMove(move, true) != 0)
                    ++added;
            }
            if (added == 0) {
                UiServices::warning(this, title,
                                    refused > 0 ? tr("Pohyb sa nepodarilo pridať \n(v stanovený dátum je dochádzka je uzavretá)!")
                                                : tr("Pohyb sa nepodarilo pridať!"));
            } else {
                m_statusUid = 0;
                refreshData();
                // The number shown is whatever was not added: with 7 of 10 moves written it is 3.
                if (added < dialog->moves.size())
                    UiServices::warning(this, title,
                                        tr("Pohyb sa nepodarilo pridať niekoľkým zamestnancom (%1) \n - v stanovený dátum "
                                           "je dochádzka uzavretá!")
                                            .arg(dialog->moves.size() - added));
            }
        }
    }
    dialog->deleteLater();
    button->setEnabled(true);
}

void FormOverviewFunds::on_butEdit_clicked()
{
    if (!canWrite() || m_currentMove.fmid == 0 || m_currentMove.locked != 0)
        return;
    ui->butEdit->setEnabled(false);
    // A copy, because m_currentMove follows the table's current row, while the writer needs the
    // move as it was before editing next to the edited one.
    const FundMoveRecord old = m_currentMove;
    auto *dialog = new DialogFundMove(this);
    dialog->moveRec = old;
    dialog->initGUI(false);
    if (dialog->exec() == QDialog::Accepted) {
        // The balances of the old and the new (person, fund) are rebuilt from the earlier day.
        const QString error = FundsMoveWriter::updateMove(m_repo, old, dialog->moveRec);
        // An empty text means success. Otherwise the text is shown below the message and the list
        // is left as it is.
        if (error.isEmpty()) {
            m_statusUid = 0;
            refreshData();
        } else {
            UiServices::warning(this, dialog->windowTitle(), tr("Pohyb nebol upravený!") + QLatin1Char('\n') + error);
        }
    }
    dialog->deleteLater();
    // Worked out again instead of just enabled: the reload may have made another move current, one
    // that is locked, or left no move at all.
    ui->butEdit->setEnabled(canWrite() && m_currentMove.fmid != 0 && m_currentMove.locked == 0);
}

void FormOverviewFunds::on_butAnnul_clicked()
{
    if (!canWrite())
        return;
    ui->butAnnul->setEnabled(false);
    const QString title = ui->butAnnul->text();
    if (UiServices::askYesNo(this, title,
                             tr("Naozaj si prajete vynulovať fondy (ktoré majú povolené ročné nulovanie) všetkým "
                                "zamestnancom?"))) {
        // The yearly annulment at the start of the status year.
        const QDate day(ui->dateStatus->date().year(), 1, 1);
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const int people = m_repo->annulFunds(day);
        QApplication::restoreOverrideCursor();
        UiServices::information(this, title,
                                tr("Nulovanie fondov dokončené - fondy boli vynulované u %1 zamestnancov").arg(people));
        // When no person was affected, the lists are still right and need no reload.
        if (people != 0) {
            m_statusUid = 0;
            refreshData();
        }
    }
    ui->butAnnul->setEnabled(true);
}

void FormOverviewFunds::on_dateStatus_userDateChanged(const QDate &date)
{
    const uint month = monthNumber(date);
    // Only the month counts, so moving to another day of the same month loads nothing.
    if (month == m_monthStatus->mMonth)
        return;
    m_monthStatus->mMonth = month;
    ui->label_stav2->setText(tr("Stav fondov k 31.12.%1").arg(date.year()));
    QList<std::pair<FundsStatusModel *, QTableView *>> reload{{m_monthStatus, ui->tableFunds}};
    // The year's balances are reloaded only when the year changes. From 202412 to 202501 the
    // stored year 2024 differs from 2025, so the model gets 202512 and both tables reload; from
    // 202403 to 202404 only the first one does.
    if (uint(date.year()) != m_yearStatus->mMonth / 100) {
        m_yearStatus->mMonth = uint(date.year() * 100 + 12);
        reload.append({m_yearStatus, ui->tableFunds2});
    }
    for (auto [model, table] : reload) {
        model->refresh();
        // The columns are hidden again after each load, as the view may forget them when its model
        // is reset.
        for (int c = FundsStatusModel::ColId; c <= FundsStatusModel::ColNoNegative; ++c)
            table->hideColumn(c);
    }
}

void FormOverviewFunds::on_dateStatus_dateChanged(const QDate &date)
{
    ui->butPrintFundsStatus->setToolTip(
        tr("Tlač stavu fondov za mesiac %1.\nRozsah vytlačených dát je možné ovplyvniť filtorm na skupinu, zamestnanca a "
           "fond.\n\nStĺpec 'Nárok' ukazuje správnu hodnotu len v prípade, že bol nastavený nárok pridaním pohybu 1.1. "
           "daného roka!")
            .arg(monthText(date)));
}

// addMonths() holds the day within the shorter month: one month back from 31 March 2024 is 29
// February. Setting the date then runs the date slots, which reload the balances and the tooltip.
void FormOverviewFunds::on_butPrevMonth_clicked()
{
    if (ui->dateStatus->isEnabled())
        ui->dateStatus->setDate(ui->dateStatus->date().addMonths(-1));
}

void FormOverviewFunds::on_butNextMonth_clicked()
{
    if (ui->dateStatus->isEnabled())
        ui->dateStatus->setDate(ui->dateStatus->date().addMonths(1));
}

// Rebuilds stored balances from the month of the filter's first day, for the filter's person and
// the fund chosen in the combo, where 0 stands for all of either. Without a valid first day there
// is no starting month and nothing is done.
void FormOverviewFunds::repairFundsStatus()
{
    if (!canWrite())
        return;
    const uint uid = filter.value(QStringLiteral("person")).toUInt();
    const int fundRow = ui->comboFunds->currentIndex();
    const uint fid = fundRow < 0 ? 0 : m_funds->record(fundRow).value(QStringLiteral("fid")).toUInt();
    const QDate from = QDate::fromString(filter.value(QStringLiteral("dateFrom")).toString(), QStringLiteral("yyyyMMdd"));
    if (!from.isValid())
        return;
    // A restricted administrator rebuilds only the people assigned to him.
    const bool restricted = curAdmin.aid >= 2;
    const QStringList visible = numericIdList(curAdmin.peopleUids, QString()).split(QLatin1Char(','), Qt::SkipEmptyParts);
    QList<uint> people;
    if (uid != 0)
        people << uid;
    else if (restricted)
        for (const QString &id : visible)
            people << id.toUInt();
    // An empty list further down means everybody, so a restricted administrator with no people
    // assigned must stop here. A chosen person who is not among the assigned ones stops it as
    // well.
    if (restricted && (people.isEmpty() || (uid != 0 && !visible.contains(QString::number(uid)))))
        return;

    const QString title = tr("Prepočítať stavy fondov");
    // The name is known only for the person whose balances are shown; another person is given by
    // number.
    const QString peopleText = uid != 0 ? tr("zamestnanca %1").arg(uid == m_statusUid ? m_statusName : QString::number(uid))
                                        : tr("všetkých zamestnancov");
    const QString fundText = fid != 0 ? tr("fondu %1").arg(ui->comboFunds->currentText()) : tr("všetkých fondov");
    if (!UiServices::askYesNo(this, title,
                              tr("Prajete si prepočítať stavy  %1 od %2 pre %3?")
                                  .arg(fundText, QLocale().toString(from, QLocale::ShortFormat), peopleText)))
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // A person without moves rebuilds nothing and is no failure; one failed person fails the rebuild.
    bool rebuilt = false;
    bool failed = false;
    if (people.isEmpty()) {
        // One call with person 0 covers everyone, used when no person is chosen and the
        // administrator is not restricted.
        rebuilt = m_repo->recalculateFundStatuses(0, fid, monthNumber(from));
        failed = m_repo->lastRebuildFailed();
    } else {
        for (uint person : qAsConst(people)) {
            // The call stands on the left of the || so that it runs for every person; the other
            // way round, the first success would skip all the rest. The failure flag is read right
            // after each call, before the next person's rebuild.
            rebuilt = m_repo->recalculateFundStatuses(person, fid, monthNumber(from)) || rebuilt;
            failed = m_repo->lastRebuildFailed() || failed;
        }
    }
    const bool ok = rebuilt && !failed;
    QApplication::restoreOverrideCursor();
    if (ok) {
        UiServices::information(this, title, tr("Stavy fondov boli prepočítané"));
        m_statusUid = 0;
        refreshData();
    } else {
        UiServices::warning(this, title, tr("Prepočítanie stavov fondov zlyhalo!"));
    }
}

// Shared by printing and export, so both show the same rows. For a status date of 14 May 2024 the
// months are 202312, 202405 and 202412: the end of the previous year, the chosen month and the end
// of its year. The fund is not set here, as setFilterFid() has already passed it on.
void FormOverviewFunds::refreshPrintModel()
{
    const QDate d = ui->dateStatus->date();
    m_print->setMonths(uint((d.year() - 1) * 100 + 12), monthNumber(d), uint(d.year() * 100 + 12));
    m_print->uid = filter.value(QStringLiteral("person")).toUInt();
    m_print->setGroupFilter(filter.value(QStringLiteral("group")).toUInt());
    m_print->peopleList = curAdmin.peopleUids;
    m_print->refresh();
}

bool FormOverviewFunds::prepareFundsStatusReport(RptEngine *engine)
{
    refreshPrintModel();
    // Both signals pass an argument by reference for the slot to fill in, so the slots must run
    // during the emit itself. A queued call would come too late for the engine to see the value.
    connect(engine, &RptEngine::setValue, this, &FormOverviewFunds::rptFundsStatus_SetValue, Qt::DirectConnection);
    connect(engine, &RptEngine::setDSInfo, this, &FormOverviewFunds::rpt_setDSInfo, Qt::DirectConnection);
    // Counted after the print model is loaded; rpt_setDSInfo() gives this number to the engine as
    // the number of records.
    m_recordCount = m_print->rowCount();
    // The template's column captions are its master header, which heads the table under the
    // title on every page: as the page header they would print above the title on the first
    // page, the whole title block between them and their columns.
    return engine->loadReport(QStringLiteral(":/reports/fundsstatus.xml"));
}

void FormOverviewFunds::on_butPrintFundsStatus_clicked()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ui->butPrintFundsStatus->setEnabled(false);
    auto *engine = new RptEngine(this);
    if (!prepareFundsStatusReport(engine)) {
        QApplication::restoreOverrideCursor();
        UiServices::critical(this, tr("Tlač"), tr("Tlačová zostava nebola nájdená!"));
    } else {
        QApplication::restoreOverrideCursor();
        // An exception from the preview is only logged, so that the engine is still released and
        // the button enabled again.
        try {
            engine->openPrintPreview(false, false, QString());
        } catch (...) {
            qCritical() << "Print report FAILED!";
        }
    }
    engine->deleteLater();
    ui->butPrintFundsStatus->setEnabled(true);
}

void FormOverviewFunds::rpt_setDSInfo(DataSetInfo &dsInfo)
{
    dsInfo.recordCount = m_recordCount;
}

// Answers the report's request for one value: a caption, a cell of the print model or one of the
// single values of the title. Asked for "value1" in record 3, it returns row 3 of COL_VALUE1. A
// name it does not know leaves parVal unchanged.
void FormOverviewFunds::rptFundsStatus_SetValue(int recNo, QString parName, QVariant &parVal, int)
{
    // The table is built once and holds the untranslated texts; tr() is applied at each request,
    // so captions follow the language in use at that time.
    static const QHash<QString, const char *> labels{
        {QStringLiteral("strId"), QT_TR_NOOP("ID")},
        {QStringLiteral("strName"), QT_TR_NOOP("Zamestnanec")},
        {QStringLiteral("strFund"), QT_TR_NOOP("Fond")},
        {QStringLiteral("strUnit"), QT_TR_NOOP("Jedn.")},
        {QStringLiteral("strValue1"), QT_TR_NOOP("Prenos")},
        {QStringLiteral("strValue2"), QT_TR_NOOP("Nárok")},
        {QStringLiteral("strValue3"), QT_TR_NOOP("Stav")},
        {QStringLiteral("strValue4"), QT_TR_NOOP("Zostatok")},
        {QStringLiteral("strTitle"), QT_TR_NOOP("Stav fondov")},
        {QStringLiteral("strPager"), QT_TR_NOOP("Strana")},
        {QStringLiteral("strPrinted"), QT_TR_NOOP("Vytlačené")},
        {QStringLiteral("strStatusDate"), QT_TR_NOOP("Stav na konci")},
        {QStringLiteral("strEndDate"), QT_TR_NOOP("Zostatok k")},
        {QStringLiteral("strPrenos"), QT_TR_NOOP("Prenos z")},
        {QStringLiteral("strNarok"), QT_TR_NOOP("Nárok na")}};
    static const QHash<QString, int> columns{
        {QStringLiteral("id"), FundsStatusPrintModel::COL_ID},         {QStringLiteral("fund"), FundsStatusPrintModel::COL_FUND},
        {QStringLiteral("unit"), FundsStatusPrintModel::COL_UNIT},     {QStringLiteral("value1"), FundsStatusPrintModel::COL_VALUE1},
        {QStringLiteral("value2"), FundsStatusPrintModel::COL_VALUE2}, {QStringLiteral("value3"), FundsStatusPrintModel::COL_VALUE3},
        {QStringLiteral("value4"), FundsStatusPrintModel::COL_VALUE4}};
    const QDate d = ui->dateStatus->date();
    if (labels.contains(parName))
        parVal = tr(labels.value(parName));
    else if (columns.contains(parName))
        parVal = m_print->index(recNo, columns.value(parName)).data();
    else if (parName == QLatin1String("name"))
        parVal = m_print->personName(recNo);
    else if (parName == QLatin1String("company"))
        parVal = GlobalSettings::variableGet(QStringLiteral("companyName")).toString();
    else if (parName == QLatin1String("group"))
        parVal = filter.value(QStringLiteral("groupName")).toString();
    else if (parName == QLatin1String("statusDate"))
        parVal = monthText(d);
    else if (parName == QLatin1String("endDate"))
        parVal = QDate(d.year(), 12, 31).toString(textDateFormat());
    else if (parName == QLatin1String("prenos"))
        parVal = d.year() - 1;
    else if (parName == QLatin1String("narok"))
        parVal = d.year();
}

void FormOverviewFunds::on_butExportFunds_clicked()
{
    refreshPrintModel();
    const QDate d = ui->dateStatus->date();
    // For May 2024 the suggested name is StavFondov_052024.xls. An empty answer means that the
    // dialog was cancelled, and nothing is written.
    const QString file = UiServices::instance()->getSaveFileName(
        this, tr("Vytlačiť zostavu do súboru"), QStringLiteral("StavFondov_%1.xls").arg(d.toString(QStringLiteral("MMyyyy"))),
        tr("XLS (*.xls);;Všetky súbory (*)"));
    if (file.isEmpty())
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    OverviewWorkbooks::FundsStatusTitle title;
    title.groupName = filter.value(QStringLiteral("groupName")).toString();
    title.company = GlobalSettings::variableGet(QStringLiteral("companyName")).toString();
    title.statusDate = d;
    // The result is kept until the wait cursor has been removed, so that the message box does not
    // open under it.
    const bool saved = OverviewWorkbooks::writeFundsStatus(*m_print, file, title);
    QApplication::restoreOverrideCursor();
    const QString caption = tr("Tarvo - Export stavu fondov");
    if (saved)
        UiServices::information(this, caption, tr("Export stavu fondov prebehol úspešne. \n%1").arg(QDir::toNativeSeparators(file)));
    else
        UiServices::critical(this, caption,
                             tr("Zápis do súboru \"%1\" XLS zlyhal! \nSkontrolujte, či súbor nie je používaný inou aplikáciou.")
                                 .arg(file));
}
