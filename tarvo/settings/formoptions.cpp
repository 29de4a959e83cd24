/*
 * Builds the options window and fills its pages from two stores: the workstation's settings file
 * and the shared values read through GlobalSettings. The constructor prepares widgets, models and
 * connections, and selects the first page last. From then on a change of row in the page list runs
 * refreshData, which loads just the page shown. While it fills the global, server and mail pages,
 * m_loading is set, so that handlers can tell loading from a user's edit. restrictGUI then narrows
 * what the administrator may use, and changeEvent translates the window again and reloads what the
 * translation reset.
 */
#include "formoptions.h"
#include "ui_formoptions.h"
#include "formoptions_p.h"

#include "builtinaddresses.h"
#include "connectaccountwidget.h"
#include "currentadmin.h"
#include "dbhelper.h"
#include "flowlayout.h"
#include "dbbackuper.h"
#include "dialogcsrsubject.h"
#include "dialogregistry.h"
#include "dialogrealoperation.h"
#include "serversetup.h"
#include "dialogsendtestemail.h"
#include "funds/fundsrepository.h"
#include "processglobals.h"
#include "serverprograms.h"
#include "timehelpers.h"
#include "timevalidator.h"
#include "globaldefaults.h"
#include "globalsettings.h"
#include "pampluginsmodel.h"
#include "pamsettingsrepository.h"
#include "pamtargets.h"
#include "programstate.h"
#include "uiservices.h"
#include "wrappedlist.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QListWidget>
#include <QGroupBox>
#include <QScrollArea>
#include <QCheckBox>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDateTime>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QLocale>
#include <QStandardItemModel>
#include <QInputDialog>
#include <QPushButton>
#include <QProcess>
#include <QSettings>
#include <QtDebug>

// When set, restartApp calls this and returns, so neither a new process is started nor the
// application quit there; the handler has the whole restart to itself.
std::function<void()> FormOptions::restartHandler;
// The constructor reads this flag to decide whether typing in the backup path is stored, so it has
// to be set before the window is created. Setting it later would only change how refreshData shows
// the field.
bool FormOptions::forceServer = false;
bool FormOptions::serverInstallation = false;
QStringList FormOptions::hostedDomains{QStringLiteral(".tarvo.cloud"), QStringLiteral(".tarvocloud.sk")};

