#pragma once

#include <QDialog>
#include <QStringList>

class PresentPeopleModel;
class PresentPeopleProxyModel;
class QItemSelection;
class TreeGroupsModel;

namespace Ui {
class FormPresenceDetail;
}

// The advanced presence view: present or absent people, by a choice of groups, optionally with
// people outside their employment; printed, saved as PDF or exported.
class FormPresenceDetail : public QDialog
{
    Q_OBJECT
public:
    explicit FormPresenceDetail(QWidget *parent = nullptr);
    ~FormPresenceDetail() override;

    void init();
    // The number of employed people, printed as the list's total.
    void setPresenceValue(quint32 value) { m_presenceValue = value; }

    Ui::FormPresenceDetail *form() const { return ui; }
    PresentPeopleModel *presentModel() const { return m_model; }
    PresentPeopleProxyModel *presentProxy() const { return m_proxy; }
    TreeGroupsModel *groupsModel() const { return tgModel; }
    QStringList groupIds() const { return m_groupIds; }
    QString groupCaption() const { return m_groupCaption; }

public slots:
    void grpsSelectionChanged(const QItemSelection &selected, const QItemSelection &deselected);
    void on_butResetFilter_clicked();
    void comboPresenceIndexChanged(int index);
    void on_tbutPrint_clicked();
    void on_cbShowUnactive_clicked(bool checked);

private:
    void refreshView();
    void updateResetButton();

    Ui::FormPresenceDetail *ui;
    TreeGroupsModel *tgModel = nullptr;
    PresentPeopleModel *m_model = nullptr;
    PresentPeopleProxyModel *m_proxy = nullptr;
    QStringList m_groupIds;
    quint32 m_presenceValue = 0;
    QString m_groupCaption;
};
