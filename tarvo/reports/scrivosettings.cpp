/*
 * Moves a report's automatic-mailing settings between the dialog's widgets and stored variables:
 * `load` reads the prefixed keys and `values` builds the map under the same names.
 */
#include "scrivosettings.h"

#include "globalsettings.h"

#include <QCheckBox>
#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QTimeEdit>

void ScrivoSettings::load(const QString &prefix, QCheckBox *enabled, QTimeEdit *time, QLineEdit *emails, QLabel *lastGenerated)
{
    const QMap<QString, QVariant> s = GlobalSettings::variableGetMultiple(prefix);
    enabled->setChecked(s.value(prefix + QStringLiteral("enabled")).toBool());
    const QString t = s.value(prefix + QStringLiteral("time")).toString();
    // Tries the form with seconds that `values` writes first, then hours and minutes; when neither
    // parses, the widget keeps its time.
    QTime at = QTime::fromString(t, QStringLiteral("HH:mm:ss"));
    if (!at.isValid())
        at = QTime::fromString(t, QStringLiteral("HH:mm"));
    if (at.isValid())
        time->setTime(at);
    emails->setText(s.value(prefix + QStringLiteral("emails")).toString());
    const qint64 last = s.value(prefix + QStringLiteral("lastGenerated")).toLongLong();
    const QDateTime when = QDateTime::fromSecsSinceEpoch(last);
    // A missing key also reads as 0, and the label then keeps its text.
    if (last != 0 && when.isValid())
        lastGenerated->setText(QLocale::system().toString(when, QLocale::ShortFormat));
}

QString ScrivoSettings::emailsText(const QString &typed)
{
    return typed.simplified().replace(QLatin1Char(';'), QLatin1Char(','));
}

QMap<QString, QVariant> ScrivoSettings::values(const QString &prefix, bool enabled, const QTime &time, const QString &emails)
{
    return {{prefix + QStringLiteral("enabled"), enabled ? 1 : 0},
            {prefix + QStringLiteral("time"), time.toString(QStringLiteral("HH:mm:ss"))},
            {prefix + QStringLiteral("emails"), emailsText(emails)}};
}
