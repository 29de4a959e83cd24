/*
 * Shows one week of menus as day tiles, seven for each serving segment, and lets the user change
 * week, branch, mode and person. The choice is held in m_shownDate, m_branchID and m_personUid;
 * the box handlers update these first and then call resetModel, which loads a new week model and
 * hands it to the tiles. initData must run after construction, as it creates the models, grid and
 * tiles. Tile i stands for weekday i % 7 (0 is Monday) of segment i / 7, and much of the code
 * counts on that order. Reports pull their values through setValue and setDSInfo.
 */
#include "menuwidget.h"
#include "ui_menuwidget.h"

#include "cateringmodels.h"
#include "cateringoptions.h"
#include "cateringpeople.h"
#include "peoplemodel.h"
#include "typerepository.h"
#include "cateringtext.h"
#include "peoplecomboboxdialog.h"
#include "daymenuwidget.h"
#include "controlexport.h"
#include "foodrepository.h"
#include "monthlyoverviewmodel.h"
#include "orderablerepository.h"
#include "ordermodel.h"
#include "rptengine.h"
#include "sheets.h"
#include "settingsrepository.h"
#include "uiservices.h"

#include <QApplication>
#include <QEvent>
#include <QResizeEvent>
#include <QGridLayout>
#include <QHash>
#include <QLocale>
#include <QSqlQuery>
#include <QStandardItemModel>
#include <QToolButton>
#include <QtDebug>

#include <numeric>

namespace {
// A week is represented by its Thursday. Qt counts Monday as 1 and Sunday as 7, so a Monday moves
// 3 days on and a Sunday 3 days back, both to the Thursday of the same Monday-to-Sunday week.
QDate thursdayOf(const QDate &d)
{
    return d.addDays(4 - d.dayOfWeek());
}
} // namespace

// Builds only the form. Grid, models and tiles stay null or empty until initData, which is why
// many methods return early on a null pointer.
MenuWidget::MenuWidget(const QSqlDatabase &db, uint adminID, QWidget *parent)
    : QWidget(parent), ui(new Ui::MenuWidget), m_db(db), m_adminID(adminID)
{
    // The generated setup also connects slots named on_<object>_<signal> to the matching child
    // widgets, so renaming such a slot or widget silently breaks the connection.
    ui->setupUi(this);
    // Shown buttons and their texts change the widths the bar needs.
    ui->widget->installEventFilter(this);
}

MenuWidget::~MenuWidget()
{
    qDebug("destroying MenuWidget.");
    // These two models are replaced during the widget's life and are deleted by hand; the models
    // and repositories created with this widget as parent go with it.
    delete m_week;
    delete m_reportModel;
    delete ui;
}

