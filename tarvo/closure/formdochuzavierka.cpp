/*
 * Runs the monthly closure screen: it lists people with their month's totals, changes closure
 * states, resets balances and starts the prints, workbooks and exports. The constructor builds
 * only the form; init() follows from a timer and creates the models, menus and most connections,
 * so slots that can run earlier test their model pointers. refreshData() sets the month's bounds
 * from the month list and reloads the model, and a sorting and filtering proxy stands between that
 * model and the table. `currentRow` and `currentUid` name the person in hand as a proxy row and an
 * id. Prints share one pattern: load the data, connect the engine's signals, answer its questions.
 */
#include "formdochuzavierka.h"

#include "ui_formdochuzavierka.h"

#include "attencard.h"
#include "attendancesqlmodel.h"
#include "attendatasqlmodel.h"
#include "attencardpages.h"
#include "branchgroupfilterwidget.h"
#include "flowlayout.h"
#include "closuresheets.h"
#include "closuresqlmodel.h"
#include "datahelpers.h"
#include "dbloaders.h"
#include "currentadmin.h"
#include "departs.h"
#include "dialogattsheet.h"
#include "dialogsumrepmn.h"
#include "dialogsumint.h"
#include "employeestatement.h"
#include "fakeatten.h"
#include "funds/attenmonthcalculator.h"
#include "globalsettings.h"
#include "pamexportrun.h"
#include "processglobals.h"
#include "rptengine.h"
#include "rptxml.h"
#include "saldoreset.h"
#include "specialreports.h"
#include "tarvohelper.h"
#include "timehelpers.h"
#include "uiservices.h"

#include <QActionGroup>
#include <QApplication>
#include <QBoxLayout>
#include <QCloseEvent>
#include <QDateTime>
#include <QDebug>
#include <QSqlQuery>
#include <QSqlError>
#include <QDomDocument>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QSet>
#include <QListView>
#include <QSignalBlocker>
#include <QDir>
#include <QUrl>
#include <QMenu>
#include <QScrollBar>
#include <QProgressDialog>
#include <QShortcut>
#include <QStandardItemModel>
#include <QTimer>
#include <QToolButton>

#include <iterator>

namespace {

// A written PDF opens in the desktop's viewer; where none opens it, the user is told where it is.
void openPdf(QWidget *parent, const QString &title, const QString &path)
{
    if (!UiServices::instance()->openUrl(QUrl::fromLocalFile(path)))
        UiServices::fileSaved(parent, title, path);
}

// Thrown stands apart from Failed because the exception has only been logged: the simple prints
// show a message for Failed alone, while the card print treats whatever is not Done as an error.
// Done also covers a preview, which returns no result to check.
enum class Output { Done, Failed, Thrown };

// Previews the report (no file) or writes the PDF; an exception leaving the engine is logged. A
// PDF the engine could not write is a failure the caller tells, not a print done.
Output printReport(RptEngine &engine, const QString &pdf)
{
    // Qt does not support exceptions passing through its event loop, so whatever the engine throws
    // has to stop here. The second handler catches types that do not derive from std::exception.
    try {
        if (pdf.isEmpty()) {
            engine.openPrintPreview(false, false, QString());
            return Output::Done;
        }
        return engine.printToPdf(pdf, false) ? Output::Done : Output::Failed;
    } catch (const std::exception &e) {
        qCritical("Print report FAILED! Exception: %s", e.what());
    } catch (...) {
        qCritical("Print report FAILED!");
    }
    return Output::Thrown;
}

// The special-reports menu, in its order.
const char *const SpecialReportTexts[] = {
    QT_TRANSLATE_NOOP("FormDochUzavierka", "01 - Neprítomnosť zamestnancov po dňoch (XLS/XLSX)"),
    QT_TRANSLATE_NOOP("FormDochUzavierka", "02 - Výkaz mzdových nárokov (XLS/XLSX) - za zamestnanca"),
    QT_TRANSLATE_NOOP("FormDochUzavierka", "03 - Výkaz mzdových nárokov (XLS/XLSX) - za stredisko"),
    QT_TRANSLATE_NOOP("FormDochUzavierka", "04 - Denný report dochádzky (XLS/XLSX)"),
    QT_TRANSLATE_NOOP("FormDochUzavierka", "05 - Denný report dochádzky 2 mes. (XLS/XLSX)"),
    QT_TRANSLATE_NOOP("FormDochUzavierka", "06 - Ročný report odpracovaných hodín (XLS/XLSX)"),
    QT_TRANSLATE_NOOP("FormDochUzavierka", "07 - Ročný report nadčasov (XLS/XLSX)"),
    QT_TRANSLATE_NOOP("FormDochUzavierka", "08 - Mesačný report nadčasov (XLS/XLSX)"),
    QT_TRANSLATE_NOOP("FormDochUzavierka", "09 - Denný report nadčasov (XLS/XLSX)"),
    QT_TRANSLATE_NOOP("FormDochUzavierka", "10 - Denný report nadčasov (PDF)"),
    QT_TRANSLATE_NOOP("FormDochUzavierka", "11 - Mesačný report dochádzky (XLS/XLSX)"),
    QT_TRANSLATE_NOOP("FormDochUzavierka", "12 - Mesačný report KPČ (XLS/XLSX)"),
    QT_TRANSLATE_NOOP("FormDochUzavierka", "13 - Export pre mzdy (XLS/XLSX)"),
    QT_TRANSLATE_NOOP("FormDochUzavierka", "14 - Txt Sumár (TXT)"),
};

// The legend's colours, in its order; the first text is the one without `closure.noCloseAbsence`.
const struct
{
    const char *colour;
    const char *text;
} LegendEntries[] = {
    {"#954343", QT_TRANSLATE_NOOP("FormDochUzavierka", "Neuzavreté dni")},
    {"#D16B04", QT_TRANSLATE_NOOP("FormDochUzavierka", "Odporúčaná kontrola")},
    {"#794394", QT_TRANSLATE_NOOP("FormDochUzavierka", "Prekročený limit")},
    {"#00b5d5", QT_TRANSLATE_NOOP("FormDochUzavierka", "Označený riadok")},
};

// The height that shows every item of a wrapping left-to-right list on its lines.
int wrappedListHeight(const QListView *list)
{
    // Repeats the wrapping of the view on paper: items are placed left to right with the spacing
    // around them and a line is as high as its highest item. The test `x > gap` keeps an item that
    // is wider than the list on a line of its own instead of wrapping for ever lower. With room
    // 300, spacing 4 and three items of 140 by 20, two fit (292 wide), the third wraps, and the
    // height is 28 + 20 + 4 = 52 plus the frame.
    const int room = list->width() - 2 * list->frameWidth();
    const int gap = list->spacing();
    int x = gap, y = gap, line = 0;
    for (int r = 0; r < list->model()->rowCount(); ++r) {
        const QSize item = list->sizeHintForIndex(list->model()->index(r, 0));
        if (x > gap && x + item.width() + gap > room) {
            y += line + gap;
            x = gap;
            line = 0;
        }
        x += item.width() + gap;
        line = qMax(line, item.height());
    }
    return y + line + gap + 2 * list->frameWidth();
}

const QString Module = QStringLiteral("formdochuzavierka");
constexpr int GuiMonthlyOverviewState = 8;
constexpr int GuiSettingsState = 13;

using ClosureStates::WaitCursor;

// The report template `templ` without its data source: this form hands out the records. The
// page is the first child element named `pageTag` (any name when empty).
QDomDocument withoutDataSource(const QString &templ, const QString &pageTag)
{
    RptXml xml(templ);
    // QDom objects are handles to shared nodes, so the deep clone is what keeps the removal below
    // from changing the document held by `xml`. If the page or its data source is not found, the
    // copy is returned as it is.
    QDomDocument doc = xml.document.cloneNode(true).toDocument();
    QDomElement page = doc.documentElement().firstChildElement(pageTag);
    const QDomElement source = page.firstChildElement(QStringLiteral("DataSource"));
    if (!source.isNull())
        page.removeChild(source);
    return doc;
}

} // namespace

// The form becomes the parent of `calculator` and with that its owner. A null calculator is
// allowed: the balance reset and the print without overtime are then switched off. The rest of the
// set-up waits for init(), so until it has run the models are not there.
FormDochUzavierka::FormDochUzavierka(QWidget *parent, const QVariantMap &filter, AttenMonthCalculator *calculator)
    : QWidget(parent), ui(new Ui::FormDochUzavierka), savedFilter(filter), monthCalculator(calculator)
{
    // The card run's slot is named after a button the form does not show; a hidden one of that
    // name gives the binding by name its signal.
    auto *printAllButton = new QToolButton(this);
    printAllButton->setObjectName(QStringLiteral("butPrintAll"));
    printAllButton->hide();
    // setupUi() ends by connecting slots to signals by object name, and it sees only the children
    // that exist at that moment. The hidden button therefore has to be created and named before
    // this line, otherwise on_butPrintAll_clicked() would have no signal of its own.
    ui->setupUi(this);
    // The actions' column scrolls when the window is too low for it; its width is its own.
    ui->rightScroll->setStyleSheet(QStringLiteral("QScrollArea#rightScroll, QWidget#rightPanel { background: transparent; }"));
    ui->rightPanel->installEventFilter(this);
    // Selected rows in the legend's colour, also under the program's style sheet.
    QPalette selection = ui->table->palette();
    selection.setColor(QPalette::Highlight, QColor(QStringLiteral("#00b5d5")));
    ui->table->setPalette(selection);
    ui->table->setStyleSheet(QStringLiteral("QTableView#table { selection-background-color: #00b5d5; }"));
    builtinPam = BuiltinPayrollRoute::create(this);
    if (monthCalculator)
        monthCalculator->setParent(this);
    filterWidget = new BranchGroupFilterWidget(true, this);
    // The insertion needs the box layout that the form file gave the row, so it has to come before
    // FlowLayout takes that layout's place further down.
    if (auto *box = qobject_cast<QBoxLayout *>(ui->widget_2->layout()))
        box->insertWidget(4, filterWidget);
    else
        qCritical("FormDochUzavierka - QBoxLayout is invalid!");
    // The filter row wraps in a narrow window.
    FlowLayout::replaceBoxLayout(ui->widget_2);
    ui->butCheck->hide();
    // The wait cursor stays until init has built the models and menus.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Remembers that one override cursor of this form is still on the application's stack. init()
    // pops it and clears the flag; if the form is destroyed before that, the destructor pops it,
    // since otherwise the whole program would keep the wait cursor.
    m_setUpCursor = true;
    restrictGUI();
    ui->butFinalize->hide();
    ui->butUnfinalize->hide();
    // With the form as context object the call is dropped when the form is destroyed within the
    // 100 ms.
    QTimer::singleShot(100, this, &FormDochUzavierka::init);
}

FormDochUzavierka::~FormDochUzavierka()
{
    if (m_setUpCursor)
        QApplication::restoreOverrideCursor();
    delete m_card;
    delete ui;
}

