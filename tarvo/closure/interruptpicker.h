#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class QAbstractButton;
class QSqlQueryModel;
class QStandardItemModel;
class QTableView;

// Moves interruption shortcuts between the table of the types not chosen and the ordered table
// of the chosen ones. The choice is the shortcuts joined by commas, at most `MaxChosen` of them;
// a click on a row turns its arrow on, the arrow or a double-click moves the row.
class InterruptPicker : public QObject
{
    Q_OBJECT

public:
    static constexpr int MaxChosen = 17;

    InterruptPicker(QTableView *all, QTableView *chosenTable, QAbstractButton *forward, QAbstractButton *back,
                    const QString &chosen, QObject *parent);

    QString chosen() const { return m_chosen; }

    // Fills `model` with the shortcut and name of every interruption type not in `chosen`
    // (by iid when `byIid`), under the headers "Skratka" and "Názov"; empty when the query fails.
    static void loadOthers(QSqlQueryModel *model, const QStringList &chosen, bool byIid = false,
                           const char *logContext = "InterruptPicker::loadOthers()");

public slots:
    void refresh();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fitColumns();

public slots:
    void moveForward();
    void moveBack();

private:
    QTableView *m_allTable;
    QTableView *m_chosenTable;
    QAbstractButton *m_forward;
    QAbstractButton *m_back;
    QSqlQueryModel *m_all;
    QStandardItemModel *m_sel;
    QString m_chosen;
};
