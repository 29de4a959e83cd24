#pragma once

#include "cateringrecords.h"

#include <QDialog>
#include <QSqlDatabase>

namespace Ui {
class DialogFood;
}
class QComboBox;
class QStandardItemModel;
class SupplierModel;
class TypeModel;

// Adds or edits one food with its allergens (one transaction). exec(): 1 stored, 2 deleted,
// 0 cancelled or failed.
class DialogFood : public QDialog
{
    Q_OBJECT
public:
    DialogFood(const FoodRecord &food, const QSqlDatabase &db, QWidget *parent = nullptr);
    ~DialogFood() override;

    quint32 storedFoodID() const { return m_food.foodID; }
    // JPEG of at most 65,535 bytes, made smaller until it fits; empty when it cannot.
    static QByteArray fittingJpeg(const QImage &image);
    // Sets the picture as if chosen in the file dialog.
    bool setPictureFile(const QString &path);

public slots:
    void on_pushButtonSave_clicked();
    void on_pushButtonCancel_clicked();
    void on_pushButtonDelete_clicked();
    void on_pushButtonChoosePicture_clicked();
    void on_lineEdit_textChanged(const QString &arg1);

protected:
    void changeEvent(QEvent *event) override;

private:
    void setCodeTexts();
    QString typeName() const;
    static QString priceText(double price);
    void showPicture();
    // The id in column 0 of the combo's current row (0 without one).
    static uint currentId(const QComboBox *combo);
    static void selectId(QComboBox *combo, uint id);
    Ui::DialogFood *ui;
    QSqlDatabase m_db;
    FoodRecord m_food;
    QStandardItemModel *m_alergens = nullptr;
    TypeModel *m_types = nullptr;
    SupplierModel *m_suppliers = nullptr;
};
