/*
 * Shows the interruption types in a table with the current type's details beside it, and starts
 * the dialogs and the reset that change them. A change of the current row goes two ways: the
 * mapper copies plain columns into labels and check boxes, then setCurrentPid fills in what needs
 * a query or a translation into text and records currentIid, from which the edit and copy buttons
 * work. After a change the list is reloaded, and changeLastCalc tells listeners whose calculated
 * days are out of date.
 */
#include "formprerusenia.h"
#include "texthelpers.h"
#include "ui_formprerusenia.h"

#include "currentadmin.h"
#include "dialogprerus.h"
#include "flowlayout.h"
#include "globalsettings.h"
#include "intersmodel.h"
#include "intersrepository.h"
#include "processglobals.h"
#include "programstate.h"
#include "shellconfig.h"
#include "timehelpers.h"
#include "uiservices.h"

#include <QApplication>
#include <QComboBox>
#include <QDataWidgetMapper>
#include <QHeaderView>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QStyle>
#include <QTimer>
#include <QtDebug>

FormPrerusenia::FormPrerusenia(QWidget *parent) : QWidget(parent), ui(new Ui::FormPrerusenia)
{
    // Besides building the widgets, the generated setupUi connects the on_object_signal slots by
    // name. The buttons have no explicit connect here, so renaming a widget or its slot cuts the
    // link without a compile error.
    ui->setupUi(this);
    for (QWidget *w : {ui->capStart, ui->capStop, ui->label_start, ui->label_stop})
        w->hide();
    // The detail panel has no fixed minimum width (a window of 960x600 scrolled it sideways);
    // its captions wrap instead, and the request's kind and length go below each other.
    // Where even one row is too narrow for a kind's whole name, its box gives up a little width.
    if (FlowLayout *flow = FlowLayout::replaceBoxLayout(ui->layRequest))
        flow->setShrinkUnits(true);
    // The flow layout has taken the box layout's place, so the generated pointer is cleared rather
    // than left naming the replaced one.
    ui->layRequest = nullptr;
    for (QComboBox *box : {ui->comboRequestType, ui->comboRequestSegment})
        box->setMinimumWidth(box->sizeHint().width() * 3 / 4);
    m_model = new IntersModel(this);
    ui->tablePrerusenia->setModel(m_model);
    refresh();
    // Only ID, name and shortcut stay in the table. The later columns must remain in the model,
    // since the mapper and setCurrentPid read them.
    for (int c = 3; c < m_model->columnCount(); ++c)
        ui->tablePrerusenia->hideColumn(c);
    m_terminals = new QSqlQueryModel(this);
    ui->listViewTerminaly->setModel(m_terminals);

    m_mapper = new QDataWidgetMapper(this);
    m_mapper->setModel(m_model);
    // The property is named for each mapping because a QLabel has no user property the mapper
    // could find by itself. The numbers are model columns, so a change of the column order in
    // IntersModel has to be repeated here.
    m_mapper->addMapping(ui->label_ID, 0, "text");
    m_mapper->addMapping(ui->label_nazov, 1, "text");
    m_mapper->addMapping(ui->label_skr, 2, "text");
    m_mapper->addMapping(ui->label_vaha, 3, "text");
    m_mapper->addMapping(ui->label_start, 4, "text");
    m_mapper->addMapping(ui->label_stop, 5, "text");
    const QList<QPair<QCheckBox *, int>> boxes = {
        {ui->cbPraca, 7},     {ui->cbFix, 8},       {ui->cbObed, 10},         {ui->cbNext, 11},
        {ui->cbWend, 12},     {ui->cbSaldo, 13},    {ui->cbFlexi, 14},        {ui->cbIgnore, 20},
        {ui->cbPresent, 21},  {ui->cbVouchers, 22}, {ui->cbAliasWork, 23},    {ui->cbIgnorePresent, 26},
        {ui->cbRequest, 27},  {ui->cbNoFLexi, 28},  {ui->cbIgnoreShiftMeal, 31}};
    for (const auto &b : boxes)
        m_mapper->addMapping(b.first, b.second, "checked");

    // Qt calls slots in the order of their connection: the mapper writes its columns first and
    // setCurrentPid follows, so its value for cbRequest, which both of them set, is the one that
    // stays. The selection model belongs to the model set above, hence connecting after setModel.
    connect(ui->tablePrerusenia->selectionModel(), &QItemSelectionModel::currentRowChanged, m_mapper,
            &QDataWidgetMapper::setCurrentModelIndex);
    connect(ui->tablePrerusenia->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current, const QModelIndex &) { setCurrentPid(current); });
    // Selected only after both connections exist, so the first type's details and currentIid are
    // filled before the constructor ends.
    if (m_model->rowCount() > 0)
        ui->tablePrerusenia->setCurrentIndex(m_model->index(0, 1));
    ui->labRppActive->setEnabled(GlobalSettings::variableGet(QStringLiteral("readinessPostProcess")).toBool());
    restrictGUI();
    QTimer::singleShot(100, this, &FormPrerusenia::initRow);
}

