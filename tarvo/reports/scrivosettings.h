#pragma once

#include <QMap>
#include <QString>
#include <QTime>
#include <QVariant>

class QCheckBox;
class QLabel;
class QLineEdit;
class QTimeEdit;

// The settings of an automatic report that the Scrivo service plug-in mails
// (`scrivo.DailyAtten.*`, `scrivo.MonthlyAtten.*`).
namespace ScrivoSettings {

// Shows the stored settings under `prefix`.
void load(const QString &prefix, QCheckBox *enabled, QTimeEdit *time, QLineEdit *emails, QLabel *lastGenerated);
// The addresses as stored: trimmed, inner blanks simplified, ";" made ",".
QString emailsText(const QString &typed);
// The map to store: "enabled" (1/0), "time" (HH:MM:SS), "emails".
QMap<QString, QVariant> values(const QString &prefix, bool enabled, const QTime &time, const QString &emails);

} // namespace ScrivoSettings