// Set up without letting pending events run: a screen left meanwhile was deleted under its set-up.
void FormDochUzavierka::init()
{
    // A second run would build the models again and connect the signals twice, so each change of a
    // filter would then reload more than once.
    if (m_initDone)
        return;
    m_initDone = true;
    if (Tarvo::debugLevel() > 0)
        qDebug("FormDochUzavierka::init()");
    const auto stage = [](const char *done) {
        if (Tarvo::debugLevel() > 1)
            qDebug("FormDochUzavierka::init() - %s", done);
    };
    WaitCursor cursor;
    closureLevel = curAdmin.closureRightLevel();
    if (closureLevel == 0) {
        const QString why = tr("Chýba právo na uzávierku dochádzky (oprávnenie administrátora).");
        ui->comboClosureType->setEnabled(false);
        ui->comboClosureType->setToolTip(why);
        ui->butSet->setToolTip(why);
    }
    // The entries are removed from the back, so removing the first does not shift the index of the
    // second. Level 1 keeps entries 0 and 1, level 2 keeps 0 to 2. on_butSet_clicked() uses the
    // index as the target state, which works because only the tail of the list is ever cut.
    if (closureLevel < 3)
        ui->comboClosureType->removeItem(3);
    if (closureLevel < 2)
        ui->comboClosureType->removeItem(2);
    // Without a month calculator the reset would move the balances and then fail to rebuild the
    // month records.
    ui->butBulkResetSaldo->setEnabled(closureLevel == 3 && monthCalculator);
    stage("closure level");

    refreshMonths();
    stage("months");

    depModel = new DepartsModel(1, this);
    depModel->setAnyRow(true);
    depModel->refresh();
    // The saved filter names the department by its id, while the combo box wants a row; this map
    // translates. An id that no longer exists falls back to row 0, the entry for any department.
    for (int r = 0; r < depModel->rowCount(); ++r)
        departRows.insert(depModel->index(r, 0).data().toUInt(), r);
    ui->comboDepart->setModel(depModel);
    ui->comboDepart->setModelColumn(1);
    stage("departments");

    curGid = savedFilter.value(QStringLiteral("group")).toUInt();
    curBid = savedFilter.value(QStringLiteral("branch")).toUInt();
    // Branch and group are set before the signals are connected, so restoring them starts no
    // reload and no save. After the refresh both values are read back from the widget, so that the
    // members match what it shows.
    filterWidget->setActiveBranch(curBid);
    filterWidget->setActiveGroup(curGid);
    connect(filterWidget, &BranchGroupFilterWidget::activeGroupChanged, this, &FormDochUzavierka::groupFilterChanged);
    connect(filterWidget, &BranchGroupFilterWidget::activeBranchChanged, this, &FormDochUzavierka::branchChanged);
    // The second connection is wanted: branchChanged() returns early for a branch that is already
    // current and then saves nothing, but this one still stores the filter.
    connect(filterWidget, &BranchGroupFilterWidget::activeBranchChanged, this, &FormDochUzavierka::saveFilter);
    filterWidget->refresh();
    curGid = filterWidget->activeGroup();
    curBid = filterWidget->activeBranch();
    stage("branch and group filter");

    // One call fetches all the settings of the screen. They are read once here and kept in
    // members, so a value changed elsewhere takes effect when the screen is opened again.
    const QMap<QString, QVariant> vars = GlobalSettings::variableGetMultiple(
        QStringList{QStringLiteral("wta"), QStringLiteral("acardViewWta"), QStringLiteral("exportUseXLSX"),
                    QStringLiteral("AttenSheetSaldoP"), QStringLiteral("attenCardBranch"),
                    QStringLiteral("advancedOvertime"), QStringLiteral("closureSaldoLimit"),
                    QStringLiteral("hidePseudoInters")}
        + ClosureSettings::keys());
    m_settings = ClosureSettings::from(vars);
    wta = vars.value(QStringLiteral("wta"), false).toBool();
    acardViewWta = vars.value(QStringLiteral("acardViewWta"), false).toBool();
    exportUseXLSX = vars.value(QStringLiteral("exportUseXLSX"), true).toBool();
    attenSheetSaldoP = vars.value(QStringLiteral("AttenSheetSaldoP"), true).toBool();
    attenCardBranch = vars.value(QStringLiteral("attenCardBranch"), false).toBool();
    advancedOvertime = vars.value(QStringLiteral("advancedOvertime"), false).toBool();
    hidePseudoInters = vars.value(QStringLiteral("hidePseudoInters"), false).toBool();
    // The default of 21600 seconds is a limit of 6 hours.
    const int limit = vars.value(QStringLiteral("closureSaldoLimit"), 21600).toInt();
    stage("settings");

    closureModel = new ClosureSqlModel(this);
    closureModel->setAdmin(curAdmin.aid);
    closureModel->setNoCloseAbsence(m_settings.noCloseAbsence);
    closureModel->setNoCloseOverFond(m_settings.noCloseOverFond);
    proxyModel = new ClosureSortFilterProxyModel(this);
    // Comparing the edit role sorts by the stored values, so numbers are not ordered as texts,
    // where "10" would come before "9".
    proxyModel->setSortRole(Qt::EditRole);
    proxyModel->setSortLocaleAware(true);
    proxyModel->setSourceModel(closureModel);
    ui->table->setModel(proxyModel);
    // The rows come in the statement's order (surname, name) until a header is clicked.
    ui->table->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    // setModel() gives the table a new selection model, so this connection can only be made after
    // it; made earlier, it would hang on an object the table no longer uses.
    connect(ui->table->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &FormDochUzavierka::selectRow);
    stage("models");

    if (!savedFilter.isEmpty()) {
        if (Tarvo::debugLevel() > 1)
            qDebug() << "filter:" << savedFilter;
        int depRow = departRows.value(savedFilter.value(QStringLiteral("depart")).toUInt(), 0);
        if (depRow >= depModel->rowCount())
            depRow = 0;
        ui->comboDepart->setCurrentIndex(depRow);
        ui->cbDepartInvert->setChecked(savedFilter.value(QStringLiteral("departInvert")).toBool());
        const int month = savedFilter.value(QStringLiteral("month"), 0).toInt();
        // The month is saved as a position in the list, so it is checked against the current
        // length and falls back to the first entry. The state is likewise clamped to 0 to 5, which
        // keeps a damaged filter from selecting nothing.
        ui->comboMonth->setCurrentIndex(month >= 0 && month < ui->comboMonth->count() ? month : 0);
        ui->comboTyp->setCurrentIndex(qBound(0, savedFilter.value(QStringLiteral("type")).toInt(), 5));
        closureModel->setGroup(curGid);
        // The saved row meets an empty list: a fresh screen starts without a current row.
        ui->table->setCurrentIndex(proxyModel->index(savedFilter.value(QStringLiteral("row"), -1).toInt(), 0));
        ui->butResetFilter->setEnabled(true);
        onFilterChanged();
    } else if (depModel->rowCount() > 0) {
        ui->comboDepart->setCurrentIndex(0);
    }
    stage("filter restored");

    ui->editDiffLimit->setText(secsToString(limit));
    // The limit is handed over before the first load below, and a negative stored value counts as
    // 0: cast to uint directly, -3600 would become a limit of over four billion seconds.
    closureModel->setSaldoLimit(uint(qMax(0, limit)));
    stage("saldo limit");
    refreshData();
    stage("list loaded");

    // Connected only after the saved filter has been put into the controls: otherwise each
    // setCurrentIndex() above would reload the list and store a filter that is only half restored.
    connect(ui->comboMonth, &QComboBox::currentIndexChanged, this, &FormDochUzavierka::refreshData);
    connect(ui->comboMonth, &QComboBox::currentIndexChanged, this, &FormDochUzavierka::saveFilter);
    connect(ui->comboDepart, &QComboBox::currentIndexChanged, this, &FormDochUzavierka::onFilterChanged);
    connect(ui->cbDepartInvert, &QCheckBox::clicked, this, &FormDochUzavierka::onFilterChanged);
    connect(ui->comboTyp, &QComboBox::currentIndexChanged, this, &FormDochUzavierka::onFilterChanged);
    connect(ui->butResetFilter, &QToolButton::clicked, this, &FormDochUzavierka::resetFilter);
    stage("filter connections");

    // Created after the first load on purpose of order: until now selectRow() found `attenModel`
    // null and skipped setting the period, and from here on each change of the current row passes
    // it on.
    attenModel = new AttendanceSqlModel(this);
    interSumModel = new InterSumModel(false, this);
    interSumModel->setHidePseudoInters(hidePseudoInters);
    stage("day models");

    // An action group is exclusive by default, and the same three actions hang in the menus of
    // several buttons. The choice of printer, PDF or workbook is therefore one choice for the
    // whole screen, not one per button.
    auto *output = new QActionGroup(this);
    output->addAction(ui->actionPrintToPDF);
    output->addAction(ui->actionPrintToPrinter);
    output->addAction(ui->actionExportToXLS);
    ui->actionPrintToPrinter->setChecked(true);
    auto *printMenu = new QMenu(this);
    printMenu->addAction(ui->actionPrintToPrinter);
    printMenu->addAction(ui->actionPrintToPDF);
    printMenu->addSeparator();
    printMenu->addAction(ui->actionNoOvertime);
    printMenu->addSeparator();
    printMenu->addAction(ui->actionPrintInters);
    printMenu->addAction(ui->actionPrintNote);
    // A second exclusive group: a card prints either the interruptions or the note, and
    // interruptions are the starting choice.
    auto *notes = new QActionGroup(this);
    notes->addAction(ui->actionPrintInters);
    notes->addAction(ui->actionPrintNote);
    ui->actionPrintInters->setChecked(true);
    ui->butPrint->setMenu(printMenu);
    // The cards print to the printer or a PDF: with the workbook chosen (the summary's menu
    // chooses it) the menu marked neither, and the cards went to the printer unmarked.
    connect(printMenu, &QMenu::aboutToShow, this, [this]() {
        if (ui->actionExportToXLS->isChecked())
            ui->actionPrintToPrinter->setChecked(true);
    });
    for (QToolButton *b : {ui->butAttSheet, ui->butSumInt, ui->butVouchers}) {
        auto *m = new QMenu(this);
        m->addActions({ui->actionPrintToPrinter, ui->actionPrintToPDF, ui->actionExportToXLS});
        b->setMenu(m);
    }
    auto *sumMenu = new QMenu(this);
    sumMenu->addAction(ui->actionExportToXLS);
    // This comes after the printer was checked above and replaces it, since both belong to the
    // exclusive group. The screen therefore starts with the workbook chosen, until a menu or its
    // aboutToShow handler changes it.
    ui->actionExportToXLS->setChecked(true);
    ui->butSumRepMN->setMenu(sumMenu);
    connect(sumMenu, &QMenu::aboutToShow, ui->actionExportToXLS, [this]() { ui->actionExportToXLS->setChecked(true); });
    stage("output menus");

    colorsModel = new QStandardItemModel(this);
    // The entries are created with a coloured icon and no text; retranslateLegend() fills in the
    // words, here and again on each change of language, so the texts have one source.
    for (const auto &entry : LegendEntries)
        colorsModel->appendRow(
            new QStandardItem(makeColorIcon(QColor(QLatin1String(entry.colour)), QString(), false, 20, Qt::black, 0.5f), QString()));
    ui->colorsList->setModel(colorsModel);
    retranslateLegend();
    ui->colorsList->installEventFilter(this);
    stage("legend");
    // Pops the cursor that the constructor pushed. The WaitCursor object of this method still
    // covers the remaining steps.
    if (m_setUpCursor) {
        QApplication::restoreOverrideCursor();
        m_setUpCursor = false;
    }

    ui->actionNoOvertime->setEnabled(monthCalculator != nullptr);
    m_card = new AttenCard(this);
    if (monthCalculator)
        initFakeAtten();
    stage("print recalculation");

    setUpSpecialReports();
    stage("special reports");

    auto *f5 = new QShortcut(QKeySequence(Qt::Key_F5), this);
    f5->setContext(Qt::WindowShortcut);
    connect(f5, &QShortcut::activated, this, &FormDochUzavierka::refreshData);
    stage("done");
}

// The special reports menu: one action a report, in the order of its texts.
void FormDochUzavierka::setUpSpecialReports()
{
    auto *special = new QMenu(this);
    using Slot = void (FormDochUzavierka::*)();
    // The order is tied to SpecialReportTexts: entry i of one is the text for entry i of the
    // other. Other methods also rely on positions, for they take the captions of their file
    // dialogs from specialReportActions 1 and 2, so a new report belongs at the end of both lists.
    const Slot reportSlots[] = {
        &FormDochUzavierka::specialReport_overviewAbsentPerDay, &FormDochUzavierka::specialReport_VykazMNzam,
        &FormDochUzavierka::specialReportWageClaimsBranchly,    &FormDochUzavierka::specialReport_DailyAtten,
        &FormDochUzavierka::specialReport_DailyAtten2m,         &FormDochUzavierka::specialReport_AnnualWork,
        &FormDochUzavierka::specialReport_AnnualOvertime,       &FormDochUzavierka::specialReport_MonthlyOvertime,
        &FormDochUzavierka::specialReport_DailyOvertime,        &FormDochUzavierka::specialReport_DailyOvertimePDF,
        &FormDochUzavierka::specialReport_MonthlyAtten,         &FormDochUzavierka::specialReport_MonthlyKPC,
        &FormDochUzavierka::specialReport_attenDBDovrak,        &FormDochUzavierka::specialReport_txtSumar,
    };
    // Catches a report added to one list only. It compares lengths, so two entries swapped in one
    // of the lists still compile and would start the wrong report.
    static_assert(std::size(reportSlots) == std::size(SpecialReportTexts));
    for (int i = 0; i < int(std::size(SpecialReportTexts)); ++i) {
        QAction *a = special->addAction(tr(SpecialReportTexts[i]));
        specialReportActions << a;
        connect(a, &QAction::triggered, this, reportSlots[i]);
    }
    ui->butSpecialReport->setMenu(special);
}

void FormDochUzavierka::refreshMonths()
{
    TarvoHelper::fillMonthCombo(ui->comboMonth, 0);
    // No month yet (the attendance begins in a month that has not begun): the screen can do
    // nothing, and its month list says why.
    const bool none = ui->comboMonth->count() == 0;
    ui->comboMonth->setPlaceholderText(none ? tr("žiadny mesiac") : QString());
    ui->comboMonth->setToolTip(none ? tr("Uzávierka ponúka mesiace od prvého dňa dochádzky po aktuálny mesiac. "
                                         "Mesiac, ktorý ešte nezačal, sa tu zobrazí od jeho prvého dňa.")
                                    : tr("Filter mesiaca"));
}

