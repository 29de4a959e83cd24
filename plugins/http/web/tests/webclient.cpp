/*
 * Sends HTTP/1.1 requests to a port for the tests and splits the answers into status line, headers
 * and body. get, post and postBytes build the request text and hand it to send, which exchanges it
 * through VirtoProcess, parses the answer and updates the cookie map. The next request writes that
 * map back as its Cookie header, so a session carries over between calls on one WebClient.
 */
#include "webclient.h"

#include "virtoprocess.h"

#include <QUrl>

QByteArray WebResponse::header(const QByteArray &name) const
{
    for (const auto &h : headers) {
        if (h.first.compare(name, Qt::CaseInsensitive) == 0)
            return h.second;
    }
    return QByteArray();
}

QList<QByteArray> WebResponse::all(const QByteArray &name) const
{
    QList<QByteArray> out;
    for (const auto &h : headers) {
        if (h.first.compare(name, Qt::CaseInsensitive) == 0)
            out << h.second;
    }
    return out;
}

bool WebResponse::loginBlocked() const
{
    // The alert is compared word for word, so a new wording on the page makes this false even
    // while the login is blocked.
    return statusLine == "HTTP/1.1 200 OK" && setCookie("token").isEmpty()
        && text().contains(QStringLiteral("Bol dosiahnutý limit neplatných pokusov o prihlásenie - prístup je blokovaný na 15min!"))
        && text().contains(QStringLiteral("name=\"loginID\""));
}

QByteArray WebResponse::setCookie(const QByteArray &cookie) const
{
    for (const QByteArray &c : all("Set-Cookie")) {
        // The "=" belongs to the prefix: without it "token" would also match a cookie named
        // "token2".
        if (c.startsWith(cookie + '='))
            return c;
    }
    return QByteArray();
}

QByteArray WebResponse::cookieValue(const QByteArray &cookie) const
{
    const QByteArray line = setCookie(cookie);
    if (line.isEmpty())
        return QByteArray();
    // For "token" the line "token=abc; Path=/" is cut at 5 + 1 = 6 to "abc; Path=/", and the part
    // before the first ";" is "abc".
    return line.mid(cookie.size() + 1).split(';').first();
}

WebResponse WebClient::parse(const QByteArray &raw)
{
    WebResponse r;
    r.raw = raw;
    // The first blank line ends the head, so later ones stay in the body; an answer without one is
    // taken as head alone.
    const int end = raw.indexOf("\r\n\r\n");
    const QByteArray head = end < 0 ? raw : raw.left(end);
    r.body = end < 0 ? QByteArray() : raw.mid(end + 4);
    const QList<QByteArray> lines = head.split('\n');
    if (!lines.isEmpty())
        r.statusLine = lines.first().trimmed();
    for (int i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines.at(i).trimmed();
        const int colon = line.indexOf(':');
        // Only the first colon splits, so a value such as "localhost:80" stays whole.
        if (colon > 0)
            r.headers.append({line.left(colon).trimmed(), line.mid(colon + 1).trimmed()});
    }
    return r;
}

WebResponse WebClient::send(const QByteArray &request)
{
    WebResponse r = parse(VirtoProcess::exchange(port, request, answerTimeoutMs));
    for (const QByteArray &c : r.all("Set-Cookie")) {
        const QByteArray pair = c.split(';').first();
        const int eq = pair.indexOf('=');
        if (eq <= 0)
            continue;
        const QByteArray name = pair.left(eq);
        // Max-Age=0 is how a server deletes a cookie; kept here, it would go out again with the
        // next request.
        if (c.contains("Max-Age=0"))
            cookies.remove(name);
        else
            cookies.insert(name, pair.mid(eq + 1));
    }
    return r;
}

static QByteArray cookieHeader(const QMap<QByteArray, QByteArray> &cookies)
{
    if (cookies.isEmpty())
        return QByteArray();
    QList<QByteArray> items;
    for (auto it = cookies.begin(); it != cookies.end(); ++it)
        items << it.key() + '=' + it.value();
    // QMap iterates by key, so the order is fixed: b=2 and a=1 give "Cookie: a=1; b=2".
    return "Cookie: " + items.join("; ") + "\r\n";
}

WebResponse WebClient::get(const QByteArray &path, const QByteArray &extraHeaders)
{
    // The blank line follows extraHeaders directly, so each extra header must bring its own line
    // end.
    return send("GET " + path + " HTTP/1.1\r\nHost: " + host + "\r\nAccept-Language: " + acceptLanguage + "\r\n"
                + cookieHeader(cookies) + extraHeaders + "\r\n");
}

WebResponse WebClient::postBytes(const QByteArray &path, const QList<QPair<QByteArray, QByteArray>> &fields)
{
    QList<QByteArray> items;
    // The value's bytes are encoded without a charset: byte 0xE1 leaves as %E1, where post sends
    // the same letter as UTF-8, %C3%A1.
    for (const auto &f : fields)
        items << QUrl::toPercentEncoding(QString::fromLatin1(f.first)) + '=' + f.second.toPercentEncoding();
    const QByteArray body = items.join('&');
    return send("POST " + path + " HTTP/1.1\r\nHost: " + host + "\r\nAccept-Language: " + acceptLanguage + "\r\n"
                + cookieHeader(cookies) + "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: "
                + QByteArray::number(body.size()) + "\r\n\r\n" + body);
}

WebResponse WebClient::post(const QByteArray &path, const QList<QPair<QString, QString>> &fields,
                            const QByteArray &contentType, const QByteArray &extraHeaders)
{
    QList<QByteArray> items;
    for (const auto &f : fields)
        items << QUrl::toPercentEncoding(f.first) + '=' + QUrl::toPercentEncoding(f.second);
    // The body is percent-encoded whatever contentType says; that argument changes only the
    // header.
    const QByteArray body = items.join('&');
    return send("POST " + path + " HTTP/1.1\r\nHost: " + host + "\r\nAccept-Language: " + acceptLanguage + "\r\n"
                + cookieHeader(cookies) + "Content-Type: " + contentType + "\r\nContent-Length: "
                + QByteArray::number(body.size()) + "\r\n" + extraHeaders + "\r\n" + body);
}
