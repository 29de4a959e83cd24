#pragma once

#include "funds/fundsrecords.h"

#include <QDialog>
#include <QList>
#include <QModelIndex>

namespace Ui {
class DialogFundMove;
}
class ComboModelPeople;
class FundsModel;
class PeopleSelectProxyModel;
class QDoubleValidator;
class QSqlQueryModel;

// A manual fund move for one person, for several people, or an existing move to edit or view.
// It only reads and converts: the caller stores `moveRec` or `moves`.
class DialogFundMove : public QDialog
{
    Q_OBJECT
public:
    explicit DialogFundMove(QWidget *parent = nullptr);
    ~DialogFundMove() override;
    // Once, after the caller has set moveRec, before exec().
    void initGUI(bool several);

    FundMoveRecord moveRec;
    QList<FundMoveRecord> moves;

public Q_SLOTS:
    void on_butOK_clicked();
    void on_comboFund_currentIndexChanged(int index);
    void setEditValue();
    void setRecordValue();
    void refreshFreeAndUsedPeople();
    void setCurFreeUid(const QModelIndex &index);
    void setCurUsedUid(const QModelIndex &index);
    void on_butAddAllPeople_clicked();
    void on_butAddPeople_clicked();
    void on_butDelPeople_clicked();
    void on_butDelAllPeople_clicked();
    void on_editValue_textEdited(const QString &text);
    void updateButtonsEnabled();
    void on_tableFreePeople_doubleClicked(const QModelIndex &index);
    void on_tableUsedPeople_doubleClicked(const QModelIndex &index);
    void on_butPersonFilter_clicked();

private:
    void setSelected(const QList<quint32> &uids);

    Ui::DialogFundMove *ui;
    bool m_several = false;
    quint8 m_unit = 0;
    QList<quint32> m_selectedUids;
    quint32 m_curFreeUid = 0;
    quint32 m_curUsedUid = 0;
    ComboModelPeople *m_personModel = nullptr;
    FundsModel *m_fundModel = nullptr;
    QSqlQueryModel *m_peopleModel = nullptr;
    PeopleSelectProxyModel *m_freeProxy = nullptr;
    PeopleSelectProxyModel *m_usedProxy = nullptr;
    QDoubleValidator *m_validator = nullptr;
};
