#include "ostrel.h"

#include "httpmanager.h"
#include "pelkoapi.h"
#include "processglobals.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QNetworkRequest>
#include <QUrl>
#include <QUrlQuery>

namespace {

bool g_autoUpdate = false;
quint16 g_updateLevel = 0;
QString g_updateRepositoryUrl;
uint g_programVid = 0;

int level()
{
    return Tarvo::debugLevel();
}

bool startsWithBrace(const QByteArray &bytes)
{
    return bytes.trimmed().startsWith('{');
}

} // namespace

Ostrel::Ostrel(const QString &host, quint16 port, const QString &path, QObject *parent)
    : QObject(parent), m_host(host), m_port(port), m_path(path), m_http(new HttpManager)
{
    connect(m_http, &HttpManager::sigReplyFinished, this, &Ostrel::httpReply);
}

Ostrel::~Ostrel()
{
    m_http->deleteLater();
}

QString Ostrel::defaultHost()
{
    const QString host = qEnvironmentVariable("TARVO_OSTREL_HOST");
    return host.isEmpty() ? QStringLiteral("ostrel.zelvano.sk") : host;
}

QString Ostrel::defaultPath()
{
    return QStringLiteral("/ostrel.php");
}

bool Ostrel::autoUpdate()
{
    return g_autoUpdate;
}

quint16 Ostrel::updateLevel()
{
    return g_updateLevel;
}

QString Ostrel::updateRepositoryUrl()
{
    return g_updateRepositoryUrl;
}

uint Ostrel::programVid()
{
    return g_programVid;
}

void Ostrel::resetAnswerSettings()
{
    g_autoUpdate = false;
    g_updateLevel = 0;
    g_updateRepositoryUrl.clear();
    g_programVid = 0;
}

void Ostrel::setHost(const QString &host)
{
    if (host != m_host)
        m_host = host;
}

void Ostrel::setPort(quint16 port)
{
    if (port != m_port)
        m_port = port;
}

void Ostrel::setPath(const QString &path)
{
    m_path = path;
}

void Ostrel::setLastHolidayDate(const QDate &date)
{
    if (level())
        qDebug() << "Ostrel::setLastHolidayDate(" << date << ")";
    m_lastHolidayDate = date;
}

void Ostrel::requestInformation(const QString &programVersion)
{
    if (level())
        qDebug("Ostrel::requestInformation()");
    m_kind = InfoRequest;
    QUrl url = serviceUrl(m_path);
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("op"), QStringLiteral("info"));
    query.addQueryItem(QStringLiteral("cmd"), QStringLiteral("get"));
    query.addQueryItem(QStringLiteral("ver"), programVersion);
    if (m_lastHolidayDate.isValid())
        query.addQueryItem(QStringLiteral("holDate"), m_lastHolidayDate.toString(Qt::ISODate));
    url.setQuery(query);
    m_http->getData(QNetworkRequest(url));
}

QUrl Ostrel::serviceUrl(const QString &path) const
{
    // Always over TLS; port 80 (the setting's default) stands for the scheme's own port.
    QUrl url;
    url.setScheme(QStringLiteral("https"));
    url.setHost(m_host);
    if (m_port != 80)
        url.setPort(m_port);
    url.setPath(path);
    return url;
}

bool Ostrel::acceptRepositoryUrl(const QString &text)
{
    const QUrl url(text, QUrl::StrictMode);
    return url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty() && url.userInfo().isEmpty();
}

void Ostrel::sendAccountRequest(const QString &mail, const QString &pass, const QString &token)
{
    if (level())
        qDebug("Ostrel::sendAccountRequest()");
    m_kind = AccountRequest;
    QUrl url = serviceUrl(m_accountPath);
    if (!token.isEmpty()) {
        QUrlQuery query;
        query.addQueryItem(QStringLiteral("t"), token);
        url.setQuery(query);
    }
    if (level() > 1)
        qDebug() << "URL=" << url.toString(QUrl::RemoveQuery);
    const QString encodedMail = QString::fromLatin1(toUrlSafeBase64(mail.toLocal8Bit()));
    QNetworkRequest request(url);
    request.setRawHeader("Authorization", QStringLiteral("ZELACC %1_%2").arg(encodedMail, pass).toLocal8Bit());
    m_http->getData(request);
}

