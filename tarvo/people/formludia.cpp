#include "formludia.h"
#include "ui_formludia.h"

#include "branchesmodel.h"
#include "combomodelbranches.h"
#include "currentadmin.h"
#include "dialogcardreader.h"
#include "dialogclovek.h"
#include "globalsettings.h"
#include "peopleproxymodel.h"
#include "peoplerepository.h"
#include "peoplesqlmodel.h"
#include "programstate.h"
#include "qrencoder.h"
#include "installationcredentials.h"
#include "timehelpers.h"
#include "uiservices.h"

#include <QActionGroup>
#include <QApplication>
#include <QDataWidgetMapper>
#include <QDateTime>
#include <QLocale>
#include <QMenu>
#include <QPointer>
#include <QRegularExpression>
#include <QShortcut>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QStandardItemModel>
#include <QTimer>
#include <QtDebug>

namespace {

// The style sheet reads dynamic properties only when the sheet is applied again.
void setFlag(QWidget *w, const char *name, bool on)
{
    w->setProperty(name, on);
    w->setStyleSheet(w->styleSheet());
    w->style()->unpolish(w);
    w->style()->polish(w);
}

struct WaitCursor
{
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
};

// Width a box needs with its visible items side by side.
int sideBySideWidth(QBoxLayout *box)
{
    int width = 0;
    int count = 0;
    for (int i = 0; i < box->count(); ++i) {
        QLayoutItem *item = box->itemAt(i);
        if (item->isEmpty())
            continue;
        width += item->minimumSize().width();
        ++count;
    }
    const QMargins m = box->contentsMargins();
    return width + qMax(0, count - 1) * qMax(0, box->spacing()) + m.left() + m.right();
}

bool isValidEmail(const QString &text)
{
    if (text.isEmpty())
        return false;
    static const QRegularExpression re(QStringLiteral("^\\b[A-Z0-9._%+-]+@[A-Z0-9.-]+\\.[A-Z]{2,15}\\b$"),
                                       QRegularExpression::CaseInsensitiveOption);
    return re.match(text).hasMatch();
}

} // namespace

FormLudia::FormLudia(QWidget *parent) : QWidget(parent), ui(new Ui::FormLudia)
{
    ui->setupUi(this);
    ui->tabWidget->setCurrentIndex(1);
    // The list about four parts of ten, the person's details the rest (a narrow window keeps
    // the minimum of each).
    ui->splitter->setSizes({470, 590});
    setProperty("hidestripe", QStringLiteral("yes"));
    setAutoFillBackground(true);
    for (QWidget *w : {static_cast<QWidget *>(ui->butGenerovat), static_cast<QWidget *>(ui->butPoslat),
                       static_cast<QWidget *>(ui->cbZapis), static_cast<QWidget *>(ui->label_zapis),
                       static_cast<QWidget *>(ui->cbUpozornit), static_cast<QWidget *>(ui->label_upozornit)})
        w->hide();
    ui->scrollGeneral->viewport()->installEventFilter(this);
    ui->scrollGeneralContents->installEventFilter(this);
    m_photoLabelMinimum = ui->labelFoto->minimumSize();
    QTimer::singleShot(100, this, &FormLudia::init);
}

FormLudia::~FormLudia()
{
    delete ui;
}

bool FormLudia::eventFilter(QObject *watched, QEvent *event)
{
    // Filled-in values change the widths too.
    if ((watched == ui->scrollGeneral->viewport() && event->type() == QEvent::Resize)
        || (watched == ui->scrollGeneralContents && event->type() == QEvent::LayoutRequest))
        arrangeGeneral();
    return QWidget::eventFilter(watched, event);
}

// The photo at its 200 x 200 size: the label is never narrower than the photo, so a narrow
// window puts the photo below the facts instead of cutting it.
void FormLudia::showPhoto()
{
    const int frame = 2 * ui->labelFoto->frameWidth();
    const QSize least = m_photoLabelMinimum.expandedTo(m_photo.size() + QSize(frame, frame))
                            .boundedTo(ui->labelFoto->maximumSize());
    if (ui->labelFoto->minimumSize() != least)
        ui->labelFoto->setMinimumSize(least);
    ui->labelFoto->setPixmap(m_photo);
}

