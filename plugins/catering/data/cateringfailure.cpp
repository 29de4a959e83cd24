/*
 * Logs database errors and passes a translated message to one process-wide sink, if one is set.
 */
#include "cateringfailure.h"

#include <QCoreApplication>
#include <QtDebug>

namespace {
CateringFailure::Sink &sink()
{
    // Created on first use, so setSink() works even during static initialisation elsewhere.
    static CateringFailure::Sink s;
    return s;
}
} // namespace

void CateringFailure::setSink(Sink s)
{
    sink() = std::move(s);
}

void CateringFailure::log(const char *context, const char *label, const QSqlError &error)
{
    qCritical("%s(%s) - SQL ERROR: %s", context, label, error.text().toLocal8Bit().constData());
}

void CateringFailure::report(const char *context, const char *label, const QSqlError &error, const char *text)
{
    log(context, label, error);
    // Calling an empty std::function would throw, so without a sink only the log line remains.
    if (sink())
        sink()(QCoreApplication::translate(context, "Chyba databázy"), QCoreApplication::translate(context, text));
}

QString CateringFailure::codeAndText(const QSqlError &error)
{
    return QStringLiteral("[%1]: %2").arg(error.nativeErrorCode(), error.text());
}
