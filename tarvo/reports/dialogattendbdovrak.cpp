/*
 * Sets up and runs a monthly export of chosen people through CustomerExport::write. The user picks
 * up to twelve entries of the inters table as columns, each with a heading and a code, and sets
 * the department, absence and bonus rules. Edits live in the widgets and selIntersModel until
 * saveSettings writes them to the global settings and reads the lists back. Export saves first and
 * then builds its input from those lists, so a failed save stops it. Changing the month lists the
 * people again, because the query selects those employed in that month.
 */
#include "dialogattendbdovrak.h"
#include "ui_dialogattendbdovrak.h"

#include "customerexport.h"
#include "globalsettings.h"
#include "processglobals.h"
#include "reportdialogkit.h"
#include "uiservices.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardItemModel>

namespace {

// Row labels of the selected list by position: row 0 is E, row 1 is K and row 11 is U. The twelve
// entries match the row limit in on_butFwd_clicked; a longer list would have rows without a
// letter.
const QStringList Letters{"E", "K", "L", "M", "N", "O", "P", "Q", "R", "S", "T", "U"};
// Used both to join the shortcuts for storing and to split them on loading; a changed separator
// would no longer split texts stored with the old one.
const QString BonusSeparator = QStringLiteral(" | ");

// The view's chosen row: its current row where that is selected, else its first selected row,
// -1 when nothing is selected (Ctrl+Space clears the selection and leaves the current row).
int chosenRow(const QAbstractItemView *view)
{
    // A view without a model has no selection model, hence the null test.
    const QItemSelectionModel *selection = view->selectionModel();
    if (!selection || !selection->hasSelection())
        return -1;
    const QModelIndex current = view->currentIndex();
    if (current.isValid() && selection->isSelected(current))
        return current.row();
    // Qt gives these indexes in no promised order, so the lowest row is searched for: rows 5 and 2
    // selected give 2.
    const QModelIndexList rows = selection->selectedIndexes();
    int first = -1;
    for (const QModelIndex &i : rows)
        if (first < 0 || i.row() < first)
            first = i.row();
    return first;
}

} // namespace