void FormDochUzavierka::refreshData()
{
    // Until init() has created the model there is nothing to load, and the table has no selection
    // model of its own to read.
    if (!closureModel)
        return;
    WaitCursor cursor;
    // The people selected stay selected, and the current one current, by uid over a refresh: by
    // row number a reload that moved the rows made another person current, and the next state
    // change or card took him.
    QSet<uint> selected;
    if (QItemSelectionModel *selection = ui->table->selectionModel())
        for (const QModelIndex &index : selection->selectedRows(ClosureCol::Uid))
            selected.insert(index.data(Qt::EditRole).toUInt());
    // Kept in a local, because a change of the current row during the reload goes through
    // selectRow(), which overwrites the member.
    const uint current = currentUid;
    // The month is parsed back from the text of the list; the format names no day, so "03 / 2024"
    // becomes 1 March 2024. An empty or unreadable text falls back to the first day of today's
    // month, so the bounds are valid in either case.
    const QDateTime begin(QDate::fromString(ui->comboMonth->currentText(), QStringLiteral("MM / yyyy")), QTime(0, 0));
    const QDate first = begin.date().isValid() ? begin.date() : QDate(QDate::currentDate().year(), QDate::currentDate().month(), 1);
    // The period is half open, from local midnight of the 1st to local midnight of the next
    // month's 1st. For March 2024 these are 1 March and 1 April, with the key 202403. startOfDay()
    // is asked for both, so a clock change within the month cannot shift the end by an hour.
    m_monthBegin = uint(first.startOfDay().toSecsSinceEpoch());
    m_monthEnd = uint(first.addMonths(1).startOfDay().toSecsSinceEpoch());
    m_monthKey = first.year() * 100 + first.month();
    closureModel->setPeriod(m_monthBegin, m_monthEnd);
    closureModel->setBranch(curBid);
    closureModel->refresh();
    // The columns the list does not show are hidden before the others are fitted to their
    // contents: fitted too, each of their thousand cells was laid out for nothing.
    for (int c : {4, 14, 15, 16, 17, 20, 21, 22, 23, 24, 25})
        ui->table->setColumnHidden(c, true);
    ui->table->setColumnHidden(ClosureCol::SaldoP, !advancedOvertime);
    ui->table->setColumnHidden(ClosureCol::SaldoC, !advancedOvertime);
    ui->table->resizeColumnsToContents();
    QItemSelection rows;
    int currentAt = -1;
    // Looks the remembered people up by uid in the new row order. With nobody selected and no
    // current person the loop is not entered at all.
    for (int r = 0; r < proxyModel->rowCount() && (!selected.isEmpty() || current); ++r) {
        const uint uid = proxyModel->index(r, ClosureCol::Uid).data(Qt::EditRole).toUInt();
        if (selected.contains(uid))
            rows.select(proxyModel->index(r, 0), proxyModel->index(r, 0));
        if (uid == current && current)
            currentAt = r;
    }
    // The current person is no longer listed, for example after a change of the filter: the row at
    // the same position becomes current instead. If the list has become shorter than that, no row
    // is made current here.
    if (currentAt < 0 && currentRow >= 0 && currentRow < proxyModel->rowCount())
        currentAt = currentRow;
    if (!rows.isEmpty()) {
        QItemSelectionModel *selection = ui->table->selectionModel();
        // NoUpdate moves the current row without touching the selection, which is set as a whole
        // in the next step. The move itself reaches selectRow() through the signal, so
        // `currentRow` and `currentUid` follow. The Rows flag then widens the single cells
        // collected above to full rows.
        if (currentAt >= 0)
            selection->setCurrentIndex(proxyModel->index(currentAt, 0), QItemSelectionModel::NoUpdate);
        selection->select(rows, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    } else if (currentAt >= 0) {
        ui->table->setCurrentIndex(proxyModel->index(currentAt, 0));
    }
}

void FormDochUzavierka::selectRow(const QModelIndex &index)
{
    // The one place that ties the current row of the table to the members: -1 and 0 mean nobody.
    // The number is a row of the proxy, so it is only good until the next sorting, filtering or
    // reload; the uid is what survives these.
    currentRow = index.isValid() ? index.row() : -1;
    currentUid = currentRow >= 0 ? proxyModel->index(currentRow, ClosureCol::Uid).data().toUInt() : 0;
    ui->butPrint->setEnabled(currentRow >= 0);
    ui->butSet->setEnabled(currentRow >= 0 && closureLevel != 0);
    if (currentRow >= 0 && attenModel) {
        // An open bound (0) stays open.
        const auto dayOf = [this](int col) {
            const uint ts = proxyModel->index(currentRow, col).data(Qt::EditRole).toUInt();
            return ts ? tsDayStart(ts) : 0u;
        };
        attenModel->setWorePeriod(dayOf(ClosureCol::Begin), dayOf(ClosureCol::End));
    }
}

void FormDochUzavierka::onFilterChanged()
{
    if (!proxyModel)
        return;
    WaitCursor cursor;
    // Index 0 is the entry for any department and -1 an empty list; both switch the department
    // filter off. The inversion is dropped as well, since "everyone except any department" would
    // have no sense.
    if (ui->comboDepart->currentIndex() < 1) {
        proxyModel->departFilter = 0;
        proxyModel->departInvert = false;
    } else {
        proxyModel->departFilter = depModel->index(ui->comboDepart->currentIndex(), 0).data().toUInt();
        proxyModel->departInvert = ui->cbDepartInvert->isChecked();
        if (Tarvo::debugLevel() > 0)
            qDebug("curDid: %u", proxyModel->departFilter);
    }
    // The position in the list is itself the filter value that the proxy tests. Department and
    // state are filtered in the proxy alone, so no query is made here, unlike a change of month,
    // branch or group.
    proxyModel->stateFilter = ui->comboTyp->currentIndex();
    proxyModel->applyFilter();
    ui->butResetFilter->setEnabled(true);
    saveFilter();
}

void FormDochUzavierka::groupFilterChanged(uint gid)
{
    curGid = gid;
    // The group is part of what the model loads, so setting it has to be followed by a reload;
    // saving comes last so that the stored row is that of the new list.
    closureModel->setGroup(curGid);
    refreshData();
    saveFilter();
    if (curGid != 0)
        ui->butResetFilter->setEnabled(true);
}

void FormDochUzavierka::branchChanged(uint bid)
{
    // A signal for the branch already shown costs no reload.
    if (bid == curBid)
        return;
    curBid = bid;
    closureModel->setBranch(curBid);
    refreshData();
    saveFilter();
    if (curBid != 0)
        ui->butResetFilter->setEnabled(true);
}

void FormDochUzavierka::saveFilter()
{
    const int dep = ui->comboDepart->currentIndex();
    // The department is stored by its id, which stays right when the department list changes; 0
    // stands for any. Month, state and row are stored as positions and are therefore checked or
    // clamped when init() restores them.
    savedFilter.insert(QStringLiteral("depart"), dep > 0 && depModel ? depModel->index(dep, 0).data().toUInt() : 0u);
    savedFilter.insert(QStringLiteral("departInvert"), ui->cbDepartInvert->isChecked());
    savedFilter.insert(QStringLiteral("month"), ui->comboMonth->currentIndex());
    savedFilter.insert(QStringLiteral("type"), ui->comboTyp->currentIndex());
    savedFilter.insert(QStringLiteral("group"), curGid);
    savedFilter.insert(QStringLiteral("row"), ui->table->currentIndex().row());
    savedFilter.insert(QStringLiteral("branch"), curBid);
    emit filterChanged(Module, savedFilter);
}

void FormDochUzavierka::resetFilter()
{
    WaitCursor cursor;
    filterWidget->resetFilter(false);
    ui->comboMonth->setCurrentIndex(0);
    ui->comboDepart->setCurrentIndex(0);
    ui->comboTyp->setCurrentIndex(0);
    ui->cbDepartInvert->setChecked(false);
    proxyModel->departFilter = 0;
    proxyModel->departInvert = false;
    proxyModel->stateFilter = 0;
    proxyModel->applyFilter();
    // The filter is cleared only after the controls have been set back. Each control that really
    // changes fires its signal, and the slots behind it fill `savedFilter` again and enable the
    // reset button; done earlier, the clearing and the disabling of the button would be undone.
    savedFilter.clear();
    emit filterChanged(Module, savedFilter);
    ui->butResetFilter->setEnabled(false);
    QCoreApplication::processEvents();
    curBid = 0;
    curGid = 0;
    closureModel->resetFilter(true);
}

void FormDochUzavierka::restrictGUI()
{
    // Runs in the constructor, before the closure level is known. init() sets the same button once
    // more with the stricter rule that also asks for level 3.
    ui->butBulkResetSaldo->setEnabled(monthCalculator != nullptr);
    if (curAdmin.status < 2) {
        ui->butCheck->hide();
        ui->butFinalize->hide();
        ui->butUnfinalize->hide();
        ui->butBulkResetSaldo->hide();
    }
    // Writing commands belong to administrators with full access in the normal mode; a tool tip
    // says why they are greyed.
    const bool write = ClosureStates::mayWrite();
    const QString why = write ? QString()
                        : curAdmin.status < 2 ? tr("Máte len právo na čítanie: uzávierku nemôžete meniť.")
                                              : tr("Program beží v núdzovom režime - zmeny nie je možné uložiť.");
    for (QWidget *w : {static_cast<QWidget *>(ui->groupBox_2), static_cast<QWidget *>(ui->butExport),
                       static_cast<QWidget *>(ui->butSetting), static_cast<QWidget *>(ui->butSettingSumInt),
                       static_cast<QWidget *>(ui->butSettingSumRepMN)}) {
        w->setEnabled(write);
        // The reason is added below an existing tool tip rather than replacing it, and the test
        // with contains() keeps it from being added twice when the method runs again.
        if (!write && !w->toolTip().contains(why))
            w->setToolTip(w->toolTip().isEmpty() ? why : w->toolTip() + QStringLiteral("\n\n") + why);
    }
    ui->editDiffLimit->setReadOnly(!write);
}

void FormDochUzavierka::gotoPamSettings()
{
    emit gotoGUI(GuiSettingsState, QVariantMap{{QStringLiteral("pageNo"), 3}});
}

void FormDochUzavierka::on_table_doubleClicked(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    const QVariantMap filter{
        {QStringLiteral("person"), proxyModel->index(index.row(), ClosureCol::Uid).data(Qt::EditRole).toUInt()},
        {QStringLiteral("month"), ui->comboMonth->currentText()},
        {QStringLiteral("day"), -1}};
    emit gotoGUI(GuiMonthlyOverviewState, filter);
}

// textEdited is emitted for typing only, not for setText(), so showing the stored limit in init()
// does not write it back.
void FormDochUzavierka::on_editDiffLimit_textEdited(const QString &text)
{
    // Every edit is stored at once; a text that does not parse is 0.
    if (!ClosureStates::mayWrite() || !closureModel)
        return;
    WaitCursor cursor;
    // A negative text ("-1:00") wrapped round as uint to a limit of some 136 years.
    const int limit = qMax(0, timeStringToSecs(text));
    closureModel->setSaldoLimit(uint(limit));
    GlobalSettings::variableSet(QStringLiteral("closureSaldoLimit"), uint(limit));
}

QList<ClosureRow> FormDochUzavierka::selectedClosureRows() const
{
    QList<ClosureRow> rows;
    // Without the proxy the table has no selection model yet, and the loop below would go through
    // a null pointer.
    if (!proxyModel)
        return rows;
    // The edit role returns the raw values behind the formatted texts, such as seconds for the
    // balance, which the callers calculate with. The rows are copied out by value, so a reload
    // afterwards cannot change what a caller is working on.
    const auto value = [this](int row, int col) { return proxyModel->index(row, col).data(Qt::EditRole); };
    for (const QModelIndex &i : ui->table->selectionModel()->selectedRows(0)) {
        const int r = i.row();
        ClosureRow row;
        row.uid = value(r, ClosureCol::Uid).toUInt();
        row.id = value(r, ClosureCol::Id).toUInt();
        row.pid = value(r, ClosureCol::Pid).toString();
        row.person = value(r, ClosureCol::Person).toString();
        row.locks = value(r, ClosureCol::Locks).toUInt();
        row.days = value(r, ClosureCol::Days).toUInt();
        row.refFond = value(r, ClosureCol::RefFond).toUInt();
        row.fond = value(r, ClosureCol::Fond).toUInt();
        row.saldo = value(r, ClosureCol::Saldo).toInt();
        row.oks = value(r, ClosureCol::Oks).toUInt();
        row.checks = value(r, ClosureCol::Checks).toUInt();
        rows << row;
    }
    return rows;
}

bool FormDochUzavierka::checkWriteRight(const QString &title)
{
    if (ClosureStates::mayWrite())
        return true;
    UiServices::warning(this, title, tr("Na túto operáciu nemáte oprávnenie."));
    return false;
}

void FormDochUzavierka::on_butSet_clicked()
{
    const QString title = tr("Tarvo - %1").arg(ui->butFinalize->text());
    if (!closureModel || !checkWriteRight(title))
        return;
    ClosureStateChanger::Request r;
    r.rows = selectedClosureRows();
    // The position in the list is the target state, since init() has cut the entries above the
    // administrator's level. With no entry chosen the index is -1, which is raised to 0.
    r.target = qMax(0, ui->comboClosureType->currentIndex());
    r.level = closureLevel;
    r.settings = m_settings;
    r.monthBegin = m_monthBegin;
    r.monthEnd = m_monthEnd;
    r.adminId = curAdmin.aid;
    r.comboText = ui->comboClosureType->currentText();
    r.title = title;
    ClosureStateChanger changer;
    const auto result = changer.run(this, r);
    // A failed run reloads too, so that the list shows what the database holds afterwards and not
    // what it held before. The other results leave the list alone.
    if (result == ClosureStateChanger::Changed || result == ClosureStateChanger::Failed)
        refreshData();
}

void FormDochUzavierka::on_butBulkResetSaldo_clicked()
{
    const QString title = tr("Tarvo - %1").arg(ui->butBulkResetSaldo->text());
    const QList<ClosureRow> rows = selectedClosureRows();
    if (rows.isEmpty() || !checkWriteRight(title))
        return;
    QStringList ids, names;
    for (const ClosureRow &row : rows) {
        // Skips people with nothing to reset, with a negative balance unless the settings allow
        // it, and with fewer accepted days than days. The test for zero days also protects the
        // division in the next step.
        if (row.saldo == 0 || (row.saldo < 0 && !m_settings.bulkResetNegativeSaldo) || row.days > row.oks
            || row.days == 0)
            continue;
        // The locks spread over the days, rounded up. For 20 days, 20 locks give state 1, 21 locks
        // give 1 + 1 = 2 and 40 locks give exactly 2. A month that is even partly closed higher
        // counts as the higher state, and people above the administrator's level are left out.
        const uint state = row.locks / row.days + (row.locks % row.days ? 1 : 0);
        if (state > closureLevel)
            continue;
        ids << QString::number(row.uid);
        names << QStringLiteral("[%1] %2").arg(row.id).arg(row.person);
    }
    if (Tarvo::debugLevel() >= 2)
        qDebug("ids count: %d", int(ids.size()));
    if (ids.isEmpty()) {
        UiServices::warning(this, title, tr("Označeným zamestnancom nie je možné vynulovať saldo!"));
        return;
    }
    // Logged before the question is asked, so the entries also appear for a reset that the user
    // then declines.
    qInfo("IDS for reset: %s", qPrintable(ids.join(QLatin1Char(','))));
    qInfo("Employees for reset: %s", qPrintable(names.join(QStringLiteral(", "))));
    QString question;
    // One person is named in the sentence and up to ten are listed line by line; above that only
    // the number is shown, so that the box still fits on the screen.
    if (ids.size() == 1)
        question = tr("Naozaj si prajete vynulovať saldo zamestnancovi %1?").arg(names.first());
    else if (ids.size() <= 10)
        question = tr("Naozaj si prajete vynulovať saldo %1 zamestnancom?\n\n%2").arg(ids.size()).arg(names.join(QLatin1Char('\n')));
    else
        question = tr("Naozaj si prajete vynulovať saldo %1 zamestnancom?").arg(ids.size());
    if (!UiServices::askYesNo(this, title, question))
        return;
    // The inner block ends the wait cursor before a message box can open, as the user has to
    // answer it with a normal pointer. The same shape is used for the other long steps of this
    // form.
    bool ok;
    {
        WaitCursor cursor;
        ok = makeBulkResetSaldo(ids);
    }
    if (!ok)
        UiServices::warning(this, title, tr("Prepočítanie mesačných výsledkov zlyhalo!"));
    else
        refreshData();
}

void FormDochUzavierka::on_butSetting_clicked()
{
    if (!ClosureStates::mayWrite())
        return;
    auto *dialog = new DialogAttSheet(this);
    dialog->setModal(true);
    dialog->exec();
    dialog->deleteLater();
}

void FormDochUzavierka::notAvailable(const QString &title)
{
    UiServices::information(this, title, tr("Táto funkcia nie je v tejto verzii dostupná."));
}

void FormDochUzavierka::on_butSettingSumInt_clicked()
{
    if (!checkWriteRight(tr("Sumár prerušení")))
        return;
    auto *dialog = new DialogSumInt(this);
    dialog->exec();
    dialog->deleteLater();
}
void FormDochUzavierka::on_butPrint_clicked()
{
    on_butPrintAll_clicked();
}

// The closure state is set with comboClosureType and butSet; these two buttons stay hidden and
// start no command.
void FormDochUzavierka::on_butFinalize_clicked()
{
    if (Tarvo::debugLevel() > 1)
        qDebug("FormDochUzavierka::on_butFinalize_clicked() - the state is set with butSet");
}

void FormDochUzavierka::on_butUnfinalize_clicked()
{
    if (Tarvo::debugLevel() > 1)
        qDebug("FormDochUzavierka::on_butUnfinalize_clicked() - the state is set with butSet");
}

// The actions' column as wide as its contents (in the program's style and language), with room
// for its scroll bar.
bool FormDochUzavierka::eventFilter(QObject *watched, QEvent *event)
{
    // The panel asks for a new layout when its contents change, for example after a change of
    // language, and that is when the width is measured again. Setting the minimum width only if it
    // differs matters: setting it can cause another layout, and the comparison is what ends the
    // chain.
    if (watched == ui->rightPanel && (event->type() == QEvent::LayoutRequest || event->type() == QEvent::Show)) {
        // The buttons' preferred widths: a minimum width set in the form would cut a longer text.
        const int width = ui->rightPanel->sizeHint().width() + ui->rightScroll->verticalScrollBar()->sizeHint().width()
                          + 2 * ui->rightScroll->frameWidth();
        if (ui->rightScroll->minimumWidth() != width)
            ui->rightScroll->setMinimumWidth(width);
    }
    // The legend shows all its entries, on more lines where the list is narrow.
    if (watched == ui->colorsList && colorsModel && (event->type() == QEvent::Resize || event->type() == QEvent::Show)) {
        // Fixing the height resizes the list, which brings the event back here; the second time
        // the height is already right and nothing is set. setFixedHeight() sets minimum and
        // maximum alike, so comparing the maximum is enough.
        const int height = wrappedListHeight(ui->colorsList);
        if (ui->colorsList->maximumHeight() != height)
            ui->colorsList->setFixedHeight(height);
    }
    return QWidget::eventFilter(watched, event);
}

void FormDochUzavierka::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        if (closureModel)
            closureModel->retranslate();
        // What the form wrote itself: the legend, the special reports and the "any" department.
        retranslateLegend();
        for (int i = 0; i < specialReportActions.size() && i < int(std::size(SpecialReportTexts)); ++i)
            specialReportActions.at(i)->setText(tr(SpecialReportTexts[i]));
        if (depModel) {
            // Refreshing the department model can move the combo box off its entry. With the
            // signals blocked, neither that nor the restoring of the row runs onFilterChanged(),
            // which would filter the list again and store the filter.
            const QSignalBlocker block(ui->comboDepart);
            const int row = ui->comboDepart->currentIndex();
            depModel->refresh();
            ui->comboDepart->setCurrentIndex(row);
        }
        // The columns as wide as their new headings, as a refresh sizes them.
        if (closureModel)
            ui->table->resizeColumnsToContents();
    }
    QWidget::changeEvent(event);
}

