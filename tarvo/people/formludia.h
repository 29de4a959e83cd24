#pragma once

#include "screenhost.h"

#include <QPixmap>
#include <QVariantHash>
#include <QWidget>

namespace Ui {
class FormLudia;
}
class BranchesModel;
class ComboModelBranches;
class DataSetInfo;
class PeopleProxyModel;
class PeopleRepository;
class PeopleSqlModel;
class QDataWidgetMapper;
class QREncoder;
class QSqlQueryModel;
class QStandardItemModel;
class RptEngine;

// The employees screen: the people list with its filters and the detail panel of the
// selected person; add, edit, cards, QR codes, export and import.
class FormLudia : public QWidget
{
    Q_OBJECT
public:
    explicit FormLudia(QWidget *parent = nullptr);
    ~FormLudia() override;

    Ui::FormLudia *form() const { return ui; }
    PeopleSqlModel *peopleModel() const { return m_model; }
    PeopleProxyModel *peopleProxy() const { return m_proxy; }
    PeopleRepository *repository() const { return m_repo; }
    uint currentUid() const { return m_uid; }
    int importCount() const { return m_importCount; }
    short qrMode() const { return m_qrMode; }

    void refreshAttributes();
    void refreshAdmins();
    void updatePeopleCount();
    void hideColumns();
    // Makes the person's row current when the list shows it.
    void selectPerson(uint uid);
    QPixmap qrPixmap(const QString &text) const;
    // The QR card report loaded and answered by this form (null when the template is missing).
    RptEngine *prepareQRCards(bool single);

Q_SIGNALS:
    void changeLastCalc(LastCalcModes mode, uint id);
    void needCalculateAttendance();

public Q_SLOTS:
    void init();
    void on_butPridat_clicked();
    void on_butUpravit_clicked();
    void on_tableLudia_activated(const QModelIndex &index);
    void setCurrentUid(const QModelIndex &current);
    void on_tableLudia_doubleClicked(const QModelIndex &index);
    void restrictGUI();
    void on_tButimport_clicked();
    void on_tButExport_clicked();
    void doExportPeople();
    void doExportQRcodes();
    void on_butSaveQR_clicked();
    void on_butRegistrovat_clicked();
    void on_butDeleteCard_clicked();
    void resetFilter();
    void on_editSearch_textChanged(const QString &text);
    void refreshData();
    void on_cbActive_clicked(bool checked);
    void on_cbUnactive_clicked(bool checked);
    void on_cbDeleted_clicked(bool checked);
    void on_butGenerovat_clicked();
    void on_tButPrintQRCards_clicked();
    void rpt_setDSInfo(DataSetInfo &dsInfo);
    void rptQRCards_SetValue(int recNo, QString parName, QVariant &parVal, int page);
    void rptQRCards_SetImage(int recNo, QString parName, QImage &image, int page);
    void on_tButPrintQRCard_clicked();
    uint addPerson(const QVariantHash &personRec, bool updateDuplicate = false, bool *duplicateError = nullptr);
    bool addPersonIntoPam(uint pid);
    void convertPassowords();
    void getImportOks(int okCount);

protected:
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void arrangeGeneral();
    void showPhoto();
    bool canWrite() const;
    void printQRCards();
    int qrRow(int recNo) const;

    Ui::FormLudia *ui;
    bool m_inited = false;
    PeopleSqlModel *m_model = nullptr;
    PeopleProxyModel *m_proxy = nullptr;
    PeopleRepository *m_repo = nullptr;
    QREncoder *m_qr = nullptr;
    QSqlQueryModel *m_terms = nullptr;
    BranchesModel *m_branches = nullptr;
    ComboModelBranches *m_branchNames = nullptr;
    QStandardItemModel *m_attributes = nullptr;
    QStandardItemModel *m_admins = nullptr;
    QDataWidgetMapper *m_mapper = nullptr;
    uint m_uid = 0;
    uint m_activeCount = 0;
    uint m_offRegisterCount = 0;
    uint m_selectionTime = 0;
    QPixmap m_photo;
    QSize m_photoLabelMinimum;
    short m_qrMode = 0;
    bool m_exportXlsx = true;
    bool m_singleCard = false;
    int m_cardCount = 0;
    int m_importCount = 0;
};
