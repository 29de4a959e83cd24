/*
 * Shows the allergens in a list and edits them one at a time in a second dialog. The list dialog
 * keeps the id and title of the current row; itemSelection() refreshes them, and editing and
 * deleting act on them. The second dialog writes to the database itself, and the list is read
 * again after it closes, whatever its result. Both dialogs share one connection and create a
 * short-lived AlergenRepository for each step.
 */
#include "dialogalergen.h"
#include "ui_dialogaddalergen.h"
#include "ui_dialogalergen.h"

#include "alergenrepository.h"
#include "cateringmodels.h"
#include "cateringoptions.h"
#include "cateringtext.h"
#include "uiservices.h"

#include <QEvent>
#include <QItemSelectionModel>
#include <QListView>
#include <QScrollBar>
#include <QtDebug>

DialogAlergen::DialogAlergen(const QSqlDatabase &db, QWidget *parent)
    : QDialog(parent), ui(new Ui::DialogAlergen), m_db(db), m_model(new AlergenModel(db, this))
{
    ui->setupUi(this);
    ui->plainTextEditAlergens->setReadOnly(true);
    ui->listViewAlergens->setModel(m_model);
    ui->listViewAlergens->setModelColumn(1);
    ui->listViewAlergens->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Must follow setModel(), which gives the view a new selection model; a connection made
    // earlier would be to the wrong object.
    connect(ui->listViewAlergens->selectionModel(), &QItemSelectionModel::selectionChanged, this, &DialogAlergen::itemSelection);
    setCodeTexts();
    ui->labelTitle->hide();
    resetModel();
    ui->pushButtonPridat->setEnabled(!CateringOptions::readOnly());
}

DialogAlergen::~DialogAlergen()
{
    delete ui;
}

void DialogAlergen::setCodeTexts()
{
    setWindowTitle(tr("Zoznam Alergénov"));
}

void DialogAlergen::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        setCodeTexts();
        // The model's texts are not part of the form, so retranslateUi() does not reach them.
        CateringText::retranslate(m_model);
    }
    QDialog::changeEvent(event);
}

void DialogAlergen::resetModel()
{
    m_model->refresh();
    // The list is as wide as its longest title, so no name is cut.
    QListView *list = ui->listViewAlergens;
    // Measured after the refresh, because the hint comes from the loaded rows. The sum adds both
    // frame edges, room for the scroll bar beside the text and a small margin.
    list->setMinimumWidth(list->sizeHintForColumn(1) + 2 * list->frameWidth() + list->verticalScrollBar()->sizeHint().width() + 4);
    // Both buttons need a chosen row; they stay off until itemSelection() finds one.
    ui->pushButtonUpravit->setEnabled(false);
    ui->pushButtonZmazat->setEnabled(false);
    ui->pushButtonPridat->setDefault(true);
}

void DialogAlergen::itemSelection()
{
    const QModelIndex current = ui->listViewAlergens->currentIndex();
    // The view shows column 1 only, so the id is fetched from column 0 of the same row. Without a
    // current row it becomes 0, the value that editing and deleting take as nothing chosen.
    m_alergenID = current.isValid() ? m_model->index(current.row(), 0).data().toUInt() : 0;
    m_title = current.isValid() ? m_model->index(current.row(), 1).data().toString() : QString();
    const bool editable = m_alergenID != 0 && !CateringOptions::readOnly();
    ui->pushButtonZmazat->setEnabled(editable);
    ui->pushButtonUpravit->setEnabled(editable);
    if (editable)
        ui->pushButtonUpravit->setDefault(true);
    // The description is read from the database at each selection, and the field is emptied when
    // no row is chosen.
    AlergenRepository repo(m_db);
    ui->plainTextEditAlergens->setPlainText(m_alergenID ? repo.loadAlergen(m_alergenID).description : QString());
}

void DialogAlergen::on_pushButtonPridat_clicked()
{
    DialogAddAlergen dialog(0, m_db, this);
    dialog.exec();
    resetModel();
    // Called directly because a model reset clears the selection without emitting
    // selectionChanged; the id, title and description would otherwise stay those of the former
    // row.
    itemSelection();
}