void FormDochUzavierka::retranslateLegend()
{
    if (!colorsModel)
        return;
    // Only the first entry has two wordings, chosen by the closure settings. The second bound
    // protects the text table in case the model had more rows than it.
    for (int r = 0; r < colorsModel->rowCount() && r < int(std::size(LegendEntries)); ++r)
        colorsModel->item(r)->setText(r == 0 && m_settings.noCloseAbsence ? tr("Neuzavreté dni / záporné saldo")
                                                                          : tr(LegendEntries[r].text));
    // A longer text can need another line, so the height is measured again. A list not yet visible
    // has no final width; for it the event filter does this when it is shown.
    if (ui->colorsList->model() == colorsModel && ui->colorsList->isVisible())
        ui->colorsList->setFixedHeight(wrappedListHeight(ui->colorsList));
}

void FormDochUzavierka::closeEvent(QCloseEvent *event)
{
    QApplication::restoreOverrideCursor();
    QWidget::closeEvent(event);
}

bool FormDochUzavierka::makeBulkResetSaldo(const QStringList &ids)
{
    return SaldoReset::run(ids, m_monthEnd, m_monthKey, monthCalculator, curAdmin.aid, closureLevel);
}

void FormDochUzavierka::on_butExport_clicked()
{
    const QString title = tr("Export do PaM");
    if (!checkWriteRight(title))
        return;
    // There are two ways out of the program for payroll data: the built-in route, a callable that
    // may be empty and then only gives a message, and the export through PamExportRun. The
    // built-in one takes just the bounds of the month, the other also the month key.
    if (!useNewPamExports) {
        if (!builtinPam) {
            UiServices::critical(this, title, tr("Tento modul nie je v tejto verzii programu Tarvo dostupný."));
            return;
        }
        builtinPam(GlobalSettings::variableGet(QStringLiteral("companyName")).toString(), int(m_monthBegin),
                   int(m_monthEnd));
        return;
    }
    const QDate month = QDate::fromString(ui->comboMonth->currentText(), QStringLiteral("MM / yyyy"));
    PamExportRun::Month m;
    m.beginDay = m_monthBegin;
    m.endDay = m_monthEnd;
    // The key comes from the month list, for example 202403, and falls back to the one from the
    // last reload when the text is no month.
    m.month = month.isValid() ? month.year() * 100 + month.month() : m_monthKey;
    PamExportRun::run(this, pamPluginsPath, m, GlobalSettings::variableGet(QStringLiteral("companyName")).toString());
}

void FormDochUzavierka::specialReport_overviewAbsentPerDay()
{
    // sender() names the menu action only while the slot is being called by its signal. A direct
    // call finds none and is refused here, since the title of the dialogs is taken from the
    // action.
    auto *action = qobject_cast<QAction *>(sender());
    if (!action) {
        qCritical("FormDochUzavierka::specialReport_overviewAbsentPerDay() - sender is NOT a QAction!");
        UiServices::critical(this, windowTitle(), tr("Interná chyba!"));
        return;
    }
    const QString title = action->text();
    const QString fileName = UiServices::instance()->getSaveFileName(
        this, tr("%1 - zadajte názov súboru pre export").arg(title),
        AbsencesPerDay::defaultFileName(m_monthBegin, exportUseXLSX), tr("XLS (*.xls *.xlsx);;Všetky súbory (*)"));
    if (fileName.isEmpty()) {
        qCritical("%s", qPrintable(tr("Neplatné meno súboru!")));
        UiServices::critical(this, title, tr("Neplatné meno súboru!"));
        return;
    }
    int rows;
    {
        WaitCursor cursor;
        rows = AbsencesPerDay::write(fileName, m_monthBegin, m_monthEnd, exportUseXLSX, curAdmin.aid);
    }
    // The result has three meanings: -1 is a failed query, another negative number a file that
    // could not be written, and 0 or more the number of exported records. Zero records is thus a
    // success.
    if (rows == -1)
        UiServices::critical(this, title, tr("Načítanie údajov z databázy zlyhalo!"));
    else if (rows < 0)
        UiServices::critical(this, title,
                             tr("Export '%1' zlyhal! \nSkontrolujte, či súbor '%2' nie je používaný inou aplikáciou.")
                                 .arg(title, fileName));
    else
        UiServices::information(this, title,
                                tr("Export '%1' prebehol úspešne, vyexportovaných záznamov: %2. \n ").arg(title).arg(rows));
}

int FormDochUzavierka::loadPrintDataSumInt()
{
    QList<SumInterrupts::Person> people;
    // Takes the rows as the proxy shows them, so the report follows the filter and the sorting on
    // the screen; the selection plays no part. Before the proxy exists the list stays empty.
    for (int r = 0; proxyModel && r < proxyModel->rowCount(); ++r)
        people.append({proxyModel->index(r, ClosureCol::Uid).data().toUInt(),
                       proxyModel->index(r, ClosureCol::Pid).data().toString(),
                       proxyModel->index(r, ClosureCol::Person).data().toString()});
    m_sumInt.month = ui->comboMonth->currentText();
    m_sumInt.group = filterWidget->activeGroupText();
    m_sumInt.company = GlobalSettings::variableGet(QStringLiteral("companyName")).toString();
    return m_sumInt.load(people, m_monthBegin, m_monthEnd);
}

