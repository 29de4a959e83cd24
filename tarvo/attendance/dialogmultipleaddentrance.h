#pragma once

#include <QDate>
#include <QDialog>

class ComboModelGroups;
class ComboModelInters;
class QSortFilterProxyModel;
class QSqlQueryModel;
class QStandardItemModel;

namespace Ui {
class DialogMultipleAddEntrance;
}

// One passage (type, direction, time of day) for many people on many days of one month. Writes
// only for the people the administrator may see and never into a locked day.
class DialogMultipleAddEntrance : public QDialog
{
    Q_OBJECT
    Q_PROPERTY(bool saved READ isSaved)
public:
    explicit DialogMultipleAddEntrance(QWidget *parent = nullptr);
    ~DialogMultipleAddEntrance() override;

    bool isSaved() const { return m_saved; }
    void setMonth(const QDate &month);
    void fillDays();
    Ui::DialogMultipleAddEntrance *form() const { return ui; }

public Q_SLOTS:
    void on_butSave_clicked();
    void on_butNextMonth_clicked();
    void on_butPrevMonth_clicked();
    void refreshPeople();
    void on_comboGroup_activated(int index);
    void checkSaveEnabled();

private:
    Ui::DialogMultipleAddEntrance *ui;
    QDate m_month;
    QStandardItemModel *m_days;
    ComboModelGroups *m_groups;
    ComboModelInters *m_inters;
    QSqlQueryModel *m_people;
    QSortFilterProxyModel *m_proxy;
    int m_gid = 0;
    bool m_saved = false;
};
