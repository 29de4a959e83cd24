/*
 * Shows the passages in a table with filters, the photo of the current row and actions that add or
 * change passages. The constructor only prepares the widgets; init() runs later from the event
 * loop, builds the models, applies the saved or default filter and then connects the filter
 * controls. Person and dates go into the database query through refreshData(), while the other
 * choices filter the loaded rows in the proxy through onFilterChanged(), which also reports the
 * filter. selectRow() keeps the current passage's id in m_selectedId, which the photo state and
 * note updates write to before they reload the table.
 */
#include "formdochpristupy.h"

#include "combomodelgroups.h"
#include "combomodelpeople.h"
#include "currentadmin.h"
#include "dbhelper.h"
#include "dialogregistry.h"
#include "entrancesqlmodel.h"
#include "globalsettings.h"
#include "peoplecombo.h"
#include "processglobals.h"
#include "programstate.h"
#include "tarvohelper.h"
#include "timehelpers.h"
#include "ui_formdochpristupy.h"
#include "uiservices.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDateEdit>
#include <QDateTime>
#include <QHeaderView>
#include <QInputDialog>
#include <QLayout>
#include <QMenu>
#include <QResizeEvent>
#include <QShortcut>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTimer>
#include <QtDebug>

namespace {

// Name sent with filterChanged. registerAccessScreens() looks the stored filter up under the same
// text, so the two must agree for a saved filter to be found again.
const QString filterModule = QStringLiteral("formdochpristupy");

void logCall(const char *name)
{
    if (Tarvo::debugLevel())
        qDebug().noquote() << QStringLiteral("FormDochPristupy::%1()").arg(QLatin1String(name));
}

// Qt keeps override cursors on a stack, so these objects can nest: when refreshData() sets the
// current row and selectRow() runs inside it, each one takes off only its own cursor.
struct WaitCursor
{
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
};

// Loads `sql` into `model` with `allText` bound as the first row's text.
void loadCombo(QSqlQueryModel *model, const QString &sql, const QString &allText, const char *what)
{
    QSqlQuery q(QSqlDatabase::database());
    q.prepare(sql);
    // Binding the translated text keeps any quotes in it from breaking the SQL.
    q.addBindValue(allText);
    if (!q.exec()) {
        qWarning().noquote() << QStringLiteral("FormDochPristupy::init() - %1 SQL ERROR: %2")
                                    .arg(QLatin1String(what), q.lastError().text());
        // A failed load leaves the combo without rows and so at index -1, which the filter code
        // reads the same way as row 0, "all".
        model->clear();
        return;
    }
    model->setQuery(std::move(q));
}

} // namespace

// The passed filter is only kept here; init() applies it, because the combos have no rows to
// select before their models are loaded.
FormDochPristupy::FormDochPristupy(QWidget *parent, const QVariantMap &filter)
    : QWidget(parent), ui(new Ui::FormDochPristupy), m_noImage(QStringLiteral(":/images/No_Image.jpg")),
      m_okPixmap(QStringLiteral("://images/ok.png")), m_nookPixmap(QStringLiteral("://images/nook.png")),
      m_filterData(filter)
{
    // The filter bar stands in two rows: in one it needs a window of about 1,470 px, and at
    // 960 x 600 its choices would be cut and overlap.
    ui->setupUi(this);
    logCall("FormDochPristupy");
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Records that one override cursor is still owed, so that releaseSetupCursor() restores it
    // exactly once, whether init() ends, the window closes or the form is destroyed first.
    m_setupCursor = true;
    // Both ends count, so the default covers eight calendar days: on 15 March it runs from 8 to 15
    // March. updateResetButton() compares the date fields with these values.
    m_defaultDateTo = QDate::currentDate();
    m_defaultDateFrom = m_defaultDateTo.addDays(-7);
    restrictGUI();
    // Runs init() once control is back in the event loop. As the form is the timer's receiver, the
    // call is dropped if the form is deleted before that.
    QTimer::singleShot(0, this, &FormDochPristupy::init);
}

FormDochPristupy::~FormDochPristupy()
{
    releaseSetupCursor();
    delete ui;
}