void MenuWidget::initData()
{
    // Filling the boxes would otherwise run their handlers while models and tiles are still half
    // built.
    const QList<QObject *> boxes{ui->comboBox, ui->comboBoxPeople, ui->comboBoxBranches, ui->butMenuSwitch};
    for (QObject *o : boxes)
        o->blockSignals(true);
    // Connected by hand, because the slot's name does not match the button's and the connection by
    // name cannot find it.
    connect(ui->butMenuSwitch, &QToolButton::toggled, this, &MenuWidget::on_radioButton_toggled);
    m_shownDate = thursdayOf(QDate::currentDate());
    ui->comboBoxPeople->hide();
    ui->personIconLabel->hide();
    ui->linePeople->hide();
    ui->toolButton->hide();
    qDebug() << "MenuWidget::initData() ::: curGuiState v initData(): " << m_state;
    if (m_db.isOpen()) {
        m_monthlyOverview = new MonthlyOverviewModel(m_db, this);
        m_people = new PeopleModel(m_db, this);
        CateringPeople::query(m_people, m_adminID, m_branchID);
        ui->comboBoxPeople->setModel(m_people);
        ui->comboBoxPeople->setModelColumn(1);
        m_grid = new QGridLayout(ui->widgetCenter);
        m_grid->setSpacing(4);
        m_grid->setContentsMargins(4, 4, 4, 4);
        m_segments = new SegmentModel(m_db, this);
        m_segments->refresh();
        m_grid->setRowStretch(qMax(0, m_segments->rowCount() - 1), 1);
        m_types = new TypeModel(m_db, this);
        m_typeRepository = new TypeRepository(m_db, this);
        m_settings = new SettingsRepository(m_db, this);
        m_activeDays = m_settings->loadCheckState();
        m_shownWeeks = m_settings->loadShownWeeks();
        m_limitEnabled = m_settings->variableGet(QStringLiteral("cat_orderLimitEnabled"), QVariant()).toBool();
        m_foods = new FoodRepository(m_db, this);
        // The -1 is the person value of menu mode, the same one m_personUid starts with.
        m_week = m_foods->loadMenuWidgetMenu(m_shownDate, m_branchID, -1);

        // Weeks: the newest offered first, down to the earliest week with a menu.
        OrderableRepository items(m_db);
        const QDate first = items.minDate();
        const QDate current = thursdayOf(QDate::currentDate());
        const QDate oldest = first.isValid() && thursdayOf(first) < current ? thursdayOf(first) : current;
        // Row 0 is the newest week and each further row is one week older. With m_shownWeeks = 4,
        // row 0 is four weeks ahead, row 4 the current week and row 5 last week. The other week
        // calculations here invert this order.
        for (QDate t = current.addDays(7 * m_shownWeeks); t >= oldest; t = t.addDays(-7))
            ui->comboBox->addItem(weekText(t));
        ui->comboBox->setCurrentIndex(m_shownWeeks);

        BranchModel branches(m_db, m_adminID, CateringOptions::adminKnown());
        m_branches = branches.adminBranches();
        // The local BranchModel ends with this block, so the widget becomes the parent of the list
        // that stays in use.
        m_branches->setParent(this);
        ui->comboBoxBranches->setModel(m_branches);
        ui->comboBoxBranches->setModelColumn(1);
        ui->comboBoxBranches->setEnabled(m_branches->rowCount() >= 2);

        for (int r = 0; r < m_segments->rowCount(); ++r) {
            const QString name = m_segments->index(r, 1).data().toString();
            const uint segmentID = m_segments->index(r, 0).data().toUInt();
            for (int c = 0; c < 7; ++c) {
                // Column 0 is the Monday, three days before the Thursday kept in m_shownDate, and
                // column 6 the Sunday.
                auto *tile = new DayMenuWidget(m_shownDate.addDays(c - 3), name, segmentID, -1, m_adminID, m_branchID, m_db, m_week, ui->widgetCenter);
                tile->setModel(m_week);
                tile->setLimitShown(m_limitEnabled);
                // The title is shown on the first segment's tiles only.
                tile->setTitleHidden(r > 0);
                tile->setBranchWritable(branchManaged());
                connect(tile, &DayMenuWidget::heightchanged, this, &MenuWidget::setDayWidgetHeight);
                tile->installEventFilter(this);
                connect(tile, &DayMenuWidget::resetmodel, this, &MenuWidget::resetModel);
                m_tiles << tile;
            }
        }
        ui->scrollArea->viewport()->installEventFilter(this);
        // Decides which weekdays are shown and puts the tiles into the grid for the first time;
        // the height pass after it needs their grid positions.
        hidewidgets();
        setDayWidgetHeight();
        m_grid->invalidate();
        qDebug("MenuWidget::initData() ::: done loading");
        // Called directly, since the switch's signals are still blocked. It enters menu mode and
        // loads the week for the tiles.
        on_radioButton_toggled(true);
    }
    for (QObject *o : boxes)
        o->blockSignals(false);
    // Up to here filterChanged returned without emitting, so listeners get no filter from the
    // steps of the setup.
    m_filterEnabled = true;
    updateArrows();
    initMonthlyButton();
}

QString MenuWidget::weekText(const QDate &thursday) const
{
    // The Thursday's calendar year is also the year its ISO week belongs to. For Monday 30.12.2024
    // to Sunday 5.1.2025 the Thursday is 2.1.2025, which gives week 1 / 2025, though the week
    // starts in December.
    return tr("%1.týždeň / %2 (%3 - %4)")
        .arg(thursday.weekNumber())
        .arg(thursday.year())
        .arg(thursday.addDays(-3).toString(QStringLiteral("d.M.")), thursday.addDays(3).toString(QStringLiteral("d.M.")));
}

void MenuWidget::changeEvent(QEvent *event)
{
    // The chosen week, person and branch stay; only the texts change.
    if (event->type() == QEvent::LanguageChange) {
        // retranslateUi may set the form's own title, so the present one is kept and put back.
        const QString title = windowTitle();
        ui->retranslateUi(this);
        setWindowTitle(title);
        // Rewrites the texts in place by the row order of initData. Clearing and refilling the box
        // would lose the chosen week and run its handler.
        const QDate newest = thursdayOf(QDate::currentDate()).addDays(7 * m_shownWeeks);
        for (int i = 0; i < ui->comboBox->count(); ++i)
            ui->comboBox->setItemText(i, weekText(newest.addDays(-7 * i)));
        CateringText::retranslate(m_branches);
        CateringText::retranslate(m_week);
        CateringText::retranslate(m_people);
        updateMonthlyButton();
        // The notice on tiles outside employment is translated text set from here, so it has to be
        // set again.
        if (m_state == GS_ORDERS)
            disableWidgetsForEmployeeOutsideWorkingHours();
    }
    // Other texts or fonts may need other widths: the days are placed again.
    if ((event->type() == QEvent::LanguageChange || event->type() == QEvent::FontChange) && m_grid && !m_arrangeDue) {
        // Queued, so the size hints are read after this event has been handled. The flag folds
        // several such events into one pass.
        m_arrangeDue = true;
        QMetaObject::invokeMethod(
            this,
            [this]() {
                m_arrangeDue = false;
                // Zero never equals a computed column count, so arrangeTiles cannot take its early
                // return.
                m_columns = 0;
                arrangeTiles();
            },
            Qt::QueuedConnection);
    }
    QWidget::changeEvent(event);
}

bool MenuWidget::branchManaged() const
{
    if (!m_branches)
        return false;
    // With no row chosen the first branch decides.
    const int row = qMax(0, ui->comboBoxBranches->currentIndex());
    // The program-wide read-only option overrides the right to manage the branch.
    return m_branches->item(row, 0)->data(BranchModel::ManagedRole).toBool() && !CateringOptions::readOnly();
}

