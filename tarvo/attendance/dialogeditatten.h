#pragma once

#include <QDateTime>
#include <QDialog>
#include <QMap>
#include <QVariant>

class ComboModelInters;
class QAbstractItemModel;
class QStandardItemModel;

namespace Ui {
class DialogEditAtten;
}

// One entered time of the multi-day entry dialog.
struct EditAttenItem
{
    QDateTime day;
    bool entry = false;
    QVariant value;
};

// "Vytvoriť príchody a odchody": missing entry and leave times of a month's days, with one
// interruption type for all of them.
class DialogEditAtten : public QDialog
{
    Q_OBJECT
public:
    DialogEditAtten(QAbstractItemModel *attenModel, QWidget *parent = nullptr);
    ~DialogEditAtten() override;

    void setOnlyRequest(bool only) { m_onlyRequest = only; }
    quint16 iid() const { return m_iid; }
    bool aliasWork() const { return m_aliasWork; }
    QList<EditAttenItem> items() const { return m_items.values(); }
    QStandardItemModel *editModel() const { return m_model; }
    Ui::DialogEditAtten *form() const { return ui; }

public Q_SLOTS:
    void on_butSave_clicked();
    void init();
    void attenDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight, const QVector<int> &roles);
    void attenDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight);
    void on_comboInter_currentIndexChanged(int index);

private:
    Ui::DialogEditAtten *ui;
    QAbstractItemModel *m_attenModel;
    QStandardItemModel *m_model = nullptr;
    QMap<int, EditAttenItem> m_items;
    ComboModelInters *m_inters = nullptr;
    quint16 m_iid = 0;
    bool m_aliasWork = false;
    bool m_onlyRequest = false;
    bool m_initDone = false;
};
