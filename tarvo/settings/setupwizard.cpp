/*
 * Runs the wizard on the given page and reports whether it was accepted; the database is set
 * before the update page is prepared from it.
 */
#include "setupwizard.h"

#include "dialogwizard.h"

#include <QSqlQuery>

bool runSetupWizard(QWidget *parent, ushort page, const QString &iniPath, const QSqlDatabase &db,
                    const QString &minDbVersion, const std::function<void(const QString &)> &languageChanged)
{
    DialogWizard wizard(iniPath, parent);
    wizard.setDatabase(db, db.password());
    QObject::connect(&wizard, &DialogWizard::languageChanged, parent, languageChanged);
    if (page == DialogWizard::PageUpdate) {
        QSqlQuery q(db);
        // A failed query or a missing row leaves the version empty, and the wizard still opens.
        const QString current = q.exec(QStringLiteral("SELECT value FROM vars WHERE name = 'ver_db'")) && q.next()
                                    ? q.value(0).toString()
                                    : QString();
        wizard.setUpdateVersions(current, minDbVersion);
        wizard.showUpdatePage();
    }
    return wizard.exec(page) == QDialog::Accepted;
}
