/*
 * Turns a month's staged attendance into an XML payroll file in two passes that meet in the
 * staging table "export". exportPerson() stores a person's absences, worked hours and items as
 * rows of six fields. writeContent() then reads the rows back per personal number and picks the
 * XML section by the code in item1: one character for an absence, "work" for the worked hours,
 * more than four characters for a supplement element. The stored codes therefore decide where a
 * value lands, and a change to either pass has to keep the field positions and these lengths in
 * step.
 */
#include "money.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <QtDebug>

namespace {

// The position is the item number: exportPerson() passes the same 0 to 10 to getItemSummary() and
// looks up the code at that index. Names are only marked here and translated in getOptionsData(),
// once the translations are installed.
const char *const itemNames[] = {
    QT_TR_NOOP("Záporný denný rozdiel (Absencia)"),
    QT_TR_NOOP("Práca v sobotu"),
    QT_TR_NOOP("Práca v nedeľu"),
    QT_TR_NOOP("Práca v noci"),
    QT_TR_NOOP("Nadčas 25%"),
    QT_TR_NOOP("Nadčas 0-100% (víkendy)"),
    QT_TR_NOOP("Práca vo sviatok"),
    QT_TR_NOOP("Práca na II. zmene"),
    QT_TR_NOOP("Pohotovosť"),
    QT_TR_NOOP("Stravné jednotky (lístky)"),
    QT_TR_NOOP("Stravné jednotky (príspevok)"),
};

// Two decimals with a point whatever the locale: 7.5 becomes "7.50".
QString hours2(double value)
{
    return QString::number(value, 'f', 2);
}

} // namespace

Money::Money(QObject *parent) : PamInlineExport(parent)
{
    registerStagingConnection(QStringLiteral("SQLiteConnectionMoney"));
}

QVariantHash Money::getOptionsData() const
{
    // Must come before the tr() calls below, or the names would be looked up without this
    // catalogue.
    installTranslations(QStringLiteral("pam_inline"));
    QStringList names;
    for (const char *name : itemNames)
        names << tr(name);
    // Matched to the item names by position. Saturday and Sunday work share one element name, and
    // an empty code keeps an item out of the export.
    const QStringList defaults{QStringLiteral("3"),        QStringLiteral("SobotaNedeleHodin"), QStringLiteral("SobotaNedeleHodin"),
                               QStringLiteral("NocHodin"), QStringLiteral("PrescasHodin"),      QString(),
                               QStringLiteral("SvatkyHodin"), QString(), QStringLiteral("PohotovostHodin"),
                               QString(), QString()};
    const QHash<int, QString> codes{{3, QStringLiteral("0")}, {7, QStringLiteral("1")}, {14, QStringLiteral("6")},
                                    {15, QStringLiteral("4")}};
    // Every listed absence gets an entry, also without a default code: 3 maps to "0", while 1 maps
    // to an empty string.
    QVariantHash inters;
    for (int iid : {1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15})
        inters.insert(QString::number(iid), codes.value(iid, QString()));
    return {{QStringLiteral("items"), names},
            {QStringLiteral("itemsDefaults"), defaults},
            {QStringLiteral("intersDefaults"), inters},
            {QStringLiteral("needIid_PN"), true},
            {QStringLiteral("needIid_OCR"), true}};
}

// Lets the XML reader judge the code by parsing it as an empty element. "NocHodin" passes; "12345"
// fails because a name cannot start with a digit. A colon is refused first, since it would make a
// namespace prefix.
bool Money::isXmlName(const QString &code)
{
    if (code.isEmpty() || code.contains(QLatin1Char(':')))
        return false;
    QXmlStreamReader reader(QLatin1Char('<') + code + QStringLiteral("/>"));
    while (!reader.atEnd() && !reader.hasError()) {
        // The name must equal the whole code: a text such as a name followed by an attribute
        // parses well, but the reader then reports only the name. The further readNext() catches
        // an error behind the start tag.
        if (reader.readNext() == QXmlStreamReader::StartElement)
            return reader.name() == code && (reader.readNext(), !reader.hasError());
    }
    return false;
}

