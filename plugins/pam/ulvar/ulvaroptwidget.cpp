/*
 * Inserts a fixed list of department names into the default database on one button click and notes
 * in the options hash that this was done. setOptions decides from that note whether the button and
 * its label are visible, and showEvent decides from the user's rights whether the button can be
 * pressed. The click handler tests both conditions again before it writes. It stores the note in
 * the widget's own hash, not in the database, which is why the closing message asks the user to
 * confirm and save.
 */
#include "ulvaroptwidget.h"
#include "ui_ulvaroptwidget.h"

#include <QMessageBox>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QtDebug>

UlvarOptWidget::UlvarOptWidget(QWidget *parent) : PamOptionsWidget(parent), ui(new Ui::UlvarOptWidget)
{
    ui->setupUi(this);
}

UlvarOptWidget::~UlvarOptWidget()
{
    delete ui;
}

QStringList UlvarOptWidget::categories()
{
    // The trailing space serves the message alone: the click handler trims a name before binding
    // it, so the table receives "ŠS" and not "ŠS ".
    return {QStringLiteral("ŠS "),
            QStringLiteral("VS "),
            QStringLiteral("ZP "),
            QStringLiteral("poslanec/minister/úst. činiteľ "),
            QStringLiteral("sudca "),
            QStringLiteral("verejný ochr. práv a člen rady "),
            QStringLiteral("Dohody, zmluvy ")};
}

void UlvarOptWidget::setOptions(const QVariantHash &values)
{
    options = values;
    // A missing key reads as false, so options that were never saved show the button.
    const bool created = values.value(QStringLiteral("wasDepartsCreate")).toBool();
    ui->labelDepartsCreate->setVisible(!created);
    ui->butDepartsCreate->setVisible(!created);
}

void UlvarOptWidget::showEvent(QShowEvent *event)
{
    // The departments are shared data: only an administrator with full rights creates them.
    ui->butDepartsCreate->setEnabled(mayWriteShared);
    PamOptionsWidget::showEvent(event);
}

void UlvarOptWidget::on_butDepartsCreate_clicked()
{
    // Hiding the button is not relied on: a second pass through the loop would run the seven
    // inserts again.
    if (options.value(QStringLiteral("wasDepartsCreate")).toBool() || !mayWriteShared)
        return;
    qDebug() << "UlvarOptWidget::on_butDepartsCreate_clicked()";
    QSqlQuery q(QSqlDatabase::database());
    for (const QString &name : categories()) {
        q.prepare(QStringLiteral("INSERT INTO departs (name) VALUES(?)"));
        q.addBindValue(name.trimmed());
        if (!q.exec())
            qWarning().noquote() << "UlvarOptWidget::on_butDepartsCreate_clicked() ::: SQL ERROR :" << q.lastError().text();
    }
    options.insert(QStringLiteral("wasDepartsCreate"), true);
    ui->labelDepartsCreate->hide();
    ui->butDepartsCreate->hide();
    const QString title = tr("Vytvorenie Zaradení");
    const QString text = tr("Pripravené sú zaradenia:  \n%1 \n\nProsím kliknite na tlačidlo \"OK\", potom \"Uložiť\" a "
                            "následne prideľte zamestnancom vhodné Zaradenie.\n\nZamestnanci bez prideleného zaradenia "
                            "budú mať automaticky predpokladané zaradenie \"ZP\" (Zákonník práce)\n\nPríplatky sa "
                            "exportujú len pre Zaradenia: ŠS,VS,ZP a sudca (pravidlo Ulvar v zmysle dokumentácie). "
                            "\nOstatné Zaradenia sú pre budúce/iné použitie.")
                             .arg(categories().join(QStringLiteral(" | ")));
    // A callback set in showInformation takes the place of the message box.
    if (showInformation)
        showInformation(this, title, text);
    else
        QMessageBox::information(this, title, text);
}
