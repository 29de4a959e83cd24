#include "reportdialogkit.h"

#include "closurestates.h"
#include "currentadmin.h"
#include "texthelpers.h"
#include "uiservices.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLocale>
#include <QSet>
#include <QSortFilterProxyModel>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QStandardItemModel>
#include <QTableView>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("ReportDialogs", text);
}

} // namespace

ReportPeopleList::ReportPeopleList(QTableView *table, QObject *parent)
    : QObject(parent), model(new QSqlQueryModel(this)), proxy(new QSortFilterProxyModel(this)), m_table(table)
{
    proxy->setSourceModel(model);
    proxy->setSortCaseSensitivity(Qt::CaseInsensitive);
    proxy->setSortLocaleAware(true);
    table->setModel(proxy);
    table->sortByColumn(1, Qt::AscendingOrder);
}

void ReportPeopleList::setQuery(const QString &sql, const QVariantList &binds, const char *errorLabel)
{
    QSqlQuery q;
    q.prepare(sql);
    for (const QVariant &b : binds)
        q.addBindValue(b);
    if (!q.exec()) {
        qCritical("%s %s", errorLabel, qPrintable(q.lastError().text()));
        model->clear();
        return;
    }
    model->setQuery(std::move(q));
    while (model->canFetchMore())
        model->fetchMore();
    m_table->resizeColumnsToContents();
}

void ReportPeopleList::setHeaders(const QList<QPair<int, QString>> &headers, const QList<int> &hidden)
{
    for (const auto &h : headers)
        model->setHeaderData(h.first, Qt::Horizontal, h.second);
    for (int c : hidden)
        m_table->hideColumn(c);
}

QList<int> ReportPeopleList::selectedRows() const
{
    QList<int> rows;
    if (!m_table->selectionModel())
        return rows;
    for (const QModelIndex &i : m_table->selectionModel()->selectedRows(0))
        rows << i.row();
    return rows;
}

QVariant ReportPeopleList::value(int row, int column) const
{
    return proxy->index(row, column).data(Qt::EditRole);
}

QString ReportDialogs::visibleIds(QVariantList &binds)
{
    const QList<uint> ids = numericIds(curAdmin.peopleUids.trimmed());
    for (uint id : ids)
        binds << id;
    return idPlaceholders(ids.size());
}

bool ReportDialogs::mayWriteSettings()
{
    return ClosureStates::mayWrite();
}

bool ReportDialogs::seesEveryone()
{
    const QList<uint> ids = numericIds(curAdmin.peopleUids);
    const QSet<uint> visible(ids.cbegin(), ids.cend());
    QSqlQuery q;
    if (!q.exec(QStringLiteral("SELECT uid FROM people WHERE status = 1 AND name != '<anonym>'")))
        return false;
    while (q.next())
        if (!visible.contains(q.value(0).toUInt()))
            return false;
    return true;
}

void ReportDialogs::fillDays(QStandardItemModel *model, const QDate &month)
{
    model->clear();
    const QDate first(month.year(), month.month(), 1);
    const QLocale locale = QLocale::system();
    for (int d = 0; d < first.daysInMonth(); ++d) {
        const QDate day = first.addDays(d);
        auto *item = new QStandardItem(QStringLiteral("%1. %2").arg(day.day()).arg(locale.dayName(day.dayOfWeek(), QLocale::LongFormat)));
        if (day.dayOfWeek() > 5)
            item->setBackground(QColor(QStringLiteral("#FFC")));
        model->appendRow(item);
    }
}

QList<int> ReportDialogs::selectedDayRows(const QAbstractItemView *view)
{
    QList<int> rows;
    if (view->selectionModel())
        for (const QModelIndex &i : view->selectionModel()->selectedRows(0))
            rows << i.row();
    return rows;
}

QString ReportDialogs::chooseFile(QWidget *parent, const QString &suggested, const QString &title, const QString &filter)
{
    const QString path = UiServices::instance()->getSaveFileName(parent, title, UiServices::startPath(suggested), filter);
    if (!path.isEmpty())
        UiServices::rememberFolder(path);
    return path;
}

QString ReportDialogs::chooseXls(QWidget *parent, const QString &suggested)
{
    return chooseFile(parent, suggested, tr("Exportovať zostavu do súboru XLS"), tr("XLS (*.xls *.xlsx);;Všetky súbory (*)"));
}

bool ReportDialogs::checkPath(QWidget *parent, const QString &title, const QString &path)
{
    if (!path.trimmed().isEmpty())
        return true;
    qCritical("%s", qPrintable(tr("Neplatné meno súboru!")));
    UiServices::critical(parent, title, tr("Neplatné meno súboru!"));
    return false;
}

void ReportDialogs::tellOutcome(QWidget *parent, const QString &title, const QString &successText,
                                const ReportKit::Result &result, const QString &fileName)
{
    if (result.saved) {
        UiServices::information(parent, title, successText);
        return;
    }
    qWarning("Report not written to %s: %s", qPrintable(fileName), qPrintable(result.error));
    UiServices::critical(parent, title,
                         tr("Zápis do súboru \"%1\" zlyhal! \nSkontrolujte, či súbor xls nie je používaný inou aplikáciou.")
                             .arg(fileName));
}

QString ReportDialogs::createdText(const QString &what)
{
    return tr("%1 bol vytvorený. ").arg(what);
}

bool ReportDialogs::nextMonthEnabled(const QDate &month)
{
    const QDate now = QDate::currentDate();
    return !(month.year() == now.year() && month.month() >= now.month());
}