void FormDochPristupy::init()
{
    // The model pointer also marks that init() has begun, so a second call does nothing.
    if (m_entranceModel)
        return;
    logCall("init");
    // No events are run here: a screen change meanwhile would delete the window under this call.
    m_entranceModel = new EntranceSqlModel(10000, this);
    m_entranceModel->uidList = curAdmin.peopleUids;
    m_entranceModel->setLoadPhotos(false);
    m_entranceModel->setGroupsPlanEnabled(GlobalSettings::variableGet(QStringLiteral("groupsPlanEnabled"), false).toBool());
    m_proxyModel = new EntranceSortFilterProxyModel(this);
    m_proxyModel->setSourceModel(m_entranceModel);
    ui->tablePristupy->setModel(m_proxyModel);
    // The model's order (newest first) until a header is clicked.
    ui->tablePristupy->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    // setModel() gives the table a new selection model, so this connection has to follow it; one
    // made earlier would listen to the old selection model.
    connect(ui->tablePristupy->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &FormDochPristupy::selectRow);

    m_termModel = new QSqlQueryModel(this);
    m_peopleModel = new ComboModelPeople(this, true, true);
    m_peopleModel->setRestrictedAid(curAdmin.aid);
    m_prerusModel = new QSqlQueryModel(this);
    m_groupsModel = new ComboModelGroups(this);
    // The lists are filled before any index is set below, since a combo can select only a row that
    // exists.
    loadChoices();
    ui->comboTerminal->setModel(m_termModel);
    ui->comboMeno->setModel(m_peopleModel);
    ui->comboPrerusenie->setModel(m_prerusModel);
    ui->comboGroup->setModel(m_groupsModel);
    ui->comboGroup->setCurrentIndex(0);

    // Date changes made in init() call the date handlers too, but these return at once while
    // m_initDone is false, so the table is not queried for each field.
    ui->dateDo->setDate(m_defaultDateTo);
    if (!m_filterData.isEmpty()) {
        if (Tarvo::debugLevel() > 1)
            qDebug() << "FormDochPristupy: filter:" << m_filterData;
        // A copy is needed because onFilterChanged() below writes the current state into
        // m_filterData, and the saved row, read only after the load, would be overwritten.
        const QVariantMap saved = m_filterData;
        // A missing key gives 0, the "all" row.
        ui->comboMeno->setCurrentIndex(saved.value(QStringLiteral("person")).toInt());
        ui->comboGroup->setCurrentIndex(saved.value(QStringLiteral("group")).toInt());
        ui->comboTerminal->setCurrentIndex(saved.value(QStringLiteral("term")).toInt());
        ui->comboPrerusenie->setCurrentIndex(saved.value(QStringLiteral("interrupt")).toInt());
        ui->comboTyp->setCurrentIndex(saved.value(QStringLiteral("type")).toInt());
        ui->comboPhoto->setCurrentIndex(saved.value(QStringLiteral("photo")).toInt());
        ui->dateDo->setDate(saved.value(QStringLiteral("dateTo"), m_defaultDateTo).toDate());
        ui->dateOd->setDate(saved.value(QStringLiteral("dateFrom"), m_defaultDateFrom).toDate());
        // The combos are not connected yet, so setting them has started nothing: the proxy filters
        // and the load are called by hand.
        onFilterChanged();
        refreshData();
        // A saved -1, meaning no row was current, becomes 0 and selects the first row. If the list
        // is now too short for the saved row, none is selected.
        const int row = qMax(0, saved.value(QStringLiteral("row")).toInt());
        if (row < m_proxyModel->rowCount())
            ui->tablePristupy->setCurrentIndex(m_proxyModel->index(row, 0));
    } else {
        resetFilter();
    }
    // From the uid column on, only the description stays visible. Hidden columns can still be read
    // through the model, as selectRow() does for the position.
    for (int c = EntranceSqlModel::ColUid; c <= EntranceSqlModel::ColDepartment; ++c)
        ui->tablePristupy->setColumnHidden(c, c != EntranceSqlModel::ColDescription);
    ui->tablePristupy->resizeColumnsToContents();

    // Connected before onFilterChanged(), and Qt calls slots in the order of connection, so a
    // change of person first loads the new rows and then filters them and saves the state.
    connect(ui->comboMeno, qOverload<int>(&QComboBox::currentIndexChanged), this, &FormDochPristupy::refreshData);
    for (QComboBox *c : {ui->comboMeno, ui->comboGroup, ui->comboPrerusenie, ui->comboTyp, ui->comboTerminal,
                         ui->comboPhoto})
        connect(c, qOverload<int>(&QComboBox::currentIndexChanged), this, &FormDochPristupy::onFilterChanged);
    // onFilterChanged() enables the reset button whatever the choices are, so its state is worked
    // out here once the saved filter is in place.
    updateResetButton();

    auto *importGroup = new QActionGroup(this);
    auto *importMenu = new QMenu(this);
    m_actImportPictures = importMenu->addAction(QString());
    m_actImportText = importMenu->addAction(QString());
    // The group is exclusive: checking one action unchecks the other. The texts are empty until
    // retranslateMenus() fills them in.
    for (QAction *a : {m_actImportPictures, m_actImportText}) {
        a->setCheckable(true);
        importGroup->addAction(a);
    }
    m_actImportPictures->setChecked(true);
    ui->butImport->setMenu(importMenu);
    auto *exportGroup = new QActionGroup(this);
    auto *exportMenu = new QMenu(this);
    m_actPrint = exportMenu->addAction(QString());
    m_actPdf = exportMenu->addAction(QString());
    m_actXls = exportMenu->addAction(QString());
    for (QAction *a : {m_actPrint, m_actPdf, m_actXls}) {
        a->setCheckable(true);
        exportGroup->addAction(a);
    }
    m_actPrint->setChecked(true);
    ui->butExport->setMenu(exportMenu);
    ui->butExport->setIcon(QIcon(QStringLiteral(":/images/file_export.png")));

    // Without write access the menu is not built, which is why ctxMenu() and retranslateMenus()
    // test for it before use.
    if (ProgramState::writable()) {
        m_faceMenu = new QMenu(this);
        m_faceMenu->setEnabled(curAdmin.status >= 2);
        m_faceStates = m_faceMenu->addMenu(QString());
        // The order of these three actions must match the names in retranslateMenus(), which are
        // assigned by position.
        m_faceStates->addAction(makeColorIcon(Qt::transparent, QStringLiteral("?"), false, 16, Qt::black, 0.9f),
                                QString(), this, &FormDochPristupy::setFaceUnknown);
        m_faceStates->addAction(QIcon(m_nookPixmap), QString(), this, &FormDochPristupy::setFaceBad);
        m_faceStates->addAction(QIcon(m_okPixmap), QString(), this, &FormDochPristupy::setFaceOK);
        m_actEditNote = m_faceMenu->addAction(QString(), this, &FormDochPristupy::editDescription);
        connect(ui->tablePristupy, &QWidget::customContextMenuRequested, this, &FormDochPristupy::ctxMenu);
    }
    retranslateMenus();
    auto *f5 = new QShortcut(QKeySequence(Qt::Key_F5), this);
    connect(f5, &QShortcut::activated, this, &FormDochPristupy::refreshData);
    // The map link goes through UiServices, as every link and file the program opens (the label's
    // own external links are off), so that no test opens a browser.
    connect(ui->labGeo, &QLabel::linkActivated, this,
            [](const QString &link) { UiServices::instance()->openUrl(QUrl(link)); });
    releaseSetupCursor();
    // Set last: from here on, a change of date by the user reloads the table.
    m_initDone = true;
}

