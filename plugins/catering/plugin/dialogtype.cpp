/*
 * Edits one meal type and its place in the menu order and leaves the storing to the repository.
 * The constructor chooses between editing and adding by the id it gets and notes the choice in the
 * editState property, from which the title is made, also after a language change. Save passes the
 * record and the chosen position separately; Save and Delete end with accept, Cancel with reject.
 */
#include "dialogtype.h"
#include "ui_dialogtype.h"

#include "cateringmodels.h"
#include "cateringoptions.h"
#include "typerepository.h"
#include "uiservices.h"

#include <QEvent>
#include <QtDebug>

DialogType::DialogType(const QSqlDatabase &db, QWidget *parent, uint typeID) : QDialog(parent), ui(new Ui::DialogType), m_db(db)
{
    ui->setupUi(this);
    m_repository = new TypeRepository(m_db, this);
    if (!m_db.isOpen())
        return;
    if (typeID)
        m_type = m_repository->loadType(typeID);
    // The positions of the types in menu order (1..n, kept so by every save and delete).
    m_types = new TypeModel(m_db, this);
    for (int r = 0; r < m_types->rowCount(); ++r)
        ui->comboBoxPos->addItem(QString::number(m_types->index(r, 2).data().toUInt()));
    if (typeID) {
        setProperty("editState", "edit");
        ui->lineEditName->setText(m_type.name);
        ui->comboBoxPos->setCurrentText(QString::number(m_type.position));
        ui->checkBoxInformative->setChecked(m_type.informative);
        ui->pushButtonSave->setDefault(true);
    } else {
        setProperty("editState", "add");
        // With three stored types the box holds 1, 2 and 3; adding appends 4 and selects it, so a
        // new type goes last unless another place is picked.
        ui->comboBoxPos->addItem(QString::number(ui->comboBoxPos->count() + 1));
        ui->comboBoxPos->setCurrentIndex(ui->comboBoxPos->count() - 1);
        // The name is still empty, so Enter means Cancel and Save is off.
        // on_lineEditName_textChanged turns both round once a text is typed, and back when it is
        // cleared.
        ui->pushButtonCancel->setDefault(true);
        ui->pushButtonSave->setEnabled(false);
        ui->pushButtonDelete->setEnabled(false);
    }
    setCodeTexts();
}

DialogType::~DialogType()
{
    delete ui;
}

void DialogType::setCodeTexts()
{
    // Without a database the form's own title stays.
    if (!property("editState").isValid())
        return;
    setWindowTitle(property("editState").toString() == QLatin1String("edit") ? tr("Úprava typu výdaja") : tr("Pridanie typu výdaja"));
}

void DialogType::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        setCodeTexts();
    }
    QDialog::changeEvent(event);
}

void DialogType::on_lineEditName_textChanged(const QString &text)
{
    ui->pushButtonSave->setEnabled(!text.isEmpty());
    (text.isEmpty() ? ui->pushButtonCancel : ui->pushButtonSave)->setDefault(true);
}

void DialogType::on_pushButtonSave_clicked()
{
    m_type.name = ui->lineEditName->text();
    m_type.informative = ui->checkBoxInformative->isChecked() ? 1 : 0;
    // The entries run from 1 without gaps, so index 2 is position 3. m_type.position keeps the old
    // place, and the repository gets both.
    const uint position = uint(ui->comboBoxPos->currentIndex() + 1);
    qDebug() << m_type.position << position;
    // Taken before the save, so that it tells whether the type existed until then.
    const bool existing = m_type.typeID != 0;
    if (m_repository->saveType(m_type, position) && existing)
        qDebug() << "updating" << m_type.typeID << m_type.name;
    accept();
}

void DialogType::on_pushButtonCancel_clicked()
{
    reject();
}

void DialogType::on_pushButtonDelete_clicked()
{
    // Cancel is the default button; any answer but Ok leaves the dialog open and the type stored.
    if (CateringOptions::ui()->message(nullptr, QMessageBox::Question, tr("Zmazanie typu výdaja!"),
                                       tr("Naozaj chcete zmazať typ výdaja ") + m_type.name + QStringLiteral("?"),
                                       QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel) != QMessageBox::Ok)
        return;
    m_repository->removeType(m_type.typeID);
    accept();
}
