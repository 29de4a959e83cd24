// Every payroll file against the month it was made from: a small company's calculated and closed
// month (days split by a doctor's visit, short work rows after leave, work on leave days, a night
// shift across the month's end, holidays on a Friday and on a Sunday, sick leave from the month
// before, a person short every day since the month before, so that the month starts with a
// negative balance, a short morning on a balance above zero, a night of a group that books it
// whole on the next day) goes through all built-in targets and all plug-ins, and for each person
// every item a file carries is summed and compared with the month's stored figure in the format's
// unit:
// worked hours, overtime, shortfall, night, holiday work, leave, sick leave, doctor's visits and
// meal vouchers. Where a file gives a record's first and last day, the days its records cover are
// compared with the days the month holds. A row of the table is one target: its codes, its reader
// and the figures it carries (docs/payroll.md names each target's family). The sums the Txt summary
// takes from the days are compared with the month's figures too.
#include "deprecatedpamexportsexec.h"
#include "globalsettings.h"
#include "lockedpremiumwork.h"
#include "pamexportinterface.h"
#include "pamfixture.h"
#include "pamprogress.h"
#include "pamtestkit.h"
#include "schemasetup.h"
#include "tarvodbmigrator.h"
#include "testdatabase.h"
#include "uiservices.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QXmlStreamReader>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <functional>
#include <tuple>

using TestDb::exec;

namespace {

class QuietProgress : public PamProgress
{
public:
    void begin(const QString &, const QString &, int) override {}
    void setValue(int) override {}
    bool wasCanceled() const override { return false; }
};

// One value of a file: the person's number as written, the code and the hours or days it carries
// (NaN where the record has none).
struct Rec
{
    Rec() = default;
    Rec(const QString &id, const QString &code, double hours = qQNaN(), double days = qQNaN())
        : id(id), code(code), hours(hours), days(days)
    {
    }
    QString id;
    QString code;
    double hours = qQNaN();
    double days = qQNaN();
    QDate from, to; // the first and last day, where the record gives them
};
using Recs = QList<Rec>;

// The figures of the stored month a file is compared with, per person (hours unless named days).
//   work          the month's work (atten.work)
//   work.rows     the work rows' durations, lunch included, on the days whose stored work is above 0
//   work.net      the work less the day's time over
//   work.capped   the work of every day up to its fund (the export fund where the fund is 0)
//   work.d        days of work: a whole day 1, a part day its share of the fund
//   work.days     days of the month a work row lies on, whose stored work is above 0
//   ot.daily      the days' overtime: positive daily differences (.wd Monday to Friday, .we weekends)
//   short         the days' shortfall: negative daily differences without their sign
//   short.book    the daily differences without their sign of the days short of their fund on a
//                 balance below zero that show no worked day (work under 4 h) and no vacation,
//                 doctor's visit or sick leave (the HOUR workbook's cells)
//   ot.month      the month's difference when positive (.wd, .we: of the weekdays, of the weekends)
//   ot.saldo      positive daily differences of days without a holiday with a positive balance
//                 (ot.daily.nohol: whatever the balance); balance.last, balance.wd: the balance
//                 on the last day with time over, on the last weekday
//   night, vouchers
//   holiday.work, sat, sun, work.we (Saturdays and Sundays): the month record's hours worked on
//                 those calendar days, a night shift's share on each day it touches
//   leave.h, leave.d, leave.days (days with a vacation row), sick.h, sick.d (calendar days), doctor.h
// A name ending in "~" is the sum of the days' (rows') values each rounded to two decimals, as a
// format that rounds each value before summing them sends it.
using Figures = QHash<QString, double>;

struct Check
{
    const char *figure;
    QStringList codes;
    bool days = false; // compares the records' days, else their hours
    bool covered = false; // compares the number of the month's days from the records' first to last days
    double perRecord = -1; // rounding of one value, where it is not the target's
};

struct Target
{
    QString name;   // "B Taloma" (built-in key word) or "P Taloma" (plug-in type)
    QMap<int, QString> inters;
    QMap<int, QString> items; // item number -> code
    QStringList alter;        // built-in alternative codes
    QVariantHash extra;       // built-in: further vars; plug-in: input keys
    std::function<Recs(const QString &folder)> read;
    QList<Check> checks;
    double perRecord = 0.005; // rounding of one written value, in the compared unit
};

constexpr int People = 6; // uids 1 to 6

// Person numbers as the files write them (payroll id, else the personal number) -> uid.
int uidOf(QString id)
{
    id = id.trimmed();
    if (id.endsWith(QLatin1String(".0")))
        id.chop(2);
    while (id.startsWith(QLatin1Char('0')) && id.size() > 1)
        id.remove(0, 1);
    static const QHash<QString, int> ids{{"1001", 1}, {"202", 2}, {"1003", 3}, {"1004", 4}, {"205", 5}, {"1006", 6}};
    return ids.value(id, 0);
}

QString onlyFile(const QString &folder, const QString &pattern)
{
    const QStringList files = QDir(folder).entryList({pattern}, QDir::Files, QDir::Name);
    return files.isEmpty() ? QString() : QDir(folder).filePath(files.first());
}

QStringList lines(const QString &path, bool codePage = true)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = f.readAll();
    const QString text = codePage ? QTextCodec::codecForName("Windows-1250")->toUnicode(bytes) : QString::fromUtf8(bytes);
    QStringList out;
    for (QString l : text.split(QLatin1Char('\n'))) {
        if (l.endsWith(QLatin1Char('\r')))
            l.chop(1);
        if (!l.isEmpty())
            out << l;
    }
    return out;
}

double number(QString text)
{
    text = text.trimmed();
    if (text.isEmpty())
        return qQNaN();
    if (text.contains(QLatin1Char(':'))) { // h:mm
        const QStringList p = text.split(QLatin1Char(':'));
        return p.value(0).toDouble() + p.value(1).toDouble() / 60.0;
    }
    bool ok = false;
    const double v = text.toDouble(&ok);
    return ok ? v : qQNaN();
}

QDate date(const QString &text, const QString &format)
{
    return QDate::fromString(text.trimmed(), format);
}

double daySpan(const QDate &from, const QDate &to)
{
    return from.isValid() && to.isValid() ? double(from.daysTo(to) + 1) : qQNaN();
}

// Separated fields: columns of the id, the code, the hours and optionally the days.
Recs delimited(const QString &path, QChar sep, int idCol, int codeCol, int hoursCol, int daysCol = -1, int skip = 0,
               bool codePage = true)
{
    Recs out;
    const QStringList all = lines(path, codePage);
    for (int i = skip; i < all.size(); ++i) {
        QStringList f = all.at(i).split(sep);
        for (QString &s : f)
            if (s.startsWith(QLatin1Char('"')) && s.endsWith(QLatin1Char('"')) && s.size() >= 2)
                s = s.mid(1, s.size() - 2);
        Rec r;
        r.id = f.value(idCol);
        r.code = f.value(codeCol).trimmed();
        if (hoursCol >= 0)
            r.hours = number(f.value(hoursCol));
        if (daysCol >= 0)
            r.days = number(f.value(daysCol));
        out << r;
    }
    return out;
}

// Fixed fields: [start, length) of the id, the code, the hours, the days, the first and last day.
struct Fixed
{
    int id[2], code[2], hours[2] = {-1, 0}, days[2] = {-1, 0}, from[2] = {-1, 0}, to[2] = {-1, 0};
    const char *dateFormat = "dd.MM.yyyy";
};

Recs fixedWidth(const QString &path, const Fixed &f)
{
    Recs out;
    for (const QString &l : lines(path)) {
        auto part = [&](const int (&p)[2]) { return p[0] < 0 ? QString() : l.mid(p[0], p[1]); };
        Rec r;
        r.id = part(f.id).trimmed();
        r.code = part(f.code).trimmed();
        r.hours = number(part(f.hours));
        r.days = f.days[0] >= 0 ? number(part(f.days))
                                : daySpan(date(part(f.from), QLatin1String(f.dateFormat)), date(part(f.to), QLatin1String(f.dateFormat)));
        out << r;
    }
    return out;
}

// Elements of an XML file: each `record` element gives the texts of its children by name.
QList<QHash<QString, QString>> xmlRecords(const QString &path, const QString &record, const QString &keep = QString())
{
    QList<QHash<QString, QString>> out;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return out;
    QXmlStreamReader x(&f);
    QString kept;
    QHash<QString, QString> current;
    QStringList path2;
    bool inside = false;
    while (!x.atEnd()) {
        x.readNext();
        if (x.isStartElement()) {
            const QString n = x.name().toString();
            path2 << n;
            if (n == record) {
                inside = true;
                current.clear();
                current.insert(QStringLiteral("@keep"), kept);
            }
        } else if (x.isCharacters() && !x.isWhitespace()) {
            if (!keep.isEmpty() && path2.value(path2.size() - 1) == keep)
                kept = x.text().toString();
            if (inside)
                current.insert(path2.join(QLatin1Char('/')).section(record + QLatin1Char('/'), -1), x.text().toString());
        } else if (x.isEndElement()) {
            if (x.name() == record && inside) {
                out << current;
                inside = false;
            }
            path2.removeLast();
        }
    }
    return out;
}

