#include "mailsettings.h"

#include "datadirhelper.h"
#include "mailnames.h"

#include <QSettings>
#include <QtDebug>

namespace MailSettings {

QString iniPath()
{
    const QString dir = DataDirHelper::currentDataDir().isEmpty() ? DataDirHelper::getDataDir(true)
                                                                  : DataDirHelper::currentDataDir();
    return dir + QStringLiteral("/virto.ini");
}

QList<QSslCertificate> caCertificates()
{
    QSettings ini(iniPath(), QSettings::IniFormat);
    const QString file = ini.value(QStringLiteral(MAIL_PLUGIN_NAME "/caFile")).toString();
    if (file.isEmpty())
        return {};
    const QList<QSslCertificate> certs = QSslCertificate::fromPath(file, QSsl::Pem);
    if (certs.isEmpty())
        qWarning("%s: no certificate in caFile '%s'", MAIL_PLUGIN_NAME, qPrintable(file));
    return certs;
}

} // namespace MailSettings
