#include "merkomanager.h"

#include "logparser.h"

#include "componentversions.h"
#include "currentadmin.h"
#include "globalsettings.h"
#include "groupsplan.h"
#include "merkoclient.h"
#include "processglobals.h"

#include <QBuffer>
#include <QHash>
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

MerkoManager::MerkoManager(QObject *parent) : QObject(parent), m_client(new MerkoClient)
{
    connect(m_client, &MerkoClient::merkoObjectSent, this, &MerkoManager::merkoClientFinished);
    m_client->debugLevel = quint8(Tarvo::debugLevel());
}

MerkoManager::~MerkoManager()
{
    delete m_client;
}

bool MerkoManager::isPublicSetting(const QString &name)
{
    static const QRegularExpression secret(QStringLiteral("pass|heslo|token|secret|key|pwd|auth|apikey"),
                                           QRegularExpression::CaseInsensitiveOption);
    return !secret.match(name).hasMatch();
}

bool MerkoManager::dbTableToJson(const QString &table, QJsonObject &db, const QString &customQuery,
                                 const QVariantList &values)
{
    const QString sql = customQuery.isEmpty() ? QStringLiteral("SELECT * FROM `%1`").arg(table) : customQuery;
    if (Tarvo::debugLevel() >= 2)
        qDebug("MerkoManager::dbTableToJson(%s, customQuery: %s)", qPrintable(table), qPrintable(customQuery));
    QSqlQuery q;
    q.prepare(sql);
    for (const QVariant &v : values)
        q.addBindValue(v);
    if (!q.exec()) {
        qCritical("dbTableToJson: Query for '%s' not executed! SQL error: %s", qPrintable(table),
                  qPrintable(q.lastError().text()));
        return false;
    }
    db.insert(table, queryToJson(q));
    return true;
}

void MerkoManager::sendMerko(const QString &email, const QString &text, const QVariantHash &options)
{
    if (busy)
        return;
    busy = true;
    this->email = email;
    this->text = text;
    this->options = options;
    QTimer::singleShot(0, this, &MerkoManager::doSendMerko);
}

namespace {

// The columns of "atten" in the package, in this order.
const QStringList &attenColumns()
{
    static const QStringList columns = QStringLiteral(
        "id uid date month dom dow hid fond entry leave total work shift vouchers lunch diff saldo saldo_p saldo_c ok "
        "lock man created creator edited editor note freeDay inters night checked flags readBegin readEnd wore expFund "
        "bonus order wta acWta manOvertime overtimeNote").split(QLatin1Char(' '));
    return columns;
}

// The column list of a select; `replaced` maps a column to the expression that stands for it.
QString attenSelectList(const QHash<QString, QString> &replaced = {})
{
    QStringList list;
    for (const QString &column : attenColumns()) {
        const QString quoted = QLatin1Char('`') + column + QLatin1Char('`');
        list << (replaced.contains(column) ? replaced.value(column) + QStringLiteral(" AS ") + quoted : quoted);
    }
    return list.join(QStringLiteral(", "));
}

bool failed(QSqlQuery &q, const char *text)
{
    qCritical("%s", text);
    if (q.lastError().isValid())
        qCritical("%s", qPrintable(q.lastError().text()));
    return false;
}

} // namespace

QJsonObject MerkoManager::processAttenTable()
{
    if (Tarvo::debugLevel() > 1)
        qDebug("process 'atten'");
    const QDate day = QDateTime::fromSecsSinceEpoch(firstMidnight).date();
    const qint64 before = day.addDays(-1).startOfDay().toSecsSinceEpoch();
    const int month = day.year() * 100 + day.month();
    QVariantList sums{QVariant(), QVariant(), QVariant(), QVariant()};
    QSqlQuery q;
    q.prepare(QStringLiteral("SELECT SUM(saldo_p), SUM(saldo_c), SUM(wta), SUM(acWta) FROM atten WHERE uid = ? AND month < ?"));
    q.addBindValue(uid);
    q.addBindValue(month);
    if (q.exec() && q.next()) {
        for (int i = 0; i < 4; ++i)
            sums[i] = q.value(i);
    } else {
        qCritical("buildAttenMonthDB: Query for processAttenTable not executed!\nError: %s", qPrintable(q.lastError().text()));
    }
    // The summary row of the earlier months: the newest row before the period with their sums.
    const QString summary = attenSelectList({{QStringLiteral("saldo_p"), QStringLiteral("COALESCE(?, saldo_p)")},
                                             {QStringLiteral("saldo_c"), QStringLiteral("COALESCE(?, saldo_c)")},
                                             {QStringLiteral("ok"), QStringLiteral("1")},
                                             {QStringLiteral("man"), QStringLiteral("1")},
                                             {QStringLiteral("note"), QStringLiteral("'auto generated (Merko Manager)'")},
                                             {QStringLiteral("wta"), QStringLiteral("COALESCE(?, wta)")},
                                             {QStringLiteral("acWta"), QStringLiteral("COALESCE(?, acWta)")}});
    const QString rows = attenSelectList();
    q.prepare(QStringLiteral("(SELECT %1 FROM atten WHERE uid = ? AND `date` <= ? ORDER BY `date` DESC LIMIT 1) "
                             "UNION (SELECT %2 FROM atten WHERE uid = ? AND `date` > ? AND `date` <= ?) ORDER BY `date`")
                  .arg(summary, rows));
    for (const QVariant &v : qAsConst(sums))
        q.addBindValue(v);
    for (const QVariant &v : {QVariant(uid), QVariant(before), QVariant(uid), QVariant(before), QVariant(lastMidnight)})
        q.addBindValue(v);
    if (!q.exec()) {
        qCritical("buildAttenMonthDB: Query for 'atten' not executed!\nQuery: %s", qPrintable(q.lastQuery()));
        if (q.lastError().isValid())
            qCritical("%s", qPrintable(q.lastError().text()));
        return QJsonObject();
    }
    return queryToJson(q);
}

