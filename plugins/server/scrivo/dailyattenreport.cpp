#include "dailyattenreport.h"

#include "sheets.h"

#include <QDir>
#include <QMap>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtDebug>

using namespace sheets;

namespace {
const char kName[] = "DailyAttenReport";

struct Person
{
    quint32 uid, pid;
    QString person, grp, depart, branch;
};
} // namespace

DailyAttenReport::DailyAttenReport(const QSqlDatabase &database, QObject *parent) : ReportBase(database, parent)
{
    prefix = QStringLiteral("scrivo.DailyAtten.");
}

void DailyAttenReport::doWork()
{
    QStringList to;
    QMap<QString, QVariant> values;
    const bool due = checkDue(kName, &to, &values);
    const QVariant uids = values.value(prefix + QStringLiteral("uids"));
    uidsFilter = uids.userType() == QMetaType::QByteArray ? QString::fromUtf8(uids.toByteArray()) : uids.toString();
    if (due)
        makeReport(to);
}

QString DailyAttenReport::interruptionText(const QList<QPair<QString, qint64>> &rows, bool decimal)
{
    QMap<QString, QPair<qint64, int>> groups;
    for (const auto &r : rows) {
        auto &g = groups[r.first];
        g.first += r.second;
        ++g.second;
    }
    QString out;
    for (auto it = groups.cbegin(); it != groups.cend(); ++it) {
        QString total;
        if (decimal) {
            const double hours = std::floor(it->first / 3600.0 * 10000.0 + 0.5) / 10000.0;
            total = QString::number(hours, 'g', 6);
        } else if (it->first > 59) {
            total = hms(it->first);
        }
        out += QStringLiteral("[%1 %2%3]").arg(it.key(), total,
                                                it->second >= 2 ? QStringLiteral("-%1x").arg(it->second) : QString());
    }
    return out;
}

void DailyAttenReport::makeReport(const QStringList &to)
{
    // Each run writes into a folder of its own, owner-only, removed once the mails are queued:
    // else every employee's attendance stays readable in the temporary folder.
    QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/scrivo-XXXXXX"));
    if (!folder.isValid()) {
        qCritical("%s - XLS not saved!", kName);
        return;
    }
    const QString file = writeWorkbook(folder.path());
    if (file.isEmpty()) {
        qCritical("%s - XLS not saved!", kName);
        return;
    }
    queue(kName, makeMail(file), to);
}

MailRecord DailyAttenReport::makeMail(const QString &file)
{
    const QDate today = QDate::currentDate();
    return mailFor(kName, file,
                   QStringLiteral("Denný report dochádzky za %1").arg(today.toString(QStringLiteral("d. M. yyyy"))),
                   QStringLiteral("Denný report dochádzky sa nachádza v prílohe.\n\n\nTento e-mail bol vygenerovaný "
                                  "automaticky dochádzkovým systémom Tarvo (modul Scrivo)."));
}

