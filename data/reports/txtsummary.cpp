/*
 * Builds the monthly text summary with one "|"-separated line per person and writes it to a file.
 * The calls build on each other: begin() sets the month and the people, header() loads the
 * interruption types that lines() needs, removeOpenPeople() drops those with unclosed days,
 * stage() copies the central records into an in-memory SQLite database, and lines() sums them up.
 * Queries without an explicit connection go to the default, central database; the staging tables
 * live on the connection named in the constructor. A failed query is logged and the work goes on,
 * so its values come out as zero or blank. writeFile() is static and takes the finished list.
 */
#include "txtsummary.h"
#include "heldholidays.h"

#include "texthelpers.h"

#include <QDateTime>
#include <QSaveFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QTextCodec>

namespace {

const char *const Log = "DialogTxtSumar::on_butSave_clicked()";

// A "|" would shift the line's fields.
QString field(QString text)
{
    // The text is taken by value, so only this copy changes: "Ad|am" becomes "Ad am".
    return text.replace(QLatin1Char('|'), QLatin1Char(' '));
}

} // namespace

// Only registers the connection; stage() opens it. The name must differ from that of other live
// connections, because addDatabase() replaces an existing one of the same name.
TxtSummary::TxtSummary(const QString &connectionName) : m_connection(connectionName)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    db.setDatabaseName(QStringLiteral(":memory:"));
}

// The inner block lets the local handle go before removeDatabase(), which otherwise warns that the
// connection is still in use.
TxtSummary::~TxtSummary()
{
    {
        QSqlDatabase db = QSqlDatabase::database(m_connection, false);
        if (db.isOpen())
            db.close();
    }
    QSqlDatabase::removeDatabase(m_connection);
}

// The false keeps the lookup from opening the database as a side effect.
QSqlDatabase TxtSummary::db() const
{
    return QSqlDatabase::database(m_connection, false);
}

// Logs a failure and leaves the decision to the caller. The label serves the log only, so it need
// not match the statement.
bool TxtSummary::stagingExec(QSqlQuery &q, const char *label)
{
    if (q.exec())
        return true;
    qWarning("%s ::: SQLite ERROR: (%s) :: %s", Log, label, qPrintable(q.lastError().text()));
    return false;
}

// Seconds to hours with two places and a decimal point whatever the locale: 30600 gives 8.50.
QString TxtSummary::hours(double secs)
{
    return QString::number(secs / 3600.0, 'f', 2);
}

// Sets the month as a half-open range, from its first midnight up to but not including the next
// month's, and looks the uids up again through the personal numbers.
void TxtSummary::begin(const QDate &month, const QList<ReportKit::Person> &people)
{
    const QDate first = ReportKit::firstOfMonth(month);
    m_begin = ReportKit::dayStart(first);
    m_end = ReportKit::dayStart(first.addMonths(1));
    m_selUids.clear();
    QList<uint> pids;
    for (const ReportKit::Person &p : people) {
        m_pidByUid.insert(p.uid, QString::number(p.pid));
        pids << p.pid;
    }
    // The people of the chosen personal numbers, in the order the database returns them.
    if (!pids.isEmpty()) {
        // With nobody chosen the query is skipped, since an empty IN () is a syntax error in
        // MySQL; both uid lists then stay empty.
        QSqlQuery q;
        q.prepare(QStringLiteral("SELECT uid FROM people WHERE pid IN (%1)").arg(idPlaceholders(pids.size())));
        bindIds(q, pids);
        if (q.exec())
            while (q.next())
                m_selUids << q.value(0).toUInt();
    }
    // The full choice is kept apart: removeOpenPeople() shortens m_selUids only, stage() copies
    // the records of m_allUids, and lines() writes m_selUids.
    m_allUids = m_selUids;
}

// Besides the text this fills m_shortcutsByIid, from which lines() takes its fields, so it must
// run before lines(). If the query fails, both the header and the lines lack the type fields and
// still match.
QString TxtSummary::header()
{
    m_shortcutsByIid.clear();
    QSqlQuery q;
    if (q.exec(QStringLiteral("SELECT iid, name, shortcut FROM inters")))
        while (q.next())
            m_shortcutsByIid.insert(q.value(0).toUInt(), q.value(2).toString());
    else
        qWarning("%s", qPrintable(q.lastError().text()));
    QString header = QStringLiteral("Os.č.|Zamestnanec|Sviatky|Sviatky odp.|");
    // The order here must be ascending by iid, because lines() writes its sums from a QMap keyed
    // by iid.
    for (const QString &shortcut : qAsConst(m_shortcutsByIid))
        header += field(shortcut) + QLatin1Char('|');
    return header + QStringLiteral("SO|NE|NOC|Skupina|");
}