// The left arrow leads to older weeks, which have higher rows, and the right one to newer weeks.
// An empty box disables both.
void MenuWidget::updateArrows()
{
    const int index = ui->comboBox->currentIndex();
    ui->toolButtonR->setEnabled(index > 0);
    ui->toolButtonL->setEnabled(index >= 0 && index < ui->comboBox->count() - 1);
}

void MenuWidget::on_comboBox_currentIndexChanged(int index)
{
    qDebug() << "MenuWidget::on_comboBox_currentIndexChanged()" << index;
    // Turns the row back into a Thursday: with m_shownWeeks = 4, row 4 gives this week and row 6
    // two weeks ago. It must come first, because resetModel and refreshPeople read m_shownDate.
    m_shownDate = thursdayOf(QDate::currentDate()).addDays(7 * (m_shownWeeks - index));
    resetModel();
    // Sets the arrows by the box's range alone; in orders mode the next call may narrow them to
    // the person's employment.
    updateArrows();
    refreshPeopleWeekChange();
    updateMonthlyButton();
    filterChanged();
}

QDate MenuWidget::recreateDateFromComboBoxWeek()
{
    const int index = ui->comboBox->currentIndex();
    if (index < 0)
        return QDate();
    // The final -3 moves from the Thursday to the Monday.
    return thursdayOf(QDate::currentDate()).addDays(7 * (m_shownWeeks - index) - 3);
}

// After a week change in orders mode there are three cases: the person is employed in the new week
// and stays chosen, the person is not employed then and is dropped after a message, or nobody was
// chosen and only the list is refilled.
void MenuWidget::refreshPeopleWeekChange()
{
    qDebug("MenuWidget::refreshPeopleWeekChange() ~BEGIN~");
    if (m_state == GS_ORDERS) {
        // Taken before the list is refilled, since the name may be missing from the new week's
        // list.
        const QString saved = ui->comboBoxPeople->currentText();
        const QDate monday = recreateDateFromComboBoxWeek();
        if (m_people && m_people->isEmployedWithin(m_personUid, monday, 7)) {
            refreshPeople();
            disableWidgetsForEmployeeOutsideWorkingHours();
            updateMonthlyButton();
        } else if (m_personUid > 0) {
            disableWidgetsForEmployeeOutsideWorkingHours();
            ui->toolButtonMonthly->setEnabled(false);
            // Shown while m_personUid still holds the person, because the employment period in the
            // text is looked up by it.
            CateringOptions::ui()->message(this, QMessageBox::Information, tr("Objednávky stravy"),
                                           tr("Zamestnanec \"%1\" je mimo pracovného pomeru.\nVyberte prosím iného zamestnanca, "
                                              "alebo týždeň \nv rozsahu pracovného pomeru: %2")
                                               .arg(saved, m_people ? m_people->employmentPeriodText(m_personUid) : QString()));
            refreshPeople();
            // The refill may already have left the box at -1, and then setting -1 emits nothing.
            // Blocking the signal and calling the handler by hand makes it run exactly once, which
            // sets m_personUid to 0.
            const bool blocked = ui->comboBoxPeople->blockSignals(true);
            ui->comboBoxPeople->setCurrentIndex(-1);
            ui->comboBoxPeople->blockSignals(blocked);
            on_comboBoxPeople_currentIndexChanged(-1);
        } else if (m_personUid == 0) {
            refreshPeople();
        }
    } else {
        enableAllTiles();
    }
    qDebug("MenuWidget::refreshPeopleWeekChange() ~END~");
}

// Works day by day: if the person starts on the Wednesday, the Monday and Tuesday tiles of every
// segment are disabled. Does nothing in menu mode.
void MenuWidget::disableWidgetsForEmployeeOutsideWorkingHours()
{
    qDebug("MenuWidget::disableWidgetsForEmployeeOutsideWorkingHours()");
    if (m_state != GS_ORDERS || !m_people || !m_segments || m_segments->rowCount() == 0)
        return;
    const QDate monday = recreateDateFromComboBoxWeek();
    for (int i = 0; i < m_tiles.size(); ++i) {
        const bool employed = m_people->isEmployedWithin(m_personUid, monday.addDays(i % 7), 1);
        m_tiles.at(i)->setEnabled(employed);
        m_tiles.at(i)->setInfoText(employed ? QStringLiteral("~default~") : tr("mimo pracovný pomer"));
    }
    // The arrows lead only to weeks in which the person is still employed.
    const int index = ui->comboBox->currentIndex();
    // Only the day next to the shown week is asked for: the Sunday before for the left arrow, the
    // following Monday for the right one. The limits of updateArrows still apply as well.
    ui->toolButtonL->setEnabled(m_people->isEmployedWithin(m_personUid, monday.addDays(-1), 1) &&
                                index >= 0 && index < ui->comboBox->count() - 1);
    ui->toolButtonR->setEnabled(m_people->isEmployedWithin(m_personUid, monday.addDays(7), 1) && index > 0);
}

// Undoes the disabling and the notices of orders mode; menu mode concerns no person.
void MenuWidget::enableAllTiles()
{
    for (DayMenuWidget *t : qAsConst(m_tiles)) {
        t->setEnabled(true);
        t->setInfoText(QStringLiteral("~default~"));
    }
}