QString DailyAttenReport::writeWorkbook(const QString &folderPath)
{
    const QStringList filter = uidsFilter.isEmpty() ? QStringList() : uidsFilter.split(QLatin1Char(','));
    QList<Person> people;
    QSqlQuery q(db);
    qDebug("DailyAttenReport::makeReport() - people:");
    if (!q.exec(QStringLiteral(
            "SELECT uid, pid, CONCAT_WS(' ', p.surname, p.name, p.title,  p.title2) person, g.name grp, d.name depart, "
            "b.name branch FROM people p LEFT JOIN groups g USING(gid) LEFT JOIN departs d USING(did) LEFT JOIN branches b "
            "USING(bid) WHERE p.status=1 AND p.begin <= UNIX_TIMESTAMP() AND (p.end IS NULL OR p.end > UNIX_TIMESTAMP()) "
            "ORDER BY p.surname, p.name"))) {
        qCritical("DailyAttenReport::makeReport() - SQL error: %s", qPrintable(q.lastError().text()));
    }
    while (q.next()) {
        const Person p{q.value(0).toUInt(), q.value(1).toUInt(), q.value(2).toString(),
                       q.value(3).toString(), q.value(4).toString(), q.value(5).toString()};
        if (filter.isEmpty() || filter.contains(QString::number(p.uid)))
            people << p;
    }
    if (people.isEmpty())
        qWarning("DailyAttenReport - no people!");

    const QMap<QString, QVariant> options = settings.variableGetMultiple(
        QStringList{QStringLiteral("exportUseXLSX"), QStringLiteral("dattenIsTimeDec"), QStringLiteral("dattenIsMinusSign"),
                    QStringLiteral("dattenInters"), QStringLiteral("advancedOvertime"), QStringLiteral("dattenHomeBranch")});
    const bool xlsx = isOn(options.value(QStringLiteral("exportUseXLSX")));
    const bool decimal = isOn(options.value(QStringLiteral("dattenIsTimeDec")));
    const bool minus = isOn(options.value(QStringLiteral("dattenIsMinusSign")));
    const bool inters = isOn(options.value(QStringLiteral("dattenInters")));
    const bool advanced = isOn(options.value(QStringLiteral("advancedOvertime")));
    const bool homeBranch = isOn(options.value(QStringLiteral("dattenHomeBranch")));

    Book *book = xlsx ? xlCreateXMLBookA() : xlCreateBookA();
    if (!book->setLocale(QStringLiteral("UTF-8")))
        qWarning("DailyAttenReport::makeReport() - setLocale of book Fail!");
    book->setDefaultFont(QStringLiteral("MS Shell Dlg 2"), 10);
    book->setRgbMode(true);
    const int decimalFormatId = book->addCustomNumFormat(QStringLiteral("#0.00"));
    Format *header = book->addFormat();
    header->setBorder(BORDERSTYLE_MEDIUM);
    Format *textFormat = book->addFormat();
    Format *decimalFormat = book->addFormat();
    decimalFormat->setNumFormat(decimalFormatId);
    decimalFormat->setAlignH(ALIGNH_RIGHT);

    const QDate today = QDate::currentDate();
    const qint64 dayStart = QDateTime(today, QTime(0, 0)).toSecsSinceEpoch();
    const qint64 dayEnd = QDateTime(today.addDays(1), QTime(0, 0)).toSecsSinceEpoch();
    Sheet *sheet = book->addSheet(QStringLiteral("Denný report doch. %1").arg(today.toString(QStringLiteral("MM-yyyy"))));
    sheet->setPrintGridlines(true);
    sheet->setLandscape(true);
    sheet->setMarginLeft(0.1968);
    sheet->setMarginRight(0.1968);
    sheet->setMarginTop(0.1968);
    sheet->setPrintFit(1, 0);
    sheet->setFooter(QStringLiteral("Strana &P/&N"), 0.5);
    sheet->setCol(1, 1, 17);
    sheet->setCol(2, 4, 20);
    sheet->setCol(5, 5, 4);
    sheet->setCol(6, 12, 20);
    const QStringList headers{"OSCISLO", "MENO", "SKUPINA", "ZARADENIE", "STREDISKO", "DEN", "ODPRACOVANY CAS",
                              "NEODPRACOVANY CAS", "NADCAS", "NEUZNANY CAS", "ZAOKRUHLENIE", "POSUN", "PENALIZACIA"};
    for (int c = 0; c < headers.size(); ++c)
        sheet->writeStr(0, c, headers.at(c), header);

    QHash<quint32, QString> assigned;
    QSqlQuery br(db);
    if (br.exec(QStringLiteral("SELECT uid, br.name FROM brape b LEFT JOIN branches br ON b.bid=br.bid ORDER BY b.since ASC"))) {
        while (br.next())
            assigned.insert(br.value(0).toUInt(), br.value(1).toString());
    } else {
        qWarning("DailyAttenReport::makeReport() - SQL error: %s", qPrintable(br.lastError().text()));
    }

    auto run = [&](QSqlQuery &query, const QString &sql, const QVariantList &binds) {
        query.prepare(sql);
        for (const QVariant &b : binds)
            query.addBindValue(b);
        if (!query.exec()) {
            qWarning("DailyAttenReport::makeReport() - SQL error: %s", qPrintable(query.lastError().text()));
            return false;
        }
        return true;
    };
    auto writeTime = [&](int row, int col, qint64 value, bool negative) {
        if (value <= 59)
            return;
        if (decimal)
            sheet->writeNum(row, col, (negative ? -value : value) / 3600.0, decimalFormat);
        else
            sheet->writeStr(row, col, (negative ? QStringLiteral("-") : QString()) + hms(value));
    };

    for (int i = 0; i < people.size(); ++i) {
        const Person &p = people.at(i);
        const int row = i + 1;
        sheet->writeNum(row, 0, p.pid);
        sheet->writeStr(row, 1, p.person.trimmed(), textFormat);
        sheet->writeStr(row, 2, p.grp, textFormat);
        sheet->writeStr(row, 3, p.depart, textFormat);
        sheet->writeStr(row, 4, homeBranch ? p.branch : assigned.value(p.uid), textFormat);
        sheet->writeNum(row, 5, today.day());

        qint64 work = 0, unworked = 0, overtime = 0;
        QSqlQuery a(db);
        if (run(a, QStringLiteral("SELECT fond, work, diff, expFund FROM atten a WHERE uid = ? AND (a.date >= ? AND a.date < ?)"),
                {p.uid, dayStart, dayEnd}))
            while (a.next()) {
                work = a.value(1).toLongLong();
                unworked = a.value(0).toLongLong() - work;
            }
        QSqlQuery o(db);
        const bool ok = advanced
                            ? run(o, QStringLiteral("SELECT uid, at.date, saldo_p FROM atten at WHERE (at.date >= ? AND at.date < ?) "
                                                    "AND (saldo_p > 0) AND (ok > 0)  AND (at.uid=?)"),
                                  {dayStart, dayEnd, p.uid})
                            : run(o, QStringLiteral("SELECT uid, at.date, diff FROM atten at WHERE (at.date = ?) AND (diff > 0) "
                                                    "AND (ok > 0)  AND (at.uid=?)"),
                                  {dayStart, p.uid});
        if (ok)
            while (o.next())
                overtime = o.value(2).toLongLong();
        qint64 pseudo[4] = {0, 0, 0, 0};
        QSqlQuery ad(db);
        if (run(ad, QStringLiteral("SELECT iid, duration FROM atten_data ad WHERE uid = ? AND (ad.from >= ? AND ad.from < ?) "
                                   "AND (iid >= 1000 AND iid < 1004)"),
                {p.uid, dayStart, dayEnd}))
            while (ad.next())
                pseudo[ad.value(0).toInt() - 1000] = ad.value(1).toLongLong();
        writeTime(row, 6, work, false);
        writeTime(row, 7, unworked, minus);
        writeTime(row, 8, overtime, false);
        writeTime(row, 9, pseudo[0], false);
        writeTime(row, 10, pseudo[1], false);
        writeTime(row, 11, pseudo[3], false);
        writeTime(row, 12, pseudo[2], false);
        if (inters) {
            sheet->writeStr(0, 13, QStringLiteral("PRERUSENIA"), header);
            sheet->setCol(13, 13, 26);
            QList<QPair<QString, qint64>> rows;
            QSqlQuery in(db);
            if (run(in, QStringLiteral("SELECT ad.iid, duration, i.shortcut FROM atten_data ad LEFT JOIN inters i ON ad.iid = i.iid "
                                       "WHERE uid = ? AND (ad.from >= ? AND ad.from < ?) AND (ad.iid < 1000) AND (ad.iid > 1) "
                                       "AND del = 0"),
                    {p.uid, dayStart, dayEnd}))
                while (in.next())
                    rows << qMakePair(in.value(2).toString(), in.value(1).toLongLong());
            sheet->writeStr(row, 13, interruptionText(rows, decimal));
        }
    }
    sheet->split(1, 0);
    sheet->setPrintRepeatRows(0, 0);
    const QString file = folderPath + (xlsx ? QStringLiteral("/DailyAttenReport.xlsx") : QStringLiteral("/DailyAttenReport.xls"));
    const bool saved = book->save(file);
    if (!saved)
        qWarning("%s - %s", kName, qPrintable(book->errorMessage()));
    book->release();
    return saved ? file : QString();
}