// Keeps the wheel from changing values by accident. Returning true stops the box from seeing the
// event, and ignoring it makes Qt offer it to the parent widget, so the page under the pointer
// still scrolls. Both are needed: with the event left accepted, scrolling would stop dead over a
// box.
bool ComboBoxEventFilter::eventFilter(QObject *watched, QEvent *event)
{
    // A combo box loses the wheel even when it has the focus, while a spin box below keeps it once
    // it is focused.
    if (event->type() == QEvent::Wheel && qobject_cast<QComboBox *>(watched)) {
        event->ignore();
        return true;
    }
    // A spin box without the focus likewise: the wheel over it while the page scrolled changed
    // and stored its setting.
    if (event->type() == QEvent::Wheel && qobject_cast<QAbstractSpinBox *>(watched)
        && !static_cast<QWidget *>(watched)->hasFocus()) {
        event->ignore();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

using namespace OptionsPages;

namespace {

// The list of pages as wide as its longest entry, in any language.
void fitPageList(QListWidget *list)
{
    // With the scroll bar off, the width computed below need not leave room for one.
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The items stand the list's spacing away from its sides.
    const int width = list->sizeHintForColumn(0) + 2 * list->spacing() + 2 * list->frameWidth() + 4;
    // 175 pixels is the lower bound. With spacing 2 and frame 1, a longest entry of 150 gives 150
    // + 4 + 2 + 4 = 160 and the list stays at 175; an entry of 200 gives 210.
    list->setMinimumWidth(qMax(175, width));
    // No wider than its items either: the pages take the rest.
    list->setMaximumWidth(list->minimumWidth());
}

// Keeps a list whose items flow left to right and wrap as high as its rows at its width, also
// when its items' texts change (another language).
class WrappedListHeight : public QObject
{
public:
    // The helper is a child of the list, so it cannot outlive the pointer it holds. The model has
    // to be set on the list beforehand: dataChanged is connected only to the model found here, and
    // fit reads that model without a null check.
    explicit WrappedListHeight(QListView *list) : QObject(list), m_list(list)
    {
        list->setWrapping(true);
        // The filter brings the resize and show events, since the number of rows depends on the
        // width the list really gets.
        list->installEventFilter(this);
        if (list->model())
            connect(list->model(), &QAbstractItemModel::dataChanged, this, [this]() { fit(); });
    }

    // Sets the list's height from the rows it really forms. The estimate of wrappedListSize gives
    // the minimum width, and the height only when there are no items to measure.
    void fit()
    {
        const QSize need = wrappedListSize(m_list);
        if (need.isEmpty())
            return;
        m_list->setMinimumWidth(need.width());
        // The rows as the list itself wraps its items at its width: where the last item of a row
        // just fits, its rule and the estimate's differ.
        m_list->doItemsLayout();
        const QAbstractItemModel *model = m_list->model();
        // Items of one row share the same top edge, so the number of different tops is the number
        // of rows. Seven items with tops 2, 2, 2, 2, 24, 24, 24 give two rows.
        QSet<int> tops;
        int rowHeight = 0;
        for (int r = 0; r < model->rowCount(); ++r) {
            const QModelIndex index = model->index(r, 0);
            tops.insert(m_list->visualRect(index).top());
            rowHeight = qMax(rowHeight, m_list->sizeHintForIndex(index).height());
        }
        // Each row takes the tallest item plus the spacing above and below it, and the frame is
        // added once for both edges. Two rows of height 18 with spacing 2 and frame 1 give 2 * (18
        // + 4) + 2 = 46.
        const int height = tops.isEmpty() ? need.height()
                                          : int(tops.size()) * (rowHeight + 2 * m_list->spacing()) + 2 * m_list->frameWidth();
        // A new height causes another resize event, which comes back here through the event
        // filter. The comparison ends that round as soon as the height is right.
        if (m_list->height() != height)
            m_list->setFixedHeight(height);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_list && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
            fit();
        // The event is only observed; the list must still handle its own resize and show.
        return false;
    }

private:
    QListView *m_list;
};

} // namespace

// The order matters here. The ui comes first, then the objects that refreshData uses (serverSetup,
// the backup days, the payroll models), then the first page, and the restrictions at the end.
// `options` may carry "pageNo" for the first page and "pamPluginsPath" for the plug-in folder.
FormOptions::FormOptions(QSettings *settingsFile, FundsRepository *fundsRepository, QWidget *parent, const QVariantMap &options)
    : QWidget(parent), ui(new Ui::FormOptions), settings(settingsFile)
{
    ui->setupUi(this);
    fitPageList(ui->list);
    // Combo boxes as wide as their items in the language shown, also after a change of language
    // (sized once, they would keep the first language's widths and cut longer texts).
    for (QComboBox *combo : findChildren<QComboBox *>())
        if (combo->sizeAdjustPolicy() == QComboBox::AdjustToContentsOnFirstShow)
            combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // The pages' rows wrap at their width instead of running past it.
    for (QScrollArea *area : ui->stackedWidget->findChildren<QScrollArea *>()) {
        // A scroll area may have no content widget, and there are no rows to look for then.
        if (!area->widget())
            continue;
        for (QHBoxLayout *row : area->widget()->findChildren<QHBoxLayout *>()) {
            // A row that is itself the layout of a group box is replaced through the box; a row
            // nested in another layout is replaced by itself. The result can be null, which is why
            // it is tested before use.
            auto *box = qobject_cast<QGroupBox *>(row->parentWidget());
            FlowLayout *flow = box && box->layout() == row ? FlowLayout::replaceBoxLayout(box)
                                                           : FlowLayout::replaceBoxLayout(row);
            // A part wider than the page wraps its texts rather than running past it.
            if (flow)
                flow->setShrinkUnits(true);
        }
    }
    // The window takes ownership of the repository by becoming its parent, so the caller must not
    // delete it. Null is accepted: restrictGUI then disables the button for real operation.
    if (fundsRepository) {
        fundsRepository->setParent(this);
        this->fundsRepository = fundsRepository;
    }
    setMainAddressHints();
    for (QCheckBox *box : {ui->cbHomePanelDayIssues, ui->cbHomePanelRequests, ui->cbHomePanelTerminals,
                           ui->cbHomePanelEntrances, ui->cbHomePanelPresence})
        connect(box, &QCheckBox::clicked, this, &FormOptions::saveHomePanels);
    // Connected before the first page is chosen at the end of the constructor, because that choice
    // loads the page through this signal.
    connect(ui->list, &QListWidget::currentRowChanged, this, qOverload<int>(&FormOptions::refreshData));
    // textEdited comes only from the user's typing, not from setText. The spin box and the combo
    // boxes below also signal changes made by code, and refreshData marks its own with m_loading.
    connect(ui->editSmtpHost, &QLineEdit::textEdited, this, &FormOptions::smtpSettingsChanged);
    connect(ui->editSmtpUser, &QLineEdit::textEdited, this, &FormOptions::smtpSettingsChanged);
    connect(ui->editSmtpPass, &QLineEdit::textEdited, this, &FormOptions::smtpSettingsChanged);
    connect(ui->spinSmtpPort, &QSpinBox::valueChanged, this, &FormOptions::smtpSettingsChanged);
    connect(ui->comboSmtpType, &QComboBox::currentIndexChanged, this, &FormOptions::smtpSettingsChanged);
    connect(ui->comboSmtpMethod, &QComboBox::currentIndexChanged, this, &FormOptions::smtpSettingsChanged);
    connect(ui->cbMailUseReplyTo, &QCheckBox::clicked, this, &FormOptions::smtpSettingsChanged);
    // One filter serves all the boxes. It has no state of its own and is deleted with the window.
    auto *filter = new ComboBoxEventFilter(this);
    for (QComboBox *combo : findChildren<QComboBox *>())
        combo->installEventFilter(filter);
    // The spin boxes too, and no box takes the focus by the wheel (Qt gives it before any filter
    // asks, and the focused spin box would take the turn).
    for (QAbstractSpinBox *spin : findChildren<QAbstractSpinBox *>())
        spin->installEventFilter(filter);
    // Qt::WheelFocus contains the bits of tab and click focus too, so the whole value is compared;
    // a test for any common bit would also match boxes without wheel focus. Qt::StrongFocus then
    // keeps tab and click and drops only the wheel.
    for (QWidget *box : findChildren<QWidget *>()) {
        if ((qobject_cast<QComboBox *>(box) || qobject_cast<QAbstractSpinBox *>(box))
            && (box->focusPolicy() & Qt::WheelFocus) == Qt::WheelFocus)
            box->setFocusPolicy(Qt::StrongFocus);
    }
    ui->lineMysqlService->setText(dbServiceName);
    ui->lineApacheService->setText(helperServiceName);
    disableMysqlButtons();
    ui->linePath->setText(QCoreApplication::applicationDirPath() + QStringLiteral("/server"));
    // Set before the object below is constructed, so that the level already holds while it is
    // being created.
    ServerSetup::setDebugLevel(Tarvo::debugLevel());
    // Takes the server folder from linePath, which therefore has to be filled first. It also has
    // to exist before the first refreshData, as the global page asks it about the gateway.
    serverSetup = new ServerSetup(ui->linePath->text(), Tarvo::dataDirectory(), this);

    // Backups.
    ui->editBackupPath->setPlaceholderText(QDir::toNativeSeparators(defaultBackupFolder()));
    // The shared path wins, then the workstation's own "global/backups", then the default folder.
    // For example, a workstation value is used only while no shared one is stored.
    backupPath = GlobalSettings::variableGet(QStringLiteral("maintenance.backup.path"),
                                             settings->value(QStringLiteral("global/backups"), defaultBackupFolder()))
                     .toString();
    freeDaysModel = new QStandardItemModel(this);
    freeDaysModel->setObjectName(QStringLiteral("freeDaysModel"));
    ui->daysList->setModel(freeDaysModel);
    // The backup days are a bit mask: bit 0 is the day that dayOfWeekName numbers 1, bit 6 the one
    // it numbers 7. A stored 5 (binary 101) checks the first and the third item. Without a stored
    // value no day is checked.
    const uint days = GlobalSettings::variableGet(QStringLiteral("maintenance.backup.days"), 0).toUInt() & 0xff;
    freeDaysModel->setRowCount(7);
    for (int i = 0; i < 7; ++i) {
        auto *item = new QStandardItem(dayOfWeekName(quint8(i + 1), false));
        item->setCheckable(true);
        item->setCheckState(days & (1u << i) ? Qt::Checked : Qt::Unchecked);
        freeDaysModel->setItem(i, item);
    }
    // Connected after the items are filled, so that the initial check marks do not count as a
    // change. itemChanged also reports new texts, hence the flag that changeEvent sets while it
    // renames the days.
    connect(freeDaysModel, &QStandardItemModel::itemChanged, this, [this](QStandardItem *) {
        if (!renamingBackupDays)
            backupDaysChanged();
    });
    // The days wrap onto a second row where the page is narrow.
    (new WrappedListHeight(ui->daysList))->fit();
    if (forceServer)
        connect(ui->editBackupPath, &QLineEdit::textEdited, this, &FormOptions::saveBackupPath);
    connect(ui->cbAutoUpdateVirtoEnabled, &QCheckBox::toggled, ui->cbAutoUpdateVirtoShowGUI, &QWidget::setEnabled);
    ui->editMaintenanceBackupTime->setValidator(new TimeValidator(this));
    // The overtime limit is a sum of hours and not a time of day, so it has a validator of its
    // own; refreshData writes its hours with three digits, such as "030:00".
    auto *bigHours = new TimeValidator(this);
    bigHours->setBigHour(true);
    ui->editOvertimeLimit->setValidator(bigHours);

    // Payroll exports: the built-in targets or the plug-in definitions.
    useNewPamExports = settings->value(QStringLiteral("global/newPamExports"),
                                       GlobalSettings::variableGet(QStringLiteral("newPamExports"), true))
                           .toBool();
    // The workstation's setting goes before the shared one, and without either the new exports are
    // used. Index 1 shows the table of exports, index 0 the page with a button per target.
    ui->pamStack->setCurrentIndex(useNewPamExports ? 1 : 0);
    execPamDialog = [](QDialog *dialog) { return dialog->exec(); };
    // Gives an empty string when the choice is cancelled, so a caller needs no separate flag. No
    // type is preselected (-1), and the list does not accept typed text.
    choosePamType = [this](const QStringList &types) {
        bool ok = false;
        const QString type = QInputDialog::getItem(this, tr("Nový export"), tr("Vyberte typ nového exportu"), types, -1,
                                                   false, &ok);
        return ok ? type : QString();
    };
    // Both payroll models are created only in this branch. Code that uses them has to test
    // useNewPamExports first, as refreshData does.
    if (useNewPamExports) {
        pamPluginsPath = options.value(QStringLiteral("pamPluginsPath"),
                                       QCoreApplication::applicationDirPath() + QLatin1Char('/')
                                           + TarvoGlobals::pamPluginFolder)
                             .toString();
        qDebug() << "FormOptions ::: pamPluginsPath:" << pamPluginsPath;
        pamPluginsModel = new PamPluginsModel(QDir(pamPluginsPath), this);
        pamSettingsModel = new PamSettingsModel(this);
        ui->tablePamExpots->setModel(pamSettingsModel);
        // Full rights only: status 1 is read-only, and a new export is a write a read-only
        // administrator would make.
        ui->butAdd->setEnabled(curAdmin.status >= 2);
        ui->tablePamExpots->verticalHeader()->hide();
        ui->tablePamExpots->horizontalHeader()->setStretchLastSection(true);
        // The selection model is replaced by setModel, so this connection has to come after it.
        connect(ui->tablePamExpots->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
                &FormOptions::setCurPamId);
    }
    // All the target buttons share one slot, and the "pamKey" property tells them apart. Buttons
    // without it are left unconnected.
    for (QPushButton *b : ui->widget_2->findChildren<QPushButton *>())
        if (b->property("pamKey").isValid())
            connect(b, &QPushButton::clicked, this, &FormOptions::onButPamSettingsClicked);

    ui->spinServerPort->hide();
    ui->labServerPort->hide();
    ui->apiPanel->hide();
    const int page = options.value(QStringLiteral("pageNo"), 0).toInt();
    // Selecting a row that is already current emits no signal, so the page would stay empty; it is
    // loaded directly in that case. Otherwise the change of row loads it, and either way it is
    // read once.
    if (ui->list->currentRow() == page)
        refreshData(page);
    else
        ui->list->setCurrentRow(page);
    // Runs after the first page is loaded, because refreshData enables controls by its own rules
    // and would undo part of the restrictions.
    restrictGUI();
}

FormOptions::~FormOptions()
{
    // Only the ui object has no parent. The models, validators, server set-up and repository are
    // children of the window and are deleted by Qt.
    delete ui;
}

// Called again after each change of language, since the tool tip is put together in code and the
// translated ui knows nothing of the sender in it.
void FormOptions::setMainAddressHints()
{
    // The address used while the field is left empty: the built-in sender, not the one stored.
    const QString sender = BuiltinAddresses::mailSender();
    ui->editGlobalEmail->setPlaceholderText(sender);
    const QString tip = tr("Hlavná e-mailová adresa sa používa ako e-mail odosielateľa (napr. v potvrdzujúcich e-mailoch "
                           "žiadaniek), keď nieje možné získať adresu inak (napr. z karty zamestnanca). V prípade že "
                           "adresu nevyplníte, použije sa adresa ")
                        + sender + QLatin1Char('.');
    ui->editGlobalEmail->setToolTip(tip);
    ui->label_52->setToolTip(tip);
}

// Only takes rights away and never gives them back, so a change of the administrator's status or
// of the program state while the window is open does not re-enable anything here. Limited rights
// are tested first; the restricted state matters only to those with full rights.
void FormOptions::restrictGUI()
{
    const QList<QWidget *> serviceButtons{ui->butMysqlInstall, ui->butMysqlUninstall, ui->butMysqlStart,
                                          ui->butMysqlStop,    ui->butApacheInstall,  ui->butApacheUninstall,
                                          ui->butApacheStart,  ui->butApacheStop,     ui->butRefreshDB,
                                          ui->butRefreshWEB};
    // Settings that concern more than this window's page of services; they stay visible in both
    // restricted cases and are only disabled, so their values can still be read.
    const QList<QWidget *> sharedControls{ui->editHost,       ui->editPort,           ui->editUser,
                                          ui->editPass,       ui->editSchema,         ui->cbWebNoPass,
                                          ui->cbAllEverywhere, ui->comboPlusMonths,   ui->groupBox_homePanels,
                                          ui->comboDayIssuesInterval};
    if (curAdmin.status < 2) {
        // Limited rights, in any state: the stored connection is only shown.
        for (QWidget *w : serviceButtons + QList<QWidget *>{ui->butTestConnect, ui->butSave, ui->butRealOperation,
                                                             ui->butRestoreDB})
            w->hide();
        for (QWidget *w : sharedControls)
            w->setEnabled(false);
    } else if (!ProgramState::writable()) {
        // Restricted operation: nothing that changes the server or the shared settings.
        for (QWidget *w : sharedControls + QList<QWidget *>{ui->butTestConnect, ui->butSave, ui->editServerHost,
                                                             ui->spinServerPort})
            w->setEnabled(false);
        for (QWidget *w : serviceButtons + QList<QWidget *>{ui->butRealOperation, ui->butRestoreDB, ui->butSaveSettings})
            w->hide();
    }
    // The restore only for the built-in administrators 0 and 1.
    if (curAdminId > 1)
        ui->butRestoreDB->hide();
    // Only a restriction: the gateway check of the loaded page decides the rest.
    if (!isMainAdmin())
        ui->groupBox_nginx->setEnabled(false);
    // Without a repository there is nothing for the real operation dialog to work on, whatever the
    // administrator's rights.
    ui->butRealOperation->setEnabled(fundsRepository != nullptr);
}

void FormOptions::restartApp()
{
    if (restartHandler) {
        restartHandler();
        return;
    }
    // Without the first entry: it is the executable, and passed on it would pile up as an argument.
    QProcess::startDetached(QCoreApplication::applicationFilePath(), QCoreApplication::arguments().mid(1));
    // The new process is detached, so it goes on running when this one ends.
    QCoreApplication::quit();
}

// Loads one page from the stores into its widgets, replacing what was shown before. It is called
// when the page is chosen and again after a change of language; a page number without a branch of
// its own loads nothing.
void FormOptions::refreshData(int pageNo)
{
    if (pageNo == PageGlobal) {
        // Has to be cleared again on the way out of this branch. Left set, later edits by the user
        // would look like loading.
        m_loading = true;
        // All keys of the page are fetched in one call, and loadProgramControls takes its values
        // from the same map. A new control on this page therefore needs its key in this list as
        // well, or it would show its default.
        const QMap<QString, QVariant> v = GlobalSettings::variableGetMultiple(QStringList{
            QStringLiteral("realOperation"), QStringLiteral("overTimeLimit"), QStringLiteral("dailyMax"),
            QStringLiteral("homePanels"), QStringLiteral("dayIssuesInterval"), QStringLiteral("dayIssuesDate"),
            QStringLiteral("presenceDetail"), QStringLiteral("AutoCalcInterval"),
            QStringLiteral("attendanceDetail.forceNote"), QStringLiteral("attendanceDetail.acceptLimit"),
            QStringLiteral("closure.bulkResetNegativeSaldo"), QStringLiteral("closure.continuousClosing"),
            QStringLiteral("closure.noCloseAbsence"), QStringLiteral("closure.noCloseOverFond"),
            QStringLiteral("closure.noClose4Check"), QStringLiteral("exportUseXLSX"), QStringLiteral("acardViewWta"),
            QStringLiteral("reportLimit.hidePseudoInters"), QStringLiteral("reportLimit.onlyPlan"),
            QStringLiteral("vykazMN.fontSize"), QStringLiteral("attenCardBranch"), QStringLiteral("wta"),
            QStringLiteral("webLoginWithoutPass"), QStringLiteral("crFlipData"), QStringLiteral("allEverywhere"),
            QStringLiteral("webPastRequest"), QStringLiteral("generateQR"), QStringLiteral("registerCardTrim"),
            QStringLiteral("registerCardTrimType"), QStringLiteral("VIRTO.face.lastTrain"),
            QStringLiteral("VIRTO.face.lastMaintenance"), QStringLiteral("useInterColumnCount"),
            QStringLiteral("attenPlusMonths"), QStringLiteral("readinessPostProcess"), QStringLiteral("useFlexi4Shifts"),
            QStringLiteral("manualEntrance"), QStringLiteral("hidePseudoInters"), QStringLiteral("groupsPlanEnabled"),
            QStringLiteral("attendanceMonthSaldoMode"), QStringLiteral("viewBreakInterval"),
            QStringLiteral("autoCreateBreak"), QStringLiteral("advancedOvertime"), QStringLiteral("GUI.showReadiness"),
            QStringLiteral("enableRegions")});
        loadProgramControls(v);
        // The start of real operation in seconds since the epoch; 0, also used when nothing is
        // stored, means test operation.
        realOperationStart = v.value(QStringLiteral("realOperation"), 0).toInt();
        // "?" stands for test operation here, not for a value still to load: it is set after the
        // label's polish, which empties such placeholders.
        ui->labRealOperation->ensurePolished();
        ui->labRealOperation->setText(realOperationStart != 0
                                          ? QDateTime::fromSecsSinceEpoch(realOperationStart).toString(QStringLiteral("MM / yyyy"))
                                          : QStringLiteral("?"));
        // Stored in seconds and shown as hours and minutes. The default 108000 gives 108000 / 3600
        // = 30 and no rest, so "030:00"; 99000 gives "027:30". Seconds beyond a whole minute are
        // not shown.
        const uint limit = v.value(QStringLiteral("overTimeLimit"), 108000).toUInt();
        ui->editOvertimeLimit->setText(QStringLiteral("%1:%2")
                                           .arg(limit / 3600, 3, 10, QLatin1Char('0'))
                                           .arg(limit % 3600 / 60, 2, 10, QLatin1Char('0')));
        // Empty, "0" and "false" in any case select the fixed limit, and any other text, such as
        // "1", selects the fund.
        const QString daily = v.value(QStringLiteral("dailyMax")).toString().trimmed();
        const bool byFund = !daily.isEmpty() && daily != QLatin1String("0")
                            && daily.compare(QLatin1String("false"), Qt::CaseInsensitive) != 0;
        (byFund ? ui->rbFund : ui->rbFix)->setChecked(true);
        // The redirect is read only where the gateway is installed; elsewhere the box keeps its
        // state.
        if (serverSetup->isNginxGatewayInstalled())
            ui->cbNginxRedirect->setChecked(serverSetup->loadNginxRedirect());
        m_loading = false;
        return;
    }
    if (pageNo == PageDB) {
        // Takes in changes that another process, or another QSettings object, has written to the
        // file since it was last read.
        settings->sync();
        // Each field falls back to DBHelper's default on its own, so a file with only a host still
        // shows a complete connection.
        ui->editHost->setText(settings->value(QStringLiteral("DB/host"), DBHelper::defaultHost()).toString());
        ui->editPort->setText(settings->value(QStringLiteral("DB/port"), DBHelper::defaultPort()).toString());
        ui->editSchema->setText(settings->value(QStringLiteral("DB/dbName"), DBHelper::defaultDbName()).toString());
        ui->editUser->setText(settings->value(QStringLiteral("DB/user"), DBHelper::defaultUser()).toString());
        ui->editPass->setText(settings->value(QStringLiteral("DB/pass"), DBHelper::defaultPassword()).toString());
        return;
    }
    if (pageNo == PageServer) {
        m_loading = true;
        ui->labMysqlDetail->hide();
        ui->labApacheDetail->hide();
        // The service's own file in the data directory, not the workstation's settings. Without
        // the key the gateway counts as controlled.
        QSettings virto(Tarvo::dataDirectory() + QStringLiteral("/virto.ini"), QSettings::IniFormat);
        ui->cbNginxControl->setChecked(virto.value(QStringLiteral("HTTP/sslProxy"), true).toBool());
        checkServices();
        // Given a single string, the call returns the values whose keys begin with it, under their
        // full names. Without a stored time the label and both members stay as they are.
        const QMap<QString, QVariant> last = GlobalSettings::variableGetMultiple(QStringLiteral("lastBackup."));
        if (last.contains(QStringLiteral("lastBackup.time"))) {
            lastBackupTime = last.value(QStringLiteral("lastBackup.time")).toLongLong();
            lastBackupFile = last.value(QStringLiteral("lastBackup.file")).toString();
            ui->labLastBackupDB->setText(QStringLiteral("%1 (%2)").arg(
                QLocale().toString(QDateTime::fromSecsSinceEpoch(lastBackupTime), QLocale::ShortFormat),
                lastBackupFile));
        }
        // Every setting of the page in one read.
        const QMap<QString, QVariant> m = GlobalSettings::variableGetMultiple(QStringList{
            QStringLiteral("updateDbInProgress"), QStringLiteral("autoup.Virto.enabled"),
            QStringLiteral("autoup.Virto.show"), QStringLiteral("server.host"), QStringLiteral("server.port"),
            QStringLiteral("T-TARVO"), QStringLiteral("server.token"), QStringLiteral("techContact"),
            QStringLiteral("maintenance.backup.path"), QStringLiteral("maintenance.backup.time"),
            QStringLiteral("maintenance.backup.last"), QStringLiteral("maintenance.backup.file"),
            QStringLiteral("maintenance.backuprotate.type"), QStringLiteral("maintenance.backuprotate.value"),
            QStringLiteral("maintenance.photo.enabled"), QStringLiteral("maintenance.photo.delay"),
            QStringLiteral("maintenance.anonymize.delay"), QStringLiteral("maintenance.delete.anonymized.delay")});
        const bool server = isServer();
        const bool mainAdmin = isMainAdmin();
        const bool canEdit = canEditServerAddress();
        // The address is loaded in two parts from the same map, here and by loadServerAddressRest
        // further down, so both see the same state of the settings.
        loadServerAddress(m);
        // Off the server a backup is still possible when both the backup folder and the server
        // folder can be reached from this computer. A restore has no such exception.
        ui->butBackupDB->setEnabled(server
                                    || (QFileInfo(backupPath).isDir() && QFileInfo(ui->linePath->text()).isDir()));
        ui->butRestoreDB->setEnabled(server);
        // Away from the server both boxes are shown unchecked whatever is stored, so their state
        // there must not be taken for the shared setting.
        ui->cbAutoUpdateVirtoEnabled->setChecked(server && varBool(m, QStringLiteral("autoup.Virto.enabled"), true));
        ui->cbAutoUpdateVirtoShowGUI->setChecked(server && varBool(m, QStringLiteral("autoup.Virto.show"), false));
        // Set directly as well, because the toggled signal that links the two boxes comes only
        // when the state really changes.
        ui->cbAutoUpdateVirtoShowGUI->setEnabled(ui->cbAutoUpdateVirtoEnabled->isChecked());
        ui->cbMaintenancePhoto->setChecked(varBool(m, QStringLiteral("maintenance.photo.enabled"), true));
        ui->spinMaintenancePhoto->setValue(m.value(QStringLiteral("maintenance.photo.delay"), 60).toInt());
        ui->editMaintenanceBackupTime->setText(m.value(QStringLiteral("maintenance.backup.time"), QStringLiteral("00:00")).toString());
        ui->spinMaintenanceAnon->setValue(m.value(QStringLiteral("maintenance.anonymize.delay"), 60).toInt());
        ui->spinMaintenanceAnonDelete->setValue(m.value(QStringLiteral("maintenance.delete.anonymized.delay"), 60).toInt());
        // Shows only the shared path. When none is stored the field is empty and its placeholder
        // appears, while backupPath may still hold the workstation's folder.
        ui->editBackupPath->setText(m.value(QStringLiteral("maintenance.backup.path")).toString());
        // 0 means that no automatic backup has been recorded, and the label is then left alone.
        const qint64 autoLast = m.value(QStringLiteral("maintenance.backup.last"), 0).toLongLong();
        if (autoLast > 0)
            ui->labLastAutoBackupDB->setText(QStringLiteral("%1 (%2)").arg(
                QLocale().toString(QDateTime::fromSecsSinceEpoch(autoLast), QLocale::ShortFormat),
                m.value(QStringLiteral("maintenance.backup.file")).toString()));
        ui->comboBackupRotateType->setCurrentIndex(m.value(QStringLiteral("maintenance.backuprotate.type"), 1).toInt());
        ui->spinBackupRotateValue->setValue(m.value(QStringLiteral("maintenance.backuprotate.value"), 60).toInt());
        ui->butBackupPath->setEnabled(mainAdmin && server);
        ui->butBackupPath->setVisible(!forceServer);
        if (!server && forceServer) {
            // A workstation started with "--force-server": the folder on the server is typed.
            ui->editBackupPath->setPlaceholderText(QString());
            ui->editBackupPath->setToolTip(tr("Cesta na serveri, kde beží Virto služba"));
            ui->editBackupPath->setReadOnly(!mainAdmin);
            ui->editBackupPath->setEnabled(mainAdmin);
        }
        for (QWidget *w : {static_cast<QWidget *>(ui->daysList), static_cast<QWidget *>(ui->editMaintenanceBackupTime),
                           static_cast<QWidget *>(ui->comboBackupRotateType),
                           static_cast<QWidget *>(ui->spinBackupRotateValue), static_cast<QWidget *>(ui->gboxAutoBackup)})
            w->setEnabled(canEdit);
        ui->cbUpdateInProgress->setEnabled(updateFlagAllowed());
        ui->cbUpdateInProgress->setChecked(varBool(m, QStringLiteral("updateDbInProgress"), false));
        loadServerAddressRest(m);
        ui->butGenerateCSR->setEnabled(server);
        m_loading = false;
        return;
    }
    if (pageNo == PagePaM) {
        if (useNewPamExports) {
            pamSettingsModel->refresh();
            pamPluginsModel->reload();
            ui->tablePamExpots->hideColumn(1);
            // No export is chosen after the reload. Edit and clone stay off until a row is
            // selected, so that they cannot act on the one chosen before.
            curPamId = 0;
            ui->butEdit->setEnabled(false);
            ui->butClone->setEnabled(false);
        } else {
            // The marks of all targets come in one read; a button with the key X looks for
            // "exportPam.X.active". A missing mark, "0" or "false" clears the icon, so a target
            // switched off since the last load loses it.
            const QMap<QString, QVariant> marks = GlobalSettings::variableGetMultiple(QStringLiteral("exportPam."));
            const QIcon active(QStringLiteral(":/images/ok-white.png"));
            for (QPushButton *b : ui->widget_2->findChildren<QPushButton *>()) {
                const QString key = b->property("pamKey").toString();
                if (key.isEmpty())
                    continue;
                const QString v = marks.value(QStringLiteral("exportPam.%1.active").arg(key)).toString().trimmed();
                const bool on = !v.isEmpty() && v != QLatin1String("0") && v.compare(QLatin1String("false"), Qt::CaseInsensitive) != 0;
                b->setIcon(on ? active : QIcon());
            }
        }
        return;
    }
    if (pageNo != PageMail)
        return;
    m_loading = true;
    const QStringList keys{QStringLiteral("globalEmail"), QStringLiteral("mailingType"), QStringLiteral("smtpHost"),
                           QStringLiteral("smtpPort"),    QStringLiteral("smtpUser"),    QStringLiteral("smtpPass"),
                           QStringLiteral("smtpType"),    QStringLiteral("smtpMethod"),  QStringLiteral("mailingUseReplyTo")};
    const QMap<QString, QVariant> v = GlobalSettings::variableGetMultiple(keys);
    ui->editGlobalEmail->setText(v.value(QStringLiteral("globalEmail")).toString());
    ui->comboMailingType->setCurrentIndex(v.value(QStringLiteral("mailingType"), 0).toInt());
    ui->editSmtpHost->setText(v.value(QStringLiteral("smtpHost")).toString());
    ui->spinSmtpPort->setValue(v.value(QStringLiteral("smtpPort"), 465).toInt());
    ui->editSmtpUser->setText(v.value(QStringLiteral("smtpUser")).toString());
    // A missing password is passed on as an invalid QVariant, not as an empty text.
    showSmtpPass(v.value(QStringLiteral("smtpPass")));
    ui->comboSmtpType->setCurrentIndex(v.value(QStringLiteral("smtpType"), 1).toInt());
    ui->comboSmtpMethod->setCurrentIndex(v.value(QStringLiteral("smtpMethod"), 0).toInt());
    const QString reply = v.value(QStringLiteral("mailingUseReplyTo")).toString().trimmed();
    ui->cbMailUseReplyTo->setChecked(!reply.isEmpty() && reply != QLatin1String("0")
                                     && reply.compare(QLatin1String("false"), Qt::CaseInsensitive) != 0);
    // The SMTP fields are usable only with the mailing type at index 1; the default index 0
    // disables the whole group.
    ui->groupBoxSmtp->setEnabled(ui->comboMailingType->currentIndex() == 1);
    // Comes after the fields are filled, because setting the port and the combo boxes emits
    // signals connected to smtpSettingsChanged. Freshly loaded values leave nothing to save.
    ui->butSaveSmtp->setEnabled(false);
    m_loading = false;
}

void FormOptions::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        qDebug("FormOptions::changeEvent() - retranslating..");
        // The chosen page and language are remembered, as retranslateUi fills the list and the
        // combo boxes anew and may lose their current entries.
        const int row = ui->list->currentRow();
        const int language = ui->comboLng->currentIndex();
        ui->retranslateUi(this);
        setMainAddressHints();
        ui->comboLng->setCurrentIndex(language);
        ui->list->setCurrentRow(row);
        fitPageList(ui->list);
        // Dates and numbers in the new language's form at once, not only after a restart.
        setLocale(QLocale());
        for (QDateEdit *edit : findChildren<QDateEdit *>())
            edit->setDisplayFormat(dateFormat());
        // The backup days in the new language (their choice is not written again).
        renamingBackupDays = true;
        // Only the texts are replaced. The items and their check marks stay, so the chosen days
        // survive the change of language.
        for (int i = 0; i < 7; ++i)
            if (QStandardItem *item = freeDaysModel->item(i))
                item->setText(dayOfWeekName(quint8(i + 1), false));
        renamingBackupDays = false;
        // The global page is reloaded even when another one is shown, since its texts and combo
        // boxes were reset as well.
        refreshData(PageGlobal);
        // The page shown lost its loaded items with the refilled combo boxes: it is read again.
        if (row != PageGlobal)
            refreshData(row);
        // Ends the override cursor of a language change. The flag is cleared first and allows one
        // restore per change, because Qt keeps override cursors on a stack and an extra call could
        // remove someone else's.
        if (languageCursor) {
            languageCursor = false;
            QApplication::restoreOverrideCursor();
        }
    }
    QWidget::changeEvent(event);
}