// Cells of a workbook's first sheet: row -> column -> text.
QMap<int, QMap<int, QString>> cells(const QString &path)
{
    QMap<int, QMap<int, QString>> out;
    QProcess p;
    p.start(qEnvironmentVariable("PAM_PYTHON", QStringLiteral("python3")),
            {qEnvironmentVariable("TARVO_SOURCE_DIR") + QStringLiteral("/tarvo/payroll/builtin/tests/readers/readcells.py"), path});
    p.waitForFinished(60000);
    for (const QString &l : QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        const QStringList f = l.split(QLatin1Char('\t'));
        if (f.size() >= 3)
            out[f.at(0).toInt()][f.at(1).toInt()] = f.mid(2).join(QLatin1Char('\t'));
    }
    return out;
}

// One person a row, one day a column from `firstDay`: cells "code" (a whole day) or "code hours";
// several entries of a day are separated by ", ".
Recs dayGrid(const QString &path, int idCol, int firstDay)
{
    Recs out;
    const auto grid = cells(path);
    for (auto row = grid.cbegin(); row != grid.cend(); ++row) {
        if (row.key() == 0)
            continue;
        for (auto c = row->cbegin(); c != row->cend(); ++c) {
            if (c.key() < firstDay)
                continue;
            for (const QString &entry : c.value().split(QStringLiteral(", "))) {
                Rec r;
                r.id = row->value(idCol);
                r.code = entry.section(QLatin1Char(' '), 0, 0);
                const double h = number(entry.section(QLatin1Char(' '), 1, 1));
                r.hours = std::isnan(h) ? 8.0 : h; // a bare code covers the day's fund (8 h every work day here)
                r.days = std::isnan(h) ? 1.0 : h / 8.0;
                out << r;
            }
        }
    }
    return out;
}

// Money: absences by type (their hours in PracHodin, or with `startHours` in the start's
// OdpracHodin), the worked hours and the supplements by element name.
Recs moneyXml(const QString &path, bool startHours = false)
{
    Recs out;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return out;
    QXmlStreamReader x(&f);
    QString id, typ;
    QStringList stack;
    while (!x.atEnd()) {
        x.readNext();
        if (x.isStartElement())
            stack << x.name().toString();
        else if (x.isEndElement())
            stack.removeLast();
        else if (x.isCharacters() && !x.isWhitespace()) {
            const QString n = stack.value(stack.size() - 1), parent = stack.value(stack.size() - 2);
            const QString t = x.text().toString();
            if (n == QLatin1String("OsobniCislo"))
                id = t;
            else if (n == QLatin1String("Typ"))
                typ = t;
            else if (!startHours && n == QLatin1String("PracHodin") && parent == QLatin1String("Nepritomnost"))
                out << Rec{id, typ, number(t)};
            else if (startHours && n == QLatin1String("OdpracHodin") && parent == QLatin1String("Zacatek"))
                out << Rec{id, typ, number(t)};
            else if (parent == QLatin1String("Odpracovano"))
                out << Rec{id, QStringLiteral("Odpracovano"), number(t)};
            else if (parent == QLatin1String("MzdovePriplatky"))
                out << Rec{id, n, number(t)};
        }
    }
    return out;
}

Recs predzpXml(const QString &path)
{
    Recs out;
    for (const auto &e : xmlRecords(path, QStringLiteral("Predzp")))
        out << Rec{e.value("Cislo"), e.value("CisloMS"), number(e.value("Hodiny")), number(e.value("Dny"))};
    return out;
}

} // namespace

class TstPamCrossCheck : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void everyTarget_data();
    void everyTarget();
    void txtSums_data();
    void txtSums();
    void lockedAfterTheCalculation();
    void lockedMonthAcrossTheUpgrade_data();
    void lockedMonthAcrossTheUpgrade();

private:
    void readFigures();
    void runBuiltins();
    void runPlugin(const Target &t);
    static QList<Target> targets();
    QStringList rows(const QString &sql);
    static QHash<QString, QStringList> files(const QString &folder);
    QStringList filesChanged();

    QSqlDatabase m_db;
    PamFixture::Month m_month;
    QTemporaryDir m_tmp;
    QString m_out;
    QHash<int, Figures> m_figures;
    QStringList m_messages;
    QStringList m_uids, m_pids;
    bool m_ownMonth = true;
    QHash<QString, QString> m_pluginResults;
};

void TstPamCrossCheck::initTestCase()
{
    TARVO_TEST_DATABASE(db, QStringLiteral("pamcrosscheck"));
    QString err;
    QVERIFY2(SchemaSetup::createCurrent(db, &err), qPrintable(err));
    m_db = db;
    // PAM_CROSSCHECK_FIXTURE runs the same targets on another month file (the files kept for a
    // comparison, the figures not checked).
    const QString fixture = qEnvironmentVariable("PAM_CROSSCHECK_FIXTURE", QStringLiteral("fixture-crosscheck.json"));
    QVERIFY2(PamFixture::load(db, &m_month, &err, fixture), qPrintable(err));
    QSqlQuery people(db);
    QVERIFY(people.exec(QStringLiteral("SELECT uid, pid FROM people ORDER BY uid")));
    while (people.next()) {
        m_uids << people.value(0).toString();
        m_pids << people.value(1).toString();
    }
    // Two days on which the stored month counts only the leave although a work row lies on them:
    // inside a sick leave (7 November) and before a vacation (27 November).
    m_ownMonth = fixture == QLatin1String("fixture-crosscheck.json");
    for (const auto &[uid, day] : {qMakePair(2, QDate(2024, 11, 7)), qMakePair(5, QDate(2024, 11, 27))}) {
        if (!m_ownMonth)
            break;
        exec(db, QStringLiteral("UPDATE atten SET work = 0, diff = 0, saldo_p = 0, night = 0, vouchers = 0 WHERE uid = %1 AND "
                                "date = %2")
                     .arg(uid)
                     .arg(day.startOfDay().toSecsSinceEpoch()));
        exec(db, QStringLiteral("UPDATE atten_month m SET work = (SELECT SUM(work) FROM atten a WHERE a.uid = m.uid AND "
                                "a.month = m.month), diff = (SELECT SUM(diff) FROM atten a WHERE a.uid = m.uid AND a.month = "
                                "m.month), vouchers = (SELECT SUM(vouchers) FROM atten a WHERE a.uid = m.uid AND a.month = "
                                "m.month) WHERE uid = %1 AND month = %2")
                     .arg(uid)
                     .arg(m_month.month));
    }
    PamProgress::install([] { return std::make_unique<QuietProgress>(); });
    m_out = qEnvironmentVariable("PAM_CROSSCHECK_KEEP", m_tmp.path());
    readFigures();
    runBuiltins();
    for (const Target &t : targets())
        if (t.name.startsWith(QLatin1String("P ")))
            runPlugin(t);
}

