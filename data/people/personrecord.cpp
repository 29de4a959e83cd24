/*
 * Turns one row of `people`, or a hash with the same names, into a PersonRecord, and turns single
 * fields back into values for binding. Both constructors accept partial input: a column or key
 * that is absent reads as an invalid QVariant, which converts to 0, false or an empty text.
 * value() goes the other way and decides which zeros are written as NULL. The password column
 * needs an SQL term as well as a value, so authstrSqlValue() handles it apart.
 */
#include "personrecord.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>

namespace {

// QSqlRecord::indexOf() gives -1 for a column that the SELECT left out; the invalid QVariant
// returned then lets one constructor serve queries with different column lists. The query must
// stand on a valid row.
QVariant col(const QSqlQuery &q, const QSqlRecord &rec, const char *name)
{
    const int i = rec.indexOf(QLatin1String(name));
    return i < 0 ? QVariant() : q.value(i);
}

// The null keeps the type uint, so it binds as SQL NULL: 0 gives NULL, 7 gives 7.
QVariant nullIfZero(quint32 v)
{
    return v ? QVariant(v) : QVariant(QMetaType::fromType<uint>());
}

} // namespace

// The fields present, saldo, calc and wta are not read from a query and keep their 0; the hash
// constructor does fill them.
PersonRecord::PersonRecord(const QSqlQuery &q)
{
    // Taken once, because each call of record() builds a new description of the row.
    const QSqlRecord rec = q.record();
    uid = col(q, rec, "uid").toUInt();
    pid = col(q, rec, "pid").toUInt();
    pamId = col(q, rec, "pamId").toString();
    title = col(q, rec, "title").toString();
    name = col(q, rec, "name").toString();
    surname = col(q, rec, "surname").toString();
    title2 = col(q, rec, "title2").toString();
    phone = col(q, rec, "phone").toString();
    email = col(q, rec, "email").toString();
    // Narrowing keeps the low 8 bits, so 300 becomes 44.
    type = quint8(col(q, rec, "type").toUInt());
    begin = col(q, rec, "begin").toUInt();
    end = col(q, rec, "end").toUInt();
    gid = col(q, rec, "gid").toUInt();
    grpName = col(q, rec, "grpName").toString();
    depart = col(q, rec, "depart").toString();
    description = col(q, rec, "description").toString();
    admin = col(q, rec, "admin").toBool();
    pass = col(q, rec, "pass").toString();
    card = col(q, rec, "card").toString();
    status = col(q, rec, "status").toBool();
    alert = col(q, rec, "alert").toBool();
    pan = col(q, rec, "pan").toBool();
    lastCalc = col(q, rec, "lastCalc").toInt();
    photo = col(q, rec, "photo").toByteArray();
    // Read as a number, so each value other than 0 counts as true.
    access = col(q, rec, "access").toUInt() != 0;
    did = col(q, rec, "did").toUInt();
    created = col(q, rec, "created").toUInt();
    creator = col(q, rec, "creator").toUInt();
    edited = col(q, rec, "edited").toUInt();
    editor = col(q, rec, "editor").toUInt();
    rsBegin = col(q, rec, "rsBegin").toUInt();
    rsEnd = col(q, rec, "rsEnd").toUInt();
    rsText = col(q, rec, "rsText").toString();
    bid = col(q, rec, "bid").toUInt();
    authstr = col(q, rec, "authstr").toString();
    calendarID = col(q, rec, "calendarID").toInt();
    tom = quint16(col(q, rec, "tom").toUInt());
}

// A missing key leaves its field at zero, false or empty. The three short lambdas differ only in
// the type they convert to.
PersonRecord::PersonRecord(const QVariantHash &h)
{
    auto u = [&h](const char *k) { return h.value(QLatin1String(k)).toUInt(); };
    auto s = [&h](const char *k) { return h.value(QLatin1String(k)).toString(); };
    auto b = [&h](const char *k) { return h.value(QLatin1String(k)).toBool(); };
    uid = u("uid");
    pid = u("pid");
    pamId = s("pamId");
    title = s("title");
    name = s("name");
    surname = s("surname");
    title2 = s("title2");
    phone = s("phone");
    email = s("email");
    type = quint8(u("type"));
    begin = u("begin");
    end = u("end");
    gid = u("gid");
    grpName = s("grpName");
    depart = s("depart");
    description = s("description");
    admin = b("admin");
    pass = s("pass");
    card = s("card");
    status = b("status");
    alert = b("alert");
    pan = b("pan");
    lastCalc = qint32(u("lastCalc"));
    photo = h.value(QStringLiteral("photo")).toByteArray();
    access = b("access");
    did = u("did");
    present = u("present");
    // A negative number survives the way through unsigned: -90 reads as 4294967206, and the cast
    // to qint32 gives -90 again. The same holds for lastCalc and wta.
    saldo = qint32(u("saldo"));
    calc = u("calc");
    wta = qint32(u("wta"));
    bid = u("bid");
    rsBegin = u("rsBegin");
    rsEnd = u("rsEnd");
    rsText = s("rsText");
    created = u("created");
    creator = u("creator");
    edited = u("edited");
    editor = u("editor");
    authstr = s("authstr");
    tom = quint16(u("tom"));
}