// Returns the personal numbers of those left out, for the caller to report. It must run before
// lines() to have an effect on the export.
QStringList TxtSummary::removeOpenPeople(const QDate &today)
{
    const QStringList pids = findOpenPeople(today);
    QList<uint> kept;
    for (uint uid : qAsConst(m_selUids))
        if (!m_noClosHumans.contains(uid))
            kept << uid;
    m_selUids = kept;
    return pids;
}

// A person is open when some day of the month before today has both ok and man at 0; a day with
// man set does not hold the person back. If the query fails the result is empty and nobody is
// removed.
QStringList TxtSummary::findOpenPeople(const QDate &today)
{
    QStringList pids;
    m_noClosHumans.clear();
    if (m_selUids.isEmpty())
        return pids;
    const qint64 todayStart = ReportKit::dayStart(today);
    QSqlQuery q;
    q.prepare(QStringLiteral("SELECT DISTINCT at.uid, p.pid, at.date FROM atten at LEFT JOIN people p ON at.uid = p.uid "
                             "WHERE at.date >= ? AND at.date < ? AND at.ok = 0 AND at.man = 0 AND p.uid IN (%1) ORDER BY at.date")
                  .arg(idPlaceholders(m_selUids.size())));
    // The placeholders are positional, so the two bounds must be bound before the ids of the IN
    // list.
    q.addBindValue(m_begin);
    q.addBindValue(m_end);
    bindIds(q, m_selUids);
    if (!q.exec()) {
        qCritical("%s ERROR: %s", Log, qPrintable(q.lastError().text()));
        return pids;
    }
    while (q.next()) {
        // Today is not over yet and does not count: on March 10 an open March 9 excludes the
        // person, an open March 10 does not.
        if (q.value(2).toLongLong() >= todayStart)
            continue;
        m_noClosHumans << q.value(0).toUInt();
        // Padded to four digits for this list only, 22 becoming "0022"; the exported line has the
        // number without padding.
        const QString pid = QStringLiteral("%1").arg(q.value(1).toString(), 4, QLatin1Char('0'));
        // The date is part of the DISTINCT, so a person with three open days comes three times but
        // is reported once, placed by the earliest of them.
        if (!pids.contains(pid))
            pids << pid;
    }
    return pids;
}