void FormDochUzavierka::rptSumInt_SetValue(int recNo, const QString &parName, QVariant &parVal, int page)
{
    m_sumInt.value(recNo, parName, parVal, page);
}

void FormDochUzavierka::doSumIntXls(const QString &fileName)
{
    const QString title = tr("Tarvo - Export mesačného sumáru");
    bool ok;
    {
        WaitCursor cursor;
        loadPrintDataSumInt();
        ok = m_sumInt.writeWorkbook(fileName, exportUseXLSX);
    }
    if (ok)
        UiServices::information(this, title, tr("Export mesačného sumáru prebehol úspešne. \n%1").arg(QString()));
    else
        workbookWriteFailed(title, fileName, false);
}

void FormDochUzavierka::on_butSumInt_clicked()
{
    // A card print's data does not stay in memory; the list and month are read anew.
    m_card->clear();
    refreshData();
    // processEvents() lets clicks through while the report is being made, so the button is
    // disabled first to keep a second run from starting inside this one. finish() enables it again
    // and clears the status line, which is why each way out below goes through it.
    ui->butSumInt->setEnabled(false);
    QCoreApplication::processEvents();
    const auto finish = [this]() {
        emit showStatusMessage(QString(), 0);
        ui->butSumInt->setEnabled(true);
    };
    const QString month = QDateTime::fromSecsSinceEpoch(m_monthBegin).toString(QStringLiteral("MMyyyy"));
    QString pdf;
    if (ui->actionPrintToPDF->isChecked()) {
        pdf = UiServices::instance()->getSaveFileName(this, tr("Vytlačiť zostavu do súboru"),
                                                      QStringLiteral("month_inters_sum.pdf"),
                                                      tr("PDF (*.pdf);;Všetky súbory (*)"));
        if (pdf.isEmpty())
            return finish();
    }
    // The output actions exclude one another, so a PDF name and a workbook name are never asked
    // for in the same run. The workbook needs no report template and leaves before the engine is
    // created.
    if (ui->actionExportToXLS->isChecked()) {
        const QString fileName = UiServices::instance()->getSaveFileName(
            this, tr("Exportovať zostavu do súboru XLS/XLSX"),
            tr("SumarPreruseni_%1").arg(month) + (exportUseXLSX ? QStringLiteral(".xlsx") : QStringLiteral(".xls")),
            tr("XLS (*.xls *.xlsx);;Všetky súbory (*)"));
        if (fileName.isEmpty())
            return finish();
        doSumIntXls(fileName);
        return finish();
    }
    const QString templ = QStringLiteral(":/reports/monthsumint.xml");
    RptEngine engine(this);  // the form parents its preview and file dialogs
    // This first load tells whether the template can be loaded at all, before any time is spent on
    // the data. loadAndLayout() then loads it again without its data source.
    if (!engine.loadReport(templ)) {
        UiServices::critical(this, tr("Tlač"), tr("Tlačová zostava nebola nájdená!"));
        return finish();
    }
    if (!loadAndLayout(engine, &FormDochUzavierka::loadPrintDataSumInt, &FormDochUzavierka::rptSumInt_SetValue, templ))
        return finish();
    emit showStatusMessage(tr("Zobrazujem tlačovú zostavu.."), 0);
    // An empty `pdf` means that neither file was chosen, and the report opens as a preview.
    const Output out = printReport(engine, pdf);
    if (out == Output::Failed)
        UiServices::critical(this, tr("Tlač"), tr("Vytvorenie tlačovej zostavy zlyhalo!"));
    else if (out == Output::Done && !pdf.isEmpty())
        openPdf(this, tr("Tlač"), pdf);
    finish();
}

int FormDochUzavierka::loadPrintDataVouchers()
{
    QList<Vouchers::Person> people;
    const auto person = [this](int row) {
        return Vouchers::Person{proxyModel->index(row, ClosureCol::Uid).data(Qt::EditRole).toUInt(),
                                proxyModel->index(row, ClosureCol::Pid).data().toInt(),
                                proxyModel->index(row, ClosureCol::Person).data().toString(),
                                proxyModel->index(row, ClosureCol::Vouchers).data(Qt::EditRole).toDouble()};
    };
    // The selected people are printed, or the whole filtered list when nobody is selected. The
    // loop further down repeats the test for an empty selection in its condition, so only one of
    // the two loops adds anyone.
    const QModelIndexList selected = ui->table->selectionModel() ? ui->table->selectionModel()->selectedRows(0)
                                                                 : QModelIndexList();
    // Held as persistent indexes: the events run between the rows may move them.
    const QList<QPersistentModelIndex> rows(selected.cbegin(), selected.cend());
    for (const QPersistentModelIndex &index : rows) {
        if (!index.isValid())
            continue;
        people.append(person(index.row()));
        // The selected rows are walked: the last one stays the current one.
        currentRow = index.row();
        currentUid = people.last().uid;
        // A long selection keeps the form responsive; the button stays disabled meanwhile.
        QCoreApplication::processEvents();
    }
    for (int r = 0; selected.isEmpty() && proxyModel && r < proxyModel->rowCount(); ++r)
        people.append(person(r));
    m_vouchers.month = ui->comboMonth->currentText();
    m_vouchers.group = filterWidget->activeGroupText();
    m_vouchers.company = GlobalSettings::variableGet(QStringLiteral("companyName")).toString();
    return m_vouchers.load(people);
}

void FormDochUzavierka::rptVouchers_SetValue(int recNo, const QString &parName, QVariant &parVal, int page)
{
    m_vouchers.value(recNo, parName, parVal, page);
}

void FormDochUzavierka::doVouchersXls(const QString &fileName)
{
    const QString title = tr("Tarvo - Export stravných jednotiek");
    bool ok;
    {
        WaitCursor cursor;
        loadPrintDataVouchers();
        ok = m_vouchers.writeWorkbook(fileName, exportUseXLSX);
    }
    if (ok)
        UiServices::information(this, title, tr("Export stravných jednotiek prebehol úspešne. \n%1").arg(QString()));
    else
        workbookWriteFailed(title, fileName, false);
}

void FormDochUzavierka::on_butVouchers_clicked()
{
    m_vouchers.clear();
    ui->butVouchers->setEnabled(false);
    QCoreApplication::processEvents();
    const QString month = QDateTime::fromSecsSinceEpoch(m_monthBegin).toString(QStringLiteral("MMyyyy"));
    const auto finish = [this]() {
        emit showStatusMessage(QString(), 0);
        ui->butVouchers->setEnabled(true);
    };
    if (ui->actionExportToXLS->isChecked()) {
        const QString fileName = UiServices::instance()->getSaveFileName(
            this, tr("Vytlačiť zostavu do súboru"),
            tr("StravneJednotky_%1").arg(month) + (exportUseXLSX ? QStringLiteral(".xlsx") : QStringLiteral(".xls")),
            tr("XLS (*.xls *.xlsx);;Všetky súbory (*)"));
        if (!fileName.isEmpty())
            doVouchersXls(fileName);
        return finish();
    }
    QString pdf;
    if (ui->actionPrintToPDF->isChecked()) {
        pdf = UiServices::instance()->getSaveFileName(this, tr("Vytlačiť zostavy do súboru"),
                                                      tr("StravneJednotky_%1").arg(month) + QStringLiteral(".pdf"),
                                                      tr("PDF (*.pdf);;Všetky súbory (*)"));
        if (pdf.isEmpty())
            return finish();
    }
    RptEngine engine(this);
    int count;
    {
        WaitCursor cursor;
        // The data is loaded before the template is checked. The count covers the people selected,
        // or all listed rows without a selection, and becomes the number of records the engine is
        // told.
        count = loadPrintDataVouchers();
    }
    if (!engine.loadReport(QStringLiteral(":/reports/vouchers.xml"))) {
        UiServices::critical(this, tr("Tlač"), tr("Tlačová zostava nebola nájdená!"));
        return finish();
    }
    // All data come from the form: the template once more, without a data source of its own.
    QDomDocument doc = withoutDataSource(QStringLiteral(":/reports/vouchers.xml"), QStringLiteral("Report"));
    if (doc.documentElement().isNull() || !engine.loadReport(doc)) {
        UiServices::critical(this, tr("Tlač"), tr("Vytvorenie tlačovej zostavy zlyhalo!"));
        // Does not go through finish(), which would clear the status line at once: the message is
        // meant to stay for 30 seconds, so only the button is set back.
        emit showStatusMessage(tr("Vytvorenie tlačovej zostavy zlyhalo!"), 30000);
        ui->butVouchers->setEnabled(true);
        return;
    }
    feedReport(engine, &FormDochUzavierka::rptVouchers_SetValue, count);
    emit showStatusMessage(tr("Vytváram tlačovú zostavu, čakajte prosím..."), 0);
    const Output out = printReport(engine, pdf);
    if (out == Output::Failed)
        UiServices::critical(this, tr("Tlač"), tr("Vytvorenie tlačovej zostavy zlyhalo!"));
    else if (out == Output::Done && !pdf.isEmpty())
        openPdf(this, tr("Tlač"), pdf);
    finish();
}

void FormDochUzavierka::initFakeAtten()
{
    // Without a month calculator `fakeAtten` stays null, and the callers test for that after the
    // call. They call this only while it is null, so the object is created once.
    if (!monthCalculator) {
        qWarning("FormDochUzavierka::initFakeAtten() - FakeAtten NOT initialized!");
        return;
    }
    fakeAtten = new FakeAtten(this);
    fakeAtten->setFreeDaysInWeek(uchar(GlobalSettings::variableGet(QStringLiteral("freeRefDays"), 96).toUInt()), true);
}

AttenCard::Person FormDochUzavierka::cardPerson(int row) const
{
    AttenCard::Person p;
    // The display role is the default for texts; ids and dates are read through the edit role,
    // where they are still numbers.
    const auto cell = [this, row](int col, int role = Qt::DisplayRole) { return proxyModel->index(row, col).data(role); };
    p.uid = cell(ClosureCol::Uid, Qt::EditRole).toUInt();
    p.pid = cell(ClosureCol::Pid, Qt::EditRole).toUInt();
    p.fullName = cell(ClosureCol::FullName).toString();
    p.group = cell(ClosureCol::Group).toString();
    p.begin = cell(ClosureCol::Begin, Qt::EditRole).toUInt();
    p.end = cell(ClosureCol::End, Qt::EditRole).toUInt();
    return p;
}

QString FormDochUzavierka::noRecalculationText()
{
    return tr("Prepočet dochádzky s limitom nadčasov sa nepodaril, "
              "zostava nebola vytvorená!");
}

int FormDochUzavierka::loadPrintData(bool useNoOvertime)
{
    if (Tarvo::debugLevel())
        qDebug("FormDochUzavierka::loadPrintData(useNoOvertime: %s)", useNoOvertime ? "true" : "false");
    // A card without data still takes its place, so each later card keeps its own lists.
    const auto emptyCard = [this]() {
        m_card->interRows.clear();
        m_card->fundRows.clear();
        m_card->dayLists.append(QList<QVariantMap>());
        m_card->sumsList.append(QVariantMap());
        return 0;
    };
    // A print without overtime needs the recalculated attendance. If it cannot be set up, the card
    // is left empty rather than filled with the real hours, which would show the overtime that the
    // user asked to leave out.
    if (useNoOvertime && !fakeAtten)
        initFakeAtten();
    if (useNoOvertime && !fakeAtten) {
        qWarning("FormDochUzavierka::loadPrintData()  - FakeAtten not initialized, data NOT loaded!");
        return emptyCard();
    }
    if (!proxyModel || currentRow < 0 || currentRow >= proxyModel->rowCount())
        return emptyCard();
    AttenCard::Person person = cardPerson(currentRow);
    if (currentUid)
        person.uid = currentUid;
    const int n = m_card->load(person, m_monthKey, m_monthBegin, m_monthEnd, useNoOvertime ? fakeAtten : nullptr);
    // A negative result is a failed load. It is replaced by the empty card, so the lists of days
    // and sums still grow by one entry for this person.
    return n < 0 ? emptyCard() : n;
}

int FormDochUzavierka::loadPrintData()
{
    return loadPrintData(false);
}