// A narrow window puts the photo below the facts and the QR code below the contacts.
void FormLudia::arrangeGeneral()
{
    const QMargins m = ui->layTabMain->contentsMargins();
    const int needed = qMax(sideBySideWidth(ui->layBlock1), sideBySideWidth(ui->layBlock2)) + m.left() + m.right();
    const bool narrow = ui->scrollGeneral->viewport()->width() < needed;
    const QBoxLayout::Direction dir = narrow ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight;
    if (ui->layBlock1->direction() == dir)
        return;
    ui->layBlock1->setDirection(dir);
    ui->layBlock2->setDirection(dir);
    ui->layTabMain->activate();
}

// Checked again at each write: an enabled control alone let a view-only administrator write.
bool FormLudia::canWrite() const
{
    return curAdmin.status >= 2;
}

void FormLudia::init()
{
    if (m_inited)
        return;
    m_inited = true;
    WaitCursor wait;
    // A screen left while the events run is deleted there: nothing is set up on it.
    const QPointer<FormLudia> alive(this);
    QCoreApplication::processEvents();
    if (!alive)
        return;
    m_qr = new QREncoder(this);
    m_qr->setMargin(1);
    m_qr->setLevel(0);
    m_qrMode = short(GlobalSettings::variableGet(QStringLiteral("generateQR")).toInt());
    m_exportXlsx = GlobalSettings::variableGet(QStringLiteral("exportUseXLSX"), true).toBool();
    m_repo = new PeopleRepository(this);

    m_model = new PeopleSqlModel(this);
    m_model->setAdminId(curAdmin.aid);
    m_model->setQrMode(m_qrMode);
    m_model->setInstallationNumber(ThinClient::installationId().toUInt());
    m_model->setGroupsPlanEnabled(GlobalSettings::variableGet(QStringLiteral("groupsPlanEnabled")).toBool());
    updatePeopleCount();
    m_model->refresh();

    m_proxy = new PeopleProxyModel(this);
    m_proxy->setSourceModel(m_model);
    m_proxy->setSortLocaleAware(true);
    ui->tableLudia->setModel(m_proxy);
    hideColumns();

    // Detail panel.
    m_terms = new QSqlQueryModel(this);
    ui->listViewTerminaly->setModel(m_terms);
    m_branches = new BranchesModel(this);
    ui->listBranches->setModel(m_branches);
    ui->listBranches->setModelColumn(2);
    m_branchNames = new ComboModelBranches(this);
    m_branchNames->refresh();
    m_attributes = new QStandardItemModel(this);
    ui->listViewAttributes->setModel(m_attributes);
    m_admins = new QStandardItemModel(this);
    ui->listViewAdmins->setModel(m_admins);
    m_mapper = new QDataWidgetMapper(this);
    m_mapper->setModel(m_proxy);
    const QList<QPair<QWidget *, int>> labels = {
        {ui->label_ID, PeopleSqlModel::ColPid},     {ui->label_meno, PeopleSqlModel::ColFullName},
        {ui->label_tel, PeopleSqlModel::ColPhone},  {ui->label_mail, PeopleSqlModel::ColEmail},
        {ui->label_skup, PeopleSqlModel::ColGroup}, {ui->label_typ, PeopleSqlModel::ColType},
        {ui->label_karta, PeopleSqlModel::ColCard}, {ui->label_heslo, PeopleSqlModel::ColAuth},
        {ui->label_odd, PeopleSqlModel::ColDepart}, {ui->label_poznamka, PeopleSqlModel::ColDescription},
        {ui->label_pamID, PeopleSqlModel::ColPamId}};
    for (const auto &l : labels)
        m_mapper->addMapping(l.first, l.second, "text");
    m_mapper->addMapping(ui->cbAdmin, PeopleSqlModel::ColAdmin, "checked");
    m_mapper->addMapping(ui->cbUpozornit, PeopleSqlModel::ColAlert, "checked");
    m_mapper->addMapping(ui->cbZapis, PeopleSqlModel::ColPan, "checked");
    m_mapper->addMapping(ui->cbAccess, PeopleSqlModel::ColAccess, "checked");
    connect(ui->tableLudia->selectionModel(), &QItemSelectionModel::currentRowChanged, m_mapper,
            &QDataWidgetMapper::setCurrentModelIndex);
    connect(ui->tableLudia->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &FormLudia::setCurrentUid);
    m_mapper->toFirst();
    ui->tableLudia->resizeColumnsToContents();
    if (m_model->rowCount() > 0)
        ui->tableLudia->setCurrentIndex(m_proxy->index(0, 0));
    else
        ui->label_meno->setText(tr("nie je vybraný žiadny zamestnanec"));

    auto *group = new QActionGroup(this);
    group->addAction(ui->actPeopleList);
    group->addAction(ui->actQRcodes);
    group->setExclusive(true);
    auto *menu = new QMenu(this);
    menu->addAction(ui->actPeopleList);
    menu->addAction(ui->actQRcodes);
    ui->tButExport->setMenu(menu);
    connect(ui->editSearch, &QLineEdit::textChanged, m_proxy, &PeopleProxyModel::setFilterText);
    restrictGUI();
    auto *f5 = new QShortcut(QKeySequence(QStringLiteral("F5")), this);
    f5->setContext(Qt::WindowShortcut);
    connect(f5, &QShortcut::activated, this, &FormLudia::refreshData);
    auto *conv = new QShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+H")), this);
    conv->setContext(Qt::WindowShortcut);
    connect(conv, &QShortcut::activated, this, &FormLudia::convertPassowords);
    ui->tabWidget->setCurrentIndex(0);
}

