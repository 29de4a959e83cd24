/*
 * Declares a dialog whose state centres on one current target number and a vector with one set of
 * page widgets per target. Callers pick a target by display name, then read its tables and path
 * field through accessors that index that vector. The long runs of slots are wired by object name,
 * so slot names and widget names have to change together. Code maps, people models and filter ids
 * are members of the one dialog, so they are shared by the pages rather than held per page.
 */
#pragma once

#include <QDialog>
#include <QModelIndex>
#include <QStringList>
#include <QVariantMap>
#include <QVector>

// Forward declarations are enough because this header uses these classes just through pointers;
// code that calls into them has to include the real headers.
class BranchGroupFilterWidget;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QSortFilterProxyModel;
class QSpinBox;
class QSqlQueryModel;
class QTableWidget;
class QVBoxLayout;
namespace Ui {
class DialogPamSettings;
}

// The settings of one built-in payroll export target, kept in `vars` under
// "exportPam.<key word>.<setting>": one page per target (built from the target catalogue),
// the people assigned to it and its active flag. Writes the target's keys only when saved;
// the people filter is stored at each change.
class DialogPamSettings : public QDialog
{
    Q_OBJECT
public:
    explicit DialogPamSettings(QWidget *parent = nullptr);
    ~DialogPamSettings() override;

    // Chooses and loads a target by its display name; false when there is no such target.
    bool setCurrentPam(const QString &pamName);
    // The one-time renumbering of stored item codes.
    void doFixPamSettingsWeekends();

