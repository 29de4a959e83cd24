/*
 * Edits one food with its type, supplier, price, picture and allergens. The constructor fills the
 * form from the caller's record, where foodID 0 means a new food. Changes wait in the widgets,
 * except a new picture, which goes straight into m_food. Saving joins both into one record and
 * writes it with the allergen assignments in a single transaction. The dialog ends with 1 after a
 * save, 2 after a delete and 0 after a cancel or a failure, so the caller can tell them apart.
 */
#include "dialogfood.h"
#include "ui_dialogfood.h"

#include "alergenrepository.h"
#include "cateringmodels.h"
#include "cateringoptions.h"
#include "foodrepository.h"
#include "pricevalidator.h"
#include "uiservices.h"

#include <QBuffer>
#include <QEvent>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QStandardItemModel>

DialogFood::DialogFood(const FoodRecord &food, const QSqlDatabase &db, QWidget *parent)
    : QDialog(parent), ui(new Ui::DialogFood), m_db(db), m_food(food)
{
    ui->setupUi(this);
    ui->labelTitle->hide();
    ui->plainTextEditDesc->setStyleSheet(QStringLiteral("background-color: white"));
    // Without an open connection no model is created; saving and deleting test the connection
    // again before they touch the models.
    if (!m_db.isOpen())
        return;
    ui->lineEditPrice->setValidator(new PriceValidator(ui->lineEditPrice));
    ui->labelCurrency->setText(FoodRepository::currencySymbol());
    setProperty("editState", food.foodID ? "edit" : "add");
    m_types = new TypeModel(m_db, this);
    ui->comboBoxType->setModel(m_types);
    ui->comboBoxType->setModelColumn(1);
    m_suppliers = new SupplierModel(m_db, this);
    // If loading fails, the combo box keeps the model it already has.
    if (m_suppliers->loadAllSuppliers()) {
        ui->comboBoxSupplier->setModel(m_suppliers);
        ui->comboBoxSupplier->setModelColumn(1);
    }
    if (food.foodID) {
        // A food without type or supplier stays without it.
        selectId(ui->comboBoxType, food.typeID);
        selectId(ui->comboBoxSupplier, food.supplierID);
        ui->lineEdit->setText(food.name);
        ui->plainTextEditDesc->setPlainText(food.description);
        ui->lineEditPrice->setText(priceText(food.price));
    } else {
        ui->pushButtonDelete->hide();
        ui->lineEditPrice->setText(QStringLiteral("0"));
    }
    // Needs the type selected above, because the title of an existing food contains the type name.
    setCodeTexts();
    AlergenModel alergens(m_db);
    // The checkable list must outlive the local AlergenModel that built it, so the dialog becomes
    // its parent and deletes it.
    m_alergens = alergens.checkableAlergens(food.foodID);
    m_alergens->setParent(this);
    ui->listViewAlergens->setModel(m_alergens);
    showPicture();
    // Called directly because an empty name sets no new text and so emits no textChanged; the
    // buttons of a new food would keep the form's state.
    on_lineEdit_textChanged(ui->lineEdit->text());
}

DialogFood::~DialogFood()
{
    delete ui;
}

QString DialogFood::priceText(double price)
{
    // A plain number: "3.5", "12".
    QString text = QString::number(price, 'f', 2);
    // 3.50 becomes 3.5, and 12.00 goes through 12.0 and "12." to 12. Once the point is gone the
    // loop stops, so 10.00 ends as 10 and not as 1.
    while (text.contains(QLatin1Char('.')) && (text.endsWith(QLatin1Char('0')) || text.endsWith(QLatin1Char('.'))))
        text.chop(1);
    return text;
}

uint DialogFood::currentId(const QComboBox *combo)
{
    const int row = combo->currentIndex();
    // Column 1 is shown, column 0 holds the id. With no row selected the result is 0.
    return row >= 0 && combo->model() ? combo->model()->index(row, 0).data().toUInt() : 0;
}

void DialogFood::selectId(QComboBox *combo, uint id)
{
    // The search stops at the first match. Without one the index stays -1, which clears the
    // selection instead of leaving the first row chosen.
    int found = -1;
    for (int r = 0; combo->model() && r < combo->model()->rowCount() && found < 0; ++r)
        if (combo->model()->index(r, 0).data().toUInt() == id)
            found = r;
    combo->setCurrentIndex(found);
}

QString DialogFood::typeName() const
{
    return ui->comboBoxType->currentIndex() >= 0 ? ui->comboBoxType->currentText() : QString();
}

void DialogFood::setCodeTexts()
{
    // Uses the name from the record, not the text being typed, so the title stays the same during
    // editing.
    if (property("editState").toString() == QLatin1String("edit"))
        setWindowTitle(tr("Upraviť jedlo - ") + typeName() + QStringLiteral(" - ") + m_food.name);
    else
        setWindowTitle(tr("Pridať jedlo"));
}

void DialogFood::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        setCodeTexts();
        // Setting a label's text replaces its pixmap, and retranslateUi() may do that, so the
        // picture is drawn again.
        showPicture();
    }
    QDialog::changeEvent(event);
}

