#pragma once

#include <QSqlError>
#include <QString>
#include <functional>

// How the catering repositories report a failed statement: a critical log line
// "<Class>(<label>) - SQL ERROR: <driver text>" and, when a sink is installed (the desktop
// plug-in installs one that shows "Chyba databázy"), the operation's message to the user.
namespace CateringFailure {

using Sink = std::function<void(const QString &title, const QString &text)>;

// Installs the sink (an empty function removes it). GUI thread only.
void setSink(Sink sink);

// Logs and reports. `context` and `text` name the translation context and the source text.
void report(const char *context, const char *label, const QSqlError &error, const char *text);
// Logs only.
void log(const char *context, const char *label, const QSqlError &error);
// "[code]: text" for the models' log lines.
QString codeAndText(const QSqlError &error);

} // namespace CateringFailure