void Ostrel::httpReply(QNetworkReply *reply)
{
    if (level())
        qDebug("Ostrel::httpReply()");
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QUrl url = reply->url();
    const bool accountPath = url.path(QUrl::FullyDecoded) == m_accountPath;
    if (status == 0 && reply->error() != QNetworkReply::NoError) {
        qCritical("Ostrel::httpReply() Network error: %s", reply->errorString().toLocal8Bit().constData());
        if (accountPath)
            emit accDbResult(int(reply->error()), reply->errorString(), QVariantMap());
        reply->deleteLater();
        return;
    }
    const QUrlQuery query(url);
    const QString op = query.queryItemValue(QStringLiteral("op"));
    const QString cmd = query.queryItemValue(QStringLiteral("cmd"));
    const bool plain = query.hasQueryItem(plainMarker());
    if (level() > 2)
        qDebug() << "Ostrel::httpReply() op =" << op << " cmd=" << cmd;
    QByteArray body = reply->readAll();
    if (level() > 1 && body.isEmpty())
        qDebug("Ostrel::httpReply() bytes is empty");
    QByteArray text = body;
    const int zero = int(text.indexOf('\0'));
    if (zero >= 0)
        text.truncate(zero);
    // Account replies carry connection data: their body is never logged.
    if (level() > 2 && !text.isEmpty() && !accountPath)
        qDebug() << "Ostrel::httpReply() DATA = " << QString::fromUtf8(text);
    if (level() > 1 && text.isEmpty())
        qDebug("Ostrel::httpReply() data is empty");
    QString statusText;
    if (status > 200) {
        statusText = reply->errorString();
        if (statusText.isEmpty())
            statusText = m_http->networkErrorText(reply->error());
    }
    if (level() > 1)
        qDebug() << "Ostrel::httpReply() STATUS = " << status;
    if (level() && !statusText.isEmpty())
        qWarning() << statusText;

    if (plain) {
        plainInfoReply(body);
    } else if (accountPath) {
        accountReply(reply, body, statusText);
    } else {
        infoReply(body, statusText, op, cmd);
    }
    reply->deleteLater();
}

void Ostrel::accountReply(QNetworkReply *reply, const QByteArray &body, const QString &statusText)
{
    QByteArray data = (!body.isEmpty() && startsWithBrace(body)) ? body : fromUrlSafeBase64(body);
    if (data.isEmpty() || !startsWithBrace(data)) {
        if (reply->error() != QNetworkReply::NoError) {
            qWarning() << "Ostrel reply error [" << int(reply->error()) << "]:" << reply->errorString();
            emit accDbResult(int(reply->error()), reply->errorString(), QVariantMap());
        } else {
            const QString message = statusText.isEmpty() ? QStringLiteral("DATA ERROR")
                                                         : statusText + QStringLiteral("\nDATA ERROR");
            qWarning() << message;
            emit accDbResult(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), message, QVariantMap());
        }
        return;
    }
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(data, &error);
    if (error.error != QJsonParseError::NoError) {
        qWarning() << "Ostrel reply error [" << int(error.error) << "]:" << error.errorString();
        emit accDbResult(int(error.error), error.errorString(), QVariantMap());
        return;
    }
    const QJsonObject envelope = doc.object();
    const int err = envelope.value(QStringLiteral("err")).toInt(0);
    if (err != 0) {
        const QString message = envelope.value(QStringLiteral("res")).toString();
        qWarning() << "Ostrel reply error [" << err << "]:" << message;
        emit accDbResult(err, message, QVariantMap());
        return;
    }
    emit accDbResult(0, QStringLiteral("OK"), envelope.value(QStringLiteral("res")).toObject().toVariantMap());
}

void Ostrel::plainInfoReply(const QByteArray &body)
{
    const QByteArray decoded = fromUrlSafeBase64(body.trimmed());
    if (!decoded.startsWith('{'))
        return;
    if (level() > 2)
        qDebug() << "Ostrel::httpReply() Decoded DATA = " << decoded;
    const QJsonObject envelope = QJsonDocument::fromJson(decoded).object();
    if (envelope.contains(QStringLiteral("warn")))
        qWarning() << "Pelko API WARN:" << envelope.value(QStringLiteral("warn")).toString();
    if (envelope.value(QStringLiteral("err")).toInt(0) != 0) {
        qWarning() << "Ostrel reply error:" << envelope.value(QStringLiteral("res")).toVariant().toString();
        return;
    }
    const QJsonValue res = envelope.value(QStringLiteral("res"));
    if (res.isObject() && !res.toObject().isEmpty())
        parseJsonRes(res.toObject());
    emit informationParsed();
}

