#include "processglobals.h"

#include <atomic>

namespace Tarvo {
namespace {
std::atomic<quint16> g_debugLevel{0};
QString g_dataDirectory = QStringLiteral("data");
} // namespace

quint16 debugLevel()
{
    return g_debugLevel.load();
}

void setDebugLevel(quint16 level)
{
    g_debugLevel.store(level);
}

QString dataDirectory()
{
    return g_dataDirectory;
}

void setDataDirectory(const QString &dir)
{
    g_dataDirectory = dir;
}

} // namespace Tarvo