void TstPamCrossCheck::readFigures()
{
    const qint64 b = m_month.beginDay, e = m_month.endDay;
    struct Day
    {
        int dow = 0, hid = 0;
        double fond = 0, expFund = 0, work = 0, night = 0, diff = 0, vouchers = 0, saldo = 0, saldoP = 0;
        QDate date;
    };
    QHash<int, QMap<qint64, Day>> days;
    QSqlQuery q(m_db);
    // Days with a vacation, a doctor's visit or sick leave, which the HOUR workbook shows instead.
    QHash<int, QSet<QDate>> shown;
    QVERIFY(q.exec(QStringLiteral("SELECT uid, `from` FROM atten_data WHERE del = 0 AND iid IN (3, 8, 15) AND `from` >= %1 AND "
                                  "`from` < %2")
                       .arg(b)
                       .arg(e)));
    while (q.next())
        shown[q.value(0).toInt()] << QDateTime::fromSecsSinceEpoch(q.value(1).toLongLong()).date();
    QVERIFY(q.exec(QStringLiteral("SELECT uid, date, dow, IFNULL(hid, 0), fond, IFNULL(expFund, 0), IFNULL(work, 0), IFNULL(night, 0), "
                                  "IFNULL(diff, 0), IFNULL(vouchers, 0), IFNULL(saldo, 0), IFNULL(saldo_p, 0) FROM atten "
                                  "WHERE date >= %1 AND date < %2")
                       .arg(b)
                       .arg(e)));
    while (q.next())
        days[q.value(0).toInt()][q.value(1).toLongLong()] =
            Day{q.value(2).toInt(), q.value(3).toInt(), q.value(4).toDouble(), q.value(5).toDouble(), q.value(6).toDouble(),
                q.value(7).toDouble(), q.value(8).toDouble(), q.value(9).toDouble(), q.value(10).toDouble(), q.value(11).toDouble(),
                QDateTime::fromSecsSinceEpoch(q.value(1).toLongLong()).date()};
    for (auto p = days.cbegin(); p != days.cend(); ++p) {
        Figures &f = m_figures[p.key()];
        // A day's value, also as the sum of values rounded to two decimals each ("name~").
        auto add = [&f](const QString &name, double hours) {
            f[name] += hours;
            f[name + QLatin1Char('~')] += std::round(hours * 100) / 100;
        };
        double wd = 0, we = 0;
        for (const Day &d : *p) {
            const double ref = d.fond > 0 ? d.fond : d.expFund;
            add("work", d.work / 3600);
            if (d.work - qMax(d.diff, 0.0) > 0)
                add("work.net", (d.work - qMax(d.diff, 0.0)) / 3600);
            add("work.capped", (ref > 0 ? qMin(d.work, ref) : d.work) / 3600);
            if (d.work > 0)
                add("work.d", ref > 0 ? qMin(1.0, d.work / ref) : 1.0);
            add("ot.daily", qMax(d.diff, 0.0) / 3600);
            add("short", qMax(-d.diff, 0.0) / 3600);
            if (d.saldo < 0 && d.work < 14400 && d.work < d.fond && !shown.value(p.key()).contains(d.date))
                add("short.book", qAbs(d.diff) / 3600);
            add(d.dow < 6 ? "ot.daily.wd" : "ot.daily.we", qMax(d.diff, 0.0) / 3600);
            if (d.diff > 0 && d.saldo > 0 && d.hid == 0)
                add("ot.saldo", d.diff / 3600);
            if (d.diff > 0 && d.hid == 0)
                add("ot.daily.nohol", d.diff / 3600);
            // The time account's balance (none below zero) on the last day with time over, and on
            // the last weekday.
            if (d.diff > 0)
                f["balance.last"] = qMax(d.saldo, 0.0) / 3600;
            if (d.dow < 6)
                f["balance.wd"] = qMax(d.saldo, 0.0) / 3600;
            add("ot.paid", qMax(d.saldoP, 0.0) / 3600);
            (d.dow < 6 ? wd : we) += d.diff / 3600;
            add("night", d.night / 3600);
            f["vouchers"] += d.vouchers;
        }
        f["ot.month.wd"] = qMax(wd, 0.0);
        f["ot.month.we"] = qMax(we, 0.0);
        f["ot.month"] = qMax(wd + we, 0.0);
        f["ot.month.split"] = qMax(wd, 0.0) + qMax(we, 0.0);
    }
    // The holiday, Saturday and Sunday hours as the month record keeps them.
    QVERIFY(q.exec(QStringLiteral("SELECT uid, holidaySum, day6sum, day7sum FROM atten_month WHERE month = %1").arg(m_month.month)));
    while (q.next()) {
        Figures &f = m_figures[q.value(0).toInt()];
        const double holiday = q.value(1).toDouble() / 3600, sat = q.value(2).toDouble() / 3600, sun = q.value(3).toDouble() / 3600;
        for (const auto &[name, hours] : {qMakePair("holiday.work", holiday), qMakePair("sat", sat), qMakePair("sun", sun),
                                          qMakePair("work.we", sat + sun)}) {
            f[QLatin1String(name)] = hours;
            f[QLatin1String(name) + QLatin1Char('~')] = hours;
        }
    }
    QVERIFY(q.exec(QStringLiteral("SELECT uid, iid, `from`, duration FROM atten_data WHERE del = 0 AND `from` >= %1 AND `from` < %2")
                       .arg(b)
                       .arg(e)));
    QHash<int, QSet<QDate>> sickDays, leaveDays, workDays;
    while (q.next()) {
        const int uid = q.value(0).toInt();
        const int iid = q.value(1).toInt();
        const QDateTime from = QDateTime::fromSecsSinceEpoch(q.value(2).toLongLong());
        const double h = q.value(3).toDouble() / 3600;
        const qint64 midnight = from.date().startOfDay().toSecsSinceEpoch();
        const auto day = days.value(uid).value(midnight);
        Figures &f = m_figures[uid];
        auto add = [&f](const QString &name, double hours) {
            f[name] += hours;
            f[name + QLatin1Char('~')] += std::round(hours * 100) / 100;
        };
        if (iid == 1 && day.work > 0) {
            add("work.rows", h);
            // A night's row covers the days it lies on, within the month.
            const QDate last = qMin(from.addSecs(q.value(3).toLongLong() - 1).date(), m_month.first.addMonths(1).addDays(-1));
            for (QDate d = from.date(); d <= last; d = d.addDays(1))
                workDays[uid] << d;
        } else if (iid == 3) {
            add("leave.h", h);
            leaveDays[uid] << from.date();
            f["leave.d"] += day.fond > 0 ? qMin(1.0, h * 3600 / day.fond) : 1.0;
        } else if (iid == 8)
            add("doctor.h", h);
        else if (iid == 15) {
            add("sick.h", h);
            sickDays[uid] << from.date();
        }
    }
    for (auto it = sickDays.cbegin(); it != sickDays.cend(); ++it)
        m_figures[it.key()]["sick.d"] = double(it->size());
    for (auto it = leaveDays.cbegin(); it != leaveDays.cend(); ++it)
        m_figures[it.key()]["leave.days"] = double(it->size());
    for (auto it = workDays.cbegin(); it != workDays.cend(); ++it)
        m_figures[it.key()]["work.days"] = double(it->size());
}

void TstPamCrossCheck::runBuiltins()
{
    for (const Target &t : targets()) {
        if (!t.name.startsWith(QLatin1String("B ")))
            continue;
        const QString kw = t.name.mid(2);
        const QString prefix = QStringLiteral("exportPam.%1.").arg(kw);
        const QString folder = QDir(m_out).filePath(t.name);
        QDir().mkpath(folder);
        auto set = [&](const QString &key, const QVariant &v) { QVERIFY(GlobalSettings::variableSet(prefix + key, v)); };
        set(QStringLiteral("active"), true);
        set(QStringLiteral("selPeople"), m_pids.join(QLatin1Char(',')));
        set(QStringLiteral("exportPath"), folder);
        for (auto it = t.inters.cbegin(); it != t.inters.cend(); ++it)
            set(QStringLiteral("QtwI.%1").arg(it.key()), it.value());
        for (auto it = t.items.cbegin(); it != t.items.cend(); ++it)
            set(QStringLiteral("QtwIpse.%1").arg(it.key()), it.value());
        for (int i = 0; i < t.alter.size(); ++i)
            set(QStringLiteral("QtwAlter.%1").arg(i), t.alter.at(i));
        for (auto it = t.extra.cbegin(); it != t.extra.cend(); ++it)
            QVERIFY(GlobalSettings::variableSet(it.key(), it.value()));
    }
    RecordingUiServices ui;
    DeprecatedPamExportsExec x;
    x.runAllActiveExports(int(m_month.beginDay), int(m_month.endDay));
    for (const auto &m : ui.messages)
        m_messages << m.title + QStringLiteral(": ") + m.text;
}

void TstPamCrossCheck::runPlugin(const Target &t)
{
    const QString type = t.name.mid(2);
    const QString folder = QDir(m_out).filePath(t.name);
    QDir().mkpath(folder);
    QVariantHash in = PamTestKit::defaultInput(m_month, type, folder, m_uids.join(QLatin1Char(',')));
    QVariantHash inters;
    for (auto it = t.inters.cbegin(); it != t.inters.cend(); ++it)
        inters.insert(QString::number(it.key()), it.value());
    in.insert(QStringLiteral("inters"), inters);
    QVariantList items;
    for (auto it = t.items.cbegin(); it != t.items.cend(); ++it) {
        while (items.size() <= it.key())
            items << QString();
        items[it.key()] = it.value();
    }
    in.insert(QStringLiteral("items"), items);
    for (auto it = t.extra.cbegin(); it != t.extra.cend(); ++it)
        in.insert(it.key(), it.value());
    const PamTestKit::RunnerAnswer a = PamTestKit::runThroughRunner(type, in, QDir(m_tmp.path()).filePath(type + QStringLiteral(".json")), m_db);
    m_pluginResults.insert(t.name, QStringLiteral("%1 %2").arg(a.result).arg(a.output.value(QStringLiteral("errorString")).toString()));
}