void DialogAlergen::on_pushButtonUpravit_clicked()
{
    // The slot is public and can be called without the button, so it checks the id itself. An id
    // of 0 would open the dialog for adding instead.
    if (!m_alergenID)
        return;
    DialogAddAlergen dialog(m_alergenID, m_db, this);
    dialog.exec();
    resetModel();
    itemSelection();
}

void DialogAlergen::on_pushButtonZmazat_clicked()
{
    // Repeats the conditions of the button, since a direct call does not pass through its enabled
    // state.
    if (!m_alergenID || CateringOptions::readOnly())
        return;
    // Cancel is the preselected answer, and anything but Ok leaves the allergen in place.
    if (CateringOptions::ui()->message(nullptr, QMessageBox::Question, tr("Zmazanie Alergénu!"),
                                       tr("Naozaj chcete zmazať alergén ") + m_title + QStringLiteral("?"),
                                       QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel) != QMessageBox::Ok)
        return;
    AlergenRepository repo(m_db);
    repo.deleteAlergen(m_alergenID);
    resetModel();
}

DialogAddAlergen::DialogAddAlergen(uint alergenID, const QSqlDatabase &db, QWidget *parent)
    : QDialog(parent), ui(new Ui::DialogAddAlergen), m_db(db)
{
    ui->setupUi(this);
    ui->plainTextEditDescription->setStyleSheet(QStringLiteral("background-color: white"));
    if (alergenID) {
        setProperty("editState", "edit");
        AlergenRepository repo(m_db);
        // The whole record is kept, so saving replaces the title and description and leaves the id
        // as loaded.
        m_alergen = repo.loadAlergen(alergenID);
        ui->lineEditTitle->setText(m_alergen.title);
        ui->plainTextEditDescription->setPlainText(m_alergen.description);
        ui->pushButtonSave->setDefault(true);
    } else {
        setProperty("editState", "add");
        ui->pushButtonCancel->setDefault(true);
        // A new allergen has no title yet and nothing to delete; typing a title turns Save on,
        // while Delete stays off.
        ui->pushButtonSave->setEnabled(false);
        ui->pushButtonDelete->setEnabled(false);
    }
    setCodeTexts();
}

DialogAddAlergen::~DialogAddAlergen()
{
    delete ui;
}

void DialogAddAlergen::setCodeTexts()
{
    setWindowTitle(property("editState").toString() == QLatin1String("edit") ? tr("Úprava Alergénu") : tr("Pridanie alergénu"));
}

void DialogAddAlergen::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        setCodeTexts();
    }
    QDialog::changeEvent(event);
}

void DialogAddAlergen::on_lineEditTitle_textEdited(const QString &text)
{
    // textEdited comes only from the user's typing, so filling the field in the constructor does
    // not run this.
    ui->pushButtonSave->setEnabled(!text.isEmpty());
    (text.isEmpty() ? ui->pushButtonCancel : ui->pushButtonSave)->setDefault(true);
}

void DialogAddAlergen::on_pushButtonSave_clicked()
{
    // An empty title writes nothing, yet the dialog closes as accepted.
    if (ui->lineEditTitle->text().isEmpty()) {
        accept();
        return;
    }
    m_alergen.title = ui->lineEditTitle->text();
    m_alergen.description = ui->plainTextEditDescription->toPlainText();
    AlergenRepository repo(m_db);
    // The id is 0 unless the constructor loaded an allergen, so it chooses between update and
    // insert.
    if (m_alergen.alergenID)
        repo.updateAlergen(m_alergen);
    else
        repo.addAlergen(m_alergen);
    qDebug() << (m_alergen.alergenID ? "updatujem" : "pridavam") << m_alergen.alergenID << m_alergen.title << m_alergen.description;
    accept();
}

void DialogAddAlergen::on_pushButtonDelete_clicked()
{
    if (CateringOptions::ui()->message(nullptr, QMessageBox::Question, tr("Zmazanie Alergénu!"),
                                       tr("Naozaj chcete zmazať alergén ") + m_alergen.title + QStringLiteral("?"),
                                       QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel) != QMessageBox::Ok)
        return;
    AlergenRepository repo(m_db);
    repo.deleteAlergen(m_alergen.alergenID);
    accept();
}
