#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class QAbstractButton;
class QSqlQueryModel;
class QStandardItemModel;
class QTableView;

// Moves interruption shortcuts between the table of the types not chosen and the ordered table
// of the chosen ones. The choice is the owning dialog's `chosenInters`: the shortcuts joined by
// commas, at most `MaxChosen` of them. The dialog's slots (named after the tables and arrow
// buttons) call the operations below: a click on a row turns its arrow on, the arrow or a
// double-click moves the row.
class InterruptPicker : public QObject
{
    Q_OBJECT

public:
    static constexpr int MaxChosen = 17;

    // `chosenInters` is the owner's choice, which the moves change; `logContext` names the
    // refresh in its error line.
    InterruptPicker(QTableView *all, QTableView *chosenTable, QAbstractButton *forward, QAbstractButton *back,
                    QString *chosenInters, const char *logContext, QObject *parent);

    QSqlQueryModel *allModel() const { return m_all; }
    QStandardItemModel *chosenModel() const { return m_sel; }

    // Fills `model` with the shortcut and name of every interruption type not in `chosen`
    // (by iid when `byIid`), under the headers "Skratka" and "Názov"; empty when the query fails.
    static void loadOthers(QSqlQueryModel *model, const QStringList &chosen, bool byIid = false,
                           const char *logContext = "InterruptPicker::loadOthers()");

public slots:
    void refresh();
    void moveForward();
    void moveBack();
    // A row of the table of the types not chosen (chosen ones) was clicked.
    void allClicked();
    void chosenClicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fitColumns();

    QTableView *m_allTable;
    QTableView *m_chosenTable;
    QAbstractButton *m_forward;
    QAbstractButton *m_back;
    QSqlQueryModel *m_all;
    QStandardItemModel *m_sel;
    QString *m_chosen;
    const char *m_logContext;
};
