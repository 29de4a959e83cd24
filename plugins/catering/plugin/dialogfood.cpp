#include "dialogfood.h"
#include "ui_dialogfood.h"

#include "alergenrepository.h"
#include "cateringmodels.h"
#include "cateringoptions.h"
#include "foodrepository.h"
#include "uiservices.h"

#include <QBuffer>
#include <QEvent>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QSqlQuery>
#include <QStandardItemModel>

DialogFood::DialogFood(const FoodRecord &food, const QSqlDatabase &db, QWidget *parent)
    : QDialog(parent), ui(new Ui::DialogFood), m_db(db), m_food(food)
{
    ui->setupUi(this);
    setProperty("editState", food.foodID ? "edit" : "add");
    setCodeTexts();
    QSqlQuery q(m_db);
    q.exec(QStringLiteral("SELECT typeID, name FROM cat_types ORDER BY position"));
    while (q.next())
        ui->comboBoxType->addItem(q.value(1).toString(), q.value(0).toUInt());
    q.exec(QStringLiteral("SELECT supplierID, name FROM cat_suppliers ORDER BY name"));
    while (q.next())
        ui->comboBoxSupplier->addItem(q.value(1).toString(), q.value(0).toUInt());
    ui->comboBoxType->setCurrentIndex(qMax(0, ui->comboBoxType->findData(food.typeID)));
    ui->comboBoxSupplier->setCurrentIndex(qMax(0, ui->comboBoxSupplier->findData(food.supplierID)));
    ui->lineEditName->setText(food.name);
    ui->plainTextEditDescription->setPlainText(food.description);
    ui->doubleSpinBoxPrice->setValue(food.price);
    AlergenModel alergens(m_db);
    m_alergens = alergens.checkableAlergens(food.foodID);
    m_alergens->setParent(this);
    ui->listViewAlergens->setModel(m_alergens);
    showPicture();
    ui->pushButtonDelete->setEnabled(food.foodID != 0);
    on_lineEditName_textChanged(ui->lineEditName->text());
}

DialogFood::~DialogFood()
{
    delete ui;
}

void DialogFood::setCodeTexts()
{
    setWindowTitle(property("editState").toString() == QLatin1String("edit") ? tr("Úprava jedla") : tr("Pridanie jedla"));
}

void DialogFood::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        setCodeTexts();
        showPicture();
    }
    QDialog::changeEvent(event);
}

QByteArray DialogFood::fittingJpeg(const QImage &source)
{
    QImage image = source;
    for (int quality = 85; !image.isNull();) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "JPG", quality);
        if (!bytes.isEmpty() && bytes.size() <= 65535)
            return bytes;
        if (quality > 40)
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
    reader.setAutoTransform(true);
    const QImage image = reader.read();
    const QByteArray jpeg = image.isNull() ? QByteArray() : fittingJpeg(image);
    if (jpeg.isEmpty()) {
        CateringOptions::ui()->message(this, QMessageBox::Warning, tr("Obrázok jedla"), tr("Obrázok sa nepodarilo načítať alebo zmenšiť."));
        return false;
    }
    m_food.picture = jpeg;
    m_food.pictureChanged = true;
    showPicture();
    return true;
}

void DialogFood::showPicture()
{
    QPixmap p;
    if (!m_food.picture.isEmpty() && p.loadFromData(m_food.picture))
        ui->labelPicture->setPixmap(p.scaled(96, 72, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    else
        ui->labelPicture->clear();
}

void DialogFood::on_pushButtonPicture_clicked()
{
    const QString path = CateringOptions::ui()->getOpenFileName(this, tr("Obrázok jedla"), QString(), tr("Obrázky (*.png *.jpg *.jpeg *.bmp)"));
    if (!path.isEmpty())
        setPictureFile(path);
}

void DialogFood::on_lineEditName_textChanged(const QString &text)
{
    const bool ok = !text.trimmed().isEmpty() && ui->comboBoxType->count() > 0 && !CateringOptions::readOnly();
    ui->pushButtonSave->setEnabled(ok);
    (ok ? ui->pushButtonSave : ui->pushButtonCancel)->setDefault(true);
}

void DialogFood::on_pushButtonSave_clicked()
{
    FoodRecord f = m_food;
    f.name = ui->lineEditName->text().trimmed();
    f.description = ui->plainTextEditDescription->toPlainText();
    f.price = ui->doubleSpinBoxPrice->value();
    f.typeID = ui->comboBoxType->currentData().toUInt();
    f.supplierID = ui->comboBoxSupplier->currentData().toUInt();
    FoodRepository foods(m_db);
    AlergenRepository alergens(m_db);
    bool ok = m_db.transaction();
    ok = ok && (f.foodID ? foods.updateFood(f) : foods.addFood(f)) && f.foodID;
    ok = ok && alergens.deleteAllFoodAlergen(f.foodID);
    for (int r = 0; ok && r < m_alergens->rowCount(); ++r)
        if (m_alergens->item(r, 0)->checkState() == Qt::Checked)
            ok = alergens.addFoodAlergen(f.foodID, m_alergens->item(r, 1)->text().toUInt());
    if (ok && m_db.commit()) {
        m_food = f;
        done(1);
        return;
    }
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
    if (!m_food.foodID)
        return;
    if (CateringOptions::ui()->message(this, QMessageBox::Question, tr("Zmazanie jedla!"),
                                       tr("Naozaj chcete zmazať jedlo %1?").arg(m_food.name), QMessageBox::Ok | QMessageBox::Cancel,
                                       QMessageBox::Cancel) != QMessageBox::Ok)
        return;
    FoodRepository foods(m_db);
    AlergenRepository alergens(m_db);
    bool ok = m_db.transaction() && alergens.deleteAllFoodAlergen(m_food.foodID) && foods.deleteFood(m_food.foodID);
    if (ok && m_db.commit()) {
        done(2);
        return;
    }
    m_db.rollback();
    done(0);
}
