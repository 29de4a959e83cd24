#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>

// A response of the service split into its status line, header lines and body.
struct WebResponse
{
    QByteArray raw;
    QByteArray statusLine;
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;

    QByteArray header(const QByteArray &name) const;
    QList<QByteArray> all(const QByteArray &name) const;
    // The whole Set-Cookie line of a cookie, empty when none is set.
    QByteArray setCookie(const QByteArray &cookie) const;
    // The value a Set-Cookie line gives the cookie.
    QByteArray cookieValue(const QByteArray &cookie) const;
    QString text() const { return QString::fromUtf8(body); }
    // A login the limiter refused: the login page again with the block's alert and no session.
    bool loginBlocked() const;
};

// A browser without a script engine: it keeps the cookies the service sets.
class WebClient
{
public:
    explicit WebClient(quint16 port) : port(port) {}

    WebResponse get(const QByteArray &path, const QByteArray &extraHeaders = QByteArray());
    WebResponse post(const QByteArray &path, const QList<QPair<QString, QString>> &fields,
                     const QByteArray &contentType = "application/x-www-form-urlencoded",
                     const QByteArray &extraHeaders = QByteArray());
    // A form of byte values, each sent percent-encoded as it stands.
    WebResponse postBytes(const QByteArray &path, const QList<QPair<QByteArray, QByteArray>> &fields);
    static WebResponse parse(const QByteArray &raw);

    QMap<QByteArray, QByteArray> cookies;
    QByteArray acceptLanguage = "sk-SK,sk;q=0.9"; // as a Slovak browser sends it
    QByteArray host = "localhost"; // the Host header
    int answerTimeoutMs = 15000;   // how long an answer is waited for
    quint16 port;

private:
    WebResponse send(const QByteArray &request);
};
