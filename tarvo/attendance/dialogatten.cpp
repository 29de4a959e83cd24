/*
 * Shows and edits one person's day. setPersonDay loads the group and the interruption types,
 * builds the chart and calls refreshData; a step to another day runs changeDay, which reloads plan
 * and models into the same widgets. The members day, uid, group, plan and currentShift carry the
 * state: loadGroup and loadPlan fill their parts, and refreshModels derives the rest and feeds
 * tables, chart and buttons. Editing slots write to the database or open a dialog, then ask the
 * opener for a calculation through signals. The fit methods adapt the layout, driven mostly by the
 * event filter.
 */
#include "dialogatten.h"
#include "dialogcustomshift.h"
#include "ui_dialogatten.h"

#include "alldayrule.h"
#include "attendancesqlmodel.h"
#include "attendatasqlmodel.h"
#include "attendelegate.h"
#include "closurestates.h"
#include "currentadmin.h"
#include "dbloaders.h"
#include "dcitems.h"
#include "dialogalldayinter.h"
#include "dialogattendata.h"
#include "dialogregistry.h"
#include "dialogatteneditentdnd.h"
#include "dialogatteneditent.h"
#include "entrancesqlmodel.h"
#include "smalldaydialogs.h"
#include "fundcheck.h"
#include "globalsettings.h"
#include "processglobals.h"
#include "programstate.h"
#include "requestcloser.h"
#include "requestsmodel.h"
#include "requestsrepository.h"
#include "tarvohelper.h"
#include "texthelpers.h"
#include "timehelpers.h"
#include "uiservices.h"

#include <QApplication>
#include <QDateTime>
#include <QDebug>
#include <QLocale>
#include <QMainWindow>
#include <QActionGroup>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QShortcut>
#include <QTimer>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStandardItemModel>

namespace {
// Columns of the day table a user may change, with the atten column each one writes.
const QList<QPair<int, const char *>> &editableColumns()
{
    // The numbers are columns of the day row, so this list has to agree with the editable flags
    // set in refreshModels: 2 to 14 without 6, and 21. A column editable there but absent here
    // would take text that is never written.
    static const QList<QPair<int, const char *>> columns = {
        {2, "entry"},  {3, "leave"}, {4, "total"},  {5, "work"},    {7, "night"},   {8, "vouchers"},
        {9, "lunch"},  {10, "diff"}, {11, "saldo"}, {12, "wta"},    {13, "saldo_p"}, {14, "saldo_c"},
        {21, "bonus"}};
    return columns;
}

// The text a cell of the day row was filled with: a cell whose text still reads so is not written.
const int ShownRole = Qt::UserRole;
} // namespace

namespace {

// The program's main window: the opener's own, or else the one the program shows.
const QWidget *mainWindow(const QWidget *opener)
{
    // The opener may itself sit in a dialog; then the visible main window is looked up among the
    // top-level widgets. The last resort is the opener's own window, or null without an opener,
    // which both callers test for.
    if (opener && qobject_cast<const QMainWindow *>(opener->window()))
        return opener->window();
    for (QWidget *w : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow *>(w) && w->isVisible())
            return w;
    return opener ? opener->window() : nullptr;
}

} // namespace

DialogAtten::DialogAtten(IFundsRepository *fundsRepo, QWidget *parent)
    : QDialog(parent), ui(new Ui::DialogAtten), fundsRepo(fundsRepo)
{
    // Besides building the form, setupUi connects slots whose names follow the on_object_signal
    // pattern, which is why the step buttons and others have no connect below. Renaming such a
    // widget or slot cuts the link without a compile error.
    ui->setupUi(this);
    const QMap<QString, QVariant> v = GlobalSettings::variableGetMultiple(
        QStringList{QStringLiteral("advancedOvertime"), QStringLiteral("freeRefDays"), QStringLiteral("groupsPlanEnabled"),
                    QStringLiteral("attendanceDetail.forceNote"), QStringLiteral("attendanceDetail.acceptLimit")});
    advancedOvertime = v.value(QStringLiteral("advancedOvertime"), false).toBool();
    // One bit per weekday, Monday the lowest: 96 is 32 + 64, bits 5 and 6, hence Saturday and
    // Sunday. refreshDays tests it with the day's weekday number.
    freeRefDays = v.value(QStringLiteral("freeRefDays"), 96).toUInt();
    groupsPlanEnabled = v.value(QStringLiteral("groupsPlanEnabled"), false).toBool();
    forceNote = v.value(QStringLiteral("attendanceDetail.forceNote"), false).toBool();
    // Seconds of work in a day: 43200 is 12 hours. on_butAccept_clicked takes 0 as no limit.
    acceptLimit = v.value(QStringLiteral("attendanceDetail.acceptLimit"), 43200).toUInt();

    attenDataModel = new AttenDataSqlModel(this);
    ui->tableAttenData->setModel(attenDataModel);
    // setModel gives the table a new selection model, so this connection has to come after it;
    // setting a model again later would leave the slot tied to the old selection.
    connect(ui->tableAttenData->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            qOverload<const QModelIndex &>(&DialogAtten::selectADR));
    attenModel = new AttendanceSqlModel(this);

    dayRowModel = new QStandardItemModel(1, 12, this);
    ui->tableAtten->setModel(dayRowModel);
    connect(dayRowModel, &QStandardItemModel::dataChanged, this,
            qOverload<const QModelIndex &, const QModelIndex &, const QVector<int> &>(&DialogAtten::attenDataChanged));
    attenDelegate = new AttenDelegate(this);
    ui->tableAtten->setItemDelegate(attenDelegate);
    // Kept because restrictGUI replaces the triggers on a day that may not be edited and needs the
    // form's own ones to restore them.
    editTriggers = int(ui->tableAtten->editTriggers());
    // eventFilter waits for resizes of these two: the day row then gets new column widths and a
    // new height, the bar of the month strip a new day size.
    ui->tableAtten->installEventFilter(this);
    ui->widget_5->installEventFilter(this);

    calendarModel = new QStandardItemModel(this);
    ui->listCalendar->setModel(calendarModel);
    // A day's number is drawn whole, also over the margin of a small day.
    ui->listCalendar->setTextElideMode(Qt::ElideNone);
    connect(ui->listCalendar, &QListView::clicked, this, &DialogAtten::selectDay);

    entranceModel = new EntranceSqlModel(1000, this);
    entranceModel->setFilterText(curAdmin.peopleUids);
    entranceModel->setShowDeleted(false);
    entranceModel->setDescending(false);
    entranceModel->setGroupsPlanEnabled(groupsPlanEnabled);
    ui->tableInters->setModel(entranceModel);
    connect(ui->tableInters->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            qOverload<const QModelIndex &>(&DialogAtten::selectInter));
    connect(ui->tableInters, &QTableView::doubleClicked, this, &DialogAtten::editEntrance);
    connect(ui->butEditEnt, &QPushButton::clicked, this, &DialogAtten::editEntrance);
    connect(ui->tableAttenData, &QTableView::doubleClicked, this, &DialogAtten::on_butChangeInt_clicked);

    interSumModel = new InterSumModel(true, this);
    ui->tableDaySum->setModel(interSumModel);
    ui->butForceCalculate->setEnabled(true);

    dayMenu = new QMenu(this);
    dayMenu->setEnabled(curAdmin.status >= 2);
    actionDayChecked = dayMenu->addAction(tr("Označiť ako skontrolované"));
    connect(actionDayChecked, &QAction::triggered, this, qOverload<>(&DialogAtten::setDayChecked));
    dayMenu->addSeparator();
    shiftsMenu = dayMenu->addMenu(tr("Zmena"));
    actionUserShift = dayMenu->addAction(tr("Vlastná zmena"), this, &DialogAtten::makeUDShift);
    actionUserShift->setToolTip(tr("Naplánovať zmenu s vlastným časom (uživateľsky definovaná zmena)"));
    // In other program states the table keeps its default policy and never asks for the day menu,
    // so neither the check mark nor a shift change can be reached from it.
    if (ProgramState::state() == ProgramState::Normal) {
        ui->tableAtten->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(ui->tableAtten, &QWidget::customContextMenuRequested, this, &DialogAtten::attenCtxMenu);
    }
    ui->warnIcon->setVisible(false);
    ui->butNextDay->setShortcut(QKeySequence(Qt::Key_Right));
    ui->butPrevDay->setShortcut(QKeySequence(Qt::Key_Left));
    // The day's requests; new ones are closed from the table's context menu.
    requestsModel = new RequestsModel(this);
    requestsModel->setStatus(QStringLiteral("N,A"));
    requestsModel->setOrderBy(QStringLiteral("r.from, r.rid"));
    requestsModel->setRestrictedAid(curAdmin.aid);
    ui->tableRequests->setModel(requestsModel);
    connect(ui->tableRequests->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            qOverload<const QModelIndex &>(&DialogAtten::selectRequest));
    // refreshRequests shows the panel as soon as the day has a request.
    ui->panelRequests->setVisible(false);
    auto *refresh = new QShortcut(QKeySequence(Qt::Key_F5), this);
    connect(refresh, &QShortcut::activated, this, &DialogAtten::refreshData);
    // The second row for the bottom panels. It stays empty until fitPanels finds the first row too
    // narrow.
    m_panelsWrap = new QHBoxLayout;
    ui->verticalLayout_7->addLayout(m_panelsWrap);
    // Above the day: why a day of a month in the closure cannot be edited, and how it is corrected.
    m_closureNote = new QLabel(ui->scrollContents);
    m_closureNote->setObjectName(QStringLiteral("labClosure"));
    m_closureNote->setWordWrap(true);
    m_closureNote->setStyleSheet(QStringLiteral("QLabel { background: #FFF4D6; color: #5A3A00; border: 1px solid #E0B050; "
                                                "padding: 4px; }"));
    m_closureNote->hide();
    ui->verticalLayout_7->insertWidget(0, m_closureNote);
    // A vertical scroll bar that appears or goes changes the width left for the columns, so the
    // bars are watched along with the area: fitPanels has to run for them as it does for a resize.
    ui->scrollArea->installEventFilter(this);
    ui->scrollArea->verticalScrollBar()->installEventFilter(this);
    for (QTableView *t : {ui->tableInters, ui->tableAttenData, ui->tableDaySum, ui->tableRequests})
        t->verticalScrollBar()->installEventFilter(this);
}

DialogAtten::~DialogAtten()
{
    delete ui;
}

// The fits below keep the dialog whole and readable in a 960×600 window: the day row's columns,
// the month strip, the panels on a second row and the dialog within the screen, with the content
// scrolling.
void DialogAtten::fitDayRow()
{
    QTableView *table = ui->tableAtten;
    fitDayColumns();
    // The table is exactly one row high, so a horizontal scroll bar would cover that row; its
    // height is added when the columns exceed the viewport and the policy permits a bar.
    const bool sideways = table->horizontalHeader()->length() > table->viewport()->width()
                          && table->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff;
    const int height = table->horizontalHeader()->sizeHint().height() + table->verticalHeader()->defaultSectionSize()
                       + 2 * table->frameWidth() + (sideways ? table->horizontalScrollBar()->sizeHint().height() : 0);
    // Set only when it differs: a new height resizes the table, and the event filter answers a
    // resize with this method again. The second pass finds the height in place and ends there.
    if (table->minimumHeight() != height || table->maximumHeight() != height)
        table->setFixedHeight(height);
}

// The day row's columns as wide as their headings and texts; where that is wider than the table,
// as wide as heading and text alone (the editors' width comes with editing), so that a narrow
// dialog keeps every column in sight.
void DialogAtten::fitDayColumns()
{
    QTableView *table = ui->tableAtten;
    QHeaderView *header = table->horizontalHeader();
    if (!table->model() || table->model()->rowCount() == 0)
        return;
    // The header's own minimum is kept on the first pass, before the lower one further down
    // replaces it. Later passes start from the kept value, so a table that has grown gets its wide
    // columns back.
    if (m_daySectionMinimum == 0)
        m_daySectionMinimum = header->minimumSectionSize();
    header->setMinimumSectionSize(m_daySectionMinimum);
    table->resizeColumnsToContents();
    // The table's own width: on its resize the viewport still has the old one.
    const int room = table->contentsRect().width()
                     - (table->verticalHeader()->isVisible() ? table->verticalHeader()->width() : 0);
    if (header->length() <= room)
        return;
    header->setMinimumSectionSize(qMin(m_daySectionMinimum, 24));
    const QFontMetrics metrics(table->font());
    const int padding = 2 * table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 8;
    for (int c = 0; c < header->count(); ++c) {
        if (table->isColumnHidden(c))
            continue;
        const QString text = table->model()->index(0, c).data().toString();
        // A column gives up only what exceeds its heading and its text, the larger of the two; one
        // that is already narrower is left alone.
        const int least = qMax(header->sectionSizeHint(c), metrics.horizontalAdvance(text) + padding);
        if (least < header->sectionSize(c))
            header->resizeSection(c, least);
    }
}

