#pragma once

#include <QDialog>
#include <QModelIndex>

namespace Ui {
class DialogPeopleFilter;
}
class PeopleProxyModel;
class QAbstractItemModel;

// "Vybrať zamestnanca": a searchable list over a people choice model; after an accepted run
// selectedRow is the chosen row of that model (-1 for none).
class DialogPeopleFilter : public QDialog
{
    Q_OBJECT
public:
    DialogPeopleFilter(QAbstractItemModel *model, QWidget *parent = nullptr);
    ~DialogPeopleFilter() override;

    Ui::DialogPeopleFilter *form() const { return ui; }
    PeopleProxyModel *proxy() const { return m_proxy; }
    int selectedRow = -1;

public slots:
    void setCurrentIndex(const QModelIndex &index);

private:
    Ui::DialogPeopleFilter *ui;
    PeopleProxyModel *m_proxy;
};