namespace {

// A reader of the one file matching `pattern`, its fields split by `sep`.
auto csv(const char *pattern, QChar sep, int id, int code, int hours, int days = -1, int skip = 0, bool cp = true)
{
    return [=](const QString &folder) { return delimited(onlyFile(folder, QLatin1String(pattern)), sep, id, code, hours, days, skip, cp); };
}

// The built-in writers from Taloma to Txt.
void addEarlyBuiltinTargets(QList<Target> &t, const QMap<int, QString> &std, const QList<Check> &absences)
{
    // --- built-in targets, in driver order ---
    // Where two items select the same days (overtime 25 % and 0-100 % of several lists), only the
    // first is coded.
    t << Target{"B Taloma", std, {{3, "903"}, {4, "904"}, {5, "905"}, {6, "906"}, {9, "909"}}, {}, {},
                csv("AM*.csv", ',', 0, 1, 3),
                QList<Check>{{"work.rows", {"101"}}, {"work", {"909"}}, {"night", {"903"}}, {"ot.daily", {"904", "905"}},
                             {"holiday.work", {"906"}}} + absences};
    t << Target{"B Tessal", std, {{3, "903"}, {4, "904"}, {6, "906"}}, {}, {},
                [](const QString &folder) {
                    Recs r = delimited(onlyFile(folder, "ds*.txt"), '|', 2, 3, 4);
                    for (Rec &x : r)
                        if (x.code == QLatin1String("103"))
                            std::swap(x.hours, x.days);
                    return r;
                },
                {{"work", {"101"}}, {"leave.d", {"103"}, true}, {"doctor.h", {"108"}}, {"sick.h", {"115"}}, {"night", {"903"}},
                 {"ot.daily", {"904"}}, {"holiday.work", {"906"}}}};
    t << Target{"B PARVI", std, {{3, "903"}, {4, "904"}, {6, "906"}}, {}, {},
                [](const QString &folder) {
                    return fixedWidth(onlyFile(folder, "*.dat"), Fixed{{0, 20}, {20, 4}, {54, 10}, {44, 10}});
                },
                QList<Check>{{"work.net", {"101"}}, {"night", {"903"}}, {"ot.daily", {"904"}}, {"holiday.work", {"906"}}} + absences};
    // The CSV file and the attendance workbook, whose cells of short days carry item 0's code and
    // the hours (one decimal) without their sign.
    t << Target{"B HOUR", std, {{3, "903"}, {4, "904"}, {6, "906"}}, {},
                {{"exportPam.HOUR.XlsActive", true}, {"exportPam.HOUR.CsvActive", true}},
                [](const QString &folder) {
                    Recs r = delimited(onlyFile(folder, "tarvo*.csv"), ';', 0, 2, 3);
                    const auto grid = cells(onlyFile(folder, "dochadzka_human.xlsx"));
                    for (auto row = grid.cbegin(); row != grid.cend(); ++row) {
                        if (row.key() < 6)
                            continue;
                        for (auto c = row->cbegin(); c != row->cend(); ++c)
                            for (const QString &entry : c.value().split(QLatin1Char('/')))
                                if (c.key() >= 2 && entry.startsWith(QLatin1String("900 ")))
                                    r << Rec{row->value(0), QStringLiteral("book 900"), number(entry.mid(4))};
                    }
                    return r;
                },
                QList<Check>{{"work.rows", {"101"}}, {"night", {"903"}}, {"ot.daily", {"904"}}, {"holiday.work", {"906"}},
                             {"short.book", {"book 900"}, false, false, 0.05}} + absences};
    t << Target{"B KLEMTA", std, {{3, "903"}, {4, "904"}, {6, "906"}}, {}, {},
                [](const QString &folder) { return predzpXml(onlyFile(folder, "*.XML")); },
                QList<Check>{{"work.rows", {"101"}}, {"night", {"903"}}, {"ot.daily", {"904"}}, {"holiday.work", {"906"}}} + absences};
    t << Target{"B Krotel", std, {{3, "903"}, {4, "904"}, {6, "906"}}, {}, {},
                [](const QString &folder) {
                    return fixedWidth(onlyFile(folder, "oddox.txt"), Fixed{{0, 7}, {7, 5}, {29, 6}, {-1, 0}, {13, 8}, {21, 8}, "yyyyMMdd"});
                },
                {{"work.rows", {"101"}}, {"leave.h", {"103"}}, {"doctor.h", {"108"}}, {"sick.d", {"115"}, true}, {"night", {"903"}},
                 {"ot.daily", {"904"}}, {"holiday.work", {"906"}}}};
    t << Target{"B Money", {{3, "3"}, {8, "8"}, {15, "15"}},
                {{0, "2"}, {3, "NocHodin"}, {4, "PrescasHodin"}, {6, "SvatkyHodin"}}, {}, {},
                [](const QString &folder) { return moneyXml(onlyFile(folder, "*.XML")); },
                {{"work", {"Odpracovano"}}, {"leave.h", {"3"}}, {"doctor.h", {"8"}}, {"sick.h", {"15"}}, {"night", {"NocHodin"}},
                 {"ot.daily", {"PrescasHodin"}}, {"holiday.work", {"SvatkyHodin"}}, {"work.we", {"SobotaNedeleHodin"}}}};
    t << Target{"B Vema", {{3, "4,,95"}, {8, "3,,80"}, {15, "7,,100"}},
                {{0, "1,61,"}, {1, "1,62,"}, {2, "1,12,"}, {3, "1,4,"}, {4, "8,93,"}}, {}, {},
                [](const QString &folder) {
                    Recs out;
                    const QStringList all = lines(onlyFile(folder, "dmeszm.csv"));
                    for (int i = 1; i < all.size(); ++i) {
                        const QStringList f = all.at(i).split(QLatin1Char(','));
                        const QString second = !f.value(5).isEmpty() ? f.value(5) : f.value(6);
                        const QString third = !f.value(7).isEmpty() ? f.value(7) : f.value(8);
                        Rec r{f.value(0), QStringLiteral("%1,%2,%3").arg(f.value(2), second, third), number(f.value(12))};
                        const QDate from = date(f.value(9), "ddMMyy"), to = date(f.value(10), "ddMMyy");
                        r.days = daySpan(from.addYears(100), (to.isValid() ? to : from).addYears(100));
                        out << r;
                    }
                    return out;
                },
                {{"leave.d", {"4,,95"}, true}, {"doctor.h", {"3,,80"}}, {"sick.d", {"7,,100"}, true}, {"night", {"1,12,"}},
                 {"ot.daily", {"1,4,"}}, {"holiday.work", {"8,93,"}}, {"sat", {"1,61,"}}, {"sun", {"1,62,"}}}};
    t << Target{"B Abra", std, {{3, "903"}, {4, "904"}, {6, "906"}}, {}, {}, csv("abratest*.txt", '|', 2, 3, 4),
                QList<Check>{{"work.rows", {"101"}}, {"night", {"903"}}, {"ot.daily", {"904"}}, {"holiday.work", {"906"}}} + absences};
    t << Target{"B Cora", std, {{3, "903"}, {4, "904"}, {6, "906"}}, {}, {}, csv("PM*.txt", '|', 6, 10, 9),
                QList<Check>{{"work.rows", {"101"}}, {"night", {"903"}}, {"ot.daily", {"904"}}, {"holiday.work", {"906"}}} + absences};
    t << Target{"B Zudiv", std, {{3, "903"}, {4, "904"}, {6, "906"}}, {}, {}, csv("dochadzka_*.txt", ',', 0, 4, 6, -1, 1),
                QList<Check>{{"work.rows", {"101"}}, {"night", {"903"}}, {"ot.daily", {"904"}}, {"holiday.work", {"906"}}} + absences};
    t << Target{"B Ketlo", std, {{3, "903"}, {4, "904"}, {6, "906"}}, {}, {}, csv("dochadzka_*.txt", ';', 0, 2, 3),
                QList<Check>{{"work", {"101"}}, {"night", {"903"}}, {"ot.daily", {"904"}}, {"holiday.work", {"906"}}} + absences};
    t << Target{"B Kodas", std, {{1, "901"}, {2, "902"}, {4, "904"}}, {}, {},
                [](const QString &folder) {
                    Recs r = delimited(onlyFile(folder, "dochadzka*.txt"), ';', 0, 1, 2);
                    for (Rec &x : r)
                        if (x.code == QLatin1String("103") || x.code == QLatin1String("115"))
                            std::swap(x.hours, x.days);
                    return r;
                },
                {{"leave.d", {"103"}, true}, {"doctor.h", {"108"}}, {"sick.d", {"115"}, true}, {"night", {"901"}},
                 {"balance.last", {"902"}}, {"holiday.work", {"904"}}}};
    t << Target{"B Varnel", std, {{3, "903"}, {4, "904"}, {5, "905"}, {6, "906"}}, {}, {}, csv("DS*.txt", '|', 2, 3, 4),
                QList<Check>{{"work.net", {"101"}}, {"night", {"903"}}, {"ot.daily", {"904", "905"}}, {"holiday.work", {"906"}}} + absences};
    t << Target{"B Reroz", std, {{1, "901"}, {2, "902"}, {4, "904"}}, {}, {}, csv("dochadzka*.txt", ',', 0, 1, 2),
                {{"work", {"101"}}, {"leave.h", {"103"}}, {"doctor.h", {"108"}}, {"sick.h", {"380", "381", "441"}},
                 {"night", {"901"}}, {"ot.paid", {"902"}}, {"holiday.work", {"904"}}}};
    t << Target{"B Txt", {}, {}, {}, {},
                [](const QString &folder) {
                    Recs out;
                    const QStringList all = lines(onlyFile(folder, "sumar_*.txt"));
                    const QStringList head = all.value(0).split(QLatin1Char('|'));
                    for (int i = 1; i < all.size(); ++i) {
                        const QStringList f = all.at(i).split(QLatin1Char('|'));
                        for (int c = 2; c < head.size(); ++c)
                            out << Rec{f.value(0), head.at(c), number(f.value(c))};
                    }
                    return out;
                },
                {{"work", {"P"}}, {"leave.h", {"D"}}, {"doctor.h", {"L"}}, {"sick.h", {"PN"}}, {"night", {"NOC"}},
                 {"holiday.work", {"Sviatky odp."}}}};
}

// The built-in writers from the Optimal clones to Qi.
void addLaterBuiltinTargets(QList<Target> &t, const QMap<int, QString> &std, const QList<Check> &absences)
{
    // Codes below 1000 give runs of days, 1001 to 1030 hours a row.
    for (const char *clone : {"Optimal", "Optimal2", "Optimal3"}) {
        t << Target{QStringLiteral("B ") + QLatin1String(clone), {{1, "1001"}, {3, "103"}, {8, "1008"}, {15, "115"}},
                    {{3, "903"}, {4, "904"}, {5, "905"}, {6, "906"}}, {}, {},
                    [](const QString &folder) {
                        Recs r = delimited(onlyFile(folder, "DOCH*.csv"), ';', 0, 2, 4);
                        const Recs to = delimited(onlyFile(folder, "DOCH*.csv"), ';', 0, 2, 6);
                        for (int i = 0; i < r.size(); ++i)
                            if (r.at(i).code == QLatin1String("103") || r.at(i).code == QLatin1String("115")) {
                                r[i].days = to.at(i).hours - r.at(i).hours + 1;
                                r[i].hours = qQNaN();
                            }
                        return r;
                    },
                    {{"work.rows", {"1001"}}, {"leave.d", {"103"}, true}, {"doctor.h", {"1008"}}, {"sick.d", {"115"}, true},
                     {"night", {"903"}}, {"ot.saldo", {"904", "905"}}, {"holiday.work", {"906"}}}};
    }
    t << Target{"B Sap", std, {{0, "900"}}, {}, {},
                [](const QString &folder) {
                    Recs out;
                    const auto grid = cells(onlyFile(folder, "*_SAP.xlsx"));
                    for (auto row = grid.cbegin(); row != grid.cend(); ++row)
                        if (row.key() > 0)
                            out << Rec{row->value(1), row->value(3), number(row->value(6)),
                                       daySpan(date(row->value(4), "dd.MM.yyyy"), date(row->value(5), "dd.MM.yyyy"))};
                    return out;
                },
                {{"work.rows", {"101"}}, {"leave.h", {"103"}}, {"doctor.h", {"108"}}, {"sick.h", {"115", "900"}}}};
    t << Target{"B Lumera", std, {{3, "903"}, {4, "904"}, {5, "905"}, {6, "906"}, {9, "909"}, {10, "910"}}, {}, {},
                [](const QString &folder) {
                    Recs out;
                    const auto grid = cells(onlyFile(folder, "*_Lumera_PAM.xlsx"));
                    for (auto row = grid.cbegin(); row != grid.cend(); ++row)
                        if (row.key() > 0)
                            out << Rec{row->value(0), row->value(2), number(row->value(5))};
                    return out;
                },
                {{"work.rows~", {"101"}}, {"work~", {"909"}}, {"night~", {"903"}}, {"ot.saldo~", {"904", "905"}},
                 {"holiday.work~", {"906"}}, {"vouchers", {"910"}}, {"leave.h~", {"103"}}, {"doctor.h~", {"108"}},
                 {"sick.h~", {"115"}}}};
    t << Target{"B Vozor", std, {{3, "903"}, {4, "904"}, {5, "905"}}, {}, {},
                [](const QString &folder) {
                    Recs r = delimited(onlyFile(folder, "dochadzka_*.txt"), '|', 0, 1, 2);
                    for (Rec &x : r)
                        x.hours /= 60.0;
                    return r;
                },
                QList<Check>{{"work.rows", {"101"}}, {"night", {"903"}}, {"ot.daily", {"904", "905"}}} + absences, 1.0 / 60};
    t << Target{"B Ulvet", std, {}, {}, {}, [](const QString &folder) { return dayGrid(onlyFile(folder, "*_ULVET.xlsx"), 2, 4); },
                {{"leave.d", {"103"}, true}, {"doctor.h", {"108"}}, {"sick.d", {"115"}, true}}};
    t << Target{"B Prolmy", std, {{3, "903"}}, {}, {}, csv("DOCH_*.csv", ';', 0, 3, 4, 5),
                QList<Check>{{"work", {"101"}}, {"ot.month", {"903"}}} + absences};
    t << Target{"B Spin", std, {{3, "903"}, {4, "904"}, {5, "905"}, {6, "906"}}, {}, {},
                [](const QString &folder) {
                    Recs out;
                    for (const auto &e : xmlRecords(onlyFile(folder, "doch*.xml"), QStringLiteral("Row")))
                        out << Rec{e.value("OSOBNECISL"), e.value("KOD_MZ"), number(e.value("HODINY")), number(e.value("PRAC_DNI"))};
                    return out;
                },
                QList<Check>{{"work", {"101"}}, {"night", {"903"}}, {"ot.daily", {"904", "905"}}, {"holiday.work", {"906"}},
                             {"leave.d", {"103"}, true}} + absences};
    // Without person 6: the night carried to a Sunday without a shift stops the export (work outside
    // shifts 1 to 3).
    t << Target{"B Perm", {}, {}, {}, {{"exportPam.Perm.selPeople", "201,202,203,204,205"}}, csv("doch*.txt", ';', 0, 3, 4), {}};
    t << Target{"B Vessla", std, {{3, "903"}, {4, "904"}, {5, "905"}, {6, "906"}}, {}, {}, csv("vessla*.csv", ';', 0, 2, 3),
                QList<Check>{{"work.rows", {"101"}}, {"night", {"903"}}, {"ot.daily", {"904", "905"}}, {"holiday.work", {"906"}}} + absences,
                1.0 / 120};
    t << Target{"B Elall", std, {{3, "903"}, {4, "904"}, {6, "906"}}, {}, {},
                [](const QString &folder) {
                    return fixedWidth(onlyFile(folder, "Dochadzka_*.txt"), Fixed{{0, 6}, {6, 3}, {33, 6}, {29, 4}});
                },
                QList<Check>{{"night", {"903"}}, {"ot.daily", {"904"}}, {"holiday.work", {"906"}}} + absences};
    // Whole days of one type run from a first to a last day (value 0), part days carry hours.
    t << Target{"B Datac", std, {{3, "903"}, {4, "904"}, {5, "905"}}, {"503", "508", "513", "512"}, {},
                [](const QString &folder) {
                    Recs r;
                    const QStringList all = lines(onlyFile(folder, "*.csv"));
                    for (int i = 1; i < all.size(); ++i) {
                        const QStringList f = all.at(i).split(QLatin1Char(';'));
                        const double span = daySpan(date(f.value(6), "dd.MM.yyyy"), date(f.value(7), "dd.MM.yyyy"));
                        const double h = number(f.value(3));
                        Rec x{f.value(0), f.value(2), h, span > 1 ? span : qMin(1.0, h / 8)};
                        if (span > 1)
                            x.hours = 8 * span;
                        r << x;
                    }
                    return r;
                },
                {{"work.d", {"101"}, true}, {"leave.d", {"103", "503"}, true}, {"doctor.h", {"108"}}, {"sick.d", {"115"}, true},
                 {"night", {"903"}}, {"ot.daily", {"904"}}, {"holiday.work", {"905"}}}};
    t << Target{"B Nugget", std, {{3, "903"}, {4, "904"}, {5, "905"}}, {}, {}, csv("LS010PC.CSV", ';', 2, 4, 5, -1, 1),
                QList<Check>{{"work", {"101"}}, {"night", {"903"}}, {"ot.daily", {"904"}}, {"holiday.work", {"905"}}} + absences};
    t << Target{"B Klemtaw", std, {{3, "903"}, {4, "904"}, {6, "906"}}, {}, {}, csv("MZDZMIMP.TXT", ',', 1, 2, 7, 6),
                QList<Check>{{"work", {"101"}}, {"night", {"903"}}, {"ot.daily", {"904"}}, {"holiday.work", {"906"}}} + absences};
    t << Target{"B Ifs", std, {{3, "903"}, {4, "904"}, {5, "905"}, {6, "906"}}, {}, {},
                [](const QString &folder) {
                    Recs out;
                    for (const QString &file : QDir(folder).entryList({QStringLiteral("*.xml")}, QDir::Files))
                        for (const auto &e : xmlRecords(QDir(folder).filePath(file), QStringLiteral("ITEM"), QStringLiteral("EMP_NO")))
                            out << Rec{e.value("@keep"), e.value("CODE"), number(e.value("VALUE"))};
                    return out;
                },
                QList<Check>{{"work.rows", {"101"}}, {"night", {"903"}}, {"ot.saldo", {"904", "905"}}, {"holiday.work", {"906"}}} + absences};
    t << Target{"B Sotrak", std, {{3, "903"}, {4, "904"}, {5, "905"}, {9, "909"}, {10, "910"}}, {}, {},
                csv("*_Sotrak_PAM.txt", '|', 0, 2, 5),
                {{"sick.h", {"115"}}, {"work", {"909"}}, {"night", {"903"}}, {"ot.daily", {"904"}}, {"holiday.work", {"905"}},
                 {"vouchers", {"910"}}}};
    // Every record from its begin to its end: a run's days lie between them.
    t << Target{"B Qi", std, {{3, "903"}, {4, "904"}, {5, "905"}, {6, "906"}}, {"503", "515", "514"}, {},
                [](const QString &folder) {
                    const QString path = onlyFile(folder, "mzdsl.txt");
                    Recs r = delimited(path, '\t', 0, 2, 9, 8);
                    const QStringList all = lines(path);
                    for (int i = 0; i < r.size() && i < all.size(); ++i) {
                        const QStringList f = all.at(i).split(QLatin1Char('\t'));
                        r[i].from = date(f.value(6).left(10), "yyyy-MM-dd");
                        r[i].to = date(f.value(7).left(10), "yyyy-MM-dd");
                    }
                    return r;
                },
                {{"work.rows", {"101"}}, {"work.days", {"101"}, false, true}, {"leave.h", {"103", "503"}},
                 {"leave.days", {"103", "503"}, false, true}, {"doctor.h", {"108"}}, {"sick.h", {"115", "515"}},
                 {"sick.d", {"115", "515"}, true}, {"sick.d", {"115", "515"}, false, true}, {"night", {"903"}},
                 {"ot.daily", {"904"}}, {"holiday.work", {"905"}}, {"vouchers", {"906"}}}};
}

// The plug-ins.
void addPluginTargets(QList<Target> &t, const QList<Check> &absences)
{
    // --- plug-ins ---
    const QMap<int, QString> pstd{{1, "101"}, {3, "103"}, {8, "108"}, {15, "115"}};
    t << Target{"P Ulvar", {{3, "0100"}, {8, "0112"}, {15, "0200"}}, {}, {}, {},
                [](const QString &folder) {
                    Recs out;
                    for (const QString &l : lines(onlyFile(folder, "IMP_*_IT2001.CSV"))) {
                        const QStringList f = l.split(QLatin1Char(';'));
                        Rec r{f.value(0), f.value(3), number(f.value(4)),
                              daySpan(date(f.value(1), "yyyyMMdd"), date(f.value(2), "yyyyMMdd"))};
                        if (!std::isnan(r.hours))
                            r.days = qMin(1.0, r.hours / 8);
                        out << r;
                    }
                    return out;
                },
                {{"leave.d", {"0100"}, true}, {"doctor.h", {"0112"}}, {"sick.d", {"0200"}, true}}};
    auto sheet = [](const char *pattern) {
        return [=](const QString &folder) {
            Recs out;
            const auto grid = cells(onlyFile(folder, QLatin1String(pattern)));
            for (auto row = grid.cbegin(); row != grid.cend(); ++row)
                if (row.key() > 0)
                    out << Rec{row->value(0), row->value(2), number(row->value(5))};
            return out;
        };
    };
    t << Target{"P Lumera", pstd, {{3, "903"}, {4, "904"}, {5, "905"}, {6, "906"}, {10, "910"}}, {}, {}, sheet("*_Lumera*_PAM.xlsx"),
                QList<Check>{{"work", {"101"}}, {"night", {"903"}}, {"ot.month.split", {"904", "905"}}, {"holiday.work", {"906"}},
                             {"vouchers", {"910"}}} + absences};
    t << Target{"P Tessal", pstd, {{3, "903"}, {4, "904"}, {6, "906"}, {9, "909"}}, {}, {},
                [](const QString &folder) {
                    Recs r = delimited(onlyFile(folder, "ds*.txt"), '|', 2, 3, 4);
                    for (Rec &x : r)
                        if (x.code == QLatin1String("115"))
                            std::swap(x.hours, x.days);
                    return r;
                },
                {{"work.capped", {"101"}}, {"leave.h", {"103"}}, {"doctor.h", {"108"}}, {"sick.d", {"115"}, true},
                 {"night", {"903"}}, {"ot.month", {"904"}}, {"holiday.work", {"906"}}, {"vouchers", {"909"}}}};
    t << Target{"P Parvi", pstd, {{3, "903"}, {4, "904"}, {6, "906"}}, {}, {},
                [](const QString &folder) {
                    return fixedWidth(onlyFile(folder, "*.dat"), Fixed{{0, 20}, {20, 4}, {54, 10}, {44, 10}});
                },
                QList<Check>{{"work.capped", {"101"}}, {"night", {"903"}}, {"ot.daily", {"904"}}, {"holiday.work", {"906"}}} + absences};
    for (const char *xmlPlugin : {"Brenvo", "Klemta"})
        t << Target{QStringLiteral("P ") + QLatin1String(xmlPlugin), pstd, {{3, "903"}, {4, "904"}, {6, "906"}, {9, "909"}}, {}, {},
                    [](const QString &folder) { return predzpXml(onlyFile(folder, "*.xml")); },
                    QList<Check>{{"work", {"101"}}, {"night", {"903"}}, {"ot.daily.wd", {"904"}}, {"holiday.work", {"906"}},
                                 {"vouchers", {"909"}}} + absences};
    // One-character codes are absences; their hours are the start's.
    t << Target{"P Money", {{3, "3"}, {8, "8"}, {15, "4"}},
                {{0, "2"}, {3, "NocHodin"}, {4, "PrescasHodin"}, {6, "SvatkyHodin"}}, {}, {},
                [](const QString &folder) { return moneyXml(onlyFile(folder, "*.XML"), true); },
                {{"work", {"Odpracovano"}}, {"leave.h", {"3"}}, {"doctor.h", {"8"}}, {"sick.h", {"4"}}, {"night", {"NocHodin"}},
                 {"ot.month.wd", {"PrescasHodin"}}, {"holiday.work", {"SvatkyHodin"}}, {"work.we", {"SobotaNedeleHodin"}}}};
    t << Target{"P Zudiv", pstd, {{3, "903"}, {4, "904"}, {6, "906"}, {9, "909"}}, {}, {}, csv("dochadzka_*.txt", ',', 0, 4, 6, -1, 1),
                QList<Check>{{"work", {"101"}}, {"night", {"903"}}, {"ot.daily.wd", {"904"}}, {"holiday.work", {"906"}},
                             {"vouchers", {"909"}}} + absences};
    t << Target{"P Varnel", pstd, {{3, "903"}, {4, "904"}, {6, "906"}, {9, "909"}}, {}, {}, csv("DS*.txt", '|', 2, 3, 4),
                QList<Check>{{"work", {"101"}}, {"night", {"903"}}, {"ot.daily.wd", {"904"}}, {"holiday.work", {"906"}},
                             {"vouchers", {"909"}}} + absences};
    t << Target{"P Vozor", pstd, {{3, "903"}, {4, "904"}, {6, "906"}, {9, "909"}}, {}, {},
                [](const QString &folder) {
                    Recs r = delimited(onlyFile(folder, "dochadzka_*.txt"), '|', 0, 1, 2);
                    for (Rec &x : r)
                        if (x.code != QLatin1String("909"))
                            x.hours /= 60.0;
                    return r;
                },
                QList<Check>{{"night", {"903"}}, {"ot.daily.wd", {"904"}}, {"holiday.work", {"906"}}, {"vouchers", {"909"}}} + absences,
                1.0 / 60};
    t << Target{"P Krotel", pstd, {{3, "903"}, {4, "904"}, {6, "906"}, {8, "908"}}, {}, {},
                [](const QString &folder) {
                    return fixedWidth(onlyFile(folder, "oddox*.txt"), Fixed{{0, 7}, {7, 5}, {29, 6}, {-1, 0}, {13, 8}, {21, 8}, "yyyyMMdd"});
                },
                {{"leave.h", {"103"}}, {"doctor.h", {"108"}}, {"sick.d", {"115"}, true}, {"night", {"903"}},
                 {"ot.daily.wd", {"904"}}, {"holiday.work", {"906"}}, {"vouchers", {"908"}}}};
    t << Target{"P Ulvet", pstd, {}, {}, {}, [](const QString &folder) { return dayGrid(onlyFile(folder, "*_ULVET*.xlsx"), 2, 4); },
                {{"leave.d", {"103"}, true}, {"doctor.h", {"108"}}, {"sick.d", {"115"}, true}}};
    t << Target{"P Ketlo", pstd, {{3, "903"}, {4, "904"}, {6, "906"}, {9, "909"}}, {}, {}, csv("dochadzka_*.csv", ';', 0, 2, 3),
                QList<Check>{{"night", {"903"}}, {"ot.month.wd", {"904"}}, {"holiday.work", {"906"}}, {"vouchers", {"909"}}} + absences};
    t << Target{"P Reroz", pstd, {{1, "901"}, {2, "902"}, {4, "904"}, {9, "909"}}, {}, {}, csv("dochadzka-*.csv", ',', 0, 1, 2),
                {{"work", {"101"}}, {"leave.h", {"103"}}, {"doctor.h", {"108"}}, {"sick.h", {"115", "380", "381", "411"}},
                 {"night", {"901"}}, {"ot.daily", {"902"}}, {"holiday.work", {"904"}}, {"vouchers", {"909"}}}};
    t << Target{"P Dorvex", {{3, "DM281"}, {8, "DM284"}, {15, "DM280"}}, {{3, "DM232"}, {4, "DM247"}, {6, "DM242"}}, {}, {},
                [](const QString &folder) {
                    Recs out;
                    const QStringList all = lines(onlyFile(folder, "tarvo*.csv"));
                    const QStringList head = all.value(0).split(QLatin1Char(';'));
                    for (int i = 1; i < all.size(); ++i) {
                        const QStringList f = all.at(i).split(QLatin1Char(';'));
                        for (int c = 4; c < head.size(); ++c)
                            if (!head.at(c).isEmpty())
                                out << Rec{f.value(2), head.at(c).section(QLatin1Char('_'), -1), number(f.value(c))};
                    }
                    return out;
                },
                {{"work", {"Odprac"}}, {"leave.h", {"DM281"}}, {"doctor.h", {"DM284"}}, {"night", {"DM232"}},
                 {"ot.month.wd", {"DM247"}}, {"holiday.work", {"DM242"}}}};
    t << Target{"P Vessla", pstd, {{2, "NOC"}, {3, "NAD"}, {5, "SVP"}}, {}, {}, csv("vessla2*.csv", ';', 0, 2, 3, -1, 1),
                QList<Check>{{"work", {"101"}}, {"night", {"NOC"}}, {"balance.wd", {"NAD"}}, {"holiday.work", {"SVP"}},
                             {"holiday.work", {"SV_PRAC"}}} + absences,
                1.0 / 120};
    t << Target{"P Taloma", pstd, {{3, "903"}, {4, "904"}, {5, "905"}, {6, "906"}, {9, "909"}}, {}, {}, csv("AM*.txt", ',', 0, 1, 3),
                QList<Check>{{"work.rows", {"101"}}, {"work", {"909"}}, {"night", {"903"}}, {"ot.daily.nohol", {"904", "905"}},
                             {"holiday.work", {"906"}}} + absences};
}

// The items many formats share: the shortfall of short days, the Saturday and Sunday hours.
void addSharedItems(QList<Target> &t)
{
    // Item 0 sends each short day's own shortfall (code 900): the running balance would count
    // every earlier day's again, and the month starts below zero.
    const QSet<QString> shortfall{"B Taloma", "B Tessal",  "B HOUR",     "B Abra",     "B Cora",  "B Zudiv",
                                  "B Ketlo",  "B Kodas",   "B Varnel",   "B Vozor",    "B Ulvet", "B Vessla",
                                  "B Ifs",    "B Optimal", "B Optimal2", "B Optimal3", "P Ulvet", "P Taloma"};
    for (Target &x : t)
        if (shortfall.contains(x.name)) {
            x.items.insert(0, QStringLiteral("900"));
            x.checks << Check{"short", {"900"}};
        }
    // Items 1 and 2 send the Saturday and Sunday hours.
    const QSet<QString> weekend{"B Taloma", "B Tessal", "B PARVI", "B HOUR", "B KLEMTA", "B Krotel", "B Abra", "B Cora", "B Zudiv", "B Ketlo", "B Varnel", "B Lumera", "B Vozor", "B Ulvet", "B Prolmy", "B Spin", "B Vessla", "B Elall", "B Datac", "B Nugget", "B Klemtaw", "B Ifs", "B Sotrak", "B Qi", "B Optimal", "B Optimal2", "B Optimal3", "P Lumera", "P Tessal", "P Parvi", "P Brenvo", "P Klemta", "P Zudiv", "P Varnel", "P Vozor", "P Krotel", "P Ketlo", "P Taloma"};
    for (Target &x : t)
        if (weekend.contains(x.name)) {
            x.items.insert(1, QStringLiteral("961"));
            x.items.insert(2, QStringLiteral("962"));
            x.checks << Check{"sat", {"961"}} << Check{"sun", {"962"}};
        }
    // The same where the format numbers its Saturday and Sunday items otherwise.
    const QList<std::tuple<QString, int, QString, QString>> own{{"B Sap", 2, "961", "962"},
                                                                 {"P Vessla", 0, "961", "962"},
                                                                 {"P Dorvex", 1, "DM234", "DM235"}};
    for (Target &x : t)
        for (const auto &[name, first, sat, sun] : own)
            if (x.name == name) {
                x.items.insert(first, sat);
                x.items.insert(first + 1, sun);
                x.checks << Check{"sat", {sat}} << Check{"sun", {sun}};
            }
    for (Target &x : t)
        if (x.name.endsWith(QLatin1String(" Money"))) {
            // The writer sums both; the plug-in names its element by the code.
            const QString code = x.name.startsWith(QLatin1Char('B')) ? QString() : QStringLiteral("SobotaNedeleHodin");
            x.items.insert(1, code.isEmpty() ? QStringLiteral("SO") : code);
            x.items.insert(2, code.isEmpty() ? QStringLiteral("NE") : code);
        }
}

} // namespace

