#pragma once

#include <QObject>

// A date typed into a date field: a digit replaces the part of the date under the cursor (the
// day, the month or the year) instead of being refused beside its digits, so "15.01.2027" typed
// from the field's start, or over the whole selected date, is taken as it reads. Install it on
// each QDateEdit of a dialog.
class TypedDateFilter : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override;
};