FormPrerusenia::~FormPrerusenia()
{
    delete ui;
}

void FormPrerusenia::setCountry(const QString &country)
{
    m_country = country.toLower();
}

void FormPrerusenia::setServerInstallation(bool server)
{
    m_server = server;
    restrictGUI();
}

// Reloads the list and returns to the same row number, not to the same type. The row is read
// before the reload, which may drop the current index; without a current row it is -1 and nothing
// is selected, as in the constructor's call.
void FormPrerusenia::refresh()
{
    const int row = ui->tablePrerusenia->currentIndex().row();
    m_model->refresh();
    if (row >= 0 && row < m_model->rowCount())
        ui->tablePrerusenia->setCurrentIndex(m_model->index(row, 0));
    ui->tablePrerusenia->resizeColumnToContents(0);
    ui->tablePrerusenia->resizeColumnToContents(1);
    ui->tablePrerusenia->resizeColumnToContents(2);
    // The list asks for its three columns' width (up to the panel's 300 px), so a narrow
    // window narrows the detail panel before it cuts a column.
    QTableView *table = ui->tablePrerusenia;
    int need = table->verticalHeader()->sizeHint().width() + 2 * table->frameWidth()
               + table->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, table);
    for (int c = 0; c < 3; ++c)
        need += table->columnWidth(c);
    // With a header of 30, frames of 2, a scroll bar of 16 and columns of 220 in total, the
    // minimum is 268; wider columns stop at the panel's maximum width.
    ui->widgetLeft->setMinimumWidth(qMin(need, ui->widgetLeft->maximumWidth()));
}

// Fills the details for the first row directly, without moving the table's current row or the
// mapper.
void FormPrerusenia::initRow()
{
    qDebug() << "FormPrerusenia::initRow()";
    if (m_model->rowCount() > 0)
        setCurrentPid(m_model->index(0, 0));
}