// Drops and creates the tables anew, so a second call does not add to the rows of the first.
void TxtSummary::stage()
{
    // Holidays of every region by local date; a withdrawn one only for the people it holds for
    // (for everyone else it is an ordinary day again).
    QHash<QDate, bool> holidays;
    // Pairs of person and date, because a withdrawn holiday may hold for one person and not for
    // another on the same day.
    QSet<QPair<uint, QDate>> held;
    QSqlQuery central;
    if (central.exec(QStringLiteral("SELECT h.date, hid FROM holidays h WHERE ") + HeldHolidays::inForceSql(QStringLiteral("h"))))
        while (central.next())
            holidays.insert(QDateTime::fromSecsSinceEpoch(central.value(0).toLongLong()).date(), central.value(1).toInt() > 0);
    else
        qWarning("%s ERROR (SELECT ... FROM holidays ...) %s", Log, qPrintable(central.lastError().text()));
    central.prepare(HeldHolidays::heldWithdrawnSql());
    central.addBindValue(m_begin);
    central.addBindValue(m_end);
    if (central.exec())
        while (central.next())
            held.insert({central.value(0).toUInt(), QDateTime::fromSecsSinceEpoch(central.value(1).toLongLong()).date()});
    else
        qWarning("%s ERROR (SELECT ... FROM holidays ...) %s", Log, qPrintable(central.lastError().text()));

    QSqlDatabase lite = db();
    // The connection stays open afterwards: closing an in-memory database discards its tables
    // before lines() could read them.
    if (!lite.isOpen() && !lite.open())
        qWarning("%s ::: SQLite ERROR: %s", Log, qPrintable(lite.lastError().text()));
    QSqlQuery s(lite);
    const QList<QPair<const char *, QString>> ddl{
        {"DROP TABLE [latten_data]", QStringLiteral("DROP TABLE IF EXISTS latten_data")},
        {"CREATE TABLE [latten_data]",
         QStringLiteral("CREATE TABLE IF NOT EXISTS latten_data (id INTEGER PRIMARY KEY, uid INT, iid INT, duration INT, "
                        "fund INT, kod TEXT, dom INT, month INT, dow INT, hol INT, timestamp INT)")},
        {"DROP TABLE [latten]", QStringLiteral("DROP TABLE IF EXISTS latten")},
        {"CREATE TABLE [latten]",
         QStringLiteral("CREATE TABLE IF NOT EXISTS latten (id INTEGER PRIMARY KEY, uid INT, datum INT, dom INT, dow INT, "
                        "hid INT, fond INT, work INT, shift INT, vouchers REAL, tom INT, lunch INT, diff INT, saldo INT, "
                        "saldo_p INT, saldo_c INT, freeDay INT, night INT, expFund INT, bonus INT, wta INT, ok INT, "
                        "overtimeNote TEXT )")},
        {"DROP TABLE [lpeople]", QStringLiteral("DROP TABLE IF EXISTS lpeople")},
        {"CREATE TABLE [lpeople]",
         QStringLiteral("CREATE TABLE IF NOT EXISTS lpeople (id INTEGER PRIMARY KEY, uid INT, pid INT, pamId TEXT, gid INT, "
                        "bid INT, did INT, refFund INT, fullName TEXT,  grpName TEXT,  branchName TEXT,  depName TEXT )")},
    };
    for (const auto &d : ddl) {
        s.prepare(d.second);
        stagingExec(s, d.first);
    }
    // Leaves the new tables empty and avoids an IN () without ids.
    if (m_allUids.isEmpty())
        return;
    const QString marks = idPlaceholders(m_allUids.size());
    // The inserts below share one transaction, committed at the end even when single rows failed
    // and were only logged.
    lite.transaction();

    // CONCAT_WS skips NULL parts, so a missing title leaves no stray space, and the LEFT JOINs
    // keep people without a group, branch or department.
    central.prepare(QStringLiteral("SELECT p.uid, p.pid, p.pamId, CONCAT_WS(' ', p.title, p.name, p.surname, p.title2) person, "
                                   "p.gid, p.bid, p.did, g.name, b.name, d.name, g.refFund, g.refFundValue, g.refFundAllDay "
                                   "FROM people p LEFT JOIN `groups` g ON p.gid = g.gid LEFT JOIN branches b ON p.bid = b.bid "
                                   "LEFT JOIN departs d ON p.did = d.did WHERE p.uid IN (%1)")
                        .arg(marks));
    bindIds(central, m_allUids);
    QHash<uint, qint64> refFunds;
    if (central.exec()) {
        // Prepared once for all rows; each exec() starts the positional binding over, so every
        // pass must bind the full set again.
        s.prepare(QStringLiteral("INSERT INTO lpeople (uid, pid, pamId, gid, bid, did, refFund, fullName, grpName, branchName, "
                                 "depName) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        while (central.next()) {
            // The group's own fund counts only if it is switched on and set for all days: a value
            // of 27000 with refFundAllDay 0 gives 0, which means no replacement further down.
            const qint64 refFund = central.value(10).toInt() > 0 && central.value(12).toInt() >= 1 ? central.value(11).toLongLong() : 0;
            refFunds.insert(central.value(0).toUInt(), refFund);
            // The binding order follows the INSERT's columns, not the SELECT's: the ids, then the
            // fund, then the full name (column 3) with the group, branch and department names.
            for (int c : {0, 1, 2, 4, 5, 6})
                s.addBindValue(central.value(c));
            s.addBindValue(refFund);
            for (int c : {3, 7, 8, 9})
                s.addBindValue(central.value(c).toString());
            stagingExec(s, "INSERT INTO [lpeople]");
        }
    } else {
        qWarning("%s ERROR (SELECT ... FROM people ...) %s", Log, qPrintable(central.lastError().text()));
    }

    // Records of the month: from its first midnight up to, not including, the next month's; a
    // record at the next month's first midnight belongs to that month, one at this month's to this.
    central.prepare(QStringLiteral("SELECT uid, iid, ad.from, duration FROM atten_data ad WHERE ad.from >= ? AND ad.from < ? "
                                   "AND del = 0 AND ad.uid IN (%1) AND iid < 1000 AND iid > 1 ORDER BY ad.from")
                        .arg(marks));
    central.addBindValue(m_begin);
    central.addBindValue(m_end);
    bindIds(central, m_allUids);
    if (central.exec()) {
        s.prepare(QStringLiteral("INSERT INTO latten_data (dom, month, duration, kod, uid, iid, timestamp, dow, hol) "
                                 "VALUES (?, ?, ?, '', ?, ?, ?, ?, ?)"));
        while (central.next()) {
            const qint64 from = central.value(2).toLongLong();
            // The local date, as for the keys of the holidays, so that the two can be compared.
            const QDate date = QDateTime::fromSecsSinceEpoch(from).date();
            s.addBindValue(date.day());
            s.addBindValue(date.month());
            s.addBindValue(central.value(3).toLongLong());
            s.addBindValue(central.value(0).toUInt());
            s.addBindValue(central.value(1).toUInt());
            s.addBindValue(from);
            s.addBindValue(date.dayOfWeek());
            // The || binds before the ?:, so either a holiday in force or one held for this person
            // gives 1.
            s.addBindValue(holidays.value(date, false) || held.contains({central.value(0).toUInt(), date}) ? 1 : 0);
            stagingExec(s, "INSERT INTO [latten_data]");
        }
    } else {
        qWarning("%s ERROR (SELECT ... FROM atten_data ...) %s", Log, qPrintable(central.lastError().text()));
    }

    central.prepare(QStringLiteral("SELECT a.uid, a.date, dom, dow, hid, fond, work, shift, vouchers, lunch, diff, a.saldo, "
                                   "saldo_p, saldo_c, freeDay, night, expFund, bonus, a.wta, a.ok, overtimeNote, p.tom "
                                   "FROM atten a LEFT JOIN people p ON p.uid = a.uid WHERE a.date >= ? AND a.date < ? "
                                   "AND a.uid IN (%1) ORDER BY a.date")
                        .arg(marks));
    central.addBindValue(m_begin);
    central.addBindValue(m_end);
    bindIds(central, m_allUids);
    if (central.exec()) {
        s.prepare(QStringLiteral("INSERT INTO latten (uid, datum, dom, dow, hid, fond, work, shift, vouchers, lunch, diff, "
                                 "saldo, saldo_p, saldo_c, freeDay, night, expFund, bonus, wta, ok, overtimeNote, tom) "
                                 "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        while (central.next()) {
            const qint64 refFund = refFunds.value(central.value(0).toUInt());
            // Column c of the SELECT goes to placeholder c of the INSERT. A new column has to be
            // added to both lists, to the 22 and, if it moves others, to the indexes tested below.
            for (int c = 0; c < 22; ++c) {
                QVariant v = central.value(c);
                // Columns 5 and 16 are fond and expFund. With a group fund of 27000 a free holiday
                // stored with 28800 counts 7.50 h instead of 8.00.
                if ((c == 5 || c == 16) && refFund > 0)
                    v = refFund;
                // The note is bound as text and the vouchers as a fraction; NULL in the other
                // columns becomes 0, so conditions such as hid > 0 compare numbers.
                if (c == 20)
                    s.addBindValue(v.toString());
                else if (c == 8)
                    s.addBindValue(v.toDouble());
                else
                    s.addBindValue(v.isNull() ? QVariant(0) : v);
            }
            stagingExec(s, "INSERT INTO [latten]");
        }
    } else {
        qWarning("%s %s", Log, qPrintable(central.lastError().text()));
    }
    lite.commit();
}

// The callback gets the index before the person is worked on. Returning false ends the loop but
// keeps the finished lines, so a stop at index 1 still returns the first person's.
QStringList TxtSummary::lines(const std::function<bool(int)> &progress)
{
    QStringList out;
    QSqlQuery s(db());
    // SUM over no rows is NULL, which reads as 0 here, the same as a failed query.
    const auto sum = [&](const QString &sql, uint uid, const char *label) -> double {
        s.prepare(sql);
        s.addBindValue(uid);
        if (!stagingExec(s, label) || !s.next())
            return 0;
        return s.value(0).toDouble();
    };
    for (int i = 0; i < m_selUids.size(); ++i) {
        if (progress && !progress(i))
            break;
        const uint uid = m_selUids.at(i);
        // Only the types of the header get a field.
        QMap<uint, double> sums;
        // Starting at 0 gives a type without records its "0.00", which keeps the number of fields
        // equal to the header's.
        for (auto it = m_shortcutsByIid.cbegin(); it != m_shortcutsByIid.cend(); ++it)
            sums.insert(it.key(), 0);
        // Types 1 and 2 take work and lunch from the day records, with no condition on ok, unlike
        // the holiday, weekend and night sums. Days of 30600, 30600 and 7200 s of work give 19.00.
        s.prepare(QStringLiteral("SELECT work, lunch FROM latten at WHERE at.uid = ?"));
        s.addBindValue(uid);
        if (stagingExec(s, "SELECT work, lunch FROM latten"))
            while (s.next()) {
                if (sums.contains(1))
                    sums[1] += s.value(0).toDouble();
                if (sums.contains(2))
                    sums[2] += s.value(1).toDouble();
            }
        QString name, group;
        s.prepare(QStringLiteral("SELECT fullName, grpName FROM lpeople p WHERE p.uid = ?"));
        s.addBindValue(uid);
        if (stagingExec(s, "SELECT fullName, grpName FROM lpeople"))
            while (s.next()) {
                name = s.value(0).toString();
                group = s.value(1).toString();
            }
        // The fund of free holidays on working days only; a holiday on a Saturday or Sunday adds
        // nothing.
        const double holidays =
            sum(QStringLiteral("SELECT SUM(expFund) FROM latten at WHERE hid > 0 AND dow < 6 AND freeDay = 1 AND ok > 0 AND at.uid = ?"),
                uid, "SELECT SUM(expFund) FROM latten");
        // Hours worked on a holiday have no weekday condition, so one on a Sunday counts here and
        // in the Sunday field.
        const double holidayWork =
            sum(QStringLiteral("SELECT SUM(work) FROM latten at WHERE hid > 0 AND work > 0 AND ok > 0 AND at.uid = ?"), uid,
                "SELECT SUM(work) FROM latten");
        // One arg() call with all four texts replaces in a single pass, so a "%3" inside a name is
        // left alone.
        QString line = QStringLiteral("%1|%2|%3|%4|").arg(m_pidByUid.value(uid), field(name), hours(holidays), hours(holidayWork));
        s.prepare(QStringLiteral("SELECT iid, duration FROM latten_data ad WHERE iid < 1000 AND ad.uid = ?"));
        s.addBindValue(uid);
        if (stagingExec(s, "SELECT iid, duration FROM latten_data"))
            while (s.next()) {
                const uint iid = s.value(0).toUInt();
                // Types 1 and 2 are already summed from the days; adding their interval records
                // would count them twice.
                if (iid >= 3 && sums.contains(iid))
                    sums[iid] += s.value(1).toDouble();
            }
        for (double v : qAsConst(sums))
            line += hours(v) + QLatin1Char('|');
        // Saturday hours are part of the work total as well: 7200 s gives 2.00 here and is also
        // within type 1.
        line += hours(sum(QStringLiteral("SELECT SUM(work) FROM latten at WHERE dow = 6 AND work > 0 AND ok > 0 AND at.uid = ?"), uid,
                          "SELECT SUM(work) FROM latten at WHERE (dow = 6)"))
                + QLatin1Char('|');
        line += hours(sum(QStringLiteral("SELECT SUM(work) FROM latten at WHERE dow = 7 AND work > 0 AND ok > 0 AND at.uid = ?"), uid,
                          "SELECT SUM(work) FROM latten at WHERE (dow = 7)"))
                + QLatin1Char('|');
        line += hours(sum(QStringLiteral("SELECT SUM(night) FROM latten at WHERE ok > 0 AND at.uid = ?"), uid,
                          "SELECT SUM(night) FROM latten"))
                + QLatin1Char('|');
        line += field(group) + QLatin1Char('|');
        out << line;
    }
    return out;
}

// The error text is set only for WriteFailed, and the pointer may be null.
TxtSummary::Outcome TxtSummary::writeFile(const QString &path, const QStringList &exportList, QString *error)
{
    // A list with the header alone has no people, and an earlier file at the path stays as it was.
    if (exportList.size() < 2)
        return NoPeople;
    // The bytes are Windows-1250 without a byte order mark, and each line, the last one too, ends
    // with CR LF.
    QTextCodec *codec = QTextCodec::codecForName("Windows-1250");
    QByteArray bytes;
    for (const QString &line : exportList)
        bytes += codec->fromUnicode(line) + "\r\n";
    // QSaveFile writes to a temporary file and replaces the target in commit(). The chain stops at
    // the first failure, so a short write is never committed and the earlier file survives.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        if (error)
            *error = file.errorString();
        return WriteFailed;
    }
    return Written;
}
