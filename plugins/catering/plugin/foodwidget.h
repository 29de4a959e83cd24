/*
 * A page on which two signals drive the filters and one remembered food id ties list, preview and
 * edit dialog together. Slots named on_ plus a widget's name are connected by that name when the
 * form is set up, so renaming either side breaks the link without a compile error.
 */
#pragma once

#include "cateringrecords.h"

#include <QModelIndex>
#include <QSqlDatabase>
#include <QWidget>

namespace Ui {
class FoodWidget;
}
class FoodModel;
class FoodProxyModel;
class TypeModel;
class AlergenModel;
class FoodRepository;
class SupplierRepository;
class AlergenRepository;
class SupplierModel;
class SegmentModel;
class OrderableRepository;
class QTextStream;

// The food catalogue: meal types, the filtered food list, a preview, CSV import and export.
class FoodWidget : public QWidget
{
    Q_OBJECT
public:
    explicit FoodWidget(const QSqlDatabase &db, QWidget *parent = nullptr);
    ~FoodWidget() override;

    // 0 while nothing is previewed. It need not be the list's current row, for instance just after
    // a food was added.
    quint32 currentFoodID() const { return m_foodID; }

protected:
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

signals:
    // The argument is a type id; 0 shows the foods of every type.
    void typechanged(int i = 0);
    void textchanged(const QString &text);

public slots:
    void on_pushButtonAlergens_clicked();
    void on_pushButtonEdit_clicked();
    void on_pushButtonFood_clicked();
    void on_searchFilter_textChanged(const QString &arg1);
    void on_pushButtonType_clicked();
    void on_tableViewType_doubleClicked(const QModelIndex &index);
    void tableViewTypeSelection();
    void tableViewFoodSelection();
    void setFoodPreview(const FoodRecord &r);
    void on_tableViewFood_doubleClicked(const QModelIndex &index);
    void on_pushButton_clicked();
    bool write(const QList<QStringList> &table);
    void on_pushButton_2_clicked();
    bool readCSVRow(QTextStream &in, QStringList *row);

private:
    void openType(uint typeID);
    void setCodeTexts();
    Ui::FoodWidget *ui;
    QSqlDatabase m_db;
    quint32 m_foodID = 0;
    bool m_noSupplier = false;
    int m_fullWidth = 0;  // the page's least width with the description's full minimum
    // An index of the proxy, not of m_foods. tableViewFoodSelection sets it anew before each use,
    // since a refresh can make it invalid.
    QModelIndex m_foodIndex;
    // This and the pointers below stay null if the database was closed at construction.
    FoodModel *m_foods = nullptr;
    FoodProxyModel *m_proxy = nullptr;
    TypeModel *m_types = nullptr;
    AlergenModel *m_alergens = nullptr;
    FoodRepository *m_foodRepo = nullptr;
    SupplierRepository *m_suppliers = nullptr;
    // The CSV import's own.
    AlergenRepository *m_alergenRepo = nullptr;
    SupplierModel *m_supplierModel = nullptr;
    SegmentModel *m_segments = nullptr;
    OrderableRepository *m_orderables = nullptr;
};
