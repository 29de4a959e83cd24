/*
 * Shows one person's attendance for one month: the day table, sums, balances, funds and a menu of
 * day actions. The constructor prepares the form; init, run by a timer, builds the models in a
 * fixed order and connects the signals. After that a choice of person or month leads to
 * refreshData, which reads the month record and the days and refills the tables. selectAttenRow
 * copies the current row into members such as activeDay, which the dialogs and the recalculation
 * use. Dialogs report through signals and the screen refreshes again, while the fit methods adapt
 * the layout to the window.
 */
#include "formdochmesprehlad.h"
#include "flowlayout.h"
#include "ui_formdochmesprehlad.h"
#include "formdochmesprehlad_p.h"

#include "attencard.h"
#include "attendancesqlmodel.h"
#include "attendatasqlmodel.h"
#include "attenrepository.h"
#include "branchgroupfilterwidget.h"
#include "combomodelpeople.h"
#include "currentadmin.h"
#include "dbhelper.h"
#include "dbloaders.h"
#include "dialogalldayinter.h"
#include "dialogatten.h"
#include "dialogcustomshift.h"
#include "dialogovertime.h"
#include "dialogeditatten.h"
#include "dialogregistry.h"
#include "smalldaydialogs.h"
#include "fakeatten.h"
#include "funds/attenmonthcalculator.h"
#include "formdochplanperson.h"
#include "fundcheck.h"
#include "dialogpeoplefilter.h"
#include "fundsstatusmodel.h"
#include "globalsettings.h"
#include "planwriter.h"
#include "processglobals.h"
#include "programstate.h"
#include "rptengine.h"
#include "texthelpers.h"
#include "tarvohelper.h"
#include "timehelpers.h"
#include "uiservices.h"
#include "wrappedlist.h"

#include <QScopedValueRollback>
#include <QActionGroup>
#include <QApplication>
#include <QBoxLayout>
#include <QDateTime>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>
#include <QScrollBar>
#include <QShortcut>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStandardItemModel>
#include <QTimer>
#include <QtDebug>

using MonthOverview::monthFormat;