void FormPrerusenia::setCurrentPid(const QModelIndex &index)
{
    // An invalid index, as sent when no row is current, leaves the panel and currentIid as they
    // were.
    if (!index.isValid())
        return;
    const QSqlRecord rec = m_model->record(index.row());
    currentIid = rec.value(QStringLiteral("iid")).toInt();
    ui->butUpravit->setEnabled(currentIid != -1);

    // Terminals: bound ids of active terminals, with the device number in front when it has one.
    const QList<uint> terms = numericIds(rec.value(QStringLiteral("terms")).toString());
    // An empty list needs its own branch, because IN () with nothing inside is not valid SQL.
    // Inactive terminals are filtered by the query, so a type bound only to those shows an empty
    // list too.
    if (!terms.isEmpty()) {
        QSqlQuery q;
        q.prepare(QStringLiteral("SELECT IF(ostrelID IS NULL OR ostrelID = 0, name, CONCAT('[', ostrelID, '] ', name)) "
                                 "FROM term WHERE status > 0 AND tid IN (%1)")
                      .arg(idPlaceholders(terms.size())));
        bindIds(q, terms);
        q.exec();
        m_terminals->setQuery(std::move(q));
    } else {
        m_terminals->setQuery(QSqlQuery());
    }

    // An empty or unknown colour text gives an invalid QColor. Then the fill is switched off as
    // well, or the previous type's colour would still show behind the question mark.
    const QString colorText = rec.value(QStringLiteral("color")).toString();
    const QColor color(colorText);
    if (color.isValid()) {
        ui->label_farba->setText(color.name());
        QPalette p = ui->label_farba->palette();
        p.setBrush(QPalette::All, QPalette::Window, QBrush(color));
        ui->label_farba->setPalette(p);
        ui->label_farba->setAutoFillBackground(true);
        if (Tarvo::debugLevel() >= 2)
            qDebug() << "ROW: " << index.row() << " color:" << color.name();
    } else {
        ui->label_farba->setText(QStringLiteral("?"));
        ui->label_farba->setAutoFillBackground(false);
        if (Tarvo::debugLevel() >= 2)
            qDebug() << "ROW: " << index.row() << "color string:" << colorText << " color is INVALID";
    }

    switch (rec.value(QStringLiteral("autoentry")).toInt()) {
    case 0: ui->label_autoPr->setText(tr("nepočítať automaticky")); break;
    case 1: ui->label_autoPr->setText(tr("do začiatku pracovnej doby")); break;
    default: ui->label_autoPr->setText(QStringLiteral("???"));
    }
    switch (rec.value(QStringLiteral("autoleave")).toInt()) {
    case 0: ui->label_autoOd->setText(tr("nepočítať automaticky")); break;
    case 1: ui->label_autoOd->setText(tr("do konca pracovnej doby")); break;
    case 2: ui->label_autoOd->setText(tr("aby sedelo saldo")); break;
    default: ui->label_autoOd->setText(QStringLiteral("???"));
    }
    switch (rec.value(QStringLiteral("durat")).toInt()) {
    case 0: ui->label_trvanie->setText(tr("podľa pracovného fondu (denný / referenčný)")); break;
    case 1: ui->label_trvanie->setText(tr("podľa pracovnej doby")); break;
    case 2: ui->label_trvanie->setText(tr("podľa denného fondu (ignorovať referenčný)")); break;
    default: ui->label_trvanie->setText(QStringLiteral("???"));
    }
    // Visibility follows the current type's rule count, while the constructor set the enabled look
    // from the global readinessPostProcess switch.
    ui->labRppActive->setVisible(rec.value(QStringLiteral("rppCount")).toInt() > 0);
    ui->label_round->setText(roundingModeName(m_model->data(m_model->index(index.row(), 25), Qt::EditRole).toInt()));
    ui->label_nextBreak->setText(QString::number(rec.value(QStringLiteral("nextBreak")).toInt()));
    // One stored number drives three widgets: any value but 0 ticks the box, and the repository
    // translates the same number into the index of each combo box.
    const quint8 request = quint8(rec.value(QStringLiteral("request")).toUInt());
    ui->cbRequest->setChecked(request != 0);
    ui->comboRequestType->setCurrentIndex(IntersRepository::requestTypeIndex(request));
    ui->comboRequestSegment->setCurrentIndex(IntersRepository::requestSegmentIndex(request));
    ui->label_checkDelay->setText(secsToString(rec.value(QStringLiteral("checkDelay")).toLongLong()));
}

// Runs the type dialog and reloads the list. When initGUI fails, exec is skipped and the dialog
// counts as not accepted. The callers pass -1 only with the state "add", so the conversion of iid
// to uint in the edit branch gets a real id.
void FormPrerusenia::openDialog(const QString &title, const QString &state, int iid, bool copy)
{
    auto *dialog = new DialogPrerus(this);
    dialog->setModal(true);
    dialog->setProperty("editState", state);
    dialog->setWindowTitle(title);
    const bool accepted = dialog->initGUI(iid, copy) && dialog->exec() == QDialog::Accepted;
    // The rules are stored as soon as they are edited and the calculation reads them: changed
    // rules mark the type's days even when the type is not saved, else days calculated under the
    // old rules would stay.
    const bool rulesChanged = dialog->rulesChanged();
    dialog->deleteLater();
    // A rejected edit goes on if its rules changed, while a rejected add or copy ends here
    // whatever happened to the rules.
    if (!accepted && !(rulesChanged && state == QLatin1String("edit")))
        return;
    if (state == QLatin1String("edit")) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        refresh();
        emit changeLastCalc(LastCalcInter, uint(iid));
        QApplication::restoreOverrideCursor();
    } else {
        refresh();
    }
}

