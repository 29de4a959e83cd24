#pragma once

#include "intersrepository.h"

#include <QDialog>
#include <QMap>
#include <QModelIndex>

namespace Ui {
class DialogPrerus;
}
class QStandardItemModel;

// Adds, copies or edits one interruption type with its terminal assignment.
class DialogPrerus : public QDialog
{
    Q_OBJECT
public:
    explicit DialogPrerus(QWidget *parent = nullptr);
    ~DialogPrerus() override;

    // iid -1: a new type; copy: a new type filled from iid. False (after an error box) when the
    // type cannot be read: the caller then shows no dialog.
    bool initGUI(int iid, bool copy);
    Ui::DialogPrerus *form() const { return ui; }
    // The proposed id of a new type: the highest below 1000 plus one, 1 past 999; 0 on an error.
    static int newInterId();
    // The type's post-processing rules were changed from this dialog (saved or not).
    bool rulesChanged() const { return m_rulesChanged; }

    // Opens the dialog on a stored type in edit mode; true when it stored a change. The day
    // dialog and the interruption-types screen use it.
    // Opened on type `iid` for editing, or null (told) when it cannot be loaded. Caller owns it.
    static DialogPrerus *forEditing(QWidget *parent, int iid);

    int currentIid = -1;
    QStandardItemModel *termModel = nullptr;
    QMap<uint, bool> termChecks;

public slots:
    void restrictGUI();

protected:
    void paintEvent(QPaintEvent *event) override;

private slots:
    void on_butUlozit_clicked();
    void on_listTerminaly_clicked(const QModelIndex &index);
    void on_butFarba_clicked();
    void on_butZmazat_clicked();
    void on_cbWend_clicked(bool checked);
    void on_cbNext_clicked(bool checked);
    void on_butRPP_clicked();
    void on_cbNext_toggled(bool checked);
    void on_cbRequest_toggled(bool checked);
    void on_cbVouchers_toggled(bool checked);

private:
    void loadTerminals(int iid);
    void updateColorLabel();
    InterTypeRecord collect() const;

    Ui::DialogPrerus *ui;
    IntersRepository m_repo;
    InterTypeRecord m_loaded;
    bool m_rulesChanged = false;
};
