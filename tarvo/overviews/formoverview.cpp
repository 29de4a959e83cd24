/*
 * Keeps one filter of group, person and period for a set of tabs, hands it to the current tab and
 * emits it so that it can be kept. The constructor only prepares the widgets; init() runs shortly
 * after, fills the combos, restores the saved filter and only then creates the tabs. From then on
 * a change of person, month or date ends in onFilterChanged(), which rewrites the filter map,
 * saves it and reloads the current tab through refreshData(). A change of group has no direct call
 * to it: the person list is reloaded and the person combo's own signal carries the change on.
 */
#include "formoverview.h"
#include "ui_formoverview.h"

#include "combomodelgroups.h"
#include "combomodelpeople.h"
#include "currentadmin.h"
#include "dialogpeoplefilter.h"
#include "formoverviewemails.h"
#include "formoverviewfunds.h"
#include "formoverviewrequests.h"
#include "funds/fundsrepository.h"
#include "plugin/ikalvetplugin.h"
#include "globalsettings.h"
#include "processglobals.h"
#include "tarvohelper.h"

#include <QApplication>
#include <QCloseEvent>
#include <QShortcut>
#include <QPointer>
#include <QTimer>

FormOverview::FormOverview(IKalvetPlugin *kalvetPlugin, QWidget *parent, const QVariantMap &savedFilter)
    : QWidget(parent), filter(savedFilter), ui(new Ui::FormOverview), m_kalvet(kalvetPlugin)
{
    ui->setupUi(this);
    // removeTab() only detaches a page, so each one is deleted here. Index 0 is right on each pass
    // because the remaining pages move up.
    while (ui->tabWidget->count() > 0) {
        QWidget *w = ui->tabWidget->widget(0);
        ui->tabWidget->removeTab(0);
        delete w;
    }
    connect(ui->butResetFilter, &QToolButton::clicked, this, &FormOverview::resetFilter);
    // Deferred to the event loop so that the constructor can return first. With this form as the
    // context object, the call is dropped if the form is deleted within the 10 ms.
    QTimer::singleShot(10, this, &FormOverview::init);
}

FormOverview::~FormOverview()
{
    // The tabs go after this form's members: their removal may not reach refreshData.
    disconnect(ui->tabWidget, nullptr, this, nullptr);
    delete ui;
}

// Row 0 is the entry for everybody. Both it and the combo's -1 give 0, which the filter takes as
// no person chosen.
uint FormOverview::personAt(int row) const
{
    return row < 1 ? 0 : m_people->uidAt(row);
}

