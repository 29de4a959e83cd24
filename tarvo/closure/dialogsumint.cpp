#include "dialogsumint.h"
#include "ui_dialogsumint.h"

#include "closurestates.h"
#include "globalsettings.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QStandardItemModel>

namespace {

// At most 17 chosen types: a move is taken while 16 or fewer are chosen.
constexpr int MaxChosenBeforeMove = 16;

} // namespace

DialogSumInt::DialogSumInt(QWidget *parent)
    : QDialog(parent), ui(new Ui::DialogSumInt), intersAllModel(new QSqlQueryModel(this)),
      intersSelModel(new QStandardItemModel(this))
{
    ui->setupUi(this);
    chosenInters = GlobalSettings::variableGet(QStringLiteral("SumIntInterrupts"), QString()).toString();
    ui->cbExpWorkTime->setChecked(GlobalSettings::variableGet(QStringLiteral("SumIntWorkTime"), false).toBool());
    ui->tableAll->setModel(intersAllModel);
    ui->tableSel->setModel(intersSelModel);
    refresh();
    ui->butBack->setEnabled(false);
    ui->butFwd->setEnabled(false);
    // Only an administrator with full access in the normal mode stores the settings.
    ui->btnSaveSumInt->setEnabled(ClosureStates::mayWrite());
}

DialogSumInt::~DialogSumInt()
{
    delete ui;
}

void DialogSumInt::refresh()
{
    const QStringList parts = chosenInters.split(QLatin1Char(','));
    QStringList marks;
    for (int i = 0; i < parts.size(); ++i)
        marks << QStringLiteral("?");
    QSqlQuery q;
    q.prepare(QStringLiteral("SELECT shortcut, name FROM inters WHERE shortcut NOT IN (%1)").arg(marks.join(QLatin1Char(','))));
    for (const QString &part : parts)
        q.addBindValue(part);
    if (!q.exec()) {
        qCritical("DialogSumInt::refresh() ERROR: %s", qPrintable(q.lastError().text()));
        intersAllModel->clear();
    } else {
        intersAllModel->setQuery(std::move(q));
        while (intersAllModel->canFetchMore())
            intersAllModel->fetchMore();
    }
    intersAllModel->setHeaderData(0, Qt::Horizontal, tr("Skratka"));
    intersAllModel->setHeaderData(1, Qt::Horizontal, tr("Názov"));
    intersSelModel->clear();
    if (!chosenInters.isEmpty()) {
        for (const QString &part : parts)
            intersSelModel->appendRow(new QStandardItem(part));
        intersSelModel->setHorizontalHeaderLabels({tr("Skratka")});
    }
}

void DialogSumInt::on_tableAll_clicked(const QModelIndex &)
{
    if (ui->tableAll->selectionModel()->hasSelection())
        ui->butFwd->setEnabled(true);
}

void DialogSumInt::on_tableSel_clicked(const QModelIndex &)
{
    if (ui->tableSel->selectionModel()->hasSelection())
        ui->butBack->setEnabled(true);
}

void DialogSumInt::on_butFwd_clicked()
{
    if (intersSelModel->rowCount() <= MaxChosenBeforeMove) {
        const QModelIndexList rows = ui->tableAll->selectionModel()->selectedRows();
        if (!rows.isEmpty()) {
            const QString shortcut = intersAllModel->record(rows.first().row()).value(QStringLiteral("shortcut")).toString();
            if (!chosenInters.isEmpty())
                chosenInters += QLatin1Char(',');
            chosenInters += shortcut;
            refresh();
        }
    }
    ui->butFwd->setEnabled(false);
}

void DialogSumInt::on_butBack_clicked()
{
    const QModelIndexList rows = ui->tableSel->selectionModel()->selectedRows();
    qDebug("selected ::: %d %d", int(rows.size()), intersSelModel->rowCount());
    if (!rows.isEmpty()) {
        QStringList parts = chosenInters.split(QLatin1Char(','));
        const int r = rows.first().row();
        if (r >= 0 && r < parts.size())
            parts.removeAt(r);
        chosenInters = parts.join(QLatin1Char(','));
        refresh();
    }
    ui->butBack->setEnabled(false);
}

void DialogSumInt::on_tableAll_doubleClicked(const QModelIndex &)
{
    on_butFwd_clicked();
}

void DialogSumInt::on_tableSel_doubleClicked(const QModelIndex &)
{
    on_butBack_clicked();
}

void DialogSumInt::on_btnSaveSumInt_clicked()
{
    if (ClosureStates::mayWrite()) {
        GlobalSettings::variableSet(QStringLiteral("SumIntInterrupts"), chosenInters);
        GlobalSettings::variableSet(QStringLiteral("SumIntWorkTime"), ui->cbExpWorkTime->isChecked());
    }
    reject();
}