void FormDochPristupy::releaseSetupCursor()
{
    if (!m_setupCursor)
        return;
    m_setupCursor = false;
    QApplication::restoreOverrideCursor();
}

// The choice lists with their "all" rows in the program's language.
void FormDochPristupy::loadChoices()
{
    // The ordr column keeps the "all" row above the terminals, whatever its translation sorts
    // like. A terminal with an ostrelID is listed as "[12] name", one without it by its name
    // alone.
    loadCombo(m_termModel,
              QStringLiteral("(SELECT ? name, null tid, 0 ordr, null ostrelID) UNION (SELECT IF(ostrelID IS NULL, name, "
                             "CONCAT_WS('', '[', ostrelID, '] ', name)) name, tid, 1 ordr, ostrelID FROM term WHERE "
                             "status=1 AND type IS NOT NULL) ORDER BY ordr, name, ostrelID"),
              tr("- všetky -"), "termModel");
    m_peopleModel->refresh(true);
    // The "all" row has iid 0 and so sorts before the positive ids.
    loadCombo(m_prerusModel,
              QStringLiteral("(SELECT ? name, 0 iid) UNION (SELECT CONCAT('[', iid, ']', ' ', name, ' (', shortcut, ')'), "
                             "iid FROM inters i) ORDER BY iid"),
              tr("- všetky -"), "prerusModel");
    m_groupsModel->setAllText(tr("- všetky -"));
    m_groupsModel->refresh();
}