void FormLudia::updatePeopleCount()
{
    const uint active = m_repo->activePersonsCount(0);
    const uint off = m_repo->offRegisterCount(0);
    const uint all = m_repo->allPersons(false);
    ui->labPeopleCount->setText(
        QStringLiteral("<html><head/><body>%1 (<span style=\" color:#ff00ff;\">%4</span>) | <span style=\" "
                       "color:#ff0000;\">%2</span> / %3</body></html>")
            .arg(active).arg(int(all) - int(active)).arg(all).arg(off));
    m_activeCount = active;
    m_offRegisterCount = off;
}

void FormLudia::hideColumns()
{
    QTableView *t = ui->tableLudia;
    for (int c : {0, 3, 4, 5, 6})
        t->hideColumn(c);
    for (int c = 10; c < m_model->columnCount(); ++c)
        t->hideColumn(c);
    t->showColumn(PeopleSqlModel::ColPamId);
    t->showColumn(PeopleSqlModel::ColDepart);
}

void FormLudia::refreshData()
{
    if (!m_inited)
        return;
    WaitCursor wait;
    const int row = ui->tableLudia->currentIndex().row();
    m_model->refresh();
    hideColumns();
    if (row >= 0 && row < m_model->rowCount())
        ui->tableLudia->setCurrentIndex(m_proxy->index(row, 0));
    else if (m_model->rowCount() > 0)
        ui->tableLudia->setCurrentIndex(m_proxy->index(0, 0));
    // The reload clears the current row without a signal: a list left without one showed the
    // person selected before.
    if (!ui->tableLudia->currentIndex().isValid())
        setCurrentUid(QModelIndex());
    ui->tableLudia->resizeColumnsToContents();
}

void FormLudia::selectPerson(uint uid)
{
    if (!uid)
        return;
    for (int r = 0; r < m_proxy->rowCount(); ++r) {
        const QModelIndex index = m_proxy->index(r, PeopleSqlModel::ColUid);
        if (index.data(Qt::EditRole).toUInt() == uid) {
            ui->tableLudia->setCurrentIndex(m_proxy->index(r, 0));
            ui->tableLudia->scrollTo(m_proxy->index(r, 0));
            return;
        }
    }
}

void FormLudia::on_cbActive_clicked(bool checked)
{
    m_model->setShowActive(checked);
    refreshData();
}

void FormLudia::on_cbUnactive_clicked(bool checked)
{
    m_model->setShowInactive(checked);
    refreshData();
}

void FormLudia::on_cbDeleted_clicked(bool checked)
{
    m_model->setShowDeleted(checked);
    refreshData();
}

// Named without "on_": the form has no butResetFilter, and the by-name connection warned at
// every set-up.
void FormLudia::resetFilter()
{
    ui->editSearch->setText(QString());
    m_proxy->setFilterText(QString());
}

void FormLudia::on_editSearch_textChanged(const QString &) {}
void FormLudia::on_tableLudia_activated(const QModelIndex &) {}
void FormLudia::on_butGenerovat_clicked() {}