QJsonObject MerkoManager::buildAttenMonthDB()
{
    if (Tarvo::debugLevel())
        qDebug("MerkoManager::buildAttenMonthDB()");
    const bool verbose = Tarvo::debugLevel() > 1;
    QJsonObject db;
    const QDate first = QDateTime::fromSecsSinceEpoch(firstMidnight).date();
    const int month = first.year() * 100 + first.month();
    const QVariantList period{uid, firstMidnight, lastMidnight};

    const QString planning = GlobalSettings::variableGet(QStringLiteral("groupsPlanEnabled")).toString().trimmed();
    const bool groupsPlan = !planning.isEmpty() && planning != QLatin1String("0")
                            && planning.compare(QLatin1String("false"), Qt::CaseInsensitive) != 0;

    if (verbose)
        qDebug("process 'people'");
    // With group planning the month's planned group stands for the stored one.
    uint plannedGid = 0;
    if (groupsPlan) {
        GroupsPlanRepo plans;
        plannedGid = plans.getCurrentGid(uid, GroupsPlanRepo::monthFromTimestamp(firstMidnight), true);
    }
    QSqlQuery q;
    q.prepare(QStringLiteral("SELECT uid, pid, type, `begin`, `end`, %1 gid, lastCalc, rsBegin, rsEnd, rsText, lct "
                             "FROM people WHERE uid = ?")
                  .arg(plannedGid ? QStringLiteral("?") : QStringLiteral("gid")));
    if (plannedGid)
        q.addBindValue(plannedGid);
    q.addBindValue(uid);
    if (!q.exec())
        return failed(q, "buildAttenMonthDB: Query for 'people' not executed!"), QJsonObject();
    uint gid = plannedGid;
    if (q.next()) {
        gid = q.value(5).toUInt();
        if (verbose)
            qDebug() << "curGid:" << gid;
        q.seek(-1);
    }
    db.insert(QStringLiteral("people"), queryToJson(q));

    const QJsonObject atten = processAttenTable();
    if (atten.isEmpty())
        return QJsonObject();
    db.insert(QStringLiteral("atten"), atten);

    struct Step
    {
        const char *table;
        QString sql;
        QVariantList values;
    };
    const QList<Step> steps{
        {"atten_data", QStringLiteral("SELECT * FROM atten_data WHERE uid = ? AND `from` BETWEEN ? AND ? ORDER BY `from`"), period},
        {"atten_month", QStringLiteral("SELECT * FROM atten_month WHERE uid = ? AND month = ?"), {uid, month}},
        {"groups", QStringLiteral("SELECT * FROM `groups` WHERE gid = ?"), {gid}},
        {"holidays", QStringLiteral("SELECT * FROM holidays WHERE `date` BETWEEN ? AND ? ORDER BY `date`"),
         {firstMidnight, lastMidnight}},
        {"inters", QStringLiteral("SELECT * FROM inters"), {}},
    };
    for (const Step &step : steps) {
        if (verbose)
            qDebug("process '%s'", step.table);
        QSqlQuery s;
        s.prepare(step.sql);
        for (const QVariant &v : step.values)
            s.addBindValue(v);
        if (!s.exec())
            return failed(s, qPrintable(QStringLiteral("buildAttenMonthDB: Query for '%1' not executed!").arg(QLatin1String(step.table)))),
                   QJsonObject();
        db.insert(QLatin1String(step.table), queryToJson(s));
    }

    if (verbose)
        qDebug("process 'inters_data'");
    QSqlQuery last;
    last.prepare(QStringLiteral("SELECT d.id, d.uid, d.iid, d.type, d.`date`, d.del FROM inters_data d "
                                "JOIN inters i ON i.iid = d.iid WHERE d.uid = ? AND d.`date` < ? AND i.ignor = 0 "
                                "ORDER BY d.`date` DESC, d.id ASC LIMIT 1"));
    last.addBindValue(uid);
    last.addBindValue(firstMidnight);
    if (!last.exec())
        return failed(last, "buildAttenMonthDB: Query for 'inters_data' - last inter not executed!"), QJsonObject();
    QSqlQuery passages;
    passages.prepare(QStringLiteral("SELECT id, uid, iid, type, `date`, del FROM inters_data "
                                    "WHERE uid = ? AND `date` BETWEEN ? AND ? ORDER BY `date`"));
    for (const QVariant &v : period)
        passages.addBindValue(v);
    if (!passages.exec())
        return failed(passages, "buildAttenMonthDB: Query for 'inters_data' not executed!"), QJsonObject();
    QJsonObject intersData = queryToJson(passages);
    const QJsonArray before = queryToJson(last).value(QStringLiteral("data")).toArray();
    if (!before.isEmpty()) {
        QJsonArray data = before;
        for (const QJsonValue &row : intersData.value(QStringLiteral("data")).toArray())
            data.append(row);
        intersData.insert(QStringLiteral("data"), data);
    }
    db.insert(QStringLiteral("inters_data"), intersData);

    const bool ok =
        dbTableToJson(QStringLiteral("plan"), db,
                      QStringLiteral("SELECT * FROM plan WHERE uid = ? AND `day` BETWEEN ? AND ? ORDER BY `day`"), period)
        && dbTableToJson(QStringLiteral("shifts"), db, QStringLiteral("SELECT * FROM shifts WHERE gid = ? ORDER BY shift"), {gid})
        && dbTableToJson(QStringLiteral("rpp"), db, QString())
        && dbTableToJson(QStringLiteral("pamsettings"), db, QString());
    if (!ok)
        return QJsonObject();
    if (verbose)
        qDebug("buildAttenMonthDB - process for all tables done, returning object");
    return db;
}