void FormOverview::init()
{
    // Setting the dates lets pending events run: a screen left meanwhile is deleted there.
    const QPointer<FormOverview> alive(this);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_groups = new ComboModelGroups(this);
    ui->comboGroup->setModel(m_groups);
    m_groups->refresh();
    m_gidRows.clear();
    for (int r = 0; r < m_groups->rowCount(); ++r)
        m_gidRows.insert(m_groups->gidAt(r), r);
    // Connected before the saved filter is restored: choosing the saved group must load that
    // group's people and rebuild m_uidRows before the saved person is looked up there.
    connect(ui->comboGroup, &QComboBox::currentIndexChanged, this, &FormOverview::onGroupChanged);

    m_people = new ComboModelPeople(this, true, true);
    m_people->setRestrictedAid(curAdmin.aid);
    ui->comboPerson->setModel(m_people);
    reloadPeople();

    // The same number goes to the combo's filler and serves as the index of the default month. The
    // reset button is enabled when the combo stands on another index.
    m_attenPlusMonths = GlobalSettings::variableGetMultiple(QStringList{QStringLiteral("attenPlusMonths")})
                            .value(QStringLiteral("attenPlusMonths"), 0).toUInt();
    TarvoHelper::fillMonthCombo(ui->comboMonth, qint8(m_attenPlusMonths));
    ui->comboMonth->setCurrentIndex(int(m_attenPlusMonths));

    if (filter.isEmpty()) {
        if (m_groups->rowCount() > 0)
            ui->comboGroup->setCurrentIndex(0);
    } else {
        // A missing value leaves the combo as it is, and an id not in the list falls back to row
        // 0. The row is then held within the combo: row 5 in a combo of 3 entries selects row 2,
        // and an empty combo gets -1.
        auto restore = [](QComboBox *combo, const QMap<uint, int> &rows, const QVariant &v) {
            if (!v.isValid())
                return;
            int row = rows.value(v.toUInt(), 0);
            if (row >= combo->count())
                row = combo->count() - 1;
            combo->setCurrentIndex(row);
        };
        restore(ui->comboGroup, m_gidRows, filter.value(QStringLiteral("group")));
        restore(ui->comboPerson, m_uidRows, filter.value(QStringLiteral("person")));
        for (const auto &[key, edit] : {std::pair{"dateFrom", ui->dateFrom}, std::pair{"dateTo", ui->dateTo}}) {
            const QDate d = QDate::fromString(filter.value(QLatin1String(key)).toString(), QStringLiteral("yyyyMMdd"));
            if (d.isValid()) {
                edit->setDate(d);
                // Matches the month combo to the dates without writing the filter. After the first
                // pass only one date is restored, so it is the second pass that settles the month.
                setCustomDate(false);
                if (!alive) {
                    QApplication::restoreOverrideCursor();
                    return;
                }
            }
        }
    }
    // With a month selected, its dates are set and the filter map is written. With a custom period
    // the index is -1 and the saved map stays untouched.
    if (ui->comboMonth->currentIndex() >= 0)
        on_comboMonth_activated(ui->comboMonth->currentText());
    if (!alive) {
        QApplication::restoreOverrideCursor();
        return;
    }
    // The dates and the person are connected only now, so that the steps above do not save and
    // reload once for each widget they set.
    connect(ui->dateFrom, &QDateEdit::dateChanged, this, qOverload<>(&FormOverview::setCustomDate));
    connect(ui->dateTo, &QDateEdit::dateChanged, this, qOverload<>(&FormOverview::setCustomDate));
    connect(ui->comboPerson, &QComboBox::currentIndexChanged, this, &FormOverview::onFilterChanged);

    // Funds, requests, e-mail queue; each of the first two with a funds repository of its own.
    addTab(new FormOverviewFunds(m_kalvet ? m_kalvet->newFundsRepository(true, this) : nullptr, this));
    auto *requests = new FormOverviewRequests(m_kalvet ? m_kalvet->newFundsRepository(true, this) : nullptr, this);
    connect(requests, &FormOverviewRequests::sigCalculateFrom, this, &FormOverview::sigCalculateFrom);
    addTab(requests);
    // Needs no parent here: the tab widget takes ownership of a page when it is added.
    addTab(new FormOverviewEmails(nullptr));
    // The tab made current takes the filter as it is now (and reloads): a tab switched to kept
    // the filter of its last time current, December's fund moves under a January filter.
    connect(ui->tabWidget, &QTabWidget::currentChanged, this, &FormOverview::refreshData);

    ui->butResetFilter->setEnabled(ui->comboGroup->currentIndex() > 0 || ui->comboPerson->currentIndex() > 0
                                   || ui->comboMonth->currentIndex() != int(m_attenPlusMonths));
    auto *f5 = new QShortcut(QKeySequence(QStringLiteral("F5")), this);
    connect(f5, &QShortcut::activated, this, &FormOverview::refreshData);
    QApplication::restoreOverrideCursor();
}

void FormOverview::addTab(OverviewTabWidget *tab)
{
    // The list must keep the order of the tab widget, because refreshData() uses the widget's
    // current index to look up the tab in it.
    tabs << tab;
    tab->setFilter(filter);
    ui->tabWidget->addTab(tab, tab->windowTitle());
}

// Rows differ from group to group, so the map from uid to row is rebuilt with each load. Row 0 is
// stored under uid 0, which lets a saved 0 find the entry for everybody.
void FormOverview::reloadPeople()
{
    m_people->refresh(true);
    m_uidRows.clear();
    for (int r = 0; r < m_people->rowCount(); ++r)
        m_uidRows.insert(personAt(r), r);
    if (m_people->rowCount() > 0)
        ui->comboPerson->setCurrentIndex(0);
}

void FormOverview::onGroupChanged()
{
    const int row = ui->comboGroup->currentIndex();
    m_currentGid = row <= 0 ? 0 : m_groups->gidAt(row);
    m_people->setGroup(m_currentGid);
    reloadPeople();
}

// Reads every control afresh instead of taking a signal argument, so any change can end here.
// Dates are stored as yyyyMMdd text, the form that init() and the tabs parse.
void FormOverview::onFilterChanged()
{
    if (Tarvo::debugLevel() >= 1)
        qDebug() << "FormOverview::onFilterChanged()";
    const int person = int(personAt(ui->comboPerson->currentIndex()));
    filter.insert(QStringLiteral("person"), person);
    const int group = ui->comboGroup->currentIndex() < 1 ? 0 : int(m_groups->gidAt(ui->comboGroup->currentIndex()));
    filter.insert(QStringLiteral("group"), group);
    filter.insert(QStringLiteral("groupName"), ui->comboGroup->currentText());
    if (Tarvo::debugLevel() >= 2)
        qDebug() << "curUid:" << person << "curGid:" << group;
    filter.insert(QStringLiteral("dateFrom"), ui->dateFrom->date().toString(QStringLiteral("yyyyMMdd")));
    filter.insert(QStringLiteral("dateTo"), ui->dateTo->date().toString(QStringLiteral("yyyyMMdd")));
    ui->butResetFilter->setEnabled(person >= 1 || group >= 1 || ui->comboMonth->currentIndex() != int(m_attenPlusMonths));
    saveFilter();
    refreshData();
}

