#pragma once

#include "cateringaccess.h"

#include <QSqlDatabase>
#include <QString>

class UiServices;

// Values of the loaded plug-in shared by its pages, written by Cateringsystem::setOptions.
namespace CateringOptions {

void set(bool readOnly, bool adminKnown, quint32 adminID, const QString &companyName, int debugLevel);
void setUiServicesGetter(UiServices *(*getter)());

// Read-only also when the host named no administrator.
bool readOnly();
bool adminKnown();
quint32 adminID();
QString companyName();
// The organisation name found later (in the database) when the host gave none.
void setCompanyName(const QString &name);
int debugLevel();
CateringAccess access(const QSqlDatabase &db);
// The host's message boxes and file dialogs (the plug-in's own default without a host).
UiServices *ui();

} // namespace CateringOptions
