/*
 * Declares the holidays screen, the dialog that edits one holiday and the dialog that manages
 * regions, each a class around its generated Ui object. The screen remembers the current holiday
 * by its id, the holiday dialog is opened for such an id and works through its own repository, and
 * the on_ slots carry the names by which Qt connects them to the widgets.
 */
#pragma once

#include "holidaysrepository.h"

#include <QDialog>
#include <QModelIndex>
#include <QWidget>

namespace Ui {
class FormHolidays;
class DialogHoliday;
class DialogRegions;
}
class QDataWidgetMapper;
class RegionModel;
class RegionsRepository;

// The holidays screen: the list of holidays and the details of the current one.
class FormHolidays : public QWidget
{
    Q_OBJECT
public:
    explicit FormHolidays(QWidget *parent = nullptr);
    ~FormHolidays() override;

    Ui::FormHolidays *form() const { return ui; }
    HolidaysModel *model() const { return m_model; }
    // -1 stands for no current holiday, so the value has to be checked before a dialog is opened
    // for it.
    int currentHid = -1;

public slots:
    void on_butPridat_clicked();
    void setCurrentHid(const QModelIndex &index);
    void on_butUpravit_clicked();
    void on_tableHolidays_doubleClicked(const QModelIndex &index);
    void restrictGUI();
    void initRow();
    void on_butRegions_clicked();

protected:
    void changeEvent(QEvent *event) override;

private:
    void refresh();

    Ui::FormHolidays *ui;
    HolidaysModel *m_model;
    QDataWidgetMapper *m_mapper = nullptr;
    bool m_regions = false;
};

// Adds, edits or deletes one holiday.
class DialogHoliday : public QDialog
{
    Q_OBJECT
public:
    explicit DialogHoliday(QWidget *parent = nullptr);
    ~DialogHoliday() override;

    void setEnableRegions(bool on);
    // An id of -1 prepares a new holiday; an existing id loads that row into the fields.
    void initGUI(int hid);
    Ui::DialogHoliday *form() const { return ui; }
    // Starts at -1; after an accepted save of a new holiday it holds the id of the stored row.
    int hid = -1;

public slots:
    void on_butUlozit_clicked();
    void on_butZmazat_clicked();
    void restrictGUI();

private:
    Ui::DialogHoliday *ui;
    RegionModel *regionModel;
    HolidaysRepository m_repo;
    QDateTime m_loadedDate;
    bool m_regions = false;
    uint rid = 1;
};

// The regions list with add, rename and delete.
class DialogRegions : public QDialog
{
    Q_OBJECT
public:
    explicit DialogRegions(QWidget *parent = nullptr);
    ~DialogRegions() override;

    Ui::DialogRegions *form() const { return ui; }
    // 0 until a region has been picked.
    uint selectedRid = 0;
    QString selectedName;

public slots:
    void on_butAdd_clicked();
    void on_tableRegions_clicked(const QModelIndex &index);
    void on_tableRegions_doubleClicked(const QModelIndex &index);
    void on_butEdit_clicked();
    void on_butDel_clicked();
    void refreshRegions();

private:
    Ui::DialogRegions *ui;
    RegionModel *regionModel;
    RegionsRepository *repository;
};