DialogAttenDBDovrak::DialogAttenDBDovrak(const QDate &m, QWidget *parent) : QDialog(parent), ui(new Ui::DialogAttenDBDovrak)
{
    ui->setupUi(this);
    // Hidden, but the spin box still takes part: its value is loaded below, stored by saveSettings
    // and passed to the export.
    ui->spinSumaEur->hide();
    ui->labelSumCest->hide();
    // Must come before the people query can run, since peopleQuery takes its employment limits
    // from month.
    setMonth(m);
    ReportBranchPeople::Setup s{ui->widget_2, nullptr, ui->tableFreePeople, ui->butSave,
                                {{0, tr("ID")}, {1, tr("Priezvisko")}, {2, tr("Meno")}, {4, tr("Skupina")}},
                                "DialogAttenDBDovrak", QStringLiteral("attenDBDovrak."), QStringLiteral("attenDBDovrak")};
    // Begin and end stay shown under their field names, as stored.
    s.hidden = {3, 5, 6};
    // The lambda reads month at each call, so a refresh after a month change lists the people of
    // the new month.
    s.query = [this](uint gid, uint bid, bool groupsPlan, QVariantList &binds) { return peopleQuery(gid, bid, groupsPlan, binds); };
    s.logGid = true;
    s.slotOwner = this;
    bar = new ReportBranchPeople(s, this);
    connect(bar, &ReportBranchPeople::filterChanged, this, &DialogAttenDBDovrak::filterChanged);
    settingsMap = GlobalSettings::variableGetMultiple(QStringLiteral("attenDBDovrak"));
    fileName = settingsMap.value(QStringLiteral("attenDBDovrakSavePath")).toString();
    ui->editReportPath->setText(fileName);

    allIntersModel = new QStandardItemModel(0, 2, this);
    selIntersModel = new QStandardItemModel(0, 3, this);
    // In id order: the stored unexcused absence is a position in this list.
    QSqlQuery q;
    // Only ids 3 to 999 are offered.
    if (q.exec(QStringLiteral("SELECT iid, shortcut, name FROM inters WHERE iid > 2 AND iid < 1000 ORDER BY iid"))) {
        while (q.next()) {
            // interList, allIntersModel and later comboAbs are filled in the same order, so one
            // position means the same entry in all three. Sorting just one of them would make the
            // slots pick a wrong shortcut.
            interList << qMakePair(q.value(1).toString(), q.value(2).toString());
            allIntersModel->appendRow({new QStandardItem(q.value(1).toString()), new QStandardItem(q.value(2).toString())});
        }
    } else {
        qCritical("DialogAttenDBDovrak: %s", qPrintable(q.lastError().text()));
    }
    ui->comboDepart->addItem(tr("-všetky-"));
    // departIds runs parallel to comboDepart. The first entry, for all departments, has no
    // database row and gets the id 0.
    departIds << 0;
    if (q.exec(QStringLiteral("SELECT did, name FROM departs ORDER BY did"))) {
        while (q.next()) {
            ui->comboDepart->addItem(q.value(1).toString());
            departIds << q.value(0).toInt();
        }
    } else {
        qCritical("DialogAttenDBDovrak: %s", qPrintable(q.lastError().text()));
    }
    for (const auto &i : qAsConst(interList))
        ui->comboAbs->addItem(QStringLiteral("%1 -\t %2").arg(i.first, i.second));
    ui->tableAll->setModel(allIntersModel);
    // Fills the three lists used by the loops below. It also replaces settingsMap with a fresh
    // copy from the store.
    refreshGlobalLists();
    // A names list shorter than the shortcuts gives empty headings, as value() returns an empty
    // string past the end.
    for (int i = 0; i < intersShortcuts.size(); ++i)
        appendSelRow(i, intersShortcuts.at(i), intersNames.value(i));
    // Codes go in after the rows exist, because appendSelRow puts an empty item in column 2.
    for (int i = 0; i < intersShortcuts.size(); ++i)
        selIntersModel->setItem(i, 2, new QStandardItem(intersCodes.value(i)));
    selIntersModel->setHorizontalHeaderLabels({tr("Skratka"), tr("Nadpis stĺpca (v XLS)"), tr("Kód")});
    allIntersModel->setHorizontalHeaderLabels({tr("Skratka"), tr("Názov")});
    ui->tableSel->setModel(selIntersModel);
    ui->tableSel->setColumnWidth(0, 60);
    ui->tableSel->setColumnWidth(1, 270);
    ui->tableSel->setColumnWidth(2, 70);
    ui->butBack->setEnabled(true);
    ui->butFwd->setEnabled(selIntersModel->rowCount() <= 10);

    // Skipping empty parts makes an empty stored text an empty list instead of a list with one
    // blank shortcut.
    bonusDecShortcuts = settingsMap.value(QStringLiteral("attenDBDovrak.intersBonusDec"), QStringLiteral("LEK | L_D | OCR | PN"))
                            .toString()
                            .split(BonusSeparator, Qt::SkipEmptyParts);
    refreshBonusDecInters();
    // Both boxes must be filled before this, or the index would be out of range. The values are
    // positions, not ids: the default 2 is the second department in did order, after the entry for
    // all.
    ui->comboDepart->setCurrentIndex(settingsMap.value(QStringLiteral("attenDBDovrak.departID"), 2).toInt());
    ui->comboAbs->setCurrentIndex(settingsMap.value(QStringLiteral("attenDBDovrak.interAbs"), 8).toInt());
    // Remembers the position as loaded; later only a successful saveSettings updates it, and the
    // export takes its department from it.
    departIndex = ui->comboDepart->currentIndex();
    ui->spinMinQuart->setValue(settingsMap.value(QStringLiteral("attenDBDovrak.claimToBonusAbsMinPercent"), 100).toInt());
    ui->spinSumaEur->setValue(settingsMap.value(QStringLiteral("attenDBDovrak.sumCest"), 1.0).toDouble());
    ui->rbOtherTime->setChecked(settingsMap.value(QStringLiteral("attenDBDovrak.claimToBonusMinTimeOther"), false).toBool());
    ui->editMinTime->setTime(QTime::fromString(
        settingsMap.value(QStringLiteral("attenDBDovrak.claimToBonusMinTimeValue"), QStringLiteral("0:00")).toString(),
        QStringLiteral("H:mm")));
    ui->editMinTime->setEnabled(ui->rbOtherTime->isChecked());
    // Not stored: XLSX, as the settings page shows the setting; a default of its own here would
    // write XLS under a box that reads "XLSX".
    exportUseXLSX = GlobalSettings::variableGet(QStringLiteral("exportUseXLSX"), true).toBool();
}