// The month strip shows the whole month where the bar has room for it with smaller days and
// narrow step buttons; the full size where it fits as it is.
void DialogAtten::fitCalendar()
{
    QListView *list = ui->listCalendar;
    const int days = calendarModel ? int(calendarModel->rowCount()) : 0;
    if (days == 0)
        return;
    const QMargins m = ui->horizontalLayout_5->contentsMargins();
    const int spacing = ui->horizontalLayout_5->spacing();
    // What the step buttons, the date and the strip can share: the bar without its margins and
    // three gaps.
    const int bar = ui->widget_5->width() - m.left() - m.right() - 3 * spacing;
    // The pitch of the full-size days, measured while they have it (a new month comes full size).
    if (calendarModel->item(0)->font().pointSize() == 11 || m_fullPitch == 0)
        m_fullPitch = list->sizeHintForColumn(0) + 2 * list->spacing();
    // The date on one line, or on two (the weekday above) where the month fits only so.
    const QString oneLine = m_dayText.isEmpty() ? ui->label_day->text() : m_dayText;
    // With "Wednesday, 30 December" the comma is at 9 and the cut at 10, the space after it, which
    // gives "Wednesday," above "30 December". A date without a comma is split at its first space,
    // and one without a space stays on one line.
    int cut = oneLine.indexOf(QLatin1String(", "));
    cut = cut >= 0 ? cut + 1 : oneLine.indexOf(u' ');
    const QString twoLines = cut > 0 ? oneLine.left(cut) + u'\n' + oneLine.mid(cut + 1) : oneLine;
    const auto labelWidth = [this](const QString &text) {
        const QFontMetrics metrics(ui->label_day->font());
        int widest = 0;
        for (const QString &line : text.split(u'\n'))
            widest = qMax(widest, metrics.horizontalAdvance(line));
        const QMargins margins = ui->label_day->contentsMargins();
        return widest + margins.left() + margins.right() + 2 * ui->label_day->margin() + 2;
    };
    const int wide = ui->butPrevDay->sizeHint().width() + ui->butNextDay->sizeHint().width()
                     + qMax(200, labelWidth(oneLine));
    const int frame = 2 * list->frameWidth() + 2;
    // Decided with the full-size pitch, not the present one, so that the answer does not depend on
    // how small the days are already. With a bar of 900, 300 for buttons and date, 31 days of 24
    // and a frame of 4, the strip needs 748 and has 600: compact.
    const bool compact = bar - wide < days * m_fullPitch + frame;
    const int narrowButton = ui->butPrevDay->fontMetrics().horizontalAdvance(QStringLiteral(">")) + 34;
    for (QPushButton *b : {ui->butPrevDay, ui->butNextDay})
        b->setMaximumWidth(compact ? narrowButton : QWIDGETSIZE_MAX);
    // In the compact layout the date may become as narrow as its text; the fixed 200 would take
    // the width the days need.
    ui->label_day->setMinimumWidth(compact ? 0 : 200);
    // The days shrink with their font, down to 8 points (below it the strip scrolls), to the
    // largest size at which the month fits the strip's room.
    const int before = calendarModel->item(0)->font().pointSize();
    // Smaller days also keep less room around their number.
    const auto setSize = [&](int points) {
        // The first day speaks for the whole strip, since the loop below gives every item the same
        // size. Nothing is touched when the size is already right.
        if (calendarModel->item(0)->font().pointSize() == points)
            return;
        for (int r = 0; r < days; ++r) {
            QFont f = calendarModel->item(r)->font();
            f.setPointSize(points);
            calendarModel->item(r)->setFont(f);
            // A hint left from an earlier size would be measured in place of the new font, so it
            // goes first; the view then computes the width from the text.
            calendarModel->item(r)->setData(QVariant(), Qt::SizeHintRole);
        }
        if (points < 11) {
            // Measured after all items have their new font and no hint, and before any new hint is
            // set. The width taken is the widest day's less 2 pixels, the same for the whole
            // month.
            const QSize hint(list->sizeHintForColumn(0) - 2, list->sizeHintForRow(0));
            for (int r = 0; r < days; ++r)
                calendarModel->item(r)->setData(hint, Qt::SizeHintRole);
        }
    };
    int size = 11;
    QString label = oneLine;
    if (compact) {
        // With the date on one line the month may not fit even at 8 points (a long date, as
        // German's "Mittwoch, 30. Dezember 2026" at 960 pixels): its first days were out of
        // reach, the strip having no scroll bar. The date then goes on two lines.
        for (const QString &text : {oneLine, twoLines}) {
            label = text;
            const int room = bar - 2 * narrowButton - labelWidth(text) - frame;
            bool fits = false;
            // Leaves through the break even at 8 points, so `size` ends between 8 and 10 and never
            // at 7. The two-line text starts again from 10, as its narrower date may leave room
            // for larger days.
            for (size = 10; size >= 8; --size) {
                setSize(size);
                fits = days * (list->sizeHintForColumn(0) + 2 * list->spacing()) <= room;
                if (fits || size == 8)
                    break;
            }
            if (fits)
                break;
        }
    }
    if (ui->label_day->text() != label)
        ui->label_day->setText(label);
    // After the compact search the size is normally in place already; in the wide layout this call
    // brings shrunken days back to 11 points.
    setSize(size);
    // Without a change of size the strip keeps its scroll position. The minimum asks for 14 days
    // at most, so a narrow dialog scrolls the strip instead of being forced wider.
    if (before != size) {
        const int pitch = list->sizeHintForColumn(0) + 2 * list->spacing();
        list->setMinimumWidth(qMin(days, 14) * pitch + 2 * list->frameWidth() + 2);
        list->doItemsLayout();
        // The chosen day in sight again, the month's start where all of it fits.
        QTimer::singleShot(0, list, [list] {
            list->horizontalScrollBar()->setValue(0);
            if (list->currentIndex().isValid())
                list->scrollTo(list->currentIndex(), QAbstractItemView::EnsureVisible);
        });
    }
}

namespace {

// The width of a table's view for the given width of its columns: row numbers, frame and the
// vertical scroll bar while it shows one.
int tableWidthFor(const QTableView *t, int columns)
{
    int w = columns + 2 * t->frameWidth();
    if (!t->verticalHeader()->isHidden())
        w += t->verticalHeader()->sizeHint().width();
    // isVisibleTo also answers before the dialog is on screen, when isVisible would be false for
    // every bar, so the first fit in setPersonDay already counts it.
    if (t->verticalScrollBar()->isVisibleTo(t))
        w += t->verticalScrollBar()->sizeHint().width();
    return w;
}

} // namespace

void DialogAtten::fitPanels()
{
    // New minimum sizes and moved panels can show or hide a scroll bar, whose event leads back
    // here through eventFilter. The flag ends such a nested call at once; it has to be cleared on
    // the way out, or no later fit would run.
    if (m_fittingPanels || !m_panelsWrap)
        return;
    m_fittingPanels = true;
    const QMargins m = ui->verticalLayout_7->contentsMargins();
    QScrollBar *bar = ui->scrollArea->verticalScrollBar();
    // Computed from the scroll area and not from its content, because the content's width follows
    // from the minimum sizes set below.
    const int room = ui->scrollArea->width() - 2 * ui->scrollArea->frameWidth() - m.left() - m.right()
                     - (bar->isVisibleTo(ui->scrollArea) ? bar->sizeHint().width() : 0);
    // The margins a panel puts around its table: a table may take the room only without them, or
    // its panel would exceed the dialog.
    const auto chrome = [](const QWidget *panel) {
        const QMargins frame = panel->contentsMargins();
        const QMargins inner = panel->layout() ? panel->layout()->contentsMargins() : QMargins();
        return frame.left() + frame.right() + inner.left() + inner.right();
    };
    // Passages, intervals and sums show all their columns; the requests at least their widest
    // one and scroll to the others. Wider than the dialog, a table scrolls within it.
    const std::pair<QTableView *, QWidget *> tables[] = {{ui->tableInters, ui->widget_6},
                                                         {ui->tableAttenData, ui->widget_7},
                                                         {ui->tableDaySum, ui->widget_8},
                                                         {ui->tableRequests, ui->panelRequests}};
    for (const auto &[table, panel] : tables) {
        const QHeaderView *header = table->horizontalHeader();
        int columns = 0;
        if (table == ui->tableRequests) {
            for (int c = 0; c < header->count(); ++c)
                if (!header->isSectionHidden(c))
                    columns = qMax(columns, header->sectionSize(c));
        } else {
            columns = header->length();
        }
        // A table asks for all its columns but never for more than the room. With 1200 of columns
        // and 900 free it gets 900 and scrolls sideways.
        const int width = qMin(tableWidthFor(table, columns), qMax(0, room - chrome(panel)));
        if (table->minimumWidth() != width)
            table->setMinimumWidth(width);
        // Three rows in sight where the dialog scrolls.
        if (table != ui->tableRequests) {
            const int height = header->sizeHint().height() + 3 * table->verticalHeader()->defaultSectionSize()
                               + 2 * table->frameWidth()
                               + (header->length() > table->viewport()->width() ? table->horizontalScrollBar()->sizeHint().height() : 0);
            if (table->minimumHeight() != height)
                table->setMinimumHeight(height);
        }
    }
    // The panels in their order: those beyond the dialog's width in the second row.
    QHBoxLayout *first = ui->horizontalLayout_bottom;
    const std::pair<QWidget *, int> panels[] = {
        {ui->widget_6, 3}, {ui->widget_7, 3}, {ui->widget_8, 2}, {ui->panelRequests, 3}, {ui->widget_9, 1}};
    QList<QHBoxLayout *> rows;
    int used = 0;
    bool wrap = false;
    for (const auto &[panel, stretch] : panels) {
        if (!panel->isHidden()) {
            // With 1000 of room, a gap of 6 and panels of 400, 350 and 300, the first two use 756
            // and the third would reach 1062, so it wraps. A first panel wider than the room stays
            // in the first row, as `used` is still 0.
            const int add = (used ? qMax(0, first->spacing()) : 0) + panel->minimumSizeHint().width();
            if (used && used + add > room)
                wrap = true;
            if (!wrap)
                used += add;
        }
        // Once one panel wraps, all after it go to the second row too, even if one would fit
        // above; this keeps their order. Hidden panels take no width but still get a row, ready
        // for when they are shown.
        rows << (wrap ? m_panelsWrap : first);
    }
    bool moved = false;
    // The layouts are rebuilt only when a panel is not in its row, since this method runs on every
    // resize.
    for (int i = 0; i < rows.size(); ++i)
        moved = moved || rows.at(i)->indexOf(panels[i].first) < 0;
    if (moved) {
        // Every panel is taken out before any is put back: addWidget appends, so adding only the
        // moved ones would change their order within the row.
        for (const auto &[panel, stretch] : panels) {
            first->removeWidget(panel);
            m_panelsWrap->removeWidget(panel);
        }
        for (int i = 0; i < rows.size(); ++i)
            rows.at(i)->addWidget(panels[i].first, panels[i].second);
    }
    m_fittingPanels = false;
}

bool DialogAtten::eventFilter(QObject *watched, QEvent *event)
{
    // The events are only observed and then passed to the base class, so the widgets handle them
    // as usual. Bars of the scroll area and of the tables share one branch, told apart from other
    // watched widgets by their type.
    if (watched == ui->scrollArea && event->type() == QEvent::Resize)
        fitPanels();
    if ((event->type() == QEvent::Show || event->type() == QEvent::Hide) && qobject_cast<QScrollBar *>(watched))
        fitPanels();
    if (watched == ui->tableAtten && event->type() == QEvent::Resize)
        fitDayRow();
    if (watched == ui->widget_5 && event->type() == QEvent::Resize)
        fitCalendar();
    return QDialog::eventFilter(watched, event);
}

// Within the screen's free area with its frame (the main window's frame tells how thick the window
// manager draws it): a smaller screen shrinks the dialog, and its content scrolls to every button.
void DialogAtten::fitToScreen()
{
    const QWidget *main = mainWindow(parentWidget());
    QScreen *screen = main ? main->screen() : this->screen();
    if (!screen)
        return;
    const QSize frame = main && main->isVisible() ? main->frameGeometry().size() - main->geometry().size() : QSize();
    const QRect free = screen->availableGeometry();
    // A default QSize has -1 for both sides; the lower bound of 0 keeps that from enlarging the
    // room when no main window is visible to measure the frame by.
    const QSize room(free.width() - qMax(0, frame.width()), free.height() - qMax(0, frame.height()));
    // The minimum goes down first, because resize does not go below it and a form with a large
    // minimum would still exceed the screen.
    setMinimumSize(minimumSize().boundedTo(room));
    resize(size().boundedTo(room));
}