namespace {
QStandardItem *valueItem(const QString &text)
{
    auto *item = new QStandardItem(text);
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

// The pairs are heading text and tool tip, in column order. An empty tool tip is skipped, so one
// set earlier on that column stays; pairs beyond the model's columns have no effect, because
// setHeaderData refuses them.
void setHeaders(QStandardItemModel *model, const QList<QPair<QString, QString>> &headers)
{
    for (int c = 0; c < headers.size(); ++c) {
        model->setHeaderData(c, Qt::Horizontal, headers.at(c).first);
        if (!headers.at(c).second.isEmpty())
            model->setHeaderData(c, Qt::Horizontal, headers.at(c).second, Qt::ToolTipRole);
    }
}

QString hm(qint64 secs)
{
    return secsToTimeString(secs, 2, false);
}
} // namespace

FormDochMesPrehlad::FormDochMesPrehlad(AttenMonthCalculator *monthCalculator, IFundsRepository *fundsRepository,
                                       QWidget *parent, const QVariantMap &filter)
    : QWidget(parent)
    , filterData(filter)
    , execDialog([](QDialog *d) { return d->exec(); })
    , ui(new Ui::FormDochMesPrehlad)
    , monthCalculator(monthCalculator)
    , fundsRepository(fundsRepository)
{
    ui->setupUi(this);
    m_card = new AttenCard(this);
    group.days = 0x60;
    // The wait cursor set here is taken off at the end of init, or by the destructor if the widget
    // goes before that. Override cursors form a stack, and startCursor tells whether this entry is
    // still on it.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    ui->warnIcon->hide();
    ui->refPanel->hide();
    restrictGUI();
    auto *f5 = new QShortcut(QKeySequence(QStringLiteral("F5")), this);
    connect(f5, &QShortcut::activated, this, [this]() { refreshData(); });
    groupsPlanEnabled = GlobalSettings::variableGet(QStringLiteral("groupsPlanEnabled")).toBool();
    ui->widget->installEventFilter(this);
    ui->widget_2->installEventFilter(this);
    ui->scrollAreaWidgetContents->installEventFilter(this);
    // The delay lets the event loop show the form first. Because this widget is the timer's
    // context object, the call is dropped if the widget is destroyed within the 100 ms.
    QTimer::singleShot(100, this, &FormDochMesPrehlad::init);
}

// Turns size and layout events of the watched widgets into calls of the fit methods. A resize of
// the outer widget fits the filter bar first and the summary after it; a layout request of the
// scroll area's content fits the summary alone. The events are passed on, not consumed. The fit
// methods cause such events themselves by changing sizes, so they must go on changing something
// just when a value differs, or they would call each other in a loop.
bool FormDochMesPrehlad::eventFilter(QObject *watched, QEvent *event)
{
    if ((watched == ui->widget && event->type() == QEvent::Resize)
        || (watched == ui->widget_2 && event->type() == QEvent::LayoutRequest))
        fitFilterBar();
    if (watched == ui->widget && event->type() == QEvent::Resize)
        fitSummary();
    if (watched == ui->colorsList && event->type() == QEvent::Resize)
        fitLegend();
    if (watched == ui->scrollAreaWidgetContents && event->type() == QEvent::LayoutRequest)
        fitSummary();
    return QWidget::eventFilter(watched, event);
}

namespace {
// Walks the header in visual order from the right and returns the logical index, the number a
// column has in the model; the two differ once sections are moved. With four columns of which the
// last is hidden the result is 2; -1 means that no column is shown.
int lastShownColumn(const QHeaderView *header)
{
    for (int v = header->count() - 1; v >= 0; --v)
        if (!header->isSectionHidden(header->logicalIndex(v)))
            return header->logicalIndex(v);
    return -1;
}

// The width the last column needs: its heading and its cells, and unstretched its own width.
// Stretched, it counts without the width the stretch gave it: a table measured so was too wide
// for its room, squeezed and unstretched it fitted again, and the summary switched between the
// two layouts for as long as it was shown.
int lastColumnWidth(QTableView *table, int column)
{
    const QHeaderView *header = table->horizontalHeader();
    // The cast is needed for access: QTableView declares sizeHintForColumn protected,
    // QAbstractItemView has it public, and the virtual call still reaches the table's version.
    const int shown = qMax(header->sectionSizeHint(column),
                           static_cast<const QAbstractItemView *>(table)->sizeHintForColumn(column));
    return header->stretchLastSection() ? shown : qMax(header->sectionSize(column), shown);
}

// The width a table without a horizontal scroll bar needs for its columns and their headings.
int tableWidth(QTableView *table)
{
    // Adds up the frame and the shown columns. A column counts at least its heading, so one set
    // narrower than its title asks for more room; the last one is left to lastColumnWidth because
    // its current size may come from the stretch.
    const QHeaderView *header = table->horizontalHeader();
    const int last = lastShownColumn(header);
    int width = 2 * table->frameWidth();
    for (int c = 0; c < header->count(); ++c)
        if (c == last)
            width += lastColumnWidth(table, c);
        else if (!header->isSectionHidden(c))
            width += qMax(header->sectionSize(c), header->sectionSizeHint(c));
    return width;
}
} // namespace

// Kept for a screen whole and readable at 960×600 and 1280×800 (the summary, the legend, the
// filter bar and the elided person labels below): at a fixed layout the summary cut its figures
// and the filter pushed the month and print controls out of the window.
// The summary as wide as its figures, labels and tables need, so that it scrolls up and down
// only: longer labels, more columns and longer times widen it and the day table gives way, down
// to the day table's least width. On a screen too narrow for both, the balance tables scroll
// their columns within the summary's width, so that the figures beside their captions stay in
// view; only what is wider still scrolls the summary sideways.
void FormDochMesPrehlad::fitSummary()
{
    const QList<QTableView *> tables{ui->tableSaldo, ui->tableWta};
    // Tables without a model are left out, as tableWta is while the account is off. isVisibleTo
    // asks whether the table would show if the scroll area did, so the measure also works before
    // the window is on the screen.
    int full = 0;
    for (QTableView *table : tables)
        if (table->model() && table->isVisibleTo(ui->scrollArea))
            full = qMax(full, tableWidth(table));
    QWidget *content = ui->scrollArea->widget();
    const QMargins inner = content->layout() ? content->layout()->contentsMargins() : QMargins();
    // Besides the content: the panel's border and margins, the area's frame and its vertical
    // scroll bar, shown or not.
    QScrollBar *upDown = ui->scrollArea->verticalScrollBar();
    // For a panel of 440, a viewport of 420 and a hidden scroll bar of 17 this is 20 + 17 = 37;
    // with the bar shown, the viewport is already smaller by it. Counting the bar in both cases
    // keeps the width from jumping when it comes and goes.
    const int chrome = ui->frame_2->width() - ui->scrollArea->viewport()->width()
                       + (upDown->isVisible() ? 0 : upDown->sizeHint().width());
    // What the content needs with the tables at their whole width (and the 2 px their room keeps:
    // without them a summary as wide as its tables squeezed them).
    const int need = qMax(content->minimumSizeHint().width(), full + inner.left() + inner.right() + 2) + chrome;
    // The width beside the day column at its least.
    const QMargins outer = ui->widget->layout() ? ui->widget->layout()->contentsMargins() : QMargins();
    const int room = ui->widget->width() - outer.left() - outer.right() - ui->verticalLayout->minimumSize().width()
                     - 3 * ui->horizontalLayout_3->spacing();
    // At least 400, else the need as far as the room allows: a need of 620 in a room of 540 gives
    // 540, in a room of 350 it gives 400. The inner qMax keeps the upper bound from falling below
    // the lower one, which qBound requires.
    const int width = qBound(400, need, qMax(400, room));
    bool changed = false;
    if (ui->frame_2->minimumWidth() != width) {
        ui->frame_2->setMinimumWidth(width);
        changed = true;
    }
    // The tables' share of the content's width: all of it, less the margins around them.
    const int tableRoom = width - chrome - inner.left() - inner.right() - 2;
    for (QTableView *table : tables) {
        if (!table->model())
            continue;
        // With a width of 540, 37 beside the content and margins of 9 on both sides, tableRoom is
        // 483: a table of 500 is squeezed to 483 and gets a scroll bar, a table of 450 keeps its
        // 450.
        const int whole = tableWidth(table);
        const bool squeezed = whole > tableRoom;
        const int least = squeezed ? tableRoom : whole;
        if (table->minimumWidth() != least) {
            table->setMinimumWidth(least);
            changed = true;
        }
        const Qt::ScrollBarPolicy policy = squeezed ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
        // The scroll bar policy doubles as the memory of the last state, so this block runs when a
        // table changes between fitting and squeezed, not on each fit.
        if (table->horizontalScrollBarPolicy() != policy) {
            table->setHorizontalScrollBarPolicy(policy);
            changed = true;
            // Squeezed, the last column keeps its heading's width instead of filling the rest.
            QHeaderView *header = table->horizontalHeader();
            // The form's own stretch setting is recorded once, before the first change here. Read
            // later, it would give back the value this code set, and a table squeezed once would
            // not stretch again.
            if (!header->property("stretchKept").isValid())
                header->setProperty("stretchKept", header->stretchLastSection());
            header->setStretchLastSection(!squeezed && header->property("stretchKept").toBool());
            // Forgetting the recorded width makes the block below size the last column anew when
            // the stretch comes back.
            header->setProperty("leastLast", QVariant());
            const int last = lastShownColumn(header);
            if (squeezed && last >= 0)
                header->resizeSection(last, lastColumnWidth(table, last));
        }
        // A stretched last column is never narrower than its width before the stretch: that
        // width is the one it was counted with (the default, wider, cut a table counted as fitting).
        QHeaderView *header = table->horizontalHeader();
        // Compares with the property leastLast and not with the section's size, because the
        // stretch makes the real size larger and a comparison with it would find a difference on
        // each fit.
        if (const int last = lastShownColumn(header); header->stretchLastSection() && last >= 0) {
            const int least = lastColumnWidth(table, last);
            if (header->property("leastLast").toInt() != least) {
                header->setProperty("leastLast", least);
                header->resizeSection(last, least);
                changed = true;
            }
        }
        // Room for the row above a scroll bar, whether it is shown or not (a height that changed
        // with it would move the panels below on every fit).
        const int height = table->horizontalHeader()->sizeHint().height() + table->verticalHeader()->length()
                           + 2 * table->frameWidth() + table->horizontalScrollBar()->sizeHint().height();
        if (table->minimumHeight() < height) {
            table->setMinimumHeight(height);
            changed = true;
        }
    }
    // The standby table as high as its heading and its three rows: the total row stays in view.
    if (QTableView *standby = ui->tableReadiness; standby->model()) {
        const int height = standby->horizontalHeader()->sizeHint().height() + standby->verticalHeader()->length()
                           + 2 * standby->frameWidth();
        if (standby->minimumHeight() != height || standby->maximumHeight() != height) {
            standby->setFixedHeight(height);
            changed = true;
        }
    }
    // Measured again here, after the tables have their new least widths, since a squeezed table
    // asks for less than its whole width.
    const int left = content->minimumSizeHint().width() + chrome;
    const Qt::ScrollBarPolicy sideways = left > width ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
    if (ui->scrollArea->horizontalScrollBarPolicy() != sideways) {
        ui->scrollArea->setHorizontalScrollBarPolicy(sideways);
        changed = true;
    }
    // What changed is laid out at once: left to the layout requests it posted, the summary took
    // its new widths a turn of the event loop after its new figures, laid out twice.
    if (changed) {
        // The outer layout goes first because it hands the panel its new width, within which the
        // content's layout is then computed.
        if (QLayout *around = ui->widget->layout())
            around->activate();
        if (QLayout *inside = content->layout())
            inside->activate();
    }
}

// The legend as high as its entries' rows at its width: every colour keeps its explanation.
void FormDochMesPrehlad::fitLegend()
{
    // The height follows from the width the list has now, so a resize leads back here through
    // eventFilter. Setting a fixed height resizes the list once more; the comparison with the
    // heights in force ends that. A height of 0 or less is ignored and the old one stays.
    QListView *view = ui->colorsList;
    const int height = wrappedListSize(view).height();
    if (height > 0 && (view->minimumHeight() != height || view->maximumHeight() != height))
        view->setFixedHeight(height);
}

// The month and print controls beside the filter when one row holds them all, else below it.
void FormDochMesPrehlad::fitFilterBar()
{
    auto *grid = qobject_cast<QGridLayout *>(ui->widget_2->layout());
    if (!grid)
        return;
    const QMargins outer = ui->widget->layout()->contentsMargins();
    const int room = ui->widget->width() - outer.left() - outer.right();
    const QMargins inner = grid->contentsMargins();
    // (the filter on one row of its own: its flow would otherwise wrap to make room)
    const int oneRow = inner.left() + ui->filterPeople->sizeHint().width() + grid->horizontalSpacing()
                       + ui->filterMonth->sizeHint().width() + inner.right();
    const bool twoRows = room < oneRow;
    // Row 1 holds the month controls when they stand below the filter, so their place in the grid
    // is the state and no flag is kept. If it is right already nothing is touched: moving the
    // widget brings a layout request on widget_2, which eventFilter sends back here.
    int row, column, rowSpan, columnSpan;
    grid->getItemPosition(grid->indexOf(ui->filterMonth), &row, &column, &rowSpan, &columnSpan);
    if (twoRows == (row == 1))
        return;
    grid->removeWidget(ui->filterMonth);
    if (twoRows)
        grid->addWidget(ui->filterMonth, 1, 0);
    else
        grid->addWidget(ui->filterMonth, 0, 1);
}

FormDochMesPrehlad::~FormDochMesPrehlad()
{
    // A screen replaced before its start ended takes the start's wait cursor with it.
    if (startCursor)
        QGuiApplication::restoreOverrideCursor();
    // The card is also a child of this widget. Deleting it here takes it off the parent's list, so
    // the base destructor does not delete it again.
    delete m_card;
    delete ui;
}

bool FormDochMesPrehlad::popupAllowed() const
{
    return curAdmin.status >= 2 && ProgramState::writable();
}

// Gives the first reason that holds, from the general to the particular: missing right, program
// not writable, locked day. An empty text means that changes are allowed, which setPopupState
// relies on. The first two conditions are the ones popupAllowed tests, so a change in one method
// belongs in the other as well.
QString FormDochMesPrehlad::popupRefusal(bool lockedDay) const
{
    if (curAdmin.status < 2)
        return tr("Máte len právo na čítanie: dochádzku nemôžete upravovať.");
    if (!ProgramState::writable())
        return tr("Program beží v núdzovom režime - zmeny nie je možné uložiť.");
    if (lockedDay)
        return tr("Deň je uzamknutý v uzávierke: zmeny nie sú možné.");
    return QString();
}

void FormDochMesPrehlad::setPopupState(bool lockedDay)
{
    // The menu was disabled without a word why: its tool tip says it (a refusal says why).
    const QString why = popupRefusal(lockedDay);
    popupMenu->setEnabled(why.isEmpty());
    popupMenu->setToolTip(why);
}

// Builds the screen in an order that its steps depend on: models before the views' selection
// models are connected, the popup menu before the first refreshData, which returns without one,
// and the day rows before the saved day is selected. initDone is set at once, so a second call
// while events are processed ends at the top.
void FormDochMesPrehlad::init()
{
    if (initDone)
        return;
    initDone = true;
    const bool trace = Tarvo::debugLevel() > 1;
    // The constructor's wait cursor and layout are shown first. The window may replace the
    // screen meanwhile: then nothing more is done with it.
    const QPointer<FormDochMesPrehlad> self(this);
    QCoreApplication::processEvents();
    if (!self)
        return;

    createDayTableModels();
    if (trace)
        qDebug("FDMP-init: after attenModel");
    qint8 plusMonths = 0;
    bool hidePseudo = false;
    readViewSettings(&plusMonths, &hidePseudo);
    insertFilterWidget();
    createPeopleModel();
    if (trace)
        qDebug("FDMP-init: after peopleModel");

    // The month list is filled before selectFilterMonth connects currentIndexChanged, so the
    // filling does not start monthChanged; the call below sets the month's numbers once by hand.
    TarvoHelper::fillMonthCombo(ui->comboMonth, plusMonths);
    monthChanged();
    if (trace)
        qDebug("FDMP-init: after monthChanged");
    connectDayTableSelection();

    createDaysModel();
    if (trace)
        qDebug("FDMP-init: after daysModel");
    createSaldoModel();
    if (trace)
        qDebug("FDMP-init: after saldoModel");
    createWtaModel();
    createReadinessModel();
    if (trace)
        qDebug("FDMP-init: after readinessModel");
    createInterSumModel(hidePseudo);
    if (trace)
        qDebug("FDMP-init: after interSumModel");

    selectFilterMonth();
    // Events run a second time here, so the widget may be gone afterwards. Members must not be
    // touched before self has been tested.
    QCoreApplication::processEvents();
    if (!self)
        return;
    buildPopupMenu();
    if (trace)
        qDebug("FDMP-init: after popupMenu");
    connectFilterWidget();

    refreshPeople(false);
    refreshData(false, true);
    if (trace)
        qDebug("FDMP-init: after refreshData");
    selectFilterDay();
    for (int c = 0; c <= 21; ++c)
        ui->tableDoch->resizeColumnToContents(c);

    connectReloadCombos();
    ui->tableDoch->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ui->tableDoch, &QWidget::customContextMenuRequested, this, &FormDochMesPrehlad::ctxMenu);

    buildPrintMenu();
    if (trace)
        qDebug("FDMP-init: after printMenu");
    buildColorsLegend();
    if (trace)
        qDebug("FDMP-init: after colorsModel");
    if (startCursor) {
        startCursor = false;
        QGuiApplication::restoreOverrideCursor();
    }
}

void FormDochMesPrehlad::createDayTableModels()
{
    fundsModel = new FundsStatusModel(this);
    ui->tableFunds->setModel(fundsModel);
    attenModel = new AttendanceSqlModel(this);
    ui->tableDoch->setModel(attenModel);
}

