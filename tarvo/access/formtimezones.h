/*
 * Declares the zone list and its add and edit dialog, which exchange a TimezoneRecord by value:
 * the list passes one to setZone and reads zone() back after the dialog is accepted. The dialog
 * itself writes nothing to the database.
 */
#pragma once

#include "timezonerepository.h"

#include <QDialog>
#include <QModelIndex>
#include <QWidget>

namespace Ui {
class FormTimezones;
class DialogTimezone;
}
class TimezoneModel;
class DaysInWeekModel;

// The access time zones: list, details, add and edit. Zones are never deleted here.
class FormTimezones : public QWidget
{
    Q_OBJECT
public:
    explicit FormTimezones(QWidget *parent = nullptr);
    ~FormTimezones() override;

    Ui::FormTimezones *form() const { return ui; }
    // A copy of the record taken at the last row change; later edits in the dialog do not reach it
    // until the list is reloaded.
    TimezoneRecord currentZone() const { return m_currentZone; }

public Q_SLOTS:
    void setCurrentId(const QModelIndex &index);
    void restrictGUI();
    void refreshData();

private Q_SLOTS:
    void on_butAdd_clicked();
    void on_butEdit_clicked();
    void on_tableTimezones_doubleClicked(const QModelIndex &index);

protected:
    void changeEvent(QEvent *e) override;

private:
    void editZone(const TimezoneRecord &zone);

    Ui::FormTimezones *ui;
    TimezoneModel *m_model;
    TimezoneRecord m_currentZone;
};

// Adds or edits one zone; it checks nothing (an end of 00:00 stands for 24:00).
class DialogTimezone : public QDialog
{
    Q_OBJECT
public:
    explicit DialogTimezone(QWidget *parent = nullptr);
    ~DialogTimezone() override;

    void setZone(const TimezoneRecord &zone);
    // Gives the record as setZone received it until on_butUlozit_clicked copies the input fields
    // into it.
    TimezoneRecord zone() const { return m_zone; }
    Ui::DialogTimezone *form() const { return ui; }

protected:
    void changeEvent(QEvent *e) override;

private Q_SLOTS:
    void on_butUlozit_clicked();

private:
    void setTitle();

    Ui::DialogTimezone *ui;
    DaysInWeekModel *m_daysModel;
    TimezoneRecord m_zone;
};
