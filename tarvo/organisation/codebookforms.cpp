#include "codebookforms.h"

#include "uiservices.h"
#include "ui_dialogattribute.h"
#include "ui_dialogsection.h"
#include "ui_formattributes.h"
#include "ui_formpobocky.h"
#include "ui_formsections.h"

#include <QColorDialog>
#include <QSqlError>
#include <QSqlRecord>
#include <QTimer>
#include <QtDebug>

DialogSection::DialogSection(const SectionRecord &section, QWidget *parent)
    : QDialog(parent), ui(new Ui::DialogSection), m_section(section)
{
    ui->setupUi(this);
    if (m_section.secid) {
        setProperty("editState", QStringLiteral("edit"));
        setWindowTitle(tr("Upraviť sekciu"));
        ui->editName->setText(m_section.name);
        ui->textEditNote->setPlainText(m_section.note);
        ui->label_farba->setText(m_section.color.name());
        paintSwatch();
    } else {
        setProperty("editState", QStringLiteral("add"));
        setWindowTitle(tr("Vytvoriť sekciu"));
    }
    ui->butSave->setEnabled(false);
    connect(ui->editName, &QLineEdit::textChanged, this, &DialogSection::checkSaveEnabled);
    connect(ui->textEditNote, &QPlainTextEdit::textChanged, this, &DialogSection::checkSaveEnabled);
}

DialogSection::~DialogSection()
{
    delete ui;
}

void DialogSection::paintSwatch()
{
    if (!m_section.color.isValid())
        return;
    QPalette p = ui->label_farba->palette();
    p.setBrush(QPalette::All, QPalette::Window, QBrush(m_section.color));
    ui->label_farba->setPalette(p);
    ui->label_farba->setAutoFillBackground(true);
}

void DialogSection::paintEvent(QPaintEvent *event)
{
    paintSwatch();
    QDialog::paintEvent(event);
}

void DialogSection::checkSaveEnabled()
{
    ui->butSave->setEnabled(ui->editName->text().trimmed().size() >= 3 && m_section.color.isValid());
}

void DialogSection::on_butSave_clicked()
{
    m_section.name = ui->editName->text();
    m_section.note = ui->textEditNote->toPlainText();
    accept();
}

void DialogSection::on_butFarba_clicked()
{
    const QColor start(ui->label_farba->text());
    const QColor c = QColorDialog::getColor(start, this, tr("Vybrať farbu"));
    if (!c.isValid())
        return;
    m_section.color = c;
    ui->label_farba->setText(c.name());
    paintSwatch();
    checkSaveEnabled();
}

FormSections::FormSections(QWidget *parent) : QWidget(parent), ui(new Ui::FormSections)
{
    ui->setupUi(this);
    // The branches form opens a new window for every click: a closed one goes.
    setAttribute(Qt::WA_DeleteOnClose);
    m_repo = new SectionRepository(this);
    m_model = new SectionsModel(this);
    ui->tableSections->setModel(m_model);
    connect(ui->tableSections->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) { on_tableSections_activated(current); });
    QTimer::singleShot(100, this, &FormSections::refresh);
}

FormSections::~FormSections()
{
    delete ui;
}

void FormSections::refresh()
{
    m_model->refresh();
    ui->tableSections->hideColumn(2);
    m_current = SectionRecord();
    checkButtons();
}

void FormSections::checkButtons()
{
    ui->butEdit->setEnabled(m_current.secid != 0);
    ui->butDel->setEnabled(m_current.secid != 0);
}

void FormSections::on_tableSections_activated(const QModelIndex &index)
{
    m_current = SectionRecord();
    if (index.isValid()) {
        const QSqlRecord r = m_model->record(index.row());
        m_current.secid = r.value(QStringLiteral("secid")).toUInt();
        m_current.name = r.value(QStringLiteral("name")).toString();
        m_current.note = r.value(QStringLiteral("note")).toString();
        m_current.color = QColor(r.value(QStringLiteral("color")).toString());
    }
    ui->labelNote->setText(m_current.note);
    checkButtons();
}

void FormSections::runDialog(const SectionRecord &record)
{
    auto *dlg = new DialogSection(record);
    if (dlg->exec() == QDialog::Accepted) {
        if (m_repo->saveSection(dlg->section()))
            refresh();
        else
            UiServices::warning(this, dlg->windowTitle(), tr("Sekciu sa nepodarilo zapísať do databázy!"));
    }
    dlg->deleteLater();
}

void FormSections::on_butAdd_clicked()
{
    runDialog(SectionRecord());
}

void FormSections::on_butEdit_clicked()
{
    if (m_current.secid)
        runDialog(m_current);
}

void FormSections::on_tableSections_doubleClicked(const QModelIndex &)
{
    if (ui->butEdit->isEnabled())
        on_butEdit_clicked();
}