void MenuWidget::on_toolButtonL_clicked()
{
    // Changing the row runs on_comboBox_currentIndexChanged, which does the actual reload.
    if (ui->comboBox->currentIndex() < ui->comboBox->count() - 1)
        ui->comboBox->setCurrentIndex(ui->comboBox->currentIndex() + 1);
}

void MenuWidget::on_toolButtonR_clicked()
{
    if (ui->comboBox->currentIndex() > 0)
        ui->comboBox->setCurrentIndex(ui->comboBox->currentIndex() - 1);
}

void MenuWidget::on_radioButton_toggled(bool checked)
{
    qDebug() << "MenuWidget::on_radioButton_toggled() ::: rezim menu aktivny:" << checked;
    // Set before anything else, because the methods called below choose their behaviour by
    // m_state.
    m_state = checked ? GS_MENU : GS_ORDERS;
    ui->comboBoxPeople->setVisible(!checked);
    ui->personIconLabel->setVisible(!checked);
    ui->linePeople->setVisible(!checked);
    ui->toolButtonWeekly->setVisible(checked);
    ui->toolButtonExport->setVisible(checked);
    ui->toolButton->setVisible(!checked);
    if (checked) {
        // resetModel passes this value on to the query, so it and the tiles' person must be set
        // before the reload.
        m_personUid = -1;
        for (DayMenuWidget *t : qAsConst(m_tiles))
            t->setUid(-1);
        resetModel();
        updateTilesForPerson();
        enableAllTiles();
        // Lifts the limits that a person's employment may have put on the arrows.
        updateArrows();
    } else {
        refreshPeople();
        // The first person may already be the current row, and then no signal would come. The
        // handler is called directly, so the tiles get their person and mode in either case.
        const bool blocked = ui->comboBoxPeople->blockSignals(true);
        ui->comboBoxPeople->setCurrentIndex(ui->comboBoxPeople->count() ? 0 : -1);
        ui->comboBoxPeople->blockSignals(blocked);
        on_comboBoxPeople_currentIndexChanged(ui->comboBoxPeople->currentIndex());
    }
    updateMonthlyButton();
    filterChanged();
}

void MenuWidget::refreshPeople()
{
    // The administrator's people employed in the shown week; without an administrator nobody.
    // Always the shown week, also after a mode or branch change: the week the model last had
    // may be another, and its people's tiles would all be disabled as outside employment.
    if (!m_people)
        return;
    const QString saved = ui->comboBoxPeople->currentText();
    const bool blocked = ui->comboBoxPeople->blockSignals(true);
    // The week has to be set before the query, and the model takes its Monday.
    m_people->setWeekDate(m_shownDate.addDays(-3));
    CateringPeople::query(m_people, m_adminID, m_branchID);
    // Rows can shift when the list is refilled, so the person is found again by text; one who is
    // gone leaves the box at -1. As signals are blocked, m_personUid is not changed here: a caller
    // whose choice may change must run the person handler itself.
    ui->comboBoxPeople->setCurrentIndex(ui->comboBoxPeople->findText(saved));
    ui->comboBoxPeople->blockSignals(blocked);
}

void MenuWidget::on_toolButton_clicked()
{
    if (!m_people)
        return;
    PeopleComboboxDialog dialog(m_db, m_adminID, m_branchID, this);
    // The dialog lists the week shown here, so its rows are the person box's rows.
    dialog.setWeekDate(m_people->weekDate());
    const int row = dialog.exec();
    const int uid = dialog.selectedUid();
    if (uid < 0)
        return;  // Cancel keeps the person chosen before
    // The returned row is trusted only if it holds the same person id; otherwise the person is
    // searched for by id below.
    if (m_people->index(row, 0).data().toInt() == uid) {
        ui->comboBoxPeople->setCurrentIndex(row);
        return;
    }
    for (int r = 0; r < m_people->rowCount(); ++r)
        if (m_people->index(r, 0).data().toInt() == uid)
            ui->comboBoxPeople->setCurrentIndex(r);
}

void MenuWidget::on_comboBoxPeople_currentIndexChanged(int index)
{
    if (m_state == GS_ORDERS) {
        // Three kinds of value: a person's id, 0 for nobody chosen in orders mode, and -1 in menu
        // mode.
        m_personUid = index >= 0 && m_people ? m_people->index(index, 0).data().toInt() : 0;
        for (DayMenuWidget *t : qAsConst(m_tiles))
            t->setUid(m_personUid);
        resetModel();
    }
    updateTilesForPerson();
    updateMonthlyButton();
    filterChanged();
    // Runs last, so that it works on tiles that already have the new person; it also sets the
    // arrows.
    disableWidgetsForEmployeeOutsideWorkingHours();
}

void MenuWidget::updateTilesForPerson()
{
    for (DayMenuWidget *t : qAsConst(m_tiles))
        t->setOrdersMode(m_state == GS_ORDERS);
    // The modes' tiles differ in width.
    m_columns = 0;
    arrangeTiles();
}

