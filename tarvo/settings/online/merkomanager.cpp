/*
 * Gathers a diagnostic report (database rows or settings, administrator, versions, an optional log
 * and screenshot) as JSON and hands it to MerkoClient for upload. sendMerko() stores the request
 * and sets busy, doSendMerko() builds the document from the event loop, and merkoClientFinished()
 * ends the cycle when the client reports back. busy covers the whole span from request to transfer
 * result, and a failed build clears it early. Inputs such as uid, the month's limits and the
 * screenshot are members read during the build, so they must be in place before it runs.
 */
#include "merkomanager.h"

#include "componentversions.h"
#include "currentadmin.h"
#include "globalsettings.h"
#include "merkoclient.h"
#include "processglobals.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTimer>

namespace {

// Lines of the program's log begin with "yyMMdd-hhmmss "; a line without a time stamp belongs
// to the one before it.
QString linesFrom(const QString &content, qint64 since)
{
    // A start time of 0 or less means no limit, and the content is returned whole.
    if (since <= 0)
        return content;
    const QStringList lines = content.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        QDateTime t = QDateTime::fromString(lines.at(i).left(13), QStringLiteral("yyMMdd-hhmmss"));
        // A two-digit year is read as 19yy, so "240315-101500" gives 1924 and is moved to 2024.
        // Without this shift hardly any line would reach the limit.
        if (t.isValid() && t.date().year() < 2000)
            t = t.addYears(100);
        // The first line that is new enough ends the search, and everything after it is kept
        // unchecked, with lines that have no time stamp. This relies on the log being in time
        // order.
        if (t.isValid() && t.toSecsSinceEpoch() >= since)
            return lines.mid(i).join(QLatin1Char('\n'));
    }
    return QString();
}

} // namespace

// Turns a result into {"fields": [names], "data": [[values], ...]}, naming the columns once
// instead of in each row. With columns {"id"}, a result of id and name gives fields ["id"] and
// data [[1],[2]]. An empty list keeps all columns. The query is read to its end, and one that is
// not an active SELECT gives an empty object.
QJsonObject queryToJson(QSqlQuery &query, const QStringList &columns)
{
    if (!query.isActive() || !query.isSelect())
        return QJsonObject();
    const QSqlRecord record = query.record();
    QList<int> indexes;
    QJsonArray fields;
    for (int i = 0; i < record.count(); ++i) {
        if (!columns.isEmpty() && !columns.contains(record.fieldName(i)))
            continue;
        // Indexes and names are collected together, so position n in a row belongs to field n. The
        // order is that of the query, not of the columns argument.
        indexes << i;
        fields.append(record.fieldName(i));
    }
    QJsonArray data;
    while (query.next()) {
        QJsonArray row;
        for (int i : qAsConst(indexes))
            row.append(QJsonValue::fromVariant(query.value(i)));
        data.append(row);
    }
    return QJsonObject{{QStringLiteral("fields"), fields}, {QStringLiteral("data"), data}};
}

// The client gets no parent, so the destructor has to delete it. The debug level is copied once
// here, and later changes do not reach the client.
MerkoManager::MerkoManager(QObject *parent) : QObject(parent), m_client(new MerkoClient)
{
    connect(m_client, &MerkoClient::merkoObjectSent, this, &MerkoManager::merkoClientFinished);
    m_client->debugLevel = quint8(Tarvo::debugLevel());
}

MerkoManager::~MerkoManager()
{
    delete m_client;
}

// Decides by the name alone, as a match anywhere in it and without regard to case: "smtpPassword"
// is held back, "dailyMax" passes. A new setting with a confidential value must contain one of
// these words to stay out of the report.
bool MerkoManager::isPublicSetting(const QString &name)
{
    static const QRegularExpression secret(QStringLiteral("pass|heslo|token|secret|key|pwd|auth|apikey"),
                                           QRegularExpression::CaseInsensitiveOption);
    return !secret.match(name).hasMatch();
}