    // Hands out the dialog's own form, not a copy: changes made through it show at once, and the
    // pointer must not be used after the dialog is gone.
    Ui::DialogPamSettings *form() const { return ui; }
    // Starts at 0, which is also a usable index into `pages`, so the number alone does not tell
    // whether a target has been loaded.
    int currentPam() const { return currentPamId; }
    // Returned by value, so a caller that edits the list does not change the selection held here.
    QStringList assignedPeople() const { return selPeople; }
    // The widgets of a target's page (null where the page has none).
    QTableWidget *codeTable(int target) const { return pages.value(target).table; }
    // QVector::value() returns a default Page for an index outside the vector. A target of -1, or
    // a call before the pages are built, therefore yields null instead of an out-of-range access.
    // Callers have to test the result in either case.
    QTableWidget *alterTable(int target) const { return pages.value(target).alter; }
    QLineEdit *pathEdit(int target) const { return pages.value(target).path; }

Q_SIGNALS:
    void filterChanged(QString module, QVariantMap data);

public Q_SLOTS:
    // Qt's connectSlotsByName() ties a slot called on_<object>_<signal> to the child with that
    // object name. It sees just the children that exist when it runs, so a widget created in code
    // must already have its name by then. A mismatch still compiles; the slot simply never gets
    // called.
    void on_butUlozit_clicked();
    // Folder choosers, one per target page (bound by object name).
    void on_butSelExportDir_clicked();
    void on_butSelExportDirTessal_clicked();
    void on_butSelExportDirParvi_clicked();
    void on_butSelExportDirHour_clicked();
    void on_butSelExportDirKlemta_clicked();
    void on_butSelExportDirKrotel_clicked();
    void on_butSelExportDirMoney_clicked();
    void on_butSelExportDirVema_clicked();
    void on_butSelExportDirAbra_clicked();
    void on_butSelExportDirCora_clicked();
    void on_butSelExportDirZudiv_clicked();
    void on_butSelExportDirKetlo_clicked();
    void on_butSelExportDirKodas_clicked();
    void on_butSelExportDirVarnel_clicked();
    void on_butSelExportDirReroz_clicked();
    void on_butSelExportDirTxt_clicked();
    void on_butSelExportDirOptimal_clicked();
    void on_butSelExportDirSap_clicked();
    void on_butSelExportDirOptimal2_clicked();
    void on_butSelExportDirOptimal3_clicked();
    void on_butSelExportDirLumera_clicked();
    void on_butSelExportDirVozor_clicked();
    void on_butSelExportDirUlvet_clicked();
    void on_butSelExportDirProlmy_clicked();
    void on_butSelExportDirSpin_clicked();
    void on_butSelExportDirPerm_clicked();
    void on_butSelExportDirVessla_clicked();
    void on_butSelExportDirElall_clicked();
    void on_butSelExportDirDatac_clicked();
    void on_butSelExportDirNugget_clicked();
    void on_butSelExportDirKlemtaw_clicked();
    void on_butSelExportDirIfs_clicked();
    void on_butSelExportDirSotrak_clicked();
    void on_butSelExportDirQi_clicked();
    // Code-table edits, one per table (bound by object name).
    void on_tableConvert_cellChanged(int row, int column);
    // QTableWidget emits cellChanged for items set by code as well as for typing. Filling a table
    // with signals unblocked therefore runs its slot once for each cell.
    void on_tableConvertTessal_cellChanged(int row, int column);
    void on_tableConvertParvi_cellChanged(int row, int column);
    void on_tableConvertHour_cellChanged(int row, int column);
    void on_tableConvertKlemta_cellChanged(int row, int column);
    void on_tableConvertKrotel_cellChanged(int row, int column);
    void on_tableConvertMoney_cellChanged(int row, int column);
    void on_tableConvertVema_cellChanged(int row, int column);
    void on_tableConvertAbra_cellChanged(int row, int column);
    void on_tableConvertCora_cellChanged(int row, int column);
    void on_tableConvertZudiv_cellChanged(int row, int column);
    void on_tableConvertKetlo_cellChanged(int row, int column);
    void on_tableConvertKodas_cellChanged(int row, int column);
    void on_tableConvertVarnel_cellChanged(int row, int column);
    void on_tableConvertReroz_cellChanged(int row, int column);
    void on_tableConvertOptimal_cellChanged(int row, int column);
    void on_tableConvertSap_cellChanged(int row, int column);
    void on_tableConvertOptimal2_cellChanged(int row, int column);
    void on_tableConvertOptimal3_cellChanged(int row, int column);
    void on_tableConvertLumera_cellChanged(int row, int column);
    void on_tableConvertVozor_cellChanged(int row, int column);
    void on_tableConvertUlvet_cellChanged(int row, int column);
    void on_tableConvertProlmy_cellChanged(int row, int column);
    void on_tableConvertSpin_cellChanged(int row, int column);
    void on_tableConvertPerm_cellChanged(int row, int column);
    void on_tableConvertVessla_cellChanged(int row, int column);
    void on_tableConvertElall_cellChanged(int row, int column);
    void on_tableConvertDatac_cellChanged(int row, int column);
    void on_tableConvertNugget_cellChanged(int row, int column);
    void on_tableConvertKlemtaw_cellChanged(int row, int column);
    void on_tableConvertIfs_cellChanged(int row, int column);
    void on_tableConvertSotrak_cellChanged(int row, int column);
    void on_tableConvertQi_cellChanged(int row, int column);
    // The alternative tables have slots of their own, because an edit there belongs to a different
    // set of codes than the same row and column of the main table.
    void on_tableConvertDatacAlter_cellChanged(int row, int column);
    void on_tableConvertQiAlter_cellChanged(int row, int column);
    void qtwLoadValues(const QString &pamName, const QString &qtwHeader, const QString &iidNotIn, QTableWidget *qtw,
                       const QVariantMap &defInters, const QStringList &defIpse, bool withInters = true,
                       bool isAlter = false);
    void qtwChangeValue(const QString &pamName, QTableWidget *qtw, int row, int column);
    void qtwChangeAlterValue(const QString &pamName, QTableWidget *qtw, int row, int column);
    void setCorrectPamIpseList(const QString &pamName);
    void setCurFreePid(const QModelIndex &index);
    void setCurUsedPid(const QModelIndex &index);
    void refreshPamFreeAndUsedPeople(const QString &grp = QString());
    void on_butAdd_clicked();
    void on_butDel_clicked();
    void on_tableFree_doubleClicked(const QModelIndex &index);
    void on_tableUsed_doubleClicked(const QModelIndex &index);
    void on_comboGroups_activated(int index);
    void init();
    void branchChanged(uint bid);
    void groupChanged(uint gid);
    void saveFilter();
    void restrictGUI();

private:
    // Plain pointers without ownership; a Page can be copied freely, as `pages.value()` does. The
    // null defaults are what makes a lookup of a missing target return nulls rather than garbage.
    struct Page
    {
        QWidget *page = nullptr;
        QTableWidget *table = nullptr;
        QTableWidget *alter = nullptr;
        QLineEdit *path = nullptr;
    };
    void buildPages();
    void placePages();
    Page buildPage(int target);
    void addPageExtras(int target, QVBoxLayout *column, QWidget *annotation);
    QTableWidget *newCodeTable(const QString &name);
    void chooseExportDir(QLineEdit *edit);
    // The table of a target's page by key word (its alternative table with `alter`).
    QTableWidget *tableOf(const QString &keyWord, bool alter = false) const;
    QLineEdit *pathOf(const QString &suffix) const;
    void loadTarget(int target);
    QList<uint> idList() const;

