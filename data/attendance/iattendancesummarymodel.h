#pragma once

#include <QString>
#include <QVariant>

// Day rows of one person's month as the month sums read them. An invalid value (row out of
// range, field not supplied) reads as 0 or false. The summary never deletes its model.
class IAttendanceSummaryModel
{
public:
    virtual int attenCount() const = 0;
    virtual QVariant attenValue(int row, const QString &fieldName) const = 0;

protected:
    ~IAttendanceSummaryModel() = default;
};
