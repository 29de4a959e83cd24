#pragma once

#include <QColor>
#include <QtGlobal>

// A person's employment and off-register period judged at one moment.
struct PersonPeriod
{
    PersonPeriod(qint64 begin, qint64 end, qint64 rsBegin, qint64 rsEnd, qint64 at = 0);

    // Red outside the employment, magenta inside the off-register period, else invalid.
    QColor color() const;
    bool isActive() const;
    bool inOffRegister() const;

    qint64 begin;
    qint64 end;
    qint64 rsBegin;
    qint64 rsEnd;
    qint64 at;
};
