#pragma once

// Helpers the files of FormOptions share.

#include <QApplication>
#include <QMap>
#include <QString>
#include <QVariant>

namespace OptionsPages {

struct WaitCursor
{
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
};

inline bool varBool(const QMap<QString, QVariant> &v, const QString &key, bool def)
{
    if (!v.contains(key))
        return def;
    const QString text = v.value(key).toString().trimmed();
    return !text.isEmpty() && text != QLatin1String("0") && text.compare(QLatin1String("false"), Qt::CaseInsensitive) != 0;
}

} // namespace OptionsPages