void MenuWidget::on_comboBoxBranches_currentIndexChanged(int index)
{
    // Column 0 of the branch list holds the id as text; 0 stands for no chosen branch.
    m_branchID = m_branches && index >= 0 ? m_branches->item(index, 0)->text().toUInt() : 0;
    if (m_state == GS_ORDERS) {
        refreshPeople();
        ui->comboBoxPeople->setCurrentIndex(ui->comboBoxPeople->count() ? 0 : -1);
        // setCurrentIndex emits only when the row differs, so the direct call makes sure that the
        // new list's first person, or nobody, is taken over.
        on_comboBoxPeople_currentIndexChanged(ui->comboBoxPeople->currentIndex());
    }
    for (DayMenuWidget *t : qAsConst(m_tiles))
        t->setBranchWritable(branchManaged());
    resetModel();
    updateMonthlyButton();
    filterChanged();
}

void MenuWidget::resetModel()
{
    if (!m_foods)
        return;
    // The old model is deleted only after all tiles have the new one; deleting it first would
    // leave them pointing to freed memory.
    QStandardItemModel *old = m_week;
    m_week = m_foods->loadMenuWidgetMenu(m_shownDate, m_branchID, m_personUid);
    for (int i = 0; i < m_tiles.size(); ++i) {
        DayMenuWidget *t = m_tiles.at(i);
        t->setDate(m_shownDate.addDays(i % 7 - 3));
        t->setBid(m_branchID);
        t->setModel(m_week);
    }
    delete old;
}

// Two passes: the first finds the largest height needed in each grid row, the second gives it to
// all tiles of that row. Tiles needing 120, 180 and 150 all become 180 high.
void MenuWidget::setDayWidgetHeight()
{
    if (!m_grid)
        return;
    // The tiles of one row of the grid share the tallest one's height.
    QHash<int, int> heights;
    const auto rowOf = [this](DayMenuWidget *tile) {
        // Asks the grid for the row, since one segment takes several grid rows when the days wrap.
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        m_grid->getItemPosition(m_grid->indexOf(tile), &row, &column, &rowSpan, &columnSpan);
        return row;
    };
    for (const DayMenuWidget *tile : qAsConst(m_tiles)) {
        // Never below what the tile's own widgets need at its width (a wrapped date or
        // notice), or they would overlap.
        int needed = qMax(tile->dayWidgetHeight(), tile->minimumSizeHint().height());
        if (tile->hasHeightForWidth() && tile->width() > 0)
            needed = qMax(needed, tile->heightForWidth(tile->width()));
        const int row = rowOf(const_cast<DayMenuWidget *>(tile));
        heights[row] = qMax(heights.value(row), needed);
    }
    for (DayMenuWidget *tile : qAsConst(m_tiles)) {
        const int height = heights.value(rowOf(tile));
        // An equal minimum and maximum fixes the height, so the layout can neither stretch nor
        // squeeze the tile.
        tile->setMinimumHeight(height);
        tile->setMaximumHeight(height);
    }
}

// Tries the number of shown days first and takes one column off until the sum fits. With five days
// of 100, spacing 4 and room for 420, five columns need 516 and four need 412, so the result is 4.
// One column is returned even if it does not fit.
int MenuWidget::fittingColumns() const
{
    // Each column as wide as its widest tile needs: the shown days of every serving row in order.
    QList<QList<int>> needs;  // per serving row, the shown days' widths
    for (int i = 0; i < m_tiles.size(); ++i) {
        if (i % 7 == 0)
            needs.append(QList<int>());
        // isHidden tells only whether the tile itself was hidden; isVisible would also be false
        // while the page is not yet on the screen.
        if (!m_tiles.at(i)->isHidden())
            needs.last().append(m_tiles.at(i)->minimumSizeHint().width());
    }
    const QMargins margins = m_grid->contentsMargins();
    const QMargins outer = ui->scrollAreaWidgetContents->layout()->contentsMargins();
    const int room = ui->scrollArea->viewport()->width() - outer.left() - outer.right() - margins.left() - margins.right();
    // The first segment's count holds for all, because hidewidgets hides a weekday in every
    // segment alike.
    int columns = qMax(1, int(needs.value(0).size()));
    for (; columns > 1; --columns) {
        QList<int> widths(columns, 0);
        for (const QList<int> &row : qAsConst(needs))
            for (int k = 0; k < row.size(); ++k)
                widths[k % columns] = qMax(widths.at(k % columns), row.at(k));
        const int total = std::accumulate(widths.cbegin(), widths.cend(), 0) + (columns - 1) * m_grid->horizontalSpacing();
        if (total <= room)
            break;
    }
    return columns;
}

