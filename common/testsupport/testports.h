#pragma once

#include <QList>
#include <QtGlobal>

// Free TCP ports for services under test, taken below the range the system hands out for
// outgoing connections (32768 and up), so no connection of a test running beside this one
// takes a port before it is used. The environment's TARVO_PORT_RANGE ("LOW-HIGH") sets another
// range, so that runs side by side do not meet. 0 (or fewer ports) when none is free.
quint16 testFreePort();
QList<quint16> testFreePorts(int n);
