// Employee workbook export and import of the employees screen.
#include "formludia.h"
#include "ui_formludia.h"

#include "currentadmin.h"
#include "dialogimportpeople.h"
#include "globaldefaults.h"
#include "globalsettings.h"
#include "peopleimporter.h"
#include "peoplerepository.h"
#include "peoplesqlmodel.h"
#include "peopleworkbook.h"
#include "processglobals.h"
#include "programstate.h"
#include "uiservices.h"

#include <QDir>
#include <QApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardItemModel>
#include <QtDebug>

using namespace PeopleWorkbook;

namespace {

QHash<uint, QString> names(const QString &sql)
{
    QHash<uint, QString> out;
    QSqlQuery q;
    if (!q.exec(sql)) {
        qWarning().noquote() << "FormLudia::doExportPeople() :: SQL EROOR: " << q.lastError().text();
        return out;
    }
    while (q.next())
        out.insert(q.value(0).toUInt(), q.value(1).toString());
    return out;
}

} // namespace

void FormLudia::on_tButExport_clicked()
{
    if (ui->actPeopleList->isChecked())
        doExportPeople();
    else
        doExportQRcodes();
}

void FormLudia::doExportPeople()
{
    if (Tarvo::debugLevel())
        qDebug("FormLudia::doExportPeople()");
    const QString suggested = QStringLiteral("ZoznamZamestnancov_%1.%2")
                                  .arg(QDateTime::currentDateTime().toString(QStringLiteral("MMyyyy")),
                                       m_exportXlsx ? QStringLiteral("xlsx") : QStringLiteral("xls"));
    const bool cardDec = GlobalSettings::variableGet(QStringLiteral("impPeopleCardDec"), false).toBool();
    const QString file = UiServices::instance()->getSaveFileName(this, tr("Súbor XLS pre export"), suggested,
                                                                 tr("Súbory Excel 97-2003 (*.xls *.xlsx)"));
    if (file.isEmpty())
        return;
    const QHash<uint, QString> branches = names(QStringLiteral("SELECT bid, name FROM branches"));
    const QHash<uint, QString> departs = names(QStringLiteral("SELECT did, name FROM departs"));
    const QString groupJoin = GlobalSettings::variableGet(QStringLiteral("groupsPlanEnabled")).toBool()
        ? QStringLiteral("LEFT JOIN groups_month gm ON gm.uid = p.uid AND gm.month =  monthFromTimestamp(UNIX_TIMESTAMP()) "
                         "LEFT JOIN groups g ON g.gid = gm.gid")
        : QStringLiteral("LEFT JOIN groups g USING(gid)");
    QStringList conditions;
    if (!m_model->lastActiveCondition().isEmpty())
        conditions << m_model->lastActiveCondition();
    if (curAdmin.aid > 1)
        conditions << QStringLiteral("(p.uid IN (SELECT uid FROM `admins_people` WHERE aid = %1))").arg(curAdmin.aid);
    const QString where = conditions.isEmpty() ? QString() : QStringLiteral("WHERE ") + conditions.join(QStringLiteral(" AND ")) + QLatin1Char(' ');
    const QString sql = QStringLiteral("SELECT pid, title, p.name, surname, title2, g.name, card, bid, did, pamId, phone, email, "
                                       "p.type, begin, end, pass, tom FROM people p %1  %2 ORDER BY pid").arg(groupJoin, where);
    qDebug().noquote() << "~~~~~ strQry:" << sql;
    qDebug().noquote() << "~~~~~ lastActiveCondition:" << m_model->lastActiveCondition();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QSqlQuery q;
    q.setForwardOnly(true);
    if (!q.exec(sql)) {
        QApplication::restoreOverrideCursor();
        qCritical().noquote() << "FormLudia::doExportpeople - SQl ERROR:" << q.lastError().text();
        UiServices::critical(this, tr("Export zamestnancov"), tr("Zlyhalo načítanie dát z databázy!\n\nSQL chyba: %1").arg(q.lastError().text()));
        return;
    }
    QList<ExportRow> rows;
    while (q.next()) {
        ExportRow r;
        r.pid = q.value(0).toUInt();
        r.title = q.value(1).toString();
        r.name = q.value(2).toString();
        r.surname = q.value(3).toString();
        r.title2 = q.value(4).toString();
        r.group = q.value(5).toString();
        r.card = q.value(6).toString();
        r.branch = branches.value(q.value(7).toUInt());
        r.depart = departs.value(q.value(8).toUInt());
        r.pamId = q.value(9).toString();
        r.phone = q.value(10).toString();
        r.email = q.value(11).toString();
        r.type = q.value(12).toInt();
        r.begin = q.value(13).toUInt();
        r.end = q.value(14).toUInt();
        r.tom = q.value(16).toInt();
        rows << r;
    }
    QString error;
    const bool ok = PeopleWorkbook::write(file, m_exportXlsx, rows, cardDec, &error);
    QApplication::restoreOverrideCursor();
    if (!ok) {
        UiServices::critical(this, tr("Tarvo - Export Zamestnanci"), tr("Export sa nepodarilo uložiť do súboru!"));
        UiServices::critical(this, tr("Tarvo - Export zamestnancov"), tr("Export zamestnancov zlyhal!"));
        return;
    }
    qDebug().noquote() << "Export úspešný, počet exportovaných záznamov: " << rows.size();
    UiServices::information(this, tr("Tarvo - Export Zamestnanci"),
                            tr("Export prebehol úspešne. \n Počet zapísaných záznamov: %1").arg(rows.size()) + u'\n' + QDir::toNativeSeparators(file));
}