// The texts of the menus the form builds.
void FormDochPristupy::retranslateMenus()
{
    // QT_TR_NOOP only marks the texts for translation; tr() looks them up below at each call, so
    // calling this again after a language change gives the new texts.
    const QList<QPair<QAction *, const char *>> texts{
        {m_actImportPictures, QT_TR_NOOP("Import prístupov z fotiek")},
        {m_actImportText, QT_TR_NOOP("Import z textového súboru")},
        {m_actPrint, QT_TR_NOOP("Vytlačiť na tlačiarni")},
        {m_actPdf, QT_TR_NOOP("Vytvoriť PDF")},
        {m_actXls, QT_TR_NOOP("Exportovať do XLS")},
        {m_actEditNote, QT_TR_NOOP("Upraviť poznámku")}};
    for (const auto &t : texts)
        if (t.first)
            t.first->setText(tr(t.second));
    if (m_faceStates) {
        m_faceStates->setTitle(tr("Zmeniť stav fotky"));
        const QList<QAction *> states = m_faceStates->actions();
        const char *const names[] = {QT_TR_NOOP("neoverené"), QT_TR_NOOP("chybná fotka"), QT_TR_NOOP("v poriadku")};
        for (int i = 0; i < states.size() && i < int(std::size(names)); ++i)
            states.at(i)->setText(tr(names[i]));
    }
}

uint FormDochPristupy::currentPerson() const
{
    const int row = ui->comboMeno->currentIndex();
    // Row 0 is "all" and -1 is an empty combo; both give 0, which the query takes as no single
    // person.
    return row > 0 ? m_peopleModel->uidAt(row) : 0;
}

void FormDochPristupy::refreshData()
{
    if (!m_entranceModel)
        return;
    logCall("refreshData");
    WaitCursor wait;
    m_entranceModel->setUid(currentPerson());
    // The range runs from the first second of the first day to 86399 seconds after the start of
    // the last one, so the same date in both fields still covers a day and stays a valid range for
    // the model.
    const qint64 from = ui->dateOd->date().startOfDay().toSecsSinceEpoch();
    const qint64 to = ui->dateDo->date().startOfDay().toSecsSinceEpoch() + 86399;
    m_entranceModel->setDateRange(int(from), int(to));
    // Read before the reload, which drops the current row. Afterwards the same position is
    // selected again, not necessarily the same passage.
    const int row = ui->tablePristupy->currentIndex().row();
    // Cleared so that, if no row is selected after the reload, a photo state or note cannot be
    // written to the passage that was current before.
    m_selectedId = 0;
    m_entranceModel->refresh();
    if (m_proxyModel->rowCount() > 0 && row >= 0 && row < m_proxyModel->rowCount())
        ui->tablePristupy->setCurrentIndex(m_proxyModel->index(row, 0));
}

void FormDochPristupy::onFilterChanged()
{
    logCall("onFilterChanged");
    // For each combo, row 0 or no row switches its filter off: an empty name for the group, -1 for
    // the ids.
    const int g = ui->comboGroup->currentIndex();
    m_proxyModel->setGroupFilter(g <= 0 ? QString() : m_groupsModel->record(g).value(QStringLiteral("name")).toString());
    const int t = ui->comboTerminal->currentIndex();
    m_proxyModel->setTidFilter(t <= 0 ? -1 : m_termModel->record(t).value(QStringLiteral("tid")).toInt());
    const int i = ui->comboPrerusenie->currentIndex();
    m_proxyModel->setIidFilter(i <= 0 ? -1 : m_prerusModel->record(i).value(QStringLiteral("iid")).toInt());
    // Row 0 gives -1, no filter; rows 1 and 2 give the types 0 and 1.
    m_proxyModel->setTypeFilter(ui->comboTyp->currentIndex() - 1);
    // qMax turns -1 into 0 first, as a negative index would become 255 in the unsigned type.
    m_proxyModel->setPhotoFilter(quint8(qMax(0, ui->comboPhoto->currentIndex())));
    ui->tablePristupy->resizeColumnsToContents();
    ui->butReset->setEnabled(true);
    saveFilter();
}