QVariant DialogAtten::dayValue(const char *field) const
{
    // Reads the row attenModel last loaded, so after a write the old value comes back until the
    // model is refreshed.
    return attenModel->attenValue(0, QLatin1String(field));
}

// Moves times after midnight past the day's length, so that begin and end of a shift compare as
// plain numbers. A shift of 22:00 to 06:00 is stored as 79200 and 21600; on a day of 86400 its end
// becomes 108000. The fixed end goes first, since the flexible end is compared with the moved one.
// A break at 02:00, 7200, lies before the fixed entry and becomes 93600, and its end follows it.
void DialogAtten::normalizeShiftTimes(ShiftRecord &r, uint dayLength)
{
    if (r.fixed_entry > r.fixed_leave)
        r.fixed_leave += dayLength;
    if (r.flexi_entry > r.flexi_leave || (r.flexi_leave != 0 && r.flexi_leave < r.fixed_leave))
        r.flexi_leave += dayLength;
    if (r.fixed_entry > r.break_begin)
        r.break_begin += dayLength;
    if (r.break_end < r.break_begin)
        r.break_end += dayLength;
}

// Call this once, before the dialog is shown: it creates the chart with its connections and the
// chart's menu. Other days of the same person are reached through changeDay.
void DialogAtten::setPersonDay(uint aDay, uint aUid, uint contractBegin, uint contractEnd)
{
    day = aDay;
    uid = aUid;
    if (uid)
        onlyRequest = DBHelper::getOnlyRequest4Person(uid);
    // Filled only for a person limited to requests. loadInterInfo leaves these types out of the
    // names, colours and the strip, so the list has to be ready before it runs.
    requestIids.clear();
    if (onlyRequest)
        DBHelper::loadRequestIIDs(requestIids);
    // As wide as the main window allows, at most 1500 pixels.
    if (const QWidget *main = mainWindow(parentWidget()))
        resize(qMin(main->width() - 20, 1500), height());
    fitToScreen();
    attenModel->setContractPeriod(contractBegin, contractEnd);
    loadRegistryState();
    // Before refreshData, which finds the shift, the free days and the whole-day rule through the
    // group.
    loadGroup();

    chart = new DailyChartMain(this);
    chart->setProperty("whitePanel", true);
    // Needs the chart in place, because it also fills the chart's strip of types; and it has to
    // come before the three calls below, which hand its maps to the chart.
    loadInterInfo();
    chart->chart()->setColors(interColors);
    chart->chart()->setInterNames(interNames);
    chart->chart()->setInterShortcuts(interShortcuts);
    chart->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    chart->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(chart, &QWidget::customContextMenuRequested, this, &DialogAtten::showSettingsMenu);
    connect(chart->chart(), qOverload<uint>(&DailyChart::adrBarActivated), this, qOverload<uint>(&DialogAtten::selectADR));
    connect(chart->chart(), qOverload<uint>(&DailyChart::pinActivated), this, qOverload<uint>(&DialogAtten::selectInter));
    connect(chart->chart(), &DailyChart::newInterRequest, this, &DialogAtten::on_newInterRequest);
    connect(chart->chart(), qOverload<int>(&DailyChart::requestBarActivated), this, qOverload<int>(&DialogAtten::selectRequest));
    connect(chart, &DailyChartMain::doubleClicked, this, &DialogAtten::colorInterDoubleClicked);
    if (!requestMenu) {
        requestMenu = new QMenu(this);
        actionAcceptRequest = requestMenu->addAction(tr("Potvrdiť", "request"), this, &DialogAtten::acceptRequestClicked);
        actionDenyRequest = requestMenu->addAction(tr("Zamietnuť"), this, &DialogAtten::denyRequestClicked);
        actionStornoRequest = requestMenu->addAction(tr("Stornovať"), this, &DialogAtten::stornoRequestClicked);
    }
    // The chart goes straight below widget_4, wherever the closure note above has moved that.
    ui->verticalLayout_7->insertWidget(ui->verticalLayout_7->indexOf(ui->widget_4) + 1, chart);
    attenDataModel->uid = uid;
    DBHelper::loadInterruptAttributes(interAttributes);

    // The column counts used below come with the models' queries, so the data has to be loaded
    // before columns are named, hidden or sized.
    refreshData();

    dayRowModel->setColumnCount(attenModel->columnCount());
    for (int c = 0; c < attenModel->columnCount(); ++c)
        dayRowModel->setHeaderData(c, Qt::Horizontal, attenModel->headerData(c, Qt::Horizontal));
    // Columns 1 to 4 and the last one stay visible; the hidden ones are still read by number
    // through the model.
    for (int c = 0; c < attenDataModel->columnCount(); ++c)
        ui->tableAttenData->setColumnHidden(c, c == 0 || (c >= 5 && c < attenDataModel->columnCount() - 1));
    ui->tableAttenData->resizeColumnsToContents();
    for (int c = 0; c < entranceModel->columnCount(); ++c)
        ui->tableInters->setColumnHidden(c, c <= 2 || c >= 7);
    ui->tableInters->resizeColumnsToContents();
    for (int c : {2, 3, 4})
        ui->tableDaySum->setColumnHidden(c, true);
    ui->tableDaySum->resizeColumnsToContents();
    fitPanels();
    // Without the setting, or with -1, automatic calculation counts as off. The slots that save a
    // passage or interval pass this as the force flag, so the day is then calculated by force.
    autoCalcDisabled = GlobalSettings::variableGet(QStringLiteral("AutoCalcInterval"), -1).toInt() == -1;

    chartMenu = new QMenu(this);
    QMenu *centre = chartMenu->addMenu(tr("Graf zobraziť vycentrovaný na"));
    auto *group = new QActionGroup(this);
    group->setExclusive(true);
    QAction *toDay = centre->addAction(tr("Stred dňa"));
    QAction *toShift = centre->addAction(tr("Stred odrobenej zmeny"));
    const bool stored = QSettings(QStringLiteral("%1/tarvo.ini").arg(Tarvo::dataDirectory()), QSettings::IniFormat)
                            .value(QStringLiteral("GUI/centerChartToShift"), true)
                            .toBool();
    for (QAction *a : {toDay, toShift}) {
        a->setCheckable(true);
        group->addAction(a);
    }
    // Checked before the connections are made: otherwise the stored choice would pass through
    // setCenterChart, writing the setting again and reloading the day.
    toDay->setChecked(!stored);
    toShift->setChecked(stored);
    // A switch in the exclusive group toggles both actions, one off and one on; testing for `on`
    // makes a choice run once.
    connect(toDay, &QAction::toggled, this, [this](bool on) {
        if (on)
            setCenterChartToDay();
    });
    connect(toShift, &QAction::toggled, this, [this](bool on) {
        if (on)
            setCenterChartToShift();
    });
    chartMenu->addSeparator();
    connect(this, &QWidget::customContextMenuRequested, this, &DialogAtten::showSettingsMenu);
}

void DialogAtten::refreshData()
{
    if (Tarvo::debugLevel())
        qDebug("DialogAtten::refreshData()");
    if (!forceCalculating)
        ui->butForceCalculate->setEnabled(true);
    // The order matters: refreshModels takes the shown shift and the chart's centre from the plan,
    // and fillShiftsMenu ticks the shift that refreshModels has settled.
    loadPlan();
    refreshDays();
    refreshModels();
    fillShiftsMenu(0);
    if (chart)
        chart->chart()->repaintScene();
}

void DialogAtten::loadPlan()
{
    // Emptied first, so that a failed query or a day without a row leaves no plan of the day shown
    // before. setCurrentShift recognises the missing plan by its day.
    plan = PlanRecord();
    QSqlQuery q;
    // Deleted plan rows (the service retires them softly) are no plan.
    q.prepare(QStringLiteral("SELECT * FROM plan WHERE uid = ? AND day = ? AND del = 0 LIMIT 1"));
    q.addBindValue(uid);
    q.addBindValue(day);
    if (!q.exec()) {
        qCritical().noquote() << "DialogAtten::loadPlan() ERROR:\n" + q.lastError().text();
        return;
    }
    if (!q.next())
        return;
    const QSqlRecord r = q.record();
    const auto u = [&](const char *c) { return q.value(r.indexOf(QLatin1String(c))).toUInt(); };
    plan.id = u("id");
    plan.uid = u("uid");
    plan.day = u("day");
    plan.flexi_entry = u("flexi_entry");
    plan.flexi_leave = u("flexi_leave");
    plan.fixed_entry = u("fixed_entry");
    plan.fixed_leave = u("fixed_leave");
    plan.fond = u("fond");
    plan.locked = u("locked");
    plan.shift = quint8(u("shift"));
    plan.cycitid = u("cycitid");
    plan.break_len = u("break_len");
    plan.break_auto = u("break_auto");
    // Taken from the calendar, since a day with a clock change has 82800 or 90000 seconds. An end
    // smaller than its begin lies on the next day: 21600 after 79200 becomes 108000 on a normal
    // day.
    const uint length = uint(tsNextDayStart(plan.day) - plan.day);
    if (plan.flexi_leave < plan.flexi_entry)
        plan.flexi_leave += length;
    if (plan.fixed_leave < plan.fixed_entry)
        plan.fixed_leave += length;
}

void DialogAtten::loadGroup()
{
    // The group is asked for by month, as changeDay relies on when groups are planned: a person
    // can belong to another one in the month stepped into.
    const uint month = uint(tsToMonthNumber(day));
    if (Tarvo::debugLevel())
        qDebug("DialogAtten::loadGroup() month: %u", month);
    group = DBHelper::loadGroup(uid, true, month);
    ui->butEditGroup->setToolTip(group.gid ? tr("Upraviť nastavenia skupiny '%1'").arg(group.name)
                                           : tr("Upraviť nastavenia skupiny"));
    ui->butEditGroup->setEnabled(group.gid != 0);
    ui->warnIcon->setVisible(group.round_work != 0);
    // The editor of the day row and the attendance model keep their own copies of the group's
    // shift count and free days, so they have to be set whenever the group is loaded.
    attenDelegate->shiftCount = group.shifts;
    attenModel->setFreeDaysInWeek(group.days);
}

void DialogAtten::loadRegistryState()
{
    QSqlQuery q;
    q.prepare(QStringLiteral("SELECT rsBegin, rsEnd, rsText FROM people WHERE uid = ?"));
    q.addBindValue(uid);
    // A person without a row, or a failed query, clears the state instead of keeping an earlier
    // one.
    if (q.exec() && q.next())
        attenModel->setRegistryState(q.value(0).toUInt(), q.value(1).toUInt(), q.value(2).toString());
    else
        attenModel->setRegistryState(0, 0, QString());
}

void DialogAtten::loadInterInfo()
{
    QSqlQuery q;
    if (!q.exec(QStringLiteral("SELECT iid, name, shortcut, color, work, aliasWork FROM inters i ORDER BY i.weight, iid"))) {
        qCritical().noquote() << "DialogAtten::loadInterInfo() ERROR:\n" + q.lastError().text();
        return;
    }
    // Cleared only after the query has succeeded, so a failure keeps the names and colours in use.
    // The strip is emptied along with the maps, because this also runs again after a type was
    // edited.
    interNames.clear();
    interShortcuts.clear();
    interColors.clear();
    interWorkFlags.clear();
    if (chart)
        chart->colorsModel()->clear();
    while (q.next()) {
        const uint iid = q.value(0).toUInt();
        if (onlyRequest && requestIids.contains(iid))
            continue;
        const QColor colour(q.value(3).toString());
        const QString shortcut = q.value(2).toString();
        if (chart)
            chart->addInterItem(iid, makeColorIcon(colour, shortcut, false, 20, contrastColor(colour, true), 0.5f),
                                q.value(1).toString());
        interNames.insert(iid, q.value(1).toString());
        interShortcuts.insert(iid, shortcut);
        interColors.insert(iid, colour);
        // Type 1 counts as work in any case; the others follow aliasWork, field 5, and not the
        // `work` field selected before it. refreshModels hands the flag to each passage for the
        // chart.
        interWorkFlags.insert(iid, iid == 1 || q.value(5).toBool());
    }
    // These numbers are not offered in the strip but occur in the day's intervals: 1000 is the
    // time that on_butAccept_clicked can turn into a real type. They need a name and a colour for
    // the chart.
    for (uint iid : {1000u, 1001u, 1002u, 1003u}) {
        interNames.insert(iid, pseudoInterName(iid));
        interShortcuts.insert(iid, QString());
        interColors.insert(iid, QColor(Qt::red));
    }
}

