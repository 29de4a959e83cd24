/*
 * A form around one TypeRecord, which the constructor loads for an id other than 0 and the slots
 * pass to the repository.
 */
#pragma once

#include "cateringrecords.h"

#include <QDialog>
#include <QSqlDatabase>

namespace Ui {
class DialogType;
}
class TypeModel;
class TypeRepository;

// Adds, edits or deletes one meal type; the positions of all types stay 1..n.
class DialogType : public QDialog
{
    Q_OBJECT
public:
    DialogType(const QSqlDatabase &db, QWidget *parent, uint typeID);
    ~DialogType() override;

public slots:
    void on_pushButtonSave_clicked();
    void on_pushButtonCancel_clicked();
    void on_pushButtonDelete_clicked();
    void on_lineEditName_textChanged(const QString &text);

protected:
    void changeEvent(QEvent *event) override;

private:
    void setCodeTexts();
    Ui::DialogType *ui;
    QSqlDatabase m_db;
    TypeRepository *m_repository = nullptr;
    TypeModel *m_types = nullptr;
    // Keeps its defaults while a type is being added; typeID 0 is what marks it as new.
    TypeRecord m_type;
};
