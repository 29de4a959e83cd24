#pragma once

#include <QValidator>

// A price: a number of at least 0 with at most two decimals, a comma or a point before them.
class PriceValidator : public QValidator
{
    Q_OBJECT
public:
    explicit PriceValidator(QObject *parent = nullptr);
    State validate(QString &input, int &pos) const override;
    // The price of a text this validator accepts ("3,50" is 3.5); 0 for an empty text.
    static double value(const QString &text);
};
