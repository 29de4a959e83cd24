#include "formoptions.h"
#include "ui_formoptions.h"

#include "builtinaddresses.h"
#include "connectaccountwidget.h"
#include "currentadmin.h"
#include "dbhelper.h"
#include "flowlayout.h"
#include "dbbackuper.h"
#include "dbrestorer.h"
#include "dialogcsrsubject.h"
#include "dialogregistry.h"
#include "dialogrealoperation.h"
#include "serversetup.h"
#include "dialogsendtestemail.h"
#include "funds/fundsrepository.h"
#include "processglobals.h"
#include "serverprograms.h"
#include "servicecontrol.h"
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
#include <QComboBox>
#include <QDateEdit>
#include <QDateTime>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSqlError>
#include <QSqlQueryModel>
#include <QSqlQuery>
#include <QStandardItemModel>
#include <QHeaderView>
#include <QInputDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <QProcess>
#include <QSqlDatabase>
#include <QSettings>
#include <QtDebug>

#include <algorithm>
#include <iterator>

std::function<void()> FormOptions::restartHandler;
bool FormOptions::forceServer = false;
bool FormOptions::serverInstallation = false;
QStringList FormOptions::hostedDomains{QStringLiteral(".tarvo.cloud"), QStringLiteral(".tarvocloud.sk")};

bool ComboBoxEventFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Wheel && qobject_cast<QComboBox *>(watched)) {
        event->ignore();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

namespace {

// The database named by the first USE of an SQL file, read up to its first table or row (at most
// its first megabyte); empty for none.
QString firstUsedDatabase(const QString &path)
{
    static const QRegularExpression use(QStringLiteral("^USE\\s+`?([^`;\\s]+)`?\\s*;"), QRegularExpression::CaseInsensitiveOption);
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    while (!f.atEnd() && f.pos() < (1 << 20)) {
        const QString line = QString::fromUtf8(f.readLine(4096)).trimmed();
        if (line.startsWith(QLatin1String("CREATE TABLE"), Qt::CaseInsensitive)
            || line.startsWith(QLatin1String("INSERT INTO"), Qt::CaseInsensitive))
            break;
        const QRegularExpressionMatch m = use.match(line);
        if (m.hasMatch())
            return m.captured(1);
    }
    return QString();
}

struct WaitCursor
{
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
};

bool varBool(const QMap<QString, QVariant> &v, const QString &key, bool def)
{
    if (!v.contains(key))
        return def;
    const QString text = v.value(key).toString().trimmed();
    return !text.isEmpty() && text != QLatin1String("0") && text.compare(QLatin1String("false"), Qt::CaseInsensitive) != 0;
}

} // namespace

namespace {

// The list of pages as wide as its longest entry, in any language.
void fitPageList(QListWidget *list)
{
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The items stand the list's spacing away from its sides.
    const int width = list->sizeHintForColumn(0) + 2 * list->spacing() + 2 * list->frameWidth() + 4;
    list->setMinimumWidth(qMax(175, width));
    // No wider than its items either: the pages take the rest.
    list->setMaximumWidth(list->minimumWidth());
}

// Keeps a list whose items flow left to right and wrap as high as its rows at its width, also
// when its items' texts change (another language).
class WrappedListHeight : public QObject
{
public:
    explicit WrappedListHeight(QListView *list) : QObject(list), m_list(list)
    {
        list->setWrapping(true);
        list->installEventFilter(this);
        if (list->model())
            connect(list->model(), &QAbstractItemModel::dataChanged, this, [this]() { fit(); });
    }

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
        QSet<int> tops;
        int rowHeight = 0;
        for (int r = 0; r < model->rowCount(); ++r) {
            const QModelIndex index = model->index(r, 0);
            tops.insert(m_list->visualRect(index).top());
            rowHeight = qMax(rowHeight, m_list->sizeHintForIndex(index).height());
        }
        const int height = tops.isEmpty() ? need.height()
                                          : int(tops.size()) * (rowHeight + 2 * m_list->spacing()) + 2 * m_list->frameWidth();
        if (m_list->height() != height)
            m_list->setFixedHeight(height);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_list && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
            fit();
        return false;
    }

private:
    QListView *m_list;
};

} // namespace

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
        if (!area->widget())
            continue;
        for (QHBoxLayout *row : area->widget()->findChildren<QHBoxLayout *>()) {
            auto *box = qobject_cast<QGroupBox *>(row->parentWidget());
            FlowLayout *flow = box && box->layout() == row ? FlowLayout::replaceBoxLayout(box)
                                                           : FlowLayout::replaceBoxLayout(row);
            // A part wider than the page wraps its texts rather than running past it.
            if (flow)
                flow->setShrinkUnits(true);
        }
    }
    if (fundsRepository) {
        fundsRepository->setParent(this);
        this->fundsRepository = fundsRepository;
    }
    setMainAddressHints();
    for (QCheckBox *box : {ui->cbHomePanelDayIssues, ui->cbHomePanelRequests, ui->cbHomePanelTerminals,
                           ui->cbHomePanelEntrances, ui->cbHomePanelPresence})
        connect(box, &QCheckBox::clicked, this, &FormOptions::saveHomePanels);
    connect(ui->list, &QListWidget::currentRowChanged, this, qOverload<int>(&FormOptions::refreshData));
    connect(ui->editSmtpHost, &QLineEdit::textEdited, this, &FormOptions::smtpSettingsChanged);
    connect(ui->editSmtpUser, &QLineEdit::textEdited, this, &FormOptions::smtpSettingsChanged);
    connect(ui->editSmtpPass, &QLineEdit::textEdited, this, &FormOptions::smtpSettingsChanged);
    connect(ui->spinSmtpPort, &QSpinBox::valueChanged, this, &FormOptions::smtpSettingsChanged);
    connect(ui->comboSmtpType, &QComboBox::currentIndexChanged, this, &FormOptions::smtpSettingsChanged);
    connect(ui->comboSmtpMethod, &QComboBox::currentIndexChanged, this, &FormOptions::smtpSettingsChanged);
    connect(ui->cbMailUseReplyTo, &QCheckBox::clicked, this, &FormOptions::smtpSettingsChanged);
    auto *filter = new ComboBoxEventFilter(this);
    for (QComboBox *combo : findChildren<QComboBox *>())
        combo->installEventFilter(filter);
    ui->lineMysqlService->setText(dbServiceName);
    ui->lineApacheService->setText(helperServiceName);
    disableMysqlButtons();
    ui->linePath->setText(QCoreApplication::applicationDirPath() + QStringLiteral("/server"));
    ServerSetup::setDebugLevel(Tarvo::debugLevel());
    serverSetup = new ServerSetup(ui->linePath->text(), Tarvo::dataDirectory(), this);

    // Backups.
    ui->editBackupPath->setPlaceholderText(QDir::toNativeSeparators(defaultBackupFolder()));
    backupPath = GlobalSettings::variableGet(QStringLiteral("maintenance.backup.path"),
                                             settings->value(QStringLiteral("global/backups"), defaultBackupFolder()))
                     .toString();
    freeDaysModel = new QStandardItemModel(this);
    freeDaysModel->setObjectName(QStringLiteral("freeDaysModel"));
    ui->daysList->setModel(freeDaysModel);
    const uint days = GlobalSettings::variableGet(QStringLiteral("maintenance.backup.days"), 0).toUInt() & 0xff;
    freeDaysModel->setRowCount(7);
    for (int i = 0; i < 7; ++i) {
        auto *item = new QStandardItem(dayOfWeekName(quint8(i + 1), false));
        item->setCheckable(true);
        item->setCheckState(days & (1u << i) ? Qt::Checked : Qt::Unchecked);
        freeDaysModel->setItem(i, item);
    }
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
    auto *bigHours = new TimeValidator(this);
    bigHours->setBigHour(true);
    ui->editOvertimeLimit->setValidator(bigHours);

    // Payroll exports: the built-in targets or the plug-in definitions.
    useNewPamExports = settings->value(QStringLiteral("global/newPamExports"),
                                       GlobalSettings::variableGet(QStringLiteral("newPamExports"), true))
                           .toBool();
    ui->pamStack->setCurrentIndex(useNewPamExports ? 1 : 0);
    execPamDialog = [](QDialog *dialog) { return dialog->exec(); };
    choosePamType = [this](const QStringList &types) {
        bool ok = false;
        const QString type = QInputDialog::getItem(this, tr("Nový export"), tr("Vyberte typ nového exportu"), types, -1,
                                                   false, &ok);
        return ok ? type : QString();
    };
    if (useNewPamExports) {
        pamPluginsPath = options.value(QStringLiteral("pamPluginsPath"),
                                       QCoreApplication::applicationDirPath() + QLatin1Char('/')
                                           + TarvoGlobals::pamPluginFolder)
                             .toString();
        qDebug() << "FormOptions ::: pamPluginsPath:" << pamPluginsPath;
        pamPluginsModel = new PamPluginsModel(QDir(pamPluginsPath), this);
        pamSettingsModel = new PamSettingsModel(this);
        ui->tablePamExpots->setModel(pamSettingsModel);
        ui->butAdd->setEnabled(curAdmin.status >= 2);
        ui->tablePamExpots->verticalHeader()->hide();
        ui->tablePamExpots->horizontalHeader()->setStretchLastSection(true);
        connect(ui->tablePamExpots->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
                &FormOptions::setCurPamId);
    }
    for (QPushButton *b : ui->widget_2->findChildren<QPushButton *>())
        if (b->property("pamKey").isValid())
            connect(b, &QPushButton::clicked, this, &FormOptions::onButPamSettingsClicked);

    ui->spinServerPort->hide();
    ui->labServerPort->hide();
    ui->apiPanel->hide();
    restrictGUI();
    const int page = options.value(QStringLiteral("pageNo"), 0).toInt();
    if (ui->list->currentRow() == page)
        refreshData(page);
    else
        ui->list->setCurrentRow(page);
}

FormOptions::~FormOptions()
{
    delete ui;
}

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

void FormOptions::restrictGUI()
{
    const QList<QWidget *> serviceButtons{ui->butMysqlInstall, ui->butMysqlUninstall, ui->butMysqlStart,
                                          ui->butMysqlStop,    ui->butApacheInstall,  ui->butApacheUninstall,
                                          ui->butApacheStart,  ui->butApacheStop,     ui->butRefreshDB,
                                          ui->butRefreshWEB};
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
    ui->groupBox_nginx->setEnabled(isMainAdmin());
    ui->butRealOperation->setEnabled(fundsRepository != nullptr);
    restrictSharedSettings();
}

void FormOptions::restrictSharedSettings()
{
    if (ProgramState::writable())
        return;
    // Restricted operation: the shared settings are only shown; this workstation's own switches
    // (stored in its ini file) stay open.
    const QList<QWidget *> ownSwitches{ui->comboLng, ui->comboSecondPrecision, ui->comboArInterval,
                                       ui->comboDailyChart, ui->cbShowBonus};
    QList<QWidget *> controls;
    for (QAbstractButton *w : ui->pageGlobal->findChildren<QAbstractButton *>())
        controls << w;
    for (QComboBox *w : ui->pageGlobal->findChildren<QComboBox *>())
        controls << w;
    for (QAbstractSpinBox *w : ui->pageGlobal->findChildren<QAbstractSpinBox *>())
        controls << w;
    for (QLineEdit *w : ui->pageGlobal->findChildren<QLineEdit *>())
        if (!qobject_cast<QComboBox *>(w->parentWidget()) && !qobject_cast<QAbstractSpinBox *>(w->parentWidget()))
            controls << w;
    for (QWidget *w : qAsConst(controls))
        if (!ownSwitches.contains(w))
            w->setEnabled(false);
}

