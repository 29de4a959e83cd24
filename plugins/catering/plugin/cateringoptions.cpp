/*
 * Keeps the plug-in's options in one static Values object that the functions of CateringOptions
 * read and write. set() fills it and routes database failures to a message box; until then the
 * defaults apply, which are read-only and no administrator.
 */
#include "cateringoptions.h"

#include "cateringfailure.h"
#include "uiservices.h"

namespace {
struct Values
{
    bool readOnly = true;
    bool adminKnown = false;
    quint32 adminID = 0;
    QString companyName;
    int debugLevel = 0;
    UiServices *(*getter)() = nullptr;
};
Values &values()
{
    static Values v;
    return v;
}
} // namespace

void CateringOptions::set(bool readOnly, bool adminKnown, quint32 adminID, const QString &companyName, int debugLevel)
{
    Values &v = values();
    v.adminKnown = adminKnown;
    // An unknown administrator overrules the host's flag: readOnly = false with adminKnown = false
    // still gives true.
    v.readOnly = readOnly || !adminKnown;
    v.adminID = adminKnown ? adminID : 0;
    v.companyName = companyName;
    // ui() is asked when a failure happens, not now, so a getter set after this call is used too.
    v.debugLevel = debugLevel;
    // Database failures of the repositories reach the user as "Chyba databázy".
    CateringFailure::setSink([](const QString &title, const QString &text) { ui()->message(nullptr, QMessageBox::Critical, title, text); });
}

void CateringOptions::setUiServicesGetter(UiServices *(*getter)())
{
    values().getter = getter;
}

bool CateringOptions::readOnly() { return values().readOnly; }
bool CateringOptions::adminKnown() { return values().adminKnown; }
quint32 CateringOptions::adminID() { return values().adminID; }
QString CateringOptions::companyName() { return values().companyName; }
void CateringOptions::setCompanyName(const QString &name) { values().companyName = name; }
int CateringOptions::debugLevel() { return values().debugLevel; }

CateringAccess CateringOptions::access(const QSqlDatabase &db)
{
    const Values &v = values();
    return v.adminKnown ? CateringAccess::admin(db, v.adminID, v.readOnly) : CateringAccess::none();
}

UiServices *CateringOptions::ui()
{
    const Values &v = values();
    return v.getter ? v.getter() : UiServices::instance();
}