void FormSections::on_butDel_clicked()
{
    if (!m_current.secid)
        return;
    if (!UiServices::askYesNo(this, tr("Zmazať sekciu"), tr("Naozaj si prajete zmazať sekciu '%1'?").arg(m_current.name)))
        return;
    if (m_repo->deleteSection(m_current.secid))
        refresh();
    else
        UiServices::warning(this, tr("Zmazať sekciu"), tr("Sekciu sa nepodarilo zmazať!"));
}

void FormSections::on_butCancel_clicked()
{
    emit closed();
    close();
}

DialogAttribute::DialogAttribute(const AttributeRecord &attribute, QWidget *parent)
    : QDialog(parent), ui(new Ui::DialogAttribute), m_attribute(attribute)
{
    ui->setupUi(this);
    if (m_attribute.attrid) {
        setProperty("editState", QStringLiteral("edit"));
        setWindowTitle(tr("Upraviť atribút"));
        ui->editName->setText(m_attribute.name);
        ui->textEditNote->setPlainText(m_attribute.note);
    } else {
        setProperty("editState", QStringLiteral("add"));
        setWindowTitle(tr("Vytvoriť atribút"));
    }
    ui->butSave->setEnabled(false);
    connect(ui->editName, &QLineEdit::textChanged, this, &DialogAttribute::checkSaveEnabled);
    connect(ui->textEditNote, &QPlainTextEdit::textChanged, this, &DialogAttribute::checkSaveEnabled);
}

DialogAttribute::~DialogAttribute()
{
    delete ui;
}

void DialogAttribute::checkSaveEnabled()
{
    ui->butSave->setEnabled(ui->editName->text().trimmed().size() > 2);
}

void DialogAttribute::on_butSave_clicked()
{
    m_attribute.name = ui->editName->text();
    m_attribute.note = ui->textEditNote->toPlainText();
    accept();
}

FormAttributes::FormAttributes(QWidget *parent) : QDialog(parent), ui(new Ui::FormAttributes)
{
    ui->setupUi(this);
    m_repo = new AttributesRepository(this);
    m_model = new QSqlQueryModel(this);
    ui->tableAttributes->setModel(m_model);
    connect(ui->tableAttributes->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) { attributeSelected(current); });
    QTimer::singleShot(100, this, &FormAttributes::refresh);
}

FormAttributes::~FormAttributes()
{
    delete ui;
}

void FormAttributes::refresh()
{
    m_model->setQuery(QStringLiteral("SELECT attrid, name, note FROM attributes"));
    if (m_model->lastError().isValid())
        qCritical("FormAttributes::refresh() - SQL ERROR: %s", qPrintable(m_model->lastError().text()));
    m_model->setHeaderData(0, Qt::Horizontal, tr("ID"), Qt::EditRole);
    m_model->setHeaderData(1, Qt::Horizontal, tr("Atribút"), Qt::EditRole);
    ui->tableAttributes->hideColumn(2);
    m_current = AttributeRecord();
    checkButtons();
}

void FormAttributes::attributeSelected(const QModelIndex &index)
{
    m_current = AttributeRecord();
    if (index.isValid()) {
        const QSqlRecord r = m_model->record(index.row());
        m_current.attrid = r.value(QStringLiteral("attrid")).toUInt();
        m_current.name = r.value(QStringLiteral("name")).toString();
        m_current.note = r.value(QStringLiteral("note")).toString();
    }
    ui->labelNote->setText(m_current.note);
    checkButtons();
}

void FormAttributes::checkButtons()
{
    ui->butEdit->setEnabled(m_current.attrid != 0);
    ui->butDel->setEnabled(m_current.attrid != 0);
}

void FormAttributes::runDialog(const AttributeRecord &record)
{
    auto *dlg = new DialogAttribute(record);
    if (dlg->exec() == QDialog::Accepted) {
        if (m_repo->saveAttribute(dlg->attribute()))
            refresh();
        else
            UiServices::warning(this, dlg->windowTitle(), tr("Atribút sa nepodarilo zapísať do databázy!"));
    }
    dlg->deleteLater();
}

void FormAttributes::on_butAdd_clicked()
{
    runDialog(AttributeRecord());
}

void FormAttributes::on_butEdit_clicked()
{
    if (m_current.attrid)
        runDialog(m_current);
}

void FormAttributes::on_butDel_clicked()
{
    if (!m_current.attrid)
        return;
    if (!UiServices::askYesNo(this, tr("Zmazať atribút"), tr("Naozaj si prajete zmazať atribút '%1'?").arg(m_current.name)))
        return;
    if (m_repo->deleteAttribute(m_current.attrid))
        refresh();
    else
        UiServices::warning(this, tr("Zmazať atribút"), tr("Atribút sa nepodarilo zmazať!"));
}

void FormAttributes::on_butCancel_clicked()
{
    reject();
}

FormPobocky::FormPobocky(QWidget *parent) : QWidget(parent), ui(new Ui::FormPobocky)
{
    ui->setupUi(this);
}

FormPobocky::~FormPobocky()
{
    delete ui;
}