void DialogAtten::setCurrentShift()
{
    const quint8 s = quint8(dayValue("shift").toUInt());
    // The stored plan supplies the times when its shift is 255, or when the group has no shifts
    // and this day's plan names one. In other cases the day's shift number is looked up in the
    // group, and an unknown number gives an empty record.
    if (plan.shift == 255 || (group.shifts == 0 && plan.shift != 0 && plan.day == day)) {
        currentShift.shift = plan.shift;
        currentShift.fond = plan.fond;
        currentShift.flexi_entry = plan.flexi_entry;
        currentShift.flexi_leave = plan.flexi_leave;
        currentShift.fixed_entry = plan.fixed_entry;
        currentShift.fixed_leave = plan.fixed_leave;
        currentShift.break_len = plan.break_len;
        currentShift.break_auto = plan.break_auto;
    } else {
        currentShift = group.shiftRecords.value(makeShiftKey(day, s, group.type != 0), ShiftRecord());
    }
    // Needed for both sources: the group's records hold clock times, while a plan already moved by
    // loadPlan passes through without being moved twice, as its ends are no longer before its
    // begins.
    normalizeShiftTimes(currentShift, uint(tsNextDayStart(day) - day));
    // A day without a plan row borrows the times of its group shift, so that centring the chart
    // and testing the day's fund work the same way. This fills the member only; nothing is
    // written.
    if (plan.day != day && s == currentShift.shift) {
        plan.day = day;
        plan.fond = currentShift.fond;
        plan.flexi_entry = currentShift.flexi_entry;
        plan.flexi_leave = currentShift.flexi_leave;
        plan.fixed_entry = currentShift.fixed_entry;
        plan.fixed_leave = currentShift.fixed_leave;
        plan.break_len = currentShift.break_len;
        plan.break_auto = currentShift.break_auto;
    }
}

void DialogAtten::loadPrevReadinessAndShift()
{
    const uint prev = uint(tsPrevDayStart(day));
    // The previous day's real length, 23 or 25 hours around a clock change, so that its times join
    // this day's midnight exactly.
    const int length = int(day - prev);
    QSqlQuery q;
    q.prepare(QStringLiteral("SELECT readBegin, readEnd, shift FROM atten WHERE uid = ? AND `date` = ?"));
    q.addBindValue(uid);
    q.addBindValue(prev);
    if (Tarvo::debugLevel() > 1)
        qDebug().noquote() << "DialogAtten::loadPrevReadinessAndShift() - SQL:" << q.lastQuery() << uid << prev;
    if (!q.exec())
        qWarning().noquote() << "loadReadiness failed:" << q.lastError().text();
    // No row and a failed query end alike: the earlier readiness is cleared from the chart and the
    // previous shift is forgotten, which makes setPrevShift do nothing.
    if (!q.isActive() || !q.next()) {
        chart->chart()->setReadiness(0, 0, true);
        prevShift = ShiftRecord();
        return;
    }
    const int begin = q.value(0).toInt();
    const int end = q.value(1).toInt();
    // Equal times mean no readiness and stay 0. Otherwise the times are moved onto this day's
    // axis: 79200 to 108000 of yesterday become -7200 to 21600, so the part after midnight shows
    // until 06:00.
    const int b = begin == end ? 0 : begin - length;
    const int e = begin == end ? 0 : end - length;
    if (Tarvo::debugLevel() > 1)
        qDebug() << "b =" << b << " e =" << e;
    chart->chart()->setReadiness(b, e, true);
    prevShift = group.shiftRecords.value(makeShiftKey(prev, quint8(q.value(2).toUInt()), group.type != 0), ShiftRecord());
    normalizeShiftTimes(prevShift, uint(length));
    // The negative offset does the same for the shift: a night shift begun yesterday appears with
    // its morning part at the left of the chart.
    chart->chart()->addShift(prevShift, -length);
}

void DialogAtten::refreshModels()
{
    // The intervals are about to be reloaded, so the old choice no longer stands for a row; the
    // accept button waits for a new one.
    selectedAdrId = 0;
    ui->butAccept->setEnabled(false);
    const QString dateText = QLocale().toString(QDateTime::fromSecsSinceEpoch(day).date(), QLocale::LongFormat);
    setWindowTitle(tr("Detail dňa: %1 - %2 (skupina '%3')")
                       .arg(dateText, personName, group.gid ? group.name : tr("< bez skupiny >")));
    m_dayText = dateText;
    ui->label_day->setText(dateText);
    fitCalendar();
    // Days after today are not reachable; on_butNextDay_clicked makes the same test.
    ui->butNextDay->setEnabled(day < currentDayStart());
    const uint next = uint(tsNextDayStart(day));

    attenModel->uid = uid;
    attenModel->dateFrom = int(day);
    attenModel->dateTo = int(next);
    // Everything below that calls dayValue reads this row, so the refresh has to come before the
    // note, the overlay, the menus and the lock are set.
    attenModel->refresh();
    ui->labNote->setText(dayValue("note").toString());
    if (chart)
        chart->chart()->setOverlayVisible(dayValue("man").toBool());
    actionDayChecked->setEnabled(dayValue("ok").toInt() & 2);
    dayMenu->setEnabled(curAdmin.status >= 2 && !dayValue("lock").toBool());

    // The day row: the day's texts, the changeable values editable.
    m_loadingRow = true;
    dayRowModel->setColumnCount(attenModel->columnCount());
    for (int c = 0; c < attenModel->columnCount(); ++c) {
        dayRowModel->setHeaderData(c, Qt::Horizontal, attenModel->headerData(c, Qt::Horizontal));
        const QModelIndex src = attenModel->index(0, c);
        auto *item = new QStandardItem;
        // The text is stored twice: as the cell's text, which the user may change, and under
        // ShownRole as it was shown. on_butApplyManChanges_clicked writes a column only where the
        // two differ.
        const QString text = attenModel->rowCount() ? src.data().toString() : QString();
        item->setText(text);
        item->setData(text, ShownRole);
        for (int role : {int(Qt::BackgroundRole), int(Qt::ForegroundRole), int(Qt::TextAlignmentRole)})
            item->setData(src.data(role), role);
        if (c == 0)
            for (int role : {int(Qt::ToolTipRole), int(Qt::FontRole), int(Qt::DecorationRole)})
                item->setData(src.data(role), role);
        // The same columns as in editableColumns. Column 6 is shown but stays read-only.
        const bool editable = (c >= 2 && c <= 14 && c != 6) || c == 21;
        item->setFlags(editable ? Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled : Qt::ItemIsEnabled);
        dayRowModel->setItem(0, c, item);
    }
    // Ends the span in which attenDataChanged ignores the model's signals; filling the row would
    // otherwise count as an edit and enable the apply button.
    m_loadingRow = false;
    // Columns from 15 on are hidden in general, then 21 is shown where the bonus is wanted; the
    // other way round the loop would hide it again.
    for (int c = 0; c < dayRowModel->columnCount(); ++c)
        ui->tableAtten->setColumnHidden(c, c == 1 || c >= 15);
    ui->tableAtten->setColumnHidden(21, !showBonus);
    ui->tableAtten->setColumnHidden(13, !advancedOvertime);
    ui->tableAtten->setColumnHidden(14, !advancedOvertime);
    ui->butApplyManChanges->setEnabled(false);
    ui->tableAtten->resizeColumnsToContents();
    fitDayRow();

    // Has to come before the centring below, since it may fill the plan from the group's shift.
    setCurrentShift();
    ui->labDayFond->setText(secsToString(dayValue("fond").toLongLong()));

    int offset = 0;
    if (centerChartToShift) {
        // The flexible span is used where the group works with one and the plan has it, else the
        // fixed one. A shift from 14:00 to 22:00 has its middle at 64800; less the 43200 of noon
        // this moves the window by 21600, 6 hours.
        const uint middle = group.flexi && plan.flexi_leave > plan.flexi_entry
                                ? plan.flexi_entry + (plan.flexi_leave - plan.flexi_entry) / 2
                                : plan.fixed_entry + (plan.fixed_leave - plan.fixed_entry) / 2;
        const qint64 o = qint64(middle) - 43200;
        // The window only moves forward and by less than a day: a shift from 06:00 to 14:00 has
        // its middle at 36000, which gives -7200, so the chart stays at midnight.
        if (o > 0 && o < qint64(next - day))
            offset = int(o);
    }
    const uint windowEnd = next + uint(offset);
    if (Tarvo::debugLevel() > 1)
        qDebug() << "adjustTime:" << offset << "endOfDay:" << windowEnd;
    if (chart) {
        chart->chart()->setAdjustTime(offset);
        // Both shifts are added anew, yesterday's by loadPrevReadinessAndShift and then today's,
        // so the bars of the former day have to go before either.
        chart->chart()->clearShifts();
        loadPrevReadinessAndShift();
        chart->chart()->setReadiness(dayValue("readBegin").toInt(), dayValue("readEnd").toInt(), false);
        chart->chart()->addShift(currentShift, 0);
    }

    attenDataModel->uid = uid;
    // Intervals and passages are read for the moved window, so that the tables match what the
    // chart shows; the day's sums further down keep to the calendar day.
    attenDataModel->dateFrom = int(day) + offset;
    attenDataModel->dateTo = int(windowEnd);
    attenDataModel->refresh();
    ui->tableAttenData->resizeColumnsToContents();

    entranceModel->setUid(uid);
    entranceModel->setDateRange(int(day) + offset, int(windowEnd));
    entranceModel->setDay(day);
    entranceModel->refresh();
    // Every shown column takes its new rows' width (a departure after a day of arrivals only).
    for (int c = 0; c < entranceModel->columnCount(); ++c)
        if (!ui->tableInters->isColumnHidden(c))
            ui->tableInters->resizeColumnToContents(c);

    adrIds.clear();
    AttenDataRecordList adrs;
    for (int row = 0; row < attenDataModel->rowCount(); ++row) {
        // The qualified call skips the model's own data method and yields the field as queried,
        // which numbers and times need, instead of the text made for the table.
        const auto v = [&](int c) { return attenDataModel->QSqlQueryModel::data(attenDataModel->index(row, c)); };
        AttenDataRecord r;
        r.id = v(AttenDataSqlModel::ColId).toUInt();
        r.uid = uid;
        r.iid = v(AttenDataSqlModel::ColIid).toUInt();
        r.from = v(AttenDataSqlModel::ColFrom).toUInt();
        r.duration = v(AttenDataSqlModel::ColDuration).toInt();
        adrs << r;
        // Parallel to the table: entry i is the id in row i. selectADR uses it to find the row of
        // a bar pressed in the chart.
        adrIds << r.id;
    }
    if (chart)
        chart->chart()->setADRs(adrs, day);

    entranceIds.clear();
    InterruptRecordList passages;
    for (int row = 0; row < entranceModel->rowCount(); ++row) {
        const auto v = [&](int c) { return entranceModel->QSqlQueryModel::data(entranceModel->index(row, c)); };
        InterruptRecord r;
        r.id = v(EntranceSqlModel::ColId).toUInt();
        r.uid = v(EntranceSqlModel::ColUid).toUInt();
        r.iid = quint16(v(EntranceSqlModel::ColIid).toUInt());
        r.type = quint8(v(EntranceSqlModel::ColType).toUInt());
        r.date = v(EntranceSqlModel::ColDate).toUInt();
        // A type without an entry, such as one left out for a person limited to requests, counts
        // as no work.
        r.work = interWorkFlags.value(r.iid, false);
        r.dateTime = QDateTime::fromSecsSinceEpoch(r.date);
        passages << r;
        // Parallel to the passages' table, for the two selectInter methods.
        entranceIds << r.id;
    }

    interSumModel->uid = uid;
    // The sums end at the next midnight whatever the chart's offset is.
    interSumModel->dateFrom = int(day);
    interSumModel->dateTo = int(next);
    interSumModel->refresh();
    ui->tableDaySum->resizeColumnsToContents();

    // In a group with automatic calculation, a day with no interval, or with a single one of type
    // 1, still counts as free for a whole-day interruption.
    bool fundTest = group.autoCalc
                    && (attenDataModel->rowCount() == 0
                        || (attenDataModel->rowCount() == 1
                            && attenDataModel->QSqlQueryModel::data(attenDataModel->index(0, AttenDataSqlModel::ColIid)).toUInt() == 1));
    bool fullDay = false;
    // Such a day, or one without sums, also needs a fund, from the plan or from the day's row;
    // without it the button stays disabled.
    if (fundTest || interSumModel->rowCount() == 0)
        fullDay = plan.fond != 0 || dayValue("fond").toBool();
    // As the write holds it: a free day or a holiday takes none. A refusal says why: the button
    // is disabled with the reason as its tool tip.
    ui->butAddFullDayInter->setEnabled(fullDay && wholeDayKind() == AllDayRule::Working);
    ui->butAddFullDayInter->setToolTip(
        ui->butAddFullDayInter->isEnabled() ? QString() : wholeDayRefusal(!fundTest && interSumModel->rowCount() > 0));

    // After setCurrentShift, whose result the ticks show.
    updateShiftsMenuChecks();
    refreshRequests();
    if (chart)
        chart->chart()->setInterrupts(passages, day);
    // Near the end, because it decides by the lock just loaded which buttons are visible; the fit
    // after it then measures the panels as they really stand.
    restrictGUI();
    fitPanels();
}

