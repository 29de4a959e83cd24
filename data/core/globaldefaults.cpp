/*
 * Supplies the employment type names and the closure notice in the current language.
 * employmentTypeIndex searches the list that employmentTypeNames builds, so a text is compared
 * with the names in the language in use at the call.
 */
#include "globaldefaults.h"

#include <QCoreApplication>

QStringList employmentTypeNames()
{
    // Positions are the stored values, "brigádnik" being 2, so a new type belongs at the end;
    // inserting one earlier would change the type of existing people.
    static const char *const names[] = {
        "",
        QT_TRANSLATE_NOOP("EmploymentType", "zamestnanec"),
        QT_TRANSLATE_NOOP("EmploymentType", "brigádnik"),
        QT_TRANSLATE_NOOP("EmploymentType", "agentúrny zamestnanec"),
        QT_TRANSLATE_NOOP("EmploymentType", "dohodár"),
        QT_TRANSLATE_NOOP("EmploymentType", "Dohoda o brigádnickej práci študenta"),
        QT_TRANSLATE_NOOP("EmploymentType", "Dohoda o pracovnej činnosti"),
        QT_TRANSLATE_NOOP("EmploymentType", "Dohoda o vykonaní práce"),
        QT_TRANSLATE_NOOP("EmploymentType", "SZČO"),
    };
    QStringList out;
    for (const char *n : names)
        out << (*n ? QCoreApplication::translate("EmploymentType", n) : QString(QLatin1String("")));
    return out;
}

int employmentTypeIndex(const QString &text)
{
    return int(employmentTypeNames().indexOf(text));
}

QString lockedByClosureText()
{
    return QCoreApplication::translate(
        "TarvoGlobals",
        "dochádzka je zablokovaná voči úpravám z dôvodu uzavretia dochádzky v nasledujúcich mesiacoch");
}