void FormDochMesPrehlad::readViewSettings(qint8 *plusMonths, bool *hidePseudoInters)
{
    // Fetches the settings together; the second argument of each value call applies when a key is
    // missing. plusMonths and hidePseudoInters go back to init, because the month list and the
    // interruption model they belong to are set up in later steps.
    const QMap<QString, QVariant> vars = GlobalSettings::variableGetMultiple(
        {QStringLiteral("freeRefDays"), QStringLiteral("attenPlusMonths"), QStringLiteral("advancedOvertime"),
         QStringLiteral("wta"), QStringLiteral("acardViewWta"), QStringLiteral("GUI.showReadiness"),
         QStringLiteral("hidePseudoInters"), QStringLiteral("exportUseXLSX"), QStringLiteral("attenCardBranch")});
    attenModel->setFreeRefDays(static_cast<uchar>(vars.value(QStringLiteral("freeRefDays"), 96).toUInt()));
    *plusMonths = static_cast<qint8>(vars.value(QStringLiteral("attenPlusMonths"), 0).toInt());
    advancedOvertime = vars.value(QStringLiteral("advancedOvertime"), false).toBool();
    wtaEnabled = vars.value(QStringLiteral("wta"), false).toBool();
    acardViewWta = vars.value(QStringLiteral("acardViewWta"), false).toBool();
    showReadiness = vars.value(QStringLiteral("GUI.showReadiness"), false).toBool();
    *hidePseudoInters = vars.value(QStringLiteral("hidePseudoInters"), false).toBool();
    // A missing key reads as on, as the settings page shows it on a first start (read as off,
    // the export wrote XLS under a setting the page showed on).
    exportUseXLSX = vars.value(QStringLiteral("exportUseXLSX"), true).toBool();
    attenCardBranch = vars.value(QStringLiteral("attenCardBranch"), false).toBool();
    ui->tableReadiness->setVisible(showReadiness);
    ui->panelWta->setVisible(wtaEnabled);
}

void FormDochMesPrehlad::insertFilterWidget()
{
    filterWidget = new BranchGroupFilterWidget(true, this);
    // Inserting needs a QBoxLayout, for its position and stretch, and so comes before that layout
    // is replaced. If the cast fails the widget is just hidden: it must exist all the same, as
    // connectFilterWidget uses it without a test.
    if (auto *box = qobject_cast<QBoxLayout *>(ui->filterPeople->layout())) {
        box->insertWidget(1, filterWidget, 1);
        // With branches the filter and the person need more than a narrow window's row: they wrap.
        FlowLayout::replaceBoxLayout(ui->filterPeople);
    } else {
        qCritical("FormDochMesPrehlad widget's layout not found - BranchGroupFilterWidget is not visible!");
        filterWidget->hide();
    }
}

void FormDochMesPrehlad::createPeopleModel()
{
    // Created before init calls monthChanged, which gives the model its period and fills the list;
    // without a model that call would skip both. The restriction to curAdminId is set before the
    // first load.
    peopleModel = new ComboModelPeople(this, true, true);
    peopleModel->setRestrictedAid(curAdminId);
    peopleModel->setWithBranchOnlyRequest(true);
    ui->comboPerson->setModel(peopleModel);
}

void FormDochMesPrehlad::connectDayTableSelection()
{
    // Needs the model set on the table, because setModel gives a view a new selection model and
    // connections to an earlier one would be lost. saveFilter is connected second and so runs
    // after selectAttenRow.
    connect(ui->tableDoch->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &FormDochMesPrehlad::selectAttenRow);
    connect(ui->tableDoch->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &FormDochMesPrehlad::saveFilter);
}

void FormDochMesPrehlad::createDaysModel()
{
    // Eight rows, in the order shared by the names in retranslateTables and the keys in
    // showDayKinds; a new kind of day has to be added in all three. The items of column 0 are made
    // here because retranslateTables sets their text without testing for null.
    daysModel = new QStandardItemModel(8, 2, this);
    for (int r = 0; r < daysModel->rowCount(); ++r)
        daysModel->setItem(r, 0, new QStandardItem());
    ui->tableDays->setModel(daysModel);
    retranslateTables();
    ui->tableDays->resizeColumnsToContents();
    // All eight kinds of day in view (the table has no scroll bars).
    int daysHeight = ui->tableDays->horizontalHeader()->sizeHint().height() + 2 * ui->tableDays->frameWidth();
    for (int r = 0; r < daysModel->rowCount(); ++r)
        daysHeight += ui->tableDays->rowHeight(r);
    ui->tableDays->setFixedHeight(qMax(ui->tableDays->height(), daysHeight));
    connect(ui->tableDays->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &FormDochMesPrehlad::daysRowSelected);
}

void FormDochMesPrehlad::createSaldoModel()
{
    // Three columns are carried, current and total; advanced overtime adds paid and cancelled
    // before the total. The total is thus found as the last column, 2 or 4, and is left out of the
    // sizing here because fitSummary looks after its width.
    saldoModel = new QStandardItemModel(1, advancedOvertime ? 5 : 3, this);
    ui->tableSaldo->setModel(saldoModel);
    retranslateTables();
    for (int c = 0; c < saldoModel->columnCount() - 1; ++c)
        ui->tableSaldo->resizeColumnToContents(c);
}

void FormDochMesPrehlad::createWtaModel()
{
    if (!wtaEnabled)
        return;
    wtaModel = new QStandardItemModel(1, 5, this);
    ui->tableWta->setModel(wtaModel);
    retranslateTables();
    // 65 pixels, or the heading's width where it is longer (the German ones).
    for (int c = 0; c < 4; ++c)
        ui->tableWta->setColumnWidth(c, qMax(65, ui->tableWta->horizontalHeader()->sectionSizeHint(c)));
}

void FormDochMesPrehlad::createReadinessModel()
{
    // As with the account above, a null model means switched off. The three rows are the worked
    // part, the rest and their sum, filled by showReadinessSums, and column 0 gets its items
    // before retranslateTables writes into them.
    if (!showReadiness)
        return;
    readinessModel = new QStandardItemModel(3, 2, this);
    for (int r = 0; r < readinessModel->rowCount(); ++r)
        readinessModel->setItem(r, 0, new QStandardItem());
    ui->tableReadiness->setModel(readinessModel);
    retranslateTables();
    ui->tableReadiness->resizeColumnsToContents();
}

void FormDochMesPrehlad::createInterSumModel(bool hidePseudoInters)
{
    interSumModel = new InterSumModel(false, this);
    interSumModel->setHidePseudoInters(hidePseudoInters);
    ui->tableInterSum->setModel(interSumModel);
    connect(ui->tableInterSum->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &FormDochMesPrehlad::onInterSumRowChanged);
}

void FormDochMesPrehlad::selectFilterMonth()
{
    connect(ui->comboMonth, qOverload<int>(&QComboBox::currentIndexChanged), this, &FormDochMesPrehlad::monthChanged);
    // A saved month may be an index, as saveFilter stores it, or a text; the type is tested first
    // because a text of digits would convert to an index too. An index outside the list, an
    // unknown text or no value falls to entry 0, the newest month.
    const QVariant month = filterData.value(QStringLiteral("month"));
    if (month.isValid() && month.typeId() != QMetaType::QString
        && month.toInt() >= 0 && month.toInt() < ui->comboMonth->count())
        ui->comboMonth->setCurrentIndex(month.toInt());
    else if (month.isValid() && month.typeId() == QMetaType::QString
             && ui->comboMonth->findText(month.toString()) >= 0)
        ui->comboMonth->setCurrentText(month.toString());
    else
        ui->comboMonth->setCurrentIndex(0);
    // Called by hand, since setting the index that is already current emits no signal and
    // monthChanged would not run.
    setMonthButtonsEnabled();
}

void FormDochMesPrehlad::buildPopupMenu()
{
    popupMenu = new QMenu(this);
    setPopupState(false);
    // The texts are set by retranslateTexts, also after a change of language.
    const auto add = [this](QMenu *menu, const char *text, auto slot, const char *tip = nullptr) {
        // The action starts with an empty text and keeps the source text as a property;
        // retranslateMenu at the end of this method gives it the first visible text. An action
        // added without trText would stay empty.
        QAction *a = menu->addAction(QString(), this, slot);
        a->setProperty("trText", QByteArray(text));
        if (tip)
            a->setProperty("trTip", QByteArray(tip));
        return a;
    };
    const auto sub = [this](QMenu *menu, const char *title) {
        QMenu *m = menu->addMenu(QString());
        m->menuAction()->setProperty("trText", QByteArray(title));
        return m;
    };
    // A lambda, because a connection by pointer cannot supply the default arguments of
    // doCalculateFrom. setDayChecked below has two overloads, and qOverload<>() picks the one
    // without arguments.
    actCalcFrom = add(popupMenu, QT_TR_NOOP("Prepočítať od začiatku mesiaca"), [this]() { doCalculateFrom(); });
    add(popupMenu, QT_TR_NOOP("Označiť ako skontrolované"), qOverload<>(&FormDochMesPrehlad::setDayChecked));
    popupMenu->addSeparator();
    add(popupMenu, QT_TR_NOOP("Nastaviť ako voľný deň"), &FormDochMesPrehlad::makeFreeDay);
    add(popupMenu, QT_TR_NOOP("Nastaviť celodenné prerušenie"), &FormDochMesPrehlad::makeAllDayInterrupt);
    shiftsMenu = sub(popupMenu, QT_TR_NOOP("Zmena"));
    actUDShift = add(popupMenu, QT_TR_NOOP("Vlastná zmena"), &FormDochMesPrehlad::makeUDShift,
                     QT_TR_NOOP("Naplánovať zmenu s vlastným časom (uživateľsky definovaná zmena)"));
    QMenu *readiness = sub(popupMenu, QT_TR_NOOP("Pohotovosť"));
    add(readiness, QT_TR_NOOP("Nastaviť"), &FormDochMesPrehlad::readinessAdd);
    add(readiness, QT_TR_NOOP("Odobrať"), &FormDochMesPrehlad::readinessDel);
    actChangeOvertime = add(popupMenu, QT_TR_NOOP("Správa nadčasu.."), &FormDochMesPrehlad::changeOvertime);
    actSetWta = add(popupMenu, QT_TR_NOOP("Doplniť odpracované z KPČ"), &FormDochMesPrehlad::setAttenWta,
                    QT_TR_NOOP("Doplniť chýbajúci odpracovaný čas z konta pracovného času (KPČ)"));
    actFinalizeInter = add(popupMenu, QT_TR_NOOP("Ukončiť trvanie prerušenia"), &FormDochMesPrehlad::finalizeInter);
    popupMenu->addSeparator();
    add(popupMenu, QT_TR_NOOP("Zrušiť manuálne úpravy"), &FormDochMesPrehlad::revertManChanges);
    actResetOvertime = add(popupMenu, QT_TR_NOOP("Resetnúť nadčasy"), &FormDochMesPrehlad::resetOvertime,
                           QT_TR_NOOP("Vynuluje stĺpce KPČ, Preplatené a Zrušené na označených dňoch"));
    actRemoveNote = add(popupMenu, QT_TR_NOOP("Vymazať poznámku"), &FormDochMesPrehlad::removeDescription);
    retranslateMenu(popupMenu);
    actChangeOvertime->setEnabled(advancedOvertime);
}

