#pragma once

#include "rpprecord.h"

#include <QDialog>
#include <QModelIndex>

namespace Ui {
class FormReadPP;
}
class QSqlQueryModel;

// The post-processing rules of one interruption type with the details of the current rule.
class FormReadPP : public QDialog
{
    Q_OBJECT
public:
    explicit FormReadPP(QWidget *parent = nullptr);
    ~FormReadPP() override;

    void setIid(int iid);
    Ui::FormReadPP *form() const { return ui; }
    RPPRecord currentRule() const { return m_current; }
    // A rule was added, changed or deleted while the form was open.
    bool rulesChanged() const { return m_rulesChanged; }

public slots:
    void restrictGUI();
    void on_butAdd_clicked();
    void on_butEdit_clicked();
    void setCurrentRow(const QModelIndex &index);
    void refreshData();
    void on_tableRPP_doubleClicked(const QModelIndex &index);

private:
    void runDialog(const RPPRecord &rule);

    Ui::FormReadPP *ui;
    QSqlQueryModel *m_model;
    quint32 m_iid = 0;
    RPPRecord m_current;
    QPersistentModelIndex m_lastIndex;
    int m_lastRow = -1;
    bool m_rulesChanged = false;
};

// Condition and accept texts shared by the rules form and dialog.
namespace ReadPPTexts {
QString condTypeName(int type);
QString condTypeDescription(int type);
} // namespace ReadPPTexts
