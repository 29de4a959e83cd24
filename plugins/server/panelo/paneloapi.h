#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>

// One connection to one access panel through the panel client library.
class PaneloApi
{
public:
    PaneloApi();

    quint8 debugLevel = 0;

    bool connect(const QString &ip, quint16 port);
    void disconnect();
    bool isConnected() const { return handle != nullptr; }
    bool needReconnect() const { return reconnect; }

    QString getParam(const QString &items);
    bool setParam(const QString &items);
    int getDataCount(const QString &table, const QString &filter, const QString &options);
    // Empty bytes on failure; `ok` tells a failed read from an empty answer.
    QByteArray getData(const QString &table, const QString &fields, const QString &filter,
                       const QString &options, bool *ok = nullptr);
    bool setData(const QString &table, const QByteArray &data, const QString &options);
    bool deleteData(const QString &table, const QString &data);
    bool deviceControl(int operationID, int param1, int param2, int param3);
    bool deviceControl(int doorID, int doorState);
    QString getRealTimeLog();

    // Without a connection: the library's version, the panels that answer a search (one
    // key=value record line each) and an address change addressed by MAC.
    QString getSdkVersion();
    bool searchDevices(const QString &broadcast, QStringList &lines);
    // The address alone; a refusal is logged, not queued.
    bool modifyIP(const QString &broadcast, const QString &mac, const QString &newIP);
    // With mask and gateway (empty ones are left out of the request); a refusal is queued.
    bool modifyIP(const QString &broadcast, const QString &mac, const QString &newIP, const QString &newMask,
                  const QString &newGateway);

    QString getParamDescription(const QString &name) const { return paramDescriptions.value(name); }
    QStringList getParamNames() const { return paramDescriptions.keys(); }
    QHash<QString, QString> getParamsDescriptionsHash() const { return paramDescriptions; }
    QMap<QString, QString> getParamsDescriptions() const;

    void addError(int code);
    void addError(int code, const QString &text);
    QStringList getErrors();
    QString takeFirstError();
    bool hasErrors() const { return !errors.isEmpty(); }

    int getTimeout() const { return timeout; }
    void setTimeout(int ms) { timeout = ms; }
    QString getPassword() const { return password; }
    void setPassword(const QString &p) { password = p; }

    static QString errorText(int code);
    static QString eventTypeText(uint type);
    static QHash<QString, QVariant> parseParams(const QByteArray &reply);

    quint32 number() const { return instance; }

private:
    void *handle = nullptr;
    int timeout = 5000;
    QString password;
    QStringList errors;
    QList<int> reconnectCodes;
    bool reconnect = false;
    quint32 instance = 0;
    QHash<QString, QString> paramDescriptions;
};

quint32 encodeDeviceTime(const QDateTime &dt);
// What the panel's clock shows, as local time. A time of the hour skipped in spring (the panel's
// clock is set only now and then, so not yet put forward) is the moment it means, an hour later
// on the clock, and sets `skipped`. Invalid for no real day or time (31 April).
QDateTime panelClockTime(const QDate &date, const QTime &time, bool *skipped = nullptr);
QDateTime decodeDeviceTime(quint32 value, bool *skipped = nullptr);
