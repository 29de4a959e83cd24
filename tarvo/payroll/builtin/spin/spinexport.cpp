#include "spinexport.h"

#include "deprecatedpamexportsexec.h"
#include "interrows.h"
#include "itemvalues.h"
#include "spinitems.h"

#include <QSqlError>
#include <QXmlStreamWriter>
#include <QtDebug>

#include <cmath>

namespace SpinExport {

namespace {

const char *const Who = "DeprecatedPamExportsExec::runExportSpin() Error:";

} // namespace

Writer::Writer(DeprecatedPamExportsExec &x) : BuiltinWriter(x, QStringLiteral("Spin"), QStringLiteral("SPIN")) {}

QString Writer::fileName() const
{
    return QStringLiteral("doch%1%2.xml").arg(monthText, x.periodYear);
}

void Writer::prepare()
{
    x.separator = QStringLiteral("\t");
}

void Writer::exportPerson(int uid)
{
    const QString pid = payrollId(uid);
    QMap<int, double> dayWork, dayFund;
    if (x.exec(QStringLiteral("SELECT dom, work, total FROM atten WHERE uid = %1 AND date >= %2 AND date < %3")
                   .arg(uid)
                   .arg(x.beginD)
                   .arg(x.endD))) {
        while (x.query.next()) {
            const double work = x.query.value(1).toDouble();
            dayWork[x.query.value(0).toInt()] = (work > 0 ? work : x.query.value(2).toDouble()) / 3600.0;
        }
    } else {
        qWarning().noquote() << Who << x.query.lastError().text();
    }
    bool reference = false;
    double referenceHours = 0;
    if (x.exec(QStringLiteral("SELECT g.refFund, g.refFundValue, g.refFundAllDay FROM people p JOIN `groups` g ON g.gid = "
                              "p.gid WHERE p.uid = %1")
                   .arg(uid))) {
        if (x.query.next() && x.query.value(0).toInt() && x.query.value(2).toInt()) {
            reference = true;
            referenceHours = x.query.value(1).toDouble() / 3600.0;
        }
    } else {
        qWarning().noquote() << Who << x.query.lastError().text();
    }
    if (x.exec(QStringLiteral("SELECT dom, fond, expFund FROM atten WHERE uid = %1 AND date >= %2 AND date < %3")
                   .arg(uid)
                   .arg(x.beginD)
                   .arg(x.endD))) {
        while (x.query.next()) {
            const int d = x.query.value(0).toInt();
            const double whole = std::trunc(x.query.value(1).toDouble() / 3600.0);
            dayFund[d] = reference ? referenceHours : whole >= 1 ? whole : x.query.value(2).toDouble() / 3600.0;
        }
    } else {
        qWarning().noquote() << Who << x.query.lastError().text();
    }

    auto line = [&](const QString &code, const QString &from, const QString &to, int calendarDays, double days,
                    double hours) {
        x.exportList << QStringLiteral("%1\t%2\t%3\t%4\t%5\t%6\t%7\t0\t0\t0\t0")
                            .arg(x.field(pid), x.field(code), from, to, QString::number(calendarDays),
                                 ItemValues::fixed2(days), ItemValues::fixed2(hours));
    };
    int lastDay = 0;
    for (const InterRow &row : readInterRows(x, uid, "DeprecatedPamExportsExec::runExportSpin()")) {
        const QString code = interCode(int(row.iid));
        const int day = row.day();
        if (day <= lastDay)
            continue;
        if (row.iid >= 2 && row.iid <= 999) {
            const QList<QVariantMap> run = x.getSpanOfInt(day, row.at(), uint(uid), row.iid);
            if (run.isEmpty())
                continue;
            const int first = runDay(run, 0);
            const int last = runDay(run, int(run.size()) - 1);
            lastDay = last;
            const double hours = runHours(run);
            double days = double(run.size());
            const double fund = dayFund.value(day);
            if (row.iid == 3 && run.size() == 1 && hours < fund)
                days = hours / fund;
            const QDate date = row.date();
            if (!code.isEmpty())
                line(code, QDate(date.year(), date.month(), first).toString(QStringLiteral("dd.MM.yyyy")),
                     QDate(date.year(), date.month(), last).toString(QStringLiteral("dd.MM.yyyy")), last - first + 1, days,
                     hours);
        } else if (row.iid == 1) {
            const double w = dayWork.value(day);
            const double f = dayFund.value(day);
            const double days = w <= 0 ? 0.0 : (f <= 0 || w >= f) ? 1.0 : w / f;
            const QString date = row.date().toString(QStringLiteral("dd.MM.yyyy"));
            if (!code.isEmpty())
                line(code, date, date, 0, days, w);
        }
    }
    for (int keyCode = 0; keyCode <= 8; ++keyCode)
        x.getSpinIpseCode(keyCode, uid, pid);
}

bool Writer::writeFile(const QString &path, QString *error, QStringList *)
{
    QByteArray content;
    QXmlStreamWriter w(&content);
    w.setAutoFormatting(true);
    w.setAutoFormattingIndent(4);
    w.writeStartDocument(QStringLiteral("1.0"), true);
    w.writeStartElement(QStringLiteral("Root"));
    w.writeNamespace(QStringLiteral("http://www.w3.org/2001/XMLSchema-instance"), QStringLiteral("xsi"));
    const QString validFrom = x.periodDate.toString(QStringLiteral("dd.MM.yyyy"));
    for (const QString &l : std::as_const(x.exportList)) {
        const QStringList f = l.split(QLatin1Char('\t'));
        w.writeStartElement(QStringLiteral("Row"));
        const QList<QPair<const char *, QString>> elements{
            {"OSOBNECISL", f.value(0)}, {"DATUMPLAT", validFrom}, {"KOD_MZ", f.value(1)}, {"PRAC_DNI", f.value(5)},
            {"HODINY", f.value(6)},     {"SUMA", QString()},      {"DATUM_OD", f.value(2)}, {"DATUM_DO", f.value(3)},
            {"MANDANT_ID", QString()},  {"OS", QString()},        {"EO", QString()}};
        for (const auto &e : elements) {
            // An empty element is written as a start and an end tag.
            w.writeStartElement(QString::fromLatin1(e.first));
            w.writeCharacters(e.second);
            w.writeEndElement();
        }
        w.writeEndElement();
    }
    w.writeEndElement();
    w.writeEndDocument();
    content.replace("\n", "\r\n");
    return save(path, content, error);
}

} // namespace SpinExport