    Ui::DialogPamSettings *ui;
    QStringList pamNames;
    int currentPamId = 0;
    // Separate from `currentPamId`, since 0 there may be either the starting value or a real
    // target.
    bool targetLoaded = false;
    int curFreePid = 0;
    int curUsedPid = 0;
    // QVariantMap orders its keys as strings, so iterating over numeric keys gives "10" before
    // "2"; do not rely on numeric order.
    QVariantMap qtwInterMap;
    QVariantMap qtwIpseMap;
    QVariantMap qtwAlterMap;
    QList<uint> qtwIidList;
    QStringList currentIpseList;
    // The computed-item lists of the targets (a code's position in its list is n of
    // QtwIpse.<n>); lists with equal items are separate members.
    QStringList ipseListTaloma;
    // Because n comes from the position, the order of a list is part of the stored format.
    // Inserting a code in the middle raises n for each later code by one, and values already saved
    // under the old n would then be read for a different item. Appending at the end keeps the
    // earlier positions.
    QStringList ipseListTessal;
    QStringList ipseListKodas;
    QStringList ipseListReroz;
    QStringList ipseListOptimal;
    QStringList ipseListSap;
    QStringList ipseListParvi;
    QStringList ipseListLumera;
    QStringList ipseListVozor;
    QStringList ipseListUlvet;
    QStringList ipseListProlmy;
    QStringList ipseListSpin;
    QStringList ipseListPerm;
    QStringList ipseListDatac;
    QStringList ipseListKlemtaw;
    QStringList ipseListSotrak;
    QStringList ipseListQi;
    QStringList ipseListVema;
    QStringList alterListDatac;
    QStringList alterListQi;
    // Null until the people models are created, so code that can run early has to check them
    // first.
    QSqlQueryModel *freeModel = nullptr;
    QSqlQueryModel *usedModel = nullptr;
    QStringList selPeople;
    QSortFilterProxyModel *freeProxy = nullptr;
    QSortFilterProxyModel *usedProxy = nullptr;
    uint curGid = 0;
    uint curBid = 0;
    bool groupsPlanEnabled = false;
    BranchGroupFilterWidget *branchGroupFilter = nullptr;
    QVariantMap filterData;

    // Indexed by target number, the same number that `currentPamId` holds and the widget accessors
    // take; the order of the entries must therefore match the target numbering.
    QVector<Page> pages;
    // Extra controls kept outside Page because they are single widgets, not one per target. They
    // are null until created.
    QCheckBox *cbVouch = nullptr;
    QCheckBox *cbXlsActive = nullptr;
    QCheckBox *cbCsvActive = nullptr;
    QSpinBox *spinDefaultCicin = nullptr;
    QComboBox *comboClosureType = nullptr;
    QCheckBox *cbDays05 = nullptr;
    QComboBox *comboClosureTypeSotrak = nullptr;
    QCheckBox *cbSumarize = nullptr;
};
