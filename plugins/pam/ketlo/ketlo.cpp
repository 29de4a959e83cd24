/*
 * Turns one person's staged attendance data into semicolon-separated payroll lines. buildRecords
 * reads the name and department, then stores nine-field records: first the coded interruptions,
 * then the computed items that have a code in the options. readBackSql sets the order in which the
 * stored records come back and lineOf joins each into a line, so the field order used in
 * buildRecords is the column order of the file. getOptionsData supplies the item names and preset
 * codes, and a position in those lists is the item number buildRecords works with.
 */
#include "ketlo.h"

#include "ketlooptwidget.h"

#include <QSqlError>
#include <QtDebug>

namespace {

// The position is the item number: the defaults in getOptionsData run parallel to this list and
// buildRecords looks up codes by the same index. A name inserted in the middle would shift the
// codes of all items after it.
const char *const itemNames[] = {
    QT_TRANSLATE_NOOP("Ketlo", "Záporné saldo (Absencia)"),
    QT_TRANSLATE_NOOP("Ketlo", "Práca v sobotu"),
    QT_TRANSLATE_NOOP("Ketlo", "Práca v nedeľu"),
    QT_TRANSLATE_NOOP("Ketlo", "Práca v noci"),
    QT_TRANSLATE_NOOP("Ketlo", "Nadčas 25%"),
    QT_TRANSLATE_NOOP("Ketlo", "Nadčas 0-100% (víkendy)"),
    QT_TRANSLATE_NOOP("Ketlo", "Práca vo sviatok"),
    QT_TRANSLATE_NOOP("Ketlo", "Práca na II. zmene"),
    QT_TRANSLATE_NOOP("Ketlo", "Pohotovosť"),
    QT_TRANSLATE_NOOP("Ketlo", "Stravné jednotky (lístky)"),
    QT_TRANSLATE_NOOP("Ketlo", "Stravné jednotky (príspevok)"),
    QT_TRANSLATE_NOOP("Ketlo", "Príplatkový čas"),
};

} // namespace

Ketlo::Ketlo(QObject *parent) : PamTextExport(parent)
{
    registerStagingConnection(QStringLiteral("SQLiteConnectionKetlo"));
}

QVariantHash Ketlo::getOptionsData() const
{
    // Has to come before the tr() calls, or the names would stay in Slovak for a program running
    // in another language.
    installTranslations(QStringLiteral("pam_inline"));
    QStringList names;
    for (const char *name : itemNames)
        names << tr(name);
    // Twelve entries parallel to itemNames: index 1 gets 3124, index 2 gets 3123. An item whose
    // code is empty in the options is not exported.
    const QStringList defaults{QString(),            QStringLiteral("3124"), QStringLiteral("3123"), QStringLiteral("3132"),
                               QStringLiteral("3111"), QStringLiteral("3112"), QStringLiteral("3151"), QString(),
                               QString(),            QString(),            QString(),            QString()};
    QVariantHash inters{{QStringLiteral("1"), QString()}};
    // Gives keys 3 to 15 an empty code first, so that each is present; the inserts below then
    // replace the values of 3, 7, 8 and 13. Key 2 is left out.
    for (int iid = 3; iid <= 15; ++iid)
        inters.insert(QString::number(iid), QString());
    inters.insert(QStringLiteral("3"), QStringLiteral("2111"));
    inters.insert(QStringLiteral("7"), QStringLiteral("2149"));
    inters.insert(QStringLiteral("8"), QStringLiteral("2141"));
    inters.insert(QStringLiteral("13"), QStringLiteral("2142"));
    return {{QStringLiteral("items"), names}, {QStringLiteral("itemsDefaults"), defaults}, {QStringLiteral("intersDefaults"), inters}};
}

PamOptionsWidget *Ketlo::getOptionsWidget() const
{
    // Created without a parent, so the caller has to give it one or delete it.
    return new KetloOptWidget;
}