void FormOverview::saveFilter()
{
    emit filterChanged(QStringLiteral("formoverview"), filter);
}

// Does nothing while no tab is current, which makes it harmless to call from init() before the
// tabs exist.
void FormOverview::refreshData()
{
    const int i = ui->tabWidget->currentIndex();
    if (i < 0 || i >= tabs.size())
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    tabs.at(i)->setFilter(filter);
    QApplication::restoreOverrideCursor();
}

void FormOverview::calculationEnded()
{
    // The calculation writes the fund moves and balances of the days it calculated (a vacation
    // written or approved): the funds tab shows them.
    const int i = ui->tabWidget->currentIndex();
    if (i >= 0 && i < tabs.size() && qobject_cast<FormOverviewFunds *>(tabs.at(i)))
        refreshData();
}

void FormOverview::on_comboMonth_activated(int index)
{
    on_comboMonth_activated(ui->comboMonth->itemText(index));
}

// For "02 / 2024" the start is 1 February; a month later less one day gives 29 February as the
// end. Both setDate() calls can raise dateChanged, so m_monthChanging holds back the filter update
// until both dates are set, and onFilterChanged() then runs once.
void FormOverview::on_comboMonth_activated(const QString &month)
{
    if (Tarvo::debugLevel() >= 1)
        qDebug() << "FormOverview::on_comboMonth_activated()";
    m_monthChanging = true;
    const QDate first = QDate::fromString(month, QStringLiteral("MM / yyyy"));
    if (first.isValid()) {
        ui->dateFrom->setDate(first);
        ui->dateTo->setDate(first.addMonths(1).addDays(-1));
    }
    m_monthChanging = false;
    onFilterChanged();
}

void FormOverview::setCustomDate(bool updateFilter)
{
    if (Tarvo::debugLevel() >= 1)
        qDebug().noquote() << QStringLiteral("FormOverview::setCustomDate(%1)").arg(updateFilter ? "true" : "false");
    const QDate a = ui->dateFrom->date();
    const QDate b = ui->dateTo->date();
    if (a.year() == b.year() && a.month() == b.month() && b.day() == a.daysInMonth()) {
        const int i = ui->comboMonth->findText(a.toString(QStringLiteral("MM / yyyy")));
        // Setting the index in code does not emit activated(), so the month slot is not called
        // back to overwrite the dates.
        if (i >= 0)
            ui->comboMonth->setCurrentIndex(i);
    } else {
        ui->comboMonth->setCurrentIndex(-1);
    }
    QApplication::processEvents();
    if (updateFilter && !m_monthChanging)
        onFilterChanged();
}

void FormOverview::setCustomDate()
{
    setCustomDate(true);
}

void FormOverview::resetFilter()
{
    ui->comboGroup->setCurrentIndex(m_groups && m_groups->rowCount() > 0 ? 0 : -1);
    QApplication::processEvents();
    ui->comboPerson->setCurrentIndex(m_people && m_people->rowCount() > 0 ? 0 : -1);
    ui->comboMonth->setCurrentIndex(int(m_attenPlusMonths));
    // Called directly because the index set above emits no activated(). It sets the dates of the
    // default month and writes the filter.
    on_comboMonth_activated(ui->comboMonth->currentText());
    ui->butResetFilter->setEnabled(false);
}

void FormOverview::on_butPersonFilter_clicked()
{
    ui->butPersonFilter->setEnabled(false);
    // The dialog gets a model of its own, limited to the same administrator and group, so the
    // combo's list and selection stay undisturbed while it is open.
    ComboModelPeople model(nullptr, true, true);
    model.setRestrictedAid(curAdmin.aid);
    model.setGroup(m_currentGid);
    model.refresh(false);
    DialogPeopleFilter dialog(&model, this);
    if (dialog.exec() == QDialog::Accepted && dialog.selectedRow >= 0) {
        // The dialog's rows do not count the entry for everybody: its row 4 is row 5 in the combo.
        // The two calls that follow also cover choosing the person already selected, when the
        // combo reports no change.
        ui->comboPerson->setCurrentIndex(dialog.selectedRow + 1);
        refreshData();
        saveFilter();
    }
    ui->butPersonFilter->setEnabled(true);
}

void FormOverview::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QWidget::changeEvent(event);
}

void FormOverview::closeEvent(QCloseEvent *event)
{
    QApplication::restoreOverrideCursor();
    QWidget::closeEvent(event);
}