// Adds one query result to db under the key `table`. Without a custom query the whole table is
// read; otherwise `table` is just the key and the values are bound to the placeholders in order. A
// result without rows still adds an entry, while a failed query leaves db unchanged and returns
// false.
bool MerkoManager::dbTableToJson(const QString &table, QJsonObject &db, const QString &customQuery,
                                 const QVariantList &values)
{
    QSqlQuery q;
    // A table name cannot be a bound value, so it is put into the text; it must come from the
    // code, not from input.
    q.prepare(customQuery.isEmpty() ? QStringLiteral("SELECT * FROM `%1`").arg(table) : customQuery);
    for (const QVariant &v : values)
        q.addBindValue(v);
    if (!q.exec()) {
        qCritical() << "MerkoManager::dbTableToJson(" << table << ") SQL ERROR:" << q.lastError().text();
        return false;
    }
    db.insert(table, queryToJson(q));
    return true;
}

void MerkoManager::sendMerko(const QString &email, const QString &text, const QVariantHash &options)
{
    // A request made while another is running is dropped without a signal, so callers have to look
    // at busy if they need to know.
    if (busy)
        return;
    busy = true;
    this->email = email;
    this->text = text;
    this->options = options;
    // The build starts from the event loop, so this method returns before buildStarted() is
    // emitted.
    QTimer::singleShot(0, this, &MerkoManager::doSendMerko);
}

// Collects one person's attendance for the period from firstMidnight to lastMidnight, with the
// tables needed to interpret it. The chain stops at the first failed query and returns an empty
// object. Success always leaves nine keys, even when tables have no rows, so the caller can take
// an empty result as failure.
QJsonObject MerkoManager::buildAttenMonthDB()
{
    QJsonObject db;
    const QVariantList person{uid};
    // The order matches the placeholders: person, first, last. BETWEEN includes both ends, so a
    // row dated exactly lastMidnight is part of the result.
    const QVariantList period{uid, firstMidnight, lastMidnight};
    const QDate first = QDateTime::fromSecsSinceEpoch(firstMidnight).date();
    // Month key as yyyymm: March 2024 gives 2024 * 100 + 3 = 202403. It comes from the first day
    // only, so the period should lie within one month.
    const int month = first.year() * 100 + first.month();
    bool ok = dbTableToJson(QStringLiteral("people"), db,
                            QStringLiteral("SELECT uid, pid, type, `begin`, `end`, gid, lastCalc, rsBegin, rsEnd, rsText, lct "
                                           "FROM people WHERE uid = ?"),
                            person)
        && dbTableToJson(QStringLiteral("atten"), db,
                         QStringLiteral("SELECT * FROM atten WHERE uid = ? AND `date` BETWEEN ? AND ? ORDER BY `date`"), period)
        && dbTableToJson(QStringLiteral("atten_data"), db,
                         QStringLiteral("SELECT * FROM atten_data WHERE uid = ? AND `from` BETWEEN ? AND ? ORDER BY `from`"), period)
        && dbTableToJson(QStringLiteral("atten_month"), db,
                         QStringLiteral("SELECT * FROM atten_month WHERE uid = ? AND month = ?"), {uid, month})
        && dbTableToJson(QStringLiteral("groups"), db,
                         QStringLiteral("SELECT g.* FROM `groups` g JOIN people p ON p.gid = g.gid WHERE p.uid = ?"), person)
        && dbTableToJson(QStringLiteral("holidays"), db,
                         QStringLiteral("SELECT * FROM holidays WHERE `date` BETWEEN ? AND ? ORDER BY `date`"),
                         {firstMidnight, lastMidnight})
        && dbTableToJson(QStringLiteral("inters"), db, QString())
        && dbTableToJson(QStringLiteral("inters_data"), db,
                         QStringLiteral("SELECT id, uid, iid, type, `date`, del FROM inters_data "
                                        "WHERE uid = ? AND `date` BETWEEN ? AND ? ORDER BY `date`"),
                         period)
        && dbTableToJson(QStringLiteral("rpp"), db, QString());
    return ok ? db : QJsonObject();
}