void FormDochMesPrehlad::connectFilterWidget()
{
    // The saved ids are given to the widget before the signals are connected, so they start no
    // reload. After refresh they are read back, which keeps gid and bid equal to what the widget
    // has active. groupChanged and branchChanged are connected ahead of saveFilter, so that
    // saveFilter stores the new id.
    gid = filterData.value(QStringLiteral("group")).toUInt();
    bid = filterData.value(QStringLiteral("branch")).toUInt();
    filterWidget->setActiveBranch(bid);
    filterWidget->setActiveGroup(gid);
    connect(filterWidget, &BranchGroupFilterWidget::activeGroupChanged, this, &FormDochMesPrehlad::groupChanged);
    connect(filterWidget, &BranchGroupFilterWidget::activeGroupChanged, this, &FormDochMesPrehlad::saveFilter);
    connect(filterWidget, &BranchGroupFilterWidget::activeBranchChanged, this, &FormDochMesPrehlad::branchChanged);
    connect(filterWidget, &BranchGroupFilterWidget::activeBranchChanged, this, &FormDochMesPrehlad::saveFilter);
    filterWidget->refresh();
    gid = filterWidget->activeGroup();
    bid = filterWidget->activeBranch();
}

void FormDochMesPrehlad::selectFilterDay()
{
    // The day is kept as a row number, with -1 for none. A number past the end of the month now
    // loaded is ignored.
    const QVariant day = filterData.value(QStringLiteral("day"));
    if (day.isValid() && day.toInt() >= 0 && day.toInt() < attenModel->rowCount())
        ui->tableDoch->setCurrentIndex(attenModel->index(day.toInt(), 0));
}

void FormDochMesPrehlad::connectReloadCombos()
{
    for (QComboBox *combo : {ui->comboMonth, ui->comboPerson}) {
        // activated is emitted for a choice by the user, not for setCurrentIndex, so code that
        // changes the index refreshes on its own. For the month, currentIndexChanged comes before
        // activated, so monthChanged has set the new period when refreshData reads it.
        connect(combo, qOverload<int>(&QComboBox::activated), this, [this]() { refreshData(); });
        connect(combo, qOverload<int>(&QComboBox::activated), this, &FormDochMesPrehlad::saveFilter);
    }
}

void FormDochMesPrehlad::buildPrintMenu()
{
    // An action group is exclusive by default: printer and PDF rule each other out, as do
    // interruptions and note, and one of each pair is checked from the start.
    auto *target = new QActionGroup(this);
    target->addAction(ui->actionPrintToPrinter);
    target->addAction(ui->actionPrintToPDF);
    auto *extra = new QActionGroup(this);
    extra->addAction(ui->actionPrintInters);
    extra->addAction(ui->actionPrintNote);
    ui->actionPrintToPrinter->setChecked(true);
    ui->actionPrintInters->setChecked(true);
    printMenu = new QMenu(this);
    printMenu->addAction(ui->actionPrintToPrinter);
    printMenu->addAction(ui->actionPrintToPDF);
    printMenu->addSeparator();
    printMenu->addAction(ui->actionNoOvertime);
    printMenu->addSeparator();
    printMenu->addAction(ui->actionPrintInters);
    printMenu->addAction(ui->actionPrintNote);
    ui->tbutPrint->setMenu(printMenu);
    connect(ui->tbutPrint, &QToolButton::clicked, this, &FormDochMesPrehlad::on_butPrint_clicked);
    ui->actionNoOvertime->setEnabled(monthCalculator != nullptr);
}

void FormDochMesPrehlad::buildColorsLegend()
{
    // Eight colours and four marks make twelve rows, and retranslateTables names them by position,
    // so an entry added or moved here needs the same change in its list. The texts stay empty
    // until the call below.
    colorsModel = new QStandardItemModel(this);
    for (const char *colour : {"#954343", "#D16B04", "#CEF", "#FFC", "#CFC", "gray", "#34839d", "#00b5d5"})
        colorsModel->appendRow(new QStandardItem(makeColorIcon(QColor(QLatin1String(colour)), QString(), true, 20, Qt::black, 0.5f),
                                                 QString()));
    for (const char *mark : {"!", "~", "!!", "->"})
        colorsModel->appendRow(new QStandardItem(makeColorIcon(Qt::white, QLatin1String(mark), true, 20, Qt::black, 0.5f),
                                                 QString()));
    retranslateTables();
    ui->colorsList->setWrapping(true);
    ui->colorsList->setModel(colorsModel);
    ui->colorsList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ui->colorsList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ui->colorsList->installEventFilter(this);
    fitLegend();
}

void FormDochMesPrehlad::restrictGUI()
{
    // A read-only administrator's buttons were hidden without a word why: offered disabled, the
    // tool tip says what right is missing (a refusal says why).
    if (curAdmin.status < 2) {
        for (QWidget *w : {static_cast<QWidget *>(ui->butEditGroup), static_cast<QWidget *>(ui->butEditPerson),
                           static_cast<QWidget *>(ui->butAddMulti)}) {
            w->setEnabled(false);
            const QString why = popupRefusal(false);
            // The contains test keeps the reason from being added twice; an existing tool tip
            // keeps its text, with the reason after an empty line.
            if (!w->toolTip().contains(why))
                w->setToolTip(w->toolTip().isEmpty() ? why : w->toolTip() + QStringLiteral("\n\n") + why);
        }
    }
}

void FormDochMesPrehlad::ctxMenu(const QPoint &pos)
{
    // The position comes in coordinates of the viewport, not of the table with its headings, so
    // the viewport does the mapping.
    popupMenu->popup(ui->tableDoch->viewport()->mapToGlobal(pos));
}

// Reloads what is shown for the chosen person and month. forceRefresh treats the person as changed
// even if the id is the same, for use after an edit of the person or group; setDayActive selects
// the former row again. The month record is read first because it decides the group, and the group
// decides how the day models are set. Ends with dataRefreshed, and may then offer to create a
// missing month record.
void FormDochMesPrehlad::refreshData(bool forceRefresh, bool setDayActive)
{
    // Not before the start has made the models (F5 or a language change while it processes events).
    if (!initDone || !fundsModel || !popupMenu)
        return;
    if (Tarvo::debugLevel())
        qDebug("FormDochMesPrehlad::refreshData()");
    const bool trace = Tarvo::debugLevel() > 1;
    const int oldRow = ui->tableDoch->currentIndex().isValid() ? ui->tableDoch->currentIndex().row() : -1;

    const uint newUid = selectedPerson();
    const QDate first = QDate::fromString(ui->comboMonth->currentText(), monthFormat);
    const uint month = static_cast<uint>(dateToMonthNumber(first));

    QString acv = QStringLiteral("?");
    int status = 0;
    const AttendanceSums sums = loadMonthRecord(newUid, month, &acv, &status);
    if (trace)
        qDebug() << "attenSums:" << sums;
    // The group comes from the month's own record when there is one (a nonzero id), so an earlier
    // month shows the group stored with it. 0 makes loadGroup look the group up through the
    // person.
    const uint monthGid = sums.value(QStringLiteral("id")) ? static_cast<uint>(sums.value(QStringLiteral("gid"))) : 0;

    const bool personChanged = forceRefresh || newUid != uid;
    takePerson(newUid, monthGid, personChanged);
    QString pid, name;
    loadPersonValues(personChanged, &pid, &name);
    ui->butEditGroup->setEnabled(group.gid != 0 && curAdmin.status >= 2);
    fundsModel->mUid = uid;

    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    showPerson(pid, name);

    // From midnight of the first to midnight of the next month's first, in local time: for March
    // 2024, 1 March 00:00 to 1 April 00:00. Built from dates, the span stays right in a month with
    // a clock change, where days times 86400 would be an hour off.
    const uint periodFrom = static_cast<uint>(QDateTime(first, QTime(0, 0)).toSecsSinceEpoch());
    const uint periodTo = static_cast<uint>(QDateTime(first.addMonths(1), QTime(0, 0)).toSecsSinceEpoch());

    ui->warnIcon->hide();
    // A failure in the middle still leaves the buttons and columns of the screen set.
    bool failed = false;
    try {
        checkGroupRounding();
        if (trace)
            qDebug("FDMP-refreshData: after 1. select");
        loadDayModels(periodFrom, periodTo);
        reselectDayRow(oldRow, setDayActive);
        showMonthFigures(sums);
        showSaldo(sums);
        showWtaAccount(sums);
        showDayKinds(sums);
        if (trace)
            qDebug("FDMP-refreshData: after daysModel);");
        showReadinessSums(sums);
        showTotals(acv);
        refreshFunds();
        if (trace)
            qDebug("FDMP-refreshData: after fundsModel);");
        loadContinuingInters();
    } catch (...) {
        // Swallowing the exception also lets the wait cursor set above be restored, and failed
        // suppresses the question at the end, since interSumModel->total may then be left from an
        // earlier load.
        qCritical("FormDochMesPrehlad::refreshData() FAILURE!");
        failed = true;
    }

    enableDayButtons();
    setDayColumnsVisible();
    if (trace)
        qDebug("FDMP-refreshData: after setColumnHidden();");
    fitSummary();

    Q_EMIT dataRefreshed();
    if (trace)
        qDebug("FDMP-refreshData: after emit dataRefreshed();");
    QGuiApplication::restoreOverrideCursor();

    // Asks only for a month without a record (status 0; a failed read is negative) whose
    // interruptions add up to something, and for a real person. It is the last step because a yes
    // refreshes again from inside.
    if (status == 0 && !failed && interSumModel->total != 0 && uid)
        offerMonthRecord(month, forceRefresh, setDayActive);
}