// The information reply's own form: the envelope in URL-safe Base64. Its protection is the
// verified TLS connection it came over.
QByteArray Ostrel::decipherReply(const QByteArray &body)
{
    const QByteArray trimmed = body.trimmed();
    return trimmed.startsWith('{') ? trimmed : fromUrlSafeBase64(trimmed);
}

void Ostrel::infoReply(const QByteArray &body, QString statusText, const QString &op, const QString &cmd)
{
    const QByteArray data = decipherReply(body);
    if (data.isEmpty() || !data.startsWith('{')) {
        statusText += QStringLiteral("\nDECRYPT ERROR");
        qWarning() << statusText;
        processReplyError(op, cmd, -1);
        return;
    }
    if (level() > 2)
        qDebug() << "Decrypted DATA:" << data;
    const QJsonObject envelope = QJsonDocument::fromJson(data).object();
    if (envelope.contains(QStringLiteral("warn")))
        qWarning() << "Pelko API WARN:" << envelope.value(QStringLiteral("warn")).toString();
    const int err = envelope.value(QStringLiteral("err")).toInt(0);
    if (err != 0) {
        qWarning() << "Ostrel reply error:" << envelope.value(QStringLiteral("res")).toVariant().toString();
        processReplyError(op, cmd, err);
        return;
    }
    const QJsonObject args = envelope.value(QStringLiteral("args")).toObject();
    const QString argOp = args.value(QStringLiteral("op")).toString();
    const QString argCmd = args.value(QStringLiteral("cmd")).toString();
    const QJsonValue res = envelope.value(QStringLiteral("res"));
    if (argOp == QLatin1String("info") && argCmd == QLatin1String("get")) {
        if (!res.isObject() || res.toObject().isEmpty())
            return;
        if (envelope.contains(QStringLiteral("ur"))) {
            const QString ur = envelope.value(QStringLiteral("ur")).toString();
            qDebug() << "ur" << ur;
            if (acceptRepositoryUrl(ur))
                g_updateRepositoryUrl = ur;
            else
                qWarning() << "Ostrel: update repository ignored, not an https address:" << ur;
        }
        parseJsonRes(res.toObject());
        emit informationParsed();
    } else if (res.toString() != QLatin1String("OK")) {
        qWarning("Ostrel reply not OK!");
    }
}

void Ostrel::processReplyError(const QString &op, const QString &cmd, int err)
{
    Q_UNUSED(err)
    if (level())
        qDebug("Ostrel::processReplyError()");
    if ((op == QLatin1String("info") && cmd == QLatin1String("get")) || m_kind == InfoRequest)
        return;
    qWarning() << "Unknown and BAD Ostrel request (op=" << op << ", cmd=" << cmd << ")!";
}

