/*
 * Keeps one process-wide factory, which install replaces and create calls with the owner,
 * returning an empty runner while none is installed.
 */
#include "builtinpayrollroute.h"

#include <QtDebug>

namespace BuiltinPayrollRoute {

namespace {
Factory &installed()
{
    static Factory factory;
    return factory;
}
} // namespace

void install(Factory factory)
{
    installed() = std::move(factory);
}

Runner create(QObject *owner)
{
    if (!installed()) {
        qWarning("BuiltinPayrollRoute: no built-in payroll exports installed");
        return {};
    }
    return installed()(owner);
}

} // namespace BuiltinPayrollRoute