void DialogAtten::refreshDays()
{
    monthBegin = tsMonthStart(day);
    const QDate first = QDateTime::fromSecsSinceEpoch(monthBegin).date();
    // The start of the month's last day, not the end of the month: it goes to the next month's
    // first midnight and one day back, so the loop below includes it.
    monthEnd = uint(tsPrevDayStart(QDateTime(first.addMonths(1), QTime(0, 0)).toSecsSinceEpoch()));
    calendarModel->clear();
    struct DayRow {
        int ok = 0;
        int dow = 0;
        uint hid = 0;
        bool man = false;
        bool checked = false;
        bool freeDay = false;
        QString holiday;
    };
    QMap<uint, DayRow> rows;
    QSqlQuery q;
    q.prepare(QStringLiteral("SELECT a.date, a.ok, a.dow, a.hid, a.man, a.checked, a.freeDay, IF(h.localName IS NULL OR "
                             "h.localName='', h.name, CONCAT_WS('', h.name, ' (', h.localName, ')')) holiday FROM atten a "
                             "LEFT JOIN holidays h USING(hid) WHERE uid = ? AND a.month = ?"));
    q.addBindValue(uid);
    q.addBindValue(tsToMonthNumber(monthBegin));
    if (!q.exec()) {
        qCritical("DialogAtten - SQL Error: %s", qPrintable(q.lastError().text()));
    } else {
        while (q.next()) {
            DayRow r;
            r.ok = q.value(1).toInt();
            r.dow = q.value(2).toInt();
            r.hid = q.value(3).toUInt();
            r.man = q.value(4).toBool();
            r.checked = q.value(5).toBool();
            r.freeDay = q.value(6).toBool();
            r.holiday = q.value(7).toString();
            rows.insert(q.value(0).toUInt(), r);
        }
    }
    const uint today = uint(currentDayStart());
    int n = 0;
    // Steps by calendar days. Adding 86400 would leave midnight after a clock change, and the
    // following days would miss their rows, which are found by their exact start.
    for (uint d = monthBegin; d <= monthEnd; d = uint(tsNextDayStart(d))) {
        // A day without an attendance row gets the defaults: `ok` is 0, so before today it is
        // coloured like a day not calculated.
        const DayRow r = rows.value(d);
        auto *item = new QStandardItem(QString::number(++n));
        QColor background(QStringLiteral("#F0F0F0"));
        QColor foreground(Qt::black);
        // Among past days 0 and negative values get different colours; -1 is what
        // makePlanFormShift stores for a day waiting for recalculation.
        if (d < today && r.ok < 1) {
            background = QColor(r.ok == 0 ? QStringLiteral("#954343") : QStringLiteral("#34839d"));
            foreground = Qt::white;
        }
        // Future days are grey whatever weekday they are. For the others the weekday selects a bit
        // of the mask: Saturday, 6, tests 1 << 5 = 32, which is set in 96.
        if (d > today)
            foreground = QColor(QStringLiteral("#cccccc"));
        else if (r.dow >= 1 && (freeRefDays & 0xff & (1u << (r.dow - 1))))
            foreground = QColor(QStringLiteral("gray"));
        // 11 pt, and `fitCalendar` smaller still: at 15 pt a month's strip left days out of reach
        // in a 960×600 window.
        QFont font(QStringLiteral("Arial"), 11);
        font.setWeight(r.hid ? QFont::Bold : QFont::Weight(570));
        if (r.hid)
            item->setToolTip(r.holiday);
        item->setFont(font);
        // The first mark that holds decides the colour and replaces that of the past day above: a
        // manual change, then a checked day, then `ok` 2, then a free day, greenish when it is a
        // holiday.
        if (r.man) {
            background = QColor(QStringLiteral("gray"));
            foreground = Qt::white;
        } else if (r.checked) {
            background = QColor(QStringLiteral("#CEF"));
        } else if (r.ok == 2) {
            background = QColor(QStringLiteral("#D16B04"));
            foreground = Qt::white;
        } else if (r.freeDay) {
            background = QColor(r.hid ? QStringLiteral("#CFC") : QStringLiteral("#FFC"));
        }
        item->setBackground(background);
        item->setForeground(foreground);
        item->setTextAlignment(Qt::AlignCenter);
        item->setData(d, Qt::UserRole);
        item->setEditable(false);
        calendarModel->appendRow(item);
        if (d == day)
            ui->listCalendar->setCurrentIndex(item->index());
    }
    // The month in one row: at least two weeks of it (a resize to its size hint after a change
    // left one week); the strip takes the dialog's free width, and in a narrow dialog it scrolls
    // to keep the chosen day in sight.
    QListView *list = ui->listCalendar;
    const int pitch = list->sizeHintForColumn(0) + 2 * list->spacing();
    list->setMinimumWidth(qMin(calendarModel->rowCount(), 14) * pitch + 2 * list->frameWidth() + 2);
    list->setSizePolicy(QSizePolicy::Expanding, list->sizePolicy().verticalPolicy());
    fitCalendar();
    list->updateGeometry();
    // Run from the event loop, once the strip has been laid out with its new width; scrolling now
    // would use the old one. Given the list as context, the call is dropped if the list is gone by
    // then.
    QTimer::singleShot(0, list, [list] {
        if (list->currentIndex().isValid())
            list->scrollTo(list->currentIndex(), QAbstractItemView::PositionAtCenter);
    });
}

void DialogAtten::on_butEditGroup_clicked()
{
    if (group.gid == 0)
        return;
    Dialogs::Request request;
    request.parent = this;
    request.arguments = {{QStringLiteral("gid"), int(group.gid)},
                         {QStringLiteral("editState"), QStringLiteral("edit")},
                         {QStringLiteral("title"), tr("Upraviť skupinu")}};
    request.changeLastCalc = [this](LastCalcModes mode, uint id) { emit changeLastCalc(mode, id); };
    QDialog *dialog = Dialogs::create(QStringLiteral("DialogGroup"), request);
    if (!dialog)
        return;
    // The dialog is read after it has closed, so it must not delete itself then; deleteLater below
    // takes that over.
    dialog->setAttribute(Qt::WA_DeleteOnClose, false);
    dialog->setModal(true);
    const bool accepted = dialog->exec() == QDialog::Accepted;
    // Both flags are taken before the dialog is released. A group saved without a change that
    // affects the figures refreshes the display but asks for no calculation.
    const bool recalculate = dialog->property("dataSaved").toBool() && dialog->property("needRecalculate").toBool();
    dialog->deleteLater();
    if (!accepted)
        return;
    // The edited group has new shifts, so the group, then the plan, then the models are read
    // again, each relying on the one before.
    loadGroup();
    loadPlan();
    refreshModels();
    if (recalculate) {
        askCalculation(day, true);
        refreshModels();
    }
}

void DialogAtten::colorInterDoubleClicked(const QModelIndex &index)
{
    const uint iid = index.data(Qt::UserRole + 1).toUInt();
    if (Tarvo::debugLevel())
        qDebug() << "DialogAtten::colorInterDoubleClicked(" << index.row() << ") iid:" << iid;
    if (iid == 0)
        return;
    Dialogs::Request request;
    request.parent = this;
    request.arguments = {{QStringLiteral("iid"), int(iid)}};
    QDialog *edit = Dialogs::create(QStringLiteral("DialogPrerus"), request);
    if (!edit)
        return;
    const bool accepted = edit->exec() == QDialog::Accepted;
    delete edit;
    if (!accepted)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Sent before the reload, so that what the opener notes for this type is in place when
    // refreshData reads the days.
    emit changeLastCalc(LastCalcInter, iid);
    loadInterInfo();
    // The whole-day interruption reads the type's duration mode and saldo flag from these (the
    // ones read at opening gave the edited type's old length).
    DBHelper::loadInterruptAttributes(interAttributes);
    refreshData();
    QApplication::restoreOverrideCursor();
}

void DialogAtten::restrictGUI()
{
    const int lock = dayValue("lock").toInt();
    // Three conditions together: the day is not locked, the program is in its normal state, and
    // the administrator has status 2 or more.
    const bool editable = lock == 0 && ProgramState::state() == ProgramState::Normal && curAdmin.status >= 2;
    // A checked or approved month freezes its days as a locked one does: the dialog says so (it
    // hid the editing controls without a word; a refusal says why).
    m_closureNote->setVisible(lock != 0);
    if (lock != 0) {
        // Reduces the lock to a state that has a name: anything from Blocked up reads as Blocked,
        // and lower values are capped at Locked.
        const int state = lock >= ClosureStates::Blocked ? ClosureStates::Blocked : qMin(lock, ClosureStates::Locked);
        m_closureNote->setText(tr("Deň patrí do mesiaca, ktorý je v uzávierke v stave „%1“: jeho dochádzku nie je možné "
                                  "upraviť. Na opravu nastavte mesiac zamestnanca v Uzávierke späť do stavu „%2“.")
                                   .arg(ClosureStates::stateName(state), ClosureStates::stateName(ClosureStates::Open)));
    }
    // Hiding also blocks the double clicks on the tables: editEntrance and on_butChangeInt_clicked
    // return when their button is not visible.
    for (QWidget *w : {static_cast<QWidget *>(ui->butAddEnt), static_cast<QWidget *>(ui->butEditEnt),
                       static_cast<QWidget *>(ui->butAddInt), static_cast<QWidget *>(ui->butChangeInt),
                       static_cast<QWidget *>(ui->butAccept), static_cast<QWidget *>(ui->butAddFullDayInter),
                       static_cast<QWidget *>(ui->butApplyManChanges), static_cast<QWidget *>(ui->butEditGroup),
                       static_cast<QWidget *>(ui->butForceCalculate), static_cast<QWidget *>(ui->butEditNote)})
        w->setVisible(editable);
    ui->tableAtten->setEditTriggers(editable ? QAbstractItemView::EditTriggers(editTriggers)
                                             : QAbstractItemView::NoEditTriggers);
    if (chart)
        chart->readOnly = !editable;
}

bool DialogAtten::saveDayNote(const QString &note)
{
    QSqlQuery q;
    q.prepare(QStringLiteral("UPDATE atten SET note = :note WHERE id = :id"));
    q.bindValue(QStringLiteral(":note"), note);
    // The row's id comes from the last load, so the day must not be changed between asking for the
    // note and saving it.
    q.bindValue(QStringLiteral(":id"), dayValue("id").toUInt());
    if (!q.exec()) {
        if (q.lastError().isValid())
            UiServices::critical(this, tr("Chyba pri zápise poznámky"), q.lastError().text());
        return false;
    }
    // The label is also the text the next dialogs start from, so it follows the database and
    // changes only after a successful write.
    ui->labNote->setText(note);
    return true;
}

// Another day of the person: its plan and models (the group too when it is taken per month).
void DialogAtten::changeDay(uint newDay)
{
    // The steps below read this member, so it is set first. The shifts menu is filled last, since
    // it needs the new day's weekday and shift from refreshModels.
    day = newDay;
    if (groupsPlanEnabled)
        loadGroup();
    loadPlan();
    refreshModels();
    if (chart)
        chart->chart()->repaintScene();
    fillShiftsMenu(0);
}

// After a step with the day buttons: the strip of another month, or the day in this one.
void DialogAtten::followStrip()
{
    // In another month the strip is built anew and marks the day itself; in the same month only
    // the mark moves.
    if (day < monthBegin || day > monthEnd) {
        refreshDays();
        return;
    }
    // The strip has a row for each day from the first on, so the 15th is row 14.
    const int row = QDateTime::fromSecsSinceEpoch(day).date().day() - 1;
    ui->listCalendar->setCurrentIndex(calendarModel->index(row, 0));
}

void DialogAtten::on_butNextDay_clicked()
{
    // The shortcut and any direct call end here as well: the day shown is never later than today
    // by this button.
    if (day >= currentDayStart())
        return;
    changeDay(uint(tsNextDayStart(day)));
    followStrip();
}

void DialogAtten::on_butPrevDay_clicked()
{
    changeDay(uint(tsPrevDayStart(day)));
    followStrip();
}

void DialogAtten::selectDay(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    // addDays counts calendar days and keeps midnight, so a click on the last days of a month with
    // a clock change still gives the day's exact start, which row * 86400 would miss.
    const QDateTime first = QDateTime::fromSecsSinceEpoch(monthBegin);
    changeDay(uint(first.addDays(index.row()).toSecsSinceEpoch()));
}