uint FormDochMesPrehlad::selectedPerson()
{
    const int personRow = ui->comboPerson->currentIndex();
    const uint person = personRow >= 0 ? peopleModel->uidAt(personRow) : 0;
    // onlyRequest is set as a side effect and so belongs to the row chosen now. Without a row the
    // person is 0, for which loadPersonValues reads nothing.
    onlyRequest = personRow >= 0 && peopleModel->record(personRow).value(QStringLiteral("onlyRequest")).toBool();
    return person;
}

AttendanceSums FormDochMesPrehlad::loadMonthRecord(uint person, uint month, QString *acv, int *status)
{
    // A negative status is a failed read and is reported, yet the sums go back as they are and the
    // refresh goes on. Status 0 passes silently here, as refreshData deals with it at its end.
    const AttendanceSums sums = AttenMonthLoader::load(person, month, acv, status);
    if (*status < 0)
        UiServices::critical(this, windowTitle(),
                             tr("Nepodarilo sa načítať mesačné výsledky dochádzky z databázy!"));
    return sums;
}

void FormDochMesPrehlad::takePerson(uint newUid, uint monthGid, bool personChanged)
{
    // For the same person the group is reloaded just when the month's differs from the one in
    // memory. A month without a record has gid 0, so with a group loaded the lookup through the
    // person is repeated on each such refresh.
    if (!personChanged) {
        if (monthGid != group.gid)
            loadGroup(monthGid);
        return;
    }
    // uid is set first because loadGroup(0) looks the group up by it.
    uid = newUid;
    loadGroup(monthGid);
    // The account's entries need a group that keeps a working-time account.
    if (actSetWta)
        actSetWta->setEnabled(group.wta);
    if (actResetOvertime)
        actResetOvertime->setEnabled(group.wta || advancedOvertime);
}

// The person's own values, read again on each refresh (they change in the person's dialog).
void FormDochMesPrehlad::loadPersonValues(bool personChanged, QString *pid, QString *name)
{
    if (!uid)
        return;
    QSqlQuery q;
    // CONCAT_WS leaves out NULL but not empty texts, so NULLIF turns an empty title into NULL;
    // otherwise the name would start or end with a stray space. The values are read by position
    // below, so the column order matters.
    q.prepare(QStringLiteral("SELECT pid, CONCAT_WS(' ', NULLIF(title, ''), name, surname, NULLIF(title2, '')) fullName, begin, end, lct, rsBegin, "
                             "rsEnd, rsText FROM people WHERE uid = ?"));
    q.addBindValue(uid);
    if (q.exec() && q.next()) {
        *pid = q.value(0).toString();
        *name = q.value(1).toString();
        personBegin = q.value(2).toUInt();
        personEnd = q.value(3).toUInt();
        // Kept on a plain refresh: checkLCT compares curLCT with the database and raises it
        // itself.
        if (personChanged)
            curLCT = q.value(4).toUInt();
        rsBegin = q.value(5).toUInt();
        rsEnd = q.value(6).toUInt();
        rsText = q.value(7).toString();
    } else if (q.lastError().isValid())
        qCritical().noquote() << "FormDochMesPrehlad::refreshData() ERROR:" << q.lastError().text();
}

void FormDochMesPrehlad::showPerson(const QString &pid, const QString &name)
{
    // Groups of type 0 get one shift menu regardless of the weekday, filled here with day 0. For
    // the other types selectAttenRow fills it for the weekday of the chosen row.
    if (group.type == 0)
        populateShiftsMenu(0);
    ui->refPanel->setVisible(group.refFund);
    // Padded with zeros to four places: 57 becomes 0057, a longer number stays whole.
    ui->label_ID->setText(uid ? QStringLiteral("%1").arg(pid, 4, QLatin1Char('0')) : QString());
    ui->label_meno->setFullText(uid ? name : tr("nie je vybraný žiadny zamestnanec"));
    contractBegin = personBegin ? tsDayStart(personBegin) : 0;
    contractEnd = personEnd ? tsDayStart(personEnd) : 0;
    if (Tarvo::debugLevel() > 1)
        qDebug() << "FDMP-refreshData: person contract:" << contractBegin << ".." << contractEnd;
}

void FormDochMesPrehlad::checkGroupRounding()
{
    QMutexLocker lock(&mutex);
    QSqlQuery q;
    // The three rounding settings are added up: with 0 + 1 + 0 the sum is 1 and the warning icon,
    // hidden before by refreshData, shows. personWta is read here and used later by
    // showWtaAccount, so this step has to come first.
    q.prepare(QStringLiteral("SELECT holiday, hwFund, (round_entry + round_leave + round_work) round, p.wta "
                             "FROM groups g, people p WHERE p.uid = ? AND g.gid = ?"));
    q.addBindValue(uid);
    q.addBindValue(group.gid);
    if (q.exec()) {
        if (q.next()) {
            ui->warnIcon->setVisible(q.value(2).toInt() != 0);
            personWta = q.value(3).toInt();
        }
    } else
        qCritical().noquote() << "FormDochMesPrehlad::refreshData() ERROR:" << q.lastError().text();
}

void FormDochMesPrehlad::loadDayModels(uint periodFrom, uint periodTo)
{
    const bool trace = Tarvo::debugLevel() > 1;
    // Person, period, contract, registry state and the group's rules are set before attenModel is
    // refreshed, so that it loads with the new values. interSumModel->total, used by showTotals
    // and by the last test in refreshData, is current from here on.
    attenModel->uid = uid;
    attenModel->dateFrom = static_cast<int>(periodFrom);
    attenModel->dateTo = static_cast<int>(periodTo);
    attenModel->setWorePeriod(contractBegin, contractEnd);
    attenModel->setRegistryState(rsBegin, rsEnd, rsText);
    attenModel->setFreeDaysInWeek(group.days);
    attenModel->setGroupFlagFreeDays(group.hwFund);
    attenModel->setGroupFlagHolidays(group.holidayBonus);
    interSumModel->uid = uid;
    interSumModel->dateFrom = static_cast<int>(periodFrom);
    interSumModel->dateTo = static_cast<int>(periodTo);
    interSumModel->refresh();
    if (trace)
        qDebug("FDMP-refreshData: after interSumModel->setQuery);");
    ui->tableInterSum->resizeColumnToContents(0); // wide enough for its heading
    attenModel->refresh();
    if (trace)
        qDebug("FDMP-refreshData: after attenModel->refresh();");
}

void FormDochMesPrehlad::reselectDayRow(int oldRow, bool setDayActive)
{
    for (int c = 0; c <= 21; ++c)
        ui->tableDoch->resizeColumnToContents(c);
    // The row is matched by number, not by date: row 30 finds no partner in a model of 30 rows and
    // nothing is selected.
    if (setDayActive && oldRow >= 0 && oldRow < attenModel->rowCount())
        ui->tableDoch->setCurrentIndex(attenModel->index(oldRow, 0));
}

namespace {
qint64 sumOf(const AttendanceSums &sums, const char *key)
{
    return static_cast<qint64>(sums.value(QLatin1String(key)));
}
} // namespace

void FormDochMesPrehlad::showMonthFigures(const AttendanceSums &sums)
{
    auto v = [&sums](const char *key) { return sumOf(sums, key); };
    ui->labWorkTime->setText(secsToString(v("work")));
    ui->labVouchers->setText(QString::number(v("vouchers")));
    ui->labMontFond->setText(hm(v("monthFund")));
    ui->labWeekFond->setText(hm(v("weekFund")));
    ui->labWorkdays->setText(QString::number(v("workdaysCount")));
    ui->labWorkdaysRef->setText(QString::number(v("workdaysRefCount")));
    ui->labHolidays->setText(QString::number(v("holidaysCount")));
    ui->labHolidaysRef->setText(QString::number(v("holidaysInWeekRefCnt")));
    ui->labRefMonthFond->setText(secsToString(v("refMonthFund")));
    ui->labRefWeekFond->setText(secsToString(v("refWeekFund")));
    ui->labPlanSaldo->setText(secsToString(v("plan_saldo")));
}

void FormDochMesPrehlad::showSaldo(const AttendanceSums &sums)
{
    qint64 carried = 0;
    if (attenModel->rowCount() > 0) {
        // The balance before the month is worked back from its first day: the four balances of
        // that day together, less the day's own difference. With saldo 7200, paid 1800 and a
        // difference of 3600 the carried value is 9000 - 3600 = 5400. A month without days carries
        // 0.
        const QSqlRecord r = attenModel->record(0);
        carried = r.value(QStringLiteral("saldo")).toLongLong() + r.value(QStringLiteral("saldo_p")).toLongLong()
                  + r.value(QStringLiteral("saldo_c")).toLongLong() + r.value(QStringLiteral("wta")).toLongLong()
                  - r.value(QStringLiteral("diff")).toLongLong();
    }
    const int last = saldoModel->columnCount() - 1;
    saldoModel->setItem(0, 0, valueItem(secsToString(carried)));
    saldoModel->setItem(0, 1, valueItem(secsToString(sumOf(sums, "curSaldo"))));
    if (advancedOvertime) {
        saldoModel->setItem(0, 2, valueItem(secsToString(sumOf(sums, "saldo_p"))));
        saldoModel->setItem(0, 3, valueItem(secsToString(sumOf(sums, "saldo_c"))));
    }
    saldoModel->setItem(0, last, valueItem(secsToString(sumOf(sums, "saldo"))));
    for (int c = 0; c < last; ++c)
        ui->tableSaldo->resizeColumnToContents(c);
}

