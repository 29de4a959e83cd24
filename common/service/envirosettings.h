#pragma once

#include <QProcessEnvironment>
#include <QSettings>

// Settings whose values can also come from the environment: a value in the file wins; when the
// file lacks the key, the variable named after the full key ("/" -> "_", upper case, e.g.
// VIRTO_INTERVAL for Virto/interval) supplies it; the caller's default applies last.
class EnviroSettings : public QSettings
{
    Q_OBJECT
    Q_PROPERTY(QString prefix READ prefix WRITE setPrefix NOTIFY prefixChanged)
public:
    explicit EnviroSettings(QObject *parent = nullptr);
    EnviroSettings(Scope scope, const QString &organization, const QString &application = QString(),
                   QObject *parent = nullptr);
    EnviroSettings(const QString &fileName, Format format, QObject *parent = nullptr);
    EnviroSettings(const QString &organization, const QString &application = QString(),
                   QObject *parent = nullptr);

    QVariant value(const QString &key, const QVariant &defaultValue = QVariant()) const;
    QString environmentKey(const QString &key) const;

    QString prefix() const { return m_prefix; }
    void setPrefix(const QString &prefix);

    // A comma-separated setting: an unquoted "a,b" in an INI file reads back as a list, a quoted
    // one or an environment variable as text.
    static QStringList commaList(const QVariant &value);

signals:
    void prefixChanged();

private:
    QProcessEnvironment m_environment = QProcessEnvironment::systemEnvironment();
    QString m_prefix;
};
