#pragma once

#include "screenhost.h"

#include <QDialog>
#include <QModelIndex>
#include <QVariantMap>
#include <QWidget>

namespace Ui {
class FormTZAssign;
class DialogTZAssign;
}
class ComboModelPeople;
class ITimezoneRepository;
class QSortFilterProxyModel;
class QSqlQueryModel;
class TimezoneAssignModel;
class TimezoneModel;

// Zone assignments: who may pass which terminal within which zone. Lists them with filters,
// adds batches through DialogTZAssign, deletes the selected ones and opens a person's card.
class FormTZAssign : public QWidget
{
    Q_OBJECT
public:
    FormTZAssign(QWidget *parent, const QVariantMap &filter);
    ~FormTZAssign() override;

    Ui::FormTZAssign *form() const { return ui; }
    TimezoneAssignModel *model() const { return m_model; }
    QSortFilterProxyModel *proxy() const { return m_proxy; }
    QVariantMap filter() const { return m_filter; }

Q_SIGNALS:
    void filterChanged(const QString &module, const QVariantMap &data);
    // A change of the person card that the calculation must follow.
    void changeLastCalc(LastCalcModes mode, uint id);

public Q_SLOTS:
    // Builds the models, the combos and the list; runs once, shortly after construction.
    void init();
    void refreshData();
    void restrictGUI();
    void selectRow(const QModelIndex &index);
    void setFilterZid(int index);
    void setFilterUid(int index);
    void setFilterTid(int index);
    void checkResetButton();
    void resetFilter();
    void saveFilter();

private Q_SLOTS:
    void on_butAdd_clicked();
    void on_butDel_clicked();
    void on_butPerson_clicked();
    void on_butPersonFIlter_clicked();
    void on_butReset_clicked();
    void on_tableTZA_doubleClicked(const QModelIndex &index);

protected:
    void changeEvent(QEvent *e) override;

private:
    void applyFilter(const QString &key, uint id, void (TimezoneAssignModel::*setter)(uint));

    Ui::FormTZAssign *ui;
    ComboModelPeople *m_peopleModel = nullptr;
    QSqlQueryModel *m_zonesModel = nullptr;
    QSqlQueryModel *m_termModel = nullptr;
    QVariantMap m_filter;
    TimezoneAssignModel *m_model = nullptr;
    QSortFilterProxyModel *m_proxy = nullptr;
    uint m_currentUid = 0;
    bool m_resetting = false;
};

// One zone for every chosen person on every chosen terminal, written as one batch.
class DialogTZAssign : public QDialog
{
    Q_OBJECT
public:
    DialogTZAssign(ITimezoneRepository *repository, QWidget *parent = nullptr);
    ~DialogTZAssign() override;

    Ui::DialogTZAssign *form() const { return ui; }

public Q_SLOTS:
    void setCurrentZid(const QModelIndex &index);
    void checkButtonEnabled();

private Q_SLOTS:
    void on_butSave_clicked();

private:
    Ui::DialogTZAssign *ui;
    ITimezoneRepository *m_repository;
    TimezoneModel *m_zonesModel;
    ComboModelPeople *m_peopleModel;
    QSqlQueryModel *m_termModel;
    uint m_currentZid = 0;
};
