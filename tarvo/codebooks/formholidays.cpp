#include "formholidays.h"
#include "ui_dialogholiday.h"
#include "ui_dialogregions.h"
#include "ui_formholidays.h"

#include "currentadmin.h"
#include "globalsettings.h"
#include "processglobals.h"
#include "programstate.h"
#include "regionmodel.h"
#include "regionsrepository.h"
#include "uiservices.h"

#include <QApplication>
#include <QDataWidgetMapper>
#include <QSqlRecord>
#include <QTimer>
#include <QtDebug>

FormHolidays::FormHolidays(QWidget *parent) : QWidget(parent), ui(new Ui::FormHolidays)
{
    ui->setupUi(this);
    m_model = new HolidaysModel(this);
    ui->tableHolidays->setModel(m_model);
    ui->tableHolidays->horizontalHeader()->setSortIndicator(1, Qt::AscendingOrder);
    m_regions = GlobalSettings::variableGet(QStringLiteral("enableRegions")).toBool();
    refresh();
    ui->tableHolidays->hideColumn(0);
    m_mapper = new QDataWidgetMapper(this);
    m_mapper->setModel(m_model);
    m_mapper->addMapping(ui->label_ID, 0, "text");
    m_mapper->addMapping(ui->label_datum, 1, "text");
    m_mapper->addMapping(ui->cbFreeDay, 2, "checked");
    m_mapper->addMapping(ui->label_region, 3, "text");
    m_mapper->addMapping(ui->label_nazov, 4, "text");
    connect(ui->tableHolidays->selectionModel(), &QItemSelectionModel::currentRowChanged, m_mapper,
            &QDataWidgetMapper::setCurrentModelIndex);
    m_mapper->toFirst();
    connect(ui->tableHolidays->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current, const QModelIndex &) { setCurrentHid(current); });
    if (m_model->rowCount() > 0)
        ui->tableHolidays->setCurrentIndex(m_model->index(0, 1));
    restrictGUI();
    QTimer::singleShot(100, this, &FormHolidays::initRow);
}

FormHolidays::~FormHolidays()
{
    delete ui;
}

void FormHolidays::refresh()
{
    const int row = ui->tableHolidays->currentIndex().row();
    m_model->refresh();
    if (row >= 0 && row < m_model->rowCount())
        ui->tableHolidays->setCurrentIndex(m_model->index(row, 0));
    // The reset emits no row change: the details follow the row that is current now, or none.
    const QModelIndex current = ui->tableHolidays->currentIndex();
    if (current.isValid() && m_mapper) {
        m_mapper->setCurrentModelIndex(current);
        setCurrentHid(current);
    } else if (!current.isValid()) {
        currentHid = -1;
        ui->butUpravit->setEnabled(false);
        for (QLabel *label : {ui->label_ID, ui->label_datum, ui->label_region, ui->label_nazov, ui->label_localName})
            label->setText(QStringLiteral("?"));
        ui->cbFreeDay->setChecked(false);
    }
    for (int c : {1, 2, 4})
        ui->tableHolidays->resizeColumnToContents(c);
    const bool showRegion = m_regions || m_model->hasMultipleRegions();
    ui->tableHolidays->setColumnHidden(3, !showRegion);
    if (showRegion)
        ui->tableHolidays->resizeColumnToContents(3);
}

void FormHolidays::setCurrentHid(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    const QSqlRecord rec = m_model->record(index.row());
    currentHid = rec.value(QStringLiteral("hid")).toInt();
    ui->butUpravit->setEnabled(currentHid != -1);
    ui->label_localName->setText(rec.value(QStringLiteral("localName")).toString());
}

void FormHolidays::initRow()
{
    if (Tarvo::debugLevel())
        qDebug() << "FormHolidays::initRow()";
    if (m_model->rowCount() > 0)
        setCurrentHid(m_model->index(0, 0));
}

void FormHolidays::on_butPridat_clicked()
{
    auto *dialog = new DialogHoliday(this);
    dialog->setEnableRegions(m_regions);
    dialog->setModal(true);
    dialog->setProperty("editState", QStringLiteral("add"));
    dialog->setWindowTitle(tr("Pridať sviatok"));
    dialog->initGUI(-1);
    if (dialog->exec() == QDialog::Accepted)
        refresh();
    dialog->deleteLater();
}

void FormHolidays::on_butUpravit_clicked()
{
    if (currentHid < 0)
        return;
    auto *dialog = new DialogHoliday(this);
    dialog->setEnableRegions(m_regions);
    dialog->setModal(true);
    dialog->setProperty("editState", QStringLiteral("edit"));
    dialog->setWindowTitle(tr("Upraviť sviatok"));
    dialog->initGUI(currentHid);
    if (dialog->exec() == QDialog::Accepted) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        refresh();
        QApplication::restoreOverrideCursor();
    }
    dialog->deleteLater();
}

