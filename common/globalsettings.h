#pragma once

#include <QMap>
#include <QObject>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>

// The desktop program's store of the settings in `vars`: static operations over one
// process-wide connection handle (the application's default connection until another is set).
// Same statements and results as TarvoDbSettings; reads and deletes log nothing.
// Main thread only.
class GlobalSettings : public QObject
{
    Q_OBJECT
public:
    explicit GlobalSettings(QObject *parent = nullptr) : QObject(parent) {}

    static QSqlDatabase database();
    static void setDatabase(const QSqlDatabase &db);

    static bool openDatabase();
    static void closeDatabase();

    static QVariant variableGet(const QString &key, const QVariant &defaultValue = QVariant());
    static bool variableSet(const QString &key, const QVariant &value);
    static bool variableDel(const QString &key, bool prefix = false);
    static bool variableSetMultiple(const QMap<QString, QVariant> &values);
    static QMap<QString, QVariant> variableGetMultiple(const QStringList &keys);
    static QMap<QString, QVariant> variableGetMultiple(const QString &prefix);
};