DialogAttenDBDovrak::~DialogAttenDBDovrak()
{
    delete ui;
    // CustomerExport::write is given this connection name. The test avoids removing a connection
    // that was never added, for example when the dialog closes without an export.
    if (QSqlDatabase::contains(QStringLiteral("SQLiteConnection")))
        QSqlDatabase::removeDatabase(QStringLiteral("SQLiteConnection"));
}

void DialogAttenDBDovrak::refreshPeople()
{
    if (bar)
        bar->refreshPeople();
}

void DialogAttenDBDovrak::checkSaveEnabled()
{
    if (bar)
        bar->checkSaveEnabled();
}

void DialogAttenDBDovrak::branchChanged(uint b)
{
    if (bar)
        bar->branchChanged(b);
}

void DialogAttenDBDovrak::groupChanged(uint g)
{
    if (bar)
        bar->groupChanged(g);
}

void DialogAttenDBDovrak::saveFilter()
{
    if (bar)
        bar->saveFilter();
}

BranchGroupFilterWidget *DialogAttenDBDovrak::filter() const
{
    return bar->filterWidget;
}

void DialogAttenDBDovrak::appendSelRow(int row, const QString &shortcut, const QString &name)
{
    // Serves for both adding and replacing: with three rows, row 3 makes a fourth, labelled M,
    // while row 1 overwrites the second one. Either way the code becomes empty. The model owns the
    // items and deletes those it replaces.
    auto *item = new QStandardItem(shortcut);
    // The shortcut comes from the database and stays fixed; heading and code remain editable.
    item->setEditable(false);
    selIntersModel->setItem(row, 0, item);
    selIntersModel->setItem(row, 1, new QStandardItem(name));
    selIntersModel->setItem(row, 2, new QStandardItem(QString()));
    selIntersModel->setVerticalHeaderLabels(Letters.mid(0, selIntersModel->rowCount()));
}

void DialogAttenDBDovrak::setMonth(const QDate &m)
{
    month = ReportKit::firstOfMonth(m);
    ui->labYear->setText(month.toString(QStringLiteral("MM / yyyy")));
}