QString MerkoManager::logExcerpt(int logType) const
{
    const QString logs = Tarvo::dataDirectory() + QStringLiteral("/logs");
    LogParser parser(logs + (logType == 3 || logType == 4 ? QStringLiteral("/*.log") : QStringLiteral("/tarvo-debug.log")));
    const bool fromStart = logType == 1 || logType == 3;
    return parser.parseFromTime(fromStart ? uint(programStartTime) : 0);
}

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
            busy = false;
            emit buildFinished(false);
            return;
        }
        document.insert(QStringLiteral("db"), db);
        settings = GlobalSettings::variableGetMultiple(QStringList{
            QStringLiteral("autoCreateBreak"), QStringLiteral("viewBreakInterval"), QStringLiteral("useFlexi4Shifts"),
            QStringLiteral("realOperation"), QStringLiteral("newPamExports"), QStringLiteral("groupsPlanEnabled"),
            QStringLiteral("pnInter"), QStringLiteral("freeRefDays"), QStringLiteral("overTimeLimit"), QStringLiteral("wta"),
            QStringLiteral("hidePseudoInters"), QStringLiteral("manualEntrance"), QStringLiteral("dailyMax"),
            QStringLiteral("advancedOvertime"), QStringLiteral("readinessPostProcess"), QStringLiteral("attenPlusMonths"),
            QStringLiteral("useInterColumnCount")});
        settings.insert(QStringLiteral("Merko-previous-month-summary"), true);
    } else {
        settings = GlobalSettings::variableGetMultiple(QString());
    }
    QJsonObject jsonSettings;
    for (auto it = settings.cbegin(); it != settings.cend(); ++it)
        if (isPublicSetting(it.key()))
            jsonSettings.insert(it.key(), QJsonValue::fromVariant(it.value()));
    document.insert(QStringLiteral("admin"), QJsonObject{{QStringLiteral("aid"), qint64(curAdmin.aid)},
                                                         {QStringLiteral("login"), curAdmin.login},
                                                         {QStringLiteral("status"), int(curAdmin.status)},
                                                         {QStringLiteral("uids"), curAdmin.peopleUids}});
    document.insert(QStringLiteral("settings"), jsonSettings);
    const int logType = options.value(QStringLiteral("logType"), 0).toInt();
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
    emit buildFinished(true);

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
    m_client->sendMerkoObject(type, fields, json);
}

void MerkoManager::merkoClientFinished(int status)
{
    if (Tarvo::debugLevel())
        qDebug("MerkoManager::merkoClientFinished(%d)", status);
    emit transferFinished(status);
    busy = false;
}