void DialogAtten::selectADR(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    const auto v = [&](int c) { return attenDataModel->QSqlQueryModel::data(attenDataModel->index(index.row(), c)); };
    selectedAdrId = v(AttenDataSqlModel::ColId).toUInt();
    // Kept for the limit test in on_butAccept_clicked, which no longer looks at the table.
    selectedAdrDuration = v(AttenDataSqlModel::ColDuration).toUInt();
    // Only time that was not accepted can be accepted.
    ui->butAccept->setEnabled(v(AttenDataSqlModel::ColIid).toUInt() == 1000);
    if (chart)
        chart->chart()->activateAdrBar(selectedAdrId);
}

void DialogAtten::selectADR(uint id)
{
    if (Tarvo::debugLevel())
        qDebug() << "DialogAtten::selectADR(" << id << ")";
    selectedAdrId = id;
    // The chart may name an interval that the table does not hold; then the table's row and the
    // accept button stay as they are.
    const int row = int(adrIds.indexOf(id));
    if (row < 0)
        return;
    const auto v = [&](int c) { return attenDataModel->QSqlQueryModel::data(attenDataModel->index(row, c)); };
    selectedAdrDuration = v(AttenDataSqlModel::ColDuration).toUInt();
    // If this moves the current row, the table calls the other selectADR, which marks the bar. For
    // a row that is current already no signal comes, so the two do not call each other endlessly.
    ui->tableAttenData->setCurrentIndex(attenDataModel->index(row, 0));
    ui->butAccept->setEnabled(v(AttenDataSqlModel::ColIid).toUInt() == 1000);
}

void DialogAtten::selectInter(const QModelIndex &index)
{
    if (!index.isValid() || !chart)
        return;
    // The table knows rows and the chart knows ids; entranceIds translates between them in both
    // directions.
    chart->chart()->activatePin(entranceIds.value(index.row()));
}

void DialogAtten::selectInter(uint id)
{
    const int row = int(entranceIds.indexOf(id));
    if (row >= 0)
        ui->tableInters->setCurrentIndex(entranceModel->index(row, 0));
}

void DialogAtten::emitCalculate(uint from, bool force)
{
    // The cursor covers the work done by slots connected directly, which run within the emit;
    // queued ones would run after it is restored.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    askCalculation(from, force);
    QApplication::restoreOverrideCursor();
}

// Both forms of the signal: openers connect one or the other.
void DialogAtten::askCalculation(uint from, bool force)
{
    emit calculateAttenFrom(from, force, uid);
    emit calculateAttenFrom(from, force);
}

void DialogAtten::on_butAddEnt_clicked()
{
    DialogAttenEditEnt dialog(uid, this);
    dialog.setProperty("editState", QStringLiteral("add"));
    dialog.setWindowTitle(tr("Vložiť prístup"));
    dialog.setForceNote(forceNote);
    dialog.setDayNote(ui->labNote->text());
    dialog.setNoRequest(onlyRequest);
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    // Now's clock time on the shown day: now + day - midnight is an hour off it on a 23- or
    // 25-hour day.
    dialog.initGUI(true, 0, 0, -1, int(tsFromWallClock(day, tsTimeOfDay(uint(now)))), false);
    if (dialog.exec() != QDialog::Accepted)
        return;
    saveDayNote(dialog.dayNote());
    // Saving a passage asks for a calculation from the shown day, forced only when automatic
    // calculation is off.
    emitCalculate(day, autoCalcDisabled);
}

void DialogAtten::editEntrance()
{
    // A double click on the table comes here without passing the button, so the button's state is
    // tested: restrictGUI hides it on a day that may not be edited.
    if (!ui->butEditEnt->isEnabled() || !ui->butEditEnt->isVisible())
        return;
    const QModelIndex current = ui->tableInters->currentIndex();
    if (!current.isValid())
        return;
    // The dialog needs the stored id, type and time, not the table's texts.
    const auto v = [&](int c) { return entranceModel->QSqlQueryModel::data(entranceModel->index(current.row(), c)); };
    DialogAttenEditEnt dialog(uid, this);
    dialog.setProperty("editState", QStringLiteral("edit"));
    dialog.setWindowTitle(tr("Upraviť prístup"));
    dialog.setForceNote(forceNote);
    dialog.setDayNote(ui->labNote->text());
    dialog.setNoRequest(onlyRequest);
    dialog.initGUI(true, v(EntranceSqlModel::ColId).toUInt(), v(EntranceSqlModel::ColIid).toUInt(),
                   v(EntranceSqlModel::ColType).toInt(), v(EntranceSqlModel::ColDate).toInt(), false);
    if (dialog.exec() != QDialog::Accepted)
        return;
    saveDayNote(dialog.dayNote());
    askCalculation(day, autoCalcDisabled);
}

void DialogAtten::on_butChangeInt_clicked()
{
    // The same guard as for passages, since the table's double click leads here too.
    if (!ui->butChangeInt->isEnabled() || !ui->butChangeInt->isVisible())
        return;
    const QModelIndex current = ui->tableAttenData->currentIndex();
    if (!current.isValid())
        return;
    const auto v = [&](int c) { return attenDataModel->QSqlQueryModel::data(attenDataModel->index(current.row(), c)); };
    const uint id = v(AttenDataSqlModel::ColId).toUInt();
    // An interval without an id has no row that could be edited.
    if (!id)
        return;
    auto *dialog = new DialogAttenEditEnt(uid, this);
    dialog->setProperty("editState", QStringLiteral("edit"));
    dialog->setWindowTitle(tr("Upraviť prerušenie"));
    connect(dialog, &DialogAttenEditEnt::commitDB, this, &DialogAtten::commitDB);
    dialog->setForceNote(forceNote);
    dialog->setDayNote(ui->labNote->text());
    dialog->setNoRequest(onlyRequest);
    dialog->setIntervalNoteVisible(true);
    dialog->setIntervalNote(v(AttenDataSqlModel::ColNote).toString());
    dialog->setFundsRepo(fundsRepo);
    dialog->setDayFond(dayValue("fond").toUInt());
    dialog->initGUI(false, id, v(AttenDataSqlModel::ColIid).toUInt(), -1, -1, false);
    // Only an interval marked as entered by hand may be deleted; the others come from calculation.
    dialog->setDeleteEnabled(v(AttenDataSqlModel::ColMan).toBool());
    if (dialog->exec() != QDialog::Accepted)
        return;
    saveDayNote(dialog->dayNote());
    askCalculation(day, autoCalcDisabled);
    refreshModels();
}

void DialogAtten::on_butAccept_clicked()
{
    if (!selectedAdrId)
        return;
    const uint work = dayValue("work").toUInt();
    // With a limit of 43200, work of 36000 and an interval of 9000, the sum of 45000 is refused; a
    // sum of exactly 43200 still passes.
    if (acceptLimit != 0 && acceptLimit < work + selectedAdrDuration) {
        UiServices::warning(this, tr("Uznať časový úsek"),
                            tr("Časový úsek nieje možné uznať, pretože by sa prekročil limit odpracovaného času (%1 hod)!")
                                .arg(secsToTimeString(acceptLimit, 2, false)));
        return;
    }
    DialogAcceptUnrecognized accepted(this);
    if (forceNote)
        accepted.setDayNote(ui->labNote->text());
    if (accepted.exec() != QDialog::Accepted)
        return;
    if (forceNote) {
        QString note = accepted.dayNote();
        // Where a note is required, one of up to three characters leads to a second question, and
        // only another short answer ends the attempt. Nothing has been written by then, neither
        // the note nor the type.
        if (note.trimmed().size() <= 3)
            note = UiServices::instance()->getMultiLineText(this, tr("Dôvod uznania"),
                                                   tr("Zapíšte dôvod uznania časového úseku do poznámky"),
                                                   ui->labNote->text());
        if (note.trimmed().size() <= 3) {
            UiServices::warning(this, tr("Uznať časový úsek"), tr("Pre uznanie časového úseku je povinné zapísať dôvod uznania!"));
            return;
        }
        saveDayNote(note);
    }
    // Disabled before the write, so the same interval cannot be accepted twice; the refresh after
    // it clears the choice anyway.
    ui->butAccept->setEnabled(false);
    QSqlQuery q;
    // Accepting changes the interval's type in place and marks it as manual.
    q.prepare(QStringLiteral("UPDATE atten_data SET iid = :iid, man = 1, note = :note WHERE id = :id"));
    q.bindValue(QStringLiteral(":iid"), accepted.iid());
    q.bindValue(QStringLiteral(":note"), accepted.note());
    q.bindValue(QStringLiteral(":id"), selectedAdrId);
    if (!q.exec()) {
        qCritical().noquote() << "DialogAtten: UPDATE atten_data failed:" << q.lastError().text();
        return;
    }
    // With no row changed the day's figures still hold, so no calculation is asked for.
    if (q.numRowsAffected() > 0) {
        askCalculation(day, true);
        refreshModels();
    }
}

void DialogAtten::attenDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight, const QVector<int> &)
{
    attenDataChanged(topLeft, bottomRight);
}

void DialogAtten::attenDataChanged(const QModelIndex &, const QModelIndex &)
{
    // Filling the row in refreshModels raises the same signal as typing does; only the latter may
    // enable the button.
    if (m_loadingRow)
        return;
    ui->butApplyManChanges->setEnabled(true);
}

void DialogAtten::on_butApplyManChanges_clicked()
{
    ui->butApplyManChanges->setEnabled(false);
    if (forceNote) {
        const QString reason = UiServices::instance()->getMultiLineText(this, tr("Potvrdiť manuálne úpravy"),
                                                               tr("Zapíšte dôvod manuálnych úprav do poznámky"),
                                                               ui->labNote->text());
        // The question starts with the present note, so leaving it unchanged is no reason either.
        // The button comes back, as the typed values are still in the row.
        if (reason.trimmed().size() <= 3 || reason == ui->labNote->text()) {
            UiServices::warning(this, tr("Potvrdiť manuálne úpravy"), tr("Pre potvrdenie manuálnych úprav je povinné zapísať dôvod!"));
            ui->butApplyManChanges->setEnabled(true);
            return;
        }
        saveDayNote(reason);
    }
    // Only the cells whose text was changed are written; the others keep their stored seconds
    // (a leave of 90000 s shows "01:00" and stays 90000).
    QStringList sets;
    QVariantList values;
    // Names and values grow together, since the placeholders are bound by position. The extra
    // premiumWork assignment is a constant without a placeholder and so leaves the order intact;
    // the row's id is bound last.
    for (const auto &column : editableColumns()) {
        const QStandardItem *item = dayRowModel->item(0, column.first);
        if (!item || item->text() == item->data(ShownRole).toString())
            continue;
        sets << QStringLiteral("a.`%1` = ?").arg(QLatin1String(column.second));
        // Column 8 holds a plain count. The rest are times typed as text and stored in seconds:
        // 07:30 becomes 27000.
        values << (column.first == 8 ? QVariant(item->text().toUInt()) : QVariant(timeStringToSecs(item->text())));
        // Typed work counts on the day as typed: the calendar-day hours follow it.
        if (column.first == 5)
            sets << QStringLiteral("a.premiumWork = NULL");
    }
    if (sets.isEmpty())
        return;
    const QString savedSaldo = dayRowModel->item(0, 11) ? dayRowModel->item(0, 11)->text() : QString();
    QSqlQuery q;
    // The lock is tested again in the statement itself, so a day locked since it was loaded is not
    // changed. No row is affected then and the method ends without showing the overlay.
    q.prepare(QStringLiteral("UPDATE atten a SET %1, a.man = 1, a.inters = 'M' WHERE `lock` = 0 AND id = ?")
                  .arg(sets.join(QStringLiteral(", "))));
    for (const QVariant &v : qAsConst(values))
        q.addBindValue(v);
    q.addBindValue(dayValue("id").toUInt());
    if (!q.exec()) {
        qWarning().noquote() << "SQL ERROR:" << q.lastError().text();
        return;
    }
    if (q.numRowsAffected() <= 0)
        return;
    // The write has just marked the day as manual, which is the same condition refreshModels uses
    // for the overlay.
    if (chart)
        chart->chart()->setOverlayVisible(true);
    attenModel->refresh();
    if (attenModel->index(0, 11).data().toString() != savedSaldo) {
        askCalculation(uint(tsNextDayStart(day)), true);
    }
    emit dataChanged();
    emit recalculationRequested(day, true);
}

void DialogAtten::on_butEditNote_clicked()
{
    // The note dialog is a child of this one and is used again, so at most one is created here;
    // its text is set anew on each opening.
    auto *dialog = findChild<DialogNote *>();
    if (!dialog)
        dialog = new DialogNote(this);
    dialog->setProperty("editState", QStringLiteral("edit"));
    dialog->setNoteText(ui->labNote->text());
    // The note is saved only after acceptance, and the opener is told only when saving succeeded.
    if (dialog->exec() == QDialog::Accepted && saveDayNote(dialog->noteText()))
        emit dataChanged();
}

