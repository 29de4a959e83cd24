/*
 * Adds environment variables to QSettings as a fallback, read from a snapshot taken when the
 * object is constructed. value() puts the open group before the key, environmentKey() adds the
 * prefix and forms the variable name, and the text found becomes the default of the ordinary
 * lookup. QSettings::value() is not virtual, so a call through a QSettings reference skips the
 * environment.
 */
#include "envirosettings.h"

#include <QDebug>

EnviroSettings::EnviroSettings(QObject *parent) : QSettings(parent) {}

EnviroSettings::EnviroSettings(Scope scope, const QString &organization,
                               const QString &application, QObject *parent)
    : QSettings(scope, organization, application, parent)
{
}

EnviroSettings::EnviroSettings(const QString &fileName, Format format, QObject *parent)
    : QSettings(fileName, format, parent)
{
}

EnviroSettings::EnviroSettings(const QString &organization, const QString &application,
                               QObject *parent)
    : QSettings(organization, application, parent)
{
}

QString EnviroSettings::environmentKey(const QString &key) const
{
    // With prefix "VIRTO", the key "db/host" becomes "VIRTO_DB_HOST".
    QString name = m_prefix.isEmpty() ? key : m_prefix + QLatin1Char('/') + key;
    name.replace(QLatin1Char('/'), QLatin1Char('_'));
    return name.toUpper();
}

QVariant EnviroSettings::value(const QString &key, const QVariant &defaultValue) const
{
    const QString group = QSettings::group();
    const QString fullKey = group.isEmpty() ? key : group + QLatin1Char('/') + key;
    const QString envKey = environmentKey(fullKey);
    qDebug("EnviroSettings::value() - key: '%s', environment key: %s", qPrintable(key),
           qPrintable(envKey));
    const QString fallback = m_environment.contains(envKey)
                                 ? m_environment.value(envKey)
                                 : (defaultValue.isValid() ? defaultValue.toString() : QString());
    // The fallback is always text, so a key found nowhere gives an empty string, not an invalid
    // QVariant.
    return QSettings::value(key, fallback);
}

void EnviroSettings::setPrefix(const QString &prefix)
{
    if (prefix == m_prefix)
        return;
    m_prefix = prefix;
    emit prefixChanged();
}

QStringList EnviroSettings::commaList(const QVariant &value)
{
    // A list is joined again so that both shapes take the same split; empty parts are dropped.
    const QString text = value.typeId() == QMetaType::QStringList
                             ? value.toStringList().join(QLatin1Char(','))
                             : value.toString();
    return text.trimmed().split(QLatin1Char(','), Qt::SkipEmptyParts);
}