// The name is first brought to its listed spelling, so "SURNAME" becomes "surname", and is then
// compared exactly. A new field needs both an entry in the list and a branch below; with the
// branch alone it would answer only to its exact spelling. The fields grpName, depart and
// calendarID have neither and give an invalid value.
QVariant PersonRecord::value(const QString &column) const
{
    // Column names compare without regard to case.
    static const QStringList known = QStringLiteral(
        "uid,pid,begin,present,calc,created,creator,edited,editor,end,gid,did,bid,rsBegin,rsEnd,type,lastCalc,"
        "saldo,wta,tom,admin,status,alert,pan,access,pamId,title,name,surname,title2,phone,email,description,"
        "pass,card,rsText,authstr,photo").split(QLatin1Char(','));
    QString f = column;
    for (const QString &k : known) {
        if (k.compare(column, Qt::CaseInsensitive) == 0) {
            f = k;
            break;
        }
    }
    // unsigned numbers
    if (f == QLatin1String("uid")) return uid;
    if (f == QLatin1String("pid")) return pid;
    if (f == QLatin1String("begin")) return begin;
    if (f == QLatin1String("present")) return present;
    if (f == QLatin1String("calc")) return calc;
    if (f == QLatin1String("created")) return created;
    if (f == QLatin1String("creator")) return creator;
    if (f == QLatin1String("edited")) return edited;
    if (f == QLatin1String("editor")) return editor;
    // optional links and times
    if (f == QLatin1String("end")) return nullIfZero(end);
    if (f == QLatin1String("gid")) return nullIfZero(gid);
    if (f == QLatin1String("did")) return nullIfZero(did);
    if (f == QLatin1String("bid")) return nullIfZero(bid);
    if (f == QLatin1String("rsBegin")) return nullIfZero(rsBegin);
    if (f == QLatin1String("rsEnd")) return nullIfZero(rsEnd);
    // signed numbers
    if (f == QLatin1String("type")) return int(type);
    if (f == QLatin1String("lastCalc")) return lastCalc;
    if (f == QLatin1String("saldo")) return saldo;
    if (f == QLatin1String("wta")) return wta;
    if (f == QLatin1String("tom")) return int(tom);
    // flags
    if (f == QLatin1String("admin")) return admin;
    if (f == QLatin1String("status")) return status;
    if (f == QLatin1String("alert")) return alert;
    if (f == QLatin1String("pan")) return pan;
    if (f == QLatin1String("access")) return access;
    // texts
    if (f == QLatin1String("pamId")) return pamId;
    if (f == QLatin1String("title")) return title;
    if (f == QLatin1String("name")) return name;
    if (f == QLatin1String("surname")) return surname;
    if (f == QLatin1String("title2")) return title2;
    if (f == QLatin1String("phone")) return phone;
    if (f == QLatin1String("email")) return email;
    if (f == QLatin1String("description")) return description;
    if (f == QLatin1String("pass")) return pass;
    if (f == QLatin1String("card")) return card;
    if (f == QLatin1String("rsText")) return rsText;
    if (f == QLatin1String("authstr")) return authstr;
    if (f == QLatin1String("photo")) return photo;
    return QVariant();
}

// Returns the term for the statement together with what to bind. With the default placeholder a
// new password gives "PASSWORD(:authstr)" bound to the clear text, and a stored hash gives
// ":authstr" bound to the hash.
PersonRecord::AuthTerm PersonRecord::authstrSqlValue(const QString &placeholder) const
{
    // Must come before the comparison with authstr: with both texts empty, the record has no
    // password and the column has to become NULL, not an empty text. The term has no placeholder,
    // hence the invalid value.
    if (pass.isEmpty())
        return {QStringLiteral("NULL"), QVariant()};
    // A password equal to the stored hash is that hash handed back unchanged; hashing it once more
    // would lock the person out.
    if (pass == authstr)
        return {placeholder, authstr};
    return {QStringLiteral("PASSWORD(%1)").arg(placeholder), pass};
}
