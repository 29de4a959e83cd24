/*
 * Implements three sources of report data: a query on a named database connection, rows written in
 * the template itself, and a library loaded at run time. Each is set up by loadXML() and then read
 * by field name and zero-based record number. The SQL source also needs openQuery() in between,
 * which runs the query and counts its records.
 */
#include "rptdatasource.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlRecord>

RptSql::RptSql(const QString &connectionName, QObject *parent)
    : RptDsAbstract(parent)
    , m_connectionName(connectionName)
{
}

RptSql::~RptSql()
{
    delete m_query;
}

void RptSql::loadXML(const QDomElement &e)
{
    RptSqlConnection c;
    c.dsName = e.attribute(QStringLiteral("name"));
    name = c.dsName;
    c.dbType = e.attribute(QStringLiteral("dbType"));
    c.dbName = e.attribute(QStringLiteral("dbName"));
    c.dbHost = e.attribute(QStringLiteral("dbHost"));
    c.dbUser = e.attribute(QStringLiteral("dbUser"));
    c.dbCoding = e.attribute(QStringLiteral("dbCoding"));
    c.charsetCoding = e.attribute(QStringLiteral("charsetCoding"));
    c.dbConnectionName = e.attribute(QStringLiteral("dbConnectionName"));
    c.dbPort = e.attribute(QStringLiteral("dbPort")).toInt();
    // text() also collects CDATA sections, so a query with "<" in it can be written in one.
    c.sqlQuery = e.text().trimmed();
    if (e.hasAttribute(QStringLiteral("dbPassword")))
        qWarning() << "RptSql::loadXML() the template's database password is ignored; data source" << name
                   << "uses the connection named by the program";
    setConnection(c);
}

void RptSql::setConnection(const RptSqlConnection &connection)
{
    m_connection = connection;
    // Cleared here so that the stored settings hold no password, whichever way they were set. Of
    // these settings openQuery() uses just the SQL text.
    m_connection.dbPassword.clear();
    setObjectName(connection.dsName);
    name = connection.dsName;
}

bool RptSql::openQuery()
{
    // The old result goes first, so a failed reopen leaves zero records instead of stale ones.
    delete m_query;
    m_query = nullptr;
    recordCount = 0;
    if (m_connectionName.isEmpty() || !QSqlDatabase::contains(m_connectionName)) {
        qDebug() << "Failed open DB" << "no database connection named for report data source" << name;
        return false;
    }
    // With false, database() does not open the connection by itself, so open() below is the call
    // that fails and its error reaches the log.
    QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
    if (!db.isOpen() && !db.open())
        qDebug() << "Failed open DB" << db.lastError().text();
    else
        qDebug() << "open DB";
    // Also reached after a failed open; exec() then fails on the closed database and the function
    // returns false.
    m_query = new QSqlQuery(db);
    // The connection belongs to the program: its character set stays as the program set it.
    if (!m_query->exec(m_connection.sqlQuery)) {
        qDebug() << "RptSql::openQuery() SQL ERROR:" << m_query->lastError().text();
        return false;
    }
    // Counts by moving to the last row, which also works with drivers that cannot report a result
    // size. at() is zero-based, so position 41 means 42 records.
    if (m_query->last())
        recordCount = m_query->at() + 1;
    else
        recordCount = 0;
    m_query->first();
    return true;
}

QString RptSql::getValue(const QString &fieldName, int recNo)
{
    if (!m_query || !m_query->isActive()) {
        qDebug() << "Query is not active";
        return QString();
    }
    if (recNo >= recordCount || recNo < 0) {
        qDebug() << "recNo more than recordCount";
        return QString();
    }
    // Each call positions the query itself, so records can be asked for in any order.
    m_query->seek(recNo);
    const int col = m_query->record().indexOf(fieldName);
    // An unknown field name has index -1 and gives an empty string.
    return col < 0 ? QString() : m_query->value(col).toString();
}

QImage RptSql::getImage(const QString &fieldName, int recNo)
{
    if (!m_query || !m_query->isActive()) {
        qDebug() << "Query is not active";
        return QImage();
    }
    if (recNo >= getRecordCount() || recNo < 0) {
        qDebug() << "recNo more than recordCount";
        return QImage();
    }
    m_query->seek(recNo);
    const int col = m_query->record().indexOf(fieldName);
    if (col < 0)
        return QImage();
    // The column has to hold an encoded image such as PNG bytes. fromData() detects the format and
    // returns a null image when it cannot.
    return QImage::fromData(m_query->value(col).toByteArray());
}

void RptDsInline::loadXML(const QDomElement &e)
{
    name = e.attribute(QStringLiteral("name"));
    // Taken from the attribute and not counted from the Row elements, so getValue() checks against
    // rows itself.
    recordCount = e.attribute(QStringLiteral("rowCount")).toInt();
    const QString delimiter = e.attribute(QStringLiteral("delimiter"));
    auto split = [&](const QString &text) {
        // Without a delimiter the whole text is one field. Empty parts are kept so that later
        // columns stay in place: "a;;c" split at ";" gives three parts.
        return delimiter.isEmpty() ? QStringList{text} : text.split(delimiter, Qt::KeepEmptyParts, Qt::CaseSensitive);
    };
    // The first child element supplies the field names. When it is a Row, the loop below stores it
    // as rows[0] too, which is why getValue() adds one to recNo.
    fieldNames = split(e.firstChildElement().attribute(QStringLiteral("value")));
    rows.clear();
    for (QDomElement r = e.firstChildElement(QStringLiteral("Row")); !r.isNull();
         r = r.nextSiblingElement(QStringLiteral("Row")))
        rows.append(split(r.attribute(QStringLiteral("value"))));
}