void FormDochUzavierka::rptAttenCard_SetValue(int recNo, const QString &parName, QVariant &parVal, int page)
{
    // `m_cardPages` is set only while the card run is rendering. A late question, or one for a
    // page past the last card, leaves the value as it came.
    if (!m_cardPages || page >= m_cardPages->pageCount())
        return;
    // The engine asks for many values per page, but a page is reported once. It counts as new if
    // it lies beyond the last one reported or if the count starts again at 0: questions for pages
    // 0, 0, 1, 1, 0 report 0, 1 and 0. Going back to an earlier page other than the first is not
    // reported.
    if (page != lastValuePage && (page == 0 || page > lastValuePage)) {
        lastValuePage = page;
        reportNewPage(page);
    }
    m_cardPages->value(recNo, parName, parVal, page);
}

void FormDochUzavierka::reportNewPage(int page)
{
    if (Tarvo::debugLevel())
        qDebug("FormDochUzavierka::reportNewPage(%i)", page);
    if (!progressDialog)
        return;
    progressDialog->setValue(page + 1);
    // A PDF drawn in one pass writes each page at once; otherwise the pages are counted first.
    if (renderPasses == 1)
        progressDialog->setLabelText(tr("Vytváram PDF (strana %1), čakajte prosím...").arg(page + 1));
    else
        progressDialog->setLabelText(
            m_printToPdf ? tr("Vytváram PDF (krok %1/2, strana %2), čakajte prosím...").arg(renderStep).arg(page + 1)
                         : tr("Vytváram tlačovú zostavu (krok %1/2, strana %2), čakajte prosím..\n Po dokončení sa "
                              "zobrazí náhľad.")
                               .arg(renderStep)
                               .arg(page + 1));
    // Pages are counted from 0 and the dialog's maximum is the number of people, one page each.
    // The dialog closes when the last page of the last pass is reached, so it is gone before the
    // preview needs the screen.
    if (renderStep == renderPasses && page + 1 == progressDialog->maximum())
        progressDialog->close();
    // Drawing runs in one long call of the engine, so without this the dialog would not repaint
    // between the pages.
    QCoreApplication::processEvents();
}

