/*
 * Finds free TCP ports by trying to listen on them, one after another, within a range read from
 * the environment on first use. The position is kept between calls, so consecutive calls move on
 * instead of offering the same port again.
 */
#include "testports.h"

#include <QHostAddress>
#include <QRandomGenerator>
#include <QTcpServer>

namespace {
// TARVO_PORT_RANGE "LOW-HIGH" (both included) lets runs side by side use ranges of their own.
void portRange(quint16 *low, quint16 *high)
{
    *low = 20000;
    *high = 31999;
    const QStringList parts = qEnvironmentVariable("TARVO_PORT_RANGE").split(QLatin1Char('-'));
    if (parts.size() != 2)
        return;
    bool okLow = false;
    bool okHigh = false;
    const uint l = parts.at(0).trimmed().toUInt(&okLow);
    const uint h = parts.at(1).trimmed().toUInt(&okHigh);
    if (!okLow || !okHigh || l < 1024 || h > 65535 || l > h) {
        qWarning("TARVO_PORT_RANGE must be LOW-HIGH within 1024-65535; using 20000-31999");
        return;
    }
    *low = quint16(l);
    *high = quint16(h);
}
} // namespace

quint16 testFreePort()
{
    static quint16 low = 0;
    static quint16 high = 0;
    static quint16 next = 0;
    // Zero means not yet set, as a valid range starts at 1024 or above. The random start, 20000 to
    // 31999 by default, makes it less likely that parallel programs try the same ports.
    if (!low) {
        portRange(&low, &high);
        next = quint16(low + QRandomGenerator::global()->bounded(int(high - low) + 1));
    }
    // One full round at most, wrapping from high to low.
    for (int tries = 0; tries <= int(high - low); ++tries) {
        const quint16 candidate = next;
        next = next >= high ? low : quint16(next + 1);
        QTcpServer s;
        if (s.listen(QHostAddress::Any, candidate))
            return candidate;
    }
    return 0;
}

QList<quint16> testFreePorts(int n)
{
    QList<quint16> ports;
    for (int i = 0; i < n; ++i) {
        const quint16 port = testFreePort();
        if (port == 0)
            break;
        ports << port;
    }
    return ports;
}
