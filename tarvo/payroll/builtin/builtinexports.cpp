/*
 * Installs a factory that makes one exec per owner and returns a runner; a runner call sets the
 * company name before starting the active exports.
 */
#include "builtinexports.h"

#include "builtinpayrollroute.h"
#include "deprecatedpamexportsexec.h"

#include <QPointer>

void registerBuiltinPayrollExports()
{
    BuiltinPayrollRoute::install([](QObject *owner) -> BuiltinPayrollRoute::Runner {
        QPointer<DeprecatedPamExportsExec> exec = new DeprecatedPamExportsExec(owner);
        return [exec](const QString &companyName, int beginDay, int endDay) {
            // The QPointer turns null once the owner has deleted the exec.
            if (!exec)
                return;
            exec->companyName = companyName;
            exec->runAllActiveExports(beginDay, endDay);
        };
    });
}