void FormHolidays::on_tableHolidays_doubleClicked(const QModelIndex &)
{
    if (ui->butUpravit->isEnabled())
        on_butUpravit_clicked();
}

void FormHolidays::on_butRegions_clicked()
{
    DialogRegions dialog(this);
    dialog.exec();
}

void FormHolidays::restrictGUI()
{
    if (curAdmin.status < 2) {
        ui->butPridat->hide();
        ui->butUpravit->hide();
    } else if (ProgramState::state() == ProgramState::SafeMode) {
        ui->butPridat->setEnabled(false);
    }
    ui->labRegion->setVisible(m_regions);
    ui->label_region->setVisible(m_regions);
    ui->butRegions->setVisible(m_regions);
}

void FormHolidays::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QWidget::changeEvent(event);
}

DialogHoliday::DialogHoliday(QWidget *parent) : QDialog(parent), ui(new Ui::DialogHoliday)
{
    ui->setupUi(this);
    regionModel = new RegionModel(this);
    ui->comboRegion->setModel(regionModel);
    connect(ui->butZrusit, &QPushButton::clicked, this, &QDialog::reject);
    restrictGUI();
}

DialogHoliday::~DialogHoliday()
{
    delete ui;
}

void DialogHoliday::setEnableRegions(bool on)
{
    m_regions = on;
    ui->labRegion->setVisible(on);
    ui->comboRegion->setVisible(on);
}

void DialogHoliday::restrictGUI()
{
    if (curAdmin.status < 2) {
        ui->butUlozit->hide();
        ui->butZmazat->hide();
    } else if (ProgramState::state() == ProgramState::SafeMode) {
        ui->butZmazat->hide();
    }
    ui->labRegion->setVisible(m_regions);
    ui->comboRegion->setVisible(m_regions);
}

void DialogHoliday::initGUI(int id)
{
    hid = id;
    ui->editID->hide();
    ui->labID->hide();
    if (m_regions) {
        regionModel->refresh();
        ui->comboRegion->setModelColumn(1);
    }
    if (id < 0) {
        // The id comes from the database when the holiday is stored: an id read here as the
        // highest plus one collides when two holidays are added at once, and the later add fails
        // as if its date were taken.
        ui->editDatum->setDate(QDate::currentDate());
        ui->butZmazat->setEnabled(false);
        rid = 1;
    } else {
        HolidayRecord r;
        if (!m_repo.load(id, &r))
            return;
        ui->editID->setText(QString::number(r.hid));
        ui->editID->setEnabled(false);
        // The edit's own time zone is UTC: it takes the local day, never the instant.
        ui->editDatum->setDate(r.date.date());
        ui->editNazov->setText(r.name);
        setWindowTitle(QStringLiteral("%1 [%2]").arg(windowTitle(), r.name));
        ui->editLocalName->setText(r.localName);
        ui->cbFreeDay->setChecked(r.freeDay);
        const int row = ui->comboRegion->findText(r.region);
        if (row >= 0)
            ui->comboRegion->setCurrentIndex(row);
        rid = r.rid;
    }
    m_loadedDate = QDateTime(ui->editDatum->date(), QTime(0, 0));
}