// Stores the absences first, then the work row, then the items. writeContent() sorts the
// supplements by id, so they appear in the file in this order.
void Money::exportPerson(const QVariantHash &, uint uid)
{
    const QString id = exportNumbers.value(uid);
    const QString sep = QStringLiteral(";");
    const auto store = [&](const QStringList &fields) { insertToExport(QSqlQuery(ldb), fields.join(sep), sep, pid); };

    // Stays 0 when the query fails or the person has no days, and the work row is then still
    // stored with "0.00".
    double worked = 0;
    {
        QSqlQuery &q = staged(QStringLiteral("SELECT SUM(work) FROM latten WHERE uid=?"));
        q.addBindValue(uid);
        if (!q.exec())
            qWarning().noquote() << logHead("runExport() ::: SQLite ERROR: (SELECT SUM(work) FROM [latten] ) :: ")
                                        + q.lastError().text();
        else if (q.next())
            worked = q.value(0).toDouble() / 3600.0;
    }

    // Each staged entry with a code is an absence of its own day.
    QVector<QStringList> absences;
    {
        // Entries without a code cannot be placed in the file and are left out here.
        QSqlQuery &q = staged(QStringLiteral("SELECT kod, duration, fund, dom FROM latten_data WHERE uid=? AND iid > 1 "
                                             "AND kod <> '' ORDER BY timestamp, id"));
        q.addBindValue(uid);
        if (!q.exec())
            qWarning().noquote() << logHead("runExport() ::: SQLite ERROR: (SELECT * FROM latten_data ) :: ")
                                        + q.lastError().text();
        while (q.next()) {
            const double hours = q.value(1).toDouble() / 3600.0;
            const double fund = q.value(2).toDouble() / 3600.0;
            const QString day = dayText(q.value(3).toInt(), QStringLiteral("yyyy-MM-dd"));
            // Start and end are the same day. With a fund of 8 h and an absence of 2 h, the last
            // two fields are "6.00" and "2.00". Entries without a positive duration or a valid day
            // text are passed over.
            if (hours > 0 && !day.isEmpty())
                absences << QStringList{id, q.value(0).toString(), day, day, hours2(fund - hours), hours2(hours)};
        }
    }
    // Stored only after the reading loop has ended, so no insert runs while the entries are still
    // being read.
    for (const QStringList &a : absences)
        store(a);
    // The word "work" is the key by which writeContent() finds this row; both places must use the
    // same one.
    store({id, QStringLiteral("work"), QString(), QString(), QString(), hours2(worked)});
    // A value of 0 is stored as "0.00" as long as the item has a code; only a missing code leaves
    // the item out.
    for (int k = 0; k <= 10; ++k) {
        const double value = getItemSummary(QSqlQuery(ldb), k, int(uid));
        const QString code = items.value(k).toString();
        if (!code.isEmpty())
            store({id, code, QString(), QString(), QString(), hours2(value)});
    }
}