QList<Target> TstPamCrossCheck::targets()
{
    // Codes: work 101, vacation 103, doctor 108, sick leave 115 unless a format needs its own.
    const QMap<int, QString> std{{1, "101"}, {3, "103"}, {8, "108"}, {15, "115"}};
    const QList<Check> absences{{"leave.h", {"103"}}, {"doctor.h", {"108"}}, {"sick.h", {"115"}}};
    QList<Target> t;
    addEarlyBuiltinTargets(t, std, absences);
    addLaterBuiltinTargets(t, std, absences);
    addPluginTargets(t, absences);
    addSharedItems(t);
    return t;
}

void TstPamCrossCheck::everyTarget_data()
{
    QTest::addColumn<int>("index");
    const QList<Target> all = targets();
    for (int i = 0; i < all.size(); ++i)
        QTest::newRow(qPrintable(all.at(i).name)) << i;
}

void TstPamCrossCheck::everyTarget()
{
    QFETCH(int, index);
    if (!m_ownMonth)
        QSKIP("another month: files written only");
    const Target t = targets().at(index);
    const QString folder = QDir(m_out).filePath(t.name);
    const Recs recs = t.read(folder);
    QVERIFY2(!recs.isEmpty(), qPrintable(t.name + QStringLiteral(": nothing read; ") + m_messages.join(QLatin1Char('\n')) +
                                         m_pluginResults.value(t.name)));
    QStringList faults;
    for (const Check &c : t.checks) {
        for (int uid = 1; uid <= People; ++uid) {
            double got = 0;
            int n = 0;
            QSet<QDate> covered;
            for (const Rec &r : recs) {
                if (uidOf(r.id) != uid || !c.codes.contains(r.code))
                    continue;
                if (c.covered) {
                    for (QDate d = qMax(r.from, m_month.first); r.to.isValid() && d <= r.to && d < m_month.first.addMonths(1);
                         d = d.addDays(1))
                        covered << d;
                    got = covered.size();
                    continue;
                }
                const double v = c.days ? r.days : r.hours;
                if (!std::isnan(v)) {
                    got += v;
                    ++n;
                }
            }
            const double want = m_figures.value(uid).value(QLatin1String(c.figure));
            if (std::fabs(got - want) > (c.perRecord >= 0 ? c.perRecord : t.perRecord) * n + 1e-6)
                faults << QStringLiteral("%1 of person %2: %3 in the file, %4 in the month")
                              .arg(QLatin1String(c.figure) + (c.covered ? QStringLiteral(" (days covered)") : QString()))
                              .arg(uid)
                              .arg(got, 0, 'f', 2)
                              .arg(want, 0, 'f', 2);
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(t.name + QStringLiteral(":\n  ") + faults.join(QStringLiteral("\n  "))));
}

// The Txt summary's sums of the days (its item function), each against the month's figure.
void TstPamCrossCheck::txtSums_data()
{
    QTest::addColumn<int>("keyCode");
    QTest::addColumn<QString>("figure");
    QTest::newRow("shortfall") << 0 << "short";
    QTest::newRow("night") << 1 << "night";
    QTest::newRow("paid overtime") << 2 << "ot.paid";
    QTest::newRow("holiday work") << 4 << "holiday.work";
    QTest::newRow("weekend work") << 6 << "work.we";
}

void TstPamCrossCheck::txtSums()
{
    QFETCH(int, keyCode);
    QFETCH(QString, figure);
    if (!m_ownMonth)
        QSKIP("another month: files written only");
    DeprecatedPamExportsExec x;
    x.beginD = int(m_month.beginDay);
    x.endD = int(m_month.endDay);
    QStringList faults;
    for (int uid = 1; uid <= People; ++uid) {
        const double got = x.getTxtIpseCode(keyCode, uid);
        const double want = m_figures.value(uid).value(figure);
        if (std::fabs(got - want) > 1e-6)
            faults << QStringLiteral("person %1: %2 in the summary, %3 in the month").arg(uid).arg(got, 0, 'f', 2).arg(want, 0, 'f', 2);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("\n  "))));
}

