#pragma once

#include <QDialog>
#include <QItemSelection>
#include <QStringList>

namespace Ui {
class DialogImportPeople;
class DialogImpPeopleLastWarning;
}
class QSqlQuery;
class QStandardItemModel;

// The last confirmation before existing people are overwritten: the word "IMPORT".
class DialogImpPeopleLastWarning : public QDialog
{
    Q_OBJECT
public:
    explicit DialogImpPeopleLastWarning(QWidget *parent = nullptr);
    ~DialogImpPeopleLastWarning() override;
    Ui::DialogImpPeopleLastWarning *form() const { return ui; }

private Q_SLOTS:
    void on_editImport_textChanged(const QString &text);

private:
    Ui::DialogImpPeopleLastWarning *ui;
};

// The import preview: corrections, values for selected rows, then the write.
class DialogImportPeople : public QDialog
{
    Q_OBJECT
public:
    DialogImportPeople(QStandardItemModel *model, QStringList newGroups, QStringList groups, QStringList newBranches,
                       QStringList branches, QStringList newDeparts, QStringList departs, QStringList typeNames,
                       const QString &status, QSqlQuery *query, const QList<int> &existingRows, QWidget *parent = nullptr);
    ~DialogImportPeople() override;
    Ui::DialogImportPeople *form() const { return ui; }

    static QColor changedColor() { return QColor(209, 107, 4); }

Q_SIGNALS:
    void sendSuccess(int count);

private Q_SLOTS:
    void on_butImport_clicked();
    // The captions and the model on the table, and its selection connected.
    void refresh();
    void on_butDateBegin_clicked();
    void on_butDateEnd_clicked();
    void on_butSetGroup_clicked();
    void on_butSetBranch_clicked();
    void on_butSetDepart_clicked();
    void on_cbNeurcito_toggled(bool checked);
    void on_tableViewSelection(const QItemSelection &selected, const QItemSelection &deselected);
    void on_butSetTypPP_clicked();
    void on_tbOK_clicked();
    void dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight, const QVector<int> &roles = QVector<int>());
    void on_butSetTypMeal_clicked();

private:
    void setSelected(int column, const QString &value);
    QList<QPushButton *> applyButtons() const;

    Ui::DialogImportPeople *ui;
    QStandardItemModel *m_model;
    QStringList m_newGroups, m_newBranches, m_newDeparts;
    // The caller's: new names and look-ups run on it.
    QSqlQuery *m_query;
    QList<int> m_existingRows;
};
