/*
 * Turns one month of staged attendance into payroll records and writes them as an XML file with
 * the root TabPredzp. Per person, exportPerson puts rows of five values into the export table of
 * the staging database ldb; writeContent then reads that table back, sorted, and builds the bytes
 * of the file. The two methods meet only in that table, so the people have to be exported before
 * the content is written. Codes from inters and items decide which records arise at all, and
 * getOptionsData offers the defaults for them. Period and person numbers come from exportDate,
 * exportYear and exportNumbers, which must be set beforehand.
 */
#include "predzpexport.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>
#include <QXmlStreamWriter>
#include <QtDebug>

namespace {

// The position is the item's number: exportPerson uses the same index for getItemDaily and for
// items, and the defaults list below follows it. A new name in the middle would shift the codes of
// those after it.
const char *const itemNames[] = {
    QT_TRANSLATE_NOOP("Brenvo", "Záporné saldo (Absencia)"),
    QT_TRANSLATE_NOOP("Brenvo", "Práca v sobotu"),
    QT_TRANSLATE_NOOP("Brenvo", "Práca v nedeľu"),
    QT_TRANSLATE_NOOP("Brenvo", "Práca v noci"),
    QT_TRANSLATE_NOOP("Brenvo", "Nadčas 25%"),
    QT_TRANSLATE_NOOP("Brenvo", "Nadčas 0-100% (víkendy)"),
    QT_TRANSLATE_NOOP("Brenvo", "Práca vo sviatok"),
    QT_TRANSLATE_NOOP("Brenvo", "Práca na II. zmene"),
    QT_TRANSLATE_NOOP("Brenvo", "Pohotovosť"),
    QT_TRANSLATE_NOOP("Brenvo", "Stravné jednotky (lístky)"),
    QT_TRANSLATE_NOOP("Brenvo", "Stravné jednotky (príspevok)"),
};

// Digits and colons are not format letters for QDate::toString, so the midnight part comes out as
// it stands: 6 March 2024 gives "20240306 00:00:00:000".
const char *const dayFormat = "yyyyMMdd 00:00:00:000";

} // namespace

PredzpExport::PredzpExport(QObject *parent) : PamInlineExport(parent) {}

QVariantHash PredzpExport::getOptionsData() const
{
    // Has to come before the translate calls below, which look the names up at once.
    installTranslations(QStringLiteral("pam_inline"));
    const QByteArray context = getType().toLatin1();
    QStringList names;
    for (const char *name : itemNames)
        names << QCoreApplication::translate(context.constData(), name);
    // One default per name, by position: index 0 is "214", index 4 is "004". The five empty ones
    // (5 and 7 to 10) mean no code, and exportPerson skips an item without a code.
    const QStringList defaults{QStringLiteral("214"), QStringLiteral("450"), QStringLiteral("450"),
                               QStringLiteral("454"), QStringLiteral("004"), QString(),
                               QStringLiteral("457"), QString(), QString(), QString(), QString()};
    QVariantHash inters;
    // Only ids with a default code stand here; the loop below adds the others with an empty
    // string, so 4 is present but empty. Id 2 is not offered at all. Id 1 is the code of the
    // worked hours.
    const QHash<int, QString> codes{{3, QStringLiteral("210")}, {7, QStringLiteral("241")}, {8, QStringLiteral("214")},
                                    {9, QStringLiteral("241")}, {11, QStringLiteral("246")}, {13, QStringLiteral("216")},
                                    {14, QStringLiteral("201")}, {15, QStringLiteral("200")}};
    for (int iid : {1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15})
        inters.insert(QString::number(iid), codes.value(iid, QString()));
    return {{QStringLiteral("items"), names},
            {QStringLiteral("itemsDefaults"), defaults},
            {QStringLiteral("intersDefaults"), inters},
            {QStringLiteral("needIid_PN"), true},
            {QStringLiteral("needIid_OCR"), true}};
}

QString PredzpExport::paddedId(const QString &id)
{
    return id.rightJustified(6, QLatin1Char('0'));
}