void FormLudia::on_tButimport_clicked()
{
    if (!canWrite())
        return;
    const QString title = tr("Tarvo - Import zamestnancov");
    const bool cardDec = GlobalSettings::variableGet(QStringLiteral("impPeopleCardDec"), false).toBool();
    const QString file = UiServices::instance()->getOpenFileName(this, tr("Súbor XLS/XLSX pre import"), QString(),
                                                                 tr("Súbory Excel XLS(*.xls *.xlsx)"));
    if (file.isEmpty())
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QCoreApplication::processEvents();
    const Lookups lookups = loadLookups(m_repo->maxPid());
    ImportResult read;
    QString found, expected;
    const ReadStatus status = PeopleWorkbook::read(file, lookups, cardDec, &read, &found, &expected);
    QApplication::restoreOverrideCursor();
    if (status == ReadCannotLoad) {
        UiServices::critical(this, title, tr("XLS súbor pre import sa nepodarilo načítať!"));
        return;
    }
    if (status == ReadBadHeader) {
        UiServices::warning(this, tr("Import zamestnancov"),
                            tr("Importovaný súbor nemá správny formát. \nNezhodný stĺpec: %1 (očakáva sa: %2)").arg(found, expected));
        return;
    }
    // One personal number for two rows would write one person twice.
    if (!read.repeatedIds.isEmpty()) {
        UiServices::critical(this, title, tr("ID %1 sa v importnom súbore opakuje, import nebol vykonaný.")
                                              .arg(read.repeatedIds.join(QStringLiteral(", "))));
        return;
    }
    if (!read.existingIds.isEmpty()) {
        if (read.existingIds.size() == 1)
            UiServices::warning(this, tr("Import existujúceho zamestnanca!"),
                                tr("Zamestnanec s ID: %1 v dochádzke už existuje, jeho údaje budú prepísané. \nV importnej "
                                   "tabuľke bude toto ID zvýraznené (žltou).\n\nAk nechcete prepísať údaje s existujúcim ID, "
                                   "zrušte import a upravte importný súbor.").arg(read.existingIds.first()));
        else
            UiServices::warning(this, tr("Import existujúcich zamestnancov!"),
                                tr("Zamestnanci s ID: %1 v dochádzke už existujú, ich údaje budú prepísané. \nV importnej "
                                   "tabuľke budú tieto ID zvýraznené (žltou).\n\nAk nechcete prepísať údaje s existujúcim ID, "
                                   "zrušte import a upravte importný súbor.").arg(read.existingIds.join(QStringLiteral(", "))));
    }
    auto *model = new QStandardItemModel(0, ColumnCount, this);
    const QList<int> editable = {ColPamId, ColTitle, ColName, ColSurname, ColTitle2, ColCard, ColPhone, ColEmail, ColPassword, ColMeal};
    for (const ImportRow &r : read.rows) {
        QList<QStandardItem *> items;
        for (int c = 0; c < ColumnCount; ++c) {
            auto *item = new QStandardItem(r.cells.value(c));
            item->setEditable(editable.contains(c));
            if (c == ColId && r.existing)
                item->setBackground(QColor(Qt::yellow));
            items << item;
        }
        model->appendRow(items);
    }
    QSqlQuery query;
    auto *dlg = new DialogImportPeople(model, read.newGroups, lookups.groups, read.newBranches, lookups.branches,
                                       read.newDeparts, lookups.departs, employmentTypeNames(), read.statusText(), &query,
                                       read.existingRows, this);
    connect(dlg, &DialogImportPeople::sendSuccess, this, &FormLudia::getImportOks);
    dlg->setWindowFlag(Qt::Window);
    m_importCount = 0;
    const int result = dlg->exec();
    dlg->deleteLater();
    if (result != QDialog::Accepted) {
        model->deleteLater();
        return;
    }
    updatePeopleCount();
    refreshData();
    const int readRows = model->rowCount();
    model->deleteLater();
    if (m_importCount > 0) {
        QString report;
        if (!read.automaticIds.isEmpty() || read.skipped > 0)
            report = QStringLiteral("Report:\n");
        if (!read.automaticIds.isEmpty())
            report += tr("Automatické ID (%1): %2").arg(read.automaticIds.size()).arg(read.automaticIds.join(QStringLiteral(", ")))
                + QLatin1Char('\n');
        loadAdminPeopleIds();
        m_model->setAdminId(curAdmin.aid);
        updatePeopleCount();
        refreshData();
        emit needCalculateAttendance();
        if (m_importCount == readRows)
            UiServices::information(this, title, tr("Import prebehol úspešne. \nPočet importovaných zamestnancov: %1 \n\n%2")
                                                     .arg(m_importCount).arg(report));
        else
            UiServices::information(this, title, tr("Import prebehol čiastočne. \nPočet importovaných záznamov: %1 z %2 načítaných \n\n%3")
                                                     .arg(m_importCount).arg(readRows).arg(report));
    } else {
        qWarning().noquote() << "FormLudia::on_tButimport_clicked() ::: Import neúspešný! :::" << query.lastError().text();
        UiServices::critical(this, title, tr("Import zamestnancov zlyhal! \nPočet načítaných záznamov: %1").arg(readRows));
    }
}
