/*
 * Gives the report engine one way to read records, whether they come from a database query, from a
 * template element or from a plug-in library. The engine creates a source, fills it with loadXML,
 * opens the query where it is a database source, and then asks for the record count. Values are
 * read by field name and record number, so a source has to be loaded before it is asked for
 * either.
 */
#pragma once

#include <QDomElement>
#include <QImage>
#include <QLibrary>
#include <QObject>
#include <QPointer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>

// A record source declared in a template page.
class RptDsAbstract : public QObject
{
    Q_OBJECT
public:
    explicit RptDsAbstract(QObject *parent = nullptr)
        : QObject(parent)
    {
    }

    QString getName() const { return name; }

public slots:
    virtual int getRecordCount() { return recordCount; }
    virtual void loadXML(const QDomElement &e) = 0;
    virtual QString getValue(const QString &fieldName, int recNo) = 0;

public:
    QString name;
    int recordCount = 0;
    QStringList fieldNames;
    QList<QStringList> rows;
};

// Held by value in RptSql and handed out by connection() as a const reference, which is valid only
// as long as that source lives.
struct RptSqlConnection
{
    QString dsName;
    QString dbType;
    QString dbName;
    QString dbHost;
    QString dbUser;
    QString dbPassword;
    int dbPort = 0;
    QString dbConnectionName;
    QString sqlQuery;
    QString dbCoding;
    QString charsetCoding;
};

// A query on a database connection. The connection is the one the printing program names on the
// engine; the template's own connection settings and password are not used.
class RptSql : public RptDsAbstract
{
    Q_OBJECT
public:
    RptSql(const QString &connectionName, QObject *parent = nullptr);
    ~RptSql() override;

    void setConnection(const RptSqlConnection &connection);
    bool openQuery();
    QImage getImage(const QString &fieldName, int recNo);
    const RptSqlConnection &connection() const { return m_connection; }

public slots:
    void loadXML(const QDomElement &e) override;
    QString getValue(const QString &fieldName, int recNo) override;

private:
    RptSqlConnection m_connection;
    QString m_connectionName;
    QSqlQuery *m_query = nullptr;
};

class RptDsInline : public RptDsAbstract
{
    Q_OBJECT
public:
    using RptDsAbstract::RptDsAbstract;

public slots:
    void loadXML(const QDomElement &e) override;
    QString getValue(const QString &fieldName, int recNo) override;
};

// Records supplied by a library from the program's plug-in folder.
class RptDsPlugin : public RptDsAbstract
{
    Q_OBJECT
public:
    RptDsPlugin(const QString &pluginDirectory, QObject *parent = nullptr);
    ~RptDsPlugin() override;

    void setDataStr(const QString &data);
    void setDataFile(const QString &fileName);
    bool isLoaded() const { return m_handle != nullptr; }

public slots:
    // Replaces the base answer, so the count of a plug-in source need not be the stored
    // recordCount.
    int getRecordCount() override;
    void loadXML(const QDomElement &e) override;
    QString getValue(const QString &fieldName, int recNo) override;

private:
    QString m_pluginDirectory;
    QLibrary m_library;
    // A QPointer turns null by itself when its object is destroyed, so isLoaded() then answers
    // false instead of leaving a dangling pointer behind.
    QPointer<QObject> m_handle;
    QString m_data;
    QString m_dsAliasName;
};
