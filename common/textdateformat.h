#pragma once

#include "timehelpers.h"

#include <QLocale>
#include <QString>

// The spaced Slovak form of a date in texts and lists ("d. M. yyyy"), or dateFormat() when the
// default locale is English or German.
inline QString textDateFormat()
{
    const QLocale::Language l = QLocale().language();
    return l == QLocale::English || l == QLocale::German ? dateFormat() : QStringLiteral("d. M. yyyy");
}
