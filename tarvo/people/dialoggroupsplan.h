/*
 * Holds one GroupsPlanRecord while it is edited: setGpr puts a record in, gpr hands it back, and
 * private slots react to the group combo, the date field and the OK button.
 */
#pragma once

#include "groupsplan.h"

#include <QDialog>

namespace Ui {
class DialogGroupsPlan;
}
class ComboModelGroups;

// One plan row: the month from which a group applies.
class DialogGroupsPlan : public QDialog
{
    Q_OBJECT
    Q_PROPERTY(GroupsPlanRecord gpr READ gpr WRITE setGpr)
public:
    DialogGroupsPlan(uint uid, QWidget *parent = nullptr);
    ~DialogGroupsPlan() override;
    // Returned by value, so changing the result leaves the dialog's record as it was.
    GroupsPlanRecord gpr() const { return m_record; }
    Ui::DialogGroupsPlan *form() const { return ui; }

public Q_SLOTS:
    void setGpr(const GroupsPlanRecord &record);

private Q_SLOTS:
    void on_butOK_clicked();
    void on_comboGroup_activated(int index);
    void on_dateSince_userDateChanged(const QDate &date);

private:
    Ui::DialogGroupsPlan *ui;
    GroupsPlanRecord m_record;
    ComboModelGroups *m_groups;
};
