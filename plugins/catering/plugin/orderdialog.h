#pragma once

#include <QDate>
#include <QDialog>
#include <QList>
#include <QSqlDatabase>

namespace Ui {
class OrderDialog;
}
class QSpinBox;

// One person's order of one day and serving segment: the locked menu with a quantity (0 to
// 255) per food; confirming stores each changed food under the item's order limit.
class OrderDialog : public QDialog
{
    Q_OBJECT
public:
    OrderDialog(const QDate &date, uint segmentID, uint bid, uint uid, const QSqlDatabase &db, QWidget *parent = nullptr);
    ~OrderDialog() override;

    // The quantity editor of the food row with this item (null when not orderable here).
    QSpinBox *quantityEditor(uint orderableID) const;

public slots:
    void on_pushButtonOk_clicked();
    void on_pushButtonCancel_clicked();
    void recalculate();

private:
    struct Row
    {
        uint orderableID;
        QString name;
        double price;
        int stored;
        QSpinBox *spin;
    };
    Ui::OrderDialog *ui;
    QSqlDatabase m_db;
    uint m_uid;
    QList<Row> m_rows;
};
