/*
 * Loads the options of the attendance sheet from the global settings into the form, lets the user
 * change them and writes them back on request when the administrator may write. The assigned
 * shortcuts live in one comma-separated string, m_assigned, and refreshIntersTabs() rebuilds both
 * tables from it, so a change goes into the string first and the tables follow. The constructor
 * connects the signals, loads the values and then sets by hand the dependent states that no signal
 * may have reported.
 */
#include "dialogattsheet.h"
#include "ui_dialogattsheet.h"

#include "closurestates.h"
#include "globalsettings.h"
#include "interruptpicker.h"
#include "timehelpers.h"
#include "uiservices.h"

#include <QHeaderView>
#include <QRegularExpression>
#include <QScrollArea>
#include <QSqlQueryModel>
#include <QStyle>
#include <QStandardItemModel>

namespace {

// Compares the text, so a stored 1 counts as number or string, while a boolean true reads as
// "true" and does not. Saving therefore writes 1 and 0.
bool isOne(const QVariant &v)
{
    return v.toString() == QLatin1String("1");
}

} // namespace

DialogAttSheet::DialogAttSheet(QWidget *parent)
    : QDialog(parent), ui(new Ui::DialogAttSheet), m_all(new QSqlQueryModel(this)), m_sel(new QStandardItemModel(this))
{
    ui->setupUi(this);
    // The further settings scroll where the dialog is lower than they are (a small screen).
    {
        auto *scroll = new QScrollArea(this);
        scroll->setObjectName(QStringLiteral("scrollSettings"));
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidgetResizable(true);
        scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // The position is taken before the box leaves the layout, so the scroll area can go
        // exactly where the box was.
        const int index = ui->horizontalLayout->indexOf(ui->groupBox);
        ui->horizontalLayout->removeWidget(ui->groupBox);
        scroll->setWidget(ui->groupBox);
        // With the horizontal scroll bar off, anything wider than the area would be out of reach,
        // so the minimum covers the box and the vertical scroll bar.
        scroll->setMinimumWidth(ui->groupBox->minimumSizeHint().width()
                                + scroll->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 4);
        ui->horizontalLayout->insertWidget(index, scroll);
    }
    ui->butBack->hide();
    connect(ui->btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui->cbWorkOnly, &QCheckBox::toggled, ui->groupBox_3, &QWidget::setDisabled);
    connect(ui->rbDays, &QRadioButton::toggled, ui->cbHolForceDay, &QWidget::setDisabled);

    const QMap<QString, QVariant> v = GlobalSettings::variableGetMultiple(QStringLiteral("AttenSheet"));
    m_assigned = v.value(QStringLiteral("AttenSheetInterrupts")).toString();
    ui->cbShowA->setChecked(isOne(v.value(QStringLiteral("AttenSheetShowA"))));
    ui->rbDecimal->setChecked(isOne(v.value(QStringLiteral("AttenSheetTimeDecimal"))));
    ui->cbWorkOnly->setChecked(isOne(v.value(QStringLiteral("AttenSheetWorkOnly"))));
    ui->cbFixFund2->setChecked(isOne(v.value(QStringLiteral("AttenSheetFund2Active"))));
    // The one switch that counts as on when nothing is stored yet; a missing key leaves the others
    // off.
    ui->cbSaldopActive->setChecked(isOne(v.value(QStringLiteral("AttenSheetSaldoP"), 1)));
    ui->cbNoLunch->setChecked(isOne(v.value(QStringLiteral("AttenSheetNoLunch"))));
    ui->cbExtraOvrtm->setChecked(isOne(v.value(QStringLiteral("AttenSheetExtraOvertime"))));
    ui->cbHolForceDay->setChecked(isOne(v.value(QStringLiteral("AttenSheetHolForceD"))));
    ui->editFund2->setText(v.value(QStringLiteral("AttenSheetFund2Value"), QStringLiteral("07:30")).toString());
    // toggled() is not sent when setChecked() changes nothing, so the dependent widgets are set
    // here explicitly for the loaded values.
    ui->groupBox_3->setDisabled(ui->cbWorkOnly->isChecked());
    ui->editFund2->setEnabled(ui->cbFixFund2->isChecked());

    m_advancedOvertime = GlobalSettings::variableGet(QStringLiteral("advancedOvertime"), false).toBool();
    if (m_advancedOvertime) {
        ui->cbSaldopActive->setEnabled(true);
    } else {
        ui->cbSaldopActive->setEnabled(false);
        // Overrides the value loaded above: without advanced overtime the option stays off,
        // whatever was stored.
        ui->cbSaldopActive->setChecked(false);
        // Only an administrator who may write stores the switched-off option.
        if (ClosureStates::mayWrite())
            GlobalSettings::variableSet(QStringLiteral("AttenSheetSaldoP"), 0);
    }
    const bool days = isOne(v.value(QStringLiteral("AttenSheetDaySum")));
    ui->rbDays->setChecked(days);
    ui->rbHours->setChecked(!days);
    ui->cbHolForceDay->setDisabled(days);

    ui->tableAll->setModel(m_all);
    ui->tableSel->setModel(m_sel);
    // The assigned shortcuts fill their narrow list (a stretched column is never narrower than
    // the default width, so that stays small); its header's whole text is its tool tip.
    ui->tableSel->horizontalHeader()->setDefaultSectionSize(40);
    ui->tableSel->horizontalHeader()->setStretchLastSection(true);
    m_proposal = false;
    refreshIntersTabs();
    // The first run found fewer than six shortcuts and made up a list. The second hands
    // loadOthers() that list instead of the incomplete one; it has six entries now, so no further
    // proposal follows.
    if (m_proposal) {
        refreshIntersTabs();
        m_proposal = false;
    }
    ui->butFwd->setEnabled(false);
    ui->butBack->setEnabled(false);
    ui->btnSave->setEnabled(ClosureStates::mayWrite());
}

