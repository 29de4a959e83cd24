/*
 * Base for work on HTTP requests that carries a database handle, a manager pointer and a debug
 * level, set from outside, and offers helpers for reason phrases and URL-safe Base64. The
 * destructor closes the database connection, but only when the worker is marked as the one that
 * opened it.
 */
#include "httppluginworker.h"

#include "urlsafe.h"

#include <QDebug>
#include <QHash>

HttpPluginWorker::HttpPluginWorker(QObject *parent) : QObject(parent) {}

HttpPluginWorker::~HttpPluginWorker()
{
    closeAndRemoveDB();
}

void HttpPluginWorker::setDatabase(const QSqlDatabase &database)
{
    // Copies the handle, not the connection: the worker and the caller go on sharing the same one.
    db = database;
}

void HttpPluginWorker::setDatabaseManager(DBManager *manager)
{
    dbManager = manager;
}

void HttpPluginWorker::setDebugLevel(quint8 level)
{
    debugLevel = level;
}

void HttpPluginWorker::closeAndRemoveDB()
{
    qDebug("HttpPluginWorker::closeAndRemoveDB(%s)", qPrintable(db.connectionName()));
    // A connection opened elsewhere may still be in use there, so it is left open. Clearing the
    // flag makes a second call, such as the destructor's after an explicit one, do nothing.
    if (dbOpenedHere && db.isValid() && db.isOpen()) {
        db.close();
        dbOpenedHere = false;
    }
}

QString HttpPluginWorker::httpReasonPhrase(quint16 code)
{
    // Built once, at the first call, and only read afterwards.
    static const QHash<quint16, const char *> phrases = {
        {100, "Continue"}, {101, "Switching Protocols"}, {102, "Processing"},
        {200, "OK"}, {201, "Created"}, {202, "Accepted"},
        {203, "Non-authoritative Information"}, {204, "No Content"}, {205, "Reset Content"},
        {206, "Partial Content"}, {207, "Multi-Status"}, {208, "Already Reported"},
        {226, "IM Used"},
        {300, "Multiple Choices"}, {301, "Moved Permanently"}, {302, "Found"},
        {303, "See Other"}, {304, "Not Modified"}, {305, "Use Proxy"},
        {307, "Temporary Redirect"}, {308, "Permanent Redirect"},
        {400, "Bad Request"}, {401, "Unauthorized"}, {402, "Payment Required"},
        {403, "Forbidden"}, {404, "Not Found"}, {405, "Method Not Allowed"},
        {406, "Not Acceptable"}, {407, "Proxy Authentication Required"},
        {408, "Request Timeout"}, {409, "Conflict"}, {410, "Gone"}, {411, "Length Required"},
        {412, "Precondition Failed"}, {413, "Payload Too Large"},
        {414, "Request-URI Too Long"}, {415, "Unsupported Media Type"},
        {416, "Requested Range Not Satisfiable"}, {417, "Expectation Failed"},
        {418, "I'm a teapot"}, {421, "Misdirected Request"}, {422, "Unprocessable Entity"},
        {423, "Locked"}, {424, "Failed Dependency"}, {426, "Upgrade Required"},
        {428, "Precondition Required"}, {429, "Too Many Requests"},
        {431, "Request Header Fields Too Large"}, {444, "Connection Closed Without Response"},
        {451, "Unavailable For Legal Reasons"}, {499, "Client Closed Request"},
        {500, "Internal Server Error"}, {501, "Not Implemented"}, {502, "Bad Gateway"},
        {503, "Service Unavailable"}, {504, "Gateway Timeout"},
        {505, "HTTP Version Not Supported"}, {506, "Variant Also Negotiates"},
        {507, "Insufficient Storage"}, {508, "Loop Detected"}, {510, "Not Extended"},
        {511, "Network Authentication Required"}, {599, "Network Connect Timeout Error"},
    };
    const auto it = phrases.constFind(code);
    if (it != phrases.constEnd())
        return QString::fromLatin1(it.value());
    // Codes missing from the table get the name of their class: 299 gives "Success" and 420
    // "Client Error". The ranges start at 101, 201 and so on because the round hundreds are in the
    // table. Anything outside them, such as 99 or 600, is "Unknown".
    if (code >= 101 && code <= 199)
        return QStringLiteral("Information");
    if (code >= 201 && code <= 299)
        return QStringLiteral("Success");
    if (code >= 301 && code <= 399)
        return QStringLiteral("Redirect");
    if (code >= 401 && code <= 499)
        return QStringLiteral("Client Error");
    if (code >= 501 && code <= 599)
        return QStringLiteral("Server Error");
    return QStringLiteral("Unknown");
}

QByteArray HttpPluginWorker::toUrlSafeBase64(const QByteArray &data)
{
    // The leading :: picks the free function; without it the method would call itself without end.
    return ::toUrlSafeBase64(data);
}

QByteArray HttpPluginWorker::fromUrlSafeBase64(const QByteArray &data)
{
    // The :: is needed here for the same reason as in toUrlSafeBase64().
    return ::fromUrlSafeBase64(data);
}