void DialogAtten::on_butForceCalculate_clicked()
{
    if (Tarvo::debugLevel())
        qDebug("DialogAtten::on_butForceCalculate_clicked()");
    // processEvents below can run other slots while this one is active; the flag turns a second
    // start away and keeps refreshData from enabling the button during the calculation.
    if (forceCalculating)
        return;
    forceCalculating = true;
    ui->butForceCalculate->setEnabled(false);
    // Lets the disabled button be painted before the calculation occupies the program.
    QCoreApplication::processEvents();
    askCalculation(day, true);
    forceCalculating = false;
}

void DialogAtten::on_butAddFullDayInter_clicked()
{
    auto *dialog = new DialogAllDayInter(this);
    if (forceNote) {
        dialog->setNote(ui->labNote->text());
        dialog->setNoteRequired(true);
    }
    // Has to come before initGUI, which passes it on to the list of types.
    dialog->setOnlyRequest(onlyRequest);
    dialog->initGUI(group.shiftRecords, group.type != 0, group.shifts, uid, day);
    if (dialog->exec() != QDialog::Accepted)
        return;
    const uint iid = dialog->iid();
    const ShiftRecord chosen = dialog->shift();
    // A free day or a holiday takes no interruption, whatever the type, as in the monthly
    // overview: its hours follow the day's fund. (A type running over free days took the shift's
    // length on them.) Held here too, where the interruption is written: the day may have
    // changed since the button was offered.
    const AllDayRule::Kind kind = wholeDayKind();
    if (kind != AllDayRule::Working) {
        UiServices::warning(this, tr("Celodenné prerušenie"), wholeDayRefusal(false));
        return;
    }
    PlanRecord values;
    values.shift = chosen.shift;
    ShiftRecord source = chosen;
    // In a group with shifts per weekday, the record for the day's own weekday supplies the times.
    // If there is none, shift 0 is kept, and writeWholeDay then stores no plan row.
    if (group.type != 0) {
        const QString key = QStringLiteral("%1_%2").arg(chosen.shift).arg(dayValue("dow").toUInt());
        source = group.shiftRecords.value(key, ShiftRecord());
        if (!group.shiftRecords.contains(key))
            values.shift = 0;
    }
    values.fond = source.fond;
    values.flexi_entry = source.flexi_entry;
    values.flexi_leave = source.flexi_leave;
    values.fixed_entry = source.fixed_entry;
    values.fixed_leave = source.fixed_leave;
    // The same move past midnight as for a loaded plan, so that the length and the begin of the
    // interruption can be computed from increasing times.
    const uint length = uint(tsNextDayStart(day) - day);
    if (values.flexi_entry > values.flexi_leave)
        values.flexi_leave += length;
    if (values.fixed_entry > values.fixed_leave)
        values.fixed_leave += length;
    // The note goes with the interruption: a refused one leaves the day's note as it was (it was
    // saved before the refusals, a reason stored for an interruption never written).
    if (writeWholeDay(iid, values) && forceNote)
        saveDayNote(dialog->note());
}

AllDayRule::Kind DialogAtten::wholeDayKind() const
{
    // Worked out anew on each call, so the test made before writing does not rely on the button's
    // earlier state.
    return AllDayRule::kind(QSqlDatabase::database(), uid, day, group.days);
}

// Why a whole-day interruption is not offered: the day has `interruptions` already, is a
// holiday or is free (no fund).
QString DialogAtten::wholeDayRefusal(bool interruptions) const
{
    // Existing interruptions are named first, then the holiday; what remains is reported as a free
    // day.
    if (interruptions)
        return tr("Deň už má prerušenia - celodenné prerušenie sa zapisuje na deň bez nich.");
    if (wholeDayKind() == AllDayRule::Holiday)
        return QCoreApplication::translate("FormDochMesPrehlad",
                                           "Deň %1 je sviatok - celodenné prerušenie by nič nezapísalo!")
            .arg(tsToDateString(day));
    return tr("Deň %1 je voľný deň - celodenné prerušenie by nič nezapísalo!").arg(tsToDateString(day));
}

bool DialogAtten::writeWholeDay(uint iid, const PlanRecord &values)
{
    const InterruptAttributes attributes = interAttributes.value(iid);
    // The reference fund plays a part only if the group uses it and applies it to whole days; 0
    // stands for none.
    const quint32 reference = group.refFund && group.refFundAllDay ? quint32(group.refFundValue) : 0;
    // The type's `durat` mode selects how the length follows from the plan. A length of 0 would
    // write an empty interval, so it ends here with a message.
    const uint duration = TarvoHelper::breakLength(values, attributes.durat, reference);
    if (duration == 0) {
        qCritical("No duration!");
        UiServices::critical(this, tr("Celodenné prerušenie"), tr("Nepodarilo sa vypočítať dĺžku celodenného prerušenia"));
        return false;
    }
    // Mode 1 starts with the fixed working time; in the other modes the begin depends on the
    // computed length too.
    const int start = attributes.durat == 1 ? int(values.fixed_entry) : TarvoHelper::breakBegin(values, duration);
    // The start is a time of the day's wall clock: the calculation moves plan times past a clock
    // change by the change, so the interval lies in the plan window on 23- and 25-hour days too.
    const qint64 from = tsFromWallClock(day, start);
    const QVariantMap item{{QStringLiteral("iid"), iid},   {QStringLiteral("uid"), uid},
                           {QStringLiteral("del"), 0},     {QStringLiteral("man"), 1},
                           {QStringLiteral("from"), from}, {QStringLiteral("duration"), duration},
                           {QStringLiteral("fond"), values.fond}};
    // Checked before the transaction is opened. A check that could not be carried out refuses the
    // interruption just as a negative fund does.
    switch (FundCheck::check(fundsRepo, item)) {
    case FundCheck::Allowed:
        break;
    case FundCheck::Negative:
        UiServices::critical(this, tr("Celodenné prerušenie"),
                             tr("Celodenné prerušenie nemôže byť vytvorené - stav fondu nemôže byť záporný!"));
        return false;
    case FundCheck::Failed:
        UiServices::critical(this, tr("Celodenné prerušenie"),
                             tr("Overenie záporného stavu fondu zlyhalo - prerušenie nebolo vytvorené!"));
        return false;
    }
    QSqlDatabase db = QSqlDatabase::database();
    QString error;
    // A transaction that cannot be started sets the error, which makes every statement below skip
    // itself and leads to the common message at the end.
    if (!db.transaction()) {
        error = db.lastError().text();
        qCritical().noquote() << "Save whole-day interruption: no transaction:" << error;
    }
    // Runs one statement of the group. After the first error the following ones do nothing, so the
    // first message is the one shown and the whole is rolled back.
    const auto run = [&](const char *failure, const QString &sql, const QVariantList &binds) {
        if (!error.isEmpty())
            return;
        QSqlQuery q(db);
        q.prepare(sql);
        for (const QVariant &v : binds)
            q.addBindValue(v);
        if (!q.exec()) {
            error = q.lastError().text();
            qCritical().noquote() << failure << error << "SQL:" << sql;
        }
    };
    // A plan row is stored only for a real shift. It is locked, and a row already there for the
    // same key is overwritten and, if it was deleted, revived by del = 0.
    if (values.shift != 0)
        run("Save plan failed:",
            QStringLiteral("INSERT INTO plan (uid, day, fond, locked, flexi_entry, fixed_entry, flexi_leave, fixed_leave, "
                           "del, shift) VALUES (?, ?, ?, 1, ?, ?, ?, ?, 0, ?) ON DUPLICATE KEY UPDATE fond=VALUES(fond), "
                           "flexi_entry=VALUES(flexi_entry), fixed_entry=VALUES(fixed_entry), "
                           "flexi_leave=VALUES(flexi_leave), fixed_leave=VALUES(fixed_leave), del=VALUES(del), "
                           "locked=VALUES(locked), shift=VALUES(shift)"),
            {uid, day, values.fond, values.flexi_entry, values.fixed_entry, values.flexi_leave, values.fixed_leave,
             values.shift});
    // An interval that collides with an existing key replaces its type and length and clears its
    // deletion mark, instead of failing.
    run("Save interruption failed:",
        QStringLiteral("INSERT INTO atten_data (uid, iid, `from`, duration, man) VALUES (?, ?, ?, ?, 1) "
                       "ON DUPLICATE KEY UPDATE iid=VALUES(iid), duration=VALUES(duration), man=1, del=0"),
        {uid, iid, from, duration});
    // For types that touch the saldo, the day's total becomes the reference fund and its
    // difference 0; the saldo grows by the size of that difference. With a difference of -28800 it
    // gains 28800. A locked day is left out by the condition.
    if (group.refFundAllDay && attributes.saldo && dayValue("id").toUInt())
        run("Save reference fund failed:",
            QStringLiteral("UPDATE atten SET total = ?, diff = 0, saldo = saldo + ? WHERE `lock` = 0 AND id = ?"),
            {group.refFundValue, qAbs(dayValue("diff").toInt()), dayValue("id").toUInt()});
    if (error.isEmpty() && !db.commit()) {
        error = db.lastError().text();
        qCritical().noquote() << "Save whole-day interruption: commit failed:" << error;
    }
    // Reached by a failed start, statement or commit alike; false tells the caller not to save the
    // note.
    if (!error.isEmpty()) {
        db.rollback();
        UiServices::critical(this, tr("Chyba pri zápise"), error);
        return false;
    }
    refreshModels();
    askCalculation(day, true);
    return true;
}

void DialogAtten::on_butAddInt_clicked()
{
    auto *dialog = new DialogAttenData(this);
    if (forceNote) {
        dialog->setDayNote(ui->labNote->text());
        dialog->setForceNote(true);
    }
    dialog->setNoRequest(onlyRequest);
    dialog->setFundsRepo(fundsRepo);
    dialog->setDayFond(dayValue("fond").toUInt());
    // Follows the other settings, so the dialog has its options before it gets person and day.
    dialog->setPersonDay(uid, day);
    if (dialog->exec() == QDialog::Accepted) {
        if (forceNote)
            saveDayNote(dialog->dayNote());
        emitCalculate(day, autoCalcDisabled);
    }
    dialog->deleteLater();
}

void DialogAtten::on_newInterRequest(int time, int iid)
{
    // The chart's time is a wall-clock offset from the day's midnight: day + time is an hour off
    // its clock time after the change on a 23- or 25-hour day.
    auto *dialog = new DialogAttenEditEntDnd(uid, uint(iid), int(tsFromWallClock(day, time)), this);
    dialog->setWindowTitle(tr("Vložiť prístup - %1").arg(interNames.value(uint(iid))));
    if (forceNote) {
        dialog->setForceNote(true);
        dialog->setNote(ui->labNote->text());
    }
    dialog->initTime();
    if (dialog->exec() == QDialog::Accepted) {
        if (forceNote)
            saveDayNote(dialog->note());
        emitCalculate(day, autoCalcDisabled);
    }
    // After a cancel too: the type stays armed in the chart's strip otherwise, and the next click
    // would ask for another registration.
    if (chart)
        chart->unselectCurrent();
    dialog->deleteLater();
}

void DialogAtten::setCenterChart(bool value)
{
    if (Tarvo::debugLevel())
        qDebug("DialogAtten::setCenterChart(%i)", int(value));
    centerChartToShift = value;
    QSettings(QStringLiteral("%1/tarvo.ini").arg(Tarvo::dataDirectory()), QSettings::IniFormat)
        .setValue(QStringLiteral("GUI/centerChartToShift"), value);
    // The offset is part of the tables' date range as well, so everything is read again and not
    // only the chart moved.
    refreshModels();
}

void DialogAtten::showSettingsMenu(const QPoint &pos)
{
    // The chart and the dialog both ask for this menu, and the position is relative to the one
    // that asked; without a sender there is nothing to map, and no menu opens.
    if (auto *w = qobject_cast<QWidget *>(sender()))
        chartMenu->popup(w->mapToGlobal(pos));
}

void DialogAtten::attenCtxMenu(const QPoint &pos)
{
    dayMenu->popup(ui->tableAtten->mapToGlobal(pos));
}

void DialogAtten::setDayChecked()
{
    // The opener does the marking through this signal, so the refresh has to follow it. setResult
    // at the end only stores the code and does not close the dialog.
    emit setDayChecked(dayValue("id").toString());
    refreshData();
    emit dataChanged();
    setResult(QDialog::Accepted);
}