// The assigned list shows its six shortcuts in its fixed height; measured in the style the dialog
// is shown in.
void DialogAttSheet::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The height left for rows, shared by six. With a table 170 high, a header of 20 and a frame
    // of 1, 148 remain and each row gets 24; rows already lower than that are left alone.
    const int rows = ui->tableSel->height() - ui->tableSel->horizontalHeader()->height() - 2 * ui->tableSel->frameWidth();
    if (rows / 6 < ui->tableSel->verticalHeader()->defaultSectionSize())
        ui->tableSel->verticalHeader()->setDefaultSectionSize(rows / 6);
    ui->tableAll->resizeColumnsToContents();
}

DialogAttSheet::~DialogAttSheet()
{
    delete ui;
}

void DialogAttSheet::refreshIntersTabs()
{
    QStringList list = m_assigned.split(QLatin1Char(','));
    InterruptPicker::loadOthers(m_all, list, true, "DialogAttSheet::refreshIntersTabs()");
    m_sel->clear();
    // An empty string splits into one empty entry, so a setting never stored ends up here too.
    if (list.size() < 6) {
        list.clear();
        // Takes rows 1 to 6 of the other list and fills up with empty entries: with 5 rows in the
        // model, rows 1 to 4 give four shortcuts and two places stay empty. The empty ones keep
        // their commas, so the list still splits into six.
        for (int r = 1; r <= 6; ++r)
            list << (r < m_all->rowCount() ? m_all->index(r, 0).data().toString() : QString());
        m_assigned = list.join(QLatin1Char(','));
        m_proposal = true;
    }
    if (!m_assigned.isEmpty()) {
        for (const QString &s : list)
            m_sel->appendRow(new QStandardItem(s));
        // clear() has removed the heading along with the rows, so it is set again each time.
        m_sel->setHorizontalHeaderLabels({tr("Skratka")});
        m_sel->setHeaderData(0, Qt::Horizontal, tr("Skratka"), Qt::ToolTipRole);
    }
    // Every column of the other list as wide as its texts; it scrolls where it is wider.
    ui->tableAll->resizeColumnsToContents();
}