void MenuWidget::arrangeTiles()
{
    if (!m_grid || m_tiles.isEmpty())
        return;
    const int columns = fittingColumns();
    // Nothing to do if the column count is unchanged and all tiles are placed. A caller that
    // changes which tiles are shown, or how wide they are, sets m_columns to 0 first.
    if (columns == m_columns && m_grid->count() == m_tiles.size())
        return;
    m_columns = columns;
    const int segments = int(m_tiles.size() / 7);
    for (DayMenuWidget *tile : qAsConst(m_tiles))
        m_grid->removeWidget(tile);
    // The stretching row of the last placing may now be in the middle and would open a gap there.
    for (int r = 0; r < m_grid->rowCount(); ++r)
        m_grid->setRowStretch(r, 0);
    // The shown days first, in their order; the hidden ones after them take no room.
    int lastRow = 0;
    for (int r = 0; r < segments; ++r) {
        int k = 0;
        for (bool shown : {true, false}) {
            for (int c = 0; c < 7; ++c) {
                DayMenuWidget *tile = m_tiles.at(r * 7 + c);
                // The first pass skips the hidden tiles, the second the shown ones; k runs on
                // through both.
                if (tile->isHidden() == shown)
                    continue;
                // Each line of days takes one grid row per segment. With 2 segments and 4 columns
                // the fifth shown day (k = 4) lands in column 0, at row 2 for the first segment
                // and row 3 for the second.
                const int row = (k / columns) * segments + r;
                m_grid->addWidget(tile, row, k % columns, Qt::AlignTop);
                if (shown)
                    lastRow = qMax(lastRow, row);
                ++k;
            }
        }
    }
    // Spare height goes to the last row with a shown tile, and the top alignment keeps the rows
    // above together.
    m_grid->setRowStretch(lastRow, 1);
    m_grid->invalidate();
    setDayWidgetHeight();
}

void MenuWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    arrangeBar();
}

void MenuWidget::arrangeBar()
{
    const QList<QWidget *> middle{ui->personIconLabel, ui->comboBoxPeople, ui->toolButton, ui->linePeople,
                                  ui->toolButtonWeekly, ui->toolButtonMonthly, ui->toolButtonExport};
    // The layout holding the icon label tells the present state, so no separate flag can disagree
    // with it.
    const bool split = ui->printRow->indexOf(ui->personIconLabel) >= 0;
    const QMargins frame = ui->verticalLayout_3->contentsMargins() + ui->widget->contentsMargins() + ui->topRows->contentsMargins();
    // Split, the two rows side by side: a little more than the one row, so the choice holds.
    const int oneRow = ui->horizontalLayout->sizeHint().width() + frame.left() + frame.right() +
                       (split ? qMax(0, ui->topRows->spacing()) + ui->printRow->sizeHint().width() : 0);
    // The bar asks the page for no more than its two rows need.
    ui->widget_2->setMinimumWidth(split ? ui->verticalLayout_3->minimumSize().width() : 0);
    // Returns when the state already suits the width: wide enough and in one row, or too narrow
    // and split. In the other two cases the widgets are moved.
    if ((width() >= oneRow) != split)
        return;
    // The widgets go back right behind line_2, and adding k keeps them in the order of the list.
    const int first = ui->horizontalLayout->indexOf(ui->line_2) + 1;
    for (int k = 0; k < middle.size(); ++k) {
        QWidget *w = middle.at(k);
        if (split) {
            ui->printRow->removeWidget(w);
            ui->horizontalLayout->insertWidget(first + k, w);
        } else {
            ui->horizontalLayout->removeWidget(w);
            ui->printRow->insertWidget(k, w);
        }
    }
    ui->widget_2->setMinimumWidth(split ? 0 : ui->verticalLayout_3->minimumSize().width());
}

bool MenuWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->widget) {
        // Moving the widgets can cause another layout request; it ends in the early return of
        // arrangeBar.
        if (event->type() == QEvent::LayoutRequest)
            arrangeBar();
        return QWidget::eventFilter(watched, event);
    }
    // A page of another width may hold another number of days side by side.
    if (watched == ui->scrollArea->viewport() && event->type() == QEvent::Resize) {
        arrangeTiles();
        return QWidget::eventFilter(watched, event);
    }
    // A narrower tile may wrap its title into more lines: its row is measured again.
    if (event->type() == QEvent::Resize && !m_heightsDue) {
        const auto *resize = static_cast<QResizeEvent *>(event);
        // Only a new width counts. setDayWidgetHeight changes heights itself, so reacting to those
        // would set it off again and again.
        if (resize->oldSize().width() != resize->size().width()) {
            // Several tiles are resized together; the flag leaves one queued measurement for all
            // of them.
            m_heightsDue = true;
            QMetaObject::invokeMethod(
                this,
                [this]() {
                    m_heightsDue = false;
                    setDayWidgetHeight();
                },
                Qt::QueuedConnection);
        }
    }
    return QWidget::eventFilter(watched, event);
}

// The decimal digits of m_activeDays stand for the weekdays, with Monday as the last digit, and 2
// means shown. With 22222 Monday to Friday are shown, while Saturday and Sunday read 0 and are
// hidden.
void MenuWidget::hidewidgets()
{
    for (int i = 0; i < m_tiles.size(); ++i) {
        int digit = m_activeDays;
        for (int k = 0; k < i % 7; ++k)
            digit /= 10;
        m_tiles.at(i)->setHidden(digit % 10 != 2);
    }
    // Other days may be shown with the same column count, so a new placing is forced.
    m_columns = 0;
    arrangeTiles();
}