QStringList TstPamCrossCheck::rows(const QString &sql)
{
    QSqlQuery q(m_db);
    if (!q.exec(sql))
        return {q.lastError().text()};
    QStringList out;
    while (q.next()) {
        QStringList cells;
        for (int i = 0; i < q.record().count(); ++i)
            cells << (q.value(i).isNull() ? QStringLiteral("NULL") : q.value(i).toString());
        out << cells.join(QLatin1Char('|'));
    }
    return out;
}

QHash<QString, QStringList> TstPamCrossCheck::files(const QString &folder)
{
    QHash<QString, QStringList> out;
    for (const Target &t : targets()) {
        QStringList lines;
        for (const Rec &r : t.read(QDir(folder).filePath(t.name)))
            lines << QStringLiteral("%1 %2 %3 %4 %5 %6")
                         .arg(r.id, r.code)
                         .arg(r.hours, 0, 'f', 4)
                         .arg(r.days, 0, 'f', 4)
                         .arg(r.from.toString(Qt::ISODate), r.to.toString(Qt::ISODate));
        out.insert(t.name, lines);
    }
    return out;
}

// The names of the targets whose files of the month now differ from the first run's.
QStringList TstPamCrossCheck::filesChanged()
{
    const QHash<QString, QStringList> before = files(m_out);
    const QString first = m_out;
    QTemporaryDir again;
    m_out = again.path();
    runBuiltins();
    for (const Target &t : targets())
        if (t.name.startsWith(QLatin1String("P ")))
            runPlugin(t);
    m_out = first;
    const QHash<QString, QStringList> after = files(again.path());
    QStringList differ;
    for (const Target &t : targets()) {
        if (after.value(t.name) == before.value(t.name))
            continue;
        differ << t.name;
        qInfo().noquote() << t.name + QStringLiteral(":\n    before ") + before.value(t.name).join(QLatin1String("; "))
                                 + QStringLiteral("\n    after  ") + after.value(t.name).join(QLatin1String("; "));
    }
    return differ;
}

