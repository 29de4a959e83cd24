/*
 * Declares the dialog that edits one PamSettings record for a payroll plug-in. The constructor
 * takes the plug-in and the starting record, the edits gather in mPamRecord, and a caller reads
 * them back through getPamSettings() or the pamSettings property, which needs no knowledge of this
 * class. The slots starting with on_ follow Qt's naming rule for automatic connection, so they
 * have to match object names in the form. groupChanged, branchChanged, saveFilter and
 * refreshPamFreeAndUsedPeople are public because the templates in pamfilterbar.h use them from
 * outside.
 */
#pragma once

#include "pampluginsmodel.h"
#include "pamsettingsrepository.h"

#include <QDialog>
#include <QModelIndex>
#include <QStringList>
#include <QVariantHash>
#include <QVariantMap>

class BranchGroupFilterWidget;
class DepartsModel;
class PamOptionsWidget;
class PeopleSqlModel;
class QSortFilterProxyModel;
class QTableWidget;
namespace Ui {
class DialogPamSettingsNew;
}

// The settings of one plug-in payroll export: name, folder, code tables, note, the plug-in's
// own options and the people. Never writes the database: the caller stores the record of
// getPamSettings() on result 1 and removes it on result 10 (ResultDelete).
class DialogPamSettingsNew : public QDialog
{
    Q_OBJECT
    Q_PROPERTY(PamSettings pamSettings READ getPamSettings)
public:
    enum { ResultDelete = PamSettingsResultDelete };

    DialogPamSettingsNew(const PamPluginInfo &plugin, QWidget *parent, const PamSettings &settings);
    ~DialogPamSettingsNew() override;

    // Returns a copy of the current state. Moving people or changing the filter alters the record
    // before butUlozit is clicked, so look at result() before storing it.
    PamSettings getPamSettings() const { return mPamRecord; }
    Ui::DialogPamSettingsNew *form() const { return ui; }
    // May be null: a plug-in can come without an options page.
    PamOptionsWidget *optionsWidget() const { return optWidget; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

Q_SIGNALS:
    void filterChanged(QString module, QVariantMap data);

public Q_SLOTS:
    void on_butUlozit_clicked();
    void on_butSelExportDir_clicked();
    void on_tableConvertInters_cellChanged(int row, int column);
    void on_tableConvertItems_cellChanged(int row, int column);
    void setCurFreePid(const QModelIndex &index);
    void setCurUsedPid(const QModelIndex &index);
    void refreshPamFreeAndUsedPeople(const QString &grp = QString(), bool doResize = false);
    void on_butAdd_clicked();
    void on_butDel_clicked();
    void restrictGUI();
    void on_tableFree_doubleClicked(const QModelIndex &index);
    void on_tableUsed_doubleClicked(const QModelIndex &index);
    void init();
    void initTableInters(const QVariantHash &defaults);
    void initTableItems(const QStringList &defaults);
    void on_comboGroups_activated(int index);
    void branchChanged(uint bid);
    void groupChanged(uint gid);
    void saveFilter();
    void on_cbAllPeople_clicked(bool checked);
    void setAllPeople(bool allPeople, bool setCheckbox = false);
    void on_butDelete_clicked();
    void on_butFactoryReset_clicked();
    void on_comboDeparts_currentIndexChanged(int index);

private:
    void setupPeople();
    void initPeople();
    void placeOptionsWidget(PamOptionsWidget *widget);
    void keepCodesInView(QTableWidget *table);
    void fitRowNames(QTableWidget *table);
    bool restricted() const;

    PamPluginInfo plugin;
    uint curSettingsId = 0;
    PamSettings mPamRecord;
    Ui::DialogPamSettingsNew *ui;

    PeopleSqlModel *freeModel = nullptr;
    PeopleSqlModel *usedModel = nullptr;
    QSortFilterProxyModel *freeProxy = nullptr;
    QSortFilterProxyModel *usedProxy = nullptr;
    BranchGroupFilterWidget *branchGroupFilter = nullptr;
    DepartsModel *departsModel = nullptr;
    int curFreePid = 0;
    int curUsedPid = 0;
    // An id of 0 means no restriction. changePamFilterId compares a new id with the current one
    // and ignores a repeat, so these must hold what the lists show.
    uint curGid = 0;
    uint curBid = 0;
    uint curDid = 0;
    QVariantMap filterData;
    bool groupsPlanEnabled = false;
    bool allPeople = false;

    QStringList pamItemsNames;
    QStringList pamIntersIids;
    QStringList pamItemsCodes;
    QVariantHash pamIntersCodes;
    PamOptionsWidget *optWidget = nullptr;
};
