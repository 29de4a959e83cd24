#include "currentadmin.h"
#include "entrancesrepo.h"
#include "formdochpristupy.h"
#include "processglobals.h"
#include "ui_formdochpristupy.h"
#include "uiservices.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProgressDialog>
#include <QtDebug>

void FormDochPristupy::on_butImport_clicked()
{
    if (Tarvo::debugLevel())
        qDebug() << "FormDochPristupy::on_butImport_clicked()";
    ui->butImport->setEnabled(false);
    if (m_actImportText && m_actImportText->isChecked())
        importFromTxt();
    else
        importFromPictures();
    ui->butImport->setEnabled(true);
}

QStringList FormDochPristupy::runImport(const QStringList &items, bool files, int *imported, int *processed)
{
    QProgressDialog progress(tr("Importujem prístupy"), tr("prerušiť import"), 0, int(items.size()), this);
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(0);
    progress.show();
    QCoreApplication::processEvents();
    EntrancesRepo repo;
    repo.setAid(quint16(curAdmin.aid));
    repo.setAllowedPeople(curAdmin.peopleUids);
    QStringList failed;
    *imported = 0;
    *processed = int(items.size());
    for (int i = 0; i < items.size(); ++i) {
        progress.setValue(i);
        if (progress.wasCanceled()) {
            *processed = i;
            break;
        }
        const QString &item = items.at(i);
        if (Tarvo::debugLevel() > (files ? 1 : 0))
            qDebug().noquote() << (files ? "FILE:" : "Importing:") << item;
        // A record stored already with the same values changes no row and sets no error: no failure.
        const bool ok = (files ? repo.importFile(item) : repo.importText(item)) || repo.errorText().isEmpty();
        if (ok) {
            ++*imported;
        } else {
            failed << (files ? QFileInfo(item).fileName() : item);
            qWarning().noquote() << "IMPORT ERROR(s):\n" << repo.errorText();
        }
    }
    progress.setValue(int(items.size()));
    QCoreApplication::processEvents();
    progress.hide();
    return failed;
}

void FormDochPristupy::importFromPictures()
{
    if (Tarvo::debugLevel())
        qDebug() << "FormDochPristupy::importFromPictures()";
    const QString folder = UiServices::instance()->getExistingDirectory(
        this, tr("Vyberte adresár s fotkami pre import prístupov"), QDir::currentPath());
    if (folder.isEmpty())
        return;
    if (Tarvo::debugLevel())
        qDebug().noquote() << "PATH:" << folder;
    const QDir dir(folder);
    const QStringList names = dir.entryList({QStringLiteral("??????????????-????????-?-?-.jpg")}, QDir::Files,
                                            QDir::Name | QDir::IgnoreCase);
    if (names.isEmpty()) {
        UiServices::warning(this, tr("Import prístupov"),
                            tr("Adresár '%1' neobsahuje žiadne zálohy prerušení!\n(Názvy fotiek musia byť vo formáte "
                               "'RRRRMMDDHHMMSS-XXXXXXXX-Y-Z-.jpg')")
                                .arg(folder));
        return;
    }
    QStringList paths;
    for (const QString &n : names)
        paths << dir.filePath(n);
    int imported = 0, processed = 0;
    const QStringList failed = runImport(paths, true, &imported, &processed);
    if (failed.isEmpty())
        UiServices::information(this, tr("Import prístupov"),
                                tr("Všetky prístupy (%1) boli úspešne naimportované").arg(processed));
    else
        UiServices::warning(this, tr("Import prístupov"),
                            tr("Naiportovaných %1 z %2 prístupov.\n\nZoznam nenaimportovaných:\n%3")
                                .arg(imported)
                                .arg(processed)
                                .arg(failed.join(QLatin1Char('\n'))));
    if (failed.size() < processed)
        refreshData();
}

void FormDochPristupy::importFromTxt()
{
    if (Tarvo::debugLevel())
        qDebug() << "FormDochPristupy::importFromTxt()";
    const QString name = UiServices::instance()->getOpenFileName(
        this, tr("Otvoriť súbor pre import"), QDir::currentPath(),
        tr("Textové súbory (*.log *.txt);;Všetky súbory (*.*)"));
    if (name.isEmpty())
        return;
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        UiServices::critical(this, tr("Import prerušení"), tr("Súbor '%1' sa nepodarilo otvoriť!").arg(name));
        return;
    }
    QStringList lines;
    while (!file.atEnd()) {
        QByteArray raw = file.readLine();
        const int nul = raw.indexOf('\0');
        if (nul >= 0)
            raw.truncate(nul);
        const QString line = QString::fromUtf8(raw);
        if (line.count(QLatin1Char('-')) > 2)
            lines << line;
    }
    file.close();
    if (lines.isEmpty()) {
        UiServices::warning(this, tr("Import prístupov"),
                            tr("Súbor '%1' neobsahuje žiadne prístupy!\n(Data musia byť vo formáte "
                               "'RRRRMMDDHHMMSS-XXXXXXXX-Y-Z-')")
                                .arg(name));
        return;
    }
    int imported = 0, processed = 0;
    const QStringList failed = runImport(lines, false, &imported, &processed);
    if (failed.isEmpty()) {
        UiServices::information(this, tr("Import prístupov"),
                                tr("Všetky prístupy (%1) boli úspešne naimportované").arg(processed));
    } else if (UiServices::askYesNo(this, tr("Import prístupov"),
                                    tr("Naiportovaných %1 z %2 prístupov.\n\nZobraziť zoznam nenaimportovaných?")
                                        .arg(imported)
                                        .arg(processed),
                                    QMessageBox::NoButton, QMessageBox::Warning)) {
        UiServices::instance()->getMultiLineText(this, tr("Import prístupov"), tr("Nenaimportované záznamy:"), failed.join(QString()));
    }
    if (failed.size() < processed)
        refreshData();
}
