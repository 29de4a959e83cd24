// Routing of the application pages below /tarvo.
#include "webworker.h"

bool WebWorker::routeAppPage(const QString &page)
{
    Q_UNUSED(page)
    return false;
}