void Ostrel::parseJsonRes(const QJsonObject &data)
{
    if (level() > 1)
        qDebug("Ostrel::parseJsonRes()");
    if (level() > 2)
        qDebug() << "Ostrel::parseJsonRes():" << data.toVariantMap();
    if (data.contains(QStringLiteral("vid"))) {
        g_programVid = uint(data.value(QStringLiteral("vid")).toVariant().toUInt());
    }
    if (data.contains(QStringLiteral("vid_dep"))) {
        const QJsonArray deps = data.value(QStringLiteral("vid_dep")).toArray();
        for (const QJsonValue &dep : deps) {
            if (!dep.isObject()) {
                qWarning() << "Ostrel: dep is not JSonObject, dep is:" << int(dep.type());
                continue;
            }
            const QJsonObject o = dep.toObject();
            const QString typ = o.value(QStringLiteral("typ")).toString();
            const QString ver = o.value(QStringLiteral("ver")).toString();
            const uint vid = uint(o.value(QStringLiteral("vid")).toVariant().toUInt());
            const QString build = o.value(QStringLiteral("build")).toString();
            if (ver.isEmpty())
                continue;
            if (typ == QLatin1String("TARVODB"))
                emit minVerDBParsed(ver);
            else if (typ == QLatin1String("TARVOUPD"))
                emit minVerUpdaterParsed(ver);
            else if (typ == QLatin1String("PLG.Kalvet"))
                emit minVerKalvetParsed(ver);
            else
                emit versionDependencyParsed(vid, typ, ver, build);
        }
    }
    if (data.contains(QStringLiteral("update"))) {
        const QJsonObject update = data.value(QStringLiteral("update")).toObject();
        QVariantMap map;
        map.insert(QStringLiteral("tarvo_ver"), update.value(QStringLiteral("ver")).toString());
        map.insert(QStringLiteral("tarvo_build"), update.value(QStringLiteral("build")).toString());
        map.insert(QStringLiteral("tarvo_vid"), update.value(QStringLiteral("vid")).toVariant());
        const QJsonArray deps = update.value(QStringLiteral("deps")).toArray();
        for (const QJsonValue &dep : deps) {
            if (!dep.isObject()) {
                qWarning() << "dep is not JSonObject, dep is:" << int(dep.type());
                continue;
            }
            const QJsonObject o = dep.toObject();
            const QString typ = o.value(QStringLiteral("typ")).toString();
            const QString ver = o.value(QStringLiteral("ver")).toString();
            if (ver.isEmpty())
                continue;
            if (typ == QLatin1String("TARVODB"))
                map.insert(QStringLiteral("db_ver"), ver);
            else if (typ == QLatin1String("TARVOUPD"))
                map.insert(QStringLiteral("updater_ver"), ver);
            else
                map.insert(typ, o.toVariantMap());
        }
        emit updateParsed(map);
    }
    if (data.contains(QStringLiteral("holidays"))) {
        QVariantList holidays;
        const QJsonArray items = data.value(QStringLiteral("holidays")).toArray();
        for (const QJsonValue &item : items) {
            if (!item.isObject()) {
                qWarning() << "Ostrel: holiday item is not QJsonObject, type is:" << int(item.type());
                continue;
            }
            const QJsonObject o = item.toObject();
            const QStringList parts = o.value(QStringLiteral("date")).toObject().value(QStringLiteral("date")).toString()
                                          .split(QLatin1Char(' '), Qt::SkipEmptyParts);
            const QDate date = parts.size() == 2 ? QDate::fromString(parts.first(), QStringLiteral("yyyy-MM-dd")) : QDate();
            // A first part that is no date is skipped too: it would be offered for import as a
            // holiday at an invalid time.
            if (!date.isValid()) {
                qWarning() << "Ostrel: can not parse date from holiday item:" << o;
                continue;
            }
            QVariantHash h;
            h.insert(QStringLiteral("date"), qint64(QDateTime(date, QTime(0, 0)).toSecsSinceEpoch()));
            h.insert(QStringLiteral("country"), o.value(QStringLiteral("country")).toVariant());
            h.insert(QStringLiteral("localName"), o.value(QStringLiteral("name")).toVariant());
            h.insert(QStringLiteral("name"), o.value(QStringLiteral("iName")).toVariant());
            h.insert(QStringLiteral("freeDay"), o.value(QStringLiteral("freeDay")).toVariant());
            holidays << h;
        }
        if (!holidays.isEmpty())
            emit holidaysParsed(holidays);
    }
    if (data.contains(QStringLiteral("autoUpdate"))) {
        g_autoUpdate = data.value(QStringLiteral("autoUpdate")).toBool(false);
        g_updateLevel = quint16(data.value(QStringLiteral("updateLevel")).toVariant().toUInt());
    }
}

QString Ostrel::parseDependencyVer(const QString &swName, const QJsonArray &deps)
{
    if (level())
        qDebug() << "Ostrel::parseDependencyVer(" << swName << ")";
    QString result;
    for (const QJsonValue &dep : deps) {
        if (!dep.isObject()) {
            qWarning() << "dep is not JSonObject, dep is:" << int(dep.type());
            continue;
        }
        const QJsonObject o = dep.toObject();
        if (o.value(QStringLiteral("typ")).toString() == swName && !o.value(QStringLiteral("ver")).toString().isEmpty()) {
            result = o.value(QStringLiteral("ver")).toString();
            break;
        }
    }
    if (level() > 1)
        qDebug() << "Version [" << swName << "] =" << result;
    return result;
}

QString Ostrel::parseDependencyTARVODB(const QJsonArray &deps)
{
    if (level())
        qDebug("Ostrel::parseDependencyTARVODB()");
    QString result;
    for (const QJsonValue &dep : deps) {
        if (!dep.isObject()) {
            qWarning() << "dep is not JSonObject, dep is:" << int(dep.type());
            continue;
        }
        const QJsonObject o = dep.toObject();
        if (o.value(QStringLiteral("typ")).toString() == QLatin1String("TARVODB")) {
            if (!o.value(QStringLiteral("ver")).toString().isEmpty())
                result = o.value(QStringLiteral("ver")).toString();
        } else {
            qWarning() << "Ostrel: Unknown dependency:" << o.toVariantMap();
        }
    }
    if (level() > 1)
        qDebug() << "tarvoDB =" << result;
    return result;
}