void Ketlo::buildRecords(const QVariantHash &, uint uid)
{
    const QString sep = QStringLiteral(";");
    // Pads short numbers with zeros, "57" to "0057"; a number longer than four characters is kept
    // whole.
    const QString id = exportNumber.rightJustified(4, QLatin1Char('0'));
    QString name, department;
    {
        QSqlQuery &q = staged(QStringLiteral("SELECT fullName, depName FROM lpeople WHERE uid=?"));
        q.addBindValue(uid);
        if (!q.exec())
            qWarning().noquote() << logHead("runExport() ::: SQLite ERROR: (SELECT fullName, depName FROM lpeople ) :: ")
                                        + q.lastError().text();
        while (q.next()) {
            name = q.value(0).toString().trimmed();
            department = q.value(1).toString();
        }
    }
    // A separator inside either text would shift the fields after it. The check stands before the
    // first store(), so a refused person leaves no partial set of records.
    if (!fieldFree(name, sep, tr("meno")) || !fieldFree(department, sep, tr("útvar")))
        return;

    // Coded interruptions in the order of their first entry, with the month's hours and days.
    QList<int> types;
    {
        // Grouping gives each iid once, placed by its earliest entry: with iid 7 first seen on the
        // 3rd and iid 3 on the 10th, 7 comes first. Equal timestamps are settled by the lower id.
        QSqlQuery &q = staged(QStringLiteral("SELECT iid FROM latten_data WHERE uid=? AND iid > 1 AND kod <> '' GROUP BY iid "
                                             "ORDER BY MIN(timestamp), MIN(id)"));
        q.addBindValue(uid);
        if (!q.exec())
            qWarning().noquote() << logHead("runExport() ::: SQLite ERROR: (SELECT DISTINCT iid FROM latten_data ) :: ")
                                        + q.lastError().text();
        while (q.next())
            types << q.value(0).toInt();
    }
    for (int iid : types) {
        QSqlQuery &q = staged(QStringLiteral("SELECT kod, SUM(sum) sumDur, SUM(sumDays) sumDays FROM lintersSpans WHERE uid=? "
                                             "AND iid=?"));
        q.addBindValue(uid);
        q.addBindValue(iid);
        // A failed read costs this type its record; the remaining types and the items below are
        // still exported.
        if (!q.exec()) {
            qWarning().noquote() << logHead("runExport() ::: SQLite ERROR: (SELECT kod, SUM(sum) sumDur, SUM(sumDays) sumDays "
                                            "FROM lintersSpans ) :: ")
                                        + q.lastError().text();
            continue;
        }
        if (q.next() && q.value(1).toDouble() > 0)
            store({id, name, q.value(0).toString(), fixed2(q.value(1).toDouble()), fixed2(q.value(2).toDouble()), QString(),
                   QString(), QString(), department});
    }

    for (int k = 0; k <= 11; ++k) {
        const QString code = items.value(k).toString();
        double value = 0;
        // Item 11 is summed here from the bonus seconds, 5400 giving 1.5 hours; items 0 to 10 come
        // from getItemSummary.
        if (k == 11) {
            QSqlQuery &q = staged(QStringLiteral("SELECT SUM(bonus) FROM latten WHERE uid=? AND bonus > 0"));
            q.addBindValue(uid);
            if (!q.exec())
                qWarning().noquote() << logHead("getItemsummary() ::: SQLite ERROR: (SELECT SUM(bonus) FROM latten ) :: ")
                                            + q.lastError().text();
            else if (q.next())
                value = q.value(0).toDouble() / 3600.0;
        } else {
            value = getItemSummary(QSqlQuery(ldb), k, int(uid));
        }
        // Same nine fields as an interruption, with the days field empty, so the department stays
        // in the last column.
        if (value > 0 && !code.isEmpty())
            store({id, name, code, fixed2(value), QString(), QString(), QString(), QString(), department});
    }
}

QString Ketlo::readBackSql() const
{
    // Keeps a person's records together; within one number the id preserves the order of the
    // store() calls, interruptions before items.
    return QStringLiteral("SELECT * FROM export ORDER BY item0, id");
}

QString Ketlo::lineOf(const QSqlQuery &row) const
{
    QStringList fields;
    // The nine record fields sit in columns 1 to 9 of the export table, so the loop starts past
    // column 0.
    for (int i = 1; i <= 9; ++i)
        fields << row.value(i).toString();
    return fields.join(QLatin1Char(';'));
}