QString RptDsInline::getValue(const QString &fieldName, int recNo)
{
    const int col = fieldNames.indexOf(fieldName);
    // With four rows, the names and three records, recNo 2 is the last one accepted.
    if (col < 0 || recNo < 0 || recNo + 1 >= rows.size())
        return QString();
    const QStringList &row = rows.at(recNo + 1);
    // A row shorter than the name list gives an empty string for its missing columns.
    return col < row.size() ? row.at(col) : QString();
}

RptDsPlugin::RptDsPlugin(const QString &pluginDirectory, QObject *parent)
    : RptDsAbstract(parent)
    , m_pluginDirectory(pluginDirectory)
{
}

RptDsPlugin::~RptDsPlugin()
{
    // m_handle runs code from this library, so it must not be used after the unload.
    if (m_library.isLoaded())
        m_library.unload();
}

void RptDsPlugin::loadXML(const QDomElement &e)
{
    const QString plugin = e.attribute(QStringLiteral("plugin"));
    const QString fileName = e.attribute(QStringLiteral("fileName"));
    name = e.attribute(QStringLiteral("name"));
    m_dsAliasName = e.attribute(QStringLiteral("dsAliasName"));
    recordCount = 0;
    const QDomElement data = e.firstChildElement(QStringLiteral("Data"));
    // Data is taken just from a CDATA section that is the first child; otherwise m_data stays as
    // it was.
    if (!data.isNull() && data.firstChild().isCDATASection())
        m_data = data.firstChild().toCDATASection().data();

    // Only a bare library name is accepted, looked up in the program's own plug-in folder.
    const QString bare = QFileInfo(plugin).fileName();
    // fileName() drops any folder part, so "sub/x" differs from its bare form "x" and is refused.
    // The backslash has its own test because it is not a path separator on every platform, and the
    // leading dot rules out "..". Without a plug-in folder no name is accepted.
    if (plugin.isEmpty() || bare != plugin || plugin.contains(QLatin1Char('\\')) || plugin.startsWith(QLatin1Char('.'))
        || m_pluginDirectory.isEmpty()) {
        qDebug() << "RptDsPlugin::loadXML() refused library name" << plugin;
        qDebug() << "Loading failed!";
        return;
    }
    m_library.setFileName(QDir(m_pluginDirectory).filePath(bare));
    using GetHandle = QObject *(*)();
    // resolve() looks for the plain symbol name, so the library has to export getHandle with C
    // linkage. A failed load or lookup leaves the pointer null.
    auto getHandle = m_library.load() ? reinterpret_cast<GetHandle>(m_library.resolve("getHandle")) : nullptr;
    if (!getHandle) {
        qDebug() << "Loading failed!" << m_library.errorString();
        return;
    }
    // The object is known just as a QObject, so its methods are called by name and have to be
    // slots or invokable there.
    m_handle = getHandle();
    if (!m_handle) {
        qDebug() << "Loading failed!";
        return;
    }
    // Data from the template wins over a file name, and either is handed over before the plug-in's
    // own loadXML runs.
    if (!m_data.isEmpty())
        setDataStr(m_data);
    else if (!fileName.isEmpty())
        setDataFile(fileName);
    // Passes the whole template document as text, not just this element.
    QMetaObject::invokeMethod(m_handle, "loadXML", Qt::DirectConnection,
                              Q_ARG(QString, e.ownerDocument().toString(1)));
}

void RptDsPlugin::setDataStr(const QString &data)
{
    if (m_handle)
        QMetaObject::invokeMethod(m_handle, "setDataStr", Qt::DirectConnection, Q_ARG(QString, data));
}

void RptDsPlugin::setDataFile(const QString &fileName)
{
    if (m_handle)
        QMetaObject::invokeMethod(m_handle, "setDataFile", Qt::DirectConnection, Q_ARG(QString, fileName));
}

int RptDsPlugin::getRecordCount()
{
    // Without a plug-in object the count is the 0 that loadXML() stored.
    if (!m_handle)
        return recordCount;
    int count = 0;
    // count stays 0 when the plug-in has no method with this name and signature.
    QMetaObject::invokeMethod(m_handle, "getRecordCount", Qt::DirectConnection, Q_RETURN_ARG(int, count),
                              Q_ARG(QString, m_dsAliasName));
    recordCount = count;
    return count;
}

QString RptDsPlugin::getValue(const QString &fieldName, int recNo)
{
    if (!m_handle)
        return QString();
    QString value;
    // recNo is passed on as given, and value stays empty if no matching method is found.
    QMetaObject::invokeMethod(m_handle, "getValue", Qt::DirectConnection, Q_RETURN_ARG(QString, value),
                              Q_ARG(QString, fieldName), Q_ARG(int, recNo));
    return value;
}
