/*
 * Plays an access panel on the wire, with TCP for the calls and UDP for the search and the address
 * change. Bytes from a TCP client gather per socket in onData, which takes whole frames off them,
 * has handle carry out each one and sends the result through reply, or in damaged form when a
 * fault asks for it. The tables, parameters, journal and faults are shared by all connections,
 * while the input buffer and the password check belong to one socket. Control commands work on the
 * same state, so a swipe made there turns up in a client's next table read and real-time poll.
 * Listening has to start before switchOff and switchOn are of use, because they close and reopen
 * the port that listen noted.
 */
#include "panelsim.h"

#include <QDateTime>
#include <QJsonArray>
#include <QNetworkDatagram>
#include <QTimer>

namespace {
// The order of the names is the order of the columns in a table read, and parseRow refuses a name
// that is not in its table's list.
const QByteArrayList kUser = {"CardNo", "Pin", "Password", "Group", "StartTime", "EndTime", "SuperAuthorize"};
const QByteArrayList kAuth = {"Pin", "AuthorizeTimezoneId", "AuthorizeDoorId"};
const QByteArrayList kEvent = {"Cardno", "Pin", "Verified", "DoorID", "EventType", "InOutState", "Time_second"};

// Builds 31 names: the id, then three intervals for each of ten days, from SunTime1 to Hol3Time3.
QByteArrayList zoneColumns()
{
    QByteArrayList c = {"TimezoneId"};
    for (const char *day : {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Hol1", "Hol2", "Hol3"})
        for (int i = 1; i <= 3; ++i)
            c << QByteArray(day) + "Time" + QByteArray::number(i);
    return c;
}

// Takes the date and time fields as they stand in t, with no change of time zone, so a local time
// gives a local panel time.
quint32 panelTime(const QDateTime &t)
{
    const QDate d = t.date();
    const QTime tm = t.time();
    return PanelWire::encodeTime(d.year(), d.month(), d.day(), tm.hour(), tm.minute(), tm.second());
}
} // namespace

// The order of the assignments settles which fixture value wins: built-in defaults first, then the
// "params" object over them, then the address fields. "noLockCount" takes the default away before
// "params" is read, so a LockCount given there still counts.
SimPanel::SimPanel(const QJsonObject &f, QObject *parent) : QObject(parent)
{
    password = f.value(QStringLiteral("password")).toString().toLatin1();
    params["DeviceID"] = QByteArray::number(f.value(QStringLiteral("deviceId")).toInt(1));
    params["~SerialNumber"] = f.value(QStringLiteral("serial")).toString(QStringLiteral("SIM0001")).toLatin1();
    params["LockCount"] = QByteArray::number(f.value(QStringLiteral("lockCount")).toInt(4));
    params["MAC"] = f.value(QStringLiteral("mac")).toString(QStringLiteral("00:17:61:00:00:01")).toLatin1();
    if (f.contains(QStringLiteral("noLockCount")))
        params.remove("LockCount");
    const QJsonObject p = f.value(QStringLiteral("params")).toObject();
    for (auto it = p.begin(); it != p.end(); ++it)
        params[it.key().toLatin1()] = it.value().toVariant().toString().toLatin1();
    // Each row starts with a zero in every column of its table, so a fixture needs to name just
    // the values that matter. Numbers pass through a double, which holds whole numbers exactly up
    // to 2^53.
    const auto load = [&](const char *name, QList<Row> &rows) {
        for (const QJsonValue &v : f.value(QLatin1String(name)).toArray()) {
            Row r;
            for (const QByteArray &c : columns(name))
                r[c] = 0;
            const QJsonObject o = v.toObject();
            for (auto it = o.begin(); it != o.end(); ++it)
                r[it.key().toLatin1()] = quint64(it.value().toDouble());
            rows << r;
        }
    };
    load("user", users);
    load("userauthorize", auths);
    load("timezone", zones);
    load("transaction", events);
    // Set after the "params" loop, so "ip", "netMask" and "gateway", or their defaults, replace
    // addresses given in "params".
    params["IPAddress"] = f.value(QStringLiteral("ip")).toString(QStringLiteral("127.0.0.1")).toLatin1();
    params["NetMask"] = f.value(QStringLiteral("netMask")).toString(QStringLiteral("255.255.255.0")).toLatin1();
    params["GATEIPAddress"] = f.value(QStringLiteral("gateway")).toString(QStringLiteral("0.0.0.0")).toLatin1();
    udp = new QUdpSocket(this);
    connect(&server, &QTcpServer::newConnection, this, &SimPanel::onConnection);
    connect(udp, &QUdpSocket::readyRead, this, &SimPanel::onSearchDatagram);
}

// Port 0 lets the system choose a free port; searchPort then tells which one it was.
bool SimPanel::listenSearch(quint16 p)
{
    return udp->bind(QHostAddress::LocalHost, p);
}

quint16 SimPanel::searchPort() const
{
    return udp->localPort();
}

// Handles each waiting datagram on its own, with no connect and no password. Whatever is not a
// complete request for one of the two UDP operations gets no answer at all, as the sender would
// see from a panel that is not there.
void SimPanel::onSearchDatagram()
{
    while (udp->hasPendingDatagrams()) {
        const QNetworkDatagram d = udp->receiveDatagram();
        QByteArray data = d.data();
        PanelWire::Frame req;
        // A panel that is switched off keeps its UDP socket bound, so datagrams are still read
        // here and dropped, and none is left to be answered after switchOn.
        if (off || PanelWire::take(data, &req) != PanelWire::ReadResult::Complete || req.kind != 'Q')
            continue;
        if (req.op != PanelWire::OpSearch && req.op != PanelWire::OpModifyIp)
            continue;
        const QByteArray op = PanelWire::opName(req.op);
        PanelWire::Frame a;
        a.kind = 'A';
        a.op = req.op;
        a.seq = req.seq;
        if (req.op == PanelWire::OpSearch) {
            journal << QStringLiteral("search");
            a.fields = {"MAC=" + params.value("MAC") + ",IP=" + params.value("IPAddress") + ",NetMask="
                        + params.value("NetMask") + ",GATEIPAddress=" + params.value("GATEIPAddress") + ",SN="
                        + params.value("~SerialNumber") + ",Device=" + params.value("DeviceName", "C3-400")
                        + ",Ver=" + params.value("FirmVer", "AC Ver 4.3.4 Apr 28 2017")};
        } else {
            QHash<QByteArray, QByteArray> values;
            // Splits each pair at its first '=', so a value may hold further ones; a pair without
            // a name is passed over.
            for (const QByteArray &pair : req.fields.value(0).split(',')) {
                const int eq = pair.indexOf('=');
                if (eq > 0)
                    values.insert(pair.left(eq), pair.mid(eq + 1));
            }
            // Only the panel of that MAC answers.
            if (values.value("MAC").toUpper() != params.value("MAC").toUpper())
                continue;
            journal << QStringLiteral("modifyip ") + QString::fromLatin1(req.fields.value(0));
            a.fields = {params.value("MAC")};
            // Looked up after the MAC comparison, so a request meant for another panel does not
            // use up the fault. With a fault the answer carries its code and the addresses stay as
            // they were.
            if (const Fault *f = matchFault(op, QByteArray(), "fail")) {
                a.code = f->code;
            } else {
                // A key missing from the request keeps its old value. The change shows in later
                // answers and parameter reads, while the sockets stay on loopback.
                for (const char *key : {"IPAddress", "NetMask", "GATEIPAddress"})
                    if (values.contains(key))
                        params[key] = values.value(key);
            }
        }
        udp->writeDatagram(PanelWire::encode(a), d.senderAddress(), quint16(d.senderPort()));
    }
}

bool SimPanel::listen(quint16 p)
{
    if (!server.listen(QHostAddress::LocalHost, p))
        return false;
    // Noted because the fixture may ask for port 0: switchOn must come back on the port the
    // clients already know, not on a new free one.
    m_port = server.serverPort();
    return true;
}

// Closes the listening socket first, so that a client which reconnects at once is refused, and
// then cuts the open connections. The disconnected handler set in onConnection clears the buffer
// and the password check of each socket.
void SimPanel::switchOff()
{
    off = true;
    server.close();
    // Sockets that closed earlier have been deleted, which leaves their QPointer null.
    for (const QPointer<QTcpSocket> &s : qAsConst(clients))
        if (s)
            s->abort();
    clients.clear();
}

// Succeeds at once if the server is already listening. Clients have to connect and give the
// password again, as their old sockets are gone.
bool SimPanel::switchOn()
{
    off = false;
    return server.isListening() || server.listen(QHostAddress::LocalHost, m_port);
}

void SimPanel::onConnection()
{
    while (QTcpSocket *s = server.nextPendingConnection()) {
        clients << s;
        connect(s, &QTcpSocket::readyRead, this, [this, s] { onData(s); });
        // Both containers are keyed by the socket's address, which a later socket could be given
        // again; a leftover entry would hand it old bytes or a passed password check. The socket
        // is the sender of this signal, hence deleteLater and not delete.
        connect(s, &QTcpSocket::disconnected, this, [this, s] {
            buffers.remove(s);
            authed.remove(s);
            s->deleteLater();
        });
    }
}

// An unknown table gives an empty list, with which parseRow refuses any named column.
QByteArrayList SimPanel::columns(const QByteArray &t)
{
    if (t == "user")
        return kUser;
    if (t == "userauthorize")
        return kAuth;
    if (t == "timezone")
        return zoneColumns();
    if (t == "transaction")
        return kEvent;
    return {};
}

// Null for an unknown name; callers turn that into -100 for a client or "ERR table" on the control
// port.
QList<SimPanel::Row> *SimPanel::table(const QByteArray &name)
{
    if (name == "user")
        return &users;
    if (name == "userauthorize")
        return &auths;
    if (name == "timezone")
        return &zones;
    if (name == "transaction")
        return &events;
    return nullptr;
}

// Finds the first fault of this kind set for the operation, or for the operation on this table,
// and uses up one of its hits. A fault with count 2 drops to 1 on the first match and leaves the
// list on the second.
const SimPanel::Fault *SimPanel::matchFault(const QByteArray &op, const QByteArray &tableName, const QByteArray &kind)
{
    for (int i = 0; i < faults.size(); ++i) {
        Fault &f = faults[i];
        if (f.kind != kind || f.count <= 0)
            continue;
        if (f.op != op && f.op != op + ':' + tableName)
            continue;
        --f.count;
        // The hit is copied out because removeAt would leave a pointer into the list dangling. The
        // copy is shared by all calls, so the result must be used before the next match overwrites
        // it.
        static Fault hit;
        hit = f;
        if (f.count <= 0)
            faults.removeAt(i);
        return &hit;
    }
    return nullptr;
}

// A read may bring part of a frame or several at once, so the bytes are added to the socket's
// buffer and frames are taken until more input is needed. Answers are therefore made in the order
// of the requests.
void SimPanel::onData(QTcpSocket *s)
{
    QByteArray &buf = buffers[s];
    buf += s->readAll();
    for (;;) {
        PanelWire::Frame req;
        const auto r = PanelWire::take(buf, &req);
        if (r == PanelWire::ReadResult::NeedMore)
            return;
        if (r == PanelWire::ReadResult::Malformed) {
            // The abort fires the disconnected handler, which removes the buffer that buf refers
            // to, so the loop has to be left at once. The same holds for a dropped call below.
            s->abort();
            return;
        }
        QList<QByteArray> answer;
        bool drop = false;
        QByteArray corrupt;
        const int code = handle(s, req, &answer, &drop, &corrupt);
        if (drop) {
            journal << QStringLiteral("%1 -> dropped").arg(QLatin1String(PanelWire::opName(req.op)));
            s->abort();
            return;
        }
        if (!corrupt.isEmpty()) {
            PanelWire::Frame a;
            a.kind = 'A';
            a.op = req.op;
            // The frame stays well formed with a correct CRC; just the sequence number is one too
            // high.
            a.seq = corrupt == "seq" ? req.seq + 1 : req.seq;
            a.code = code;
            a.fields = answer;
            QByteArray bytes = PanelWire::encode(a);
            // The CRC takes the last two bytes of a frame, and flipping bits in the last one makes
            // it certain that the value differs.
            if (corrupt == "crc")
                bytes[bytes.size() - 1] = char(bytes.at(bytes.size() - 1) ^ 0x5a);
            else if (corrupt == "magic")
                bytes[0] = 'X';
            else if (corrupt == "length")
                bytes[4] = char(0x7f);
            // For "length", byte 4 is the top byte of the body length, after the four of the
            // magic; 0x7f there claims at least 2130706432 bytes, far above MaxBody.
            journal << QStringLiteral("%1 -> bad frame (%2)").arg(QLatin1String(PanelWire::opName(req.op)),
                                                                  QString::fromLatin1(corrupt));
            // An answer without fields has 22 bytes (8 of header, 12 of body, 2 of CRC), so 11 go
            // out. disconnectFromHost closes after pending bytes are written, whereas abort would
            // throw them away.
            if (corrupt == "cut") {
                s->write(bytes.left(bytes.size() / 2));
                s->flush();
                s->disconnectFromHost();
                return;
            }
            // Written directly and not through reply, so the delay of "fault slow" does not apply
            // to damaged frames.
            s->write(bytes);
            continue;
        }
        reply(s, req, code, answer);
    }
}

// Copies operation and sequence number from the request, by which a client can match the answer to
// its call.
void SimPanel::reply(QTcpSocket *s, const PanelWire::Frame &req, int code, const QList<QByteArray> &fields)
{
    PanelWire::Frame a;
    a.kind = 'A';
    a.op = req.op;
    a.seq = req.seq;
    a.code = code;
    a.fields = fields;
    const QByteArray bytes = PanelWire::encode(a);
    if (slowMs > 0) {
        // The client may disconnect during the delay, and the socket is deleted then; the QPointer
        // turns null and the answer is discarded. The request itself has been carried out already,
        // so just the answer is late.
        QPointer<QTcpSocket> p(s);
        QTimer::singleShot(slowMs, this, [p, bytes] {
            if (p)
                p->write(bytes);
        });
    } else {
        s->write(bytes);
    }
}

// Runs one request and returns the result code of its answer. Faults are checked before the
// password, so they also strike a connect or a call from a socket that has not connected. A wrong
// password gives -14, a call before connect -8, an unknown operation -13, malformed data in a
// write -11 and an unknown table -100.
int SimPanel::handle(QTcpSocket *s, const PanelWire::Frame &req, QList<QByteArray> *answer, bool *drop, QByteArray *corrupt)
{
    const QByteArray op = PanelWire::opName(req.op);
    // The other operations carry something else in their first field, so for them the name stays
    // empty and a fault set for OP:TABLE does not match.
    const QByteArray tableName = (req.op == PanelWire::OpGetCount || req.op == PanelWire::OpGetData
                                  || req.op == PanelWire::OpSetData || req.op == PanelWire::OpDeleteData)
                                     ? req.fields.value(0) : QByteArray();
    QString line = QString::fromLatin1(op);
    // The fields of a connect are left out because the first one is the password. Tabs between
    // columns become spaces to keep an entry readable on one line.
    if (req.op != PanelWire::OpConnect && req.op != PanelWire::OpRtLog)
        for (const QByteArray &f : req.fields)
            line += QLatin1Char(' ') + QString::fromLatin1(f).replace(QLatin1Char('\t'), QLatin1Char(' '));
    const auto done = [&](int code) {
        // Clients poll the real-time log again and again, so successful polls stay out of the
        // journal, where they would bury the other calls.
        if (req.op != PanelWire::OpRtLog || code != 0)
            journal << QStringLiteral("%1 -> %2").arg(line).arg(code);
        return code;
    };
    // Leaves before anything is carried out, so a dropped write changes no table; onData makes the
    // journal entry.
    if (matchFault(op, tableName, "drop")) {
        *drop = true;
        return 0;
    }
    // Just marks the answer for damage: the operation below still runs, so a write takes effect
    // although its answer arrives broken.
    if (const Fault *f = matchFault(op, tableName, "badframe"))
        *corrupt = f->variant.isEmpty() ? QByteArray("crc") : f->variant;
    if (const Fault *f = matchFault(op, tableName, "fail"))
        return done(f->code);
    if (req.op == PanelWire::OpConnect) {
        if (req.fields.value(0) != password)
            return done(-14);
        authed.insert(s);
        connectedAt = QDateTime::currentMSecsSinceEpoch();
        // Reset so that the first table read is timed for the newest connection and not for an
        // earlier one.
        firstReadAt = 0;
        return done(0);
    }
    if (!authed.contains(s))
        return done(-8);
    switch (req.op) {
    case PanelWire::OpDisconnect:
        return done(0);
    case PanelWire::OpGetParam: {
        QByteArrayList out;
        // Names the panel does not have are left out of the answer and are no error:
        // "LockCount,Foo" gives "LockCount=4" on a panel with four locks.
        for (const QByteArray &name : req.fields.value(0).split(','))
            if (params.contains(name.trimmed()))
                out << name.trimmed() + '=' + params.value(name.trimmed());
        *answer = {out.join(',')};
        return done(0);
    }
    case PanelWire::OpSetParam:
        // All pairs are checked before the first is stored, so a refused request changes nothing:
        // "DeviceID=7,LockCount=x" gives -11 and leaves DeviceID alone. Values must be unsigned
        // whole numbers.
        for (const QByteArray &pair : req.fields.value(0).split(',')) {
            const QByteArrayList kv = pair.split('=');
            bool ok = false;
            kv.value(1).toULongLong(&ok);
            if (kv.size() != 2 || !ok)
                return done(-11);
        }
        for (const QByteArray &pair : req.fields.value(0).split(','))
            params[pair.split('=').at(0)] = pair.split('=').at(1);
        return done(0);
    case PanelWire::OpGetCount: {
        const QList<Row> *t = table(tableName);
        // The result code itself carries the count, so a count is zero or more and a failure is
        // negative.
        return done(t ? int(t->size()) : -100);
    }
    case PanelWire::OpGetData: {
        if (!firstReadAt)
            firstReadAt = QDateTime::currentMSecsSinceEpoch();
        bool ok = false;
        QByteArray text = tableText(tableName, req.fields.value(2), &ok);
        if (!ok)
            return done(-100);
        // remove is true just once for each "fault badrow", so a single read gets the short row.
        // Its second value is no number and its third is empty.
        if (badRowTables.remove(tableName))
            text += "\r\n1,x,,3";
        for (const QByteArray &row : extraRows.value(tableName))
            text += "\r\n" + row;
        *answer = {text};
        // The heading has no line break before it, so the number of breaks is the number of rows,
        // rows added by faults included. A heading and two rows give 2.
        return done(int(text.count("\r\n")));
    }
    case PanelWire::OpSetData: {
        const int code = setData(tableName, req.fields.value(1));
        if (code == 0) {
            // Counts successful OpSetData calls, not rows; deletes are not counted.
            ++writes;
            lastWriteAt = QDateTime::currentMSecsSinceEpoch();
        }
        return done(code);
    }
    case PanelWire::OpDeleteData:
        return done(deleteData(tableName, req.fields.value(1)));
    case PanelWire::OpControl:
        return done(0);
    case PanelWire::OpRtLog: {
        const int size = req.fields.value(0).toInt();
        QByteArrayList out;
        int used = 0;
        // Hands over the oldest events that fit the client's size, with 2 bytes for each line
        // break, and takes them out of the log. The sum must stay below the size: two lines of 34
        // bytes make 36 + 36 = 72 and need a size of 73.
        while (!rtLog.isEmpty() && used + rtLog.first().size() + 2 < size) {
            used += int(rtLog.first().size()) + 2;
            out << rtLog.takeFirst();
        }
        // With no event to hand over, the answer is one line with the current time and event type
        // 255, in the column order that swipe uses.
        if (out.isEmpty())
            out << QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")).toLatin1()
                       + ",0,0,1,255,0,0";
        *answer = {out.join("\r\n")};
        return done(0);
    }
    }
    return done(-13);
}

// Reads tab-separated NAME=NUMBER pairs. With conds the pairs become conditions, which may also
// use '>', and row may be null; without conds they are written into row, which must then be given.
// On false, row or conds may already hold the pairs before the bad one.
bool SimPanel::parseRow(const QByteArray &tableName, const QByteArray &text, Row *row, bool conditions,
                        QList<QPair<QByteArray, QPair<char, quint64>>> *conds) const
{
    const QByteArrayList cols = columns(tableName);
    for (const QByteArray &pair : text.split(conditions ? '\t' : '\t')) {
        if (pair.trimmed().isEmpty())
            continue;
        int at = pair.indexOf('=');
        char rel = '=';
        if (conds) {
            const int gt = pair.indexOf('>');
            // The relation that comes first decides. "Pin>5" is cut at '>', while in "Pin>=5" the
            // rest "=5" is no number and the text is refused.
            if (gt > 0 && (at < 0 || gt < at)) {
                at = gt;
                rel = '>';
            }
        }
        if (at <= 0)
            return false;
        const QByteArray name = pair.left(at).trimmed();
        bool ok = false;
        const quint64 value = pair.mid(at + 1).trimmed().toULongLong(&ok);
        if (!ok || !cols.contains(name))
            return false;
        if (conds)
            conds->append({name, {rel, value}});
        else
            (*row)[name] = value;
    }
    return true;
}

// Gives the heading and the matching rows, joined by CR LF without one at the end. An empty table
// still gives its heading; an unknown table or a bad filter sets ok to false.
QByteArray SimPanel::tableText(const QByteArray &name, const QByteArray &filter, bool *ok)
{
    const QList<Row> *t = table(name);
    *ok = t != nullptr;
    if (!t)
        return QByteArray();
    QList<QPair<QByteArray, QPair<char, quint64>>> conds;
    QByteArray f = filter;
    // A filter separates its conditions with commas and parseRow expects tabs.
    f.replace(',', '\t');
    if (!parseRow(name, f, nullptr, true, &conds)) {
        *ok = false;
        return QByteArray();
    }
    const QByteArrayList cols = columns(name);
    QByteArray out = cols.join(',');
    for (const Row &r : *t) {
        bool match = true;
        for (const auto &c : qAsConst(conds)) {
            const quint64 v = r.value(c.first);
            // All conditions must hold, so an empty filter matches every row. A column missing
            // from a row reads as 0.
            match = match && (c.second.first == '>' ? v > c.second.second : v == c.second.second);
        }
        if (!match)
            continue;
        out += "\r\n";
        QByteArrayList values;
        for (const QByteArray &c : cols)
            values << QByteArray::number(r.value(c));
        out += values.join(',');
    }
    return out;
}

// Stores one row per line, replacing a row with the same key. Lines take effect one by one, so
// those before a refused line stay stored. The event table cannot be written by a client.
int SimPanel::setData(const QByteArray &tableName, const QByteArray &data)
{
    QList<Row> *t = table(tableName);
    if (!t || tableName == "transaction")
        return -100;
    for (const QByteArray &line : data.split('\n')) {
        const QByteArray text = line.trimmed();
        if (text.isEmpty())
            continue;
        Row r;
        // Columns the client does not send become 0; nothing is kept from the row being replaced.
        for (const QByteArray &c : columns(tableName))
            r[c] = 0;
        if (!parseRow(tableName, text, &r, false, nullptr))
            return -11;
        // A user is known by Pin, a time zone by its id and an authorization by Pin and time zone
        // together. Sending Pin 7, zone 1, door mask 1 and then the same with mask 4 leaves one
        // row with mask 4; zone 2 would make a second row.
        QByteArrayList key = {tableName == "timezone" ? "TimezoneId" : "Pin"};
        if (tableName == "userauthorize")
            key << "AuthorizeTimezoneId";
        if (r.value(key.first()) == 0)
            return -11;
        t->removeIf([&](const Row &x) {
            for (const QByteArray &k : key)
                if (x.value(k) != r.value(k))
                    return false;
            return true;
        });
        // A replaced row moves to the end of the table, which shows in the row order of later
        // reads.
        t->append(r);
    }
    return 0;
}

// Removes the rows that meet all conditions. Empty data gives no conditions and so empties the
// table, and finding no row to remove is still a success.
int SimPanel::deleteData(const QByteArray &tableName, const QByteArray &data)
{
    QList<Row> *t = table(tableName);
    if (!t)
        return -100;
    QList<QPair<QByteArray, QPair<char, quint64>>> conds;
    if (!parseRow(tableName, data.trimmed(), nullptr, true, &conds))
        return -11;
    t->removeIf([&](const Row &r) {
        for (const auto &c : qAsConst(conds))
            if (r.value(c.first) != c.second.second)
                return false;
        return true;
    });
    return 0;
}

bool SimPanel::zoneAllows(quint64 tzId, const QDateTime &when) const
{
    // Qt counts Monday as 1 and Sunday as 7, so the remainder by 7 puts Sunday at index 0.
    static const char *const days[] = {"SunTime1", "MonTime1", "TueTime1", "WedTime1", "ThuTime1", "FriTime1", "SatTime1"};
    for (const Row &z : zones) {
        if (z.value("TimezoneId") != tzId)
            continue;
        const quint64 v = z.value(days[when.date().dayOfWeek() % 7]);
        const quint64 now = quint64(when.time().hour() * 100 + when.time().minute());
        // An interval holds its start as HHMM in the upper 16 bits and its end in the lower 16,
        // both inclusive. 08:00 to 18:00 is 800 * 65536 + 1800 = 52430600: 18:00 counts as 1800
        // and passes, 18:01 does not. 0 means closed all day, and the first row with the id
        // decides.
        return v && now >= (v >> 16) && now <= (v & 0xffff);
    }
    return false;
}

// Decides on the card as the tables stand now, then records the event for both table reads and
// real-time polls. Returns the event type.
QByteArray SimPanel::swipe(quint64 card, int door, int inOut, const QDateTime &when)
{
    quint64 pin = 0;
    for (const Row &u : qAsConst(users))
        if (u.value("CardNo") == card)
            pin = u.value("Pin");
    // 27 stands for a card that no user has, 23 for a user without a right to this door at this
    // time, and 0 for access. One fitting authorization is enough.
    int type = 27;
    if (pin) {
        type = 23;
        for (const Row &a : qAsConst(auths))
            if (a.value("Pin") == pin && (a.value("AuthorizeDoorId") & (1u << (door - 1)))
                && zoneAllows(a.value("AuthorizeTimezoneId"), when))
                type = 0;
    }
    Row e;
    e["Cardno"] = card;
    e["Pin"] = pin;
    e["Verified"] = 4;
    e["DoorID"] = quint64(door);
    e["EventType"] = quint64(type);
    e["InOutState"] = quint64(inOut);
    e["Time_second"] = panelTime(when);
    events << e;
    rtLog << when.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")).toLatin1() + ',' + QByteArray::number(pin) + ','
                 + QByteArray::number(card) + ',' + QByteArray::number(door) + ',' + QByteArray::number(type) + ','
                 + QByteArray::number(inOut) + ",4";
    return QByteArray::number(type);
}

// Takes the words after the panel index. Missing arguments read as empty text and so mostly as 0;
// an unknown command answers with an ERR line.
QStringList SimPanel::command(const QStringList &a)
{
    const QString cmd = a.value(0);
    if (cmd == QLatin1String("swipe")) {
        const QDateTime when = a.size() > 4 ? QDateTime::fromString(a.at(4), Qt::ISODate) : QDateTime::currentDateTime();
        return {QString::fromLatin1(swipe(a.value(1).toULongLong(), a.value(2).toInt(), a.value(3).toInt(), when))};
    }
    if (cmd == QLatin1String("backlog")) {
        // backlog COUNT CARD DOOR FIRST_EPOCH STEP [CARDS]: stored events only, as a panel collects
        // them offline; event i uses the card CARD + i % CARDS.
        QHash<quint64, quint64> pins;
        for (const Row &u : qAsConst(users))
            pins.insert(u.value("CardNo"), u.value("Pin"));
        const int count = a.value(1).toInt();
        const quint64 card = a.value(2).toULongLong();
        // At least 1, since the count is used as a divisor below.
        const int cards = qMax(1, a.value(6, QStringLiteral("1")).toInt());
        const qint64 first = a.value(4).toLongLong(), step = a.value(5).toLongLong();
        for (int i = 0; i < count; ++i) {
            Row e;
            e["Cardno"] = card + quint64(i % cards);
            e["Pin"] = pins.value(e["Cardno"]);
            e["Verified"] = 4;
            e["DoorID"] = a.value(3).toULongLong();
            e["EventType"] = 0;
            // The direction changes after each full round of the cards: with 3 cards, events 0 to
            // 2 have state 0 and events 3 to 5 state 1.
            e["InOutState"] = quint64((i / cards) % 2);
            e["Time_second"] = panelTime(QDateTime::fromSecsSinceEpoch(first + i * step));
            events << e;
        }
        return {QString::number(events.size())};
    }
    if (cmd == QLatin1String("stored")) {
        // stored CARD DOOR PANEL-TIME: one stored event with the time as the panel counts it
        // (12 months of 31 days), also one that no calendar has.
        Row e;
        e["Cardno"] = a.value(1).toULongLong();
        // Without a matching user the Pin column stays unset, which a table read shows as 0.
        for (const Row &u : qAsConst(users))
            if (u.value("CardNo") == e["Cardno"])
                e["Pin"] = u.value("Pin");
        e["Verified"] = 4;
        e["DoorID"] = a.value(2).toULongLong();
        e["EventType"] = 0;
        e["InOutState"] = 0;
        e["Time_second"] = a.value(3).toULongLong();
        events << e;
        return {QString::number(events.size())};
    }
    if (cmd == QLatin1String("dump")) {
        bool ok = false;
        const QByteArray text = tableText(a.value(1).toLatin1(), a.value(2).toLatin1(), &ok);
        return ok ? QString::fromLatin1(text).split(QStringLiteral("\r\n")) : QStringList{QStringLiteral("ERR table")};
    }
    if (cmd == QLatin1String("journal")) {
        // Copied before the clear, so "journal clear" still returns the entries it removes.
        const QStringList out = journal;
        if (a.value(1) == QLatin1String("clear"))
            journal.clear();
        return out;
    }
    if (cmd == QLatin1String("param"))
        return {QString::fromLatin1(params.value(a.value(1).toLatin1()))};
    if (cmd == QLatin1String("stats"))
        return {QStringLiteral("writes %1 connected %2 firstread %3 lastwrite %4").arg(writes).arg(connectedAt).arg(firstReadAt).arg(lastWriteAt)};
    if (cmd == QLatin1String("count")) {
        const QList<Row> *t = table(a.value(1).toLatin1());
        return {t ? QString::number(t->size()) : QStringLiteral("ERR table")};
    }
    if (cmd == QLatin1String("clear")) {
        // The table emptied, as a panel's memory after a reset.
        QList<Row> *t = table(a.value(1).toLatin1());
        if (!t)
            return {QStringLiteral("ERR table")};
        t->clear();
        // Events waiting for a real-time poll go too, or a client would still be told of events
        // the table no longer has.
        if (a.value(1) == QLatin1String("transaction"))
            rtLog.clear();
        return {QStringLiteral("0")};
    }
    if (cmd == QLatin1String("off")) {
        switchOff();
        return {QStringLiteral("off")};
    }
    if (cmd == QLatin1String("on"))
        return {switchOn() ? QStringLiteral("on") : QStringLiteral("ERR listen")};
    if (cmd == QLatin1String("fault")) {
        const QString kind = a.value(1);
        // Ends all faults and the delay, but a password changed by "fault password" stays changed.
        if (kind == QLatin1String("clear")) {
            faults.clear();
            badRowTables.clear();
            extraRows.clear();
            slowMs = 0;
        } else if (kind == QLatin1String("slow")) {
            slowMs = a.value(2).toInt();
        } else if (kind == QLatin1String("password")) {
            password = a.value(2).toLatin1();
        } else if (kind == QLatin1String("badrow")) {
            badRowTables.insert(a.value(2).toLatin1());
        } else if (kind == QLatin1String("row")) {
            // Command words are split at spaces, so the row text cannot contain any.
            extraRows[a.value(2).toLatin1()] << a.value(3).toLatin1();
        } else if (kind == QLatin1String("fail") || kind == QLatin1String("drop") || kind == QLatin1String("badframe")) {
            Fault f;
            f.kind = kind.toLatin1();
            f.op = a.value(2).toLatin1();
            f.code = a.value(3).toInt();
            // A drop or a bad frame strikes once for each command, while "fail" may be given a
            // count. For a bad frame the word after the operation is the variant and not a code.
            f.count = kind == QLatin1String("fail") ? qMax(1, a.value(4, QStringLiteral("1")).toInt()) : 1;
            if (kind == QLatin1String("badframe"))
                f.variant = a.value(3).toLatin1();
            faults << f;
        } else {
            return {QStringLiteral("ERR fault")};
        }
        return {QStringLiteral("ok")};
    }
    return {QStringLiteral("ERR command")};
}
