#pragma once

#include <QList>
#include <QSslCertificate>
#include <QString>

// The plug-in's group in the service's virto.ini.
namespace MailSettings {

QString iniPath();
// Certificates of the group's "caFile" (PEM), trusted beside the system's by both transports.
QList<QSslCertificate> caCertificates();

} // namespace MailSettings