void FormPrerusenia::on_butPridat_clicked()
{
    openDialog(tr("Pridať prerušenie"), QStringLiteral("add"), -1, false);
}

void FormPrerusenia::on_butCopy_clicked()
{
    // -1 means no type has been current yet, and there is nothing to copy.
    if (currentIid >= 0)
        openDialog(tr("Kopírovať prerušenie"), QStringLiteral("add"), currentIid, true);
}

void FormPrerusenia::on_butUpravit_clicked()
{
    if (currentIid >= 0)
        openDialog(tr("Upraviť prerušenie"), QStringLiteral("edit"), currentIid, false);
}

void FormPrerusenia::on_tablePrerusenia_doubleClicked(const QModelIndex &)
{
    // Asks only whether the button is enabled, not whether it is visible. An administrator with
    // status below 2 has it hidden but can still open the type this way; the dialog then hides its
    // own save and delete buttons.
    if (ui->butUpravit->isEnabled())
        on_butUpravit_clicked();
}

// Hiding and disabling of the other buttons is one-way: a later call with a higher status or in
// normal state does not bring them back. Only the reset button's enabled state is worked out anew
// each time, which is why setServerInstallation calls this again.
void FormPrerusenia::restrictGUI()
{
    if (curAdmin.status < 2) {
        ui->butPridat->hide();
        ui->butUpravit->hide();
        ui->butReset->hide();
    } else if (ProgramState::state() == ProgramState::SafeMode) {
        ui->butPridat->setEnabled(false);
    }
    ui->butReset->setEnabled((m_server || Shell::forceServer()) && curAdminId < 2);
}

bool FormPrerusenia::resetIntersToDefault(QString *message)
{
    if (Tarvo::debugLevel() >= 1)
        qDebug("FormPrerusenia::resetIntersToDefault() - admin: %s (ID: %u)", qPrintable(curAdmin.login), curAdminId);
    IntersRepository repo;
    repo.debugLevel = quint8(Tarvo::debugLevel());
    return repo.resetToDefaults(m_country, message);
}

void FormPrerusenia::on_butReset_clicked()
{
    qDebug() << "FormPrerusenia::on_butReset_clicked()";
    const QString title = tr("Reset základných prerušení");
    const QString question = tr("Naozaj si prajete vrátiť nastavenia základných prerušení do pôvodného stavu?\n\n"
                                "Táto operácia je nevratná!\nPo vykonaní tejto operácie bude prepočítaná dochádzka "
                                "všetkých zamestnancov.");
    if (UiServices::instance()->message(this, QMessageBox::Warning, title, question,
                                        QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        != QMessageBox::Yes)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Lets the closed question disappear and the wait cursor show before the reset blocks the
    // event loop.
    QApplication::processEvents();
    QString message;
    const bool ok = resetIntersToDefault(&message);
    // Restored before either message box, which would otherwise open under the wait cursor.
    QApplication::restoreOverrideCursor();
    if (ok) {
        emit changeLastCalc(LastCalcAll, 0);
        refresh();
        UiServices::information(this, title, tr("Základné prerušenia boli vrátené do predvolených nastavení"));
    } else {
        QString text = tr("Reset prerušení do predvolených nastavení zlyhal!");
        if (!message.isEmpty())
            text += QStringLiteral("\n\n") + message;
        UiServices::warning(this, title, text);
    }
}

void FormPrerusenia::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        // The table's captions come from the model, so retranslating the generated widgets does
        // not reach them.
        m_model->setCaptions();
    }
    QWidget::changeEvent(event);
}