void DialogAttSheet::on_butFwd_clicked()
{
    // A double click in the table calls this directly, also while the button is disabled.
    if (!ui->butFwd->isEnabled())
        return;
    const QModelIndexList all = ui->tableAll->selectionModel()->selectedRows();
    const QModelIndexList sel = ui->tableSel->selectionModel()->selectedRows();
    if (all.isEmpty() || sel.isEmpty())
        return;
    QStringList list = m_assigned.split(QLatin1Char(','));
    const int pos = sel.first().row();
    if (pos < 0 || pos >= list.size())
        return;
    // Replaces the shortcut in the selected place and keeps the others where they are: X on the
    // third place turns A,B,C,D,E,F into A,B,X,D,E,F.
    list[pos] = m_all->index(all.first().row(), 0).data().toString();
    m_assigned = list.join(QLatin1Char(','));
    refreshIntersTabs();
}

void DialogAttSheet::on_tableAll_doubleClicked(const QModelIndex &)
{
    on_butFwd_clicked();
}

void DialogAttSheet::on_tableAll_clicked(const QModelIndex &)
{
    // A shortcut can only be assigned with a source and a target place selected, so whichever
    // table is clicked second turns the button on.
    if (ui->tableAll->selectionModel()->hasSelection() && ui->tableSel->selectionModel()->hasSelection())
        ui->butFwd->setEnabled(true);
}

void DialogAttSheet::on_tableSel_clicked(const QModelIndex &index)
{
    on_tableAll_clicked(index);
}

void DialogAttSheet::on_cbFixFund2_toggled(bool checked)
{
    ui->editFund2->setEnabled(checked);
}

// Follows clicked() and not toggled(), so that loading the stored options in the constructor does
// not overwrite the stored time format.
void DialogAttSheet::on_cbWorkOnly_clicked(bool checked)
{
    if (checked)
        ui->rbDecimal->setChecked(true);
    else
        ui->rbMinute->setChecked(true);
}

void DialogAttSheet::on_btnSave_clicked()
{
    if (ClosureStates::mayWrite()) {
        QMap<QString, QVariant> v;
        v.insert(QStringLiteral("AttenSheetInterrupts"), m_assigned);
        v.insert(QStringLiteral("AttenSheetShowA"), ui->cbShowA->isChecked() ? 1 : 0);
        v.insert(QStringLiteral("AttenSheetTimeDecimal"), ui->rbDecimal->isChecked() ? 1 : 0);
        v.insert(QStringLiteral("AttenSheetWorkOnly"), ui->cbWorkOnly->isChecked() ? 1 : 0);
        v.insert(QStringLiteral("AttenSheetFund2Active"), ui->cbFixFund2->isChecked() ? 1 : 0);
        // The fund's value is written only while the option is on; switched off, the value stored
        // earlier stays for the next time.
        if (ui->cbFixFund2->isChecked())
            v.insert(QStringLiteral("AttenSheetFund2Value"), ui->editFund2->text());
        v.insert(QStringLiteral("AttenSheetSaldoP"), ui->cbSaldopActive->isChecked() ? 1 : 0);
        v.insert(QStringLiteral("AttenSheetNoLunch"), ui->cbNoLunch->isChecked() ? 1 : 0);
        v.insert(QStringLiteral("AttenSheetExtraOvertime"), ui->cbExtraOvrtm->isChecked() ? 1 : 0);
        v.insert(QStringLiteral("AttenSheetDaySum"), ui->rbDays->isChecked() ? 1 : 0);
        v.insert(QStringLiteral("AttenSheetHolForceD"), ui->cbHolForceDay->isChecked() ? 1 : 0);
        GlobalSettings::variableSetMultiple(v);
    }
    // Closes the dialog with the Rejected result after saving as well, so exec() does not tell a
    // caller whether anything was stored.
    reject();
}