void FormDochPristupy::saveFilter()
{
    m_filterData.insert(QStringLiteral("group"), ui->comboGroup->currentIndex());
    m_filterData.insert(QStringLiteral("person"), ui->comboMeno->currentIndex());
    m_filterData.insert(QStringLiteral("term"), ui->comboTerminal->currentIndex());
    m_filterData.insert(QStringLiteral("interrupt"), ui->comboPrerusenie->currentIndex());
    m_filterData.insert(QStringLiteral("type"), ui->comboTyp->currentIndex());
    m_filterData.insert(QStringLiteral("dateFrom"), ui->dateOd->date());
    m_filterData.insert(QStringLiteral("dateTo"), ui->dateDo->date());
    // This is -1 when no row is current; init() raises it to 0 when it restores the filter.
    m_filterData.insert(QStringLiteral("row"), ui->tablePristupy->currentIndex().row());
    m_filterData.insert(QStringLiteral("photo"), ui->comboPhoto->currentIndex());
    emit filterChanged(filterModule, m_filterData);
}

void FormDochPristupy::updateResetButton()
{
    ui->butReset->setEnabled(ui->comboMeno->currentIndex() > 0 || ui->comboPrerusenie->currentIndex() > 0
                             || ui->comboTyp->currentIndex() > 0 || ui->comboTerminal->currentIndex() > 0
                             || ui->comboPhoto->currentIndex() > 0 || ui->dateOd->date() != m_defaultDateFrom
                             || ui->dateDo->date() != m_defaultDateTo);
}

void FormDochPristupy::resetFilter()
{
    logCall("resetFilter");
    ui->dateOd->setDate(m_defaultDateFrom);
    ui->dateDo->setDate(m_defaultDateTo);
    // Once init() is done, each change here also runs the connected slots, which save the filter
    // again.
    for (QComboBox *c : {ui->comboMeno, ui->comboGroup, ui->comboPrerusenie, ui->comboTerminal, ui->comboTyp,
                         ui->comboPhoto})
        c->setCurrentIndex(0);
    // Set directly as well, because a combo already at row 0 emits no signal, and during init()
    // the combos are not connected.
    m_proxyModel->setUidFilter(-1);
    m_proxyModel->setTidFilter(-1);
    m_proxyModel->setIidFilter(-1);
    m_proxyModel->setTypeFilter(-1);
    m_proxyModel->setGroupFilter(QString());
    m_proxyModel->setPhotoFilter(0);
    // Cleared only after the controls are changed, since their slots refill the map. An empty map
    // is what makes init() use the defaults the next time.
    m_filterData.clear();
    emit filterChanged(filterModule, m_filterData);
    // Reloaded without running other events first (see init).
    refreshData();
}

void FormDochPristupy::on_butReset_clicked()
{
    resetFilter();
    // Comes after the reset, because the slots it sets off enable the button again.
    ui->butReset->setEnabled(false);
}

void FormDochPristupy::on_dateOd_dateChanged(const QDate &date)
{
    if (!m_initDone)
        return;
    logCall("on_dateOd_dateChanged");
    // Keeps the first date from passing the last. With the last date at 15 May, choosing 20 May
    // moves the last date to 20 May too; its handler then finds equal dates and does the single
    // reload.
    if (date > ui->dateDo->date()) {
        ui->dateDo->setDate(date); // its handler reloads
        return;
    }
    refreshData();
    onFilterChanged();
}

void FormDochPristupy::on_dateDo_dateChanged(const QDate &date)
{
    if (!m_initDone)
        return;
    logCall("on_dateDo_dateChanged");
    // The mirror case: the first date follows, and its handler reloads. The strict comparisons end
    // the exchange at equal dates, so the handlers do not keep calling each other.
    if (date < ui->dateOd->date()) {
        ui->dateOd->setDate(date);
        return;
    }
    refreshData();
    onFilterChanged();
}

void FormDochPristupy::on_dateOd_userDateChanged(const QDate &) {}

void FormDochPristupy::on_dateDo_userDateChanged(const QDate &) {}

void FormDochPristupy::on_dateOd_editingFinished() {}