void DialogHoliday::on_butUlozit_clicked()
{
    HolidayRecord r;
    r.hid = hid;
    r.rid = m_regions ? regionModel->ridAt(ui->comboRegion->currentIndex()) : rid;
    r.date = QDateTime(ui->editDatum->date(), QTime(0, 0));
    r.name = ui->editNazov->text();
    r.localName = ui->editLocalName->text();
    r.freeDay = ui->cbFreeDay->isChecked();
    if (hid >= 0 && r.date != m_loadedDate) {
        QString error;
        const qint64 used = m_repo.useCount(hid, &error);
        // Without the count the date moves without asking.
        if (used < 0)
            qWarning("DialogHoliday::on_butUlozit_clicked() - check hid dependency failed! SQL ERROR: %s",
                     qPrintable(error));
        if (used > 0) {
            const QString text = tr("Sviatok je už použitý (%1x) vo vypočítanej dochádzke, zmena dátumu sviatku "
                                    "neovplyvní vypočítané dni v dochádzke bez dodatočného prepočtu!\n\n"
                                    "Naozaj si prajete zmeniť dátum sviatku?")
                                     .arg(used);
            if (UiServices::instance()->message(this, QMessageBox::Warning, windowTitle(), text,
                                                QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
                != QMessageBox::Yes)
                return;
        }
    }
    switch (m_repo.save(r)) {
    case HolidaysRepository::Result::Ok:
        hid = r.hid;
        accept();
        return;
    case HolidaysRepository::Result::Duplicate:
        UiServices::critical(this, windowTitle(),
                             m_regions ? tr("Nieje možné vytvoriť dva sviatky s rovnakým dátumom vrámci jedného regiónu!")
                                       : tr("Nieje možné vytvoriť dva sviatky s rovnakým dátumom!"));
        return;
    default:
        UiServices::critical(this, windowTitle(), tr("Nepodarilo sa zapísať údaje do databázy!"));
        return;
    }
}

void DialogHoliday::on_butZmazat_clicked()
{
    if (!UiServices::askYesNo(this, tr("Zmazať sviatok"),
                              tr("Naozaj si prejete zmazať sviatok '%1'?\nTáto operácia je nevratná!")
                                  .arg(ui->editNazov->text()),
                              QMessageBox::NoButton))
        return;
    const QString title = tr("Zmazanie sviatku");
    switch (m_repo.remove(hid)) {
    case HolidaysRepository::Result::Ok:
        UiServices::information(this, title, tr("Sviatok bol zmazaný"));
        accept();
        return;
    case HolidaysRepository::Result::Used:
        UiServices::warning(this, title, tr("Sviatok nemôže byť zmazaný, pretože je už použitý"));
        return;
    default:
        return; // logged; the dialog stays open
    }
}

DialogRegions::DialogRegions(QWidget *parent) : QDialog(parent), ui(new Ui::DialogRegions)
{
    ui->setupUi(this);
    regionModel = new RegionModel(this);
    ui->tableRegions->setModel(regionModel);
    ui->tableRegions->resizeColumnToContents(0);
    refreshRegions();
    repository = new RegionsRepository(this);
    if (curAdmin.status < 2) {
        ui->butAdd->hide();
        ui->butEdit->hide();
        ui->butDel->hide();
    }
}

DialogRegions::~DialogRegions()
{
    delete ui;
}

void DialogRegions::refreshRegions()
{
    regionModel->refresh();
    selectedRid = 0;
    selectedName.clear();
    ui->butEdit->setEnabled(false);
    ui->butDel->setEnabled(false);
    ui->tableRegions->resizeColumnToContents(0);
}

void DialogRegions::on_tableRegions_clicked(const QModelIndex &index)
{
    const QSqlRecord rec = regionModel->record(index.row());
    selectedRid = rec.value(QStringLiteral("rid")).toUInt();
    selectedName = rec.value(QStringLiteral("name")).toString();
    ui->butEdit->setEnabled(selectedRid != 0);
    ui->butDel->setEnabled(selectedRid != 0);
}

void DialogRegions::on_tableRegions_doubleClicked(const QModelIndex &)
{
    if (ui->butEdit->isEnabled() && curAdmin.status >= 2)
        on_butEdit_clicked();
}

void DialogRegions::on_butAdd_clicked()
{
    const QString title = tr("Nový región");
    const QString name = UiServices::instance()->getText(this, title, tr("Názov"), QString());
    if (name.isEmpty())
        return;
    if (repository->addRegion(name)) {
        refreshRegions();
        return;
    }
    UiServices::critical(this, title,
                         repository->lastError().text().contains(QLatin1String("duplicate"), Qt::CaseInsensitive)
                             ? tr("Región so zadaným názvom už existuje!\nNázov regiónu musí byť jedinečný!")
                             : tr("Nový región sa nepodarilo vytvoriť!"));
}

void DialogRegions::on_butEdit_clicked()
{
    const QString title = tr("Upraviť región");
    const QString name = UiServices::instance()->getText(this, title, tr("Názov"), selectedName);
    if (name.isEmpty() || name == selectedName)
        return;
    if (repository->updateRegion(selectedRid, name)) {
        refreshRegions();
        return;
    }
    UiServices::critical(this, title,
                         repository->lastError().text().contains(QLatin1String("duplicate"), Qt::CaseInsensitive)
                             ? tr("Región so zadaným názvom už existuje!\nNázov regiónu musí byť jedinečný!")
                             : tr("Región sa nepodarilo upraviť!"));
}

void DialogRegions::on_butDel_clicked()
{
    const QString title = tr("Zmazať región");
    if (!UiServices::askYesNo(this, title,
                              tr("Naozaj si prejete zmazať región '%1'?\nTáto operácia je nevratná!").arg(selectedName),
                              QMessageBox::NoButton))
        return;
    if (repository->deleteRegion(selectedRid)) {
        refreshRegions();
        return;
    }
    UiServices::critical(this, title,
                         repository->lastError().text().contains(QLatin1String("constraint"), Qt::CaseInsensitive)
                             ? tr("Región je použitý a nemôže byť zmazaný!")
                             : tr("Región sa nepodarilo zmazať!"));
}