void MenuWidget::filterChanged()
{
    qDebug("MenuWidget::filterChanged()");
    if (!m_filterEnabled)
        return;
    // Branch, person and week are passed as the boxes' texts; filterSetter finds branch and person
    // again by these texts.
    m_filter.insert(QStringLiteral("menu"), m_state == GS_MENU);
    m_filter.insert(QStringLiteral("branch"), ui->comboBoxBranches->currentText());
    m_filter.insert(QStringLiteral("person"), ui->comboBoxPeople->currentText());
    m_filter.insert(QStringLiteral("week"), ui->comboBox->currentText());
    emit filter(QStringLiteral("menuwidget"), m_filter);
    qDebug() << "MenuWidget::filterChanged() ::: MenuWidget changing filter to: " << m_filter.value(QStringLiteral("menu"))
             << m_filter.value(QStringLiteral("branch")) << m_filter.value(QStringLiteral("person"))
             << m_filter.value(QStringLiteral("week"));
}

void MenuWidget::filterSetter(const QVariantMap &map)
{
    qDebug("MenuWidget::filterSetter()");
    m_filter = map;
    qDebug() << "MenuWidget::filterSetter() ::: MenuWidget recieving filter : " << map.value(QStringLiteral("menu"))
             << map.value(QStringLiteral("branch")) << map.value(QStringLiteral("person")) << map.value(QStringLiteral("week"));
    // Applying a filter runs the handlers that call filterChanged; without this the half-applied
    // state would be sent back to the listeners.
    m_filterEnabled = false;
    // The order matters: in orders mode a change of mode or branch refills the people and selects
    // the first, so the person is set after both.
    if (map.value(QStringLiteral("menu"), false).toBool())
        ui->butMenuSwitch->setChecked(true);
    else
        ui->butOrdersSwitch->setChecked(true);
    const int branch = ui->comboBoxBranches->findText(map.value(QStringLiteral("branch")).toString());
    // A text not found in the box leaves the present choice as it is.
    if (branch >= 0)
        ui->comboBoxBranches->setCurrentIndex(branch);
    const int person = ui->comboBoxPeople->findText(map.value(QStringLiteral("person")).toString());
    if (person >= 0)
        ui->comboBoxPeople->setCurrentIndex(person);
    // This row is the current week, whatever week the map names.
    ui->comboBox->setCurrentIndex(m_shownWeeks);
    m_filterEnabled = true;
}

bool MenuWidget::printWeekly(const QString &pdfPath)
{
    if (!m_foods)
        return false;
    // The model stays in the member after printing, since the engine's callbacks read it there; it
    // is freed by the next report or the destructor.
    delete m_reportModel;
    m_reportModel = m_foods->loadWeekMenu(m_shownDate.addDays(-3), m_branchID);
    m_reportKind = ReportWeekly;
    RptEngine engine(this);
    engine.loadReport(QStringLiteral(":/weeklymenu.xml"));
    // The engine hands over the value by reference and needs it filled on return, so the slots
    // must run directly within its signal.
    connect(&engine, &RptEngine::setValue, this, &MenuWidget::setValue, Qt::DirectConnection);
    connect(&engine, &RptEngine::setDSInfo, this, &MenuWidget::setDSInfo, Qt::DirectConnection);
    // Only the PDF path reports the engine's result; the preview returns true in any case.
    if (!pdfPath.isEmpty())
        return engine.printToPdf(pdfPath, false);
    engine.openPrintPreview(false, false, QString());
    return true;
}

void MenuWidget::setValue(const int recNo, const QString paramName, QVariant &paramValue, const int)
{
    // The templates' captions, in the program's language.
    if (paramName.startsWith(QLatin1String("str")) && paramName != QLatin1String("strPrinted") && paramName != QLatin1String("strPager")) {
        const QString caption = reportCaption(paramName);
        // A name without a caption leaves the engine's value untouched.
        if (!caption.isNull())
            paramValue = caption;
        return;
    }
    if (!m_reportModel)
        return;
    const auto money = [](double amount) { return FoodRepository::money(amount); };
    if (paramName == QLatin1String("total")) {
        paramValue = money(m_reportSum);
        return;
    }
    if (paramName == QLatin1String("strPrinted")) {
        paramValue = tr("Vytlačené");
        return;
    }
    if (paramName == QLatin1String("header")) {
        if (m_reportKind == ReportPersonMonth)
            paramValue = monthText() + QStringLiteral(", ID: ") + ui->comboBoxPeople->currentText();
        else if (ui->comboBoxBranches->currentIndex() <= 0)
            paramValue = monthText();
        else
            paramValue = monthText() + QStringLiteral(", ") + ui->comboBoxBranches->currentText();
        return;
    }
    // Columns are asked for as "col<n>" (a placeholder of the engine starts with a letter).
    bool isColumn = false;
    // "col3" gives column 3. A name such as "color" fails the number conversion and is left
    // unchanged.
    const int column = paramName.startsWith(QLatin1String("col")) ? paramName.mid(3).toInt(&isColumn) : -1;
    if (!isColumn || column < 0 || column >= m_reportModel->columnCount())
        return;
    const QModelIndex cell = m_reportModel->index(recNo, column);
    // These two columns are formatted as money, the others are passed on as plain text.
    if (column == 3 || column == 5)
        paramValue = money(OrderModel::amount(cell));
    else
        paramValue = cell.data().toString();
}

