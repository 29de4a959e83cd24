/*
 * Declares the dialog for one work-time group. A caller hands the group id and the clone flag to
 * initGUI, and can read groupId, dataSaved and needRecalculate back afterwards. Both flags start
 * as false and the id as -1, so a dialog that was never initialised reports nothing saved.
 */
#pragma once

#include "screenhost.h"

#include <QDialog>
#include <QMap>
#include <QSqlRecord>
#include <QVariant>

namespace Ui {
class DialogGroup;
}
class MasterGroupsModel;
class MouseWheelFilter;
class QStandardItem;
class QStandardItemModel;
class RegionModel;
class ShiftsGroupsWidget;
class TimeValidator;

// Creates, edits, clones and deletes a work-time group with its shifts.
class DialogGroup : public QDialog
{
    Q_OBJECT
    Q_PROPERTY(bool dataSaved READ dataSaved)
    Q_PROPERTY(bool needRecalculate READ needRecalculate)
public:
    explicit DialogGroup(QWidget *parent = nullptr);
    ~DialogGroup() override;

    void initGUI(int gid, bool clone);
    void disableDelete();
    // Also published as a read-only Qt property, like needRecalculate, so it can be read by name
    // through QObject::property without this header.
    bool dataSaved() const { return m_dataSaved; }
    bool needRecalculate() const { return m_needRecalculate; }
    int groupId() const { return m_gid; }

    // Hands out the live form, not a copy: what is changed through it changes the open dialog.
    Ui::DialogGroup *form() const { return ui; }
    ShiftsGroupsWidget *shiftsWidget() const { return m_shifts; }
    QStandardItemModel *freeDaysModel() const { return m_daysModel; }

signals:
    void changeLastCalc(LastCalcModes mode, uint id);

public slots:
    void restrictGUI();
    void checkSaveCond();
    void setNeedRecalculate();
    void checkDefaultValue(QWidget *widget);
    void fixComboBackground();

private slots:
    // Slots named on_object_signal follow the pattern that Qt's connectSlotsByName binds at run
    // time. Renaming a widget or a slot still compiles but loses the connection.
    void on_butUlozit_clicked();
    void on_butZmazat_clicked();
    void on_butMasterGroup_clicked();
    void on_comboType_activated(int index);
    void on_comboShifts_activated(int index);
    // Fires for changes made in code as well, while activated above answers just to the user's
    // choice.
    void on_comboShifts_currentIndexChanged(int index);
    void on_cbRefFond_toggled(bool checked);
    void on_cbHAWD_toggled(bool checked);
    void on_cbBonus_toggled(bool checked);
    void on_cbLunch2_toggled(bool checked);
    void on_comboDisOverLessType_currentIndexChanged(int index);
    void on_comboDisOverLessInterval_currentIndexChanged(int index);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void applyShiftCount(int count);
    void buildDefaults();
    void connectChangeSignals();
    void fillForm(const QSqlRecord &row, bool clone);
    QVariantMap collectValues() const;
    quint8 freeDays() const;

    Ui::DialogGroup *ui;
    ShiftsGroupsWidget *m_shifts;
    TimeValidator *m_timeValidator;
    QStandardItemModel *m_daysModel;
    MouseWheelFilter *m_wheelFilter;
    QMap<QString, QVariant> m_defaults;
    MasterGroupsModel *m_masterGroups;
    RegionModel *m_regions;
    // Stays at -1 until a group id is set.
    int m_gid = -1;
    uint m_rid = 1;
    bool m_enableRegions = false;
    bool m_dataSaved = false;
    bool m_needRecalculate = false;
    bool m_loadFailed = false;
    bool m_signalsConnected = false;
};