void FormLudia::setCurrentUid(const QModelIndex &current)
{
    const int row = current.row();
    auto cell = [&](int col, int role = Qt::EditRole) { return m_proxy->index(row, col).data(role); };
    const bool status = current.isValid() && cell(PeopleSqlModel::ColStatus, Qt::DisplayRole).toBool();
    QFont nameFont = ui->label_meno->font();
    nameFont.setStrikeOut(current.isValid() && !status);
    ui->label_meno->setFont(nameFont);
    if (!current.isValid()) {
        // The mapper keeps its labels on no row: they would name the person shown before.
        for (QLabel *l : {ui->label_ID, ui->label_tel, ui->label_mail, ui->label_skup, ui->label_typ, ui->label_karta,
                          ui->label_heslo, ui->label_odd, ui->label_poznamka, ui->label_pamID})
            l->clear();
        for (QCheckBox *b : {ui->cbAdmin, ui->cbUpozornit, ui->cbZapis, ui->cbAccess})
            b->setChecked(false);
        ui->label_meno->setText(tr("nie je vybraný žiadny zamestnanec"));
    }
    m_uid = current.isValid() ? cell(PeopleSqlModel::ColUid).toUInt() : 0;
    ui->butUpravit->setEnabled(m_uid != 0);
    m_selectionTime = uint(QDateTime::currentSecsSinceEpoch());

    ui->label_ppOd->setText(cell(PeopleSqlModel::ColBegin, Qt::DisplayRole).toString());
    ui->label_ppDo->setText(cell(PeopleSqlModel::ColEnd, Qt::DisplayRole).toString());
    const QVariant endValue = m_model->record(m_proxy->mapToSource(m_proxy->index(row, 0)).row()).value(QStringLiteral("end"));
    setFlag(ui->label_ppOd, "redText", current.isValid() && m_selectionTime < cell(PeopleSqlModel::ColBegin).toUInt());
    setFlag(ui->label_ppDo, "redText", current.isValid() && endValue.toUInt() != 0 && endValue.toUInt() < m_selectionTime);

    const QString card = cell(PeopleSqlModel::ColCard).toString();
    const bool hasCard = !card.isEmpty() && card != QLatin1String("0") && card.compare(QLatin1String("false"), Qt::CaseInsensitive) != 0;
    ui->butRegistrovat->setEnabled(!hasCard && status);
    ui->butDeleteCard->setEnabled(hasCard && status);

    // Terminal ids come from the list query (integers only).
    QStringList tids;
    for (const QString &t : cell(PeopleSqlModel::ColTerms).toString().split(QLatin1Char(','), Qt::SkipEmptyParts))
        if (t.trimmed().toUInt())
            tids << QString::number(t.trimmed().toUInt());
    if (!tids.isEmpty())
        m_terms->setQuery(QStringLiteral("SELECT IF(ostrelID IS NULL OR !ostrelId, name, CONCAT('[', ostrelID, '] ', name)) "
                                         "name FROM term WHERE status > 0 AND tid IN(%1);").arg(tids.join(QLatin1Char(','))));
    else
        m_terms->clear();
    m_branches->setPersonUid(m_uid);
    m_branches->refresh();
    refreshAttributes();
    refreshAdmins();

    QPixmap photo;
    uint rsBegin = 0, rsEnd = 0;
    QString rsText;
    bool regState = false;
    // Without the person's row these show nothing rather than the person shown before.
    ui->label_branch->clear();
    ui->label_calendarID->clear();
    ui->label_tom->clear();
    QSqlQuery q;
    q.prepare(QStringLiteral("SELECT photo, rsBegin, rsEnd, rsText, (IF(rsBegin IS NOT NULL,  rsBegin <= UNIX_TIMESTAMP(), 0) "
                             "AND IF(rsEnd IS NOT NULL, rsEnd >= UNIX_TIMESTAMP(), 1)) regState, bid, calendarID, tom "
                             "FROM people WHERE uid = ?"));
    q.addBindValue(m_uid);
    if (!m_uid) {
        // No row (an emptied list): nobody to read.
    } else if (!q.exec()) {
        qCritical().noquote() << "FormLudia::setCurrentUid() - Cannot execute query:" << q.lastError().text();
    } else if (!q.next()) {
        qCritical().noquote() << "FormLudia::setCurrentUid() - Cannot select row!";
    } else {
        if (photo.loadFromData(q.value(0).toByteArray()))
            photo = photo.scaled(QSize(200, 200), Qt::KeepAspectRatio, Qt::SmoothTransformation);
        rsBegin = q.value(1).toUInt();
        rsEnd = q.value(2).toUInt();
        rsText = q.value(3).toString();
        regState = q.value(4).toBool();
        const int brow = m_branchNames->rowOfBid(q.value(5).toUInt());
        ui->label_branch->setText(brow < 0 ? QString() : m_branchNames->record(brow).value(0).toString());
        ui->label_calendarID->setText(q.value(6).toBool() ? q.value(6).toString() : QString());
        ui->label_tom->setText(q.value(7).toInt() < 1 ? tr("Stravovacej poukážky (stravný lístok - SL)")
                                                      : tr("Finančného príspevku"));
    }
    if (photo.isNull())
        photo.load(QStringLiteral(":/images/user_128.png"));
    m_photo = photo;
    showPhoto();

    for (QLabel *l : {ui->label_rsBegin, ui->label_rsEnd, ui->label_rsText})
        l->setProperty("magentaText", regState);
    ui->label_rsBegin->setText(rsBegin ? tsToDateString(rsBegin) : QString());
    ui->label_rsEnd->setText(rsEnd ? tsToDateString(rsEnd) : (rsBegin ? tr("neurčito") : QString()));
    ui->label_rsText->setText(rsText);
    ui->label_rs2->setVisible(rsBegin != 0);
    for (QLabel *l : {ui->label_rsBegin, ui->label_rsEnd, ui->label_rsText})
        l->setStyleSheet(QString());

    ui->labelQR->setPixmap(current.isValid() ? qrPixmap(cell(PeopleSqlModel::ColQr).toString()) : QPixmap());

    QStringList history;
    const uint created = cell(PeopleSqlModel::ColCreated, Qt::DisplayRole).toUInt();
    const QString creator = cell(PeopleSqlModel::ColCreator, Qt::DisplayRole).toString();
    const uint edited = cell(PeopleSqlModel::ColEdited, Qt::DisplayRole).toUInt();
    const QString editor = cell(PeopleSqlModel::ColEditor, Qt::DisplayRole).toString();
    const QLocale locale;
    if (created && !creator.isEmpty())
        history << tr("Vytvorené %1 (%2)").arg(locale.toString(QDateTime::fromSecsSinceEpoch(created), QLocale::ShortFormat), creator);
    if (edited && !editor.isEmpty())
        history << tr("Naposledy upravené %1 (%2)").arg(locale.toString(QDateTime::fromSecsSinceEpoch(edited), QLocale::ShortFormat), editor);
    ui->label_history->setText(history.join(QStringLiteral(" | ")));

    const QString mail = ui->label_mail->text();
    setFlag(ui->label_mail, "redText", !mail.isEmpty() && !isValidEmail(mail));
}

