#include "testports.h"

#include <QHostAddress>
#include <QRandomGenerator>
#include <QTcpServer>

quint16 testFreePort()
{
    static quint16 next = quint16(20000 + QRandomGenerator::global()->bounded(12000));
    for (int tries = 0; tries < 12000; ++tries) {
        const quint16 candidate = next;
        next = next >= 31999 ? 20000 : quint16(next + 1);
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