void FormDochMesPrehlad::showWtaAccount(const AttendanceSums &sums)
{
    if (!wtaModel)
        return;
    auto v = [&sums](const char *key) { return sumOf(sums, key); };
    QIcon stateIcon;
    if (attenModel->rowCount() > 0) {
        const QSqlRecord r = attenModel->record(attenModel->rowCount() - 1);
        if ((r.value(QStringLiteral("manOvertime")).toUInt() & 8) && r.value(QStringLiteral("acWta")).toBool())
            stateIcon = QIcon(QStringLiteral("://images/warning24.png"));
    }
    // The carry is the account's state less this month's movement: 36000 in the account with 7200
    // added this month shows 28800.
    wtaModel->setItem(0, 0, valueItem(secsToString(v("wtaTotal") - v("wta"))));
    wtaModel->setItem(0, 1, valueItem(secsToString(v("wta_p"))));
    wtaModel->setItem(0, 2, valueItem(secsToString(v("wta_m"))));
    wtaModel->setItem(0, 3, valueItem(secsToString(v("wta"))));
    QStandardItem *total = valueItem(secsToString(v("wtaTotal")));
    total->setIcon(stateIcon);
    wtaModel->setItem(0, 4, total);
    ui->label_wtaCurrent->setText(secsToString(personWta));
}

void FormDochMesPrehlad::showDayKinds(const AttendanceSums &sums)
{
    // The keys stand in the order of the rows named by retranslateTables; one in the wrong place
    // would show a figure beside a wrong name without any error.
    const char *dayKeys[] = {"workdays", "night", "freeDay_6", "freeDay_7", "holidays", "holidaysWorked",
                             "lunchBreakSum", "bonus"};
    for (int r = 0; r < 8; ++r)
        daysModel->setItem(r, 1, valueItem(secsToString(sumOf(sums, dayKeys[r]))));
}

void FormDochMesPrehlad::showReadinessSums(const AttendanceSums &sums)
{
    if (!readinessModel)
        return;
    readinessModel->setItem(0, 1, valueItem(secsToString(sumOf(sums, "wore"))));
    // The idle part is the rest: 28800 of standby with 7200 worked leaves 21600.
    readinessModel->setItem(1, 1, valueItem(secsToString(sumOf(sums, "readiness") - sumOf(sums, "wore"))));
    readinessModel->setItem(2, 1, valueItem(secsToString(sumOf(sums, "readiness"))));
}

// The interruptions' total and the version and time of the calculation.
void FormDochMesPrehlad::showTotals(const QString &acv)
{
    ui->labOveralTime->setText(secsToString(interSumModel->total));
    ui->label_acv->setText(tr("Kalvet ver. %1 | dochádzka prepočítaná: %2")
                               .arg(acv, curLCT ? QDateTime::fromSecsSinceEpoch(curLCT).toString(
                                                      dateTimeFormat(true))
                                                : QStringLiteral("?")));
    ui->label_acv->setVisible(!acv.isEmpty() || curLCT != 0);
}

void FormDochMesPrehlad::refreshFunds()
{
    fundsModel->refresh();
    ui->tableFunds->resizeColumnsToContents();
    // Only the name, the value and the unit are shown.
    for (int c = 3; c < fundsModel->columnCount(); ++c)
        ui->tableFunds->setColumnHidden(c, true);
}

void FormDochMesPrehlad::loadContinuingInters()
{
    // Maps the shortcut of an interruption marked next or weekend to its id; selectAttenRow looks
    // the day's code up in it. If the query fails the map stays empty, the lookup gives 0 and
    // ending an interruption is not offered.
    continuingInters.clear();
    QSqlQuery qi;
    if (qi.exec(QStringLiteral("SELECT iid, shortcut FROM inters WHERE next=1 OR weekend = 1"))) {
        while (qi.next())
            continuingInters.insert(qi.value(1).toString(), static_cast<quint16>(qi.value(0).toUInt()));
    } else
        qCritical().noquote() << "FormDochMesPrehlad::refreshData() ERROR:" << qi.lastError().text();
}

void FormDochMesPrehlad::enableDayButtons()
{
    // For adding entries to many people the first row's lock speaks for the month; a month without
    // rows counts as open and leaves the decision to the administrator's right.
    ui->butDetail->setEnabled(attenModel->rowCount() > 0);
    ui->butAddMulti->setEnabled(curAdmin.status >= 2
                                && (attenModel->rowCount() == 0 || !attenModel->record(0).value(QStringLiteral("lock")).toBool()));
}

void FormDochMesPrehlad::setDayColumnsVisible()
{
    // The numbers are column positions of attenModel, so a column added in the middle of the model
    // shifts them. Applied on each refresh, also after a failed one. Columns 20 and 22 are not
    // touched here and stay as they are.
    ui->tableDoch->setColumnHidden(1, true);
    ui->tableDoch->setColumnHidden(13, !advancedOvertime);
    ui->tableDoch->setColumnHidden(14, !advancedOvertime);
    ui->tableDoch->setColumnHidden(12, !wtaEnabled);
    for (int c = 15; c <= 19; ++c)
        ui->tableDoch->setColumnHidden(c, true);
    for (int c = 23; c < attenModel->columnCount(); ++c)
        ui->tableDoch->setColumnHidden(c, true);
    ui->tableDoch->setColumnHidden(21, !showBonus);
    for (int c = 2; c <= 4; ++c)
        ui->tableInterSum->setColumnHidden(c, true);
}

// No month row yet while the month has interruptions: generate it from the days when asked to.
void FormDochMesPrehlad::offerMonthRecord(uint month, bool forceRefresh, bool setDayActive)
{
    if (!monthCalculator) {
        UiServices::warning(this, windowTitle(), tr("Mesačné výsledky dochádzky nie sú zapísané v databáze!"));
    } else if (offeringMonthRecord) {
        // The refresh after a generation asks no second time; the next refresh may.
        return;
    } else if (UiServices::askYesNo(this, windowTitle(),
                                    tr("Mesačné výsledky dochádzky nie sú zapísané v databáze,\nmám "
                                       "vygenerovať mesačné výsledky z dennej dochádzky?"),
                                    QMessageBox::Yes, QMessageBox::Warning)) {
        if (monthCalculator->createAttenMonthRecord(uid, month, false)) {
            UiServices::information(this, windowTitle(), tr("Mesačné výsledky dochádzky boli vygenerované"));
            // The guard resets itself when the scope ends, also by an exception. If the month
            // still has no record after the generation, the inner refresh comes back to this
            // method and returns at the second branch instead of asking without end.
            const QScopedValueRollback<bool> once(offeringMonthRecord, true);
            refreshData(forceRefresh, setDayActive);
        } else
            UiServices::critical(this, windowTitle(),
                                 tr("Vygenerovanie mesačných výsledkov z dennej dochádzky zlyhalo!"));
    }
}

void FormDochMesPrehlad::loadGroup(uint groupId)
{
    if (Tarvo::debugLevel())
        qDebug("FormDochMesPrehlad::loadGroup(%u)", groupId);
    // A nonzero id loads that group; 0 loads by uid the group that applies to the person in
    // monthNumber, so both members have to be current. A result with gid 0 is shown as no group.
    group = groupId ? DBHelper::loadGroup(groupId, false, monthNumber) : DBHelper::loadGroup(uid, true, monthNumber);
    ui->label_skup->setFullText(group.gid ? group.name : tr("< bez skupiny >"));
    if (attenModel) {
        attenModel->setFreeDaysInWeek(group.days);
        attenModel->setGroupFlagHolidays(group.holidayBonus);
        attenModel->setGroupFlagFreeDays(group.hwFund);
    }
}

void FormDochMesPrehlad::populateShiftsMenu(uchar dow)
{
    if (Tarvo::debugLevel())
        qDebug() << "FormDochMesPrehlad::populateShiftsMenu(" << int(dow) << ")";
    if (shiftsMenu)
        TarvoHelper::fillShiftMenu(group, shiftsMenu, this, SLOT(shiftsMenuClicked()), dow, true);
}

void FormDochMesPrehlad::checkLCT()
{
    if (Tarvo::debugLevel())
        qDebug("FormDochMesPrehlad::checkLCT()");
    if (!uid)
        return;
    QSqlQuery q;
    q.prepare(QStringLiteral("SELECT lct FROM people WHERE uid= ?"));
    q.addBindValue(uid);
    if (!q.exec()) {
        qCritical().noquote() << "SQL ERROR:" << q.lastError().text();
        return;
    }
    if (q.next()) {
        const uint lct = q.value(0).toUInt();
        if (Tarvo::debugLevel() > 1)
            qDebug() << "curLCT =" << curLCT << " lct = " << lct;
        // Reloads when the person's lct in the database is later than the one last seen; an equal
        // or older value does nothing. curLCT is raised before refreshData, because an unforced
        // refresh does not read it for the same person and the label would show the old time.
        if (curLCT < lct) {
            curLCT = lct;
            refreshData(false, true);
        }
    }
}

void FormDochMesPrehlad::doCalculateFrom(uint day, bool forceCalculate)
{
    if (Tarvo::debugLevel() > 1)
        qDebug("FormDochMesPrehlad::doCalculateFrom()");
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // Without a day the start is the day before the first of the month: for an active day of 15
    // March 2024 it is 29 February. If no day is active, the month shown decides through
    // firstMidnight.
    if (day == 0)
        day = static_cast<uint>(tsPrevDayStart(tsMonthStart(activeDay ? activeDay : firstMidnight)));
    if (Tarvo::debugLevel())
        qDebug() << "FormDochMesPrehlad::doCalculateFrom() newLastCalc = " << day;
    // Slots connected directly have finished when the emit returns, so the refresh below shows
    // what they wrote.
    Q_EMIT sigCalculateFrom(uid, day, forceCalculate);
    refreshData(false, true);
    QGuiApplication::restoreOverrideCursor();
}

// Selection and filter

void FormDochMesPrehlad::monthChanged()
{
    if (Tarvo::debugLevel())
        qDebug("FormDochMesPrehlad::monthChanged()");
    const QDate first = QDate::fromString(ui->comboMonth->currentText(), monthFormat);
    // Set before loadGroup, which loads the group for this month number. With planned groups a
    // person's group may differ from month to month, so it is looked up anew here.
    monthNumber = static_cast<uint>(dateToMonthNumber(first));
    if (groupsPlanEnabled)
        loadGroup(0);
    firstMidnight = static_cast<uint>(QDateTime(first, QTime(0, 0)).toSecsSinceEpoch());
    lastMidnight = static_cast<uint>(QDateTime(first.addMonths(1), QTime(0, 0)).toSecsSinceEpoch());
    if (Tarvo::debugLevel() > 1)
        qDebug() << "firstMidnight:" << firstMidnight << " lastMidnight:" << lastMidnight;
    if (fundsModel)
        fundsModel->mMonth = first.toString(QStringLiteral("yyyyMM")).toUInt();
    if (peopleModel) {
        peopleModel->periodBegin = firstMidnight;
        peopleModel->periodEnd = lastMidnight;
    }
    setMonthButtonsEnabled();
    // The list depends on the period, so it is read again, but the days are not: false leaves
    // refreshData to the caller. Code that sets the month index has to call it itself.
    if (peopleModel)
        refreshPeople(false);
}