// Types 1 and 2 read the debug log, 3 and 4 every *.log file in the folder; the odd ones start at
// the program's start time, the even ones take the full content.
QString MerkoManager::logExcerpt(int logType) const
{
    const QString logs = Tarvo::dataDirectory() + QStringLiteral("/logs");
    QStringList files;
    if (logType == 3 || logType == 4) {
        const QStringList names = QDir(logs).entryList(QStringList{QStringLiteral("*.log")}, QDir::Files, QDir::Name);
        for (const QString &n : names)
            files << logs + QLatin1Char('/') + n;
    } else {
        files << logs + QStringLiteral("/tarvo-debug.log");
    }
    const qint64 since = (logType == 1 || logType == 3) ? programStartTime : 0;
    QString result;
    for (const QString &path : qAsConst(files)) {
        QFile f(path);
        // A file that cannot be opened is left out, and the rest of the excerpt is still built.
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QString part = linesFrom(QString::fromUtf8(f.readAll()), since);
        // Headings appear only when several files were listed. A file with nothing new enough
        // still gets its heading, with no lines below it.
        if (files.size() > 1)
            result += QStringLiteral("===== %1 =====\n").arg(QFileInfo(path).fileName());
        result += part;
    }
    return result;
}

// Builds and sends the report in one pass. Every path must end the busy state: the early returns
// clear it themselves, and after sendMerkoObject() that is left to merkoClientFinished().
void MerkoManager::doSendMerko()
{
    if (Tarvo::debugLevel())
        qDebug("MerkoManager::doSendMerko()");
    emit buildStarted();
    const QString type = options.value(QStringLiteral("type")).toString();
    QJsonObject document;
    QMap<QString, QVariant> settings;
    if (type == QLatin1String("attenmonth")) {
        const QJsonObject db = buildAttenMonthDB();
        if (Tarvo::debugLevel())
            qDebug("jsonDB builded");
        if (db.isEmpty()) {
            qWarning("jsonDB is empty!");
            // Cleared before the signal, so a directly connected slot may already start a new
            // request.
            busy = false;
            emit buildFinished(false);
            return;
        }
        document.insert(QStringLiteral("db"), db);
        // An attendance report sends this fixed choice of settings; the other types send the whole
        // vars table.
        settings = GlobalSettings::variableGetMultiple(QStringList{
            QStringLiteral("autoCreateBreak"), QStringLiteral("viewBreakInterval"), QStringLiteral("useFlexi4Shifts"),
            QStringLiteral("realOperation"), QStringLiteral("newPamExports"), QStringLiteral("groupsPlanEnabled"),
            QStringLiteral("pnInter"), QStringLiteral("freeRefDays"), QStringLiteral("overTimeLimit"), QStringLiteral("wta"),
            QStringLiteral("hidePseudoInters"), QStringLiteral("manualEntrance"), QStringLiteral("dailyMax"),
            QStringLiteral("advancedOvertime"), QStringLiteral("readinessPostProcess"), QStringLiteral("attenPlusMonths"),
            QStringLiteral("useInterColumnCount")});
        // Not read from the stored settings: a fixed mark added to attendance reports.
        settings.insert(QStringLiteral("Merko-previous-month-summary"), true);
    } else {
        QSqlQuery q;
        if (q.exec(QStringLiteral("SELECT name, value FROM vars")))
            while (q.next())
                settings.insert(q.value(0).toString(), q.value(1));
    }
    QJsonObject jsonSettings;
    // Both sources pass through this filter, so neither branch above may write into the document
    // directly.
    for (auto it = settings.cbegin(); it != settings.cend(); ++it)
        if (isPublicSetting(it.key()))
            jsonSettings.insert(it.key(), QJsonValue::fromVariant(it.value()));
    document.insert(QStringLiteral("admin"), QJsonObject{{QStringLiteral("aid"), qint64(curAdmin.aid)},
                                                         {QStringLiteral("login"), curAdmin.login},
                                                         {QStringLiteral("status"), int(curAdmin.status)},
                                                         {QStringLiteral("uids"), curAdmin.peopleUids}});
    document.insert(QStringLiteral("settings"), jsonSettings);
    const int logType = options.value(QStringLiteral("logType"), 0).toInt();
    // 0 leaves the log out, and a value outside 1 to 4 falls back to 2, the whole debug log; 7 and
    // -1 both end there.
    if (logType != 0)
        document.insert(QStringLiteral("log"), logExcerpt(logType >= 1 && logType <= 4 ? logType : 2));
    document.insert(QStringLiteral("tarvoVer"), programVersion);
    document.insert(QStringLiteral("dbVer"), dbVersion);
    const QStringList parts = installedVersionsList(false);
    document.insert(QStringLiteral("partsVersions"), QJsonArray::fromStringList(parts));
    document.insert(QStringLiteral("partsVersionsHtml"),
                    QStringLiteral("<p>%1</p>").arg(installedVersionsList(true).join(QStringLiteral("<br />"))));
    if (Tarvo::debugLevel())
        qDebug("jsonObj builded");
    // Without an address the key is missing, not empty; the form fields below follow the same
    // rule.
    if (!email.isEmpty())
        document.insert(QStringLiteral("email"), email);
    const QByteArray json = QJsonDocument(document).toJson(QJsonDocument::Compact);
    if (json.isEmpty()) {
        qWarning("jsonData is empty!");
        busy = false;
        emit buildFinished(false);
        return;
    }
    if (Tarvo::debugLevel() > 1)
        qDebug("MerkoManager - build Merko finished");
    // Reports the end of the build only. busy stays set, because the upload is still to come.
    emit buildFinished(true);

    // Short values sent beside the JSON document as separate fields; severity and module come from
    // the caller's options and are empty strings if not given.
    QVariantMap fields;
    fields.insert(QStringLiteral("severity"), options.value(QStringLiteral("severity")).toString());
    fields.insert(QStringLiteral("txt"), text);
    fields.insert(QStringLiteral("code"), qint64(curAdmin.aid));
    fields.insert(QStringLiteral("time"), qint64(QDateTime::currentSecsSinceEpoch()));
    fields.insert(QStringLiteral("admin"), QStringLiteral("[%1] %2").arg(curAdmin.aid).arg(curAdmin.login));
    fields.insert(QStringLiteral("dbVer"), dbVersion);
    fields.insert(QStringLiteral("module"), options.value(QStringLiteral("module")).toString());
    if (!email.isEmpty())
        fields.insert(QStringLiteral("email"), email);
    // The picture is encoded as PNG in memory and sent as Base64 text. If that fails, the report
    // goes out without it.
    if (!screenshot.isNull()) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        if (screenshot.toImage().save(&buffer, "PNG"))
            fields.insert(QStringLiteral("screenshot"), png.toBase64());
        else
            qWarning("MerkoManager: pixmap not saved to byte array!");
    }
    m_client->userAgent = QStringLiteral("Tarvo %1").arg(programVersion);
    // The report type doubles as the object name for the client, also for types that have no
    // branch of their own above.
    m_client->sendMerkoObject(type, fields, json);
}

void MerkoManager::merkoClientFinished(int status)
{
    if (Tarvo::debugLevel())
        qDebug("MerkoManager::merkoClientFinished(%d)", status);
    // busy is still set while this signal is delivered, so a sendMerko() called directly from a
    // connected slot is dropped; a follow-up request has to be made after this method returns.
    emit transferFinished(status);
    busy = false;
}