// Runs whenever the current row changes, by the user or by refreshData(), and so decides which
// passage the photo state and note actions write to.
void FormDochPristupy::selectRow(const QModelIndex &index)
{
    WaitCursor wait;
    // No row (a filter left the list empty): no passage, so no photo and no position.
    m_selectedId = index.isValid() ? m_proxyModel->index(index.row(), EntranceSqlModel::ColId).data().toUInt() : 0;
    QByteArray bytes;
    if (index.isValid()) {
        // The photo is read by id for the one current row, not together with the whole list.
        QSqlQuery q(QSqlDatabase::database());
        q.prepare(QStringLiteral("SELECT photo FROM inters_data WHERE id = ?"));
        q.addBindValue(m_selectedId);
        if (!q.exec())
            qCritical().noquote() << "FormDochPristupy::selectRow() - Cannot execute query:" << q.lastError().text();
        else if (!q.next())
            qCritical().noquote() << "FormDochPristupy::selectRow() - Cannot select row!";
        else
            bytes = q.value(0).toByteArray();
    }
    // The placeholder stands in both for a passage without a photo and, in the next step, for
    // bytes that do not decode to an image.
    QImage image = bytes.isEmpty() ? m_noImage : QImage::fromData(bytes);
    if (image.isNull())
        image = m_noImage;
    // Larger photos are only shrunk, keeping their proportions: 1600 x 1200 in a limit of 400 x
    // 400 becomes 400 x 300. Smaller ones are not enlarged.
    const QSize max = ui->labFoto->maximumSize();
    if (!image.isNull() && (image.width() > max.width() || image.height() > max.height()))
        image = image.scaled(max, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    ui->labFoto->setPixmap(QPixmap::fromImage(image));
    // Without a current row the row number is -1, the index is invalid and its data empty, so the
    // old position is cleared and its title hidden.
    const QString geo = m_proxyModel->index(index.row(), EntranceSqlModel::ColGeo).data().toString();
    ui->labGeo->setText(geo);
    ui->labGeoTitle->setVisible(!geo.isEmpty());
}

void FormDochPristupy::restrictGUI()
{
    // Both are required: a status above 1 and a program state that allows writing.
    const bool canWrite = curAdmin.status > 1 && ProgramState::writable();
    ui->butAdd->setEnabled(canWrite);
    ui->butAddMulti->setEnabled(canWrite);
    ui->butImport->setEnabled(canWrite);
}

void FormDochPristupy::ctxMenu(const QPoint &point)
{
    // The table reports the point in viewport coordinates, so the viewport, not the table, maps it
    // to the screen; otherwise the menu would be off by the size of the headers.
    if (m_faceMenu)
        m_faceMenu->popup(ui->tablePristupy->viewport()->mapToGlobal(point));
}

QVariant FormDochPristupy::currentFace() const
{
    // The edit role asks for the stored number instead of a display text, as the callers compare
    // it.
    return m_proxyModel->index(ui->tablePristupy->currentIndex().row(), EntranceSqlModel::ColFace).data(Qt::EditRole);
}

void FormDochPristupy::writeFace(const QVariant &value, const QString &title)
{
    if (updateFace(m_selectedId, value))
        refreshData();
    else
        UiServices::critical(this, title, tr("Stav fotky sa nepodarilo zmeniť!"));
}

void FormDochPristupy::setFaceUnknown()
{
    logCall("setFaceUnknown");
    // A null variant of type int is bound as SQL NULL, the state for an unchecked photo.
    if (m_selectedId)
        writeFace(QVariant(QMetaType::fromType<int>()), tr("Zmeniť stav fotky na 'neoverené'"));
}

void FormDochPristupy::setFaceBad()
{
    logCall("setFaceBad");
    if (!m_selectedId)
        return;
    const QVariant face = currentFace();
    // Values above 1 stay above 1: 3 becomes 2, while 1, 0 and NULL become 0. setFaceOK() is the
    // counterpart, with 2 becoming 3 and 0 becoming 1.
    writeFace(!face.isNull() && face.toInt() > 1 ? 2 : 0, tr("Zmeniť stav fotky na 'chybná fotka'"));
}

void FormDochPristupy::setFaceOK()
{
    logCall("setFaceOK");
    if (!m_selectedId)
        return;
    const QVariant face = currentFace();
    writeFace(!face.isNull() && face.toInt() > 1 ? 3 : 1, tr("Zmeniť stav fotky na 'v poriadku'"));
}

// True means that the statement ran, not that a row had this id. Failures are logged here, and
// writeFace() tells the user.
bool FormDochPristupy::updateFace(uint id, const QVariant &value)
{
    if (Tarvo::debugLevel())
        qDebug().noquote() << QStringLiteral("FormDochPristupy::updateFace(%1, %2)")
                                  .arg(id)
                                  .arg(value.isNull() ? QStringLiteral("NULL") : value.toString());
    QSqlQuery q(QSqlDatabase::database());
    if (!q.prepare(QStringLiteral("UPDATE inters_data SET face=? WHERE id =?"))) {
        qCritical().noquote() << "FormDochPristupy::updateFace() prepare query failed! ERROR:" << q.lastError().text();
        return false;
    }
    q.addBindValue(value);
    q.addBindValue(id);
    if (!q.exec()) {
        qCritical().noquote() << "FormDochPristupy::updateFace() exec query failed! ERROR:" << q.lastError().text();
        return false;
    }
    return true;
}

void FormDochPristupy::editDescription()
{
    logCall("editDescription");
    if (!m_selectedId)
        return;
    const QString current =
        m_proxyModel->index(ui->tablePristupy->currentIndex().row(), EntranceSqlModel::ColDescription)
            .data(Qt::EditRole)
            .toString();
    const QString text = UiServices::instance()->getMultiLineText(this, tr("Úprava poznámky"), tr("Poznámka:"), current);
    // A null text ends the edit without writing. An empty one is written and clears the note,
    // unless the note was empty already, as QString treats null and empty as equal.
    if (text.isNull() || text == current)
        return;
    if (updateDescription(m_selectedId, text))
        refreshData();
    else
        UiServices::critical(this, tr("Úprava poznámky"), tr("Poznámku sa nepodarilo upraviť!"));
}

bool FormDochPristupy::updateDescription(uint id, const QString &value)
{
    if (Tarvo::debugLevel())
        qDebug().noquote() << QStringLiteral("FormDochPristupy::updateDescription(%1, %2)").arg(id).arg(value.simplified());
    QSqlQuery q(QSqlDatabase::database());
    if (!q.prepare(QStringLiteral("UPDATE inters_data SET description=? WHERE id =?"))) {
        qCritical().noquote() << "FormDochPristupy::updateDescription() prepare query failed! ERROR:"
                              << q.lastError().text();
        return false;
    }
    q.addBindValue(value);
    q.addBindValue(id);
    if (!q.exec()) {
        qCritical().noquote() << "FormDochPristupy::updateDescription() exec query failed! ERROR:"
                              << q.lastError().text();
        return false;
    }
    return true;
}

void FormDochPristupy::on_butAdd_clicked()
{
    // The current filter choices prefill the dialog: person, interruption and direction, where an
    // "all" choice is passed as 0, 0 and -1.
    const uint person = currentPerson();
    const int i = ui->comboPrerusenie->currentIndex();
    const uint iid = i > 0 ? m_prerusModel->record(i).value(QStringLiteral("iid")).toUInt() : 0;
    Dialogs::Request request;
    request.parent = this;
    request.arguments = {{QStringLiteral("uid"), person},
                         {QStringLiteral("editState"), QStringLiteral("add")},
                         {QStringLiteral("title"), tr("Vložiť prístup")},
                         {QStringLiteral("noRequest"), DBHelper::getOnlyRequest4Person(person)},
                         {QStringLiteral("iid"), iid},
                         {QStringLiteral("direction"), ui->comboTyp->currentIndex() - 1},
                         {QStringLiteral("time"), int(QDateTime::currentSecsSinceEpoch())},
                         // The person combo without its all-row: -1 leaves the person to be chosen.
                         {QStringLiteral("personRow"), ui->comboMeno->currentIndex() - 1}};
    QDialog *dialog = Dialogs::create(QStringLiteral("DialogAttenEditEnt"), request);
    if (!dialog)
        return;
    if (dialog->exec() == QDialog::Accepted)
        refreshData();
    // The form is the dialog's parent, so without this each dialog opened would stay in memory
    // until the form is destroyed.
    dialog->deleteLater();
}

void FormDochPristupy::on_butAddMulti_clicked()
{
    ui->butAddMulti->setEnabled(false);
    Dialogs::Request request;
    request.parent = this;
    if (QDialog *dialog = Dialogs::create(QStringLiteral("DialogMultipleAddEntrance"), request)) {
        dialog->exec();
        // Whether to reload depends on the dialog's own "saved" property, not on how it was
        // closed.
        if (dialog->property("saved").toBool())
            refreshData();
        dialog->deleteLater();
    }
    ui->butAddMulti->setEnabled(true);
}

void FormDochPristupy::on_butPersonFIlter_clicked()
{
    ui->butPersonFIlter->setEnabled(false);
    const int row = choosePersonComboRow(this);
    // Row 0 or a negative row leaves the person filter as it is.
    if (row > 0) {
        ui->comboMeno->setCurrentIndex(row);
        // Choosing the person already shown emits no change signal, so the reload and the save are
        // called here too.
        refreshData();
        saveFilter();
    }
    ui->butPersonFIlter->setEnabled(true);
}

void FormDochPristupy::changeEvent(QEvent *e)
{
    if (e->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        if (m_entranceModel)
            m_entranceModel->retranslate();
        if (m_initDone) {
            // The "all" rows of the choices and the menus in the new language, the choices kept,
            // the dates in the language's form and the columns as wide as their new headings.
            const QList<QComboBox *> combos{ui->comboTerminal, ui->comboMeno, ui->comboPrerusenie, ui->comboGroup};
            QList<int> rows;
            // The rows are noted before the lists are reloaded, because a model reset moves a
            // combo's current index.
            for (QComboBox *c : combos)
                rows << c->currentIndex();
            {
                // With signals blocked, reloading the lists and restoring the rows starts no query
                // and saves no filter. The inner scope ends the blocking straight after.
                const QSignalBlocker b0(ui->comboTerminal), b1(ui->comboMeno), b2(ui->comboPrerusenie), b3(ui->comboGroup);
                loadChoices();
                for (int i = 0; i < combos.size(); ++i)
                    combos.at(i)->setCurrentIndex(rows.at(i) < combos.at(i)->count() ? rows.at(i) : 0);
            }
            retranslateMenus();
            for (QDateEdit *edit : {ui->dateOd, ui->dateDo})
                edit->setDisplayFormat(dateFormat());
            ui->tablePristupy->resizeColumnsToContents();
        }
        // Translated button texts can differ in width, so the fit is worked out again.
        fitButtonRows();
    }
    QWidget::changeEvent(e);
}

void FormDochPristupy::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    fitButtonRows();
}

