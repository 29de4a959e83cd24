/*
 * Declares the dialog that holds a branch record, its form and the two models behind the grid and
 * the master group combo box. setBranch brings a record in; after acceptance branch(), basToAdd()
 * and basToDelete() hand the result out.
 */
#pragma once

#include "branchrecord.h"

#include <QDialog>
#include <QStringList>

namespace Ui {
class DialogBranch;
}
class MasterGroupsModel;
class QLineEdit;
class SectionsAttributesModel;
class TimeValidator;

// Creates or edits one branch record and its section-attribute grid in memory; the caller
// stores them after acceptance.
class DialogBranch : public QDialog
{
    Q_OBJECT
    Q_PROPERTY(BranchRecord branch READ branch WRITE setBranch NOTIFY branchChanged)
public:
    explicit DialogBranch(QWidget *parent = nullptr);
    ~DialogBranch() override;

    BranchRecord branch() const { return m_branch; }
    QStringList basToAdd() const;
    QStringList basToDelete() const;
    // The dialog keeps ownership of the form and deletes it, so the pointer must not outlive the
    // dialog.
    Ui::DialogBranch *form() const { return ui; }
    SectionsAttributesModel *gridModel() const { return m_grid; }

    // "hh:mm" of hour * 100 + minute; empty for no time of day.
    static QString workingHourText(uint value);

signals:
    // Emitted by setBranch when a different record is loaded; saving updates m_branch without it.
    void branchChanged(BranchRecord branch);

public slots:
    void setBranch(BranchRecord branch);

private slots:
    void on_cbWh1_clicked(bool checked);
    void on_cbWh2_clicked(bool checked);
    void on_cbWh3_clicked(bool checked);
    void on_cbWh4_clicked(bool checked);
    void on_cbWh5_clicked(bool checked);
    void on_cbWh6_clicked(bool checked);
    void on_cbWh7_clicked(bool checked);
    void on_butSave_clicked();
    void on_editName_textEdited(const QString &arg1);
    void on_cbOnlyRequest_toggled(bool checked);
    void checkSave();

private:
    void setDayClosed(QLineEdit *begin, QLineEdit *end, bool closed);
    QLineEdit *edit(int day, int end) const;
    void dayClicked(int day, bool checked);

    Ui::DialogBranch *ui;
    // Holds the loaded record until Save overwrites its fields; unsaved edits live in the widgets.
    BranchRecord m_branch;
    TimeValidator *m_validator;
    SectionsAttributesModel *m_grid;
    MasterGroupsModel *m_masterGroups;
};
