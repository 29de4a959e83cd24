#pragma once

#include <QObject>

class QCoreApplication;

// A date typed into a date field: a digit replaces the part of the date under the cursor (the
// day, the month or the year) instead of being refused beside its digits, so "15.01.2027" typed
// from the field's start, or over the whole selected date, is taken as it reads. Installed on
// the application, it serves every QDateEdit of every screen, dialog and filter.
class TypedDateFilter : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override;

    // Every date field of the application, present and future, types so (once per application).
    static void installOn(QCoreApplication *app);
};