// Employed during the month: a missing begin or end is an open employment.
QString DialogAttenDBDovrak::peopleQuery(uint gid, uint bid, bool groupsPlan, QVariantList &binds) const
{
    // The month as a half-open span: for May 2024, start is the beginning of 1 May and end the
    // beginning of 1 June.
    const qint64 start = ReportKit::dayStart(month), end = ReportKit::dayStart(month.addMonths(1));
    QString join = QStringLiteral("LEFT JOIN `groups` g USING(gid)");
    if (groupsPlan) {
        join = QStringLiteral("LEFT JOIN groups_month gm ON gm.uid = p.uid AND gm.month = monthFromTimestamp(?) "
                              "LEFT JOIN `groups` g ON g.gid = gm.gid");
        // Placeholders are positional, so values must be added in the order of the question marks
        // in the final text. This one stands in the join, ahead of everything in the WHERE part.
        binds << start;
    }
    if (bid != 0)
        join += QStringLiteral(" LEFT JOIN brape bp ON p.uid = bp.uid");
    // visibleIds receives binds here, before end and start are added, because its list stands in
    // front of those two placeholders. Both comparisons are strict: someone whose begin equals
    // end, or whose end equals start, is left out.
    QString where = QStringLiteral(" WHERE p.status = 1 AND p.name != '<anonym>' AND p.uid IN (%1) AND (p.begin IS NULL OR p.begin < ?) "
                                   "AND (p.end IS NULL OR p.end = 0 OR p.end > ?)")
                        .arg(ReportDialogs::visibleIds(binds));
    binds << end << start;
    if (gid != 0) {
        where += QStringLiteral(" AND (g.gid = ?)");
        binds << gid;
    }
    // Needs the brape join added above under the same condition; a test on bp without that join
    // would be an SQL error.
    if (bid != 0) {
        where += QStringLiteral(" AND (bp.bid = ?) AND status > 0");
        binds << bid;
    }
    // The column order is a contract: the headers, the hidden columns and on_butSave_clicked all
    // use these positions, from 0 for pid to 8 for end. CONCAT_WS leaves out NULL titles without
    // extra spaces. GROUP BY gives one row per person even where a join matches several.
    return QStringLiteral("SELECT p.pid, CONCAT_WS(' ', p.surname, p.title, p.title2) surname, p.name, p.uid, "
                          "g.name grp, p.type, p.did, p.begin, p.end FROM people p ")
           + join + where + QStringLiteral(" GROUP BY p.uid ORDER BY p.pid");
}

void DialogAttenDBDovrak::on_butNextMonth_clicked()
{
    setMonth(month.addMonths(1));
    ui->butNextMonth->setEnabled(ReportDialogs::nextMonthEnabled(month));
    ui->butSaveOnly->setEnabled(true);
    // Must follow setMonth, since the people listed depend on the month.
    refreshPeople();
}

void DialogAttenDBDovrak::on_butPrevMonth_clicked()
{
    setMonth(month.addMonths(-1));
    ui->butNextMonth->setEnabled(ReportDialogs::nextMonthEnabled(month));
    ui->butSaveOnly->setEnabled(true);
    refreshPeople();
}

void DialogAttenDBDovrak::on_butSelExportDir_clicked()
{
    // For May 2024 with XLSX on, this gives "dochadzka_import pre mzdy_052024.xlsx".
    const QString suggested = QStringLiteral("dochadzka_import pre mzdy_%1.%2")
                                  .arg(month.toString(QStringLiteral("MMyyyy")), exportUseXLSX ? "xlsx" : "xls");
    fileName = ReportDialogs::chooseFile(this, suggested, tr("Exportovať zostavu do súboru XLS/X"),
                                         tr("XLSX (*.xls *.xlsx);;Všetky súbory (*)"));
    ui->editReportPath->setText(fileName);
}

void DialogAttenDBDovrak::on_butFwd_clicked()
{
    // The selected rows, not the current ones: a row deselected (Ctrl+Space) was moved anyway.
    const int all = chosenRow(ui->tableAll);
    const int sel = chosenRow(ui->tableSel);
    qDebug("All row: %d", all);
    qDebug("Sel row: %d", sel);
    // Without a selection the row is -1 and nothing is moved; the buttons are still updated below.
    if (all >= 0 && all < interList.size()) {
        const auto item = interList.at(all);
        // A selected row in the right table is replaced, so the row count stays the same. Only
        // without such a selection is a new row added, up to twelve.
        if (sel >= 0) {
            appendSelRow(sel, item.first, item.second);
            if (selIntersModel->rowCount() == 12)
                ui->butFwd->setEnabled(false);
        } else if (selIntersModel->rowCount() > 11) {
            ui->butFwd->setEnabled(false);
        } else {
            appendSelRow(selIntersModel->rowCount(), item.first, item.second);
            if (selIntersModel->rowCount() == 12)
                ui->butFwd->setEnabled(false);
        }
    }
    ui->butBack->setEnabled(selIntersModel->rowCount() > 0);
    ui->butSaveOnly->setEnabled(true);
    // Reads the stored lists again, not the model: the row just placed reaches intersShortcuts
    // only through saveSettings.
    refreshGlobalLists();
}

