/*
 * Keeps two tables in step with one comma-joined string of shortcuts owned by the caller. A move
 * edits only that string and then calls refresh(), which rebuilds both models from it, so the
 * order in the string is also the row order of the chosen table. A click on a selected row turns
 * its arrow button on, and the end of a move turns it off again.
 */
#include "interruptpicker.h"

#include <QAbstractButton>
#include <QEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QStandardItemModel>
#include <QTableView>
#include <QtDebug>

// The string behind chosenInters must outlive the picker, which keeps the pointer and writes
// through it. Both models are children of parent, not of the picker.
InterruptPicker::InterruptPicker(QTableView *all, QTableView *chosenTable, QAbstractButton *forward,
                                 QAbstractButton *back, QString *chosenInters, const char *logContext, QObject *parent)
    : QObject(parent), m_allTable(all), m_chosenTable(chosenTable), m_forward(forward), m_back(back),
      m_all(new QSqlQueryModel(parent)), m_sel(new QStandardItemModel(parent)), m_chosen(chosenInters), m_logContext(logContext)
{
    m_allTable->setModel(m_all);
    m_chosenTable->setModel(m_sel);
    m_allTable->installEventFilter(this);
    m_chosenTable->installEventFilter(this);
    refresh();
    m_back->setEnabled(false);
    m_forward->setEnabled(false);
}

void InterruptPicker::allClicked()
{
    if (m_allTable->selectionModel()->hasSelection())
        m_forward->setEnabled(true);
}

void InterruptPicker::chosenClicked()
{
    if (m_chosenTable->selectionModel()->hasSelection())
        m_back->setEnabled(true);
}

bool InterruptPicker::eventFilter(QObject *watched, QEvent *event)
{
    // The event is only observed here and still reaches the table.
    if ((watched == m_allTable || watched == m_chosenTable) && event->type() == QEvent::Show)
        fitColumns();
    return QObject::eventFilter(watched, event);
}

void InterruptPicker::loadOthers(QSqlQueryModel *model, const QStringList &chosen, bool byIid, const char *logContext)
{
    QStringList marks;
    for (int i = 0; i < chosen.size(); ++i)
        marks << QStringLiteral("?");
    QSqlQuery q;
    q.prepare(QStringLiteral("SELECT shortcut, name FROM inters WHERE shortcut NOT IN (%1)%2")
                  .arg(marks.join(QLatin1Char(',')), byIid ? QStringLiteral(" ORDER BY iid") : QString()));
    for (const QString &shortcut : chosen)
        q.addBindValue(shortcut);
    if (!q.exec()) {
        qCritical("%s ERROR: %s", logContext, qPrintable(q.lastError().text()));
        model->clear();
    } else {
        model->setQuery(std::move(q));
        // The model reads large results in batches; the loop brings in the remaining rows at once.
        while (model->canFetchMore())
            model->fetchMore();
    }
    // The headers follow the query because the model accepts them only for columns it already has.
    model->setHeaderData(0, Qt::Horizontal, tr("Skratka"));
    model->setHeaderData(1, Qt::Horizontal, tr("Názov"));
}

void InterruptPicker::refresh()
{
    const QStringList parts = m_chosen->split(QLatin1Char(','));
    loadOthers(m_all, parts, false, m_logContext);
    m_sel->clear();
    // Splitting an empty string still yields one empty part, which would appear as a blank row
    // without this check.
    if (!m_chosen->isEmpty()) {
        for (const QString &part : parts)
            m_sel->appendRow(new QStandardItem(part));
        m_sel->setHorizontalHeaderLabels({tr("Skratka")});
    }
    fitColumns();
}

// Every column as wide as its texts: a list wider than its table scrolls instead of cutting them.
void InterruptPicker::fitColumns()
{
    m_allTable->resizeColumnsToContents();
    m_chosenTable->resizeColumnsToContents();
}

void InterruptPicker::moveForward()
{
    const QModelIndexList rows = m_allTable->selectionModel()->selectedRows();
    // With MaxChosen rows already there the choice stays as it is. The shortcut must be read
    // before refresh() reloads the model it comes from.
    if (m_sel->rowCount() < MaxChosen && !rows.isEmpty()) {
        if (!m_chosen->isEmpty())
            *m_chosen += QLatin1Char(',');
        *m_chosen += m_all->index(rows.first().row(), 0).data().toString();
        refresh();
    }
    m_forward->setEnabled(false);
}

void InterruptPicker::moveBack()
{
    const QModelIndexList rows = m_chosenTable->selectionModel()->selectedRows();
    qDebug() << "selected :::" << rows.size() << m_sel->rowCount();
    if (!rows.isEmpty()) {
        QStringList parts = m_chosen->split(QLatin1Char(','));
        // The row number doubles as the position in the string: taking row 1 out of "A,B,C" leaves
        // "A,C".
        const int r = rows.first().row();
        if (r >= 0 && r < parts.size())
            parts.removeAt(r);
        *m_chosen = parts.join(QLatin1Char(','));
        refresh();
    }
    m_back->setEnabled(false);
}
