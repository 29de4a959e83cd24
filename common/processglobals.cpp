/*
 * Holds the process-wide values behind plain getters and setters. The level and the flags are
 * atomics, but the data folder is an unlocked QString, so set it before other threads read it.
 */
#include "processglobals.h"

#include <atomic>

namespace Tarvo {
namespace {
std::atomic<quint16> g_debugLevel{0};
std::atomic<bool> g_secondPrecision{false};
std::atomic<bool> g_thinClient{false};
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

bool secondPrecision()
{
    // Relaxed order is enough: the flag stands alone and publishes no other data.
    return g_secondPrecision.load(std::memory_order_relaxed);
}

void setSecondPrecision(bool on)
{
    g_secondPrecision.store(on, std::memory_order_relaxed);
}

bool thinClient()
{
    return g_thinClient.load(std::memory_order_relaxed);
}

void setThinClient(bool on)
{
    g_thinClient.store(on, std::memory_order_relaxed);
}

} // namespace Tarvo
