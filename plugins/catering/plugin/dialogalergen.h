/*
 * Declares the allergen list and the form it opens for adding or editing; the two share a database
 * connection but no record, so changes reach the list only by reading it again.
 */
#pragma once

#include "cateringrecords.h"

#include <QDialog>
#include <QSqlDatabase>

namespace Ui {
class DialogAlergen;
class DialogAddAlergen;
}
class AlergenModel;

// The allergen list: titles, the chosen one's description, add, edit and delete.
class DialogAlergen : public QDialog
{
    Q_OBJECT
public:
    explicit DialogAlergen(const QSqlDatabase &db, QWidget *parent = nullptr);
    ~DialogAlergen() override;

public slots:
    void on_pushButtonPridat_clicked();
    void on_pushButtonUpravit_clicked();
    void on_pushButtonZmazat_clicked();
    // Takes the current row over as the chosen allergen; runs on selection changes and after the
    // form closes.
    void itemSelection();
    void resetModel();

protected:
    void changeEvent(QEvent *event) override;

private:
    void setCodeTexts();
    Ui::DialogAlergen *ui;
    QSqlDatabase m_db;
    AlergenModel *m_model;
    // 0 while no row is chosen.
    uint m_alergenID = 0;
    // Kept for the question asked before deleting.
    QString m_title;
};

// Adds or edits one allergen.
class DialogAddAlergen : public QDialog
{
    Q_OBJECT
public:
    // An alergenID of 0 adds a new allergen; any other id is loaded for editing.
    DialogAddAlergen(uint alergenID, const QSqlDatabase &db, QWidget *parent = nullptr);
    ~DialogAddAlergen() override;

public slots:
    void on_lineEditTitle_textEdited(const QString &text);
    void on_pushButtonSave_clicked();
    void on_pushButtonCancel_clicked() { reject(); }
    void on_pushButtonDelete_clicked();

protected:
    void changeEvent(QEvent *event) override;

private:
    void setCodeTexts();
    Ui::DialogAddAlergen *ui;
    QSqlDatabase m_db;
    AlergenRecord m_alergen;
};