void DialogAttenDBDovrak::on_butBack_clicked()
{
    const int row = chosenRow(ui->tableSel);
    if (Tarvo::debugLevel())
        qDebug("remove row: %d", row);
    if (row >= 0)
        selIntersModel->removeRow(row);
    // Letters belong to positions, not entries: after row 0 is removed, the row that was K becomes
    // E.
    selIntersModel->setVerticalHeaderLabels(Letters.mid(0, selIntersModel->rowCount()));
    ui->butSaveOnly->setEnabled(true);
    if (selIntersModel->rowCount() < 12)
        ui->butFwd->setEnabled(true);
    if (selIntersModel->rowCount() == 0)
        ui->butBack->setEnabled(false);
}

void DialogAttenDBDovrak::on_editReportPath_textEdited(const QString &)
{
    ui->butSaveOnly->setEnabled(true);
}

void DialogAttenDBDovrak::on_editReportPath_textChanged(const QString &)
{
    // Unlike textEdited, this signal also comes from setText, so a path picked in the file dialog
    // enables the button too.
    ui->butSaveOnly->setEnabled(true);
}

void DialogAttenDBDovrak::refreshGlobalLists()
{
    settingsMap = GlobalSettings::variableGetMultiple(QStringLiteral("attenDBDovrak"));
    const auto list = [this](const char *key, const char *fallback) {
        const QString stored = settingsMap.value(QString::fromLatin1(key)).toString();
        // A stored text of fewer than two characters counts as not set and gives the default.
        // Splitting keeps empty parts, so "A,,C" stays three entries and position 1 still belongs
        // to the second column in all three lists.
        return (stored.size() < 2 ? QString::fromUtf8(fallback) : stored).split(QLatin1Char(','));
    };
    intersShortcuts = list("attenDBDovrakInters", CustomerExport::DefaultShortcuts);
    intersNames = list("attenDBDovrakIntersNames", CustomerExport::DefaultNames);
    intersCodes = list("attenDBDovrakIntersCodes", CustomerExport::DefaultCodes);
}

void DialogAttenDBDovrak::on_tableAll_doubleClicked(const QModelIndex &)
{
    on_butFwd_clicked();
}

void DialogAttenDBDovrak::on_tableSel_clicked(const QModelIndex &)
{
    // Even a full list of twelve accepts the forward button while a row is selected, since that
    // row is replaced.
    ui->butFwd->setEnabled(true);
}

void DialogAttenDBDovrak::on_tableSel_doubleClicked(const QModelIndex &index)
{
    // Column 0 is read-only, so only a double click in the heading or code column can begin an
    // edit.
    if (index.column() > 0)
        ui->butSaveOnly->setEnabled(true);
}

void DialogAttenDBDovrak::on_butFwdBonusDec_clicked()
{
    const int all = chosenRow(ui->tableAll);
    qDebug("All row: %d", all);
    qDebug("Sel row: %d", chosenRow(ui->tableSel));
    if (all >= 0 && all < interList.size()) {
        bonusDecShortcuts << interList.at(all).first;
        // Keeps the first occurrence: adding PN to "LEK | PN" leaves the list as it was.
        bonusDecShortcuts.removeDuplicates();
        refreshBonusDecInters();
    }
    ui->butSaveOnly->setEnabled(true);
}