// The month locked after the calculation stored its calendar-day hours: the upgrade's fill of
// the locked days leaves every day and month record as it was.
void TstPamCrossCheck::lockedAfterTheCalculation()
{
    const QString everything = QStringLiteral("SELECT * FROM atten ORDER BY id");
    const QString records = QStringLiteral("SELECT * FROM atten_month ORDER BY id");
    const QStringList days = rows(everything), months = rows(records);
    QVERIFY(exec(m_db, QStringLiteral("DELETE FROM tarvodb_migrations WHERE version = ?"),
                 {QLatin1String(LockedPremiumWork::migrationName)}));
    QStringList applied;
    QString error;
    QVERIFY2(TarvoDbMigrator::migrate(m_db, &applied, &error), qPrintable(error));
    QCOMPARE(applied, QStringList{QLatin1String(LockedPremiumWork::migrationName)});
    QCOMPARE(rows(everything), days);
    QCOMPARE(rows(records), months);
    QCOMPARE(rows(QStringLiteral("SELECT uid, kind, `text` FROM migration_log WHERE migration = '%1'")
                      .arg(QLatin1String(LockedPremiumWork::migrationName))),
             QStringList());
}

void TstPamCrossCheck::lockedMonthAcrossTheUpgrade_data()
{
    QTest::addColumn<bool>("columnFirst");
    QTest::newRow("from the version before the column") << false;
    QTest::newRow("the column's migration run without the fill") << true;
}