void FormDochUzavierka::on_butPrintAll_clicked()
{
    if (Tarvo::debugLevel())
        qDebug("FormDochUzavierka::on_butPrintAll_clicked() - AttenCard report");
    m_card->clear();
    ui->butPrint->setEnabled(false);
    QCoreApplication::processEvents();
    const QModelIndexList rows = ui->table->selectionModel()->selectedRows(0);
    const int n = int(rows.size());
    const QString title = tr("Tlač");
    const auto finish = [this]() { ui->butPrint->setEnabled(currentRow >= 0); };
    // A current row left without a selection (Ctrl-click) prints nobody: said at once (a document
    // of no pages is no PDF, and would be told as a failed print).
    if (n == 0) {
        UiServices::warning(this, title, tr("Nikto nebol označený! \nOznačte prosím jedného alebo viacerých zamestnancov "
                                            "(Ctrl/Shift) pre tlač."));
        return finish();
    }
    // Above 1000 people the print is refused, above 200 it is only questioned: 200 starts without
    // a question, 201 asks first.
    if (n > 1000) {
        UiServices::warning(this, title, tr("Maximálny počet zamestnancov pre vygenerovanie tlačovej zostavy je 1000, "
                                            "označte menej zamestnancov!"));
        return finish();
    }
    if (n > 200
        && !UiServices::askYesNo(this, title,
                                 tr("Vytvorenie tlačovej zostavy pre viac ako 200 zamestnancov naraz môže trvať dlho a "
                                    "program Tarvo môže byť nestabilný pre nedostatok systémových zdrojov!\n\n\nNaozaj "
                                    "chcete pokračovať?")))
        return finish();
    // The target is copied before anything long begins, so changing the menu during the run cannot
    // turn a PDF into a preview halfway. With the workbook chosen on another button the cards go
    // to the preview.
    m_printToPdf = ui->actionPrintToPDF->isChecked();
    QString pdf;
    if (m_printToPdf) {
        pdf = UiServices::instance()->getSaveFileName(this, tr("Vytlačiť zostavy do súboru"),
                                                      QStringLiteral("attencard.pdf"), tr("PDF (*.pdf);;Všetky súbory (*)"));
        if (pdf.isEmpty())
            return finish();
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    RptEngine engine(this);
    if (!engine.loadReport(QStringLiteral(":/reports/attencard.xml"))) {
        // At this point neither the progress dialog nor the pause of the automatic calculation has
        // begun, so this way out takes back the cursor by hand and does not use endRun().
        QApplication::restoreOverrideCursor();
        UiServices::critical(this, title, tr("Tlačová zostava nebola nájdená!"));
        return finish();
    }
    // Switched off for the run and on again in endRun(); a way out that skipped it would leave the
    // automatic calculation paused.
    emit pauseAutoCalc(true);
    m_card->month = ui->comboMonth->currentText();
    m_card->company = attenCardBranch ? filterWidget->activeBranchText()
                                      : GlobalSettings::variableGet(QStringLiteral("companyName")).toString();
    m_card->printNote = ui->actionPrintNote->isChecked();
    m_card->advancedOvertime = advancedOvertime;
    m_card->showWta = wta && acardViewWta;
    // The closure's cards print no legend line and no fund balances.
    m_card->intersLegend.clear();
    m_card->printFunds = false;
    m_card->hidePseudoInters = hidePseudoInters;
    progressDialog = new QProgressDialog(this);
    progressDialog->setLabelText(tr("Pripravujem data pre tlačovú zostavu (zamestnanec %1/%2) ..."));
    progressDialog->setCancelButtonText(tr("zrušiť"));
    progressDialog->setRange(0, n);
    progressDialog->setWindowModality(Qt::WindowModal);
    // By default the dialog resets and hides itself when it reaches its maximum. That happens here
    // after the last person has been prepared, when the drawing is still to come, so both are
    // turned off.
    progressDialog->setAutoReset(false);
    progressDialog->setAutoClose(false);
    progressDialog->setMinimumDuration(2000);
    // Common end of the run once the dialog exists. It pops exactly one wait cursor, so a branch
    // that lifts the cursor for a message box has to push it again before calling this; otherwise
    // the cursor of someone else would be popped.
    const auto endRun = [this, &finish]() {
        m_cardPages = nullptr;
        delete progressDialog;
        progressDialog = nullptr;
        QApplication::restoreOverrideCursor();
        emit pauseAutoCalc(false);
        finish();
    };
    const bool noOvertime = ui->actionNoOvertime->isChecked();
    if (noOvertime && !fakeAtten)
        initFakeAtten();
    if (noOvertime && !fakeAtten) {
        qWarning("FormDochUzavierka::loadPrintData()  - FakeAtten not initialized, data NOT loaded!");
        QApplication::restoreOverrideCursor();
        UiServices::critical(this, title, noRecalculationText());
        QApplication::setOverrideCursor(Qt::WaitCursor);
        return endRun();
    }
    // The people are copied out before the first event can be processed. A reload or a new sorting
    // during the preparation then cannot change who is printed. The last one copied stays the
    // current person.
    QList<AttenCard::Person> people;
    for (const QModelIndex &index : rows) {
        currentRow = index.row();
        people << cardPerson(currentRow);
        currentUid = people.last().uid;
    }
    // The cards are read in batches and kept in a temporary file, the document is written page by
    // page: neither is held whole in memory.
    AttenCardPages pages(*m_card, people, m_monthKey, m_monthBegin, m_monthEnd, noOvertime ? fakeAtten : nullptr);
    // Called before each person; false stops the preparation. The cancel button is tested twice
    // because a click is only noticed when events are processed, in setValue() of a modal dialog
    // or in processEvents(). The label uses i + 1, since the people are counted from 0.
    pages.preparing = [this, n](int i) {
        progressDialog->setValue(i + 1);
        if (progressDialog->wasCanceled())
            return false;
        const QString label = tr("Pripravujem data pre tlačovú zostavu (zamestnanec %1/%2) ...").arg(i + 1).arg(n);
        emit showStatusMessage(label, 0);
        progressDialog->setLabelText(label);
        QCoreApplication::processEvents();
        return !progressDialog->wasCanceled();
    };
    const bool prepared = pages.prepareAll();
    // Cancelling also ends prepareAll() early, so this test has to come before the one for a
    // failure; in the other order a cancelled run would be told as an error.
    if (progressDialog->wasCanceled()) {
        emit showStatusMessage(tr("Vytváranie tlačovej zostavy bolo prerušené"), 10000);
        return endRun();
    }
    if (!prepared) {
        // An empty card is no print: say so and write nothing. Going on without it printed the
        // others as if every card were there.
        QApplication::restoreOverrideCursor();
        const QString failed = noOvertime ? noRecalculationText() : tr("Vytvorenie tlačovej zostavy zlyhalo!");
        UiServices::critical(this, title, failed);
        QApplication::setOverrideCursor(Qt::WaitCursor);
        emit showStatusMessage(failed, 30000);
        return endRun();
    }
    const QString building = m_printToPdf ? tr("Vytváram PDF, čakajte prosím...")
                                          : tr("Vytváram tlačovú zostavu, čakajte prosím na zobrazenie náhľadu...");
    progressDialog->setLabelText(building);
    // Drawing cannot be interrupted, so the button goes away. The bar is reset and now counts
    // pages instead of people; the range can stay, since each person has one page.
    progressDialog->setCancelButton(nullptr);
    progressDialog->reset();
    emit showStatusMessage(building, 0);
    // Assumed until the engine announces its passes. If it then says that there is just one, as
    // for a PDF drawn directly, the texts without step numbers are used.
    renderStep = 1;
    renderPasses = 2;
    QCoreApplication::processEvents();
    // From here the slots of the engine find the cards through this pointer. It refers to a local
    // object, so endRun() has to clear it before this method returns; otherwise a later print of
    // another kind would read a dead object in rpt_setDSInfo().
    m_cardPages = &pages;
    m_card->setEngine(engine);
    engine.setPageSource(&pages);
    connect(&engine, &RptEngine::passStarted, this, [this](int pass, int passes) {
        renderStep = pass;
        renderPasses = passes;
        lastValuePage = -1; // the pass's first page is reported again
    }, Qt::DirectConnection);
    // The -1 leaves `recordCount` as it is: the number of days differs from card to card and is
    // asked for page by page.
    feedReport(engine, &FormDochUzavierka::rptAttenCard_SetValue, -1);
    engine.setReportName(m_card->documentTitle());
    // The preview opens inside printReport() and must not carry the wait cursor. It is pushed once
    // more afterwards, because endRun() pops one.
    QApplication::restoreOverrideCursor();
    const Output out = printReport(engine, m_printToPdf ? pdf : QString());
    // A card that does not read back from the temporary file ends the document there; the
    // preview shows the cards before it without a word otherwise.
    if (out != Output::Done || pages.failed())
        UiServices::critical(this, windowTitle(), tr("Vygenerovanie tlačovej zostavy zlyhalo!"));
    else if (m_printToPdf)
        openPdf(this, windowTitle(), pdf);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    emit showStatusMessage(QString(), 0);
    endRun();
}

int FormDochUzavierka::loadPrintDataDailyOvertimePdf(const QVariantHash &personRec, const QDate &selDate, int selInterId)
{
    if (Tarvo::debugLevel())
        qDebug("selDate v loadPrintData.... %s", qPrintable(selDate.toString(Qt::ISODate)));
    m_order.company = GlobalSettings::variableGet(QStringLiteral("companyName")).toString();
    m_order.group = filterWidget->activeGroupText();
    m_order.currentAdmin = curAdmin.adminDisplayName();
    // An id below 0 becomes 0 before the cast, which would otherwise turn it into a huge number.
    return m_order.load(personRec, selDate, uint(qMax(0, selInterId)));
}

void FormDochUzavierka::rptSumDailyOvertimePdf_SetValue(int recNo, const QString &parName, QVariant &parVal, int page)
{
    m_order.value(recNo, parName, parVal, page);
}

void FormDochUzavierka::dailyOvertimePdfProcessing(const QList<QVariantHash> &listData, const QString &path,
                                                   const QDate &selMonth, int interID)
{
    const QString title = tr("Report do PDF");
    const QString templ = QStringLiteral(":/reports/dailyOvertimePdf.xml");
    const int n = int(listData.size());
    WaitCursor cursor;
    QProgressDialog progress(tr("Vytváram PDF súbory Denný report nadčasov."), tr("Prerušiť"), 0, n, this);
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(0);
    progress.setAutoClose(false);
    progress.setAutoReset(false);
    emit showStatusMessage(n <= 1 ? tr("Pripravujem data pre tlačovú zostavu...")
                                  : tr("Pripravujem data pre tlačové zostavy..."),
                           0);
    QStringList noRows, failed;
    // Collects the file names given out in this run, so two people with the same number do not
    // have to end up in one file.
    QSet<QString> used;
    int written = 0;
    for (int i = 0; i < n; ++i) {
        // Cancelling stops before the next person. The files written so far stay, and the messages
        // after the loop still report them.
        progress.setValue(i);
        if (progress.wasCanceled())
            break;
        const QVariantHash &person = listData.at(i);
        const QString file = OvertimeOrder::fileName(person.value(QStringLiteral("pid")).toString(), &used);
        // A new engine for each person: feedReport() connects the engine's signals to this form,
        // and on a shared engine those connections would pile up from person to person.
        RptEngine engine(this);
        if (!engine.loadReport(templ)) {
            cursor.hide();
            UiServices::critical(this, tr("Tlač"), tr("Tlačová zostava nebola nájdená!"));
            return;
        }
        const int count = loadPrintDataDailyOvertimePdf(person, selMonth, interID);
        emit showStatusMessage(tr("Vytváram tlačovú zostavu %1 ...").arg(file), 0);
        feedReport(engine, &FormDochUzavierka::rptSumDailyOvertimePdf_SetValue, count);
        QDomDocument doc = withoutDataSource(templ, QString());
        if (!engine.loadReport(doc)) {
            cursor.hide();
            UiServices::critical(this, title, tr("Vytvorenie tlačovej zostavy zlyhalo!"));
            emit showStatusMessage(tr("Vytvorenie tlačovej zostavy %1 zlyhalo! [loadReport]").arg(file), 0);
            return;
        }
        // No rows for this interruption means no file. The person's number is collected instead,
        // and one message after the loop names them together rather than stopping the run for
        // each.
        if (count < 1) {
            noRows << person.value(QStringLiteral("pid")).toString();
            continue;
        }
        const QString fullPath = QDir(path).filePath(file);
        // A file the engine could not write is named as failed, not counted as made.
        if (engine.printToPdf(fullPath, false)) {
            ++written;
            emit showStatusMessage(tr("Report %1 bol vytvorený").arg(file), 0);
        } else {
            failed << QDir::toNativeSeparators(fullPath);
        }
    }
    cursor.hide();
    if (noRows.size() == 1)
        UiServices::warning(this, title,
                            tr("Vybrané prerušenie sa nenachádza v mesačnom prehľade zamestnanca s ID %1. Nie je možné "
                               "vytvoriť report.")
                                .arg(noRows.first()));
    else if (noRows.size() > 1)
        UiServices::warning(this, title,
                            tr("Vybrané prerušenie sa nenachádza v mesačnom prehľade zamestnancov s ID %1. Nie je možné "
                               "vytvoriť reporty.")
                                .arg(noRows.join(QLatin1Char(','))));
    if (!failed.isEmpty())
        UiServices::critical(this, title,
                             tr("Zápis do súboru \"%1\" zlyhal! \nSkontrolujte, či súbor nie je používaný inou "
                                "aplikáciou.")
                                 .arg(failed.join(QStringLiteral(", "))));
    progress.setValue(n);
    if (written > 0)
        UiServices::information(this, title, tr("Vytvorenie vybraných reportov prebehlo, počet súborov: %1").arg(written));
    emit showStatusMessage(QString(), 0);
}

QAction *FormDochUzavierka::reportAction(const char *slotName)
{
    // sender() still names the menu action here, as this helper is called from within the slot
    // that the action started. `slotName` is for the log alone. A null result has already been
    // told to the user, so callers simply return.
    auto *action = qobject_cast<QAction *>(sender());
    if (!action) {
        qCritical("FormDochUzavierka::%s() - sender is NOT a QAction!", slotName);
        UiServices::critical(this, windowTitle(), tr("Interná chyba!"));
    }
    return action;
}

void FormDochUzavierka::specialReport_DailyOvertimePDF()
{
    qInfo("*** FormDochUzavierka::specialReport_DailyOvertimePDF() ***");
    QAction *action = reportAction("specialReport_DailyOvertimePDF");
    if (!action)
        return;
    const QDate month = SpecialReports::monthOf(ui->comboMonth->currentText());
    m_overtimeChoices = OvertimeOrder::interruptionChoices();
    // Dialogs are looked up by class name, so this form does not depend on their headers. An
    // unknown name gives an empty factory, which is told to the user as a function that is not
    // available.
    const SpecialReports::Factory factory = SpecialReports::dialogFactory(QStringLiteral("DialogDailyOvertimePdf"));
    if (!factory) {
        notAvailable(action->text());
        return;
    }
    QStringList names;
    QVariantList iids;
    for (const OvertimeOrder::Choice &c : m_overtimeChoices) {
        names << c.name;
        iids << c.iid;
    }
    QDialog *dialog = factory(this, QVariantMap{{QStringLiteral("names"), names},
                                                {QStringLiteral("iids"), iids},
                                                {QStringLiteral("month"), month}});
    if (!dialog)
        return;
    // The dialog's request carries the chosen interruption's iid: its list position picked another
    // interruption type once the ids had a gap.
    connect(dialog, SIGNAL(sendData(QList<QVariantHash>, QString, QDate, int)), this,
            SLOT(dailyOvertimePdfProcessing(QList<QVariantHash>, QString, QDate, int)));
    dialog->exec();
    dialog->deleteLater();
}

void FormDochUzavierka::openReportDialog(const char *slotName, const QString &dialogClass, bool firstYear)
{
    QAction *action = reportAction(slotName);
    if (!action)
        return;
    // The dialog gets a single value: the first year for the annual reports, otherwise the month
    // chosen in the list. The factory passes it on untyped, so `firstYear` has to match what the
    // dialog class expects.
    const QVariant argument = firstYear ? QVariant(SpecialReports::firstYear())
                                        : QVariant(SpecialReports::monthOf(ui->comboMonth->currentText()));
    if (dialogClass == QLatin1String("DialogAnnualWork") && Tarvo::debugLevel())
        qDebug("fromYear: %d", argument.toInt());
    const SpecialReports::Factory factory = SpecialReports::dialogFactory(dialogClass);
    if (!factory) {
        notAvailable(action->text());
        return;
    }
    if (QDialog *dialog = factory(this, argument)) {
        dialog->exec();
        dialog->deleteLater();
    }
}

void FormDochUzavierka::specialReport_DailyAtten()
{
    openReportDialog("specialReport_DailyAtten", QStringLiteral("DialogDailyAtten"), false);
}

void FormDochUzavierka::specialReport_DailyAtten2m()
{
    openReportDialog("specialReport_DailyAtten2m", QStringLiteral("DialogDailyAtten2m"), false);
}

void FormDochUzavierka::specialReport_AnnualWork()
{
    openReportDialog("specialReport_AnnualWork", QStringLiteral("DialogAnnualWork"), true);
}

void FormDochUzavierka::specialReport_AnnualOvertime()
{
    openReportDialog("specialReport_AnnualOvertime", QStringLiteral("DialogAnnualOvertime"), true);
}

void FormDochUzavierka::specialReport_MonthlyOvertime()
{
    openReportDialog("specialReport_MonthlyOvertime", QStringLiteral("DialogMonthlyOvertime"), false);
}

void FormDochUzavierka::specialReport_DailyOvertime()
{
    openReportDialog("specialReport_DailyOvertime", QStringLiteral("DialogDailyOvertime"), false);
}

void FormDochUzavierka::specialReport_MonthlyAtten()
{
    openReportDialog("specialReport_MonthlyAtten", QStringLiteral("DialogMonthlyAtten"), false);
}

void FormDochUzavierka::specialReport_MonthlyKPC()
{
    openReportDialog("specialReport_MonthlyKPC", QStringLiteral("DialogMonthlyKPC"), false);
}

void FormDochUzavierka::specialReport_attenDBDovrak()
{
    openReportDialog("specialReport_attenDBDovrak", QStringLiteral("DialogAttenDBDovrak"), false);
}

void FormDochUzavierka::specialReport_txtSumar()
{
    openReportDialog("specialReport_txtSumar", QStringLiteral("DialogTxtSumar"), false);
}

void FormDochUzavierka::specialReport_VykazMNzam()
{
    const QString title = tr("Tarvo - Výkaz mzdových nárokov");
    const QModelIndexList rows = selectedListRows();
    if (!someoneSelected(rows, title))
        return;
    const int n = int(rows.size());
    // Each person becomes a sheet, so from 26 people on the user is asked first; 25 still starts
    // without a question.
    if (n > 25
        && !UiServices::askYesNo(this, title,
                                 tr("Vybrali ste viac zamestnancov (%1), čo znamená vytvorenie zošitu XLS s počtom "
                                    "hárkov %1. \n\n\nNaozaj chcete pokračovať?")
                                     .arg(n)))
        return;
    const QString fileName =
        askWorkbookFile(specialReportActions.value(1) ? specialReportActions.at(1)->text() : title,
                        EmployeeStatement::defaultFileName(m_monthBegin, exportUseXLSX),
                        tr("XLS (*.xls *.xlsx);;Všetky súbory (*)"));
    if (fileName.isEmpty())
        return;
    const QList<uint> uids = uidsOf(rows);
    // The last selected person stays the current one.
    currentRow = rows.last().row();
    // uidsOf() keeps the order of the rows, so the last uid belongs to the last row set just
    // above. The list is not empty, as someoneSelected() has made sure.
    currentUid = uids.last();
    bool ok;
    {
        WaitCursor cursor;
        // The callback tells two things apart by `k`: from 1 up it is the person being prepared,
        // and 0 comes once before the file is saved.
        ok = EmployeeStatement::write(fileName, uids, m_monthBegin, m_monthEnd, exportUseXLSX, [this](int k, int count) {
            emit showStatusMessage(k > 0 ? tr("Pripravujem data pre Výkaz mzdových nárokov (zamestnanec %1/%2) ...")
                                               .arg(k)
                                               .arg(count)
                                         : tr("Vytváram súbor XLS, počet hárkov: %1").arg(count),
                                   0);
        });
    }
    reportWorkbookWritten(ok, title, fileName);
}

int FormDochUzavierka::loadPrintDataAttenSheet()
{
    QList<AttenSheet::Person> people;
    for (int r = 0; proxyModel && r < proxyModel->rowCount(); ++r) {
        // Numbers to calculate with are taken from the edit role, while the worked time is passed
        // on as the text shown in the list. The vouchers are rounded here, before the sheet gets
        // them.
        const auto cell = [this, r](int col, int role = Qt::DisplayRole) { return proxyModel->index(r, col).data(role); };
        people.append({cell(ClosureCol::Uid, Qt::EditRole).toUInt(), cell(ClosureCol::Person).toString(),
                       cell(ClosureCol::Group).toString(),
                       Vouchers::roundVouchers(cell(ClosureCol::Vouchers, Qt::EditRole).toDouble()),
                       cell(ClosureCol::Work).toString()});
    }
    m_attSheet.month = ui->comboMonth->currentText();
    m_attSheet.group = filterWidget->activeGroupText();
    m_attSheet.company = GlobalSettings::variableGet(QStringLiteral("companyName")).toString();
    m_attSheet.saldoP = attenSheetSaldoP;
    return m_attSheet.load(people, m_monthBegin, m_monthEnd);
}

void FormDochUzavierka::rptAttenSheet_SetValue(int recNo, const QString &parName, QVariant &parVal, int page)
{
    m_attSheet.value(recNo, parName, parVal, page);
}

QString FormDochUzavierka::attenSheetTimeText(const QString &text) const
{
    return AttenSheet::timeText(text);
}

void FormDochUzavierka::rptSumRepMN_SetValue(int, const QString &, QVariant &, int) {}

void FormDochUzavierka::doExportXls(const QString &fileName)
{
    const QString title = tr("Tarvo - Export evidencie");
    bool ok;
    {
        WaitCursor cursor;
        loadPrintDataAttenSheet();
        ok = m_attSheet.writeWorkbook(fileName, exportUseXLSX);
    }
    if (!ok) {
        workbookWriteFailed(title, fileName, false);
        return;
    }
    // The file written, and why values in days are zero where they are.
    QString where = QDir::toNativeSeparators(fileName);
    if (m_attSheet.missingFund())
        where += QStringLiteral("\n\n")
                 + tr("Niektorí zamestnanci nemajú určený žiadny fond, preto nebolo možné prepočítať údaje na "
                      "dni. \nV takomto prípade sú hodnoty v dňoch nulové.");
    UiServices::information(this, title, tr("Export evidencie prebehol úspešne. \n%1").arg(where));
}

void FormDochUzavierka::on_butAttSheet_clicked()
{
    m_card->clear();
    QStringList notWorked;
    QSqlQuery q;
    // Collects the shortcuts of the unlocked interruption types that do not count as work. If the
    // query fails, the error is logged and the sheet is made with an empty list.
    q.exec(QStringLiteral("SELECT iid, shortcut, name FROM inters  WHERE locked = 0 AND work = 0"));
    while (q.next())
        notWorked << q.value(1).toString();
    if (q.lastError().isValid())
        qCritical("FormDochUzavierka::on_butAttSheet_clicked() ERROR: %s", qPrintable(q.lastError().text()));
    m_attSheet.notWorkedShortcuts = notWorked;
    m_attSheet.sheetInterrupts = GlobalSettings::variableGet(QStringLiteral("AttenSheetInterrupts"),
                                                             QStringLiteral("L,§,D,LD,OCR,PN"))
                                     .toString()
                                     .split(QLatin1Char(','));
    refreshData();
    ui->butAttSheet->setEnabled(false);
    QCoreApplication::processEvents();
    const auto finish = [this]() {
        emit showStatusMessage(QString(), 0);
        ui->butAttSheet->setEnabled(true);
    };
    QString fileName = QStringLiteral("monthattensheet.pdf");
    if (ui->actionPrintToPDF->isChecked()) {
        fileName = UiServices::instance()->getSaveFileName(this, tr("Vytlačiť zostavu do súboru"), fileName,
                                                           tr("PDF (*.pdf);;Všetky súbory (*)"));
        if (fileName.isEmpty())
            return finish();
    }
    const bool xls = ui->actionExportToXLS->isChecked();
    if (xls) {
        fileName = UiServices::instance()->getSaveFileName(
            this, tr("Exportovať zostavu do súboru XLS/XLSX"),
            tr("EvidenciaDochadzky_%1").arg(QDateTime::fromSecsSinceEpoch(m_monthBegin).toString(QStringLiteral("MMyyyy")))
                + (exportUseXLSX ? QStringLiteral(".xlsx") : QStringLiteral(".xls")),
            tr("XLS (*.xls *.xlsx);;Všetky súbory (*)"));
        if (fileName.isEmpty())
            return finish();
    }
    // Set before the data is loaded by either way below, so the sheet knows for which output it is
    // being filled.
    m_attSheet.xlsExportMode = xls;
    if (xls) {
        doExportXls(fileName);
        return finish();
    }
    const QString templ = QStringLiteral(":/reports/monthattensheet.xml");
    RptEngine engine(this);
    if (!engine.loadReport(templ)) {
        UiServices::critical(this, tr("Tlač"), tr("Tlačová zostava nebola nájdená!"));
        return finish();
    }
    if (!loadAndLayout(engine, &FormDochUzavierka::loadPrintDataAttenSheet, &FormDochUzavierka::rptAttenSheet_SetValue, templ))
        return finish();
    emit showStatusMessage(tr("Zobrazujem tlačovú zostavu.."), 0);
    // For a preview `fileName` still holds the proposed name, so it must not be passed on as it
    // is: only an empty name makes printReport() open the preview.
    const QString pdf = ui->actionPrintToPDF->isChecked() ? fileName : QString();
    const Output out = printReport(engine, pdf);
    if (out == Output::Failed)
        UiServices::critical(this, tr("Tlač"), tr("Vytvorenie tlačovej zostavy zlyhalo!"));
    else if (out == Output::Done && !pdf.isEmpty())
        openPdf(this, tr("Tlač"), pdf);
    finish();
}

void FormDochUzavierka::on_butSettingSumRepMN_clicked()
{
    auto *dialog = new DialogSumRepMN(this);
    dialog->setModal(true);
    dialog->exec();
    dialog->deleteLater();
}

int FormDochUzavierka::loadPrintDataSumRepMN()
{
    // Counts the people in the list, although only the selected ones are loaded. The caller uses
    // the number just to see whether the list is empty; a missing selection is told by
    // doSumRepMNXLS().
    const int count = proxyModel ? proxyModel->rowCount() : 0;
    m_sumRepMN.load(uidsOf(selectedListRows()),
                    QDate::fromString(ui->comboMonth->currentText(), QStringLiteral("MM / yyyy")),
                    [this](const QString &message) { emit showStatusMessage(message, 0); });
    return count;
}

void FormDochUzavierka::doSumRepMNXLS()
{
    const QString title = tr("Tarvo - Sumárny report MN");
    if (!someoneSelected(selectedListRows(), title))
        return;
    const QDate month = QDateTime::fromSecsSinceEpoch(m_monthBegin).date();
    const QString folder = GlobalSettings::variableGet(QStringLiteral("sumRepMNsavePath")).toString();
    // The summary must already be loaded when this runs, as on_butSumRepMN_clicked() does: from
    // here on only the file name is asked for and the workbook written. The stored folder goes
    // into the proposed name, and the user can still choose another.
    const QString fileName =
        askWorkbookFile(specialReportActions.value(2) ? specialReportActions.value(2)->text() : title,
                        SumRepMN::defaultFileName(folder, month, exportUseXLSX),
                        tr("XLSX (*.xls *.xlsx);;Všetky súbory (*)"));
    if (fileName.isEmpty())
        return;
    bool ok;
    {
        WaitCursor cursor;
        ok = m_sumRepMN.writeWorkbook(fileName, exportUseXLSX, nullptr,
                                      [this](const QString &message) { emit showStatusMessage(message, 0); });
    }
    reportWorkbookWritten(ok, title, fileName);
}

void FormDochUzavierka::on_butSumRepMN_clicked()
{
    // The summary is a workbook only: a print or PDF chosen on another button's menu is refused.
    if (ui->actionPrintToPrinter->isChecked() || ui->actionPrintToPDF->isChecked()) {
        UiServices::information(this, tr("Tarvo - Sumárny report MN"),
                                tr("Tlač a export do PDF zatiaľ nie sú implementované. \nZvoľte prosím export do XLS. "));
        return;
    }
    if (!ui->actionExportToXLS->isChecked())
        return;
    if (Tarvo::debugLevel() > 1)
        qDebug("FormDochUzavierka::on_butSumRepMN_clicked() :: ui->actionExportToXLS->isChecked()");
    ui->butSumRepMN->setEnabled(false);
    int count;
    {
        WaitCursor cursor;
        count = loadPrintDataSumRepMN();
    }
    if (count > 0)
        doSumRepMNXLS();
    ui->butSumRepMN->setEnabled(true);
}

void FormDochUzavierka::specialReportWageClaimsBranchly()
{
    const QModelIndexList rows = selectedListRows();
    if (!someoneSelected(rows, tr("Tarvo - Výkaz MN za stredisko")))
        return;
    const QDate month = QDateTime::fromSecsSinceEpoch(m_monthBegin).date();
    const QString fileName =
        askWorkbookFile(specialReportActions.value(2) ? specialReportActions.value(2)->text() : QString(),
                        WageClaimsByBranch::defaultFileName(month, exportUseXLSX),
                        tr("XLSX (*.xls *.xlsx);;Všetky súbory (*)"));
    if (fileName.isEmpty())
        return;
    const QList<uint> uids = uidsOf(rows);
    // Each person written becomes the selected one (`currentRow`, `currentUid`), the last stays.
    // The row is the person's list row: their place among the branch's people would name another
    // person of the list at the next refresh or card.
    QHash<uint, int> listRows;
    // Both lists have the same length and order, so position i joins a person's uid with the row
    // in the table.
    for (int i = 0; i < rows.size(); ++i)
        listRows.insert(uids.at(i), rows.at(i).row());
    const WageClaimsByBranch::PersonStep select = [this, &listRows](int, uint uid) {
        // A uid that is not in the map keeps the row as it was.
        currentRow = listRows.value(uid, currentRow);
        currentUid = uid;
    };
    std::unique_ptr<QProgressDialog> progress;
    int result;
    {
        WaitCursor cursor;
        result = WageClaimsByBranch::write(
            fileName, uids, QDate::fromString(ui->comboMonth->currentText(), QStringLiteral("MM / yyyy")), exportUseXLSX,
            [this](const QString &message) { emit showStatusMessage(message, 0); },
            [this, &progress](int branch, int branches) {
                // The number of branches is only known with the first call, so the dialog is
                // created here and not before the export. The label counts two sheets for each
                // branch: 3 branches are announced as 6.
                if (!progress) {
                    progress = std::make_unique<QProgressDialog>(tr("Vytvára sa %1 hárkov ...").arg(branches * 2),
                                                                 tr("Prerušiť"), 0, branches, this);
                    progress->setWindowModality(Qt::WindowModal);
                    progress->show();
                }
                QCoreApplication::processEvents();
                progress->setValue(branch);
                // False asks the export to stop. The click on the button arrives through the
                // processEvents() above, so it is noticed at the next branch at the latest.
                return !progress->wasCanceled();
            },
            nullptr, select);
        if (progress)
            progress->setValue(progress->maximum());
    }
    // -1 means that there are no branches and gets its own message; another negative number is a
    // failed write, and 0 or more a written file.
    if (result == -1)
        UiServices::critical(this, tr("Tarvo  - Výkaz mzdových nárokov za stredisko"),
                             tr("Nie sú vytvorené žiadne strediská! \nExport nie je možné vytvoriť."));
    else
        reportWorkbookWritten(result >= 0, tr("Tarvo - Výkaz mzdových nárokov za stredisko"), fileName);
}

QModelIndexList FormDochUzavierka::selectedListRows() const
{
    return ui->table->selectionModel() ? ui->table->selectionModel()->selectedRows(0) : QModelIndexList();
}

QList<uint> FormDochUzavierka::uidsOf(const QModelIndexList &rows) const
{
    // One uid for each row, in the same order and without removing duplicates; callers pair the
    // two lists by position.
    QList<uint> uids;
    for (const QModelIndex &index : rows)
        uids << proxyModel->index(index.row(), ClosureCol::Uid).data(Qt::EditRole).toUInt();
    return uids;
}

bool FormDochUzavierka::someoneSelected(const QModelIndexList &rows, const QString &title)
{
    if (!rows.isEmpty())
        return true;
    UiServices::warning(this, title,
                        tr("Nikto nebol označený! \nOznačte prosím jedného alebo viacerích (Ctrl/Shift) pre export."));
    return false;
}

QString FormDochUzavierka::askWorkbookFile(const QString &caption, const QString &proposal, const QString &filter)
{
    const QString fileName = UiServices::instance()->getSaveFileName(this, caption, proposal, filter);
    if (fileName.isEmpty())
        qCritical("%s", qPrintable(tr("Neplatné meno súboru!")));
    return fileName;
}

bool FormDochUzavierka::loadAndLayout(RptEngine &engine, int (FormDochUzavierka::*loader)(), RecordValue value,
                                      const QString &templ)
{
    emit showStatusMessage(tr("Pripravujem data pre tlačovú zostavu.."), 0);
    int count;
    {
        WaitCursor cursor;
        // The loader is passed as a member pointer, so two reports share these steps. Its count
        // becomes the number of records, and the template is loaded without its data source so
        // that the engine asks this form for the rows. False means that the user has already been
        // told.
        count = (this->*loader)();
    }
    emit showStatusMessage(tr("Vytváram tlačovú zostavu.."), 0);
    feedReport(engine, value, count);
    QDomDocument doc = withoutDataSource(templ, QStringLiteral("Report"));
    if (!engine.loadReport(doc)) {
        UiServices::critical(this, tr("Tlač"), tr("Vytvorenie tlačovej zostavy zlyhalo!"));
        return false;
    }
    return true;
}

void FormDochUzavierka::feedReport(RptEngine &engine, RecordValue value, int count)
{
    // The connection has to be direct: the engine passes a reference and reads the answer as soon
    // as emit returns, which a queued call would be too late for. The connections end with the
    // engine, a local object of the calling method.
    connect(&engine, &RptEngine::setValue, this, value, Qt::DirectConnection);
    if (count >= 0)
        recordCount = count;
    connect(&engine, &RptEngine::setDSInfo, this, &FormDochUzavierka::rpt_setDSInfo, Qt::DirectConnection);
}

void FormDochUzavierka::rpt_setDSInfo(DataSetInfo &dsInfo)
{
    // The card answers per page; the other prints have one data band.
    dsInfo.recordCount = m_cardPages ? m_cardPages->dayCount(dsInfo.reportPage) : recordCount;
}

void FormDochUzavierka::reportWorkbookWritten(bool ok, const QString &title, const QString &fileName)
{
    if (ok)
        emit showStatusMessage(tr("Súbor %1 bol vytvorený.").arg(fileName), 0);
    else
        workbookWriteFailed(title, fileName, true);
}

void FormDochUzavierka::workbookWriteFailed(const QString &title, const QString &fileName, bool tryAgain)
{
    const QString text = tryAgain ? tr("Zápis do súboru \"%1\" XLS zlyhal! \nSkontrolujte, či súbor nie je používaný inou "
                                       "aplikáciou a skúste znovu.")
                                  : tr("Zápis do súboru \"%1\" XLS zlyhal! \nSkontrolujte, či súbor nie je používaný inou "
                                       "aplikáciou.");
    UiServices::critical(this, title, text.arg(fileName));
}
