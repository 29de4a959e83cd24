#pragma once

#include "rpprecord.h"

#include <QDialog>

namespace Ui {
class DialogReadPP;
}
class IReadPPRepository;
class ComboModelInters;

// Adds, edits or deletes one post-processing rule.
class DialogReadPP : public QDialog
{
    Q_OBJECT
public:
    DialogReadPP(IReadPPRepository *repository, QWidget *parent = nullptr);
    ~DialogReadPP() override;

    RPPRecord rule;

    void initGUI();
    void recordToGUI();
    void guiToRecord();
    Ui::DialogReadPP *form() const { return ui; }

public slots:
    void restrictGUI();
    void on_butSave_clicked();
    void on_butDel_clicked();
    void on_comboCondType_currentIndexChanged(int index);

private:
    Ui::DialogReadPP *ui;
    IReadPPRepository *m_repo;
    ComboModelInters *m_inters;
};