void FormDochMesPrehlad::setMonthButtonsEnabled()
{
    const int idx = ui->comboMonth->currentIndex();
    ui->butNextMonth->setEnabled(idx > 0);
    ui->butPrevMonth->setEnabled(idx < ui->comboMonth->count() - 1);
    // At the newest month: why there is no next one yet (a refusal says why).
    ui->butNextMonth->setToolTip(idx > 0 ? tr("Ďalší mesiac")
                                         : tr("Ďalší mesiac sa zobrazí, keď začne, alebo skôr po nastavení "
                                              "Nastavenia → Program → „Vytvoriť dni dopredu pre“."));
}

void FormDochMesPrehlad::on_butPrevMonth_clicked()
{
    // The months run from the newest down, so the previous month is one index further, from 2 to 3
    // for example. setCurrentIndex runs monthChanged before it returns, so the period is set when
    // refreshData starts.
    const int idx = ui->comboMonth->currentIndex() + 1;
    if (idx < ui->comboMonth->count()) {
        ui->comboMonth->setCurrentIndex(idx);
        refreshData(false, true);
    }
}

void FormDochMesPrehlad::on_butNextMonth_clicked()
{
    const int idx = ui->comboMonth->currentIndex() - 1;
    if (idx >= 0) {
        ui->comboMonth->setCurrentIndex(idx);
        refreshData(false, true);
    }
}

void FormDochMesPrehlad::branchChanged(uint newBid)
{
    if (Tarvo::debugLevel())
        qDebug("FormDochMesPrehlad::branchChanged(%u)", newBid);
    peopleModel->setBranch(newBid, false);
    // A report of the branch already active ends here without a reload. Otherwise bid is stored
    // first, because refreshPeople sets the model from bid and not from an argument.
    if (newBid == bid)
        return;
    bid = newBid;
    refreshPeople(true);
}

void FormDochMesPrehlad::groupChanged(uint newGid)
{
    if (Tarvo::debugLevel())
        qDebug("FormDochMesPrehlad::groupChanged(%u)", newGid);
    if (newGid == gid)
        return;
    gid = newGid;
    peopleModel->setGroup(gid);
    refreshPeople(true);
}

void FormDochMesPrehlad::refreshPeople(bool refreshAfter)
{
    if (Tarvo::debugLevel())
        qDebug("FormDochMesPrehlad::refreshPeople()");
    // Remembers the person by id, because a row number may mean someone else once the list is read
    // again.
    const int oldRow = ui->comboPerson->currentIndex();
    const uint oldUid = oldRow >= 0 ? peopleModel->uidAt(oldRow) : 0;
    peopleModel->setBranch(bid, true);
    peopleModel->setGroup(gid);
    peopleModel->refresh(false);
    uidRows.clear();
    for (int r = 0; r < peopleModel->rowCount(); ++r)
        uidRows.insert(peopleModel->uidAt(r), r);
    // The person saved in filterData is selected if still in the list, otherwise the first one.
    // saveFilter therefore has to run after a choice of person, or a reload of the list goes back
    // to the person saved before. uidRows, rebuilt above, also serves restoreFilter.
    const QVariant person = filterData.value(QStringLiteral("person"));
    if (person.isValid() && uidRows.contains(person.toUInt()))
        ui->comboPerson->setCurrentIndex(uidRows.value(person.toUInt()));
    else if (peopleModel->rowCount() > 0)
        ui->comboPerson->setCurrentIndex(0);
    const int row = ui->comboPerson->currentIndex();
    const uint nowUid = row >= 0 ? peopleModel->uidAt(row) : 0;
    if (nowUid != oldUid && refreshAfter)
        refreshData(false, true);
}

void FormDochMesPrehlad::on_butPersonFIlter_clicked()
{
    ui->butPersonFIlter->setEnabled(false);
    auto *dialog = new DialogPeopleFilter(peopleModel, this);
    if (execDialog(dialog) == QDialog::Accepted && dialog->selectedRow >= 0) {
        // selectedRow is used as a row of peopleModel, which the dialog shares, and so as the
        // index of the combo box. Setting it emits no activated, hence the explicit refresh and
        // save.
        ui->comboPerson->setCurrentIndex(dialog->selectedRow);
        refreshData(false, true);
        saveFilter();
    }
    dialog->deleteLater();
    ui->butPersonFIlter->setEnabled(true);
}

void FormDochMesPrehlad::saveFilter()
{
    const int row = ui->comboPerson->currentIndex();
    // Person, group and branch are stored by id, month and day by position, so the same month
    // index means another month once a new one is added at the top. No person is saved as 0, no
    // day as -1.
    filterData.insert(QStringLiteral("person"), row >= 0 ? peopleModel->uidAt(row) : 0u);
    filterData.insert(QStringLiteral("personText"), ui->comboPerson->currentText());
    filterData.insert(QStringLiteral("month"), ui->comboMonth->currentIndex());
    filterData.insert(QStringLiteral("monthText"), ui->comboMonth->currentText());
    const QModelIndex current = ui->tableDoch->currentIndex();
    filterData.insert(QStringLiteral("day"), current.isValid() ? current.row() : -1);
    filterData.insert(QStringLiteral("group"), gid);
    filterData.insert(QStringLiteral("branch"), filterWidget ? filterWidget->activeBranch() : bid);
    filterData.insert(QStringLiteral("firstMidnight"), static_cast<int>(firstMidnight));
    filterData.insert(QStringLiteral("lastMidnight"), static_cast<int>(lastMidnight));
    Q_EMIT filterChanged(QStringLiteral("formdochmesprehlad"), filterData);
}

void FormDochMesPrehlad::restoreFilter(QVariantMap data)
{
    if (data.isEmpty())
        return;
    const QVariant person = data.value(QStringLiteral("person"));
    if (person.isValid() && uidRows.contains(person.toUInt()))
        ui->comboPerson->setCurrentIndex(uidRows.value(person.toUInt()));
    const QVariant month = data.value(QStringLiteral("month"));
    if (month.isValid())
        ui->comboMonth->setCurrentIndex(month.toInt());
    refreshData(false, true);
    // The day comes after the reload, because its row number counts in the rows of the restored
    // month; earlier, it would be tested against the month shown before.
    const QVariant day = data.value(QStringLiteral("day"));
    if (day.isValid() && day.toInt() >= 0 && day.toInt() < attenModel->rowCount())
        ui->tableDoch->setCurrentIndex(attenModel->index(day.toInt(), 0));
}

// Copies the chosen day into the members that the menu, the dialogs and the recalculation use, so
// these hold the values of the last row made current. An invalid index changes nothing: activeDay
// keeps the earlier day.
void FormDochMesPrehlad::selectAttenRow(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    const QSqlRecord r = attenModel->record(index.row());
    activeDay = r.value(QStringLiteral("day")).toUInt();
    activeShift = static_cast<uchar>(r.value(QStringLiteral("shift")).toUInt());
    monthNumber = static_cast<uint>(tsToMonthNumber(activeDay));
    if (popupMenu)
        setPopupState(r.value(QStringLiteral("lock")).toBool());
    if (group.type != 0)
        populateShiftsMenu(static_cast<uchar>(r.value(QStringLiteral("dow")).toUInt()));
    daySaldo = r.value(QStringLiteral("saldo")).toInt();
    daySaldoP = r.value(QStringLiteral("saldo_p")).toInt();
    daySaldoC = r.value(QStringLiteral("saldo_c")).toInt();
    dayWta = r.value(QStringLiteral("wta")).toInt();
    dayOvertimeNote = r.value(QStringLiteral("overtimeNote")).toString();
    const QString code = shiftCodeFromText(r.value(QStringLiteral("inters")).toString());
    // 0 means that the day's code is not in continuingInters, and the last statement then keeps
    // the action for ending an interruption off.
    finalizeIid = continuingInters.value(code, 0);
    // A row made current while the start still builds its menu.
    if (!popupMenu)
        return;
    actChangeOvertime->setEnabled(advancedOvertime);
    // Has to follow populateShiftsMenu, so that the actions marked are the ones for this weekday.
    for (QAction *a : shiftsMenu->actions())
        a->setChecked(a->property("shift").toUInt() == activeShift);
    actFinalizeInter->setEnabled(r.value(QStringLiteral("ok")).toInt() == 1 && finalizeIid != 0
                                 && r.value(QStringLiteral("diff")).toInt() == 0);
}

void FormDochMesPrehlad::daysRowSelected(const QModelIndex &index)
{
    attenModel->setActiveRow(index.row());
}

void FormDochMesPrehlad::on_tableDays_doubleClicked(const QModelIndex &)
{
    // Selection and current row go, so the marking ends and the same row can mark again.
    ui->tableDays->selectionModel()->clear();
}

void FormDochMesPrehlad::onInterSumRowChanged(const QModelIndex &index)
{
    // Column 4 is hidden in the view but still readable through the model. After a clearing the
    // row is -1, the index invalid and the text empty, which is what setHighlightInter then
    // receives.
    attenModel->setHighlightInter(interSumModel->index(index.row(), 4).data().toString());
}

void FormDochMesPrehlad::on_tableInterSum_doubleClicked(const QModelIndex &)
{
    ui->tableInterSum->selectionModel()->clear();
}

// Dialogs