void FormLudia::refreshAttributes()
{
    QSqlQuery q;
    q.prepare(QStringLiteral("SELECT name, note  FROM people_attr pa JOIN attributes a ON a.attrid=pa.attrid AND pa.uid=? "
                             "ORDER BY name"));
    q.addBindValue(m_uid);
    m_attributes->clear();
    if (!q.exec()) {
        qWarning().noquote() << "FormLudia::refreshAttributes() ERROR:" << q.lastError().text();
        return;
    }
    for (int i = 0; q.next(); ++i) {
        auto *item = new QStandardItem(q.value(0).toString());
        item->setToolTip(q.value(1).toString());
        m_attributes->setItem(i, 0, item);
    }
}

void FormLudia::refreshAdmins()
{
    QSqlQuery q;
    q.prepare(QStringLiteral("SELECT a.name, a.login  FROM admins_people ap JOIN admins a ON a.aid=ap.aid AND ap.uid=? "
                             "WHERE a.aid > 1 ORDER BY name"));
    q.addBindValue(m_uid);
    m_admins->clear();
    if (!q.exec()) {
        qWarning().noquote() << "FormLudia::refreshAdmins() ERROR:" << q.lastError().text();
        return;
    }
    for (int i = 0; q.next(); ++i) {
        const QString name = q.value(0).toString();
        auto *item = new QStandardItem(name.isEmpty() ? q.value(1).toString() : name);
        item->setToolTip(q.value(1).toString());
        m_admins->setItem(i, 0, item);
    }
}

void FormLudia::on_tableLudia_doubleClicked(const QModelIndex &)
{
    if (ui->butUpravit->isEnabled())
        on_butUpravit_clicked();
}

void FormLudia::on_butUpravit_clicked()
{
    if (!m_uid)
        return;
    auto *dlg = new DialogClovek(m_repo, this);
    dlg->setPerson(m_uid, true);
    connect(dlg, &DialogClovek::changeLastCalc, this, &FormLudia::changeLastCalc);
    if (dlg->exec() == QDialog::Accepted) {
        updatePeopleCount();
        refreshData();
    }
    dlg->deleteLater();
}