// Fails only when the personal numbers cannot be read. Later query errors are logged and leave
// their section empty, and codes left out are reported through the notes while the result stays
// true.
bool Money::writeContent(QByteArray &content, int &count, QStringList &notes, QString &error)
{
    QSqlQuery ids(ldb);
    if (!ids.exec(QStringLiteral("SELECT DISTINCT item0 FROM export ORDER BY item0"))) {
        error = ids.lastError().text();
        return false;
    }
    QStringList numbers;
    while (ids.next())
        numbers << ids.value(0).toString();

    // Codes this format cannot carry: two to four characters (written nowhere) and supplement
    // codes that are not XML names. They are named in "doneString": left out unseen, the coded
    // absences and items went missing from the payroll without a word.
    QStringList unwritten, invalid;
    {
        QSqlQuery q(ldb);
        if (q.exec(QStringLiteral("SELECT DISTINCT item1 FROM export WHERE item1 <> 'work' ORDER BY item1")))
            while (q.next()) {
                const QString code = q.value(0).toString();
                // "NOC" with three characters is listed as unwritten and a five-character "12345"
                // as invalid. One-character codes fall in neither list, as they belong to the
                // absences.
                if (code.size() >= 2 && code.size() <= 4)
                    unwritten << code;
                else if (code.size() > 4 && !isXmlName(code))
                    invalid << code;
            }
    }

    // Each person's records are read three times below: an index on the personal number spares a
    // scan of the whole table each time.
    QSqlQuery index(ldb);
    // A failure is only logged, because the queries give the same rows without the index, just
    // more slowly.
    if (!index.exec(QStringLiteral("CREATE INDEX IF NOT EXISTS export_item0 ON export (item0)")))
        qWarning().noquote() << logHead("runExport() ::: SQLite ERROR: (CREATE INDEX) :: ") + index.lastError().text();

    QBuffer buffer(&content);
    buffer.open(QIODevice::WriteOnly);
    QXmlStreamWriter xml(&buffer);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(4);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("MoneyData"));
    xml.writeStartElement(QStringLiteral("Obdobi"));
    // Padded to two digits, so March is "03".
    xml.writeTextElement(QStringLiteral("Mesic"), QStringLiteral("%1").arg(exportMonth, 2, 10, QLatin1Char('0')));
    xml.writeTextElement(QStringLiteral("Rok"), exportYear);
    xml.writeEndElement();
    xml.writeStartElement(QStringLiteral("SeznamZamestnancu"));
    count = 0;
    // The fields come back as text; one that is empty or not a number is written as "0.00".
    const auto number = [](const QVariant &v) { return hours2(v.toString().toDouble()); };
    // Each person gets all three sections, also when one has nothing in it.
    for (const QString &id : numbers) {
        xml.writeStartElement(QStringLiteral("Zamestnanec"));
        xml.writeTextElement(QStringLiteral("OsobniCislo"), id);
        xml.writeStartElement(QStringLiteral("SeznamNepritomnosti"));
        QSqlQuery q(ldb);
        // The dates are stored as yyyy-MM-dd, so sorting them as text puts them in calendar order;
        // id settles entries of the same day.
        q.prepare(QStringLiteral("SELECT item1, item2, item3, item4, item5 FROM export WHERE item0 = ? AND length(item1) = 1 "
                                 "ORDER BY item0, item2, id"));
        q.addBindValue(id);
        if (!q.exec())
            qWarning().noquote() << logHead("runExport() ::: SQLite ERROR: (SELECT * FROM export ) :: ") + q.lastError().text();
        while (q.next()) {
            // The count is the absence list's rows, written or not.
            ++count;
            if (!(q.value(4).toString().toDouble() > 0))
                continue;
            xml.writeStartElement(QStringLiteral("Nepritomnost"));
            xml.writeTextElement(QStringLiteral("Typ"), q.value(0).toString());
            xml.writeStartElement(QStringLiteral("Zacatek"));
            xml.writeTextElement(QStringLiteral("Datum"), q.value(1).toString());
            xml.writeTextElement(QStringLiteral("OdpracHodin"), number(q.value(4)));
            xml.writeEndElement();
            xml.writeStartElement(QStringLiteral("Konec"));
            xml.writeTextElement(QStringLiteral("Datum"), q.value(2).toString());
            xml.writeEndElement();
            xml.writeTextElement(QStringLiteral("PracHodin"), number(q.value(3)));
            xml.writeEndElement();
        }
        xml.writeEndElement();

        xml.writeStartElement(QStringLiteral("Odpracovano"));
        // Only the first work row is read, and without one the section stays empty.
        q.prepare(QStringLiteral("SELECT item5 FROM export WHERE item0 = ? AND item1 = 'work' ORDER BY id"));
        q.addBindValue(id);
        if (!q.exec())
            qWarning().noquote() << logHead("runExport() ::: SQLite ERROR: (SELECT item5 FROM export {work}) :: ")
                                        + q.lastError().text();
        else if (q.next())
            xml.writeTextElement(QStringLiteral("OdpracHodin"), number(q.value(0)));
        xml.writeEndElement();

        xml.writeStartElement(QStringLiteral("MzdovePriplatky"));
        q.prepare(QStringLiteral("SELECT item1, item5 FROM export WHERE item0 = ? AND length(item1) > 4 ORDER BY id"));
        q.addBindValue(id);
        if (!q.exec())
            qWarning().noquote() << logHead("runExport() ::: SQLite ERROR: (SELECT * FROM export WHERE item0 = %1 AND "
                                            "length(item1) > 4 ) :: ")
                                            .arg(id)
                                        + q.lastError().text();
        while (q.next()) {
            const QString code = q.value(0).toString();
            // QXmlStreamWriter does not check element names, so writing such a code would make the
            // whole file unreadable as XML.
            if (invalid.contains(code))
                continue;
            xml.writeTextElement(code, number(q.value(1)));
        }
        xml.writeEndElement();
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndDocument();
    // The buffer writes straight into content and must be closed before the trailing line breaks
    // are cut from it.
    buffer.close();
    // No text mode: LF line ends, and the file ends with the root's closing tag.
    while (content.endsWith('\n'))
        content.chop(1);

    if (!unwritten.isEmpty())
        notes << tr("Kódy %1 majú dva až štyri znaky, tento formát ich nezapisuje.").arg(unwritten.join(QStringLiteral(", ")));
    if (!invalid.isEmpty())
        notes << tr("Kódy %1 nie sú platné názvy XML elementov a neboli zapísané.").arg(invalid.join(QStringLiteral(", ")));
    return true;
}