void PredzpExport::exportPerson(const QVariantHash &, uint uid)
{
    // A uid without an entry in exportNumbers has an empty number and is exported as "000000".
    const QString id = paddedId(exportNumbers.value(uid));
    const QString day = QString::fromLatin1(dayFormat);

    // Worked hours of the month.
    const QString workCode = inters.value(QStringLiteral("1")).toString();
    if (!workCode.isEmpty()) {
        // Without staged days the SUM is NULL, which reads as 0. The record is then stored with
        // "0" hours and dropped only in writeContent.
        QSqlQuery &q = staged(QStringLiteral("SELECT SUM(work) FROM latten WHERE uid=?"));
        q.addBindValue(uid);
        double hours = 0;
        if (!q.exec())
            qWarning().noquote() << logHead("runExport() ::: SQLite ERROR: (SELECT SUM(work) FROM [latten] ) :: ")
                                        + q.lastError().text();
        else if (q.next())
            hours = q.value(0).toDouble() / 3600.0;
        // The worked hours are one record for the whole month, so it runs from the first to the
        // last day: 20240301 to 20240331 for March 2024.
        const QDate first(exportDate.year(), exportDate.month(), 1);
        // Five values, as exportWidth says, joined by the separator that is passed along. Format
        // 'g' with 6 keeps six significant digits: 4444444 s / 3600 = 1234.5678 becomes "1234.57".
        insertToExport(QSqlQuery(ldb),
                       QStringList{id, workCode, QString::number(hours, 'g', 6), first.toString(day),
                                   first.addDays(first.daysInMonth() - 1).toString(day)}
                           .join(QLatin1Char(';')),
                       QStringLiteral(";"), pid);
    }

    // One record per staged absence entry with a code.
    QVector<QStringList> absences;
    {
        // The rows are collected first and inserted after the loop, so no insert runs while this
        // SELECT is still being read. Entries of one day are not added up; each gives its own
        // record, in the order of timestamp.
        QSqlQuery &q = staged(QStringLiteral(
            "SELECT kod, duration, dom FROM latten_data WHERE uid=? AND iid > 1 AND kod <> '' ORDER BY timestamp, id"));
        q.addBindValue(uid);
        if (!q.exec())
            qWarning().noquote() << logHead("runExport() ::: SQLite ERROR: (SELECT * FROM latten_data ) :: ")
                                        + q.lastError().text();
        while (q.next()) {
            // Durations are seconds: 5400 gives "1.50". The check below uses the unrounded value,
            // so 10 s pass it, are stored as "0.00" and get no entry in writeContent.
            const double hours = q.value(1).toDouble() / 3600.0;
            const QString date = dayText(q.value(2).toInt(), day);
            if (hours > 0 && !date.isEmpty())
                absences << QStringList{id, q.value(0).toString(), QString::number(hours, 'f', 2), date, date};
        }
    }
    for (const QStringList &a : absences)
        insertToExport(QSqlQuery(ldb), a.join(QLatin1Char(';')), QStringLiteral(";"), pid);

    // Daily values of the eleven items that have a code.
    for (int k = 0; k <= 10; ++k) {
        const QMap<int, double> values = getItemDaily(k, uid);
        // A list shorter than eleven is allowed: value() past its end gives an empty code and the
        // item is skipped. Entries after index 10 are not read.
        const QString code = items.value(k).toString();
        if (code.isEmpty())
            continue;
        // QMap iterates by ascending key, so the records of an item follow the days of the month.
        for (auto it = values.cbegin(); it != values.cend(); ++it) {
            const QString date = dayText(it.key(), day);
            if (it.value() > 0 && !date.isEmpty())
                insertToExport(QSqlQuery(ldb),
                               QStringList{id, code, QString::number(it.value(), 'f', 2), date, date}.join(QLatin1Char(';')),
                               QStringLiteral(";"), pid);
        }
    }
}

QByteArray PredzpExport::emptyListContent()
{
    // The head with the root closed: left open, the file was no XML a payroll program reads.
    QByteArray content;
    // Count, notes and error are needed only for the call and are dropped here.
    int count = 0;
    QStringList notes;
    QString error;
    writeContent(content, count, notes, error);
    return content;
}

bool PredzpExport::writeContent(QByteArray &content, int &count, QStringList &, QString &error)
{
    QSqlQuery q(ldb);
    q.setForwardOnly(true);
    // The dates begin with yyyyMMdd, so sorting them as text sorts them by day. The id keeps the
    // insert order within a day, which puts the month's work before other records of the first.
    if (!q.exec(QStringLiteral("SELECT item0, item1, item2, item3, item4 FROM export ORDER BY item0, item3, id"))) {
        error = q.lastError().text();
        return false;
    }
    QBuffer buffer(&content);
    buffer.open(QIODevice::WriteOnly);
    QXmlStreamWriter xml(&buffer);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(4);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("TabPredzp"));
    xml.writeStartElement(QStringLiteral("Obdobi"));
    xml.writeTextElement(QStringLiteral("Rok"), exportYear);
    xml.writeTextElement(QStringLiteral("Mesic"), QString::number(exportDate.month()));
    xml.writeEndElement();
    // Gives <Utvar null="1"/> for example. The attribute must follow its element directly, since
    // the writer takes attributes only until the next write.
    const auto nullElement = [&xml](const char *name) {
        xml.writeEmptyElement(QLatin1String(name));
        xml.writeAttribute(QStringLiteral("null"), QStringLiteral("1"));
    };
    count = 0;
    while (q.next()) {
        // Every record counts; one without hours is not written as an entry.
        ++count;
        // Hours are stored as text; text that is no number reads as 0. The negated comparison
        // skips zero, negative values and NaN alike.
        const double hours = q.value(2).toString().toDouble();
        if (!(hours > 0))
            continue;
        xml.writeStartElement(QStringLiteral("Predzp"));
        xml.writeTextElement(QStringLiteral("Cislo"), q.value(0).toString());
        xml.writeTextElement(QStringLiteral("CisloMS"), q.value(1).toString());
        xml.writeTextElement(QStringLiteral("Hodiny"), QString::number(hours, 'f', 2));
        xml.writeTextElement(QStringLiteral("Koruny"), QStringLiteral("0.00"));
        xml.writeTextElement(QStringLiteral("Dny"), QStringLiteral("0.00"));
        xml.writeTextElement(QStringLiteral("Sazba"), QStringLiteral("0.00"));
        xml.writeTextElement(QStringLiteral("TypSazby"), QStringLiteral("0"));
        xml.writeTextElement(QStringLiteral("Procento"), QStringLiteral("0"));
        xml.writeTextElement(QStringLiteral("DatumOd"), q.value(3).toString());
        xml.writeTextElement(QStringLiteral("DatumDo"), q.value(4).toString());
        nullElement("DochazkaOd");
        nullElement("DochazkaDo");
        xml.writeTextElement(QStringLiteral("DnyKal"), QStringLiteral("0"));
        for (const char *name : {"Utvar", "CisloZakazky", "NakladovyOkruh", "IdVozidlo", "EvCislo", "SPZZobraz"})
            nullElement(name);
        xml.writeTextElement(QStringLiteral("Nasobitel"), QStringLiteral("0.00"));
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    // The buffer writes into content itself, so it is closed before content is replaced below.
    buffer.close();
    // The file is a text file: CR LF line ends.
    content = crlf(content);
    return true;
}
