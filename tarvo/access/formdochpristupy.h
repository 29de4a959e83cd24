#pragma once

#include <QDate>
#include <QImage>
#include <QModelIndex>
#include <QPixmap>
#include <QVariantMap>
#include <QWidget>

namespace Ui {
class FormDochPristupy;
}
class ComboModelGroups;
struct DataSetInfo;
class ComboModelPeople;
class EntranceSortFilterProxyModel;
class EntranceSqlModel;
class QAction;
class QMenu;
class QSqlQueryModel;

// Passages of the administrator's people in a date interval, narrowed by person, group,
// interruption type, direction, terminal and photo state; photo, position, photo state and note
// of the current passage.
class FormDochPristupy : public QWidget
{
    Q_OBJECT
public:
    FormDochPristupy(QWidget *parent, const QVariantMap &filter);
    ~FormDochPristupy() override;

    Ui::FormDochPristupy *form() const { return ui; }
    EntranceSqlModel *entranceModel() const { return m_entranceModel; }
    QMenu *faceMenu() const { return m_faceMenu; }
    QAction *importTextAction() const { return m_actImportText; }
    QAction *pdfAction() const { return m_actPdf; }
    QAction *xlsAction() const { return m_actXls; }
    uint selectedId() const { return m_selectedId; }
    QVariantMap filterData() const { return m_filterData; }

Q_SIGNALS:
    void filterChanged(const QString &module, const QVariantMap &data);
    void showStatusMessage(const QString &message, int timeout = 0);

public Q_SLOTS:
    // Second stage of the construction: models, combos, filter, menus. Runs once.
    void init();
    void refreshData();
    void resetFilter();
    void onFilterChanged();
    void saveFilter();
    void selectRow(const QModelIndex &index);
    void restrictGUI();
    void ctxMenu(const QPoint &point);
    void setFaceUnknown();
    void setFaceBad();
    void setFaceOK();
    bool updateFace(uint id, const QVariant &value);
    void editDescription();
    bool updateDescription(uint id, const QString &value);
    // Print and export of the rows the table shows, in its order.
    void importFromPictures();
    void importFromTxt();
    void exportToPrint();
    void exportToXls();
    int loadPrintDataPristupy();
    void rptPristupy_SetValue(int recNo, QString parName, QVariant &parVal, int page);
    void rptPristupy_setDSInfo(DataSetInfo &dsInfo);

private Q_SLOTS:
    void on_butReset_clicked();
    void on_dateOd_dateChanged(const QDate &date);
    void on_dateDo_dateChanged(const QDate &date);
    // Typing in a date field reloads nothing: the list follows dateChanged.
    void on_dateOd_userDateChanged(const QDate &date);
    void on_dateDo_userDateChanged(const QDate &date);
    void on_dateOd_editingFinished();
    void on_butAdd_clicked();
    void on_butAddMulti_clicked();
    void on_butPersonFIlter_clicked();
    void on_butExport_clicked();
    void on_butImport_clicked();

protected:
    void changeEvent(QEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;

private:
    uint currentPerson() const;
    QVariant currentFace() const;
    void writeFace(const QVariant &value, const QString &title);
    void updateResetButton();
    // Imports each item (a photo path or a text line); returns the failed ones and sets the counts.
    QStringList runImport(const QStringList &items, bool files, int *imported, int *processed);

    Ui::FormDochPristupy *ui;
    QImage m_noImage;
    QPixmap m_okPixmap;
    QPixmap m_nookPixmap;
    EntranceSqlModel *m_entranceModel = nullptr;
    EntranceSortFilterProxyModel *m_proxyModel = nullptr;
    ComboModelPeople *m_peopleModel = nullptr;
    ComboModelGroups *m_groupsModel = nullptr;
    QSqlQueryModel *m_termModel = nullptr;
    QSqlQueryModel *m_prerusModel = nullptr;
    QVariantMap m_filterData;
    QDate m_defaultDateFrom;
    QDate m_defaultDateTo;
    bool m_initDone = false;
    // The wait cursor set by the constructor, until `init` ends (or the window closes first).
    bool m_setupCursor = false;
    bool m_compactButtons = false;
    void fitButtonRows();
    void loadChoices();
    void releaseSetupCursor();
    void retranslateMenus();
    QAction *m_actImportPictures = nullptr;
    QAction *m_actImportText = nullptr;
    QAction *m_actPrint = nullptr;
    QAction *m_actPdf = nullptr;
    QAction *m_actXls = nullptr;
    QMenu *m_faceMenu = nullptr;
    QMenu *m_faceStates = nullptr;
    QAction *m_actEditNote = nullptr;
    uint m_selectedId = 0;
    QVariantList m_printData;
    int m_printRecordCount = 0;
};