void FormLudia::on_butPridat_clicked()
{
    if (!canWrite() || !ProgramState::writable())
        return;
    // A click before the deferred start; the set-up's events may leave the screen, or this click
    // may have come in while the set-up ran them.
    const QPointer<FormLudia> alive(this);
    init();
    if (!alive || !m_repo)
        return;
    auto *dlg = new DialogClovek(m_repo, this);
    dlg->setPerson(0, false);
    connect(dlg, &DialogClovek::changeLastCalc, this, &FormLudia::changeLastCalc);
    if (dlg->exec() == QDialog::Accepted) {
        loadAdminPeopleIds();
        m_model->setAdminId(curAdmin.aid);
        updatePeopleCount();
        refreshData();
        // The list kept its row number while the new person sorts elsewhere: the panel showed
        // another person than the one just added.
        selectPerson(dlg->personUid());
        emit needCalculateAttendance();
    }
    dlg->deleteLater();
}

void FormLudia::on_butRegistrovat_clicked()
{
    if (!canWrite() || !m_uid)
        return;
    DialogCardReader dlg(m_uid, m_repo, nullptr);
    if (dlg.exec() == QDialog::Accepted)
        refreshData();
}

void FormLudia::on_butDeleteCard_clicked()
{
    if (!canWrite() || !ProgramState::writable() || !m_uid)
        return;
    if (!UiServices::askYesNo(this, tr("Zrušenie karty"), tr("Naozaj si prajete zrušiť kartu?\nTáto operácia je nevratná!"),
                              QMessageBox::NoButton))
        return;
    if (m_repo->clearCard(m_uid))
        refreshData();
    else
        UiServices::warning(this, tr("Zrušenie karty"), tr("Pri rušení karty sa vyskytol problém!"));
}

void FormLudia::restrictGUI()
{
    ui->tButPrintQRCard->setVisible(m_qrMode == 2);
    ui->tButPrintQRCards->setVisible(m_qrMode == 2);
    if (curAdmin.status < 2) {
        for (QWidget *w : {static_cast<QWidget *>(ui->butPridat), static_cast<QWidget *>(ui->butUpravit),
                           static_cast<QWidget *>(ui->tButimport), static_cast<QWidget *>(ui->tButExport),
                           static_cast<QWidget *>(ui->butRegistrovat), static_cast<QWidget *>(ui->butDeleteCard),
                           static_cast<QWidget *>(ui->tButPrintQRCard), static_cast<QWidget *>(ui->tButPrintQRCards)})
            w->hide();
    } else if (!ProgramState::writable()) {
        ui->butPridat->setEnabled(false);
        ui->butDeleteCard->hide();
    }
}

void FormLudia::convertPassowords()
{
    // The shortcut reaches view-only administrators too.
    if (!canWrite())
        return;
    int n = 0;
    {
        WaitCursor wait;
        n = m_repo->convertPasswords();
    }
    const QString title = tr("konvertovanie hesiel");
    if (n < 0)
        UiServices::critical(this, title, tr("Pri konverzii hesiel sa vyskytol problém, nič nebolo skonvertované!"));
    else if (n == 0)
        UiServices::information(this, title, tr("Konverzia hesiel nieje potrebná."));
    else
        UiServices::information(this, title, tr("Konverzia hesiel je dokončená, skonvertovaných záznamov: %1").arg(n));
}

uint FormLudia::addPerson(const QVariantHash &personRec, bool updateDuplicate, bool *duplicateError)
{
    if (!canWrite())
        return 0;
    return m_repo->insertPerson(PersonRecord::fromHash(personRec), updateDuplicate, duplicateError, false);
}

bool FormLudia::addPersonIntoPam(uint pid)
{
    return m_repo->addPersonIntoPam(pid);
}

void FormLudia::getImportOks(int okCount)
{
    m_importCount = okCount;
}

void FormLudia::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        if (m_model)
            m_model->retranslate();
        if (m_inited) {
            // What the code wrote over the form's texts (the counts, the person's facts, the
            // branch's "none", the dates in the language's form) is written again, and the
            // columns take the width of their new headings.
            m_branchNames->setEmptyText(ComboModelBranches::tr("- žiadne -"));
            m_branchNames->refresh();
            updatePeopleCount();
            m_mapper->revert();
            setCurrentUid(ui->tableLudia->currentIndex());
            ui->tableLudia->resizeColumnsToContents();
        }
    }
    QWidget::changeEvent(event);
}