void FormOptions::restartApp()
{
    if (restartHandler) {
        restartHandler();
        return;
    }
    QProcess::startDetached(QCoreApplication::applicationFilePath(), QCoreApplication::arguments().mid(1));
    QCoreApplication::quit();
}

void FormOptions::refreshData(int pageNo)
{
    if (pageNo == PageGlobal) {
        m_loading = true;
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
        realOperationStart = v.value(QStringLiteral("realOperation"), 0).toInt();
        // "?" stands for test operation here, not for a value still to load: it is set after the
        // label's polish, which empties such placeholders.
        ui->labRealOperation->ensurePolished();
        ui->labRealOperation->setText(realOperationStart != 0
                                          ? QDateTime::fromSecsSinceEpoch(realOperationStart).toString(QStringLiteral("MM / yyyy"))
                                          : QStringLiteral("?"));
        const uint limit = v.value(QStringLiteral("overTimeLimit"), 108000).toUInt();
        ui->editOvertimeLimit->setText(QStringLiteral("%1:%2")
                                           .arg(limit / 3600, 3, 10, QLatin1Char('0'))
                                           .arg(limit % 3600 / 60, 2, 10, QLatin1Char('0')));
        const QString daily = v.value(QStringLiteral("dailyMax")).toString().trimmed();
        const bool byFund = !daily.isEmpty() && daily != QLatin1String("0")
                            && daily.compare(QLatin1String("false"), Qt::CaseInsensitive) != 0;
        (byFund ? ui->rbFund : ui->rbFix)->setChecked(true);
        if (serverSetup->isNginxGatewayInstalled())
            ui->cbNginxRedirect->setChecked(serverSetup->loadNginxRedirect());
        restrictSharedSettings();
        m_loading = false;
        return;
    }
    if (pageNo == PageDB) {
        settings->sync();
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
        QSettings virto(Tarvo::dataDirectory() + QStringLiteral("/virto.ini"), QSettings::IniFormat);
        ui->cbNginxControl->setChecked(virto.value(QStringLiteral("HTTP/sslProxy"), true).toBool());
        checkServices();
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
        loadServerAddress(m);
        ui->butBackupDB->setEnabled(server
                                    || (QFileInfo(backupPath).isDir() && QFileInfo(ui->linePath->text()).isDir()));
        ui->butRestoreDB->setEnabled(server);
        ui->cbAutoUpdateVirtoEnabled->setChecked(server && varBool(m, QStringLiteral("autoup.Virto.enabled"), true));
        ui->cbAutoUpdateVirtoShowGUI->setChecked(server && varBool(m, QStringLiteral("autoup.Virto.show"), false));
        ui->cbAutoUpdateVirtoShowGUI->setEnabled(ui->cbAutoUpdateVirtoEnabled->isChecked());
        ui->cbMaintenancePhoto->setChecked(varBool(m, QStringLiteral("maintenance.photo.enabled"), true));
        ui->spinMaintenancePhoto->setValue(m.value(QStringLiteral("maintenance.photo.delay"), 60).toInt());
        ui->editMaintenanceBackupTime->setText(m.value(QStringLiteral("maintenance.backup.time"), QStringLiteral("00:00")).toString());
        ui->spinMaintenanceAnon->setValue(m.value(QStringLiteral("maintenance.anonymize.delay"), 60).toInt());
        ui->spinMaintenanceAnonDelete->setValue(m.value(QStringLiteral("maintenance.delete.anonymized.delay"), 60).toInt());
        ui->editBackupPath->setText(m.value(QStringLiteral("maintenance.backup.path")).toString());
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
            curPamId = 0;
            ui->butEdit->setEnabled(false);
            ui->butClone->setEnabled(false);
        } else {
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
    showSmtpPassStored(!v.value(QStringLiteral("smtpPass")).toString().isEmpty());
    ui->comboSmtpType->setCurrentIndex(v.value(QStringLiteral("smtpType"), 1).toInt());
    ui->comboSmtpMethod->setCurrentIndex(v.value(QStringLiteral("smtpMethod"), 0).toInt());
    const QString reply = v.value(QStringLiteral("mailingUseReplyTo")).toString().trimmed();
    ui->cbMailUseReplyTo->setChecked(!reply.isEmpty() && reply != QLatin1String("0")
                                     && reply.compare(QLatin1String("false"), Qt::CaseInsensitive) != 0);
    ui->groupBoxSmtp->setEnabled(ui->comboMailingType->currentIndex() == 1);
    ui->butSaveSmtp->setEnabled(false);
    m_loading = false;
}

void FormOptions::on_butTestConnect_clicked()
{
    qDebug("FormOptions::on_butTestConnect_clicked()");
    ui->butTestConnect->setEnabled(false);
    ui->butSave->setEnabled(false);
    const QString title = tr("Tarvo - overenie databázovej prípojky");
    DBTestConnectStates outcome;
    {
        WaitCursor wait;
        outcome = ConnectAccountWidget::testConnectDB(ui->editHost->text(), quint16(ui->editPort->text().toUInt()),
                                                      ui->editUser->text(), ui->editPass->text(), ui->editSchema->text());
    }
    if (outcome == DBTestOk)
        UiServices::information(this, title, tr("Pripojenie k databáze je OK"));
    else if (outcome == DBTestNoSchema)
        UiServices::warning(this, title, tr("Pripojenie je OK, ale databázová schéma neexistuje!"));
    else
        UiServices::critical(this, title, tr("Pripojenie k databáze zlyhalo!"));
    ui->butTestConnect->setEnabled(true);
    ui->butSave->setEnabled(true);
}

void FormOptions::on_butSave_clicked()
{
    qDebug("FormOptions::on_butSave_clicked()");
    const uint port = ui->editPort->text().toUInt();
    if (port > 65535) {
        UiServices::warning(this, tr("Tarvo - uloženie nastavení"), tr("Port musí byť číslo od 0 do 65535."));
        return;
    }
    ui->butSave->setEnabled(false);
    DBHelper::saveDbConnectionSettings(*settings, ui->editHost->text(), quint16(port), ui->editSchema->text(),
                                       ui->editUser->text(), ui->editPass->text());
    settings->sync();
    if (UiServices::askYesNo(this, tr("Tarvo - uloženie nastavení"),
                             tr("Nastavenia boli uložené\nZmena databázovej prípojky sa prejaví po reštarte Tarvo.\n\n"
                                "Reštartovať teraz?"))) {
        restartApp();
        return;
    }
    ui->butSave->setEnabled(true);
}

void FormOptions::checkNginx()
{
    const bool available = canControlServer();
    const bool installed = serverSetup->isNginxGatewayInstalled();
    ui->butRefreshNginx->setEnabled(available);
    ui->groupBox_nginx->setEnabled(available && installed);
    ui->butChangePortNginxHttp->setEnabled(available && installed);
    ui->butChangePortNginxHttps->setEnabled(available && installed);
    // The service can start and stop only a gateway that is there.
    ui->cbNginxControl->setEnabled(installed);
    if (installed) {
        gatewayHttpPort = serverSetup->getNginxListenPort(false);
        gatewayHttpsPort = serverSetup->getNginxListenPort(true);
    }
    ui->labNginxPortHttp->setText(gatewayHttpPort ? QString::number(gatewayHttpPort) : QStringLiteral("?"));
    ui->labNginxPortHttps->setText(gatewayHttpsPort ? QString::number(gatewayHttpsPort) : QStringLiteral("?"));
    QString text;
    if (installed) {
        const bool running = serverSetup->isNginxRunning();
        ui->butStart_nginx->setEnabled(!running);
        ui->butStop_nginx->setEnabled(running);
        text = QStringLiteral("SSL Proxy (nginx) is %1 and %2.")
                   .arg(QStringLiteral("installed"), running ? QStringLiteral("running") : QStringLiteral("not running"));
        if (!running) {
            const QMap<QString, QVariant> stop = GlobalSettings::variableGetMultiple(QStringLiteral("stopSslProxy."));
            const qint64 when = stop.value(QStringLiteral("stopSslProxy.time")).toLongLong();
            if (when != 0)
                text += QLatin1Char(' ')
                        + tr("Zastavil: [%1] %2 %3")
                              .arg(stop.value(QStringLiteral("stopSslProxy.adminID")).toString(),
                                   stop.value(QStringLiteral("stopSslProxy.admin")).toString(),
                                   QLocale().toString(QDateTime::fromSecsSinceEpoch(when), QLocale::ShortFormat));
        }
    } else {
        ui->butStart_nginx->setEnabled(false);
        ui->butStop_nginx->setEnabled(false);
        text = QStringLiteral("SSL Proxy (nginx) is not installed.");
    }
    ui->labNginx->setText(text);
}

void FormOptions::on_butStart_nginx_clicked()
{
    ui->butStart_nginx->setEnabled(false);
    WaitCursor wait;
    QCoreApplication::processEvents();
    serverSetup->startNginxGateway();
    checkNginx();
    GlobalSettings::variableDel(QStringLiteral("stopSslProxy."), true);
    QTimer::singleShot(1500, this, &FormOptions::checkNginx);
}

void FormOptions::on_butStop_nginx_clicked()
{
    ui->butStop_nginx->setEnabled(false);
    WaitCursor wait;
    QCoreApplication::processEvents();
    serverSetup->stopNginxGateway(true);
    checkNginx();
    if (!GlobalSettings::variableSetMultiple({{QStringLiteral("stopSslProxy.time"), QDateTime::currentSecsSinceEpoch()},
                                              {QStringLiteral("stopSslProxy.admin"), curAdmin.login},
                                              {QStringLiteral("stopSslProxy.adminID"), curAdminId}}))
        qWarning("stopSslProxy Data NOT saved to GlobalSettings!");
    QTimer::singleShot(3000, this, &FormOptions::checkNginx);
}

void FormOptions::askGatewayRestart(const QString &title, bool plural)
{
    // A gateway under the service's control is restarted with the service.
    if (ui->cbNginxControl->isChecked()) {
        const QString text = title + (plural ? tr(" bolo zmenené, reštartovať Virto službu?")
                                             : tr(" bol zmenený, reštartovať Virto službu?"));
        if (!UiServices::askYesNo(this, title, text))
            return;
        {
            WaitCursor wait;
            ServerSetup::restartService(helperServiceName);
        }
        checkVirtoService();
        return;
    }
    const QString text = title + (plural ? tr(" bolo zmenené, reštartovať SSL Gateway (nginx)?")
                                         : tr(" bol zmenený, reštartovať SSL Gateway (nginx)?"));
    if (!UiServices::askYesNo(this, title, text))
        return;
    WaitCursor wait;
    if (!serverSetup->restartNginxProxy())
        UiServices::warning(this, title, tr("SSL Gateway (nginx) odmietol novú konfiguráciu:\n\n%1").arg(serverSetup->lastError()));
    checkNginx();
}

quint16 FormOptions::askPort(const QString &title, const QString &label, quint16 current)
{
    bool ok = false;
    const int port = UiServices::instance()->getInt(this, title, label, current, 1, 65534, 1, &ok);
    return ok ? quint16(port) : quint16(0);
}

void FormOptions::on_butChangePortNginxHttp_clicked()
{
    ui->butChangePortNginxHttp->setEnabled(false);
    QCoreApplication::processEvents();
    const QString title = tr("Nový HTTP port pre nginx");
    const quint16 port = askPort(title, tr("zadajte nový port pre nezabezpečenú komunikáciu"), gatewayHttpPort);
    if (!port) {
        ui->butChangePortNginxHttp->setEnabled(true);
        return;
    }
    // From the fragment's write to the end, the question and the failure box included.
    WaitCursor wait;
    if (serverSetup->setNginxListenPort(port, false)) {
        gatewayHttpPort = port;
        if (!GlobalSettings::variableSet(QStringLiteral("server.port"), port))
            qWarning("FormOptions::on_butChangePortNginxHttp_clicked() - SET 'server.port' FAILED!");
        ui->labNginxPortHttp->setText(QString::number(port));
        askGatewayRestart(title, false);
    } else {
        UiServices::warning(this, title, tr("Nastavenie nového portu zlyhalo!"));
    }
    ui->butChangePortNginxHttp->setEnabled(true);
}

void FormOptions::on_butChangePortNginxHttps_clicked()
{
    ui->butChangePortNginxHttps->setEnabled(false);
    QCoreApplication::processEvents();
    const QString title = tr("Nový HTTPS port pre nginx");
    const quint16 port = askPort(title, tr("zadajte nový port pre zabezpečenú komunikáciu"), gatewayHttpsPort);
    if (!port) {
        ui->butChangePortNginxHttps->setEnabled(true);
        return;
    }
    WaitCursor wait;
    if (serverSetup->setNginxListenPort(port, true)) {
        gatewayHttpsPort = port;
        ui->labNginxPortHttps->setText(QString::number(port));
        bool numeric = false;
        const uint service = virtoPort.toUInt(&numeric);
        if (numeric && service > 0 && service < 65536) {
            if (!serverSetup->setNginxVirtoPort(quint16(service), port))
                qWarning("FormOptions::on_butChangePortNginxHttps_clicked() - setNginxVirtoPort() failed!");
        } else {
            qWarning("FormOptions::on_butChangePortNginxHttps_clicked() - virtoPort is empty / zero - cannot change "
                     "virto.conf for nginx!");
        }
        askGatewayRestart(title, false);
    } else {
        UiServices::warning(this, title, tr("Nastavenie nového portu zlyhalo!"));
    }
    ui->butChangePortNginxHttps->setEnabled(true);
}

void FormOptions::on_cbNginxRedirect_clicked(bool checked)
{
    const QString title = tr("Nastavenie presmerovania");
    bool ok;
    {
        WaitCursor wait;
        GlobalSettings::variableSet(QStringLiteral("sslGateway.redirectEnabled"), checked);
        ok = serverSetup->setNginxRedirect(checked);
    }
    if (!ok) {
        UiServices::warning(this, title, tr("Nastavenie presmerovania zlyhalo!"));
        return;
    }
    askGatewayRestart(title, true);
}

void FormOptions::on_butGenerateCSR_clicked()
{
    if (Tarvo::debugLevel())
        qDebug("FormOptions::on_butGenerateCSR_clicked()");
    DialogCSRSubject dialog(this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QString title = ui->butGenerateCSR->text();
    // An existing private key is replaced only when the administrator says so.
    const QString existing = serverSetup->gatewayDir() + QStringLiteral("/ssl/server.key");
    bool replace = false;
    if (QFileInfo::exists(existing)) {
        if (!UiServices::askYesNo(this, title, tr("Privátny kľúč '%1' už existuje. Nahradiť ho novým kľúčom?").arg(existing)))
            return;
        replace = true;
    }
    QString csr, key;
    bool ok;
    {
        WaitCursor wait;
        ok = serverSetup->generateCSR(dialog.subject(), &csr, &key, replace);
    }
    if (ok)
        UiServices::information(this, title,
                                tr("CSR bol vygenerovaný a zapísanný do súboru '%1', privátny kľúč bol zapísaný do súboru '%2'")
                                    .arg(csr, key));
    else
        UiServices::critical(this, title, tr("CSR sa nepodarilo vygenerovať!"));
}

void FormOptions::loadProgramControls(const QMap<QString, QVariant> &v)
{
    const QString lng = settings->value(QStringLiteral("global/language")).toString().toLower();
    if (lng == QLatin1String("sk"))
        ui->comboLng->setCurrentIndex(1);
    else if (lng == QLatin1String("de"))
        ui->comboLng->setCurrentIndex(2);
    ui->comboSecondPrecision->setCurrentIndex(settings->value(QStringLiteral("global/secondPrecision"), 0).toInt());
    ui->comboDailyChart->setCurrentIndex(settings->value(QStringLiteral("GUI/centerChartToShift"), true).toBool() ? 1 : 0);
    const quint16 refresh = quint16(settings->value(QStringLiteral("GUI/autoRefresh"), 10).toUInt());
    ui->comboArInterval->setCurrentIndex(qMax(0, int(arIntervals.indexOf(refresh))));

    const int autoCalc = v.value(QStringLiteral("AutoCalcInterval"), -1).toInt();
    ui->comboAutoCalc->setCurrentIndex(autoCalc == -1 ? 0 : autoCalc == 15 ? 1 : 2);
    ui->comboAutoCalc->setEnabled(!Tarvo::thinClient());
    ui->cbPresenceDetail->setChecked(varBool(v, QStringLiteral("presenceDetail"), false));
    const uint ignoreTill = v.value(QStringLiteral("dayIssuesDate"), QDate(2000, 1, 1).startOfDay().toSecsSinceEpoch()).toUInt();
    ui->dateDaysCheck->setDate(QDateTime::fromSecsSinceEpoch(ignoreTill).date());
    ui->cbDetailForceNote->setChecked(varBool(v, QStringLiteral("attendanceDetail.forceNote"), false));
    ui->timeEditDetailLimitAccept->setTime(
        QTime(0, 0).addSecs(v.value(QStringLiteral("attendanceDetail.acceptLimit"), 43200).toInt()));
    ui->comboDayIssuesInterval->setCurrentIndex(
        shortRoundingSecsToIndex(quint16(v.value(QStringLiteral("dayIssuesInterval"), 0).toUInt())));
    const int panels = v.value(QStringLiteral("homePanels"), 31).toInt();
    QCheckBox *boxes[] = {ui->cbHomePanelDayIssues, ui->cbHomePanelRequests, ui->cbHomePanelTerminals,
                          ui->cbHomePanelEntrances, ui->cbHomePanelPresence};
    for (int k = 0; k < 5; ++k)
        boxes[k]->setChecked(panels & (1 << k));

    // Closure rules and print options.
    const struct
    {
        QCheckBox *box;
        const char *key;
        bool def;
    } flags[] = {{ui->cbBulkResetSaldo, "closure.bulkResetNegativeSaldo", false},
                 {ui->cbContinuousClosing, "closure.continuousClosing", true},
                 {ui->cbNoCloseAbsence, "closure.noCloseAbsence", false},
                 {ui->cbNoCloseOverFond, "closure.noCloseOverFond", false},
                 {ui->cbNoClose4Check, "closure.noClose4Check", false},
                 {ui->cbUseXLSX, "exportUseXLSX", true},
                 {ui->cbReportLimit_HidePseudoInters, "reportLimit.hidePseudoInters", false},
                 {ui->cbReportLimit_onlyPlan, "reportLimit.onlyPlan", false},
                 {ui->cbDochKartaStredisko, "attenCardBranch", false}};
    for (const auto &f : flags)
        f.box->setChecked(varBool(v, QLatin1String(f.key), f.def));
    if (varBool(v, QStringLiteral("acardViewWta"), false))
        ui->rbWta->setChecked(true);
    else
        ui->rbRead->setChecked(true);
    ui->gbWta->setVisible(varBool(v, QStringLiteral("wta"), false));
    ui->spinFontSize->setValue(v.value(QStringLiteral("vykazMN.fontSize"), 10).toInt());

    // Employees, web, QR codes and photo checks.
    ui->cbWebNoPass->setChecked(varBool(v, QStringLiteral("webLoginWithoutPass"), false));
    ui->cbRegisterCardFlip->setChecked(varBool(v, QStringLiteral("crFlipData"), false));
    ui->cbAllEverywhere->setChecked(varBool(v, QStringLiteral("allEverywhere"), false));
    ui->cbWebPastRequest->setChecked(varBool(v, QStringLiteral("webPastRequest"), false));
    switch (GlobalSettings::variableGet(QStringLiteral("faceMode"), 1).toUInt()) {
    case 0: ui->rbWoCheck->setChecked(true); break;
    case 1: ui->rbDetect->setChecked(true); break;
    case 2: ui->rbRecognize->setChecked(true); break;
    default: break;   // an unknown mode leaves the buttons as they are
    }
    ui->comboQR->setCurrentIndex(v.value(QStringLiteral("generateQR"), 0).toInt());
    ui->spinRegisterCardTrim->setValue(v.value(QStringLiteral("registerCardTrim"), 0).toInt());
    ui->comboRegisterCardType->setEnabled(ui->spinRegisterCardTrim->value() != 0);
    ui->comboRegisterCardType->setCurrentIndex(v.value(QStringLiteral("registerCardTrimType"), 0).toInt());
    const qint64 trained = v.value(QStringLiteral("VIRTO.face.lastTrain"), 0).toLongLong();
    const qint64 maintained = v.value(QStringLiteral("VIRTO.face.lastMaintenance"), 0).toLongLong();
    auto stamp = [](qint64 secs) {
        return secs ? QLocale().toString(QDateTime::fromSecsSinceEpoch(secs), QLocale::ShortFormat)
                    : QStringLiteral("?");
    };
    ui->labRecognizeInfo->setText(maintained ? QStringLiteral("Last face training: %1\t\tLast face maintenance: %2")
                                                   .arg(stamp(trained), stamp(maintained))
                                             : QString());

    // Attendance calculation.
    const struct
    {
        QCheckBox *box;
        const char *key;
    } calcFlags[] = {{ui->cbUseInterColumnCount, "useInterColumnCount"}, {ui->cbRPP, "readinessPostProcess"},
                     {ui->cbUseFlexi4Shifts, "useFlexi4Shifts"},         {ui->cbManualEntrance, "manualEntrance"},
                     {ui->cbHidePseudoInters, "hidePseudoInters"},       {ui->cbViewBreakInterval, "viewBreakInterval"},
                     {ui->cbCreateBreak, "autoCreateBreak"},             {ui->cbAdvancedOvertime, "advancedOvertime"},
                     {ui->cbWTA, "wta"},                                 {ui->cbShowReadiness, "GUI.showReadiness"},
                     {ui->cbRegions, "enableRegions"}};
    for (const auto &f : calcFlags)
        f.box->setChecked(varBool(v, QLatin1String(f.key), false));
    plusMonths = quint8(v.value(QStringLiteral("attenPlusMonths"), 0).toUInt());
    ui->comboPlusMonths->setCurrentIndex(plusMonths < ui->comboPlusMonths->count() ? plusMonths : -1);
    const int groups = v.value(QStringLiteral("groupsPlanEnabled"), 0).toInt();
    ui->comboGroupsPlan->setCurrentIndex(groups >= 0 && groups < ui->comboGroupsPlan->count() ? groups : -1);
    const int saldo = v.value(QStringLiteral("attendanceMonthSaldoMode"), 0).toInt();
    ui->comboMonthSaldo->setCurrentIndex(saldo >= 0 && saldo < ui->comboMonthSaldo->count() ? saldo : -1);
    ui->cbShowBonus->setChecked(settings->value(QStringLiteral("GUI/showBonus"), false).toBool());
}

bool FormOptions::programWritable() const
{
    return !m_loading && ProgramState::writable();
}

bool FormOptions::storeProgramVar(const QString &key, const QVariant &value)
{
    if (m_loading)
        return false;
    bool stored = false;
    if (ProgramState::writable()) {
        WaitCursor wait;
        stored = GlobalSettings::variableSet(key, value);
    }
    // The page shows what is stored, not an edit that was refused.
    if (!stored && !m_reloadQueued) {
        m_reloadQueued = true;
        QTimer::singleShot(0, this, [this]() {
            m_reloadQueued = false;
            refreshData(PageGlobal);
        });
    }
    return stored;
}

void FormOptions::storeProgramIni(const QString &key, const QVariant &value)
{
    // This workstation's own switches: stored in restricted operation too.
    if (!m_loading)
        settings->setValue(key, value);
}

void FormOptions::on_comboLng_activated(int index)
{
    qDebug() << "FormOptions::on_comboLng_activated(" << index << ")";
    if (m_loading)
        return;
    // The main window stores the code and reloads the page; the language change ends the cursor.
    if (!languageCursor) {
        languageCursor = true;
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    emit languageChanged(index == 1 ? QStringLiteral("SK") : index == 2 ? QStringLiteral("DE") : QStringLiteral("EN"));
}

void FormOptions::on_comboSecondPrecision_activated(int index)
{
    if (m_loading)
        return;
    settings->setValue(QStringLiteral("global/secondPrecision"), index);
    Tarvo::setSecondPrecision(index != 0);
}

void FormOptions::saveHomePanels()
{
    if (curAdmin.status < 2)
        return;
    const int mask = (ui->cbHomePanelDayIssues->isChecked() ? 1 : 0) | (ui->cbHomePanelRequests->isChecked() ? 2 : 0)
                     | (ui->cbHomePanelTerminals->isChecked() ? 4 : 0) | (ui->cbHomePanelEntrances->isChecked() ? 8 : 0)
                     | (ui->cbHomePanelPresence->isChecked() ? 16 : 0);
    storeProgramVar(QStringLiteral("homePanels"), mask);
}

void FormOptions::on_comboArInterval_activated(int index)
{
    const quint16 interval = index > 0 && index < arIntervals.size() ? arIntervals.at(index) : 0;
    qDebug() << "FormOptions::on_comboArInterval_activated(" << index << ") interval:" << interval;
    if (m_loading)
        return;
    settings->setValue(QStringLiteral("GUI/autoRefresh"), int(interval));
    emit arIntervalChanged(interval);
}

void FormOptions::on_comboDayIssuesInterval_activated(int index)
{
    if (curAdmin.status >= 2)
        storeProgramVar(QStringLiteral("dayIssuesInterval"), int(shortRoundingIndexToSecs(uint(index))));
}

void FormOptions::on_dateDaysCheck_userDateChanged(QDate date)
{
    storeProgramVar(QStringLiteral("dayIssuesDate"), uint(date.startOfDay().toSecsSinceEpoch()));
}

void FormOptions::on_cbPresenceDetail_clicked(bool checked)
{
    if (!programWritable())
        return;
    storeProgramVar(QStringLiteral("presenceDetail"), checked);
    emit presenceDetailChanged(checked);
}

void FormOptions::on_comboDailyChart_activated(int index)
{
    storeProgramIni(QStringLiteral("GUI/centerChartToShift"), index != 0);
}

void FormOptions::on_comboAutoCalc_activated(int index)
{
    if (!programWritable())
        return;
    const int value = index == 0 ? -1 : index == 1 ? 15 : 60;
    if (storeProgramVar(QStringLiteral("AutoCalcInterval"), value))
        emit autoCalcIntervalChanged(value);
    else
        qCritical("AutoCalcInterval NOT saved!");
}

void FormOptions::on_cbDetailForceNote_toggled(bool checked)
{
    storeProgramVar(QStringLiteral("attendanceDetail.forceNote"), checked);
}

void FormOptions::on_timeEditDetailLimitAccept_timeChanged(QTime time)
{
    storeProgramVar(QStringLiteral("attendanceDetail.acceptLimit"), time.isValid() ? time.msecsSinceStartOfDay() / 1000 : 0);
}

void FormOptions::on_cbBulkResetSaldo_toggled(bool checked)
{
    storeProgramVar(QStringLiteral("closure.bulkResetNegativeSaldo"), checked);
}

void FormOptions::on_cbContinuousClosing_clicked(bool checked)
{
    storeProgramVar(QStringLiteral("closure.continuousClosing"), checked);
}

void FormOptions::on_cbNoCloseAbsence_toggled(bool checked)
{
    storeProgramVar(QStringLiteral("closure.noCloseAbsence"), checked);
}

void FormOptions::on_cbNoCloseOverFond_clicked(bool checked)
{
    storeProgramVar(QStringLiteral("closure.noCloseOverFond"), checked);
}

void FormOptions::on_cbNoClose4Check_clicked(bool checked)
{
    storeProgramVar(QStringLiteral("closure.noClose4Check"), checked);
}

void FormOptions::on_cbUseXLSX_clicked(bool checked)
{
    storeProgramVar(QStringLiteral("exportUseXLSX"), checked);
}

void FormOptions::on_rbWta_clicked(bool checked)
{
    storeProgramVar(QStringLiteral("acardViewWta"), checked);
}

void FormOptions::on_rbRead_clicked(bool checked)
{
    storeProgramVar(QStringLiteral("acardViewWta"), !checked);
}

void FormOptions::on_cbReportLimit_HidePseudoInters_toggled(bool checked)
{
    storeProgramVar(QStringLiteral("reportLimit.hidePseudoInters"), checked);
}

void FormOptions::on_cbReportLimit_onlyPlan_toggled(bool checked)
{
    storeProgramVar(QStringLiteral("reportLimit.onlyPlan"), checked);
}

void FormOptions::on_spinFontSize_valueChanged(int arg1)
{
    storeProgramVar(QStringLiteral("vykazMN.fontSize"), arg1);
}

void FormOptions::on_cbDochKartaStredisko_clicked(bool checked)
{
    storeProgramVar(QStringLiteral("attenCardBranch"), checked);
}

void FormOptions::on_cbRegisterCardFlip_clicked(bool checked)
{
    storeProgramVar(QStringLiteral("crFlipData"), checked);
}

void FormOptions::on_spinRegisterCardTrim_valueChanged(int arg1)
{
    ui->comboRegisterCardType->setEnabled(arg1 != 0);
    storeProgramVar(QStringLiteral("registerCardTrim"), arg1);
}

void FormOptions::on_comboRegisterCardType_activated(int index)
{
    storeProgramVar(QStringLiteral("registerCardTrimType"), index);
}

void FormOptions::on_cbAllEverywhere_clicked(bool checked)
{
    if (curAdmin.status >= 2)
        storeProgramVar(QStringLiteral("allEverywhere"), checked);
}

void FormOptions::on_cbWebNoPass_clicked(bool checked)
{
    if (curAdmin.status >= 2)
        storeProgramVar(QStringLiteral("webLoginWithoutPass"), checked);
}

void FormOptions::on_cbWebPastRequest_clicked(bool checked)
{
    storeProgramVar(QStringLiteral("webPastRequest"), checked);
}

void FormOptions::on_comboQR_activated(int index)
{
    storeProgramVar(QStringLiteral("generateQR"), index);
}

void FormOptions::saveFaceMode()
{
    storeProgramVar(QStringLiteral("faceMode"), ui->rbDetect->isChecked() ? 1 : ui->rbRecognize->isChecked() ? 2 : 0);
}

void FormOptions::askRecalculateAll()
{
    if (Tarvo::thinClient()) {
        emit sigRecalculateAll(true);
        return;
    }
    emit sigRecalculateAll(UiServices::askYesNo(
        this, tr("Prepočítať dochádzku"),
        tr("Zmena nastavenia sa prejaví až po prepočítaní dochádzky, prajete si prepočítať dochádzku teraz?")));
}

void FormOptions::storeAndAsk(const QString &key, const QVariant &value)
{
    if (!programWritable())
        return;
    storeProgramVar(key, value);
    askRecalculateAll();
}

void FormOptions::storeAndMark(const QString &key, const QVariant &value)
{
    if (storeProgramVar(key, value))
        emit sigRecalculateAll(false);
}

void FormOptions::on_butRecalculateAll_clicked()
{
    WaitCursor wait;
    ui->butRecalculateAll->setEnabled(false);
    QCoreApplication::processEvents();
    emit sigRecalculateAll(true);
    ui->butRecalculateAll->setEnabled(true);
}

void FormOptions::on_cbUseInterColumnCount_clicked(bool checked)
{
    if (storeProgramVar(QStringLiteral("useInterColumnCount"), checked))
        askRecalculateAll();
}

void FormOptions::on_comboPlusMonths_activated(int index)
{
    if (curAdmin.status < 2 || !programWritable() || index < 0 || index == plusMonths)
        return;
    const bool more = index > plusMonths;
    storeProgramVar(QStringLiteral("attenPlusMonths"), index);
    plusMonths = quint8(index);
    if (more)
        askRecalculateAll();
}

void FormOptions::on_cbRPP_clicked(bool checked)
{
    if (storeProgramVar(QStringLiteral("readinessPostProcess"), checked))
        askRecalculateAll();
}

void FormOptions::on_cbUseFlexi4Shifts_clicked(bool checked)
{
    if (!programWritable())
        return;
    storeProgramVar(QStringLiteral("useFlexi4Shifts"), checked);
    emit useFlexi4ShiftsChanged(checked);
    askRecalculateAll();
}

void FormOptions::on_cbManualEntrance_clicked(bool checked)
{
    storeAndAsk(QStringLiteral("manualEntrance"), checked);
}

void FormOptions::on_cbHidePseudoInters_clicked(bool checked)
{
    storeAndAsk(QStringLiteral("hidePseudoInters"), checked);
}

void FormOptions::on_comboGroupsPlan_activated(int index)
{
    storeAndAsk(QStringLiteral("groupsPlanEnabled"), index);
}

void FormOptions::on_comboMonthSaldo_activated(int index)
{
    storeAndAsk(QStringLiteral("attendanceMonthSaldoMode"), index);
}

void FormOptions::on_cbViewBreakInterval_clicked(bool checked)
{
    storeAndAsk(QStringLiteral("viewBreakInterval"), checked);
}

void FormOptions::on_cbCreateBreak_clicked(bool checked)
{
    storeAndAsk(QStringLiteral("autoCreateBreak"), checked);
}

void FormOptions::on_cbAdvancedOvertime_clicked(bool checked)
{
    storeProgramVar(QStringLiteral("advancedOvertime"), checked);
}

void FormOptions::on_cbShowBonus_toggled(bool checked)
{
    storeProgramIni(QStringLiteral("GUI/showBonus"), checked);
}

void FormOptions::on_cbWTA_clicked(bool checked)
{
    if (!programWritable())
        return;
    storeAndMark(QStringLiteral("wta"), checked);
    ui->gbWta->setVisible(checked);
}

void FormOptions::on_cbShowReadiness_clicked(bool checked)
{
    storeProgramVar(QStringLiteral("GUI.showReadiness"), checked);
}

void FormOptions::on_cbRegions_clicked(bool checked)
{
    storeAndMark(QStringLiteral("enableRegions"), checked);
}

void FormOptions::on_editOvertimeLimit_textEdited(const QString &arg1)
{
    storeProgramVar(QStringLiteral("overTimeLimit"), timeStringToSecs(arg1));
}

void FormOptions::on_rbFix_toggled(bool)
{
    // The two buttons exclude each other: rbFund's toggle stores the choice either way.
}

void FormOptions::on_rbFund_toggled(bool checked)
{
    storeProgramVar(QStringLiteral("dailyMax"), checked);
}

void FormOptions::on_butRealOperation_clicked()
{
    ui->butRealOperation->setEnabled(false);
    refreshData(PageServer);
    const QString title = tr("Zálohovať databázu");
    if (!ui->butBackupDB->isEnabled()) {
        UiServices::warning(this, title, tr("Pred zmazaním testovacích dát sa odporúča vykonať zálohu databázy!"));
    } else if (UiServices::askYesNo(this, title,
                                    tr("Pred zmazaním testovacích dát sa odporúča vykonať zálohu databázy.\n"
                                       "Prajete si vykonať zálohu?"))) {
        // The deletion waits for the backup's end.
        realOperationAfterBackup = true;
        on_butBackupDB_clicked();
        return;
    }
    continueRealOperation();
}

void FormOptions::continueRealOperation()
{
    DialogRealOperation dialog(quint32(realOperationStart), this);
    if (dialog.exec() != QDialog::Accepted || dialog.mTime == 0 || int(dialog.mTime) <= realOperationStart) {
        ui->butRealOperation->setEnabled(fundsRepository != nullptr);
        return;
    }
    const qint64 start = dialog.mTime;
    qDebug() << "time:" << start;
    const QString title = tr("Zmazanie testovacích dát");
    UiServices::warning(this, title,
                        tr("Mazanie testovacích dát môže trvať niekoľko minút, pričom program Tarvo môže prestať "
                           "reagovať. Neukončujte program Tarvo počas procesu mazania testovacích dát, ale počkajte "
                           "na oznámenie o ukončení mazania!"));
    bool deleted;
    {
        WaitCursor wait;
        QCoreApplication::processEvents();
        deleted = DBHelper::deleteTestingData(quint32(start));
        if (deleted && fundsRepository) {
            if (GlobalSettings::variableSet(QStringLiteral("realOperation"), start)) {
                fundsRepository->updateAllFundsStatuses(start);
                emit sigRealOperationChanged(int(start));
                emit sigNeedRecalculate();
                refreshData(PageGlobal);
            } else {
                qWarning("FormOptions: 'realOperation' not stored in database!");
                UiServices::critical(this, title, tr("Začiatok ostrej prevádzky sa nepodarilo uložiť!"));
            }
        }
    }
    if (deleted)
        UiServices::information(this, title,
                                tr("Testovacie dáta boli zmazané, ostrá prevádzka je nastavená od %1")
                                    .arg(QLocale().toString(QDateTime::fromSecsSinceEpoch(start).date(),
                                                                    QLocale::ShortFormat)));
    else
        UiServices::critical(this, title, tr("Zmazanie testovacích dát zlyhalo!"));
    ui->butRealOperation->setEnabled(fundsRepository != nullptr);
}

QString FormOptions::defaultBackupFolder() const
{
    return Tarvo::dataDirectory() + QStringLiteral("/backups");
}

bool FormOptions::isServer() const
{
    return serverInstallation;
}

bool FormOptions::isMainAdmin() const
{
    // By id: 0 and 1 are the built-in accounts.
    return curAdminId == 0 || curAdminId == 1;
}

bool FormOptions::canControlServer() const
{
    // The main administrator with full rights on the server machine.
    return isMainAdmin() && curAdmin.status >= 2 && isServer();
}

bool FormOptions::updateFlagAllowed() const
{
    // The maintenance flag keeps the clients out: the main administrator sets it beside the
    // installed database service, or on a workstation started with "--force-server".
    return (canControlServer() && dbServiceInstalled) || (forceServer && isMainAdmin() && curAdmin.status >= 2);
}

void FormOptions::checkServices()
{
    checkVirtoService();
    checkMysqlService();
    checkNginx();
    ui->linePath->setEnabled(ui->butApacheInstall->isEnabled() && ui->butMysqlInstall->isEnabled());
}

void FormOptions::checkMysqlService()
{
    const bool server = canControlServer();
    const bool installed = ServerSetup::isServiceInstalled(dbServiceName);
    dbServiceInstalled = installed;
    const bool running = installed && ServerSetup::isServiceRunning(dbServiceName);
    ui->labMysql->setText(ServerSetup::serviceStatusText(dbServiceName, false));
    ui->labMysqlDetail->setText(ServerSetup::serviceStatusText(dbServiceName, true));
    ui->butMysqlInstall->setEnabled(server && !installed);
    ui->butMysqlUninstall->setEnabled(server && installed);
    ui->butMysqlStart->setEnabled(server && installed && !running);
    ui->butMysqlStop->setEnabled(server && installed && running);
    ui->lineMysqlService->setEnabled(server && !installed);
    ui->butBackupDB->setEnabled(isServer());
    ui->butRestoreDB->setEnabled(isServer());
    ui->cbMaintenancePhoto->setEnabled(isMainAdmin());
    ui->spinMaintenancePhoto->setEnabled(isMainAdmin());
    ui->daysList->setEnabled(isServer());
    ui->editMaintenanceBackupTime->setEnabled(isServer());
    ui->butBackupPath->setEnabled(isServer() || forceServer);
    ui->cbUpdateInProgress->setEnabled(updateFlagAllowed());
    // Painted before whatever blocks next.
    QCoreApplication::processEvents();
}

void FormOptions::checkVirtoService()
{
    const bool server = canControlServer();
    const bool installed = ServerSetup::isServiceInstalled(helperServiceName);
    const bool running = installed && ServerSetup::isServiceRunning(helperServiceName);
    QSettings virto(Tarvo::dataDirectory() + QStringLiteral("/virto.ini"), QSettings::IniFormat);
    virtoPort = virto.value(QStringLiteral("HTTP/port"), virto.value(QStringLiteral("Virto/proxyPort"), QStringLiteral("?")))
                    .toString();
    QString text = ServerSetup::serviceStatusText(helperServiceName, false);
    if (installed && !running) {
        const QMap<QString, QVariant> stop = GlobalSettings::variableGetMultiple(QStringLiteral("stopVirto."));
        const qint64 when = stop.value(QStringLiteral("stopVirto.time")).toLongLong();
        if (when != 0)
            text += QLatin1Char('\n')
                    + tr("Zastavil: [%1] %2 %3")
                          .arg(stop.value(QStringLiteral("stopVirto.adminID")).toString(),
                               stop.value(QStringLiteral("stopVirto.admin")).toString(),
                               QLocale().toString(QDateTime::fromSecsSinceEpoch(when), QLocale::ShortFormat));
    }
    ui->labApache->setText(text);
    ui->labApacheDetail->setText(ServerSetup::serviceStatusText(helperServiceName, true) + QStringLiteral("\nPort: %1").arg(virtoPort));
    ui->butApacheInstall->setEnabled(server && !installed);
    ui->butApacheUninstall->setEnabled(server && installed);
    ui->butApacheStart->setEnabled(server && installed && !running);
    ui->butApacheStop->setEnabled(server && installed && running);
    ui->lineApacheService->setEnabled(server && !installed);
    ui->butChangePortVirto->setEnabled(server && installed);
    QCoreApplication::processEvents();
}

void FormOptions::disableMysqlButtons()
{
    for (QPushButton *b : {ui->butMysqlInstall, ui->butMysqlUninstall, ui->butMysqlStart, ui->butMysqlStop})
        b->setEnabled(false);
    QCoreApplication::processEvents();
}

void FormOptions::disableApacheButtons()
{
    for (QPushButton *b : {ui->butApacheInstall, ui->butApacheUninstall, ui->butApacheStart, ui->butApacheStop})
        b->setEnabled(false);
    QCoreApplication::processEvents();
}

void FormOptions::serviceAction(bool database, const std::function<void()> &step)
{
    WaitCursor wait;
    if (database)
        disableMysqlButtons();
    else
        disableApacheButtons();
    step();
    if (database) {
        checkMysqlService();
        QTimer::singleShot(1500, this, &FormOptions::checkMysqlService);
    } else {
        checkVirtoService();
        QTimer::singleShot(1500, this, &FormOptions::checkVirtoService);
    }
}

void FormOptions::on_lineMysqlService_textEdited(const QString &arg1)
{
    if (ServiceControl::isValidName(arg1))
        dbServiceName = arg1;
    checkMysqlService();
}

void FormOptions::on_lineApacheService_textEdited(const QString &arg1)
{
    if (ServiceControl::isValidName(arg1))
        helperServiceName = arg1;
    checkVirtoService();
}

void FormOptions::on_toolButton_toggled(bool checked)
{
    ui->labMysql->setVisible(!checked);
    ui->labMysqlDetail->setVisible(checked);
}

void FormOptions::on_toolButton_2_toggled(bool checked)
{
    ui->labApache->setVisible(!checked);
    ui->labApacheDetail->setVisible(checked);
}

void FormOptions::on_butMysqlInstall_clicked()
{
    quint16 port = 0;
    serviceAction(true, [&] {
        port = serverSetup->installDBService(dbServiceName, 0);
        if (port)
            ServerSetup::resetFirewallRuleForPort(QStringLiteral("Open port %1 for %2").arg(port).arg(dbServiceName), port);
    });
    if (port)
        UiServices::information(this, tr("Database service"), tr("Database service successfully installed on port %1").arg(port));
    else
        UiServices::warning(this, tr("Database service"), tr("Database service not installed!"));
}

void FormOptions::on_butMysqlUninstall_clicked()
{
    serviceAction(true, [this] { ServerSetup::uninstallService(dbServiceName); });
}

void FormOptions::on_butMysqlStart_clicked()
{
    serviceAction(true, [this] { ServerSetup::startService(dbServiceName); });
}

void FormOptions::on_butMysqlStop_clicked()
{
    serviceAction(true, [this] { ServerSetup::stopService(dbServiceName); });
}

void FormOptions::on_butApacheInstall_clicked()
{
    quint16 port = 0;
    serviceAction(false, [&] {
        port = serverSetup->installVirtoService(helperServiceName);
        if (port)
            ServerSetup::resetFirewallRuleForPort(QStringLiteral("Allow Inbound for %1").arg(helperServiceName), port);
    });
    if (port)
        UiServices::information(this, tr("Proxy service"), tr("Proxy service successfully installed on port %1").arg(port));
    else
        UiServices::warning(this, tr("Proxy service"), tr("Proxy service not installed!"));
}

void FormOptions::on_butApacheUninstall_clicked()
{
    serviceAction(false, [this] { ServerSetup::uninstallService(helperServiceName); });
}

void FormOptions::on_butApacheStart_clicked()
{
    serviceAction(false, [this] { ServerSetup::startService(helperServiceName); });
    checkNginx();
    QTimer::singleShot(2000, this, &FormOptions::checkNginx);
    GlobalSettings::variableDel(QStringLiteral("stopVirto."), true);
}

void FormOptions::on_butApacheStop_clicked()
{
    serviceAction(false, [this] {
        if (ServerSetup::stopService(helperServiceName)
            && !GlobalSettings::variableSetMultiple({{QStringLiteral("stopVirto.time"), QDateTime::currentSecsSinceEpoch()},
                                                     {QStringLiteral("stopVirto.admin"), curAdmin.login},
                                                     {QStringLiteral("stopVirto.adminID"), curAdminId}}))
            qWarning("Data NOT saved to GlobalSettings!");
    });
    checkNginx();
    QTimer::singleShot(2000, this, &FormOptions::checkNginx);
}

void FormOptions::on_cbUpdateInProgress_clicked(bool checked)
{
    WaitCursor wait;
    // Set by hand: no migration run's session stands behind it.
    GlobalSettings::variableDel(QStringLiteral("updateDbInProgress.session"));
    GlobalSettings::variableSet(QStringLiteral("updateDbInProgress"), checked);
}

void FormOptions::storeSetting(const QString &key, const QVariant &value)
{
    if (m_loading)
        return;
    WaitCursor wait;
    GlobalSettings::variableSet(key, value);
}

void FormOptions::on_cbAutoUpdateVirtoEnabled_clicked(bool checked)
{
    storeSetting(QStringLiteral("autoup.Virto.enabled"), checked);
}

void FormOptions::on_cbAutoUpdateVirtoShowGUI_clicked(bool checked)
{
    storeSetting(QStringLiteral("autoup.Virto.show"), checked);
}

void FormOptions::on_cbNginxControl_clicked(bool checked)
{
    QSettings virto(Tarvo::dataDirectory() + QStringLiteral("/virto.ini"), QSettings::IniFormat);
    virto.setValue(QStringLiteral("HTTP/sslProxy"), checked);
}

void FormOptions::on_cbMaintenancePhoto_clicked(bool checked)
{
    storeSetting(QStringLiteral("maintenance.photo.enabled"), checked);
}

void FormOptions::on_spinMaintenancePhoto_valueChanged(int arg1)
{
    storeSetting(QStringLiteral("maintenance.photo.delay"), arg1);
}

void FormOptions::on_spinMaintenanceAnon_valueChanged(int arg1)
{
    storeSetting(QStringLiteral("maintenance.anonymize.delay"), arg1);
}

void FormOptions::on_spinMaintenanceAnonDelete_valueChanged(int arg1)
{
    storeSetting(QStringLiteral("maintenance.delete.anonymized.delay"), arg1);
}

void FormOptions::on_linePath_editingFinished()
{
    checkServices();
}

void FormOptions::on_butChangePortVirto_clicked()
{
    ui->butChangePortVirto->setEnabled(false);
    QCoreApplication::processEvents();
    const QString title = tr("Nový HTTP port pre Virto službu");
    const quint16 port = askPort(title, tr("zadajte nový port pre HTTP komunikáciu s Virto službou"), quint16(virtoPort.toUInt()));
    if (port) {
        bool changed;
        {
            WaitCursor wait;
            changed = serverSetup->setNginxVirtoPort(port, gatewayHttpsPort);
        }
        if (changed) {
            virtoPort = QString::number(port);
            QSettings virto(Tarvo::dataDirectory() + QStringLiteral("/virto.ini"), QSettings::IniFormat);
            virto.setValue(QStringLiteral("HTTP/port"), int(port));
            virto.sync();
            if (UiServices::askYesNo(this, title, title + tr(" bol zmenený, reštartovať Virto?"))) {
                WaitCursor wait;
                ServerSetup::restartService(helperServiceName);
            }
            checkVirtoService();
            // With the gateway under the service's control the service restarts it itself.
            if (!ui->cbNginxControl->isChecked())
                askGatewayRestart(title, false);
        } else {
            UiServices::warning(this, title, tr("Nastavenie nového portu zlyhalo!"));
        }
    }
    ui->butChangePortVirto->setEnabled(true);
}

bool FormOptions::canEditServerAddress() const
{
    return (curAdminId == 0 || curAdminId == 1) && (isServer() || forceServer) && ProgramState::writable();
}

void FormOptions::loadServerAddress(const QMap<QString, QVariant> &v)
{
    const bool canEdit = canEditServerAddress();
    // The helper service's port while it is known ("?" when its ini names none), else 88.
    bool known = false;
    const uint servicePort = virtoPort.toUInt(&known);
    const int port = v.contains(QStringLiteral("server.port")) ? v.value(QStringLiteral("server.port")).toInt()
                     : known && servicePort != 0                ? int(servicePort)
                                                                : 88;
    ui->spinServerPort->setValue(port);
    const QString host = v.value(QStringLiteral("server.host")).toString();
    ui->editServerHost->setText(host);
    ui->editServerHost->setEnabled(canEdit);
    ui->spinServerPort->setEnabled(false);
    ui->butSaveSettings->setEnabled(false);
}

void FormOptions::loadServerAddressRest(const QMap<QString, QVariant> &v)
{
    const bool canEdit = canEditServerAddress();
    const QString host = v.value(QStringLiteral("server.host")).toString();
    ui->cbTTARVO->setEnabled(canEdit);
    ui->cbTTARVO->setChecked(varBool(v, QStringLiteral("T-TARVO"), !host.isEmpty()));
    // The port can be edited only while it disagrees with the gateway's HTTP port.
    if (ui->spinServerPort->value() != ui->labNginxPortHttp->text().toInt()) {
        ui->spinServerPort->show();
        ui->spinServerPort->setEnabled(canEdit);
        ui->labServerPort->show();
    }
    // The stored key is never shown back; an untouched field keeps it, and the remove button
    // clears it with the next save.
    const bool hasKey = !v.value(QStringLiteral("server.token")).toString().isEmpty();
    m_removeApiKey = false;
    ui->editApiKey->clear();
    ui->editApiKey->setPlaceholderText(hasKey ? tr("(nezmenené)") : QString());
    ui->editApiKey->setEnabled(std::any_of(hostedDomains.cbegin(), hostedDomains.cend(),
                                           [&host](const QString &domain) { return host.endsWith(domain); }));
    ui->butRemoveApiKey->setEnabled(hasKey && ui->editApiKey->isEnabled());
    ui->apiPanel->setVisible(curAdmin.isSystemLogin());
    ui->editTechContact->setEnabled(canEdit);
    ui->editTechContact->setText(v.value(QStringLiteral("techContact")).toString());
    ui->butSaveTechContact->setEnabled(false);
}

void FormOptions::on_editServerHost_textEdited(const QString &)
{
    ui->butSaveSettings->setEnabled(canEditServerAddress());
}

void FormOptions::on_spinServerPort_valueChanged(int)
{
    ui->butSaveSettings->setEnabled(!m_loading && canEditServerAddress());
}

void FormOptions::on_cbTTARVO_clicked(bool)
{
    ui->butSaveSettings->setEnabled(true);
}

void FormOptions::on_editApiKey_textEdited(const QString &)
{
    ui->butSaveSettings->setEnabled(true);
}

void FormOptions::on_butRemoveApiKey_clicked()
{
    m_removeApiKey = true;
    ui->editApiKey->clear();
    ui->editApiKey->setPlaceholderText(tr("(kľúč bude odstránený po uložení)"));
    ui->butRemoveApiKey->setEnabled(false);
    ui->butSaveSettings->setEnabled(true);
}

void FormOptions::on_butSaveSettings_clicked()
{
    if (!ProgramState::writable())
        return;
    QMap<QString, QVariant> values{{QStringLiteral("server.host"), ui->editServerHost->text()},
                                   {QStringLiteral("server.port"), ui->spinServerPort->value()},
                                   {QStringLiteral("T-TARVO"), ui->cbTTARVO->isChecked()}};
    // A typed key replaces the stored one; an empty field removes it only when asked to.
    if (ui->editApiKey->isEnabled() && !ui->editApiKey->text().isEmpty())
        values.insert(QStringLiteral("server.token"), ui->editApiKey->text());
    else if (ui->editApiKey->isEnabled() && m_removeApiKey)
        values.insert(QStringLiteral("server.token"), QString());
    bool ok;
    {
        WaitCursor wait;
        ok = GlobalSettings::variableSetMultiple(values);
    }
    if (ok) {
        ui->butSaveSettings->setEnabled(false);
        refreshData(PageServer);
    } else {
        UiServices::warning(this, windowTitle(), tr("Nastavenia sa nepodarilo uložiť!"));
    }
}

void FormOptions::on_editTechContact_textEdited(const QString &)
{
    ui->butSaveTechContact->setEnabled(true);
}

void FormOptions::on_butSaveTechContact_clicked()
{
    ui->butSaveTechContact->setEnabled(false);
    WaitCursor wait;
    if (!GlobalSettings::variableSet(QStringLiteral("techContact"), ui->editTechContact->text()))
        ui->butSaveTechContact->setEnabled(true);
}

namespace {

// The connection's address for the client programs: host, port and socket.
void connectionOf(QString *host, int *port, QString *socket)
{
    const QSqlDatabase db = QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false);
    *host = db.hostName();
    *port = db.port() > 0 ? db.port() : 0;
    for (const QString &option : db.connectOptions().split(QLatin1Char(';'), Qt::SkipEmptyParts))
        if (option.trimmed().startsWith(QLatin1String("UNIX_SOCKET=")))
            *socket = option.trimmed().mid(12);
}

} // namespace

void FormOptions::on_butBackupDB_clicked()
{
    qDebug("FormOptions::on_butBackupDB_clicked()");
    const QString proposal = QStringLiteral("%1/%2.sql").arg(
        backupPath, QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd_hh-mm-ss")));
    ui->butBackupDB->setEnabled(false);
    const QString file = UiServices::instance()->getSaveFileName(this, tr("Zálohovať do súboru"), proposal,
                                                                 tr("SQL skripty (*.sql)"));
    if (file.isEmpty()) {
        ui->butBackupDB->setEnabled(true);
        restoreAfterBackup = false;
        if (realOperationAfterBackup) {   // no backup wanted after all
            realOperationAfterBackup = false;
            continueRealOperation();
        }
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    emit databaseModeChanged(Tarvo::DatabaseMode::Backup, true);
    QCoreApplication::processEvents();
    auto *backuper = new DBBackuper(this);
    connect(backuper, &DBBackuper::backupFinished, this, &FormOptions::backuperFinished);
    backuper->program = ServerPrograms::dumpProgram();
    backuper->outPath = file;
    backuper->dbName = settings->value(QStringLiteral("DB/dbName"), DBHelper::defaultDbName()).toString();
    backuper->user = settings->value(QStringLiteral("DB/user"), DBHelper::defaultUser()).toString();
    backuper->password = settings->value(QStringLiteral("DB/pass"), DBHelper::defaultPassword()).toString();
    connectionOf(&backuper->host, &backuper->port, &backuper->socket);
    backuper->doBackup();
}

void FormOptions::backuperFinished(bool success, const QString &result)
{
    qDebug() << "FormOptions::backuperFinished(" << success << ") result:" << result;
    // Only the runner that reported goes; a direct call leaves the caller's sender alone.
    if (auto *backuper = qobject_cast<DBBackuper *>(sender()))
        backuper->deleteLater();
    QApplication::restoreOverrideCursor();
    emit databaseModeChanged(Tarvo::DatabaseMode::Backup, false);
    const QString title = tr("Záloha databázy");
    if (success) {
        lastBackupFile = result;
        lastBackupTime = QDateTime::currentSecsSinceEpoch();
        lastBackupRetried = false;
        UiServices::information(this, title, tr("Záloha databázy bola uložená do súboru:\n\n%1").arg(result));
        if (restoreAfterBackup) {
            restoreAfterBackup = false;
            restoreDB();
            return;
        }
        if (realOperationAfterBackup) {
            realOperationAfterBackup = false;
            refreshData(PageServer);
            ui->butBackupDB->setEnabled(true);
            continueRealOperation();
            return;
        }
    } else {
        // A restore or deletion that waited for this backup does not go on.
        restoreAfterBackup = false;
        if (realOperationAfterBackup) {
            realOperationAfterBackup = false;
            ui->butRealOperation->setEnabled(fundsRepository != nullptr);
        }
        UiServices::critical(this, title, tr("Zálohovanie databázy skončilo s chybou:\n\n%1").arg(result));
        qCritical("%s", qPrintable(result));
        ui->butRestoreDB->setEnabled(true);
    }
    refreshData(PageServer);
    ui->butBackupDB->setEnabled(true);
}

void FormOptions::on_butRestoreDB_clicked()
{
    ui->butRestoreDB->setEnabled(false);
    restoreAfterBackup = false;
    if (QDateTime::currentSecsSinceEpoch() > lastBackupTime + 300
        && UiServices::askYesNo(this, tr("Obnoviť databázu zo zálohy"),
                                tr("Pred obnovením databázy zo zálohy sa dôrazne odporúča vykonať zálohu aktuálnej "
                                   "databázy.\nPrajete si vykonať zálohu?"),
                                QMessageBox::Yes, QMessageBox::Warning)) {
        restoreAfterBackup = true;
        on_butBackupDB_clicked();
        QCoreApplication::processEvents();
        return;
    }
    restoreDB();
}

QString FormOptions::databaseName() const
{
    return settings->value(QStringLiteral("DB/dbName"), DBHelper::defaultDbName()).toString();
}

QString FormOptions::checkDatabaseName() const
{
    return databaseName() + QStringLiteral("_restorecheck");
}

void FormOptions::restoreDB(const QString &chosen)
{
    const QString title = tr("Obnoviť databázu zo zálohy");
    QString file = chosen;
    if (file.isEmpty())
        file = UiServices::instance()->getOpenFileName(this, tr("Obnoviť databázu zo súboru"), backupPath,
                                                      tr("SQL skripty (*.sql)"));
    if (file.isEmpty()) {
        ui->butRestoreDB->setEnabled(true);
        return;
    }
    // A file name without folder (the recorded last backup) lies in the backup folder.
    if (QFileInfo(file).isRelative())
        file = QDir(backupPath).filePath(file);
    if (!UiServices::askYesNo(this, title,
                              tr("Naozaj si prajete obnoviť databázu zo súboru '%1'?\n\nAktuálna databáza bude "
                                 "zmazaná a bude nahradená údajmi zo súboru!")
                                  .arg(file),
                              QMessageBox::No, QMessageBox::Warning)) {
        ui->butRestoreDB->setEnabled(true);
        return;
    }
    // Nothing is dropped unless the client, the file and the connection are there.
    const QString client = ServerPrograms::clientProgram();
    // A dump made with --databases names its database (its own USE).
    const QString live = databaseName();
    const QString named = QFileInfo(file).isFile() ? firstUsedDatabase(file) : QString();
    QString problem;
    if (!QFileInfo(client).isFile() || !QFileInfo(client).isExecutable())
        problem = tr("Program '%1' sa nenašiel.").arg(client);
    else if (settings->value(QStringLiteral("DB/user"), DBHelper::defaultUser()).toString().isEmpty())
        problem = QStringLiteral("Username is required!");
    else if (!QFileInfo(file).isFile() || !QFileInfo(file).isReadable())
        problem = tr("Súbor '%1' sa nedá čítať.").arg(file);
    else if (DBRestorer::isBlankFile(file))
        problem = tr("Súbor '%1' je prázdny.").arg(file);
    else if (!named.isEmpty() && named != live)
        problem = tr("Súbor '%1' obnovuje inú databázu (%2).").arg(file, named);
    else if (!QSqlDatabase::database().isOpen())
        problem = tr("Databáza nie je pripojená.");
    if (!problem.isEmpty()) {
        qWarning().noquote() << problem;
        UiServices::critical(this, title, tr("Obnova databázy zlyhala!\n\nChybová hláška:%1").arg(problem));
        ui->butRestoreDB->setEnabled(true);
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QCoreApplication::processEvents();
    emit databaseModeChanged(Tarvo::DatabaseMode::Restore, true);
    // The file is loaded into a database of its own first: one the client cannot load drops nothing.
    restoreFile = file;
    // A dump of this database by name (its own USE) would load it, not the first load's own; it is
    // restored as it always was, dropped and then loaded, as is any file without that database's right.
    if (named == live || !prepareCheckDatabase(true)) {
        if (named != live)
            qWarning("FormOptions::restoreDB() - no database for the first load; the file is restored without it");
        if (!dropAndCreateDatabase()) {
            restorerFinished(false, tr("Databázu sa nepodarilo pripraviť na obnovu."));
            return;
        }
        startRestorer(file, databaseName(), &FormOptions::restorerFinished);
        return;
    }
    startRestorer(file, checkDatabaseName(), &FormOptions::restoreCheckFinished);
}

void FormOptions::startRestorer(const QString &file, const QString &database,
                                void (FormOptions::*finished)(bool, const QString &))
{
    auto *restorer = new DBRestorer(this);
    connect(restorer, &DBRestorer::restoreFinished, this, finished);
    restorer->program = ServerPrograms::clientProgram();
    restorer->dumpFile = file;
    restorer->dbName = database;
    restorer->user = settings->value(QStringLiteral("DB/user"), DBHelper::defaultUser()).toString();
    restorer->password = settings->value(QStringLiteral("DB/pass"), DBHelper::defaultPassword()).toString();
    connectionOf(&restorer->host, &restorer->port, &restorer->socket);
    restorer->doRestore();
}

bool FormOptions::prepareCheckDatabase(bool create)
{
    const QString name = checkDatabaseName();
    if (!DBBackuper::isValidDatabaseName(name)) {
        qWarning("prepareCheckDatabase() invalid database name '%s'!", qPrintable(name));
        return false;
    }
    const QString quoted = QLatin1Char('`') + name + QLatin1Char('`');
    QSqlQuery q(QSqlDatabase::database());
    QStringList sql{QStringLiteral("DROP DATABASE IF EXISTS %1").arg(quoted)};
    if (create)
        sql << QStringLiteral("CREATE DATABASE %1").arg(quoted);
    for (const QString &statement : qAsConst(sql)) {
        if (!q.exec(statement)) {
            qWarning("prepareCheckDatabase() SQL error: %s!", qPrintable(q.lastError().text()));
            return false;
        }
    }
    return true;
}

void FormOptions::restoreCheckFinished(bool loaded, const QString &loadResult)
{
    qDebug() << "FormOptions::restoreCheckFinished(" << loaded << ") result:" << loadResult;
    if (auto *restorer = qobject_cast<DBRestorer *>(sender()))
        restorer->deleteLater();
    bool success = loaded;
    QString result = loadResult;
    if (success) {
        // A file that creates no table here would leave the database empty.
        QSqlQuery q(QSqlDatabase::database());
        q.prepare(QStringLiteral("SELECT COUNT(*) FROM information_schema.tables WHERE table_schema = ?"));
        q.addBindValue(checkDatabaseName());
        if (!q.exec() || !q.next()) {
            success = false;
            result = q.lastError().text();
        } else if (q.value(0).toInt() == 0) {
            success = false;
            result = tr("Súbor '%1' nevytvoril v databáze žiadnu tabuľku.").arg(restoreFile);
        }
    }
    if (!prepareCheckDatabase(false))
        qWarning("FormOptions::restoreCheckFinished() - the database of the first load was not dropped");
    if (!success) {
        // Nothing was dropped: no older backup is offered in its place.
        QApplication::restoreOverrideCursor();
        emit databaseModeChanged(Tarvo::DatabaseMode::Restore, false);
        UiServices::critical(this, tr("Obnoviť databázu zo zálohy"), tr("Obnova databázy zlyhala!\n\nChybová hláška:%1").arg(result));
        qCritical("FormOptions::restorerFinished - result: %s", qPrintable(result));
        refreshData(PageServer);
        ui->butRestoreDB->setEnabled(true);
        return;
    }
    if (!dropAndCreateDatabase()) {
        restorerFinished(false, tr("Databázu sa nepodarilo pripraviť na obnovu."));
        return;
    }
    startRestorer(restoreFile, databaseName(), &FormOptions::restorerFinished);
}

bool FormOptions::dropAndCreateDatabase()
{
    if (Tarvo::debugLevel())
        qDebug("FormOptions::dropAndCreateDatabase()");
    const QString name = databaseName();
    if (name.isEmpty()) {
        qWarning("dropAndCreateDatabase() empty database name!");
        return false;
    }
    if (!DBBackuper::isValidDatabaseName(name)) {
        qWarning("dropAndCreateDatabase() invalid database name '%s'!", qPrintable(name));
        return false;
    }
    const QString quoted = QLatin1Char('`') + name + QLatin1Char('`');
    QSqlQuery q(QSqlDatabase::database());
    for (const QString &sql : {QStringLiteral("DROP DATABASE IF EXISTS %1").arg(quoted),
                               QStringLiteral("CREATE DATABASE %1").arg(quoted), QStringLiteral("USE %1").arg(quoted)}) {
        if (!q.exec(sql)) {
            qCritical("dropAndCreateDatabase() SQL error: %s!", qPrintable(q.lastError().text()));
            return false;
        }
    }
    return true;
}

void FormOptions::restorerFinished(bool success, const QString &result)
{
    qDebug() << "FormOptions::restorerFinished(" << success << ") result:" << result;
    // Only the runner that reported goes: when the database could not be prepared this runs
    // inside the restore button's own slot, whose sender is the button.
    if (auto *restorer = qobject_cast<DBRestorer *>(sender()))
        restorer->deleteLater();
    QApplication::restoreOverrideCursor();
    emit databaseModeChanged(Tarvo::DatabaseMode::Restore, false);
    const QString title = tr("Obnoviť databázu zo zálohy");
    if (success) {
        UiServices::information(this, title,
                                tr("Obnova databázy bola úspešná.\n\nPo kliknutí na OK sa aplikácia Tarvo automaticky "
                                   "reštartuje a skontroluje stav databázy.."));
        restartApp();
        return;
    }
    UiServices::critical(this, title, tr("Obnova databázy zlyhala!\n\nChybová hláška:%1").arg(result));
    qCritical("FormOptions::restorerFinished - result: %s", qPrintable(result));
    if (!lastBackupFile.isEmpty() && !lastBackupRetried
        && UiServices::askYesNo(this, tr("Obnoviť databázu z poslednej zálohy"),
                                tr("Mám sa pokúsiť obnoviť databázu z poslednej zálohy '%1'?").arg(lastBackupFile))) {
        lastBackupRetried = true;
        restoreDB(lastBackupFile);
        return;
    }
    refreshData(PageServer);
    ui->butRestoreDB->setEnabled(true);
}

void FormOptions::on_butBackupPath_clicked()
{
    const QString start = GlobalSettings::variableGet(QStringLiteral("maintenance.backup.path"),
                                                      settings->value(QStringLiteral("global/backups"), defaultBackupFolder()))
                              .toString();
    const QString dir = UiServices::instance()->getExistingDirectory(this, tr("Vybrať umiestnenie záloh"), start);
    if (dir.isEmpty())
        return;
    ui->editBackupPath->setText(dir);
    saveBackupPath(dir);
}

void FormOptions::saveBackupPath(const QString &path)
{
    WaitCursor wait;
    GlobalSettings::variableSet(QStringLiteral("maintenance.backup.path"), path);
    backupPath = path;
}

void FormOptions::backupDaysChanged()
{
    WaitCursor wait;
    uint mask = 0;
    for (int i = 0; i < 7; ++i)
        if (freeDaysModel->item(i) && freeDaysModel->item(i)->checkState() == Qt::Checked)
            mask |= 1u << i;
    GlobalSettings::variableSet(QStringLiteral("maintenance.backup.days"), mask);
}

void FormOptions::on_editMaintenanceBackupTime_textEdited(const QString &arg1)
{
    WaitCursor wait;
    GlobalSettings::variableSet(QStringLiteral("maintenance.backup.time"), arg1);
}

void FormOptions::on_comboBackupRotateType_activated(int index)
{
    WaitCursor wait;
    GlobalSettings::variableSet(QStringLiteral("maintenance.backuprotate.type"), index);
}

void FormOptions::on_comboBackupRotateType_currentIndexChanged(int index)
{
    ui->labBackupRotateSuffix->setText(index == 1 ? tr("dní") : index == 2 ? tr("záloh") : QString());
    ui->spinBackupRotateValue->setVisible(index == 1 || index == 2);
}

void FormOptions::on_spinBackupRotateValue_valueChanged(int arg1)
{
    if (m_loading)
        return;
    WaitCursor wait;
    GlobalSettings::variableSet(QStringLiteral("maintenance.backuprotate.value"), arg1);
}

void FormOptions::onButPamSettingsClicked()
{
    auto *button = qobject_cast<QPushButton *>(sender());
    if (!button) {
        qCritical("Invalid sender!");
        return;
    }
    button->setEnabled(false);
    QCoreApplication::processEvents();
    // The target by the button's key word: its text is translated.
    const QString key = button->property("pamKey").toString();
    const PamTargets::Target *target = PamTargets::byKeyWord(key);
    showPamDialog(target ? target->displayName : key);
    button->setEnabled(true);
}

void FormOptions::showPamDialog(const QString &name)
{
    Dialogs::Request request;
    request.parent = this;
    request.arguments = {{QStringLiteral("name"), name}};
    QDialog *dialog = Dialogs::create(QStringLiteral("DialogPamSettings"), request);
    if (dialog)
        execPamDialog(dialog);
    else
        qCritical().noquote() << QStringLiteral("Unknown PaM name ") + name + QLatin1Char('!');
    refreshData(PagePaM);
    if (dialog)
        dialog->deleteLater();
}

void FormOptions::setCurPamId(const QModelIndex &index)
{
    curPamId = index.isValid() ? index.sibling(index.row(), 0).data(Qt::EditRole).toUInt() : 0;
    ui->butEdit->setEnabled(curPamId != 0);
    // Administrators with limited rights only look at the exports.
    ui->butClone->setEnabled(curPamId != 0 && curAdmin.status >= 2);
}

bool FormOptions::mayWritePamSettings() const
{
    // Whatever a dialog answered: only full rights in the normal mode write.
    return curAdmin.status >= 2 && ProgramState::writable();
}

QDialog *FormOptions::createPamSettingsDialog(const PamPluginInfo &plugin, const PamSettings &settings)
{
    Dialogs::Request request;
    request.parent = this;
    request.arguments = {{QStringLiteral("plugin"), QVariant::fromValue(plugin)},
                         {QStringLiteral("settings"), QVariant::fromValue(settings)}};
    return Dialogs::create(QStringLiteral("DialogPamSettingsNew"), request);
}

void FormOptions::storePamSettings(QDialog *dialog, const PamSettings &record)
{
    if (!mayWritePamSettings())
        return;
    PamSettings stored = record;
    PamSettingsRepository repo;
    if (!repo.save(stored)) {
        UiServices::critical(this, dialog->windowTitle(), tr("Nastavenia exportu nebolo možné uložiť do databázy!"));
        return;
    }
    pamSettingsModel->refresh();
    setCurPamId(QModelIndex());
}

void FormOptions::on_butAdd_clicked()
{
    if (!pamPluginsModel)
        return;
    const QString title = tr("Nový export");
    const QMap<QString, PamPluginInfo> plugins = pamPluginsModel->pluginsMap();
    if (plugins.isEmpty()) {
        UiServices::warning(this, title, tr("Nebol nájdený ani jeden exportný plugin - nieje možné vytvoriť nový export!"));
        return;
    }
    const QString type = choosePamType(plugins.keys());
    qDebug() << "selected Pam Export type:" << type;
    if (type.isEmpty())
        return;
    const PamPluginInfo plugin = plugins.value(type);
    if (!plugin.isUsable()) {
        UiServices::critical(this, title, tr("Plugin  '%1' nieje validný - nieje možné vytvoriť nový export!").arg(type));
        return;
    }
    QDialog *dialog = createPamSettingsDialog(plugin, PamSettings());
    if (!dialog)
        return;
    if (execPamDialog(dialog) == QDialog::Accepted)
        storePamSettings(dialog, dialog->property("pamSettings").value<PamSettings>());
    // Gone before the plug-ins can be reloaded: the options page is the plug-in's code.
    delete dialog;
}

void FormOptions::editPamSettings(PamSettings record, const QString &missingTitle, const QString &missingText)
{
    const PamPluginInfo plugin = pamPluginsModel->pluginByType(record.type);
    if (!plugin.isUsable()) {
        UiServices::critical(this, missingTitle, missingText.arg(record.type));
        return;
    }
    QDialog *dialog = createPamSettingsDialog(plugin, record);
    if (!dialog)
        return;
    const int result = execPamDialog(dialog);
    if (result == QDialog::Accepted) {
        storePamSettings(dialog, dialog->property("pamSettings").value<PamSettings>());
    } else if (result == PamSettingsResultDelete && !record.clone && mayWritePamSettings()) {
        PamSettingsRepository repo;
        if (repo.remove(record.id)) {
            pamSettingsModel->refresh();
            setCurPamId(QModelIndex());
        } else {
            UiServices::critical(this, dialog->windowTitle(), tr("Nastavenia exportu nebolo možné zmazať z databázy!"));
        }
    }
    // Gone before the plug-ins can be reloaded: the options page is the plug-in's code.
    delete dialog;
}

void FormOptions::on_butClone_clicked()
{
    if (curPamId == 0 || !pamPluginsModel)
        return;
    PamSettingsRepository repo;
    PamSettings record = repo.load(curPamId);
    if (record.id != curPamId)
        return;
    record.clone = true;
    record.name += tr(" - kópia");
    editPamSettings(record, tr("Skopírovať export"), tr("Plugin  '%1' nebol nájdený - nieje možné urobiť kópiu exportu!"));
}

void FormOptions::on_butEdit_clicked()
{
    if (curPamId == 0 || !pamPluginsModel)
        return;
    PamSettingsRepository repo;
    const PamSettings record = repo.load(curPamId);
    if (record.id != curPamId)
        return;
    editPamSettings(record, tr("Upraviť export"), tr("Plugin  '%1' nebol nájdený - nieje možné upraviť export!"));
}

void FormOptions::on_tablePamExpots_doubleClicked(const QModelIndex &)
{
    if (ui->butEdit->isEnabled())
        on_butEdit_clicked();
}

void FormOptions::on_editGlobalEmail_editingFinished()
{
    const QString address = ui->editGlobalEmail->text().trimmed();
    bool ok;
    {
        WaitCursor wait;
        ok = GlobalSettings::variableSet(QStringLiteral("globalEmail"), address);
    }
    if (ok)
        TarvoGlobals::emailSender = address;
}

void FormOptions::on_comboMailingType_activated(int index)
{
    WaitCursor wait;
    if (!GlobalSettings::variableSet(QStringLiteral("mailingType"), index))
        qWarning("FormOptions: 'mailingType' not stored in database!");
}

void FormOptions::on_comboMailingType_currentIndexChanged(int index)
{
    ui->groupBoxSmtp->setEnabled(index == 1);
}

void FormOptions::smtpSettingsChanged()
{
    if (!m_loading)
        ui->butSaveSmtp->setEnabled(true);
}

// The stored password is never shown back; an untouched field keeps it, and the remove button
// clears it with the next save.
void FormOptions::showSmtpPassStored(bool stored)
{
    m_smtpPassStored = stored;
    m_removeSmtpPass = false;
    ui->editSmtpPass->clear();
    ui->editSmtpPass->setPlaceholderText(stored ? tr("(nezmenené)") : QString());
    ui->butRemoveSmtpPass->setEnabled(stored);
}

void FormOptions::on_butRemoveSmtpPass_clicked()
{
    m_removeSmtpPass = true;
    ui->editSmtpPass->clear();
    ui->editSmtpPass->setPlaceholderText(tr("(heslo bude odstránené po uložení)"));
    ui->butRemoveSmtpPass->setEnabled(false);
    smtpSettingsChanged();
}

void FormOptions::on_butSaveSmtp_clicked()
{
    ui->butSaveSmtp->setEnabled(false);
    QMap<QString, QVariant> values{{QStringLiteral("smtpHost"), ui->editSmtpHost->text()},
                                   {QStringLiteral("smtpPort"), ui->spinSmtpPort->value()},
                                   {QStringLiteral("smtpUser"), ui->editSmtpUser->text()},
                                   {QStringLiteral("smtpType"), ui->comboSmtpType->currentIndex()},
                                   {QStringLiteral("smtpMethod"), ui->comboSmtpMethod->currentIndex()},
                                   {QStringLiteral("mailingUseReplyTo"), ui->cbMailUseReplyTo->isChecked()}};
    // Base64 of the password's UTF-8 bytes, as the mail plug-in reads it; an untouched field
    // keeps the stored password, an empty one removes it only when asked to.
    const bool removePass = ui->editSmtpPass->text().isEmpty() && m_removeSmtpPass;
    if (!ui->editSmtpPass->text().isEmpty())
        values.insert(QStringLiteral("smtpPass"), ui->editSmtpPass->text().toUtf8().toBase64());
    else if (removePass)
        values.insert(QStringLiteral("smtpPass"), QString());
    bool ok;
    {
        WaitCursor wait;
        ok = GlobalSettings::variableSetMultiple(values);
    }
    if (ok) {
        showSmtpPassStored(values.contains(QStringLiteral("smtpPass")) ? !removePass : m_smtpPassStored);
        UiServices::information(this, ui->butSaveSmtp->text(),
                                tr("Nastavenia SMTP servera boli uložené.\n\nZmeny sa prejavia do 1 min.\n"
                                   "Reštartovaním Virto služby sa zmeny aplikujú okamžite."));
    } else {
        qWarning("FormOptions: SMTP settings not stored in database!");
        UiServices::critical(this, ui->butSaveSmtp->text(), tr("Nastavenia SMTP servera sa nepodarilo uložiť do databázy!"));
        ui->butSaveSmtp->setEnabled(true);
    }
}

void FormOptions::on_butSendTestEmail_clicked()
{
    DialogSendTestEmail dialog(TarvoGlobals::emailSender);
    dialog.exec();
}

void FormOptions::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        qDebug("FormOptions::changeEvent() - retranslating..");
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
        for (int i = 0; i < 7; ++i)
            if (QStandardItem *item = freeDaysModel->item(i))
                item->setText(dayOfWeekName(quint8(i + 1), false));
        renamingBackupDays = false;
        refreshData(PageGlobal);
        // The page shown lost its loaded items with the refilled combo boxes: it is read again.
        if (row != PageGlobal)
            refreshData(row);
        if (languageCursor) {
            languageCursor = false;
            QApplication::restoreOverrideCursor();
        }
    }
    QWidget::changeEvent(event);
}