// The locked month as the previous version left it (no calendar-day hours stored with the days)
// upgraded in one go, or through the column's migration as first released (the column and the
// recalculation mark, the locked days left NULL) and the upgrade after it: every target exports
// what it exported before, and the locked days' hours add up to the locked month records.
void TstPamCrossCheck::lockedMonthAcrossTheUpgrade()
{
    QFETCH(bool, columnFirst);
    if (!m_ownMonth)
        QSKIP("another month: files written only");
    const QString column = QStringLiteral("M202701011300_atten_premiumWork");
    const QString fill = QLatin1String(LockedPremiumWork::migrationName);
    const QString lockedDays = QStringLiteral("SELECT CONCAT_WS(' ', uid, `date`, COALESCE(premiumWork, work)) FROM atten "
                                              "WHERE `lock` <> 0 ORDER BY uid, `date`");
    const QStringList hours = rows(lockedDays);
    QVERIFY(exec(m_db, QStringLiteral("ALTER TABLE atten DROP COLUMN premiumWork")));
    QVERIFY(exec(m_db, QStringLiteral("DELETE FROM tarvodb_migrations WHERE version IN (?, ?)"), {column, fill}));
    QVERIFY(exec(m_db, QStringLiteral("DELETE FROM migration_log WHERE migration = ?"), {fill}));
    QStringList upgrade{column, fill};
    if (columnFirst) {
        const Migrations::Migration current = TarvoDbMigrator::buildMigrations().value(column);
        Migrations::Migration released(column);
        for (const Migrations::CommandPtr &c : current.commands())
            if (c.dynamicCast<Migrations::AddColumn>() || c.dynamicCast<Migrations::ExecuteRawSql>())
                released.add(c);
        Migrations::Context context({{column, released}}, m_db, QLatin1String(TarvoDbMigrator::trackerTable));
        QVERIFY(context.prepare());
        QVERIFY2(context.apply(column), qPrintable(context.lastError()));
        QCOMPARE(rows(QStringLiteral("SELECT COUNT(*) FROM atten WHERE premiumWork IS NOT NULL")), QStringList{"0"});
        upgrade.removeFirst();
    }
    QStringList applied;
    QString error;
    QVERIFY2(TarvoDbMigrator::migrate(m_db, &applied, &error), qPrintable(error));
    QCOMPARE(applied, upgrade);
    QCOMPARE(rows(lockedDays), hours);
    // A locked month's holiday, Saturday and Sunday hours are its days'.
    QCOMPARE(rows(QStringLiteral(
                 "SELECT CONCAT_WS(' ', m.uid, m.holidaySum, m.day6sum, m.day7sum) FROM atten_month m WHERE m.month = %1 "
                 "AND m.status <> 0 ORDER BY m.uid")
                        .arg(m_month.month)),
             rows(QStringLiteral(
                 "SELECT CONCAT_WS(' ', m.uid, SUM(IF(a.hid AND h.freeDay, COALESCE(a.premiumWork, a.work), 0)), "
                 "SUM(IF(a.dow = 6 AND (a.ok & 96) = 0, COALESCE(a.premiumWork, a.work), 0)), SUM(IF(a.dow = 7 AND "
                 "(a.ok & 96) = 0, COALESCE(a.premiumWork, a.work), 0))) FROM atten_month m JOIN atten a ON a.uid = m.uid "
                 "AND a.month = m.month AND a.ok < 3 LEFT JOIN holidays h ON h.hid = a.hid WHERE m.month = %1 AND "
                 "m.status <> 0 GROUP BY m.uid ORDER BY m.uid")
                        .arg(m_month.month)));
    // The people whose locked nights lie on other days than the days' work says, filled.
    QCOMPARE(rows(QStringLiteral("SELECT uid, kind FROM migration_log WHERE migration = '%1' ORDER BY uid").arg(fill)),
             (QStringList{"3|0", "4|0", "6|0"}));
    const QStringList differ = filesChanged();
    QVERIFY2(differ.isEmpty(), qPrintable(QStringLiteral("the upgrade changed the files of ") + differ.join(QLatin1String(", "))));
}

QTEST_MAIN(TstPamCrossCheck)
#include "tst_pamcrosscheck.moc"