void DialogAtten::fillShiftsMenu(uchar dow)
{
    shiftsMenu->clear();
    // A weekday of 0 stands for that of the shown day, taken from its attendance row.
    if (dow == 0 && attenModel->rowCount())
        dow = uchar(dayValue("dow").toUInt());
    // The previous day's group goes with its actions (each day change added one more).
    delete m_shiftsGroup;
    auto *group2 = new QActionGroup(shiftsMenu);
    m_shiftsGroup = group2;
    group2->setExclusive(true);
    for (auto it = group.shiftRecords.constBegin(); it != group.shiftRecords.constEnd(); ++it) {
        const ShiftRecord &s = *it;
        // In a group with shifts per weekday only this weekday's records are offered; records
        // numbered above the group's shift count are left out in any case.
        if ((group.type != 0 && s.dow != dow) || s.shift > group.shifts)
            continue;
        // The five texts replace %2 to %6 in that order, so the flexible times enclose the fixed
        // ones and the fund ends the line: 1 [06:00 [08:00 - 14:00] 18:00]  06:00.
        QAction *a = shiftsMenu->addAction(tr("Zmena %1 [%5 [%2 - %3] %6]  %4")
                                               .arg(s.shift)
                                               .arg(secsToString(s.fixed_entry), secsToString(s.fixed_leave),
                                                    secsToString(s.fond), secsToString(s.flexi_entry),
                                                    secsToString(s.flexi_leave)));
        // The number travels with the action; shiftsMenuClicked and updateShiftsMenuChecks read it
        // back.
        a->setProperty("shift", QString::number(s.shift));
        a->setCheckable(true);
        a->setChecked(s.shift == currentShift.shift);
        group2->addAction(a);
        connect(a, &QAction::triggered, this, &DialogAtten::shiftsMenuClicked);
    }
}

void DialogAtten::updateShiftsMenuChecks()
{
    for (QAction *a : shiftsMenu->actions())
        a->setChecked(a->property("shift").toUInt() == currentShift.shift);
}

void DialogAtten::shiftsMenuClicked()
{
    if (Tarvo::debugLevel())
        qDebug("DialogAtten::shiftsMenuClicked()");
    auto *action = qobject_cast<QAction *>(sender());
    if (!action) {
        qWarning("Bad QAction pointer!");
        return;
    }
    const uint c = action->property("shift").toUInt();
    // The shift is in force already, so neither question nor write is needed.
    if (c == currentShift.shift)
        return;
    if (Tarvo::debugLevel() > 1)
        qDebug() << "shift NO:" << c;
    if (!UiServices::askYesNo(this, tr("Manuálne nastavenie zmeny"), tr("Prajete si nastaviť zmenu %1?").arg(c))) {
        // The click has moved the tick to the refused shift; this puts it back to the one in
        // force.
        updateShiftsMenuChecks();
        return;
    }
    makePlanFormShift(group.shiftRecords.value(makeShiftKey(day, quint8(c), group.type != 0), ShiftRecord()));
}

void DialogAtten::makeUDShift()
{
    if (Tarvo::debugLevel())
        qDebug("DialogAtten::makeUDShift()");
    auto *dialog = new DialogCustomShift(false, this);
    if (dialog->exec() == QDialog::Accepted) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // Copied before the dialog is released, as the plan is written afterwards.
        const ShiftRecord shift = dialog->shift();
        dialog->deleteLater();
        makePlanFormShift(shift);
        QApplication::restoreOverrideCursor();
        return;
    }
    dialog->deleteLater();
}

// The day's shift and its locked plan row in one transaction; the day waits for recalculation.
// (A failed plan row left the day marked with a shift it had no plan for.)
void DialogAtten::makePlanFormShift(const ShiftRecord &shr)
{
    if (Tarvo::debugLevel())
        qDebug("DialogAtten::makePlanFormShift(%s)", qPrintable(QStringLiteral("%1_%2").arg(shr.shift).arg(shr.dow)));
    QSqlDatabase db = QSqlDatabase::database();
    // Without a transaction the statements would commit one by one: nothing is written.
    if (!db.transaction()) {
        qWarning().noquote() << "Save plan failed:" << db.lastError().text();
        return;
    }
    QSqlQuery mark(db);
    // -1 in `ok` marks the day as waiting for recalculation, as the month strip shows; a locked
    // day is not marked.
    mark.prepare(QStringLiteral("UPDATE atten SET shift = ?, ok = -1, flags = flags | 1 WHERE `lock` = 0 AND id = ?"));
    mark.addBindValue(shr.shift);
    mark.addBindValue(dayValue("id").toUInt());
    if (!mark.exec())
        qWarning().noquote() << "UPDATE atten failed:" << mark.lastError().text();
    // This local query hides the member `plan`, which keeps the old row until loadPlan below reads
    // the new one.
    QSqlQuery plan(db);
    plan.prepare(QStringLiteral(
        "INSERT INTO plan (uid, day, fond, locked, flexi_entry, fixed_entry, flexi_leave, fixed_leave, del, shift, "
        "break_len, break_auto) VALUES (?, ?, ?, 1, ?, ?, ?, ?, 0, ?, ?, ?) ON DUPLICATE KEY UPDATE fond=VALUES(fond), "
        "flexi_entry=VALUES(flexi_entry), fixed_entry=VALUES(fixed_entry), flexi_leave=VALUES(flexi_leave), "
        "fixed_leave=VALUES(fixed_leave), del=VALUES(del), locked=VALUES(locked), shift=VALUES(shift), "
        "break_len=VALUES(break_len), break_auto=VALUES(break_auto)"));
    // In the order of the ten placeholders; `locked` and `del` are constants in the statement and
    // have no value here.
    for (const QVariant &v : QVariantList{uid, day, shr.fond, shr.flexi_entry, shr.fixed_entry, shr.flexi_leave,
                                          shr.fixed_leave, shr.shift, shr.break_len, shr.break_auto})
        plan.addBindValue(v);
    if (!plan.exec()) {
        qWarning().noquote() << "Save plan failed:" << plan.lastError().text();
        db.rollback();
        return;
    }
    // Not stored: nothing to show or to recalculate.
    if (!db.commit()) {
        qWarning().noquote() << "Save plan failed:" << db.lastError().text();
        db.rollback();
        return;
    }
    // The plan just written: `refreshModels` alone shows the plan read before.
    loadPlan();
    refreshModels();
    askCalculation(day, true);
}

void DialogAtten::setPrevShift()
{
    if (Tarvo::debugLevel())
        qDebug("DialogAtten::setPrevShift()");
    // Draws yesterday's shift at this day's own times, with offset 0. Shift 0 means that there is
    // none.
    if (prevShift.shift != 0 && chart)
        chart->chart()->addShift(prevShift, 0);
}

void DialogAtten::refreshRequests()
{
    requestsModel->setUid(uid);
    requestsModel->setPeriod(day, day);
    requestsModel->refresh();
    const int columns = requestsModel->columnCount();
    for (int c = 0; c < columns; ++c)
        ui->tableRequests->setColumnHidden(c, c == 0 || c == 2 || c >= 12);
    // Before the test for rows, so that a day without requests also loses the bars of the day
    // before.
    if (chart)
        chart->chart()->clearRequests();
    const int rows = requestsModel->rowCount();
    if (!rows) {
        ui->panelRequests->setVisible(false);
        fitPanels();
        return;
    }
    for (int c = 1; c < columns - 1; ++c)
        ui->tableRequests->resizeColumnToContents(c);
    for (int row = 0; row < rows; ++row) {
        const auto text = [&](int c) { return requestsModel->index(row, c).data().toString(); };
        const auto raw = [&](int c) { return requestsModel->QSqlQueryModel::data(requestsModel->index(row, c)); };
        const uint type = raw(RequestsModel::ColType).toUInt();
        // Types up to 15 cover the whole day on the chart, 0 to 86399.
        int begin = 0;
        int end = 86399;
        QString from = text(RequestsModel::ColFrom);
        QString to = text(RequestsModel::ColTo);
        // Above 15 the request carries its own times. They become offsets from the day's midnight:
        // 10:00 to 12:00 gives 36000 to 43200 on a day without a clock change, and the tool tip
        // shows these as clock times.
        if (type > 15) {
            begin = int(raw(RequestsModel::ColFrom).toLongLong() - day);
            end = int(raw(RequestsModel::ColTo).toLongLong() - day);
            from = secsToString(begin);
            to = secsToString(end);
        }
        const QString status = raw(RequestsModel::ColStatus).toString();
        QString tip = tr("Žiadanka: %1 %2 - %3").arg(text(RequestsModel::ColInter), from, to);
        if (status == QLatin1String("A"))
            tip += tr(" (schválil %1 %2)").arg(text(RequestsModel::ColAdmin), text(RequestsModel::ColDoneTime));
        // One bar per row in the table's order; the two selectRequest methods use the row as the
        // bar's index.
        if (chart)
            chart->chart()->addRequest({{QStringLiteral("type"), text(RequestsModel::ColType)},
                                        {QStringLiteral("id"), raw(RequestsModel::ColRid)},
                                        {QStringLiteral("status"), status},
                                        {QStringLiteral("iid"), raw(RequestsModel::ColIid)},
                                        {QStringLiteral("begin"), begin},
                                        {QStringLiteral("end"), end},
                                        {QStringLiteral("tooltip"), tip}});
    }
    // Up to three rows; at least their header, rows and scroll bar in the program's style (22 px
    // rows cut the rows of the style sheet's font, a table unreadable at 960×600).
    QTableView *table = ui->tableRequests;
    const int shown = qMin(rows, 3);
    int needed = table->horizontalHeader()->sizeHint().height() + 2 * table->frameWidth()
                 + table->horizontalScrollBar()->sizeHint().height();
    for (int r = 0; r < shown; ++r)
        needed += table->rowHeight(r);
    table->setMaximumHeight(qMax(shown * 22 + 18, needed));
    // The minimum never exceeds the maximum, so the two limits cannot contradict each other.
    table->setMinimumHeight(qMin(table->maximumHeight(), needed));
    ui->panelRequests->setVisible(true);
    fitPanels();
}

void DialogAtten::selectRequest(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    if (chart)
        chart->chart()->activateRequestBar(index.row());
    // Kept as an id and not as a row: the context menu and the closing of a request work with it.
    selectedRequestId = requestsModel->QSqlQueryModel::data(requestsModel->index(index.row(), RequestsModel::ColRid)).toUInt();
}

void DialogAtten::selectRequest(int row)
{
    // Moves the table's row only; its signal calls the other selectRequest, which marks the bar
    // and stores the id.
    ui->tableRequests->setCurrentIndex(requestsModel->index(row, 0));
}

void DialogAtten::on_tableRequests_customContextMenuRequested(const QPoint &pos)
{
    const QModelIndex current = ui->tableRequests->currentIndex();
    if (!current.isValid() || !requestMenu)
        return;
    const QString status
        = requestsModel->QSqlQueryModel::data(requestsModel->index(current.row(), RequestsModel::ColStatus)).toString();
    // Only a new request can be closed here, by an administrator who may decide it: the menu
    // offered a read-only administrator the decisions. A refusal says why: the actions are
    // disabled with the reason as their tool tip.
    if (status != QLatin1String("N"))
        return;
    RequestsRepository rules;
    // Asked once, for an approval, and applied to all three actions of the menu.
    const QString refusal = rules.decisionRefusal(rules.getRequest(selectedRequestId), curAdminId, QLatin1Char('A'), true);
    for (QAction *a : requestMenu->actions()) {
        a->setEnabled(refusal.isEmpty());
        a->setToolTip(refusal);
    }
    // A menu shows no tool tips for its actions by default, and the refusal would stay unseen.
    requestMenu->setToolTipsVisible(true);
    requestMenu->popup(ui->tableRequests->mapToGlobal(pos));
}

void DialogAtten::acceptRequestClicked()
{
    closeSelectedRequest(QLatin1Char('A'));
}

void DialogAtten::denyRequestClicked()
{
    closeSelectedRequest(QLatin1Char('D'));
}

void DialogAtten::stornoRequestClicked()
{
    closeSelectedRequest(QLatin1Char('S'));
}

void DialogAtten::closeSelectedRequest(QChar act)
{
    // Created with the first decision and kept as a child for the following ones.
    if (!requestsRepo) {
        requestsRepo = new RequestsRepository(this);
        // The level is held in a byte there, so larger values are capped instead of wrapping
        // round.
        requestsRepo->debugLevel = quint8(qMin<quint16>(Tarvo::debugLevel(), 255));
        requestsRepo->setAttachInvitation(true);
    }
    RequestCloser::Options options;
    options.confirmFirst = true;
    options.cancelClosed = false;
    options.prefillStatement = false;
    RequestCloser closer(requestsRepo, fundsRepo, this);
    const RequestCloser::Result result = closer.close(selectedRequestId, act, curAdminId, options);
    // A refusal reloads the list too, since the request may have been changed elsewhere in the
    // meantime.
    if (result == RequestCloser::Refused || result == RequestCloser::Closed)
        refreshRequests();
    // The request is this person's; its first day may lie before the shown day. (The mark alone
    // left the dialog and its opener on the figures before the decision until a later run.)
    if (result == RequestCloser::Closed && closer.changedUid() == uid)
        askCalculation(closer.changedFrom(), true);
}
