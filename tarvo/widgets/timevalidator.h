#pragma once

#include <QValidator>

// Validates "h:mm" time texts typed under the input mask "99:99" (or "9999:99" with big hours).
class TimeValidator : public QValidator
{
    Q_OBJECT
    Q_PROPERTY(bool bigHour READ bigHour WRITE setBigHour)
public:
    explicit TimeValidator(QObject *parent = nullptr);

    State validate(QString &input, int &pos) const override;

    bool bigHour() const { return m_bigHour; }

public Q_SLOTS:
    // Hour counts up to 9999 (durations) instead of below 24.
    void setBigHour(bool on) { m_bigHour = on; }

private:
    bool m_bigHour = false;
};