void DialogAttenDBDovrak::on_butBackBonusDec_clicked()
{
    // Takes away the last shortcut in the list, whatever is selected in the tables. The test is
    // needed because removeLast requires a list that is not empty.
    if (!bonusDecShortcuts.isEmpty())
        bonusDecShortcuts.removeLast();
    refreshBonusDecInters();
    ui->butSaveOnly->setEnabled(true);
}

void DialogAttenDBDovrak::refreshBonusDecInters()
{
    // saveSettings stores the text of this field, not the list, so each change of
    // bonusDecShortcuts must be followed by this call.
    ui->editIntersBonusDec->setText(bonusDecShortcuts.join(BonusSeparator));
}

void DialogAttenDBDovrak::on_comboDepart_currentIndexChanged(int)
{
    ui->butSaveOnly->setEnabled(true);
}

void DialogAttenDBDovrak::on_comboAbs_currentIndexChanged(int)
{
    ui->butSaveOnly->setEnabled(true);
}

double DialogAttenDBDovrak::timeRoundDn(double timeHours, int numMins)
{
    return CustomerExport::timeRoundDown(timeHours, numMins);
}

bool DialogAttenDBDovrak::saveSettings()
{
    QStringList shortcuts, names, codes;
    // Row r gives entry r in all three lists, which is how a shortcut, its heading and its code
    // find each other again after loading.
    for (int r = 0; r < selIntersModel->rowCount(); ++r) {
        shortcuts << selIntersModel->index(r, 0).data().toString();
        names << selIntersModel->index(r, 1).data().toString();
        codes << selIntersModel->index(r, 2).data().toString();
    }
    // The lists are stored comma-joined: a comma would shift every later column.
    for (const QString &t : names + codes)
        if (t.contains(QLatin1Char(','))) {
            UiServices::critical(this, windowTitle(), tr("Nadpis ani kód stĺpca nesmie obsahovať čiarku: \"%1\"").arg(t));
            // Returns before settingsMap is touched, so neither memory nor the store changes.
            // Shortcuts are not tested, as the user cannot edit them.
            return false;
        }
    // Only the keys of this form are overwritten; others loaded into the map, such as
    // attenDBDovrak.kodColW, are written back with their old values.
    settingsMap.insert(QStringLiteral("attenDBDovrakInters"), shortcuts.join(QLatin1Char(',')));
    settingsMap.insert(QStringLiteral("attenDBDovrakIntersNames"), names.join(QLatin1Char(',')));
    settingsMap.insert(QStringLiteral("attenDBDovrakIntersCodes"), codes.join(QLatin1Char(',')));
    settingsMap.insert(QStringLiteral("attenDBDovrakSavePath"), ui->editReportPath->text());
    settingsMap.insert(QStringLiteral("attenDBDovrak.lastBranch"), bar->branch());
    settingsMap.insert(QStringLiteral("attenDBDovrak.lastGroup"), bar->group());
    settingsMap.insert(QStringLiteral("attenDBDovrak.departID"), ui->comboDepart->currentIndex());
    settingsMap.insert(QStringLiteral("attenDBDovrak.interAbs"), ui->comboAbs->currentIndex());
    settingsMap.insert(QStringLiteral("attenDBDovrak.intersBonusDec"), ui->editIntersBonusDec->text());
    settingsMap.insert(QStringLiteral("attenDBDovrak.claimToBonusMinTimeOther"), ui->rbOtherTime->isChecked());
    settingsMap.insert(QStringLiteral("attenDBDovrak.claimToBonusMinTimeValue"), ui->editMinTime->time().toString(QStringLiteral("H:mm")));
    settingsMap.insert(QStringLiteral("attenDBDovrak.claimToBonusAbsMinPercent"), ui->spinMinQuart->value());
    settingsMap.insert(QStringLiteral("attenDBDovrak.sumCest"), ui->spinSumaEur->value());
    // A failed write is said and keeps the button: it was disabled as if the settings were saved.
    if (!GlobalSettings::variableSetMultiple(settingsMap)) {
        UiServices::critical(this, windowTitle(), tr("Nastavenia sa nepodarilo uložiť do databázy!"));
        return false;
    }
    ui->butSaveOnly->setEnabled(false);
    // Reloads the lists from the store, which is how edited rows reach intersShortcuts,
    // intersNames and intersCodes for an export that follows.
    refreshGlobalLists();
    departIndex = ui->comboDepart->currentIndex();
    return true;
}

