#pragma once

#include <QByteArray>
#include <QString>
#include <QMetaType>
#include <QVariant>

// The answer of one web API request: the data (any variant, written as JSON) or an error
// object {"code", "message"} with the HTTP status of its code.
class Response
{
public:
    enum ResponseErrors : int {
        RE_None = 0,
        RE_BadMethod = 100002,
        RE_InvalidApiEndpoint = 100101,
        RE_InvalidDate = 100104,
        RE_InvalidMonth = 100105,
        RE_MissingAdminToken = 100201,
        RE_NoAdmin = 100202,
        RE_InvalidAdmin = 100203,
        RE_InvalidID = 100204,
        RE_NoAdminPermission = 100205,
        RE_InvalidTenant = 100206,
        RE_SQLError = 100501,
        RE_NoDatabase = 100503,
    };

    // Stores a valid variant as the answer; an invalid one changes nothing.
    void setData(const QVariant &data);
    void setError(ResponseErrors code);
    void setError(ResponseErrors code, const QString &argument);

    // Developer mode shows the database's error text in RE_SQLError answers.
    void setDeveloperMode(bool on) { developerMode = on; }
    bool isDeveloperMode() const { return developerMode; }

    int httpStatus() const { return status; }
    ResponseErrors errorCode() const { return error; }
    bool isError() const { return error != RE_None; }
    const QVariant &data() const { return stored; }
    // The stored data as compact JSON (UTF-8).
    QByteArray body() const;

    static int httpStatusOf(ResponseErrors code);
    static QString messageOf(ResponseErrors code);

    // JSON text of a variant: maps as objects (keys in sorted order), lists as arrays,
    // numbers as numbers, dates as "yyyy-MM-dd", date-times as "yyyy-MM-dd hh:mm:ss",
    // null and invalid values as null.
    static void appendJson(QByteArray &out, const QVariant &value);

private:
    QVariant stored;
    ResponseErrors error = RE_None;
    int status = 200;
    bool developerMode = false;
};
