#pragma once

#include <QDate>
#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QVariantList>
#include <QVariantMap>

class HttpManager;
class QNetworkReply;
class QUrl;

// Client of the maker's online service Ostrel: the account login (the connection of a hosted
// database) and the information reply (minimum versions, the newest program version, update
// settings and new public holidays).
class Ostrel : public QObject
{
    Q_OBJECT
public:
    enum RequestKind { NoRequest, InfoRequest, AccountRequest };

    Ostrel(const QString &host, quint16 port, const QString &path, QObject *parent = nullptr);
    ~Ostrel() override;

    // Defaults of "ostrel/host" and "ostrel/path": TARVO_OSTREL_HOST from the environment or
    // the maker's service.
    static QString defaultHost();
    static QString defaultPath();

    // Program-wide values from the service's answers.
    static bool autoUpdate();
    static quint16 updateLevel();
    static QString updateRepositoryUrl();
    static uint programVid();
    static void resetAnswerSettings();

    void setHost(const QString &host);
    void setPort(quint16 port);
    void setPath(const QString &path);
    void setLastHolidayDate(const QDate &date);
    QDate lastHolidayDate() const { return m_lastHolidayDate; }
    RequestKind requestKind() const { return m_kind; }
    // Query item that marks the plain form of the information request.
    static QString plainMarker() { return QStringLiteral("plain"); }

Q_SIGNALS:
    void minVerDBParsed(QString ver);
    void updateParsed(QVariantMap data);
    void minVerUpdaterParsed(QString ver);
    void minVerKalvetParsed(QString ver);
    void accDbResult(int errNo, QString msg, QVariantMap data);
    void versionDependencyParsed(uint vid, QString type, QString ver, QString build);
    void holidaysParsed(QVariantList holidays);
    // An information reply was read: the program-wide answer settings are up to date.
    void informationParsed();

public Q_SLOTS:
    // Asks for the information reply over https: op "info", cmd "get", the program's version
    // and the newest holiday date already stored ("holDate", yyyy-MM-dd).
    void requestInformation(const QString &programVersion);
    void sendAccountRequest(const QString &mail, const QString &pass, const QString &token);
    void httpReply(QNetworkReply *reply);
    void processReplyError(const QString &op, const QString &cmd, int err = -1);
    void parseJsonRes(const QJsonObject &data);
    QString parseDependencyVer(const QString &swName, const QJsonArray &deps);
    QString parseDependencyTARVODB(const QJsonArray &deps);

private:
    void accountReply(QNetworkReply *reply, const QByteArray &body, const QString &statusText);
    void plainInfoReply(const QByteArray &body);
    void infoReply(const QByteArray &body, QString statusText, const QString &op, const QString &cmd);
    QUrl serviceUrl(const QString &path) const;
    // An update repository is taken only as an https address: the setup tool fetches program
    // updates from it.
    static bool acceptRepositoryUrl(const QString &text);
    static QByteArray decipherReply(const QByteArray &body);

    QString m_host;
    quint16 m_port;
    QString m_path;
    QString m_accountPath = QStringLiteral("/accdb.php");
    RequestKind m_kind = NoRequest;
    QDate m_lastHolidayDate;
    HttpManager *m_http;
};
