#pragma once

#include "funds/fundsrecords.h"

#include <QDialog>

namespace Ui { class DialogFund; }
class ComboModelInters;

// Adds or edits one fund definition; can also delete the fund with all its data.
class DialogFund : public QDialog
{
    Q_OBJECT
public:
    explicit DialogFund(QWidget *parent = nullptr);
    ~DialogFund() override;

    FundRecord fund;
    // Shows `fund`.
    void initGUI();

signals:
    void needDeleteFund(uint fid);

public slots:
    void fundDeleteDone(uint fid, bool deleted);
    void on_butOK_clicked();
    void on_butDelete_clicked();

private:
    Ui::DialogFund *ui;
    ComboModelInters *m_inters;
};
