#include "dialogsumrepmn.h"
#include "ui_dialogsumrepmn.h"

#include "closurestates.h"
#include "globalsettings.h"
#include "uiservices.h"

#include <QDir>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QStandardItemModel>

namespace {

// At most this many types can be chosen.
constexpr int MaxChosen = 17;

} // namespace

DialogSumRepMN::DialogSumRepMN(QWidget *parent)
    : QDialog(parent), ui(new Ui::DialogSumRepMN), intersAllModel(new QSqlQueryModel(this)),
      intersSelModel(new QStandardItemModel(this))
{
    ui->setupUi(this);
    connect(ui->butCancel, &QPushButton::clicked, this, &QDialog::reject);
    ui->tableAll->setModel(intersAllModel);
    ui->tableSel->setModel(intersSelModel);
    ui->butBack->setEnabled(false);
    ui->butFwd->setEnabled(false);
    sumRepSettings = GlobalSettings::variableGetMultiple(QStringLiteral("sumRepMN"));
    chosenInters = sumRepSettings.value(QStringLiteral("sumRepMNinters")).toString();
    refreshIntersTab();
    if (sumRepSettings.value(QStringLiteral("sumRepMNbyBranches"), true).toBool())
        ui->rbBranches->setChecked(true);
    if (sumRepSettings.value(QStringLiteral("sumRepMNFormatDec"), false).toBool())
        ui->rbFormatDec->setChecked(true);
    if (sumRepSettings.value(QStringLiteral("sumRepMNbyMasterGroup"), false).toBool())
        ui->rbMasterGroup->setChecked(true);
    ui->editSavePath->setText(sumRepSettings.value(QStringLiteral("sumRepMNsavePath")).toString());
    ui->spinPlugTPP->setValue(sumRepSettings.value(QStringLiteral("sumRepMNidPlugTPP"), 1).toInt());
    ui->spinPlugDPC->setValue(sumRepSettings.value(QStringLiteral("sumRepMNidPlugDPC"), 2).toInt());
    ui->spinIntDPC->setValue(sumRepSettings.value(QStringLiteral("sumRepMNintDPC"), 26).toInt());
    ui->spinIntDBS->setValue(sumRepSettings.value(QStringLiteral("sumRepMNintDBS"), 27).toInt());
    ui->spinIntDVP->setValue(sumRepSettings.value(QStringLiteral("sumRepMNintDVP"), 28).toInt());
    // Only an administrator with full access in the normal mode stores settings.
    ui->butSave->setEnabled(ClosureStates::mayWrite());
}

DialogSumRepMN::~DialogSumRepMN()
{
    delete ui;
}

void DialogSumRepMN::refreshIntersTab()
{
    const QStringList parts = chosenInters.split(QLatin1Char(','));
    QStringList marks;
    for (int i = 0; i < parts.size(); ++i)
        marks << QStringLiteral("?");
    QSqlQuery q;
    q.prepare(QStringLiteral("SELECT shortcut, name FROM inters WHERE shortcut NOT IN (%1)").arg(marks.join(QLatin1Char(','))));
    for (const QString &p : parts)
        q.addBindValue(p);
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
        for (const QString &p : parts)
            intersSelModel->appendRow(new QStandardItem(p));
        intersSelModel->setHorizontalHeaderLabels({tr("Skratka")});
    }
}

void DialogSumRepMN::on_butFwd_clicked()
{
    const QModelIndexList rows = ui->tableAll->selectionModel()->selectedRows();
    if (intersSelModel->rowCount() < MaxChosen && !rows.isEmpty()) {
        if (!chosenInters.isEmpty())
            chosenInters += QLatin1Char(',');
        chosenInters += intersAllModel->index(rows.first().row(), 0).data().toString();
        refreshIntersTab();
    }
    ui->butFwd->setEnabled(false);
}

void DialogSumRepMN::on_butBack_clicked()
{
    const QModelIndexList rows = ui->tableSel->selectionModel()->selectedRows();
    qDebug("selected ::: %d %d", int(rows.size()), intersSelModel->rowCount());
    if (!rows.isEmpty()) {
        QStringList parts = chosenInters.split(QLatin1Char(','));
        const int r = rows.first().row();
        if (r >= 0 && r < parts.size())
            parts.removeAt(r);
        chosenInters = parts.join(QLatin1Char(','));
        refreshIntersTab();
    }
    ui->butBack->setEnabled(false);
}

void DialogSumRepMN::on_tableAll_clicked(const QModelIndex &)
{
    if (ui->tableAll->selectionModel()->hasSelection())
        ui->butFwd->setEnabled(true);
}

void DialogSumRepMN::on_tableAll_doubleClicked(const QModelIndex &)
{
    on_butFwd_clicked();
}

void DialogSumRepMN::on_tableSel_clicked(const QModelIndex &)
{
    if (ui->tableSel->selectionModel()->hasSelection())
        ui->butBack->setEnabled(true);
}

void DialogSumRepMN::on_tableSel_doubleClicked(const QModelIndex &)
{
    on_butBack_clicked();
}

void DialogSumRepMN::on_butSavePath_clicked()
{
    const QString dir = UiServices::instance()->getExistingDirectory(this, QString(), QString());
    ui->editSavePath->setText(dir.isEmpty() ? QString() : QDir(dir).absolutePath());
}

void DialogSumRepMN::on_butSave_clicked()
{
    if (!ClosureStates::mayWrite())
        return;
    sumRepSettings.insert(QStringLiteral("sumRepMNinters"), chosenInters);
    sumRepSettings.insert(QStringLiteral("sumRepMNsavePath"), ui->editSavePath->text());
    sumRepSettings.insert(QStringLiteral("sumRepMNbyBranches"), ui->rbBranches->isChecked());
    sumRepSettings.insert(QStringLiteral("sumRepMNFormatDec"), ui->rbFormatDec->isChecked());
    sumRepSettings.insert(QStringLiteral("sumRepMNbyMasterGroup"), ui->rbMasterGroup->isChecked());
    sumRepSettings.insert(QStringLiteral("sumRepMNidPlugTPP"), ui->spinPlugTPP->value());
    sumRepSettings.insert(QStringLiteral("sumRepMNidPlugDPC"), ui->spinPlugDPC->value());
    sumRepSettings.insert(QStringLiteral("sumRepMNintDPC"), ui->spinIntDPC->value());
    sumRepSettings.insert(QStringLiteral("sumRepMNintDBS"), ui->spinIntDBS->value());
    sumRepSettings.insert(QStringLiteral("sumRepMNintDVP"), ui->spinIntDVP->value());
    GlobalSettings::variableSetMultiple(sumRepSettings);
    reject();
}
