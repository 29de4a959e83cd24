/*
 * Builds the list of employment-type names anew on each call, in the language installed at that
 * moment.
 */
#include "peopletypes.h"

#include <QCoreApplication>

QStringList peopleTypeNames()
{
    // The position is the stored type number, so inserting or reordering names would relabel
    // people already saved.
    return {QString(),
            QCoreApplication::translate("PeopleTypes", "zamestnanec"),
            QCoreApplication::translate("PeopleTypes", "brigádnik"),
            QCoreApplication::translate("PeopleTypes", "agentúrny zamestnanec"),
            QCoreApplication::translate("PeopleTypes", "dohodár"),
            QCoreApplication::translate("PeopleTypes", "Dohoda o brigádnickej práci študenta"),
            QCoreApplication::translate("PeopleTypes", "Dohoda o pracovnej činnosti"),
            QCoreApplication::translate("PeopleTypes", "Dohoda o vykonaní práce"),
            QCoreApplication::translate("PeopleTypes", "SZČO")};
}