QString MenuWidget::reportCaption(const QString &name) const
{
    if (name == QLatin1String("strTitle"))
        return m_reportKind == ReportWeekly       ? tr("Týždenné menu")
               : m_reportKind == ReportPersonMonth ? tr("Mesačný výpis objednanej stravy")
                                                   : tr("Mesačný výpis objednávok zamestnancov");
    // The table is built once but holds only source texts marked for translation. tr runs on each
    // call, so a changed program language takes effect.
    static const QHash<QString, const char *> captions{
        {QStringLiteral("strPrice"), QT_TR_NOOP("Cena")},          {QStringLiteral("strType"), QT_TR_NOOP("Typ")},
        {QStringLiteral("strName"), QT_TR_NOOP("Názov")},          {QStringLiteral("strDate"), QT_TR_NOOP("Dátum")},
        {QStringLiteral("strFood"), QT_TR_NOOP("Jedlo")},          {QStringLiteral("strCount"), QT_TR_NOOP("Počet")},
        {QStringLiteral("strOrdered"), QT_TR_NOOP("Objednané")},   {QStringLiteral("strSegment"), QT_TR_NOOP("Typ výdaju")},
        {QStringLiteral("strAmount"), QT_TR_NOOP("Cena celkom")},  {QStringLiteral("strDelivered"), QT_TR_NOOP("Vydané")},
        {QStringLiteral("strSum"), QT_TR_NOOP("Suma")},            {QStringLiteral("strId"), QT_TR_NOOP("ID")},
        {QStringLiteral("strPamId"), QT_TR_NOOP("pamID")}};
    // The branch report words two captions differently, so they are handled before the common
    // table.
    if (name == QLatin1String("strName") && m_reportKind == ReportBranchMonth)
        return tr("Meno");
    if (name == QLatin1String("strCount") && m_reportKind == ReportBranchMonth)
        return tr("počet objednávok");
    const char *source = captions.value(name);
    // A name missing from the table yields a null pointer and so a null string, which setValue
    // tests for.
    return source ? tr(source) : QString();
}

void MenuWidget::setDSInfo(DataSetInfo &dsInfo)
{
    // Without a model the engine is told there are no records.
    dsInfo.recordCount = m_reportModel ? m_reportModel->rowCount() : 0;
}

QString MenuWidget::exportCompanyName()
{
    // The host's option first, else the setting kept in the database (kept for later exports).
    if (CateringOptions::companyName().isEmpty())
        CateringOptions::setCompanyName(getReserveCompanyName());
    return CateringOptions::companyName();
}

void MenuWidget::on_toolButtonExport_clicked()
{
    const CateringAccess access = CateringOptions::access(m_db);
    // The right to read the chosen branch is checked here, before any orders are loaded.
    if (!m_monthlyOverview || !m_segments || !access.mayReadBranch(m_branchID))
        return;
    // Access, date and branch must all be set before refresh loads the rows.
    m_monthlyOverview->setAccess(access);
    m_monthlyOverview->setDate(m_shownDate);
    m_monthlyOverview->setBid(m_branchID);
    qDebug() << "SELECTED BID v KONTROLNY EXPORT: " << m_branchID;
    m_monthlyOverview->refresh();

    // Each way out below has to restore the cursor, the cancelled file dialog included.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The default name in the program's language.
    const QString file = CateringOptions::ui()->getSaveFileName(this, tr("Vytlačiť zostavu do súboru"),
                                                                tr("Kontrolný export") + QStringLiteral(".xlsx"),
                                                                tr("XLSX (*.xlsx);;Všetky súbory (*)"));
    if (file.isEmpty()) {
        QApplication::restoreOverrideCursor();
        ui->toolButtonExport->setEnabled(true);
        return;
    }
    ControlExport::Input input;
    // The shown week's Thursday decides the month: a week from 30.6. to 6.7. counts as July, as
    // its Thursday is 3.7.
    input.month = m_shownDate;
    input.branchText = ui->comboBoxBranches->currentText();
    input.companyName = exportCompanyName();
    for (int r = 0; r < m_segments->rowCount(); ++r)
        input.segments.append({m_segments->index(r, 1).data().toString(), m_segments->index(r, 3).data().toInt()});
    TypeModel types(m_db);
    types.refresh();
    for (int r = 0; r < types.rowCount(); ++r)
        input.types.append({types.index(r, 0).data().toInt(), types.index(r, 1).data().toString()});
    input.orders = m_monthlyOverview;
    input.created = QDateTime::currentDateTime();
    sheets::Book *book = ControlExport::build(input);
    const bool saved = book->save(file);
    // The error text is read from the book, so this comes before its release.
    if (!saved)
        qCritical("MenuWidget - control export not saved: %s", qPrintable(book->errorMessage()));
    book->release();
    // Restored before the message boxes, so that they do not appear under a wait cursor.
    QApplication::restoreOverrideCursor();
    if (saved)
        CateringOptions::ui()->message(this, QMessageBox::Information, tr("Tarvo - Kontrolný export stravy"),
                                       tr("Kontrolný export stravy prebehol úspešne. \n%1").arg(QString()));
    else
        CateringOptions::ui()->message(this, QMessageBox::Critical, tr("Tarvo - Kontrolný export stravy"),
                                       tr("Zápis do súboru \"%1\" zlyhal! \nSkontrolujte, či súbor nie je používaný inou aplikáciou.")
                                           .arg(file));
}
