/*
 * Supplies repeatable test data for template placeholders and checks PDF output with an external
 * tool. sampleValue picks by name, and its first matching test decides, so the general rules must
 * follow the exact names. The result depends only on the name and the record number, which makes
 * runs comparable. pdfPageCount relies on runTool, which reports failure as empty text.
 */
#pragma once

#include <QHash>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QVariant>

// Sample answers for the placeholders of the program's templates: captions in Slovak, data
// values that vary by record.
inline QVariant sampleValue(const QString &name, int rec)
{
    static const QHash<QString, QString> captions = {
        {"strTitle", "Mesačný výkaz dochádzky"}, {"strMonth", "Mesiac"}, {"strTotalWorked", "Odpracované"},
        {"strPager", "Strana"}, {"strPrinted", "Vytlačené"}, {"strSuperior", "Nadriadený"},
        {"strEmployee", "Zamestnanec"}, {"strName", "Meno a priezvisko"}, {"strMan", "Zamestnanec"},
        {"strEntry", "Príchod"}, {"strGrp", "Skupina"}, {"strDay", "Deň"}, {"strLeave", "Odchod"},
        {"strSumVouchers", "Stravné lístky spolu"},
        {"strProcessor", "Spracoval"},
        {"strInterrupt", "Prerušenie"}, {"strId", "ID"}, {"strType", "Typ"}, {"strEditor", "Vložil"},
        {"strEditTime", "Vytvorené"}, {"strNote", "Poznámka"},
        {"strLegend", "D – dovolenka, PN – práceneschopnosť, OČR – ošetrovanie"},
    };
    // Names with this prefix are settled here. One that is not in the table gets a numbered
    // caption: "str12" gives "Číslo 12".
    if (name.startsWith(QLatin1String("str"))) {
        const QString c = captions.value(name);
        return c.isEmpty() ? QStringLiteral("Číslo %1").arg(name.mid(3)) : c;
    }
    if (name == QLatin1String("name") || name == QLatin1String("man"))
        return QStringLiteral("Ľubomír Šťastný %1").arg(rec + 1);
    if (name == QLatin1String("company"))
        return QStringLiteral("Žilinská Ďatelina s.r.o.");
    if (name == QLatin1String("group") || name == QLatin1String("grp"))
        return QStringLiteral("Výroba – smena A");
    if (name == QLatin1String("month"))
        return QStringLiteral("10 / 2026");
    if (name == QLatin1String("id") || name == QLatin1String("ID"))
        return 100 + rec;
    // One record in seven is a free day: numbers 5, 12, 19 and so on.
    if (name == QLatin1String("freeDay"))
        return rec % 7 == 5 ? 1 : 0;
    if (name == QLatin1String("grouping"))
        return 0;
    if (name == QLatin1String("isRefFund"))
        return 1;
    if (name == QLatin1String("advOvertime"))
        return 0;
    // Cycles through 0, 1 and 2, so records without vouchers occur too.
    if (name == QLatin1String("vouchers"))
        return rec % 3;
    if (name == QLatin1String("workSumD") || name == QLatin1String("notWorkD"))
        return 1234.5 + rec;
    if (name == QLatin1String("numEmploees"))
        return 42;
    if (name == QLatin1String("sumVouchers"))
        return 117;
    // Record 0 carries angle brackets, braces and an apostrophe, so output that fails to escape
    // them shows up in a test.
    if (name == QLatin1String("note"))
        return rec == 0 ? QStringLiteral("<while(1){}> O'Brien") : QStringLiteral("poznámka %1").arg(rec);
    if (name == QLatin1String("day"))
        return QStringLiteral("%1. po").arg(rec + 1);
    // Covers short names such as "d1" or "d31". "day" would fit this rule as well, which is why it
    // is tested before.
    if (name.startsWith(QLatin1Char('d')) && name.size() <= 3)
        return QStringLiteral("8");
    // Other names give the last digit of the record number as text: record 13 gives "3".
    return QStringLiteral("%1").arg(rec % 10);
}

inline QString runTool(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    // A program that cannot be started, runs longer than 60 seconds or ends with a nonzero code
    // gives an empty string, the same as one that prints nothing.
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

inline int pdfPageCount(const QString &file)
{
    // Needs pdfinfo on the search path. A line like "Pages: 3" is cut after its six-character
    // label and trimmed before conversion; -1 means that no such line was found.
    const QString info = runTool(QStringLiteral("pdfinfo"), {file});
    for (const QString &line : info.split(QLatin1Char('\n')))
        if (line.startsWith(QLatin1String("Pages:")))
            return line.mid(6).trimmed().toInt();
    return -1;
}