// The button rows under the table and the photo keep their wide icon frames and the gap before
// Import while the window holds them; a narrower window draws them compact, so no text is cut.
void FormDochPristupy::fitButtonRows()
{
    auto apply = [this](bool compact) {
        m_compactButtons = compact;
        const QSize icon = compact ? QSize(18, 18) : QSize(36, 18);
        ui->butCancel->setIconSize(icon);
        ui->butSave->setIconSize(icon);
        ui->butExport->setIconSize(icon);
        ui->butImport->setIconSize(icon);
        ui->spacer_5->changeSize(compact ? 0 : 50, 10, QSizePolicy::Minimum, QSizePolicy::Minimum);
        ui->spacer_12->changeSize(compact ? 0 : 10, 20, QSizePolicy::MinimumExpanding, QSizePolicy::Minimum);
        ui->horizontalLayout_6->setSpacing(compact ? 6 : 15);
        ui->horizontalLayout_4->setSpacing(compact ? 2 : 10);
        // Changing a spacer's size does not update its layout, so the layouts are invalidated to
        // have the minimum width below computed afresh.
        ui->horizontalLayout_3->invalidate();
        ui->horizontalLayout_6->invalidate();
        layout()->invalidate();
    };
    // The wide form is put back before measuring, as the compact minimum would give the wrong
    // answer. If the wide rows need 1000 px and the compact ones 900, a 950 px window would seem
    // to fit and switch back to the wide form.
    if (m_compactButtons)
        apply(false);
    const bool compact = width() < layout()->minimumSize().width();
    if (compact)
        apply(true);
}

void FormDochPristupy::closeEvent(QCloseEvent *e)
{
    // Closed while loading: no wait cursor of this window stays. The loads' own cursors are
    // restored by them.
    releaseSetupCursor();
    QWidget::closeEvent(e);
}
