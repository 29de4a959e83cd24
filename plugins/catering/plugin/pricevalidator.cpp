/*
 * Checks a price while it is typed and turns the text into a number, with a comma and a point
 * counting alike.
 */
#include "pricevalidator.h"

#include <QLocale>
#include <QRegularExpression>

PriceValidator::PriceValidator(QObject *parent) : QValidator(parent)
{
}

QValidator::State PriceValidator::validate(QString &input, int &) const
{
    static const QRegularExpression price(QStringLiteral("^\\d{0,8}([.,]\\d{0,2})?$"));
    if (!price.match(input).hasMatch())
        return Invalid;
    // "3," is already acceptable, while ",5" stays intermediate although value() reads it as 0.5.
    return input.isEmpty() || input.startsWith(QLatin1Char('.')) || input.startsWith(QLatin1Char(',')) ? Intermediate
                                                                                                        : Acceptable;
}

double PriceValidator::value(const QString &text)
{
    QString t = text.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = QLocale::c().toDouble(t, &ok);
    return ok && v >= 0 ? v : 0;
}