// Encodes the image as a JPEG of at most 65535 bytes, or returns an empty array. The qualities
// tried are -1, 70, 55 and 40; after that the quality stays at 40 and the image shrinks to three
// quarters per round, for example 1600x1200, 1200x900, 900x675. It gives up once a side is 32
// pixels or less.
QByteArray DialogFood::fittingJpeg(const QImage &source)
{
    QImage image = source;
    // The encoder's own quality first (-1); lower ones, then smaller images, only while too big.
    for (int quality = -1; !image.isNull();) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "JPG", quality);
        // No bytes means that encoding failed; this counts like a result that is too big and leads
        // to the next attempt.
        if (!bytes.isEmpty() && bytes.size() <= 65535)
            return bytes;
        if (quality < 0)
            quality = 70;
        else if (quality > 40)
            quality -= 15;
        else if (image.width() > 32 && image.height() > 32)
            image = image.scaled(image.size() * 3 / 4, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        else
            break;
    }
    return QByteArray();
}

bool DialogFood::setPictureFile(const QString &path)
{
    QImageReader reader(path);
    // Applies the orientation noted in the file to the pixels, so a turned photo is stored
    // upright.
    reader.setAutoTransform(true);
    const QImage image = reader.read();
    // A file that is no readable image changes nothing.
    if (image.isNull())
        return false;
    // The file is always encoded anew, so a PNG is stored as JPEG too.
    const QByteArray jpeg = fittingJpeg(image);
    if (jpeg.isEmpty()) {
        CateringOptions::ui()->message(this, QMessageBox::Warning, tr("Obrázok jedla"), tr("Obrázok sa nepodarilo načítať alebo zmenšiť."));
        return false;
    }
    // The record changes only here, after both steps have succeeded; a failure above leaves the
    // former picture.
    m_food.picture = jpeg;
    m_food.pictureChanged = true;
    showPicture();
    return true;
}

void DialogFood::showPicture()
{
    QPixmap p;
    // Data that cannot be decoded is shown like a missing picture.
    if (!m_food.picture.isEmpty() && p.loadFromData(m_food.picture))
        ui->labelPixmap->setPixmap(p.scaled(ui->labelPixmap->minimumSize(), Qt::KeepAspectRatio, Qt::FastTransformation));
    else
        ui->labelPixmap->clear();
}

void DialogFood::on_pushButtonChoosePicture_clicked()
{
    const QString path = CateringOptions::ui()->getOpenFileName(this, tr("Vybrať obrázok"), QString(),
                                                                QStringLiteral("JPEG (*.jpg *.jpeg);;PNG (*.png)"));
    if (!path.isEmpty())
        setPictureFile(path);
}

void DialogFood::on_lineEdit_textChanged(const QString &arg1)
{
    // In read-only mode no name turns Save on, and Enter cancels.
    const bool ok = !arg1.isEmpty() && !CateringOptions::readOnly();
    ui->pushButtonSave->setEnabled(ok);
    (ok ? ui->pushButtonSave : ui->pushButtonCancel)->setDefault(true);
}

void DialogFood::on_pushButtonSave_clicked()
{
    if (!m_db.isOpen())
        return;
    // The copy brings the id and the picture, and the form supplies the rest. m_food takes it over
    // only after the commit.
    FoodRecord f = m_food;
    f.name = ui->lineEdit->text();
    f.description = ui->plainTextEditDesc->toPlainText();
    f.price = PriceValidator::value(ui->lineEditPrice->text());
    f.typeID = currentId(ui->comboBoxType);
    f.supplierID = currentId(ui->comboBoxSupplier);
    FoodRepository foods(m_db);
    AlergenRepository alergens(m_db);
    // Each step runs only if the ones before it succeeded. addFood() has to fill in f.foodID,
    // because the assignments below need it; an id still 0 counts as a failure.
    bool ok = m_db.transaction();
    ok = ok && (f.foodID ? foods.updateFood(f) : foods.addFood(f)) && f.foodID;
    // Every row of the list: a ticked allergen assigned, the others removed.
    for (int r = 0; ok && r < m_alergens->rowCount(); ++r) {
        // Column 0 carries the tick, column 1 the allergen id as text.
        const uint alergenID = m_alergens->item(r, 1)->text().toUInt();
        ok = m_alergens->item(r, 0)->checkState() == Qt::Checked ? alergens.addFoodAlergen(f.foodID, alergenID)
                                                                  : alergens.deleteFoodAlergen(f.foodID, alergenID);
    }
    if (ok && m_db.commit()) {
        m_food = f;
        done(1);
        return;
    }
    // Reached after a failed step and also after a failed commit.
    m_db.rollback();
    // Nothing was stored: the caller previews no other food.
    m_food.foodID = 0;
    done(0);
}

void DialogFood::on_pushButtonCancel_clicked()
{
    done(0);
}

void DialogFood::on_pushButtonDelete_clicked()
{
    // A food that was never stored has nothing to delete.
    if (!m_food.foodID || !m_db.isOpen())
        return;
    if (CateringOptions::ui()->message(this, QMessageBox::Question, tr("Zmazanie jedla!"),
                                       tr("Naozaj chcete zmazať jedlo ") + typeName() + QStringLiteral(" - ") + m_food.name + QLatin1Char('?'), QMessageBox::Ok | QMessageBox::Cancel,
                                       QMessageBox::Cancel) != QMessageBox::Ok)
        return;
    FoodRepository foods(m_db);
    AlergenRepository alergens(m_db);
    bool ok = m_db.transaction();
    // The assignments go before the food, so none is left pointing to a deleted one; if deleting
    // the food fails, the rollback brings them back.
    for (int r = 0; ok && m_alergens && r < m_alergens->rowCount(); ++r)
        alergens.deleteFoodAlergen(m_food.foodID, m_alergens->item(r, 1)->text().toUInt());
    ok = ok && foods.deleteFood(m_food.foodID);
    if (ok && m_db.commit()) {
        done(2);
        return;
    }
    m_db.rollback();
    done(0);
}