void DialogAttenDBDovrak::on_butSaveOnly_clicked()
{
    saveSettings();
}

void DialogAttenDBDovrak::on_butSave_clicked()
{
    // No name check: an empty or unwritable path ends in the write-failure message.
    fileName = ui->editReportPath->text();
    // Has to run before the settings are built, because it brings the lists and departIndex up to
    // date with the form.
    if (!saveSettings())
        return;
    CustomerExport::Settings st;
    st.shortcuts = intersShortcuts;
    st.names = intersNames;
    st.codes = intersCodes;
    st.bonusDecShortcuts = bonusDecShortcuts;
    const int abs = settingsMap.value(QStringLiteral("attenDBDovrak.interAbs"), 0).toInt();
    // An empty combo box has index -1, which gives an empty shortcut instead of reading outside
    // the list.
    st.absenceShortcut = abs >= 0 && abs < interList.size() ? interList.at(abs).first : QString();
    // The department's id, not its place in the list: with ids not counting 1, 2, 3 from the
    // list's second entry the claims would be filtered by another department.
    st.departId = departIndex >= 0 && departIndex < departIds.size() ? departIds.at(departIndex) : 0;
    st.otherMinTime = ui->rbOtherTime->isChecked();
    st.minTime = ui->editMinTime->time().toString(QStringLiteral("H:mm"));
    st.absMinPercent = ui->spinMinQuart->value();
    st.sumCest = ui->spinSumaEur->value();
    st.kodColW = settingsMap.value(QStringLiteral("attenDBDovrak.kodColW"), QStringLiteral("11715")).toString();
    st.advancedOvertime = GlobalSettings::variableGet(QStringLiteral("advancedOvertime"), 0).toInt() == 1;
    st.organisation = GlobalSettings::variableGet(QStringLiteral("companyName")).toString();
    st.useXlsx = exportUseXLSX;
    QList<ReportKit::Person> chosen;
    // Column numbers follow the SELECT in peopleQuery. Name therefore holds the surname with
    // titles and firstName the p.name field, and a NULL begin or end becomes 0.
    for (int r : bar->people->selectedRows()) {
        ReportKit::Person p;
        p.pid = bar->people->value(r, 0).toUInt();
        p.name = bar->people->value(r, 1).toString();
        p.firstName = bar->people->value(r, 2).toString();
        p.uid = bar->people->value(r, 3).toUInt();
        p.group = bar->people->value(r, 4).toString();
        p.type = bar->people->value(r, 5).toInt();
        p.did = bar->people->value(r, 6).toInt();
        p.begin = bar->people->value(r, 7).toLongLong();
        p.end = bar->people->value(r, 8).toLongLong();
        chosen << p;
    }
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const ReportKit::Result result = CustomerExport::write(
        fileName, month, chosen, st, QStringLiteral("SQLiteConnection"));
    // Restored before the outcome is reported, once for the one cursor set above.
    QGuiApplication::restoreOverrideCursor();
    ReportDialogs::tellOutcome(this, windowTitle(), ReportDialogs::createdText(fileName), result, fileName);
    // A saved export closes the dialog, with Rejected as its result code; otherwise it stays open,
    // with the settings already stored.
    if (result.saved)
        reject();
}