void FormDochMesPrehlad::on_butDetail_clicked()
{
    if (!activeDay || !uid)
        return;
    auto *dialog = new DialogAtten(fundsRepository, this);
    // Two signals lead to doCalculateFrom. It refreshes this screen, the refresh emits
    // dataRefreshed, and that makes the open dialog load its day again; dataChanged takes the same
    // way without a calculation.
    connect(dialog, qOverload<uint, bool>(&DialogAtten::calculateAttenFrom), this, &FormDochMesPrehlad::doCalculateFrom);
    connect(dialog, &DialogAtten::recalculationRequested, this, &FormDochMesPrehlad::doCalculateFrom);
    connect(dialog, &DialogAtten::changeLastCalc, this, &FormDochMesPrehlad::changeLastCalc);
    connect(dialog, &DialogAtten::commitDB, this, &FormDochMesPrehlad::commitDB);
    connect(this, &FormDochMesPrehlad::dataRefreshed, dialog, &DialogAtten::refreshData);
    connect(dialog, &DialogAtten::dataChanged, this, [this]() { refreshData(); });
    connect(dialog, qOverload<QString>(&DialogAtten::setDayChecked), this,
            qOverload<QString>(&FormDochMesPrehlad::setDayChecked));
    dialog->centerChartToShift = centerChartToShift;
    dialog->personName = ui->label_meno->fullText();
    dialog->setShowBonus(showBonus);
    dialog->setPersonDay(activeDay, uid, contractBegin, contractEnd);
    execDialog(dialog);
    dialog->deleteLater();
}

void FormDochMesPrehlad::on_tableDoch_doubleClicked(const QModelIndex &)
{
    if (ui->butDetail->isEnabled())
        on_butDetail_clicked();
}

bool FormDochMesPrehlad::setDayChecked(QString ids)
{
    if (Tarvo::debugLevel())
        qDebug().noquote() << "FormDochMesPrehlad::setDayChecked(" << ids << ")";
    AttenRepository repo(monthCalculator);
    // The month is that of the active day, or the month shown when no day was chosen.
    return repo.setDayChecked(uid, static_cast<uint>(tsToMonthNumber(activeDay ? activeDay : firstMidnight)), ids);
}

void FormDochMesPrehlad::on_butEditPerson_clicked()
{
    if (!uid)
        return;
    // The result decides how far the change goes: not edited stops here, edited reloads, and a
    // needed recalculation also announces the person through changeLastCalc before the reload and
    // asks for the calculation after it.
    const int result = editPlanPerson(this, uid, execDialog,
                                      [this](LastCalcModes mode, uint id) { Q_EMIT changeLastCalc(mode, id); });
    if (result == PersonNotEdited)
        return;
    // Reads the people list again, since the edited values may show there. The refresh below is
    // forced because the id is unchanged and an ordinary one would keep the group and curLCT.
    monthChanged();
    if (result == PersonNeedsRecalculation) {
        Q_EMIT changeLastCalc(LastCalcPerson, uid);
        refreshData(true, true);
        Q_EMIT forceCalculateAttendance();
    } else
        refreshData(true, true);
}

void FormDochMesPrehlad::on_butEditGroup_clicked()
{
    if (group.gid == 0)
        return;
    Dialogs::Request request;
    request.parent = this;
    request.arguments = {{QStringLiteral("gid"), int(group.gid)},
                         {QStringLiteral("editState"), QStringLiteral("edit")},
                         {QStringLiteral("title"), tr("Upraviť skupinu")},
                         {QStringLiteral("disableDelete"), true}};
    QDialog *dialog = Dialogs::create(QStringLiteral("DialogGroup"), request);
    if (!dialog)
        return;
    dialog->setModal(true);
    const bool accepted = execDialog(dialog) == QDialog::Accepted;
    // The properties are read before the dialog is given up. If data were saved and touch the
    // calculation, the whole group is announced for recalculation; an accepted dialog without this
    // leads just to this person's month being calculated again.
    const bool recalculate = dialog->property("dataSaved").toBool() && dialog->property("needRecalculate").toBool();
    dialog->deleteLater();
    if (!accepted)
        return;
    if (recalculate) {
        Q_EMIT changeLastCalc(LastCalcGroup, group.gid);
        refreshData(true, true);
        Q_EMIT forceCalculateAttendance();
        return;
    }
    AttenRepository repo(monthCalculator);
    repo.recalculateAttenMonth(uid, monthNumber);
    refreshData(true, true);
}

// Events

void FormDochMesPrehlad::keyPressEvent(QKeyEvent *event)
{
    // Delete obeys the popup menu's rules: rights, and a selected day that is not locked.
    if (event->key() == Qt::Key_Delete && ui->tableDoch->hasFocus() && ui->tableDoch->selectionModel()
        && ui->tableDoch->selectionModel()->hasSelection() && popupMenu && popupMenu->isEnabled()) {
        if (Tarvo::debugLevel())
            qDebug("DELETE pressed");
        revertManChanges();
    }
}

// The texts of the tables and the legend that the code fills (the rows' names and the headings).
void FormDochMesPrehlad::retranslateTables()
{
    // Each model is tested because the method is called several times during the start, when the
    // later ones do not exist yet. Names go by position, and the bounds on both the list and the
    // model keep a mismatch in length from reading past an end.
    if (daysModel) {
        const QStringList rows{tr("Pracovné dni"), tr("Nočná"), tr("Soboty"), tr("Nedele"), tr("Sviatky"),
                               tr("Odpracované sviatky"), tr("Obed"), tr("Príplatkový čas")};
        for (int r = 0; r < rows.size() && r < daysModel->rowCount(); ++r)
            daysModel->item(r, 0)->setText(rows.at(r));
        setHeaders(daysModel, {{QString(), QString()}, {tr("Celkom"), QString()}});
    }
    if (saldoModel) {
        QList<QPair<QString, QString>> headers{{tr("Prenesené"), tr("Prenesené saldo z minulého mesiaca")},
                                               {tr("Aktuálne"), tr("Saldo ku včerajšiemu dňu / na konci mesiaca")}};
        if (advancedOvertime)
            headers << qMakePair(tr("Preplatené"), QString()) << qMakePair(tr("Zrušené"), QString());
        headers << qMakePair(tr("Celkové"), tr("Vypočítané mesačné saldo na základe nastavení (do tl. zostáv a exportov)"));
        setHeaders(saldoModel, headers);
    }
    if (wtaModel)
        setHeaders(wtaModel,
                   {{tr("Prenos"), tr("Prenos z predošlého mesiaca (Stav v mesiaci - Rozdiel)")},
                    {tr("Plnenie"), tr("Plnenie KPČ tento mesiac (súčet kladných hodnôt KPČ v dňoch)")},
                    {tr("Čerpanie"),
                     tr("Čerpanie KPČ tento mesiac (absolútna hodnota súčtu záporných hodnôt KPČ v dňoch)")},
                    {tr("Rozdiel"),
                     tr("Rozdielová hodnota (Plnenie - Čerpanie), ktorá sa zapíše na KPČ účet za tento mesiac")},
                    {tr("Stav v mesiaci"), tr("Stav KPČ účtu na konci aktuálneho mesiaca")}});
    if (readinessModel) {
        const QStringList rows{tr("Odpracovaná (aktívna časť)"), tr("Neodpracovaná (neaktívna časť)"), tr("Spolu")};
        for (int r = 0; r < rows.size() && r < readinessModel->rowCount(); ++r)
            readinessModel->item(r, 0)->setText(rows.at(r));
        setHeaders(readinessModel, {{tr("Pohotovosť"), QString()}, {tr("Hodnota"), QString()}});
    }
    if (colorsModel) {
        const QStringList legend{tr("Neukončený deň"), tr("Odporúčaná kontrola"), tr("Skontrolované"), tr("Voľno"),
                                 tr("Sviatok"), tr("Manuálna úprava"), tr("Neprepočítaný deň"), tr("Označený deň"),
                                 tr("neuznané"), tr("zaokrúhlenie"), tr("penalizácia"), tr("posun")};
        for (int r = 0; r < legend.size() && r < colorsModel->rowCount(); ++r)
            colorsModel->item(r)->setText(legend.at(r));
    }
}

// The actions of a menu and its submenus that keep their source text in the property "trText".
void FormDochMesPrehlad::retranslateMenu(QMenu *menu)
{
    if (!menu)
        return;
    for (QAction *a : menu->actions()) {
        // An action without trText, such as a separator, keeps the text it has. The source text
        // stays in the property and is the key for tr, so the menu can change language repeatedly.
        const QByteArray text = a->property("trText").toByteArray();
        if (!text.isEmpty())
            a->setText(tr(text.constData()));
        const QByteArray tip = a->property("trTip").toByteArray();
        if (!tip.isEmpty())
            a->setToolTip(tr(tip.constData()));
        // Submenus are handled by recursion; the comparison stops an action that leads back to the
        // same menu.
        if (a->menu() && a->menu() != menu)
            retranslateMenu(a->menu());
    }
}

void FormDochMesPrehlad::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        if (attenModel)
            attenModel->retranslate();
        // initDone is set when the start begins, not when it ends, so a change in the middle gets
        // here with some models missing. The calls below allow for that: refreshData returns
        // without a menu, retranslateMenu accepts null, and the loops test their models.
        if (initDone) {
            // What the code wrote over the form's texts (the person, the month's figures, the
            // headings of the models) is written again in the new language, and the columns take
            // the width of their new headings.
            retranslateTables();
            retranslateMenu(popupMenu);
            const int month = ui->comboMonth->currentIndex();
            refreshData(false, false);
            if (month >= 0 && month < ui->comboMonth->count())
                ui->comboMonth->setCurrentIndex(month);
            for (int c = 0; c <= 21; ++c)
                ui->tableDoch->resizeColumnToContents(c);
            ui->tableDays->resizeColumnsToContents();
            if (readinessModel)
                ui->tableReadiness->resizeColumnsToContents();
            for (int c = 0; saldoModel && c < saldoModel->columnCount() - 1; ++c)
                ui->tableSaldo->resizeColumnToContents(c);
            for (int c = 0; wtaModel && c < 4; ++c)
                ui->tableWta->setColumnWidth(c, qMax(65, ui->tableWta->horizontalHeader()->sectionSizeHint(c)));
            fitSummary();
            fitLegend();
        }
    }
    QWidget::changeEvent(event);
}

void FormDochMesPrehlad::closeEvent(QCloseEvent *event)
{
    startCursor = false;
    QGuiApplication::restoreOverrideCursor();
    QWidget::closeEvent(event);
}
